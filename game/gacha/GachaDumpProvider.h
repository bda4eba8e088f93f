#pragma once
// Fills the dump's `gacha` key: whether the gacha menu is open, which draw
// screen is up ("none", "start", "show" or "final"), the free draw's state and
// time, whether the video draw is offered, the items of the last draw (id,
// count and level after it, first copy) and the run's new-item lists (plates,
// colours, backgrounds, cat parts, in that order). Registers on construction
// and unregisters on destruction, like the other dump providers.

#include <string>

class GachaDumpProvider {
 public:
  GachaDumpProvider();
  ~GachaDumpProvider();
  GachaDumpProvider(const GachaDumpProvider&) = delete;
  GachaDumpProvider& operator=(const GachaDumpProvider&) = delete;

  std::string Gacha() const;
};
