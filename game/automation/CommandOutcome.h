#pragma once
// What came of one script command, and what it means for the run's exit code.

#include <string>
#include <utility>

// The values are the process exit codes of a scripted run.
enum class ScriptStatus {
  Ok = 0,
  // The command could not be carried out: no drawing for a screenshot, no virtual clock to advance, a
  // wait that never ends, a file that cannot be written, the game quitting under a command.
  Failed = 1,
  // The script is wrong: an unknown command, bad arguments, an unreadable script, a path that
  // matches nothing, an expectation that compares what cannot be compared.
  BadScript = 2,
  // An expectation did not hold.
  ExpectFailed = 3,
};

struct CommandOutcome {
  ScriptStatus status = ScriptStatus::Ok;
  std::string message;  // why it did not succeed
  std::string output;   // a line the command prints (`dump -`)

  bool ok() const { return status == ScriptStatus::Ok; }
  static CommandOutcome Success(std::string output = {}) { return {ScriptStatus::Ok, {}, std::move(output)}; }
  static CommandOutcome Failure(ScriptStatus status, std::string message) {
    return {status, std::move(message), {}};
  }
};
