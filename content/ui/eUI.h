#pragma once
// The identities of the game's popups, generated from the one list in
// eUIList.h. The value orders the popup line: of several popups due at once,
// the lowest value opens first.

#include <array>
#include <string_view>

#include "content/ui/eUIList.h"

enum class eUI : int {
  None = 0,
#define EUI_MEMBER(Member, Value, Class, Template, BackKey, AdOnShow, AdOnHide) Member = Value,
  EUI_LIST(EUI_MEMBER)
#undef EUI_MEMBER
};

// Number of members, None included.
#define EUI_ONE(Member, Value, Class, Template, BackKey, AdOnShow, AdOnHide) +1
inline constexpr int eUICount = 1 EUI_LIST(EUI_ONE);
#undef EUI_ONE

// Every member in ascending value, None first.
std::array<eUI, eUICount> AlleUI();
// The member's name ("NewCat"); "" for a value that is no member.
std::string_view ToName(eUI ui);
