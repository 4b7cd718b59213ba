// The link-forces dialog's statics without its window: the rear-view balance against the
// instant centres, the verification and spring check against the solver's own totals, the
// three-dimensional balances, and the rear view's arrows and torque band.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "analyses/forces/force_sketch.h"
#include "analyses/forces/link_forces.h"
#include "core/formatting.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/forces/link_forces_fixtures.h"

using link_force_testing::Cars;
using link_force_testing::HandCar;
using link_force_testing::kPositions;
using link_force_testing::LinesIn;

namespace {

// Activate needs the record, since it reads the joints from it and may put a question or a
// message, so callers keep a message script alive around this call. The loads go in before
// Compute, which turns them into the side results.
tLinkForces Opened(const TSuspensionGeometryRecord& record, tLinkForceInputs input = {}) {
  tLinkForces f;
  f.Record = record;
  f.Activate();
  f.Input = input;
  f.Compute();
  return f;
}

// Lines the recording canvas drew in a colour and width.

}  // namespace

// Worked by hand: half of the default 1000 acts at the right contact (30, 0), and the instant
// centre (-50, 10) lies 80 across and 10 up. Their line passes Y 0 at 30 * 10 / 80 = 3.75, and the
// jacking is 500 * 10 / 80 = 62.5. The left side mirrors the links but not the load, so its sign
// turns.
TEST(LinkForces, LinksMeetingAtTheInstantCentreJackAsTheCentrePredicts) {
  platform::ScopedScriptedMessages script;
  const tLinkForces f = Opened(HandCar());
  const tLinkSide &right = f.Sides[0], &left = f.Sides[1];
  EXPECT_NEAR(right.Share, 500, 1e-12);
  EXPECT_NEAR(right.Under, 3.75, 1e-12);
  EXPECT_NEAR(right.GeoJacking, 62.5, 1e-12);
  EXPECT_NEAR(right.Jacking, 62.5, 1e-9);
  EXPECT_NEAR(left.Jacking, -62.5, 1e-9);
  // The arm is the height of the centre of gravity above the roll centre, 15 - 3.75 = 11.25, which
  // makes 5625 for this side.
  EXPECT_NEAR(right.SumTorque, 500 * (15 - 3.75), 1e-9);
  for (const char* label :
       {"RightVertLabel", "RightTorqueLabel", "RightMoArmLabel", "LeftVertLabel", "LeftTorqueLabel", "LeftMoArmLabel"})
    EXPECT_FALSE(f.Red.at(label)) << label;
  EXPECT_EQ(f.Labels.at("RightInclineLabel"), RealToText10(3.75));
  EXPECT_EQ(f.Labels.at("JackLabel"), "Jack." + RealToText10(-62.5));  // the side solved last
  // The question was asked once and, unanswered, moved nothing.
  EXPECT_EQ(script->Questions().size(), 1u);
  EXPECT_TRUE(script->Messages().empty());
}

TEST(LinkForces, SharesAndLoadsAtTheEdgesGiveTheMarksNotNumbers) {
  platform::ScopedScriptedMessages script;
  tLinkForceInputs allRight;
  // The left share becomes 0, so its forces are exactly 0 and there is no load to divide a torque
  // by; the label gets words instead of a number.
  allRight.RightPercent = 100;
  const tLinkForces one = Opened(HandCar(), allRight);
  EXPECT_EQ(one.Sides[1].Lower, 0.0);
  EXPECT_EQ(one.Sides[1].Upper, 0.0);
  EXPECT_EQ(one.Sides[1].Jacking, 0.0);
  EXPECT_EQ(one.Labels.at("LeftMoArmLabel"), "Not avail");

  tLinkForceInputs negative;
  negative.Y = -1000;
  const tLinkForces neg = Opened(HandCar(), negative);
  EXPECT_EQ(neg.Labels.at("RightMoArmLabel"), "Not Avail");
  EXPECT_EQ(neg.Labels.at("LeftMoArmLabel"), "Not avail");

  tLinkForceInputs none;
  // Small but not zero, so the cut-off has to be a range and not a comparison with 0. A moment arm
  // of 0 puts the roll centre at 15, the height of the centre of gravity.
  none.Y = 0.0005;
  tLinkForces zero = Opened(HandCar(), none);
  zero.Verify();
  EXPECT_EQ(zero.Memo[4], "Effective moment arm is " + RealToText10(0) + "  RC height is " + RealToText10(15));

  // A contact straight below the centre of gravity.
  const tLinkForces open = Opened(HandCar(0));
  // -99 is a mark, not a force. The label still prints it as a number, and the vertical label is
  // expected to be red beside it.
  EXPECT_EQ(open.Sides[0].GeoJacking, -99.0);
  EXPECT_EQ(open.Labels.at("RightJackingLabel"), RealToText10(-99));
  EXPECT_TRUE(open.Red.at("RightVertLabel"));
  TSuspensionGeometryRecord noTrack = HandCar();
  // The rear view takes its scale from the track, so at 0 there is nothing to scale by and Draw
  // must put down no line.
  noTrack.Track_Loaded = 0;
  platform::RecordingCanvas canvas(1000, 400);
  Opened(noTrack).Draw(canvas);
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 0u);
  EXPECT_TRUE(script->Messages().empty());
}

TEST(LinkForces, OnlyADoubleAarmIsComputedAndOnlyYesMovesTheJoints) {
  TSuspensionGeometryRecord strut = HandCar();
  strut.MacPherson_Type = true;
  platform::ScopedScriptedMessages script;
  tLinkForces f = Opened(strut);
  // Activate gives the first text and Compute the second, so the list also fixes the order of the
  // two calls.
  EXPECT_EQ(script->Messages(),
            (std::vector<std::string>{"Force computations only apply to Double A-arm suspensions.",
                                      "Force Calculations only work with Double A-arm suspensions."}));
  EXPECT_TRUE(f.Memo.empty());
  platform::RecordingCanvas canvas;
  f.Draw(canvas);
  EXPECT_TRUE(canvas.calls.empty());

  TSuspensionGeometryRecord off = HandCar();
  // Joint 5 stands at X 2 and its axis point 6 at X 0, so the question has something to move: Yes
  // brings the joint to 0, while No and Cancel leave it at 2.
  off.Model->pICright = report_testing::Part("IC-Right", 10, {{5, {2, 20, 15, 0}}, {6, {0, 10, 15, 0}}});
  for (const auto& [answer, x] :
       {std::pair{platform::Answer::Yes, 0.0}, {platform::Answer::No, 2.0}, {platform::Answer::Cancel, 2.0}}) {
    platform::ScopedScriptedMessages asked({answer});
    tLinkForces g;
    g.Record = off;
    // Activate alone is enough here, because both the question and the move happen in it.
    g.Activate();
    EXPECT_EQ(g.Sides[0].UpperJoint.X, x);
  }
  // The move must stay in the dialog's own joints. Yes runs first, so a change written into the
  // record's model would also spoil the No and Cancel rounds.
  t3Dpoint kept{};
  off.Model->pICright->GetPointLocation3(5, kept);
  EXPECT_EQ(kept.X, 2.0);
}

TEST(LinkForces, SolvedCarsBalanceAsTheirInstantCentresAndTheSolverSay) {
  int springsChecked = 0;
  for (const auto& car : Cars()) {
    for (const auto& at : kPositions) {
      report_testing::tSolvedTestCar solved(car.File, car.Folder);
      solved.Compute(at.Ride, at.Ride, at.Roll);
      const std::string where = std::string(car.File) + " " + at.Name;
      // Away from design the torque and moment arm labels may turn red; the vertical label has to
      // stay clear at all five positions.
      const bool design = at.Ride == 0 && at.Roll == 0;
      tLinkForces f = Opened(solved.g());
      for (const char* side : {"Right", "Left"}) {
        EXPECT_FALSE(f.Red.at(std::string(side) + "VertLabel")) << where << side;
        if (design) {
          EXPECT_FALSE(f.Red.at(std::string(side) + "TorqueLabel")) << where << side;
          EXPECT_FALSE(f.Red.at(std::string(side) + "MoArmLabel")) << where << side;
        }
      }
      // The solver's chassis totals are those of 1000 split 75/25.
      f.Spring();
      if (f.DrawSprings) {
        ++springsChecked;
        // Verify has not summed any jacking yet, so the net is just the spring force with its sign
        // turned. With Spring called after Verify this need not hold.
        EXPECT_NEAR(f.NetVertical, -f.SpringVertical, 1e-12) << where;  // before any Verify
        EXPECT_NEAR(f.SpringVertical, solved.g().JackingData.SpringVertical, 0.001) << where;
        EXPECT_NEAR(f.SpringTorque, solved.g().JackingData.SpringMoment, 0.001) << where;
      }
      // The right wheel now takes 750 and the left 250. Compute must run again before Verify, as
      // the side results still belong to the even split.
      f.Input.RightPercent = 75;
      f.Compute();
      f.Verify();
      EXPECT_NEAR(f.TotalJacking, solved.g().JackingData.Jacking, 0.001) << where;
      EXPECT_FALSE(f.Red.at("TotalVerticalLabel")) << where;
      if (design) {
        EXPECT_NEAR(f.TotalTorque, solved.g().JackingData.Moment, 0.001) << where;
      }
    }
  }
  // Cars without drawn springs skip the spring checks, so this fails if none of them reached those
  // checks.
  EXPECT_GT(springsChecked, 0);
}

// Every double A-arm car the program ships, front or rear: Verify's totals at a 75 % share
// are the jacking force and roll moment the solved position holds for the chassis.
TEST(LinkForces, VerifyAgreesWithTheChassisFiguresOnEveryDoubleAarmSample) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(report_testing::SampleFolder())) {
    std::string extension = entry.path().extension().string();
    // The sample folder holds both .gem and .GEM names, hence the lower case before comparing.
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    if (extension == ".gem") files.push_back(entry.path().filename().string());
  }
  // A directory iterator promises no order; sorting makes runs and their failures repeatable.
  std::sort(files.begin(), files.end());
  int steered = 0, unsteered = 0;
  for (const std::string& file : files) {
    for (const auto& at : {kPositions[0], kPositions[3]}) {
      report_testing::tSolvedTestCar solved(file, report_testing::SampleFolder());
      // A reference, so the figures read after Compute are the solved ones. The type flags are
      // already there from loading, and the break leaves the whole file, not one position.
      const TSuspensionGeometryRecord& g = solved.g();
      if (g.MacPherson_Type || g.FiveLink_Type || g.RearAxle_Type) break;
      solved.Compute(at.Ride, at.Ride, at.Roll);
      const std::string where = file + " " + at.Name;
      tLinkForces f = Opened(g, {.RightPercent = 75});
      f.Verify();
      // Two zeros would agree without proving anything, so the solver's figure must not be 0.
      EXPECT_NE(g.JackingData.Jacking, 0.0) << where;
      EXPECT_NEAR(f.TotalJacking, g.JackingData.Jacking, 0.001) << where;
      EXPECT_NEAR(f.TotalTorque, g.JackingData.Moment, 0.001) << where;
      EXPECT_FALSE(f.Red.at("TotalVerticalLabel")) << where;
      EXPECT_FALSE(f.Red.at("TotalTorqueLabel")) << where;
      EXPECT_EQ(f.Labels.at("ChassisJackingLabel"), RealToText10(g.JackingData.Jacking)) << where;
      // A file counts twice, for design and for roll +1. Both counters must end above 0, or one
      // kind of car went untested.
      ++(g.NoSteering_Type ? unsteered : steered);
    }
  }
  EXPECT_GT(steered, 0);
  EXPECT_GT(unsteered, 0);
}

TEST(LinkForces, ASymmetricCarGivesMirrorForcesOnItsTwoSides) {
  report_testing::tSolvedTestCar solved;
  solved.Compute(0, 0);
  const tLinkForces f = Opened(solved.g());
  // The same lateral load points outboard on one wheel and inboard on the other.
  EXPECT_NEAR(f.Sides[0].Lower, -f.Sides[1].Lower, 1e-6);
  EXPECT_NEAR(f.Sides[0].Upper, -f.Sides[1].Upper, 1e-6);
  EXPECT_NEAR(f.Sides[0].Jacking, -f.Sides[1].Jacking, 1e-6);
  EXPECT_NEAR(f.Sides[0].SumTorque, f.Sides[1].SumTorque, 1e-6);
}

TEST(LinkForces, TheThreeDimensionalBalancesCloseOnTheirLoads) {
  struct tLoad {
    double X, Y, Z, Torque;
  };
  // The first load is purely lateral; the second fills all four inputs, so a mixed-up axis or sign
  // shows.
  const tLoad loads[] = {{0, 1000, 0, 0}, {500, 800, 200, 100}};
  for (const auto& car : Cars()) {
    for (double ride : {0.0, 1.0}) {
      report_testing::tSolvedTestCar solved(car.File, car.Folder);
      solved.Compute(ride, ride);
      for (const tLoad& load : loads) {
        const std::string where = std::string(car.File) + " ride " + std::to_string(ride);
        tLinkForces f = Opened(solved.g());
        f.Input.X = load.X, f.Input.Y = load.Y, f.Input.Z = load.Z, f.Input.Torque = load.Torque;
        f.ThreeDim();
        // Three force sums, then three moment sums about the contact. A load applied at the
        // contact has no moment of its own, so the applied torque stands alone in the last place.
        const double contact[] = {load.X, load.Y, load.Z, 0, 0, load.Torque};
        for (std::size_t r = 0; r < 6; ++r) EXPECT_NEAR(f.Totals[r], contact[r], 1e-6 * 1000) << where << r;
        f.Vantel();
        const double E = solved.g().CurrentPoints[5].Z;
        // These sums carry the load with its sign turned, and the moment is taken at the height E
        // of point 5. With E at 15, the second load would give 800 * 15 + 100 = 12100.
        const double aboutE[] = {-load.X, -load.Y, -load.Z, load.Y * E + load.Torque, 0};
        for (std::size_t r = 0; r < 5; ++r) EXPECT_NEAR(f.Totals[r], aboutE[r], 1e-6) << where << r;
        // The same object has just been through ThreeDim, so a sixth force left over from it would
        // show here.
        EXPECT_EQ(f.Forces[5], 0.0);
      }
      EXPECT_TRUE(solved.script->Messages().empty()) << car.File;
    }
  }
}

TEST(LinkForces, ThreeDimensionalBalancesWithoutLoadOrWithoutLinks) {
  report_testing::tSolvedTestCar solved;
  solved.Compute(0, 0);
  tLinkForces f = Opened(solved.g());
  f.Input = {0, 0, 0, 0, 0, 50};
  f.Debug = true;
  // Counted after opening, which may speak too. ThreeDim adds 5 debug messages and Vantel 6 more,
  // so 11 from the same start.
  const auto before = solved.script->Messages().size();
  f.ThreeDim();
  EXPECT_EQ(solved.script->Messages().size() - before, 5u);
  for (double force : f.Forces) EXPECT_EQ(force, 0.0);
  f.Vantel();
  EXPECT_EQ(solved.script->Messages().size() - before, 11u);
  for (double force : f.Forces) EXPECT_EQ(force, 0.0);
  for (double sum : f.Totals) EXPECT_EQ(sum, 0.0);

  // Every link a point: the solver says why, then "No solution", and the labels stay.
  f.Debug = false;
  const auto labels = f.Labels;
  // With all points at the origin the links have no length and no direction, so the equations
  // cannot be solved.
  f.Record.CurrentPoints = {};
  for (auto balance : {&tLinkForces::ThreeDim, &tLinkForces::Vantel}) {
    const auto start = solved.script->Messages().size();
    (f.*balance)();
    const auto messages = solved.script->Messages();
    // Without a new message, back() would still find the text of the balance before, and the next
    // check would pass for nothing.
    ASSERT_GT(messages.size(), start);
    EXPECT_EQ(messages.back(), "No solution");
    EXPECT_EQ(f.Labels, labels);
  }
}

TEST(LinkForces, TheRearViewDrawsTheTorqueBandByItsSize) {
  platform::ScopedScriptedMessages script;
  tLinkForces f = Opened(HandCar());
  const int w = 1000, h = 400;
  const double scale = w / (2.0 * 60);
  for (const auto& [torque, bandLines] : {std::pair{250.0, 0}, {1000.0, 11}}) {
    // Set directly, so Draw can be tried at two sizes without running Verify.
    f.TotalTorque = torque;
    platform::RecordingCanvas canvas(w, h);
    f.Draw(canvas);
    EXPECT_EQ(LinesIn(canvas, force_colors::Lime, 3), bandLines) << torque;
    EXPECT_EQ(LinesIn(canvas, force_colors::Lime, 1), 1) << torque;  // the dotted line
    if (bandLines == 0) continue;
    // The head's tip at 7 degrees on the radius of the dotted line (G at 15, the line to 30).
    const double a = 7 * std::acos(-1.0) / 180;
    // Here the tip is at 500 + 15 = 515 across and 266 - 249 = 17 down; the integer division cuts
    // 400 * 2 / 3 to 266. Two lines must carry this point, the two strokes of the head.
    const int x = w / 2 + PixelRound(scale * 15 * std::sin(a)),
              y = h * 2 / 3 - PixelRound(scale * (15 + 15 * std::cos(a)));
    const std::string tip = "-" + std::to_string(x) + "," + std::to_string(y) + " ";
    const auto lines = canvas.CallsOf("LineTo");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.find(tip) != std::string::npos; }),
              2);
  }
  EXPECT_TRUE(script->Messages().empty());
}

TEST(LinkForces, AnArrowWithoutLengthDrawsNothingAndLeavesThePolygon) {
  platform::RecordingCanvas canvas;
  tForceSketch sketch(canvas, {1, 1, force_colors::Green}, 10, 100, 100);
  sketch.StartPolygon({1, 1});
  const auto start = sketch.PolygonEnd();
  const auto drawn = canvas.calls.size();
  // The force is the same 500 as below; it is the distance of 0.0005 between the points that
  // leaves the arrow without a direction.
  sketch.Arrow(500, {3, 3}, {3.0005, 3});
  EXPECT_EQ(canvas.calls.size(), drawn);
  EXPECT_EQ(sketch.PolygonEnd().x, start.x);
  EXPECT_EQ(sketch.PolygonEnd().y, start.y);
  sketch.Arrow(500, {3, 3}, {4, 3});  // 10 units of shaft: 100 pixels to the right
  EXPECT_EQ(sketch.PolygonEnd().x, start.x + 100);
  EXPECT_EQ(sketch.PolygonEnd().y, start.y);
}

TEST(ForceViewFrame, WritesEachTextOnlyWhereItStandsWhole) {
  using V = std::vector<std::string>;
  // The recording canvas' texts are 6 pixels a character and 13 a line.
  const struct {
    // The full path is 14 characters or 84 pixels and the file name 8 or 48, so a width of 70
    // takes the name alone and 30 takes neither. A height of 25 holds one line of 13 but not two.
    int Width, Height;
    V Texts;
  } cases[] = {
      {400, 100, {"/cars/Demo.gem", "Left", "Right"}},
      {400, 1, {}},                      // the drawing box before the form is enlarged
      {400, 25, {"/cars/Demo.gem"}},     // no line below the name's box
      {70, 100, {"Demo.gem", "Left", "Right"}},  // the path too wide: its file's name
      {30, 100, {}},
  };
  for (const auto& each : cases) {
    platform::RecordingCanvas canvas(each.Width, each.Height);
    DrawForceViewFrame(canvas, "/cars/Demo.gem", "Left", "Right");
    EXPECT_EQ(canvas.Texts(), each.Texts) << each.Width << "x" << each.Height;
  }
}
