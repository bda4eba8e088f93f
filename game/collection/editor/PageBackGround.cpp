/*
 * Builds the background buttons and keeps exactly one choice in selected_, first taken from the
 * stored preference and then moved by OnChange. Unlike the counting pages it acts on the scene,
 * not on selected platforms, so its layout step drops any platform selection.
 */
#include "game/collection/editor/PageBackGround.h"

#include "framework/prefs/PlayerPrefsSystem.h"
#include "game/collection/CollectionSeams.h"
#include "game/collection/editor/BGButton.h"
#include "game/collection/editor/PlatformEditor.h"
#include "game/field/GameSystem.h"
#include "game/field/platform/PlatformManager.h"

bool PageBackGround::ActiveTip() const { return CollectionSeams::NewItems("BackGround"); }

// Only the last character counts: "background_3" gives 3.
int PageBackGround::StoredNumber(const std::string& backgroundName) {
  if (backgroundName.empty()) return 1;
  const char last = backgroundName.back();
  return last >= '0' && last <= '9' ? last - '0' : 1;
}

void PageBackGround::Initialize() {
  for (const Background& background : bgNames) {
    auto* button = dynamic_cast<BGButton*>(AddButton("EditorButtonBG"));
    if (!button) continue;
    // Both names must be set before Setup, because Setup calls ShowIcon straight away.
    button->iconName = background.icon;
    button->backgroundName = background.name;
    button->Setup(background.item, [this](EditorButton* tapped) { OnChange(tapped); });
  }
  // The stored choice, 1-based; the first button when it is out of range.
  const int stored = PlayerPrefsSystem::BackGround();
  // A stored 3 picks index 2, while 0 or 6 falls back to index 0.
  const std::size_t index = stored >= 1 && stored <= static_cast<int>(buttons.size()) ? stored - 1 : 0;
  if (index < buttons.size() && buttons[index]) {
    selected_ = buttons[index];
    selected_->SetSelected(true);
  }
}

void PageBackGround::EditorModeLayOut() {
  if (GameSystem::HasInstance()) GameSystem::Instance()->HideBackMask(MASK_TIME);
  if (PlatformManager::HasInstance()) PlatformManager::Instance()->ClearSelected();
}

void PageBackGround::OnChange(EditorButton* button) {
  auto* background = dynamic_cast<BGButton*>(button);
  // Tapping the current choice again stops here, so nothing is stored or reported twice.
  if (!background || background == selected_.Get()) return;
  PlayerPrefsSystem::SetBackGround(StoredNumber(background->backgroundName));
  if (GameSystem::HasInstance()) GameSystem::Instance()->SetBackground(background->backgroundName);
  if (EditorButton* old = selected_.Get()) old->SetSelected(false);
  selected_ = background;
  background->SetSelected(true);
  if (editor) editor->Attach();
}
