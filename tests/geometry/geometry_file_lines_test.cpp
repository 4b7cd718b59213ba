/*
 * Checks the helpers that take apart and build the lines of a geometry file, and the check value
 * summed over its points. A tFreeFormatLine keeps its place between calls, so the order of the
 * reads decides which field each one gets. A tPointCheckSum likewise carries its sum from one Add
 * to the next, and CheckValue may be asked in between.
 */
#include <gtest/gtest.h>

#include "geometry/geometry_file_lines.h"
#include "platform/scripted_messages.h"

TEST(GeometryFileLines, FreeFormatFieldsAcceptAnySpacingAndRefuseNonNumbers) {
  tFreeFormatLine line("   12\t -3.5   1.5E10 +7 abc");
  std::int32_t n = 0;
  double a = 0, b = 0, c = 0;
  EXPECT_TRUE(line.ReadInteger(n));
  EXPECT_TRUE(line.ReadReal(a));
  EXPECT_TRUE(line.ReadReal(b));
  EXPECT_TRUE(line.ReadReal(c));
  EXPECT_EQ(n, 12);
  EXPECT_EQ(a, -3.5);
  EXPECT_EQ(b, 1.5e10);
  EXPECT_EQ(c, 7.0);
  double untouched = 99;
  EXPECT_FALSE(line.ReadReal(untouched));
  EXPECT_EQ(untouched, 99);
  EXPECT_FALSE(line.ReadReal(untouched));  // end of line

  // The field is refused as a whole; the 2 before the period is not taken as the integer.
  tFreeFormatLine integer("  2.5");
  EXPECT_FALSE(integer.ReadInteger(n));
}

TEST(GeometryFileLines, TheNameAfterTheValuesKeepsItsOwnLeadingBlanks) {
  // Two blanks stand before the name: the first separates it from the values, the second belongs
  // to it. The carriage return at the end is dropped.
  tFreeFormatLine line("     1.000   250.000     0.000  Coil A\r");
  double a, b, c;
  ASSERT_TRUE(line.ReadReal(a) && line.ReadReal(b) && line.ReadReal(c));
  EXPECT_EQ(line.RestAfterBlank(), " Coil A");
  tFreeFormatLine bare("     1.000");
  ASSERT_TRUE(bare.ReadReal(a));
  EXPECT_EQ(bare.RestAfterBlank(), "");
}

TEST(GeometryFileLines, FieldsThatFillTheirWidthStillSeparate) {
  std::string line = "     ";
  // AppendField adds a blank just where the field does not start with one: 12.500 brings four of
  // its own, while 123456.789 and 1.5E10 would run into the field before.
  AppendField(line, "    12.500");
  AppendField(line, "123456.789");
  AppendField(line, "1.5E10");
  AppendField(line, "     0.000");
  EXPECT_EQ(line, "         12.500 123456.789 1.5E10     0.000");
  EXPECT_EQ(IntegerText5(-1), "   -1");
  EXPECT_EQ(IntegerText5(123456), "123456");
  EXPECT_EQ(IntegerArrayText({1, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 18}),
            "    1    0   -1    0    0    0    0    0    0    0    0   18");
  EXPECT_EQ(SpringLineText(1, 2.5, 0, "Bump"), "     1.000     2.500     0.000Bump");
}

TEST(GeometryFileLines, ChecksumTermsRoundHalvesToEvenAndKeepTheSign) {
  EXPECT_NEAR(RoundThousandth(2.0625), 2.062, 1e-12);   // 2062.5 goes to the even 2062
  EXPECT_NEAR(RoundThousandth(2.0635), 2.064, 1e-12);
  EXPECT_NEAR(ChecksumTerm(2.0625), 0.062, 1e-12);
  EXPECT_NEAR(ChecksumTerm(-2.0625), -0.062, 1e-12);
  EXPECT_NEAR(ChecksumTerm(14.9996), 0.0, 1e-12);       // rounds up to a whole number
}

TEST(GeometryFileLines, CheckValueIsTheFractionalPartOfTheSumOfTerms) {
  tPointCheckSum sum;
  for (double v : {10.25, 0.5, 2.0})  // 0.25 + 0.5 + 0
    sum.Add(v);
  EXPECT_NEAR(sum.CheckValue(), 0.75, 1e-12);
  sum.Add(0.5);  // 1.25: only the fraction counts
  EXPECT_NEAR(sum.CheckValue(), 0.25, 1e-12);
  tPointCheckSum negative;
  // The terms -0.25 and -0.125 add up to -0.375, so the check value keeps the sign.
  negative.Add(-3.25);
  negative.Add(-0.125);
  EXPECT_NEAR(negative.CheckValue(), -0.375, 1e-12);
  // The sign of the whole sum counts, not that of a partial sum: 0.9 + 0.9 - 0.9.
  tPointCheckSum mixed;
  for (double v : {0.9, 0.9, -0.9}) mixed.Add(v);
  EXPECT_NEAR(mixed.CheckValue(), 0.9, 1e-12);
  // Ten times 0.1 is exactly one whole: the check value is 0, never 0.999...
  tPointCheckSum tenths;
  // Added up as doubles, ten times 0.1 falls just short of 1, and its fraction would be nearly 1.
  // Hence the exact comparison with 0.
  for (int i = 0; i < 10; ++i) tenths.Add(0.1);
  EXPECT_EQ(tenths.CheckValue(), 0.0);
}

TEST(GeometryFileLines, LongDescriptionDiagnosticCountsLineFeedsAndListsCharacters) {
  platform::ScopedScriptedMessages script;
  ShowLongDescription("a\nb");
  ASSERT_EQ(script->Messages().size(), 2u);
  EXPECT_EQ(script->Messages()[0],
            "length of string is 3\nnumber of odd characters 1\nChar 1 is \"a\" # 97\n"
            "Char 2 is \"\n\" # 10 ***** Note odd character\nChar 3 is \"b\" # 98");
  EXPECT_EQ(script->Messages()[1], "length of string is 3");
}
