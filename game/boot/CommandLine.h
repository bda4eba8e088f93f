#pragma once
// The game's command line. Parsing never exits the process: it returns the
// options, or a one-line error for the caller to print.

#include <optional>
#include <string>
#include <vector>

#include "engine/app/EngineConfig.h"

struct CommandLineOptions {
  engine::EngineConfig engine;
  bool showHelp = false;
  std::optional<std::string> systemLanguage;  // locale name overriding the device language
  // Automation script to play instead of running freely; "-" reads commands from standard input.
  std::optional<std::string> script;
  // Build defines file to read instead of the packaged one.
  std::optional<std::string> definesFile;
  // Keep the two save slots in files in the data folder instead of the preferences (development).
  bool saveFiles = false;
  // Template to render alone instead of playing: "bundle/asset" or a .json file (needs screenshot).
  std::optional<std::string> preview;
  // Where the preview's picture is written.
  std::optional<std::string> screenshot;
  // Show the developer panel (experience, items, money and gems at the press of a button).
  bool cheat = false;
  // The operations backend, "http://host[:port][/base]"; none means the game runs offline.
  std::optional<std::string> backend;
  // The script of the fake native plug-in (from "--plugin fake:FILE"), so the phone's code paths run.
  std::optional<std::string> fakePlugin;
  // The class path of Java stand-ins of the plug-in (from "--plugin jvm:CLASSPATH"): the phone's JNI
  // binding runs against them in the desktop's Java VM.
  std::optional<std::string> jvmPluginClassPath;
  // A headless run keeps to the target frame rate on the wall clock, as a window does.
  bool realtime = false;
  // Print what the game holds in memory at the end of the run (see MemoryReport).
  bool memoryReport = false;
};

struct CommandLineResult {
  std::optional<CommandLineOptions> options;
  std::string error;  // set when options is empty
};

class CommandLine {
 public:
  static CommandLineResult Parse(const std::vector<std::string>& args);
  static std::string Usage();
};
