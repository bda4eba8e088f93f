#pragma once
// The version label: put it beside an engine UI Text. When it starts it shows
// AppVersion; a label left without one shows the version name the device
// reports for the app, so the label is never blank by mistake.

#include <string>

#include "engine/core/Component.h"

class TextAppVersion : public engine::Component {
 public:
  TextAppVersion() = default;
  explicit TextAppVersion(std::string appVersion) : AppVersion(std::move(appVersion)) {}

  // The text to show; "" means the device's version name.
  std::string AppVersion;

 protected:
  void Start() override;
};
