#pragma once
// Reads a template's JSON into TemplateData (the format is described in
// TemplateFormat.md). The tree is read first and the component fields
// second, so a field may name any object of the tree by path. Content
// mistakes (unknown keys, component types or fields, unusable values) are
// logged once each with the template name and the object's path and
// skipped; only text that is not JSON, or a root that is not an object,
// makes the whole template invalid. Nothing here throws.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/template/TemplateData.h"

namespace engine {

class TemplateParseContext;

class TemplateParser {
 public:
  static TemplateData Parse(std::string_view jsonText, std::string name);

 private:
  explicit TemplateParser(TemplateData& data) : data_(data) {}

  void ReadNode(const nlohmann::json& json, int parent, const std::string& parentPath);
  void ReadTransform(const nlohmann::json& json, TemplateNode& node);
  void ReadRect(const nlohmann::json& json, TemplateNode& node);
  void ReadComponents(int node, const nlohmann::json& list, TemplateParseContext& context);
  void ReadComponent(int node, const nlohmann::json& json, TemplateParseContext& context);
  void Problem(const std::string& path, const std::string& message);

  TemplateData& data_;
  std::vector<const nlohmann::json*> componentLists_;  // per node; null when it has none
};

}  // namespace engine
