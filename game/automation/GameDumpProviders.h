#pragma once
// Fills the dump's keys whose state no single subsystem owns: `frame` (frames
// run), `now` (the game clock's local date-time text) and `scene` (the active
// build index). It is also where `record` gets registered: the live player
// record belongs to the save system, which sits in a lower layer and cannot
// see the dump. Registers on construction and unregisters on destruction, so
// the automation driver owns one for as long as it runs.

#include <string>

namespace engine {
class Engine;
}

class GameDumpProviders {
 public:
  explicit GameDumpProviders(engine::Engine& engine);
  ~GameDumpProviders();
  GameDumpProviders(const GameDumpProviders&) = delete;
  GameDumpProviders& operator=(const GameDumpProviders&) = delete;

  std::string Frame() const;
  std::string Now() const;
  std::string Scene() const;
  std::string Record() const;
  std::string Popups() const;
  std::string Memory() const;

 private:
  engine::Engine& engine_;
};
