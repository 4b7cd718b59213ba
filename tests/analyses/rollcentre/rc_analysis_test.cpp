// The static and current roll-centre analysis of the double A-arm test car, its desired
// points, and the revised upper pivots that keep the roll centre, checked against the
// hand-worked front view and against the program's own solver.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/rollcentre/front_view.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "analyses/rollcentre/rc_explain.h"
#include "core/formatting.h"
#include "platform/scripted_messages.h"
#include "tables/reports/two_positions.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"

namespace {

using namespace rollcentre_testing;
using report_testing::tSolvedTestCar;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr double kHandWorked = 5e-4;

// The analysis of the dialog's kind on the record, its messages kept.
struct tAnalysed {
  explicit tAnalysed(const TSuspensionGeometryRecord& record, tRcForm form = tRcForm::Geometry) {
    a.Init(form, record);
    a.PerformAnalysis(record);
  }
  ~tAnalysed() { a.Done(); }
  tAnalysed(const tAnalysed&) = delete;
  tAnalysed& operator=(const tAnalysed&) = delete;
  tRcAnalysis a;
};

// The height under the centre of gravity of the solved right corner's roll-centre line
// (solved points lowered by the ride, front-view instant centre, line from the contact).
double SolvedRollCentreHeight(const TSuspensionGeometryRecord& g, double ride) {
  const auto at = [&](int n) {
    const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
    return t3Dpoint{p.X, p.Y, p.Z - ride, 0};
  };
  const auto design = [&](int n) {
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
    return t3Dpoint{p.X, p.Y, p.Z, 0};
  };
  const t3Dpoint li = front_view::OnAxisAt(at(1), at(3), design(2).X), ui = front_view::OnAxisAt(at(4), at(6), design(5).X);
  t3Dpoint ic;
  EXPECT_TRUE(front_view::Cross(li, at(2), ui, at(5), 0.0, false, "", ic));
  return front_view::HeightAt(at(13), ic, g.Points[199].Y);
}

TEST(RollCentreAnalysis, TheStaticCornersAreTheHandWorkedFrontViewAndMirrorEachOther) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages;
  const tAnalysed t(car.g());
  const tRcSide &r = t.a.Right, &l = t.a.Left;
  EXPECT_NEAR(r.OrigKinematic.Y, tTestCorner::kInsCenY, kHandWorked);
  EXPECT_NEAR(r.OrigKinematic.Z, tTestCorner::kInsCenZ, kHandWorked);
  EXPECT_EQ(r.OrigKinematic.X, 0.0);
  EXPECT_NEAR(r.OrigKineUCG.Z, tTestCorner::kRollCentreHeight, kHandWorked);
  // The wheel turns about the centre by the ride over the lateral lever from the contact.
  EXPECT_NEAR(r.CamberDeriv, 180.0 / std::numbers::pi / (27.75 - tTestCorner::kInsCenY), 2e-5);
  EXPECT_NEAR(r.ScrubDeriv, -0.12620, 5e-6);
  EXPECT_NEAR(r.OrigUpperLength, 9.6177, 5e-5);
  EXPECT_NEAR(r.OrigLowerLength, 14.5086, 5e-5);
  // The left corner is the right one mirrored.
  for (const auto& [right, left] : {std::pair{r.OrigKinematic, l.OrigKinematic}, std::pair{r.OrigKineUCG, l.OrigKineUCG},
                                    std::pair{r.OrigLowerInner, l.OrigLowerInner},
                                    std::pair{r.OrigUpperInner, l.OrigUpperInner}}) {
    EXPECT_NEAR(left.Y, -right.Y, 1e-12);
    EXPECT_NEAR(left.Z, right.Z, 1e-12);
  }
  for (const auto& [right, left] : {std::pair{r.OrigUpperLength, l.OrigUpperLength},
                                    std::pair{r.OrigLowerLength, l.OrigLowerLength},
                                    std::pair{r.OrigLowerAngle, l.OrigLowerAngle},
                                    std::pair{r.OrigUpperAngle, l.OrigUpperAngle},
                                    std::pair{r.CamberDeriv, l.CamberDeriv}, std::pair{r.ScrubDeriv, l.ScrubDeriv}})
    EXPECT_NEAR(left, right, 1e-12);
  // A centre 60 inboard of the contact gives 180 / (60 pi) degrees a unit of ride.
  TSuspensionGeometryRecord far = car.g();
  far.Points[13].Y = 60.0 - 30.722;
  const tAnalysed f(far);
  EXPECT_NEAR(f.a.Right.OrigContact.Y - f.a.Right.OrigKinematic.Y, 60.0, 1e-3);
  EXPECT_NEAR(f.a.Right.CamberDeriv, 0.9549, 5e-5);
}

// The first-order camber line that the Camber view and the results graph draw follows the
// solver's camber: its rate is the solved slope across ride 0 on both sides, for a centre
// inboard of the contact (camber rising as the wheel drops) and one outboard of it.
TEST(RollCentreAnalysis, TheFirstOrderCamberRateIsTheSolvedSlopeAtRideZero) {
  constexpr int kCamberRight = 3, kCamberLeft = 4;
  constexpr double h = 0.01;
  for (const bool outboard : {false, true}) {
    SCOPED_TRACE(outboard ? "centre outboard" : "centre inboard");
    tSolvedTestCar car;
    if (outboard) {
      // Upper inner pivots raised until the arms meet outside the wheel, and the upper ball
      // joint over the lower one, so that no bump steer reaches the camber through caster.
      for (const int n : {4, 6, 104, 106}) car.g().Points[static_cast<std::size_t>(n)].Z += 2.5;
      for (const int n : {5, 105}) car.g().Points[static_cast<std::size_t>(n)].X = 0.0;
      car.unit.DudiForRecompute();
    }
    car.Compute(h, h);
    const double upR = car.g().Results_Vector[kCamberRight], upL = car.g().Results_Vector[kCamberLeft];
    car.Compute(-h, -h);
    const double downR = car.g().Results_Vector[kCamberRight], downL = car.g().Results_Vector[kCamberLeft];
    const double slopeR = (upR - downR) / (2 * h), slopeL = (upL - downL) / (2 * h);
    platform::ScopedScriptedMessages messages;
    const tAnalysed t(car.g());
    ASSERT_EQ(t.a.Right.OrigKinematic.Y > t.a.Right.OrigContact.Y, outboard);
    ASSERT_GT(std::fabs(slopeR), 0.1);
    EXPECT_NEAR(t.a.Right.CamberDeriv, slopeR, 0.02 * std::fabs(slopeR));
    EXPECT_NEAR(t.a.Left.CamberDeriv, slopeL, 0.02 * std::fabs(slopeL));
  }
}

TEST(RollCentreAnalysis, TheCurrentCornersAreTheSolvedOnesLoweredByTheRide) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages;
  const tAnalysed t(car.g());
  EXPECT_FALSE(t.a.RideSimulated);
  EXPECT_EQ(t.a.CurrRide, 1.0);
  const auto solved = [&](int n) {
    const tGeoPoint& p = car.g().CurrentPoints[static_cast<std::size_t>(n)];
    return t3Dpoint{p.X, p.Y, p.Z - 1.0, 0};
  };
  const tRcSide& r = t.a.Right;
  for (const auto& [n, point] : {std::pair{13, r.CurrContact}, std::pair{2, r.CurrBlowerBJ}, std::pair{5, r.CurrEupperBJ},
                                 std::pair{10, r.CurrHubCent}, std::pair{1, r.CurrAlowerF}})
    EXPECT_NEAR(GeoMath::PointDistance(point, solved(n)), 0.0, 1e-12) << n;
  // A pure ride: the chassis points are the design ones, the inner points too.
  EXPECT_NEAR(GeoMath::PointDistance(r.CurrLowerInner, r.OrigLowerInner), 0.0, 1e-9);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(RollCentreAnalysis, AFileWithoutRideMovementIsGivenASimulatedRideOfOne) {
  const struct {
    double ride, roll, steer;
    bool simulated;
    const char* message;
  } cases[] = {{0.0, 0.0, 0.0, true, nullptr},          {0.00005, 0.0, 0.0, true, nullptr},
               {0.0002, 0.0, 0.0, false, nullptr},      {0.0002, 0.00005, 0.0, false, nullptr},
               {0.0002, 0.0002, 0.0, false, "This file has Roll "}, {0.0002, 0.0, 0.00005, false, nullptr},
               {0.0002, 0.0, 0.0002, false, "This file has Steer"}};
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  for (const auto& c : cases) {
    TSuspensionGeometryRecord g = car.g();
    report_testing::StoreVector(g, {{kRide, c.ride}, {kRoll, c.roll}, {kSteer, c.steer}, {kCamberRight, 0.0}});
    platform::ScopedScriptedMessages messages;
    const tAnalysed t(g, tRcForm::Movement);
    EXPECT_EQ(t.a.RideSimulated, c.simulated) << c.ride;
    const auto said = messages->Messages();
    const auto count = [&](const std::string& start) {
      return std::count_if(said.begin(), said.end(), [&](const std::string& m) { return m.starts_with(start); });
    };
    EXPECT_EQ(count("InsCenLength"), c.simulated ? 1 : 0) << c.ride;
    for (const char* note : {"This file has Roll ", "This file has Steer"})
      EXPECT_EQ(count(note), c.message && std::string(c.message) == note ? 1 : 0) << c.ride << " " << note;
    if (!c.simulated) {
      EXPECT_EQ(t.a.CurrRide, c.ride);
      continue;
    }
    // The contact swung down 1.0 about the design instant centre.
    const tRcSide& r = t.a.Right;
    EXPECT_EQ(t.a.CurrRide, 1.0);
    EXPECT_NEAR(r.CurrContact.Z, r.OrigContact.Z - 1.0, 1e-12);
    EXPECT_NEAR(tFourBarTheory::DistanceYZ(r.CurrContact, r.OrigKinematic),
                tFourBarTheory::DistanceYZ(r.OrigContact, r.OrigKinematic), 1e-9);
    EXPECT_GT(r.CurrContact.Y, r.OrigKinematic.Y);
    // The left one the same way, on its side of the car.
    const tRcSide& l = t.a.Left;
    EXPECT_NEAR(l.CurrContact.Y, -r.CurrContact.Y, 1e-9);
  }
}

TEST(RollCentreAnalysis, EveryRollCentreIsTakenUnderTheCentreOfGravity) {
  tSolvedTestCar car;
  car.g().Points[199].Y = 2.0;
  car.Compute(0.0002, 0.0002);
  platform::ScopedScriptedMessages messages;
  const tAnalysed t(car.g());
  for (const tRcSide* s : {&t.a.Right, &t.a.Left}) {
    EXPECT_EQ(s->OrigKineUCG.Y, 2.0);
    EXPECT_EQ(s->CurrKineUCG.Y, 2.0);
    EXPECT_LT(std::fabs(s->CurrKineUCG.Z - s->OrigKineUCG.Z), 1e-3);
  }
}

TEST(RollCentreAnalysis, TheDesiredCentreKeepsTheRollCentre) {
  for (const double ride : {-1.0, 0.5, 1.0}) {
    tSolvedTestCar car;
    car.Compute(ride, ride);
    platform::ScopedScriptedMessages messages;
    tAnalysed t(car.g());
    for (const bool right : {true, false}) {
      const tRcSide& s = t.a.SideOf(right);
      tRcAnalysis::tDesiredCall call;
      call.Right = right;
      call.KeepRollCentre = s.OrigKineUCG;
      call.Contact = s.CurrContact, call.LowerInner = s.CurrLowerInner;
      call.LowerBJ = s.CurrBlowerBJ, call.UpperBJ = s.CurrEupperBJ;
      const tDesiredPoints kept = t.a.CalculateDesired(call);
      EXPECT_NEAR(kept.CheckHeight, s.OrigKineUCG.Z, 1e-9) << ride << right;
      EXPECT_NEAR(kept.Length, GeoMath::PointDistance(s.OrigEupperBJ, kept.UpperInner), 1e-12);
      // A roll centre already on the solved centre's line: that centre, and the pivot on
      // both the solved and the design upper arm.
      call.KeepRollCentre = s.CurrKineUCG;
      const tDesiredPoints same = t.a.CalculateDesired(call);
      EXPECT_NEAR(same.Centre.Y, s.CurrKinematic.Y, 1e-9) << ride << right;
      EXPECT_NEAR(same.Centre.Z, s.CurrKinematic.Z, 1e-9) << ride << right;
      EXPECT_NEAR(front_view::FromLine(s.CurrEupperBJ, s.CurrUpperInner, same.UpperInner), 0.0, 1e-9);
      EXPECT_NEAR(front_view::FromLine(s.OrigEupperBJ, s.OrigUpperInner, same.UpperInner), 0.0, 1e-9);
    }
    EXPECT_TRUE(messages->Messages().empty());
  }
}

TEST(RollCentreAnalysis, RevisedPivotsSlideAlongTheArmAndKeepTheDesignCentres) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages({platform::Answer::No, platform::Answer::Yes});
  const TSuspensionGeometryRecord original = car.g();
  tAnalysed t(original);
  TSuspensionGeometryRecord accepted = original;
  EXPECT_TRUE(AcceptRevisedPivots(t.a, accepted));
  ASSERT_EQ(messages->Questions().size(), 2u);
  EXPECT_THAT(messages->Questions()[0], StartsWith("Revised Upper Inner RIGHT points D and F for stable roll center"));
  EXPECT_THAT(messages->Questions()[1], StartsWith("Revised Upper Inner LEFT points D and F for stable roll center"));
  // No to the right, Yes to the left: only the left pivots move, in the record's convention.
  for (int n = 0; n <= 200; ++n) {
    if (n == 104 || n == 106) continue;
    EXPECT_EQ(accepted.Points[n], original.Points[n]) << n;
  }
  EXPECT_TRUE(accepted.GeometryChanged);
  const tRcSide& l = t.a.Left;
  const double ratio = l.WantUpperLength / l.OrigUpperLength;
  for (const auto& [n, pivot] : {std::pair{104, l.OrigDupperF}, std::pair{106, l.OrigFupperR}}) {
    const tGeoPoint& p = accepted.Points[n];
    const t3Dpoint& e = l.OrigEupperBJ;
    EXPECT_NEAR(p.X, e.X + (pivot.X - e.X) * ratio, 1e-12) << n;
    EXPECT_NEAR(-p.Y, e.Y + (pivot.Y - e.Y) * ratio, 1e-12) << n;
    EXPECT_NEAR(p.Z, e.Z + (pivot.Z - e.Z) * ratio, 1e-12) << n;
  }
  // The moved arm keeps its front-view line through E: the design centres stay.
  const tAnalysed moved(accepted);
  EXPECT_NEAR(moved.a.Left.OrigKinematic.Y, l.OrigKinematic.Y, 1e-9);
  EXPECT_NEAR(moved.a.Left.OrigKinematic.Z, l.OrigKinematic.Z, 1e-9);
  EXPECT_NEAR(moved.a.Left.OrigKineUCG.Z, l.OrigKineUCG.Z, 1e-9);
  EXPECT_NEAR(moved.a.Left.OrigUpperLength, l.WantUpperLength, 1e-9);
}

// "Show Numbers": the report of each call that stores the side's wanted centre, pivot and
// length sets them beside the values it found, so each agrees with itself: the movement
// form's reverse check its reverse length (asked before the current call has stored its
// own), the current call its desired length, in the movement form and in the fundamental
// one.
TEST(RollCentreAnalysis, TheDesiredPointsReportComparesEachStoredValueWithItsCall) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages;
  for (const tRcForm form : {tRcForm::Movement, tRcForm::Fundamental}) {
    tRcAnalysis a;
    a.Init(form, car.g());
    a.ShowNumbers = true;
    a.PerformAnalysis(car.g());  // as the form opens: nothing stored before
    int reported = 0;
    for (const bool right : {true, false}) {
      for (const bool reverse : {true, false}) {
        const std::string name = std::string("===START Calculate Desired Points for ") +
                                 (reverse ? "Reverse " : "Current ") + (right ? "Right" : "Left");
        const auto start = std::find(a.Memo.begin(), a.Memo.end(), name);
        if (reverse && form == tRcForm::Fundamental) {
          EXPECT_EQ(start, a.Memo.end()) << name;
          continue;
        }
        ASSERT_NE(start, a.Memo.end()) << name;
        ++reported;
        const auto end =
            std::find_if(start, a.Memo.end(), [](const std::string& l) { return l.starts_with("FINISHED"); });
        const auto line = [&](const std::string& label) {
          const auto at = std::find_if(start, end, [&](const std::string& l) { return l.starts_with(label); });
          return at == end ? std::string() : *at;
        };
        for (const char* label : {"Want Kinematic", "Desired InsCen", "Intersection"})
          EXPECT_THAT(line(label), ::testing::EndsWith("Differ    0.00000")) << name << " " << label;
        const tRcSide& s = right ? a.Right : a.Left;
        const double length = reverse ? s.WantReverse : s.WantUpperLength;
        EXPECT_EQ(line("Desired Up length  "),
                  "Desired Up length  " + RealToText15(length) + " ***** NOTE *****  " + RealToText15(length));
        EXPECT_GT(length, 1.0) << name;
      }
    }
    EXPECT_EQ(reported, form == tRcForm::Movement ? 4 : 2);
    a.Done();
  }
}

TEST(RollCentreAnalysis, AcceptedPivotsHoldTheRollCentreWhenTheSolverRidesTheCar) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages({platform::Answer::Yes, platform::Answer::Yes});
  const double before = SolvedRollCentreHeight(car.g(), 1.0);
  tAnalysed t(car.g());
  const double design = t.a.Right.OrigKineUCG.Z;
  ASSERT_TRUE(AcceptRevisedPivots(t.a, car.g()));
  car.unit.DudiForRecompute();
  car.Compute(1.0, 1.0);
  const double after = SolvedRollCentreHeight(car.g(), 1.0);
  EXPECT_GT(std::fabs(before - design), 0.3);
  EXPECT_LE(std::fabs(after - design), 0.05 * std::fabs(before - design)) << before << " " << after;
}

TEST(RollCentreAnalysis, ASideWithoutADesiredLengthIsNotOffered) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages({platform::Answer::Yes});
  tAnalysed t(car.g());
  t.a.Right.WantUpperLength = 0.0;
  TSuspensionGeometryRecord g = car.g();
  EXPECT_TRUE(AcceptRevisedPivots(t.a, g));
  EXPECT_EQ(messages->Questions().size(), 1u) << "the left side only";
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], StartsWith("The RIGHT upper A-arm has no desired length"));
  EXPECT_EQ(g.Points[4], car.g().Points[4]);
  EXPECT_EQ(g.Points[6], car.g().Points[6]);
}

TEST(RollCentreAnalysis, DegenerateGeometryGivesMarksAndWordsNotNumbers) {
  // A point beyond the arm's reach has no place.
  EXPECT_EQ(SwingToHeight({0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -2, 0}), kNoFourBarValue);
  EXPECT_NEAR(SwingToHeight({0, 0, 0, 0}, {0, 5, 0, 0}, {0, 0, -3, 0}), 4.0, 1e-12);
  EXPECT_NEAR(SwingToHeight({0, 0, 0, 0}, {0, -5, 0, 0}, {0, 0, -3, 0}), -4.0, 1e-12);
  // A file that was never computed: said once, its design position taken.
  tSolvedTestCar car;
  platform::ScopedScriptedMessages messages;
  const tAnalysed t(car.g(), tRcForm::Movement);
  EXPECT_FALSE(t.a.HaveSolved);
  const auto said = messages->Messages();
  EXPECT_EQ(std::count_if(said.begin(), said.end(), [](const std::string& m) { return m.find("has no solved position") != std::string::npos; }), 1);
  for (const double v : {t.a.Right.CurrKineUCG.Z, t.a.Right.CamberDeriv, t.a.LowerAarmFourBarChange,
                         t.a.Right.WantUpperLength, t.a.Left.CurrCamber})
    EXPECT_TRUE(std::isfinite(v));
  // Arms parallel in the front view: no centre, no radius change, no number from nothing.
  TSuspensionGeometryRecord parallel = car.g();
  parallel.Points[5].Z = parallel.Points[4].Z + (parallel.Points[2].Z - parallel.Points[1].Z) *
                                                    (parallel.Points[5].Y - parallel.Points[4].Y) /
                                                    (parallel.Points[2].Y - parallel.Points[1].Y);
  const tAnalysed p(parallel, tRcForm::Movement);
  for (const double v : {p.a.LowerAarmFourBarChange, p.a.LowerAarmContactChange, p.a.Right.CamberDeriv,
                         p.a.Right.OrigKineUCG.Z})
    EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
