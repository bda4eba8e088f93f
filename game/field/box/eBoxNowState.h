#pragma once
// What a box is doing: lying still (a tap opens it) or moving to a new
// platform after a cat took its place (taps are ignored until it arrives).

enum class eBoxNowState { None = 0, Idle = 1, MoveToPlace = 2 };

// The member name, for logs and the automation dump; "" for an unknown value.
const char* BoxNowStateName(eBoxNowState state);
