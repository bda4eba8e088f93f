/*
 * Builds the lists that tie names in a popup's template to C++ members. ArrayField wraps a fixed
 * array in a setter that takes a vector, and AddWheelFields and AddRewardFields append to the
 * caller's vector, so a registration can add its own fields before or after them. Both are
 * templates over the popup class, which only has to offer members with these names and fitting
 * types.
 */
#pragma once
// Template fields the daily popups share: a list field read into a fixed
// array, the fields of both wheels (WheelPopupBase) and of both reward popups
// (WheelRewardPopupBase). Each popup's registration adds its own.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace daily_fields {

// A list field into a fixed array: extra entries are dropped, missing ones stay empty.
template <class C, class Owner, class T, std::size_t N>
engine::TemplateField ArrayField(const char* name, std::array<T, N> Owner::*member) {
  // Owner is deduced apart from C because the address of an inherited array has the base class's
  // pointer type; c.*member still works on the derived popup. With N = 2, three values lose the
  // third, while a single value leaves element 1 as it was.
  return engine::TemplateFields::Bind(name, [member](C& c, std::vector<T> values) {
    for (std::size_t i = 0; i < N && i < values.size(); ++i) (c.*member)[i] = values[i];
  });
}

// W is the concrete popup being registered. The strings are what the template is matched by, so
// renaming a member must leave its string alone.
template <class W>
void AddWheelFields(std::vector<engine::TemplateField>& fields) {
  using engine::TemplateFields;
  fields.push_back(TemplateFields::Bind("RectTransformButtonSpin", &W::RectTransformButtonSpin));
  fields.push_back(TemplateFields::Bind("ButtonSpin", &W::ButtonSpin));
  fields.push_back(TemplateFields::Bind("TextSpin", &W::TextSpin));
  fields.push_back(TemplateFields::Bind("ImageAds", &W::ImageAds));
  // Only the popup class is given; Owner, T and N follow from the member pointer.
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

template <class R>
void AddRewardFields(std::vector<engine::TemplateField>& fields) {
  using engine::TemplateFields;
  fields.push_back(TemplateFields::Bind("RectTransformPopupGroup", &R::RectTransformPopupGroup));
  fields.push_back(TemplateFields::Bind("ButtonGet", &R::ButtonGet));
  fields.push_back(TemplateFields::Bind("ButtonX", &R::ButtonX));
  fields.push_back(TemplateFields::Bind("ImageRewardItemIcon", &R::ImageRewardItemIcon));
  fields.push_back(TemplateFields::Bind("ImageCount", &R::ImageCount));
  fields.push_back(ArrayField<R>("SpritesCount", &R::SpritesCount));
  fields.push_back(TemplateFields::Bind("TextReward", &R::TextReward));
}

}  // namespace daily_fields
