/*
 * Forwards both services as static calls on a handle copied when the object is built, so a later
 * AndroidHelper::Reset does not reach it.
 */
#include "services/sdk/android/AndroidSDK.h"

#include "engine/platform/NativeClass.h"
#include "services/sdk/android/AndroidHelper.h"

namespace Orvane::Framework::SDK {

AndroidSDK::AndroidSDK() : plugin(AndroidHelper::sdkPlugin()) {}

void AndroidSDK::SetLogLevel(int minLevel) {
  if (plugin) plugin->CallStatic("setLogLevel", minLevel);
}

void AndroidSDK::ExitGame() {
  if (plugin) plugin->CallStatic("exitGame");
}

}  // namespace Orvane::Framework::SDK
