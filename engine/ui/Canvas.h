#pragma once
// The root of an interface tree drawn over the world. A root canvas covers
// the screen: its rect transform is sized to the screen divided by its
// scale factor (which a CanvasScaler on the same object computes), centred
// on the screen, and scaled by that factor, so one world unit under it is
// one screen pixel (origin lower-left, y up) while its children are laid
// out in canvas units. Canvases are drawn in the order of their sorting
// layer and then sorting order, later ones on top; their graphics in
// hierarchy order (parents before children, siblings in order). A canvas
// nested in another draws as part of its parent unless it overrides the
// sorting, in which case it takes its own place in that order.
//
// Both render modes draw on top of the world for now; a camera canvas
// keeps its camera and sorting layer so it can be ordered with the world's
// sprites once the drawing layer interleaves them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
 public:
  ~Canvas() override;

  // Enabled canvases in active objects, in the order they were enabled.
  static const std::vector<Canvas*>& allCanvases() { return canvases_; }
  // The size the interface lays itself out against: the window's logical size, or the target being drawn.
  static Vector2 screenSize();
  // Set while drawing into a target of another size (a screenshot); none goes back to the window.
  static void SetScreenSizeOverride(std::optional<Vector2> size) { screenOverride_ = size; }
  // Lays out every canvas now, so positions read right after a change are current.
  static void ForceUpdateCanvases();
  // Moves whenever a canvas is enabled, disabled or destroyed, or its sorting changes: what decides
  // which canvases are laid out and drawn, and in which order.
  static std::uint64_t changeStamp() { return changeStamp_; }

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  Camera* worldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);
  // The sorting layer's place in drawing order (0 when no render system runs).
  int sortingLayerValue() const;
  // A nested canvas that overrides sorting is ordered by its own layer and order.
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value);

  // Screen pixels per canvas unit; a nested canvas uses its root's.
  float scaleFactor() const;
  // Used when no enabled CanvasScaler sits on the root canvas.
  void SetScaleFactor(float factor);
  float referencePixelsPerUnit() const;
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

  // No enabled canvas above it.
  bool isRootCanvas() const;
  // The topmost enabled canvas of its hierarchy (itself when it is the root).
  Canvas* rootCanvas() const;
  RectTransform* rectTransform() const;
  // When it was last enabled; of two canvases that sort alike, the earlier one is drawn first.
  std::uint64_t enableStamp() const { return stamp_; }

  // A root canvas sizes its rect transform to the current screen.
  void UpdateRootRect();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<Canvas*> canvases_;
  static inline std::optional<Vector2> screenOverride_;
  static inline std::uint64_t nextStamp_ = 0;
  static inline std::uint64_t changeStamp_ = 0;

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  int sortingOrder_ = 0;
  std::string sortingLayerName_{"Default"};
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  std::uint64_t stamp_ = 0;
};

}  // namespace engine
