#pragma once
// A decoded picture kept in main memory: the form in which sprites hold their
// pixels. Images are not bound to any renderer, so the same sprite can be
// drawn on the window and on an offscreen screenshot target; each target
// uploads an image once, the first time it draws it (see TextureCache).
// Images are always shared (sprites of one sheet share one image); the
// factories return nullptr with a console line when the input is unusable.
//
// A PNG from a bundle may decode on first use (FromEncodedOnFirstUse): its
// size comes from the header at once, its pixels only when they are first
// drawn, read or saved, so a picture the player never sees (a cat not yet
// owned, a decoration of a later level) costs its compressed bytes only, and
// those are let go once it is decoded. Decoded pixels are counted per owner
// (the bundle a picture came from), for the memory report.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Color32.h"

namespace engine {

class Image : public std::enable_shared_from_this<Image> {
 public:
  // Decodes PNG (or any format the image library reads) from bytes in memory.
  static std::shared_ptr<Image> FromEncoded(std::span<const std::byte> bytes, std::string name);
  static std::shared_ptr<Image> FromEncoded(std::string_view bytes, std::string name);
  static std::shared_ptr<Image> FromFile(const std::filesystem::path& path);
  // Pixels row by row from the top-left corner; there must be width * height of them.
  static std::shared_ptr<Image> FromPixels(int width, int height, std::span<const Color32> pixels,
                                           std::string name);
  // Takes over a decoded surface of the image library (the drawing layer's own sources use it).
  static std::shared_ptr<Image> FromNativeSurface(void* surface, std::string name);
  // A PNG whose pixels are decoded the first time they are needed (see the top of this file); other
  // formats, and a PNG whose header cannot be read, decode at once. `owner` names where it came from.
  static std::shared_ptr<Image> FromEncodedOnFirstUse(std::shared_ptr<const std::string> bytes,
                                                      std::string name, std::string owner);

  // True once the pixels are in memory.
  bool IsDecoded() const { return surface_ != nullptr; }
  // Bytes of decoded pixels held by live images, in all and by owner ("" for images made in code).
  static std::size_t DecodedBytes() { return decodedBytes_; }
  static const std::map<std::string, std::size_t, std::less<>>& DecodedBytesByOwner() {
    return decodedByOwner_;
  }

  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Transparent black outside the image.
  Color32 GetPixel(int x, int y) const;
  // Replaces every pixel (width * height of them); targets upload the new content on their next draw.
  bool SetPixels(std::span<const Color32> pixels);
  // Grows each time the pixels change, so cached uploads know they are stale.
  std::uint64_t version() const { return version_; }

  bool SavePng(const std::filesystem::path& path) const;

  // The decoded surface (32-bit ARGB), for the drawing layer's own sources; decodes a picture not yet
  // decoded.
  void* NativeSurface() const { return Surface(); }

 private:
  struct Private {};

 public:
  Image(Private, void* surface, std::string name, std::string owner);
  Image(Private, std::shared_ptr<const std::string> encoded, int width, int height, std::string name,
        std::string owner);

 private:
  // The pixels, decoded now if they were not yet.
  void* Surface() const;
  // Keeps a decoded surface and counts its bytes.
  void Adopt(void* surface) const;

  static inline std::size_t decodedBytes_ = 0;
  static inline std::map<std::string, std::size_t, std::less<>> decodedByOwner_;

  mutable void* surface_ = nullptr;
  mutable std::shared_ptr<const std::string> encoded_;
  std::string name_;
  std::string owner_;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace engine
