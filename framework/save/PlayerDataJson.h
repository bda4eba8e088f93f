#pragma once
// The player record's JSON text, both ways. Saved records must load again in
// every later version, so the form is fixed:
// - compact, one member per field, named exactly as the field and written in
//   the field order of the classes;
// - integers and enumerations as numbers (64-bit counts exactly), flags as
//   true/false, floats in their shortest exact form, always with a decimal
//   point or an exponent ("0.0", "1.5", "1e+30");
// - date-times as engine::DateTime's ISO 8601 text, the never-set time as
//   "0001-01-01T00:00:00";
// - dictionaries as objects in their insertion order; integer keys as their
//   decimal text, eAchievementType keys as the member's name.
//
// Reading keeps every part of a record it can: unknown members are ignored,
// missing members keep the values the constructors give, and every field has
// one rule: a value of the wrong type or outside the field's range (300 for an
// 8-bit count, -5 coins, 1e300 for a 64-bit count, a tutorial step that does
// not exist, a date that cannot be read, a stage key "xyz") is logged and
// replaced by the nearest valid value or the field's neutral value, and the
// rest of the record is kept. Players read a reset as the loss of everything,
// so a record is refused as a whole only when its text is not one JSON
// object; the loader then falls back to the backup slot.
//
// Texts larger than MaxTextBytes or nested deeper than MaxDepth are refused
// before they reach the JSON library, whose document handling is recursive.
// Writing refuses to produce such a text too, so a save never writes what
// could not be loaded again.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/save/PlayerData.h"

class PlayerDataJson {
 public:
  PlayerDataJson() = delete;

  static constexpr std::size_t MaxTextBytes = 4 * 1024 * 1024;
  static constexpr int MaxDepth = 64;

  // The record's text; nothing, with the reason in `error`, when a string is
  // not valid UTF-8 or the text would be too large to load again.
  static std::optional<std::string> Write(const PlayerData& data, std::string& error);
  // The same text written into `text`, replacing what it held but keeping its
  // capacity, so a writer that saves often allocates nothing once the buffer
  // has grown to the record's size. False, with `text` emptied and the reason
  // in `error`, where Write gives nothing.
  static bool WriteTo(const PlayerData& data, std::string& text, std::string& error);

  // What a writer that saves often keeps from one save to the next: the text
  // of each stage's platform states (most of a late game's record) together
  // with the states it was written from. Payouts save the record but leave
  // the platforms alone (merges and moves change them), so that text is
  // reused while every entry is the same, bit for bit, as when it was written.
  struct TextCache {
    struct Platforms {
      int stage = 0;
      bool valid = false;
      std::vector<std::pair<std::string, PlatformSaveState>> states;
      std::string text;
    };
    std::vector<Platforms> stages;
  };
  // WriteTo using and refreshing `cache`; the text is the same as without it.
  static bool WriteTo(const PlayerData& data, std::string& text, std::string& error, TextCache& cache);

  // The record the text holds; nothing, with the reason in `error`, when the
  // text is not a readable record (see the class comment).
  static std::optional<PlayerData> Read(std::string_view text, std::string& error);
  // The same, with one line per repaired field added to `repairs` (when given).
  static std::optional<PlayerData> Read(std::string_view text, std::string& error,
                                        std::vector<std::string>* repairs);

  // The cheap check Read makes first: size within MaxTextBytes and brackets
  // (outside strings) nested at most MaxDepth deep.
  static bool CheckShape(std::string_view text, std::string& error);

 private:
  static bool WriteText(const PlayerData& data, std::string& text, std::string& error, TextCache* cache);
};
