#pragma once
// Reading a number typed into an edit box of the main window: a plain decimal number,
// or a whole number, a blank and a fraction ("1 3/8"), or a fraction alone ("3/8").
// Nothing is stored here: the caller keeps the value only when the code is 0.

#include <string>

// The value read and its code: 0 when the whole text reads; for a plain number the
// 1-based position of the first character that does not; 1 or more for a fraction
// that does not (a denominator below 0.5 gives the whole part and code 1).
struct tValueEntry {
  double value = 0.0;
  int code = 0;
  bool Read() const { return code == 0; }
};

tValueEntry ValFraction(const std::string& text);
