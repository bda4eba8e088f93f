/*
 * Makes component types known to templates: each registration pairs a type name with a list of
 * fields, and each field pairs a name with the setter that takes its value. Rendering and touch
 * types are registered by two local helpers, the other groups by their own classes. No component
 * is created here; the bindings are used later, when a template's fields are applied to a
 * component.
 */
#include "engine/template/EngineTemplateComponents.h"

#include "engine/input/EventTriggerListener.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/AnimationTemplateComponents.h"
#include "engine/template/EngineTemplateEnums.h"
#include "engine/template/ParticleTemplateComponents.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/template/UITemplateComponents.h"

namespace engine {

namespace {

using F = TemplateFields;

void RegisterRendering() {
  using S = SpriteRenderer;
  // The sorting setters are bound through Renderer, as ParticleRenderer's registration does too.
  // The names for drawMode come from TemplateEnum<SpriteDrawMode> in EngineTemplateEnums.h.
  TemplateRegistry::Register<S>(
      "SpriteRenderer",
      {F::Bind("sprite", &S::SetSprite), F::Bind("drawMode", &S::SetDrawMode), F::Bind("size", &S::SetSize),
       F::Bind("color", &S::SetColor), F::Bind("flipX", &S::SetFlipX), F::Bind("flipY", &S::SetFlipY),
       F::Bind("sortingLayerName", &Renderer::SetSortingLayerName),
       F::Bind("sortingOrder", &Renderer::SetSortingOrder)});
  TemplateRegistry::Register<SortingGroup>("SortingGroup",
                                           {F::Bind("sortingLayerName", &SortingGroup::SetSortingLayerName),
                                            F::Bind("sortingOrder", &SortingGroup::SetSortingOrder)});
  TemplateRegistry::Register<Camera>(
      "Camera",
      {F::Bind("orthographicSize", &Camera::SetOrthographicSize),
       F::Bind("backgroundColor", &Camera::SetBackgroundColor), F::Bind("clearFlags", &Camera::SetClearFlags),
       F::Bind("cullingMask", &Camera::SetCullingMask), F::Bind("depth", &Camera::SetDepth),
       F::Bind("mainTag", &Camera::SetMainTag)});
}

void RegisterTouch() {
  // The offset setter belongs to Collider2D and is bound for both shapes; size and radius belong
  // to one shape each.
  TemplateRegistry::Register<BoxCollider2D>(
      "BoxCollider2D", {F::Bind("offset", &Collider2D::SetOffset), F::Bind("size", &BoxCollider2D::SetSize)});
  TemplateRegistry::Register<CircleCollider2D>(
      "CircleCollider2D",
      {F::Bind("offset", &Collider2D::SetOffset), F::Bind("radius", &CircleCollider2D::SetRadius)});
  using Caster = EventSystems::Physics2DRaycaster;
  TemplateRegistry::Register<Caster>("Physics2DRaycaster", {F::Bind("eventMask", &Caster::SetEventMask)});
  // The empty list lets a template name the component but gives it no fields to set.
  TemplateRegistry::Register<EventTriggerListener>("EventTriggerListener", {});
}

}  // namespace

// Nothing here finds types by itself, so a new group of components needs its own call.
void EngineTemplateComponents::Register() {
  RegisterRendering();
  RegisterTouch();
  UITemplateComponents::Register();
  ParticleTemplateComponents::Register();
  AnimationTemplateComponents::Register();
}

}  // namespace engine
