/*
 * Maps a path to an asset kind through a small table of extensions, and a kind back to a word for
 * log lines.
 */
#include "engine/assets/AssetKind.h"

#include <array>
#include <utility>

#include "engine/assets/AssetName.h"

namespace engine {

AssetKind AssetKindOf(std::string_view path) {
  constexpr std::array<std::pair<std::string_view, AssetKind>, 8> kByExtension = {{
      {".png", AssetKind::Image},
      {".wav", AssetKind::Audio},
      {".ogg", AssetKind::Audio},
      {".ttf", AssetKind::Font},
      {".ttc", AssetKind::Font},
      {".json", AssetKind::Json},
      {".txt", AssetKind::Text},
      {".xml", AssetKind::Text},
  }};
  // The extension arrives lower-cased and with its dot, so table keys must be written that way:
  // "art/Icon.PNG" is looked up as ".png". A path without an extension gives "", which matches no
  // key and falls through to Binary.
  const std::string extension = AssetName::Extension(path);
  for (const auto& [ext, kind] : kByExtension) {
    if (ext == extension) return kind;
  }
  return AssetKind::Binary;
}

std::string_view AssetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Image:
      return "Image";
    case AssetKind::Audio:
      return "Audio";
    case AssetKind::Font:
      return "Font";
    case AssetKind::Json:
      return "Json";
    case AssetKind::Text:
      return "Text";
    case AssetKind::Binary:
      return "Binary";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast.
  return "Binary";
}

}  // namespace engine
