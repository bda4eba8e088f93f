#include "framework/save/PlayerDataJson.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/log/OVLog.h"

namespace {

using Orvane::Framework::OVLog;
// Keeps the members of each object in the order of the text, so dictionaries
// load back in their saved order.
using Json = nlohmann::ordered_json;

// ---------------------------------------------------------------- writing

// Thrown inside Write only; Write turns it into its error text.
class WriteFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text being written. A save appends several hundred short pieces; going
// through std::string for each (a capacity check and a length update per
// character) was most of the cost of a save, so pieces are copied through a
// pointer into room made ahead, and the string is cut to its length at the end.
class TextOut {
 public:
  // Appends to `text`, keeping what it holds and its capacity.
  explicit TextOut(std::string& text) : text_(text) {
    // The string is stretched to its full capacity so that room left from an earlier save is used
    // before any new allocation; the real length is remembered in at_.
    const std::size_t length = text_.size();
    text_.resize(text_.capacity());
    Point(length);
  }
  // Until this runs the string has unwritten characters at its end, so its owner may read it or
  // its size only after the TextOut is gone.
  ~TextOut() { text_.resize(Length()); }
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  // Room for `count` more chars; Advance() says where the written ones end.
  char* Room(std::size_t count) {
    // The pointer is good until the next call that may grow the text, since growing can move the
    // buffer. Callers write at most count characters and then report the end through Advance().
    if (static_cast<std::size_t>(end_ - at_) < count) Grow(count);
    return at_;
  }
  void Advance(char* end) { at_ = end; }

  void Put(char c) {
    *Room(1) = c;
    ++at_;
  }
  void Put(std::string_view text) {
    // The piece must not lie inside text_ itself, because Room() may move that buffer before the
    // copy.
    std::memcpy(Room(text.size()), text.data(), text.size());
    at_ += text.size();
  }

 private:
  std::size_t Length() const { return static_cast<std::size_t>(at_ - text_.data()); }
  void Point(std::size_t length) {
    at_ = text_.data() + length;
    end_ = text_.data() + text_.size();
  }
  [[gnu::noinline]] void Grow(std::size_t count) {
    const std::size_t length = Length();
    // Doubling keeps the number of moves small, and the second value covers short texts: with size
    // 15, length 10 and 20 wanted, the choice is between 30 and 286, so 286.
    text_.resize(std::max(2 * text_.size(), length + count + 256));
    Point(length);
  }

  std::string& text_;
  char* at_ = nullptr;
  char* end_ = nullptr;
};

// The length of the well-formed UTF-8 sequence starting at text[i], or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  // For E2 82 AC the lead gives length 3 and the two following bytes lie in 80 to BF, so the
  // result is 3; for C0 80 the lead itself is refused. The caller guarantees that i is below
  // text.size().
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    // Continuation bytes, C0, C1 and F5 upwards cannot start a sequence.
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are looked at.
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

constexpr char kHexDigits[] = "0123456789abcdef";

// Characters that go into a JSON string as they are: printable ASCII other
// than the quote and the backslash.
bool IsPlainAscii(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

// Writes text as a quoted JSON string, escaping what JSON requires. Invalid UTF-8 throws a
// WriteFailure that names where and the byte position; what was already appended stays behind for
// the failure path to discard.
void AppendString(TextOut& out, std::string_view text, std::string_view where) {
  out.Put('"');
  for (std::size_t i = 0; i < text.size();) {
    // Ids, codes and versions are plain ASCII throughout: copied as one run.
    std::size_t run = i;
    while (run < text.size() && IsPlainAscii(text[run])) ++run;
    if (run > i) {
      out.Put(text.substr(i, run - i));
      i = run;
      // Without this check the sequence test below would read past the last character.
      if (i == text.size()) break;
    }
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      throw WriteFailure(std::string(where) + ": text is not valid UTF-8 (byte " + std::to_string(i) + ")");
    }
    const char c = text[i];
    if (length > 1) {
      out.Put(text.substr(i, length));
    } else if (c == '"') {
      out.Put("\\\"");
    } else if (c == '\\') {
      out.Put("\\\\");
    } else if (c == '\n') {
      out.Put("\\n");
    } else if (c == '\r') {
      out.Put("\\r");
    } else if (c == '\t') {
      out.Put("\\t");
    } else if (c == '\b') {
      out.Put("\\b");
    } else if (c == '\f') {
      out.Put("\\f");
    } else {  // the other control characters; everything else printable went with a run
      out.Put("\\u00");
      out.Put(kHexDigits[(c >> 4) & 0xF]);
      out.Put(kHexDigits[c & 0xF]);
    }
    i += length;
  }
  out.Put('"');
}

// The room of 24 covers the longest case, the 20 characters of the lowest signed 64-bit value, so
// to_chars cannot run out. A std::uint8_t is written as digits, not as a character.
template <class T>
void AppendInteger(TextOut& out, T value) {
  constexpr std::size_t kRoom = 24;  // a 64-bit number with its sign
  char* start = out.Room(kRoom);
  out.Advance(std::to_chars(start, start + kRoom, value).ptr);
}

// The number is what goes into the text, so changing an enumerator's value would change the
// meaning of existing saves.
template <class E>
void AppendEnum(TextOut& out, E value) {
  AppendInteger(out, static_cast<std::underlying_type_t<E>>(value));
}

void AppendBool(TextOut& out, bool value) { out.Put(value ? std::string_view("true") : "false"); }

// Shortest text that reads back as the same float, always with a decimal
// part or an exponent so the member reads as a float ("0.0", "1.5").
void AppendFloat(TextOut& out, float value, std::string_view where) {
  if (!std::isfinite(value)) {
    OVLog::WarnFormat("PlayerData: {0} is {1}, which JSON cannot hold; saved as 0", where, value);
    value = 0.0f;
  }
  constexpr std::size_t kRoom = 32;
  char* start = out.Room(kRoom + 2);
  char* end = std::to_chars(start, start + kRoom, value).ptr;
  // 3 comes out as "3" and becomes "3.0", while "1.5" and "1e+20" already pass; "inf" and "nan"
  // cannot get here, since such values were replaced by 0.
  if (std::string_view(start, static_cast<std::size_t>(end - start)).find_first_of(".e") ==
      std::string_view::npos) {
    *end++ = '.';
    *end++ = '0';
  }
  out.Advance(end);
}

void AppendDate(TextOut& out, const engine::DateTime& value) {
  char* start = out.Room(engine::DateTime::MaxIso8601Length + 2);
  *start = '"';
  char* end = value.WriteIso8601(start + 1);
  *end++ = '"';
  out.Advance(end);
}

// Writes "{", the members with their separators, and "}".
class ObjectOut {
 public:
  // The closing brace comes from the destructor, so an object must go out of scope before its
  // parent gets another member.
  explicit ObjectOut(TextOut& out) : out_(out) { out_.Put('{'); }
  ~ObjectOut() { out_.Put('}'); }
  ObjectOut(const ObjectOut&) = delete;
  ObjectOut& operator=(const ObjectOut&) = delete;

  // A member name known to need no escaping; returns the text to append the value to.
  TextOut& Member(std::string_view name) {
    // Separator, quotes and colon go in with the name in one copy.
    char* start = out_.Room(name.size() + 4);
    // The 4 covers comma, two quotes and colon: a later "Count" takes 5 + 4 = 9 characters, a
    // first one 8 because it has no comma.
    char* at = start;
    if (!first_) *at++ = ',';
    first_ = false;
    *at++ = '"';
    std::memcpy(at, name.data(), name.size());
    at += name.size();
    *at++ = '"';
    *at++ = ':';
    // The caller must append exactly one value to the returned text before asking for the next
    // member, or the separators no longer fit.
    out_.Advance(at);
    return out_;
  }
  // A dictionary key, escaped and checked.
  TextOut& Key(std::string_view key, std::string_view where) {
    if (!first_) out_.Put(',');
    first_ = false;
    AppendString(out_, key, where);
    out_.Put(':');
    return out_;
  }

 private:
  TextOut& out_;
  bool first_ = true;
};

void AppendItemState(TextOut& out, const ItemState& item) {
  ObjectOut object(out);
  AppendInteger(object.Member("Count"), item.Count);
}

void AppendCatBuyState(TextOut& out, const CatBuyState& state) {
  ObjectOut object(out);
  AppendInteger(object.Member("MoneyTimes"), state.MoneyTimes);
  AppendInteger(object.Member("GemTimes"), state.GemTimes);
  AppendBool(object.Member("HaveDiscount"), state.HaveDiscount);
}

void AppendAchievementState(TextOut& out, const AchievementState& state) {
  ObjectOut object(out);
  AppendEnum(object.Member("RewardState"), state.RewardState);
}

// A field added here must also be compared in SameText, or a cached text would be reused after
// that field changed.
void AppendPlatformSaveState(TextOut& out, const PlatformSaveState& state) {
  ObjectOut object(out);
  AppendInteger(object.Member("PlateID"), state.PlateID);
  AppendString(object.Member("ColorCode"), state.ColorCode, "PlatformSaveState.ColorCode");
  AppendInteger(object.Member("LayerY"), state.LayerY);
  AppendString(object.Member("CatID"), state.CatID, "PlatformSaveState.CatID");
  AppendFloat(object.Member("EarnTimer"), state.EarnTimer, "PlatformSaveState.EarnTimer");
  AppendEnum(object.Member("BoxType"), state.BoxType);
}

// Keys come out in the dictionary's own order, which is what lets a loaded record keep it; an
// empty dictionary becomes {}.
template <class V, class F>
void AppendStringDictionary(TextOut& out, const OrderedDictionary<std::string, V>& dictionary,
                            std::string_view where, F appendValue) {
  ObjectOut object(out);
  for (const auto& [key, value] : dictionary) appendValue(object.Key(key, where), value);
}

// The same entry as far as its text goes: the timer is compared by its bits,
// since -0 and 0 are written differently.
bool SameText(const PlatformSaveState& a, const PlatformSaveState& b) {
  return a.PlateID == b.PlateID && a.LayerY == b.LayerY && a.BoxType == b.BoxType &&
         std::bit_cast<std::uint32_t>(a.EarnTimer) == std::bit_cast<std::uint32_t>(b.EarnTimer) &&
         a.ColorCode == b.ColorCode && a.CatID == b.CatID;
}

// Compares the remembered entries with the current ones pair by pair, so the same entries in
// another order count as changed, as their text would differ. Equal sizes are checked first, which
// keeps remembered from running past its end.
bool WrittenFrom(const PlayerDataJson::TextCache::Platforms& cached,
                 const OrderedDictionary<std::string, PlatformSaveState>& states) {
  if (!cached.valid || cached.states.size() != states.size()) return false;
  auto remembered = cached.states.begin();
  for (const auto& [key, state] : states) {
    if (remembered->first != key || !SameText(remembered->second, state)) return false;
    ++remembered;
  }
  return true;
}

// With a cache the stage's text is rebuilt when its entries differ from the remembered ones and
// then copied out; without one the entries are written straight to out.
void AppendPlatformStates(TextOut& out, const OrderedDictionary<std::string, PlatformSaveState>& states,
                          PlayerDataJson::TextCache::Platforms* cached) {
  constexpr std::string_view kWhere = "StageData.PlatformSaveState key";
  if (cached == nullptr) {
    AppendStringDictionary(out, states, kWhere, AppendPlatformSaveState);
    return;
  }
  if (!WrittenFrom(*cached, states)) {
    cached->valid = false;
    std::string& text = cached->text;
    text.clear();
    {
      // The block ends fresh before the text is used, because its destructor cuts the string to
      // the written length.
      TextOut fresh(text);
      AppendStringDictionary(fresh, states, kWhere, AppendPlatformSaveState);
    }  // a text that failed half-way threw past this and stays marked invalid
    cached->states.assign(states.begin(), states.end());
    // A timer that is not finite is logged each time it is written, so such a text is not reused.
    cached->valid = std::all_of(states.begin(), states.end(),
                                [](const auto& entry) { return std::isfinite(entry.second.EarnTimer); });
  }
  out.Put(cached->text);
}

void AppendAchievementRecords(TextOut& out,
                              const OrderedDictionary<eAchievementType, std::int64_t>& records) {
  ObjectOut object(out);
  for (const auto& [type, count] : records) {
    const std::string_view name = ToName(type);
    if (name.empty()) {
      // Only a stray cast can make such a key; it has no name to be saved under.
      OVLog::WarnFormat("PlayerData: achievement counter of unknown type {0} is not saved",
                        static_cast<int>(type));
      // Leaving before Member() is called writes no separator, so the object stays well-formed.
      continue;
    }
    AppendInteger(object.Member(name), count);
  }
}

// Writes one stage as an object. The names here must agree with those in ReadStageData, where a
// name that matches nothing is skipped without an error; the order of the members does not matter
// for loading.
void AppendStageData(TextOut& out, const StageData& stage, PlayerDataJson::TextCache::Platforms* platforms) {
  ObjectOut object(out);
  AppendInteger(object.Member("Level"), stage.Level);
  AppendInteger(object.Member("Exp"), stage.Exp);
  AppendDate(object.Member("LeaveStageTime"), stage.LeaveStageTime);
  AppendDate(object.Member("SpeedUpEndTime"), stage.SpeedUpEndTime);
  AppendDate(object.Member("Profit5XEndTime"), stage.Profit5XEndTime);
  AppendDate(object.Member("GiftTargetTime"), stage.GiftTargetTime);
  AppendDate(object.Member("FreeGachaTargetTime"), stage.FreeGachaTargetTime);
  AppendBool(object.Member("IsDoAdsGacha"), stage.IsDoAdsGacha);
  TextOut& catHave = object.Member("CatHave");
  catHave.Put('[');
  for (std::size_t i = 0; i < stage.CatHave.size(); ++i) {
    if (i > 0) catHave.Put(',');
    AppendString(catHave, stage.CatHave[i], "StageData.CatHave");
  }
  catHave.Put(']');
  AppendString(object.Member("MaxCat"), stage.MaxCat, "StageData.MaxCat");
  AppendStringDictionary(object.Member("CatBuyStates"), stage.CatBuyStates, "StageData.CatBuyStates key",
                         AppendCatBuyState);
  AppendAchievementRecords(object.Member("AchievementRecords"), stage.AchievementRecords);
  AppendStringDictionary(object.Member("AchievementNowStates"), stage.AchievementNowStates,
                         "StageData.AchievementNowStates key", AppendAchievementState);
  AppendPlatformStates(object.Member("PlatformSaveState"), stage.PlatformSaveState, platforms);
}

// The cache's entry for the stage, made on first use; nullptr without a cache.
PlayerDataJson::TextCache::Platforms* PlatformsOf(PlayerDataJson::TextCache* cache, int stage) {
  // A plain search by stage number. The pointer is for immediate use while that stage is written,
  // since a later call may add an entry to the same list.
  if (cache == nullptr) return nullptr;
  for (auto& platforms : cache->stages)
    if (platforms.stage == stage) return &platforms;
  cache->stages.emplace_back().stage = stage;
  return &cache->stages.back();
}

// Writes the whole record, handing each stage its own cache entry. Names must match those in
// ReadPlayerData.
void AppendPlayerData(TextOut& out, const PlayerData& data, PlayerDataJson::TextCache* cache) {
  ObjectOut object(out);
  AppendString(object.Member("AppVersion"), data.AppVersion, "AppVersion");
  AppendBool(object.Member("NotFirstLogin"), data.NotFirstLogin);
  AppendBool(object.Member("LogGameAddition"), data.LogGameAddition);
  AppendDate(object.Member("CloseAppTime"), data.CloseAppTime);
  AppendDate(object.Member("Tommorow"), data.Tommorow);
  AppendInteger(object.Member("TodayUseWheelTimes"), data.TodayUseWheelTimes);
  AppendInteger(object.Member("TodayUseNewWheelTimes"), data.TodayUseNewWheelTimes);
  TextOut& indexes = object.Member("RecordGetWheelRewardIndexes");
  indexes.Put('[');
  for (std::size_t i = 0; i < data.RecordGetWheelRewardIndexes.size(); ++i) {
    if (i > 0) indexes.Put(',');
    AppendInteger(indexes, data.RecordGetWheelRewardIndexes[i]);
  }
  indexes.Put(']');
  AppendEnum(object.Member("DailyWheelSaveGift"), data.DailyWheelSaveGift);
  AppendEnum(object.Member("DailyWheelSaveGiftNew"), data.DailyWheelSaveGiftNew);
  AppendBool(object.Member("IsTodayGetDaily"), data.IsTodayGetDaily);
  AppendInteger(object.Member("LoginDays"), data.LoginDays);
  AppendEnum(object.Member("TiroStep"), data.TiroStep);
  AppendEnum(object.Member("FeatureTip"), data.FeatureTip);
  {
    // Ends with the block, so the brace of StageDatas is written before the Items member starts.
    ObjectOut stages(object.Member("StageDatas"));
    for (const auto& [stage, stageData] : data.StageDatas) {
      // Sixteen characters are enough for a 32-bit int, the longest being the 11 of -2147483648.
      char key[16];
      const char* end = std::to_chars(key, key + sizeof key, stage).ptr;
      AppendStageData(
          stages.Key(std::string_view(key, static_cast<std::size_t>(end - key)), "StageDatas key"), stageData,
          PlatformsOf(cache, stage));
    }
  }
  AppendStringDictionary(object.Member("Items"), data.Items, "Items key", AppendItemState);
  AppendInteger(object.Member("BuyNoobPackState"), data.BuyNoobPackState);
  AppendDate(object.Member("NoobPackEndTime"), data.NoobPackEndTime);
}

// ---------------------------------------------------------------- reading

// Every field has one rule: a value of the wrong type, or outside the field's
// range, is logged and replaced by the nearest valid value or by the field's
// neutral value, and the rest of the record is kept. A record is only refused
// as a whole when its text is not one JSON object (see PlayerDataJson::Read).
class Salvage {
 public:
  explicit Salvage(std::vector<std::string>* repairs) : repairs_(repairs) {}

  void Repair(const std::string& where, const std::string& what, const std::string& instead) {
    std::string line = where + ": " + what + ", read as " + instead;
    OVLog::WarnFormat("PlayerData: {0}", line);
    if (repairs_ != nullptr) repairs_->push_back(std::move(line));
  }

 private:
  std::vector<std::string>* repairs_;
};

std::string Child(const std::string& where, std::string_view name) {
  std::string path = where;
  // No dot after an empty parent: "" and "StageDatas" give "StageDatas", then "1" gives
  // "StageDatas.1".
  if (!path.empty()) path += '.';
  path += name;
  return path;
}

// Shortened for log lines: a damaged record may hold megabytes in one member.
std::string Shown(const Json& value) {
  constexpr std::size_t kMaxShown = 80;
  std::string text = value.dump();
  if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
  return text;
}

// An integer field kept within [low, high]: a number outside is clipped to
// the nearest bound (a fraction is cut toward zero), anything that is not a
// number reads as `neutral`.
template <class T>
T ReadInteger(const Json& value, const std::string& where, Salvage& salvage, T neutral,
              T low = std::numeric_limits<T>::min(), T high = std::numeric_limits<T>::max()) {
  const auto clip = [&](auto number) {
    if (std::cmp_less(number, low)) {
      salvage.Repair(where, Shown(value) + " is below " + std::to_string(+low), std::to_string(+low));
      return low;
    }
    if (std::cmp_greater(number, high)) {
      salvage.Repair(where, Shown(value) + " is above " + std::to_string(+high), std::to_string(+high));
      return high;
    }
    return static_cast<T>(number);
  };
  if (value.is_number_unsigned()) return clip(value.get<std::uint64_t>());
  if (value.is_number_integer()) return clip(value.get<std::int64_t>());
  if (value.is_number_float()) {
    const double number = std::trunc(value.get<double>());
    if (std::isnan(number)) {
      salvage.Repair(where, "not a number", std::to_string(+neutral));
      return neutral;
    }
    if (number < static_cast<double>(low)) return clip(std::numeric_limits<std::int64_t>::min());
    if (number >= static_cast<double>(high)) {
      if (number == static_cast<double>(high)) return high;
      return clip(std::numeric_limits<std::uint64_t>::max());
    }
    const T whole = static_cast<T>(number);
    if (static_cast<double>(whole) != value.get<double>()) {
      salvage.Repair(where, Shown(value) + " is not a whole number", std::to_string(+whole));
    }
    return whole;
  }
  salvage.Repair(where, std::string("expected an integer, found ") + value.type_name(),
                 std::to_string(+neutral));
  return neutral;
}

// An enumeration stored as its number, kept within its members [low, high].
template <class E>
E ReadEnum(const Json& value, const std::string& where, Salvage& salvage, E low, E high, E neutral) {
  using U = std::underlying_type_t<E>;
  return static_cast<E>(ReadInteger<U>(value, where, salvage, static_cast<U>(neutral), static_cast<U>(low),
                                       static_cast<U>(high)));
}

// An enumeration whose members are not ordered (a number outside them is not
// near any of them): a number that is no member reads as `neutral`.
template <class E>
E ReadCategory(const Json& value, const std::string& where, Salvage& salvage, E low, E high, E neutral) {
  using U = std::underlying_type_t<E>;
  const auto number = ReadInteger<std::int64_t>(value, where, salvage, static_cast<std::int64_t>(neutral));
  if (number < static_cast<std::int64_t>(low) || number > static_cast<std::int64_t>(high)) {
    salvage.Repair(where, std::to_string(number) + " is not one of its values",
                   std::to_string(+static_cast<U>(neutral)));
    return neutral;
  }
  return static_cast<E>(number);
}

bool ReadBool(const Json& value, const std::string& where, Salvage& salvage, bool neutral) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) {
    const bool flag = value.get<double>() != 0.0;
    salvage.Repair(where, Shown(value) + " is a number, not true or false", flag ? "true" : "false");
    return flag;
  }
  salvage.Repair(where, std::string("expected true or false, found ") + value.type_name(),
                 neutral ? "true" : "false");
  return neutral;
}

float ReadFloat(const Json& value, const std::string& where, Salvage& salvage, float neutral) {
  if (!value.is_number()) {
    salvage.Repair(where, std::string("expected a number, found ") + value.type_name(), "its neutral value");
    return neutral;
  }
  // Anything that rounds to the largest float is still a float ("3.4028235e+38" is a little above it).
  constexpr double kFirstOverflow =
      static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;  // half a step above the largest
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::fabs(number) >= kFirstOverflow) {
    salvage.Repair(where, Shown(value) + " is out of range", "its neutral value");
    return neutral;
  }
  return static_cast<float>(number);
}

std::string ReadString(const Json& value, const std::string& where, Salvage& salvage, std::string neutral) {
  if (value.is_string()) return value.get<std::string>();
  salvage.Repair(where, std::string("expected a string, found ") + value.type_name(), "\"" + neutral + "\"");
  return neutral;
}

engine::DateTime ReadDate(const Json& value, const std::string& where, Salvage& salvage,
                          engine::DateTime neutral) {
  if (value.is_string()) {
    if (const auto date = engine::DateTime::ParseIso8601(value.get<std::string>())) return *date;
  }
  salvage.Repair(where, Shown(value) + " is not a date-time", neutral.ToIso8601());
  return neutral;
}

// Calls read(name, value) for every member; the readers ignore names they do
// not know. Something that is not an object leaves the target as it is.
template <class F>
bool ForEachMember(const Json& object, const std::string& where, Salvage& salvage, F read) {
  if (!object.is_object()) {
    salvage.Repair(where, std::string("expected an object, found ") + object.type_name(),
                   "its neutral value");
    return false;
  }
  for (const auto& [name, value] : object.items()) read(name, value);
  return true;
}

// Calls read(element, path) for every element; something that is not an array reads as empty.
template <class F>
void ForEachElement(const Json& array, const std::string& where, Salvage& salvage, F read) {
  if (!array.is_array()) {
    salvage.Repair(where, std::string("expected an array, found ") + array.type_name(), "empty");
    return;
  }
  for (std::size_t i = 0; i < array.size(); ++i) read(array[i], where + "[" + std::to_string(i) + "]");
}

std::optional<int> ParseIntKey(const std::string& key) {
  int number = 0;
  const char* end = key.data() + key.size();
  const auto [stop, error] = std::from_chars(key.data(), end, number);
  if (key.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<std::string> StringKey(const std::string& key) { return key; }

// A dictionary from its JSON object: each key converted with toKey (an entry
// whose key cannot be converted is dropped and logged), each value read with
// readValue into a freshly constructed V.
template <class K, class V, class ToKey, class ReadValue>
OrderedDictionary<K, V> ReadDictionary(const Json& object, const std::string& where, Salvage& salvage,
                                       ToKey toKey, ReadValue readValue) {
  OrderedDictionary<K, V> result;
  ForEachMember(object, where, salvage, [&](const std::string& key, const Json& value) {
    const std::string path = Child(where, key);
    const std::optional<K> converted = toKey(key);
    if (!converted) {
      salvage.Repair(path, "the key \"" + key + "\" is not valid here", "no entry");
      return;
    }
    V entry{};
    readValue(entry, value, path, salvage);
    result.insert_or_assign(*converted, std::move(entry));
  });
  return result;
}

template <class V, class ReadValue>
OrderedDictionary<std::string, V> ReadStringDictionary(const Json& object, const std::string& where,
                                                       Salvage& salvage, ReadValue readValue) {
  return ReadDictionary<std::string, V>(object, where, salvage, StringKey, readValue);
}

void ReadItemState(ItemState& item, const Json& object, const std::string& where, Salvage& salvage) {
  ForEachMember(object, where, salvage, [&](const std::string& name, const Json& value) {
    // Counts never go below 0; the money ceiling is the record owner's rule.
    if (name == "Count") item.Count = ReadInteger<std::int64_t>(value, Child(where, name), salvage, 0, 0);
  });
}

void ReadCatBuyState(CatBuyState& state, const Json& object, const std::string& where, Salvage& salvage) {
  ForEachMember(object, where, salvage, [&](const std::string& name, const Json& value) {
    const std::string path = Child(where, name);
    if (name == "MoneyTimes") {
      state.MoneyTimes = ReadInteger<int>(value, path, salvage, 0, 0);
    } else if (name == "GemTimes") {
      state.GemTimes = ReadInteger<int>(value, path, salvage, 0, 0);
    } else if (name == "HaveDiscount") {
      state.HaveDiscount = ReadBool(value, path, salvage, false);
    }
  });
}

void ReadAchievementState(AchievementState& state, const Json& object, const std::string& where,
                          Salvage& salvage) {
  ForEachMember(object, where, salvage, [&](const std::string& name, const Json& value) {
    if (name == "RewardState")
      state.RewardState = ReadEnum(value, Child(where, name), salvage, eAchievementState::Processing,
                                   eAchievementState::Completed, eAchievementState::Processing);
  });
}

void ReadPlatformSaveState(PlatformSaveState& state, const Json& object, const std::string& where,
                           Salvage& salvage) {
  const PlatformSaveState neutral;
  ForEachMember(object, where, salvage, [&](const std::string& name, const Json& value) {
    const std::string path = Child(where, name);
    if (name == "PlateID") {
      state.PlateID = ReadInteger<int>(value, path, salvage, neutral.PlateID);
    } else if (name == "ColorCode") {
      state.ColorCode = ReadString(value, path, salvage, neutral.ColorCode);
    } else if (name == "LayerY") {
      state.LayerY = ReadInteger<int>(value, path, salvage, neutral.LayerY);
    } else if (name == "CatID") {
      state.CatID = ReadString(value, path, salvage, neutral.CatID);
    } else if (name == "EarnTimer") {
      state.EarnTimer = ReadFloat(value, path, salvage, neutral.EarnTimer);
    } else if (name == "BoxType") {
      state.BoxType =
          ReadCategory(value, path, salvage, eBoxType::None, eBoxType::RareTutorial, eBoxType::None);
    }
  });
}

void ReadAchievementCount(std::int64_t& count, const Json& value, const std::string& where,
                          Salvage& salvage) {
  count = ReadInteger<std::int64_t>(value, where, salvage, 0, 0);
}

std::vector<std::string> ReadStringList(const Json& value, const std::string& where, Salvage& salvage) {
  std::vector<std::string> list;
  ForEachElement(value, where, salvage, [&](const Json& element, const std::string& path) {
    if (element.is_string()) {
      list.push_back(element.get<std::string>());
    } else {
      salvage.Repair(path, std::string("expected a string, found ") + element.type_name(), "no entry");
    }
  });
  return list;
}

void ReadStageData(StageData& stage, const Json& object, const std::string& where, Salvage& salvage) {
  const StageData neutral;
  ForEachMember(object, where, salvage, [&](const std::string& name, const Json& value) {
    const std::string path = Child(where, name);
    if (name == "Level") {
      stage.Level = ReadInteger<int>(value, path, salvage, neutral.Level, 1);
    } else if (name == "Exp") {
      stage.Exp = ReadInteger<int>(value, path, salvage, neutral.Exp, 0);
    } else if (name == "LeaveStageTime") {
      stage.LeaveStageTime = ReadDate(value, path, salvage, neutral.LeaveStageTime);
    } else if (name == "SpeedUpEndTime") {
      stage.SpeedUpEndTime = ReadDate(value, path, salvage, neutral.SpeedUpEndTime);
    } else if (name == "Profit5XEndTime") {
      stage.Profit5XEndTime = ReadDate(value, path, salvage, neutral.Profit5XEndTime);
    } else if (name == "GiftTargetTime") {
      stage.GiftTargetTime = ReadDate(value, path, salvage, neutral.GiftTargetTime);
    } else if (name == "FreeGachaTargetTime") {
      stage.FreeGachaTargetTime = ReadDate(value, path, salvage, neutral.FreeGachaTargetTime);
    } else if (name == "IsDoAdsGacha") {
      stage.IsDoAdsGacha = ReadBool(value, path, salvage, neutral.IsDoAdsGacha);
    } else if (name == "CatHave") {
      stage.CatHave = ReadStringList(value, path, salvage);
    } else if (name == "MaxCat") {
      stage.MaxCat = ReadString(value, path, salvage, neutral.MaxCat);
    } else if (name == "CatBuyStates") {
      stage.CatBuyStates = ReadStringDictionary<CatBuyState>(value, path, salvage, ReadCatBuyState);
    } else if (name == "AchievementRecords") {
      stage.AchievementRecords = ReadDictionary<eAchievementType, std::int64_t>(
          value, path, salvage, ParseAchievementType, ReadAchievementCount);
    } else if (name == "AchievementNowStates") {
      stage.AchievementNowStates =
          ReadStringDictionary<AchievementState>(value, path, salvage, ReadAchievementState);
    } else if (name == "PlatformSaveState") {
      stage.PlatformSaveState =
          ReadStringDictionary<PlatformSaveState>(value, path, salvage, ReadPlatformSaveState);
    }
  });
}

// The highest day of the daily login reward and the last state of the starter pack.
constexpr int kMaxLoginDays = 10;
constexpr std::uint8_t kLastNoobPackState = 3;

void ReadPlayerData(PlayerData& data, const Json& object, Salvage& salvage) {
  const PlayerData neutral;
  ForEachMember(object, "record", salvage, [&](const std::string& path, const Json& value) {
    const std::string& name = path;
    if (name == "AppVersion") {
      data.AppVersion = ReadString(value, path, salvage, neutral.AppVersion);
    } else if (name == "NotFirstLogin") {
      data.NotFirstLogin = ReadBool(value, path, salvage, neutral.NotFirstLogin);
    } else if (name == "LogGameAddition") {
      data.LogGameAddition = ReadBool(value, path, salvage, neutral.LogGameAddition);
    } else if (name == "CloseAppTime") {
      data.CloseAppTime = ReadDate(value, path, salvage, neutral.CloseAppTime);
    } else if (name == "Tommorow") {
      data.Tommorow = ReadDate(value, path, salvage, neutral.Tommorow);
    } else if (name == "TodayUseWheelTimes") {
      data.TodayUseWheelTimes = ReadInteger<std::uint8_t>(value, path, salvage, 0);
    } else if (name == "TodayUseNewWheelTimes") {
      data.TodayUseNewWheelTimes = ReadInteger<std::uint8_t>(value, path, salvage, 0);
    } else if (name == "RecordGetWheelRewardIndexes") {
      std::vector<int> indexes;
      ForEachElement(value, path, salvage, [&](const Json& element, const std::string& at) {
        const int index = ReadInteger<int>(element, at, salvage, -1);
        if (index >= 0 && std::find(indexes.begin(), indexes.end(), index) == indexes.end()) {
          indexes.push_back(index);
        } else {
          salvage.Repair(at, Shown(element) + " is no new reward index", "no entry");
        }
      });
      data.RecordGetWheelRewardIndexes = std::move(indexes);
    } else if (name == "DailyWheelSaveGift") {
      data.DailyWheelSaveGift = ReadCategory(value, path, salvage, DailyWheelSaveGift::None,
                                             DailyWheelSaveGift::Gem50, DailyWheelSaveGift::None);
    } else if (name == "DailyWheelSaveGiftNew") {
      data.DailyWheelSaveGiftNew = ReadCategory(value, path, salvage, DailyWheelSaveGift::None,
                                                DailyWheelSaveGift::Gem50, DailyWheelSaveGift::None);
    } else if (name == "IsTodayGetDaily") {
      data.IsTodayGetDaily = ReadBool(value, path, salvage, neutral.IsTodayGetDaily);
    } else if (name == "LoginDays") {
      data.LoginDays = ReadInteger<int>(value, path, salvage, 0, 0, kMaxLoginDays);
    } else if (name == "TiroStep") {
      data.TiroStep = ReadEnum(value, path, salvage, eTutorialStep::None, eTutorialStep::Finished_T2,
                               eTutorialStep::None);
    } else if (name == "FeatureTip") {
      const int known = 2 * static_cast<int>(eFeatureTip::CatLv8) - 1;  // every bit up to the last tip
      const int tips = ReadInteger<int>(value, path, salvage, 0);
      if ((tips & ~known) != 0)
        salvage.Repair(path, std::to_string(tips) + " holds unknown tips", std::to_string(tips & known));
      data.FeatureTip = static_cast<eFeatureTip>(tips & known);
    } else if (name == "StageDatas") {
      data.StageDatas = ReadDictionary<int, StageData>(value, path, salvage, ParseIntKey, ReadStageData);
    } else if (name == "Items") {
      data.Items = ReadStringDictionary<ItemState>(value, path, salvage, ReadItemState);
    } else if (name == "BuyNoobPackState") {
      data.BuyNoobPackState = ReadInteger<std::uint8_t>(value, path, salvage, 0, 0, kLastNoobPackState);
    } else if (name == "NoobPackEndTime") {
      data.NoobPackEndTime = ReadDate(value, path, salvage, neutral.NoobPackEndTime);
    }
  });
}

// The text with the bare words NaN, Infinity and -Infinity (outside strings)
// replaced by null; nothing when it holds none.
// Follows a JSON text character by character and says which characters
// belong to strings (their quotes included), escapes and all.
class StringScanner {
 public:
  bool InString(char c) {
    if (inString_) {
      if (escaped_) {
        escaped_ = false;
      } else if (c == '\\') {
        escaped_ = true;
      } else if (c == '"') {
        inString_ = false;
      }
      return true;
    }
    inString_ = c == '"';
    return inString_;
  }

 private:
  bool inString_ = false;
  bool escaped_ = false;
};

std::optional<std::string> WithoutNonNumbers(std::string_view text) {
  std::string out;
  bool found = false;
  StringScanner scanner;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    bool replaced = false;
    if (!scanner.InString(c)) {
      for (const std::string_view word :
           {std::string_view("-Infinity"), std::string_view("Infinity"), std::string_view("NaN")}) {
        if (text.substr(i, word.size()) != word) continue;
        out += "null";
        i += word.size() - 1;
        replaced = found = true;
        break;
      }
    }
    if (!replaced) out += c;
  }
  if (!found) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> PlayerDataJson::Write(const PlayerData& data, std::string& error) {
  std::string text;
  if (!WriteTo(data, text, error)) return std::nullopt;
  return text;
}

bool PlayerDataJson::WriteTo(const PlayerData& data, std::string& text, std::string& error) {
  return WriteText(data, text, error, nullptr);
}

// The cache is matched by content as well as by stage number, so passing one last used with a
// different record costs time but still gives the right text.
bool PlayerDataJson::WriteTo(const PlayerData& data, std::string& text, std::string& error,
                             TextCache& cache) {
  return WriteText(data, text, error, &cache);
}

bool PlayerDataJson::WriteText(const PlayerData& data, std::string& text, std::string& error,
                               TextCache* cache) {
  // Empties the string but leaves its memory for TextOut to reuse, which helps a caller that
  // passes the same string for each save.
  text.clear();
  try {
    // out lives inside the try block, so the string has its true length before the size check
    // below and before the catch clears it.
    TextOut out(text);
    AppendPlayerData(out, data, cache);
  } catch (const WriteFailure& failure) {
    text.clear();
    error = failure.what();
    return false;
  }
  // The same limit CheckShape applies when reading, so a record too large to load again is refused
  // at save time.
  if (text.size() > MaxTextBytes) {
    error = "the record's text is " + std::to_string(text.size()) + " bytes, more than the " +
            std::to_string(MaxTextBytes) + " a save may hold";
    text.clear();
    return false;
  }
  return true;
}

bool PlayerDataJson::CheckShape(std::string_view text, std::string& error) {
  if (text.size() > MaxTextBytes) {
    error = "the text is " + std::to_string(text.size()) + " bytes, more than the " +
            std::to_string(MaxTextBytes) + " a save may hold";
    return false;
  }
  int depth = 0;
  StringScanner scanner;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (scanner.InString(c)) continue;
    if (c == '[' || c == '{') {
      if (++depth > MaxDepth) {
        error = "the text nests deeper than " + std::to_string(MaxDepth) + " levels (at byte " +
                std::to_string(i) + ")";
        return false;
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return true;
}

std::optional<PlayerData> PlayerDataJson::Read(std::string_view text, std::string& error) {
  return Read(text, error, nullptr);
}

std::optional<PlayerData> PlayerDataJson::Read(std::string_view text, std::string& error,
                                               std::vector<std::string>* repairs) {
  if (!CheckShape(text, error)) return std::nullopt;
  Json document = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) {
    // Writers in other languages put NaN and Infinity where JSON has no word
    // for them; read as null, they fall to their fields' neutral values.
    if (const auto mended = WithoutNonNumbers(text)) {
      document = Json::parse(mended->begin(), mended->end(), nullptr, /*allow_exceptions=*/false);
      if (!document.is_discarded()) OVLog::Warn("PlayerData: NaN or Infinity in the record read as null");
    }
  }
  if (document.is_discarded()) {
    error = text.empty() ? "the text is empty" : "the text is not well-formed JSON";
    return std::nullopt;
  }
  if (!document.is_object()) {
    error = std::string("expected a JSON object, found ") + document.type_name();
    return std::nullopt;
  }
  PlayerData data;
  Salvage salvage(repairs);
  try {
    ReadPlayerData(data, document, salvage);
  } catch (const nlohmann::json::exception& failure) {
    // The readers check every type first; kept so that no text can escape as a crash.
    error = failure.what();
    return std::nullopt;
  }
  return data;
}
