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

// The world point for the finger at the object's centre plus offset; the offset alone without an object
// or a main camera.
engine::Vector3 FingerAtInterface(engine::RectTransform* target, engine::Vector2 offset);
