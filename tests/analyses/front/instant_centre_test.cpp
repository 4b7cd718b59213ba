// The front-view instant centre cut from the arms' planes: against the project's solver on
// the test cars, and on hand-made arms whose centre is known from the arm planes' normals.

#include <gmock/gmock.h>

#include <cmath>

#include "analyses/front/instant_centre.h"
#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/position_failure.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;
using report_testing::LineStarting;
using report_testing::Numbers;

t3Dpoint P(double x, double y, double z) { return {x, y, z, 0}; }

// A corner built by hand: the solved model holds only the parts the analysis reads.
struct tArms {
  t3Dpoint A = P(10, 20, 5), B = P(1, 60, 4), C = P(-12, 22, 6);
  t3Dpoint D = P(8, 25, 30), E = P(-1, 55, 32), F = P(-9, 24, 31);
  t3Dpoint G = P(0, 50, 70), H = P(0, 62, 12), N = P(0, 64, 0), CG = P(-40, 0, 15);
};

// Where the arm plane through a, b, c cuts the plane X = 0: n.y y + n.z z = n . a.
void SectionLine(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c, double& ny, double& nz, double& k) {
  const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z, vx = c.X - a.X, vy = c.Y - a.Y, vz = c.Z - a.Z;
  const double nx = uy * vz - uz * vy;
  ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  k = nx * a.X + ny * a.Y + nz * a.Z;
}
t3Dpoint PlanesCentre(const tArms& a) {
  double n1y, n1z, k1, n2y, n2z, k2;
  SectionLine(a.A, a.B, a.C, n1y, n1z, k1);
  SectionLine(a.D, a.E, a.F, n2y, n2z, k2);
  const double det = n1y * n2z - n1z * n2y;
  return P(0, (k1 * n2z - n1z * k2) / det, (n1y * k2 - k1 * n2y) / det);
}

TSuspensionGeometryRecord HandCar(const tArms& a, const t3Dpoint& solverCentre, bool metric = true, double scale = 1) {
  using report_testing::Part;
  const auto s = [scale](const t3Dpoint& p) { return P(p.X * scale, p.Y * scale, p.Z * scale); };
  TSuspensionGeometryRecord g = report_testing::ModelRecord("Hand.gem");
  g.Metric_Units = metric;
  g.Model->pChassisR = Part("ChassisR", 20, {{0, s(a.A)}, {1, s(a.C)}, {2, s(a.D)}, {3, s(a.F)}, {20, s(a.CG)}});
  g.Model->pUprightR = Part("UprightR", 10, {{0, s(a.B)}, {2, s(a.E)}, {5, s(a.N)}, {6, s(a.H)}, {10, s(a.G)}});
  g.Model->pICright = Part("IC-Right", 9, {{8, s(solverCentre)}, {9, s(a.N)}});
  report_testing::AddValue(g, "Jack-CG", 40 * scale, 0);
  report_testing::AddValue(g, "Jack-In", 0.25, 0);
  const auto put = [&](int n, const t3Dpoint& p) { g.CurrentPoints[n] = {p.X * scale, p.Y * scale, p.Z * scale}; };
  put(13, a.N), put(199, a.CG);
  return g;
}

}  // namespace

TEST(InstantCentre, ThePlaneCutCentreAgreesWithTheSolversOnBothTestCarsAtEveryPosition) {
  for (const char* file : {"double_aarm_front.gem", "macpherson_front.gem"}) {
    report_testing::tSolvedTestCar car(file);
    const struct { double ride, roll, steer; } positions[] = {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 2, 0}, {0, 0, 3}};
    for (const auto& at : positions) {
      car.Compute(at.ride, at.ride, at.roll, at.steer);
      platform::ScopedScriptedMessages messages;
      for (const bool left : {false, true}) {
        tInstantCentre ic;
        // The strut's left corner does not close at rack travel 3: it is said, not analysed.
        if (!CornerClosed(car.g(), !left)) {
          messages->log.clear();
          EXPECT_FALSE(ic.Load(car.g(), left)) << file;
          EXPECT_EQ(messages->Messages().size(), 1u);
          messages->log.clear();
          continue;
        }
        ASSERT_TRUE(ic.Load(car.g(), left)) << file;
        EXPECT_EQ(ic.Strut, std::string(file) == "macpherson_front.gem");
        EXPECT_NEAR(ic.IC.Y, ic.S8.Y, 0.001) << file << " ride " << at.ride << " roll " << at.roll << " left " << left;
        EXPECT_NEAR(ic.IC.Z, ic.S8.Z, 0.001) << file << " ride " << at.ride << " roll " << at.roll << " left " << left;
        EXPECT_TRUE(ic.ContactMatches);
        EXPECT_TRUE(report_testing::AllFinite(ic.ReportLines()));
      }
      EXPECT_THAT(messages->Messages(), IsEmpty()) << file;
    }
  }
}

TEST(InstantCentre, HandMadeArmsCrossWhereTheirPlanesDoAndADisagreementIsSaidOnce) {
  const tArms arms;
  const t3Dpoint centre = PlanesCentre(arms);
  struct {
    double off;
    std::size_t said;
  } cases[] = {{0.0, 0}, {0.0009, 0}, {0.0011, 1}, {-0.0011, 1}};
  for (const auto& c : cases) {
    platform::ScopedScriptedMessages messages;
    tInstantCentre ic;
    ASSERT_TRUE(ic.Load(HandCar(arms, P(0, centre.Y + c.off, centre.Z)), false));
    EXPECT_NEAR(ic.IC.Y, centre.Y, 1e-9);
    EXPECT_NEAR(ic.IC.Z, centre.Z, 1e-9);
    ASSERT_THAT(messages->Messages(), SizeIs(c.said)) << c.off;
    if (c.said) {
      EXPECT_THAT(messages->Messages()[0], StartsWith("GeoInsCenAnalysis  Verify InsCen  ERROR"));
    }
    // Typing a station analyses the station only: nothing is said again.
    ic.SetStation(5.0);
    ic.SetStation(-3.0);
    EXPECT_THAT(messages->Messages(), SizeIs(c.said));
  }
}

TEST(InstantCentre, APivotInTheContactPlaneAndNearbyProjectionsChooseTheirLines) {
  platform::ScopedScriptedMessages messages;
  // The forward pivot in the plane projects to itself.
  tArms inPlane;
  inPlane.A = P(0.0005, 20, 5);
  tInstantCentre ic;
  ASSERT_TRUE(ic.Load(HandCar(inPlane, PlanesCentre(inPlane)), false));
  EXPECT_EQ(ic.Ap.Y, 20.0);
  EXPECT_EQ(ic.Ap.Z, 5.0);
  // Taken as in the plane though 0.0005 from it, the far centre moves by more than 0.001.
  EXPECT_THAT(messages->Messages(), ElementsAre(StartsWith("GeoInsCenAnalysis  Verify InsCen  ERROR")));
  messages->log.clear();
  // Projections 0.05 apart in Z but far apart in Y: the inner axis A-C gives the point.
  tArms close;
  close.A = P(10, 20, 4.0), close.C = P(-10, 30, 4.0), close.B = P(0, 60, 4.05);
  ASSERT_TRUE(ic.Load(HandCar(close, PlanesCentre(close)), false));
  EXPECT_NEAR(ic.Ap.Y, 25.0, 1e-9);  // the middle of A-C
  EXPECT_NEAR(ic.Ap.Z, 4.0, 1e-9);
  EXPECT_NEAR(ic.IC.Y, PlanesCentre(close).Y, 1e-6);
  // The upper line uses the inner axis's crossing, not the D-E one.
  const double t = 8.0 / 17.0;
  EXPECT_NEAR(ic.Dp.Y, 25 - t * 1.0, 1e-9);
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(InstantCentre, AStrutCentreUsesThePerpendicularToItsAxisTurnedOverOnTheLeft) {
  platform::ScopedScriptedMessages messages;
  for (const double side : {1.0, -1.0}) {
    tArms arms;
    const auto m = [side](const t3Dpoint& p) { return P(p.X, side * p.Y, p.Z); };
    arms.A = m(arms.A), arms.B = m(arms.B), arms.C = m(arms.C), arms.N = m(arms.N), arms.H = m(arms.H);
    arms.D = m(P(0, 45, 80)), arms.E = m(P(0, 50, 40)), arms.G = m(P(0, 52, 20)), arms.F = arms.D;
    TSuspensionGeometryRecord g = HandCar(arms, P(0, 0, 0));
    g.MacPherson_Type = true;
    tInstantCentre ic;
    ic.Load(g, false);
    // The perpendicular point lies on the strut's perpendicular through D, always inboard of D's side.
    EXPECT_NEAR(ic.Q.Y, side * 45 + side * (20 - 40), 1e-9) << side;
    EXPECT_NEAR(ic.Q.Z, 80 - side * (side * 52 - side * 50), 1e-9) << side;
    const double dot = (ic.Q.Y - ic.D.Y) * (arms.G.Y - arms.E.Y) + (ic.Q.Z - ic.D.Z) * (arms.G.Z - arms.E.Z);
    EXPECT_NEAR(dot, 0.0, 1e-9);
    const auto lines = ic.ReportLines();
    EXPECT_THAT(lines, Contains("MacPherson Strut analysis"));
    EXPECT_THAT(lines, Contains(StartsWith("Lower G Strut ")));
    EXPECT_THAT(lines, Not(Contains(StartsWith("D projected"))));
    ic.SetStation(3.0);
    EXPECT_EQ(Numbers(LineStarting(ic.StationLines(), "Instant Center")), (std::vector<double>{-99, -99}));
  }
  // The strut's centre differs from the zero placed for the solver's: said once a load.
  EXPECT_THAT(messages->Messages(), SizeIs(2));
}

TEST(InstantCentre, TheReportGivesTheRollCentreAndSwingArmInMetresAlikeForMetricAndInchFiles) {
  platform::ScopedScriptedMessages messages;
  const tArms arms;
  const t3Dpoint centre = PlanesCentre(arms);
  tInstantCentre mm, inch;
  ASSERT_TRUE(mm.Load(HandCar(arms, centre, true), false));
  ASSERT_TRUE(inch.Load(HandCar(arms, centre, false, 1.0 / kMillimetresPerInch), false));
  const auto a = mm.ReportLines(), b = inch.ReportLines();
  EXPECT_NEAR(Numbers(LineStarting(a, "Roll Cen hght"))[1], 0.25 * 64, 1e-9);  // lateral incline x contact Y
  for (const char* row : {"Sarovel Roll Cen", "Front SwingArm"}) {
    const double x = Numbers(LineStarting(a, row))[0], y = Numbers(LineStarting(b, row))[0];
    EXPECT_NEAR(y / x, 1.0, 2e-6) << row;
  }
  EXPECT_EQ(a[0], "Right side IC");
  EXPECT_THAT(a, Contains(StartsWith("D projected")));
  EXPECT_TRUE(report_testing::AllFinite(a));
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(InstantCentre, AStationCutsTheArmsThereAndAPivotsOwnXReturnsThePivot) {
  platform::ScopedScriptedMessages messages;
  const tArms arms;
  tInstantCentre ic;
  ASSERT_TRUE(ic.Load(HandCar(arms, PlanesCentre(arms)), false));
  EXPECT_THAT(ic.StationLines(), IsEmpty());
  ic.SetStation(arms.A.X);
  EXPECT_NEAR(ic.As.Y, arms.A.Y, 1e-12);
  EXPECT_NEAR(ic.As.Z, arms.A.Z, 1e-12);
  ic.SetStation(0.0);  // the contact plane: the station's centre is the main one
  EXPECT_NEAR(ic.StationY, ic.IC.Y, 1e-9);
  EXPECT_NEAR(ic.StationZ, ic.IC.Z, 1e-9);
  const auto lines = ic.StationLines();
  ASSERT_THAT(lines, SizeIs(5));
  EXPECT_EQ(lines[0], "Incline in the X=" + R10(0.0) + " plane");
  // Interpolation across a line standing in one X keeps the first point.
  const t3Dpoint q = InterpolateAtX(P(2, 3, 4), P(2.0005, 9, 9), 7.0);
  EXPECT_EQ(q.Y, 3.0);
  EXPECT_EQ(q.X, 7.0);
  // The picture: four quadrants and the report, nothing said from drawing it.
  platform::RecordingCanvas canvas(1000, 700);
  ic.Draw(canvas, 100.0);
  EXPECT_THAT(canvas.Texts(), Contains("Right side IC"));
  EXPECT_THAT(canvas.Texts(), Contains(StartsWith("Incline in the X=")));
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(InstantCentre, UndefinedQuotientsReadMinus99AndAnUncomputedOrSolidAxleFileIsRefusedOnce) {
  platform::ScopedScriptedMessages messages;
  tArms level;  // a centre level with the contact laterally
  const t3Dpoint centre = PlanesCentre(level);
  TSuspensionGeometryRecord g = HandCar(level, P(0, level.N.Y, 10));
  tInstantCentre ic;
  ic.Load(g, false);
  messages->log.clear();
  EXPECT_EQ(Numbers(LineStarting(ic.ReportLines(), "InsCen incline"))[0], -99.0);
  g = HandCar(level, P(0, level.N.Y, 0));  // and on the ground: no swing-arm length
  ic.Load(g, false);
  messages->log.clear();
  EXPECT_EQ(Numbers(LineStarting(ic.ReportLines(), "Front SwingArm"))[0], -99.0);
  // A contact on the centre line draws without an infinite scale.
  tArms centred;
  centred.N = P(0, 0, 0);
  ic.Load(HandCar(centred, centre), false);
  platform::RecordingCanvas canvas(600, 400);
  ic.Draw(canvas, 100.0);
  EXPECT_TRUE(report_testing::AllFinite(ic.ReportLines()));
  messages->log.clear();

  TSuspensionGeometryRecord bare;
  EXPECT_FALSE(ic.Load(bare, false));
  bare.RearAxle_Type = true;
  EXPECT_FALSE(ic.Load(bare, false));
  EXPECT_THAT(ic.ReportLines(), IsEmpty());
  ASSERT_THAT(messages->Messages(), SizeIs(2));
  EXPECT_THAT(messages->Messages()[0], HasSubstr("compute"));
  EXPECT_EQ(messages->Messages()[1], "Instant Center Analysis only available for Double A-arm suspensions.");
}
