#include "content/resources/ResourceDecoders.h"

#include <any>
#include <string>

#include "content/resources/eBundle.h"
#include "engine/assets/AssetBundle.h"
#include "engine/render/Image.h"

namespace {

using engine::Asset;
using engine::AssetBundle;
using engine::AssetKind;

// Each factory logs its own reason when the bytes do not decode; an empty result tells the bundle so.
std::any DecodeSprite(const Asset& asset) {
  // Decoded when first drawn: most of a bundle's pictures are not on screen yet, many never are.
  auto image = engine::Image::FromEncodedOnFirstUse(asset.Bytes(), asset.Name(), asset.BundleName());
  if (!image) return {};
  const engine::RectInt whole{0, 0, image->width(), image->height()};
  SpritePtr sprite =
      engine::Sprite::Create(asset.Name(), image, whole, asset.Sprite().pivot, asset.Sprite().pixelsPerUnit);
  if (!sprite) return {};
  return sprite;
}

// Music tracks play one at a time and last a minute or more: they stream from their bytes instead of being
// decoded whole (a mono 22 kHz track takes four times its file once spread to the mixer's stereo 44.1 kHz).
bool IsMusic(const Asset& asset) {
  return asset.BundleName() == ToName(eBundle::bgm_stage1) ||
         asset.BundleName() == ToName(eBundle::bgm_stage2);
}

std::any DecodeClip(const Asset& asset) {
  AudioClipPtr clip = IsMusic(asset) ? engine::AudioClip::Streamed(asset.Name(), asset.Bytes())
                                     : engine::AudioClip::FromBytes(asset.Name(), asset.Data());
  if (!clip) return {};
  return clip;
}

// The two font names of the languages may be one font file; it is then held once.
std::any DecodeFont(const Asset& asset) {
  FontPtr font = engine::Font::SharedByContent(asset.Bytes(), asset.Name());
  if (!font) return {};
  return font;
}

std::any DecodeText(const Asset& asset) {
  // The text is copied into a string of its own; an empty text gives an empty TextAsset, not an
  // empty result.
  return TextAssetPtr(std::make_shared<const TextAsset>(asset.Name(), std::string(asset.Text())));
}

void RegisterIfMissing(AssetKind kind, std::any (*decoder)(const Asset&), const char* name) {
  if (AssetBundle::HasDecoder(kind)) return;
  AssetBundle::RegisterDecoder(kind, AssetBundle::Decoder::FromFunction(decoder, name));
}

}  // namespace

std::any ResourceDecoders::Decode(const Asset& asset) {
  switch (asset.Kind()) {
    case AssetKind::Image:
      return DecodeSprite(asset);
    case AssetKind::Audio:
      return DecodeClip(asset);
    case AssetKind::Font:
      return DecodeFont(asset);
    case AssetKind::Json:
    case AssetKind::Text:
    case AssetKind::Binary:
      return DecodeText(asset);
  }
  // Reached for a kind not listed above, which gives the same empty result as a failed decode.
  return {};
}

void ResourceDecoders::EnsureRegistered() {
  RegisterIfMissing(AssetKind::Image, &DecodeSprite, "DecodeSprite");
  RegisterIfMissing(AssetKind::Audio, &DecodeClip, "DecodeClip");
  RegisterIfMissing(AssetKind::Font, &DecodeFont, "DecodeFont");
  RegisterIfMissing(AssetKind::Json, &DecodeText, "DecodeText");
  RegisterIfMissing(AssetKind::Text, &DecodeText, "DecodeText");
  RegisterIfMissing(AssetKind::Binary, &DecodeText, "DecodeText");
}
