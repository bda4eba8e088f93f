#pragma once
// Base of every popup script. A popup is one scene object that is shown
// (activated and drawn above its siblings) and hidden (deactivated); it is
// created once and never destroyed. Popups extend Show and Hide and override
// EscapeDo to react to the back key when the game hands it to them. Opening
// and closing also do the popup's advertisements (its row in eUIList.h), and
// hiding releases the popup's entry in the popup line, so no popup has to.
//
// Lifetimes the kit keeps: a value tween started with TweenValue belongs to
// the popup and dies with it; an event-bus listener added with
// ListenUntilDestroyed and any hook registered with UndoWhenDestroyed are
// removed when the popup is destroyed, so nothing calls into a popup that is
// gone.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"
#include "framework/event/UIEventManager.h"

class GUIBase : public engine::Component {
 public:
  // Where popups park themselves, far off screen.
  static inline const engine::Vector2 HIDE_POS{10000, 0};

  ~GUIBase() override { RunTeardowns(); }

  virtual void Show();
  virtual void Hide();
  virtual void EscapeDo() {}

  bool IsOpen() const { return isOpen; }

 protected:
  // A tween of any getter/setter pair owned by this popup: it stops when the popup is destroyed.
  template <class Getter, class Setter, class Value>
  engine::Tween TweenValue(Getter getter, Setter setter, Value end, float duration) {
    return engine::Tweens::To(std::move(getter), std::move(setter), end, duration).SetTarget(this);
  }
  // Listens to the event bus until this popup is destroyed.
  void ListenUntilDestroyed(int eventType, Orvane::Framework::Event::UIEventManager::Listener listener);
  // Runs undo once when this popup is destroyed (unhooks an observer the popup registered).
  void UndoWhenDestroyed(std::function<void()> undo) { teardowns_.push_back(std::move(undo)); }

  void OnDestroy() override { RunTeardowns(); }

  bool isOpen = false;

 private:
  void RunTeardowns();

  std::vector<std::function<void()>> teardowns_;
};
