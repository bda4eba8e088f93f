#include "content/ui/UiLineUp.h"

#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

void UiLineUp::AddToLine(eUI ui, Pair pair) {
  actions.try_emplace(static_cast<int>(ui), std::move(pair));
  if (isLiningUp) return;
  isLiningUp = true;
  engine::Component* owner = owner_.Get();
  if (!owner) {
    OVLog::Error("UiLineUp: the popup station is gone, the popup line cannot open anything");
    return;
  }
  // A schedule left over from a line that emptied before it ran must not open a second popup.
  pending_.Cancel();
  pending_ = owner->StartSequence(ExecuteAfterFixedStep());
}

void UiLineUp::RemoveAction(eUI ui) {
  actions.erase(static_cast<int>(ui));
  if (!actions.empty()) {
    ExecuteAction();
  } else {
    isLiningUp = false;
  }
}

bool UiLineUp::IsLiningUp(eUI ui) const { return actions.count(static_cast<int>(ui)) > 0; }

void UiLineUp::ExecuteAction() {
  if (actions.empty()) return;
  // The map is ordered by identity value, so its first entry is the lowest member that has one.
  // Copied, because the action may add or remove entries while it runs.
  const Pair first = actions.begin()->second;
  if (first.first) first.first(first.second);
}

engine::Sequence UiLineUp::ExecuteAfterFixedStep() {
  co_await engine::WaitFixedStep();
  ExecuteAction();
}
