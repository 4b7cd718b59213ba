// What the parts, sketch, layout, iteration and explanation pages of the geometry
// control dialog decide apart from their controls: the rule of a part switched on and
// off, the packages, the highlight line, the drawing styles, the sweep counts and
// modes, the traced point, the examples and the solid-model sizes of each body type.

#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>

#include "geometry/sketch_parameters.h"
#include "mainwindow/controls/control_dialog_display.h"
#include "mainwindow/controls/control_dialog_examples.h"
#include "mainwindow/controls/control_dialog_iterations.h"
#include "mainwindow/controls/control_dialog_layout.h"
#include "mainwindow/controls/control_dialog_parts.h"
#include "mainwindow/controls/control_dialog_sketch.h"
#include "platform/scripted_messages.h"

using ::testing::ElementsAre;

namespace {

using R = TGeoDisplayOptionsRecord;

// Looks a row up by its check box name, so that the tests do not depend on the order of
// PartRows(). A name that no row has throws, which gtest reports as a failure of the running test
// instead of letting it go on with a wrong row.
const tPartRow& Row(const char* checkBox) {
  for (const tPartRow& row : PartRows())
    if (std::string(row.checkBox) == checkBox) return row;
  throw std::runtime_error(std::string("no part row ") + checkBox);
}

}  // namespace

// One record goes through all the steps, so each expectation rests on the state the step before
// left. Switching on keeps a level that is already above 0 (3 stays 3), switching off writes 0,
// and switching on from 0 gives 1: the earlier 3 is not remembered.
TEST(ControlDialogParts, ACheckedPartKeepsItsSketchOrSolidLevel) {
  R o;
  const tPartRow& spring = Row("SpringPartCheckBox");
  o.SketchOption_Spring = 3;
  SwitchPart(spring, o, true);
  EXPECT_EQ(o.SketchOption_Spring, 3);
  SwitchPart(spring, o, false);
  EXPECT_EQ(o.SketchOption_Spring, 0);
  SwitchPart(spring, o, true);
  EXPECT_EQ(o.SketchOption_Spring, 1);
  // The rack is the steering part: switching either off hides both.
  SwitchPart(Row("SteerRackPartCheckBox"), o, false);
  EXPECT_FALSE(PartShown(Row("SteerPartCheckBox"), o));
  // The kingpin row switches its flag and its theory line; its colour is the flag's.
  SwitchPart(Row("KingpinPartCheckBox"), o, true);
  EXPECT_TRUE(o.pKingpin.On);
  EXPECT_EQ(o.SketchOption_Kingpin, 1);
  // Compares addresses, not values: PartColor has to hand out the flag's own colour field, so that
  // a colour written through it lands in the record.
  EXPECT_EQ(&PartColor(Row("KingpinPartCheckBox"), o), &o.pKingpin.Color);
  SwitchPart(Row("BaseCarPartCheckBox"), o, false);
  EXPECT_FALSE(o.pBaseCar.On);
}

// The packages are applied one after the other to the same record, so the start values of the
// later ones are what the earlier ones left.
TEST(ControlDialogParts, PackagesSwitchTheirPartsAndLeaveColoursAndTheRest) {
  platform::ScopedScriptedMessages script;
  R o;
  // Each start value lets one rule show: Upright 3 has to be hidden, Spring 2 has to keep its
  // level, and the IC colour 7 and highlight style 3 have to come through untouched.
  o.SketchOption_Upright = 3;
  o.SketchOption_Spring = 2;
  o.SketchOption_Links = 0;
  o.SketchColor_IC = 7;
  o.Highlight = "Roll";
  o.HighStyle = 3;
  ASSERT_TRUE(ApplyPartsPackage("Standard", o));
  EXPECT_EQ(o.SketchOption_Upright, 0);  // hidden
  EXPECT_EQ(o.SketchOption_Spring, 2);   // kept its level
  EXPECT_EQ(o.SketchOption_IC, 1);
  EXPECT_EQ(o.SketchOption_RC, 1);
  // Pointers to members let one loop check several int fields of the record.
  for (int R::*option : {&R::SketchOption_TC, &R::SketchOption_SVSA, &R::SketchOption_Ack}) EXPECT_EQ(o.*option, 0);
  EXPECT_TRUE(o.pBaseCar.On);
  EXPECT_FALSE(o.pShowID);
  EXPECT_FALSE(o.pKingpin.On);
  // The package empties the name of the highlighted line but leaves its style at the 3 set above.
  EXPECT_EQ(o.Highlight, "");
  EXPECT_EQ(o.HighStyle, 3);
  EXPECT_EQ(o.SketchOption_Links, 0);
  EXPECT_EQ(o.SketchColor_IC, 7);
  ASSERT_TRUE(ApplyPartsPackage("Maximum", o));
  // Upright was 3 before the first package hid it, and it comes back at 1: a hidden part loses its
  // level for good.
  EXPECT_EQ(o.SketchOption_Upright, 1);
  EXPECT_TRUE(o.pShowID && o.pKingpin.On);
  ASSERT_TRUE(ApplyPartsPackage("Minimum", o));
  EXPECT_EQ(o.SketchOption_IC, 0);
  EXPECT_FALSE(o.pBaseCar.On);
  // Has to be checked before the unknown entry below, which adds a message to the same script.
  EXPECT_TRUE(script->Messages().empty());
  // The copy is compared as a whole record, so a refused package name may not change even one
  // compared field.
  const R before = o;
  EXPECT_FALSE(ApplyPartsPackage("Most", o));
  EXPECT_EQ(o, before);
  EXPECT_THAT(script->Messages(), ElementsAre("Geo2dialog unknown PartsComboBox entry of \"Most\""));
}

// The table is a sequence, not a set of separate cases: every pick starts from the width and style
// the pick before it left, so reordering the rows changes what they must expect.
TEST(ControlDialogParts, HighlightStylesKeepDashesThinAndWideLinesSolid) {
  struct tCase {
    const char* text;
    int width, style;
    bool widthChanged;
    // The style number to show beside the list, empty where the pick has none to show. Only
    // "1-wide" is such a case: it leaves the style at the 2 that "Dot" set.
    std::optional<int> label;
  };
  R o;
  // With width 5 the first pick, a dashed one, has to bring the width down to 1 and say so. Then
  // "4-wide" takes style 4 back to 0, and "Dot" takes width 4 back to 1. The later picks find the
  // width at 1 already and report no change.
  o.HighWidth = 5;
  o.HighStyle = 0;
  // One after the other, as a user picks them.
  for (const tCase& c : std::vector<tCase>{{"Dash-Dot-Dot", 1, 4, true, 4},
                                           {"4-wide", 4, 0, true, 0},
                                           {"Dot", 1, 2, true, 2},
                                           {"1-wide", 1, 2, false, std::nullopt},
                                           {"solid", 1, 0, false, 0},
                                           {"Dash", 1, 1, false, 1},
                                           {"Dash-Dot", 1, 3, false, 3}}) {
    const auto choice = ApplyHighStyle(c.text, o);
    // Stops the test on an empty result, because choice is dereferenced below.
    ASSERT_TRUE(choice) << c.text;
    EXPECT_EQ(o.HighWidth, c.width) << c.text;
    EXPECT_EQ(o.HighStyle, c.style) << c.text;
    EXPECT_EQ(choice->widthChanged, c.widthChanged) << c.text;
    EXPECT_EQ(choice->styleShown, c.label) << c.text;
  }
  const R before = o;
  EXPECT_FALSE(ApplyHighStyle("Wavy", o));
  EXPECT_EQ(o, before);
  // The list shows a style back as it was chosen.
  o.HighStyle = 0, o.HighWidth = 4;
  // The text comes back in capitals, and style 4 comes back as "DOT-DOT", so it does not match the
  // picked text letter for letter.
  EXPECT_EQ(HighStyleText(o), "4-WIDE");
  o.HighWidth = 9;
  EXPECT_EQ(HighStyleText(o), std::nullopt);
  o.HighStyle = 4;
  EXPECT_EQ(HighStyleText(o), "DOT-DOT");
  EXPECT_EQ(HighlightText("Ackermann"), "Ackerman");
}

TEST(ControlDialogSketch, AStyleIsReadFromItsFirstCharacter) {
  struct tCase {
    const char* text;
    int programOption, before;
    bool read;
    int after;
    // Expected where the level enters or leaves 3, the solid model: 2 to 3 and 3 to 2 ask for a
    // rebuild, 2 to 1 and 1 to 0 do not.
    bool rebuild;
  };
  // "Bogus" counts as read though it leaves the level at 2, while the empty text returns false.
  // The result therefore does not tell whether the level changed.
  for (const tCase& c : std::vector<tCase>{{"3-D solid model", 2, 2, true, 3, true},
                                           {"3", 0, 0, true, 3, true},
                                           {"2-D sketch", 3, 3, true, 2, true},  // leaving the solid
                                           {"Lines only", 2, 2, true, 1, false},
                                           {"No sketch", 1, 1, true, 0, false},
                                           {"Bogus", 1, 2, true, 2, false},
                                           {"", 3, 2, false, 2, false}}) {
    int option = c.before;
    // Reset for every case, because ReadSketchOption reports through this variable and a true left
    // by one row would spoil the next.
    bool rebuild = false;
    EXPECT_EQ(ReadSketchOption(c.text, c.programOption, option, rebuild), c.read) << c.text;
    EXPECT_EQ(option, c.after) << c.text;
    EXPECT_EQ(rebuild, c.rebuild) << c.text;
  }
  EXPECT_EQ(SketchRowText(1), std::nullopt);  // the Sketch page lists no lines
  EXPECT_EQ(SolidModelRowText(0), "No display");
  EXPECT_EQ(OverallLevelOf("1", '1'), 1);
  // A letter is not taken as a level here, unlike in ReadSketchOption, where "Lines only" gives 1.
  EXPECT_EQ(OverallLevelOf("Lines", '1'), std::nullopt);
  EXPECT_EQ(VehicleOf("None"), 0);
  EXPECT_EQ(VehicleOf("4 US Stock Car"), 4);
  EXPECT_EQ(VehicleOf("9"), std::nullopt);
  // The list position is not the vehicle number: vehicle 0, "None", stands at entry 5.
  EXPECT_EQ(VehicleItemIndex(0), 5);
}

TEST(ControlDialogSketch, SizeDefaultsFollowTheBodyTypeAndTheUnits) {
  platform::ScopedScriptedMessages script;
  tSketchTable sizes{};
  // A value that is neither 0 nor a default, so that an entry left alone can be told from one that
  // was written.
  SolidModelSize(sizes, 11) = 7.0;  // not defaulted
  ASSERT_TRUE(InitializeSolidModelSizes(sizes, 4, true));
  // The metric default counts 25 to the inch: 14 × 25 = 350, where exact millimetres would be
  // 355.6.
  EXPECT_EQ(SolidModelSize(sizes, 0), 350.0);  // 14 in
  EXPECT_EQ(SolidModelSize(sizes, 31), 300.0);
  EXPECT_EQ(SolidModelSize(sizes, 11), 7.0);
  EXPECT_EQ(sizes[6][2], 300.0);  // index 31 is row 6, column 2 of the file's table
  // Three separate zeroed tables, so that no default of one body type can be left over in the
  // next. Types 2 and 3 have to agree in every cell.
  tSketchTable formula{}, leftDrive{}, rightDrive{};
  ASSERT_TRUE(InitializeSolidModelSizes(formula, 1, false));
  ASSERT_TRUE(InitializeSolidModelSizes(leftDrive, 2, false));
  ASSERT_TRUE(InitializeSolidModelSizes(rightDrive, 3, false));
  EXPECT_EQ(leftDrive, rightDrive);
  // Three entries in which type 1 differs from types 2 and 3, in inches because the units flag was
  // false.
  for (auto [index, formulaSize, sedanSize] : {std::tuple{3, 0.75, 1.0}, {8, 1.0, 1.75}, {31, 8.0, 12.0}}) {
    EXPECT_EQ(SolidModelSize(formula, index), formulaSize) << index;
    EXPECT_EQ(SolidModelSize(leftDrive, index), sedanSize) << index;
  }
  EXPECT_TRUE(script->Messages().empty());
  const tSketchTable before = sizes;
  // The types set above are 1 to 4. Type 5 has to be refused with the table left exactly as it
  // was, not half filled.
  EXPECT_FALSE(InitializeSolidModelSizes(sizes, 5, true));
  EXPECT_EQ(sizes, before);
  EXPECT_THAT(script->Messages(), ElementsAre("SetStandardSketchParms has unknown option 5\nO_GeoTyp"));
  // INFINITY is a float, so without the cast the braces would mix float and double and the list's
  // type could not be deduced. Negative, NaN and infinite sizes are refused, and 0 is accepted.
  for (double size : {-0.5, std::nan(""), static_cast<double>(INFINITY)})
    EXPECT_FALSE(ValidSolidModelSize(size)) << size;
  EXPECT_TRUE(ValidSolidModelSize(0.0));
}

TEST(ControlDialogSketch, EveryRowEditsAFieldOfItsOwnPageOnce) {
  // Names are how the pages find their controls: none may be used twice.
  std::set<std::string> names;
  // The set is shared by the three tables, so a name used on two different pages fails as well as
  // one used twice on the same page. insert().second is false when the name is already there.
  for (const auto* rows : {&SketchRows(), &SolidModelRows(), &EyeCandyRows()})
    for (const tStyleRow& row : *rows) {
      EXPECT_TRUE(names.insert(row.name).second) << row.name;
      for (const tStyleColour& colour : row.colours) EXPECT_TRUE(names.insert(colour.box).second) << colour.box;
      for (const tStyleSize& size : row.sizes) {
        EXPECT_TRUE(names.insert(size.edit).second) << size.edit;
        // The index goes into the table of solid-model sizes, so it has to lie from 0 to
        // kSolidModelSizes - 1.
        EXPECT_TRUE(size.index >= 0 && size.index < kSolidModelSizes) << size.edit;
      }
    }
  // Fixed counts: whoever adds or removes a row has to change the number here too.
  EXPECT_EQ(SolidModelRows().size(), 22u);
  EXPECT_EQ(EyeCandyRows().size(), 7u);
  EXPECT_EQ(SketchRows().size(), 13u);
}

TEST(ControlDialogSketch, TheViewsDrawTheSketchTheOptionsChoose) {
  R o;
  o.Sketch = 2, o.Vehicle = 4, o.SkCandy = 1, o.Frame = true, o.Size = 25;
  o.SketchOption_Spring = 2, o.SketchColor_Spring = 13;
  o.SketchOption_Tire = 3, o.RimSketch = 1, o.SketchColor_Rim = 6;
  const tSketchSettings s = SketchSettingsOf(o);
  EXPECT_EQ(s.Mode, 2);
  EXPECT_EQ(s.VehicleType, 4);
  EXPECT_EQ(s.Candy, 1);
  EXPECT_TRUE(s.Frame);
  EXPECT_EQ(s.GridSize, 25);
  EXPECT_EQ(s.Spring.Level, 2);
  EXPECT_EQ(s.Spring.Colour, 13);
  // Level 3 is what Solid() stands for. The rim takes its level from RimSketch, not from a
  // SketchOption field, but its colour from SketchColor_Rim.
  EXPECT_TRUE(s.Tire.Solid());
  EXPECT_EQ(s.Rim.Level, 1);
  EXPECT_EQ(s.Rim.Colour, 6);
}

TEST(ControlDialogIterations, CountsRoundHalvesToEvenAndTheAxesChooseTheMode) {
  struct tCount {
    double start, finish, step;
    int count;
  };
  for (const tCount& c : std::vector<tCount>{{-2, 2, 0.5, 9},
                                             {-2, 2, 0.3, 14},  // 13.33 steps
                                             {0, 5, 2, 3},      // 2.5 to 2
                                             {0, 7, 2, 5},      // 3.5 to 4
                                             {2, -2, 1, 5},
                                             {0, 1, 0.0005, 0}})
    EXPECT_EQ(SweepCount(c.start, c.finish, c.step), c.count) << c.start << " " << c.finish << " " << c.step;

  tIterationSettings s;
  s.Ride = {-2, 2, 0.5, 0};
  s.Roll = {0, 1, 0.0005, 0};
  s.Steer = {0, 4, 1, 0};
  struct tAxes {
    bool ride, roll, steer;
    int mode;
    const char* result;
  };
  // One active axis gives mode 2, 3 or 4 and a pair gives 7, 8 or 9. None or all three give -1.
  // The total of a pair is the product of its counts, 9 × 5 = 45 for Ride and Steer, and is 0 for
  // every pair with Roll, whose own count is 0.
  for (const tAxes& c : std::vector<tAxes>{{true, true, true, -1, "Can NOT do Ride, Roll and Steer iteration."},
                                           {true, true, false, 9, "Ride and Roll iteration with 0 iterations."},
                                           {true, false, true, 8, "Ride and Steer iteration with 45 iterations."},
                                           {true, false, false, 2, "Ride iteration with 9 iterations."},
                                           {false, true, true, 7, "Roll and Steer iteration with 0 iterations."},
                                           {false, true, false, 3, "Roll iteration with 0 iterations."},
                                           {false, false, true, 4, "Steer iteration with 5 iterations."},
                                           {false, false, false, -1, "No iterations selected."}}) {
    s.RideActive = c.ride, s.RollActive = c.roll, s.SteerActive = c.steer;
    const tIterationSummary summary = SummarizeIterations(s);
    EXPECT_EQ(summary.Mode, c.mode) << c.result;
    EXPECT_EQ(summary.Result, c.result);
    // The texts of the single axes are the same in all eight cases, so they do not depend on
    // whether the axis is active.
    EXPECT_EQ(summary.RideText, "9 Ride iterations");
    EXPECT_EQ(summary.RollText, "Roll iterations N/A");
    EXPECT_EQ(summary.SteerText, "5 Steer iterations");
  }
  // Two long sweeps give more positions than an int holds: the total must not wrap.
  s.Ride = s.Roll = {0, 1e6, 0.001, 0};
  // Each sweep has 1e6 / 0.001 = 1e9 steps and so 1000000001 positions. Their product,
  // 1000000002000000001, is far beyond 32 bits but fits a signed 64-bit integer.
  s.RideActive = s.RollActive = true, s.SteerActive = false;
  EXPECT_EQ(SummarizeIterations(s).Result, "Ride and Roll iteration with 1000000002000000001 iterations.");
}

TEST(ControlDialogLayout, LayoutsTraceWidthsAndTracedPointsAreReadFromTheirTexts) {
  EXPECT_EQ(ScreenLayoutOf("Perspective"), 114);
  EXPECT_EQ(ScreenLayoutOf("3-D below"), 112);
  EXPECT_EQ(ScreenLayoutOf("Twoviews"), std::nullopt);
  // The other direction, from layout number to list entry. A number that no entry has gives an
  // empty result, not entry 0.
  EXPECT_EQ(ScreenLayoutItem(121), 5);
  EXPECT_EQ(ScreenLayoutItem(200), std::nullopt);
  EXPECT_EQ(TraceWidthOf("7 maximum"), 7);
  EXPECT_EQ(TraceWidthOf("9 wider"), std::nullopt);
  const std::vector<std::string> points = TracePointItems();
  // Stops the test on a wrong length, because the lines below index the list. Entry 0 is "-1 None"
  // and entry 10 is point 10, so entry and point numbers agree after the first.
  ASSERT_EQ(points.size(), 200u);
  EXPECT_EQ(points[0], "-1 None");
  EXPECT_EQ(TracePointOf(points[10]), 10);
  EXPECT_EQ(TracePointOf(points[0]), -1);
  EXPECT_EQ(TracePointOf("  12"), 12);  // a leading blank: the first 8 characters
  EXPECT_EQ(TracePointOf("12x Hub"), std::nullopt);
  EXPECT_EQ(TracePointOf("250 Far"), std::nullopt);  // no such point in the list
  // The same entry is spelled with a small s in list 1 and a capital S in list 3, so a comparison
  // by text has to use the spelling of its own list.
  EXPECT_EQ(SpecialDisplayItems(1)[4], "Netsteer");
  EXPECT_EQ(SpecialDisplayItems(3)[4], "NetSteer");
}

TEST(ControlDialogExamples, AnExampleShowsItsTopicOverTheMinimumPackages) {
  platform::ScopedScriptedMessages script;
  R o;
  // Values and parts from outside the example's topic, which it has to switch off.
  o.vCaster = o.vTravl = 1;
  o.SketchOption_TC = o.SketchOption_Upright = 3;
  o.SketchOption_IC = 3;
  EXPECT_EQ(ExampleItems()[5], "&Roll Center");
  EXPECT_EQ(ApplyExample(5, o), 5);
  EXPECT_EQ(o.vCaster + o.vTravl, 0);
  EXPECT_EQ(o.SketchOption_TC + o.SketchOption_Upright, 0);
  EXPECT_EQ(o.vIC, 1);
  EXPECT_EQ(o.vRC, 1);
  EXPECT_EQ(o.SketchOption_IC, 1);  // set outright, not kept at its level
  EXPECT_EQ(o.SketchOption_RC, 1);
  EXPECT_EQ(o.Highlight, "Roll");
  // A part switched on keeps its level; the maximum example shows the conflict warning.
  o.SketchOption_Spring = 3;
  EXPECT_EQ(ApplyExample(13, o), 13);
  EXPECT_EQ(o.SketchOption_Spring, 3);
  EXPECT_TRUE(o.vSecond);
  EXPECT_TRUE(script->Messages().empty());
  // An entry with no example returns 0 instead of its own number and leaves one message.
  EXPECT_EQ(ApplyExample(21, o), 0);
  EXPECT_TRUE(o.pShowID);
  EXPECT_EQ(script->Messages().size(), 1u);
  EXPECT_EQ(ExampleHelpContext(5), 6011);
  EXPECT_EQ(ExampleHelpContext(0), 2115);
  // The result may be empty, so a caller has to check it before using it as a help context.
  EXPECT_EQ(ExampleHelpContext(20), std::nullopt);
}
