/*
 * Works out the colour a graphic is drawn with, runs its fades and tests a screen point against
 * its rectangle. CrossFadeColor records a start, an end and a duration, Update then moves tint_
 * between them frame by frame, and DrawColor multiplies tint_ with the set colour, the group alpha
 * and the material's colour. The set colour itself is not changed by a fade.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

namespace engine::UI {

namespace {
Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

RectTransform* Graphic::rectTransform() const {
  return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* Graphic::canvas() const {
  for (const Transform* t = transform(); t; t = t->parent()) {
    Canvas* c = t->gameObject()->GetComponent<Canvas>();
    if (c && c->enabled()) return c;
  }
  return nullptr;
}

void Graphic::SetCanvasRendererColor(Color c) {
  tint_ = c;
  fading_ = false;
}

// A channel that is not selected gets its present tint as its target, so it holds still. A new
// fade replaces a running one and starts from the tint reached so far.
void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useRGB && !useAlpha) return;
  const Color to{useRGB ? target.r : tint_.r, useRGB ? target.g : tint_.g, useRGB ? target.b : tint_.b,
                 useAlpha ? target.a : tint_.a};
  // Written as a negated test so that a NaN duration also lands here; Update divides by the
  // duration and relies on it being positive.
  if (!(duration > 0)) {
    SetCanvasRendererColor(to);
    return;
  }
  fadeFrom_ = tint_;
  fadeTo_ = to;
  fadeDuration_ = duration;
  fadeElapsed_ = 0;
  fadeUnscaled_ = ignoreTimeScale;
  fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor({tint_.r, tint_.g, tint_.b, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::Update() {
  if (!fading_) return;
  fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
  const float t = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
  // Blends from the stored start, not from the current tint, so progress is linear: 0.05 s into a
  // 0.2 s fade gives t = 0.25.
  tint_ = Lerp(fadeFrom_, fadeTo_, t);
  if (t >= 1) fading_ = false;
}

Color Graphic::DrawColor(float groupAlpha) const {
  Color c{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groupAlpha};
  if (material_) {
    const Color m = material_->color();
    c = {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a};
  }
  return c;
}

TextureVariant Graphic::textureVariant() const {
  return material_ ? material_->variant() : TextureVariant::Normal;
}

Vector2 Graphic::ScreenToLocal(Vector2 screenPoint) const {
  const Transform* t = transform();
  if (!t) return {};
  const Vector3 local = t->InverseTransformPoint({screenPoint.x, screenPoint.y, t->position().z});
  return {local.x, local.y};
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  const RectTransform* rt = rectTransform();
  return rt && rt->rect().Contains(ScreenToLocal(screenPoint));
}

void Graphic::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

}  // namespace engine::UI
