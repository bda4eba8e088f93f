/*
 * Builds one template in the engine's scene in front of a camera of its own and saves a picture of
 * it. Run calls Show, which loads the template, picks a setting for it (its own canvas, a canvas
 * made here, or a camera fitted to its sprites), builds it and runs some frames; Run then captures
 * the screen. Loading and building both go through a MissingAssetRecorder, so an asset that would
 * merely leave a field at its default elsewhere makes the preview fail. Failures come back as
 * false or nullptr with the reason in error.
 */
#include "engine/template/TemplatePreview.h"

#include <algorithm>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateAssets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

namespace {

// Room left around a world template's sprites.
constexpr float kFrameMargin = 1.1f;

// Passes lookups on and remembers which assets could not be found.
class MissingAssetRecorder : public TemplateAssets {
 public:
  // Keeps only a reference, so the wrapped resolver must outlive the recorder.
  explicit MissingAssetRecorder(TemplateAssets& inner) : inner_(inner) {}

  std::shared_ptr<const ::engine::Sprite> Sprite(const std::string& bundle,
                                                 const std::string& asset) override {
    return Note(inner_.Sprite(bundle, asset), bundle, asset);
  }
  std::shared_ptr<::engine::Font> Font(const std::string& bundle, const std::string& asset) override {
    return Note(inner_.Font(bundle, asset), bundle, asset);
  }
  // Does not go through Note, so a JSON text that is not found is absent from missing().
  std::optional<std::string> Json(const std::string& bundle, const std::string& asset) override {
    return inner_.Json(bundle, asset);
  }
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  // Works for sprite and font pointers alike and returns what it was given. Names are listed in
  // the order they were first missed and once each: two images asking for an absent "ui/panel" add
  // one entry.
  template <class P>
  P Note(P found, const std::string& bundle, const std::string& asset) {
    const std::string name = bundle + "/" + asset;
    if (!found && std::find(missing_.begin(), missing_.end(), name) == missing_.end())
      missing_.push_back(name);
    return found;
  }

  TemplateAssets& inner_;
  std::vector<std::string> missing_;
};

// Grows bounds over this object and everything below it, inactive objects included. any tells
// whether bounds holds a real rect yet; without it the first sprite would be joined to the initial
// value of bounds.
void CollectSpriteBounds(const Transform* t, bool& any, Rect& bounds) {
  for (const auto& component : t->gameObject()->components()) {
    const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get());
    if (!renderer || !renderer->sprite()) continue;
    const Rect r = renderer->bounds();
    if (!any) {
      bounds = r;
      any = true;
      continue;
    }
    const float left = std::min(bounds.x, r.x), bottom = std::min(bounds.y, r.y);
    const float right = std::max(bounds.xMax(), r.xMax()), top = std::max(bounds.yMax(), r.yMax());
    // Width and height follow from the joined edges. {0, 0, 2, 2} and {3, -1, 1, 2} have the edges
    // 0, -1, 4 and 2, which gives {0, -1, 4, 3}.
    bounds = {left, bottom, right - left, top - bottom};
  }
  for (const Transform* child : t->children()) CollectSpriteBounds(child, any, bounds);
}

// Centres the camera on the template's sprites and shows all of them.
void FrameSprites(Camera& camera, const GameObject& root, float aspect) {
  bool any = false;
  Rect bounds;
  CollectSpriteBounds(root.transform(), any, bounds);
  // With no sprites, or none with an area, the camera stays as the caller set it up.
  if (!any || bounds.width <= 0 || bounds.height <= 0) return;
  const Vector2 centre = bounds.center();
  camera.transform()->SetPosition({centre.x, centre.y, camera.transform()->position().z});
  // The orthographic size is half the visible height, so half the width is divided by the aspect
  // to compare with it. Bounds 8 wide and 2 high at aspect 2 give max(1, 2) * 1.1 = 2.2.
  camera.SetOrthographicSize(std::max(bounds.height / 2, bounds.width / 2 / aspect) * kFrameMargin);
}

}  // namespace

bool TemplatePreview::Run(Engine& engine, const Request& request, std::string& error) {
  return Run(engine, request, Template::Assets(), error);
}

bool TemplatePreview::Run(Engine& engine, const Request& request, TemplateAssets& assets,
                          std::string& error) {
  if (!Show(engine, request, assets, error)) return false;
  if (!ScreenCapture::CaptureToPng(request.screenshot, request.width, request.height)) {
    error = "the picture could not be written to " + request.screenshot.string();
    return false;
  }
  return true;
}

GameObject* TemplatePreview::Show(Engine& engine, const Request& request, TemplateAssets& assets,
                                  std::string& error) {
  // Used for both Load and Instantiate, so what either of them misses ends up in one list.
  MissingAssetRecorder recorder(assets);
  const TemplateData data = Template::Load(request.source, recorder);
  if (!data.valid()) {
    error = "template '" + request.source + "': " + data.error();
    return nullptr;
  }

  // Created only once the template is known to be valid, so an unreadable one adds nothing to the
  // scene.
  GameObject* cameraObject = GameObject::Create("PreviewCamera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetMainTag(true);
  camera->SetBackgroundColor(TemplatePreview::kBackground);

  // Node 0 is the root. A root with a Canvas brings its own; a root with only a rect needs one
  // around it to be laid out in; any other is treated as a world object and framed by its sprites.
  const bool rootIsCanvas = data.HasComponent(0, "Canvas");
  const bool interface = !rootIsCanvas && data.root().rect.has_value();
  Transform* parent = nullptr;
  if (interface) {
    GameObject* canvasObject = GameObject::Create("PreviewCanvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<UI::CanvasScaler>();
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReferenceResolution);
    // The whole reference area stays in the picture whatever its shape.
    scaler->SetScreenMatchMode(UI::CanvasScaler::ScreenMatchMode::Expand);
    parent = canvasObject->transform();
  }

  GameObject* root = Template::Instantiate(data, parent, recorder);
  if (!root) {
    error = "template '" + request.source + "' could not be built";
    return nullptr;
  }
  // Checked after building because fields fetch their assets while they are applied. The message
  // lists the names after the colon, as in "missing: ui/panel ui/icon".
  if (!recorder.missing().empty()) {
    error = "template '" + request.source + "' needs assets that are missing:";
    for (const std::string& name : recorder.missing()) error += " " + name;
    return nullptr;
  }
  // A popup is laid out hidden until the game shows it; the preview is there to show it.
  if (!root->activeSelf()) root->SetActive(true);
  // A canvas drawn by a camera that the game gives it at run time is drawn by the preview's camera.
  if (auto* canvas = root->GetComponent<Canvas>();
      canvas && canvas->renderMode() == RenderMode::ScreenSpaceCamera && !canvas->worldCamera())
    canvas->SetWorldCamera(camera);
  // Both sizes are converted before dividing, so 1920 by 1080 gives about 1.78 and not 1.
  if (!interface && !rootIsCanvas)
    FrameSprites(*camera, *root, static_cast<float>(request.width) / static_cast<float>(request.height));

  // Gives the template's components time to run before the picture; with zero frames the canvases
  // are still updated once below.
  for (int i = 0; i < request.settleFrames; ++i) engine.RunFrame();
  Canvas::ForceUpdateCanvases();
  return root;
}

}  // namespace engine
