/*
 * Tells the template system how to fill the fields of the cat and box components, and gives the
 * preload its way to send a pooled cat out. RegisterCatBoxComponents does both in one call. Each
 * Register call ties a component type to a name and a list of fields, where a field is bound
 * either by member pointer or by a small setter function. The enum table above it serves fields of
 * type eFillType.
 */
#include "game/field/CatBoxComponents.h"

#include <string>

#include "content/preload/PreLoadSystem.h"
#include "content/resources/ResourceStation.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/TemplateEnum.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/field/box/Box.h"
#include "game/field/box/BoxCloner.h"
#include "game/field/box/CustomFillAmount.h"
#include "game/field/box/eFillType.h"
#include "game/field/cat/Cat.h"
#include "game/field/cat/CatStatic.h"

// Maps template text to eFillType values. The specialization has to be declared before the first
// code that uses it, so it stands ahead of RegisterCatBoxComponents, which binds a field of this
// type. The text "DonwToUp" is spelled like its enumerator, and a template has to use exactly this
// spelling.
template <>
struct engine::TemplateEnum<eFillType> {
  static constexpr engine::TemplateEnumMember<eFillType> members[] = {
      {"DonwToUp", eFillType::DonwToUp},
      {"UpToDown", eFillType::UpToDown},
      {"LeftToRight", eFillType::LeftToRight},
      {"RightToLeft", eFillType::RightToLeft}};
};

namespace {

// The preload's pooled cat: given its kind and sent out of the game, so the pool holds a cat that has been
// through a whole life once (the first cat of play then costs no first-time work).
void SendPreloadedCatOut(engine::GameObject* object, const std::string& catID) {
  // The kind is set before the cat is sent out, so it leaves as a cat of catID. An object without
  // a Cat has no such exit and goes straight back to the pool.
  if (Cat* cat = object->GetComponent<Cat>()) {
    cat->SetData(catID);
    cat->MoveOutGame();
  } else {
    ResourceStation::Pool().Despawn(object);
  }
}

}  // namespace

void RegisterCatBoxComponents() {
  using engine::TemplateFields;
  // The hook takes a plain function together with its name; PreLoadSystem reaches the cat code
  // through it.
  PreLoadSystem::SetCatMoveOut(
      PreLoadSystem::CatMoveOut::FromFunction(&SendPreloadedCatOut, "SendPreloadedCatOut"));
  // The quoted names are the keys of the fields, apart from the C++ members: renaming a member
  // leaves the key alone, while changing the string breaks templates that still use the old one.
  engine::TemplateRegistry::Register<Cat>(
      "Cat", {
                 TemplateFields::Bind("root", [](Cat& c, engine::GameObject* o) { c.root = o; }),
                 TemplateFields::Bind("TransformCatAnimateParent",
                                      [](Cat& c, engine::Transform* t) { c.TransformCatAnimateParent = t; }),
                 TemplateFields::Bind("CatStatic", &Cat::CatStatic),
                 TemplateFields::Bind("AnimationCurveShow", &Cat::AnimationCurveShow),
             });
  engine::TemplateRegistry::Register<CatStatic>(
      "CatStatic", {
                       TemplateFields::Bind("SpriteCat", &CatStatic::SpriteCat),
                       TemplateFields::Bind("SpritesCat_I_1", &CatStatic::SpritesCat_I_1),
                       TemplateFields::Bind("SpritesCat_I_2", &CatStatic::SpritesCat_I_2),
                       TemplateFields::Bind("SpritesCat_I_3", &CatStatic::SpritesCat_I_3),
                   });
  engine::TemplateRegistry::Register<Box>(
      "Box", {
                 TemplateFields::Bind("TransformBoxAnimateParent",
                                      [](Box& c, engine::Transform* t) { c.TransformBoxAnimateParent = t; }),
             });
  // FillType is the one enum field here and is read through the table of names above.
  engine::TemplateRegistry::Register<CustomFillAmount>(
      "CustomFillAmount", {
                              TemplateFields::Bind("FillType", &CustomFillAmount::FillType),
                              TemplateFields::Bind("RectTransformMesh", &CustomFillAmount::RectTransformMesh),
                              TemplateFields::Bind("RectTransformMask", &CustomFillAmount::RectTransformMask),
                          });
  engine::TemplateRegistry::Register<BoxCloner>(
      "BoxCloner",
      {
          TemplateFields::Bind("root", [](BoxCloner& c, engine::GameObject* o) { c.root = o; }),
          TemplateFields::Bind("GameObjectCloneBox",
                               [](BoxCloner& c, engine::GameObject* o) { c.GameObjectCloneBox = o; }),
          TemplateFields::Bind("RectTransformCloneBox", &BoxCloner::RectTransformCloneBox),
          TemplateFields::Bind("GameObjectCloneBoxEye",
                               [](BoxCloner& c, engine::GameObject* o) { c.GameObjectCloneBoxEye = o; }),
          TemplateFields::Bind("RectTransformCloneBoxEye", &BoxCloner::RectTransformCloneBoxEye),
          TemplateFields::Bind("TransformCloneBoxFigure",
                               [](BoxCloner& c, engine::Transform* t) { c.TransformCloneBoxFigure = t; }),
          TemplateFields::Bind("TransformCloneBoxEyeFigure",
                               [](BoxCloner& c, engine::Transform* t) { c.TransformCloneBoxEyeFigure = t; }),
          TemplateFields::Bind("SkeletonAnimationCloneBox", &BoxCloner::SkeletonAnimationCloneBox),
          TemplateFields::Bind("SkeletonAnimationCloneBoxEye", &BoxCloner::SkeletonAnimationCloneBoxEye),
          TemplateFields::Bind("FillAmountCloneBox", &BoxCloner::FillAmountCloneBox),
          TemplateFields::Bind("FillAmountCloneBoxEye", &BoxCloner::FillAmountCloneBoxEye),
          TemplateFields::Bind("RectTransformTimerBack", &BoxCloner::RectTransformTimerBack),
          TemplateFields::Bind("TextTimer", &BoxCloner::TextTimer),
          TemplateFields::Bind("TextFull", &BoxCloner::TextFull),
      });
}
