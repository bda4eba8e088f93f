/*
 * Turns child paths into node indexes by walking lists of children, which the constructor builds
 * once from the parent indexes of a finished tree.
 */
#include "engine/template/TemplateParseContext.h"

namespace engine {

TemplateParseContext::TemplateParseContext(const std::string& templateName,
                                           const std::vector<TemplateNode>& nodes)
    : templateName_(templateName), nodes_(nodes), children_(nodes.size()) {
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].parent >= 0) children_[nodes[i].parent].push_back(static_cast<int>(i));
}

int TemplateParseContext::FindNode(std::string_view path) const {
  if (nodes_.empty()) return -1;
  int current = 0;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty and "." segments stay where they are, so "Frame//wrench" and "./Frame/wrench" name the
    // same node.
    if (segment.empty() || segment == ".") continue;
    int found = -1;
    // Indexes were added in ascending order, so the earlier sibling wins.
    for (int child : children_[current]) {
      if (nodes_[child].name == segment) {
        found = child;
        break;
      }
    }
    if (found < 0) return -1;
    current = found;
  }
  return current;
}

}  // namespace engine
