#pragma once
// A template's list of sprites as the fixed-size array a popup keeps (the
// sprites of a button's two states, of three ranks): extra sprites are left
// out, missing ones stay empty.

#include <array>
#include <cstddef>
#include <vector>

#include "content/resources/ResourceDecoders.h"

template <std::size_t N>
std::array<SpritePtr, N> SpriteArray(const std::vector<SpritePtr>& sprites) {
  std::array<SpritePtr, N> out{};
  for (std::size_t i = 0; i < N && i < sprites.size(); ++i) out[i] = sprites[i];
  return out;
}
