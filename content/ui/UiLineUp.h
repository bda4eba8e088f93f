#pragma once
// The popup line. Popups that become due at the same moment (new cat,
// offline earnings, level up, daily reward, starter pack) are not opened
// together: each is filed under its identity with the action that opens it,
// the first one opens after the next fixed step (never inside the call that
// filed it), and each popup removes its entry when it closes, which opens
// the next one. The lowest identity value always goes first, whatever the
// order the popups were filed in, and a popup already waiting or open is not
// filed twice. Main thread only.

#include <any>
#include <map>
#include <utility>
#include <vector>

#include "content/ui/eUI.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

class UiLineUp {
 public:
  using Action = engine::Delegate<void(const std::vector<std::any>&)>;
  using Pair = std::pair<Action, std::vector<std::any>>;

  // The scheduled first action runs as a sequence of owner (the popup station).
  explicit UiLineUp(engine::Component* owner) : owner_(owner) {}

  bool isLiningUp = false;
  // Identity value to the action that opens that popup and its arguments.
  std::map<int, Pair> actions;

  void AddToLine(eUI ui, Pair pair);
  void RemoveAction(eUI ui);
  bool IsLiningUp(eUI ui) const;

 private:
  void ExecuteAction();
  engine::Sequence ExecuteAfterFixedStep();

  engine::Ref<engine::Component> owner_;
  engine::SequenceHandle pending_;
};
