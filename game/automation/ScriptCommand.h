#pragma once
// One parsed line of an automation script: which command, and its arguments
// already checked and converted (frames, seconds, a clock jump, window
// pixels, a path or file, an expectation). Only the fields of its type are
// meaningful; the rest keep their defaults.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/time/TimeSpan.h"

enum class ScriptCommandType {
  Wait,         // frames
  WaitSeconds,  // seconds of game time
  AdvanceClock,
  Pause,
  Resume,
  Tap,
  Press,
  Release,
  Drag,
  TapUi,
  Back,
  Screenshot,
  Dump,
  Expect,
  Quit,
  DragCat,      // grid locations: drag the cat at one platform onto another
  TapPlatform,  // grid location: tap what stands on that platform
  TapCloner,
};

// How `expect` compares the value it found with the one the script gives.
enum class CompareOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Contains, NotContains };

struct ScriptCommand {
  // A drag without a frame count moves over this many frames.
  static constexpr int kDefaultDragFrames = 10;

  ScriptCommandType type = ScriptCommandType::Wait;
  std::int64_t frames = 0;  // Wait; Drag: frames spent moving
  double seconds = 0;       // WaitSeconds
  engine::TimeSpan span;    // AdvanceClock
  engine::Vector2 point;  // Tap, Press, Release; Drag: where it starts; DragCat, TapPlatform: a grid location
  engine::Vector2 to;     // Drag: where it ends; DragCat: the target grid location
  std::string text;       // TapUi: hierarchy path; Screenshot, Dump: file ("-" for Dump: output)
  std::string path;       // Expect: dotted path into the dump
  CompareOp op = CompareOp::Equal;  // Expect
  std::string value;                // Expect: the value as written (quotes kept)
};
