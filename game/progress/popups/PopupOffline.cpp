/*
 * Presents the money earned while the player was away and lets a watched video pay the same amount
 * again. Show and UpdateValue both go through ShowProfit, which keeps the amount in profit; the
 * video reward later reads that field for the grant and for the count-up. The buttons lead to a
 * video, to the gacha menu or to the close, and closing goes through Hide. Two sequences do the
 * waiting: one animates the doubled amount and then hides the popup, the other shows it again once
 * the gacha menu is closed.
 */
#include "game/progress/popups/PopupOffline.h"

#include <charconv>
#include "content/ui/PopupRegistration.h"

#include "content/localization/LocalizationFonts.h"
#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/LocalizationTable.h"
#include "content/tables/ValueTable.h"
#include "content/ui/UIStation.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/utility/UsefullMethod.h"
#include "game/field/GameSystem.h"
#include "game/gacha/PopupIAP.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/ads/AdsSystem.h"
#include "services/analytics/AnalyticsSystem.h"

using Orvane::Framework::OVLog;

// Each string has to match the name of a part in the popup's layout; renaming a part there means
// changing the string here as well.
POPUP_REGISTRATION(PopupOffline, Offline) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("RectTransformPopupGroup", &PopupOffline::RectTransformPopupGroup),
      TemplateFields::Bind("ButtonDouble", &PopupOffline::ButtonDouble),
      TemplateFields::Bind("ButtonGachaMenu", &PopupOffline::ButtonGachaMenu),
      TemplateFields::Bind("ButtonX", &PopupOffline::ButtonX),
      TemplateFields::Bind("TextProfit", &PopupOffline::TextProfit),
      TemplateFields::Bind("AnimationCurveProfit", &PopupOffline::AnimationCurveProfit),
      TemplateFields::Bind("RectTransformGachaMenuGroup", &PopupOffline::RectTransformGachaMenuGroup),
      TemplateFields::Bind("TextTitle", &PopupOffline::TextTitle),
      TemplateFields::Bind("RectTransformButtonGroup", &PopupOffline::RectTransformButtonGroup),
      TemplateFields::Bind("TextTime", &PopupOffline::TextTime),
  };
}

namespace {

bool IsChinese(eLanguage language) { return language == eLanguage::ZH_TW || language == eLanguage::ZH_CH; }

// The two Chinese languages need the localization font; the others keep the layout's font.
void UseLanguageFont(engine::UI::Text* text, const LocalizationTable& table) {
  // A missing text or a language other than the two Chinese ones leaves the font untouched.
  if (!text || !IsChinese(table.language)) return;
  if (auto font = LocalizationFonts::ForTable(table)) text->SetFont(std::move(font));
}

// The shortest text that reads back as the same float: 2 -> "2", 2.5 -> "2.5".
std::string FloatText(float value) {
  // to_chars writes no terminating zero, so the string is cut at result.ptr. The shortest form of
  // a float needs about 15 characters at most, so 32 cannot run out and the error code is not
  // looked at.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

void PopupOffline::Awake() {
  // A second pass would add every handler again, and one tap would then act twice.
  if (bound_) return;
  bound_ = true;
  if (auto* button = ButtonDouble.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupOffline, OnDoubleClick));
  if (auto* button = ButtonGachaMenu.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupOffline, OnGachaMenuClick));
  if (auto* button = ButtonX.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupOffline, OnCloseClick));
}

void PopupOffline::Show(std::int64_t amount, int minutes) {
  GUIBase::Show();
  if (auto* group = RectTransformPopupGroup.Get()) UIStation::Instance()->ShowPopupScale(group->transform());
  // ShowDoubled leaves the number enlarged, so each new showing starts it at normal size.
  if (auto* text = TextProfit.Get()) text->transform()->SetLocalScale({1, 1, 1});
  const LocalizationTable* texts = ResourceStation::LoadJson<LocalizationTable>();
  if (auto* title = TextTitle.Get()) {
    title->SetText(texts->LocalizationText("Title_Offline"));
    UseLanguageFont(title, *texts);
  }
  // OnDoubleReward moves the button group to HIDE_POS; this brings it back for the next showing.
  if (auto* group = RectTransformButtonGroup.Get()) group->SetAnchoredPosition({0, 0});
  ShowProfit(amount);
  ShowMaxAway(minutes);
  if (auto* gacha = RectTransformGachaMenuGroup.Get()) {
    // The gacha group depends on how far the tutorial has come, so it is decided anew at each
    // showing.
    const bool canIAP = TutorialSystem::Instance()->CanIAP();
    gacha->gameObject()->SetActive(canIAP);
    if (!canIAP) gacha->SetAnchoredPosition(HIDE_POS);
  }
  MusicSystem::Instance()->PlaySound(SoundName::Offline);
}

// Leaves scale, buttons and sound alone, because those belong to opening the popup.
void PopupOffline::UpdateValue(std::int64_t amount, int minutes) {
  ShowProfit(amount);
  ShowMaxAway(minutes);
}

void PopupOffline::ShowProfit(std::int64_t value) {
  // The stored amount is what the video reward pays, so text and grant come from the same number.
  profit = value;
  if (auto* text = TextProfit.Get()) text->SetText(UsefullMethod::MoneyString4Digit(value));
}

std::string PopupOffline::HoursText(int minutes) {
  // A negative absence is treated as none and gives "0.0".
  if (minutes < 0) minutes = 0;
  // Tenths of an hour are minutes / 6: rounded half to even on whole numbers, no binary fractions.
  int tenths = minutes / 6;
  // The rest counts sixths of a tenth, so 3 is exactly half and goes to the even neighbour: 15
  // minutes are 2 rest 3 and stay "0.2", 9 minutes are 1 rest 3 and rise to "0.2".
  const int rest = minutes % 6;
  if (rest > 3 || (rest == 3 && tenths % 2 == 1)) ++tenths;
  // Zero must be caught before the whole-hour case, which would turn it into "0". Up to 3 minutes
  // end here; 4 minutes already give "0.1".
  if (tenths == 0) return "0.0";
  if (tenths % 10 == 0) return std::to_string(tenths / 10);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

const char* PopupOffline::AwayColor(int minutes, int limitMinutes) {
  if (limitMinutes <= 0) return RED_COLOR;  // no limit to stay below: every absence reached it
  // Whole-number division is above 0 exactly from the limit on: with a limit of 240, 239 gives 0
  // and the normal colour, 240 gives 1 and red.
  return minutes / limitMinutes > 0 ? RED_COLOR : NORMAL_COLOR;
}

void PopupOffline::ShowMaxAway(int minutes) {
  // The limit is in minutes: the table's base plus a fixed share for each max-away level. It
  // becomes hours only for display, so 150 is shown as "2.5".
  const int limit = ResourceStation::LoadJson<ValueTable>()->OfflineMax() +
                    GameSystem::OFFLINE_MINUTES_PER_LEVEL * PlayerDataSystem::Instance()->GetMaxAwayLevel();
  OVLog::Debug("Total Min:" + std::to_string(minutes));
  const LocalizationTable* texts = ResourceStation::LoadJson<LocalizationTable>();
  if (auto* time = TextTime.Get()) {
    // The arguments go in as colour, hours away, limit in hours; each translation's placeholders
    // have to follow that order.
    time->SetText(OVLog::Format(texts->LocalizationText("Offline_MaxAway"), AwayColor(minutes, limit),
                                HoursText(minutes), FloatText(static_cast<float>(limit) / 60.0f)));
    UseLanguageFont(time, *texts);
  }
}

void PopupOffline::OnDoubleClick() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::WatchAds_OfflineDouble();
  // Paid for by a watched video: the grant runs only when the plug-in reports the reward.
  AdsSystem::Instance()->ShowRewardVideo(ENGINE_BIND(void(), this, PopupOffline, OnDoubleReward));
}

// The amount is read when the reward arrives, not at the tap, so an UpdateValue in between changes
// what is paid.
void PopupOffline::OnDoubleReward() {
  MusicSystem::Instance()->PlaySound(SoundName::WheelReward);
  AnalyticsSystem::FinishAds_OfflineDouble();
  // With the buttons moved away, the double button is out of reach during the animation; the next
  // Show returns them.
  if (auto* group = RectTransformButtonGroup.Get()) group->SetAnchoredPosition(HIDE_POS);
  ValueSystem* values = ValueSystem::Instance();
  // Paid before the animation starts, so closing the popup early costs the player nothing.
  values->AddMoney(profit);
  StartSequence(ShowDoubled());
}

// The doubled amount counts up while the number grows, then the popup closes by itself. The waits are
// game time: while the video still covers the screen (time scale 0) nothing moves.
engine::Sequence PopupOffline::ShowDoubled() {
  MusicSystem::Instance()->PlaySound(SoundName::AdsFinish);
  co_await engine::WaitSeconds(DOUBLE_START_DELAY);
  MusicSystem::Instance()->PlaySound(SoundName::AddMoney);
  // A local copy keeps the start and the end of the count on one amount, even if UpdateValue
  // changes profit meanwhile.
  const std::int64_t from = profit;
  shownProfit_ = static_cast<float>(from);
  // Owned by the popup: the count stops with it, never calling into a popup that is gone.
  TweenValue([this] { return shownProfit_; },
             [this](float value) {
               // The count runs in float, which cannot hold every whole number above 16777216, so
               // the amounts on the way may be slightly off.
               shownProfit_ = value;
               if (auto* text = TextProfit.Get())
                 text->SetText(UsefullMethod::MoneyString4Digit(static_cast<std::int64_t>(value)));
             },
             static_cast<float>(2 * from), DOUBLE_COUNT_SECONDS)
      .SetEase(engine::Ease::Linear);
  if (auto* text = TextProfit.Get()) {
    // Only the growing is awaited. The count runs beside it and takes 0.9 of these 1.5 seconds, so
    // it is over before the exact amount is written below.
    co_await engine::Tweens::Scale(text->transform(), 2.0f, DOUBLE_GROW_SECONDS)
        .SetEase(AnimationCurveProfit);
    // The text is fetched again because it may have gone during the wait. The whole-number 2 *
    // from replaces the float result of the count.
    if (auto* shown = TextProfit.Get()) shown->SetText(UsefullMethod::MoneyString4Digit(2 * from));
  }
  co_await engine::WaitSeconds(DOUBLE_END_DELAY);
  Hide();
}

void PopupOffline::OnGachaMenuClick() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::OfflineUI_GoIAP();
  PopupIAP* menu = UIStation::Canvas<PopupIAP>();
  // Without a menu to go to, the popup stays open.
  if (!menu) return;
  menu->Show();
  Hide();
  // The wait ends as soon as the menu is not open, so it must start after the menu is shown;
  // started earlier it would bring the popup back at once.
  StartSequence(ShowAgainAfterMenu());
}

// Back from the gacha menu, the popup is there again as it was.
engine::Sequence PopupOffline::ShowAgainAfterMenu() {
  co_await engine::WaitWhile([] { return UIStation::IsOpen(eUI::IAP); });
  // The base Show leaves amount, texts and buttons as they were and does not play the opening
  // sound again.
  GUIBase::Show();
}

void PopupOffline::OnCloseClick() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupOffline::EscapeDo() { OnCloseClick(); }

void PopupOffline::Hide() {
  GUIBase::Hide();
  // The game's check runs after the popup itself is hidden, and is skipped when there is no game
  // system.
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheckOnlyNextDay();
}
