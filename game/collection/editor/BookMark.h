#pragma once
// One page of the platform editor with its tab: the tab rises and its icon
// grows while the page is shown, and the page's horizontal list holds one
// button per item, made the first time the page shows. Pages of mode 1
// (plates, colours) let the player pick platforms on the darkened field;
// the background page (mode 2) does not.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/collection/editor/EditorButton.h"

class Platform;
class PlatformEditor;

class BookMark : public engine::Component {
 public:
  static constexpr float BookMark_HidePosY = -30.5f;
  static constexpr float BookMark_ShowPosY = -10.5f;
  static constexpr float Icon_Multiple_Scale = 0.8f;
  static constexpr float TAB_TIME = 0.1f;
  static constexpr float MASK_TIME = 0.3f;

  engine::Ref<engine::RectTransform> thisRect;  // the tab
  engine::Ref<engine::UI::Image> icon;
  engine::Ref<engine::UI::Image> tip;  // "new items" marker on the tab
  engine::Ref<engine::UI::ScrollRect> scrollRect;
  // Buttons in list order as made (locked ones move to the end of the list when shown).
  std::vector<engine::Ref<EditorButton>> buttons;
  PlatformEditor* editor = nullptr;

  virtual std::string background_spriteName() const { return ""; }
  virtual int EditorMode() const { return 1; }
  virtual bool ActiveTip() const { return false; }
  // The automation name of the page ("plate", "color", "background").
  virtual std::string PageName() const = 0;

  void Show();
  void Hide();
  void Refresh();
  void CheckTip();
  void ReturnToLeft();
  void LockScroll();
  virtual void EditorModeLayOut();
  virtual void CountSelected(bool /*isSelected*/, Platform* /*platform*/) {}
  virtual void ClearSelected() {}
  // Selected platforms per plate or colour, for the dump.
  virtual std::map<std::string, int> Counts() const { return {}; }
  EditorButton* ButtonOf(const std::string& itemId) const;
  bool IsBuilt() const { return !buttons.empty(); }

 protected:
  // Makes the buttons, then the first status check.
  virtual void Initialize() = 0;
  virtual void AfterRefresh() {}
  // Makes one button from the element under the list's content.
  EditorButton* AddButton(const std::string& element);
  void OnLockedReturn();
};
