#pragma once
// Plays the game from a script: tests and outside programs drive a run frame
// by frame through the commands ScriptParser reads (waits, clock jumps,
// pause and resume, pointer gestures, the back key, screenshots, dumps and
// expectations). The caller loads the first scene; the driver then runs
// every frame itself with Engine::RunFrame, so nothing happens between two
// commands.
//
// A script file is read whole first: a line that is not a command stops the
// run before anything has been played. Commands then run in order and the
// first one that fails ends the run; its line, its text and the reason go to
// the diagnostics stream, and the run's exit code is that of the failure
// (see ScriptStatus). In interactive mode (`--script -`) every line read
// gets one answer line, `ok` or `error: ...` (a `dump -` prints its JSON on
// the line before its `ok`; a blank or comment line gets `ok`), and the run
// goes on after an error until `quit` or the end of the input; its exit code
// is that of the first failure.
//
// Frames each command runs: `wait N` N; `wait Ns` until N seconds of game
// time have passed (at most kWaitCapFactor times the frames that takes at
// time scale 1, and at least kMinimumWaitCap frames, then it fails, so a
// paused time scale cannot hang the run); `tap` and `back` two (down, then
// up); `press` and `release` one; `drag` FRAMES + 2 (down, FRAMES moves, up);
// `tap-ui` like `tap`. `advance-clock`, `pause`, `resume`, `dump`, `expect`,
// `screenshot` and `quit` run none. While paused, waits still run frames as
// a headless run does; `advance-clock` is how a script spends time away.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "game/automation/CommandOutcome.h"
#include "game/automation/GameDumpProviders.h"
#include "game/automation/PlayFieldDumpProviders.h"
#include "game/automation/ScreenDumpProviders.h"
#include "game/automation/ScriptCommand.h"
#include "game/automation/ShopDumpProviders.h"
#include "game/collection/CollectionDumpProviders.h"
#include "game/daily/DailyDumpProviders.h"
#include "game/gacha/GachaDumpProvider.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class AutomationDriver {
 public:
  using ScreenshotHandler = engine::Delegate<bool(const std::string&)>;

  static constexpr std::int64_t kWaitCapFactor = 10;
  static constexpr std::int64_t kMinimumWaitCap = 450;

  // Answers and `dump -` go to out; the reasons of failures in file mode to diagnostics.
  AutomationDriver(engine::Engine& engine, std::ostream& out, std::ostream& diagnostics);

  // Writes a screenshot to the file and tells whether it did; the drawing layer installs it.
  void SetScreenshotHandler(ScreenshotHandler handler) { screenshot_ = std::move(handler); }

  // Plays the script file, or the interactive mode on `in` when source is "-", then sends the quit
  // notices of a normal run's end. Returns the exit code.
  int Run(const std::string& source, std::istream& in);
  // File mode over a stream; name is how diagnostics call it.
  int RunScript(std::istream& script, std::string_view name);
  int RunInteractive(std::istream& in);
  CommandOutcome Execute(const ScriptCommand& command);

  // Whether a `quit` was played.
  bool QuitPlayed() const { return quitPlayed_; }

 private:
  bool RunEnded() const;
  // Runs one frame; false (running none) once the run has ended.
  bool Step();
  CommandOutcome Ended(std::string_view command) const;
  CommandOutcome Frames(std::int64_t frames);
  CommandOutcome WaitSeconds(double seconds);
  CommandOutcome AdvanceClock(const ScriptCommand& command);
  CommandOutcome Tap(engine::Vector2 point, std::string_view command);
  CommandOutcome Press(engine::Vector2 point);
  CommandOutcome Release(engine::Vector2 point);
  CommandOutcome Drag(const ScriptCommand& command);
  CommandOutcome TapUi(const std::string& path);
  CommandOutcome DragCat(const ScriptCommand& command);
  CommandOutcome TapPlatform(engine::Vector2 location);
  CommandOutcome TapCloner();
  CommandOutcome Back();
  CommandOutcome Screenshot(const std::string& file);
  CommandOutcome Dump(const std::string& file);
  CommandOutcome Expect(const ScriptCommand& command);
  CommandOutcome CheckOnWindow(engine::Vector2 point, std::string_view command) const;
  // Fails when a mask above object (a scrolling list's viewport) clips point away.
  CommandOutcome CheckUnclipped(engine::GameObject& object, engine::Vector2 point,
                                std::string_view command) const;
  engine::Vector2 CentreOnWindow(const engine::GameObject& object) const;
  // Sends the quit notices Engine::Run sends when its loop ends.
  void EndRun();

  engine::Engine& engine_;
  std::ostream& out_;
  std::ostream& diagnostics_;
  GameDumpProviders providers_;
  PlayFieldDumpProviders playFieldProviders_;
  ShopDumpProviders shopProviders_;
  GachaDumpProvider gachaProvider_;
  ScreenDumpProviders screenProviders_;
  DailyDumpProviders dailyProviders_;
  CollectionDumpProviders collectionProviders_;
  ScreenshotHandler screenshot_;
  bool quitPlayed_ = false;
};
