#pragma once
// Reply to an account report or a resend: only whether it was accepted.

namespace Orvane::Framework::Update {

struct UpdateCode {
  int code = 0;  // 0 = accepted

  friend bool operator==(const UpdateCode&, const UpdateCode&) = default;
};

}  // namespace Orvane::Framework::Update
