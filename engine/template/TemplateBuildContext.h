#pragma once
// What a field applier may use while a template is being built: the asset
// resolver, the objects built so far (all of them: fields are applied once
// the whole tree exists, so a reference may point forwards), and a way to
// report a content problem once per template with the object it concerns.

#include <string>
#include <vector>

namespace engine {

class GameObject;
class TemplateAssets;
class TemplateData;

class TemplateBuildContext {
 public:
  TemplateBuildContext(const TemplateData& data, const std::vector<GameObject*>& objects,
                       TemplateAssets& assets)
      : data_(data), objects_(objects), assets_(assets) {}

  TemplateAssets& assets() const { return assets_; }
  const std::string& templateName() const;
  // The object built for a node (nullptr for an index out of range).
  GameObject* ObjectAt(int node) const;
  // The node whose fields are being applied, for messages.
  void SetCurrentNode(int node) { current_ = node; }
  const std::string& currentPath() const;
  // Logs "Template 'T', object 'P': message" the first time this template meets it.
  void ReportOnce(const std::string& message) const;

 private:
  const TemplateData& data_;
  const std::vector<GameObject*>& objects_;
  TemplateAssets& assets_;
  int current_ = 0;
};

}  // namespace engine
