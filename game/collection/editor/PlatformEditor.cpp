/*
 * Runs the editor panel's life: Awake wires tabs, pages and hooks once, Show opens through the
 * current mode, and Hide slides the panel down before the popup goes away. Tab taps go through
 * Switch, which keeps currPage on the page being shown and reports to the mode through Attach.
 * Selection changes arrive through PlatformEditorHook and are handed to the pages, hidden ones
 * included. SlideIn and Hide share the slide_ tween, so each kills the running one before starting
 * its own.
 */
#include "game/collection/editor/PlatformEditor.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/resources/ResourceDecoders.h"
#include "content/resources/ResourceStation.h"
#include "content/screen/DpiRatioSystem.h"
#include "content/ui/PopupRegistration.h"
#include "engine/template/TemplateFields.h"
#include "engine/tween/Tweens.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/save/eFeatureTip.h"
#include "framework/save/eTutorialStep.h"
#include "framework/utility/UsefullMethod.h"
#include "game/collection/CollectionSeams.h"
#include "game/collection/editor/NormalEditor.h"
#include "game/collection/editor/TutorialEditor.h"
#include "game/field/GameSystem.h"
#include "game/field/platform/PlatformEditorHook.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/tutorial/FingerTarget.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/analytics/AnalyticsSystem.h"

POPUP_REGISTRATION(PlatformEditor, PlatformEditor) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("thisRect", &PlatformEditor::thisRect),
      TemplateFields::Bind("bmark_platform", &PlatformEditor::bmark_platform),
      TemplateFields::Bind("bmark_platcolor", &PlatformEditor::bmark_platcolor),
      TemplateFields::Bind("bmark_background", &PlatformEditor::bmark_background),
      TemplateFields::Bind("pagePlate", &PlatformEditor::pagePlate),
      TemplateFields::Bind("pageColor", &PlatformEditor::pageColor),
      TemplateFields::Bind("pageBackground", &PlatformEditor::pageBackground),
      TemplateFields::Bind("backGround", &PlatformEditor::backGround),
      TemplateFields::Bind("close", &PlatformEditor::close),
      TemplateFields::Bind("AnimationCurveMoveUp", &PlatformEditor::AnimationCurveMoveUp),
  };
}

void PlatformEditor::UseEditorTouchMask() {
  if (GameSystem::HasInstance())
    GameSystem::Instance()->Set_P2D_Raycaster_EventMask(UsefullMethod::LAYER_EDITOR_MODE);
}

void PlatformEditor::ForEachPage(const std::function<void(BookMark&)>& f) const {
  // The three pages have different types, so the casts give the list one common element type; a
  // page that is not bound is skipped.
  for (BookMark* page : {static_cast<BookMark*>(pagePlate.Get()), static_cast<BookMark*>(pageColor.Get()),
                         static_cast<BookMark*>(pageBackground.Get())})
    if (page) f(*page);
}

// Show calls this itself, so bound_ keeps the tabs and the close button from being wired twice.
void PlatformEditor::Awake() {
  if (bound_) return;
  bound_ = true;
  // Pages get their editor pointer before anything is shown, because they report changes through
  // it. All are hidden first so that only the plate page opened below is visible.
  ForEachPage([this](BookMark& page) {
    page.editor = this;
    page.Hide();
  });
  if (auto* b = bmark_platform.Get()) b->onClick().Add([this] { Switch(pagePlate.Get()); });
  if (auto* b = bmark_platcolor.Get()) b->onClick().Add([this] { Switch(pageColor.Get()); });
  if (auto* b = bmark_background.Get()) b->onClick().Add([this] { Switch(pageBackground.Get()); });
  if (auto* b = close.Get()) b->onClick().Add(ENGINE_BIND(void(), this, PlatformEditor, SlideOut));
  if (PagePlate* plate = pagePlate.Get()) {
    currPage = plate;
    plate->Show();
    SetPanelBackground(plate);
  }
  if (engine::RectTransform* panel = thisRect.Get())
    panel->SetAnchoredPosition({panel->anchoredPosition().x, HIDE_POS_Y});
  // Show uses currMode without a null check, so a mode must exist once this has run.
  SetMode();
  // The hooks capture this editor by raw pointer, which is why OnDestroy has to reset them.
  PlatformEditorHook::isOpen = [this] { return isOpen; };
  PlatformEditorHook::CountSelected = [this](bool isSelected, Platform* platform) {
    CountSelected(isSelected, platform);
  };
  PlatformEditorHook::ClearSelected = [this] { ClearSelected(); };
}

void PlatformEditor::OnDestroy() { PlatformEditorHook::Reset(); }

void PlatformEditor::SetMode() {
  const bool normal = TutorialSystem::Instance()->HadTip(eFeatureTip::Editor);
  // Nothing changes while the current mode already matches the tip, so calling this repeatedly is
  // cheap.
  if (currMode && (std::string(currMode->Name()) == "normal") == normal) return;
  // The outgoing mode may be the very caller of this method, so it is moved aside rather than
  // destroyed. The one retired before it is destroyed by this assignment.
  retiredMode_ = std::move(currMode);
  if (normal) {
    currMode = std::make_unique<NormalEditor>(this);
  } else {
    currMode = std::make_unique<TutorialEditor>(this);
  }
}

// The order matters: wiring first, then the old slide is stopped, and the field is fitted before
// the mode brings the panel in. The editor reopens on the plate page whichever page was last used.
void PlatformEditor::Show() {
  Awake();
  AnalyticsSystem::GoToEidtMode();
  slide_.Kill();
  GUIBase::Show();
  FitFieldAbovePanel(true);
  currMode->Show();
  if (currPage != pagePlate.Get()) Switch(pagePlate.Get());
  // Switch does nothing when the plate page is already current, so scroll, layout and button
  // states are reset here in either case.
  if (PagePlate* plate = pagePlate.Get()) {
    plate->ReturnToLeft();
    plate->EditorModeLayOut();
    plate->Refresh();
  }
  ForEachPage([](BookMark& page) { page.CheckTip(); });
}

void PlatformEditor::SetPanelBackground(const BookMark* page) {
  engine::UI::Image* image = backGround.Get();
  if (!image || !page) return;
  // If the sprite cannot be loaded, the panel keeps its previous background.
  if (SpritePtr sprite =
          ResourceStation::LoadAsset<SpritePtr>(eBundle::platformeditor, page->background_spriteName()))
    image->SetSprite(std::move(sprite));
}

void PlatformEditor::Switch(BookMark* page) {
  if (!page || page == currPage) return;
  BookMark* old = currPage;
  if (old) old->Hide();
  // currPage changes before the page is shown and before Attach, so whatever reacts to the switch
  // already sees the new page.
  currPage = page;
  page->Show();
  SetPanelBackground(page);
  // Plate and colour pages share one EditorMode value, so moving between them skips the layout
  // step. Going to the background page, whose value is 2, runs it and clears the selection.
  if (!old || old->EditorMode() != page->EditorMode()) page->EditorModeLayOut();
  Attach();
}

void PlatformEditor::SlideIn(std::function<void()> action) {
  engine::RectTransform* panel = thisRect.Get();
  // Without a panel there is nothing to animate, so the action runs at once and a caller waiting
  // for it still continues.
  if (!panel) {
    if (action) action();
    return;
  }
  // The tween may outlive the panel, so its callbacks hold a Ref and test it on each use.
  engine::Ref<engine::RectTransform> ref = panel;
  slide_.Kill();
  slide_ = engine::Tweens::To([ref] { return ref ? ref->anchoredPosition() : engine::Vector2{}; },
                              [ref](engine::Vector2 p) {
                                if (ref) ref->SetAnchoredPosition(p);
                              },
                              engine::Vector2{panel->anchoredPosition().x, SHOW_POS_Y}, MOVE_DURATION)
               .SetEase(AnimationCurveMoveUp)
               .SetTarget(panel)
               .OnComplete([action = std::move(action)] {
                 if (action) action();
               });
}

void PlatformEditor::SlideOut() {
  // A second close during the slide down ends here, since Hide has already cleared isOpen.
  if (!isOpen) return;
  currMode->Hide();
  for (const char* group : {"Plate", "Color", "BackGround"}) CollectionSeams::ClearNew(group);
}

void PlatformEditor::FitFieldAbovePanel(bool open) {
  if (!GameSystem::HasInstance()) return;
  GameSystem* game = GameSystem::Instance();
  if (open) {
    coverBefore_ = game->ViewBottomCover();
    // The covered share of the screen height is (490 + 140) / height; at a height of 2100 that is
    // 0.3. A larger cover already in place wins, and the earlier value is kept for restoring on
    // close.
    const float share = (SHOW_POS_Y + TAB_RISE) / DpiRatioSystem::Resolution().y;
    game->SetViewBottomCover(std::max(coverBefore_, share));
  } else {
    game->SetViewBottomCover(coverBefore_);
  }
}

void PlatformEditor::Hide() {
  // Cleared first, so the isOpen hook already answers false while the selection is dropped and the
  // slide runs.
  isOpen = false;
  FitFieldAbovePanel(false);
  if (PlatformManager::HasInstance()) PlatformManager::Instance()->ClearSelected();
  if (GameSystem::HasInstance()) {
    GameSystem::Instance()->Set_P2D_Raycaster_EventMask(UsefullMethod::Normal_EventLayer);
    GameSystem::Instance()->HideBackMask(FADE_DURATION);
  }
  engine::RectTransform* panel = thisRect.Get();
  engine::Ref<PlatformEditor> self = this;
  slide_.Kill();
  if (panel) {
    engine::Ref<engine::RectTransform> ref = panel;
    slide_ = engine::Tweens::To([ref] { return ref ? ref->anchoredPosition() : engine::Vector2{}; },
                                [ref](engine::Vector2 p) {
                                  if (ref) ref->SetAnchoredPosition(p);
                                },
                                engine::Vector2{panel->anchoredPosition().x, HIDE_POS_Y}, MOVE_DURATION)
                 .SetTarget(panel)
                 .OnComplete([self] {
                   // The popup is hidden only after the slide. The test leaves it visible if it
                   // was reopened in the meantime, and self covers an editor destroyed before the
                   // end.
                   if (self && !self->IsOpen()) self->GUIBase::Hide();
                 });
  } else {
    GUIBase::Hide();
  }
}

// Every page hears each change, not just the visible one, so the counts are already right when the
// player switches tabs.
void PlatformEditor::CountSelected(bool isSelected, Platform* platform) {
  ForEachPage([&](BookMark& page) { page.CountSelected(isSelected, platform); });
}

void PlatformEditor::ClearSelected() {
  ForEachPage([](BookMark& page) { page.ClearSelected(); });
}

void PlatformEditor::Refresh() {
  if (currPage) currPage->Refresh();
}

void PlatformEditor::Attach() {
  if (currMode) currMode->Attach();
}

void PlatformEditor::SetSquareBtnTutorial() {
  PagePlate* plate = pagePlate.Get();
  // Index 1 of the plates table is Square, item "12020"; reordering the table would move the
  // finger to another plate.
  EditorButton* square = plate ? plate->ButtonOf(PagePlate::plates[1].item) : nullptr;
  engine::RectTransform* rect =
      square ? square->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  TutorialSystem::Instance()->ShowTutorial(eTutorialStep::e_2_ClickSquare, true,
                                           FingerAtInterface(rect, SQUARE_FINGER_OFFSET));
}

std::string PlatformEditor::DumpJson() const {
  // The ordered JSON type keeps the fields in the order written here. Counts come from the current
  // page only, so they are keyed by plate name or by colour id depending on the tab.
  nlohmann::ordered_json selected = nlohmann::ordered_json::array();
  if (PlatformManager::HasInstance())
    for (const engine::Vector2 location : PlatformManager::Instance()->Selecteds())
      selected.push_back(PlayerDataSystem::Vector2ToStringKey(location));
  nlohmann::ordered_json counts = nlohmann::ordered_json::object();
  if (currPage)
    for (const auto& [key, count] : currPage->Counts()) counts[key] = count;
  return nlohmann::ordered_json{{"open", isOpen},
                                {"mode", ModeName()},
                                {"page", currPage ? currPage->PageName() : "plate"},
                                {"selected", std::move(selected)},
                                {"counts", std::move(counts)},
                                {"background", PlayerPrefsSystem::BackGround()}}
      .dump();
}
