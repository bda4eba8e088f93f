#pragma once
// How the platform editor opens, closes and reacts to a change: normally, or
// as the second tutorial before the feature tip Editor is had.

class PlatformEditor;

class EditorMode {
 public:
  explicit EditorMode(PlatformEditor* owner) : editor(owner) {}
  virtual ~EditorMode() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The editor reports a change (an item applied, a page switched).
  virtual void Attach() = 0;
  virtual const char* Name() const = 0;

 protected:
  PlatformEditor* editor;
};
