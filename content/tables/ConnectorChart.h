#pragma once
// Row record of the connector tables' base. The connector tables keep their own
// nested format (see ConnectorTable), so their base row dictionary stays empty
// and this record has no fields.

class TableReader;

struct ConnectorChart {
  friend bool operator==(const ConnectorChart&, const ConnectorChart&) = default;
};

// Nothing to read.
inline void ReadRow(const TableReader&, ConnectorChart&) {}
