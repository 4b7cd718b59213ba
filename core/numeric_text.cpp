/*
 * Formats integers and reals and cuts text for listings. GeneralRealText rounds in scientific form
 * first, and the exponent found there decides which form is returned.
 */
#include "core/numeric_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string IntegerText(long long value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%*lld", width, value);
  return buffer;
}

std::string CutText(const std::string& text, int n) {
  // A negative n would turn into a huge size_t below and keep the whole text.
  if (n < 0) n = 0;
  return text.size() > static_cast<size_t>(n) ? text.substr(0, n) : text;
}

namespace {

std::string WithoutTrailingZeros(std::string text) {
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

}  // namespace

std::string GeneralRealText(double value, int precision, int exponentDigits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0.0) return "0";
  if (precision < 1) precision = 1;
  if (precision > 17) precision = 17;
  // The scientific form gives the rounded digits and the decimal exponent.
  char buffer[400];
  // The exponent is read after rounding, which can raise it: 9.9996 at precision 4 gives
  // 1.000e+01, so the fixed form gets two decimals and ends as 10.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1);
  const std::string scientific(buffer, result.ptr);
  const auto e = scientific.find('e');
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  if (exponent >= precision || exponent < -4) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < exponentDigits) digits.insert(0, exponentDigits - digits.size(), '0');
    return WithoutTrailingZeros(scientific.substr(0, e)) + "E" + (exponent < 0 ? "-" : "") + digits;
  }
  // The exponent is below precision here, so the count of decimals cannot be negative; 0.00012345
  // at precision 3 takes 6 and gives 0.000123.
  result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision - 1 - exponent);
  return WithoutTrailingZeros(std::string(buffer, result.ptr));
}
