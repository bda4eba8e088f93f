/*
 * Carries out clears, filled rectangles and textured quads by one of two routes, chosen by whether
 * surface_ is set: the engine's rasteriser writing premultiplied pixels into an owned surface, or
 * calls to an SDL renderer. Edge snapping, source trimming and the clip stack are worked out
 * before the routes part, so both get the same whole-pixel geometry. BeginFrame and EndFrame
 * bracket a full draw and reset the state it leaves behind. Rasterised drawing is queued, so it
 * has to be flushed before the pixels are read or the textures it refers to are freed. Reading an
 * offscreen picture turns its pixels back to straight alpha before they become an Image.
 */
#include "engine/render/RenderTarget.h"

#include <SDL.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Console.h"
#include "engine/render/Color32.h"
#include "engine/render/Image.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
SDL_Renderer* AsRenderer(void* p) { return static_cast<SDL_Renderer*>(p); }
SDL_Surface* AsSurface(void* p) { return static_cast<SDL_Surface*>(p); }

// Borrows the surface's pixels, so the view must not outlive the surface. SDL gives the pitch in
// bytes and the view counts 32-bit pixels, hence the division by 4; a surface of another depth
// would be misread.
PixelView View(void* surface) {
  SDL_Surface* s = AsSurface(surface);
  return {static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
}

// Straight-alpha pixels of a premultiplied picture, written to `to` (which may be `from` itself).
void Unpremultiply(const PixelView& from, const PixelView& to) {
  for (int y = 0; y < from.height; ++y) {
    const std::uint32_t* in = from.pixels + static_cast<std::ptrdiff_t>(y) * from.pitch;
    std::uint32_t* out = to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch;
    for (int x = 0; x < from.width; ++x) {
      // The pixel is read before the same index is written, which is what lets both views be the
      // same picture.
      const std::uint32_t p = in[x];
      // At full alpha the premultiplied and the straight value are the same, so the conversion is
      // skipped.
      if ((p >> 24) == 255) {
        out[x] = p;
        continue;
      }
      const Color32 c = SoftwareRasterizer::Unpremultiply(p);
      out[x] = (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
  }
}

// Whole-pixel edges, so neighbouring quads meet without gaps or overlaps.
RectInt Snap(const Rect& r) {
  // Edges are rounded and the size follows from them. With x 10.4 and width 20.3 the edges become
  // 10 and 31, so the width is 21, and a neighbour starting at 30.7 also starts at 31. Rounding
  // the width by itself would give 20 and leave column 30 empty.
  const int left = static_cast<int>(std::lround(r.x)), top = static_cast<int>(std::lround(r.y));
  return {left, top, static_cast<int>(std::lround(r.x + r.width)) - left,
          static_cast<int>(std::lround(r.y + r.height)) - top};
}

void SetDrawColor(SDL_Renderer* renderer, Color c) {
  const Color32 c32 = Color32::FromColor(c);
  SDL_SetRenderDrawColor(renderer, c32.r, c32.g, c32.b, c32.a);
}
}  // namespace

// The factories pass exactly one of the two pointers, and that choice decides the drawing route
// for the target's whole life. life_ is declared after the caches, so it does not exist yet when
// they receive *this; their constructors must not ask for LifeToken().
RenderTarget::RenderTarget(void* renderer, void* ownedSurface)
    : renderer_(renderer),
      surface_(ownedSurface),
      raster_(ownedSurface ? std::make_unique<SoftwareRasterizer>(View(ownedSurface)) : nullptr),
      textures_(std::make_unique<TextureCache>(*this)),
      texts_(std::make_unique<TextTextureCache>(*this)) {}

RenderTarget::~RenderTarget() {
  // Queued drawing would read textures about to go; nothing can see it any more.
  if (raster_) raster_->Discard();
  // Textures go before the renderer that owns them.
  texts_.reset();
  textures_.reset();
  // Null when TakePixels has already moved the picture out, so it is not freed here a second time.
  if (surface_) SDL_FreeSurface(AsSurface(surface_));
  if (renderer_) SDL_RenderSetClipRect(AsRenderer(renderer_), nullptr);
  // Set only when the target made its own software renderer; a renderer passed in from outside is
  // left alive with its clipping removed. The renderer draws into this surface, so it is destroyed
  // first.
  if (rendererSurface_) {
    SDL_DestroyRenderer(AsRenderer(renderer_));
    SDL_FreeSurface(AsSurface(rendererSurface_));
  }
  // Released last, so holders of the life token still see a living target while the caches above
  // let their textures go.
  life_.reset();
}

std::unique_ptr<RenderTarget> RenderTarget::ForRenderer(void* nativeRenderer) {
  if (!nativeRenderer) {
    Console::LogError("Cannot draw into the window: it has no renderer");
    return nullptr;
  }
  return std::unique_ptr<RenderTarget>(new RenderTarget(nativeRenderer, nullptr));
}

std::unique_ptr<RenderTarget> RenderTarget::CreateOffscreen(int width, int height) {
  SDL_Surface* surface = width > 0 && height > 0
                             ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                             : nullptr;
  if (!surface) {
    // SDL's error text is added only for a valid size; otherwise SDL was never called and the text
    // could belong to an earlier failure.
    Console::LogError("Cannot make an offscreen picture of " + std::to_string(width) + "x" +
                      std::to_string(height) +
                      (width > 0 && height > 0 ? ": " + std::string(SDL_GetError()) : ""));
    return nullptr;
  }
  return std::unique_ptr<RenderTarget>(new RenderTarget(nullptr, surface));
}

std::unique_ptr<RenderTarget> RenderTarget::CreateOnPlatformSoftwareRenderer(int width, int height) {
  SDL_Surface* surface = width > 0 && height > 0
                             ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                             : nullptr;
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    Console::LogError("Cannot make a software renderer of " + std::to_string(width) + "x" +
                      std::to_string(height) + ": " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  auto target = std::unique_ptr<RenderTarget>(new RenderTarget(renderer, nullptr));
  // Kept apart from surface_, which stays null, so drawing takes the renderer route and
  // IsOffscreen() is false. The pointer is stored for the destructor to free.
  target->rendererSurface_ = surface;
  return target;
}

int RenderTarget::width() const {
  if (surface_) return AsSurface(surface_)->w;
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(AsRenderer(renderer_), &w, &h);
  // SDL reports a logical size of 0 when none was set; the real output size is used then.
  if (w == 0) SDL_GetRendererOutputSize(AsRenderer(renderer_), &w, &h);
  return w;
}

int RenderTarget::height() const {
  if (surface_) return AsSurface(surface_)->h;
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(AsRenderer(renderer_), &w, &h);
  if (h == 0) SDL_GetRendererOutputSize(AsRenderer(renderer_), &w, &h);
  return h;
}

void RenderTarget::Clear(Color color) {
  ++drawCalls_;
  const RectInt all{0, 0, width(), height()};
  if (surface_) {
    // The clip still applies, so a clear made inside a pushed rectangle paints that part alone.
    // The last argument turns blending off, where FillRect turns it on.
    raster_->Fill(clipRect(), all, SoftwareRasterizer::Premultiply(Color32::FromColor(color)), false);
    return;
  }
  // A filled rectangle rather than a clear: a clear would also paint the window's letterbox bars.
  SDL_Renderer* r = AsRenderer(renderer_);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SetDrawColor(r, color);
  const SDL_Rect rect{all.x, all.y, all.width, all.height};
  SDL_RenderFillRect(r, &rect);
}

void RenderTarget::FillRect(const Rect& rect, Color color) {
  const RectInt snapped = Snap(rect);
  if (snapped.IsEmpty()) return;
  ++drawCalls_;
  if (surface_) {
    raster_->Fill(clipRect(), snapped, SoftwareRasterizer::Premultiply(Color32::FromColor(color)), true);
    return;
  }
  SDL_Renderer* r = AsRenderer(renderer_);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SetDrawColor(r, color);
  const SDL_Rect sdlRect{snapped.x, snapped.y, snapped.width, snapped.height};
  SDL_RenderFillRect(r, &sdlRect);
}

void RenderTarget::DrawTexture(const Texture& texture, const TextureDraw& draw) {
  if (!texture.BelongsTo(*this)) {
    if (!reportedForeignTexture_) Console::LogError("A texture was drawn on a target that did not make it");
    reportedForeignTexture_ = true;
    return;
  }
  // Snapping can move the quad by part of a pixel, and the pivot is shifted to make up for it. A
  // destination x of 10.4 snaps to 10, so a pivot x of 5 becomes 5.4 and the turning point stays
  // at 15.4.
  const RectInt dst = Snap(draw.destination);
  const Color32 tint = Color32::FromColor(draw.tint);
  if (dst.IsEmpty() || tint.a == 0) return;
  const RectInt whole{0, 0, texture.width(), texture.height()};
  // Trimming the source does not shrink the destination. On a texture 64 wide, a source from x 48
  // with width 32 keeps 16 texels, and those are stretched over the full destination width.
  const RectInt src = draw.source.IsEmpty() ? whole : draw.source.Intersect(whole);
  if (src.IsEmpty()) return;
  // The pivot is given against the unsnapped rectangle; keep it on the same target point.
  const Vector2 pivot =
      draw.pivot ? Vector2{draw.destination.x + draw.pivot->x - static_cast<float>(dst.x),
                           draw.destination.y + draw.pivot->y - static_cast<float>(dst.y)}
                 : Vector2{static_cast<float>(dst.width) * 0.5f, static_cast<float>(dst.height) * 0.5f};
  ++drawCalls_;

  if (surface_) {
    PixelView picture = View(texture.NativeHandle());
    picture.rows = texture.rowSpans().data();
    RasterQuad quad{src, dst, draw.angle, pivot, draw.flipX, draw.flipY, tint};
    // A copy at the drawn size can stand in for an unrotated quad only. When none is returned, the
    // original texture is drawn with its scaling and flips.
    if (draw.angle == 0) {
      if (const auto copy =
              texture.DrawnSizeCopy(src, dst.width, dst.height, draw.flipX, draw.flipY, frame_)) {
        // The copy is already cut out, scaled and mirrored. The source therefore becomes the whole
        // copy, and the flips are cleared so that it is not mirrored twice.
        picture = *copy;
        quad.source = {0, 0, dst.width, dst.height};
        quad.flipX = quad.flipY = false;
      }
    }
    raster_->Draw(clipRect(), picture, quad);
    return;
  }
  auto* tex = static_cast<SDL_Texture*>(texture.NativeHandle());
  // Colour and alpha modulation stay on the SDL texture between draws, so both are set each time;
  // otherwise a white-tinted draw would inherit the tint of the draw before it.
  SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(tex, tint.a);
  const SDL_Rect sdlSrc{src.x, src.y, src.width, src.height};
  const SDL_Rect sdlDst{dst.x, dst.y, dst.width, dst.height};
  SDL_Renderer* r = AsRenderer(renderer_);
  if (draw.angle == 0 && !draw.flipX && !draw.flipY) {
    SDL_RenderCopy(r, tex, &sdlSrc, &sdlDst);
  } else {
    const int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    const SDL_FPoint center{pivot.x, pivot.y};
    const SDL_FRect fdst{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.width),
                         static_cast<float>(dst.height)};
    SDL_RenderCopyExF(r, tex, &sdlSrc, &fdst, draw.angle, &center, static_cast<SDL_RendererFlip>(flip));
  }
}

void RenderTarget::Flush() {
  if (raster_) raster_->Flush();
  if (renderer_) SDL_RenderFlush(AsRenderer(renderer_));
}

void RenderTarget::PushClipRect(const RectInt& rect) {
  // Each entry is stored already intersected with those below it, so the top alone is the full
  // limit and a pop needs no recalculation. Pushing {0, 0, 100, 100} and then {50, 50, 100, 100}
  // stores {50, 50, 50, 50}.
  clips_.push_back(clipRect().Intersect(rect));
  ApplyClip();
}

void RenderTarget::PopClipRect() {
  if (clips_.empty()) {
    Console::LogWarning("PopClipRect without a matching PushClipRect");
    return;
  }
  clips_.pop_back();
  ApplyClip();
}

RectInt RenderTarget::clipRect() const {
  if (clips_.empty()) return {0, 0, width(), height()};
  return clips_.back();
}

void RenderTarget::ApplyClip() {
  // The offscreen rasteriser reads clipRect() on every call.
  if (!renderer_) return;
  SDL_Renderer* r = AsRenderer(renderer_);
  if (clips_.empty()) {
    SDL_RenderSetClipRect(r, nullptr);
    return;
  }
  const RectInt& c = clips_.back();
  // An empty clip rectangle would mean "no clipping" to the renderer; use an off-target one instead.
  const SDL_Rect rect = c.IsEmpty() ? SDL_Rect{-2, -2, 1, 1} : SDL_Rect{c.x, c.y, c.width, c.height};
  SDL_RenderSetClipRect(r, &rect);
}

std::shared_ptr<Image> RenderTarget::ReadPixels() const {
  if (surface_) {
    // Queued bands are not in the surface yet; without this the copy would miss the latest
    // drawing.
    raster_->Flush();
    const SDL_Surface* s = AsSurface(surface_);
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!copy) {
      Console::LogError(std::string("Cannot read the drawn picture back: ") + SDL_GetError());
      return nullptr;
    }
    Unpremultiply(View(surface_), View(copy));
    // The image takes the surface over, so it is not freed here.
    return Image::FromNativeSurface(copy, "capture");
  }
  // The window may be scaled: what is read is the drawn area in real pixels.
  SDL_Renderer* r = AsRenderer(renderer_);
  SDL_Rect viewport;
  float sx = 1, sy = 1;
  SDL_RenderGetViewport(r, &viewport);
  SDL_RenderGetScale(r, &sx, &sy);
  // SDL gives the viewport in logical units, without the letterbox bars. A 540 x 960 viewport at
  // scale 1.5 is read as 810 x 1440 pixels.
  const int w = static_cast<int>(std::lround(static_cast<float>(viewport.w) * sx));
  const int h = static_cast<int>(std::lround(static_cast<float>(viewport.h) * sy));
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!copy || SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) != 0) {
    Console::LogError(std::string("Cannot read the drawn picture back: ") + SDL_GetError());
    if (copy) SDL_FreeSurface(copy);
    return nullptr;
  }
  return Image::FromNativeSurface(copy, "capture");
}

std::shared_ptr<Image> RenderTarget::TakePixels(std::unique_ptr<RenderTarget> target) {
  if (!target) return nullptr;
  if (!target->surface_) return target->ReadPixels();
  // The order matters: queued quads still read the uploads, so they are written before the caches
  // are emptied.
  target->raster_->Flush();
  target->texts_->Clear();
  target->textures_->Clear();
  // Taking the pointer out keeps the destructor from freeing the picture, which outlives the
  // target from here on.
  void* picture = std::exchange(target->surface_, nullptr);
  target.reset();
  // Converted in place, so no second picture is allocated. This waits until the target is gone,
  // because its rasteriser works on premultiplied pixels.
  Unpremultiply(View(picture), View(picture));
  return Image::FromNativeSurface(picture, "capture");
}

bool RenderTarget::SavePng(const std::filesystem::path& path) const {
  const auto image = ReadPixels();
  return image && image->SavePng(path);
}

void RenderTarget::BeginFrame() {
  // Counts on over the target's whole life, unlike drawCalls_, and is handed to DrawnSizeCopy to
  // tell one draw from another.
  ++frame_;
  drawCalls_ = 0;
  clips_.clear();
  ApplyClip();
  textures_->CollectDead();
}

void RenderTarget::EndFrame() {
  // Writes the queue before the text cache gets its end-of-frame turn, while the textures the
  // queue refers to are still there.
  Flush();
  if (!clips_.empty()) {
    Console::LogWarning("A clip rectangle was still pushed at the end of the draw");
    clips_.clear();
    ApplyClip();
  }
  texts_->EndFrame();
}

}  // namespace engine
