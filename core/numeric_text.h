#pragma once
// Small text pieces of the numeric listings and messages: integer fields, general
// (shortest) real text and the first-n-characters cut that every fixed-width column uses.

#include <string>

// value right-aligned in width characters.
std::string IntegerText(long long value, int width = 0);
// The first n characters of text.
std::string CutText(const std::string& text, int n);
// Real in general form with up to precision significant digits: plain decimal
// text, or scientific ("1.5E-7", "2E08" with exponentDigits 2) when the decimal
// exponent is at least precision or below -4. Trailing zeros are dropped.
std::string GeneralRealText(double value, int precision, int exponentDigits = 0);
