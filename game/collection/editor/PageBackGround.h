#pragma once
// The background page: five backgrounds (items 14010 .. 14050). Choosing one
// stores its number in the "BackGround" preference and shows it at once; the
// stored choice is the selected button when the page is first built.

#include <array>
#include <string>

#include "game/collection/editor/BookMark.h"

class PageBackGround : public BookMark {
 public:
  struct Background {
    const char* icon;
    const char* name;
    const char* item;
  };
  static constexpr std::array<Background, 5> bgNames = {{
      {"button_bg_01", "background_1", "14010"},
      {"button_bg_02", "background_2", "14020"},
      {"button_bg_03", "background_3", "14030"},
      {"button_bg_04", "background_4", "14040"},
      {"button_bg_05", "background_5", "14050"},
  }};

  std::string background_spriteName() const override { return "patterns_3"; }
  int EditorMode() const override { return 2; }
  bool ActiveTip() const override;
  std::string PageName() const override { return "background"; }
  void EditorModeLayOut() override;
  // The number a background name stores: its last character, 1 when that is no digit.
  static int StoredNumber(const std::string& backgroundName);
  void OnChange(EditorButton* button);

 protected:
  void Initialize() override;

 private:
  engine::Ref<EditorButton> selected_;
};
