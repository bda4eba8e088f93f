/*
 * Turns numbers into the short texts of the game and reads colour codes back into channels. Money
 * goes from MoneyString4Digit, which picks divisor, letter and pattern, through Scaled to
 * FormatFixed, which rounds on decimal text instead of on the binary value. The time, colour,
 * clamping and id routines stand alone. Apart from the shared array behind TimeStringSpecial, no
 * state is kept between calls.
 */
#include "framework/utility/UsefullMethod.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

namespace {

// Significant digits a double is taken to before a fixed-point pattern rounds
// it; the same precision .NET's custom numeric formats use for doubles, which
// is what makes 12.345 (stored as 12.34499999...) round up to 12.35.
constexpr int kSignificantDigits = 15;

// Counts the characters after the dot: "0.00" gives 4 - 1 - 1 = 2, and a pattern without a dot
// gives 0.
int DecimalsOf(std::string_view pattern) {
  const auto dot = pattern.find('.');
  return dot == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - dot - 1);
}

// Formats value with the "0.00"-style pattern: first to kSignificantDigits
// significant decimal digits, then rounded on those digits, halves away from zero.
std::string FormatFixed(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return "0";
  const int decimals = DecimalsOf(pattern);

  char buffer[64];
  // Scientific form puts one digit before the point, so 14 decimals make 15 significant digits.
  // 12.345 becomes 1.23450000000000e+01: exponent 1, hence two integer digits.
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, value);
  const std::string_view text(buffer);
  const bool negative = text.front() == '-';
  const auto mantissa = text.substr(negative ? 1 : 0, text.find('e') - (negative ? 1 : 0));
  const int exponent = std::atoi(buffer + text.find('e') + 1);

  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  // Digits before the decimal point; pad so there is at least one.
  int integerDigits = exponent + 1;
  // A value below 1 gets leading zeros: 0.05 has exponent -2, so two zeros go in front and the
  // digits read 0 | 05.
  if (integerDigits < 1) {
    digits.insert(0, static_cast<std::size_t>(1 - integerDigits), '0');
    integerDigits = 1;
  }
  // The digit at index kept decides the rounding, so the text is padded until it exists. For
  // 12.345 and "0.00", kept is 4 and that digit is 5, which turns 1234 into 1235.
  const std::size_t kept = static_cast<std::size_t>(integerDigits + decimals);
  if (digits.size() < kept + 1) digits.append(kept + 1 - digits.size(), '0');

  const bool roundUp = digits[kept] >= '5';
  digits.resize(kept);
  if (roundUp) {
    // Trailing nines become zeros as the carry moves left. If it runs off the front, a new leading
    // 1 adds an integer digit: 9.9996 with three decimals becomes 10.000.
    std::size_t i = kept;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      ++integerDigits;
    } else {
      ++digits[i - 1];
    }
  }

  std::string whole = digits.substr(0, static_cast<std::size_t>(integerDigits));
  const auto firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
  std::string result = whole;
  if (decimals > 0) result += "." + digits.substr(static_cast<std::size_t>(integerDigits));
  // Checked after rounding, so -0.001 with two decimals gives 0.00 without a minus sign.
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  return negative && !isZero ? "-" + result : result;
}

// Deletes every occurrence of `part`, so "12.00" loses ".00" but "12.30" keeps its digits.
std::string RemoveAll(std::string text, std::string_view part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
  return text;
}

// money / divisor with the pattern, and the all-zero fraction ("." plus the
// pattern's zeros) removed.
std::string Scaled(int64_t money, int64_t divisor, std::string_view pattern) {
  const double value = static_cast<double>(money) / static_cast<double>(divisor);
  return RemoveAll(FormatFixed(value, pattern), pattern.substr(1));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

float Channel(std::string_view hex, std::size_t at) {
  return static_cast<float>(HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1])) / 255.0f;
}

}  // namespace

std::string UsefullMethod::MoneyString4Digit(int64_t money) {
  // Negative amounts of any size also leave here, as plain digits.
  if (money < ONE_THOUSAND) return std::to_string(money);
  if (money < ONE_MILLION) {
    // Three decimals of a thousandth reproduce all four digits, so the point can become the
    // thousands comma: 1234 gives 1.234, then 1,234. Scaled is not used here because it would cut
    // 2,000 down to 2.
    if (money < 10 * ONE_THOUSAND) {
      std::string text = FormatFixed(static_cast<double>(money) / ONE_THOUSAND, TDP_Format_4Digit_1);
      for (char& c : text)
        if (c == '.') c = ',';
      return text;
    }
    const auto pattern = money < 100 * ONE_THOUSAND ? TDP_Format_4Digit_10 : TDP_Format_4Digit_100;
    return Scaled(money, ONE_THOUSAND, pattern) + std::string(NUMERAL_K);
  }

  int64_t divisor = ONE_Quadrillion;
  std::string_view letter = NUMERAL_Q;
  if (money < ONE_BILLION) {
    divisor = ONE_MILLION;
    letter = NUMERAL_M;
  } else if (money < ONE_TRILLION) {
    divisor = ONE_BILLION;
    letter = NUMERAL_B;
  } else if (money < ONE_Quadrillion) {
    divisor = ONE_TRILLION;
    letter = NUMERAL_T;
  }
  std::string_view pattern = TDP_Format_4Digit_100;
  // Fewer decimals as the whole part grows: 12,345,678 lies between 10 and 100 million, takes two
  // decimals and reads 12.35M.
  if (money <= 10 * divisor - 1) {
    pattern = TDP_Format_4Digit_1;
  } else if (money <= 100 * divisor - 1) {
    pattern = TDP_Format_4Digit_10;
  }
  return Scaled(money, divisor, pattern) + std::string(letter);
}

std::string UsefullMethod::TimeString(int totalSecond) {
  const int s = totalSecond < 0 ? 0 : totalSecond;
  const int hours = s / 3600;
  const int rest = s % 3600;
  const int minutes = rest / 60;
  const int seconds = rest % 60;
  // rest is below 600 exactly when minutes has one digit. 3725 seconds leave rest 125 and give
  // 1:02:05.
  const std::string minuteText = (rest < 600 ? "0" : "") + std::to_string(minutes);
  const std::string secondText = (seconds <= 9 ? "0" : "") + std::to_string(seconds);
  if (hours <= 0) return minuteText + ":" + secondText;
  return std::to_string(hours) + ":" + minuteText + ":" + secondText;
}

std::array<std::string, 2>& UsefullMethod::TimeStringSpecial(int totalSecond) {
  // The remainder is dropped, not rounded, so 7199 seconds still read as 1 h.
  const int s = totalSecond < 0 ? 0 : totalSecond;
  if (s >= 3600) {
    TempTimeStringSpecial = {std::to_string(s / 3600), "h"};
  } else if (s >= 60) {
    TempTimeStringSpecial = {std::to_string(s / 60), "m"};
  } else {
    TempTimeStringSpecial = {std::to_string(s), "s"};
  }
  return TempTimeStringSpecial;
}

engine::Color UsefullMethod::HexToColor(std::string_view hex) {
  bool valid = hex.size() == 6 || hex.size() == 8;
  // Every character must be checked before Channel runs, because HexDigit's -1 would otherwise
  // enter its arithmetic unnoticed. FF8000 gives 1, 128/255 and 0, with alpha 1.
  for (char c : hex) valid = valid && HexDigit(c) >= 0;
  if (!valid) {
    OVLog::WarnFormat("HexToColor: \"{0}\" is not an RRGGBB or RRGGBBAA colour code, using white", hex);
    return engine::Color::White();
  }
  const float alpha = hex.size() == 8 ? Channel(hex, 6) : 1.0f;
  return {Channel(hex, 0), Channel(hex, 2), Channel(hex, 4), alpha};
}

int UsefullMethod::CheckValid(int num, int min, int max) {
  if (num < min) num = min;
  if (num > max) num = max;
  return num;
}

float UsefullMethod::CheckValid(float num, float min, float max) {
  if (num < min) num = min;
  if (num > max) num = max;
  return num;
}

bool UsefullMethod::IsThreeMusketeers(std::string_view id) {
  return id.find("Cat1_1") != std::string_view::npos || id.find("Cat1_2") != std::string_view::npos ||
         id.find("Cat1_3") != std::string_view::npos;
}

// Defined here so that the ArraySwap template in the header needs no logging include.
void UsefullMethod::LogBadSwap(std::size_t size, int i, int j) {
  OVLog::Error(OVLog::Format("ArraySwap: index {0} or {1} is outside an array of {2}", i, j, size));
}
