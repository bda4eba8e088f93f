#pragma once
// The power-up state popup, opened from the main screen's state button: one
// row per power-up (box time, box level, max away) with its icon, level, and
// the count display. The icon of a power-up not yet drawn is a black
// silhouette and cannot be opened; any other opens the power-up info popup.
// The gacha button leads to the gacha menu.

#include <array>
#include <string_view>

#include "content/ui/GUIBase.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class PopupState : public GUIBase {
 public:
  struct Row {
    engine::Ref<engine::UI::Image> icon;
    engine::Ref<engine::UI::Text> level;
    engine::Ref<engine::UI::Slider> slider;
    engine::Ref<engine::UI::Text> count;
  };
  // The rows' items, in row order: box time, box level, max away.
  static constexpr std::array<std::string_view, 3> RowItems = {"19012", "19013", "19011"};

  std::array<Row, 3> rows;
  // Grows in when the popup shows.
  engine::Ref<engine::RectTransform> panel;
  engine::Ref<engine::UI::Button> gachaButton;
  engine::Ref<engine::UI::Button> closeButton;

  void Show() override;
  void Hide() override;
  void EscapeDo() override;
  // Fills the three rows from the item counts.
  void Refresh();
  // A tap on row's icon: opens the info popup unless the power-up is at level 0.
  void ClickIcon(int row);
  void ClickGacha();
  void DoClose();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool bound_ = false;
};
