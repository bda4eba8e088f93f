/*
 * Builds a JSON picture of the game from providers that other code registers under a fixed set of
 * keys. The registered entries are one list shared by the whole program. Build asks each provider
 * for its text, parses it and puts it under its key, so one broken provider costs only its own
 * value and not the dump.
 */
#include "game/automation/AutomationDump.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/core/ExceptionReport.h"

namespace {

using Json = nlohmann::ordered_json;

// Kept in a vector so the dump shows them in this order, not sorted.
const std::vector<std::string_view> kKeys = {
    "frame",  "now",    "scene", "record", "popups",  "loader", "counters", "tutorial",     "field",
    "cloner", "boosts", "shop",  "offers", "gift",    "gacha",  "handMenu", "achievements", "prefs",
    "share",  "memory", "daily", "wheel",  "adWheel", "editor", "album"};

}  // namespace

const std::vector<std::string_view>& AutomationDump::Keys() { return kKeys; }

// Registering a key again replaces its provider, so there is at most one entry per key.
bool AutomationDump::Register(std::string_view key, Provider provider) {
  if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end()) {
    engine::Console::LogError("AutomationDump: '" + std::string(key) + "' is not a key of the dump");
    return false;
  }
  if (!provider) {
    engine::Console::LogError("AutomationDump: empty provider for '" + std::string(key) + "'");
    return false;
  }
  for (Entry& entry : entries_) {
    if (entry.key == key) {
      entry.provider = std::move(provider);
      return true;
    }
  }
  entries_.push_back({std::string(key), std::move(provider)});
  return true;
}

// The provider is compared as well as the key, so an owner that goes away late does not remove the
// one that has replaced it.
void AutomationDump::Unregister(std::string_view key, const Provider& provider) {
  std::erase_if(entries_, [&](const Entry& e) { return e.key == key && e.provider == provider; });
}

bool AutomationDump::IsRegistered(std::string_view key) {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
}

void AutomationDump::Clear() { entries_.clear(); }

std::string AutomationDump::Build(int indent) {
  Json dump = Json::object();
  for (const std::string_view key : kKeys) {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    // A key without a provider is left out altogether, which differs from the null of a provider
    // that failed.
    if (it == entries_.end()) continue;
    std::string text;
    const Provider provider = it->provider;  // a provider may re-register while it runs
    const bool ran =
        engine::ExceptionReport::Guard([&] { text = provider(); }, "", "AutomationDump", std::string(key));
    // A provider that did not finish gives a plain null, which is not "discarded", so the message
    // below is kept for text that does not parse.
    Json value = ran ? Json::parse(text, nullptr, /*allow_exceptions=*/false) : Json();
    if (value.is_discarded()) {
      engine::Console::LogError("AutomationDump: the provider of '" + std::string(key) +
                                "' returned text that is not JSON");
      value = nullptr;
    }
    dump[std::string(key)] = std::move(value);
  }
  // Replacement characters instead of an exception, should a provider pass bytes that are not UTF-8.
  return dump.dump(indent, ' ', false, Json::error_handler_t::replace);
}
