/*
 * Names box types through a switch without a default; a value such as 6 matches no case and yields
 * empty text.
 */
#include "framework/save/eBoxType.h"

std::string_view ToName(eBoxType type) {
  switch (type) {
    case eBoxType::None:
      return "None";
    case eBoxType::Common:
      return "Common";
    case eBoxType::Rare:
      return "Rare";
    case eBoxType::Gift:
      return "Gift";
    case eBoxType::CommonTutorial:
      return "CommonTutorial";
    case eBoxType::RareTutorial:
      return "RareTutorial";
  }
  return "";
}
