// Drawing a part of the assembly: where its lines land, which parts are drawn in which
// colour, the clip at the box's edges, names, the small views, the icon, the axis
// triad and the orientation marker.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "assembly_fixtures.h"
#include "body/vehicle_assembly.h"
#include "core/color_of_number.h"
#include "core/view_plots.h"
#include "geometry/display_options.h"
#include "geometry/part_display.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using body_testing::LineCall;
using body_testing::SetBox;
using body_testing::tSmallVehicle;
using platform::RecordingCanvas;
using platform::ScopedScriptedMessages;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Box 2 lies away from the canvas corner so that every offset shows.
class AssemblyPlot : public ::testing::Test {
protected:
  void SetUp() override {
    SetBox(2, 100, 50, 500, 350);
    body.View.PassNplot = 2;
    body.View.ViewScale = 0.01;  // 4 pixels per inch
    body.View.PartColor = 15;
  }
  std::vector<std::string> Draw(const std::string& name) {
    canvas = RecordingCanvas(640, 480);
    std::int32_t index = -1;
    for (std::int32_t i = 0; i <= body.NumberParts; ++i)
      if (body.Parts[i]->Name == name) index = i;
    Draw3DviewPlot(body, index, canvas);
    return canvas.CallsOf("LineTo");
  }
  // The canvas pixel of a point in box 2.
  std::pair<int, int> Pixel(const t3Dpoint& p) {
    std::int32_t x, y;
    body.PointToPixel(p, x, y);
    return {x + 100, y + 50};
  }
  tSmallVehicle vehicle;
  t3Dbody& body = vehicle.body;
  RecordingCanvas canvas{640, 480};
};

}  // namespace

TEST_F(AssemblyPlot, LinesLandWhereTheProjectionPutsTheirEnds) {
  PartDisplayOptions[tPartKind::LowerAarm] = {kPartLinesOnly, 4};
  body.View.RotPass = 30;
  body.View.ElevPass = 20;
  const auto lines = Draw("LowerR");
  const auto [ax, ay] = Pixel(body_testing::kA);
  const auto [bx, by] = Pixel(body_testing::kB);
  const auto [cx, cy] = Pixel(body_testing::kC);
  EXPECT_THAT(lines, ElementsAre(LineCall(ax, ay, bx, by, "255,0,0/1/Solid"), LineCall(bx, by, cx, cy, "255,0,0/1/Solid")));
  EXPECT_EQ(canvas.calls.front(), "FrameRect 100,50,500,350 brush=255,255,255");
}

TEST_F(AssemblyPlot, TheDisplayTableChoosesWhetherAndInWhichColourAPartIsDrawn) {
  PartDisplayOptions[tPartKind::Steering] = {kPartLinesOnly, 6};
  PartDisplayOptions[tPartKind::Links] = {kPartNotShown, 9};
  PartDisplayOptions[tPartKind::Chassis] = {kPart3dSolidModel, 3};
  PartDisplayOptions[tPartKind::AntiRollBar] = {kPartLinesOnly, 5};
  struct tCase {
    const char* name;
    bool drawn;
    int colour;
  } cases[] = {{"Steering rack", true, 6}, {"SteRack L", true, 6}, {"Tubes", true, 9}, {"Links", false, 9},
               {"Coords", true, 15},       {"Tbar", true, 2},       {"ArbR", true, 5},  {"ChassisX", false, 3},
               {"Origin", false, 0}};
  const t3Dpoint ends[2] = {{0, 0, 10, 0}, {0, 5, 10, 0}};
  for (const tCase& c : cases) vehicle.Add(c.name, {ends[0], ends[1]}, {{0, 1}});
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = Draw(c.name);
    EXPECT_EQ(!lines.empty(), c.drawn);
    if (c.drawn) {
      EXPECT_THAT(lines[0], HasSubstr("pen=" + platform::ToString(ColorOfNumber(c.colour))));
    }
  }
  DisplayOptions.GeoDisplayOptions.pOrigin = {true, 4};
  EXPECT_THAT(Draw("Origin"), Contains(HasSubstr("pen=255,0,0/")));
  PartDisplayOptions.DrawAll = true;
  EXPECT_THAT(Draw("ChassisX"), Not(IsEmpty()));
  body.View.UsePartColor = true;
  body.View.PartColor = 1;
  EXPECT_THAT(Draw("ChassisX")[0], HasSubstr("pen=0,0,255/"));
}

TEST_F(AssemblyPlot, AnUnknownPartIsReportedAndDrawnInThePartColour) {
  ScopedScriptedMessages messages;
  vehicle.Add("Wheel", {{0, 0, 10, 0}, {0, 5, 10, 0}}, {{0, 1}});
  body.View.PartColor = 13;
  const auto lines = Draw("Wheel");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("pen=255,0,255/"));
  EXPECT_THAT(messages->Messages(), ElementsAre("O_3body  Draw3DviewPlot  Match=10  Name_of_Part is \"Wheel\""));
  canvas = RecordingCanvas();
  Draw3DviewPlot(body, 11, canvas);
  Draw3DviewPlot(body, -1, canvas);
  EXPECT_THAT(canvas.calls, IsEmpty());
}

TEST_F(AssemblyPlot, TheHighlightedPartGetsItsPenAndTheOthersAThinOne) {
  DisplayOptions.GeoDisplayOptions.Highlight = "Upper";
  DisplayOptions.GeoDisplayOptions.HighWidth = 4;
  DisplayOptions.GeoDisplayOptions.HighStyle = 4;
  body.View.LineStyle = 2;
  EXPECT_THAT(Draw("UpperL")[0], HasSubstr("/4/DashDotDot"));
  EXPECT_THAT(Draw("LowerL")[0], HasSubstr("/1/Solid"));
  DisplayOptions.GeoDisplayOptions.Highlight.clear();
  EXPECT_THAT(Draw("LowerL")[0], HasSubstr("/3/Solid"));
  body.View.LineStyle = 5;
  EXPECT_THAT(Draw("LowerL")[0], HasSubstr("/1/DashDot"));
}

TEST_F(AssemblyPlot, SegmentsAreClippedToTheBoxQuietly) {
  ScopedScriptedMessages messages;
  // Box pixels: x = 200 + 4 Y, y = 150 - 4 Z.
  vehicle.Add("Links1", {{0, -60, 0, 0}, {0, 0, 0, 0}}, {{0, 1}});                // from left of the box
  vehicle.Add("Links2", {{0, -10, 100, 0}, {0, 10, 100, 0}}, {{0, 1}});           // wholly above
  vehicle.Add("Links3", {{0, -52.5, 36.25, 0}, {0, -48.75, 40, 0}}, {{0, 1}});    // past the top-left corner
  vehicle.Add("Links4", {{0, -60, 40, 0}, {0, 60, -40, 0}}, {{0, 1}});            // across the whole box
  EXPECT_THAT(Draw("Links1"), ElementsAre(LineCall(100, 200, 300, 200, "0,0,0/1/Solid")));
  EXPECT_THAT(Draw("Links2"), IsEmpty());
  EXPECT_THAT(Draw("Links3"), IsEmpty());
  // From (-40, -10) to (440, 310): y is 16.7 at x = 0 and 283.3 at x = 400.
  EXPECT_THAT(Draw("Links4"), ElementsAre(LineCall(100, 67, 500, 333, "0,0,0/1/Solid")));
  EXPECT_THAT(messages->Texts(), IsEmpty());
}

TEST_F(AssemblyPlot, NamesGoToLineEndsAndGlobalPointsInsideTheBox) {
  body.View.ShowGlobalNames = true;
  PartDisplayOptions.LabelBackColor = 14;
  Draw("UpperR");
  // Seen from behind, the arm's pivots D and F fall on one place: one name for both, each
  // point named once however many lines end there.
  const auto [dx, dy] = Pixel(body_testing::kD);
  EXPECT_THAT(canvas.CallsOf("TextOut"), Contains("TextOut " + std::to_string(dx) + "," + std::to_string(dy) +
                                                  " 'D,F' font=0,0,0"));
  EXPECT_EQ(canvas.CallsOf("TextOut").size(), 2u);

  body.DefinePoint(0, "KingpinRight", 0, 20, 10);
  body.DefinePoint(1, "", 0, 0, 0);
  body.GlobalNames[1].clear();
  t3Dpart marks;
  marks.Init("Links", 0, 0, body.GlobalPoints, body.GlobalNames);
  marks.DefineLine(0, 1);
  body.AddPart(&marks);
  PartDisplayOptions[tPartKind::Links] = {kPartLinesOnly, 2};
  Draw("Links");
  const auto [kx, ky] = Pixel({0, 20, 10, 0});
  EXPECT_THAT(canvas.CallsOf("TextOut"),
              Contains("TextOut " + std::to_string(kx - 4) + "," + std::to_string(ky - 4) + " 'KingpinR' font=0,0,0"));
}

TEST_F(AssemblyPlot, SmallViewsDrawThePartUnturnedWithTheirCaptions) {
  ViewPlots.Box(2)->InUse = false;
  SetBox(3, 0, 0, 200, 100);
  SetBox(5, 0, 100, 200, 200);
  body.View.RotPass = 45;  // the small views do not turn
  body.View.ViewCenterX = 2;
  body.View.LabelColor = 4;
  const auto lines = Draw("LowerR");
  // Box 3 (top view): u = Y, w = 2 - X at 2 pixels per inch about (100, 50); box 5 (side): u = 2 - X, w = Z.
  EXPECT_THAT(lines, Contains(LineCall(100 + 20, 50 - 14, 100 + 48, 50 - 4, "0,0,0/1/Solid")));
  EXPECT_THAT(lines, Contains(LineCall(100 + 14, 150 - 10, 100 + 4, 150 - 10, "0,0,0/1/Solid")));
  EXPECT_THAT(canvas.Texts(), ElementsAre("Front/Left  TOP View", "Rear/Left", "Top/Rear   SIDE View", "Bottom/Front"));
  // Right-aligned: 200 less the width of 12 characters (72) less 4.
  EXPECT_THAT(canvas.CallsOf("TextOut")[3], HasSubstr("TextOut 124,185 "));
}

TEST_F(AssemblyPlot, TheIconTurnsWithTheViewAndShowsItsAngles) {
  SetBox(6, 300, 300, 420, 400);
  body.View.ElevPass = 20;
  body.View.RotPass = 135;
  body.View.LabelColor = 15;
  ViewPlots.Box(2)->InUse = false;
  const auto lines = Draw("LowerR");
  // Four frame lines and 22 sticks; red for the last ten.
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_THAT(lines[25], HasSubstr("pen=255,0,0/1/Solid"));
  EXPECT_THAT(canvas.Texts(), ElementsAre("Elevation   20\u00b0", "Rotation  135\u00b0"));
  SetBox(6, 300, 300, 380, 400);
  Draw("LowerR");
  EXPECT_THAT(canvas.Texts(), ElementsAre("Elev   20\u00b0", "Rot.  135\u00b0"));
}

TEST(AxisTriad, PlanViewShowsXDownAndYRight) {
  t3Dbody body;
  body.Init("Vehicle", 1, 1);
  body.View.ElevPass = 90;
  RecordingCanvas canvas(640, 480);
  body.DrawAxisTriad(canvas);
  EXPECT_THAT(canvas.calls, IsEmpty());
  EXPECT_NEAR(body.ZAxisView.Horizontal, 0.0, 1e-12);
  SetBox(1, 0, 0, 400, 300);
  body.DrawAxisTriad(canvas);
  // th 13, tw 6: half 39 and s = 2 th = 26 pixels per unit axis.
  EXPECT_THAT(canvas.CallsOf("LineTo"), ElementsAre(LineCall(39, 261, 39, 287, "0,0,0/1/Solid"),
                                                    LineCall(39, 261, 65, 261, "0,0,0/1/Solid"),
                                                    LineCall(39, 261, 39, 261, "0,0,0/1/Solid")));
  EXPECT_THAT(canvas.CallsOf("TextOut"), ElementsAre("TextOut 36,288 'X' font=0,0,0", "TextOut 66,255 'Y' font=0,0,0",
                                                     "TextOut 33,260 'Z' font=0,0,0"));
}

TEST(ViewDirections, MarkerShowsTheViewAndHowTheStoredOneLiesInIt) {
  t3Dbody body;
  body.Init("Vehicle", 1, 1);
  SetBox(1, 10, 20, 410, 320);
  body.View.ViewScale = 0.1;
  RecordingCanvas canvas(640, 480);
  body.DrawViewDirections(canvas);
  // Centre at the box's right and bottom less 4 th; each direction 3 th long.
  EXPECT_THAT(canvas.CallsOf("LineTo"), ElementsAre(LineCall(358, 268, 397, 268, "0,0,0/3/Solid"),
                                                    LineCall(358, 268, 397, 268, "255,0,0/3/Solid"),
                                                    LineCall(358, 268, 358, 307, "0,255,0/3/Solid")));
  // The texts laid out after it keep clear of all it covers: its arms and its centre's
  // circle in their thick pen.
  EXPECT_THAT(canvas.MarkedGlyphs(), ElementsAre(platform::CanvasRect{353, 263, 400, 310}));
  body.StoreViewDirections();
  body.View.RotPass = 90;
  canvas = RecordingCanvas(640, 480);
  body.DrawViewDirections(canvas);
  const auto lines = canvas.CallsOf("LineTo");
  ASSERT_EQ(lines.size(), 5u);
  // Turned a quarter: the stored depth direction (-X) now lies along the screen's horizontal,
  // the stored horizontal one (+Y) along the line of sight.
  EXPECT_EQ(lines[3], LineCall(358, 268, 397, 268, "0,255,0/3/Solid"));
  EXPECT_EQ(lines[4], LineCall(397, 268, 358, 268, "0,255,0/3/Solid"));
  const auto circles = canvas.CallsOf("Ellipse");
  ASSERT_EQ(circles.size(), 3u);
  EXPECT_THAT(circles[1], HasSubstr("Ellipse 337,265,343,271 pen=0,0,0"));
  EXPECT_THAT(circles[2], HasSubstr("Ellipse 412,265,418,271 pen=255,0,0"));
}

// Where the point names stand (6 by 13 pixels a letter on the recording canvas): at the
// point's lower right as asked, else at another corner of it clear of what they keep clear
// of, else beside it, else not at all; and whole inside the picture.
TEST(ViewPointNames, EachNameTakesAFreeCornerOfItsPointOrIsLeftOut) {
  struct tCase {
    const char* Name;
    std::vector<platform::CanvasRect> Kept;
    int X, Y;
    const char* Text;
    std::vector<std::string> Written;
  };
  const tCase cases[] = {
      {"nothing in the way", {}, 100, 100, "D", {"TextOut 100,100 'D'"}},
      {"a value below", {{95, 100, 120, 120}}, 100, 100, "D", {"TextOut 100,87 'D'"}},
      {"a value on the right", {{99, 87, 120, 113}}, 100, 100, "D", {"TextOut 88,100 'D'"}},
      {"every corner taken, room beside", {{88, 86, 104, 114}}, 100, 100, "D", {"TextOut 112,100 'D'"}},
      {"no room near the point", {{80, 80, 130, 130}}, 100, 100, "D", {}},
      {"its point off the picture", {}, 700, 100, "D", {}},
      {"its point at the right edge", {}, 636, 100, "KingpinR", {"TextOut 592,100 'KingpinR'"}},
  };
  for (const tCase& each : cases) {
    RecordingCanvas canvas(640, 480);
    tViewPointNames names(canvas);
    names.KeepClear(each.Kept);
    names.Add(each.X, each.Y, each.Text);
    names.Draw();
    std::vector<std::string> written;
    for (const std::string& call : canvas.CallsOf("TextOut")) written.push_back(call.substr(0, call.find(" font=")));
    EXPECT_EQ(written, each.Written) << each.Name;
  }
}

TEST(ViewPointNames, LaterNamesKeepClearOfTheNamesWrittenBefore) {
  RecordingCanvas canvas(640, 480);
  tViewPointNames names(canvas);
  names.Add(100, 100, "A,C");
  names.Draw();
  // A point letter drawn afterwards at the same point goes to a free corner.
  names.Add(100, 100, "E");
  names.Draw();
  EXPECT_THAT(canvas.CallsOf("TextOut"), ElementsAre(HasSubstr("100,100 'A,C'"), HasSubstr("100,87 'E'")));
  EXPECT_EQ(names.Written().size(), 2u);
}
