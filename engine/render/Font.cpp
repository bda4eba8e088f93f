/*
 * Turns font file bytes into Font objects and answers measuring, glyph and drawing requests
 * through SDL_ttf. The ways of making a font lead to FromOwnedBytes, which starts the library and
 * proves the bytes by opening them once; SharedByContent first looks for a live font with the same
 * bytes and face. Requests for a size then pass through AtSize, which opens it on first use and
 * keeps it in sizes_. Open sizes read straight from bytes_, so the bytes must outlive them.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Console.h"

namespace engine {

namespace {
// Any size will do to check that the bytes are a font; this one is kept as a size variant.
constexpr int kProbeSize = 16;

// SDL_RWFromConstMem points into `bytes` without copying, and SDL_ttf goes on reading from it, so
// the string must stay unchanged until the returned font is closed. The 1 hands the stream to
// SDL_ttf, which closes it with the font or when opening fails.
TTF_Font* Open(const std::string& bytes, int size, int faceIndex) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return rw ? TTF_OpenFontIndexRW(rw, 1, size, faceIndex) : nullptr;
}
}  // namespace

Font::Font(Private, std::shared_ptr<const std::string> bytes, std::string name, int faceIndex)
    : bytes_(std::move(bytes)), name_(std::move(name)), faceIndex_(faceIndex) {
  heldBytes_ += bytes_->size();
}

Font::~Font() {
  heldBytes_ -= bytes_->size();
  // Closed in the destructor body because bytes_, which the sizes read from, is released only
  // after it ends. Sizes that failed to open are stored as null and skipped.
  for (auto& [size, font] : sizes_)
    if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
  // Every font holds one reference on the font library.
  TTF_Quit();
}

std::shared_ptr<Font> Font::FromOwnedBytes(std::shared_ptr<const std::string> bytes, std::string name,
                                           int faceIndex) {
  if (!bytes) bytes = std::make_shared<const std::string>();
  if (TTF_Init() != 0) {
    Console::LogError("Cannot start the font library: " + std::string(TTF_GetError()));
    return nullptr;
  }
  // Open once to reject bytes that are not a font before anyone lays text out with them.
  TTF_Font* probe = bytes->empty() ? nullptr : Open(*bytes, kProbeSize, faceIndex);
  if (!probe) {
    Console::LogError("Cannot load the font '" + name +
                      "': " + (bytes->empty() ? "no data" : TTF_GetError()));
    // Gives back the reference taken by TTF_Init, as there is no Font whose destructor would do
    // it; the error text is read before this.
    TTF_Quit();
    return nullptr;
  }
  // Moving the shared pointer leaves the string at its address, so the probe opened from it stays
  // valid.
  auto font = std::make_shared<Font>(Private{}, std::move(bytes), std::move(name), faceIndex);
  font->sizes_[kProbeSize] = probe;
  return font;
}

std::shared_ptr<Font> Font::FromBytes(std::span<const std::byte> bytes, std::string name, int faceIndex) {
  return FromOwnedBytes(
      std::make_shared<const std::string>(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
      std::move(name), faceIndex);
}

std::shared_ptr<Font> Font::FromSharedBytes(std::shared_ptr<const std::string> bytes, std::string name,
                                            int faceIndex) {
  return FromOwnedBytes(std::move(bytes), std::move(name), faceIndex);
}

std::shared_ptr<Font> Font::SharedByContent(std::shared_ptr<const std::string> bytes, std::string name,
                                            int faceIndex) {
  // With expired entries dropped first, lock() below gives a font for each one left and needs no
  // null check.
  std::erase_if(byContent_, [](const std::weak_ptr<Font>& font) { return font.expired(); });
  if (bytes) {
    for (const auto& held : byContent_) {
      const auto font = held.lock();
      // Sizes differ for nearly every pair of distinct files, so the full comparison runs only for a copy.
      if (font->faceIndex_ == faceIndex && *font->bytes_ == *bytes) return font;
    }
  }
  auto font = FromOwnedBytes(std::move(bytes), std::move(name), faceIndex);
  if (font) byContent_.push_back(font);
  return font;
}

std::shared_ptr<Font> Font::FromBytes(std::string_view bytes, std::string name, int faceIndex) {
  return FromBytes(std::as_bytes(std::span(bytes.data(), bytes.size())), std::move(name), faceIndex);
}

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& path, int faceIndex) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    Console::LogError("Cannot read the font file " + path.string());
    return nullptr;
  }
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in) {
    Console::LogError("Cannot read the font file " + path.string());
    return nullptr;
  }
  return FromOwnedBytes(std::make_shared<const std::string>(std::move(bytes)), path.stem().string(),
                        faceIndex);
}

void* Font::AtSize(int size) {
  // Clamping before the lookup makes a request for 600 share the entry of 512.
  size = std::clamp(size, kMinSize, kMaxSize);
  auto it = sizes_.find(size);
  if (it != sizes_.end()) return it->second;
  TTF_Font* font = Open(*bytes_, size, faceIndex_);
  if (!font)
    Console::LogError("Cannot open the font '" + name_ + "' at size " + std::to_string(size) + ": " +
                      TTF_GetError());
  // A null is stored too, so a size that failed is neither opened nor logged again; the callers
  // answer 0, false or nullptr for it.
  sizes_[size] = font;
  return font;
}

int Font::LineHeight(int size) {
  auto* font = static_cast<TTF_Font*>(AtSize(size));
  return font ? TTF_FontLineSkip(font) : 0;
}

int Font::Ascent(int size) {
  auto* font = static_cast<TTF_Font*>(AtSize(size));
  return font ? TTF_FontAscent(font) : 0;
}

int Font::MeasureWidth(int size, std::string_view utf8) {
  auto* font = static_cast<TTF_Font*>(AtSize(size));
  if (!font || utf8.empty()) return 0;
  int w = 0, h = 0;
  // The copy supplies the terminating zero that a string_view need not have.
  if (TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) return 0;
  return w;
}

bool Font::HasGlyph(int size, char32_t codepoint) {
  auto* font = static_cast<TTF_Font*>(AtSize(size));
  return font && TTF_GlyphIsProvided32(font, codepoint) != 0;
}

void* Font::RasterizeNative(int size, std::string_view utf8) {
  auto* font = static_cast<TTF_Font*>(AtSize(size));
  if (!font || utf8.empty()) return nullptr;
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(font, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) Console::LogError("Cannot draw text with the font '" + name_ + "': " + TTF_GetError());
  return surface;
}

}  // namespace engine
