/*
 * Opens without a follow-up action, setting the touch mask at once rather than after the slide.
 */
#include "game/collection/editor/NormalEditor.h"

#include "game/collection/editor/PlatformEditor.h"

void NormalEditor::Show() {
  editor->SlideIn({});
  PlatformEditor::UseEditorTouchMask();
}

void NormalEditor::Hide() { editor->Hide(); }
