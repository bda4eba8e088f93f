#pragma once
// The new-cat popup, queued in the popup line (eUI::NewCat) when a merge
// makes a cat never owned before. It is shown with the id of the merged
// (lower) cat: the two old cats slide apart, shake and merge into the next
// cat, whose name then drops in with the check and share buttons. The first
// share of a showing grants one free gem.
//
// Around the tutorial the popup behaves by mode (see NewCatUIMode): the
// first new cat after the first tutorial (FinishedT1), the level tips
// (CheckTipMode) and afterwards (NormalMode). The mode is chosen from the
// feature tips when the popup is created.

#include <string>
#include <vector>

#include "content/ui/GUIBase.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/popups/CheckTipMode.h"
#include "game/progress/popups/FinishedT1.h"
#include "game/progress/popups/NormalMode.h"

class PopupNewCat : public GUIBase {
 public:
  static constexpr float MergeTweenTime = 0.25f;
  static inline const engine::Vector2 OldCatPosition{0, 60};
  static inline const engine::Vector2 NameGroupPosition{0, -400};
  static inline const engine::Vector2 CheckButtonPosition{230, -795};
  static inline const engine::Vector2 ShareButtonPosition{-230, -795};

  engine::Ref<engine::RectTransform> catAnchor;
  engine::Ref<engine::UI::Text> nameText;
  engine::Ref<engine::RectTransform> nameGroup;
  engine::Ref<engine::UI::Image> oldCatLeft;
  engine::Ref<engine::UI::Image> oldCatRight;
  engine::Ref<engine::ParticleSystem> mergeSmoke;
  engine::Ref<engine::ParticleSystem> star;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::UI::Button> checkButton;
  engine::Ref<engine::UI::Button> shareButton;
  engine::Ref<engine::RectTransform> gemAdd1Group;
  engine::Ref<engine::GameObject> logo;

  // Shows the next cat of id as the new one: the popup-line action of a merge (AddToLine<PopupNewCat>(id)).
  // The base Show() stays callable beside this one.
  using GUIBase::Show;
  void Show(const std::string& id);
  // Sets the level tip of the best cat's level (CatLv3 .. CatLv8); any other
  // level switches the popup to NormalMode.
  void CheckTouchTip();
  // Share button: the first share of a showing grants one free gem.
  void Share();
  void EscapeDo() override;
  // Check button and back key: the current mode's Hide.
  void OnCheck();
  // Closes the popup and leaves the popup line.
  void DoClose();
  void Hide() override;

  // Mode switches; switching to the current mode changes nothing.
  void ToFinishedT1() { currMode = &finishedT1; }
  void ToCheckTipMode() { currMode = &checkTipMode; }
  void ToNormalMode() { currMode = &normalMode; }
  NewCatUIMode* CurrMode() const { return currMode; }

  bool IsPlaying() const { return isPlaying; }
  bool IsGetGemAdd1() const { return isGetGemAdd1; }
  const std::string& NewCatID() const { return newCatID; }
  engine::GameObject* NewCatFigure() const { return newCat.Get(); }

 protected:
  void Awake() override;

 private:
  // Binds the buttons and chooses the mode from the feature tips, once.
  void Prepare();
  engine::Sequence MergeAnimation();
  void ResetShowing();
  void TakeNewCat(const std::string& next);
  void ReturnNewCat();
  void SetCaptureLook(bool capturing);

  FinishedT1 finishedT1{this};
  CheckTipMode checkTipMode{this};
  NormalMode normalMode{this};
  NewCatUIMode* currMode = &finishedT1;

  bool isGetGemAdd1 = false;
  bool isPlaying = false;
  bool bound_ = false;
  std::string newCatID;
  engine::Ref<engine::GameObject> newCat;
  engine::SequenceHandle merging_;
};
