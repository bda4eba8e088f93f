/*
 * Connects the field names used in templates with the members of the progress components. Each
 * registration gives a component name and a list of bindings; a plain member is bound by its
 * pointer, while array elements, sprite lists and the logo objects go through a small setter. The
 * names are the contract with the templates, so renaming one here means renaming it there too.
 * RegisterProgressComponents is the single entry point and runs every registration in turn.
 */
#include "game/progress/ProgressComponents.h"

#include <memory>
#include <string>

#include "content/localization/TextLocalization.h"
#include "engine/render/Sprite.h"
#include "engine/template/TemplateRegistry.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/popups/PopupLevelUp.h"
#include "game/progress/popups/PopupNewCat.h"
#include "game/progress/popups/PopupPowerUpInfo.h"
#include "game/progress/popups/PopupState.h"
#include "game/screen/CanvasMain.h"

namespace {

using engine::TemplateFields;
using SpritePtr = std::shared_ptr<const engine::Sprite>;

// All five fields map straight to members, so member pointers are enough and no setter is needed.
void RegisterPopupLevelUp() {
  engine::TemplateRegistry::Register<PopupLevelUp>(
      "PopupLevelUp", {
                          TemplateFields::Bind("platformReward", &PopupLevelUp::platformReward),
                          TemplateFields::Bind("gemReward", &PopupLevelUp::gemReward),
                          TemplateFields::Bind("animator", &PopupLevelUp::animator),
                          TemplateFields::Bind("checkButton", &PopupLevelUp::checkButton),
                          TemplateFields::Bind("levelText", &PopupLevelUp::levelText),
                      });
}

// The logo is the one field here taken as a plain GameObject pointer through a setter; the others
// are bound by member pointer.
void RegisterPopupNewCat() {
  engine::TemplateRegistry::Register<PopupNewCat>(
      "PopupNewCat",
      {
          TemplateFields::Bind("catAnchor", &PopupNewCat::catAnchor),
          TemplateFields::Bind("nameText", &PopupNewCat::nameText),
          TemplateFields::Bind("nameGroup", &PopupNewCat::nameGroup),
          TemplateFields::Bind("oldCatLeft", &PopupNewCat::oldCatLeft),
          TemplateFields::Bind("oldCatRight", &PopupNewCat::oldCatRight),
          TemplateFields::Bind("mergeSmoke", &PopupNewCat::mergeSmoke),
          TemplateFields::Bind("star", &PopupNewCat::star),
          TemplateFields::Bind("animator", &PopupNewCat::animator),
          TemplateFields::Bind("checkButton", &PopupNewCat::checkButton),
          TemplateFields::Bind("shareButton", &PopupNewCat::shareButton),
          TemplateFields::Bind("gemAdd1Group", &PopupNewCat::gemAdd1Group),
          TemplateFields::Bind("logo", [](PopupNewCat& p, engine::GameObject* logo) { p.logo = logo; }),
      });
}

// The three rows of the state popup take their parts by the row's prefix ("boxTime", ...).
template <std::size_t Row>
void AddRowFields(std::vector<engine::TemplateField>& fields, const std::string& prefix) {
  // Row is a template argument, so the setter captures nothing and each instantiation writes to
  // its own slot. With row 0 and the prefix "boxTime" the field is called "boxTimeIcon".
  fields.push_back(TemplateFields::Bind(
      prefix + "Icon", [](PopupState& p, engine::Ref<engine::UI::Image> v) { p.rows[Row].icon = v; }));
  // The type of the setter's second parameter states what the field holds, here a Text, where the
  // icon took an Image.
  fields.push_back(TemplateFields::Bind(
      prefix + "Level", [](PopupState& p, engine::Ref<engine::UI::Text> v) { p.rows[Row].level = v; }));
  fields.push_back(TemplateFields::Bind(
      prefix + "Slider", [](PopupState& p, engine::Ref<engine::UI::Slider> v) { p.rows[Row].slider = v; }));
  // The fourth and last field of a row; a further part of a row needs a binding here, which then
  // serves all three rows.
  fields.push_back(TemplateFields::Bind(
      prefix + "Count", [](PopupState& p, engine::Ref<engine::UI::Text> v) { p.rows[Row].count = v; }));
}

void RegisterPopupState() {
  // Built up step by step because the row helper appends to it: three rows of four fields and
  // three single ones make fifteen.
  std::vector<engine::TemplateField> fields;
  // The index ties a prefix to its slot in rows: boxTime to 0, boxLevel to 1, maxAway to 2. Two
  // calls with the same index would make two prefixes write to one slot.
  AddRowFields<0>(fields, "boxTime");
  AddRowFields<1>(fields, "boxLevel");
  AddRowFields<2>(fields, "maxAway");
  fields.push_back(TemplateFields::Bind("panel", &PopupState::panel));
  fields.push_back(TemplateFields::Bind("gachaButton", &PopupState::gachaButton));
  fields.push_back(TemplateFields::Bind("closeButton", &PopupState::closeButton));
  // The list is complete and not used again here, so it is moved rather than copied.
  engine::TemplateRegistry::Register<PopupState>("PopupState", std::move(fields));
}

// The two sprite lists at the end need setters, because they are copied slot by slot into the
// popup's own containers.
void RegisterPopupPowerUpInfo() {
  engine::TemplateRegistry::Register<PopupPowerUpInfo>(
      "PopupPowerUpInfo",
      {
          TemplateFields::Bind("rankPicture", &PopupPowerUpInfo::rankPicture),
          TemplateFields::Bind("rankLight", &PopupPowerUpInfo::rankLight),
          TemplateFields::Bind("rankOutline", &PopupPowerUpInfo::rankOutline),
          TemplateFields::Bind("itemIcon", &PopupPowerUpInfo::itemIcon),
          TemplateFields::Bind("headPicture", &PopupPowerUpInfo::headPicture),
          TemplateFields::Bind("tipsText", &PopupPowerUpInfo::tipsText),
          TemplateFields::Bind("countSlider", &PopupPowerUpInfo::countSlider),
          TemplateFields::Bind("countText", &PopupPowerUpInfo::countText),
          TemplateFields::Bind("levelText", &PopupPowerUpInfo::levelText),
          TemplateFields::Bind("shareButton", &PopupPowerUpInfo::shareButton),
          TemplateFields::Bind("closeButton", &PopupPowerUpInfo::closeButton),
          TemplateFields::Bind("backdrop", &PopupPowerUpInfo::backdrop),
          TemplateFields::Bind("logo", [](PopupPowerUpInfo& p, engine::GameObject* logo) { p.logo = logo; }),
          TemplateFields::Bind("rankPictures",
                               [](PopupPowerUpInfo& p, std::vector<SpritePtr> sprites) {
                                 // Stops at the shorter of the two. Surplus sprites are dropped,
                                 // and slots without a sprite keep what they had.
                                 for (std::size_t i = 0; i < p.rankPictures.size() && i < sprites.size(); ++i)
                                   p.rankPictures[i] = sprites[i];
                               }),
          TemplateFields::Bind("rankOutlines",
                               [](PopupPowerUpInfo& p, std::vector<SpritePtr> sprites) {
                                 // Same bounds as for the pictures, but checked against the
                                 // outlines' own size, so the two lists may differ in length.
                                 for (std::size_t i = 0; i < p.rankOutlines.size() && i < sprites.size(); ++i)
                                   p.rankOutlines[i] = sprites[i];
                               }),
      });
}

}  // namespace

// A new progress component needs its registration called from here as well, or templates cannot
// build it by name.
void RegisterProgressComponents() {
  engine::TemplateRegistry::Register<TextLocalization>(
      "TextLocalization", {TemplateFields::Bind("LocalizationID", &TextLocalization::LocalizationID)});
  // ValueSystem is no popup; its one template field is the canvas on which it shows the values.
  engine::TemplateRegistry::Register<ValueSystem>(
      "ValueSystem", {TemplateFields::Bind("canvasMain", &ValueSystem::canvasMain)});
  RegisterPopupLevelUp();
  RegisterPopupNewCat();
  RegisterPopupState();
  RegisterPopupPowerUpInfo();
}
