/*
 * Runs the daily calendar popup from opening to payout. Show fills the cells once, then Refresh
 * sets cells and buttons from the saved record. Both collect buttons lead to Collect, which starts
 * the stamps and calls PayToday: gems are paid at once, while a machine day waits in
 * DrawAfterStamp until no stamp runs. The record's collected mark and AnyStampRunning decide
 * whether a click may collect, and the mark is read again just before paying.
 */
#include "game/daily/PopupDaily.h"

#include <algorithm>
#include <string>

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/DailyTable.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "content/ui/UISystem.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/daily/DailyElement.h"
#include "game/daily/DailyRollover.h"
#include "game/daily/DailyTemplateFields.h"
#include "game/field/GameSystem.h"
#include "game/gacha/GachaSystem.h"
#include "game/gacha/PopupGachaStart.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/tutorial/FingerTarget.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/ads/AdsSystem.h"

using Orvane::Framework::OVLog;

POPUP_REGISTRATION(PopupDaily, Daily) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("RectTransformPopupGroup", &PopupDaily::RectTransformPopupGroup),
      TemplateFields::Bind("RectTransformButtonGet", &PopupDaily::RectTransformButtonGet),
      TemplateFields::Bind("RectTransformButtonDoubleGet", &PopupDaily::RectTransformButtonDoubleGet),
      TemplateFields::Bind("RectTransformButtonX", &PopupDaily::RectTransformButtonX),
      TemplateFields::Bind("ButtonGet", &PopupDaily::ButtonGet),
      TemplateFields::Bind("ButtonDoubleGet", &PopupDaily::ButtonDoubleGet),
      TemplateFields::Bind("ButtonX", &PopupDaily::ButtonX),
      TemplateFields::Bind("DailyElements", &PopupDaily::DailyElements),
  };
}

void PopupDaily::ShowDailyDrop(const std::vector<std::any>&) { Open(); }

void PopupDaily::Open() {
  if (PopupDaily* popup = UIStation::Canvas<PopupDaily>()) popup->Show();
}

void PopupDaily::Awake() {
  // Keeps a repeated Awake from adding the click handlers and the rollover listener twice.
  if (bound_) return;
  bound_ = true;
  if (auto* button = ButtonGet.Get()) button->onClick().Add(ENGINE_BIND(void(), this, PopupDaily, DoGet));
  if (auto* button = ButtonDoubleGet.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupDaily, DoDoubleGet));
  if (auto* button = ButtonX.Get()) button->onClick().Add(ENGINE_BIND(void(), this, PopupDaily, DoClose));
  GameSystem::DayRolledOver.Add(ENGINE_BIND(void(), this, PopupDaily, OnDayRollover));
}

void PopupDaily::OnDestroy() {
  // The event is static and not tied to this popup's life, so the listener is taken off with the
  // same object and method it was added with.
  GameSystem::DayRolledOver.Remove(ENGINE_BIND(void(), this, PopupDaily, OnDayRollover));
}

void PopupDaily::Show() {
  // Read before the base Show, so showing a popup that is already open does not replay the
  // scale-in.
  const bool wasActive = gameObject()->activeSelf();
  GUIBase::Show();
  UISystem* ui = UISystem::Instance();
  // These three overrides are taken back in Hide; keep the two lists in step.
  ui->OverrideCanvasLevelGroup(true);
  ui->OverrideCanvasMoneyGroup(true);
  ui->OverrideCanvasGemGroup(true);
  if (!wasActive) {
    if (engine::RectTransform* group = RectTransformPopupGroup.Get()) {
      // The finger points at the collect button (collecting takes the tip), placed when the
      // scale-in has ended, so the button is where the player sees it.
      engine::Ref<engine::RectTransform> tipAt = RectTransformButtonGet;
      // The callback holds only a reference to the button, tested when the scale-in ends, because
      // the button may be gone by then.
      UIStation::Instance()->ShowPopupScale(group->transform(), [tipAt] {
        if (!tipAt) return;
        TutorialSystem::Instance()->ShowTip(eFeatureTip::DailyReward,
                                            FingerAtInterface(tipAt.Get(), FINGER_TIP_ON_BUTTON), nullptr,
                                            true, true);
      });
    }
  }
  // Day ids are handed out on the first Show only; later ones just refresh. Cells past the end of
  // the id list get an empty id: with 10 cells and 8 ids, cells 8 and 9 do.
  if (!IsInit) {
    IsInit = true;
    const std::vector<std::string>& ids = ResourceStation::LoadJson<DailyTable>()->GetListID();
    for (std::size_t i = 0; i < DailyElements.size(); ++i)
      if (DailyElement* cell = DailyElements[i].Get()) cell->SetData(i < ids.size() ? ids[i] : "");
  }
  Refresh();
}

void PopupDaily::Refresh() {
  for (const auto& ref : DailyElements)
    if (DailyElement* cell = ref.Get()) cell->SetState();
  // During a stamp the buttons stay as Collect left them, so a refresh in mid-animation cannot
  // bring the close button in early.
  if (!AnyStampRunning()) ShowButtons(PlayerDataSystem::Instance()->GetIsTodayGetDaily());
}

// Buttons are switched by position, not by activation: the two collect buttons are in place while
// the prize is open, the close button once it is taken.
void PopupDaily::ShowButtons(bool collected) {
  auto place = [](const engine::Ref<engine::RectTransform>& rect, engine::Vector2 at) {
    if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition(at);
  };
  place(RectTransformButtonGet, collected ? HIDE_POS : ButtonGetPos);
  place(RectTransformButtonDoubleGet, collected ? HIDE_POS : ButtonDoubleGetPos);
  place(RectTransformButtonX, collected ? ButtonXPos : HIDE_POS);
}

void PopupDaily::Update() {
  // Crossing 08:00 with the popup open turns the day here, so the calendar never offers a stale day.
  if (IsOpen()) DailyRollover::CheckNow();
}

void PopupDaily::OnDayRollover() {
  // The listener stays on until the popup is destroyed, so the event also reaches a closed popup;
  // that one is refreshed by its next Show.
  if (IsOpen()) Refresh();
}

bool PopupDaily::AnyStampRunning() const {
  for (const auto& ref : DailyElements)
    if (const DailyElement* cell = ref.Get(); cell && cell->IsRunGet()) return true;
  return false;
}

bool PopupDaily::PrizeScreenOpen() {
  return drawPending_ || UIStation::IsOpen(eUI::PopupDailyReward) || UIStation::IsOpen(eUI::GachaStart) ||
         UIStation::IsOpen(eUI::GachaShow) || UIStation::IsOpen(eUI::GachaFinal);
}

void PopupDaily::DoGet() {
  // The stamp test matters on machine days: their mark is set only after the animation, so until
  // then the mark alone would let a second click through.
  if (PlayerDataSystem::Instance()->GetIsTodayGetDaily() || AnyStampRunning()) return;
  Collect(false);
}

void PopupDaily::DoDoubleGet() {
  if (PlayerDataSystem::Instance()->GetIsTodayGetDaily() || AnyStampRunning()) return;
  // The reward arrives later, when the popup may be destroyed or the day already collected, so the
  // callback tests both again before collecting.
  engine::Ref<PopupDaily> self = this;
  AdsSystem::Instance()->ShowRewardVideo(engine::Delegate<void()>([self] {
    PopupDaily* popup = self.Get();
    if (popup && !PlayerDataSystem::Instance()->GetIsTodayGetDaily()) popup->Collect(true);
  }));
}

void PopupDaily::Collect(bool doubled) {
  auto hide = [](const engine::Ref<engine::RectTransform>& rect) {
    if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition(HIDE_POS);
  };
  hide(RectTransformButtonGet);
  hide(RectTransformButtonDoubleGet);
  // The stamps have to start before PayToday: on a machine day DrawAfterStamp waits on
  // AnyStampRunning, and with no stamp started the draw screen could open without the animation.
  for (const auto& ref : DailyElements)
    if (DailyElement* cell = ref.Get()) cell->PlayGet();
  // The gems, the day's mark and the tip reach the save file together.
  PlayerDataSystem::SaveBatch batch(*PlayerDataSystem::Instance());
  PayToday(doubled);
  TutorialSystem::Instance()->TouchTip(eFeatureTip::DailyReward);
}

void PopupDaily::PayToday(bool doubled) {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  if (record->GetIsTodayGetDaily()) return;
  const DailyTable* table = ResourceStation::LoadJson<DailyTable>();
  // The login day count gives the day id, and the table's item id for that day decides between
  // gems and a machine draw.
  const std::string id = DailyCalendar::DayID(record->GetLogineDays());
  const eDailyPrize prize = DailyCalendar::PrizeOf(table->ItemID(id));
  if (prize == eDailyPrize::Gems) {
    const int gems = DailyCalendar::GemsOf(table->Count(id), doubled);
    engine::Console::Log("Get Gem " + std::to_string(gems));
    // Every field first; the gem count's write saves the record once, with the day marked.
    record->SetIsTodayGetDaily(true);
    ValueSystem* values = ValueSystem::Instance();
    values->SetFreeGem(values->FreeGem() + gems);
    return;
  }
  // Set before the sequence starts, so PrizeScreenOpen is already true during the stamp, when no
  // draw screen is open yet.
  drawPending_ = true;
  StartSequence(DrawAfterStamp(prize, DailyCalendar::DrawsOf(doubled)));
}

engine::Sequence PopupDaily::DrawAfterStamp(eDailyPrize prize, int draws) {
  co_await engine::WaitWhile([this] { return AnyStampRunning(); });
  // Cleared ahead of the early exits below, so a draw that is given up does not leave
  // PrizeScreenOpen true.
  drawPending_ = false;
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  // The day may have been marked during the wait, so it is read again here.
  if (record->GetIsTodayGetDaily()) co_return;
  const bool epic = prize == eDailyPrize::EpicMachine;
  std::vector<std::string> ids;
  // Every id is drawn before the day is marked, because one empty id calls off the whole set: a
  // doubled day that yields one item and one empty id opens no draw screen.
  for (int i = 0; i < draws; ++i)
    ids.push_back(epic ? GachaSystem::Epic_Machine_Gacha() : GachaSystem::Gem_Machine1_Gacha());
  if (std::any_of(ids.begin(), ids.end(), [](const std::string& id) { return id.empty(); })) {
    // Nothing to grant: the day stays uncollected rather than marked without its prize.
    OVLog::Error("PopupDaily: the machine day's draw found no item; the prize stays to be collected");
    co_return;
  }
  // The day's mark and the granted items reach the save file together.
  PlayerDataSystem::SaveBatch batch(*record);
  // Marked before the draw screen opens, so whatever reads the record from there sees the day as
  // collected.
  record->SetIsTodayGetDaily(true);
  // The machine type has to agree with the generator used above: Purple for the epic ids, Blue for
  // the gem machine's.
  PopupGachaStart::Show(epic ? eGachaMachineType::Purple : eGachaMachineType::Blue, ids);
  record->Save();
}

void PopupDaily::DoClose() {
  // Only a running stamp blocks closing. An uncollected day does not, and Hide deals with that
  // case.
  if (AnyStampRunning()) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupDaily::EscapeDo() { DoClose(); }

void PopupDaily::Hide() {
  GUIBase::Hide();
  UISystem* ui = UISystem::Instance();
  ui->OverrideCanvasLevelGroup(false);
  ui->OverrideCanvasMoneyGroup(false);
  ui->OverrideCanvasGemGroup(false);
  const bool collected = PlayerDataSystem::Instance()->GetIsTodayGetDaily();
  // Closed by the player before collecting: not offered again until the next game day.
  if (!collected && GameSystem::HasInstance()) GameSystem::Instance()->DismissDailyPopup();
  // The daily tip stays on for as long as today's prize is still to be taken.
  ui->ShowTipDaily(!collected);
  // Comes last, so the dismissal is already recorded when the check runs.
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}
