/*
 * Runs the gacha menu: it keeps the free and video buttons in step with the free draw's timer,
 * forwards the draw buttons to GachaDraws and toggles the two odds panels. CheckFreeGacha is the
 * one place that sets the free and video buttons; it is called on opening, after a free or video
 * draw and when the countdown ends. Each odds panel has its own flag, cached pointer and hide
 * timer. Hide stops the countdown, runs the caller's return action and then restores the
 * surroundings.
 */
#include "game/gacha/PopupIAP.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/localization/LocalizationSource.h"
#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/GachaMachineTable.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "content/ui/UISystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/GameClock.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/utility/UsefullMethod.h"
#include "game/field/Cheater.h"
#include "game/field/GameSystem.h"
#include "game/gacha/GachaProbabilityUI.h"
#include "game/gacha/GachaScreenParts.h"
#include "game/gacha/GachaSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/popups/PopupPlacing.h"
#include "game/progress/tutorial/FingerTarget.h"
#include "game/progress/tutorial/TutorialSystem.h"

using Orvane::Framework::OVLog;
using popup_placing::Place;

namespace {

// The odds of a machine by rank: its third pool holds the N items, the second the R, the first the SR.
std::string OddsText(std::string_view machine) {
  const GachaMachineTable* table = ResourceStation::LoadJson<GachaMachineTable>();
  const std::string id(machine);
  // Weights are in hundredths of a percent, and dividing by 100.0 keeps the fraction: 250 gives
  // 2.5, where integer division would give 2.
  const auto percent = [](int weight) { return OVLog::Format("{0}", weight / 100.0); };
  return OVLog::Format(LocalizationSource::Text("Gacha_Info_Pools"), percent(table->Gacha3PoolPercent(id)),
                       percent(table->Gacha2PoolPercent(id)), percent(table->Gacha1PoolPercent(id)));
}

}  // namespace

void PopupIAP::Awake() {
  // Show and Start both come here. Without this check each button would get its handler twice, and
  // one press on a draw button would ask for two draws.
  if (bound_) return;
  bound_ = true;
  const auto bind = [](engine::UI::Button* button, engine::Delegate<void()> action) {
    if (button) button->onClick().Add(std::move(action));
  };
  bind(ButtonFree.Get(), ENGINE_BIND(void(), this, PopupIAP, DoFreeGacha));
  bind(ButtonVideo.Get(), ENGINE_BIND(void(), this, PopupIAP, DoAdsGacha));
  bind(ButtonOne.Get(), ENGINE_BIND(void(), this, PopupIAP, Do1Gacha));
  bind(ButtonTen.Get(), ENGINE_BIND(void(), this, PopupIAP, Do10Gacha));
  bind(ButtonInfoNormal.Get(), ENGINE_BIND(void(), this, PopupIAP, ClickInfoNormal));
  bind(ButtonInfoRare.Get(), ENGINE_BIND(void(), this, PopupIAP, ClickInfoRare));
  bind(ButtonClose.Get(), ENGINE_BIND(void(), this, PopupIAP, DoClose));
  bind(ButtonTitle.Get(), ENGINE_BIND(void(), this, PopupIAP, CheatAddGems));
  gacha_screen::SetText(TextOnePrice.Get(), std::to_string(Cost1GachaGem));
  gacha_screen::SetText(TextTenPrice.Get(), std::to_string(Cost10GachaGem));
}

void PopupIAP::Start() { Awake(); }

void PopupIAP::Show(BackRecall recall) {
  Awake();
  GUIBase::Show();
  RecallUI = std::move(recall);
  // The tip is the callback of the opening scale, so without a popup group or a UIStation neither
  // the scale nor the tip happens.
  if (RectPopupGroup && UIStation::HasInstance())
    UIStation::Instance()->ShowPopupScale(RectPopupGroup->transform(),
                                          ENGINE_BIND(void(), this, PopupIAP, OfferTip));
  CheckFreeGacha();
  gacha_screen::RaiseBars(true);
}

void PopupIAP::OfferTip() {
  if (!ButtonFree) return;
  // The button is on the interface, the finger in the field's world.
  const engine::Vector3 at = FingerAtInterface(
      ButtonFree->gameObject()->GetComponent<engine::RectTransform>(), {TipOffset.x, TipOffset.y});
  // The callback below may run after the menu is gone, so it holds a Ref and tests it instead of
  // capturing this.
  engine::Ref<PopupIAP> self(this);
  TutorialSystem::Instance()->ShowTip(
      eFeatureTip::Gacha, at,
      [self] {
        PopupIAP* menu = self.Get();
        // Takes the finger away when the menu it pointed at no longer exists or is not active.
        if (!menu || !menu->gameObject()->activeInHierarchy())
          TutorialSystem::Instance()->SetFinger(false, {}, true);
      },
      true, true);
}

void PopupIAP::CheckFreeGacha() {
  // The old countdown ends before a new one may start, so there is at most one writing to
  // TextFree.
  countdown_.Cancel();
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const bool due = GachaDraws::IsFreeDue();
  // A new free draw clears the video mark, so the wait that follows it offers one video again.
  if (due) record->SetIsDoAdsGacha(false);
  // Three states follow: free draw due, video hidden; waiting with no video taken, video shown;
  // waiting with the video taken, hidden again.
  Place(ButtonVideo.Get(), !due && !record->GetIsDoAdsGacha() ? AdsButtonPosition : HIDE_POS);
  if (auto* button = ButtonFree.Get()) button->SetInteractable(due);
  if (due) {
    gacha_screen::SetText(TextFree.Get(), LocalizationSource::Text("Button_Free"));
    return;
  }
  countdown_ = StartSequence(FreeCountdown());
}

engine::Sequence PopupIAP::FreeCountdown() {
  while (!GachaDraws::IsFreeDue()) {
    const double left =
        (PlayerDataSystem::Instance()->GetFreeGachaTargetTime() - engine::GameClock().Now()).TotalSeconds();
    // Rounded down to whole seconds: 59.9 s left is written as 59.
    if (auto* text = TextFree.Get())
      text->SetText(UsefullMethod::TimeString(static_cast<int>(std::floor(left))));
    co_await engine::NextFrame();
  }
  // The wait is over, so this switches the button to its free state without the player reopening
  // the menu.
  CheckFreeGacha();
}

void PopupIAP::DoFreeGacha() {
  // A successful draw starts a new wait; after a failed one the buttons are left as they are.
  if (GachaDraws::DoFreeGacha()) CheckFreeGacha();
}

void PopupIAP::DoAdsGacha() {
  engine::Ref<PopupIAP> self(this);
  // The callback can come after the menu is gone, hence the Ref; on a living menu the refresh
  // updates the video button.
  GachaDraws::DoAdsGacha([self] {
    if (PopupIAP* menu = self.Get()) menu->CheckFreeGacha();
  });
}

void PopupIAP::Do1Gacha() { GachaDraws::Do1Gacha(); }

void PopupIAP::Do10Gacha() { GachaDraws::Do10Gacha(); }

void PopupIAP::ClickInfoNormal() { ToggleInfo(true); }

void PopupIAP::ClickInfoRare() { ToggleInfo(false); }

GachaProbabilityUI* PopupIAP::Panel(bool normal) {
  // A reference to the cached pointer, so the assignment below fills the member itself. When the
  // group is absent or the load fails it stays null, and the next tap tries again.
  GachaProbabilityUI*& panel = normal ? normalPanel_ : rarePanel_;
  if (panel) return panel;
  engine::RectTransform* group = (normal ? RectNormalGroup : RectRareGroup).Get();
  if (!group) return nullptr;
  panel = UIStation::LoadElement<GachaProbabilityUI>(normal ? "GachaMaskNormal" : "GachaMaskRare",
                                                     group->transform());
  if (!panel) return nullptr;
  gacha_screen::SetText(panel->title.Get(),
                        LocalizationSource::Text(normal ? "Gacha_Info_Normal" : "Gacha_Info_Rare"));
  gacha_screen::SetText(panel->odds.Get(),
                        OddsText(normal ? GachaSystem::Gem_Machine1_ID : GachaSystem::Gem_Machine10Bonus_ID));
  // A new panel starts hidden to match its flag, which is still false; ToggleInfo then decides to
  // show it.
  panel->HidePanel();
  return panel;
}

void PopupIAP::ToggleInfo(bool normal) {
  GachaProbabilityUI* panel = Panel(normal);
  if (!panel) return;
  bool& shown = normal ? IsShowNormal : IsShowRare;
  engine::SequenceHandle& pending = normal ? hideNormal_ : hideRare_;
  // The timer of an earlier opening must not reach a later one: opened at 0 s, closed at 2 s and
  // reopened at 4 s, the panel would otherwise vanish at 5 s, after one second.
  pending.Cancel();
  if (shown) {
    shown = false;
    panel->HidePanel();
    return;
  }
  shown = true;
  panel->ShowPanel();
  pending = StartSequence(HideInfoLater(normal));
}

engine::Sequence PopupIAP::HideInfoLater(bool normal) {
  co_await engine::WaitSeconds(WaitShowInfoTime);
  (normal ? IsShowNormal : IsShowRare) = false;
  // Reads the cached pointer rather than calling Panel, as hiding has no need to load anything.
  // The flag is cleared along with it, so the next tap opens the panel.
  if (GachaProbabilityUI* panel = normal ? normalPanel_ : rarePanel_) panel->HidePanel();
}

void PopupIAP::CheatAddGems() {
  // Without an active cheat a press on the title does nothing.
  if (!Cheater::HasInstance() || !Cheater::Instance()->CanCheat) return;
  ValueSystem* values = ValueSystem::Instance();
  values->SetBuyGem(values->BuyGem() + CheatGems);
}

void PopupIAP::DoClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupIAP::EscapeDo() { DoClose(); }

void PopupIAP::Hide() {
  countdown_.Cancel();
  GUIBase::Hide();
  if (UISystem::HasInstance()) UISystem::Instance()->ShowTipsFreeGacha(GachaDraws::IsFreeDue());
  // Runs after the menu itself is hidden. The action is moved out of the member first and the
  // member is then emptied, so it does not carry over to the next opening.
  if (BackRecall recall = std::move(RecallUI)) recall();
  RecallUI = {};
  // Checked after the return action, so a shop opened by that action also keeps the bars raised.
  gacha_screen::RaiseBars(UIStation::IsOpen(eUI::Shop));
  TutorialSystem::Instance()->SetFinger(false, {}, true);
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}

POPUP_REGISTRATION(PopupIAP, IAP) {
  using engine::TemplateFields;
  // Each entry ties a template field name to a member; a new reference needs an entry here as well
  // as its declaration.
  return {
      TemplateFields::Bind("RectPopupGroup", &PopupIAP::RectPopupGroup),
      TemplateFields::Bind("RectNormalGroup", &PopupIAP::RectNormalGroup),
      TemplateFields::Bind("RectRareGroup", &PopupIAP::RectRareGroup),
      TemplateFields::Bind("ButtonFree", &PopupIAP::ButtonFree),
      TemplateFields::Bind("TextFree", &PopupIAP::TextFree),
      TemplateFields::Bind("ButtonVideo", &PopupIAP::ButtonVideo),
      TemplateFields::Bind("ButtonOne", &PopupIAP::ButtonOne),
      TemplateFields::Bind("TextOnePrice", &PopupIAP::TextOnePrice),
      TemplateFields::Bind("ButtonTen", &PopupIAP::ButtonTen),
      TemplateFields::Bind("TextTenPrice", &PopupIAP::TextTenPrice),
      TemplateFields::Bind("ButtonInfoNormal", &PopupIAP::ButtonInfoNormal),
      TemplateFields::Bind("ButtonInfoRare", &PopupIAP::ButtonInfoRare),
      TemplateFields::Bind("ButtonClose", &PopupIAP::ButtonClose),
      TemplateFields::Bind("ButtonTitle", &PopupIAP::ButtonTitle),
  };
}
