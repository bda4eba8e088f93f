#pragma once
// The team a new player is bound to; its invitation code and ad switch
// replace the update record's.

#include <optional>
#include <string>

#include "services/backend/InviationCode.h"

namespace Orvane::Framework::Update {

struct Team {
  std::string id;
  std::string channel;
  std::string team;
  std::optional<InviationCode> invitationCode;
  std::string remark;
  std::string realnameAuth;
  std::string adEnable;  // "1" = ads on

  friend bool operator==(const Team&, const Team&) = default;
};

}  // namespace Orvane::Framework::Update
