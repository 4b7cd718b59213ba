#pragma once
// The line formats of the verification report: a 25-character label, then 15-character
// fields of six decimals. A point line shows a solved point; a check line a member's
// solved and defined length and their difference, repeated in the free format so that an
// error far below the fields' last decimal still shows. A value that could not be
// computed (a point the solved model does not hold, a zero divisor) is an empty optional
// here and is written as the program's mark -99, never as a number. A value of a corner
// that did not close is not a number (NaN) here, which every computation carries along,
// and is written "N/A".

#include <optional>
#include <string>
#include <string_view>

#include "core/point3d.h"

using tMaybePoint = std::optional<t3Dpoint>;
using tMaybeValue = std::optional<double>;

inline constexpr double kNotComputed = -99.0;
// What a corner that did not close gives: no number, written "N/A".
tMaybeValue NotApplicable();
bool IsNotApplicable(const tMaybeValue& value);
inline constexpr std::size_t kVerifyLabelWidth = 25;

// The text cut or padded with blanks to the label width.
std::string VerifyLabel(std::string_view text);
// One 15-character field; -99 for a value not computed, N/A for one not applicable.
std::string VerifyField(const tMaybeValue& value);
// The general format of up to 15 significant digits; "-99" for a value not computed,
// "N/A" for one not applicable.
std::string FreeFormat(const tMaybeValue& value);

// Label, X, two blanks, Y, two blanks, Z: 74 characters.
std::string PointLine(std::string_view label, const tMaybePoint& point);
// Label, solved, two blanks, defined, two blanks, error, two blanks, the error in the free
// format (from column 77).
std::string CheckLine(std::string_view label, const tMaybeValue& solved, double defined, const tMaybeValue& error);
// The check line without its last two blanks and the free format: 74 characters.
std::string ShortCheckLine(std::string_view label, const tMaybeValue& solved, double defined, const tMaybeValue& error);
// Label and the three fields without separators: 70 characters.
std::string PackedCheckLine(std::string_view label, const tMaybeValue& solved, double defined,
                            const tMaybeValue& error);
// Label directly followed by X, Y and Z: 70 characters.
std::string VectorLine(std::string_view label, const tMaybePoint& point);

// Geometry of possibly missing points: empty when either is missing.
tMaybeValue DistanceOf(const tMaybePoint& a, const tMaybePoint& b);
// f x a + (1 - f) x b: the point the fraction f of the way from b to a.
tMaybePoint PointBetween(double f, const tMaybePoint& a, const tMaybePoint& b);
// a + b and a - b of two values that may be missing.
tMaybeValue Sum(const tMaybeValue& a, double b);
tMaybeValue Difference(const tMaybeValue& a, double b);
