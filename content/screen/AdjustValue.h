#pragma once
// One fitting of the play field to the screen: how much of the world the
// camera shows and where and how large the scenery around the platform
// tower is drawn. The screen-ratio system hands these out per aspect class
// and player level; the objects that own the camera, the background, the
// tower root and the income labels apply the parts that concern them.

#include "engine/core/Math.h"

struct AdjustValue {
  // The camera's half-height in world units (its orthographic size).
  float CameraSize = 0;
  // Drawn size of the background sprite (and of the mask laid over it).
  engine::Vector2 BackSize{};
  // Local position of the platform tower's root.
  engine::Vector3 localPosition{};
  // Local position of the wooden floor under the tower.
  engine::Vector2 WoodLocPosition{};
  // Drawn size of the wooden floor sprite.
  engine::Vector2 WoodSize{};
  // Scale of the flying income labels.
  float MoneyScale = 0;

  AdjustValue() = default;
  AdjustValue(float cameraSize, engine::Vector2 backSize, engine::Vector3 localPosition,
              engine::Vector2 woodLocPosition, engine::Vector2 woodSize, float moneyScale)
      : CameraSize(cameraSize),
        BackSize(backSize),
        localPosition(localPosition),
        WoodLocPosition(woodLocPosition),
        WoodSize(woodSize),
        MoneyScale(moneyScale) {}

  friend bool operator==(const AdjustValue&, const AdjustValue&) = default;
};
