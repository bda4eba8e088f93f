#pragma once
// The advertisement kinds a strategy can configure.

enum class StrategyType : int {
  Banner = 0,
  Interstitial = 1,
  RewardVideo = 2,
  Splash = 3,
  Feed = 4,
};
