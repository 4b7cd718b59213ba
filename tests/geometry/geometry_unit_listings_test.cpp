/*
 * Checks the text listings, display marks and drawing commands of tGeometryUnit against a test car
 * that is built anew for each test. A test changes the record through g(), calls one command on
 * the unit and compares the lines, marks, messages or canvas calls that result. Listings and
 * drawings that belong to higher layers are reached through installed hooks, so small lambdas that
 * count or record their calls take the place of those layers. Expected numbers go through the same
 * formatting helpers as the program, which ties the tests to columns and values and not to
 * rounding details.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_names.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/geometry/test_cars.h"

using platform::ScopedScriptedMessages;

namespace {

// A line of the solved-points listing: number, X, Y, Z and two blanks before the text.
std::string SolvedLine(const char* number, double x, double y, double z, const std::string& text) {
  // The columns line up only if the number is passed three characters wide, as "  5"; each
  // coordinate then takes ten characters with five decimals.
  return std::string(number) + " " + FixedPointText(x, 10, 5) + " " + FixedPointText(y, 10, 5) + " " +
         FixedPointText(z, 10, 5) + "  " + text;
}

// Gives each test an initialised unit that holds a double A-arm front car, and releases it
// afterwards. Tests for another suspension type switch the type flags on this same car.
class GeometryUnitListings : public ::testing::Test {
protected:
  void SetUp() override {
    // Init comes first because Geometry() refers to the record that it sets up; the assignment
    // then replaces the whole content of that record.
    unit.Init(false);
    unit.Geometry() = BuildTestCar(tTestCar::DoubleAarmFront);
  }
  void TearDown() override { unit.Done(); }
  TSuspensionGeometryRecord& g() { return unit.Geometry(); }

  // The point numbers listed between two lines of the point listing.
  std::vector<int> ListedPoints(const std::string& from, const std::string& to) {
    std::vector<std::string> memo;
    unit.ShowPoints(memo, tPointFrame::Relative);
    std::vector<int> numbers;
    auto line = std::find(memo.begin(), memo.end(), from);
    EXPECT_NE(line, memo.end());
    for (++line; line != memo.end() && *line != to; ++line) {
      // A point line has a three-character number followed by " X=", so "  2 X=     1.500" gives
      // 2. Headings and value lines fail this test and are skipped; the size check keeps substr
      // within the line.
      if (line->size() > 5 && line->substr(3, 3) == " X=") numbers.push_back(std::stoi(line->substr(0, 3)));
    }
    return numbers;
  }

  tGeometryUnit unit;
};

TEST_F(GeometryUnitListings, PrintFileWritesTheThreeHeadingLines) {
  g().Suspension_File_Name = "front.gem";
  g().Original_File_Name = "old.geo";
  g().Description = "Test car";
  // The old content must be gone afterwards: the listing replaces the lines and does not append to
  // them.
  std::vector<std::string> memo{"old content"};
  unit.PrintFile(memo);
  EXPECT_EQ(memo, (std::vector<std::string>{"O_GEOMTY  PrintFile   front.gem", "          OriginalFN  old.geo",
                                            "          Description Test car"}));
}

TEST_F(GeometryUnitListings, PointLineColumnsAndLengthFormats) {
  // Point 0 is the origin that the absolute frame adds: X 1.5 + 10 gives 11.5 and Z 5 + 1 gives 6,
  // while Y stays 20.
  g().Points[0] = {10, 0, 1};
  g().Points[2] = {1.5, 20, 5};
  g().CurrentPoints[2] = {1.25, 20, 6};
  // Built from the name helpers, so a changed point name does not break this test of the columns.
  const std::string tail = " " + GetPointDescription(2) + " " + GetPointUsage(2, g());
  const auto line = [&](tPointSource source, tPointFrame frame) {
    std::vector<std::string> memo;
    unit.ListPointLine(2, source, memo, frame);
    return memo.at(0);
  };
  EXPECT_EQ(line(tPointSource::Design, tPointFrame::Relative), "  2 X=     1.500 Y=    20.000 Z=     5.000" + tail);
  EXPECT_EQ(line(tPointSource::Design, tPointFrame::Absolute), "  2 X=    11.500 Y=    20.000 Z=     6.000" + tail);
  EXPECT_EQ(line(tPointSource::Current, tPointFrame::Relative), "  2 X=     1.250 Y=    20.000 Z=     6.000" + tail);
  // Sixteenths of an inch for design points; solved points stay decimal; metric is decimal.
  ProgramOptions.SystemFraction = 10;
  // Only the start is compared, over the six characters of "  2 X=" plus however long the fraction
  // text turns out. The decimal checks below use 16, which is six and a ten-character number.
  EXPECT_EQ(line(tPointSource::Design, tPointFrame::Relative).substr(0, 6 + InchFractionText(10, 1.5).size()),
            "  2 X=" + InchFractionText(10, 1.5));
  EXPECT_EQ(line(tPointSource::Current, tPointFrame::Relative).substr(0, 16), "  2 X=     1.250");
  ProgramOptions.MetricSetting = true;
  EXPECT_EQ(line(tPointSource::Design, tPointFrame::Relative).substr(0, 16), "  2 X=     1.500");
}

TEST_F(GeometryUnitListings, PointListingFollowsTheSuspensionType) {
  const std::string right = "Right side points:", track = "O_GEOMTY  Right side Track and other variables";
  // Point 7 is left out for a double A-arm car and appears only once the MacPherson flag is set
  // below. The left side starts at 101, since point 0 is listed on the right only.
  EXPECT_EQ(ListedPoints(right, track), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(ListedPoints("Left side points:", "O_GEOMTY  Left side Track and other variables"),
            (std::vector<int>{101, 102, 103, 104, 105, 106, 108, 109, 110, 111, 112, 113}));
  g().RearAxle_Type = true;
  // A rear axle drops points 2, 3, 4 and 6 from the list.
  EXPECT_EQ(ListedPoints(right, track), (std::vector<int>{0, 1, 5, 8, 9, 10, 11, 12, 13}));
  g().RearAxle_Type = false;
  g().MacPherson_Type = true;
  EXPECT_EQ(ListedPoints(right, track), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(GeometryUnitListings, PointListingFrameAndValueLines) {
  g().Track_Loaded = 60;
  g().Data_Description[2] = "second note";
  std::vector<std::string> memo;
  unit.ShowPoints(memo, tPointFrame::Relative);
  EXPECT_EQ(memo.at(4), "Rotation Point:");
  EXPECT_EQ(memo.at(5).substr(0, 6), " 97 X=");
  const auto track = std::find(memo.begin(), memo.end(), "O_GEOMTY  Right side Track and other variables");
  ASSERT_NE(track, memo.end());
  EXPECT_EQ(*(track + 1), "Track     " + RealToText10(60) + "   Tire_Diam " + RealToText10(g().Tire_Diameter_Loaded) +
                              "   Rim_Width " + RealToText10(g().Rim_Width_Loaded));
  EXPECT_EQ((track + 3)->substr(0, 13), "Tire bottom X");
  EXPECT_EQ((track + 4)->substr(0, 10), "Wheelbase ");
  EXPECT_EQ(memo.back(), "O_GEOMTY end of ShowPoints");
  // Counted from the end: the closing line is last, ten notes stand before it and their heading
  // before those, so note 2 is the tenth line from the end.
  EXPECT_EQ(*(memo.end() - 10), "second note");
  EXPECT_EQ(*(memo.end() - 12), "Data description:");
}

TEST_F(GeometryUnitListings, SolvedPointsWithTheOriginAndHiddenChecks) {
  g().Points[0] = {1, 2, 3};
  const std::string unparsed = "  7       text    2.00000    3.00000  unparsed";
  // Listing 12 drops the transformed-points heading and the point 5 under it, and shows lines
  // again from the "Verify" heading on. The last line has text where X belongs, so it cannot be
  // read as a point and must pass through unchanged.
  g().tListSolved = {"Show Transformed Points:  Left Side", SolvedLine("  5", 1, 2, 3, "point five"),
                     "Verify Current points", SolvedLine("  6", 1, 2, 3, "point six"), unparsed};
  std::vector<std::string> box;
  unit.ShowSuspension(12, box);
  ASSERT_EQ(box.size(), 4u);
  EXPECT_EQ(box[0].rfind("Solved Points: ", 0), 0u);
  EXPECT_EQ(box[1], "Verify Current points");
  // The origin (1, 2, 3) is added to the solved (1, 2, 3), and the rewritten line has one more
  // blank before its text.
  EXPECT_EQ(box[2], SolvedLine("  6", 2, 4, 6, " point six"));
  EXPECT_EQ(box[3], unparsed);
}

TEST_F(GeometryUnitListings, ChassisPointsTakeOutRideRollAndPitch) {
  // Point 198 is the centre that the roll turns about, at height 10. Point 0 has an X of 100, so
  // it is plain in the results which listing adds the origin.
  g().Points[198] = {0, 0, 10};
  g().Points[0] = {100, 0, 0};
  g().Current_Ride = 1;
  g().Current_Roll = 90;
  g().tListSolved = {SolvedLine("  5", 0, 10, 11, "point")};
  std::vector<std::string> box;
  unit.ShowSuspension(13, box);
  // Z less the ride is 10, at the centre's height: the offset (10, 0) turned by 90 degrees.
  ASSERT_EQ(box.size(), 2u);
  EXPECT_EQ(box[0], "Chassis Points:");
  // After the turn the offset is (0, 10), so Y is 0 and Z is 10 + 10 = 20. Listing 13 leaves the
  // origin out; listing 14 below gives the same point with 100 added to X.
  EXPECT_EQ(box[1], SolvedLine("  5", 0, 0, 20, " point"));
  unit.ShowSuspension(14, box);
  EXPECT_EQ(box[0].rfind("Chassis Points :", 0), 0u);
  EXPECT_EQ(box[1], SolvedLine("  5", 100, 0, 20, " point"));
}

TEST_F(GeometryUnitListings, ResultListingsAndUnknownNumbers) {
  ScopedScriptedMessages messages;
  g().ErrorCodeRight = 3;
  g().ErrorMessageRight = "no solution";
  g().tListResults = {"result line"};
  g().Measured.Clearance[1][2] = 1.5;  // the left third clearance
  std::vector<std::string> box{"old"};
  unit.ShowSuspension(4, box);
  // The "old" line is not among the eleven, so the box was emptied first.
  ASSERT_EQ(box.size(), 11u);
  EXPECT_EQ(box[1], "ErrorCodeRight 3  no solution");
  EXPECT_EQ(box[2], "ErrorCodeLeft  0  ");
  EXPECT_EQ(box[3], "result line");
  EXPECT_EQ(box[4], "Results values which are not in the Zep results vector:");
  EXPECT_EQ(box[8], "       Clear3_L          " + RealToText10(1.5));
  // Neither number yields a listing: 1 is known but unused and 10 is undefined, and each leaves
  // one message.
  unit.ShowSuspension(1, box);
  unit.ShowSuspension(10, box);
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>{"O_Geomty  ShowSuspension( 1 )  tListPoints is not used.",
                                                            "ShowSuspension( 10 is not defined\nO_Geomty"}));
  // Listings of the layers above go through their hook.
  int asked = 0;
  InstallResultListingHook([&asked](int n, const TSuspensionGeometryRecord&, tListingLines& lines) {
    asked = n;
    lines.push_back("report");
  });
  unit.ShowSuspension(9, box);
  EXPECT_EQ(asked, 9);
  // The hook only appends, so the earlier content of the box was cleared before it was called.
  EXPECT_EQ(box, std::vector<std::string>{"report"});
}

TEST_F(GeometryUnitListings, SketchSystemMarksTheFileChangedOnlyWhenItChanges) {
  g().Want_Sketch = false;
  g().GeometryChanged = false;
  // The sketch is already off and the type is the one in the record, so nothing differs and the
  // file stays unmarked.
  unit.SetSketchSystem(0, g().Sketch_Vehicle);
  EXPECT_FALSE(g().GeometryChanged);
  unit.SetSketchSystem(5, 3);
  EXPECT_TRUE(g().GeometryChanged);
  // Starting values of -1 prove that the call writes both results. The overall number 5 set above
  // is read back as 2, while the type comes back as given.
  int overall = -1, type = -1;
  unit.GetSketchSystem(overall, type);
  EXPECT_EQ(overall, 2);
  EXPECT_EQ(type, 3);
}

TEST_F(GeometryUnitListings, DisplayMarksHoldThePointItsRideHeightAndThePosition) {
  g().Current_Ride = 0.5;
  g().Current_Roll = 2;
  g().CurrentPoints[12] = {1, 2, 3};
  g().SpecialPoints500[1] = {4, 5, 6, 0};
  unit.DudiPoint(12);
  const tModelPointList& third = g().ModelPointLists[2];
  EXPECT_TRUE(third.On);
  // Count is the index of the last entry and not the number of entries: 0 with one point, -1 when
  // the list is empty, as checked further down.
  EXPECT_EQ(third.Count, 0);
  EXPECT_EQ(third.Lists[0][0].Z, 3);
  // The second list has the height less the ride, 3 - 0.5 = 2.5, and the Z of the third list is
  // the ride itself.
  EXPECT_EQ(third.Lists[1][0].Z, 2.5);
  EXPECT_EQ(third.Lists[2][0].Y, 2);
  EXPECT_EQ(third.Lists[2][0].Z, 0.5);
  unit.DudiSpecialPoint(4);  // 502, a plan-view centre: Y is dropped
  EXPECT_EQ(g().ModelPointLists[1].Selector, 502);
  EXPECT_EQ(g().ModelPointLists[1].Lists[0][0].X, 4);
  EXPECT_EQ(g().ModelPointLists[1].Lists[0][0].Y, 0);
  // Zero switches the special mark off. Each kind of mark has its own list: points use index 2,
  // special points index 1 and point 400 index 0.
  unit.DudiSpecialPoint(0);
  EXPECT_FALSE(g().ModelPointLists[1].On);
  EXPECT_EQ(g().ModelPointLists[1].Count, -1);
  unit.DudiPoint400();
  EXPECT_EQ(g().ModelPointLists[0].Selector, 400);
}

TEST_F(GeometryUnitListings, SpecialDisplayPanels) {
  std::vector<int> drawn;
  InstallSpecialDisplayHook([&drawn](const TSuspensionGeometryRecord&, const tSpecialDisplayRequest& request,
                                     platform::Canvas&) { drawn.push_back(request.Number); });
  platform::RecordingCanvas hidden;
  // An invisible panel must leave the canvas untouched, without even a background fill.
  unit.SpecialDisplay({.Number = 1, .Visible = false}, hidden);
  EXPECT_TRUE(hidden.calls.empty());
  platform::RecordingCanvas canvas(200, 100);
  // Two passes of panel 13 reach the hook only once between them, and the unknown panel 15 never
  // does: it writes its own text on the canvas.
  unit.SpecialDisplay({.Number = 13, .Pass = 2}, canvas);
  unit.SpecialDisplay({.Number = 13, .Pass = 1}, canvas);
  unit.SpecialDisplay({.Number = 15, .Pass = 2}, canvas);
  EXPECT_EQ(drawn, std::vector<int>{13});
  EXPECT_EQ(canvas.Texts(), std::vector<std::string>{"SpecialDisplay( 15 ) N/A"});
  EXPECT_EQ(canvas.CallsOf("FillRect").size(), 2u);  // white on pass 1, yellow for the unknown panel
}

TEST_F(GeometryUnitListings, ThreeDimensionalDisplayNeedsASolvedModel) {
  ScopedScriptedMessages messages;
  int shown = 0;
  InstallShow3dHook([&shown](TSuspensionGeometryRecord&, const tShow3dRequest&, platform::Canvas&) { ++shown; });
  platform::RecordingCanvas canvas;
  unit.Show3dsuspension({}, {1, 2, 3, 4, 5, 6, 7}, canvas);
  EXPECT_EQ(shown, 0);
  // The view values are kept even though the drawing was refused. They are stored from index 1, so
  // the seventh is at index 7.
  EXPECT_EQ(g().View3D_Values[7], 7);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"O_Geomty  Show3dsuspension has LoadStats<99"});
  g().LoadStats = 99;
  unit.Show3dsuspension({}, {1, 2, 3, 4, 5, 6, 7}, canvas);
  // Both drawing commands go through the same hook, which brings the count to 2.
  unit.DisplaySuspension(10, 10, canvas);
  EXPECT_EQ(shown, 2);
}

// Without the layers above (their hooks not installed) each command says once what is
// missing and does nothing; a second call of any command of that hook stays silent.
TEST_F(GeometryUnitListings, CommandsWithoutTheirHookSayOnceWhatIsMissing) {
  ScopedScriptedMessages messages;
  // Without 99 here the 3-D command would stop at its check for a solved model and never come to
  // its missing hook.
  g().LoadStats = 99;
  platform::RecordingCanvas canvas(200, 100);
  tListingLines lines;
  // Nine commands run twice but leave six messages: FancyParts shares a hook with FancyPrint,
  // DisplaySuspension with Show3dsuspension and ComputeForces with ComputeSuspension. The message
  // names whichever command of a pair came first.
  for (int round = 0; round < 2; ++round) {
    unit.FancyPrint(lines, {});
    unit.FancyParts(lines, {});
    unit.ShowSuspension(8, lines);
    unit.SpecialDisplay({.Number = 3}, canvas);
    unit.Show3dsuspension({}, {1, 2, 3, 4, 5, 6, 7}, canvas);
    unit.DisplaySuspension(10, 10, canvas);
    EXPECT_EQ(unit.BellCrankRotationAngle(true, true), 0.0);
    unit.ComputeSuspension({});
    unit.ComputeForces(&canvas);
  }
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"O_Geomty  FancyPrint  no printout is installed",
                                      "O_Geomty  ShowSuspension  no result listing is installed",
                                      "O_Geomty  SpecialDisplay  no special display is installed",
                                      "O_Geomty  Show3dsuspension  no 3-D display is installed",
                                      "O_Geomty  BellCrankRotationAngle  no rocker rotation is installed",
                                      "O_Geomty  ComputeSuspension  no solver is installed"}));
  EXPECT_TRUE(lines.empty());
}

TEST_F(GeometryUnitListings, AssembledPointsWithinAThousandthAgree) {
  ScopedScriptedMessages messages;
  // The local name hides the method g(), so the call needs this->.
  TSuspensionGeometryRecord& g = this->g();
  g.Have_RightAssemble = true;
  // The assembled points have their own order: entries 0 to 5 stand for points 10, 11, 12, 5, 2
  // and 8. Entry 4 is therefore compared with point 2 below.
  for (int i = 0; i < 6; ++i) g.RightAssemble[static_cast<std::size_t>(i)] = g.Points[static_cast<std::size_t>(std::array{10, 11, 12, 5, 2, 8}[i])];
  // Half a thousandth off is still agreement; the 0.002 given to entry 4 later is not.
  g.RightAssemble[0].X += 0.0005;
  unit.VerifyAssemble();
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>{"there are NO problems with the Right Assemble solution.",
                                                            "There is no Left Assemble solution"}));
  g.RightAssemble[4].Z += 0.002;  // B
  // Emptying the log makes index 0 the report of the second run.
  messages->log.clear();
  unit.VerifyAssemble();
  ASSERT_EQ(messages->Messages().size(), 2u);
  const std::string report = messages->Messages()[0];
  EXPECT_NE(report.find("B Lower BJ"), std::string::npos);
  // Only Z was moved, so the distance equals that shift.
  EXPECT_NE(report.find("  Dist=" + RealToText10(0.002)), std::string::npos);
  EXPECT_NE(report.find("\nPoints =" + VectorToText10(g.Points[2]) + "\nAssemble" + VectorToText10(g.RightAssemble[4])),
            std::string::npos);
}

}  // namespace
