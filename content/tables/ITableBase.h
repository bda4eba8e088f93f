#pragma once
// Marker base of every content table, so that the resource station can keep
// tables of different row types in one dictionary and hand them out by type.

class ITableBase {
 public:
  virtual ~ITableBase() = default;
};
