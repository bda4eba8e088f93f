/*
 * Writes a strategy as JSON text and reads a supplier pool back from such text. Small builders
 * turn each rule and supplier into an object, and both writers share them, so PoolToString
 * produces the form PoolFromString reads.
 */
#include "services/ads/StrategyConfig.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps members in the order they are assigned, so moving these lines
// changes the text.
Json RuleJson(const RuleConfig& rule) {
  Json j = Json::object();
  j["tag"] = rule.tag;
  j["sort"] = rule.sort;
  j["percent"] = rule.percent;
  return j;
}

Json SupplierJson(const SupplierConfig& supplier) {
  Json j = Json::object();
  j["tag"] = supplier.tag;
  j["adspotId"] = supplier.adspotId;
  j["appId"] = supplier.appId;
  j["index"] = supplier.index;
  j["interval"] = supplier.interval;
  return j;
}

Json ListJson(const std::vector<SupplierConfig>& list) {
  // Made an array explicitly, so an empty list is written as [] and not as null.
  Json j = Json::array();
  for (const auto& supplier : list) j.push_back(SupplierJson(supplier));
  return j;
}

// A member that is absent or unusable stays at its neutral value; the pool is
// still usable, so the entry is kept and only the member is reported.
std::string ReadText(const Json& object, const char* key, std::size_t entry) {
  const auto it = object.find(key);
  if (it == object.end()) return "";
  if (it->is_string()) return it->get<std::string>();
  OVLog::WarnFormat("StrategyConfig: pool entry {0} member \"{1}\" is not a text, read as \"\"", entry, key);
  return "";
}

int ReadInt(const Json& object, const char* key, std::size_t entry) {
  const auto it = object.find(key);
  if (it == object.end()) return 0;
  if (it->is_number_integer()) {
    // The parser stores whole numbers without a minus sign as unsigned, so each form gets its own
    // range check: 2147483647 is kept, 2147483648 becomes 0 with a warning, and -5 takes the
    // signed branch. A value such as 1.0 is no integer and also becomes 0.
    if (it->is_number_unsigned()) {
      const auto value = it->get<std::uint64_t>();
      if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return static_cast<int>(value);
    } else {
      const auto value = it->get<std::int64_t>();
      if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        return static_cast<int>(value);
    }
  }
  OVLog::WarnFormat("StrategyConfig: pool entry {0} member \"{1}\" is not a 32-bit whole number, read as 0",
                    entry, key);
  return 0;
}

}  // namespace

std::string StrategyConfig::ToString() const {
  Json j = Json::object();
  Json ruleList = Json::array();
  for (const auto& rule : rules) ruleList.push_back(RuleJson(rule));
  j["rules"] = std::move(ruleList);
  j["suppliers"] = ListJson(suppliers);
  j["rawPool"] = ListJson(rawPool);
  j["curPool"] = ListJson(curPool);
  // Texts must be valid UTF-8; dump throws on anything else.
  return j.dump();
}

std::string StrategyConfig::PoolToString(const std::vector<SupplierConfig>& pool) {
  return ListJson(pool).dump();
}

// Returns nothing and fills error when the text is not JSON, not a list, or has an entry that is
// no object; one such entry rejects the whole pool. "[]" is a valid, empty pool. On success error
// is left untouched.
std::optional<std::vector<SupplierConfig>> StrategyConfig::PoolFromString(std::string_view text,
                                                                          std::string& error) {
  Json parsed;
  try {
    parsed = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    error = e.what();
    return std::nullopt;
  }
  if (!parsed.is_array()) {
    error = "not a list";
    return std::nullopt;
  }
  std::vector<SupplierConfig> pool;
  pool.reserve(parsed.size());
  for (std::size_t i = 0; i < parsed.size(); ++i) {
    const Json& entry = parsed[i];
    if (!entry.is_object()) {
      error = OVLog::Format("entry {0} is not an object", i);
      return std::nullopt;
    }
    SupplierConfig supplier;
    supplier.tag = ReadText(entry, "tag", i);
    supplier.adspotId = ReadText(entry, "adspotId", i);
    supplier.appId = ReadText(entry, "appId", i);
    supplier.index = ReadInt(entry, "index", i);
    supplier.interval = ReadInt(entry, "interval", i);
    pool.push_back(std::move(supplier));
  }
  return pool;
}
