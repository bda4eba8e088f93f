#pragma once
// Turns the assets of the game's bundles into the objects the game uses, one
// decoder per asset kind plugged into engine::AssetBundle: pictures become
// sprites (the whole picture, with the pivot and pixels per unit of its
// sprite sidecar), sounds become audio clips, fonts become fonts, and JSON,
// plain text and other files become text assets (tables and templates are
// made from their text by the resource station). The aliases below are the
// types the decoders make, and so the types to ask the resource station for.

#include <any>
#include <memory>

#include "content/resources/TextAsset.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

using SpritePtr = std::shared_ptr<const engine::Sprite>;
using AudioClipPtr = std::shared_ptr<engine::AudioClip>;
using FontPtr = std::shared_ptr<engine::Font>;
using TextAssetPtr = std::shared_ptr<const TextAsset>;

class ResourceDecoders {
 public:
  // Registers a decoder for every kind that has none yet. A decoder someone
  // registered before (a test's stand-in) is left in place.
  static void EnsureRegistered();
  // What the game's decoder for the asset's kind makes of it; empty (logged by the decoder) when it does
  // not decode.
  static std::any Decode(const engine::Asset& asset);
};
