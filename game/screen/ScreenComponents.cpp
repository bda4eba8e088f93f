/*
 * Registers two component types, CanvasMain and CatHandMenu, with the template registry. Each
 * registration pairs a component name with a list of bindings from a field name in the template to
 * a member of the class, so that a component built from a template can have its scene references
 * filled in. Nothing is created here; the lists only take effect when a template naming one of the
 * types is read, which is why the registration has to come first.
 */
#include "game/screen/ScreenComponents.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screen/CanvasMain.h"
#include "game/screen/CatHandMenu.h"

// The names in quotes are plain strings that the compiler cannot check against the templates,
// while the member pointers beside them are checked. Renaming a member therefore breaks the build
// until its pointer is changed, but the quoted name has to stay in step with the template by hand.
// A new reference needs its own Bind line as well as the member, since only listed fields are
// bound.
void RegisterScreenComponents() {
  using engine::TemplateFields;
  // Most fields are bound by member pointer. SpeedUpTimePlate and NoobPackGroup use a function
  // instead, which receives the GameObject and assigns it to the member. Fields are matched by
  // name, so the order of the lines carries no meaning.
  engine::TemplateRegistry::Register<CanvasMain>(
      "CanvasMain",
      {
          TemplateFields::Bind("CanvasScaler", &CanvasMain::CanvasScaler),
          TemplateFields::Bind("TextLevel", &CanvasMain::TextLevel),
          TemplateFields::Bind("SliderExp", &CanvasMain::SliderExp),
          TemplateFields::Bind("TextMoney", &CanvasMain::TextMoney),
          TemplateFields::Bind("RectTransformTextMoney", &CanvasMain::RectTransformTextMoney),
          TemplateFields::Bind("TextMoneyPer", &CanvasMain::TextMoneyPer),
          TemplateFields::Bind("RectTransformTextMoneyPer", &CanvasMain::RectTransformTextMoneyPer),
          TemplateFields::Bind("TextGem", &CanvasMain::TextGem),
          TemplateFields::Bind("RectTransformTextGem", &CanvasMain::RectTransformTextGem),
          TemplateFields::Bind("AnimatorBallAnimateGroup", &CanvasMain::AnimatorBallAnimateGroup),
          TemplateFields::Bind("TextSpeedUpTime", &CanvasMain::TextSpeedUpTime),
          TemplateFields::Bind("SpeedUpTimePlate",
                               [](CanvasMain& c, engine::GameObject* plate) { c.SpeedUpTimePlate = plate; }),
          TemplateFields::Bind("Animator2XGroup", &CanvasMain::Animator2XGroup),
          TemplateFields::Bind("Rect2XGroup", &CanvasMain::Rect2XGroup),
          TemplateFields::Bind("Button2X", &CanvasMain::Button2X),
          TemplateFields::Bind("HairBall", &CanvasMain::HairBall),
          TemplateFields::Bind("AnimatorLaternGroup", &CanvasMain::AnimatorLaternGroup),
          TemplateFields::Bind("ParticleTipsSpeedUp", &CanvasMain::ParticleTipsSpeedUp),
          TemplateFields::Bind("ParticleProfit5X", &CanvasMain::ParticleProfit5X),
          TemplateFields::Bind("Image5XTips", &CanvasMain::Image5XTips),
          TemplateFields::Bind("OnTop", &CanvasMain::OnTop),
          TemplateFields::Bind("RectTransMenuGroup", &CanvasMain::RectTransMenuGroup),
          TemplateFields::Bind("RectTransMenuContainer", &CanvasMain::RectTransMenuContainer),
          TemplateFields::Bind("RectAlbum", &CanvasMain::RectAlbum),
          TemplateFields::Bind("RectGacha", &CanvasMain::RectGacha),
          TemplateFields::Bind("ButtonGacha", &CanvasMain::ButtonGacha),
          TemplateFields::Bind("RectShop", &CanvasMain::RectShop),
          TemplateFields::Bind("ImageTipsNewCat", &CanvasMain::ImageTipsNewCat),
          TemplateFields::Bind("ImageTipsFreeGacha", &CanvasMain::ImageTipsFreeGacha),
          TemplateFields::Bind("ImageTipsAlbum", &CanvasMain::ImageTipsAlbum),
          TemplateFields::Bind("ImageTipsPowerUp", &CanvasMain::ImageTipsPowerUp),
          TemplateFields::Bind(
              "NoobPackGroup",
              [](CanvasMain& canvas, engine::GameObject* group) { canvas.NoobPackGroup = group; }),
          TemplateFields::Bind("ButtonNoobPack", &CanvasMain::ButtonNoobPack),
          TemplateFields::Bind("TextNoobPackTimeNum", &CanvasMain::TextNoobPackTimeNum),
          TemplateFields::Bind("TextNoobPackTime", &CanvasMain::TextNoobPackTime),
          TemplateFields::Bind("OpenIAP", &CanvasMain::OpenIAP),
          TemplateFields::Bind("ButtonState", &CanvasMain::ButtonState),
      });
  // The spelling of these names is mixed, with buttonPaw and menuRoot in lower case, Option and
  // Daily in upper case and the Tip_ fields with an underscore. Each one repeats its member's name
  // exactly, so keep the case when adding or moving an entry.
  engine::TemplateRegistry::Register<CatHandMenu>(
      "CatHandMenu", {
                         TemplateFields::Bind("buttonPaw", &CatHandMenu::buttonPaw),
                         TemplateFields::Bind("thisRectTransform", &CatHandMenu::thisRectTransform),
                         TemplateFields::Bind("menuRoot", &CatHandMenu::menuRoot),
                         TemplateFields::Bind("Option", &CatHandMenu::Option),
                         TemplateFields::Bind("Achievement", &CatHandMenu::Achievement),
                         TemplateFields::Bind("Share", &CatHandMenu::Share),
                         TemplateFields::Bind("DailyWheel", &CatHandMenu::DailyWheel),
                         TemplateFields::Bind("Place", &CatHandMenu::Place),
                         TemplateFields::Bind("Daily", &CatHandMenu::Daily),
                         TemplateFields::Bind("Tip_HandMenu", &CatHandMenu::Tip_HandMenu),
                         TemplateFields::Bind("Tip_Achievement", &CatHandMenu::Tip_Achievement),
                         TemplateFields::Bind("Tip_DailyWheel", &CatHandMenu::Tip_DailyWheel),
                         TemplateFields::Bind("Tip_Place", &CatHandMenu::Tip_Place),
                         TemplateFields::Bind("Tip_Daily", &CatHandMenu::Tip_Daily),
                     });
}
