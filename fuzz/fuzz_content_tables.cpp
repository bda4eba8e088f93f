// Feeds arbitrary text to the content tables' row reader, as every table
// class reads its bundle text (the first byte picks the table, so each
// table's own field rules are reached). A bad field reads as zero; only a
// text that is no table throws TableLoadError.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/tables/CatTable.h"
#include "content/tables/ExpTable.h"
#include "content/tables/ItemTable.h"
#include "content/tables/LocalizationTable.h"
#include "content/tables/PlatformGenerateTable.h"
#include "content/tables/TableLoadError.h"
#include "content/tables/ValueTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 6) {
      case 0:
        CatTable{text};
        break;
      case 1:
        ExpTable{text};
        break;
      case 2:
        ItemTable{text};
        break;
      case 3:
        ValueTable{text};
        break;
      case 4:
        PlatformGenerateTable{text};
        break;
      default:
        LocalizationTable{text};
        break;
    }
  } catch (const TableLoadError&) {
    // The one designed refusal: a text that is no table at all (the resource station logs it).
  }
  return 0;
}
