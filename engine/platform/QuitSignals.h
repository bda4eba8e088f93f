#pragma once
// SIGTERM and SIGINT as a request to quit, in every mode: a phone's system
// ends an app with a notice, and a desktop run stopped from the terminal or
// by a supervisor must save and close the same way instead of dying mid-frame.
// The handler only records the signal; the frame loop and the script driver
// see it through Received() (Engine::QuitRequested) and end the run normally.
// A blocking read of the script from standard input returns when a signal
// arrives, so an interactive run stops too.

namespace engine {

class QuitSignals {
 public:
  QuitSignals() = delete;

  // Installs the handlers (again after a test's Reset).
  static void Install();
  // A quit signal arrived since Install.
  static bool Received();
  // The signal that arrived, 0 for none.
  static int Signal();
  // Forgets a received signal (tests).
  static void Reset();
};

}  // namespace engine
