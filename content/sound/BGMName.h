#pragma once
// Every background music track. A member's name is the name of its clip in
// the music bundle of its stage ("bgm_stage1" holds Stage1 and
// Stage1SpeedUp, "bgm_stage2" holds Stage2), so names must never change.

#include <string_view>

enum class BGMName { None = 0, Stage1 = 1, Stage1SpeedUp = 2, Stage2 = 3 };

// The member's name ("Stage1", ...); "" for a value outside the enumeration.
std::string_view ToName(BGMName bgm);
