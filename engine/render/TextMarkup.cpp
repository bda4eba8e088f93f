/*
 * Works in three passes over a token list. The first cuts the input into plain text and
 * well-formed tags, the second pairs closing tags with opening ones through a stack of indices,
 * and the third replays the tokens with a stack of colours to build the spans. Tokens only view
 * the caller's text, so characters are not copied before the last pass.
 */
#include "engine/render/TextMarkup.h"

#include <cstdint>

namespace engine {

namespace {
// Both tags must stay in lower case, because StartsWithNoCase folds the text but not the prefix.
constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

enum class TokenKind { Text, Open, Close };
struct Token {
  TokenKind kind;
  std::string_view raw;
  Color color;
  bool matched = false;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char a = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (a != prefix[i]) return false;
  }
  return true;
}

// Reads a tag at the start of text; sets its length and returns its kind (Text when it is not a tag).
TokenKind ReadTag(std::string_view text, std::size_t& length, Color& color) {
  if (StartsWithNoCase(text, kClose)) {
    length = kClose.size();
    return TokenKind::Close;
  }
  if (!StartsWithNoCase(text, kOpen)) return TokenKind::Text;
  // The prefix holds no '>', so a hit lies at or past its end and the subtraction below cannot
  // wrap.
  const std::size_t end = text.find('>');
  if (end == std::string_view::npos) return TokenKind::Text;
  std::string_view value = text.substr(kOpen.size(), end - kOpen.size());
  // Asking for two characters keeps a lone quote from counting as both ends of a pair.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  const auto parsed = TextMarkup::ParseHexColor(value);
  if (!parsed) return TokenKind::Text;
  color = *parsed;
  length = end + 1;
  return TokenKind::Open;
}
}  // namespace

std::optional<Color> TextMarkup::ParseHexColor(std::string_view hex) {
  // Both lengths leave an even number of digits after '#', so hex[i + 1] stays in range. "#FF8000"
  // gives 1, 128/255 and 0, with alpha left at 1.
  if (hex.empty() || hex.front() != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 1, c = 0; i < hex.size(); i += 2, ++c) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextSpan> TextMarkup::Parse(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t plainStart = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 0;
    Color color;
    const TokenKind kind = text[i] == '<' ? ReadTag(text.substr(i), length, color) : TokenKind::Text;
    if (kind == TokenKind::Text) {
      // The byte stays in the pending plain stretch, which is cut only when a tag follows or the
      // text ends.
      ++i;
      continue;
    }
    if (i > plainStart) tokens.push_back({TokenKind::Text, text.substr(plainStart, i - plainStart), {}});
    tokens.push_back({kind, text.substr(i, length), color});
    i += length;
    plainStart = i;
  }
  if (plainStart < text.size()) tokens.push_back({TokenKind::Text, text.substr(plainStart), {}});

  // Pair the tags; whatever stays unpaired is text.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == TokenKind::Open) open.push_back(i);
    // A closing tag takes the nearest opening one still waiting: after two opening tags and one
    // closing tag, the second opening tag is paired and the first stays text.
    if (tokens[i].kind == TokenKind::Close && !open.empty()) {
      tokens[open.back()].matched = tokens[i].matched = true;
      open.pop_back();
    }
  }

  std::vector<TextSpan> spans;
  std::vector<Color> colors;
  auto append = [&](std::string_view piece) {
    const std::optional<Color> color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
    // Joins text across an unpaired tag or an empty pair, which would otherwise leave neighbours
    // of the same colour.
    if (!spans.empty() && spans.back().color == color)
      spans.back().text += piece;
    else
      spans.push_back({std::string(piece), color});
  };
  for (const Token& t : tokens) {
    if (t.kind == TokenKind::Text || !t.matched)
      append(t.raw);
    else if (t.kind == TokenKind::Open)
      colors.push_back(t.color);
    else
      colors.pop_back();
  }
  return spans;
}

}  // namespace engine
