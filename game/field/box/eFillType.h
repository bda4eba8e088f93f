#pragma once
// The direction in which a CustomFillAmount mask uncovers its graphic.

enum class eFillType { DonwToUp = 0, UpToDown = 1, LeftToRight = 2, RightToLeft = 3 };
