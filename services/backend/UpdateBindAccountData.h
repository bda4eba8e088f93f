#pragma once
// Reply to an account check or an account binding; the game keeps the last
// accepted one as the bound account.

#include <optional>

#include "services/backend/Account.h"

namespace Orvane::Framework::Update {

struct UpdateBindAccountData {
  static constexpr int CODE_SUCCESS = 0;
  static constexpr int CODE_NO_BINDINGS_LEFT = -2;

  int code = 0;
  std::optional<Account> account;

  friend bool operator==(const UpdateBindAccountData&, const UpdateBindAccountData&) = default;
};

}  // namespace Orvane::Framework::Update
