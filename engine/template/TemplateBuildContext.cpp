/*
 * Gives field appliers bounds-checked access to the built objects and logs content problems under
 * the path of the current node, with the memory of what was logged kept in the template itself.
 */
#include "engine/template/TemplateBuildContext.h"

#include "engine/core/Console.h"
#include "engine/template/TemplateData.h"

namespace engine {

namespace {
const std::string kNoPath;
}  // namespace

const std::string& TemplateBuildContext::templateName() const { return data_.name(); }

GameObject* TemplateBuildContext::ObjectAt(int node) const {
  if (node < 0 || node >= static_cast<int>(objects_.size())) return nullptr;
  return objects_[node];
}

const std::string& TemplateBuildContext::currentPath() const {
  if (current_ < 0 || current_ >= static_cast<int>(data_.nodes().size())) return kNoPath;
  return data_.nodes()[current_].path;
}

void TemplateBuildContext::ReportOnce(const std::string& message) const {
  std::string line = "Template '" + data_.name() + "', object '" + currentPath() + "': " + message;
  // The path is part of the key, so two objects with the same message each log it.
  if (data_.reported_.contains(line)) return;
  Console::LogWarning(line);
  data_.reported_.insert(std::move(line));
}

}  // namespace engine
