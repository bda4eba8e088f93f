/*
 * Loads templates from files or bundles and builds object trees from them. Load picks the source
 * and passes its text to Parse; when there is no text to parse, it returns data that carries the
 * error. Instantiate then makes three passes: create objects and components, apply fields,
 * activate the root. The first two passes must walk nodes and components in the same order,
 * because components are matched by position alone.
 */
#include "engine/template/Template.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/template/BundleTemplateAssets.h"
#include "engine/template/TemplateBuildContext.h"
#include "engine/template/TemplateComponentType.h"
#include "engine/template/TemplateField.h"
#include "engine/template/TemplateParser.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Ignores case, so "Menu.JSON" counts. The length check keeps the iterator inside the text, and
// the cast is needed because tolower is undefined for negative char values.
bool EndsWithJson(std::string_view text) {
  constexpr std::string_view kExtension = ".json";
  if (text.size() < kExtension.size()) return false;
  return std::equal(kExtension.begin(), kExtension.end(), text.end() - kExtension.size(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

void ApplyRect(const TemplateRect& values, RectTransform& rect) {
  rect.SetAnchorMin(values.anchorMin);
  rect.SetAnchorMax(values.anchorMax);
  rect.SetPivot(values.pivot);
  rect.SetSizeDelta(values.sizeDelta);
  rect.SetAnchoredPosition(values.anchoredPosition);
  // The optional offsets come last, so no other setter here can override them.
  if (values.offsetMin) rect.SetOffsetMin(*values.offsetMin);
  if (values.offsetMax) rect.SetOffsetMax(*values.offsetMax);
}

}  // namespace

TemplateData Template::Parse(std::string_view jsonText, std::string name) {
  return TemplateParser::Parse(jsonText, std::move(name));
}

TemplateData Template::Invalid(std::string name, std::string error) {
  TemplateData data;
  data.name_ = std::move(name);
  data.error_ = std::move(error);
  Console::LogError("Template '" + data.name_ + "' cannot be read: " + data.error_);
  return data;
}

TemplateData Template::Load(std::string_view source, TemplateAssets& assets) {
  const std::filesystem::path path{std::string(source)};
  std::error_code ignored;
  // The extension is tested first, so a missing .json path is reported as a missing file and never
  // looked up as a bundle. An existing file also wins over a bundle of the same name; the
  // error_code overload keeps that check from throwing.
  if (EndsWithJson(source) || std::filesystem::is_regular_file(path, ignored)) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Invalid(path.stem().string(), "there is no template file " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.stem().string());
  }
  // Splits at the first slash: "ui/menus/Main" gives bundle "ui" and asset "menus/Main". "/Main"
  // and "ui/" are refused because one half would be empty.
  const std::size_t slash = source.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == source.size())
    return Invalid(std::string(source),
                   "name a template as bundle/asset (\"ui/PreviewDemo\") or a .json file");
  const std::string bundle(source.substr(0, slash));
  const std::string asset(source.substr(slash + 1));
  std::optional<std::string> text = assets.Json(bundle, asset);
  if (!text) return Invalid(asset, "there is no template " + bundle + "/" + asset);
  return Parse(*text, asset);
}

TemplateAssets& Template::Assets() {
  if (installed_) return *installed_;
  // Created on first need and then kept, so its cache survives a period with an installed
  // resolver.
  if (!bundleAssets_) bundleAssets_ = std::make_unique<BundleTemplateAssets>();
  return *bundleAssets_;
}

GameObject* Template::Instantiate(const TemplateData& data, Transform* parent) {
  return Instantiate(data, parent, Assets());
}

GameObject* Template::Instantiate(const TemplateData& data, Transform* parent, TemplateAssets& assets) {
  if (!data.valid()) {
    // An empty error means that reading reported no fault, so the reason given is the lack of
    // objects.
    Console::LogError("Template '" + data.name() + "' cannot be instantiated: " +
                      (data.error().empty() ? std::string("it holds no objects") : data.error()));
    return nullptr;
  }
  if (!World::HasCurrent()) {
    Console::LogError("Template '" + data.name() + "' cannot be instantiated: no world is running");
    return nullptr;
  }
  const std::vector<TemplateNode>& nodes = data.nodes();
  std::vector<GameObject*> objects(nodes.size(), nullptr);
  std::vector<Component*> components;

  // 1. The tree, under an inactive root so that nothing wakes up half set.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const TemplateNode& node = nodes[i];
    // A parent must come before its children in the node list, since its entry in objects is
    // filled at the end of its own turn. A negative index means the caller's parent.
    Transform* under = node.parent < 0 ? parent : objects[node.parent]->transform();
    GameObject* object = GameObject::Create(node.name, under);
    // The root is switched off whatever its own flag says; the last step restores it.
    if (i == 0 || !node.active) object->SetActive(false);
    object->SetLayer(node.layer);
    Transform* t = object->transform();
    if (node.rect) ApplyRect(*node.rect, *object->AddComponent<RectTransform>());
    if (node.position) t->SetLocalPosition(*node.position);
    t->SetLocalScale(node.scale);
    t->SetLocalRotationZ(node.rotationZ);
    for (const TemplateComponent& component : node.components) {
      Component* added = component.type->AddTo(*object);
      if (added && !component.enabled) added->SetEnabled(false);
      // A null result is stored too, so that positions still match in the second pass.
      components.push_back(added);
    }
    objects[i] = object;
  }

  // 2. Fields, now that every object a reference may name exists.
  TemplateBuildContext context(data, objects, assets);
  std::size_t next = 0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    context.SetCurrentNode(static_cast<int>(i));
    for (const TemplateComponent& component : nodes[i].components) {
      // The counter advances before the null test; skipping it for a null component would give
      // later fields to the wrong targets.
      Component* target = components[next++];
      if (!target) continue;
      for (const TemplateFieldValue& field : component.fields)
        field.field->Apply(*target, field.value, context);
    }
  }

  // 3. Awake and OnEnable, in tree order, with every field in place.
  if (nodes.front().active) objects.front()->SetActive(true);
  return objects.front();
}

}  // namespace engine
