#pragma once
// The gacha menu: the free draw with its countdown, the video draw (shown
// only while the free draw waits and none was taken in this wait), the single
// draw for 60 gems and the ten-plus-one draw for 600, and two probability
// panels that hide by themselves after WaitShowInfoTime. The draws are
// GachaDraws'. Opened from the main screen's gacha button, the offline popup,
// the power-up popup, a locked editor item and the album's decoration book
// (these two pass a return action, run when the menu closes). With the
// developer cheat on, the title gives 1800 bought gems.

#include <cstdint>

#include "content/ui/GUIBase.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gacha/GachaDraws.h"
#include "game/progress/tutorial/FingerTarget.h"

class GachaProbabilityUI;

class PopupIAP : public GUIBase {
 public:
  using BackRecall = engine::Delegate<void()>;

  static constexpr std::int64_t Cost1GachaGem = GachaDraws::Cost1GachaGem;
  static constexpr std::int64_t Cost10GachaGem = GachaDraws::Cost10GachaGem;
  static constexpr float WaitShowInfoTime = 5;
  static constexpr engine::Vector2 AdsButtonPosition{0, -335};
  // Where the gacha tip's finger points, from the free button.
  static constexpr engine::Vector3 TipOffset{FINGER_TIP_ON_BUTTON.x, FINGER_TIP_ON_BUTTON.y, 0};
  static constexpr std::int64_t CheatGems = 1800;

  engine::Ref<engine::RectTransform> RectPopupGroup;
  engine::Ref<engine::RectTransform> RectNormalGroup;
  engine::Ref<engine::RectTransform> RectRareGroup;
  engine::Ref<engine::UI::Button> ButtonFree;
  engine::Ref<engine::UI::Text> TextFree;
  engine::Ref<engine::UI::Button> ButtonVideo;
  engine::Ref<engine::UI::Button> ButtonOne;
  engine::Ref<engine::UI::Text> TextOnePrice;
  engine::Ref<engine::UI::Button> ButtonTen;
  engine::Ref<engine::UI::Text> TextTenPrice;
  engine::Ref<engine::UI::Button> ButtonInfoNormal;
  engine::Ref<engine::UI::Button> ButtonInfoRare;
  engine::Ref<engine::UI::Button> ButtonClose;
  engine::Ref<engine::UI::Button> ButtonTitle;

  bool IsShowNormal = false;
  bool IsShowRare = false;

  // Opens the menu; recall (if any) runs when it closes.
  void Show(BackRecall recall);
  void Show() override { Show(BackRecall{}); }
  void Hide() override;
  void EscapeDo() override;

  // Places the video button and writes the free button's state; starts the countdown while it waits.
  void CheckFreeGacha();
  void DoFreeGacha();
  void DoAdsGacha();
  void Do1Gacha();
  void Do10Gacha();
  void ClickInfoNormal();
  void ClickInfoRare();
  void DoClose();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Sequence FreeCountdown();
  engine::Sequence HideInfoLater(bool normal);
  void ToggleInfo(bool normal);
  GachaProbabilityUI* Panel(bool normal);
  void CheatAddGems();
  void OfferTip();

  BackRecall RecallUI;
  GachaProbabilityUI* normalPanel_ = nullptr;
  GachaProbabilityUI* rarePanel_ = nullptr;
  engine::SequenceHandle countdown_;
  engine::SequenceHandle hideNormal_;
  engine::SequenceHandle hideRare_;
  bool bound_ = false;
};
