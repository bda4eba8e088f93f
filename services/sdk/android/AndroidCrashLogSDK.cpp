/*
 * Hands an exception report to the plug-in in a single call, and leaves quitProgram for the
 * plug-in to act on.
 */
#include "services/sdk/android/AndroidCrashLogSDK.h"

#include "services/sdk/android/AndroidHelper.h"
#include "services/sdk/android/PluginCall.h"

namespace Orvane::Framework::SDK {

AndroidCrashLogSDK::AndroidCrashLogSDK() : plugin(AndroidHelper::sdkPlugin()) {}

void AndroidCrashLogSDK::ReportException(int type, const std::string& name, const std::string& reason,
                                         const std::string& stackTrace, bool quitProgram) {
  // No answer comes back; if the handle is empty, the report is dropped and only an error line
  // remains.
  detail::CallPlugin(plugin, "AndroidCrashLogSDK", "reportException", type, name, reason, stackTrace,
                     quitProgram);
}

}  // namespace Orvane::Framework::SDK
