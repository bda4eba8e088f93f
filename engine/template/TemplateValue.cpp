/*
 * Turns the asset references kept from parsing into the sprites, fonts and sprite states that a
 * copy's fields receive. The results have two levels: an empty optional means the field is
 * skipped, while a null pointer inside a filled one is a real value to set. Lookups go through the
 * context's assets, and a sprite or font that is not found is reported there.
 */
#include "engine/template/TemplateValue.h"

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/template/TemplateAssets.h"

namespace engine {

namespace {

std::optional<std::shared_ptr<const Sprite>> SpriteFor(const TemplateAssetRef& ref,
                                                       TemplateBuildContext& context) {
  // A reference written as null is a request for no sprite, so it is answered before any lookup or
  // report.
  if (ref.none) return std::shared_ptr<const Sprite>{};
  std::shared_ptr<const Sprite> sprite = context.assets().Sprite(ref.bundle, ref.asset);
  if (!sprite) {
    context.ReportOnce("the sprite " + ref.ToString() + " is missing; the field keeps its value");
    return std::nullopt;
  }
  return sprite;
}

}  // namespace

std::optional<std::shared_ptr<const Sprite>> TemplateValue<std::shared_ptr<const Sprite>>::Resolve(
    const Parsed& ref, TemplateBuildContext& context) {
  return SpriteFor(ref, context);
}

std::optional<std::shared_ptr<Font>> TemplateValue<std::shared_ptr<Font>>::Resolve(
    const Parsed& ref, TemplateBuildContext& context) {
  if (ref.none) return std::shared_ptr<Font>{};
  std::shared_ptr<Font> font = context.assets().Font(ref.bundle, ref.asset);
  if (!font) {
    context.ReportOnce("the font " + ref.ToString() + " is missing; the field keeps its value");
    return std::nullopt;
  }
  return font;
}

std::optional<UI::SpriteState> TemplateValue<UI::SpriteState>::Resolve(const Parsed& refs,
                                                                       TemplateBuildContext& context) {
  // Members that are not written, or whose sprite is missing, stay as a new SpriteState has them;
  // the state is returned either way.
  UI::SpriteState state;
  auto fill = [&](const std::optional<TemplateAssetRef>& ref, std::shared_ptr<const Sprite>& out) {
    if (!ref) return;
    if (std::optional<std::shared_ptr<const Sprite>> sprite = SpriteFor(*ref, context))
      out = std::move(*sprite);
  };
  fill(refs.highlightedSprite, state.highlightedSprite);
  fill(refs.pressedSprite, state.pressedSprite);
  fill(refs.selectedSprite, state.selectedSprite);
  fill(refs.disabledSprite, state.disabledSprite);
  return state;
}

}  // namespace engine
