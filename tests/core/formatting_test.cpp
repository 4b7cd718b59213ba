/*
 * Pins the exact texts, blanks included, that the formatters write for numbers, vectors, inch
 * fractions and times. Tables of value and text go through one helper where the formatter takes a
 * single double, and the other formatters are called directly. Most groups sit on the edges: where
 * fixed text gives way to an exponent, where a text is cut to its field, and where rounding
 * changes the size of a number. The texts for results are compared with the plain number
 * formatters, so the two must change together.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/formatting.h"

namespace {

struct RealCase {
  double value;
  const char* text;
};

// Takes a plain function pointer, so it serves only formatters of one double. EXPECT_EQ does not
// stop the loop, so a single run reports each row that differs.
void ExpectTexts(std::string (*format)(double), std::initializer_list<RealCase> cases) {
  for (const auto& c : cases) EXPECT_EQ(format(c.value), c.text) << "value " << c.value;
}

// Declared only in this test, so the vector helpers have to work with a caller's own type that has
// X, Y and Z.
struct Point {
  double X, Y, Z;
};

}  // namespace

TEST(Formatting, RealToText10FixedGeneralAndCut) {
  // Three decimals, padded on the left to ten columns. A longer text is cut, not rounded again:
  // 2500000.125 has eleven characters and loses its last 5. The exponent form starts at 1e10 but
  // already at -1e9 below zero, because the sign takes a column and the whole digits must survive
  // the cut.
  ExpectTexts(RealToText10, {
                                {12.5, "    12.500"},
                                {-3.25, "    -3.250"},
                                {123456.789, "123456.789"},
                                {2500000.125, "2500000.12"},  // eleven characters cut to ten
                                {15e9, "1.5E10"},             // general text is not padded
                                {9999999999.0, "9999999999"},
                                {1e10, "1E10"},
                                {-999999999.0, "-999999999"},
                                {-1e9, "-1E9"},
                                {-2e9, "-2E9"},
                                {123456789012.0, "1.235E11"},
                                {0.0, "     0.000"},
                                {-0.0001, "     0.000"},  // rounds to zero: no sign
                                {0.0005, "     0.001"},
                            });
}

TEST(Formatting, RealToText7AndText15) {
  // The same rule in seven columns, with limits 1e7 and -1e6. 123456.7 becomes "123456.700" and is
  // cut right after its period.
  ExpectTexts(RealToText7, {{1.5, "  1.500"}, {123456.7, "123456."}, {12345678.0, "1.235E7"},
                            {-1e6, "-1E6"}, {-999999.0, "-999999"}, {9999999.0, "9999999"}});
  // Six decimals in fifteen columns: 123456789.123456 has sixteen characters and loses the last
  // one. -1e9 turns to an exponent here too.
  ExpectTexts(RealToText15, {{2.5, "       2.500000"}, {-1e9, "-1E9"}, {15e9, "1.5E10"},
                             {123456789.123456, "123456789.12345"}});
}

TEST(Formatting, ValuesThatRoundOntoAThresholdKeepTheirMagnitude) {
  // The limit has to be tested on the rounded value. 9999999999.9996 rounds to 10000000000.000,
  // and its first ten characters would read 1000000000, a tenth of the number. With .9994 it stays
  // below the limit and the cut removes only decimals.
  ExpectTexts(RealToText10, {{9999999999.9996, "1E10"},
                             {9999999999.9994, "9999999999"},
                             {-999999999.9996, "-1E9"},
                             {-999999999.9994, "-999999999"}});
  ExpectTexts(RealToText7, {{-999999.9996, "-1E6"}, {9999999.9996, "1E7"}, {9999999.9994, "9999999"}});
  ExpectTexts(RealToText15, {{-999999999.9999996, "-1E9"}});
  // Halfway to the limits, where the texts stop being read back.
  ExpectTexts(RealToText10, {{4999999999.9996, "5000000000"}, {-499999999.9996, "-500000000"},
                             {std::numeric_limits<double>::quiet_NaN(), "       nan"}});
}

TEST(Formatting, TrimmedFormsAndFixedPointText) {
  EXPECT_EQ(RealToText15(1e100), "1E100");
  EXPECT_EQ(RealToTrimmedText10(12.5), "12.500");
  EXPECT_EQ(RealToTrimmedText15(-2.5), "-2.500000");
  // The number takes ten characters with five decimals, so two blanks fill the width of 12.
  EXPECT_EQ(FixedPointText(1234.56789, 12, 5), "  1234.56789");
}

// A result not computed (-99, or not a number) shows "N/A" in the field a number would
// fill; every other value shows as the number formatters write it.
TEST(Formatting, ResultsNotComputedShowNotApplicableInTheirField) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const double none : {-99.0, nan, std::numeric_limits<double>::infinity()}) {
    EXPECT_TRUE(IsNoValue(none));
    EXPECT_EQ(ResultText10(none), "       N/A");
    EXPECT_EQ(ResultText(none, 7, 3), "    N/A");
    EXPECT_EQ(ResultTrimmedText10(none), "N/A");
    // A field narrower than the mark does not cut it: "N/A" takes three columns where two were
    // asked for.
    EXPECT_EQ(ResultText(none, 2, 1), "N/A");
  }
  // -98.999 lies 0.001 from the mark for no result and must still show as a number, so the
  // comparison may not use a tolerance that wide.
  for (const double value : {0.0, -98.999, 99.0, 1234.5678, -1e12}) {
    EXPECT_FALSE(IsNoValue(value));
    EXPECT_EQ(ResultText10(value), RealToText10(value));
    EXPECT_EQ(ResultText(value, 7, 3), FixedPointText(value, 7, 3));
    EXPECT_EQ(ResultTrimmedText10(value), RealToTrimmedText10(value));
  }
}

TEST(Formatting, NonFiniteValuesDoNotCrash) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(RealToText10(inf), "INF");
  EXPECT_EQ(RealToText10(-inf), "-INF");
  // Only the width is checked here.
  EXPECT_EQ(RealToText10(nan).size(), 10u);
  EXPECT_FALSE(InchFractionText(10, nan).empty());
  EXPECT_EQ(InchFractionText(10, inf), "    LARGE      ");
  EXPECT_FALSE(SecondsToTimeText(nan).empty());
  // 1e300 seconds are more hours than any built-in integer holds, so the value must not be
  // converted to one unchecked.
  EXPECT_FALSE(SecondsToTimeText(1e300).empty());
}

TEST(Formatting, VectorsAndMirror) {
  const Point p{1.0, -2.0, 3.5};
  EXPECT_EQ(VectorToText10(p), "     1.000    -2.000     3.500");
  // Three fields of fifteen columns with no separator between them.
  EXPECT_EQ(VectorToText15(p).size(), 45u);
  // Only Y changes its sign, so the point is mirrored in the plane Y = 0.
  const Point m = MirrorPoint(p);
  EXPECT_EQ(m.X, 1.0);
  EXPECT_EQ(m.Y, 2.0);
  EXPECT_EQ(m.Z, 3.5);
}

TEST(Formatting, InchFractionText) {
  struct Case {
    int mode;
    double value;
    const char* text;
  };
  // Modes below 1 give the ten-column decimal text and mode 1 the fifteen-column one. Mode 10
  // rounds to sixteenths, 20 to thirty-seconds and 30 to sixty-fourths, then reduces: 9.2 in mode
  // 20 is 6.4 thirty-seconds, so 6/32, shown as 3/16. The remainder is the value less the fraction
  // shown: -1.26 in mode 31 gives 17/64, and -1.26 + 1.265625 is +0.006.
  const Case cases[] = {
      {0, 12.5, "    12.500"},
      {-3, 12.5, "    12.500"},
      {1, 2.5, "       2.500000"},
      {10, 5.01, "        5      "},
      {10, 6.51, "        6  1/ 2"},
      {10, -5.01, "       -5      "},
      {10, 0.1, "        0  1/ 8"},
      {11, 5.01, "        5       +0.010"},
      {11, 7.49, "        7  1/ 2 -0.010"},
      {11, 6.5, "        6  1/ 2"},  // no remainder worth showing
      {20, 9.2, "        9  3/16"},
      {30, 9.2, "        9 13/64"},
      {10, 3.99, "        3  1/ 1"},     // rounds up to a whole beside the truncated part
      {10, 3.03125, "        3      "},  // tie goes to the even numerator
      {10, 3.09375, "        3  1/ 8"},  // 1.5 sixteenths: tie to 2
      {10, 2000000000.25, "    LARGE  1/ 4"},
      {10, -2000000000.25, "   -LARGE  1/ 4"},
      {10, -1000000000.0, "-1000000000      "},
      {2, 1.75, "        1  3/ 4"},
      {19, 1.75, "        1  3/ 4"},
      {29, 1.0 / 32, "        0  1/32"},
      {12, 5.01, "        5      "},  // only 11, 21 and 31 show the remainder
      {31, -1.26, "       -1 17/64 +0.006"},
      // Negative lengths above -1 keep their sign.
      {10, -0.5, "       -0  1/ 2"},
      {11, -0.49, "       -0  1/ 2 +0.010"},
      {10, -0.01, "        0      "},
  };
  for (const auto& c : cases) EXPECT_EQ(InchFractionText(c.mode, c.value), c.text) << c.mode << " " << c.value;
}

TEST(Formatting, SecondsToTimeText) {
  // Below 60 seconds, and for negative values, the text is the plain number. 3725.5 is one hour,
  // two minutes and 5.5 seconds. A text with hours takes twelve columns instead of ten, so a
  // caller's column must allow for it.
  ExpectTexts(SecondsToTimeText, {
                                     {45.5, "    45.500"},
                                     {59.9, "    59.900"},
                                     {60.0, "  1:00.000"},
                                     {307.25, "  5:07.250"},
                                     {3725.5, " 1:02:05.500"},
                                     {36000.0, "10:00:00.000"},
                                     {-75.0, "   -75.000"},
                                     {0.0, "     0.000"},
                                 });
}

TEST(Formatting, RoundUpToEven) {
  // Negative numbers come back unchanged, even odd ones. So does the largest int, which is odd:
  // adding one to it would overflow.
  const std::pair<int, int> cases[] = {{7, 8}, {8, 8}, {0, 0}, {1, 2}, {-3, -3}, {-4, -4},
                                       {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}};
  for (auto [n, even] : cases) EXPECT_EQ(RoundUpToEven(n), even) << n;
}
