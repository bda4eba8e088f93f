#pragma once
// AndroidHelper: reads a stack-trace text in the host's "Class.Method (args)"
// form into frame records, and hands a reported failure to an Android
// crash-reporting library as a Java exception with those frames. A frame
// record holds the keys "class", "method", "file" and "line"; a frame without
// file information names its class as the file and line "0".
//
// (The phone's plug-in lookups are Orvane::Framework::SDK::AndroidHelper;
// this one lives in the global namespace.)

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/crash/NamedRegex.h"

class AndroidHelper {
 public:
  using Frame = std::map<std::string, std::string>;

  AndroidHelper() = delete;

  static inline const std::vector<std::string> StringDelimiters = {"\n"};
  static constexpr std::string_view FrameArgsRegex = R"(\s?\(.*\))";
  static inline const std::string FrameRegexWithoutFileInfo =
      std::string(R"((?<class>[^\s]+)\.(?<method>[^\s\.]+))") + std::string(FrameArgsRegex);
  static inline const std::string FrameRegexWithFileInfo =
      FrameRegexWithoutFileInfo + R"( .*[/|\\](?<file>.+):(?<line>\d+))";
  static constexpr std::string_view MonoFilenameUnknownString = "<filename unknown>";

  // The class path of the crash-reporting library's Crashlytics class.
  static constexpr std::string_view CrashlyticsClass = "com/google/firebase/crashlytics/FirebaseCrashlytics";
  // Longer lines are not read as frames (no real frame comes near it).
  static constexpr std::size_t kMaxFrameLength = 1024;

  // Uses the pattern with file information when it matches the first line
  // exactly once, else the one without when that does, else gives no frames.
  static std::vector<Frame> ParseStackTraceString(std::string_view stackTrace);
  // The frame of the first match of the pattern, or an empty record.
  static Frame ParseFrameString(std::string_view regex, std::string_view frame);

  // Passes "name : reason" with the parsed frames to the static
  // "logException" of the library's class through the native bridge. The
  // bridge carries no Java arrays, so the frames travel as one text, a line
  // "class|method|file|line" per frame, for the Java side to turn into
  // StackTraceElements. Without the class (the desktop, or no library in the
  // app) it only logs that at debug level.
  static void RecordException(const std::string& name, const std::string& reason,
                              const std::string& stackTraceString);

 private:
  static Frame ParseFrame(const NamedRegex& regex, std::string_view frame);

  static inline const NamedRegex withFileInfo_{FrameRegexWithFileInfo};
  static inline const NamedRegex withoutFileInfo_{FrameRegexWithoutFileInfo};
};
