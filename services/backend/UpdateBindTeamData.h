#pragma once
// Reply to a team binding request.

#include <optional>

#include "services/backend/Team.h"

namespace Orvane::Framework::Update {

struct UpdateBindTeamData {
  int code = 0;  // 0 = success
  std::optional<Team> team;

  friend bool operator==(const UpdateBindTeamData&, const UpdateBindTeamData&) = default;
};

}  // namespace Orvane::Framework::Update
