#pragma once
// Readable C++ type names, used to name singleton objects and in diagnostics.

#include <string>
#include <typeinfo>

namespace engine {

std::string Demangle(const char* mangled);

template <class T>
std::string TypeName() {
  return Demangle(typeid(T).name());
}

}  // namespace engine
