/*
 * Shows three power-up rows and opens the details of those the player owns. The rows, RowItems and
 * the number each icon's handler carries share one index, so a tap looks up the same item that
 * Refresh drew in that row. Show attaches the handlers if needed, starts the grow-in and calls
 * Refresh, which takes levels and counts from the player's record. A tap reads the level again
 * instead of relying on what was drawn.
 */
#include "game/progress/popups/PopupState.h"

#include <string>
#include "content/ui/PopupRegistration.h"

#include "content/sound/MusicSystem.h"
#include "content/ui/UIStation.h"
#include "content/ui/UISystem.h"
#include "engine/core/World.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/field/GameSystem.h"
#include "game/gacha/PopupIAP.h"
#include "game/progress/ItemCountDisplay.h"
#include "game/progress/popups/PopupPowerUpInfo.h"
#include "services/analytics/AnalyticsSystem.h"

using Orvane::Framework::OVLog;

// The three rows of the state popup take their parts by the row's prefix ("boxTime", ...).
namespace {

using engine::TemplateFields;

// The row is a template argument, so the setters need no capture and each row gets its own set.
// The prefix "boxTime" yields the part names "boxTimeIcon", "boxTimeLevel", "boxTimeSlider" and
// "boxTimeCount".
template <std::size_t Row>
void AddRowFields(std::vector<engine::TemplateField>& fields, const std::string& prefix) {
  fields.push_back(TemplateFields::Bind(
      prefix + "Icon", [](PopupState& p, engine::Ref<engine::UI::Image> v) { p.rows[Row].icon = v; }));
  fields.push_back(TemplateFields::Bind(
      prefix + "Level", [](PopupState& p, engine::Ref<engine::UI::Text> v) { p.rows[Row].level = v; }));
  fields.push_back(TemplateFields::Bind(
      prefix + "Slider", [](PopupState& p, engine::Ref<engine::UI::Slider> v) { p.rows[Row].slider = v; }));
  fields.push_back(TemplateFields::Bind(
      prefix + "Count", [](PopupState& p, engine::Ref<engine::UI::Text> v) { p.rows[Row].count = v; }));
}

}  // namespace

POPUP_REGISTRATION(PopupState, State) {
  std::vector<engine::TemplateField> fields;
  // The numbers must follow the order of RowItems; swapping two would show one power-up's level
  // under another's icon.
  AddRowFields<0>(fields, "boxTime");
  AddRowFields<1>(fields, "boxLevel");
  AddRowFields<2>(fields, "maxAway");
  fields.push_back(TemplateFields::Bind("panel", &PopupState::panel));
  fields.push_back(TemplateFields::Bind("gachaButton", &PopupState::gachaButton));
  fields.push_back(TemplateFields::Bind("closeButton", &PopupState::closeButton));
  return fields;
}

void PopupState::Awake() {
  // Show calls Awake too, so the flag keeps the handlers from being added twice.
  if (bound_) return;
  bound_ = true;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    engine::UI::Image* icon = rows[static_cast<std::size_t>(i)].icon.Get();
    if (!icon) continue;
    // The button sits on the icon's own object; an icon without one is still drawn but does not
    // react to taps. The row number is captured by value, so each handler keeps its own.
    if (auto* button = icon->gameObject()->GetComponent<engine::UI::Button>())
      button->onClick().Add([this, i] { ClickIcon(i); });
  }
  if (auto* button = gachaButton.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupState, ClickGacha));
  if (auto* button = closeButton.Get()) button->onClick().Add(ENGINE_BIND(void(), this, PopupState, DoClose));
}

void PopupState::Start() {
  if (UIStation::HasInstance()) UIStation::Instance()->RemoveAction(eUI::State);
}

void PopupState::Show() {
  Awake();
  GUIBase::Show();
  // The grow-in is optional: without a panel or an interface station the popup still shows and
  // fills its rows.
  if (panel && UIStation::HasInstance()) UIStation::Instance()->ShowPopupScale(panel->transform());
  Refresh();
}

void PopupState::Refresh() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string id(RowItems[i]);
    const int level = record->CheckStateLevel(id);
    const Row& row = rows[i];
    if (auto* text = row.level.Get()) text->SetText(OVLog::Format("Lv.{0}", level));
    ItemCountDisplay::Of(level, record->GetItemCount(id)).ApplyTo(row.slider.Get(), row.count.Get());
    // Any level above 0 sets a null material, which takes the silhouette off again once the
    // power-up has been drawn. Without the interface system no silhouette is used, even at level
    // 0.
    if (auto* icon = row.icon.Get())
      icon->SetMaterial(
          level == 0 && UISystem::HasInstance() ? UISystem::Instance()->MaterialSingleColorBlack() : nullptr);
  }
}

void PopupState::ClickIcon(int row) {
  // Checked while still signed, because a negative row would turn into a huge index in the cast
  // below.
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  const std::string id(RowItems[static_cast<std::size_t>(row)]);
  // A row at level 0 returns before the sound, so the tap has no effect at all.
  if (PlayerDataSystem::Instance()->CheckStateLevel(id) <= 0) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  if (PopupPowerUpInfo* info = UIStation::Canvas<PopupPowerUpInfo>()) info->Show(id);
}

// This popup is not hidden here; the menu opens while it is still showing.
void PopupState::ClickGacha() {
  AnalyticsSystem::PowerUpUI_GoIAP();
  if (PopupIAP* menu = UIStation::Canvas<PopupIAP>()) menu->Show();
}

void PopupState::DoClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupState::EscapeDo() { DoClose(); }

void PopupState::Hide() {
  GUIBase::Hide();
  // Runs after the base hide, and only if the world holds a game system.
  if (auto* game = engine::World::Current().FindObjectOfType<GameSystem>()) game->ClosePopupCheck();
}
