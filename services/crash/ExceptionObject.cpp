/*
 * Builds failure records from a thrown value or from an engine failure report. FromPointer
 * rethrows the value to learn its type and message. FromCaught takes message and frame from the
 * report, and uses FromPointer on the exception being handled only to refine the type name.
 */
#include "services/crash/ExceptionObject.h"

#include <typeinfo>

#include "engine/core/TypeName.h"

namespace {

constexpr std::string_view kBaseTypeName = "Exception";

std::string TypeOf(const std::exception& e) {
  // typeid on a reference to a polymorphic class gives the type actually thrown, not
  // std::exception.
  return ExceptionObject::ShortTypeName(engine::Demangle(typeid(e).name()));
}

}  // namespace

std::string ExceptionObject::ShortTypeName(std::string_view typeName) {
  // Drop template arguments, then keep what follows the last "::".
  std::string outer;
  int depth = 0;
  for (char c : typeName) {
    // Depth rises before the append test and falls after it, so both brackets are dropped with
    // their contents, and a "::" inside the arguments cannot mislead rfind.
    if (c == '<') ++depth;
    if (depth == 0 && c != ' ') outer += c;
    if (c == '>' && depth > 0) --depth;
  }
  const std::size_t colons = outer.rfind("::");
  return colons == std::string::npos ? outer : outer.substr(colons + 2);
}

ExceptionObject ExceptionObject::FromPointer(const std::exception_ptr& e) {
  ExceptionObject result;
  if (!e) return result;
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& error) {
    result.typeName = TypeOf(error);
    result.message = error.what();
  } catch (...) {
    result.typeName = kBaseTypeName;
    result.message = "unknown exception";
  }
  // Keeps an empty type name reserved for the null pointer.
  if (result.typeName.empty()) result.typeName = kBaseTypeName;
  return result;
}

ExceptionObject ExceptionObject::FromCaught(const engine::CaughtException& failure) {
  ExceptionObject result;
  result.typeName = kBaseTypeName;
  result.message = failure.what;
  // Null when no exception is being handled, which leaves the base name in place.
  if (const std::exception_ptr current = std::current_exception()) {
    // Only when it is the failure being reported, not some other one in flight.
    ExceptionObject inFlight = FromPointer(current);
    if (inFlight.message == failure.what) result.typeName = inFlight.typeName;
  }
  Frame frame;
  frame.declaringType = ShortTypeName(failure.component);
  frame.method = failure.where;
  if (!failure.object.empty()) frame.parameters.push_back({"GameObject", failure.object});
  if (!frame.declaringType.empty() && !frame.method.empty()) result.frames.push_back(std::move(frame));
  return result;
}
