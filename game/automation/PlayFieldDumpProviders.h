#pragma once
// Fills the dump's play-field keys: `loader` (start-up flags and the loading
// bar), `counters` (the value system's live counters), `field` (every
// platform with its plate, colour, cat, cat state and box, and the free
// places), `cloner` (the box cloner's state, countdown and visibility),
// `boosts` (the stored boost end times and whether each boost runs) and
// `tutorial` (the step and the tips that are set). A key whose subsystem is
// not alive (no main scene yet) reads null. Registers on construction and
// unregisters on destruction, like GameDumpProviders.

#include <string>

class PlayFieldDumpProviders {
 public:
  PlayFieldDumpProviders();
  ~PlayFieldDumpProviders();
  PlayFieldDumpProviders(const PlayFieldDumpProviders&) = delete;
  PlayFieldDumpProviders& operator=(const PlayFieldDumpProviders&) = delete;

  std::string Loader() const;
  std::string Counters() const;
  std::string Field() const;
  std::string Cloner() const;
  std::string Boosts() const;
  std::string Tutorial() const;
};
