#pragma once
// Where drawing goes: the window's renderer, or an offscreen picture in
// main memory drawn by the engine's own rasteriser (no video system needed,
// so headless runs and CI can take screenshots). Offers the immediate
// drawing calls the upper layers use (textures, filled rectangles,
// rectangular clipping), reads the result back and writes it to PNG. Each
// target keeps its own uploads of images and text, because textures belong
// to the renderer that made them.
//
// Coordinates are the target's logical pixels, origin top-left, y down. The
// window's renderer keeps a fixed logical size (the window size asked for at
// start-up, 540 x 960 by default) and the platform scales it into the real
// window with bars when the shapes differ, so the game always draws the same
// portrait area whatever the window is resized to.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Image;
class SoftwareRasterizer;
class Texture;
class TextureCache;
class TextTextureCache;

// One textured quad: a region of a texture into a destination rectangle,
// mirrored first, then turned clockwise (on screen) about a point, then tinted.
struct TextureDraw {
  RectInt source{};    // texels, top-left origin; empty means the whole texture
  Rect destination{};  // target pixels
  float angle = 0;     // degrees, clockwise on screen
  // Centre of rotation relative to the destination's top-left corner; none means its centre.
  std::optional<Vector2> pivot{};
  bool flipX = false;
  bool flipY = false;
  Color tint = Color::White();  // multiplies the texels, alpha included
};

class RenderTarget {
 public:
  // Wraps an existing renderer (the window's); it is not owned and must outlive the target.
  static std::unique_ptr<RenderTarget> ForRenderer(void* nativeRenderer);
  // An offscreen target of the given size; nullptr with a console line when it cannot be made.
  static std::unique_ptr<RenderTarget> CreateOffscreen(int width, int height);
  // An offscreen picture drawn by the platform's own software renderer (owned by the target), drawn to
  // through the same renderer calls as the window: what our rasteriser is measured and checked against.
  static std::unique_ptr<RenderTarget> CreateOnPlatformSoftwareRenderer(int width, int height);

  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int width() const;
  int height() const;
  bool IsOffscreen() const { return surface_ != nullptr; }

  // Paints the whole target with the colour, no blending.
  void Clear(Color color);
  // Blends a filled rectangle.
  void FillRect(const Rect& rect, Color color);
  void DrawTexture(const Texture& texture, const TextureDraw& draw);

  // Limits drawing to the rectangle (intersected with the current limit) until the matching Pop.
  void PushClipRect(const RectInt& rect);
  void PopClipRect();
  // The current limit; the whole target when none is set.
  RectInt clipRect() const;

  // A copy of what was drawn (nullptr with a console line on failure).
  std::shared_ptr<Image> ReadPixels() const;
  // What was drawn, with the target ended: an offscreen target hands its own picture over instead of a copy
  // and lets its uploads go first, so a screenshot never holds two screens and the textures at once.
  static std::shared_ptr<Image> TakePixels(std::unique_ptr<RenderTarget> target);
  bool SavePng(const std::filesystem::path& path) const;

  TextureCache& textures() { return *textures_; }
  TextTextureCache& texts() { return *texts_; }

  // The render system brackets each full draw: clipping is reset, unused uploads let go.
  void BeginFrame();
  // Also writes what is still queued (see Flush).
  void EndFrame();
  // An offscreen target queues its drawing and writes it in bands of rows that stay in the processor's
  // cache, a renderer may queue it too; this writes what is queued now. Reading the pixels, ending the
  // frame and letting go of a texture do it themselves.
  void Flush();
  // Full draws begun so far.
  std::uint64_t frame() const { return frame_; }
  // Textured quads and rectangles drawn since the frame began.
  int drawCalls() const { return drawCalls_; }

  // The window's renderer (nullptr for offscreen targets), for the drawing layer's own sources.
  void* NativeRenderer() const { return renderer_; }
  // Expires when the target goes, so textures know their renderer is gone.
  std::weak_ptr<void> LifeToken() const { return life_; }

 private:
  RenderTarget(void* renderer, void* ownedSurface);
  void ApplyClip();

  void* renderer_;  // the window's; null for offscreen targets
  // The software renderer and its picture when the target made them itself (see
  // CreateOnPlatformSoftwareRenderer).
  void* rendererSurface_ = nullptr;
  void* surface_;  // the offscreen picture (premultiplied ARGB), owned; null for the window
  std::unique_ptr<SoftwareRasterizer> raster_;  // offscreen only
  std::vector<RectInt> clips_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextTextureCache> texts_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
  std::uint64_t frame_ = 0;
  int drawCalls_ = 0;
  bool reportedForeignTexture_ = false;
};

}  // namespace engine
