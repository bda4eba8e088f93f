/*
 * Parses a table text with the JSON library and hands its rows one by one to a callback, each
 * wrapped in a reader that knows its table and row key. ForEachRow parses the entire text first,
 * with a filter that drops repeated keys, and starts calling back only once the top level proves
 * to be an object. The typed Read overloads then share one pattern: find the member, check its
 * type and range, and either store it or log it and leave zero.
 */
#include "content/tables/TableReader.h"

#include <cfloat>
#include <cmath>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/tables/TableLoadError.h"
#include "framework/log/OVLog.h"

using Json = nlohmann::ordered_json;
using Orvane::Framework::OVLog;

// Borrows the value from the document that ForEachRow holds, so a reader, even a copied one, must
// not be used after ForEachRow returns.
struct TableReader::JsonRow {
  const Json& value;
};

namespace {

// Where a value came from, for the log lines.
struct Where {
  const std::string& table;
  const std::string& row;
  std::string_view field;
};

void WrongType(const Where& where, std::string_view expected, const Json& value, std::string_view zero) {
  OVLog::ErrorFormat("{0}: row \"{1}\" field \"{2}\" should be {3} but is a {4} ({5}); it reads {6}",
                     where.table, where.row, where.field, expected, value.type_name(), value.dump(), zero);
}

void OutOfRange(const Where& where, std::string_view range, const Json& value) {
  OVLog::ErrorFormat("{0}: row \"{1}\" field \"{2}\" holds {3}, outside {4}; it reads 0", where.table,
                     where.row, where.field, value.dump(), range);
}

// The member, or null when the row leaves it out (an explicit null counts as left out).
const Json* Lookup(const TableReader::JsonRow* row, std::string_view field) {
  // A row that was not an object has no JsonRow, so each of its fields counts as left out and adds
  // no further log line.
  if (row == nullptr) return nullptr;
  const auto it = row->value.find(std::string(field));
  if (it == row->value.end() || it->is_null()) return nullptr;
  return &*it;
}

template <class I>
void ReadInteger(const Json* value, const Where& where, std::string_view expected, std::string_view range,
                 I& out) {
  out = I{};
  if (value == nullptr) return;
  // A number written with a fraction, such as 3.0, is a float to the parser and is refused here,
  // not rounded.
  if (!value->is_number_integer()) {
    WrongType(where, expected, *value, "0");
    return;
  }
  // The parser keeps non-negative numbers unsigned, so both forms can occur.
  const bool fits = value->is_number_unsigned() ? std::in_range<I>(value->get<std::uint64_t>())
                                                : std::in_range<I>(value->get<std::int64_t>());
  // For a byte, 300 arrives unsigned and -1 signed; in_range compares the true values, so neither
  // wraps into 0 to 255.
  if (!fits) {
    OutOfRange(where, range, *value);
    return;
  }
  out = value->get<I>();
}

// Drops a repeated key of any object (keeping the first) and logs it. The
// parser reports the keys of an object one level deeper than its start.
Json::parser_callback_t DuplicateKeyFilter(const std::string& table, std::vector<std::set<std::string>>& seen,
                                           std::string& rowKey) {
  return [&table, &seen, &rowKey](int depth, Json::parse_event_t event, Json& parsed) {
    const auto level = static_cast<std::size_t>(depth);
    if (event == Json::parse_event_t::object_start) {
      if (seen.size() < level + 2) seen.resize(level + 2);
      // Emptied at every object start, so that the next row may use the same member names. The
      // root starts at level 0 and its row keys go into seen[1]; a row starts at level 1 and its
      // members go into seen[2].
      seen[level + 1].clear();
      return true;
    }
    if (event != Json::parse_event_t::key) return true;
    if (seen.size() <= level) seen.resize(level + 1);
    const auto& key = parsed.get_ref<const std::string&>();
    if (level == 1) rowKey = key;
    if (seen[level].insert(key).second) return true;
    if (level == 1) {
      OVLog::ErrorFormat("{0}: the row \"{1}\" appears twice; the first one is kept", table, key);
    } else {
      OVLog::ErrorFormat("{0}: row \"{1}\" has the member \"{2}\" twice; the first one is kept", table,
                         rowKey, key);
    }
    // Makes the parser drop the key together with its value, so the earlier value is not
    // overwritten.
    return false;
  };
}

}  // namespace

void TableReader::ForEachRow(std::string_view tableName, std::string_view content, const RowHandler& onRow) {
  const std::string table(tableName);
  std::vector<std::set<std::string>> seen;
  std::string rowKey;
  Json root;
  try {
    root = Json::parse(content.begin(), content.end(), DuplicateKeyFilter(table, seen, rowKey));
  } catch (const Json::exception& error) {
    throw TableLoadError(table, error.what());
  }
  if (!root.is_object()) {
    throw TableLoadError(table,
                         std::string("the text is a JSON ") + root.type_name() + ", not an object of rows");
  }
  for (const auto& [key, value] : root.items()) {
    if (value.is_object()) {
      const JsonRow row{value};
      onRow(key, TableReader(table, key, &row));
    } else {
      OVLog::ErrorFormat("{0}: row \"{1}\" is a {2}, not an object; all its fields read zero", table, key,
                         value.type_name());
      // The row is still handed on, with a reader whose reads all give zero, so its key is not
      // lost to the table.
      onRow(key, TableReader(table, key, nullptr));
    }
  }
}

std::vector<std::string> TableReader::MemberNames() const {
  std::vector<std::string> names;
  if (row_ == nullptr) return names;
  for (const auto& [key, value] : row_->value.items()) names.push_back(key);
  return names;
}

void TableReader::Read(std::string_view field, std::string& out) const {
  out.clear();
  const Json* value = Lookup(row_, field);
  if (value == nullptr) return;
  if (!value->is_string()) {
    WrongType({tableName_, rowKey_, field}, "a string", *value, "\"\"");
    return;
  }
  out = value->get<std::string>();
}

void TableReader::Read(std::string_view field, int& out) const {
  ReadInteger(Lookup(row_, field), {tableName_, rowKey_, field}, "an int", "the int range", out);
}

void TableReader::Read(std::string_view field, std::int64_t& out) const {
  ReadInteger(Lookup(row_, field), {tableName_, rowKey_, field}, "a 64-bit int", "the 64-bit int range", out);
}

void TableReader::Read(std::string_view field, std::uint8_t& out) const {
  ReadInteger(Lookup(row_, field), {tableName_, rowKey_, field}, "a byte", "the byte range 0 to 255", out);
}

void TableReader::Read(std::string_view field, float& out) const {
  out = 0.0f;
  const Json* value = Lookup(row_, field);
  if (value == nullptr) return;
  const Where where{tableName_, rowKey_, field};
  if (!value->is_number()) {
    WrongType(where, "a number", *value, "0");
    return;
  }
  const double number = value->get<double>();
  // Checked before the cast, because converting a double beyond the float range is undefined; 1e39
  // is refused, as FLT_MAX is about 3.4e38.
  if (std::fabs(number) > FLT_MAX) {
    OutOfRange(where, "the float range", *value);
    return;
  }
  out = static_cast<float>(number);
}

void TableReader::Read(std::string_view field, eAchievementType& out) const {
  out = eAchievementType{};
  std::uint8_t number = 0;
  Read(field, number);  // logs a value that is no byte at all
  const auto type = static_cast<eAchievementType>(number);
  if (!ToName(type).empty()) {
    out = type;
    return;
  }
  const Json* value = Lookup(row_, field);
  // The number is 0 both for a written 0 and for a value already logged; comparing with the JSON
  // value tells them apart. With 300 the byte read logs and gives 0, 300 differs from 0, and no
  // second line follows.
  if (value == nullptr || (number == 0 && *value != 0)) return;  // left out, or logged above
  OVLog::ErrorFormat("{0}: row \"{1}\" field \"{2}\" holds {3}, which is no eAchievementType; it reads 0",
                     tableName_, rowKey_, field, number);
}
