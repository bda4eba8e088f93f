/*
 * Plays script commands against a headless engine and checks what the game would notice: frames
 * run, pointer and Escape state, application notices, clock, messages and exit codes. A Harness
 * bundles the engine, the driver, its two output streams and a probe component that records the
 * input once per frame. Single commands go through the parser to the driver's Execute, while whole
 * texts go through RunScript, RunInteractive or Run. Tests that count frames or index the probe's
 * records rely on a fresh Harness, where both start from zero.
 */
#include "game/automation/AutomationDriver.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/time/GameClock.h"
#include "game/automation/Expectation.h"
#include "game/automation/ScriptParser.h"
#include "support/HeadlessEngine.h"

namespace {

// The down and up fields are true only in the frame of the change, while held covers the frames in
// between and the down frame too, but not the up frame.
struct FrameInput {
  bool down = false, held = false, up = false;
  engine::Vector2 position;
  bool backDown = false, backUp = false;
};

// Writes down what each frame's Update saw of the input, and the application notices.
class InputProbe : public engine::Component {
 public:
  std::vector<FrameInput> frames;
  std::vector<std::string> notices;

 protected:
  void Update() override {
    // One entry per Update, so the size of the list is the number of frames the probe lived
    // through and the index tells which frame it was.
    frames.push_back({engine::Input::GetPointerDown(), engine::Input::GetPointer(),
                      engine::Input::GetPointerUp(), engine::Input::pointerPosition(),
                      engine::Input::GetKeyDown(engine::KeyCode::Escape),
                      engine::Input::GetKeyUp(engine::KeyCode::Escape)});
  }
  void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { notices.push_back("quit"); }
};

// Member order matters: the engine is built first and destroyed last, since the driver works on it
// and the probe's object lives in its world. The streams likewise come before the driver that
// writes to them.
struct Harness {
  explicit Harness(engine::EngineConfig config = test::HeadlessConfig()) : engine(std::move(config)) {}
  engine::Engine engine;
  std::ostringstream out, err;
  AutomationDriver driver{engine, out, err};
  InputProbe* probe = engine::GameObject::Create("Probe")->AddComponent<InputProbe>();

  // Plays one line as a script would. A line that does not parse is reported here with the
  // parser's message, so a BadScript outcome that a test expects from Play has to come from the
  // driver itself.
  CommandOutcome Play(const std::string& line) {
    const ScriptLine parsed = ScriptParser::ParseLine(line);
    EXPECT_EQ(parsed.kind, ScriptLine::Kind::Command) << line << ": " << parsed.error;
    return driver.Execute(parsed.command);
  }
  int Script(const std::string& text) {
    std::istringstream in(text);
    // The name given here is the one that error messages put before the line number.
    return driver.RunScript(in, "test.script");
  }
  // Takes a new dump on each call, so the answer reflects the present state. Anything but a pass,
  // such as a path the dump does not have, comes back as false.
  bool DumpHolds(const char* path, CompareOp op, const char* value) {
    const CommandOutcome dump = driver.Execute(ScriptParser::ParseLine("dump -").command);
    return Expectation::Check(dump.output, path, op, value).status == ExpectResult::Status::Passed;
  }
};

// A final newline adds no empty entry, so the size is the number of lines written.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(AutomationDriverTest, WaitRunsThatManyFrames) {
  for (int frames : {0, 1, 7}) {
    // A new engine for each case, so that FramesRun() counts this wait alone.
    Harness h;
    EXPECT_TRUE(h.Play("wait " + std::to_string(frames)).ok());
    EXPECT_EQ(h.engine.FramesRun(), frames);
  }
}

TEST(AutomationDriverTest, WaitSecondsRunsUntilThatMuchGameTimePassed) {
  struct Case {
    float timeScale;
    const char* line;
    std::int64_t frames;  // at the headless 45 frames per second
  };
  // Frames needed are seconds times 45 divided by the time scale, rounded up. At scale 0.5 a frame
  // adds 1/90 s, so 2 s take 180 frames; at scale 2 it adds 2/45 s, so 1 s takes 22.5 frames and
  // the wait ends after the 23rd.
  for (const Case c :
       {Case{1, "wait 2s", 90}, Case{0.5f, "wait 2s", 180}, Case{2, "wait 1s", 23}, Case{1, "wait 0s", 0}}) {
    Harness h;
    engine::Time::SetTimeScale(c.timeScale);
    EXPECT_TRUE(h.Play(c.line).ok()) << c.line;
    EXPECT_EQ(h.engine.FramesRun(), c.frames) << c.line << " at time scale " << c.timeScale;
  }
}

TEST(AutomationDriverTest, WaitSecondsAtTimeScaleZeroGivesUpInsteadOfHanging) {
  Harness h;
  // Game time stands still at scale 0, so the wait can never be met. The driver has to give up
  // after a capped number of frames.
  engine::Time::SetTimeScale(0);
  const CommandOutcome outcome = h.Play("wait 1s");
  EXPECT_EQ(outcome.status, ScriptStatus::Failed);
  EXPECT_NE(outcome.message.find("seconds of game time"), std::string::npos) << outcome.message;
  EXPECT_EQ(h.engine.FramesRun(), AutomationDriver::kMinimumWaitCap);
}

TEST(AutomationDriverTest, AdvanceClockJumpsTheVirtualClockWithoutRunningFrames) {
  struct Case {
    const char* line;
    std::int64_t ticks;
  };
  // One case for each unit suffix. The difference must match to the tick, which also shows that
  // the clock does not move by itself between the two readings.
  for (const Case c : {Case{"advance-clock 45s", 45 * engine::TimeSpan::TicksPerSecond},
                       Case{"advance-clock 90m", 90 * engine::TimeSpan::TicksPerMinute},
                       Case{"advance-clock 3h", 3 * engine::TimeSpan::TicksPerHour},
                       Case{"advance-clock 2d", 2 * engine::TimeSpan::TicksPerDay}}) {
    Harness h;
    const engine::DateTime before = engine::GameClock().Now();
    EXPECT_TRUE(h.Play(c.line).ok()) << c.line;
    EXPECT_EQ((engine::GameClock().Now() - before).Ticks(), c.ticks) << c.line;
    EXPECT_EQ(h.engine.FramesRun(), 0);
  }
}

TEST(AutomationDriverTest, AdvanceClockFailsOnTheSystemClock) {
  // A windowed run on the system clock; the dummy video driver keeps it off any real screen.
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::EngineConfig config = test::HeadlessConfig();
  config.headless = false;
  // With headless off and no start time the engine has no virtual clock, which the assertion below
  // confirms before the command is tried.
  config.clockStart.reset();
  Harness h(config);
  ASSERT_EQ(h.engine.virtualClock(), nullptr);
  const CommandOutcome outcome = h.Play("advance-clock 2d");
  EXPECT_EQ(outcome.status, ScriptStatus::Failed);
  EXPECT_NE(outcome.message.find("system clock"), std::string::npos) << outcome.message;
  ::unsetenv("SDL_VIDEODRIVER");
}

TEST(AutomationDriverTest, TapIsADownFrameThenAnUpFrameAtThePoint) {
  Harness h;
  ASSERT_TRUE(h.Play("tap 120 340").ok());
  ASSERT_EQ(h.probe->frames.size(), 2u);
  const FrameInput& down = h.probe->frames[0];
  const FrameInput& up = h.probe->frames[1];
  EXPECT_TRUE(down.down && down.held && !down.up);
  // The pointer no longer counts as held in the frame that reports the release.
  EXPECT_TRUE(!up.down && !up.held && up.up);
  EXPECT_EQ(down.position, (engine::Vector2{120, 340}));
  EXPECT_EQ(up.position, (engine::Vector2{120, 340}));
}

TEST(AutomationDriverTest, PressHoldsThePointerUntilRelease) {
  Harness h;
  ASSERT_TRUE(h.Play("press 10 20").ok());
  ASSERT_TRUE(h.Play("wait 2").ok());
  ASSERT_TRUE(h.Play("release 30 40").ok());
  // One frame for the press, two for the wait and one for the release.
  ASSERT_EQ(h.probe->frames.size(), 4u);
  EXPECT_TRUE(h.probe->frames[0].down);
  // The waiting frames lie between the two changes: held, but neither down nor up.
  for (int i : {1, 2})
    EXPECT_TRUE(h.probe->frames[i].held && !h.probe->frames[i].down && !h.probe->frames[i].up);
  EXPECT_TRUE(h.probe->frames[3].up && !h.probe->frames[3].held);
  EXPECT_EQ(h.probe->frames[3].position, (engine::Vector2{30, 40}));
}

TEST(AutomationDriverTest, DragMovesTheHeldPointerAStepEachFrame) {
  Harness h;
  ASSERT_TRUE(h.Play("drag 0 100 100 50 4").ok());
  // Four steps from (0, 100) to (100, 50) move the pointer by (25, -12.5) each. With the down
  // frame at the start and the up frame at the end that makes six frames, and the end point
  // appears twice.
  const std::vector<engine::Vector2> positions = {{0, 100},    {25, 87.5f}, {50, 75},
                                                  {75, 62.5f}, {100, 50},   {100, 50}};
  ASSERT_EQ(h.probe->frames.size(), positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    EXPECT_EQ(h.probe->frames[i].position, positions[i]) << "frame " << i;
    EXPECT_EQ(h.probe->frames[i].down, i == 0) << "frame " << i;
    EXPECT_EQ(h.probe->frames[i].up, i + 1 == positions.size()) << "frame " << i;
  }
}

TEST(AutomationDriverTest, PointsOutsideTheWindowAreRefused) {
  // The last case starts inside the window and only its end, y 1000, lies outside. It must still
  // be refused as a whole, before the pointer goes down.
  for (const char* line : {"tap 541 10", "press 10 961", "release 600 0", "drag 10 10 10 1000"}) {
    Harness h;
    const CommandOutcome outcome = h.Play(line);
    EXPECT_EQ(outcome.status, ScriptStatus::BadScript) << line;
    EXPECT_NE(outcome.message.find("outside the 540x960 window"), std::string::npos) << outcome.message;
    EXPECT_EQ(h.engine.FramesRun(), 0) << line;
  }
}

TEST(AutomationDriverTest, BackPressesEscapeForOneFrame) {
  Harness h;
  ASSERT_TRUE(h.Play("back").ok());
  // Like a tap, the key takes two frames: one that sees it go down and one that sees it come up.
  ASSERT_EQ(h.probe->frames.size(), 2u);
  EXPECT_TRUE(h.probe->frames[0].backDown);
  EXPECT_FALSE(h.probe->frames[0].backUp);
  EXPECT_TRUE(h.probe->frames[1].backUp);
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Escape));
}

TEST(AutomationDriverTest, TapUiTapsTheCentreOfTheObjectAtThePath) {
  Harness h;
  engine::GameObject* canvas = engine::GameObject::Create("Popup Canvas");
  engine::GameObject* popup = engine::GameObject::Create("Quit", canvas->transform());
  engine::GameObject* button = engine::GameObject::Create("Yes", popup->transform());
  // Positions are local, so the offsets add up along the path. In window pixels the result is 270
  // + 70 = 340 across and 480 + 160 = 640 down.
  popup->transform()->SetLocalPosition({100, -200, 0});
  button->transform()->SetLocalPosition({-30, 40, 0});
  ASSERT_TRUE(h.Play("tap-ui Popup Canvas/Quit/Yes").ok());
  ASSERT_EQ(h.probe->frames.size(), 2u);
  EXPECT_TRUE(h.probe->frames[0].down);
  // World (70, -160) from the centre of the 540x960 window, y up.
  EXPECT_EQ(h.probe->frames[0].position, (engine::Vector2{340, 640}));
}

TEST(AutomationDriverTest, TapUiTapsTheCentreOfAnInterfaceElementAsDrawn) {
  Harness h;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* button = engine::GameObject::Create("OK", canvas->transform());
  auto* rect = button->AddComponent<engine::RectTransform>();
  // The window centre is (270, 480), so the tap lands at x 270 + 100 = 370 and y 480 - 50 = 430.
  // The size set next spreads evenly round that point and does not move it.
  rect->SetAnchoredPosition({100, 50});
  rect->SetSizeDelta({200, 100});
  ASSERT_TRUE(h.Play("tap-ui Canvas/OK").ok());
  ASSERT_FALSE(h.probe->frames.empty());
  // Centred in the 540x960 screen, moved right 100 and up 50: window pixels count from the top.
  EXPECT_EQ(h.probe->frames[0].position, (engine::Vector2{370, 430}));
}

// A button scrolled out of its list's viewport is clipped away: the finger would reach whatever lies over
// that point, so the tap is refused and names what the viewport shows; a canvas sorting on its own below
// the viewport is not clipped by it.
TEST(AutomationDriverTest, TapUiRefusesAButtonClippedAwayByAMaskAbove) {
  Harness h;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* viewport = engine::GameObject::Create("Viewport", canvas->transform());
  viewport->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 200});  // window x 70-470, y 380-580
  viewport->AddComponent<engine::UI::RectMask2D>();
  engine::GameObject* list = engine::GameObject::Create("List", viewport->transform());
  list->AddComponent<engine::RectTransform>();
  // Makes a 100 by 40 element whose centre lies at the given offset from its parent, with y
  // counted upwards.
  auto button = [&](const char* name, engine::Vector2 at, engine::GameObject* parent) {
    auto* rect = engine::GameObject::Create(name, parent->transform())->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta({100, 40});
    return rect;
  };
  // The list sits at the viewport's centre, so this one's centre is at window y 480 - 50 = 430,
  // inside 380 to 580. The next one's is at 480 - 150 = 330 and falls outside.
  button("Shown", {0, 50}, list);
  button("Above", {0, 150}, list);
  engine::GameObject* own = engine::GameObject::Create("Own", list->transform());
  own->AddComponent<engine::RectTransform>();
  own->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
  // Stands at the same point as "Above", so only the canvas between it and the viewport can
  // account for the different outcome.
  button("Sorted", {0, 150}, own);

  ASSERT_TRUE(h.Play("tap-ui Canvas//Shown").ok());
  EXPECT_EQ(h.probe->frames.back().position, (engine::Vector2{270, 430}));
  const CommandOutcome above = h.Play("tap-ui Canvas//Above");
  EXPECT_EQ(above.status, ScriptStatus::Failed);
  EXPECT_EQ(above.message,
            "tap-ui Canvas//Above: (270, 330) is clipped away by 'Viewport', which shows x 70 to 470, y 380 "
            "to 580");
  // Read after the refused tap, so the growth checked below comes from the accepted one alone.
  const auto frames = h.engine.FramesRun();
  EXPECT_TRUE(h.Play("tap-ui Canvas//Sorted").ok());
  EXPECT_GT(h.engine.FramesRun(), frames);
}

TEST(AutomationDriverTest, TapUiRefusesPathsThatMatchNothingOrAreInactive) {
  Harness h;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  engine::GameObject* hidden = engine::GameObject::Create("Hidden", canvas->transform());
  engine::GameObject::Create("Button", hidden->transform());
  hidden->SetActive(false);
  struct Case {
    const char* line;
    ScriptStatus status;
    const char* mentions;
  };
  // A path that names nothing is a mistake in the script, while an object that exists but cannot
  // be tapped now is a failure of the run. In the last case the button itself was never switched
  // off; its parent was.
  for (const Case c : {Case{"tap-ui Nowhere/Button", ScriptStatus::BadScript, "'Nowhere'"},
                       Case{"tap-ui Canvas/Missing", ScriptStatus::BadScript, "'Missing'"},
                       Case{"tap-ui Canvas/Hidden/Button", ScriptStatus::Failed, "not active"}}) {
    const CommandOutcome outcome = h.Play(c.line);
    EXPECT_EQ(outcome.status, c.status) << c.line;
    EXPECT_NE(outcome.message.find(c.mentions), std::string::npos) << outcome.message;
  }
  // All three were played on one engine, so zero here means that no refusal ran a frame.
  EXPECT_EQ(h.engine.FramesRun(), 0);
}

// ROOT//NAME finds the one active object of that name anywhere under ROOT, whatever lies between.
TEST(AutomationDriverTest, TapUiFindsTheOneActiveObjectOfANameUnderARoot) {
  Harness h;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  engine::GameObject* popup = engine::GameObject::Create("PopupQuit", canvas->transform());
  engine::GameObject* group = engine::GameObject::Create("PopupGroup", popup->transform());
  engine::GameObject* close = engine::GameObject::Create("ButtonClose", group->transform());
  close->transform()->SetLocalPosition({-30, 40, 0});
  // An inactive namesake does not count.
  engine::GameObject* old = engine::GameObject::Create("Old", popup->transform());
  engine::GameObject::Create("ButtonClose", old->transform());
  old->SetActive(false);
  // Two popups each with a close button under the canvas: ambiguous from the canvas, clear from a popup.
  engine::GameObject* other = engine::GameObject::Create("PopupTip", canvas->transform());
  engine::GameObject::Create("ButtonClose", other->transform());

  ASSERT_TRUE(h.Play("tap-ui PopupQuit//ButtonClose").ok());
  ASSERT_FALSE(h.probe->frames.empty());
  // The popup and the group add no offset, so the button's own gives x 270 - 30 = 240 and y 480 -
  // 40 = 440.
  EXPECT_EQ(h.probe->frames[0].position, (engine::Vector2{240, 440}));

  struct Case {
    const char* line;
    ScriptStatus status;
    std::vector<const char*> mentions;
  };
  // Under a known root, no match or several matches give Failed, and several are listed with their
  // full paths. An unknown root, or nothing after the double slash, gives BadScript.
  const std::vector<Case> cases = {
      {"tap-ui Canvas//ButtonClose",
       ScriptStatus::Failed,
       {"2 active objects", "Canvas/PopupQuit/PopupGroup/ButtonClose", "Canvas/PopupTip/ButtonClose"}},
      {"tap-ui PopupQuit//Missing",
       ScriptStatus::Failed,
       {"no active object is named 'Missing' under 'PopupQuit'"}},
      {"tap-ui Nowhere//ButtonClose", ScriptStatus::BadScript, {"'Nowhere'"}},
      {"tap-ui Canvas/PopupTip//", ScriptStatus::BadScript, {"one object name"}},
  };
  for (const Case& c : cases) {
    const CommandOutcome outcome = h.Play(c.line);
    EXPECT_EQ(outcome.status, c.status) << c.line;
    for (const char* mention : c.mentions)
      EXPECT_NE(outcome.message.find(mention), std::string::npos) << outcome.message;
  }
}

TEST(AutomationDriverTest, ScreenshotGoesThroughTheDrawingHook) {
  Harness h;
  const CommandOutcome without = h.Play("screenshot shot.png");
  EXPECT_EQ(without.status, ScriptStatus::Failed);
  EXPECT_EQ(without.message, "screenshot: drawing is not available in this build");

  std::vector<std::string> asked;
  bool succeed = true;
  // The handler holds asked and succeed by reference, so changing succeed further down changes its
  // next answer without installing it again.
  h.driver.SetScreenshotHandler(AutomationDriver::ScreenshotHandler([&](const std::string& file) {
    asked.push_back(file);
    return succeed;
  }));
  // The file name contains a space and must reach the handler as one piece.
  EXPECT_TRUE(h.Play("screenshot out/main screen.png").ok());
  succeed = false;
  const CommandOutcome refused = h.Play("screenshot full.png");
  EXPECT_EQ(refused.status, ScriptStatus::Failed);
  EXPECT_NE(refused.message.find("full.png"), std::string::npos);
  // Only the two calls made after the handler was installed are listed, in order.
  EXPECT_EQ(asked, (std::vector<std::string>{"out/main screen.png", "full.png"}));
}

TEST(AutomationDriverTest, DumpShowsFrameNowAndScene) {
  Harness h;
  ASSERT_TRUE(h.Play("wait 3").ok());
  const CommandOutcome dump = h.Play("dump -");
  ASSERT_TRUE(dump.ok());
  // The document has to stay on one line, because script and interactive output are read line by
  // line.
  EXPECT_EQ(dump.output.find('\n'), std::string::npos);
  EXPECT_TRUE(h.DumpHolds("frame", CompareOp::Equal, "3")) << dump.output;
  EXPECT_TRUE(h.DumpHolds("scene", CompareOp::Equal, "0")) << dump.output;
  // The virtual clock stands still while no frame runs, so a reading taken now equals the one in
  // the dump.
  EXPECT_TRUE(h.DumpHolds("now", CompareOp::Equal, engine::GameClock().Now().ToIso8601().c_str()))
      << dump.output;
}

TEST(AutomationDriverTest, DumpToAFileWritesTheSameDocument) {
  Harness h;
  // The process id keeps test processes that run side by side from sharing a file.
  const auto file =
      std::filesystem::temp_directory_path() / ("automation-dump-" + std::to_string(::getpid()) + ".json");
  ASSERT_TRUE(h.Play("wait 4").ok());
  ASSERT_TRUE(h.Play("dump " + file.string()).ok());
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Removed before the content is checked, so a wrong document leaves no file behind.
  std::filesystem::remove(file);
  EXPECT_EQ(Expectation::Check(text, "frame", CompareOp::Equal, "4").status, ExpectResult::Status::Passed)
      << text;

  const CommandOutcome unwritable = h.Play("dump /no/such/folder/dump.json");
  EXPECT_EQ(unwritable.status, ScriptStatus::Failed);
}

TEST(AutomationDriverTest, ExpectOutcomesMapToExitCodes) {
  Harness h;
  ASSERT_TRUE(h.Play("wait 2").ok());
  struct Case {
    const char* line;
    ScriptStatus status;
  };
  // An unmet comparison is ExpectFailed. A path the dump does not have, such as frames for frame,
  // is BadScript, and so is using contains on the scene value.
  for (const Case c :
       {Case{"expect frame == 2", ScriptStatus::Ok}, Case{"expect frame > 2", ScriptStatus::ExpectFailed},
        Case{"expect frames == 2", ScriptStatus::BadScript},
        Case{"expect scene contains 1", ScriptStatus::BadScript}})
    EXPECT_EQ(h.Play(c.line).status, c.status) << c.line;
  // The enum values double as process exit codes: the script tests below expect 3 and 2 as plain
  // numbers, so renumbering the enum would change what callers of a run see.
  EXPECT_EQ(static_cast<int>(ScriptStatus::ExpectFailed), 3);
  EXPECT_EQ(static_cast<int>(ScriptStatus::BadScript), 2);
}

TEST(AutomationDriverTest, PauseAndResumeReachTheComponents) {
  Harness h;
  ASSERT_TRUE(h.Play("pause").ok());
  EXPECT_TRUE(h.engine.IsPaused());
  ASSERT_TRUE(h.Play("resume").ok());
  EXPECT_FALSE(h.engine.IsPaused());
  // Each notice arrives exactly once and in the order played.
  EXPECT_EQ(h.probe->notices, (std::vector<std::string>{"pause", "resume"}));
}

TEST(AutomationDriverTest, CommandsFailOnceTheRunHasEnded) {
  engine::EngineConfig limited = test::HeadlessConfig();
  limited.frameLimit = 5;
  Harness h(limited);
  // The limit cuts the wait off halfway, and the command has to report that instead of passing
  // after 5 of its 10 frames.
  const CommandOutcome outcome = h.Play("wait 10");
  EXPECT_EQ(outcome.status, ScriptStatus::Failed);
  EXPECT_NE(outcome.message.find("the run ended at frame 5"), std::string::npos) << outcome.message;
  EXPECT_EQ(h.engine.FramesRun(), 5);

  Harness quitting;
  // The quit is requested before the tap, so the gesture has no complete run of frames to play in.
  quitting.engine.RequestQuit();
  EXPECT_EQ(quitting.Play("tap 1 1").status, ScriptStatus::Failed);
  EXPECT_FALSE(engine::Input::GetPointer()) << "a cut-off gesture leaves no pointer held";
}

TEST(AutomationDriverTest, AScriptWithABadLinePlaysNothing) {
  Harness h;
  const int code = h.Script("wait 5\n# setup\n\nwiat 3\nexpect scene == 0\n");
  EXPECT_EQ(code, 2);
  EXPECT_EQ(h.engine.FramesRun(), 0);
  EXPECT_NE(h.err.str().find("test.script line 4: 'wiat 3': unknown command 'wiat'"), std::string::npos)
      << h.err.str();
}

TEST(AutomationDriverTest, AScriptStopsAtItsFirstFailure) {
  Harness h;
  const int code = h.Script("wait 2\nexpect frame == 2\nexpect frame == 5   # wrong\nwait 10\n");
  EXPECT_EQ(code, 3);
  EXPECT_EQ(h.engine.FramesRun(), 2);
  EXPECT_NE(h.err.str().find("line 3: 'expect frame == 5   # wrong'"), std::string::npos) << h.err.str();
  EXPECT_NE(h.err.str().find("found 2"), std::string::npos) << h.err.str();
}

TEST(AutomationDriverTest, AScriptEndsAtQuitAndPrintsDumpsToTheOutput) {
  Harness h;
  // The wait after quit must not run, so one frame remains, and leaving by quit gives code 0.
  EXPECT_EQ(h.Script("wait 1\ndump -\nquit\nwait 10\n"), 0);
  EXPECT_EQ(h.engine.FramesRun(), 1);
  EXPECT_TRUE(h.driver.QuitPlayed());
  const auto lines = Lines(h.out.str());
  // Script mode prints the dump and no "ok" lines, unlike interactive mode.
  ASSERT_EQ(lines.size(), 1u) << h.out.str();
  EXPECT_EQ(Expectation::Check(lines[0], "frame", CompareOp::Equal, "1").status,
            ExpectResult::Status::Passed);
}

TEST(AutomationDriverTest, InteractiveModeAnswersEveryLineAndGoesOnAfterErrors) {
  Harness h;
  std::istringstream in("wait 2\nbogus\n\ndump -\nexpect frame == 3\nexpect frame == 2\nquit\nwait 5\n");
  const int code = h.driver.RunInteractive(in);
  const auto lines = Lines(h.out.str());
  // Seven lines are answered up to and including quit, and the dump takes two output lines, its
  // document and then its "ok", which makes eight.
  ASSERT_EQ(lines.size(), 8u) << h.out.str();
  EXPECT_EQ(lines[0], "ok");
  EXPECT_EQ(lines[1], "error: unknown command 'bogus'");
  // The answer to the blank line, which counts as a success, so whoever sends lines gets a reply
  // to each one.
  EXPECT_EQ(lines[2], "ok");
  EXPECT_EQ(Expectation::Check(lines[3], "frame", CompareOp::Equal, "2").status, ExpectResult::Status::Passed)
      << lines[3];
  EXPECT_EQ(lines[4], "ok");
  // Comparing rfind from position 0 with 0 tests for a prefix, so more text may follow.
  EXPECT_EQ(lines[5].rfind("error: expect failed: frame == 3; found 2", 0), 0u) << lines[5];
  EXPECT_EQ(lines[6], "ok");
  EXPECT_EQ(lines[7], "ok");
  // The unknown command came first and gives 2. The failed expect after it, which alone would give
  // 3, does not replace that.
  EXPECT_EQ(code, 2) << "the first failure decides the exit code";
  EXPECT_EQ(h.engine.FramesRun(), 2) << "nothing is played after quit";
}

TEST(AutomationDriverTest, RunSendsTheQuitNoticesAndReportsAMissingScript) {
  Harness h;
  EXPECT_EQ(h.driver.Run("/no/such/script.txt", std::cin), 2);
  EXPECT_NE(h.err.str().find("/no/such/script.txt"), std::string::npos);
  // The components are told of the quit even though no script line was played, so Run ends the
  // application on this path too.
  EXPECT_EQ(h.probe->notices, (std::vector<std::string>{"quit"}));
}

}  // namespace
