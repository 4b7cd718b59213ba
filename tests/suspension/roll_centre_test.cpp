#include "suspension/roll_centre.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "corner_fixtures.h"
#include "platform/scripted_messages.h"
#include "suspension/corner_reporting.h"
#include "suspension/instant_centres.h"

using namespace suspension_testing;
using ::testing::Contains;
using ::testing::IsEmpty;

namespace {

// A symmetric car in the front view, arms with fore-aft pivot axes: right lower arm
// from A (200, 100) to B (550, 110), upper from D (300, 300) to E (500, 340), the tire
// on P (600, 0). The arm lines cross at (-850, 70); the line from P through there
// crosses the centre line at 70 x 600 / 1450 = 840 / 29.
struct tView {
  double Y = 0.0, Z = 0.0;
};
tView Plus(tView a, tView b) { return {a.Y + b.Y, a.Z + b.Z}; }
tView Minus(tView a, tView b) { return {a.Y - b.Y, a.Z - b.Z}; }
tView Turned(tView v, double angle) {
  return {v.Y * std::cos(angle) - v.Z * std::sin(angle), v.Y * std::sin(angle) + v.Z * std::cos(angle)};
}
double Square(tView v) { return v.Y * v.Y + v.Z * v.Z; }

constexpr tView kA{200, 100}, kB{550, 110}, kD{300, 300}, kE{500, 340}, kP{600, 0}, kG{0, 400};
tView Mirror(tView v) { return {-v.Y, v.Z}; }

// The car rolled by `roll` (radians) with both tire contacts held where they are: the
// body turns by the roll and shifts by (ty, tz), each upright turns about its contact
// point by its own angle, and all four arms keep their lengths.
struct tRolledCar {
  double Roll = 0.0;
  std::array<double, 4> x{};  // ty, tz, right upright's turn, left upright's turn

  tView Body(tView p) const { return Plus(Turned(p, Roll), {x[0], x[1]}); }
  tView Upright(tView p, tView contact, double turn) const { return Plus(contact, Turned(Minus(p, contact), turn)); }
  std::array<double, 4> Errors() const {
    std::array<double, 4> e{};
    int k = 0;
    for (int side = 0; side < 2; ++side) {
      const auto m = [&](tView v) { return side == 0 ? v : Mirror(v); };
      const double turn = x[2 + side];
      e[k++] = Square(Minus(Body(m(kA)), Upright(m(kB), m(kP), turn))) - Square(Minus(kA, kB));
      e[k++] = Square(Minus(Body(m(kD)), Upright(m(kE), m(kP), turn))) - Square(Minus(kD, kE));
    }
    return e;
  }
  // Newton's method with a numerical Jacobian and Gaussian elimination.
  void Solve() {
    for (int iteration = 0; iteration < 50; ++iteration) {
      const std::array<double, 4> e = Errors();
      double size = 0;
      for (double v : e) size += std::fabs(v);
      if (size < 1e-9) return;
      std::array<std::array<double, 5>, 4> m{};
      for (int j = 0; j < 4; ++j) {
        tRolledCar plus = *this, minus = *this;
        plus.x[j] += 1e-6, minus.x[j] -= 1e-6;
        const std::array<double, 4> ep = plus.Errors(), em = minus.Errors();
        for (int i = 0; i < 4; ++i) m[i][j] = (ep[i] - em[i]) / 2e-6;
      }
      for (int i = 0; i < 4; ++i) m[i][4] = -e[i];
      for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
          if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
        std::swap(m[c], m[pivot]);
        for (int r = 0; r < 4; ++r) {
          if (r == c) continue;
          const double f = m[r][c] / m[c][c];
          for (int k = c; k < 5; ++k) m[r][k] -= f * m[c][k];
        }
      }
      for (int i = 0; i < 4; ++i) x[i] += m[i][4] / m[i][i];
    }
  }
};

tRolledCar Rolled(double roll) {
  tRolledCar car;
  car.Roll = roll;
  car.Solve();
  return car;
}

// The point the body turns about between the rolls a and b.
tView TurnCentre(const tRolledCar& a, const tRolledCar& b) {
  // The body point c stays put: (I - R) c = t_b - R t_a, R the turn from a to b.
  const double turn = b.Roll - a.Roll;
  const tView rhs = Minus(tView{b.x[0], b.x[1]}, Turned({a.x[0], a.x[1]}, turn));
  const double m11 = 1 - std::cos(turn), m12 = std::sin(turn), m21 = -std::sin(turn), m22 = 1 - std::cos(turn);
  const double det = m11 * m22 - m12 * m21;
  return {(rhs.Y * m22 - m12 * rhs.Z) / det, (m11 * rhs.Z - m21 * rhs.Y) / det};
}

t3Dpoint At(double x, tView v) { return {x, v.Y, v.Z, 0}; }

// Both corners of the car as placed, each with its instant-centre sketch, and the
// left corner's roll centre.
struct tCarRig {
  tCornerRig right{kRight}, left{kLeft};
  t3Dpart icRight, icLeft, rollCentre;
  JackingRecord jacking;

  tCarRig() {
    icRight.Init("IC-Right", 3, 9);
    icLeft.Init("IC-Left", 3, 9);
    rollCentre.Init("Roll-Cen", 7, 8);
    SetResultMap(left.corner, &right.results, kLeftCornerResultMap);
  }
  void Place(const tRolledCar& car) {
    for (int side = 0; side < 2; ++side) {
      tCornerRig& rig = side == 0 ? right : left;
      const auto m = [&](tView v) { return side == 0 ? v : Mirror(v); };
      const tView A = car.Body(m(kA)), D = car.Body(m(kD));
      tCornerRig::Set(rig.chassis, 0, At(-100, A));
      tCornerRig::Set(rig.chassis, 1, At(100, A));
      tCornerRig::Set(rig.chassis, 2, At(-100, D));
      tCornerRig::Set(rig.chassis, 3, At(100, D));
      tCornerRig::Set(rig.chassis, 20, At(1000, car.Body(kG)));
      tCornerRig::Set(rig.upright, 0, At(0, car.Upright(m(kB), m(kP), car.x[2 + side])));
      tCornerRig::Set(rig.upright, 2, At(0, car.Upright(m(kE), m(kP), car.x[2 + side])));
      rig.corner.ContactPoint = At(0, m(kP));
    }
  }
  tRollCentre Run() {
    GetInstantCenter(right.corner, {&icRight, false, 0}, jacking);
    GetInstantCenter(left.corner, {&icLeft, false, 0}, jacking);
    return GetIndependentRC(left.corner, {&rollCentre, &icRight, &icLeft, 5.0});
  }
};

}  // namespace

TEST(RollCentre, SymmetricCarAtRestHasItOnTheCentreLine) {
  tCarRig car;
  car.Place(Rolled(0));
  const tRollCentre rc = car.Run();
  ASSERT_TRUE(rc.Valid);
  EXPECT_NEAR(rc.Y, 0, 1e-9);
  EXPECT_NEAR(rc.Z, 840.0 / 29, 1e-9);
  const std::vector<double>& r = car.right.results;
  EXPECT_NEAR(r[15], 0, 1e-9);  // "RC_Width"
  EXPECT_NEAR(r[14], 840.0 / 29, 1e-9);
  EXPECT_NEAR(r[16], 400 - 840.0 / 29, 1e-9);  // "MomentAr": below the centre of gravity
  EXPECT_NEAR(car.left.Value("Roll Cen")->Value2, 840.0 / 29, 1e-9);
  EXPECT_NEAR(car.left.Value("Mnt. Arm")->Value2, 400 - 840.0 / 29, 1e-9);
  EXPECT_EQ(car.left.Value("Roll Cen")->LocateY, 0);
  // The drawn square of half size 5 around it.
  ExpectPoint(car.rollCentre.CurrentPoints[4], 0, 0, 840.0 / 29);
  ExpectPoint(car.rollCentre.CurrentPoints[5], 0, 5, 840.0 / 29 + 5);
  ExpectPoint(car.rollCentre.CurrentPoints[8], 0, -5, 840.0 / 29 - 5);
  EXPECT_EQ(car.rollCentre.NumberLines, 7);
}

TEST(RollCentre, IsThePointTheBodyRollsAboutWithTheTiresHeld) {
  for (double roll : {0.0, 0.035, -0.07}) {
    SCOPED_TRACE(roll);
    tCarRig car;
    car.Place(Rolled(roll));
    const tRollCentre rc = car.Run();
    const tView pole = TurnCentre(Rolled(roll - 1e-5), Rolled(roll + 1e-5));
    EXPECT_NEAR(rc.Y, pole.Y, 1e-3);
    EXPECT_NEAR(rc.Z, pole.Z, 1e-3);
    // In roll the centre leaves the centre line.
    if (roll != 0.0) {
      EXPECT_GT(std::fabs(rc.Y), 10.0);
    }
  }
}

TEST(RollCentre, BasePassTakesTheLinesTheInstantCentresHandOn) {
  tCarRig drawn, handed;
  for (tCarRig* car : {&drawn, &handed}) {
    car->Place(Rolled(0.035));
    for (tCornerRig* rig : {&car->right, &car->left}) SetDerivativeStep(rig->corner, true, -0.01);
  }
  drawn.Run();
  tRollCentreLine rightLine, leftLine;
  GetInstantCenter(handed.right.corner, {&handed.icRight, false, 0, &rightLine}, handed.jacking);
  GetInstantCenter(handed.left.corner, {&handed.icLeft, false, 0, &leftLine}, handed.jacking);
  ASSERT_TRUE(rightLine.Given && leftLine.Given);
  EXPECT_EQ(handed.icRight.NumberPoints, -1) << "the rate pass draws the sketch";
  ExpectPoint(rightLine.Centre, drawn.icRight.CurrentPoints[8]);
  ExpectPoint(leftLine.Contact, drawn.icLeft.CurrentPoints[9]);
  GetIndependentRC(handed.left.corner,
                   {&handed.rollCentre, &handed.icRight, &handed.icLeft, 5.0, &rightLine, &leftLine});
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(handed.rollCentre.GetBaseValue(k), drawn.rollCentre.GetBaseValue(k)) << k;

  // A point that is not a number clears the sketch as in any pass; its line is handed
  // all the same (the roll centre finds no crossing on it).
  tCarRig broken;
  broken.Place(Rolled(0.035));
  broken.Run();
  ASSERT_EQ(broken.icRight.NumberPoints, 9);
  SetDerivativeStep(broken.right.corner, true, -0.01);
  broken.right.upright.CurrentPoints[0].Y = std::numeric_limits<double>::quiet_NaN();
  tRollCentreLine brokenLine;
  GetInstantCenter(broken.right.corner, {&broken.icRight, false, 0, &brokenLine}, broken.jacking);
  EXPECT_TRUE(brokenLine.Given);
  EXPECT_EQ(broken.icRight.NumberPoints, -1) << "cleared";

  // A rate pass draws the sketch whatever it is given, and hands the same line.
  SetDerivativeStep(handed.right.corner, false, 0.0);
  tRollCentreLine rateLine;
  GetInstantCenter(handed.right.corner, {&handed.icRight, false, 0, &rateLine}, handed.jacking);
  EXPECT_TRUE(rateLine.Given);
  EXPECT_EQ(handed.icRight.NumberPoints, 9);
  ExpectPoint(rateLine.Centre, handed.icRight.CurrentPoints[8]);
  ExpectPoint(rateLine.Contact, handed.icRight.CurrentPoints[9]);
}

TEST(RollCentre, ParallelLinesLeaveItInvalidWithoutAMessage) {
  platform::ScopedScriptedMessages script;
  tCarRig car;
  // Each contact point's line rises 1 in 10 toward the right.
  for (t3Dpart* ic : {&car.icRight, &car.icLeft}) ic->Init("IC", 3, 9);
  for (int k = 0; k <= 9; ++k) {
    car.icRight.DefineLocalPoint(k, 0, 0, 0);
    car.icLeft.DefineLocalPoint(k, 0, 0, 0);
  }
  car.icRight.ChangeLocalPoint(8, 0, 0, -60);
  car.icRight.ChangeLocalPoint(9, 0, 600, 0);
  car.icLeft.ChangeLocalPoint(8, 0, 0, 60);
  car.icLeft.ChangeLocalPoint(9, 0, -600, 0);
  const tRollCentre rc = GetIndependentRC(car.left.corner, {&car.rollCentre, &car.icRight, &car.icLeft, 5.0});
  EXPECT_FALSE(rc.Valid);
  EXPECT_EQ(car.left.Value("Roll Cen")->Arrows, 99);
  ExpectPoint(car.rollCentre.CurrentPoints[5], car.rollCentre.CurrentPoints[4]);  // a square of size 0
  // The inclines: 60 over 600, rising inboard on the left, falling on the right.
  for (double value : car.right.results) EXPECT_TRUE(std::isfinite(value));
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST(RollCentre, RatePassListsTheDerivativesOfWidthHeightAndInclines) {
  tCarRig car;
  SetDerivativeStep(car.right.corner, true, -0.01);
  SetDerivativeStep(car.left.corner, true, -0.01);
  car.Place(Rolled(0.001));
  const tRollCentre base = car.Run();
  SetDerivativeStep(car.right.corner, false, 0);
  SetDerivativeStep(car.left.corner, false, 0);
  car.Place(Rolled(0));
  car.left.corner.tListResults.clear();
  car.Run();
  const std::vector<std::string>& list = car.left.corner.tListResults;
  ASSERT_GE(list.size(), 13u);
  EXPECT_EQ(list[list.size() - 6], "");
  EXPECT_EQ(list[list.size() - 5], "Roll Center derivatives:      Width    Height    Incline-L  Incline-R");
  // Now (0, 28.96552) with both lines rising 70 in 1450 inboard (4.82759 %).
  EXPECT_EQ(list[list.size() - 4], "   Current Roll Center      0.00000  28.96552     4.82759%   4.82759%");
  EXPECT_EQ(list[list.size() - 3].substr(0, 35), "   Previous Roll Center  " + ListingNumber(base.Y));
  EXPECT_EQ(list[list.size() - 2].substr(0, 35), "   Derivatives           " + ListingNumber(-base.Y / 0.01));
  EXPECT_EQ(list.back(), "   Goal for stability       0.00000   1.00000     + Inside  - Outside");
}
