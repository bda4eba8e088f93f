#pragma once
// What each popup identity stands for, generated from the one list in
// eUIList.h: the class of its popup script, the name of its template in the
// ui bundle and its place in the back-key order. The station finds a popup's
// member by its class and builds it from the template name. None carries
// nothing. Everything here is constexpr, so the popup registrations of the
// game check their class against the list when they compile.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "content/ui/eUI.h"

class aUIAttribute {
 public:
  struct Entry {
    eUI ui = eUI::None;
    std::string_view member;     // "NewCat"
    std::string_view classType;  // "PopupNewCat"
    std::string_view fileName;   // "PopupNewCat"
    int backKey = EUI_NO_BACK_KEY;
    int adOnShow = EUI_AD_NONE;  // EUI_AD_PUSH (feed stack) or EUI_AD_CLEAR (popup advertisement)
    int adOnHide = EUI_AD_NONE;  // EUI_AD_POP (feed stack) or EUI_AD_BANNER
  };

  static constexpr std::array<Entry, eUICount> kRows = {
      {{eUI::None, "None", "", "", EUI_NO_BACK_KEY, EUI_AD_NONE, EUI_AD_NONE},
#define EUI_ROW(Member, Value, Class, Template, BackKey, AdOnShow, AdOnHide) \
  {eUI::Member, #Member, #Class, Template, BackKey, AdOnShow, AdOnHide},
       EUI_LIST(EUI_ROW)
#undef EUI_ROW
      }};

  // The row of a member; the empty row of None for a value that is no member.
  static constexpr const Entry& Row(eUI ui) {
    const int value = static_cast<int>(ui);
    return value > 0 && value < eUICount ? kRows[static_cast<std::size_t>(value)] : kRows[0];
  }

  // The popup's class name ("PopupNewCat"); "" for None or a value that is no member.
  static constexpr std::string_view GetClassType(eUI ui) { return Row(ui).classType; }
  // The popup's template name ("PopupNewCat"); "" for None or a value that is no member.
  static constexpr std::string_view GetFileName(eUI ui) { return Row(ui).fileName; }
  // The first member in value order whose class is className; None when no member has it.
  static constexpr eUI FindByClass(std::string_view className) {
    if (className.empty()) return eUI::None;
    for (const Entry& row : kRows)
      if (row.classType == className) return row.ui;
    return eUI::None;
  }
  // Whether the back key does nothing while this popup is open (the gacha screens).
  static constexpr bool SwallowsBackKey(eUI ui) { return Row(ui).backKey == EUI_SWALLOWS_BACK_KEY; }

  // How many members take part in the back-key order.
  static constexpr std::size_t kBackKeyCount = static_cast<std::size_t>(
      std::count_if(kRows.begin(), kRows.end(), [](const Entry& row) { return row.backKey > 0; }));

  // The members handed the back key, in the order they are asked: the first one open receives it.
  static constexpr std::array<eUI, kBackKeyCount> BackKeyOrder() {
    std::array<eUI, kBackKeyCount> order{};
    for (const Entry& row : kRows)
      if (row.backKey > 0 && static_cast<std::size_t>(row.backKey) <= kBackKeyCount)
        order[static_cast<std::size_t>(row.backKey - 1)] = row.ui;
    return order;
  }

  // The checks the list must pass (asserted below, where the class is complete).
  static constexpr bool ValuesRunInRowOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
      if (static_cast<std::size_t>(kRows[i].ui) != i) return false;
    return true;
  }
  static constexpr bool BackKeyRanksAreOneToN() {
    for (std::size_t rank = 1; rank <= kBackKeyCount; ++rank) {
      int holders = 0;
      for (const Entry& row : kRows) holders += row.backKey == static_cast<int>(rank) ? 1 : 0;
      if (holders != 1) return false;
    }
    return true;
  }
  static constexpr bool ClassesAreUnique() {
    for (std::size_t i = 1; i < kRows.size(); ++i)
      for (std::size_t j = i + 1; j < kRows.size(); ++j)
        if (kRows[i].classType == kRows[j].classType || kRows[i].fileName == kRows[j].fileName) return false;
    return true;
  }
};

static_assert(aUIAttribute::ValuesRunInRowOrder(),
              "eUIList.h: the values must run 1, 2, 3, ... in row order");
static_assert(aUIAttribute::BackKeyRanksAreOneToN(),
              "eUIList.h: every back-key rank 1..N must be held by exactly one row");
static_assert(aUIAttribute::ClassesAreUnique(), "eUIList.h: two rows name the same class or template");
