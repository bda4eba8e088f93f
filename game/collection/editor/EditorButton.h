#pragma once
// One item of an editor page: a plate, a colour or a background. An item the
// player owns (a one-off item held) can be chosen: a tap runs its page's
// change handler, and a "new" marker shows while the gacha marks it new. An
// item not owned is locked and goes to the end of the list; a tap on it opens
// the gacha menu once the tutorial allows purchases, and does nothing before.
// The chosen item's graphic stands raised.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class EditorButton : public engine::Component {
 public:
  static constexpr const char* OnColor = "fffbcf";
  static constexpr const char* UnColor = "ffb2c1";
  static constexpr const char* OnLock = "919191";
  static constexpr float MOVE_UP_Y = 40;
  static constexpr float SELECT_TIME = 0.1f;
  static constexpr float NEW_MARK_Y = 116;

  std::string itemName;
  engine::Ref<engine::RectTransform> btnRectTran;  // child "Button"
  engine::Ref<engine::UI::Image> btnImage;
  engine::Ref<engine::UI::Image> lock;  // "Button/Lock"
  engine::Ref<engine::UI::Image> icon;  // "Button/Icon"
  std::function<void(EditorButton*)> btnClick;
  // Runs when the gacha menu opened from a locked item closes.
  std::function<void()> onReturnFromIAP;
  engine::Ref<engine::GameObject> animateNew;

  // Names the object Item_<itemId>, shows the icon and wires the tap.
  void Setup(const std::string& itemId, std::function<void(EditorButton*)> onChange);
  // Lock, tint and marker from the record and the gacha marks.
  void CheckStatus();
  bool IsUsable() const;
  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected);
  // The tap on the button graphic.
  void OnTap();

  static std::string ObjectName(const std::string& itemId) { return "Item_" + itemId; }

 protected:
  void Awake() override;
  // The icon of the item (by default its item sprite).
  virtual void ShowIcon();
  // The looks of the two states beyond the lock (plates tint and hide their plate when locked).
  virtual void ApplyLook(bool usable);

 private:
  void ShowNewMark(bool isNew);
  bool bound_ = false;
  bool selected_ = false;
};
