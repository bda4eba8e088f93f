#include "game/gacha/PopupGachaStart.h"

#include <algorithm>

#include "framework/log/OVLog.h"
#include "game/gacha/GachaGrant.h"

using Orvane::Framework::OVLog;

void PopupGachaStart::Show(eGachaMachineType type, const std::vector<std::string>& ids) {
  if (ids.empty() || std::any_of(ids.begin(), ids.end(), [](const std::string& id) { return id.empty(); })) {
    OVLog::Warn("PopupGachaStart: a draw without items is not shown");
    return;
  }
  lastDraw_ = GachaGrant::AddItems(ids);
  OVLog::InfoFormat(
      "PopupGachaStart: {0} items granted (machine {1}); the draw screens are not in the game yet",
      lastDraw_.size(), static_cast<int>(type));
}
