#include "game/daily/DailyComponents.h"

#include <memory>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyElement.h"
#include "game/daily/PopupDaily.h"
#include "game/daily/wheel/PopupDailyWheel.h"
#include "game/daily/wheel/PopupDailyWheelNew.h"
#include "game/daily/wheel/PopupDailyWheelReward.h"
#include "game/daily/wheel/PopupDailyWheelRewardNew.h"
#include "game/daily/wheel/WheelCatTail.h"

namespace {

using engine::TemplateFields;
using SpritePtr = std::shared_ptr<const engine::Sprite>;

// A list field into a fixed array: extra entries are dropped, missing ones stay empty.
template <class C, class Owner, class T, std::size_t N>
engine::TemplateField ArrayField(const char* name, std::array<T, N> Owner::*member) {
  return TemplateFields::Bind(name, [member](C& c, std::vector<T> values) {
    for (std::size_t i = 0; i < N && i < values.size(); ++i) (c.*member)[i] = values[i];
  });
}

// The fields every wheel popup shares (WheelPopupBase).
template <class R>
void AddRewardFields(std::vector<engine::TemplateField>& fields) {
  fields.push_back(TemplateFields::Bind("RectTransformPopupGroup", &R::RectTransformPopupGroup));
  fields.push_back(TemplateFields::Bind("ButtonGet", &R::ButtonGet));
  fields.push_back(TemplateFields::Bind("ButtonX", &R::ButtonX));
  fields.push_back(TemplateFields::Bind("ImageRewardItemIcon", &R::ImageRewardItemIcon));
  fields.push_back(TemplateFields::Bind("ImageCount", &R::ImageCount));
  fields.push_back(ArrayField<R>("SpritesCount", &R::SpritesCount));
  fields.push_back(TemplateFields::Bind("TextReward", &R::TextReward));
}

template <class W>
void AddWheelFields(std::vector<engine::TemplateField>& fields) {
  fields.push_back(TemplateFields::Bind("RectTransformButtonSpin", &W::RectTransformButtonSpin));
  fields.push_back(TemplateFields::Bind("ButtonSpin", &W::ButtonSpin));
  fields.push_back(TemplateFields::Bind("TextSpin", &W::TextSpin));
  fields.push_back(TemplateFields::Bind("ImageAds", &W::ImageAds));
  fields.push_back(ArrayField<W>("SpritesAds", &W::SpritesAds));
  fields.push_back(TemplateFields::Bind("RectTransformButtonX", &W::RectTransformButtonX));
  fields.push_back(TemplateFields::Bind("ButtonX", &W::ButtonX));
  fields.push_back(TemplateFields::Bind("RectTransformWheelGroup", &W::RectTransformWheelGroup));
  fields.push_back(TemplateFields::Bind("AnimationCurveWheelGroupDrop1", &W::AnimationCurveWheelGroupDrop1));
  fields.push_back(TemplateFields::Bind("AnimationCurveWheelGroupDrop2", &W::AnimationCurveWheelGroupDrop2));
  fields.push_back(TemplateFields::Bind("RectTransformWheel", &W::RectTransformWheel));
  fields.push_back(ArrayField<W>("ImagesMask", &W::ImagesMask));
  fields.push_back(TemplateFields::Bind("SkeletonAnimationCat", &W::SkeletonAnimationCat));
}

void RegisterPopupDaily() {
  engine::TemplateRegistry::Register<PopupDaily>(
      "PopupDaily",
      {
          TemplateFields::Bind("RectTransformPopupGroup", &PopupDaily::RectTransformPopupGroup),
          TemplateFields::Bind("RectTransformButtonGet", &PopupDaily::RectTransformButtonGet),
          TemplateFields::Bind("RectTransformButtonDoubleGet", &PopupDaily::RectTransformButtonDoubleGet),
          TemplateFields::Bind("RectTransformButtonX", &PopupDaily::RectTransformButtonX),
          TemplateFields::Bind("ButtonGet", &PopupDaily::ButtonGet),
          TemplateFields::Bind("ButtonDoubleGet", &PopupDaily::ButtonDoubleGet),
          TemplateFields::Bind("ButtonX", &PopupDaily::ButtonX),
          TemplateFields::Bind("DailyElements", &PopupDaily::DailyElements),
      });
  engine::TemplateRegistry::Register<DailyElement>(
      "DailyElement", {
                          TemplateFields::Bind("TextDay", &DailyElement::TextDay),
                          TemplateFields::Bind("ImageGet", &DailyElement::ImageGet),
                          TemplateFields::Bind("TextCount", &DailyElement::TextCount),
                          TemplateFields::Bind("ImageItem", &DailyElement::ImageItem),
                          TemplateFields::Bind("RectTransformImageGet", &DailyElement::RectTransformImageGet),
                          TemplateFields::Bind("RectTransformButtonX", &DailyElement::RectTransformButtonX),
                      });
}

void RegisterLuckyWheel() {
  std::vector<engine::TemplateField> fields;
  AddWheelFields<PopupDailyWheel>(fields);
  fields.push_back(
      TemplateFields::Bind("RectTransformButtonSpinAgain", &PopupDailyWheel::RectTransformButtonSpinAgain));
  fields.push_back(TemplateFields::Bind("ButtonSpinAgain", &PopupDailyWheel::ButtonSpinAgain));
  fields.push_back(TemplateFields::Bind("ImageItem4", &PopupDailyWheel::ImageItem4));
  engine::TemplateRegistry::Register<PopupDailyWheel>("PopupDailyWheel", std::move(fields));

  std::vector<engine::TemplateField> reward;
  AddRewardFields<PopupDailyWheelReward>(reward);
  reward.push_back(TemplateFields::Bind("SpriteRewardBall", &PopupDailyWheelReward::SpriteRewardBall));
  reward.push_back(TemplateFields::Bind("SpriteRewardGift", &PopupDailyWheelReward::SpriteRewardGift));
  engine::TemplateRegistry::Register<PopupDailyWheelReward>("PopupDailyWheelReward", std::move(reward));
}

void RegisterAdWheel() {
  std::vector<engine::TemplateField> fields;
  AddWheelFields<PopupDailyWheelNew>(fields);
  fields.push_back(
      TemplateFields::Bind("RectTransformButtonSpinTomo", &PopupDailyWheelNew::RectTransformButtonSpinTomo));
  fields.push_back(TemplateFields::Bind("ButtonSpinTomo", &PopupDailyWheelNew::ButtonSpinTomo));
  fields.push_back(TemplateFields::Bind("TextInfo", &PopupDailyWheelNew::TextInfo));
  fields.push_back(ArrayField<PopupDailyWheelNew>("ImagesGetFlag", &PopupDailyWheelNew::ImagesGetFlag));
  engine::TemplateRegistry::Register<PopupDailyWheelNew>("PopupDailyWheelNew", std::move(fields));

  std::vector<engine::TemplateField> reward;
  AddRewardFields<PopupDailyWheelRewardNew>(reward);
  engine::TemplateRegistry::Register<PopupDailyWheelRewardNew>("PopupDailyWheelRewardNew", std::move(reward));
}

void RegisterWheelCatTail() {
  using T = WheelCatTail;
  engine::TemplateRegistry::Register<T>(
      "WheelCatTail", {
                          TemplateFields::Bind("IsPopupDailyWheelNew", &T::IsPopupDailyWheelNew),
                          TemplateFields::Bind("PopupDailyWheel", &T::PopupDailyWheel_),
                          TemplateFields::Bind("PopupDailyWheelNew", &T::PopupDailyWheelNew_),
                          TemplateFields::Bind("RectTransformCatTail", &T::RectTransformCatTail),
                          TemplateFields::Bind("AnimationCurveCatTail", &T::AnimationCurveCatTail),
                          TemplateFields::Bind("Pegs", &T::Pegs),
                      });
}

}  // namespace

void RegisterDailyComponents() {
  RegisterPopupDaily();
  RegisterLuckyWheel();
  RegisterAdWheel();
  RegisterWheelCatTail();
}
