#pragma once
// Scene-object templates: object trees written as JSON (see
// TemplateFormat.md) that are read once and built as often as needed. An
// object pool reads a template once and instantiates it for every spawn;
// building does no parsing, only object creation and setter calls.
//
// A copy is built inactive, its fields are applied once the whole tree
// exists (so references by path may point forwards), and then the root is
// switched to its own active flag, so components wake up with their
// fields already set. Assets are resolved through TemplateAssets: the one
// installed with SetAssets, else a resolver reading the built bundles.

#include <memory>
#include <string>
#include <string_view>

#include "engine/template/TemplateAssets.h"
#include "engine/template/TemplateData.h"

namespace engine {

class GameObject;
class Transform;

class Template {
 public:
  // Reads a template's JSON text; the name is used in every message about it.
  static TemplateData Parse(std::string_view jsonText, std::string name);
  // Reads a template from a file (a path ending in .json, or any existing file) or from a bundle
  // ("ui/PreviewDemo"). Invalid, with the reason, when it cannot be found or read.
  static TemplateData Load(std::string_view source, TemplateAssets& assets);
  static TemplateData Load(std::string_view source) { return Load(source, Assets()); }

  // Builds a copy under the parent (a root object when null); nullptr, logged, for an invalid template or
  // when no world runs.
  static GameObject* Instantiate(const TemplateData& data, Transform* parent = nullptr);
  static GameObject* Instantiate(const TemplateData& data, Transform* parent, TemplateAssets& assets);

  // The resolver templates use unless told otherwise.
  static TemplateAssets& Assets();
  // Installs a resolver (not owned; it must outlive its use); nullptr goes back to the bundle reader.
  static void SetAssets(TemplateAssets* assets) { installed_ = assets; }

 private:
  static TemplateData Invalid(std::string name, std::string error);

  static inline TemplateAssets* installed_ = nullptr;
  static inline std::unique_ptr<TemplateAssets> bundleAssets_;
};

}  // namespace engine
