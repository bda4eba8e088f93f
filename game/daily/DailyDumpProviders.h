#pragma once
// Fills the dump's daily keys: `daily` (the calendar: open, login day,
// collected, the ten stamps as shown, whether doubling is offered), `wheel`
// (the lucky wheel) and `adWheel` (the ad wheel): open, spin state, target
// and current angle, the sector under the pointer, today's spins, the saved
// prize and, for the ad wheel, the won sectors. A popup not built yet reads as
// closed with the record's values. Registers on construction and unregisters
// on destruction, like the other providers.

#include <string>

class DailyDumpProviders {
 public:
  DailyDumpProviders();
  ~DailyDumpProviders();
  DailyDumpProviders(const DailyDumpProviders&) = delete;
  DailyDumpProviders& operator=(const DailyDumpProviders&) = delete;

  std::string Daily() const;
  std::string Wheel() const;
  std::string AdWheel() const;
};
