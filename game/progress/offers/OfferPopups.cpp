/*
 * Collects static helpers for the offer popups: playing a rewarded video, opening the refusal
 * popups, reaching the gacha and setting up texts. The gacha is reached through replaceable
 * functions held in one shared set, so these helpers need no knowledge of its screens. A popup or
 * route that is not there makes the call do nothing beyond, for the gacha, a log line.
 */
#include "game/progress/offers/OfferPopups.h"

#include "content/localization/LocalizationFonts.h"
#include "content/resources/ResourceStation.h"
#include "content/tables/LocalizationTable.h"
#include "content/ui/UIStation.h"
#include "engine/platform/NativeBridge.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/device/NativePlugin.h"
#include "framework/log/OVLog.h"
#include "game/progress/offers/PopupNoGem.h"
#include "game/progress/offers/PopupNoSpace.h"
#include "services/ads/AdsSystem.h"

using Orvane::Framework::OVLog;

bool OfferPopups::IsDevelopmentEnvironment() {
  // Decided by whether the plug-in's class can be found, asked anew at each call.
  return !engine::NativeBridge::FindClass(Orvane::Framework::Device::NativePlugin::SDKPlugin);
}

void OfferPopups::WatchRewardedVideo(engine::Delegate<void()> grant) {
  if (IsDevelopmentEnvironment()) {
    OVLog::Info("OfferPopups: the development environment grants the video's reward at once");
    // Runs inside the caller's own call, so a caller must have finished its preparations, such as
    // hiding itself, before asking for the video.
    if (grant) grant();
    return;
  }
  AdsSystem::Instance()->ShowRewardVideo(std::move(grant));
}

void OfferPopups::ShowNoSpace() {
  if (PopupNoSpace* popup = UIStation::Canvas<PopupNoSpace>()) popup->Show();
}

void OfferPopups::ShowNoGem() {
  if (PopupNoGem* popup = UIStation::Canvas<PopupNoGem>()) popup->Show();
}

void OfferPopups::ShowGachaMenu() {
  if (gacha_.showGachaMenu) return gacha_.showGachaMenu();
  OVLog::Info("OfferPopups: the gacha menu is not in the game yet");
}

void OfferPopups::ShowEpicDraw(const std::vector<std::string>& ids) {
  if (gacha_.showEpicDraw) return gacha_.showEpicDraw(ids);
  OVLog::InfoFormat("OfferPopups: the gacha draw screen is not in the game yet ({0} items)",
                    static_cast<int>(ids.size()));
}

std::string OfferPopups::DrawEpic() {
  if (gacha_.drawEpic) return gacha_.drawEpic();
  OVLog::Info("OfferPopups: the epic gacha draw is not in the game yet");
  return {};
}

void OfferPopups::SetLocalized(engine::UI::Text* text, std::string_view id) {
  if (!text) return;
  // The id is looked up at the moment of the call; the text does not follow a later change of
  // language by itself.
  text->SetText(ResourceStation::LoadJson<LocalizationTable>()->LocalizationText(std::string(id)));
  UseLanguageFont(text);
}

void OfferPopups::UseLanguageFont(engine::UI::Text* text) {
  if (!text) return;
  const LocalizationTable* table = ResourceStation::LoadJson<LocalizationTable>();
  if (LocalizationFonts::IsChinese(table->language)) LocalizationFonts::ApplyTo(*text, *table);
}

void OfferPopups::Place(engine::RectTransform* rect, engine::Vector2 position) {
  if (rect) rect->SetAnchoredPosition(position);
}
