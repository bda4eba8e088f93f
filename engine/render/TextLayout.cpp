/*
 * Turns a string into placed, coloured runs. Build takes the markup spans, Atomize cuts them into
 * atoms (a word, one space, one wide character or a newline), and each atom is measured.
 * LineBreaker then fills lines one paragraph at a time, and Build drops lines that do not fit,
 * aligns the rest and joins neighbouring pieces into runs. PreferredSize goes through the same
 * path without limits, so both agree on line heights.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/render/Font.h"
#include "engine/render/TextMarkup.h"

namespace engine {

namespace {

// The length is the number of bytes to step over. It is at least 1 even for malformed input, so
// the loops that advance by it end.
struct Decoded {
  char32_t codepoint;
  std::size_t length;
};

// One code point; a malformed byte counts as one replacement character.
Decoded DecodeUtf8(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  const std::size_t length = b0 < 0x80           ? 1
                             : (b0 >> 5) == 0x6  ? 2
                             : (b0 >> 4) == 0xE  ? 3
                             : (b0 >> 3) == 0x1E ? 4
                                                 : 0;
  // A sequence cut off by the end of the text also counts as malformed, which keeps the reads
  // below inside the string.
  if (length == 0 || i + length > s.size()) return {0xFFFD, 1};
  if (length == 1) return {b0, 1};
  // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
  // The bytes E3 81 82 give 0x3, then 0xC1, then 0x3042.
  char32_t cp = b0 & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    // Only the lead byte is consumed here, so the byte that broke the sequence is decoded on its
    // own next; a newline after a broken lead byte still ends the line.
    if ((b >> 6) != 0x2) return {0xFFFD, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  return {cp, length};
}

// Scripts written without spaces between words: a line may break before or after any of their characters.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing punctuation and marks that must not begin a line.
bool NoBreakBefore(char32_t c) {
  constexpr std::u32string_view kClosing =
      U"、。，．：；？！）」』】〕〉》〗〙ー・…‥～々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
      U",.:;?!)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Opening brackets that must not end a line.
bool NoBreakAfter(char32_t c) {
  constexpr std::u32string_view kOpening = U"（「『【〔〈《〖〘([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// Katakana and the long-sound mark: loan words are written in them, and a line that breaks inside one
// splits the word ("プライバシーポリ / シー").
bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }

// 0x3000, the ideographic space, also lies in IsWide's range, so Atomize has to ask this first.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

enum class AtomKind { Word, Space, Wide, Newline };

// The smallest unit that is measured. Only a word can hold several characters, so first and last
// differ only there; BreakBetween looks at them to judge the seam between two atoms. The width
// stays 0 until Build fills it in.
struct Atom {
  std::string text;
  Color color;
  AtomKind kind;
  char32_t first = 0;
  char32_t last = 0;
  float width = 0;
};

// Words are not joined across spans, so a word that changes colour midway becomes two Word atoms;
// BreakBetween allows no break between them.
std::vector<Atom> Atomize(const std::vector<TextSpan>& spans, Color base) {
  std::vector<Atom> atoms;
  for (const TextSpan& span : spans) {
    const Color color = span.color.value_or(base);
    const std::string_view text = span.text;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size();) {
      const Decoded d = DecodeUtf8(text, i);
      const std::string_view bytes = text.substr(i, d.length);
      i += d.length;
      // Dropped without ending the word, so "a\r\nb" gives the same atoms as "a\nb".
      if (d.codepoint == U'\r') continue;
      if (d.codepoint == U'\n') {
        atoms.push_back({"", color, AtomKind::Newline});
        inWord = false;
        continue;
      }
      const AtomKind kind = IsSpace(d.codepoint)  ? AtomKind::Space
                            : IsWide(d.codepoint) ? AtomKind::Wide
                                                  : AtomKind::Word;
      if (kind == AtomKind::Word && inWord) {
        atoms.back().text += bytes;
        atoms.back().last = d.codepoint;
        continue;
      }
      // A tab is drawn as a space: the font has no advance for it.
      atoms.push_back({d.codepoint == U'\t' ? std::string(" ") : std::string(bytes), color, kind, d.codepoint,
                       d.codepoint});
      inWord = kind == AtomKind::Word;
    }
  }
  return atoms;
}

// Spaces stay with what precedes them: a break is allowed after the last space of a run, not
// before or within it. Two Word atoms in a row reach the final return and stay together.
bool BreakBetween(const Atom& a, const Atom& b) {
  if (a.kind == AtomKind::Space) return b.kind != AtomKind::Space;
  if (b.kind == AtomKind::Space) return false;
  if (a.kind == AtomKind::Wide && b.kind == AtomKind::Wide && IsKatakana(a.last) && IsKatakana(b.first))
    return false;
  // A wide character on either side is enough, so "Lv猫" may break before 猫, while "猫。" may not, as
  // 。 must not begin a line.
  if (a.kind == AtomKind::Wide || b.kind == AtomKind::Wide)
    return !NoBreakBefore(b.first) && !NoBreakAfter(a.last);
  return false;
}

struct Piece {
  std::string text;
  Color color;
  float width;
  bool space;
};

// A line being filled; fullWidth is kept equal to the sum of its pieces' widths.
struct Line {
  std::vector<Piece> pieces;
  float fullWidth = 0;  // trailing spaces included
  void Add(Piece p) {
    fullWidth += p.width;
    pieces.push_back(std::move(p));
  }
  void TrimTrailingSpaces() {
    while (!pieces.empty() && pieces.back().space) {
      fullWidth -= pieces.back().width;
      pieces.pop_back();
    }
  }
};

// Fills lines greedily. Paragraph is called once per stretch between newlines, and the lines are
// taken after the last one. A maxWidth of zero or less means no limit.
class LineBreaker {
 public:
  LineBreaker(Font& font, int size, float maxWidth) : font_(font), size_(size), maxWidth_(maxWidth) {}

  // Groups atoms into segments that hold no permitted break and places each as a whole. An empty
  // range still finishes a line, which is how blank lines survive.
  void Paragraph(std::vector<Atom>::iterator begin, std::vector<Atom>::iterator end) {
    for (auto it = begin; it != end;) {
      auto segEnd = std::next(it);
      while (segEnd != end && !BreakBetween(*std::prev(segEnd), *segEnd)) ++segEnd;
      Segment(it, segEnd);
      it = segEnd;
    }
    Finish(false);
  }

  std::vector<Line> TakeLines() { return std::move(lines_); }
  bool splitWord() const { return splitWord_; }

 private:
  // Places one unbreakable segment: on the current line, else on a new one, else character by
  // character. content is the width up to the last atom that is not a space.
  void Segment(std::vector<Atom>::iterator begin, std::vector<Atom>::iterator end) {
    float full = 0, content = 0;
    for (auto it = begin; it != end; ++it) {
      full += it->width;
      if (it->kind != AtomKind::Space) content = full;
    }
    // Trailing spaces may hang over the edge. With a limit of 100, a line at 60 takes a word of 38
    // and its space of 5, reaching 103; if the line ends there, Finish trims it back to 98.
    if (maxWidth_ <= 0 || line_.fullWidth + content <= maxWidth_) return Append(begin, end);
    if (!line_.pieces.empty()) Finish(true);
    if (content <= maxWidth_) return Append(begin, end);
    // Longer than a whole line: break between characters.
    for (auto it = begin; it != end; ++it) {
      const std::string_view text = it->text;
      for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = DecodeUtf8(text, i).length;
        const std::string piece(text.substr(i, length));
        i += length;
        const float w = static_cast<float>(font_.MeasureWidth(size_, piece));
        const bool space = it->kind == AtomKind::Space;
        // The check for an empty line lets a character wider than the whole limit stand alone
        // instead of producing empty lines without end. A long katakana run split here sets
        // splitWord_ too.
        if (!space && !line_.pieces.empty() && line_.fullWidth + w > maxWidth_) {
          Finish(true);
          splitWord_ = true;
        }
        Add({piece, it->color, w, space});
      }
    }
  }

  void Append(std::vector<Atom>::iterator begin, std::vector<Atom>::iterator end) {
    for (auto it = begin; it != end; ++it) Add({it->text, it->color, it->width, it->kind == AtomKind::Space});
  }

  void Add(Piece piece) {
    // A line that starts because the previous one wrapped does not start with the spaces of the break.
    if (piece.space && line_.pieces.empty() && wrapped_) return;
    line_.Add(std::move(piece));
  }

  // Closes the current line. wrapped tells Add whether the next line continues this paragraph;
  // after a real newline it is false, so leading spaces are kept as indentation.
  void Finish(bool wrapped) {
    line_.TrimTrailingSpaces();
    lines_.push_back(std::move(line_));
    // Moving the line out leaves its fullWidth number behind, so it must be reset.
    line_ = {};
    wrapped_ = wrapped;
  }

  Font& font_;
  int size_;
  float maxWidth_;
  Line line_;
  std::vector<Line> lines_;
  bool wrapped_ = false;
  bool splitWord_ = false;
};

// The offset goes negative when the text is wider than the area: a width of 120 in 100 gives -10
// centred, overhanging both sides equally.
float AlignX(TextAnchor a, float area, float width) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return (area - width) * 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return area - width;
    default:
      return 0;
  }
}

float AlignY(TextAnchor a, float area, float height) {
  switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return (area - height) * 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return area - height;
    default:
      return 0;
  }
}

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextSettings& settings, Vector2 boxSize) {
  TextLayout layout;
  layout.boxSize_ = boxSize;
  layout.font_ = settings.font;
  layout.fontSize_ = std::clamp(settings.fontSize, Font::kMinSize, Font::kMaxSize);
  if (!settings.font) {
    if (!text.empty()) Console::LogWarning("Text laid out without a font: \"" + std::string(text) + "\"");
    return layout;
  }
  Font& font = *settings.font;
  const int size = layout.fontSize_;

  std::vector<TextSpan> spans;
  if (settings.richText)
    spans = TextMarkup::Parse(text);
  else
    spans.push_back({std::string(text), std::nullopt});
  std::vector<Atom> atoms = Atomize(spans, settings.color);
  if (atoms.empty()) return layout;
  for (Atom& a : atoms)
    if (a.kind != AtomKind::Newline) a.width = static_cast<float>(font.MeasureWidth(size, a.text));

  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  // Passing 0 turns wrapping off, and a box without a width does the same.
  LineBreaker breaker(font, size, wrap ? boxSize.x : 0);
  auto start = atoms.begin();
  // The end counts as a final newline, so "a\n" gives two lines, the second empty. The end test
  // must come before the iterator is read.
  for (auto it = atoms.begin();; ++it) {
    if (it == atoms.end() || it->kind == AtomKind::Newline) {
      breaker.Paragraph(start, it);
      if (it == atoms.end()) break;
      start = std::next(it);
    }
  }
  layout.splitsWord_ = breaker.splitWord();
  std::vector<Line> lines = breaker.TakeLines();

  const float lineHeight = static_cast<float>(font.LineHeight(size));
  const float step = std::round(lineHeight * settings.lineSpacing);
  if (settings.verticalOverflow == VerticalWrapMode::Truncate && boxSize.y > 0 && step > 0) {
    // The 0.01 absorbs rounding in the box height: 59.995 with a step of 20 still keeps three
    // lines. A box lower than one step keeps none.
    const auto fitting = static_cast<std::size_t>(std::floor((boxSize.y + 0.01f) / step));
    if (lines.size() > fitting) lines.resize(fitting);
  }
  layout.lineCount_ = static_cast<int>(lines.size());

  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.fullWidth);
  // Without a box width, lines are centred or right-aligned against the widest line.
  const float areaWidth = boxSize.x > 0 ? boxSize.x : widest;
  const float blockHeight = step * static_cast<float>(lines.size());
  const float areaHeight = boxSize.y > 0 ? boxSize.y : blockHeight;
  const float top = std::round(AlignY(settings.alignment, areaHeight, blockHeight));

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    float x = std::round(AlignX(settings.alignment, areaWidth, line.fullWidth));
    const float y = top + step * static_cast<float>(i);
    for (const Piece& p : line.pieces) {
      TextRun* last = layout.runs_.empty() ? nullptr : &layout.runs_.back();
      // Joins a piece to the previous run when it continues it on the same line in the same
      // colour, so "the cat" becomes one run, not three. If the positions differ at all, the piece
      // starts its own run.
      if (last && last->rect.y == y && last->color == p.color && last->rect.xMax() == x) {
        last->text += p.text;
        last->rect.width += p.width;
      } else {
        layout.runs_.push_back({p.text, p.color, {x, y, p.width, lineHeight}});
      }
      x += p.width;
    }
  }
  return layout;
}

// Lays the text out from the upper left, where each line starts at 0, so the largest right edge is
// the widest line. The height comes from the line count, because blank lines have no runs.
Vector2 TextLayout::PreferredSize(std::string_view text, const TextSettings& settings) {
  TextSettings unbounded = settings;
  unbounded.horizontalOverflow = HorizontalWrapMode::Overflow;
  unbounded.verticalOverflow = VerticalWrapMode::Overflow;
  unbounded.alignment = TextAnchor::UpperLeft;
  const TextLayout layout = Build(text, unbounded, {0, 0});
  if (!settings.font || layout.lineCount_ == 0) return {};
  float width = 0;
  for (const TextRun& r : layout.runs_) width = std::max(width, r.rect.xMax());
  const float step =
      std::round(static_cast<float>(settings.font->LineHeight(layout.fontSize_)) * settings.lineSpacing);
  return {width, step * static_cast<float>(layout.lineCount_)};
}

Rect TextLayout::bounds() const {
  // Starting from the first run rather than from zero matters because an aligned block need not
  // touch the box's origin.
  if (runs_.empty()) return {};
  float minX = runs_[0].rect.x, minY = runs_[0].rect.y, maxX = runs_[0].rect.xMax(),
        maxY = runs_[0].rect.yMax();
  for (const TextRun& r : runs_) {
    minX = std::min(minX, r.rect.x);
    minY = std::min(minY, r.rect.y);
    maxX = std::max(maxX, r.rect.xMax());
    maxY = std::max(maxY, r.rect.yMax());
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
