#pragma once
// What the backend client needs from the rest of the game: the SDK's channel
// and user ids, the login overlay's handlers for a team or account record,
// and the ad strategy's switches. The login overlay fills these in at start-up;
// a hook left empty is skipped (an empty id is sent as ""), so the client
// also works alone in tests and tools.

#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "services/backend/Account.h"
#include "services/backend/InviationCode.h"
#include "services/backend/Team.h"

struct BackendHooks {
  using InviationCode = Orvane::Framework::Update::InviationCode;
  using Team = Orvane::Framework::Update::Team;
  using Account = Orvane::Framework::Update::Account;

  engine::Delegate<std::string()> GetChannelId;
  engine::Delegate<std::string()> GetUid;
  // The login overlay's ApplyBindTeam / ApplyBindAccount; nothing = fall back to the update record.
  engine::Delegate<void(const std::optional<Team>&)> ApplyBindTeam;
  engine::Delegate<void(const std::optional<Account>&)> ApplyBindAccount;
  // The ad strategy.
  engine::Delegate<void(const std::optional<InviationCode>&)> AddInvitation;
  engine::Delegate<void(const std::string&)> SetActiveInvitation;
  engine::Delegate<void(bool)> SetEnableAd;
  engine::Delegate<void(bool)> SetBan;
  engine::Delegate<void()> RefreshLimitTimes;
};
