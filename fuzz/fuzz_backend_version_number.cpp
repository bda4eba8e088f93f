// Feeds arbitrary text to the reader of the update record's version number.
// A number is read only from an optional sign and decimal digits, and it
// must be the value those digits spell.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/ReaderFuzzCheck.h"
#include "services/backend/BackendJson.h"

using Orvane::Framework::Update::BackendJson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto number = BackendJson::ReadVersionNumber(text);
  if (!number) return 0;

  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) catmerge_fuzz::Fail("a number without digits", text);
  // Worked out digit by digit in 64 bits, independently of the reader.
  std::int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') catmerge_fuzz::Fail("a number with a non-digit", text);
    value = value * 10 + (c - '0');
    if (value > (std::int64_t{1} << 32)) catmerge_fuzz::Fail("a number beyond 32 bits", text);
  }
  if (negative) value = -value;
  if (value != *number) catmerge_fuzz::Fail("a number other than its digits", text);
  return 0;
}
