#pragma once
// The balloon cat: every 90 to 120 seconds (not while a popup is open) it
// floats across the main screen along one slow arc; tapped, it gives 30
// seconds of income at once (40 %), or offers the free profit x5 (30 %) or a
// few free gems (30 %). It is the interface element "NinjaCatAnchor" that the
// main canvas loads once the player has reached the fourth cat.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class ParticleSystem;
class RectTransform;
class SkeletonAnimation;
namespace UI {
class Image;
}
}  // namespace engine

class NinjaCat : public engine::Component {
 public:
  enum class eTapOutcome { Money, Free5X, FreeGem };

  static constexpr engine::Vector2 HIDE_POS{10000, 0};
  static constexpr engine::Vector2 Random_Range_Y{-500, 400};
  static constexpr float StartX = 1250;
  static constexpr int MIN_SHOW_TIME = 90;
  static constexpr int MAX_SHOW_TIME = 120;
  static constexpr float JUMP_POWER = 300;
  static constexpr float JUMP_DURATION = 8;
  static constexpr std::int64_t MONEY_SECONDS = 30;
  static constexpr float MONEY_BELOW = 3;  // world units under the balloon cat
  static constexpr const char* AnimateIdle = "Idle";
  static constexpr const char* AnimateSpeedup = "Speedup";
  static constexpr const char* TemplateName = "NinjaCatAnchor";

  // The two offers belong to popups that are not in the game yet; unset, a tap that draws one only logs.
  static inline engine::Delegate<void()> ShowFree5XOffer;
  static inline engine::Delegate<void()> ShowFreeGemOffer;

  engine::Ref<engine::RectTransform> RectTransformNinjaCatAnchor;
  engine::Ref<engine::SkeletonAnimation> SkeletonAnimationNinjaCat;
  engine::Ref<engine::UI::Image> ImageNinjaCat;
  engine::Ref<engine::ParticleSystem> ParticleCoinBurst;

  int RandomShowTime = 0;
  float ShowTimer = 0;
  bool IsLeftStart = false;

  // Draws a new waiting time and (re)starts the waiting loop.
  void RunNinjaCatLoop();
  // The tap, with its uniform draw r in 0..1.
  void OnTap(float r);
  static eTapOutcome OutcomeOf(float r);
  // Whether it is on its way across the screen.
  bool IsFlying() const { return flight_.IsActive(); }
  engine::Vector2 AnchoredPosition() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Sequence WaitAndShow();
  void Fly();
  void Tapped(engine::GameObject* touched);
  engine::Vector3 WorldPosition() const;
  engine::RectTransform* Anchor() const;

  engine::SequenceHandle waiting_;
  engine::Tween flight_;
  bool bound_ = false;
};
