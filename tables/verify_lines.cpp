/*
 * Builds the text lines of the report from values that may be missing. The line functions fit a
 * label to its width and append fields from VerifyField, which tells a number, an empty value and
 * NaN apart; FreeFormat makes the same distinction without a fixed width. The helpers on points
 * and values at the end hand an empty input on as an empty result, so a missing point travels
 * through a distance or a difference to the written mark without a test by the caller.
 */
#include "tables/verify_lines.h"

#include <cmath>
#include <limits>

#include "core/formatting.h"
#include "core/general_text.h"
#include "core/geometry_math.h"

namespace {

constexpr const char* kGap = "  ";

// The solved, defined and error fields with the separator between them.
std::string CheckFields(const tMaybeValue& solved, double defined, const tMaybeValue& error, const char* gap) {
  return VerifyField(solved) + gap + VerifyField(defined) + gap + VerifyField(error);
}

}  // namespace

std::string VerifyLabel(std::string_view text) {
  // A long text is cut here and a short one filled by the resize: 10 characters get 15 blanks. An
  // empty text gives 25 blanks.
  std::string label(text.substr(0, kVerifyLabelWidth));
  label.resize(kVerifyLabelWidth, ' ');
  return label;
}

tMaybeValue NotApplicable() { return std::numeric_limits<double>::quiet_NaN(); }

// The test for a value comes first because reading an empty optional is undefined; empty means not
// computed, which is a different state.
bool IsNotApplicable(const tMaybeValue& value) { return value && std::isnan(*value); }

std::string VerifyField(const tMaybeValue& value) {
  // value_or replaces only an empty optional, so a NaN has to leave before the next line, where it
  // would be formatted as a number.
  if (IsNotApplicable(value)) return ResultText(kNotComputed, 15, 6);
  return RealToText15(value.value_or(kNotComputed));
}

std::string FreeFormat(const tMaybeValue& value) {
  if (IsNotApplicable(value)) return "N/A";
  return GeneralText(value.value_or(kNotComputed));
}

std::string PointLine(std::string_view label, const tMaybePoint& point) {
  // An empty point gives three empty coordinates, so the line keeps its layout and shows the mark
  // three times.
  const tMaybeValue x = point ? tMaybeValue(point->X) : std::nullopt;
  const tMaybeValue y = point ? tMaybeValue(point->Y) : std::nullopt;
  const tMaybeValue z = point ? tMaybeValue(point->Z) : std::nullopt;
  return VerifyLabel(label) + VerifyField(x) + kGap + VerifyField(y) + kGap + VerifyField(z);
}

std::string CheckLine(std::string_view label, const tMaybeValue& solved, double defined, const tMaybeValue& error) {
  return ShortCheckLine(label, solved, defined, error) + kGap + FreeFormat(error);
}

std::string ShortCheckLine(std::string_view label, const tMaybeValue& solved, double defined,
                           const tMaybeValue& error) {
  return VerifyLabel(label) + CheckFields(solved, defined, error, kGap);
}

std::string PackedCheckLine(std::string_view label, const tMaybeValue& solved, double defined,
                            const tMaybeValue& error) {
  return VerifyLabel(label) + CheckFields(solved, defined, error, "");
}

std::string VectorLine(std::string_view label, const tMaybePoint& point) {
  if (!point) return VerifyLabel(label) + VerifyField({}) + VerifyField({}) + VerifyField({});
  return VerifyLabel(label) + VerifyField(point->X) + VerifyField(point->Y) + VerifyField(point->Z);
}

tMaybeValue DistanceOf(const tMaybePoint& a, const tMaybePoint& b) {
  if (!a || !b) return std::nullopt;
  return GeoMath::PointDistance(*a, *b);
}

tMaybePoint PointBetween(double f, const tMaybePoint& a, const tMaybePoint& b) {
  if (!a || !b) return std::nullopt;
  // With f = 0.25, a at X = 10 and b at X = 2 this gives 2.5 + 1.5 = 4. f is not limited, so a
  // value outside 0 to 1 gives a point beyond the ends.
  return t3Dpoint{f * a->X + (1.0 - f) * b->X, f * a->Y + (1.0 - f) * b->Y, f * a->Z + (1.0 - f) * b->Z, -1};
}

tMaybeValue Sum(const tMaybeValue& a, double b) { return a ? tMaybeValue(*a + b) : std::nullopt; }

tMaybeValue Difference(const tMaybeValue& a, double b) { return a ? tMaybeValue(*a - b) : std::nullopt; }
