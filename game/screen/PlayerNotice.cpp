/*
 * Polls the player record and turns two of its states into messages in the popup line. Update
 * decides what is due, Show queues it, and TextId links each kind to its text.
 */
#include "game/screen/PlayerNotice.h"

#include <string>

#include "content/localization/LocalizationSource.h"
#include "content/ui/UIStation.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/screen/PopupTip.h"
#include "services/login/SceneLoader.h"

using Orvane::Framework::OVLog;

const char* PlayerNotice::TextId(Kind kind) {
  switch (kind) {
    case Kind::ProgressUnreadable:
      return "PlayerNotice_ProgressUnreadable";
    case Kind::CannotSave:
      return "PlayerNotice_CannotSave";
  }
  return "";
}

std::string PlayerNotice::Text(Kind kind) { return LocalizationSource::Text(TextId(kind)); }

bool PlayerNotice::Show(Kind kind) {
  if (!UIStation::Canvas<PopupTip>()) {
    OVLog::WarnFormat("PlayerNotice: no message popup for {0}", TextId(kind));
    return false;
  }
  // In the popup line, so it never opens over another popup.
  const std::string text = Text(kind);
  UIStation::Instance()->AddToLine(eUI::Tip,
                                   [text] {
                                     // The text was fixed when queued, but the popup is looked up
                                     // again here, since this runs only when its turn comes.
                                     if (PopupTip* popup = UIStation::Canvas<PopupTip>())
                                       popup->ShowTip(text, false);
                                   },
                                   {text});
  return true;
}

void PlayerNotice::Update() {
  if (SceneLoader::Initializing) return;
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  if (record->LoadFailedNotice()) {
    OVLog::Error(record->LoadFailedMessage());
    // Cleared whether or not Show succeeds, so a failed load is told at most once.
    record->ClearLoadFailedNotice();
    Show(Kind::ProgressUnreadable);
  }
  const bool failing = record->SavingFails();
  if (failing && !cannotSaveTold_) {
    OVLog::Error("PlayerNotice: progress cannot be saved right now; the player is told");
    Show(Kind::CannotSave);
  }
  // Follows the state both ways: readings of false, true, true, false, true give a notice at the
  // second and the fifth.
  cannotSaveTold_ = failing;
}
