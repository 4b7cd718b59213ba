// The total bump steer of the jig-built corner: the local centres, the sweeps' counts and
// what they leave behind, the curves against the project's solver, the regressions and
// the tie-rod moves.

#include <gmock/gmock.h>

#include "analyses/steering/bump_steer.h"
#include "analyses/steering/bump_steer_views.h"
#include "core/program_options.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/text_boxes.h"
#include "tests/analyses/steering/steering_fixture.h"

using namespace steering_testing;

namespace {

// The car is solved before Activate, which takes its record as the starting position. Car and
// analysis are new for each test, so a test may change ranges, angles and points freely.
class BumpSteer : public ::testing::Test {
protected:
  BumpSteer() {
    SolveAt(car, 0.0);
    b.Activate(car.g());
  }
  tSolvedTestCar car;
  tBumpSteer b;
};

// A solver ride sweep at one steer: per ride the right wheel's toe and the lower ball
// joint's height over the lower pivot (the chassis frame), low to high.
struct tSolverCurve {
  // The four run in parallel: one index is one ride step in all of them.
  std::vector<double> height, toe, caster, kingpin;
};
// Steps of 0.125 from -2.5 to 2.5 give 41 samples. Each step solves the caller's car again, so the
// car is left at the last ride and at this steer, not where it was before the call.
tSolverCurve SolverCurve(tSolvedTestCar& car, double steer) {
  tSolverCurve c;
  for (double ride = -2.5; ride <= 2.5 + 1e-9; ride += 0.125) {
    SolveAt(car, ride, 0.0, steer);
    const auto& g = car.g();
    // The difference of two points of one solution removes the ride of the chassis, so the height
    // can be compared with the jig's, where the chassis stands still.
    c.height.push_back(g.CurrentPoints[2].Z - g.CurrentPoints[1].Z);
    c.toe.push_back(g.Results_Vector[5]);
    c.caster.push_back(g.Results_Vector[52]);
    c.kingpin.push_back(g.Results_Vector[56]);
  }
  return c;
}

// The value at height h of a curve sampled at rising (or falling) heights.
double At(const std::vector<double>& heights, const std::vector<double>& values, double h) {
  for (std::size_t i = 1; i < heights.size(); ++i) {
    const double a = heights[i - 1], b = heights[i];
    // The product is zero or negative when h lies between a and b, whichever is larger. With
    // heights 1 and 3, values 10 and 20 and h 2.5, the result is 10 + 10 * 1.5 / 2 = 17.5. The
    // test a != b keeps equal neighbours from dividing by zero.
    if ((h - a) * (h - b) <= 0.0 && a != b) return values[i - 1] + (values[i] - values[i - 1]) * (h - a) / (b - a);
  }
  // Marks a height outside the sampled range, which callers must test for before using the value.
  return -99.0;
}

}  // namespace

TEST(CalculateLocal, ThreePointsOfACircleGiveItsCentre) {
  const t3Dpoint c = Pt(0, 2, 3);
  const auto on = [&](double degrees, double x) {
    const double a = degrees * std::numbers::pi / 180.0;
    return Pt(x, c.Y + 5 * std::cos(a), c.Z + 5 * std::sin(a));
  };
  for (const double x : {0.0, 1.5}) {
    // With x at 1.5 the outer points lie 1.5 to either side of the circle's plane. The same centre
    // and radius must come out, so their X offsets have no part in the fit.
    const tLocalCentre local = CalculateLocal(on(20, x), on(50, 0), on(80, -x));
    ASSERT_TRUE(local.Defined);
    EXPECT_NEAR(local.Radius, 5.0, 1e-9);
    EXPECT_NEAR(Distance(local.Centre, c), 0.0, 1e-9);
  }
  const tLocalCentre line = CalculateLocal(Pt(0, 0, 0), Pt(0, 1, 1), Pt(0, 2, 2));
  EXPECT_FALSE(line.Defined);
  // Points on a line have no centre, and the middle point is handed back in its place.
  EXPECT_TRUE(SameBits(line.Centre, Pt(0, 1, 1)));
}

TEST_F(BumpSteer, EachSweepCountsItsSolvesAndLeavesThePositionAsItFoundIt) {
  // None of the inputs is zero, so a sweep that reset them instead of restoring them would be
  // noticed.
  b.LowerAngle = 2.5, b.SteerAngle = 0.3, b.RackIncline = 0.02;
  b.SetOptions();
  b.SolvePosition();
  // A copy, because the sweeps solve through Now and overwrite it.
  const tBumpSteerPosition before = b.Now;
  for (const bool ride : {true, false}) {
    SCOPED_TRACE(ride);
    const int solves = b.Solves();
    ride ? b.ProcessRideSweep() : b.ProcessSweep();
    EXPECT_EQ(b.Solves() - solves, ride ? 214 : 46);
    EXPECT_EQ(b.LowerAngle, 2.5);
    EXPECT_EQ(b.SteerAngle, 0.3);
    EXPECT_EQ(b.RackIncline, 0.02);
    EXPECT_TRUE(SameBits(b.Now.Contact, before.Contact) && SameBits(b.Now.S, before.S) && SameBits(b.Now.T, before.T));
    EXPECT_EQ(b.Now.Toe, before.Toe);
    EXPECT_EQ(b.Now.Camber, before.Camber);
  }
  // The steer sweep reaches 1.1 times each end of its range.
  EXPECT_NEAR(b.Steer[tBumpSteer::Sweep(kSteerHalf)], 1.1, 1e-12);
  EXPECT_NEAR(b.Steer[tBumpSteer::Sweep(-kSteerHalf)], -1.1, 1e-12);
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST_F(BumpSteer, ARangeOfNothingGivesNoToeChangeAndNoCentres) {
  // Every ride step is then the static position, so toe less static toe is exactly 0, and three
  // coinciding points define no circle.
  b.RideMin = b.RideMax = 0.0;
  b.ProcessRideSweep();
  for (const auto& curve : b.ToeCurve) EXPECT_THAT(curve, ::testing::Each(0.0));
  for (const auto& centres : b.Centre)
    for (const tLocalCentre& c : centres) EXPECT_FALSE(c.Defined);
  // Without incline the level-rack curves are the steered ones, and the legend has three lines.
  b.RideMin = -10, b.RideMax = 10;
  // The curves still hold the empty range until they are swept again.
  b.ProcessRideSweep();
  EXPECT_EQ(b.ToeCurve[kSteerOneLevel], b.ToeCurve[kSteerOne]);
  EXPECT_EQ(b.ToeCurve[kSteerTwoLevel], b.ToeCurve[kSteerTwo]);
  EXPECT_EQ(BumpToeLegendLines(b), 3);
  b.RackIncline = 0.05;
  // The legend counts from RackIncline directly, without a new sweep: the two level-rack curves
  // add to the three steered ones.
  EXPECT_EQ(BumpToeLegendLines(b), 5);
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST_F(BumpSteer, AFlatSteeringHalfIsNamedInOneMessage) {
  // With the upper end at 0 all the steps on the positive side have the same steer, so there is no
  // steer difference to divide by and the derivative is set to 0.
  b.SweepMax = 0.0;
  b.ProcessSweep();
  for (int i = 1; i <= kSteerHalf; ++i) EXPECT_EQ(b.Steer[tBumpSteer::Sweep(i)], 0.0);
  for (int i = 1; i <= 21; ++i) EXPECT_EQ(b.FirstDerivative[tBumpSteer::Sweep(i)], 0.0) << i;
  ASSERT_EQ(car.script->Messages().size(), 1u);
  // Builds " 1 2 ... 21". Matched between "indices" and the semicolon, the list must be complete:
  // an extra 0 or 22 would fail.
  std::string indices;
  for (int i = 1; i <= 21; ++i) indices += " " + std::to_string(i);
  EXPECT_THAT(car.script->Messages()[0], ::testing::HasSubstr("indices" + indices + ";"));
}

TEST_F(BumpSteer, TheSteeringWheelRangeIsInDegrees) {
  b.SteeringWheelDegrees = true;
  // The range has to be set after the unit is chosen and before the suspension is declared and
  // swept.
  b.SetSteeringRange();
  b.DeclareJigSuspension();
  b.ProcessSweep();
  // 198 is 1.1 times 180, as the sweep runs a tenth past each end of its range.
  EXPECT_NEAR(b.Steer[tBumpSteer::Sweep(kSteerHalf)], 198.0, 1e-9);
  EXPECT_NEAR(b.Steer[tBumpSteer::Sweep(-kSteerHalf)], -198.0, 1e-9);
}

TEST_F(BumpSteer, TheCurvesAreTheSolversRideSweeps) {
  ProgramOptions.SystemSteeringBox = false;
  b.ProcessRideSweep();
  const std::pair<int, double> curves[] = {{kSteerZero, 0.0}, {kSteerOne, 1.0}, {kSteerTwo, -1.0}};
  double largest = 0.0;
  for (const auto& [curve, steer] : curves) {
    SCOPED_TRACE(steer);
    const tSolverCurve solver = SolverCurve(car, steer);
    // The jig's curve holds the change from the static position while the solver gives the toe
    // itself. The solver's toe at the static height, for the same steer, is therefore subtracted:
    // 0.30 at some height and 0.10 at the static one compare as 0.20.
    const double staticToe = At(solver.height, solver.toe, b.P.B.Z - b.P.A.Z);
    int compared = 0;
    for (int i = -kRideHalf; i <= kRideHalf; ++i) {
      const t3Dpoint& lower = b.Locus[kLocusLower][tBumpSteer::Ride(i)];
      const double h = lower.Z - b.P.A.Z;
      const double toe = At(solver.height, solver.toe, h);
      // The jig's ride may go past the solver's 2.5 either way, and there is nothing to compare
      // there.
      if (toe == -99.0) continue;
      ++compared;
      const double difference = b.ToeCurve[static_cast<std::size_t>(curve)][tBumpSteer::Ride(i)] - (toe - staticToe);
      largest = std::max(largest, std::fabs(difference));
      EXPECT_NEAR(difference, 0.0, 0.005) << i;
      // Caster and Kingpin hold one curve each, that of zero steer, so the steered solver curves
      // are not held against them.
      if (curve != kSteerZero) continue;
      EXPECT_NEAR(b.Caster[tBumpSteer::Ride(i)], At(solver.height, solver.caster, h), 1e-3) << i;
      EXPECT_NEAR(b.Kingpin[tBumpSteer::Ride(i)], At(solver.height, solver.kingpin, h), 1e-3) << i;
    }
    // Without this a sweep whose heights were all out of range would skip every comparison and
    // pass.
    EXPECT_GT(compared, 10);
  }
  // Goes into the test report only and decides nothing.
  RecordProperty("LargestToeDifference", std::to_string(largest));
}

TEST(BumpSteerRegression, ExactlyLinearHeightsCorrelateFully) {
  tSums sums;
  // Eleven points with x from -1 to 1 and y falling from 3.75 to 2.25. The slope is negative, so
  // the full correlation must be -1 and not 1.
  for (int k = -5; k <= 5; ++k) {
    const double x = 0.2 * k, y = 3.0 - 0.75 * x;
    sums.n += 1, sums.x += x, sums.xx += x * x, sums.y += y, sums.yy += y * y, sums.xy += x * y;
  }
  const tRegression r = RegressionOf(sums);
  ASSERT_TRUE(r.Computed);
  EXPECT_NEAR(r.Correlation, -1.0, 1e-9);
  EXPECT_NEAR(r.Factor, -0.75, 1e-9);
  EXPECT_NEAR(r.Constant, 3.0, 1e-9);
}

TEST_F(BumpSteer, ALevelRackHasNoCorrelationOfItsHeight) {
  b.ProcessSweep();
  // T slides at one height, so its deviation is exactly 0. A correlation would divide by it, and
  // the text says N/A instead. S does change height as the wheel steers and keeps its regression.
  EXPECT_EQ(b.HeightOfT.DeviationY, 0.0);
  EXPECT_EQ(b.Texts.ShortCorrelation, "Corr  N/A");
  EXPECT_EQ(b.Texts.ShortVariable, "std" + RealToText10(0.0));
  EXPECT_TRUE(b.HeightOfS.Computed);
  // An inclined rack raises T in step with the steering: a perfect correlation.
  b.RackIncline = 0.1;
  // The new incline has to be taken up before the sweep that uses it. T then rises 0.1 for each
  // unit of steer, which is the factor expected below.
  b.SetOptions();
  b.ProcessSweep();
  EXPECT_NEAR(b.HeightOfT.Correlation, 1.0, 1e-9);
  EXPECT_NEAR(b.HeightOfT.Factor, 0.1, 1e-9);
}

TEST_F(BumpSteer, TheLengthMovesKeepTheOtherEndAndTheFore_AftPlace) {
  const t3Dpoint S0 = b.P.S, T0 = b.P.T;
  const double l = b.TieRodLength();
  ASSERT_TRUE(b.KeepLengthMoveS(l + 1.0));
  EXPECT_NEAR(b.TieRodLength(), l + 1.0, 1e-9);
  EXPECT_EQ(b.P.S.X, S0.X);
  EXPECT_TRUE(SameBits(b.P.T, T0));
  // The argument is the length wanted, not a change: the rod is at l + 1 here, so this shortens it
  // by 2.
  ASSERT_TRUE(b.KeepLengthMoveT(l - 1.0));
  EXPECT_NEAR(b.TieRodLength(), l - 1.0, 1e-9);
  EXPECT_EQ(b.P.T.X, T0.X);
  // Shorter than the ends' fore-aft distance cannot be reached.
  b.P.T.X = b.P.S.X + 5.0;
  const t3Dpoint kept = b.P.S;
  // X is kept, so 5 of the length is already used up fore and aft. For a length of 4, 16 - 25
  // leaves a negative square for Y and Z, and the move is refused with S untouched.
  EXPECT_FALSE(b.KeepLengthMoveS(4.0));
  EXPECT_TRUE(SameBits(b.P.S, kept));
}

TEST_F(BumpSteer, AcceptWritesTheRecordsFormOnlyAfterAChange) {
  TSuspensionGeometryRecord g = car.g();
  b.WriteBack(g);
  EXPECT_EQ(g.Points, car.g().Points) << "nothing changed, nothing written";
  EXPECT_FALSE(g.GeometryChanged);
  b.P.S.Z += 0.5;
  b.ChangeData = true;
  b.WriteBack(g);
  EXPECT_EQ(g.Points[8].Z, b.P.S.Z);
  // A point's twin on the other side is stored 100 places further on, 8 and 108 here, with Y of
  // the same sign on both sides.
  EXPECT_EQ(g.Points[108].Z, b.P.S.Z) << "a symmetric file keeps its twins";
  EXPECT_EQ(g.Points[108].Y, g.Points[8].Y);
  EXPECT_TRUE(g.GeometryChanged);
  // The left corner of an asymmetric file, stored mirrored.
  TSuspensionGeometryRecord asymmetric = car.g();
  asymmetric.Want_Asymmetric = true;
  tBumpSteer left;
  left.Activate(asymmetric);
  // False loads the left corner, which the analysis works on with negative Y. WriteBack turns the
  // sign round again, as the record stores both sides with positive Y.
  left.LoadSidePoints(false);
  EXPECT_LT(left.P.S.Y, 0.0);
  left.P.S.Z += 0.25;
  left.ChangeData = true;
  // Written into a copy, so that the asymmetric record stays as the reference for the side that
  // must not change.
  TSuspensionGeometryRecord written = asymmetric;
  left.WriteBack(written);
  EXPECT_EQ(written.Points[108].Y, -left.P.S.Y);
  EXPECT_EQ(written.Points[108].Z, left.P.S.Z);
  EXPECT_EQ(written.Points[8].Z, asymmetric.Points[8].Z) << "the right side keeps its point";
}

// The bump-toe legend names its curves where none of them runs, inside the plot and over
// no other text, whatever the plot's size and however many curves it shows.
TEST_F(BumpSteer, TheBumpToeLegendStandsClearOfItsCurvesAndTexts) {
  ProgramOptions.SystemSteeringBox = false;
  b.ProcessRideSweep();
  const struct {
    int width, height;
  } sizes[] = {{477, 320}, {800, 500}, {320, 200}};
  for (const double incline : {0.0, 0.5}) {
    // Set after the sweep: here it only brings the two level-rack curves and their names into the
    // drawing, five lines instead of three.
    b.RackIncline = incline;
    for (const auto& size : sizes) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " incline " + std::to_string(incline));
      platform::RecordingCanvas target(size.width, size.height);
      // Two records of one drawing: the target keeps the calls in order, the wrapper keeps the
      // boxes of the texts and the lines drawn.
      testing_support::TextBoxCanvas canvas(target);
      tBumpSteerViewSettings settings;
      DrawBumpToe(b, settings, canvas);
      int named = 0;
      const auto fill = std::ranges::find_if(target.calls, [](const std::string& c) { return c.starts_with("FillRect"); });
      const auto curve = std::ranges::find_if(target.calls, [](const std::string& c) { return c.find("/3/") != c.npos; });
      // A fill after the first stroke of the width-3 pen is a box cleared over the curves. The
      // test against end() is needed because with no fill at all the iterator would also compare
      // as later than the curve.
      const bool covered = fill != target.calls.end() && fill > curve;
      if (size.width >= 477) {
        EXPECT_FALSE(covered) << "a plot of the dialog's size leaves the legend a free place";
      }
      for (const testing_support::tTextBox& text : canvas.Texts) {
        // The legend's names are known by their endings; titles and axis numbers are passed over.
        if (!text.Text.ends_with("Steer") && !text.Text.ends_with("Zero") && !text.Text.ends_with("incline")) continue;
        ++named;
        const platform::CanvasRect& box = text.Box;
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= size.width && box.bottom <= size.height)
            << testing_support::Described(text);
        // A plot too small to leave the legend a free place clears a box for it over the curves.
        if (!covered)
          for (const testing_support::tDrawnLine& line : canvas.DrawnLines)
            if (line.Pen.width == 3) {
              EXPECT_FALSE(testing_support::Crosses(line, box)) << testing_support::Described(text);
            }
        for (const testing_support::tTextBox& other : canvas.Texts)
          if (&other != &text) {
            EXPECT_FALSE(testing_support::Overlap(box, other.Box))
                << testing_support::Described(text) << " and " << testing_support::Described(other);
          }
      }
      // Guards the checks above, which would all pass if no name were recognised.
      EXPECT_EQ(named, BumpToeLegendLines(b));
    }
  }
}
