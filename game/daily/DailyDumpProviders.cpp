/*
 * Reports the calendar and both wheels as JSON text for the automation dump. The constructor
 * registers three providers bound to this object, and the destructor removes them, so the object
 * must live as long as they may be called. Each provider reads the player record and looks up its
 * popup without creating it. The calendar prefers what the cells really show and falls back to the
 * rules when there are no cells to read.
 */
#include "game/daily/DailyDumpProviders.h"

#include <nlohmann/json.hpp>

#include "content/ui/UIStation.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/automation/AutomationDump.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyElement.h"
#include "game/daily/PopupDaily.h"
#include "game/daily/wheel/PopupDailyWheel.h"
#include "game/daily/wheel/PopupDailyWheelNew.h"
#include "game/daily/wheel/WheelAngle.h"

namespace {

// The popup of that identity if it was built; never builds one.
template <class T>
T* Built(eUI ui) {
  // A missing entry, an emptied reference and a popup of another type all come back as null, so
  // callers have one case to test.
  const auto it = UIStation::collection.find(ui);
  return it == UIStation::collection.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
}

std::string GiftName(DailyWheelSaveGift gift) {
  switch (gift) {
    case DailyWheelSaveGift::None:
      return "None";
    case DailyWheelSaveGift::Cat:
      return "Cat";
    case DailyWheelSaveGift::GiftBox:
      return "GiftBox";
    case DailyWheelSaveGift::SpeedUp:
      return "SpeedUp";
    case DailyWheelSaveGift::Gem10:
      return "Gem10";
    case DailyWheelSaveGift::Gem20:
      return "Gem20";
    case DailyWheelSaveGift::Gem50:
      return "Gem50";
  }
  // Reached only by a value outside the enumerators above; it is reported as an empty name.
  return "";
}

// Without a wheel the state is None, target and angle are 0, and the sector is the one at angle 0,
// while spins and saved gift still come from the record. It returns JSON rather than text so that
// AdWheel can add a key.
nlohmann::json WheelJson(const WheelPopupBase* wheel, int spinsToday, DailyWheelSaveGift saved) {
  const float angle = wheel ? wheel->WheelAngle() : 0.0f;
  return nlohmann::json{
      {"open", wheel && wheel->IsOpen()},
      {"state", std::string(ToName(wheel ? wheel->LuckyWheelStateNow() : eLuckyWheelState::None))},
      {"target", wheel ? wheel->TargetEulerAngleZ() : 0.0f},
      {"angle", angle},
      {"sector", WheelAngle::SectorOf(WheelAngle::Round(angle))},
      {"spinsToday", spinsToday},
      {"savedGift", GiftName(saved)}};
}

// One list serves both registering and unregistering, so the keys cannot drift apart. Unregister
// also takes the provider, which is built again here from the same object and method.
template <class F>
void ForEachKey(DailyDumpProviders* self, F&& f) {
  f("daily", ENGINE_BIND(std::string(), self, DailyDumpProviders, Daily));
  f("wheel", ENGINE_BIND(std::string(), self, DailyDumpProviders, Wheel));
  f("adWheel", ENGINE_BIND(std::string(), self, DailyDumpProviders, AdWheel));
}

}  // namespace

DailyDumpProviders::DailyDumpProviders() {
  ForEachKey(this, [](const char* key, AutomationDump::Provider provider) {
    AutomationDump::Register(key, std::move(provider));
  });
}

DailyDumpProviders::~DailyDumpProviders() {
  ForEachKey(this, [](const char* key, const AutomationDump::Provider& provider) {
    AutomationDump::Unregister(key, provider);
  });
}

std::string DailyDumpProviders::Daily() const {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const int loginDays = record->GetLogineDays();
  const bool collected = record->GetIsTodayGetDaily();
  const PopupDaily* popup = Built<PopupDaily>(eUI::Daily);
  nlohmann::json stamped = nlohmann::json::array();
  // Before the popup is initialised its cells cannot speak for the calendar, so the stamps are
  // then worked out from the record.
  if (popup && popup->IsInit) {
    for (const auto& ref : popup->DailyElements) {
      const DailyElement* cell = ref.Get();
      const engine::UI::Image* stamp = cell ? cell->ImageGet.Get() : nullptr;
      // DailyElement sets the stamp's alpha to 0 or 1, so one half separates the two. A missing
      // cell or stamp adds false instead of being skipped, which keeps each entry at its day's
      // position.
      stamped.push_back(stamp && stamp->color().a > 0.5f);
    }
  } else {
    // With loginDays 3 and nothing collected this gives two true values followed by eight false.
    for (int day = 1; day <= DailyCalendar::DAYS; ++day)
      stamped.push_back(DailyCalendar::IsStamped(day, loginDays, collected));
  }
  const bool open = popup && popup->IsOpen();
  const engine::RectTransform* doubleButton = popup ? popup->RectTransformButtonDoubleGet.Get() : nullptr;
  // Doubling counts as offered when the button stands exactly at its shown position; a button
  // placed anywhere else reads as not offered.
  const bool canDouble = open && !collected && doubleButton &&
                         doubleButton->anchoredPosition() == PopupDaily::ButtonDoubleGetPos;
  return nlohmann::json{{"open", open},
                        {"loginDays", loginDays},
                        {"collected", collected},
                        {"stamped", stamped},
                        {"canDouble", canDouble}}
      .dump();
}

std::string DailyDumpProviders::Wheel() const {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  return WheelJson(Built<PopupDailyWheel>(eUI::DailyWheel), record->GetTodayUseWheelTimes(),
                   record->GetDailyWheelSaveGift())
      .dump();
}

std::string DailyDumpProviders::AdWheel() const {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  nlohmann::json wheel = WheelJson(Built<PopupDailyWheelNew>(eUI::DailyWheelNew),
                                   record->GetTodayUseNewWheelTimes(), record->GetDailyWheelSaveGiftNew());
  wheel["won"] = record->RecordGetWheelRewardIndexes();
  return wheel.dump();
}
