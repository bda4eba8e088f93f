#pragma once
// What a field reader may ask while a template is parsed: the template's
// name and which of its objects a child path names. Paths are taken from
// the template's root, segment by segment through child names ("Frame/wrench";
// "." or "" is the root itself); of two siblings with the same name the
// first one is found, as Transform::Find does.

#include <string>
#include <string_view>
#include <vector>

#include "engine/template/TemplateNode.h"

namespace engine {

class TemplateParseContext {
 public:
  TemplateParseContext(const std::string& templateName, const std::vector<TemplateNode>& nodes);

  const std::string& templateName() const { return templateName_; }
  // The object the path names; -1 when there is none.
  int FindNode(std::string_view path) const;

 private:
  const std::string& templateName_;
  const std::vector<TemplateNode>& nodes_;
  std::vector<std::vector<int>> children_;
};

}  // namespace engine
