/*
 * Makes the shop row buildable from a template and connects popups to the code that opens them.
 * RegisterShopComponents binds the row's widgets first, then installs the hooks: static delegates
 * on NinjaCat and GameSystem, and function seams on the tutorial system. The hooks look up their
 * popup when they are called, so none has to exist while they are being installed. The tutorial
 * system is different: its instance is used at once.
 */
#include "game/progress/shop/ShopComponents.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ui/UIStation.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/field/GameSystem.h"
#include "game/field/income/NinjaCat.h"
#include "game/progress/offers/PopupAdsFree5X.h"
#include "game/progress/offers/PopupAdsFreeGem.h"
#include "game/progress/offers/PopupNoobPack.h"
#include "game/progress/shop/ShopElement.h"
#include "game/progress/tutorial/TutorialSystem.h"

namespace {

using engine::TemplateField;
using engine::TemplateFields;

void RegisterShop() {
  // Pairs template field names with the members the row's code reads. A new widget on the row
  // needs its own line here before a template can fill it.
  engine::TemplateRegistry::Register<ShopElement>(
      "ShopElement",
      {
          TemplateFields::Bind("ImageCat", &ShopElement::ImageCat),
          TemplateFields::Bind("TextName", &ShopElement::TextName),
          TemplateFields::Bind("ButtonBuy", &ShopElement::ButtonBuy),
          TemplateFields::Bind("ImageButtonBuy", &ShopElement::ImageButtonBuy),
          TemplateFields::Bind("RectTransformButtonBuy", &ShopElement::RectTransformButtonBuy),
          TemplateFields::Bind("RectTransformLock", &ShopElement::RectTransformLock),
          TemplateFields::Bind("ButtonDiscount", &ShopElement::ButtonDiscount),
          TemplateFields::Bind("RectTransformButtonDiscount", &ShopElement::RectTransformButtonDiscount),
          TemplateFields::Bind("RectTransformMoneyCost", &ShopElement::RectTransformMoneyCost),
          TemplateFields::Bind("TextMoneyCost", &ShopElement::TextMoneyCost),
          TemplateFields::Bind("RectTransformGemCost", &ShopElement::RectTransformGemCost),
          TemplateFields::Bind("TextGemCost", &ShopElement::TextGemCost),
          TemplateFields::Bind("ImageDiscount", &ShopElement::ImageDiscount),
      });
}

// Does nothing when the station has no canvas of type P, so a hook may fire without its popup.
template <class P>
void ShowPopup() {
  if (P* popup = UIStation::Canvas<P>()) popup->Show();
}

// The places that open these popups were built before them and wait behind hooks.
void LinkOpeners() {
  NinjaCat::ShowFree5XOffer =
      engine::Delegate<void()>([] { ShowPopup<PopupAdsFree5X>(); }, "ShowFree5XOffer");
  NinjaCat::ShowFreeGemOffer =
      engine::Delegate<void()>([] { ShowPopup<PopupAdsFreeGem>(); }, "ShowFreeGemOffer");
  GameSystem::NoobPackPopupTimeText = engine::Delegate<void(const std::string&)>(
      [](const std::string& text) {
        // The countdown text goes to the popup only while it is open; at other times the tick is
        // dropped.
        if (UIStation::IsOpen(eUI::NoobPack))
          if (PopupNoobPack* popup = UIStation::Canvas<PopupNoobPack>()) popup->UpdateTextTime(text);
      },
      "NoobPackPopupTimeText");
  TutorialSeams& seams = TutorialSystem::Instance()->Seams();
  seams.CanBuyNoobPack = [] { return PopupNoobPack::CanBuyNoobPack(); };
  // Joins the popup line, unlike the two offers above, which are shown directly.
  seams.NoobPackPopShow = [] { UIStation::Instance()->AddToLine<PopupNoobPack>(); };
}

}  // namespace

void RegisterShopComponents() {
  RegisterShop();
  LinkOpeners();
}
