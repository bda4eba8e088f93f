#pragma once
// Lays UTF-8 text out in a box: lines broken at "\n" and, when wrapping, at
// spaces, around Chinese and Japanese characters (which need no spaces; a
// run of katakana is kept together like a word) and inside a word too long
// for a line; each line aligned left, centre or right,
// the block aligned top, middle or bottom; the colour markup applied. The
// result is a list of runs of one colour placed in box pixels (origin at the
// box's top-left corner, y down), which TextRenderer draws. Laying out
// measures but rasterises nothing, so a label keeps its layout until its
// text or box changes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Font;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
  std::shared_ptr<Font> font;
  int fontSize = 14;  // pixels
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  // Truncate drops the lines that do not fit the box's height entirely.
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  bool richText = true;
};

struct TextRun {
  std::string text;
  Color color;
  Rect rect;  // box pixels; the width is the measured advance, the height one line
};

class TextLayout {
 public:
  // A box side of zero or less sets no limit on that side.
  static TextLayout Build(std::string_view text, const TextSettings& settings, Vector2 boxSize);
  // The size the text needs unwrapped (widest line, all lines), as a size fitter would ask.
  static Vector2 PreferredSize(std::string_view text, const TextSettings& settings);

  const std::vector<TextRun>& runs() const { return runs_; }
  int lineCount() const { return lineCount_; }
  // Whether a word longer than a line had to be broken between its characters.
  bool splitsWord() const { return splitsWord_; }
  // The area the runs cover, in box pixels; empty when there is nothing to draw.
  Rect bounds() const;
  Vector2 boxSize() const { return boxSize_; }
  const std::shared_ptr<Font>& font() const { return font_; }
  int fontSize() const { return fontSize_; }

 private:
  std::vector<TextRun> runs_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 0;
  int lineCount_ = 0;
  bool splitsWord_ = false;
  Vector2 boxSize_{};
};

}  // namespace engine
