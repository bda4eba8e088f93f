#pragma once
// The parsed form of one object of a template, ready to be built again and
// again: its name, where it sits in the tree, its activity, layer and
// transform or rect values, and its components with their field values
// already read (so building an object parses nothing). Fields are kept in
// the order their component type registered them, which is the order they
// are applied in.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class TemplateComponentType;
class TemplateField;

struct TemplateFieldValue {
  const TemplateField* field = nullptr;  // owned by the component type below
  std::any value;
};

struct TemplateComponent {
  std::shared_ptr<const TemplateComponentType> type;
  bool enabled = true;
  std::vector<TemplateFieldValue> fields;
};

// Rect transform values; offsets, when given, are applied after the others.
struct TemplateRect {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};
  std::optional<Vector2> offsetMin;
  std::optional<Vector2> offsetMax;
};

struct TemplateNode {
  std::string name;
  std::string path;  // from the root, root name included ("Popup/Frame/wrench"), for messages
  int parent = -1;   // index of the parent node; -1 for the root
  bool active = true;
  int layer = 0;
  std::optional<Vector3> position;  // local; objects with a rect place themselves by it instead
  Vector3 scale = Vector3::One();
  float rotationZ = 0;
  std::optional<TemplateRect> rect;
  std::vector<TemplateComponent> components;
};

}  // namespace engine
