#pragma once
// One rule of an ad strategy as the plug-in reads it: which suppliers (by
// their index) it tries, in which order, and for what share of requests.

#include <string>
#include <vector>

struct RuleConfig {
  std::string tag;
  std::vector<int> sort;
  int percent = 0;

  friend bool operator==(const RuleConfig&, const RuleConfig&) = default;
};
