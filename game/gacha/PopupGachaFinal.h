#pragma once
// The summary of a draw of several items: every card laid out at its place,
// growing in one after another, each with its level as it is now. A tap
// completes the layout at once; the check button closes the screen. The back
// key does nothing here.

#include <vector>

#include "content/ui/GUIBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gacha/GachaUIData.h"

class GachaRewardElement;

class PopupGachaFinal : public GUIBase {
 public:
  static constexpr engine::Vector2 CheckButtonPosition{-15, 20};
  static constexpr float TweenTimeItem = 0.15f;
  static constexpr float CardScale = 0.45f;

  engine::Ref<engine::RectTransform> RectCardGroup;
  // Where each of the up to 11 cards sits.
  std::vector<engine::Ref<engine::RectTransform>> CardPositions;
  engine::Ref<engine::UI::Image> ButtonCheck;
  engine::Ref<engine::UI::Image> ImageTouch;

  std::vector<GachaUIData> GachaDatas;

  void Show(const std::vector<GachaUIData>& datas);
  using GUIBase::Show;
  // Every card in place at once, the check button shown.
  void Complete();
  void Check();
  void Hide() override;
  void EscapeDo() override {}

 protected:
  void Awake() override;

 private:
  engine::Sequence LayOut();
  GachaRewardElement* CardAt(std::size_t index);

  std::vector<GachaRewardElement*> cards_;
  engine::SequenceHandle sequence_;
  bool bound_ = false;
};
