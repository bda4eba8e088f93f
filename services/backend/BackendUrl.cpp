/*
 * Percent-encodes values and substitutes them into numbered holes in one left-to-right pass.
 * Substituted text goes straight to the output and is not scanned again, so a value containing
 * "{1}" cannot open another hole.
 */
#include "services/backend/BackendUrl.h"

namespace {

// Spelled out rather than <cctype>, whose answers follow the process locale.
bool IsUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

// The index written between the braces of a hole, or npos when it is not one.
std::size_t HoleIndex(std::string_view digits) {
  // At most three digits keep the index below 1000, so the arithmetic below cannot overflow. The
  // npos returned otherwise fails Fill's range check, which leaves the hole as text.
  if (digits.empty() || digits.size() > 3) return std::string_view::npos;
  std::size_t index = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::string_view::npos;
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  return index;
}

}  // namespace

std::string BackendUrl::EscapeQueryComponent(std::string_view value) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    if (IsUnreserved(c)) {
      out += c;
      continue;
    }
    // A plain char may be signed; unsigned keeps both nibbles within 0 to 15, so byte 0xE7 gives
    // "%E7".
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0f];
  }
  return out;
}

std::string BackendUrl::Fill(std::string_view format, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(format.size() + 32);
  std::size_t i = 0;
  while (i < format.size()) {
    if (format[i] == '{') {
      const std::size_t close = format.find('}', i + 1);
      if (close != std::string_view::npos) {
        const std::size_t index = HoleIndex(format.substr(i + 1, close - i - 1));
        if (index < values.size()) {
          out += EscapeQueryComponent(values[index]);
          i = close + 1;
          continue;
        }
      }
    }
    out += format[i++];
  }
  return out;
}
