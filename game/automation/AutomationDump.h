#pragma once
// The dump: one JSON document of the game's observable state, which scripts
// read with `dump` and check with `expect`. It is a public test interface, so
// its top-level keys are fixed (see Keys()); each key is filled by one
// provider that the subsystem owning that state registers, and a key without
// a provider is left out. Providers are registered from the game layer,
// which sees every layer below it.
//
// A provider returns its value as JSON text ("12", "\"Main\"",
// "{\"open\":[\"Quit\"]}"). Text keeps the JSON library out of every header
// and lets a provider build its value with whatever it already has (the
// player record, for one, already writes itself as JSON). Enumerations are
// written as their member names. A provider that throws or returns text that
// is not JSON gets a console line and null in the dump, so one broken
// subsystem cannot hide the others.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"

class AutomationDump {
 public:
  using Provider = engine::Delegate<std::string()>;

  // The top-level keys, in the order the dump lists them.
  static const std::vector<std::string_view>& Keys();

  // Makes provider the source of key, replacing an earlier one. False (with a console line) for a key
  // that is not one of Keys() or an empty provider.
  static bool Register(std::string_view key, Provider provider);
  // Removes the provider of key if it equals the given one, so an owner going away cannot remove the
  // provider that replaced its own.
  static void Unregister(std::string_view key, const Provider& provider);
  static bool IsRegistered(std::string_view key);
  static void Clear();

  // The document on one line, or indented by `indent` spaces per level when indent >= 0.
  static std::string Build(int indent = -1);

 private:
  struct Entry {
    std::string key;
    Provider provider;
  };
  static inline std::vector<Entry> entries_;
};
