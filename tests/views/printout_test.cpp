/*
 * Checks the printed form of a suspension geometry record at three levels: formatting of numbers
 * and labels, single value lines from PrepareVariable, and whole printouts from FancyPrint and
 * FancyParts. A value line is a label padded to 36 characters, three fields of nine, and for many
 * points a companion measure to a partner point. PrintoutState, PointNameOptions and
 * ProgramOptions are global and shape the next line printed, so the order of calls and option
 * changes within a test matters. Pending lines are queued first, written by AddPendingLines and
 * dropped by the next heading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_names.h"
#include "platform/scripted_messages.h"
#include "views/printout_geometry.h"

namespace {

// As wide as a printed value, so a blank form keeps the same columns as a filled one.
constexpr const char* kBlank8 = "________";

// A right corner whose steering axis and arms have round values: caster and kingpin
// angle atan(0.1), trail 0.5, scrub radius 1.5, upper arm 9, lower arm 12.
TSuspensionGeometryRecord PrintoutCar() {
  TSuspensionGeometryRecord r;
  r.Suspension_File_Name = "car.gem";
  r.Points[0] = {1, 2, 3};
  r.Points[1] = {-5, 8, 5};
  r.Points[2] = {0, 20, 5};
  r.Points[3] = {5, 8, 5};
  r.Points[4] = {-5, 10, 15};
  // From B (0, 20, 5) to E (1, 19, 15) the axis moves 1 in X and 1 in Y over a height of 10, hence
  // atan(0.1) twice. Carried down 5 to the ground it meets (-0.5, 20.5), which against the contact
  // point (0, 22) gives trail 0.5 and scrub radius 1.5. The arm lengths are 19 - 10 and 20 - 8.
  r.Points[5] = {1, 19, 15};
  r.Points[6] = {5, 10, 15};
  r.Points[13] = {0, 22, 0};
  r.Points[41] = {4, 5, 6.25};
  // The left twins are exact copies with positive Y, since static left points are stored mirrored.
  // This makes the car symmetric.
  for (int n : {1, 2, 3, 4, 5, 6, 13}) r.Points[static_cast<std::size_t>(n + 100)] = r.Points[static_cast<std::size_t>(n)];
  r.Track_Loaded = 60;
  r.Track_Unload = 61;
  r.Wheelbase_Loaded = 100;
  r.Wheelbase_Offset = 0.25;
  r.Tire_Diameter_Loaded = 24;
  r.Tire_Diameter_Unload = 25;
  r.Toe_Inch_Span = 12;
  // Notes are numbered from 1. Only the third has text, so the tests can tell that empty notes
  // keep their lines.
  for (int i = 1; i <= 10; ++i) r.Data_Description[i] = i == 3 ? "third note" : "";
  return r;
}

// Builds the expected padding independently of PadToColumn. The text may have at most 36
// characters, because the subtraction is unsigned.
std::string Label(const std::string& text) { return text + std::string(36 - text.size(), ' '); }

// Prints one value line on its own, from a fresh printout state, so that a result can be compared
// without regard to earlier lines.
tTextLines One(const TSuspensionGeometryRecord& r, tValueLine line, tPrintoutOptions options = {}) {
  PrintoutState.Start();
  // After Start the first line would get an empty line before it; equal form lines make the step
  // zero and suppress that.
  PrintoutState.LastFormLine = line.FormLine;  // no spacing line
  tTextLines lines;
  PrepareVariable(r, lines, options, line);
  return lines;
}

// Compares whole lines, so looking for "Steering" does not find "Steering Left side".
bool Has(const tTextLines& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST(PrintoutFormat, ValuesAreEightCharactersAndCutNotWidened) {
  // Three decimals are formatted first and the text is then cut to eight characters: -1234.567
  // needs nine and loses its last digit, giving -1234.56 and not the rounded -1234.57. Likewise
  // 123456.000 becomes 123456.0.
  const struct {
    double value;
    const char* text;
  } cases[] = {{1.5, "   1.500"}, {-2.0005, "  -2.001"}, {0.0, "   0.000"}, {1234.5678, "1234.568"},
               {-1234.567, "-1234.56"}, {123456.0, "123456.0"}};
  for (const auto& c : cases) EXPECT_EQ(PrintoutValue(c.value), c.text) << c.value;
}

TEST(PrintoutFormat, LabelsPadToTheValueColumn) {
  EXPECT_EQ(PadToColumn("abc"), Label("abc"));
  // A label past the value column is left whole, neither cut nor padded.
  const std::string longer(40, 'x');
  EXPECT_EQ(PadToColumn(longer), longer);
}

TEST(PrintoutFormat, PendingLinesAreKeptUntilTheNextHeading) {
  tTextLines lines;
  // Filled in the order 2, 1 to show that the output follows the slot number, not the order of the
  // calls. Slots 10 and 0 are out of range and leave no trace.
  SetPendingLine(2, "two");
  SetPendingValue(1, "one ", 1.5);
  SetPendingLine(10, "ignored");
  SetPendingLine(0, "ignored");
  AddPendingLines(lines);
  // Writing does not empty the slots, so the second call repeats all three lines, its leading
  // empty line included.
  AddPendingLines(lines);
  EXPECT_EQ(lines, (tTextLines{"", "one    1.500", "two", "", "one    1.500", "two"}));
  // The heading writes an empty line and its text and clears the slots. The flush after it adds
  // only its own empty line, which makes 6 + 2 + 1 = 9.
  AddHeading(lines, "Next");
  AddPendingLines(lines);
  EXPECT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "Next");
  EXPECT_EQ(lines[8], "");
}

TEST(PrintoutFormat, AttachedToNamesKnownCodesOnly) {
  tTextLines lines;
  AttachedToLine(4, "Spring", lines);
  // Code 7 has no name, yet the line is still written, ending in the space that would precede the
  // name.
  AttachedToLine(7, "Shock", lines);
  AttachedToLine(9, "Data Poten", lines);
  EXPECT_EQ(lines, (tTextLines{"Spring attached to 4 Bell-Crank", "Shock attached to 7 ", "Data Poten attached to 9 Rearaxle"}));
}

TEST(PrintoutValueLines, FormLinesMoreThanTwoBelowAreSpaced) {
  const TSuspensionGeometryRecord r = PrintoutCar();
  PrintoutState.Start();
  tTextLines lines;
  PrepareVariable(r, lines, {}, {.Code = 1, .FormLine = 1});   // first line of a printout
  PrepareVariable(r, lines, {}, {.Code = 2, .FormLine = 3});   // two below
  PrepareVariable(r, lines, {}, {.Code = 3, .FormLine = 6});   // three below
  PrepareVariable(r, lines, {}, {.Code = 4, .FormLine = 1});   // above
  // Four value lines and two empty ones: one before the first line and one before the step from 3
  // to 6. The step back from 6 to 1 is negative and adds none.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "");
  EXPECT_NE(lines[2], "");
  EXPECT_EQ(lines[3], "");
  EXPECT_NE(lines[5], "");
}

TEST(PrintoutValueLines, PointLineHasTheOriginAddedAndItsCompanionDistance) {
  const TSuspensionGeometryRecord r = PrintoutCar();
  const tTextLines lines = One(r, {.Code = 2});
  // B (0, 20, 5) plus the origin (1, 2, 3); B to C is sqrt(25 + 144).
  const std::string expected = Label(GetPointDescription(2)) + "    1.000   22.000    8.000  B to C=  13.000";
  EXPECT_EQ(lines, tTextLines{expected});
  // 36 for the label, three fields of 9, two spaces, the seven characters of "B to C=" and a value
  // of 8 make 80 characters.
  EXPECT_EQ(expected.size(), 36u + 3 * 9 + 2 + 7 + 8);
}

TEST(PrintoutValueLines, CompanionVariants) {
  TSuspensionGeometryRecord r = PrintoutCar();
  // Across the centre plane the stored Y values add: 2 + 8 between the centre of gravity and A.
  r.Points[199] = {0, 2, 0};
  // Cutting off the label and the three coordinate fields, 36 + 27 characters, leaves just the
  // companion text to compare.
  EXPECT_EQ(One(r, {.Code = 199}).front().substr(36 + 27), "  Origin=" + PrintoutValue(std::sqrt(25.0 + 100 + 25)));
  // A clearance point prints its own height, without the origin.
  EXPECT_EQ(One(r, {.Code = 41}).front().substr(36 + 27), "  Clear1=   6.250");
  // The rear-axle wording measures an inclination: E above A by 10 over a run of sqrt(36 + 121).
  PointNameOptions.PointNamesRearaxle = true;
  // The angle is about -38.6 degrees, and " deg" follows the eight-character value.
  EXPECT_EQ(One(r, {.Code = 5}).front().substr(36 + 27), "  Incline" + PrintoutValue(-std::atan(10 / std::sqrt(157.0)) * 180 / std::numbers::pi) + " deg");
  // The name options are global, so each is switched back before the next variant; otherwise two
  // wordings would apply together.
  PointNameOptions.PointNamesRearaxle = false;
  PointNameOptions.PointNamesFiveLink = true;
  // With five-link names this point has no companion, but spaces of the same width, nine and
  // eight, still fill its place.
  EXPECT_EQ(One(r, {.Code = 8}).front().substr(36 + 27), "         " + std::string(8, ' '));
  PointNameOptions.PointNamesFiveLink = false;
  // The incline option turns every companion into an angle: B to C is level.
  ProgramOptions.InclineOption = true;
  // B and C both lie at height 5, so the angle is zero although they are 13 apart.
  EXPECT_EQ(One(r, {.Code = 2}).front().substr(36 + 27), "  B to C=   0.000 deg");
  // A strut link names its partner by the strut option.
  ProgramOptions.InclineOption = false;
  EXPECT_NE(One(r, {.Code = 73}).front().find("C to P="), std::string::npos);
  r.MultiLinkStrut_Type = true;
  // The same code 73 is worded as C to P without the multi-link strut and as E to G with it.
  EXPECT_NE(One(r, {.Code = 73}).front().find("E to G="), std::string::npos);
}

TEST(PrintoutValueLines, BlankFormsAndSolvedPoints) {
  TSuspensionGeometryRecord r = PrintoutCar();
  // The solved positions differ from the static ones on purpose: B to C is 4 here but 13 in the
  // static points, so the printed figure shows which set was used.
  r.CurrentPoints[2] = {0, 20, 6};
  r.CurrentPoints[3] = {0, 20, 10};
  const std::string blankCompanion = std::string("  B to C=") + kBlank8;
  EXPECT_EQ(One(r, {.Code = 2}, {.Blank = true}).front(),
            Label(GetPointDescription(2)) + " " + kBlank8 + " " + kBlank8 + " " + kBlank8 + blankCompanion);
  // Solved values stay on a blank form; the companion does not.
  EXPECT_EQ(One(r, {.Code = 2}, {.Blank = true, .Dynamic = true}).front(),
            Label(GetPointDescription(2)) + "    1.000   22.000    9.000" + blankCompanion);
  // The origin's 3 is added to the solved height 6 as well, which gives the 9.000 above; the
  // companion distance is 10 - 6 and does not depend on the origin.
  EXPECT_EQ(One(r, {.Code = 2}, {.Dynamic = true}).front().substr(36 + 27), "  B to C=   4.000");
  EXPECT_EQ(One(r, {.Code = 0}, {.Blank = true}).front(), Label(GetPointDescription(0)) + " " + kBlank8 + " " + kBlank8 + " " + kBlank8);
  // The origin's line has no companion and prints 1, 2, 3, not 2, 4, 6: the origin is not added to
  // itself.
  EXPECT_EQ(One(r, {.Code = 0}, {.Dynamic = true}).front(), Label(GetPointDescription(0)) + "    1.000    2.000    3.000");
}

TEST(PrintoutValueLines, SolvedMeasures) {
  TSuspensionGeometryRecord r;
  r.CurrentPoints[2] = {0, 20, 5};
  r.CurrentPoints[102] = {0, -20, 5};  // solved points hold true coordinates
  r.CurrentPoints[5] = {0, 20, 15};
  // The Y values are subtracted, 20 - (-20). Adding them, as for static points across the centre
  // plane, would give 0.
  EXPECT_DOUBLE_EQ(CurrentDistance(r, 2, 102), 40.0);
  // E stands straight above B, so there is no horizontal run to divide by, and 999 is returned in
  // place of an angle.
  EXPECT_DOUBLE_EQ(CurrentInclination(r, 2, 5), 999.0);
  EXPECT_NEAR(CurrentInclination(r, 102, 2), 0.0, 1e-12);
}

TEST(PrintoutValueLines, SpecialLines) {
  TSuspensionGeometryRecord r = PrintoutCar();
  // The third value of the offsets line sits in another row than the first two: row 2 for the
  // right side, row 4 for the left.
  r.FIX_Extra[1][1] = 1.25;  // right offset
  r.FIX_Extra[1][2] = 0.5;   // right spacer
  r.FIX_Extra[2][3] = 7;     // right [9]
  r.FIX_Extra[4][3] = 8;     // left [9]
  r.FIXcoords[2][4] = {30, 2, 11};
  // Filled before Have_RightFix is set, to show that code 461 prints blanks until the flag says
  // the fixture data exists.
  r.RightFix.JigB = {1, 2, 3};
  // Side 2 is not always the left corner: for code 300 it prints the wheelbase offset with the
  // unloaded track and tire, and for code 302 it leaves the value out.
  const struct {
    tValueLine line;
    std::string text;
  } cases[] = {
      {{.Code = 300}, Label("Wheelbase, track, tire diameter") + "  100.000   60.000   24.000"},
      {{.Code = 300, .Side = 2}, Label("Wheelbase_Offset, track, tire diam.") + "    0.250   61.000   25.000"},
      {{.Code = 302}, Label("Toe-inch span") + "   12.000  "},
      {{.Code = 302, .Side = 2}, Label("Toe-inch span") + "   "},
      {{.Code = 311}, Label("Aspect ratio, (unused)") + "   30.000  "},
      {{.Code = 401}, Label("Offsets and Spacer") + "    1.250    0.500    7.000"},
      {{.Code = 401, .Side = 2}, Label("Offsets and Spacer") + "    0.000    0.000    8.000"},
      {{.Code = 414, .Side = 2}, Label("Half-track and Radius") + "   30.000    2.000   11.000"},
      {{.Code = 461, .Side = 1}, Label("Lower Ball-Joint") + " " + kBlank8 + " " + kBlank8 + " " + kBlank8},
  };
  for (const auto& c : cases) EXPECT_EQ(One(r, c.line), tTextLines{c.text}) << c.line.Code;
  r.Have_RightFix = true;
  EXPECT_EQ(One(r, {.Code = 461}), tTextLines{Label("Lower Ball-Joint") + "    1.000    2.000    3.000"});
  // The blank option wins over fixture data that is present.
  EXPECT_EQ(One(r, {.Code = 461}, {.Blank = true}), tTextLines{Label("Lower Ball-Joint") + " " + kBlank8 + " " + kBlank8 + " " + kBlank8});
  ProgramOptions.HalfTrackOption = true;
  // Under the half-track option the loaded track of 60 prints as 30, and the label changes with
  // it.
  EXPECT_EQ(One(r, {.Code = 300}), tTextLines{Label("Wheelbase, half-track, tire diam") + "  100.000   30.000   24.000"});
}

TEST(PrintoutValueLines, UnknownCodesAreReportedAndThePrintoutGoesOn) {
  platform::ScopedScriptedMessages messages;
  const TSuspensionGeometryRecord r = PrintoutCar();
  // An unknown code still yields a line, though an empty one. The message carries the code, the
  // item number and the form line, so these get distinct values here.
  EXPECT_EQ(One(r, {.Code = 350, .FormLine = 4, .Item = 7}), tTextLines{""});
  // Point 50 was never set and counts as (0, 0, 0), so its distance to A (-5, 8, 5) is sqrt(25 +
  // 64 + 25).
  EXPECT_EQ(One(r, {.Code = 50}).front().substr(36 + 27), "  Unknown" + PrintoutValue(std::sqrt(114.0)));  // point 50 to A
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"O_Fancy  PrepareVariable1 has nVar=350\nnVarNumber is 7  nTop=4",
                                      "O_Fancy  nVar=50\nPrepareVariable undefined nVar"}));
}

TEST(PrintoutGeometry, SymmetricDoubleAarmCar) {
  platform::ScopedScriptedMessages messages;
  const TSuspensionGeometryRecord r = PrintoutCar();
  tTextLines lines;
  FancyPrint(r, lines, {});
  // Stops the test here if the printout is too short, before fixed indexes are read.
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(lines[0], "O_GEOMTY  FancyPrint  car.gem");
  EXPECT_EQ(lines[1], "          OriginalFN  ");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "A-arm Suspension");
  EXPECT_EQ(lines[6], "");  // the first value line is always spaced
  for (const char* heading : {"Steering", "Sketch", "Origin", "Center of Gravity", "Fixture", "Notes"}) {
    EXPECT_TRUE(Has(lines, heading)) << heading;
  }
  // Without Want_Asymmetric no line may mention the left side, not even in part, so this searches
  // inside the lines instead of using Has.
  for (const std::string& line : lines) EXPECT_EQ(line.find("Left side"), std::string::npos) << line;
  // The steering-axis block follows the right side's lines.
  const auto kingpin = std::find(lines.begin(), lines.end(), "Kingpin axis    5.711 degrees");
  ASSERT_NE(kingpin, lines.end());
  // The empty line that AddPendingLines puts before the block.
  EXPECT_EQ(*(kingpin - 1), "");
  EXPECT_EQ(tTextLines(kingpin + 1, kingpin + 6),
            (tTextLines{"Scrub radius    1.500", "Caster          5.711 degrees", "Caster trail    0.500",
                        "Upper A-Arm     9.000", "Lower A-Arm    12.000"}));
  // The notes close the printout, empty ones included.
  EXPECT_EQ(tTextLines(lines.end() - 11, lines.end()),
            (tTextLines{"Notes", "", "", "third note", "", "", "", "", "", "", ""}));
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(PrintoutGeometry, AsymmetricCarAddsLeftSections) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord r = PrintoutCar();
  r.Want_Asymmetric = true;
  r.Want_Swaybar = true;
  r.Want_Third_Spring = true;
  tTextLines lines;
  FancyPrint(r, lines, {});
  // The headings are matched exactly, including the lower-case "left side" of the third spring.
  for (const char* heading : {"A-arm Suspension Left side", "Steering Left side", "Swaybar Left side", "ThirdSpring left side"}) {
    EXPECT_TRUE(Has(lines, heading)) << heading;
  }
  // The left drag-link points appear also for rack steering.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(GetPointDescription(155), 0) == 0; }));
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(PrintoutGeometry, BlankFormKeepsTheTextAndTheSteeringAxisValues) {
  TSuspensionGeometryRecord r = PrintoutCar();
  // The attachment line appears only as part of the spring section, so the spring is switched on
  // and given a known code, 3.
  r.Want_Spring = true;
  r.Attach_Spring = 3;
  tTextLines lines;
  FancyPrint(r, lines, {.Blank = true});
  EXPECT_TRUE(Has(lines, "Spring attached to 3 Lower A-arm"));
  // This value is computed from the static points and is printed even though the points themselves
  // are left blank.
  EXPECT_TRUE(Has(lines, "Caster trail    0.500"));
  EXPECT_TRUE(Has(lines, "third note"));
  const std::string a = GetPointDescription(1);
  // Found by the start of the line, since the rest is what the test compares.
  const auto pointA = std::find_if(lines.begin(), lines.end(), [&a](const std::string& l) { return l.rfind(a, 0) == 0; });
  ASSERT_NE(pointA, lines.end());
  EXPECT_EQ(pointA->substr(36), std::string(" ") + kBlank8 + " " + kBlank8 + " " + kBlank8 + "  A to B=" + kBlank8);
}

TEST(PrintoutGeometry, FiveLinkHasNoSteeringAndNoSteeringAxisBlock) {
  TSuspensionGeometryRecord r = PrintoutCar();
  r.FiveLink_Type = true;
  // Asks for left sections too, so the missing left steering heading is due to the five-link type
  // and not to a symmetric car.
  r.Want_Asymmetric = true;
  tTextLines lines;
  FancyPrint(r, lines, {});
  EXPECT_TRUE(Has(lines, "Five-Link Independent"));
  EXPECT_FALSE(Has(lines, "Steering"));
  EXPECT_FALSE(Has(lines, "Steering Left side"));
  const auto sketch = std::find(lines.begin(), lines.end(), "Sketch");
  ASSERT_NE(sketch, lines.end());
  // The section's flush writes only its empty line before the sketch heading's.
  EXPECT_EQ(*(sketch - 1), "");
  EXPECT_EQ(*(sketch - 2), "");
  EXPECT_NE(*(sketch - 3), "");
}

TEST(PrintoutGeometry, RearAxleListsTheTieRodOnlyWithoutTruckArms) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord r = PrintoutCar();
  r.RearAxle_Type = true;
  r.Truckarm_Type = true;
  // Takes the record by reference so that the second call sees the changed truck-arm flag. It
  // returns the five lines after the heading.
  const auto section = [&r] {
    tTextLines lines;
    FancyPrint(r, lines, {});
    const auto heading = std::find(lines.begin(), lines.end(), "Rearaxle Suspension");
    return tTextLines(heading + 1, heading + 6);
  };
  const std::string a = GetPointDescription(1), e = GetPointDescription(5);
  tTextLines truckArm = section();
  EXPECT_EQ(truckArm[0], "");
  EXPECT_EQ(truckArm[1].substr(0, a.size()), a);
  EXPECT_EQ(truckArm[2].substr(0, e.size()), e);
  EXPECT_EQ(truckArm[3], "");  // the flush
  r.Truckarm_Type = false;
  tTextLines links = section();
  // The step from E's form line to 10 is more than two, so an empty line comes first and the tie
  // rod stands one place lower.
  EXPECT_EQ(links[3], "");  // 9 on form line 10 is spaced
  EXPECT_EQ(links[4].substr(0, GetPointDescription(9).size()), GetPointDescription(9));
}

TEST(PrintoutGeometry, PartsPrintoutOfAnAarmCar) {
  TSuspensionGeometryRecord r = PrintoutCar();
  r.Want_Asymmetric = true;
  tTextLines lines;
  FancyParts(r, lines, {});
  EXPECT_EQ(lines[0], "O_GEOMTY  FancyParts  car.gem");
  for (const char* heading : {"A-arm Suspension", "Jig Upright", "Lower A-arm", "Upper A-arm", "A-arm Suspension: Left side",
                              "Lower A-arm: Left side", "Upper A-arm: Left side", "Notes"}) {
    EXPECT_TRUE(Has(lines, heading)) << heading;
  }
  r.RearAxle_Type = true;
  // The printout functions append to the list, so it must be emptied before the second count.
  lines.clear();
  FancyParts(r, lines, {});
  // One notice for each side, because the car is still marked asymmetric.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "        Solid Rear-axle PARTS not yet available if O_Fancy"), 2);
}


TEST(PrintoutGeometry, SteeringAxisBlockOfAStrutAndOfTheLeftSide) {
  TSuspensionGeometryRecord r = PrintoutCar();
  // Only X changes, so the kingpin angle, scrub radius and arm lengths, which come from Y and Z
  // here, stay as on the right side.
  r.Points[105].X = 0;  // the left upper joint straight above the lower: no caster, no trail
  PrepareKingpinLines(r, 2);
  tTextLines lines;
  AddPendingLines(lines);
  EXPECT_EQ(lines, (tTextLines{"", "Kingpin axis    5.711 degrees", "Scrub radius    1.500", "Caster          0.000 degrees",
                               "Caster trail    0.000", "Upper A-Arm     9.000", "Lower A-Arm    12.000"}));
  r.MacPherson_Type = true;
  // The heading drops the left side's pending lines. Without it, the old upper-arm line could
  // remain in its slot and be printed for the strut.
  AddHeading(lines, "next");
  PrepareKingpinLines(r, 1);
  lines.clear();
  AddPendingLines(lines);
  // The empty line, kingpin axis, scrub radius, caster, trail and lower arm.
  EXPECT_EQ(lines.size(), 6u);  // no upper arm on a strut
  EXPECT_EQ(lines.back(), "Lower A-Arm    12.000");
}


// Every test car, with every section it can have and its left side, prints without a
// complaint, and every value line keeps the form's columns: values from column 37 in
// fields of nine.
TEST(PrintoutGeometry, TestCarsPrintInColumns) {
  platform::ScopedScriptedMessages messages;
  for (const char* file : {"double_aarm_front.gem", "pushrod_front.gem", "macpherson_front.gem",
                           "four_link_panhard_rear.gem", "watts_link_rear.gem", "demo88.gem"}) {
    tGeometryUnit unit;
    unit.Init(false);
    ASSERT_TRUE(unit.ReadGeometryFile(std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + file, false)) << file;
    TSuspensionGeometryRecord& r = unit.Geometry();
    // The point names must suit the car that was just read; the option is global and would
    // otherwise keep the previous file's setting.
    PointNameOptions.PointNamesRearaxle = r.RearAxle_Type;
    r.Want_Asymmetric = true;
    // Pointers let one loop switch on all optional sections, whatever the file itself asks for.
    for (bool* wanted : {&r.Want_Spring, &r.Want_Shock, &r.Want_Data_Pot, &r.Want_Swaybar, &r.Want_Third_Spring,
                         &r.Want_Shock_Pivot, &r.Want_Halfshaft, &r.Want_Clearance}) {
      *wanted = true;
    }
    for (const tPrintoutKind kind : {tPrintoutKind::Geometry, tPrintoutKind::Parts}) {
      tTextLines lines;
      // Needed before the unit's own print methods are used; the tests above call the free
      // functions FancyPrint and FancyParts directly.
      InstallPrintoutHooks();
      if (kind == tPrintoutKind::Geometry) unit.FancyPrint(lines, {});
      else unit.FancyParts(lines, {});
      ASSERT_GT(lines.size(), 20u) << file;
      const auto notes = std::find(lines.begin(), lines.end(), "Notes");
      ASSERT_NE(notes, lines.end()) << file;
      // Skips the title lines and stops at the notes, whose free text need not keep to the
      // columns.
      for (auto it = lines.begin() + 4; it != notes; ++it) {
        const std::string& line = *it;
        if (line.size() < 36 + 3 * 9) continue;  // headings, pending and one-value lines
        // A value line: its fields start at columns 37, 46 and 55.
        for (std::size_t column : {36u, 45u, 54u}) EXPECT_EQ(line[column], ' ') << file << ": " << line;
        EXPECT_NE(line[44], ' ') << file << ": " << line;  // each field ends in a digit or underscore
      }
    }
    // The message list is shared by all files, so a complaint stays in it for the later ones.
    // front() is evaluated only when the check fails, that is, when the list has an entry.
    EXPECT_TRUE(messages->Messages().empty()) << file << ": " << messages->Messages().front();
    unit.Done();
  }
}

}  // namespace
