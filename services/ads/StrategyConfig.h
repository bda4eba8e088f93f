#pragma once
// The configuration of one ad kind that the plug-in needs to load it, sent
// as compact JSON with the members in the order rules, suppliers, rawPool,
// curPool (a list never filled is written as []). Rewarded videos keep every
// ad spot in rawPool and rotate through curPool; the other kinds list their
// spots in suppliers.
//
// The pool helpers write and read a bare list of suppliers, the form kept in
// the preferences for the rotation. Reading is strict about shape (a list of
// objects) and lenient about members: a missing member, or one of the wrong
// type or out of range, is read as ""/0 and named in the warning.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/RuleConfig.h"
#include "services/ads/SupplierConfig.h"

struct StrategyConfig {
  std::vector<RuleConfig> rules;
  std::vector<SupplierConfig> suppliers;
  std::vector<SupplierConfig> rawPool;
  std::vector<SupplierConfig> curPool;

  std::string ToString() const;

  // A list of suppliers as a JSON array.
  static std::string PoolToString(const std::vector<SupplierConfig>& pool);
  // The list written by PoolToString; nothing (with `error` set) when the text
  // is not JSON or not a list of objects.
  static std::optional<std::vector<SupplierConfig>> PoolFromString(std::string_view text, std::string& error);

  friend bool operator==(const StrategyConfig&, const StrategyConfig&) = default;
};
