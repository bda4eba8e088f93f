/*
 * Fills and stamps one calendar cell. SetData loads the day's label, count and picture and leaves
 * the stamp clear, so SetState must follow to show the recorded state. PlayGet starts the stamp
 * animation for the current day, and while it runs isRunGet_ keeps SetState from touching the
 * stamp. The day and item are looked up in the table through ID, so SetData has to come first.
 */
#include "game/daily/DailyElement.h"

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/ui/GUIBase.h"
#include "content/ui/UIStation.h"
#include "content/ui/UISystem.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyTexts.h"
#include "game/daily/PopupDaily.h"
#include "game/field/income/FlyGem.h"

void DailyElement::SetData(const std::string& id) {
  ID = id;
  const DailyTable* table = ResourceStation::LoadJson<DailyTable>();
  DailyTexts::Set(TextDay.Get(),
                  Orvane::Framework::OVLog::Format(DailyTexts::Text("Daily_Day"), table->Day(id)));
  // A machine prize writes an empty text, which also clears a count left from earlier data.
  if (auto* count = TextCount.Get())
    count->SetText(DailyCalendar::ShowsCount(table->ItemID(id)) ? std::to_string(table->Count(id)) : "");
  if (auto* item = ImageItem.Get()) {
    const eDailyPrize prize = DailyCalendar::PrizeOf(table->ItemID(id));
    // A gem prize uses the sprite named after its item id; the two machines have fixed names in
    // another bundle.
    const auto sprite = prize == eDailyPrize::Gems
                            ? ResourceStation::LoadAsset<std::shared_ptr<const engine::Sprite>>(
                                  eBundle::itemsprite, table->ItemID(id))
                            : ResourceStation::LoadAsset<std::shared_ptr<const engine::Sprite>>(
                                  eBundle::other, prize == eDailyPrize::EpicMachine ? "daily_machine_epic"
                                                                                    : "daily_machine_gem");
    if (sprite) item->SetSprite(sprite);
  }
  ShowStamp(false);
}

int DailyElement::Day() const { return ResourceStation::LoadJson<DailyTable>()->Day(ID); }

std::string DailyElement::ItemID() const { return ResourceStation::LoadJson<DailyTable>()->ItemID(ID); }

// Changes only the alpha and keeps the stamp's colour. The scale goes back to 1 because the
// animation may have left it enlarged.
void DailyElement::ShowStamp(bool shown) {
  if (auto* stamp = ImageGet.Get()) {
    engine::Color color = stamp->color();
    color.a = shown ? 1.0f : 0.0f;
    stamp->SetColor(color);
  }
  if (auto* rect = RectTransformImageGet.Get()) rect->transform()->SetLocalScale({1, 1, 1});
}

void DailyElement::SetState() {
  // While the animation runs the day may not be recorded as collected yet, and a refresh would
  // then hide the stamp and reset its scale.
  if (isRunGet_) return;
  const PlayerDataSystem* record = PlayerDataSystem::Instance();
  ShowStamp(DailyCalendar::IsStamped(Day(), record->GetLogineDays(), record->GetIsTodayGetDaily()));
}

void DailyElement::PlayGet() {
  const PlayerDataSystem* record = PlayerDataSystem::Instance();
  // The prize must still be uncollected in the record at this point; recording it before calling
  // PlayGet would skip the animation.
  if (Day() != record->GetLogineDays() || record->GetIsTodayGetDaily()) return;
  // Set before the sequence starts, so IsRunGet is already true when this call returns.
  isRunGet_ = true;
  StartSequence(StampAnimation());
}

// The stamp shrinks from scale 2 to 1 in 0.1 seconds and then rests for 0.5, so the running flag
// clears after about 0.6 seconds.
engine::Sequence DailyElement::StampAnimation() {
  ShowStamp(true);
  MusicSystem::Instance()->PlaySound(SoundName::DailySeal);
  if (auto* rect = RectTransformImageGet.Get()) {
    rect->transform()->SetLocalScale({STAMP_START_SCALE, STAMP_START_SCALE, 1});
    co_await engine::Tweens::Scale(rect->transform(), 1.0f, STAMP_SECONDS);
  }
  // Only gems fly, from this cell to the gem counter; a machine prize has nothing to send there.
  if (DailyCalendar::PrizeOf(ItemID()) == eDailyPrize::Gems)
    FlyGem::Fly(transform()->position(), UISystem::Instance()->GemGroupPosition(), transform()->parent());
  co_await engine::WaitSeconds(STAMP_HOLD_SECONDS);
  // Cleared before the wait below, so SetState works again while a prize screen is still open.
  isRunGet_ = false;
  // The close button comes back only once the screens this prize opened have closed.
  co_await engine::WaitWhile([] { return PopupDaily::PrizeScreenOpen(); });
  if (auto* button = RectTransformButtonX.Get()) button->SetAnchoredPosition(PopupDaily::ButtonXPos);
}
