#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {
// A copy of the surface with every colour made white and the alpha kept.
SDL_Surface* WhiteWithAlpha(SDL_Surface* source) {
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!copy) return nullptr;
  SDL_LockSurface(copy);
  for (int y = 0; y < copy->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) +
                                          static_cast<ptrdiff_t>(y) * copy->pitch);
    for (int x = 0; x < copy->w; ++x) row[x] |= 0x00FFFFFFu;
  }
  SDL_UnlockSurface(copy);
  return copy;
}

// Premultiplying leaves an opaque pixel, and a wholly clear black one, as it is: a picture made only of such
// pixels (a background, a flat panel) is already in the offscreen targets' form.
bool AlreadyPremultiplied(const SDL_Surface* surface) {
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      static_cast<ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] >> 24) != 255 && row[x] != 0) return false;
  }
  return true;
}

// The picture an offscreen target draws from: the surface itself, shared (the surface counts its holders,
// so it lives while either the image or the texture does), when premultiplying would change nothing;
// otherwise a premultiplied copy. nullptr when the copy cannot be made.
SDL_Surface* PremultipliedForm(SDL_Surface* surface) {
  if (AlreadyPremultiplied(surface)) {
    ++surface->refcount;
    return surface;
  }
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!copy ||
      SDL_PremultiplyAlpha(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                           SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) != 0) {
    if (copy) SDL_FreeSurface(copy);
    return nullptr;
  }
  return copy;
}
}  // namespace

Texture::Texture(void* native, bool inMemory, int width, int height, RenderTarget& target)
    : native_(native),
      inMemory_(inMemory),
      width_(width),
      height_(height),
      target_(&target),
      targetLife_(target.LifeToken()) {}

Texture::~Texture() {
  if (inMemory_) {
    // The offscreen target may still have drawing of these pixels queued.
    if (!targetLife_.expired()) target_->Flush();
    // The copy belongs to this object, not to a renderer, so it is freed even when the target is
    // gone.
    SDL_FreeSurface(static_cast<SDL_Surface*>(native_));
  } else if (!targetLife_.expired()) {  // a destroyed renderer already freed its textures
    SDL_DestroyTexture(static_cast<SDL_Texture*>(native_));
  }
}

bool Texture::BelongsTo(const RenderTarget& target) const {
  // A new target could sit at the old one's address, so the pointer match counts only while the
  // token lives.
  return target_ == &target && !targetLife_.expired();
}

std::optional<PixelView> Texture::DrawnSizeCopy(const RectInt& source, int width, int height, bool flipX,
                                                bool flipY, std::uint64_t frame) const {
  if (!inMemory_ || width <= 0 || height <= 0 || source.width < width || source.height < height ||
      std::int64_t{source.width} * source.height < 2 * std::int64_t{width} * height)
    return std::nullopt;
  auto it = std::find_if(drawnSizes_.begin(), drawnSizes_.end(), [&](const DrawnSize& d) {
    return d.source == source && d.width == width && d.height == height && d.flipX == flipX &&
           d.flipY == flipY;
  });
  if (it == drawnSizes_.end()) {
    if (drawnSizes_.size() >= kMostDrawnSizeCopies) {
      auto oldest =
          std::min_element(drawnSizes_.begin(), drawnSizes_.end(),
                           [](const DrawnSize& a, const DrawnSize& b) { return a.lastFrame < b.lastFrame; });
      // Queued drawing may still read the copy.
      if (!oldest->pixels.empty() && !targetLife_.expired()) target_->Flush();
      drawnSizes_.erase(oldest);
    }
    drawnSizes_.push_back({source, width, height, flipX, flipY, frame, frame, {}, {}});
    return std::nullopt;
  }
  if (it->lastFrame + 1 < frame)
    it->firstFrame = frame;  // not drawn in the frame before: a new row of frames
  it->lastFrame = frame;
  if (it->pixels.empty()) {
    if (frame - it->firstFrame + 1 < kFramesBeforeCopy) return std::nullopt;
    // The rasteriser itself picks the texels, onto clear pixels (where a premultiplied texel blends to
    // itself), so the copy holds exactly what drawing the region would write.
    it->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const PixelView to{it->pixels.data(), width, height, width};
    const auto* surface = static_cast<const SDL_Surface*>(native_);
    const PixelView from{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                         surface->pitch / 4, rows_.data()};
    SoftwareRasterizer raster(to);
    RasterQuad quad;
    quad.source = source;
    quad.destination = {0, 0, width, height};
    quad.flipX = flipX;
    quad.flipY = flipY;
    raster.Draw(quad.destination, from, quad);
    raster.Flush();
    it->rows = SoftwareRasterizer::MeasureRows(to);
  }
  return PixelView{it->pixels.data(), width, height, width, it->rows.data()};
}

std::unique_ptr<Texture> Texture::FromNativeSurface(RenderTarget& target, void* native,
                                                    std::string_view name) {
  auto* surface = static_cast<SDL_Surface*>(native);
  if (!surface) {
    Console::LogError("Cannot upload the picture '" + std::string(name) + "': it has no pixels");
    return nullptr;
  }
  if (target.IsOffscreen()) {
    // Offscreen targets blend premultiplied pixels (see SoftwareRasterizer).
    SDL_Surface* picture = PremultipliedForm(surface);
    if (!picture) {
      Console::LogError("Cannot prepare the picture '" + std::string(name) + "': " + SDL_GetError());
      return nullptr;
    }
    auto texture = std::unique_ptr<Texture>(new Texture(picture, true, picture->w, picture->h, target));
    texture->rows_ = SoftwareRasterizer::MeasureRows(
        {static_cast<std::uint32_t*>(picture->pixels), picture->w, picture->h, picture->pitch / 4});
    return texture;
  }
  auto* renderer = static_cast<SDL_Renderer*>(target.NativeRenderer());
  SDL_Texture* texture = renderer ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
  if (!texture) {
    Console::LogError("Cannot upload the picture '" + std::string(name) + "': " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<Texture>(new Texture(texture, false, surface->w, surface->h, target));
}

std::unique_ptr<Texture> Texture::FromImage(RenderTarget& target, const Image& image,
                                            TextureVariant variant) {
  auto* surface = static_cast<SDL_Surface*>(image.NativeSurface());
  if (variant == TextureVariant::Normal) return FromNativeSurface(target, surface, image.name());
  // A failed copy is null, which FromNativeSurface logs and answers with null; SDL_FreeSurface
  // ignores a null surface.
  SDL_Surface* silhouette = WhiteWithAlpha(surface);
  auto texture = FromNativeSurface(target, silhouette, image.name());
  SDL_FreeSurface(silhouette);
  return texture;
}

std::unique_ptr<Texture> Texture::FromEncoded(RenderTarget& target, std::span<const std::byte> bytes,
                                              std::string_view name) {
  const auto image = Image::FromEncoded(bytes, std::string(name));
  // The decoded image is dropped on return, which works because the texture holds its own pixels.
  return image ? FromImage(target, *image) : nullptr;
}

std::unique_ptr<Texture> Texture::FromPixels(RenderTarget& target, int width, int height,
                                             std::span<const Color32> pixels) {
  const auto image = Image::FromPixels(width, height, pixels, "pixels");
  return image ? FromImage(target, *image) : nullptr;
}

}  // namespace engine
