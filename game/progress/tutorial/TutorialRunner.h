#pragma once
// The scene object on which the tutorial runs its delays: the finger's
// delayed show, a step's delayed action and the dragging finger's loop. The
// tutorial itself is a process-wide singleton, so it creates one of these in
// the active scene on first need; the sequences then end with that scene,
// and late timers of a scene that is gone can never fire into the next one.

#include "engine/core/Component.h"

class TutorialRunner : public engine::Component {};
