/*
 * Converts the backend's replies and the stored retry counters between JSON text and records.
 * Reading goes through Read, which parses the text to an object, lets a Members reader copy the
 * fields through the ReadMembers overload of the record, and returns the record only if no error
 * was noted. The shared error text doubles as the stop signal: once it is set, the remaining
 * fields are skipped. Writing builds an ordered object, directly or through ToJson for nested
 * records, and turns it into compact text with Dump. A field added to a record needs a line on
 * both the reading and the writing side.
 */
#include "services/backend/BackendJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace Orvane::Framework::Update {

namespace {

using json = nlohmann::json;
using ordered = nlohmann::ordered_json;

// Parse errors quote the input; keep the quote short and printable so a
// hostile reply cannot flood or garble the log.
std::string Printable(std::string_view text) {
  constexpr std::size_t kLimit = 160;
  std::string out;
  for (char c : text.substr(0, kLimit)) {
    const auto byte = static_cast<unsigned char>(c);
    out += (byte >= 0x20 && byte < 0x7f) ? c : '?';
  }
  if (text.size() > kLimit) out += "...";
  return out;
}

std::optional<json> ParseObject(std::string_view text, std::string& error) {
  // Dropping deep values does not make the parse fail, so the flag is what tells a shortened
  // document from a complete one. Without it a reply with parts missing would be accepted.
  bool tooDeep = false;
  const json::parser_callback_t limitDepth = [&tooDeep](int depth, json::parse_event_t, json&) {
    if (depth <= BackendJson::kMaxDepth) return true;
    tooDeep = true;
    return false;  // drop what lies too deep instead of building it
  };
  json value;
  try {
    value = json::parse(text.begin(), text.end(), limitDepth);
  } catch (const json::exception& e) {
    error = "not JSON: " + Printable(e.what());
    return std::nullopt;
  }
  if (tooDeep) {
    error = "nested deeper than " + std::to_string(BackendJson::kMaxDepth) + " levels";
    return std::nullopt;
  }
  // Valid JSON such as a list or a bare number is refused here, because Members looks up its
  // fields by name.
  if (!value.is_object()) {
    error = std::string("not a JSON object but ") + value.type_name();
    return std::nullopt;
  }
  return value;
}

std::optional<int> ToInt(std::int64_t value) {
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

// Copies members out of one JSON object; the first member that cannot be
// read becomes the error and the record is then unreadable.
class Members {
 public:
  // The object and the error text are held by reference and must outlive the reader. The path in
  // where_ starts with the record's name and grows with each nested record, which gives messages
  // such as "UpdateData.invitationCode.lowerLimit is not a 32-bit whole number".
  Members(const json& object, std::string& error, std::string where)
      : object_(object), error_(error), where_(std::move(where)) {}

  // Simple values of another type are accepted and turned into text, so an id sent as 42 becomes
  // "42" and a switch sent as true becomes "true". Lists and objects are an error.
  void Text(const char* name, std::string& out) {
    const json* member = Find(name);
    if (!member) return;
    if (member->is_string()) {
      out = member->get<std::string>();
    } else if (member->is_number_integer()) {
      out = std::to_string(member->get<std::int64_t>());
    } else if (member->is_number_unsigned()) {
      out = std::to_string(member->get<std::uint64_t>());
    } else if (member->is_number_float() || member->is_boolean()) {
      out = member->dump();
    } else {
      Fail(name, "a text");
    }
  }

  void Number(const char* name, int& out) {
    const json* member = Find(name);
    if (!member) return;
    std::optional<int> value;
    // The unsigned test must come first, because the library's is_number_integer is also true for
    // unsigned numbers. Comparing in the unsigned type keeps a huge value from turning negative
    // before it is checked.
    if (member->is_number_unsigned()) {
      const auto raw = member->get<std::uint64_t>();
      if (raw <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) value = static_cast<int>(raw);
    } else if (member->is_number_integer()) {
      value = ToInt(member->get<std::int64_t>());
    } else if (member->is_number_float()) {
      // A float counts only when it has no fraction and lies within range: 3.0 is read as 3, while
      // 3.5 is an error. The range is checked before the cast, since converting a double that does
      // not fit an int is undefined.
      const double raw = member->get<double>();
      if (std::isfinite(raw) && std::trunc(raw) == raw && std::abs(raw) < 2147483648.0)
        value = static_cast<int>(raw);
    } else if (member->is_string()) {
      // Numbers sent as text are accepted under the rules for version numbers, so "30" gives 30
      // and "30s" is an error.
      value = BackendJson::ReadVersionNumber(member->get_ref<const std::string&>());
    }
    if (value) {
      out = *value;
    } else {
      Fail(name, "a 32-bit whole number");
    }
  }

  template <class T, class ReadFn>
  void Record(const char* name, std::optional<T>& out, ReadFn read) {
    const json* member = Find(name);
    if (!member) return;
    if (!member->is_object()) {
      Fail(name, "an object");
      return;
    }
    T record;
    // The nested reader writes to the same error text, so a bad field inside the nested record
    // also stops the outer one and makes the whole reply unreadable.
    Members inner(*member, error_, where_ + "." + name);
    read(inner, record);
    if (error_.empty()) out = std::move(record);
  }

 private:
  // Null and missing members both leave the field as it is.
  const json* Find(const char* name) const {
    // This check lets the ReadMembers functions list their fields without testing each result. It
    // also preserves the first error, since later fields are not looked at and cannot overwrite
    // it.
    if (!error_.empty()) return nullptr;
    const auto it = object_.find(name);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
  }
  void Fail(const char* name, const char* expected) { error_ = where_ + "." + name + " is not " + expected; }

  const json& object_;
  std::string& error_;
  std::string where_;
};

// The texts are the member names as they appear in the JSON and must match exactly, including
// case. This overload has to stand above those for UpdateData, Team and Account, whose lambdas
// call it.
void ReadMembers(Members& m, InviationCode& r) {
  m.Text("id", r.id);
  m.Text("invitationCode", r.invitationCode);
  m.Text("appType", r.appType);
  m.Text("appID", r.appID);
  m.Text("rewardVideoSlots", r.rewardVideoSlots);
  m.Text("feedSlots", r.feedSlots);
  m.Text("interSlots", r.interSlots);
  m.Text("splashSlots", r.splashSlots);
  m.Text("bannerSlots", r.bannerSlots);
  m.Text("remark", r.remark);
  m.Text("channel", r.channel);
  m.Number("lowerLimit", r.lowerLimit);
  m.Number("upperLimit", r.upperLimit);
}

void ReadMembers(Members& m, UpdateData& r) {
  m.Text("id", r.id);
  m.Number("sutype", r.sutype);
  m.Text("must", r.must);
  m.Text("app", r.app);
  m.Text("notice", r.notice);
  m.Record("invitationCode", r.invitationCode, [](Members& in, InviationCode& c) { ReadMembers(in, c); });
  m.Text("realnameAuth", r.realnameAuth);
  m.Text("adEnable", r.adEnable);
  m.Number("approvalVersion", r.approvalVersion);
  m.Text("version", r.version);
  m.Text("channel", r.channel);
  m.Number("bannerInterval", r.bannerInterval);
  m.Text("jumpURL", r.jumpURL);
  m.Text("restartApp", r.restartApp);
  m.Number("code", r.code);
  m.Text("msg", r.msg);
}

void ReadMembers(Members& m, Team& r) {
  m.Text("id", r.id);
  m.Text("channel", r.channel);
  m.Text("team", r.team);
  m.Record("invitationCode", r.invitationCode, [](Members& in, InviationCode& c) { ReadMembers(in, c); });
  m.Text("remark", r.remark);
  m.Text("realnameAuth", r.realnameAuth);
  m.Text("adEnable", r.adEnable);
}

void ReadMembers(Members& m, Account& r) {
  m.Text("id", r.id);
  m.Text("channel", r.channel);
  m.Text("account", r.account);
  m.Record("invitationCode", r.invitationCode, [](Members& in, InviationCode& c) { ReadMembers(in, c); });
  m.Number("state", r.state);
}

// A reply with a missing or null team is still readable and leaves the optional empty. A team that
// is present but malformed fails the reply instead of passing for an absent one.
void ReadMembers(Members& m, UpdateBindTeamData& r) {
  m.Number("code", r.code);
  m.Record("team", r.team, [](Members& in, Team& t) { ReadMembers(in, t); });
}

void ReadMembers(Members& m, UpdateBindAccountData& r) {
  m.Number("code", r.code);
  m.Record("account", r.account, [](Members& in, Account& a) { ReadMembers(in, a); });
}

void ReadMembers(Members& m, UpdateCode& r) { m.Number("code", r.code); }

void ReadMembers(Members& m, RetryData& r) {
  m.Number("retryBanNum", r.retryBanNum);
  m.Number("retry20001Num", r.retry20001Num);
  m.Number("retryViewAdNum", r.retryViewAdNum);
}

template <class T>
std::optional<T> Read(std::string_view text, std::string& error, const char* recordName) {
  // An error left over from an earlier call would make Members skip every field and the reply
  // would be refused, so the text is cleared first.
  error.clear();
  const std::optional<json> object = ParseObject(text, error);
  if (!object) return std::nullopt;
  T record;
  Members members(*object, error, recordName);
  ReadMembers(members, record);
  if (!error.empty()) return std::nullopt;
  return record;
}

// An empty text is written as null. Reading skips null and leaves the field at its default, so the
// text comes back empty.
ordered Text(const std::string& value) { return value.empty() ? ordered(nullptr) : ordered(value); }

// An ordered object keeps its members in the order they are first assigned, so the order of these
// lines is the order in the written text.
ordered ToJson(const InviationCode& r) {
  ordered o = ordered::object();
  o["id"] = Text(r.id);
  o["invitationCode"] = Text(r.invitationCode);
  o["appType"] = Text(r.appType);
  o["appID"] = Text(r.appID);
  o["rewardVideoSlots"] = Text(r.rewardVideoSlots);
  o["feedSlots"] = Text(r.feedSlots);
  o["interSlots"] = Text(r.interSlots);
  o["splashSlots"] = Text(r.splashSlots);
  o["bannerSlots"] = Text(r.bannerSlots);
  o["remark"] = Text(r.remark);
  o["channel"] = Text(r.channel);
  o["lowerLimit"] = r.lowerLimit;
  o["upperLimit"] = r.upperLimit;
  return o;
}

// These declarations must stand before Optional. Lookup by argument type searches the namespace of
// Team and Account but not the unnamed namespace inside it, so the template finds only the
// overloads already declared above it.
ordered ToJson(const Team& r);
ordered ToJson(const Account& r);

template <class T>
ordered Optional(const std::optional<T>& record) {
  // An absent record is written as null rather than left out, and Record reads that back as
  // absent.
  return record ? ToJson(*record) : ordered(nullptr);
}

ordered ToJson(const Team& r) {
  ordered o = ordered::object();
  o["id"] = Text(r.id);
  o["channel"] = Text(r.channel);
  o["team"] = Text(r.team);
  o["invitationCode"] = Optional(r.invitationCode);
  o["remark"] = Text(r.remark);
  o["realnameAuth"] = Text(r.realnameAuth);
  o["adEnable"] = Text(r.adEnable);
  return o;
}

ordered ToJson(const Account& r) {
  ordered o = ordered::object();
  o["id"] = Text(r.id);
  o["channel"] = Text(r.channel);
  o["account"] = Text(r.account);
  o["invitationCode"] = Optional(r.invitationCode);
  o["state"] = r.state;
  return o;
}

// Texts typed by players may hold broken UTF-8; write a replacement rather than fail.
std::string Dump(const ordered& o) { return o.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

std::optional<UpdateData> BackendJson::ReadUpdateData(std::string_view text, std::string& error) {
  return Read<UpdateData>(text, error, "UpdateData");
}

std::optional<UpdateBindTeamData> BackendJson::ReadUpdateBindTeamData(std::string_view text,
                                                                      std::string& error) {
  return Read<UpdateBindTeamData>(text, error, "UpdateBindTeamData");
}

std::optional<UpdateBindAccountData> BackendJson::ReadUpdateBindAccountData(std::string_view text,
                                                                            std::string& error) {
  return Read<UpdateBindAccountData>(text, error, "UpdateBindAccountData");
}

std::optional<UpdateCode> BackendJson::ReadUpdateCode(std::string_view text, std::string& error) {
  return Read<UpdateCode>(text, error, "UpdateCode");
}

std::optional<RetryData> BackendJson::ReadRetryData(std::string_view text, std::string& error) {
  return Read<RetryData>(text, error, "RetryData");
}

std::optional<int> BackendJson::ReadVersionNumber(std::string_view version) {
  // One optional sign, then digits: a '+' is dropped here, and what follows it must not be another sign.
  if (!version.empty() && version.front() == '+') {
    version.remove_prefix(1);
    // from_chars takes a minus sign itself, so without this check "+-5" would be read as -5.
    if (version.empty() || version.front() < '0' || version.front() > '9') return std::nullopt;
  }
  if (version.empty()) return std::nullopt;
  int value = 0;
  const char* end = version.data() + version.size();
  const auto [stop, ec] = std::from_chars(version.data(), end, value);
  // The whole text must be used up: "12" gives 12, while "1.2" stops at the point and gives
  // nothing. Leading spaces and values beyond the int range are refused as well.
  if (ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Numbers are written even when they are 0, and empty texts and an absent invitation code as null,
// so each member appears in the output whatever the record holds.
std::string BackendJson::Write(const UpdateData& r) {
  ordered o = ordered::object();
  o["id"] = Text(r.id);
  o["sutype"] = r.sutype;
  o["must"] = Text(r.must);
  o["app"] = Text(r.app);
  o["notice"] = Text(r.notice);
  o["invitationCode"] = Optional(r.invitationCode);
  o["realnameAuth"] = Text(r.realnameAuth);
  o["adEnable"] = Text(r.adEnable);
  o["approvalVersion"] = r.approvalVersion;
  o["version"] = Text(r.version);
  o["channel"] = Text(r.channel);
  o["bannerInterval"] = r.bannerInterval;
  o["jumpURL"] = Text(r.jumpURL);
  o["restartApp"] = Text(r.restartApp);
  o["code"] = r.code;
  o["msg"] = Text(r.msg);
  return Dump(o);
}

std::string BackendJson::Write(const UpdateBindTeamData& r) {
  ordered o = ordered::object();
  o["code"] = r.code;
  o["team"] = Optional(r.team);
  return Dump(o);
}

std::string BackendJson::Write(const UpdateBindAccountData& r) {
  ordered o = ordered::object();
  o["code"] = r.code;
  o["account"] = Optional(r.account);
  return Dump(o);
}

std::string BackendJson::Write(const UpdateCode& r) {
  ordered o = ordered::object();
  o["code"] = r.code;
  return Dump(o);
}

std::string BackendJson::Write(const RetryData& r) {
  ordered o = ordered::object();
  o["retryBanNum"] = r.retryBanNum;
  o["retry20001Num"] = r.retry20001Num;
  o["retryViewAdNum"] = r.retryViewAdNum;
  return Dump(o);
}

}  // namespace Orvane::Framework::Update
