#pragma once
// The machine screen, and the entry of every draw: Show(type, ids) grants the
// items at once (GachaGrant), before any animation, and presents them. The
// machine of `type` drops, shakes and sprays one capsule per item; then the
// reveal screen opens the capsules. A tap anywhere skips straight to the
// reveal. The starter pack, the daily reward and the gacha menu all draw
// through it. The back key does nothing here.

#include <memory>
#include <string>
#include <vector>

#include "content/ui/GUIBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gacha/GachaUIData.h"
#include "game/gacha/eGachaMachineType.h"

class PopupGachaStart : public GUIBase {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  static constexpr float TweenShakeTime = 0.5f;
  static constexpr float WaitNextGachaTime = 0.25f;
  static constexpr float TweenGachaFlyTime = 1;
  static constexpr engine::Vector2 GachaStartPos{-100, -400};
  static constexpr int MaxCapsules = 11;

  // Grants the items and presents them. An empty list (or an empty id in it) is no draw: nothing happens.
  static void Show(eGachaMachineType type, const std::vector<std::string>& ids);
  using GUIBase::Show;

  // The items granted by the last draw of this run, as the screens show them.
  static const std::vector<GachaUIData>& LastDraw() { return lastDraw_; }
  static void ResetForTests() { lastDraw_.clear(); }

  engine::Ref<engine::UI::Image> ImageMachine;
  // By eGachaMachineType: red, blue, purple.
  std::vector<SpritePtr> MachineSprites;
  std::vector<engine::Ref<engine::UI::Image>> Capsules;
  // By item rank 0, 1, 2.
  std::vector<SpritePtr> CapsuleSprites;
  engine::AnimationCurve AnimationCurveDrop1;
  engine::AnimationCurve AnimationCurveDrop2;
  // The full-screen touch that skips.
  engine::Ref<engine::UI::Image> ImageTouch;

  std::vector<std::string> ItemsID;
  std::vector<GachaUIData> GachaDatas;

  // Stops the sequence and every movement and goes on to the reveal.
  void Skip();
  void Hide() override;
  void EscapeDo() override {}

 protected:
  void Awake() override;

 private:
  void Open(eGachaMachineType type, const std::vector<std::string>& ids);
  engine::Sequence Play();
  void StopMovements();

  static inline std::vector<GachaUIData> lastDraw_;
  engine::Vector2 machineRest_{0, -350};
  engine::SequenceHandle sequence_;
  bool bound_ = false;
};
