#pragma once
// Why rewarded videos are cooling down. The value is stored in the
// preferences ("NewAppAdCoolType"), so the numbers must not change.

enum class AdCoolType : int {
  None = 0,
  Limit = 1,  // the last video was closed too soon after it was asked for
  Ad = 2,     // the ad supplier answered error 20001
};
