#pragma once
// Fixed-width texts of reals. Columns in listings, reports and files line up because
// every real passes through these formatters; none of them reports an error. All
// conversions are independent of the C locale (the decimal separator is always '.').

#include <cstdint>
#include <string>

// A real rounded to `decimals` places, right-aligned in `width` characters; a longer
// text is returned whole (never cut here).
std::string FixedPointText(double value, int width, int decimals);
// A real as the edit boxes show it: three decimals right-aligned in eight characters,
// cut to its first eight.
std::string BoxText(double value);

// Fixed-point text of 7, 10 or 15 characters (3, 3 and 6 decimals); beyond the
// thresholds the general text with 4 significant digits ("1.5E10", "-2E9"). The
// result is cut to the field width.
std::string RealToText7(double value);
std::string RealToText10(double value);
std::string RealToText15(double value);
// Short forms for the values of message texts.
inline std::string R10(double value) { return RealToText10(value); }
inline std::string R15(double value) { return RealToText15(value); }
// The same without leading blanks.
std::string RealToTrimmedText10(double value);
std::string RealToTrimmedText15(double value);

// What shows a result: a value that was not computed (the program's no-value mark, -99,
// or a value that is not a number) shows as "N/A", right-aligned in the same field, so
// that no number of a position that did not close reaches a panel, label, table or report.
bool IsNoValue(double value);
std::string ResultText(double value, int width, int decimals);  // otherwise FixedPointText
std::string ResultText10(double value);                         // otherwise RealToText10
std::string ResultTrimmedText10(double value);                  // the same without leading blanks
std::string ResultText15(double value);                         // otherwise RealToText15

// X, Y and Z of a point (anything with members X, Y and Z) as three fields in a row.
template <class Point>
std::string VectorToText10(const Point& p) {
  return RealToText10(p.X) + RealToText10(p.Y) + RealToText10(p.Z);
}
// The same with each field not computed as N/A.
template <class Point>
std::string ResultVectorText10(const Point& p) {
  return ResultText10(p.X) + ResultText10(p.Y) + ResultText10(p.Z);
}
template <class Point>
std::string VectorToText15(const Point& p) {
  return RealToText15(p.X) + RealToText15(p.Y) + RealToText15(p.Z);
}

// The same point on the other side of the vehicle: Y negated.
template <class Point>
Point MirrorPoint(Point p) {
  p.Y = -p.Y;
  return p;
}

// A length by the program's fraction mode (0 or less: RealToText10, 1: RealToText15,
// 2-19 sixteenths, 20-29 thirty-seconds, 30 and more sixty-fourths of an inch; 11, 21
// and 31 also show the remainder). Negative values above -1 show their sign as "-0".
std::string InchFractionText(int mode, double value);

// A duration: "    45.500" below one minute, "  5:07.250", " 1:02:05.500" beyond.
std::string SecondsToTimeText(double seconds);

// A positive odd integer becomes the next even one; everything else is unchanged.
std::int32_t RoundUpToEven(std::int32_t n);
