#pragma once
// How the new-cat popup behaves around the tutorial: what it does when it
// shows a cat and how it closes. The popup holds one object of each mode and
// points at the current one.

#include <string>

class PopupNewCat;

class NewCatUIMode {
 public:
  explicit NewCatUIMode(PopupNewCat* popup) : popup(popup) {}
  virtual ~NewCatUIMode() = default;

  virtual void Show(const std::string& /*id*/) {}
  virtual void Hide() = 0;

 protected:
  PopupNewCat* popup;
};
