#pragma once
// Where the tutorial finger goes to point at an interface object. The finger
// lives in the play field's world while buttons live on the interface
// canvases, whose space is screen pixels: the object's centre on the screen
// is taken through the main camera into the world, then the offset (world
// units, from the art) is added.

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

// The offset, in world units from the finger's art, that puts its tip on a
// button's middle (the gacha menu's free-draw tip gives it; the daily
// calendar's tip uses the same).
inline constexpr engine::Vector2 FINGER_TIP_ON_BUTTON{3.0520833f, 0.477083f};

// The world point for the finger at the object's centre plus offset; the offset alone without an object
// or a main camera.
engine::Vector3 FingerAtInterface(engine::RectTransform* target, engine::Vector2 offset);
