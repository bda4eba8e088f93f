#pragma once
// The box cloner's states: counting down (normally or at double speed), full
// (no free platform), dropping a box, hidden for the first tutorial, and the
// tip run that drops the first two boxes after the tutorial.

enum class eBoxClonerNowState { Idle = 0, SpeedUp = 1, Full = 2, Clone = 3, Tutorial = 4, Tip = 5 };

// The member name, for logs and the automation dump; "" for an unknown value.
const char* BoxClonerNowStateName(eBoxClonerNowState state);
