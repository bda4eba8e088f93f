/*
 * Counts the selected platforms by key and makes each button's highlight follow those counts.
 * CountSelected updates one button as a platform is picked or dropped, while AfterRefresh brings
 * the whole list back in line.
 */
#include "game/collection/editor/CountingPage.h"

#include "game/collection/editor/PlatformEditor.h"
#include "game/field/platform/Platform.h"

EditorButton* CountingPage::ButtonOfKey(const std::string& key) const {
  for (const auto& each : buttons)
    if (EditorButton* button = each.Get(); button && KeyOfItem(button->itemName) == key) return button;
  return nullptr;
}

void CountingPage::CountSelected(bool isSelected, Platform* platform) {
  if (!platform) return;
  const std::string key = KeyOfPlatform(*platform);
  const bool changed = isSelected ? counts.Add(key) : counts.Remove(key);
  // When the counter reports no change, the highlight is already right and the button search is
  // skipped.
  if (!changed) return;
  if (EditorButton* button = ButtonOfKey(key)) button->SetSelected(isSelected);
}

void CountingPage::ClearSelected() {
  counts.Clear();
  for (const auto& each : buttons)
    if (EditorButton* button = each.Get(); button && button->IsSelected()) button->SetSelected(false);
}

void CountingPage::AfterRefresh() {
  for (const auto& each : buttons)
    if (EditorButton* button = each.Get()) {
      const bool counted = counts.Has(KeyOfItem(button->itemName));
      if (counted != button->IsSelected()) button->SetSelected(counted);
    }
}

void CountingPage::OnChange(EditorButton* button) {
  if (!button) return;
  Apply(button->itemName);
  // The selected platforms now belong to the applied item, so their counts move to its key first;
  // AfterRefresh then reads them to move the highlight.
  counts.MoveAllTo(KeyOfItem(button->itemName));
  AfterRefresh();
  if (editor) editor->Attach();
}
