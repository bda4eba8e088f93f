#pragma once
// How many account reports of each kind failed and still wait to be resent.
// Kept in the preferences so the counts survive a restart.

namespace Orvane::Framework::Update {

struct RetryData {
  int retryBanNum = 0;
  int retry20001Num = 0;
  int retryViewAdNum = 0;

  friend bool operator==(const RetryData&, const RetryData&) = default;
};

}  // namespace Orvane::Framework::Update
