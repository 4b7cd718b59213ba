/*
 * Lets to_chars write up to 15 significant digits, then rewrites the exponent, so 1e+20 becomes
 * 1E20.
 */
#include "core/general_text.h"

#include <charconv>
#include <cmath>

std::string GeneralText(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 15).ptr;
  std::string text(buffer, end);
  const auto e = text.find('e');
  if (e == std::string::npos) return text;
  std::string exponent = text.substr(e + 1);
  const bool negative = !exponent.empty() && exponent[0] == '-';
  if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.erase(0, 1);
  // The exponent arrives with at least two digits: 07 becomes 7. It is never zero, so a digit
  // remains.
  exponent.erase(0, exponent.find_first_not_of('0'));
  return text.substr(0, e) + "E" + (negative ? "-" : "") + exponent;
}
