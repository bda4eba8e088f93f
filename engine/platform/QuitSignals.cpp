#include "engine/platform/QuitSignals.h"

#include <csignal>

namespace engine {

namespace {

// Written by the handler, read by the main thread: the one kind of state a handler may touch.
volatile std::sig_atomic_t received = 0;

extern "C" void OnQuitSignal(int signal) { received = signal; }

}  // namespace

void QuitSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a read waiting for the next script line returns, so the run can end.
  action.sa_flags = 0;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignals::Received() { return received != 0; }

int QuitSignals::Signal() { return received; }

void QuitSignals::Reset() { received = 0; }

}  // namespace engine
