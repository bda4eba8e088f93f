#pragma once
// The popup line. Popups that become due at the same moment (new cat,
// offline earnings, level up, daily reward, starter pack) are not opened
// together: each is filed under its identity with the action that opens it,
// the first one opens after the next fixed step (never inside the call that
// filed it), and the next one opens once the open one has closed. The lowest
// identity value always goes first, whatever the order the popups were filed
// in, and a popup already waiting or open is not filed twice.
//
// The line cannot stall: an entry whose action opens nothing (no class for
// that popup yet, a template that does not read, a show that throws or that
// closes the popup again at once) is logged once and dropped, and the next
// entry gets its turn. Popups do not have to take themselves out of the line:
// the station releases an entry when its popup hides (GUIBase::Hide), and the
// station's per-frame Tick releases one whose popup stopped being open by
// any other way. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/ui/eUI.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

class UiLineUp {
 public:
  // Opens the entry's popup. Whether it did is read afterwards from the station (IsOpen).
  using Action = std::function<void()>;
  struct Entry {
    Action open;
    // The arguments the popup will be shown with, as text (for the state dump and tests).
    std::vector<std::string> arguments;
  };

  // The scheduled first action runs as a sequence of owner (the popup station).
  explicit UiLineUp(engine::Component* owner) : owner_(owner) {}

  // True while entries are waiting or open.
  bool isLiningUp = false;
  // Identity value to the entry that opens that popup.
  std::map<int, Entry> actions;

  // Files the entry unless ui has one already; the first entry of an idle line opens a fixed step later.
  void AddToLine(eUI ui, Action action, std::vector<std::string> arguments = {});
  // Drops ui's entry; the first remaining entry opens at once unless its popup is open already.
  void RemoveAction(eUI ui);
  bool IsLiningUp(eUI ui) const;

  // The popup of ui was hidden: its entry leaves the line and the next entry opens at the next Tick.
  void Release(eUI ui);
  // Once per frame: releases an entry whose popup is no longer open and opens the next one.
  void Tick();

  // The entry whose popup the line opened and waits on; None while none is open.
  eUI Showing() const { return showing_; }

 private:
  void ExecuteAction();
  engine::Sequence ExecuteAfterFixedStep();

  engine::Ref<engine::Component> owner_;
  engine::SequenceHandle pending_;
  eUI showing_ = eUI::None;
  // An action is running: a RemoveAction inside it only drops, the running pass opens what is next.
  bool executing_ = false;
};
