#include "game/progress/shop/ShopComponents.h"

#include <any>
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
#include "game/progress/offers/PopupGetFreeGem.h"
#include "game/progress/offers/PopupNoGem.h"
#include "game/progress/offers/PopupNoSpace.h"
#include "game/progress/offers/PopupNoobPack.h"
#include "game/progress/offers/PopupSpeedUp.h"
#include "game/progress/shop/PopupShop.h"
#include "game/progress/shop/ShopElement.h"
#include "game/progress/tutorial/TutorialSystem.h"

namespace {

using engine::TemplateField;
using engine::TemplateFields;

// Every offer popup carries its popup group and close button.
template <class P>
void RegisterOffer(const std::string& name, std::vector<TemplateField> fields = {}) {
  fields.push_back(TemplateFields::Bind("RectTransformPopupGroup", &OfferPopup::RectTransformPopupGroup));
  fields.push_back(TemplateFields::Bind("ButtonClose", &OfferPopup::ButtonClose));
  engine::TemplateRegistry::Register<P>(name, std::move(fields));
}

void RegisterShop() {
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
  engine::TemplateRegistry::Register<PopupShop>(
      "PopupShop", {
                       TemplateFields::Bind("RectTransformPopupGroup", &PopupShop::RectTransformPopupGroup),
                       TemplateFields::Bind("ButtonGift", &PopupShop::ButtonGift),
                       TemplateFields::Bind("ImageGift", &PopupShop::ImageGift),
                       TemplateFields::Bind("TextGift", &PopupShop::TextGift),
                       TemplateFields::Bind("SkeletonAnimationGift", &PopupShop::SkeletonAnimationGift),
                       TemplateFields::Bind("ImageGiftPicture", &PopupShop::ImageGiftPicture),
                       TemplateFields::Bind("ScrollRectList", &PopupShop::ScrollRectList),
                       TemplateFields::Bind("RectTransformContent", &PopupShop::RectTransformContent),
                       TemplateFields::Bind("ButtonClose", &PopupShop::ButtonClose),
                   });
}

void RegisterOffers() {
  RegisterOffer<PopupNoGem>("PopupNoGem");
  RegisterOffer<PopupNoSpace>("PopupNoSpace");
  RegisterOffer<PopupAdsFree5X>("PopupAdsFree5X",
                                {TemplateFields::Bind("ButtonVideo", &PopupAdsFree5X::ButtonVideo)});
  RegisterOffer<PopupAdsFreeGem>(
      "PopupAdsFreeGem",
      {TemplateFields::Bind("ButtonVideo", &PopupAdsFreeGem::ButtonVideo),
       TemplateFields::Bind("ImageGem4",
                            [](PopupAdsFreeGem& p, engine::Ref<engine::UI::Image> v) { p.ImageGems[0] = v; }),
       TemplateFields::Bind("ImageGem5",
                            [](PopupAdsFreeGem& p, engine::Ref<engine::UI::Image> v) { p.ImageGems[1] = v; }),
       TemplateFields::Bind(
           "ImageGem6", [](PopupAdsFreeGem& p, engine::Ref<engine::UI::Image> v) { p.ImageGems[2] = v; })});
  RegisterOffer<PopupGetFreeGem>("PopupGetFreeGem",
                                 {TemplateFields::Bind("TextAmount", &PopupGetFreeGem::TextAmount),
                                  TemplateFields::Bind("ButtonTake", &PopupGetFreeGem::ButtonTake),
                                  TemplateFields::Bind("ButtonVideo", &PopupGetFreeGem::ButtonVideo)});
  RegisterOffer<PopupNoobPack>(
      "PopupNoobPack",
      {TemplateFields::Bind("ButtonVideo", &PopupNoobPack::ButtonVideo),
       TemplateFields::Bind("RectTransformButtonVideo", &PopupNoobPack::RectTransformButtonVideo),
       TemplateFields::Bind("RectTransformButtonClose", &PopupNoobPack::RectTransformButtonClose),
       TemplateFields::Bind("RectTransformTextTime", &PopupNoobPack::RectTransformTextTime),
       TemplateFields::Bind("TextTime", &PopupNoobPack::TextTime),
       TemplateFields::Bind("TextTitle", &PopupNoobPack::TextTitle),
       TemplateFields::Bind("RectTransformGemFly", &PopupNoobPack::RectTransformGemFly)});
  RegisterOffer<PopupSpeedUp>(
      "PopupSpeedUp", {TemplateFields::Bind("RectTransformBackPanel", &PopupSpeedUp::RectTransformBackPanel),
                       TemplateFields::Bind("RectTransformLabel", &PopupSpeedUp::RectTransformLabel),
                       TemplateFields::Bind("SkeletonAnimationBall", &PopupSpeedUp::SkeletonAnimationBall),
                       TemplateFields::Bind("DurationTween", &PopupSpeedUp::DurationTween),
                       TemplateFields::Bind("AnimationCurveMoveOut", &PopupSpeedUp::AnimationCurveMoveOut)});
}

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
        if (UIStation::IsOpen(eUI::NoobPack))
          if (PopupNoobPack* popup = UIStation::Canvas<PopupNoobPack>()) popup->UpdateTextTime(text);
      },
      "NoobPackPopupTimeText");
  TutorialSeams& seams = TutorialSystem::Instance()->Seams();
  seams.CanBuyNoobPack = [] { return PopupNoobPack::CanBuyNoobPack(); };
  seams.NoobPackPopShow = [](const std::vector<std::any>& parameters) {
    if (PopupNoobPack* popup = UIStation::Canvas<PopupNoobPack>()) popup->PopShow(parameters);
  };
}

}  // namespace

void RegisterShopComponents() {
  RegisterShop();
  RegisterOffers();
  LinkOpeners();
}
