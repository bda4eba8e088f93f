/*
 * Fills the Text beside the component once at start, and only warns when there is none.
 */
#include "content/localization/TextAppVersion.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/device/Device.h"
#include "framework/log/OVLog.h"

void TextAppVersion::Start() {
  auto* text = gameObject()->GetComponent<engine::UI::Text>();
  if (!text) {
    Orvane::Framework::OVLog::WarnFormat("TextAppVersion on {0} has no Text beside it; no version shown",
                                         gameObject()->Name());
    return;
  }
  // The device's name is kept in AppVersion, so the field afterwards holds what is shown.
  if (AppVersion.empty()) AppVersion = Orvane::Framework::Device::Device::Instance()->GetAppVersionName();
  text->SetText(AppVersion);
}
