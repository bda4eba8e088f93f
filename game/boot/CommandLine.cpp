/*
 * Turns the argument list into CommandLineOptions and builds the help text. Parse walks the
 * arguments once from left to right; an option that needs a value takes the next argument, and the
 * helpers check numbers, window sizes and URLs. The first bad argument ends the walk with a
 * message and no options. Rules that join two options are checked after the walk, so their order
 * on the line does not matter.
 */
#include "game/boot/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <string_view>

#include "engine/platform/AppPaths.h"
#include "game/automation/AutomationDump.h"
#include "game/automation/ScriptParser.h"

namespace {

// True only when the whole text is one number that fits T. from_chars skips no leading spaces and
// takes no plus sign, and it reports overflow in ec. For "12x" it stops at the x, so ptr is not
// the end and the result is false, though out already holds 12.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end && !text.empty();
}

// Splits at the first small x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2",
// which ParseNumber refuses. Both sides must lie in 64 to 8192. The outputs may be written even
// when the answer is false, so a caller must not use them then.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width >= 64 &&
         height >= 64 && width <= 8192 && height <= 8192;
}

// The colon belongs to the prefix, so a bare "fake" does not match.
constexpr std::string_view kFakePluginPrefix = "fake:";
constexpr std::string_view kJvmPluginPrefix = "jvm:";

// A scheme the backend client speaks and a host after it; no spaces, which a URL never holds.
bool IsBackendUrl(const std::string& text) {
  for (std::string_view scheme : {"http://", "https://"}) {
    // rfind with position 0 looks only at the start of the text, which makes it a prefix test. It
    // compares case, so a scheme in capitals is refused.
    if (text.rfind(scheme, 0) != 0) continue;
    const std::string_view rest = std::string_view(text).substr(scheme.size());
    // A slash straight after the scheme means the host is empty. Port and path are not checked
    // here.
    return !rest.empty() && rest.front() != '/' && rest.find_first_of(" \t\r\n") == std::string_view::npos;
  }
  return false;
}

}  // namespace

namespace {

// The commands a --script plays and the top-level keys of its dump (docs/architecture.md, "Automation").
std::string ScriptHelp() {
  std::string text = "\nScript commands (one per line; each answers ok or error: ...):\n";
  for (const ScriptParser::CommandHelp& command : ScriptParser::Commands()) {
    std::string line = "  " + std::string(command.example);
    // Pads to column 38 so the meanings line up, with at least one space: a line of 12 characters
    // grows to 38, one of 42 to 43.
    line.resize(std::max<std::size_t>(line.size() + 1, 38), ' ');
    text += line + std::string(command.meaning) + "\n";
  }
  text += "Dump keys (dump -, expect PATH OP VALUE):";
  for (std::string_view key : AutomationDump::Keys()) text += " " + std::string(key);
  return text + "\n";
}

}  // namespace

// Parse does not read this text, so a new option has to be added in both places. Only the script
// part at the end follows its tables by itself.
std::string CommandLine::Usage() {
  return "Usage: catmerge [options]\n"
         "  --help                 show this help and exit\n"
         "  --headless             run without a window, as fast as possible, on a virtual clock\n"
         "  --frames N             stop after N frames\n"
         "  --seed N               seed of the random source (headless default: 1)\n"
         "  --clock ISO8601        start the virtual clock at this moment, e.g. 2026-12-23T09:00:00+08:00\n"
         "  --data-dir DIR         folder for saves, preferences and logs (default: the per-user data "
         "folder)\n"
         "  --assets DIR           folder holding APKAssets/ and Resources/ (default: beside the "
         "executable)\n"
         "  --window WxH           window size in pixels (default 540x960)\n"
         "  --lang LOC             pretend the device language is LOC (e.g. zh_TW, zh_CN, ja_JP, en_US)\n"
         "  --system-language LOC  the same as --lang\n"
         "  --defines FILE         read the build defines from FILE instead of the packaged "
         "XML/DefineConfig.xml\n"
         "  --save-files           keep the save slots as files GameSave1.dat/GameSave2.dat (development)\n"
         "  --script FILE|-        play the automation commands of FILE (or, with -, answer commands\n"
         "                         read from standard input one line at a time) and exit\n"
         "  --preview TEMPLATE     render one template (bundle/asset, or a .json file) alone, without\n"
         "                         starting the game, into the --screenshot picture, and exit\n"
         "  --screenshot FILE      where --preview writes its PNG (at the --window size)\n"
         "  --cheat                show the developer panel in the main scene (development)\n"
         "  --backend URL          the operations backend, e.g. http://127.0.0.1:8080 (default: none, the\n"
         "                         game runs offline: no update record, no team binding, no ads)\n"
         "  --plugin fake:FILE     answer the native SDK plug-in's calls from the script FILE, so the\n"
         "                         phone's code paths run on the desktop (format: FakePluginScript.md)\n"
         "  --plugin jvm:CLASSPATH run the phone's JNI binding against Java classes of the plug-in on the\n"
         "                         class path, in a Java VM of the desktop (builds with a JDK)\n"
         "  --realtime             with --headless or --script, keep to the game's frame rate on the wall\n"
         "                         clock, as a window does, instead of running as fast as possible\n"
         "  --memory-report        at the end of the run, print what the game holds in memory (peak\n"
         "                         resident set, heap, pictures by bundle, fonts, sounds) as JSON on "
         "stderr\n" +
         ScriptHelp();
}

CommandLineResult CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLineOptions options;
  // Set before the walk, so --data-dir and --assets simply replace them.
  options.engine.dataDir = engine::AppPaths::DefaultPersistentDataPath();
  options.engine.contentDir = engine::AppPaths::ExecutableDir();

  // Returns no options at all, so values stored before the error never reach the caller.
  auto fail = [](std::string message) { return CommandLineResult{std::nullopt, std::move(message)}; };

  // An option given twice keeps its last value, since each one just overwrites its field.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i on to the value, so the loop's own step then goes past it. The next argument is
    // taken as it stands, even with leading dashes, which lets --script accept a lone "-". At the
    // end of the list it returns false and leaves out untouched. arg was bound before the move and
    // still names the option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      // Only sets a flag and the walk goes on, so a bad argument after --help still gives its
      // error.
      options.showHelp = true;
    } else if (arg == "--headless") {
      options.engine.headless = true;
    } else if (arg == "--frames") {
      // Signed, so that "-5" parses and is then refused by the range test.
      std::int64_t frames = 0;
      if (!value(v) || !ParseNumber(v, frames) || frames < 0)
        return fail("--frames needs a whole number of frames, 0 or more");
      options.engine.frameLimit = frames;
    } else if (arg == "--seed") {
      // Unsigned, so from_chars itself refuses a minus sign and the full 64-bit range can be used.
      std::uint64_t seed = 0;
      if (!value(v) || !ParseNumber(v, seed)) return fail("--seed needs a whole number, 0 or more");
      options.engine.seed = seed;
    } else if (arg == "--clock") {
      if (!value(v)) return fail("--clock needs a moment such as 2026-12-23T09:00:00+08:00");
      auto moment = engine::DateTime::ParseIso8601(v);
      if (!moment) return fail("--clock: '" + v + "' is not a moment such as 2026-12-23T09:00:00+08:00");
      options.engine.clockStart = *moment;
    } else if (arg == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
      options.engine.dataDir = v;
    } else if (arg == "--assets") {
      if (!value(v) || v.empty()) return fail("--assets needs a folder");
      options.engine.contentDir = v;
    } else if (arg == "--window") {
      // Writes straight into the engine settings; a half-written size is dropped together with the
      // options on failure.
      if (!value(v) || !ParseWindowSize(v, options.engine.windowWidth, options.engine.windowHeight))
        return fail("--window needs a size such as 540x960");
    } else if (arg == "--system-language" || arg == "--lang") {
      if (!value(v) || v.empty()) return fail(arg + " needs a locale such as zh_TW");
      options.systemLanguage = v;
    } else if (arg == "--defines") {
      if (!value(v) || v.empty()) return fail("--defines needs a file");
      // Kept as a path only; parsing opens no file, so a missing one goes unnoticed here.
      options.definesFile = v;
    } else if (arg == "--cheat") {
      options.cheat = true;
    } else if (arg == "--save-files") {
      options.saveFiles = true;
    } else if (arg == "--script") {
      if (!value(v) || v.empty()) return fail("--script needs a script file, or - for standard input");
      options.script = v;
    } else if (arg == "--preview") {
      if (!value(v) || v.empty()) return fail("--preview needs a template: bundle/asset or a .json file");
      options.preview = v;
    } else if (arg == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file to write the PNG to");
      options.screenshot = v;
    } else if (arg == "--backend") {
      if (!value(v) || !IsBackendUrl(v))
        return fail("--backend needs a URL such as http://127.0.0.1:8080 (http:// or https://, a host)");
      options.backend = v;
    } else if (arg == "--plugin") {
      // Reads v by reference, so it must be called after value(v) has filled it. It cuts the
      // prefix alone: "jvm:a.jar:b.jar" gives "a.jar:b.jar". A prefix with nothing after it counts
      // as no match and ends in the error below.
      const auto after = [&v](std::string_view prefix) -> std::optional<std::string> {
        if (v.rfind(prefix, 0) != 0 || v.size() == prefix.size()) return std::nullopt;
        return v.substr(prefix.size());
      };
      if (!value(v)) return fail("--plugin needs fake:FILE or jvm:CLASSPATH");
      if (auto file = after(kFakePluginPrefix))
        options.fakePlugin = std::move(file);
      else if (auto classPath = after(kJvmPluginPrefix))
        options.jvmPluginClassPath = std::move(classPath);
      else
        return fail(
            "--plugin needs fake:FILE (a fake plug-in script) or jvm:CLASSPATH (Java plug-in classes)");
    } else if (arg == "--realtime") {
      options.realtime = true;
    } else if (arg == "--memory-report") {
      options.memoryReport = true;
    } else {
      // There are no positional arguments, so a bare word ends here too.
      return fail("unknown option '" + arg + "' (see --help)");
    }
  }
  // With the next check, this lets --preview and --screenshot appear only as a pair.
  if (options.preview && !options.screenshot) return fail("--preview needs --screenshot FILE");
  if (options.screenshot && !options.preview) return fail("--screenshot goes with --preview");
  if (options.preview && options.script) return fail("--preview and --script cannot be used together");
  if (options.fakePlugin && options.jvmPluginClassPath)
    return fail("--plugin fake: and --plugin jvm: cannot be used together: the game has one plug-in");
  return {std::move(options), {}};
}
