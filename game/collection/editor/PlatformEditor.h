#pragma once
// The platform editor: a panel that slides up from the bottom of the main
// screen with three tabbed pages (plates, plate colours, backgrounds). On
// the plate and colour pages the player taps platforms to select them (only
// platforms and the editor take touches while it is open) and taps an item
// to give it to every selected platform; on the background page the player
// picks the scene's background. Before the feature tip Editor it runs as
// the second tutorial (TutorialEditor), after it normally (NormalEditor).
//
// While it exists it answers the platform tower's questions
// (PlatformEditorHook): whether taps select platforms, and hearing about
// every selection change.

#include <functional>
#include <memory>
#include <string>

#include "content/ui/GUIBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/editor/EditorMode.h"
#include "game/collection/editor/PageBackGround.h"
#include "game/collection/editor/PagePlate.h"
#include "game/collection/editor/PagePlateColor.h"

class Platform;

class PlatformEditor : public GUIBase {
 public:
  static constexpr float SHOW_POS_Y = 490;
  static constexpr float HIDE_POS_Y = -200;
  static constexpr float MOVE_DURATION = 0.6f;
  static constexpr float FADE_DURATION = 0.3f;
  // How far the tabs rise above the panel's top edge (the panel hangs from its top at SHOW_POS_Y).
  static constexpr float TAB_RISE = 140;
  // The tutorial finger's offset from the square plate's button.
  static constexpr engine::Vector2 SQUARE_FINGER_OFFSET{2.049167f, 1.9801f};
  // The finger's offset from the colour and background tabs.
  static constexpr engine::Vector2 BOOKMARK_PAGECOLOR_POS{2, 0};
  static constexpr engine::Vector2 BOOKMARK_PAGEBACKG_POS{2, 0};

  engine::Ref<engine::RectTransform> thisRect;
  engine::Ref<engine::UI::Button> bmark_platform;    // "ButtonPlate"
  engine::Ref<engine::UI::Button> bmark_platcolor;   // "ButtonColor"
  engine::Ref<engine::UI::Button> bmark_background;  // "ButtonBackground"
  engine::Ref<PagePlate> pagePlate;
  engine::Ref<PagePlateColor> pageColor;
  engine::Ref<PageBackGround> pageBackground;
  engine::Ref<engine::UI::Image> backGround;
  engine::Ref<engine::UI::Button> close;  // "ButtonClose"
  engine::AnimationCurve AnimationCurveMoveUp;
  BookMark* currPage = nullptr;
  std::unique_ptr<EditorMode> currMode;

  void Show() override;
  void Hide() override;
  void EscapeDo() override { SlideOut(); }
  void Switch(BookMark* page);
  void SlideIn(std::function<void()> action);
  // The close button: the mode's close, then the gacha's new marks of the three groups are dropped.
  void SlideOut();
  void CountSelected(bool isSelected, Platform* platform);
  void ClearSelected();
  void Refresh();
  void Attach();
  // Normal once the feature tip Editor is had, the tutorial before.
  void SetMode();
  // Points the tutorial finger at the square plate's button (step e_2_ClickSquare).
  void SetSquareBtnTutorial();
  // The play field's touch filter for the editor: only platforms and editor pieces.
  static void UseEditorTouchMask();
  // The automation dump's "editor" entry.
  std::string DumpJson() const;
  const char* ModeName() const { return currMode ? currMode->Name() : "normal"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetPanelBackground(const BookMark* page);
  // While open the field is fitted above the panel and its tabs, so every platform can be tapped.
  void FitFieldAbovePanel(bool open);
  void ForEachPage(const std::function<void(BookMark&)>& f) const;
  bool bound_ = false;
  // The mode replaced while one of its own calls runs stays alive until the next change.
  std::unique_ptr<EditorMode> retiredMode_;
  engine::Tween slide_;
  float coverBefore_ = 0;
};
