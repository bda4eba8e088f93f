#pragma once
// The floating coin number over a paying cat: a pooled interface element
// ("MoneyEarnGroup" of the cat bundle) shown on the money canvas. Shown, it
// starts a little smaller just above the payer, rises to 6.7 world units
// above it, grows, fades out and goes back to the pool. Its scale follows
// the screen fitting for all instances at once.

#include <cstdint>
#include <string>

#include "content/screen/IDpiObserver.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class RectTransform;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace engine

class MoneyEarnGroup : public engine::Component, public IDpiObserver {
 public:
  static constexpr float OFFSET_POSY = 150;        // canvas units above the payer's point
  static constexpr float OFFSET_FROM_POSY = 1.7f;  // world units
  static constexpr float MOVINF_DIST_Y = 5;        // world units
  static constexpr float SHRINK_MULTIPLE = 0.8f;
  static constexpr float MOVE_UP_TIME = 0.2f;
  static constexpr float SCALEUP_TIME = 0.4f;
  static constexpr float ENLARGRE_MULTIPLE = 1.2f;
  static constexpr float FADE_TIME = 0.5f;
  static constexpr const char* TemplateName = "MoneyEarnGroup";

  // Shared by every group; the screen fitting sets it from its money scale.
  static inline float Scale = 1;

  engine::Ref<engine::UI::Image> ImageCoin;
  engine::Ref<engine::UI::Text> TextEarn;
  engine::AnimationCurve AnimationCurveMoveUp;

  // x, y, z: the payer's world position; the rise starts after delayMoveTween seconds.
  void Show(float x, float y, float z, std::int64_t profit, float delayMoveTween);
  // Takes a group from the pool under the money canvas and shows it; nullptr (logged) when none can be made.
  static MoneyEarnGroup* Spawn(float x, float y, float z, std::int64_t profit, float delayMoveTween);

  const std::string& ShownText() const { return shownText_; }
  void UpdateValue(const AdjustValue& value) override;
  ~MoneyEarnGroup() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Sequence ShowSequence(engine::Vector2 start, float endY, float delay);
  void Despawn();
  void UnregisterDpi();
  engine::RectTransform* Rect() const;

  engine::Color imageColor_{1, 1, 1, 1};
  engine::Color textColor_{1, 1, 1, 1};
  std::string shownText_;
  engine::SequenceHandle showing_;
  bool registeredDpi_ = false;
};
