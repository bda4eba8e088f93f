/*
 * Writes the error line for an answer of the wrong type; TakeResult calls it just before returning
 * the neutral value, and it changes no result itself.
 */
#include "engine/platform/NativeClass.h"

#include <fmt/format.h>

#include "engine/core/Console.h"

namespace engine::detail {

void LogNativeResultMismatch(std::string_view owner, std::string_view method, const NativeValue& answer,
                             NativeType expected) {
  Console::LogError(
      fmt::format("Native call {}.{} answered {} where {} was expected; using the neutral value", owner,
                  method, answer.Describe(), NativeTypeName(expected)));
}

}  // namespace engine::detail
