#pragma once
// What an asset holds, as its file extension announces it. The kind decides
// which decoder a bundle hands the asset to; the extension is compared
// without regard to case so "Icon.PNG" is an image like "icon.png".

#include <string_view>

namespace engine {

enum class AssetKind { Image, Audio, Font, Json, Text, Binary };

// .png -> Image; .wav, .ogg -> Audio; .ttf, .ttc -> Font; .json -> Json; .txt, .xml -> Text; anything else
// (no extension included) -> Binary.
AssetKind AssetKindOf(std::string_view path);

// "Image", "Audio", ... for log lines.
std::string_view AssetKindName(AssetKind kind);

}  // namespace engine
