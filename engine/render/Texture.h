#pragma once
// A picture made ready for one render target: a texture of the window's
// renderer, or for an offscreen target a premultiplied copy in main memory
// (the image's own pixels, shared, when premultiplying would change none).
// A texture can only be drawn on the target that made it (renderers own
// their textures); code that draws sprites asks the target's TextureCache
// instead of making textures itself. A renderer texture outliving its
// target frees nothing (the renderer took them all with it).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/Rect.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

class Image;
class RenderTarget;

// How an image is uploaded: as it is, or as a silhouette (white with the
// image's alpha) that a tint turns into a flat single-colour shape.
enum class TextureVariant { Normal, Silhouette };

class Texture {
 public:
  static std::unique_ptr<Texture> FromImage(RenderTarget& target, const Image& image,
                                            TextureVariant variant = TextureVariant::Normal);
  static std::unique_ptr<Texture> FromEncoded(RenderTarget& target, std::span<const std::byte> bytes,
                                              std::string_view name);
  static std::unique_ptr<Texture> FromPixels(RenderTarget& target, int width, int height,
                                             std::span<const Color32> pixels);
  // Uploads a surface of the image library without taking it over (the drawing layer's own sources).
  static std::unique_ptr<Texture> FromNativeSurface(RenderTarget& target, void* surface,
                                                    std::string_view name);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool BelongsTo(const RenderTarget& target) const;
  // The renderer's texture, or for an offscreen target the premultiplied picture (the drawing layer's own
  // sources use it).
  void* NativeHandle() const { return native_; }
  bool InMemory() const { return inMemory_; }
  // For an offscreen target's texture: where each row is clear or opaque (see SoftwareRasterizer).
  const std::vector<RowSpan>& rowSpans() const { return rows_; }

  // For an offscreen target's texture drawn (unturned) at under half the texels of a region of it: the texels
  // that drawing picks, mirrored as asked, in a picture of the drawn size, to be drawn one to one and
  // unmirrored with the same result. Large art shown small is otherwise read a few scattered texels per
  // cache line. Made once the same region, size and mirroring is drawn in kFramesBeforeCopy frames in a row
  // (a sprite whose size is animated never pays for copies it would use once), at most kMostDrawnSizeCopies
  // per texture, the least recently drawn let go first; none (nullopt) until then.
  std::optional<PixelView> DrawnSizeCopy(const RectInt& source, int width, int height, bool flipX, bool flipY,
                                         std::uint64_t frame) const;
  static constexpr std::uint64_t kFramesBeforeCopy = 3;
  static constexpr std::size_t kMostDrawnSizeCopies = 8;

 private:
  Texture(void* native, bool inMemory, int width, int height, RenderTarget& target);

  void* native_;
  bool inMemory_;
  int width_;
  int height_;
  RenderTarget* target_;
  std::weak_ptr<void> targetLife_;
  std::vector<RowSpan> rows_;

  struct DrawnSize {
    RectInt source;
    int width = 0, height = 0;
    bool flipX = false, flipY = false;
    std::uint64_t firstFrame = 0;  // of the frames in a row it was drawn in
    std::uint64_t lastFrame = 0;
    std::vector<std::uint32_t> pixels;  // none until it was drawn in kFramesBeforeCopy frames in a row
    std::vector<RowSpan> rows;
  };
  mutable std::vector<DrawnSize> drawnSizes_;
};

}  // namespace engine
