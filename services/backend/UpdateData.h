#pragma once
// The update record the backend answers at every start: the default ad
// configuration, the ad switch, the app version under store review and the
// backend's own version number. Only `code` 1 marks a valid record.

#include <optional>
#include <string>

#include "services/backend/InviationCode.h"

namespace Orvane::Framework::Update {

struct UpdateData {
  std::string id;
  int sutype = 0;
  std::string must;
  std::string app;
  std::string notice;
  std::optional<InviationCode> invitationCode;  // the default ad configuration
  std::string realnameAuth;
  std::string adEnable;     // "1" = ads allowed
  int approvalVersion = 0;  // the app version code under store review
  std::string version;      // an integer kept as text by the backend
  std::string channel;
  int bannerInterval = 0;  // seconds between banner refreshes
  std::string jumpURL;
  std::string restartApp;
  int code = 0;  // 1 = a valid record
  std::string msg;

  friend bool operator==(const UpdateData&, const UpdateData&) = default;
};

}  // namespace Orvane::Framework::Update
