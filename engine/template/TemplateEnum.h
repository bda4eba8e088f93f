#pragma once
// The member names an enum is written with in templates ("MiddleCenter",
// "Sliced"). A template field of an enum type needs a specialisation of
// TemplateEnum listing its members; the engine's own enums are listed in
// EngineTemplateEnums.h, and upper layers list theirs beside their
// registrations:
//
//   template <>
//   struct engine::TemplateEnum<CatState> {
//     static constexpr engine::TemplateEnumMember<CatState> members[] = {
//         {"Idle", CatState::Idle}, {"Walk", CatState::Walk}};
//   };

#include <concepts>
#include <string_view>

namespace engine {

template <class E>
struct TemplateEnumMember {
  std::string_view name;
  E value;
};

// Specialise with a `members` array (see above).
template <class E>
struct TemplateEnum;

template <class E>
concept HasTemplateEnum = requires {
  { TemplateEnum<E>::members[0].name } -> std::convertible_to<std::string_view>;
};

}  // namespace engine
