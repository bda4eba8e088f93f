/*
 * Turns a caught failure into one console error line, then announces it to the listeners.
 */
#include "engine/core/ExceptionReport.h"

#include "engine/core/Console.h"

namespace engine {

void ExceptionReport::Report(const CaughtException& failure) {
  std::string line = "Exception in " + failure.where + " of " + failure.component;
  if (!failure.object.empty()) line += " on '" + failure.object + "'";
  line += ": " + failure.what;
  Console::LogError(line);
  // A throwing listener ends the announcement, so those added after it are not called.
  try {
    caught_.Invoke(failure);
  } catch (...) {
    Console::LogError("An exception listener failed while reporting an exception");
  }
}

}  // namespace engine
