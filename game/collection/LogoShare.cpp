#include "game/collection/LogoShare.h"

#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"

void LogoShare::Show(bool show) {
  if (!show && !UIStation::IsExist(eUI::LogoShare)) return;
  LogoShare* logo = UIStation::Canvas<LogoShare>();
  if (!logo) return;
  if (show)
    logo->Show();
  else if (logo->IsOpen())
    logo->Hide();
}

POPUP_REGISTRATION(LogoShare, LogoShare) { return {}; }
