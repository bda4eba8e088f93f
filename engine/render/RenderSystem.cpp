#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Console.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace engine {

namespace {
RenderSystem* current = nullptr;

// One step of a renderer's sorting path: a sorting group it belongs to, or the renderer itself.
struct SortStep {
  int layer;
  int order;
  std::uint64_t stamp;
  friend auto operator<=>(const SortStep&, const SortStep&) = default;
};

struct SortItem {
  Renderer* renderer;
  std::vector<SortStep> path;  // outermost group first, the renderer last
};
}  // namespace

RenderSystem::RenderSystem() : previous_(current) { current = this; }

RenderSystem::~RenderSystem() {
  if (current == this) current = previous_;
}

RenderSystem* RenderSystem::Current() { return current; }

void RenderSystem::AddOverlayPass(DrawPass pass, int order) {
  // After every pass of the same order, so equal orders keep the order they were added in.
  auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                             [](int o, const Pass& p) { return o < p.order; });
  passes_.insert(at, Pass{std::move(pass), order});
}

void RenderSystem::RemoveOverlayPass(const DrawPass& pass) {
  auto it = std::find_if(passes_.rbegin(), passes_.rend(), [&](const Pass& p) { return p.pass == pass; });
  if (it != passes_.rend()) passes_.erase(std::next(it).base());
}

std::vector<Renderer*> RenderSystem::SortedRenderers() {
  std::vector<SortItem> items;
  items.reserve(RenderRegistry::renderers().size());
  for (Renderer* r : RenderRegistry::renderers()) {
    if (!r->isActiveAndEnabled()) continue;
    SortItem item{r, {}};
    item.path.push_back({layers_.ValueOf(r->sortingLayerName()), r->sortingOrder(), r->submissionStamp()});
    for (const Transform* t = r->transform(); t; t = t->parent()) {
      const auto* group = t->gameObject()->GetComponent<SortingGroup>();
      if (group && group->isActiveAndEnabled())
        item.path.push_back(
            {layers_.ValueOf(group->sortingLayerName()), group->sortingOrder(), group->submissionStamp()});
    }
    std::reverse(item.path.begin(), item.path.end());
    items.push_back(std::move(item));
  }
  // Stamps are unique, so no two paths are equal and the order is total.
  std::sort(items.begin(), items.end(), [](const SortItem& a, const SortItem& b) { return a.path < b.path; });
  std::vector<Renderer*> sorted;
  sorted.reserve(items.size());
  for (const auto& item : items) sorted.push_back(item.renderer);
  return sorted;
}

void RenderSystem::DrawCamera(RenderTarget& target, Camera& camera, const std::vector<Renderer*>& sorted,
                              bool overInterface) {
  if (!overInterface && camera.clearFlags() == CameraClearFlags::SolidColor)
    target.Clear(camera.backgroundColor());
  const RenderContext context{target, camera};
  // While it draws, the camera measures itself by this target (a screenshot may be larger than the screen).
  camera.drawWidth_ = target.width();
  camera.drawHeight_ = target.height();
  for (Renderer* r : sorted) {
    if (r->drawsOverInterface() != overInterface || !camera.Sees(r->gameObject()->layer())) continue;
    ++lastRendered_;
    ExceptionReport::Guard([&] { r->Render(context); }, r->gameObject()->Name(), r->TypeName(), "Render");
  }
  camera.drawWidth_ = camera.drawHeight_ = 0;
}

void RenderSystem::Render(RenderTarget& target) {
  target.BeginFrame();
  lastRendered_ = 0;

  std::vector<Camera*> cameras;
  for (Camera* c : RenderRegistry::cameras())
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](Camera* a, Camera* b) { return a->depth() < b->depth(); });

  if (cameras.empty()) {
    if (!reportedNoCamera_) Console::LogWarning("No camera is drawing the world");
    reportedNoCamera_ = true;
    target.Clear(Color::Black());
  }
  const std::vector<Renderer*> sorted = cameras.empty() ? std::vector<Renderer*>{} : SortedRenderers();
  for (Camera* camera : cameras) DrawCamera(target, *camera, sorted, false);

  // A pass may remove itself or others while drawing.
  const auto passes = passes_;
  for (const Pass& p : passes)
    ExceptionReport::Guard([&] { p.pass(target); }, "", "RenderSystem", "OverlayPass");

  if (std::any_of(sorted.begin(), sorted.end(), [](const Renderer* r) { return r->drawsOverInterface(); }))
    for (Camera* camera : cameras) DrawCamera(target, *camera, sorted, true);

  target.EndFrame();
}

}  // namespace engine
