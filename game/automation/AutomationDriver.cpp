/*
 * Plays a run of the game from text commands, taken from a script file or one at a time from a
 * stream. Run picks the mode, and both modes pass lines through ScriptParser and hand the commands
 * to Execute, which calls one method per kind. Whatever needs game frames goes through Step, which
 * refuses once RunEnded is true; the caller then reports that through Ended. Gestures on named
 * objects or play field places are first turned into window pixels by CentreOnWindow and end in
 * Tap or Drag. Engine state, the Input pointer and quitPlayed_ carry over from one command to the
 * next.
 */
#include "game/automation/AutomationDriver.h"

#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/app/Engine.h"
#include "engine/app/FramePacer.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/VirtualClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/automation/AutomationDump.h"
#include "game/automation/Expectation.h"
#include "game/automation/PlayFieldLocator.h"
#include "game/automation/ScriptParser.h"

namespace {

// Shortest form: whole pixels print as scripts write them ("270", not "270.000000").
std::string Point(engine::Vector2 p) { return fmt::format("({}, {})", p.x, p.y); }

// Returns a view into the caller's text, so it is valid only as long as that text is. It serves
// the messages; the parser is given the untrimmed line.
std::string_view TrimLine(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  // A script with Windows line ends leaves a carriage return on each line after getline, so "wait
  // 3\r" is shown as "wait 3".
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
    line.remove_suffix(1);
  return line;
}

// The line as it can be shown: a NUL byte would cut the message off on most terminals and readers.
std::string Printable(std::string_view line) {
  std::string shown;
  for (const char c : line) {
    if (c == '\0') {
      shown += "\\0";
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

// The engine and both streams are held by reference and must outlive the driver.
AutomationDriver::AutomationDriver(engine::Engine& engine, std::ostream& out, std::ostream& diagnostics)
    : engine_(engine), out_(out), diagnostics_(diagnostics), providers_(engine) {}

int AutomationDriver::Run(const std::string& source, std::istream& in) {
  // The mode's result is kept until after EndRun, so the engine is shut down on each path,
  // including a script that cannot be opened and a command that failed.
  int code = 0;
  if (source == "-") {
    code = RunInteractive(in);
  } else {
    std::ifstream file(source);
    if (!file) {
      diagnostics_ << "catmerge: cannot read the script '" << source << "'\n";
      code = static_cast<int>(ScriptStatus::BadScript);
    } else {
      code = RunScript(file, source);
    }
  }
  EndRun();
  return code;
}

int AutomationDriver::RunScript(std::istream& script, std::string_view name) {
  // The text is an owned copy because getline reuses its buffer for the next line, and it is
  // needed later if the command fails.
  struct Line {
    int number;
    std::string text;
    ScriptCommand command;
  };
  // Every line is checked before the first is played: a typo at the end must not cost a whole run.
  std::vector<Line> lines;
  std::string text;
  for (int number = 1; std::getline(script, text); ++number) {
    ScriptLine parsed = ScriptParser::ParseLine(text);
    if (parsed.kind == ScriptLine::Kind::Empty) continue;
    if (parsed.kind == ScriptLine::Kind::Error) {
      diagnostics_ << "catmerge: " << name << " line " << number << ": '" << Printable(TrimLine(text))
                   << "': " << parsed.error << "\n";
      return static_cast<int>(ScriptStatus::BadScript);
    }
    lines.push_back({number, std::string(TrimLine(text)), parsed.command});
  }

  // The frame limit is not checked here: once it is reached, a command that needs a frame fails
  // through Ended, while one that needs none, such as a dump, can still succeed.
  for (const Line& line : lines) {
    const CommandOutcome outcome = Execute(line.command);
    // Output goes out before the status is looked at, and endl flushes it so that a program
    // reading through a pipe gets it at once.
    if (!outcome.output.empty()) out_ << outcome.output << std::endl;
    if (!outcome.ok()) {
      diagnostics_ << "catmerge: " << name << " line " << line.number << ": '" << line.text
                   << "': " << outcome.message << "\n";
      return static_cast<int>(outcome.status);
    }
    // Lines after a quit have been checked but are not played, and the run counts as a success.
    if (quitPlayed_) break;
  }
  return 0;
}

// Works on one line at a time, so unlike RunScript it finds a bad line only after the earlier ones
// have been played. A failure is answered on out_, not on the diagnostics stream.
int AutomationDriver::RunInteractive(std::istream& in) {
  int code = 0;
  std::string text;
  // The end of the run is tested before getline, which may block; the other way round, the driver
  // would wait for one more line after a quit.
  while (!quitPlayed_ && !RunEnded() && std::getline(in, text)) {
    const ScriptLine parsed = ScriptParser::ParseLine(text);
    // A blank or comment line sets nothing here and is answered from this default outcome.
    CommandOutcome outcome;
    if (parsed.kind == ScriptLine::Kind::Error)
      outcome = CommandOutcome::Failure(ScriptStatus::BadScript, parsed.error);
    else if (parsed.kind == ScriptLine::Kind::Command)
      outcome = Execute(parsed.command);
    if (!outcome.output.empty()) out_ << outcome.output << "\n";
    if (outcome.ok()) {
      out_ << "ok" << std::endl;
    } else {
      out_ << "error: " << outcome.message << std::endl;
      // Only the first failure sets the code: a failed expectation followed by an unreadable line
      // still returns the code of the expectation.
      if (code == 0) code = static_cast<int>(outcome.status);
    }
  }
  return code;
}

CommandOutcome AutomationDriver::Execute(const ScriptCommand& command) {
  using T = ScriptCommandType;
  // There is no default case, so a compiler that checks switches over enums can point out a
  // command type added without a case. The return below the switch catches a value that matches
  // none.
  switch (command.type) {
    case T::Wait:
      return Frames(command.frames);
    case T::WaitSeconds:
      return WaitSeconds(command.seconds);
    case T::AdvanceClock:
      return AdvanceClock(command);
    case T::Pause:
      // Pausing only sets the engine's state; its effect shows in the next Step or WaitSeconds,
      // which both ask IsPaused.
      engine_.SetPaused(true);
      return CommandOutcome::Success();
    case T::Resume:
      engine_.SetPaused(false);
      return CommandOutcome::Success();
    case T::Tap:
      return Tap(command.point, "tap");
    case T::Press:
      return Press(command.point);
    case T::Release:
      return Release(command.point);
    case T::Drag:
      return Drag(command);
    case T::TapUi:
      return TapUi(command.text);
    case T::Back:
      return Back();
    case T::Screenshot:
      return Screenshot(command.text);
    case T::Dump:
      return Dump(command.text);
    case T::Expect:
      return Expect(command);
    case T::DragCat:
      return DragCat(command);
    case T::TapPlatform:
      return TapPlatform(command.point);
    case T::TapCloner:
      return TapCloner();
    case T::Quit:
      // The flag stops the loops of RunScript and RunInteractive, while the engine's own quit
      // request is what RunEnded reads.
      quitPlayed_ = true;
      engine_.RequestQuit();
      return CommandOutcome::Success();
  }
  return CommandOutcome::Failure(ScriptStatus::BadScript, "unknown command");
}

// The frame limit is optional, and without one only a quit request ends the run. With a limit of
// 300 this turns true as soon as FramesRun reaches 300.
bool AutomationDriver::RunEnded() const {
  const auto& limit = engine_.config().frameLimit;
  return engine_.QuitRequested() || (limit && engine_.FramesRun() >= *limit);
}

// The end is checked before the pause, so a paused run that has ended also gets false. A paused
// step returns true without calling RunFrame, so callers count it like a played one.
bool AutomationDriver::Step() {
  if (RunEnded()) return false;
  if (engine_.IsPaused()) {
    // A paused app on a phone runs no frames (no play, no income); only the clock goes on.
    if (engine::VirtualClock* clock = engine_.virtualClock())
      clock->JumpForward(engine::TimeSpan::FromSeconds(1.0 / engine::Time::targetFrameRate()));
    return true;
  }
  // A scripted run is headless; it keeps the window's pace only when asked to (--realtime).
  if (engine_.IsHeadless()) engine::FramePacer::Headless().Pace(engine::Time::targetFrameRate());
  engine_.RunFrame();
  return true;
}

// Shared by the commands that need frames, so that a run cut short is a failure of the command
// that was under way.
CommandOutcome AutomationDriver::Ended(std::string_view command) const {
  return CommandOutcome::Failure(ScriptStatus::Failed,
                                 std::string(command) + ": the run ended at frame " +
                                     std::to_string(engine_.FramesRun()) +
                                     " (the game quit or the --frames limit was reached)");
}

CommandOutcome AutomationDriver::Frames(std::int64_t frames) {
  // A count of zero runs nothing and succeeds. While paused, each round moves the clock by one
  // frame's length.
  for (std::int64_t i = 0; i < frames; ++i)
    if (!Step()) return Ended("wait");
  return CommandOutcome::Success();
}

CommandOutcome AutomationDriver::WaitSeconds(double seconds) {
  // The game time measured below would stand still during a pause and the loop would run into its
  // cap, so the whole span is added to the clock in one jump.
  if (engine_.IsPaused()) {
    // No frames run while paused, so no game time passes: the clock alone moves on.
    if (RunEnded()) return Ended("wait");
    if (engine::VirtualClock* clock = engine_.virtualClock())
      clock->JumpForward(engine::TimeSpan::FromSeconds(seconds));
    return CommandOutcome::Success();
  }
  const double start = engine::Time::time();
  // At a target of 60 frames a second, 2 seconds give normal = 120 and a cap of 1200; half a
  // second gives 30, and the cap is raised from 300 to 450.
  const auto normal = static_cast<std::int64_t>(std::ceil(seconds * engine::Time::targetFrameRate()));
  const std::int64_t cap = std::max(normal * kWaitCapFactor, kMinimumWaitCap);
  // The small margin absorbs the rounding of summed frame times.
  for (std::int64_t frame = 0; engine::Time::time() - start + 1e-9 < seconds; ++frame) {
    if (frame >= cap)
      return CommandOutcome::Failure(
          ScriptStatus::Failed,
          fmt::format("wait: only {:.3f} of {} seconds of game time passed in {} frames (time scale {})",
                      engine::Time::time() - start, seconds, cap, engine::Time::timeScale()));
    if (!Step()) return Ended("wait");
  }
  return CommandOutcome::Success();
}

CommandOutcome AutomationDriver::AdvanceClock(const ScriptCommand& command) {
  // A missing virtual clock is an error here, whereas a paused wait passes over it: moving the
  // clock is all this command does.
  engine::VirtualClock* clock = engine_.virtualClock();
  if (!clock)
    return CommandOutcome::Failure(ScriptStatus::Failed,
                                   "advance-clock: this run reads the system clock; only runs with "
                                   "--headless or --clock have a clock that can be moved");
  // No frame is run, so game code sees the new time when a later command runs one.
  clock->JumpForward(command.span);
  return CommandOutcome::Success();
}

CommandOutcome AutomationDriver::CheckOnWindow(engine::Vector2 point, std::string_view command) const {
  const auto& config = engine_.config();
  // The point is in window pixels with the origin at the top left. The edges count as inside: in a
  // window 540 wide, x = 540 is accepted and x = 541 refused.
  if (point.x < 0 || point.y < 0 || point.x > static_cast<float>(config.windowWidth) ||
      point.y > static_cast<float>(config.windowHeight))
    return CommandOutcome::Failure(ScriptStatus::BadScript,
                                   std::string(command) + ": " + Point(point) + " is outside the " +
                                       std::to_string(config.windowWidth) + "x" +
                                       std::to_string(config.windowHeight) + " window");
  return CommandOutcome::Success();
}

// The command name is passed in because other commands end here as well, and their messages should
// show what the script said.
CommandOutcome AutomationDriver::Tap(engine::Vector2 point, std::string_view command) {
  if (auto bad = CheckOnWindow(point, command); !bad.ok()) return bad;
  engine::Input::PressPointer(point);
  const bool down = Step();
  // The press and the release need a frame each, or the game would never run a frame with the
  // pointer down. The release comes before the result of the first step is looked at, so the
  // pointer is not left held when the run has ended.
  engine::Input::ReleasePointer(point);
  if (!down || !Step()) return Ended(command);
  return CommandOutcome::Success();
}

// The pointer stays down afterwards, so a press, a wait and a release together make a long hold.
CommandOutcome AutomationDriver::Press(engine::Vector2 point) {
  if (auto bad = CheckOnWindow(point, "press"); !bad.ok()) return bad;
  engine::Input::PressPointer(point);
  return Step() ? CommandOutcome::Success() : Ended("press");
}

CommandOutcome AutomationDriver::Release(engine::Vector2 point) {
  if (auto bad = CheckOnWindow(point, "release"); !bad.ok()) return bad;
  engine::Input::ReleasePointer(point);
  return Step() ? CommandOutcome::Success() : Ended("release");
}

CommandOutcome AutomationDriver::Drag(const ScriptCommand& command) {
  // Both ends are checked before the pointer goes down, so a refused drag has no effect on the
  // game.
  if (auto bad = CheckOnWindow(command.point, "drag"); !bad.ok()) return bad;
  if (auto bad = CheckOnWindow(command.to, "drag"); !bad.ok()) return bad;
  engine::Input::PressPointer(command.point);
  bool running = Step();
  for (std::int64_t i = 1; running && i <= command.frames; ++i) {
    // From (100, 200) to (300, 200) in 4 frames the moves go to x = 150, 200, 250 and 300. The
    // last has t = 1, so the pointer spends a frame on the end point before it is released. With
    // zero frames the loop is skipped and nothing is divided by zero.
    const float t = static_cast<float>(i) / static_cast<float>(command.frames);
    engine::Input::MovePointer(command.point + (command.to - command.point) * t);
    running = Step();
  }
  // Released even when the run ended, so no later reader sees a pointer held forever.
  engine::Input::ReleasePointer(command.to);
  if (!running || !Step()) return Ended("drag");
  return CommandOutcome::Success();
}

// Walks from the object up through its parents, and the point must lie within each enabled mask
// met on the way. The object's own mask counts too.
CommandOutcome AutomationDriver::CheckUnclipped(engine::GameObject& object, engine::Vector2 point,
                                                std::string_view command) const {
  // A mask clips what lies below it up to a canvas that sorts on its own (which starts unclipped).
  for (engine::Transform* at = object.transform(); at; at = at->parent()) {
    engine::GameObject* holder = at->gameObject();
    const auto* canvas = holder->GetComponent<engine::Canvas>();
    // This comes before the mask test, so the masks on that canvas itself are passed over along
    // with those above it.
    if (at != object.transform() && canvas && canvas->enabled() && canvas->overrideSorting()) break;
    const auto* mask = holder->GetComponent<engine::UI::Mask>();
    const auto* rectMask = holder->GetComponent<engine::UI::RectMask2D>();
    auto* rect = holder->GetComponent<engine::RectTransform>();
    if (!rect || !((mask && mask->enabled()) || (rectMask && rectMask->enabled()))) continue;
    const engine::Rect bounds = engine::RectTransformUtility::ScreenBounds(rect);
    // Screen y grows upwards and window y downwards, so the upper screen edge, yMax, gives the
    // smaller window y. Swapping the two would make the test below refuse nearly every point.
    const engine::Vector2 topLeft =
        engine::EventSystems::EventSystem::WindowPointFromScreen({bounds.x, bounds.yMax()});
    const engine::Vector2 bottomRight =
        engine::EventSystems::EventSystem::WindowPointFromScreen({bounds.xMax(), bounds.y});
    if (point.x < topLeft.x || point.x > bottomRight.x || point.y < topLeft.y || point.y > bottomRight.y)
      return CommandOutcome::Failure(
          ScriptStatus::Failed,
          fmt::format("{}: {} is clipped away by '{}', which shows x {:.0f} to {:.0f}, y {:.0f} to {:.0f}",
                      command, Point(point), holder->Name(), topLeft.x, bottomRight.x, topLeft.y,
                      bottomRight.y));
  }
  return CommandOutcome::Success();
}

engine::Vector2 AutomationDriver::CentreOnWindow(const engine::GameObject& object) const {
  // An interface element is tapped at the centre of its rect as drawn; a world object under the main
  // camera at its screen point. Screen points have their origin at the bottom left, window pixels at the top.
  if (auto* rect = object.GetComponent<engine::RectTransform>()) {
    return engine::EventSystems::EventSystem::WindowPointFromScreen(
        engine::RectTransformUtility::ScreenBounds(rect).center());
  }
  if (engine::Camera* camera = engine::Camera::main()) {
    // A world object with a hit area is tapped at the centre of that area, where touches find it.
    engine::Vector3 point = object.transform()->position();
    // The collider may sit on a child, away from the object's own position. Its bounds give only x
    // and y, so the depth is kept from the object.
    if (const auto* collider = object.GetComponentInChildren<engine::Collider2D>()) {
      const engine::Vector2 centre = collider->bounds().center();
      point = {centre.x, centre.y, point.z};
    }
    return engine::EventSystems::EventSystem::WindowPointFromScreen(
        engine::RectTransformUtility::WorldToScreenPoint(camera, point));
  }
  // No camera and no rect: the world position read as pixels from the window's centre, y up.
  const engine::Vector3 p = object.transform()->position();
  const auto& config = engine_.config();
  // In a 540 by 960 window the world position (10, 20) becomes (280, 460).
  return {static_cast<float>(config.windowWidth) / 2 + p.x,
          static_cast<float>(config.windowHeight) / 2 - p.y};
}

namespace {

// The path of object from the scene root, for messages ("CanvasPopup/PopupQuit/PopupGroup/ButtonClose").
std::string PathOf(engine::GameObject* object) {
  std::string path = object->Name();
  for (engine::Transform* up = object->transform()->parent(); up; up = up->parent())
    path = up->gameObject()->Name() + "/" + path;
  return path;
}

// Every active object called name below root (root itself excluded), in hierarchy order.
void CollectActiveNamed(engine::Transform* root, const std::string& name,
                        std::vector<engine::GameObject*>& out) {
  for (engine::Transform* child : root->children()) {
    engine::GameObject* object = child->gameObject();
    // An inactive child is skipped with everything below it, since nothing under it can be active
    // in the hierarchy.
    if (!object->activeInHierarchy()) continue;
    if (object->Name() == name) out.push_back(object);
    // The search goes on below a match, so an object and its descendant of the same name are both
    // collected, the parent first.
    CollectActiveNamed(child, name, out);
  }
}

}  // namespace

// Splits the path, finds the target, then taps its centre. "Canvas/Popup//Close" gives the root
// name "Canvas", the child path "Popup" and the name "Close" to look for below Popup.
CommandOutcome AutomationDriver::TapUi(const std::string& path) {
  // ROOT//NAME: the one active object called NAME anywhere under ROOT, whatever the layout between.
  const auto deep = path.find("//");
  const std::string rootPath = deep == std::string::npos ? path : path.substr(0, deep);
  const auto slash = rootPath.find('/');
  const std::string rootName = rootPath.substr(0, slash);
  engine::GameObject* root = engine_.world().Find(rootName);
  if (!root)
    return CommandOutcome::Failure(ScriptStatus::BadScript,
                                   "tap-ui: no active object is named '" + rootName + "'");
  engine::GameObject* target = root;
  if (slash != std::string::npos) {
    const std::string rest = rootPath.substr(slash + 1);
    engine::Transform* found = root->transform()->Find(rest);
    if (!found)
      return CommandOutcome::Failure(ScriptStatus::BadScript,
                                     "tap-ui: '" + rootName + "' has no child at '" + rest + "'");
    target = found->gameObject();
  }
  if (deep != std::string::npos) {
    const std::string name = path.substr(deep + 2);
    // The split is at the first "//", so "A//B//C" leaves "B//C" as the name and is refused here.
    if (name.empty() || name.find('/') != std::string::npos)
      return CommandOutcome::Failure(ScriptStatus::BadScript,
                                     "tap-ui: after '//' comes one object name, not '" + name + "'");
    std::vector<engine::GameObject*> matches;
    CollectActiveNamed(target->transform(), name, matches);
    if (matches.empty())
      return CommandOutcome::Failure(
          ScriptStatus::Failed, "tap-ui: no active object is named '" + name + "' under '" + rootPath + "'");
    // Several matches are refused, because taking the first would make the tap depend on hierarchy
    // order. The full paths listed let the script's author choose a narrower root.
    if (matches.size() > 1) {
      std::string listed;
      for (engine::GameObject* match : matches) listed += (listed.empty() ? "" : ", ") + PathOf(match);
      return CommandOutcome::Failure(ScriptStatus::Failed, "tap-ui: " + std::to_string(matches.size()) +
                                                               " active objects are named '" + name +
                                                               "' under '" + rootPath + "': " + listed);
    }
    target = matches.front();
  }
  // Matches of the "//" form are active already, so this check is for a target reached by a plain
  // path.
  if (!target->activeInHierarchy())
    return CommandOutcome::Failure(ScriptStatus::Failed, "tap-ui: '" + path + "' is not active");
  // A button scrolled out of its list's view is not drawn there: a finger on that point reaches what lies
  // over it, so the tap is refused (with what the list shows, so a caller can scroll it into view).
  const engine::Vector2 point = CentreOnWindow(*target);
  if (auto clipped = CheckUnclipped(*target, point, "tap-ui " + path); !clipped.ok()) return clipped;
  return Tap(point, "tap-ui " + path);
}

// The command's two points are play field places, not pixels. They are replaced in a copy that
// keeps the frame count, and Drag then checks them against the window.
CommandOutcome AutomationDriver::DragCat(const ScriptCommand& command) {
  std::string error;
  engine::GameObject* cat = PlayFieldLocator::CatAt(command.point, error);
  if (!cat) return CommandOutcome::Failure(ScriptStatus::Failed, "drag-cat: " + error);
  engine::GameObject* target = PlayFieldLocator::PlatformAt(command.to, error);
  if (!target) return CommandOutcome::Failure(ScriptStatus::Failed, "drag-cat: " + error);
  ScriptCommand drag = command;
  // Both centres are taken before the first frame of the gesture, so the drag does not follow
  // objects that move meanwhile.
  drag.point = CentreOnWindow(*cat);
  drag.to = CentreOnWindow(*target);
  return Drag(drag);
}

CommandOutcome AutomationDriver::TapPlatform(engine::Vector2 location) {
  std::string error;
  engine::GameObject* target = PlayFieldLocator::OnPlatform(location, error);
  if (!target) return CommandOutcome::Failure(ScriptStatus::Failed, "tap-platform: " + error);
  return Tap(CentreOnWindow(*target), "tap-platform");
}

CommandOutcome AutomationDriver::TapCloner() {
  std::string error;
  engine::GameObject* target = PlayFieldLocator::ClonerTarget(error);
  if (!target) return CommandOutcome::Failure(ScriptStatus::Failed, "tap-cloner: " + error);
  // The locator can return an object that is hidden, and a tap at its place would land on whatever
  // else is there.
  if (!target->activeInHierarchy())
    return CommandOutcome::Failure(ScriptStatus::Failed, "tap-cloner: the box cloner is hidden");
  return Tap(CentreOnWindow(*target), "tap-cloner");
}

// Follows the same pattern as Tap: one frame with the key down, one after its release, and the key
// is let go even if the run has ended.
CommandOutcome AutomationDriver::Back() {
  engine::Input::PressKey(engine::KeyCode::Escape);
  const bool down = Step();
  engine::Input::ReleaseKey(engine::KeyCode::Escape);
  if (!down || !Step()) return Ended("back");
  return CommandOutcome::Success();
}

CommandOutcome AutomationDriver::Screenshot(const std::string& file) {
  if (!screenshot_)
    return CommandOutcome::Failure(ScriptStatus::Failed,
                                   "screenshot: drawing is not available in this build");
  // Stays false unless the handler returns true, so a handler that throws is reported like one
  // that could not write.
  bool written = false;
  engine::ExceptionReport::Guard([&] { written = screenshot_(file); }, "", "AutomationDriver", "screenshot");
  if (!written)
    return CommandOutcome::Failure(ScriptStatus::Failed, "screenshot: could not write '" + file + "'");
  return CommandOutcome::Success();
}

CommandOutcome AutomationDriver::Dump(const std::string& file) {
  // The JSON travels in the outcome, and the loop that called Execute prints it to out_.
  if (file == "-") return CommandOutcome::Success(AutomationDump::Build());
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << AutomationDump::Build(2) << "\n";
  // Closing flushes what is still buffered, so the check after it also catches a disk that filled
  // up at the end. A file that could not be opened shows up there too, as writes to a failed
  // stream do nothing.
  stream.close();
  if (!stream) return CommandOutcome::Failure(ScriptStatus::Failed, "dump: could not write '" + file + "'");
  return CommandOutcome::Success();
}

CommandOutcome AutomationDriver::Expect(const ScriptCommand& command) {
  // A fresh dump is built for each expectation, so it is compared with the state after the last
  // command played.
  const ExpectResult result =
      Expectation::Check(AutomationDump::Build(), command.path, command.op, command.value);
  switch (result.status) {
    case ExpectResult::Status::Passed:
      return CommandOutcome::Success();
    case ExpectResult::Status::Failed:
      return CommandOutcome::Failure(ScriptStatus::ExpectFailed, result.message);
    case ExpectResult::Status::Error:
      // Leaves the switch for the return below: an expectation that cannot be evaluated counts as
      // a mistake in the script, not as a failed one.
      break;
  }
  return CommandOutcome::Failure(ScriptStatus::BadScript, result.message);
}

void AutomationDriver::EndRun() { engine_.Shutdown(); }
