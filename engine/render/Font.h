#pragma once
// A typeface loaded from TrueType/OpenType bytes (collections too), usable at
// any pixel size: each size is opened once, the first time it is asked for,
// and kept while the font lives. Measures text and rasterises it in white;
// the text cache tints the result when it is drawn.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font : public std::enable_shared_from_this<Font> {
 public:
  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 512;

  // nullptr with a console line when the bytes are not a usable font.
  static std::shared_ptr<Font> FromBytes(std::span<const std::byte> bytes, std::string name,
                                         int faceIndex = 0);
  static std::shared_ptr<Font> FromBytes(std::string_view bytes, std::string name, int faceIndex = 0);
  // Reads from the caller's bytes without a copy (a font file is megabytes; a bundle keeps its bytes anyway).
  static std::shared_ptr<Font> FromSharedBytes(std::shared_ptr<const std::string> bytes, std::string name,
                                               int faceIndex = 0);
  // FromSharedBytes, except that bytes equal to those of a live font read with the same face give that font
  // (named as it was first): one font file shipped under two asset names is held, opened per size and
  // rasterised once.
  static std::shared_ptr<Font> SharedByContent(std::shared_ptr<const std::string> bytes, std::string name,
                                               int faceIndex = 0);
  static std::shared_ptr<Font> FromFile(const std::filesystem::path& path, int faceIndex = 0);
  // Bytes of font files held by live fonts (for the memory report).
  static std::size_t HeldBytes() { return heldBytes_; }

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }

  // Metrics in pixels at a size (sizes outside kMinSize..kMaxSize are clamped).
  int LineHeight(int size);
  int Ascent(int size);
  int MeasureWidth(int size, std::string_view utf8);
  bool HasGlyph(int size, char32_t codepoint);
  // Size variants opened so far.
  std::size_t sizeCount() const { return sizes_.size(); }

  // A white, alpha-blended picture of the text (an image-library surface the caller frees), or nullptr.
  void* RasterizeNative(int size, std::string_view utf8);

 private:
  struct Private {};

 public:
  Font(Private, std::shared_ptr<const std::string> bytes, std::string name, int faceIndex);

 private:
  static inline std::size_t heldBytes_ = 0;
  static inline std::vector<std::weak_ptr<Font>> byContent_;  // fonts made by SharedByContent
  static std::shared_ptr<Font> FromOwnedBytes(std::shared_ptr<const std::string> bytes, std::string name,
                                              int faceIndex);
  // The font opened at a size; nullptr if it cannot be (logged once per size).
  void* AtSize(int size);

  std::shared_ptr<const std::string> bytes_;  // never null
  std::string name_;
  int faceIndex_;
  std::map<int, void*> sizes_;
};

}  // namespace engine
