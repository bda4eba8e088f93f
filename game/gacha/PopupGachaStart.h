#pragma once
// The machine screen, and the entry of every draw: Show(type, ids) grants the
// items at once (GachaGrant), before any animation, and presents them. The
// machine of `type` drops, shakes and sprays one capsule per item; then the
// reveal screen opens the capsules. A tap skips straight to the reveal.
// The starter pack, the daily reward and the gacha menu all draw through it.

#include <string>
#include <vector>

#include "content/ui/GUIBase.h"
#include "game/gacha/GachaUIData.h"
#include "game/gacha/eGachaMachineType.h"

class PopupGachaStart : public GUIBase {
 public:
  // Grants the items and presents them. An empty list (or an empty id in it) is no draw: nothing happens.
  static void Show(eGachaMachineType type, const std::vector<std::string>& ids);
  using GUIBase::Show;

  // The items granted by the last draw of this run, as the screens show them.
  static const std::vector<GachaUIData>& LastDraw() { return lastDraw_; }
  static void ResetForTests() { lastDraw_.clear(); }

 private:
  static inline std::vector<GachaUIData> lastDraw_;
};
