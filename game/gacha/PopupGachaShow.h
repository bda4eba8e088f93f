#pragma once
// The reveal screen: the capsules of a draw open one at a time (GachaElement).
// A single item ends with the check button of its result; several end on the
// summary screen (PopupGachaFinal), and the skip button goes there at once. A
// draw without items closes the screen at once. The back key does nothing here.

#include <vector>

#include "content/ui/GUIBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/gacha/GachaUIData.h"

class GachaElement;

class PopupGachaShow : public GUIBase {
 public:
  static constexpr engine::Vector2 SkipButtonPosition{-15, 20};

  engine::Ref<GachaElement> Element;
  engine::Ref<engine::UI::Image> ButtonSkip;

  int NowGachaIndex = 0;
  std::vector<GachaUIData> GachaDatas;

  void Show(const std::vector<GachaUIData>& datas);
  using GUIBase::Show;
  // Presents the next item, or ends when all were presented.
  void ShowGacha();
  void Skip();
  void Hide() override;
  void EscapeDo() override {}

  bool IsSeveral() const { return GachaDatas.size() > 1; }

 protected:
  void Awake() override;

 private:
  void End();
  bool bound_ = false;
};
