#pragma once
// The states of a TouchController.

enum class TouchNowState { None = 0, Idle = 1, Drag = 2 };
