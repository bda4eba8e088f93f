#pragma once
// A label laid out in its rect transform: font, size in canvas units,
// colour, alignment, line spacing, wrapping and truncation, the colour
// markup (<color=#RRGGBB>..</color>), and optionally the largest size
// between a minimum and a maximum that fits the rectangle (best fit).
//
// The text is laid out in screen pixels at the canvas's scale factor, so
// glyphs are rasterised at the size they are shown; the layout is kept
// until the text, a setting, the rectangle or the scale changes, and the
// target's text cache keeps the pictures, so a label is rasterised once and
// then only copied. Scaling, turning and fading the label (a popup growing
// in) reuse the same pictures. A label without a font uses the default
// font the game installs; without either it draws nothing (logged once).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {
class Font;
}

namespace engine::UI {

class Outline;

class Text : public Graphic, public ILayoutElement {
 public:
  static const std::shared_ptr<Font>& defaultFont() { return defaultFont_; }
  static void SetDefaultFont(std::shared_ptr<Font> font) { defaultFont_ = std::move(font); }

  const std::string& text() const { return text_; }
  virtual void SetText(std::string text) { text_ = std::move(text); }
  const std::shared_ptr<Font>& font() const { return font_; }
  void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool value) { richText_ = value; }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool value) { bestFit_ = value; }
  int resizeTextMinSize() const { return bestFitMin_; }
  void SetResizeTextMinSize(int size) { bestFitMin_ = size > 0 ? size : 1; }
  int resizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextMaxSize(int size) { bestFitMax_ = size > 0 ? size : 1; }

  // The size it was drawn at last, in canvas units (differs from fontSize under best fit).
  int cachedFontSize() const { return cache_ ? cache_->usedSize : fontSize_; }
  // The layout of the last draw, in target pixels (nullptr before the first draw).
  const TextLayout* lastLayout() const { return cache_ ? &cache_->layout : nullptr; }
  // Whether the last draw showed the whole text inside the rectangle (no line dropped or running out of
  // it); false before the first draw. Measured on asking, for checks of the shipped layouts.
  bool FitsAtDrawnSize() const;
  // Whether another text would fit the rectangle of the last draw the same way (at its best-fit size where
  // best fit is on); false before the first draw. For checks of every text the game may put in a box.
  bool WouldFit(std::string_view candidate) const;

  // The size the text needs in canvas units: unwrapped width; height wrapped at the rectangle's width.
  float preferredWidth() const override;
  float preferredHeight() const override;

  void Draw(UIDrawContext& context) override;

 private:
  const std::shared_ptr<Font>& activeFont() const { return font_ ? font_ : defaultFont_; }
  TextSettings SettingsAt(int pixelSize) const;
  bool Fits(std::string_view text, int pixelSize, Vector2 box) const;
  int BestFitSize(std::string_view text, float scale, Vector2 box) const;
  void DrawOutline(UIDrawContext& context, const Outline& outline, TextPlacement placement,
                   float alpha) const;

  static inline std::shared_ptr<Font> defaultFont_;

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  bool richText_ = true;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;
  bool reportedNoFont_ = false;

  // Everything the layout depends on; a difference means laying out again.
  struct LayoutKey {
    std::string text;
    const Font* font = nullptr;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int bestFitMin = 0, bestFitMax = 0;
    float r = 0, g = 0, b = 0;
    float scale = 1;
    Vector2 box{};
    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
  };
  struct Cached {
    LayoutKey key;
    TextLayout layout;
    int usedSize = 0;
  };
  std::optional<Cached> cache_;
  struct Preferred {
    LayoutKey key;
    Vector2 size;
  };
  mutable std::optional<Preferred> preferred_;
  Vector2 PreferredSize() const;
};

}  // namespace engine::UI
