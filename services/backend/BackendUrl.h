#pragma once
// Builds backend request addresses from "{0}"-style formats. Every value is
// percent-encoded as a query component, so an account name holding "&", "="
// or spaces reaches the backend as one value.

#include <string>
#include <string_view>
#include <vector>

class BackendUrl {
 public:
  BackendUrl() = delete;

  // Keeps A-Z, a-z, 0-9 and "-_.~"; every other byte becomes %XX.
  static std::string EscapeQueryComponent(std::string_view value);
  // Replaces each "{i}" in `format` by the escaped values[i]; holes without a
  // value are left as they are.
  static std::string Fill(std::string_view format, const std::vector<std::string>& values);
};
