#pragma once
// One field of a row record: its JSON member name and where it lives in the
// record. Each table lists its row's fields once in such descriptors, and the
// one generic reader fills any record from them, so no table repeats the
// type checks of its own fields.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "framework/save/eAchievementType.h"

template <class T>
struct RowField {
  using Member = std::variant<std::string T::*, int T::*, std::int64_t T::*, std::uint8_t T::*, float T::*,
                              eAchievementType T::*>;

  std::string_view name;
  Member member;
};
