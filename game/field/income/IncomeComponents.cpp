/*
 * Enters the income feedback components in the template registry, so that templates can build them
 * and fill their fields. The one public function runs two file-local helpers, one for screen
 * feedback and one for particle behaviours. Each entry pairs a type name with text keys bound to
 * member pointers; renaming a member leaves its key as it was.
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

namespace {

using engine::TemplateFields;

void RegisterFeedback() {
  engine::TemplateRegistry::Register<MoneyEarnGroup>(
      "MoneyEarnGroup",
      {
          TemplateFields::Bind("ImageCoin", &MoneyEarnGroup::ImageCoin),
          TemplateFields::Bind("TextEarn", &MoneyEarnGroup::TextEarn),
          TemplateFields::Bind("AnimationCurveMoveUp", &MoneyEarnGroup::AnimationCurveMoveUp),
      });
  // None of these four references is mandatory: NinjaCat falls back to its own RectTransform and
  // object for the anchor and the image, and skips the figure or the burst when it is empty.
  engine::TemplateRegistry::Register<NinjaCat>(
      "NinjaCat",
      {
          TemplateFields::Bind("RectTransformNinjaCatAnchor", &NinjaCat::RectTransformNinjaCatAnchor),
          TemplateFields::Bind("SkeletonAnimationNinjaCat", &NinjaCat::SkeletonAnimationNinjaCat),
          TemplateFields::Bind("ImageNinjaCat", &NinjaCat::ImageNinjaCat),
          TemplateFields::Bind("ParticleCoinBurst", &NinjaCat::ParticleCoinBurst),
      });
  engine::TemplateRegistry::Register<FlyGem>(
      "FlyGem", {TemplateFields::Bind("AnimationCurveMove", &FlyGem::AnimationCurveMove)});
}

void RegisterParticles() {
  engine::TemplateRegistry::Register<ParticleWithPool>(
      "ParticleWithPool", {TemplateFields::Bind("particle", &ParticleWithPool::particle)});
  // The empty list means a template sets nothing here; DefaultSize and DefaultCameraSize start
  // from their C++ initialisers.
  engine::TemplateRegistry::Register<ParticleCheckCamera>("ParticleCheckCamera", {});
  engine::TemplateRegistry::Register<ParticleAttractorBhv>(
      "ParticleAttractorBhv",
      {
          TemplateFields::Bind("AffectedParticles", &ParticleAttractorBhv::AffectedParticles),
          TemplateFields::Bind("ActivationTreshold", &ParticleAttractorBhv::ActivationTreshold),
      });
  // Only the particle system comes from the template; the target point and speed are compile-time
  // constants.
  engine::TemplateRegistry::Register<ParticleMoveTarget>(
      "ParticleMoveTarget", {TemplateFields::Bind("particle", &ParticleMoveTarget::particle)});
}

}  // namespace

void RegisterIncomeComponents() {
  RegisterFeedback();
  RegisterParticles();
}
