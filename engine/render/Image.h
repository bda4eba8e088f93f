#pragma once
// A decoded picture kept in main memory: the form in which sprites hold their
// pixels. Images are not bound to any renderer, so the same sprite can be
// drawn on the window and on an offscreen screenshot target; each target
// uploads an image once, the first time it draws it (see TextureCache).
// Images are always shared (sprites of one sheet share one image); the
// factories return nullptr with a console line when the input is unusable.

#include <cstddef>
#include <cstdint>
#include <filesystem>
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

  // The decoded surface (32-bit ARGB), for the drawing layer's own sources.
  void* NativeSurface() const { return surface_; }

 private:
  struct Private {};

 public:
  Image(Private, void* surface, std::string name);

 private:
  void* surface_;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace engine
