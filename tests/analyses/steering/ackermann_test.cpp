// The Ackermann analysis against the project's solver on the steered test car, on hand
// cases whose turn radius and classic angle follow from the wheelbase and the track, on
// the Jeantaud construction's identity, and in its form.

#include <gmock/gmock.h>

#include "analyses/steering/ackermann_analysis.h"
#include "analyses/steering/ackermann_views.h"
#include "analyses/steering/forms/ackermann_form.h"
#include "suspension/solver_model.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/steering/steering_fixture.h"
#include "tests/analyses/text_boxes.h"
#include "tests/support/form_driver.h"

using namespace steering_testing;
using report_testing::SampleFolder;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

// A hand case: contacts at (0, +-30), wheelbase 100, each wheel's hub axis turned by its
// steering angle (degrees, the front toward the centreline positive), no static toe;
// upright steering axes at Y +-25 with the tie rods' outer ends 4 ahead of them.
tAckermannCase HandCase(double rightDelta, double leftDelta) {
  tAckermannCase c;
  c.FileName = "Hand.gem";
  c.Wheelbase = 100.0;
  c.Track = 60.0;
  c.RightTireDiameter = c.LeftTireDiameter = 22.0;
  c.RightRimWidth = c.LeftRimWidth = 6.0;
  for (const bool right : {true, false}) {
    tAckermannWheelInput& w = right ? c.Right : c.Left;
    const double y = right ? 1.0 : -1.0, delta = (right ? rightDelta : leftDelta) / kDeg;
    w.C = Pt(0, 30 * y, 0);
    w.H = Pt(0, 29 * y, 11);
    // A wheel's front turned toward the centreline brings its outboard hub point K forward (-X).
    w.K = Pt(w.H.X - 5 * std::sin(delta), w.H.Y + 5 * y * std::cos(delta), 11);
    w.B = Pt(0, 25 * y, 5);
    w.E = Pt(0, 25 * y, 15);
    w.S = Pt(-4, 26 * y, 8);
    w.T = Pt(-4, 8 * y, 8);
  }
  c.RightContact = c.Right.C;
  c.LeftContact = c.Left.C;
  return c;
}

const std::string* LineStarting(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines)
    if (line.starts_with(start)) return &line;
  return nullptr;
}

}  // namespace

TEST(Ackermann, TheTurnCentreAndItsPercentageAreTheSolvers) {
  tSolvedTestCar car;
  for (const double steer : {-4.0, -2.0, 2.0, 4.0}) {
    SCOPED_TRACE(steer);
    SolveAt(car, 0.0, 0.0, steer);
    tAckermannCase c;
    std::string reason;
    ASSERT_TRUE(AckermannInputOf(car.g(), c, reason)) << reason;
    const tAckermannAnalysis a = PerformAckermann(c, 1);
    ASSERT_TRUE(a.TurnCentreValid);
    EXPECT_NEAR(a.TurnCentrePercent, car.g().Results_Vector[8], 1e-9);
    t3Dpoint centre;
    car.g().Model->pAckermann->GetPointLocation3(2, centre);
    EXPECT_NEAR(a.TurnCentre.X, centre.X, 1e-9);
    EXPECT_NEAR(a.TurnCentre.Y, centre.Y, 1e-9);
    // A turn to the left (right wheel outside) is taken from the right wheel.
    EXPECT_EQ(a.RightBased, a.Right.Alpha >= 0.0);
    EXPECT_TRUE(AllFinite(a.Report));
  }
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST(Ackermann, TheTurnRadiusAndClassicAngleFollowFromTheWheelbase) {
  const double classic = -std::atan(100.0 / (100.0 / std::tan(10.0 / kDeg) - 60.0)) * kDeg;
  const tAckermannAnalysis a = PerformAckermann(HandCase(10.0, classic), 1);
  EXPECT_TRUE(a.RightBased);
  EXPECT_NEAR(a.Radius, 537.128, 5e-4);
  EXPECT_NEAR(a.ClassicAngle, -11.155, 5e-4);
  EXPECT_NEAR(a.ClassicNetSteer, -1.155, 5e-4);
  EXPECT_NEAR(a.NetSteerPercent, 100.0, 1e-9);
  // Classic Ackermann: cot of the outer angle less cot of the inner is track / wheelbase.
  EXPECT_NEAR(1 / std::tan(10.0 / kDeg) - 1 / std::tan(-classic / kDeg), 0.6, 1e-9);
  EXPECT_NEAR(a.TurnCentrePercent, 100.0, 1e-9) << "both axle lines meet on the rear axle";
  ASSERT_NE(LineStarting(a.Report, "Turn radius "), nullptr);
  EXPECT_THAT(*LineStarting(a.Report, "Turn radius "), HasSubstr("537.128 inches or"));
  EXPECT_THAT(a.Report, Contains(::testing::StartsWith("Left Toe steer angle   -11.155")));
  // The mirror image turns right: the left wheel outside leads, to the same radius.
  const tAckermannAnalysis b = PerformAckermann(HandCase(classic, 10.0), 1);
  EXPECT_FALSE(b.RightBased);
  EXPECT_NEAR(b.Radius, a.Radius, 1e-9);
  EXPECT_NEAR(b.ClassicAngle, classic, 1e-9);
  EXPECT_NEAR(b.NetSteerPercent, 100.0, 1e-9);
}

TEST(Ackermann, StraightAheadTheRadiusIsInfiniteAndNothingDividesByZero) {
  for (const int mode : {1, 2}) {
    const tAckermannAnalysis a = PerformAckermann(HandCase(0.0, 0.0), mode);
    EXPECT_FALSE(a.RadiusFinite);
    EXPECT_FALSE(a.TurnCentreValid);
    EXPECT_THAT(a.Report, Contains("Turn radius is infinite: the wheel is not turned."));
    EXPECT_THAT(a.Report, Contains("Can not calculate Ackermann based on turn center."));
    EXPECT_EQ(LineStarting(a.Report, "Left Toe steer angle"), nullptr);
    EXPECT_EQ(LineStarting(a.Report, "Classic Netsteer"), nullptr);
    EXPECT_TRUE(AllFinite(a.Report));
  }
  // A hub axis standing upright has no steering angle.
  tAckermannCase c = HandCase(5.0, -5.0);
  c.Right.K = Pt(c.Right.H.X, c.Right.H.Y, c.Right.H.Z + 5);
  const tAckermannAnalysis a = PerformAckermann(c, 1);
  EXPECT_EQ(a.Right.Delta, -99.0);
  EXPECT_FALSE(a.TurnCentreValid);
  EXPECT_TRUE(AllFinite(a.Report));
  // A tie rod without lateral extent has no Jeantaud construction.
  c = HandCase(5.0, -5.0);
  c.Left.T.Y = c.Left.S.Y;
  EXPECT_FALSE(PerformAckermann(c, 1).Left.JeantaudValid);
}

TEST(Ackermann, TheJeantaudConstructionMatchesItsPointForAnyOffsets) {
  for (const double sx : {-2.0, 2.0})
    for (const double a : {-3.0, 2.0})
      for (const double b : {-15.0, 12.0}) {
        SCOPED_TRACE(std::to_string(sx) + " " + std::to_string(a) + " " + std::to_string(b));
        tAckermannCase c = HandCase(3.0, -3.0);
        for (const bool right : {true, false}) {
          tAckermannWheelInput& w = right ? c.Right : c.Left;
          const double y = right ? 1.0 : -1.0;
          w.S = Pt(sx, y * (25 - a), 8);
          w.T = Pt(sx, w.S.Y - y * b, 8);
        }
        const tAckermannAnalysis r = PerformAckermann(c, 2);
        EXPECT_EQ(r.SAhead, sx >= 0.0);
        for (const tAckermannWheel* w : {&r.Right, &r.Left}) {
          EXPECT_NEAR(w->J.Y - w->Yc, 0.0, 1e-9);
          EXPECT_TRUE(w->JeantaudValid);
        }
        // A tie rod that runs a tenth of its spread fore and aft has no construction.
        c.Right.T.X = c.Right.S.X + 0.1 * std::fabs(b);
        EXPECT_FALSE(PerformAckermann(c, 2).Right.JeantaudValid);
      }
}

TEST(Ackermann, TheDrawModeDecidesTheDetailsOfTheReport) {
  const tAckermannAnalysis plain = PerformAckermann(HandCase(8.0, -9.0), 1);
  const tAckermannAnalysis detailed = PerformAckermann(HandCase(8.0, -9.0), 2);
  for (const char* detail :
       {"      Enhanced Jeantaud details for Dax:", "      details for Dax:", "      PointM on centerline",
        "      Kingpin Axis ground ", "Enhanced Jeantaud: Right side", "   Jeantaud construction "}) {
    EXPECT_EQ(LineStarting(plain.Report, detail), nullptr) << detail;
    EXPECT_NE(LineStarting(detailed.Report, detail), nullptr) << detail;
  }
  for (const tAckermannAnalysis* a : {&plain, &detailed}) {
    EXPECT_EQ(Count(a->Report, "   Enhanced Jeantaud is  "), 2);
    EXPECT_EQ(Count(a->Report, "   Estimated Ackermann is"), 2);
  }
}

TEST(Ackermann, TheTurnRadiusIsWrittenInTheFilesUnits) {
  const auto radius = [](double R, bool metric) {
    tAckermannCase c = HandCase(std::atan(100.0 / (R + 30.0)) * kDeg, -1.0);
    c.Metric = metric;
    return *LineStarting(PerformAckermann(c, 1).Report, "Turn radius ");
  };
  EXPECT_THAT(radius(5000.0, true), HasSubstr("  5000.000 mm or      5.000 meters."));
  EXPECT_THAT(radius(240.0, false), HasSubstr("   240.000 inches or     20.000 feet."));
}

TEST(Ackermann, TheSteeringLinkDerivativesOfAnArmAlongX) {
  tAckermannAnalysis a = PerformAckermann(HandCase(3.0, -3.0), 1);
  a.Right.In.S = Pt(a.Right.Ks.X - 4.0, a.Right.Ks.Y, a.Right.In.S.Z);
  const tSteeringArmLink k = SteeringArmLinkOf(a.Right);
  EXPECT_EQ(k.Tangent, 0.0);
  EXPECT_NEAR(k.D1, 1.0 / 4.0, 1e-12);
  EXPECT_EQ(k.D2, 0.0);
  // An arm across the car has no derivative: the mark, never a division by zero.
  a.Right.In.S = Pt(a.Right.Ks.X, a.Right.Ks.Y + 4.0, a.Right.In.S.Z);
  EXPECT_EQ(SteeringArmLinkOf(a.Right).D1, -99.0);
  for (const std::string& text : NetSteerReport(a)) EXPECT_TRUE(AllFinite({text}));
}

TEST(Ackermann, TheDragLinkCarTakesItsInnerPointsFromTheDragLink) {
  tSolvedTestCar car("DragDemo.gem", SampleFolder());
  SolveAt(car, 0.0);
  tAckermannCase c;
  std::string reason;
  ASSERT_TRUE(AckermannInputOf(car.g(), c, reason)) << reason;
  t3Dpoint right, left;
  car.g().Model->pDraglink->GetPointLocation3(4, right);
  car.g().Model->pDraglink->GetPointLocation3(3, left);
  EXPECT_TRUE(SameBits(c.Right.T, right));
  EXPECT_TRUE(SameBits(c.Left.T, left));
}

TEST(Ackermann, TheJeantaudBoxesShowBySymmetry) {
  tSolvedTestCar car;
  SolveAt(car, 0.0, 0.0, 2.0);
  for (const bool asymmetric : {false, true}) {
    SCOPED_TRACE(asymmetric);
    TAckermanForm form;
    form.Record = car.g();
    form.Record.Want_Asymmetric = asymmetric;
    testing_support::ScopedFormScript driver([&](QDialog& dialog) {
      EXPECT_FALSE(form.RightPaintBox->isVisible());
      testing_support::Click(form, "JeantaudCheckBox");
      EXPECT_TRUE(form.RightPaintBox->isVisible());
      EXPECT_EQ(form.LeftPaintBox->isVisible(), asymmetric);
      for (TPaintBox* box : {form.PaintBox1, form.RightPaintBox, form.LeftPaintBox}) box->PaintPicture();
      EXPECT_THAT(form.MissingLayoutControls(), ::testing::IsEmpty());
      dialog.close();
    });
    platform::ShowModal(form);
    ASSERT_TRUE(form.Analysis().has_value());
    EXPECT_NE(LineStarting(form.Analysis()->Report, "      Enhanced Jeantaud details for Dax:"), nullptr);
  }
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST(Ackermann, TheFurtherReportsNeedAnAnalysis) {
  platform::ScopedScriptedMessages messages;
  tSolvedTestCar rear("four_link_panhard_rear.gem");
  SolveAt(rear, 0.0);
  TAckermanForm form;
  form.Record = rear.g();
  form.Record.NoSteering_Type = true;
  testing_support::ScopedFormScript driver([&](QDialog& dialog) {
    testing_support::Click(form, "NetSteerButton");
    testing_support::Click(form, "CalculusButton");
    dialog.close();
  });
  platform::ShowModal(form);
  EXPECT_THAT(rear.script->Messages(), ::testing::Each("Ackerman Analysis only applies to front suspensions."));
  EXPECT_EQ(rear.script->Messages().size(), 3u);
}

// The plan view's scales meet in its lower corners: each value stands inside the view and
// clear of every other text, whatever the view's size and scale.
TEST(Ackermann, ThePlanViewsScaleValuesStandApartAndInside) {
  const tAckermannAnalysis a = PerformAckermann(HandCase(8.0, -9.0), 1);
  const struct {
    int width, height;
  } sizes[] = {{512, 192}, {800, 400}, {320, 160}, {1200, 300}};
  for (const auto& size : sizes)
    for (const double multiple : {100.0, 50.0, 200.0}) {
      platform::RecordingCanvas target(size.width, size.height);
      testing_support::TextBoxCanvas canvas(target);
      DrawAckermannPlanView(a, multiple, canvas);
      const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + " at " +
                                std::to_string(static_cast<int>(multiple)) + "%";
      EXPECT_GT(canvas.Texts.size(), 4u) << where;
      for (const std::string& fault : testing_support::TextFaults(canvas.Texts, {0, 0, size.width, size.height})) {
        ADD_FAILURE() << where << ": " << fault;
      }
    }
}
