#pragma once
// Reads table texts: the whole file as rows in file order, and one typed field
// of a row at a time. Every field read checks the JSON type and the value range
// of the field; a wrong value is logged with the table, the row and the field
// and read as zero, because a content mistake must not stop the game (the
// content checker reports it before a release). A left-out or null field reads
// zero without a log line. Only a text that is not a JSON object at all throws
// (TableLoadError). A row or member key that appears twice is logged and the
// first one is kept.
//
// The JSON library stays inside TableReader.cpp; this header is what the
// tables and their row records see.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "content/tables/RowField.h"
#include "framework/save/eAchievementType.h"

class TableReader {
 public:
  using RowHandler = std::function<void(const std::string& key, const TableReader& row)>;

  // Calls onRow for each member of the top-level object, in file order.
  // Throws TableLoadError when content is not JSON or not a JSON object.
  static void ForEachRow(std::string_view tableName, std::string_view content, const RowHandler& onRow);

  const std::string& TableName() const { return tableName_; }
  const std::string& RowKey() const { return rowKey_; }

  // Member names of the row in file order; none when the row is not an object.
  std::vector<std::string> MemberNames() const;

  void Read(std::string_view field, std::string& out) const;
  void Read(std::string_view field, int& out) const;
  void Read(std::string_view field, std::int64_t& out) const;
  void Read(std::string_view field, std::uint8_t& out) const;
  void Read(std::string_view field, float& out) const;
  // Read as a byte that must be a member of the enumeration.
  void Read(std::string_view field, eAchievementType& out) const;

  // Opaque handle of the row's JSON value; defined in TableReader.cpp.
  struct JsonRow;

  // Fills every described field of row.
  template <class T, std::size_t N>
  void ReadFields(T& row, const RowField<T> (&fields)[N]) const {
    for (const auto& field : fields) {
      std::visit([&](auto member) { Read(field.name, row.*member); }, field.member);
    }
  }

 private:
  TableReader(std::string tableName, std::string rowKey, const JsonRow* row)
      : tableName_(std::move(tableName)), rowKey_(std::move(rowKey)), row_(row) {}

  std::string tableName_;
  std::string rowKey_;
  const JsonRow* row_;  // null when the row is not a JSON object
};
