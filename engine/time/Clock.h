#pragma once
// The clock interface and both clocks in one include, for code that picks or installs a clock:
// IClock (read "now"), SystemClock (the machine's time) and VirtualClock (frame-driven, jumpable).

#include "engine/time/IClock.h"
#include "engine/time/SystemClock.h"
#include "engine/time/VirtualClock.h"
