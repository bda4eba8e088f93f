#pragma once
// What the SDK receiver's after-login steps need from the saved record. Empty
// entries use PlayerDataSystem; tests and tools install their own. The
// login overlay, the ad manager and the strategy manager are not reached from
// here: they listen for the receiver's bus events (SDK_LOGIN, SDK_AD_RESULT).

#include "engine/core/Delegate.h"

namespace Orvane::Framework::SDK {

struct AnySDKMonoSeam {
  // True while the saved record has never completed a login.
  engine::Delegate<bool()> IsFirstLogin;
  // Marks the saved record as having logged in.
  engine::Delegate<void()> SetNotFirstLogin;
};

}  // namespace Orvane::Framework::SDK
