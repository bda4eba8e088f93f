/*
 * Fills two registries that other gacha and offer code works through. RegisterGachaComponents
 * pairs template field names with members of the capsule, result panel, item card and probability
 * panel, under names that must be in place before an element of that kind is loaded by name.
 * InstallGachaRoutes hands OfferPopups a set of callbacks, so the offers reach the menu and the
 * epic draw without calling the gacha classes directly. Neither function keeps state of its own.
 */
#include "game/gacha/GachaComponents.h"

#include "content/ui/UIStation.h"
#include "engine/template/TemplateRegistry.h"
#include "game/gacha/GachaElement.h"
#include "game/gacha/GachaProbabilityUI.h"
#include "game/gacha/GachaResult.h"
#include "game/gacha/GachaRewardElement.h"
#include "game/gacha/GachaSystem.h"
#include "game/gacha/PopupGachaStart.h"
#include "game/gacha/PopupIAP.h"
#include "game/progress/offers/OfferPopups.h"

// Each Bind joins a name from the template to a member pointer. The compiler checks the member but
// not the string, so a renamed template field has to be changed here by hand.
void RegisterGachaComponents() {
  using engine::TemplateFields;
  // Capsule is left out on purpose of the list: GachaElement::Show loads that figure itself under
  // RectCapsule. The flags and Rank are run state, which Show sets anew for each item.
  engine::TemplateRegistry::Register<GachaElement>(
      "GachaElement",
      {
          TemplateFields::Bind("RectCapsule", &GachaElement::RectCapsule),
          TemplateFields::Bind("ImageOpen", &GachaElement::ImageOpen),
          TemplateFields::Bind("ImageSkip", &GachaElement::ImageSkip),
          TemplateFields::Bind("ImageSmoke", &GachaElement::ImageSmoke),
          TemplateFields::Bind("RectCardParent", &GachaElement::RectCardParent),
          TemplateFields::Bind("RectResultParent", &GachaElement::RectResultParent),
          TemplateFields::Bind("ImageHand", &GachaElement::ImageHand),
          TemplateFields::Bind("AnimationCurveDrop1", &GachaElement::AnimationCurveDrop1),
          TemplateFields::Bind("AnimationCurveDrop2", &GachaElement::AnimationCurveDrop2),
          TemplateFields::Bind("AnimationCurveItemShow", &GachaElement::AnimationCurveItemShow),
          TemplateFields::Bind("AnimationCurveItemShowMove", &GachaElement::AnimationCurveItemShowMove),
      });
  // The name must equal the one GachaElement::Result() passes to LoadElement. The onCheck callback
  // is no template field; Result() assigns it after loading.
  engine::TemplateRegistry::Register<GachaResult>(
      "GachaResult", {
                         TemplateFields::Bind("ImageSmoke", &GachaResult::ImageSmoke),
                         TemplateFields::Bind("Panel", &GachaResult::Panel),
                         TemplateFields::Bind("AnimatorNew", &GachaResult::AnimatorNew),
                         TemplateFields::Bind("AnimatorLevelUp", &GachaResult::AnimatorLevelUp),
                         TemplateFields::Bind("TextName", &GachaResult::TextName),
                         TemplateFields::Bind("TextFeature", &GachaResult::TextFeature),
                         TemplateFields::Bind("TextTips", &GachaResult::TextTips),
                         TemplateFields::Bind("ImageRank", &GachaResult::ImageRank),
                         TemplateFields::Bind("RankSprites", &GachaResult::RankSprites),
                         TemplateFields::Bind("ButtonCheck", &GachaResult::ButtonCheck),
                     });
  // GachaElement::Card() loads the card by this name and fills it through
  // GachaRewardElement::Fill.
  engine::TemplateRegistry::Register<GachaRewardElement>(
      "GachaRewardElement",
      {
          TemplateFields::Bind("ImageIcon", &GachaRewardElement::ImageIcon),
          TemplateFields::Bind("ImageRankLight", &GachaRewardElement::ImageRankLight),
          TemplateFields::Bind("ImageRankOutline", &GachaRewardElement::ImageRankOutline),
          TemplateFields::Bind("RankOutlines", &GachaRewardElement::RankOutlines),
          TemplateFields::Bind("ImageHead", &GachaRewardElement::ImageHead),
          TemplateFields::Bind("ImageNew", &GachaRewardElement::ImageNew),
          TemplateFields::Bind("ImageLevelUp", &GachaRewardElement::ImageLevelUp),
          TemplateFields::Bind("RectLevelGroup", &GachaRewardElement::RectLevelGroup),
          TemplateFields::Bind("SliderCount", &GachaRewardElement::SliderCount),
          TemplateFields::Bind("TextCount", &GachaRewardElement::TextCount),
          TemplateFields::Bind("RectLevelTextGroup", &GachaRewardElement::RectLevelTextGroup),
          TemplateFields::Bind("TextOldLevel", &GachaRewardElement::TextOldLevel),
          TemplateFields::Bind("TextNewLevel", &GachaRewardElement::TextNewLevel),
      });
  // GachaProbabilityUI::Paint recolours mask and graphics only; title and odds are not touched
  // there.
  engine::TemplateRegistry::Register<GachaProbabilityUI>(
      "GachaProbabilityUI", {
                                TemplateFields::Bind("mask", &GachaProbabilityUI::mask),
                                TemplateFields::Bind("graphics", &GachaProbabilityUI::graphics),
                                TemplateFields::Bind("title", &GachaProbabilityUI::title),
                                TemplateFields::Bind("odds", &GachaProbabilityUI::odds),
                            });
}

void InstallGachaRoutes() {
  OfferPopups::GachaRoutes routes;
  routes.showGachaMenu = [] {
    // Without a menu canvas the call does nothing, so callers get no sign that the menu stayed
    // closed.
    if (PopupIAP* menu = UIStation::Canvas<PopupIAP>()) menu->Show();
  };
  // Choosing and showing are separate routes: the caller has to pass the drawn ids on to
  // showEpicDraw, whose PopupGachaStart::Show does the granting.
  routes.drawEpic = [] { return GachaSystem::Epic_Machine_Gacha(); };
  routes.showEpicDraw = [](const std::vector<std::string>& ids) {
    PopupGachaStart::Show(eGachaMachineType::Purple, ids);
  };
  // The lambdas capture nothing, so they hold no object that could die before them.
  OfferPopups::SetGachaRoutes(std::move(routes));
}
