#pragma once
// Marker base of every content table, so that the resource station can keep
// tables of different row types in one dictionary and hand them out by type.

#include <cstddef>

class ITableBase {
 public:
  virtual ~ITableBase() = default;
  // How many rows the table file gave; 0 for an empty or unreadable table.
  virtual std::size_t RowCount() const = 0;
};
