/*
 * Pins the numbers, texts and error messages of unit conversion, both through the free function
 * GetEqualValue and through a tUnitConversion object that is initialised, given a master unit and
 * asked for equivalents. Expected values are written out or worked from the rows of UnitTable(). A
 * ScopedScriptedMessages stands in each test to collect the message boxes, so a test can also
 * require that a conversion said nothing. Listings arrive as one box, which ShownLines splits into
 * lines for comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "dataanalysis/unit_conversion.h"
#include "platform/scripted_messages.h"

using platform::ScopedScriptedMessages;

namespace {

// The lines of the one box a listing showed.
std::vector<std::string> ShownLines(ScopedScriptedMessages& script) {
  // A failed EXPECT does not stop the helper, so the empty case still needs the return below
  // before Messages()[0] is read.
  EXPECT_EQ(script->Messages().size(), 1u);
  std::vector<std::string> lines;
  if (script->Messages().empty()) return lines;
  std::string text = script->Messages()[0];
  // The bound is <= so that an empty line after a final newline is kept: "a\n" gives "a" and then
  // "". Without a further newline, find returns npos, min turns it into the size, and at becomes
  // size + 1, which ends the loop.
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

}  // namespace

TEST(UnitConversion, LengthsTemperaturesAndAnglesHaveTheirValues) {
  ScopedScriptedMessages script;
  EXPECT_NEAR(GetEqualValue(114, 101, 1), 1609347.2, 1e-6);
  EXPECT_NEAR(GetEqualValue(111, 101, 1), 25.4000508, 1e-12);
  EXPECT_NEAR(GetEqualValue(112, 102, 1), 0.3048006096, 1e-15);
  // The factor is 190,080 inches of 25.4000508, or 4828041.656. Three times the mile checked above
  // would be 4828041.6, which this tolerance rejects, so the two codes do not share one factor.
  EXPECT_NEAR(GetEqualValue(124, 101, 1), 4828041.656, 1e-3);  // three miles of 63,360 inches
  // The divisor is the foot-to-metre factor checked above, so both dimensions must agree on the
  // length of a foot.
  EXPECT_NEAR(GetEqualValue(721, 712, 1), 9.80665 / 0.3048006096, 1e-12);
  EXPECT_NEAR(GetEqualValue(1012, 1001, 1), 4.448212719, 1e-9);
  EXPECT_NEAR(GetEqualValue(913, 902, 1), 101325.3354, 1e-4);

  EXPECT_NEAR(GetEqualValue(601, 611, 100), 212, 1e-12);
  EXPECT_NEAR(GetEqualValue(601, 602, 100), 373.15, 1e-12);
  // (100 + 273.15) * 1.8 = 671.67, the Kelvin result above scaled to Fahrenheit degrees.
  EXPECT_NEAR(GetEqualValue(601, 612, 100), 671.67, 1e-12);
  // Every pair goes through Celsius, so any two routes agree.
  EXPECT_NEAR(GetEqualValue(602, 611, 300), 1.8 * 300 - 459.67, 1e-9);
  EXPECT_NEAR(GetEqualValue(612, 601, 500), 500 / 1.8 - 273.15, 1e-9);

  EXPECT_NEAR(GetEqualValue(5101, 5102, 180), std::numbers::pi, 1e-15);
  EXPECT_NEAR(GetEqualValue(5152, 5151, std::numbers::pi / 2), 90, 1e-12);
  EXPECT_EQ(GetEqualValue(5001, 5002, 16), 4);
  // A negative number has no real square root. The answer is the marker -99, and the last check of
  // the test requires that no box reports it.
  EXPECT_EQ(GetEqualValue(5001, 5002, -1), -99);
  EXPECT_EQ(GetEqualValue(5002, 5001, 3), 9);
  EXPECT_TRUE(script->Messages().empty());
}

TEST(UnitConversion, EveryLinearPairOfTheDisplayTableConvertsForthAndBack) {
  std::map<std::int32_t, std::vector<tUnitRow>> dimensions;
  for (const tUnitRow& row : UnitTable())
    if (row.Shown && row.Rule == tUnitRule::Linear) dimensions[UnitDimension(row.Code)].push_back(row);
  // Stops here if the grouping changes, since the loops below would otherwise pass on an empty or
  // shortened table.
  ASSERT_EQ(dimensions.size(), 20u);
  ScopedScriptedMessages script;
  tUnitConversion units;
  units.Init();
  int pairs = 0;
  for (const auto& [dimension, rows] : dimensions)
    for (const tUnitRow& master : rows)
      for (const tUnitRow& input : rows)
        for (const double x : {-0.0007, 0.0004, 2.5, 1500.0, 25000.0}) {
          units.MasterUnit = master.Code;
          units.SetInputUnit(input.Code);
          // A row's Value is the size of its unit in a common base, so x master units are x *
          // master.Value in the base and that divided by input.Value in the input unit. Swapping
          // the two would give the inverse conversion.
          const double expected = x * master.Value / input.Value;
          // The tolerance scales with the result, because one fixed bound would be too loose for
          // 0.0004 and too strict for large products.
          EXPECT_NEAR(units.GetEquivalent(x), expected, 1e-12 * std::fabs(expected))
              << master.Code << " " << input.Code;
          ++pairs;
        }
  // Each ordered pair, a unit with itself included, counts once per x, so this asks for more than
  // 400 pairs.
  EXPECT_GT(pairs, 2000);
  // The streamed text is evaluated only when the check fails, so indexing the first message is not
  // reached while the list is empty.
  EXPECT_TRUE(script->Messages().empty()) << script->Messages()[0];
}

TEST(UnitConversion, ListingOfInchesOffersTheOtherLengths) {
  ScopedScriptedMessages script;
  tUnitConversion units;
  units.Init();
  const std::string listing = units.ShowEquivalentUnits("LF_Trav", 111, true, 2.5);
  // Title, dimension, the value itself, then its equivalents: 2.5 inches are 63.5 mm. Results that
  // three decimals would show as 0.000 read "small", such as 0.0000635 km.
  const std::vector<std::string> expected = {"Equivalent units for LF_Trav",
                                             "Dimension is Length",
                                             "     2.500 Inches 111",
                                             "    63.500 Millimeters 101",
                                             "     0.064 Meters 102",
                                             "small Kilometers 103",
                                             "     0.208 Feet 112",
                                             "     0.069 Yards 113",
                                             "small Miles 114",
                                             "small Nautical 115"};
  EXPECT_EQ(ShownLines(script), expected);
  EXPECT_EQ(listing, platform::Lines(expected));
  EXPECT_EQ(units.MasterName, "Inches");

  // A mile writes in the ten characters of a listing.
  ScopedScriptedMessages again;
  // Passing false leaves the unit codes off the lines.
  units.ShowEquivalentUnits("Dist", 114, false, 1);
  // With three decimals the number would take eleven characters, so one decimal is given up to fit
  // the column of ten.
  EXPECT_EQ(ShownLines(again)[3], "1609347.20 Millimeters");
}

TEST(UnitConversion, ListingsFollowTheirDimensionsTables) {
  struct {
    std::int32_t code;
    double value;
    std::vector<std::string> offered;  // the lines after the listed value
  } const cases[] = {
      {1, 0.5, {"    50.000 Percent 2"}},
      {2, 50, {"     0.500 Ratio 1"}},
      {501,
       1000,
       {"     1.000 Kilograms 502", "     0.001 M Tone 503", "     0.102 Hyl 505", "    35.274 Ounces 511",
        "     2.205 Pounds 512", "     0.001 Tons 514", "     0.069 Slugs 515"}},
      {1261,
       1,
       {"     0.018 Kilograms-per-mm 1251", "    17.858 Kilograms-per-meter 1252", "    12.000 Pounds-per-foot 1262",
        "     0.175 Newton-per-MM 1273"}},
      {3002, 12, {"    12.000 Decimal 3001", "    12.000 Octal 3003", "    12.000 Hexadecimal 3004"}},
  };
  for (const auto& c : cases) {
    ScopedScriptedMessages script;
    tUnitConversion units;
    units.Init();
    units.ShowEquivalentUnits("X", c.code, true, c.value);
    const std::vector<std::string> lines = ShownLines(script);
    // Skips title, dimension and listed value. The min keeps the start iterator within a listing
    // of fewer than three lines, so that case fails as a mismatch instead of reading past the end.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + std::min<std::ptrdiff_t>(3, std::ssize(lines)), lines.end()),
              c.offered)
        << c.code;
  }
}

TEST(UnitConversion, ValuesWithoutAnAnswerGiveNoValue) {
  ScopedScriptedMessages script;
  for (const std::int32_t form : {5202, 5203, 5204}) EXPECT_EQ(GetEqualValue(5201, form, -1), -99) << form;
  EXPECT_EQ(GetEqualValue(5204, 5201, 1), -99);
  // The tolerance excludes an exact 10, which lies 1.5e-6 away, so the rounded constant behind
  // this conversion is part of what is pinned.
  EXPECT_NEAR(GetEqualValue(5203, 5201, 1), 9.9999985, 1e-6);
  EXPECT_EQ(GetEqualValue(101, 201, 1), -99);    // another dimension
  EXPECT_EQ(GetEqualValue(1201, 1251, 1), -99);  // a sub-dimension is a dimension of its own
  EXPECT_EQ(GetEqualValue(701, 704, 1), -99);    // a target without value
  EXPECT_TRUE(script->Messages().empty());

  // As a target 704 quietly gave -99 above; as the master it also gives -99, but a box names it.
  // Unlike a listing, each failing call here shows its own box.
  EXPECT_EQ(GetEqualValue(704, 701, 1), -99);
  EXPECT_EQ(GetEqualValue(100, 101, 1), -99);
  EXPECT_EQ(script->Messages(),
            (std::vector<std::string>{"Unknown Master of 704\nO_UnitConversionUnit  GetEqualValue",
                                      "Unknown Master of 100\nO_UnitConversionUnit  GetEqualValue"}));
}

TEST(UnitConversion, WhatGoesWrongInAListingIsSaidInItsOneBox) {
  ScopedScriptedMessages script;
  tUnitConversion units;
  units.Init();
  units.ShowEquivalentUnits("RAW", -1, true, 3);
  // The empty unit name leaves two spaces before -1. The listing comes first, then a blank line,
  // then the complaints, each followed by the routine that raised it.
  EXPECT_EQ(ShownLines(script),
            (std::vector<std::string>{"Equivalent units for RAW", "Dimension is dimensionless", "     3.000  -1",
                                      "There are NO equivalent units.", "", "MasterUnit does not have name -1",
                                      "O_UnitConversionUnit  DefineMasterUnit", "Unknown unit code -1",
                                      "O_UnitConversionUnit  GetUnitName", "Unknown InputUnit value of -1",
                                      "O_UnitConversionUnit  PrepareEquArray"}));

  ScopedScriptedMessages celsius;
  units.ShowEquivalentUnits("TEMP", 601, false, 20);
  const std::vector<std::string> lines = ShownLines(celsius);
  ASSERT_GE(lines.size(), 4u);
  // GetEqualValue converts Celsius, yet the listing offers nothing for it and adds the complaint
  // about the input unit.
  EXPECT_EQ(lines[3], "There are NO equivalent units.");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Unknown InputUnit value of 601"), lines.end());
  EXPECT_EQ(units.MasterName, "Celsius");

  // A Log-Value with no logarithm lists -99 and the verification says why.
  ScopedScriptedMessages log;
  units.ShowEquivalentUnits("LOG", 5201, false, -1);
  const std::vector<std::string> logLines = ShownLines(log);
  ASSERT_GE(logLines.size(), 6u);
  EXPECT_EQ(logLines[3], "   -99.000 Log-Natural");
  EXPECT_EQ(logLines[7], "ERROR in unit conversion Verification/middle");
}
