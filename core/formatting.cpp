#include "core/formatting.h"

#include "core/numeric_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string RightAligned(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// The value that a fixed-point text shows (the value itself when the text is no number).
double ShownValue(const std::string& fixed, double value) {
  const auto first = fixed.find_first_not_of(' ');
  if (first == std::string::npos) return value;
  double shown = value;
  std::from_chars(fixed.data() + first, fixed.data() + fixed.size(), shown);
  return shown;
}

// The general text beyond the threshold, else the fixed-point text; cut to the field.
// The threshold is judged on the value as rounded to the decimals, so that a value which
// rounds onto it (9999999999.9996) is not cut to a text a digit short.
std::string RealToText(double value, int width, int decimals, double positiveLimit, double negativeLimit) {
  std::string fixed = FixedPointText(value, width, decimals);
  // Rounding moves a value by less than a unit of its last decimal: one well inside the
  // limits needs no reading back (the listings and reports write thousands of these).
  const bool inside = value < 0.5 * positiveLimit && value > 0.5 * negativeLimit;
  const double shown = inside ? value : ShownValue(fixed, value);
  const bool general = shown >= positiveLimit || shown <= negativeLimit;
  if (general) return CutText(GeneralRealText(value, 4), width);
  if (static_cast<int>(fixed.size()) > width) fixed.resize(static_cast<std::size_t>(std::max(width, 0)));
  return fixed;
}

std::string WithoutLeadingBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

std::string FixedPointText(double value, int width, int decimals) {
  char buffer[512];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
  // A value that rounds to zero shows no sign ("-0.000" would only puzzle the reader).
  if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return RightAligned(std::move(text), width);
}

std::string BoxText(double value) { return FixedPointText(value, 8, 3).substr(0, 8); }

std::string RealToText7(double value) { return RealToText(value, 7, 3, 1e7, -1e6); }
std::string RealToText10(double value) { return RealToText(value, 10, 3, 1e10, -1e9); }
std::string RealToText15(double value) { return RealToText(value, 15, 6, 1e10, -1e9); }
std::string RealToTrimmedText10(double value) { return WithoutLeadingBlanks(RealToText10(value)); }
std::string RealToTrimmedText15(double value) { return WithoutLeadingBlanks(RealToText15(value)); }

bool IsNoValue(double value) { return value == -99.0 || !std::isfinite(value); }

namespace {

std::string NoValueText(int width) {
  const std::string text = "N/A";
  return width > static_cast<int>(text.size()) ? std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text
                                               : text;
}

}  // namespace

std::string ResultText(double value, int width, int decimals) {
  return IsNoValue(value) ? NoValueText(width) : FixedPointText(value, width, decimals);
}
std::string ResultText10(double value) { return IsNoValue(value) ? NoValueText(10) : RealToText10(value); }
std::string ResultTrimmedText10(double value) { return WithoutLeadingBlanks(ResultText10(value)); }
std::string ResultText15(double value) { return IsNoValue(value) ? NoValueText(15) : RealToText15(value); }

std::string InchFractionText(int mode, double value) {
  if (mode <= 0) return RealToText10(value);
  if (mode == 1) return RealToText15(value);
  if (std::isnan(value)) return RealToText10(value);

  const double whole = std::trunc(value);
  int denominator = mode >= 30 ? 64 : mode >= 20 ? 32 : 16;
  const double fraction = std::isfinite(value) ? std::fabs(value - whole) : 0.0;
  // Ties go to the even numerator (the default rounding mode of nearbyint).
  int numerator = static_cast<int>(std::nearbyint(fraction * denominator));
  const double fractionValue = static_cast<double>(numerator) / denominator;

  std::string text;
  if (whole >= 1e9)
    text = "    LARGE";
  else if (whole < -1e9)
    text = "   -LARGE";
  else if (value < 0 && whole == 0 && numerator != 0)
    text = "       -0";  // keeps the sign of a negative length above -1
  else
    text = IntegerText(static_cast<long long>(whole), 9);

  if (numerator == 0) {
    text += "      ";
  } else {
    while (numerator % 2 == 0) {
      numerator /= 2;
      denominator /= 2;
    }
    text += " " + IntegerText(numerator, 2) + "/" + IntegerText(denominator, 2);
  }

  if (mode == 11 || mode == 21 || mode == 31) {
    const double remainder = value >= 0 ? value - (whole + fractionValue) : value - (whole - fractionValue);
    if (std::fabs(remainder) > 0.0005) {
      std::string remainderText = FixedPointText(remainder, 6, 3);
      if (remainder > 0 && remainderText[0] == ' ') remainderText[0] = '+';
      text += " " + remainderText;
    }
  }
  return text;
}

std::string SecondsToTimeText(double seconds) {
  const double minutesReal = std::trunc(seconds * (1.0 / 60.0));
  if (!(minutesReal > 0) || minutesReal > 1e15) return FixedPointText(seconds, 10, 3);
  const auto minutes = static_cast<long long>(minutesReal);
  std::string secondsText = FixedPointText(seconds - 60.0 * static_cast<double>(minutes), 6, 3);
  if (secondsText[0] == ' ') secondsText[0] = '0';
  const long long hours = minutes / 60;
  if (hours == 0) return IntegerText(minutes, 3) + ":" + secondsText;
  std::string minutesText = IntegerText(minutes - 60 * hours, 2);
  if (minutesText[0] == ' ') minutesText[0] = '0';
  return IntegerText(hours, 2) + ":" + minutesText + ":" + secondsText;
}

std::int32_t RoundUpToEven(std::int32_t n) {
  if (n > 0 && n % 2 != 0 && n < std::numeric_limits<std::int32_t>::max()) return n + 1;
  return n;
}
