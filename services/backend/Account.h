#pragma once
// A backend account the player bound from the option popup: its invitation
// code and whether it is in good standing.

#include <optional>
#include <string>

#include "services/backend/InviationCode.h"

namespace Orvane::Framework::Update {

struct Account {
  static constexpr int STATE_NORMAL = 1;
  static constexpr int STATE_BANNED = 2;

  std::string id;
  std::string channel;
  std::string account;  // the account name
  std::optional<InviationCode> invitationCode;
  int state = 0;  // 1 normal, 2 banned; anything else turns ads off

  friend bool operator==(const Account&, const Account&) = default;
};

}  // namespace Orvane::Framework::Update
