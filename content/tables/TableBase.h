#pragma once
// Base of every content table: the rows of one table file keyed by their row
// key and kept in file order, the cached key list, and the tolerant lookups all
// tables share. T is the row record; the table's .cpp supplies
// `void ReadRow(const TableReader&, T&)`, found by argument-dependent lookup.
//
// A table is parsed once and only read afterwards. The content constructor
// throws TableLoadError when the text is not a JSON object; everything wrong
// inside a readable file is logged and read as zero (see TableReader).
//
// The protected field `TableData` is the row dictionary. The row record of the
// value table is also called `TableData`; inside a table class the field hides
// that type, so table code names the record `::TableData`.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/tables/ITableBase.h"
#include "content/tables/TableReader.h"
#include "framework/log/OVLog.h"
#include "framework/save/OrderedDictionary.h"

template <class T>
class TableBase : public ITableBase {
 public:
  // An empty table.
  TableBase() = default;
  // Parses a table text; tableName is the table's asset name, used in log lines.
  explicit TableBase(std::string_view content, std::string tableName = "TableBase")
      : tableName_(std::move(tableName)) {
    TableReader::ForEachRow(tableName_, content, [this](const std::string& key, const TableReader& reader) {
      T row{};
      ReadRow(reader, row);
      TableData.try_emplace(key, std::move(row));
    });
  }

  const std::string& TableName() const { return tableName_; }
  std::size_t RowCount() const override { return TableData.size(); }

  // The row keys in file order. Kept after the first call; an empty list is
  // rebuilt on every call, so a table that was empty when first asked is not
  // stuck with an empty list.
  const std::vector<std::string>& GetListID() const {
    if (ListID.empty()) {
      ListID.reserve(TableData.size());
      for (const auto& entry : TableData) ListID.push_back(entry.first);
    }
    return ListID;
  }

  // The row, or a record of zeros (with a debug line) when the key is absent.
  T Data(const std::string& key) const {
    if (const T* row = Find(key)) return *row;
    Orvane::Framework::OVLog::DebugFormat("Not ContainsKey : {0} !!!!", key);
    return T{};
  }

 protected:
  // The row, or null; no log line.
  const T* Find(const std::string& key) const {
    const auto it = TableData.find(key);
    return it == TableData.end() ? nullptr : &it->second;
  }

  // One field of a row, zero for an absent key without a log line: the rule of
  // every per-field accessor.
  template <class F>
  F Field(const std::string& key, F T::*member) const {
    const T* row = Find(key);
    return row == nullptr ? F{} : row->*member;
  }

  OrderedDictionary<std::string, T> TableData;

 private:
  std::string tableName_ = "TableBase";
  mutable std::vector<std::string> ListID;
};
