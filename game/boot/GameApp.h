#pragma once
// The game as a program: reads the command line, sets up the engine and the
// framework services, registers the scenes and runs from the start-up scene.

#include <string>
#include <vector>

class GameApp {
 public:
  // Returns the process exit code: 0 after a normal run, 2 for a bad command line; scripted
  // runs add 1 (a command could not be carried out), 2 (a bad script) and 3 (a failed expect);
  // a preview whose template or assets are missing returns 1.
  static int Main(const std::vector<std::string>& args);
};
