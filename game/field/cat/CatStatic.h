#pragma once
// A cat's flat picture: the cat sprite and its three decoration sprites. It
// stands in for the animated figure while the cat is dragged (half alpha on
// the home platform) and while a new cat grows into view (full alpha).
// Decorations the player does not hold stay fully transparent.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

class CatStatic : public engine::Component {
 public:
  static constexpr float ThreeMusketeersY = 0.7f;
  static constexpr float ThreeMusketeersScale = 1;
  static constexpr float OtherY = 0.45f;
  static constexpr float OtherScale = 1.25f;
  static constexpr engine::Color ColorHalfAlpha{1, 1, 1, 0.5f};

  // Template fields.
  engine::Ref<engine::SpriteRenderer> SpriteCat;
  engine::Ref<engine::SpriteRenderer> SpritesCat_I_1;
  engine::Ref<engine::SpriteRenderer> SpritesCat_I_2;
  engine::Ref<engine::SpriteRenderer> SpritesCat_I_3;

  std::string AssetName;
  // The decoration item ids of the kind shown, for the alpha rules.
  std::string DecorationIds[3];

  // Shows kind `id`: its sprites, and its height and scale (three musketeers sit higher and smaller).
  void SetSprite(const std::string& id);
  // The scale the picture grows to for kind `id`.
  static float ShowScale(const std::string& id);
  void ShowHalfAlpha();
  void ShowFullAlpha();
  void HideAll();

 private:
  void Show(float alpha);
};
