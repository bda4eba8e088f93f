/*
 * Turns JSON text into a TemplateData in two passes over one parsed document. ReadNode walks the
 * objects and appends each one it accepts to data_.nodes_, with a pointer to its component list at
 * the same index of componentLists_. ReadComponents then goes through those lists, looks the types
 * up in TemplateRegistry and stores the field values in the nodes. The pointers lead into the
 * document, so it must stay alive and unchanged until the second pass ends. Mistakes that cost
 * only a part go through Problem; those that cost the whole template go through the fail lambda in
 * Parse.
 */
#include "engine/template/TemplateParser.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/template/TemplateComponentType.h"
#include "engine/template/TemplateParseContext.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/template/TemplateValueReader.h"

namespace engine {

namespace {
using nlohmann::json;

// Valid layers are 0 to 31. The message in ReadNode spells out the 31, so change both together.
constexpr int kLayerCount = 32;
constexpr const char* kDefaultName = "GameObject";
}  // namespace

TemplateData TemplateParser::Parse(std::string_view jsonText, std::string name) {
  TemplateData data;
  data.name_ = std::move(name);
  // Moves data out, so it may only be called as the last step, in a return statement. Clearing the
  // nodes is what makes the result invalid, as valid() only asks whether there are any; this
  // matters when reading fails halfway through the tree.
  auto fail = [&data](std::string error) {
    data.nodes_.clear();
    data.error_ = std::move(error);
    Console::LogError("Template '" + data.name_ + "' cannot be read: " + data.error_);
    return std::move(data);
  };

  // Declared outside the try blocks because componentLists_ keeps pointers into it.
  json document;
  try {
    // Comments are allowed, so content authors can note why a value is what it is.
    document = json::parse(jsonText.begin(), jsonText.end(), nullptr, true, true);
  } catch (const json::exception& e) {
    return fail(std::string("it is not valid JSON (") + e.what() + ")");
  }
  if (!document.is_object())
    return fail("its root must be a JSON object (the root object), found " +
                TemplateValueReader::Excerpt(document));

  try {
    TemplateParser parser(data);
    // Parent -1 and an empty parent path mark the root. The document is known to be an object
    // here, so node 0 will exist.
    parser.ReadNode(document, -1, "");
    // Made after ReadNode so that it is given the finished node list and a field can name an
    // object further down the file.
    TemplateParseContext context(data.name_, data.nodes_);
    for (std::size_t i = 0; i < data.nodes_.size(); ++i)
      if (const json* list = parser.componentLists_[i])
        parser.ReadComponents(static_cast<int>(i), *list, context);
  } catch (const std::exception& e) {
    // The readers check every type before reading it; this only guards against a reader's oversight.
    return fail(std::string("reading it failed (") + e.what() + ")");
  }
  return data;
}

// Counts the problem as well as logging it, which is where problemCount() comes from. Failures of
// the whole template are not counted.
void TemplateParser::Problem(const std::string& path, const std::string& message) {
  ++data_.problems_;
  Console::LogWarning("Template '" + data_.name_ + "', object '" + path + "': " + message);
}

// Stores the node before descending, which gives the tree order TemplateData promises. A root with
// children A and C, where A has a child B, becomes root 0, A 1, B 2, C 3, with parents -1, 0, 1,
// 0.
void TemplateParser::ReadNode(const json& j, int parent, const std::string& parentPath) {
  if (!j.is_object()) {
    Problem(parentPath, "a child that is not an object is skipped: " + TemplateValueReader::Excerpt(j));
    return;
  }
  TemplateNode node;
  node.parent = parent;
  node.name = kDefaultName;
  std::string error;
  // The name is read ahead of the loop because the other messages need the node's path, and the
  // JSON library hands out keys sorted, so "active" would come before "name". Until the path
  // exists, a bad name is reported under the default one.
  if (auto it = j.find("name"); it != j.end() && !TemplateValueReader::ReadString(*it, node.name, error)) {
    Problem(parentPath.empty() ? kDefaultName : parentPath + "/" + kDefaultName, "name: " + error);
    node.name = kDefaultName;
  }
  node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;

  // Only remembered during the loop: the children need this node's index, and the components wait
  // for the second pass.
  const json* components = nullptr;
  const json* children = nullptr;
  for (const auto& [key, value] : j.items()) {
    if (key == "name") continue;
    if (key == "active") {
      if (!TemplateValueReader::ReadBool(value, node.active, error)) Problem(node.path, "active: " + error);
    } else if (key == "layer") {
      // Read into a wide integer so the range check sees the number as written, before it is
      // narrowed to int. A refused layer leaves the node on 0.
      long long layer = 0;
      if (!TemplateValueReader::ReadInteger(value, layer, error))
        Problem(node.path, "layer: " + error);
      else if (layer < 0 || layer >= kLayerCount)
        Problem(node.path, "layer: " + std::to_string(layer) + " is not a layer (0 to 31)");
      else
        node.layer = static_cast<int>(layer);
    } else if (key == "transform") {
      ReadTransform(value, node);
    } else if (key == "rect") {
      ReadRect(value, node);
    } else if (key == "components") {
      if (value.is_array())
        components = &value;
      else
        Problem(node.path, "components: expected a list, found " + TemplateValueReader::Excerpt(value));
    } else if (key == "children") {
      if (value.is_array())
        children = &value;
      else
        Problem(node.path, "children: expected a list, found " + TemplateValueReader::Excerpt(value));
    } else {
      Problem(node.path, "unknown key '" + key +
                             "' is ignored (name, active, layer, transform, rect, components, children)");
    }
  }
  // Checked after the loop, when both keys have been seen whatever their order.
  if (node.rect && node.position) {
    Problem(node.path, "transform.position is ignored on an object with a rect; use rect.anchoredPosition");
    node.position.reset();
  }

  const int index = static_cast<int>(data_.nodes_.size());
  // A copy, because node is moved away next and the recursion grows nodes_, which would leave a
  // reference into it dangling.
  const std::string path = node.path;
  data_.nodes_.push_back(std::move(node));
  // Pushed even when null, so that both vectors keep the same indexes.
  componentLists_.push_back(components);
  if (children)
    for (const json& child : *children) ReadNode(child, index, path);
}

void TemplateParser::ReadTransform(const json& j, TemplateNode& node) {
  if (!j.is_object()) {
    Problem(node.path, "transform: expected {\"position\": .., \"scale\": .., \"rotationZ\": ..}, found " +
                           TemplateValueReader::Excerpt(j));
    return;
  }
  std::string error;
  for (const auto& [key, value] : j.items()) {
    if (key == "position") {
      // Read into a local first, so node.position is set only by a usable value and stays empty
      // otherwise.
      Vector3 p;
      if (TemplateValueReader::ReadVector3(value, p, error))
        node.position = p;
      else
        Problem(node.path, "transform.position: " + error);
    } else if (key == "scale") {
      if (!TemplateValueReader::ReadVector3(value, node.scale, error, 1))
        Problem(node.path, "transform.scale: " + error);
    } else if (key == "rotationZ") {
      if (!TemplateValueReader::ReadFloat(value, node.rotationZ, error))
        Problem(node.path, "transform.rotationZ: " + error);
    } else {
      Problem(node.path, "unknown key 'transform." + key + "' is ignored (position, scale, rotationZ)");
    }
  }
}

void TemplateParser::ReadRect(const json& j, TemplateNode& node) {
  if (!j.is_object()) {
    Problem(node.path, "rect: expected {\"anchorMin\": .., \"sizeDelta\": .., ...}, found " +
                           TemplateValueReader::Excerpt(j));
    return;
  }
  TemplateRect rect;
  // Pairs each plain rect key with the member it fills, so one branch reads all of them. The two
  // offsets are optional and are handled apart.
  struct Member {
    const char* name;
    Vector2 TemplateRect::*value;
  };
  constexpr Member kMembers[] = {{"anchorMin", &TemplateRect::anchorMin},
                                 {"anchorMax", &TemplateRect::anchorMax},
                                 {"pivot", &TemplateRect::pivot},
                                 {"anchoredPosition", &TemplateRect::anchoredPosition},
                                 {"sizeDelta", &TemplateRect::sizeDelta}};
  std::string error;
  for (const auto& [key, value] : j.items()) {
    // A named reference for the lambda: clang 14 cannot capture a structured binding.
    const std::string& name = key;
    const auto member = std::find_if(std::begin(kMembers), std::end(kMembers),
                                     [&name](const Member& m) { return name == m.name; });
    if (member != std::end(kMembers)) {
      if (!TemplateValueReader::ReadVector2(value, rect.*member->value, error))
        Problem(node.path, "rect." + key + ": " + error);
    } else if (key == "offsetMin" || key == "offsetMax") {
      Vector2 offset;
      if (!TemplateValueReader::ReadVector2(value, offset, error))
        Problem(node.path, "rect." + key + ": " + error);
      else
        (key == "offsetMin" ? rect.offsetMin : rect.offsetMax) = offset;
    } else {
      Problem(node.path,
              "unknown key 'rect." + key +
                  "' is ignored (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, offsetMin, "
                  "offsetMax)");
    }
  }
  // Set even if no key was usable: the presence of a rect matters by itself. "rect": {} gives
  // centred anchors and a size of 100 by 100, while a rect that is not an object leaves the node
  // without one.
  node.rect = rect;
}

void TemplateParser::ReadComponents(int node, const json& list, TemplateParseContext& context) {
  for (const json& component : list) ReadComponent(node, component, context);
}

void TemplateParser::ReadComponent(int node, const json& j, TemplateParseContext& context) {
  // The reference stays valid because the second pass adds no nodes, only components inside them.
  const std::string& path = data_.nodes_[node].path;
  if (!j.is_object()) {
    Problem(path, "a component that is not an object is skipped: " + TemplateValueReader::Excerpt(j));
    return;
  }
  auto typeIt = j.find("type");
  if (typeIt == j.end() || !typeIt->is_string()) {
    Problem(path, "a component without a \"type\" name is skipped: " + TemplateValueReader::Excerpt(j));
    return;
  }
  const std::string& typeName = typeIt->get_ref<const std::string&>();
  std::shared_ptr<const TemplateComponentType> type = TemplateRegistry::Find(typeName);
  if (!type) {
    Problem(path, "unknown component type '" + typeName + "' is skipped");
    return;
  }

  TemplateComponent component;
  // Sharing ownership of the type keeps the field pointers stored below valid for as long as the
  // template lives.
  component.type = type;
  // Each value is held with its field's place in the type until all keys are read.
  std::vector<std::pair<int, std::any>> fields;
  std::string error;
  for (const auto& [key, value] : j.items()) {
    if (key == "type") continue;
    if (key == "enabled") {
      if (!TemplateValueReader::ReadBool(value, component.enabled, error))
        Problem(path, typeName + ".enabled: " + error);
      continue;
    }
    const int index = type->IndexOf(key);
    if (index < 0) {
      Problem(path, "unknown field '" + key + "' of " + typeName + " is ignored");
      continue;
    }
    std::any parsed;
    // A value that cannot be read is not stored at all, so building the object never touches that
    // field.
    if (!type->fields()[index].Read(value, context, parsed, error)) {
      Problem(path, typeName + "." + key + ": " + error + "; the field keeps its default");
      continue;
    }
    fields.emplace_back(index, std::move(parsed));
  }
  // Brings the fields from key order into registration order. If a type registers "range" (0) and
  // then "amount" (1), the keys arrive as 1, 0 and are stored as 0, 1, so the range is applied
  // first. A key occurs once per object, so no two places are equal.
  std::sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  component.fields.reserve(fields.size());
  for (auto& [index, value] : fields) component.fields.push_back({&type->fields()[index], std::move(value)});
  // The component is kept even when some or all of its fields were refused.
  data_.nodes_[node].components.push_back(std::move(component));
}

}  // namespace engine
