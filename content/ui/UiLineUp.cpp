#include "content/ui/UiLineUp.h"

#include <exception>
#include <string>

#include "content/ui/UIStation.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

namespace {

// A popup whose show failed half-way is not left on screen: it is hidden (and whatever its hide throws is
// logged too), so the player is never stuck under a broken popup.
void HideBroken(eUI ui) {
  const auto it = UIStation::collection.find(ui);
  GUIBase* popup = it == UIStation::collection.end() ? nullptr : it->second.Get();
  if (!popup || !popup->IsOpen()) return;
  try {
    popup->Hide();
  } catch (const std::exception& e) {
    OVLog::Error(
        OVLog::Format("UiLineUp: hiding {0} after its failed show threw too: {1}", ToName(ui), e.what()));
  } catch (...) {
    OVLog::Error(OVLog::Format("UiLineUp: hiding {0} after its failed show threw too", ToName(ui)));
  }
}

}  // namespace

void UiLineUp::AddToLine(eUI ui, Action action, std::vector<std::string> arguments) {
  if (ui == eUI::None || ToName(ui).empty()) {
    OVLog::Error(OVLog::Format("UiLineUp: {0} is no popup identity, nothing is filed", static_cast<int>(ui)));
    return;
  }
  actions.try_emplace(static_cast<int>(ui), Entry{std::move(action), std::move(arguments)});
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
  if (showing_ == ui) showing_ = eUI::None;
  if (executing_) return;
  if (actions.empty()) {
    isLiningUp = false;
    return;
  }
  if (!pending_.IsRunning()) ExecuteAction();
}

void UiLineUp::Release(eUI ui) {
  actions.erase(static_cast<int>(ui));
  if (showing_ == ui) showing_ = eUI::None;
  if (actions.empty() && !executing_) isLiningUp = false;
}

void UiLineUp::Tick() {
  if (executing_ || pending_.IsRunning()) return;
  if (showing_ != eUI::None) {
    if (UIStation::IsOpen(showing_)) return;
    // Closed without passing through GUIBase::Hide: released all the same.
    actions.erase(static_cast<int>(showing_));
    showing_ = eUI::None;
  }
  if (actions.empty()) {
    isLiningUp = false;
    return;
  }
  ExecuteAction();
}

bool UiLineUp::IsLiningUp(eUI ui) const { return actions.count(static_cast<int>(ui)) > 0; }

void UiLineUp::ExecuteAction() {
  if (executing_) return;
  // A popup the line opened is still up: the next one waits for it.
  if (showing_ != eUI::None && UIStation::IsOpen(showing_)) return;
  showing_ = eUI::None;
  executing_ = true;
  // The map is ordered by identity value, so its first entry is the lowest member that has one.
  while (!actions.empty()) {
    const int id = actions.begin()->first;
    const eUI ui = static_cast<eUI>(id);
    if (UIStation::IsOpen(ui)) {
      // Opened some other way already: its turn is the time it stays open.
      showing_ = ui;
      break;
    }
    // Copied, because the action may add or remove entries while it runs.
    const Action action = actions.begin()->second.open;
    std::string failure;
    try {
      if (action) action();
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "an exception that is no std::exception";
    }
    if (failure.empty() && UIStation::IsOpen(ui)) {
      showing_ = ui;
      break;
    }
    if (!failure.empty()) {
      OVLog::Error(OVLog::Format("UiLineUp: showing {0} threw ({1}); its turn in the popup line is dropped",
                                 ToName(ui), failure));
      HideBroken(ui);
    } else {
      OVLog::Warn(
          OVLog::Format("UiLineUp: {0} opened nothing; its turn in the popup line is dropped", ToName(ui)));
    }
    actions.erase(id);
  }
  if (actions.empty()) isLiningUp = false;
  executing_ = false;
}

engine::Sequence UiLineUp::ExecuteAfterFixedStep() {
  co_await engine::WaitFixedStep();
  ExecuteAction();
}
