/*
 * Tells the template registry which components the income feature has and which of their members a
 * template may fill. Each entry pairs a component name with a list of field names and member
 * pointers. The work is split into feedback, particles and popups, and the public function at the
 * end runs all three.
 */
#include "game/field/income/IncomeComponents.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/field/income/FlyGem.h"
#include "game/field/income/MoneyEarnGroup.h"
#include "game/field/income/NinjaCat.h"
#include "game/field/income/ParticleAttractorBhv.h"
#include "game/field/income/ParticleCheckCamera.h"
#include "game/field/income/ParticleMoveTarget.h"
#include "game/field/income/ParticleWithPool.h"
#include "game/progress/popups/PopupOffline.h"
#include "game/screen/PopupQuit.h"

namespace {

using engine::TemplateFields;

// The string in each Bind is the name used on the template side and is separate from the C++
// member. Renaming a member therefore only changes the pointer, while changing the string also
// changes the name that template data has to use.
void RegisterFeedback() {
  // Only per-instance parts are bound. The static Scale is left out because it is shared by all
  // groups and set through UpdateValue.
  engine::TemplateRegistry::Register<MoneyEarnGroup>(
      "MoneyEarnGroup",
      {
          TemplateFields::Bind("ImageCoin", &MoneyEarnGroup::ImageCoin),
          TemplateFields::Bind("TextEarn", &MoneyEarnGroup::TextEarn),
          TemplateFields::Bind("AnimationCurveMoveUp", &MoneyEarnGroup::AnimationCurveMoveUp),
      });
  // NinjaCat tests these references before use: without an anchor it falls back to its own
  // RectTransform, and without an image its own object takes the taps.
  engine::TemplateRegistry::Register<NinjaCat>(
      "NinjaCat",
      {
          TemplateFields::Bind("RectTransformNinjaCatAnchor", &NinjaCat::RectTransformNinjaCatAnchor),
          TemplateFields::Bind("SkeletonAnimationNinjaCat", &NinjaCat::SkeletonAnimationNinjaCat),
          TemplateFields::Bind("ImageNinjaCat", &NinjaCat::ImageNinjaCat),
          TemplateFields::Bind("ParticleCoinBurst", &NinjaCat::ParticleCoinBurst),
      });
  // A template can supply the flight curve here. An effect without the component gets one in
  // FlyGem::Fly, and a curve without keys leaves the tween's easing alone.
  engine::TemplateRegistry::Register<FlyGem>(
      "FlyGem", {TemplateFields::Bind("AnimationCurveMove", &FlyGem::AnimationCurveMove)});
}

void RegisterParticles() {
  engine::TemplateRegistry::Register<ParticleWithPool>(
      "ParticleWithPool", {TemplateFields::Bind("particle", &ParticleWithPool::particle)});
  // Registered with an empty field list: the component can be named in a template but has no
  // values to fill.
  engine::TemplateRegistry::Register<ParticleCheckCamera>("ParticleCheckCamera", {});
  // The spelling of ActivationTreshold is part of the bound name, so correcting it in the string
  // alone would break the match with templates that use it.
  engine::TemplateRegistry::Register<ParticleAttractorBhv>(
      "ParticleAttractorBhv",
      {
          TemplateFields::Bind("AffectedParticles", &ParticleAttractorBhv::AffectedParticles),
          TemplateFields::Bind("ActivationTreshold", &ParticleAttractorBhv::ActivationTreshold),
      });
  engine::TemplateRegistry::Register<ParticleMoveTarget>(
      "ParticleMoveTarget", {TemplateFields::Bind("particle", &ParticleMoveTarget::particle)});
}

// Both popups bind a RectTransformPopupGroup and a ButtonX. The names can repeat because each list
// belongs to its own component.
void RegisterPopups() {
  engine::TemplateRegistry::Register<PopupOffline>(
      "PopupOffline",
      {
          TemplateFields::Bind("RectTransformPopupGroup", &PopupOffline::RectTransformPopupGroup),
          TemplateFields::Bind("ButtonDouble", &PopupOffline::ButtonDouble),
          TemplateFields::Bind("ButtonGachaMenu", &PopupOffline::ButtonGachaMenu),
          TemplateFields::Bind("ButtonX", &PopupOffline::ButtonX),
          TemplateFields::Bind("TextProfit", &PopupOffline::TextProfit),
          TemplateFields::Bind("AnimationCurveProfit", &PopupOffline::AnimationCurveProfit),
          TemplateFields::Bind("RectTransformGachaMenuGroup", &PopupOffline::RectTransformGachaMenuGroup),
          TemplateFields::Bind("TextTitle", &PopupOffline::TextTitle),
          TemplateFields::Bind("RectTransformButtonGroup", &PopupOffline::RectTransformButtonGroup),
          TemplateFields::Bind("TextTime", &PopupOffline::TextTime),
      });
  engine::TemplateRegistry::Register<PopupQuit>(
      "PopupQuit", {
                       TemplateFields::Bind("RectTransformPopupGroup", &PopupQuit::RectTransformPopupGroup),
                       TemplateFields::Bind("ButtonConfirm", &PopupQuit::ButtonConfirm),
                       TemplateFields::Bind("ButtonX", &PopupQuit::ButtonX),
                   });
}

}  // namespace

// The three groups register different components and none reads another's result, so their order
// does not matter.
void RegisterIncomeComponents() {
  RegisterFeedback();
  RegisterParticles();
  RegisterPopups();
}
