/*
 * Makes images from encoded bytes, files, raw pixels or ready surfaces, and keeps their pixels in
 * one 32-bit format so they can be read and written as packed integers. Decoded surfaces pass
 * through FromNativeSurface, while FromEncodedOnFirstUse takes just the size from a PNG header and
 * leaves the decoding to Surface(). That method decodes once, drops the encoded bytes and hands
 * the result to Adopt, which counts its memory. From then on the image owns the surface and frees
 * it in its destructor.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string_view>

#include "engine/core/Console.h"

namespace engine {

namespace {
// The format both the software target and the hardware renderers blend fastest.
constexpr Uint32 kImageFormat = SDL_PIXELFORMAT_ARGB8888;

// Takes ownership: a surface that already fits comes back as it is, and another is freed after the
// conversion, even if that failed and the result is null. Callers must go on with the returned
// pointer only.
SDL_Surface* ToImageFormat(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format == kImageFormat) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kImageFormat, 0);
  SDL_FreeSurface(surface);
  return converted;
}

// Alpha lands in the top byte, then red, green and blue: r 255, g 128, b 0, a 255 packs to
// 0xFFFF8000. GetPixel unpacks the same order, so both must change together.
std::uint32_t Pack(Color32 c) {
  return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// Expects exactly w * h pixels, row after row without gaps; both callers check the count first.
void WritePixels(SDL_Surface* surface, std::span<const Color32> pixels) {
  SDL_LockSurface(surface);
  auto* base = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    // Rows of a surface start pitch bytes apart, which may be more than w * 4, so the target is
    // addressed by pitch and the source by width.
    auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) row[x] = Pack(pixels[static_cast<std::size_t>(y * surface->w + x)]);
  }
  SDL_UnlockSurface(surface);
}

// The size in a PNG's header (signature, then the IHDR chunk), or false when the bytes are no PNG.
bool ReadPngSize(std::string_view bytes, int& width, int& height) {
  static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
  // 33 bytes hold the 8-byte signature and the whole IHDR chunk: 4 of length, 4 of type, 13 of
  // data and 4 of checksum. This keeps the reads at 16 to 23 inside the bytes.
  if (bytes.size() < 33 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return false;
  const auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    // Most significant byte first: 00 00 02 1C gives 2 * 256 + 28 = 540.
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
  };
  const std::uint32_t w = be32(16), h = be32(20);
  constexpr std::uint32_t kLargest = 16384;
  // A PNG beyond the limit is refused too, which makes FromEncodedOnFirstUse decode it at once
  // instead of relying on its header.
  if (w == 0 || h == 0 || w > kLargest || h > kLargest) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

SDL_Surface* Decode(std::span<const std::byte> bytes, const std::string& name) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!decoded) Console::LogError("Cannot decode the image '" + name + "': " + IMG_GetError());
  return ToImageFormat(decoded);
}
}  // namespace

Image::Image(Private, void* surface, std::string name, std::string owner)
    : name_(std::move(name)), owner_(std::move(owner)) {
  const auto* s = static_cast<SDL_Surface*>(surface);
  width_ = s->w;
  height_ = s->h;
  Adopt(surface);
}

Image::Image(Private, std::shared_ptr<const std::string> encoded, int width, int height, std::string name,
             std::string owner)
    : encoded_(std::move(encoded)),
      name_(std::move(name)),
      owner_(std::move(owner)),
      width_(width),
      height_(height) {}

Image::~Image() {
  // An image never asked for its pixels has no surface and was not counted, so there is nothing to
  // undo.
  if (!surface_) return;
  const auto* s = static_cast<SDL_Surface*>(surface_);
  const auto bytes = static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h);
  decodedBytes_ -= bytes;
  if (auto it = decodedByOwner_.find(owner_); it != decodedByOwner_.end()) it->second -= bytes;
  SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
}

void Image::Adopt(void* surface) const {
  surface_ = surface;
  const auto* s = static_cast<SDL_Surface*>(surface);
  // Pitch times height is the pixel memory: 540 x 960 at 4 bytes a pixel is 2160 * 960 = 2,073,600
  // bytes.
  const auto bytes = static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h);
  decodedBytes_ += bytes;
  decodedByOwner_[owner_] += bytes;
}

void* Image::Surface() const {
  if (surface_) return surface_;
  SDL_Surface* decoded = Decode(std::as_bytes(std::span(encoded_->data(), encoded_->size())), name_);
  // GetPixel and SetPixels check against width_ and height_, so a surface of another size could be
  // accessed outside its pixels.
  if (decoded && (decoded->w != width_ || decoded->h != height_)) {
    Console::LogError("The image '" + name_ +
                      "' decodes to another size than its header says; it is left blank");
    SDL_FreeSurface(decoded);
    decoded = nullptr;
  }
  // A picture that fails now is drawn transparent: its size was promised when it was made.
  if (!decoded) decoded = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, kImageFormat);
  SDL_SetSurfaceBlendMode(decoded, SDL_BLENDMODE_BLEND);
  // The bytes are not needed again, even after a failed decode: the blank picture is kept and
  // decoding is not retried.
  encoded_.reset();
  Adopt(decoded);
  return surface_;
}

// Takes over `native`, which may be freed during conversion, so the caller must not use or free it
// afterwards.
std::shared_ptr<Image> Image::FromNativeSurface(void* native, std::string name) {
  SDL_Surface* surface = ToImageFormat(static_cast<SDL_Surface*>(native));
  if (!surface) {
    Console::LogError("Cannot use the picture '" + name + "': " + SDL_GetError());
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  return std::make_shared<Image>(Private{}, surface, std::move(name), "");
}

std::shared_ptr<Image> Image::FromEncodedOnFirstUse(std::shared_ptr<const std::string> bytes,
                                                    std::string name, std::string owner) {
  if (!bytes || bytes->empty()) {
    Console::LogError("Cannot decode the image '" + name + "': no data");
    return nullptr;
  }
  int width = 0, height = 0;
  if (!ReadPngSize(*bytes, width, height)) {
    auto image = FromEncoded(*bytes, std::move(name));
    if (image) image->owner_ = std::move(owner);  // counted as made in code: it was decoded at once
    return image;
  }
  // Only the header has been read, so damaged pixel data shows up at the first Surface() call, not
  // here.
  return std::make_shared<Image>(Private{}, std::move(bytes), width, height, std::move(name),
                                 std::move(owner));
}

std::shared_ptr<Image> Image::FromEncoded(std::span<const std::byte> bytes, std::string name) {
  if (bytes.empty()) {
    Console::LogError("Cannot decode the image '" + name + "': no data");
    return nullptr;
  }
  SDL_Surface* decoded = Decode(bytes, name);
  if (!decoded) return nullptr;
  return FromNativeSurface(decoded, std::move(name));
}

std::shared_ptr<Image> Image::FromEncoded(std::string_view bytes, std::string name) {
  return FromEncoded(std::as_bytes(std::span(bytes.data(), bytes.size())), std::move(name));
}

std::shared_ptr<Image> Image::FromFile(const std::filesystem::path& path) {
  SDL_Surface* decoded = IMG_Load(path.string().c_str());
  if (!decoded) {
    Console::LogError("Cannot load the image " + path.string() + ": " + IMG_GetError());
    return nullptr;
  }
  return FromNativeSurface(decoded, path.stem().string());
}

std::shared_ptr<Image> Image::FromPixels(int width, int height, std::span<const Color32> pixels,
                                         std::string name) {
  // Without the sign test, -1 x -1 would accept a single pixel, because the product of the
  // converted sizes wraps to 1. Multiplying as size_t keeps large sizes from overflowing int.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    Console::LogError("Cannot make the image '" + name + "': " + std::to_string(pixels.size()) +
                      " pixels do not fill " + std::to_string(width) + "x" + std::to_string(height));
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kImageFormat);
  if (!surface) {
    Console::LogError("Cannot make the image '" + name + "': " + SDL_GetError());
    return nullptr;
  }
  WritePixels(surface, pixels);
  return FromNativeSurface(surface, std::move(name));
}

Color32 Image::GetPixel(int x, int y) const {
  // Tested before Surface(), so a point outside reads as transparent without causing a decode.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const auto* s = static_cast<SDL_Surface*>(Surface());
  const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                           static_cast<std::ptrdiff_t>(y) * s->pitch);
  const std::uint32_t p = row[x];
  // Each cast keeps the low byte of the shifted value: 0xFFFF8000 >> 8 is 0xFFFF80, whose low byte
  // 0x80 gives green 128.
  return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
          static_cast<std::uint8_t>(p >> 24)};
}

bool Image::SetPixels(std::span<const Color32> pixels) {
  if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    Console::LogError("Cannot change the image '" + name_ + "': " + std::to_string(pixels.size()) +
                      " pixels do not fill it");
    return false;
  }
  WritePixels(static_cast<SDL_Surface*>(Surface()), pixels);
  // Counts successful changes only; a refused call has returned before this.
  ++version_;
  return true;
}

bool Image::SavePng(const std::filesystem::path& path) const {
  SDL_RWops* out = SDL_RWFromFile(path.string().c_str(), "wb");
  if (out == nullptr) {
    Console::LogError("Cannot write the picture " + path.string() + ": " + SDL_GetError());
    return false;
  }
  // Closed here rather than by the encoder: the last buffered bytes reach the
  // file only at the close, and a full disk shows up only there.
  const bool encoded = IMG_SavePNG_RW(static_cast<SDL_Surface*>(Surface()), out, 0) == 0;
  // Copied before the close, which can replace the error text with its own.
  const std::string encodeError = encoded ? "" : IMG_GetError();
  const bool closed = SDL_RWclose(out) == 0;
  if (!encoded || !closed) {
    Console::LogError("Cannot write the picture " + path.string() + ": " +
                      (encoded ? std::string(SDL_GetError()) : encodeError));
    return false;
  }
  return true;
}

}  // namespace engine
