#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/geometry_math.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"
#include "tests/geometry/geometry_test_files.h"
#include "tests/geometry/test_cars.h"
#include "tests/support/temp_folder.h"

using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct tVector {
  double X, Y, Z;
};

tVector operator-(const tGeoPoint& a, const tGeoPoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
double Dot(const tVector& a, const tVector& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
tVector Cross(const tVector& a, const tVector& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
double Length(const tVector& a) { return std::sqrt(Dot(a, a)); }
double Distance(const tGeoPoint& a, const tGeoPoint& b) { return Length(a - b); }
t3Dpoint ModelPoint(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }
double Degrees(double radians) { return radians * 180.0 / kPi; }

// A test car as the loaded-file object reads it from its committed file.
class tLoadedCar {
public:
  explicit tLoadedCar(const tTestCarFile& file) : file_(file) {
    unit_.Init(false);
    ScopedScriptedMessages script;
    loaded_ = unit_.ReadGeometryFile(TestCarPath(file), false);
    messages_ = script->Texts();
  }
  ~tLoadedCar() { unit_.Done(); }
  tLoadedCar(const tLoadedCar&) = delete;
  tLoadedCar& operator=(const tLoadedCar&) = delete;

  bool Loaded() const { return loaded_; }
  const std::vector<std::string>& Messages() const { return messages_; }
  tGeometryUnit& Unit() { return unit_; }
  const TSuspensionGeometryRecord& Geometry() const { return unit_.Geometry(); }
  const tGeoPoint& Point(int n) const { return Geometry().Points[static_cast<std::size_t>(n)]; }
  const char* Name() const { return file_.fileName; }

private:
  tTestCarFile file_;
  tGeometryUnit unit_;
  bool loaded_ = false;
  std::vector<std::string> messages_;
};

// The points the options of a file call for, right points and their left twins.
std::set<int> PointsCalledFor(const TSuspensionGeometryRecord& g) {
  std::vector<int> right = {kLowerArmFront,  kUpperBallJoint, kTieRodOuter,   kTieRodInner,
                            kHubCenter,      kHubExtension,   kStaticContact, kContactPoint};
  const auto add = [&right](std::initializer_list<int> points) { right.insert(right.end(), points); };
  if (!g.RearAxle_Type) add({kLowerBallJoint, kLowerArmRear, kUpperArmFront, kUpperArmRear});
  if (g.MacPherson_Type) add({kStrutAxis});
  if (g.Want_Spring) add({kSpringUpper, kSpringLower});
  if (g.Want_Shock) add({kShockUpper, kShockLower});
  if (g.Want_Shock_Pivot) add({kPivotAxisOne, kPivotAxisTwo, kRodPivot, kRodAttach});
  if (g.RearAxle_Type && !g.WattsPivot_Type && !g.NoLateral_Type) add({kPanhardOnAxle, kPanhardOnChassis});
  if (g.WattsPivot_Type)
    add({kWattsAxisOne, kWattsAxisTwo, kWattsBarRight, kWattsLinkRight, kWattsBarLeft, kWattsLinkLeft});
  std::set<int> points = {kCenterOfGravity};
  for (const int n : right) points.insert({n, n + kLeftTwinOffset});
  return points;
}

bool Front(const TSuspensionGeometryRecord& g) { return !g.RearAxle_Type; }
bool DoubleAarm(const TSuspensionGeometryRecord& g) { return !g.RearAxle_Type && !g.MacPherson_Type; }
bool Strut(const TSuspensionGeometryRecord& g) { return g.MacPherson_Type; }
bool BellCrank(const TSuspensionGeometryRecord& g) { return g.Want_Shock_Pivot; }
bool Axle(const TSuspensionGeometryRecord& g) { return g.RearAxle_Type; }
bool Panhard(const TSuspensionGeometryRecord& g) { return g.RearAxle_Type && !g.WattsPivot_Type; }
bool Watts(const TSuspensionGeometryRecord& g) { return g.WattsPivot_Type; }
bool Always(const TSuspensionGeometryRecord&) { return true; }

// A rigid member between two points and the lengths such members have on real cars, in
// inches. A length within these bounds also keeps the member's two pivots apart.
struct tMember {
  const char* name;
  int from, to;
  double shortest, longest;
  bool (*has)(const TSuspensionGeometryRecord&);
};

const tMember kMembers[] = {
    {"lower A-arm front leg", kLowerArmFront, kLowerBallJoint, 8, 30, Front},
    {"lower A-arm rear leg", kLowerArmRear, kLowerBallJoint, 8, 30, Front},
    {"lower A-arm pivot base", kLowerArmFront, kLowerArmRear, 6, 24, Front},
    {"upper A-arm front leg", kUpperArmFront, kUpperBallJoint, 6, 25, DoubleAarm},
    {"upper A-arm rear leg", kUpperArmRear, kUpperBallJoint, 6, 25, DoubleAarm},
    {"upper A-arm pivot base", kUpperArmFront, kUpperArmRear, 6, 20, DoubleAarm},
    {"ball joint spacing", kLowerBallJoint, kUpperBallJoint, 8, 16, DoubleAarm},
    {"strut top to its lower axis point", kUpperBallJoint, kStrutAxis, 10, 24, Strut},
    {"strut top to lower ball joint", kUpperBallJoint, kLowerBallJoint, 20, 34, Strut},
    {"tie rod", kTieRodOuter, kTieRodInner, 8, 22, Front},
    {"spring", kSpringUpper, kSpringLower, 6, 20, Always},
    {"shock", kShockUpper, kShockLower, 8, 24, Always},
    {"push rod", kRodAttach, kRodPivot, 10, 30, BellCrank},
    {"bell-crank pivot axis", kPivotAxisOne, kPivotAxisTwo, 1, 6, BellCrank},
    {"lower link", kLowerLinkChassis, kLowerLinkAxle, 12, 30, Axle},
    {"upper link", kUpperLinkChassis, kUpperLinkAxle, 8, 25, Axle},
    {"lower to upper link on the axle", kLowerLinkAxle, kUpperLinkAxle, 6, 14, Axle},
    {"Panhard rod", kPanhardOnAxle, kPanhardOnChassis, 30, 55, Panhard},
    {"right Watt's link", kWattsBarRight, kWattsLinkRight, 10, 30, Watts},
    {"left Watt's link", kWattsBarLeft, kWattsLinkLeft, 10, 30, Watts},
    {"Watt's bar", kWattsBarRight, kWattsBarLeft, 4, 12, Watts},
    {"Watt's pivot axis", kWattsAxisOne, kWattsAxisTwo, 1, 6, Watts},
};

}  // namespace

// The files are the writer's own output for the cars built in code, so a change of the
// cars or of the format shows here. ZARIRIZ_WRITE_TEST_CARS=1 writes them anew.
TEST(TestCars, FilesAreWhatTheWriterMakesOfTheCars) {
  TempFolder folder;
  for (const auto& file : kTestCars) {
    TSuspensionGeometryRecord car = BuildTestCar(file.car);
    ScopedScriptedMessages script;
    const std::string written = folder.File(file.fileName);
    ASSERT_TRUE(SaveNewGeometryFile(car, written, false, true, false, false)) << file.fileName;
    EXPECT_TRUE(script->log.empty()) << script->Texts().front();
    const std::string bytes = ReadWholeFile(written);
    if (std::getenv("ZARIRIZ_WRITE_TEST_CARS")) WriteWholeFile(TestCarPath(file), bytes);
    EXPECT_TRUE(ReadWholeFile(TestCarPath(file)) == bytes) << file.fileName << " is not what the writer makes of it";
  }
}

TEST(TestCars, FilesLoadQuietlyAsTheSymmetricCarsBuilt) {
  for (const auto& file : kTestCars) {
    tLoadedCar car(file);
    ASSERT_TRUE(car.Loaded()) << car.Name();
    EXPECT_TRUE(car.Messages().empty()) << car.Name() << ": " << car.Messages().front();
    ExpectSameFilePart(car.Geometry(), BuildTestCar(file.car));
    EXPECT_FALSE(car.Geometry().Want_Asymmetric) << car.Name();
    EXPECT_TRUE(car.Unit().VerifySymmetric(false, false)) << car.Name();
    EXPECT_GT(car.Geometry().Description.size(), 30u) << car.Name();
  }
}

// The solver computes the hub and contact points again from the side values before it
// builds its model; the design position stays where the file has it.
TEST(TestCars, HubPointsAreThoseOfTheSideValues) {
  for (const auto& file : kTestCars) {
    tLoadedCar car(file);
    const tPointTable design = car.Geometry().Points;
    ScopedScriptedMessages script;
    car.Unit().UpdateHubPoints();
    EXPECT_TRUE(script->log.empty()) << car.Name();
    for (const int right : {kHubCenter, kHubExtension, kStaticContact, kContactPoint}) {
      for (const int n : {right, right + kLeftTwinOffset}) {
        EXPECT_LT(Distance(car.Point(n), design[static_cast<std::size_t>(n)]), 0.001) << car.Name() << " point " << n;
      }
    }
  }
}

TEST(TestCars, WheelsStandOnTheGroundWithTheHubAtTireRadius) {
  for (const auto& file : kTestCars) {
    tLoadedCar car(file);
    const auto& g = car.Geometry();
    const struct {
      int offset;
      double track, diameter, camber;
    } sides[] = {{0, g.Track_Loaded, g.Tire_Diameter_Loaded, g.Camber_Setting_Loaded},
                 {kLeftTwinOffset, g.Track_Unload, g.Tire_Diameter_Unload, g.Camber_Setting_Unload}};
    for (const auto& side : sides) {
      const std::string where = std::string(car.Name()) + (side.offset ? " left" : " right");
      const tGeoPoint& contact = car.Point(kStaticContact + side.offset);
      const tGeoPoint& hub = car.Point(kHubCenter + side.offset);
      const tGeoPoint& extension = car.Point(kHubExtension + side.offset);
      EXPECT_EQ(contact, (tGeoPoint{0.0, side.track / 2, 0.0})) << where;
      EXPECT_EQ(car.Point(kContactPoint + side.offset), contact) << where;
      const double radius = side.diameter / 2;
      EXPECT_NEAR(Distance(hub, contact), radius, 0.002) << where;
      EXPECT_NEAR(hub.Z, radius * std::cos(side.camber * kPi / 180.0), 0.002) << where;
      EXPECT_GT(hub.Y, 0.0) << where;
      // The lowest point of the tire, as the corner and axle solvers measure it, is on the ground.
      const double sine = (extension.Z - hub.Z) / Distance(hub, extension);
      EXPECT_NEAR(hub.Z - radius * std::sqrt(1 - sine * sine), 0.0, 0.002) << where;
      EXPECT_NEAR(Distance(hub, extension), GeoMath::HubExtensionLength, 0.002) << where;
    }
    // A front car's centre of gravity lies behind the axle, a rear car's ahead of it.
    const tGeoPoint& cg = car.Point(kCenterOfGravity);
    EXPECT_GT(cg.Z, 8.0) << car.Name();
    EXPECT_LT(cg.Z, 25.0) << car.Name();
    EXPECT_GT(std::fabs(cg.X), 0.3 * g.Wheelbase) << car.Name();
    EXPECT_LT(std::fabs(cg.X), 0.7 * g.Wheelbase) << car.Name();
    EXPECT_EQ(cg.X > 0, !g.RearAxle_Type) << car.Name();
  }
}

// Every point the options call for is there, and no other: a point the program does not
// use would only mislead.
TEST(TestCars, HoldThePointsTheirOptionsCallForAndNoOthers) {
  for (const auto& file : kTestCars) {
    tLoadedCar car(file);
    const auto& g = car.Geometry();
    const std::set<int> calledFor = PointsCalledFor(g);
    for (int n = 1; n <= MaxPointNumber; ++n) {
      const bool defined = car.Point(n) != tGeoPoint{};
      EXPECT_EQ(defined, calledFor.contains(n)) << car.Name() << " point " << n;
      // The program's own list agrees, but for the centre of gravity and the Watt's
      // linkage's axis and right link, which it lists for bell cranks only.
      const int right = n % kLeftTwinOffset;
      const bool wattsAxisOrRightLink = g.WattsPivot_Type && right >= kWattsAxisOne && right <= kWattsLinkRight;
      if (defined && n != kCenterOfGravity && !wattsAxisOrRightLink) {
        EXPECT_TRUE(car.Unit().IsPointUsed(n)) << car.Name() << " point " << n;
      }
    }
  }
}

TEST(TestCars, MembersHaveTheLengthsOfRealCars) {
  for (const auto& file : kTestCars) {
    tLoadedCar car(file);
    int members = 0;
    for (const auto& member : kMembers) {
      if (!member.has(car.Geometry())) continue;
      ++members;
      const double length = Distance(car.Point(member.from), car.Point(member.to));
      EXPECT_GE(length, member.shortest) << car.Name() << " " << member.name;
      EXPECT_LE(length, member.longest) << car.Name() << " " << member.name;
    }
    EXPECT_GE(members, 6) << car.Name();
  }
}

TEST(TestCars, FrontCarsSteerByRackAndTieRodsAndRearAxlesDoNotSteer) {
  for (const auto& file : kTestCars) {
    tLoadedCar car(file);
    const auto& g = car.Geometry();
    if (g.RearAxle_Type) {
      EXPECT_TRUE(g.NoSteering_Type) << car.Name();
      EXPECT_EQ(g.Attach_Tierod, 9) << car.Name();
      continue;
    }
    EXPECT_FALSE(g.NoSteering_Type || g.DragLink_Type || g.PitmanArm_Type) << car.Name();
    EXPECT_EQ(g.Attach_Tierod, 1) << car.Name();  // the tie rod's inner end is on the rack
    EXPECT_LE(g.SteerLink_Type, 0) << car.Name();
    EXPECT_GT(g.Steering_BoxRatio, 1.5) << car.Name();
    EXPECT_LT(g.Steering_BoxRatio, 4.0) << car.Name();
    const tGeoPoint& outer = car.Point(kTieRodOuter);
    const tGeoPoint& inner = car.Point(kTieRodInner);
    EXPECT_LT(inner.Y, outer.Y - 8.0) << car.Name();

    // The steering axis through the lower ball joint and the upper one (or the strut top):
    // inclination and caster of a real car, and a steering arm that the tie rod can turn.
    const tGeoPoint& lower = car.Point(kLowerBallJoint);
    const tGeoPoint& upper = car.Point(kUpperBallJoint);
    const double height = upper.Z - lower.Z;
    const double inclination = Degrees(std::atan2(lower.Y - upper.Y, height));
    const double caster = Degrees(std::atan2(upper.X - lower.X, height));
    EXPECT_GT(inclination, 4.0) << car.Name();
    EXPECT_LT(inclination, 16.0) << car.Name();
    EXPECT_GT(caster, 2.0) << car.Name();
    EXPECT_LT(caster, 8.0) << car.Name();
    t3Dpoint foot;
    const double arm = GeoMath::PointToLineDistance(ModelPoint(lower), ModelPoint(upper), ModelPoint(outer), foot);
    EXPECT_GT(arm, 3.0) << car.Name();
    EXPECT_LT(arm, 8.0) << car.Name();
    // Short-long A-arms: the upper arm is the shorter in the front view.
    if (DoubleAarm(g)) {
      EXPECT_LT(upper.Y - car.Point(kUpperArmFront).Y, lower.Y - car.Point(kLowerArmFront).Y) << car.Name();
    }
  }
}

// What the solver needs beyond the lengths it measures: a strut's upper arm points on
// its top mount, a bell crank and a Watt's linkage that turn from their design position.
TEST(TestCars, LinkagesCanMoveFromTheirDesignPosition) {
  for (const auto& file : kTestCars) {
    tLoadedCar car(file);
    const auto& g = car.Geometry();
    if (g.MacPherson_Type) {
      EXPECT_EQ(car.Point(kUpperArmFront), car.Point(kUpperBallJoint)) << car.Name();
      EXPECT_EQ(car.Point(kUpperArmRear), car.Point(kUpperBallJoint)) << car.Name();
      EXPECT_GT(car.Point(kUpperBallJoint).Z, car.Point(kStrutAxis).Z + 10.0) << car.Name();
    }
    if (g.Want_Shock_Pivot) {
      // The push rod and the spring each turn the bell crank with a lever arm, far from
      // a dead centre where the crank would lock.
      const tGeoPoint& p = car.Point(kPivotAxisOne);
      const tVector axis = car.Point(kPivotAxisTwo) - p;
      const auto lever = [&](const tGeoPoint& onCrank, const tGeoPoint& otherEnd) {
        const tVector member = onCrank - otherEnd;
        return std::fabs(Dot(Cross(onCrank - p, member), axis)) / (Length(member) * Length(axis));
      };
      EXPECT_GT(lever(car.Point(kRodPivot), car.Point(kRodAttach)), 2.0) << car.Name();
      EXPECT_GT(lever(car.Point(kSpringLower), car.Point(kSpringUpper)), 2.0) << car.Name();
    }
    if (Panhard(g)) {
      EXPECT_LT(car.Point(kPanhardOnAxle).Y * car.Point(kPanhardOnChassis).Y, 0.0) << car.Name();
      EXPECT_LT(std::fabs(car.Point(kPanhardOnAxle).Z - car.Point(kPanhardOnChassis).Z), 3.0) << car.Name();
    }
    if (g.WattsPivot_Type) {
      // The bar turns about its axis only when the axis passes through the bar; the axis
      // runs fore and aft, and the bar's ends lie equally far above and below it.
      const tGeoPoint& one = car.Point(kWattsAxisOne);
      const tGeoPoint& two = car.Point(kWattsAxisTwo);
      const tGeoPoint& top = car.Point(kWattsBarRight);
      const tGeoPoint& bottom = car.Point(kWattsBarLeft);
      t3Dpoint onAxis, onBar;
      EXPECT_LT(GeoMath::MinimumDistanceBetweenLines(GeoMath::kJig, ModelPoint(one), ModelPoint(two), ModelPoint(top),
                                                     ModelPoint(bottom), onAxis, onBar),
                0.001)
          << car.Name();
      const tVector axis = two - one;
      EXPECT_GT(std::fabs(axis.X), std::fabs(axis.Y) + std::fabs(axis.Z)) << car.Name();
      const tGeoPoint center{onAxis.X, onAxis.Y, onAxis.Z};
      EXPECT_NEAR(Distance(top, center), Distance(bottom, center), 0.001) << car.Name();
      EXPECT_GT(top.Z, center.Z) << car.Name();
      EXPECT_LT(bottom.Z, center.Z) << car.Name();
      EXPECT_GT(car.Point(kWattsLinkRight).Y, 0.0) << car.Name();
      EXPECT_LT(car.Point(kWattsLinkLeft).Y, 0.0) << car.Name();
    }
  }
}
