/*
 * Maps a track to its clip name by a switch; unlisted values give an empty view.
 */
#include "content/sound/BGMName.h"

std::string_view ToName(BGMName bgm) {
  switch (bgm) {
    case BGMName::None:
      return "None";
    case BGMName::Stage1:
      return "Stage1";
    case BGMName::Stage1SpeedUp:
      return "Stage1SpeedUp";
    case BGMName::Stage2:
      return "Stage2";
  }
  return {};
}
