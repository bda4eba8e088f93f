#pragma once
// A template read once and built many times: the name it was read under and
// its objects in tree order (the root first, every object before its
// children, siblings in file order), each with its components and their
// field values already parsed. A template that could not be read at all
// (bad JSON, no root object) is invalid and says why in error().
//
// Problems met while building (a referenced object without the wanted
// component, a missing sprite) are reported once per template rather than
// once per copy, so a pool that spawns the same template a hundred times
// logs a content mistake once.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/template/TemplateNode.h"

namespace engine {

class TemplateData {
 public:
  TemplateData() = default;

  const std::string& name() const { return name_; }
  bool valid() const { return !nodes_.empty(); }
  // Why the template is invalid ("" when it is valid).
  const std::string& error() const { return error_; }
  // Objects in tree order; empty when invalid.
  const std::vector<TemplateNode>& nodes() const { return nodes_; }
  // Valid templates only.
  const TemplateNode& root() const { return nodes_.front(); }
  // Content problems logged while reading (unknown types and fields, unusable values).
  int problemCount() const { return problems_; }
  // Whether an object carries a component registered under that name.
  bool HasComponent(int node, std::string_view typeName) const;

 private:
  friend class Template;
  friend class TemplateParser;
  friend class TemplateBuildContext;

  std::string name_;
  std::string error_;
  std::vector<TemplateNode> nodes_;
  int problems_ = 0;
  // Building problems already logged (main thread only, like every build).
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
