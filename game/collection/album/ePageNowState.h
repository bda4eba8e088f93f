#pragma once
// The page turner's states: waiting, following a drag, finishing a turn.

enum class ePageNowState { Idle = 0, DragPage = 1, Turnning = 2 };
