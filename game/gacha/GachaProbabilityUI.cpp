/*
 * Shows or hides a probability panel by recolouring its mask and graphics, without switching
 * objects off.
 */
#include "game/gacha/GachaProbabilityUI.h"

void GachaProbabilityUI::ShowPanel() {
  // Set before Paint, which reads it to decide whether the mask catches taps.
  shown_ = true;
  Paint(ColorShow, engine::Color{1, 1, 1, 1});
}

void GachaProbabilityUI::HidePanel() {
  shown_ = false;
  Paint(engine::Color{0, 0, 0, 0}, engine::Color{1, 1, 1, 0});
}

void GachaProbabilityUI::Paint(engine::Color maskColor, engine::Color graphicColor) {
  if (auto* image = mask.Get()) {
    image->SetColor(maskColor);
    image->SetRaycastTarget(shown_);
  }
  for (const auto& graphic : graphics)
    if (auto* g = graphic.Get()) g->SetColor(graphicColor);
}
