// The dependent members at every solved position: every part that carries a joint puts
// it where the corner put it, rigid members keep their design distances, a spring's
// length and motion ratio come from its placed ends, an anti-roll bar twists only in
// roll, and members that cannot be placed are listed while the position completes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "geometry/display_options.h"
#include "geometry/point_access.h"
#include "solver_fixture.h"
#include "suspension/current_points.h"
#include "suspension/link_mounts.h"
#include "suspension/problem_list.h"
#include "suspension/solver_extensions.h"

using namespace solver_testing;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

constexpr double kJoint = 1e-6, kRigid = 1e-4;

// Result slots of the right and left spring and of the bar twist.
constexpr int kSpringR = 17, kSpringL = 18, kMotionR = 19, kMotionL = 20, kRollbar = 23;

double Between(const t3Dpoint& a, const t3Dpoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// Local point pairs of a part whose distance must stay as designed (point numbers).
struct tRigidPair {
  int a, b;          // locals
  int pointA, pointB;  // record points
};

void ExpectRigid(tSolvedCar& car, const t3Dpart& part, std::initializer_list<tRigidPair> pairs, bool left,
                 const std::string& where) {
  for (const tRigidPair& p : pairs) {
    const int offset = left ? 100 : 0;
    EXPECT_NEAR(Between(tSolvedCar::At(part, p.a), tSolvedCar::At(part, p.b)),
                DistanceBetweenPoints(car.g(), p.pointA + offset, p.pointB + offset), kRigid)
        << part.Name << " " << p.pointA << "-" << p.pointB << " " << where;
  }
}

// The U-bar of the push-rod car's variant: across the tub ahead of the lower A-arms,
// its blades running rearward to drop links on the arms.
void AddUbarOnLowerArms(TSuspensionGeometryRecord& g) {
  g.Want_Swaybar = g.Want_Ubar = true;
  g.Attach_Swaybar = 3;
  const struct {
    int n;
    tGeoPoint p;
  } points[] = {{33, {-12.0, 14.0, 10.0}}, {34, {-12.0, 0.0, 10.0}}, {35, {-2.0, 14.0, 10.0}},
                {36, {-2.0, 14.5, 4.7}}};
  for (const auto& [n, p] : points) g.Points[n] = g.Points[n + 100] = p;
}

TEST(MemberPlacement, EveryPartCarryingAJointAgreesWithTheCorner) {
  for (const char* file : {"double_aarm_front.gem", "pushrod_front.gem", "macpherson_front.gem"}) {
    tSolvedCar car(file);
    for (const auto& [ride, roll, steer] : {std::tuple{1.0, 0.0, 0.0}, {-0.8, 1.5, 0.5}, {0.6, -1.0, -0.8}}) {
      ASSERT_FALSE(car.Solve(ride, roll, steer)) << file;
      StoreComputedPoints(car.g(), *car.g().Model);
      for (int n = 1; n < kPointCount; ++n) {
        // The rack overrules the chassis' tie-rod point as it slides; the lower A-arm
        // carries chassis point 1 as drawn, not as a joint.
        if (car.g().CurrentPointOverrule[n] || n == 81 || n == 181) continue;
        EXPECT_LT(car.g().CurrentPointError[n], kJoint) << file << " point " << n << " ride " << ride;
      }
    }
  }
}

TEST(MemberPlacement, RigidMembersKeepTheirDesignDistances) {
  tSolvedCar car("pushrod_front.gem");
  for (const auto& [ride, roll] : {std::pair{-1.0, 0.0}, {1.0, 0.0}, {0.3, 1.5}, {-0.5, -1.5}}) {
    ASSERT_FALSE(car.Solve(ride, roll, 0));
    const std::string where = "ride " + std::to_string(ride) + " roll " + std::to_string(roll);
    const tKinematicModel& model = *car.g().Model;
    for (const bool left : {false, true}) {
      ExpectRigid(car, *(left ? model.pLowerL : model.pLowerR), {{0, 2, 1, 2}, {1, 2, 3, 2}, {2, 7, 2, 32}}, left,
                  where);
      ExpectRigid(car, *(left ? model.pUpperL : model.pUpperR), {{0, 2, 4, 5}, {1, 2, 6, 5}}, left, where);
      ExpectRigid(car, *(left ? model.pPivotL : model.pPivotR), {{0, 2, 29, 31}, {1, 2, 30, 31}, {2, 3, 31, 28}},
                  left, where);
      // The push rod spans its design length from the crank to the arm.
      const t3Dpart& rod = *(left ? model.pRodL : model.pRodR);
      EXPECT_NEAR(Between(tSolvedCar::At(rod, 0), tSolvedCar::At(rod, 1)),
                  DistanceBetweenPoints(car.g(), left ? 131 : 31, left ? 132 : 32), kRigid)
          << where;
    }
  }
}

TEST(MemberPlacement, SpringLengthAndMotionRatioComeFromItsPlacedEnds) {
  tSolvedCar car("pushrod_front.gem");
  const double step = 0.01;
  for (const double ride : {-0.8, 0.0, 0.7}) {
    ASSERT_FALSE(car.Solve(ride, 0, 0));
    const tKinematicModel& m = *car.g().Model;
    const std::vector<double> at = car.g().Results_Vector;
    for (const bool left : {false, true}) {
      const t3Dpart& spring = *(left ? m.pSpringL : m.pSpringR);
      const double placed = Between(tSolvedCar::At(spring, 0), tSolvedCar::At(spring, 1));
      // The spring's ends are the chassis' U and the crank's V as placed now.
      EXPECT_NEAR(Between(tSolvedCar::At(spring, 0), tSolvedCar::At(*(left ? m.pChassisL : m.pChassisR), 6)), 0,
                  kJoint);
      EXPECT_NEAR(Between(tSolvedCar::At(spring, 1), tSolvedCar::At(*(left ? m.pPivotL : m.pPivotR), 3)), 0, kJoint);
      const double design = DistanceBetweenPoints(car.g(), left ? 127 : 27, left ? 128 : 28);
      EXPECT_NEAR(at[left ? kSpringL : kSpringR], placed - design, 1e-9) << ride;
    }
    EXPECT_NEAR(at[kSpringR], at[kSpringL], 1e-9) << "a symmetric car in ride";

    ASSERT_FALSE(car.Solve(ride + step, 0, 0));
    const double above = car.g().Results_Vector[kSpringR];
    ASSERT_FALSE(car.Solve(ride - step, 0, 0));
    const double below = car.g().Results_Vector[kSpringR];
    const double central = (above - below) / (2 * step);
    EXPECT_GT(std::fabs(central), 0.3) << "the crank works the spring";
    EXPECT_NEAR(at[kMotionR], central, 1e-3) << ride;
    EXPECT_NEAR(at[kMotionL], central, 1e-3) << ride;
  }
}

TEST(MemberPlacement, AntiRollBarTwistsOnlyInRollAndOppositeWays) {
  tSolvedCar car("pushrod_front.gem");
  AddUbarOnLowerArms(car.g());
  car.g().Model.reset();
  for (const double ride : {-0.8, 0.5}) {
    ASSERT_FALSE(car.Solve(ride, 0, 0)) << ::testing::PrintToString(car.ProblemLines());
    EXPECT_NEAR(car.g().Results_Vector[kRollbar], 0.0, 1e-6) << ride;
  }
  ASSERT_FALSE(car.Solve(0, 1.5, 0));
  const double right = car.g().Results_Vector[kRollbar];
  const tKinematicModel& m = *car.g().Model;
  for (const bool left : {false, true})
    ExpectRigid(car, *(left ? m.pAntirollL : m.pAntirollR), {{0, 2, 33, 35}, {1, 2, 34, 35}}, left, "roll");
  const t3Dpart& link = *m.pARBshadowR;
  EXPECT_NEAR(Between(tSolvedCar::At(*m.pAntirollR, 2), tSolvedCar::At(link, 1)),
              DistanceBetweenPoints(car.g(), 35, 36), kRigid)
      << "the drop link keeps its length";
  ASSERT_FALSE(car.Solve(0, -1.5, 0));
  const double left = car.g().Results_Vector[kRollbar];
  EXPECT_GT(std::fabs(right), 0.1);
  EXPECT_NEAR(right, -left, 1e-6);
}

TEST(MemberPlacement, TbarHangsOnItsDropLinksAndTwistsOnlyInRoll) {
  tSolvedCar car("pushrod_front.gem");
  AddUbarOnLowerArms(car.g());
  car.g().Want_Ubar = false;
  car.g().Want_Tbar = true;
  car.g().Model.reset();
  for (const double ride : {-0.8, 0.5}) {
    ASSERT_FALSE(car.Solve(ride, 0, 0)) << ::testing::PrintToString(car.ProblemLines());
    EXPECT_NEAR(car.g().Results_Vector[kRollbar], 0.0, 1e-4) << ride;
  }
  EXPECT_NEAR(car.g().TbarHalfWidth, std::hypot(10.0, 14.0), 1e-12);
  double twist[2] = {};
  for (const int k : {0, 1}) {
    ASSERT_FALSE(car.Solve(0, k == 0 ? 1.5 : -1.5, 0));
    twist[k] = car.g().Results_Vector[kRollbar];
    const tKinematicModel& m = *car.g().Model;
    ExpectRigid(car, *m.pTbar, {{0, 2, 34, 35}}, false, "roll");
    for (const bool left : {false, true})
      EXPECT_NEAR(Between(tSolvedCar::At(*m.pTbar, left ? 3 : 2), tSolvedCar::At(*(left ? m.pLowerL : m.pLowerR), 6)),
                  DistanceBetweenPoints(car.g(), 35, 36), 1e-3)
          << "drop link " << left;
  }
  EXPECT_GT(twist[0], 0.1);
  EXPECT_NEAR(twist[0], twist[1], 1e-4) << "the blade's angle, either way of roll";
}

TEST(MemberPlacement, TracedBarOnABellCrankShowsItsWorking) {
  DisplayOptions.TraceARP = true;
  tSolvedCar car("pushrod_front.gem");
  TSuspensionGeometryRecord& g = car.g();
  AddUbarOnLowerArms(g);
  g.Attach_Swaybar = 4;
  const struct {
    int n;
    tGeoPoint p;
  } points[] = {{33, {-8.0, 11.4, 22.0}}, {34, {-8.0, 0.0, 22.0}}, {35, {-2.0, 11.4, 22.0}}, {36, {-2.0, 11.4, 15.7}}};
  for (const auto& [n, p] : points) g.Points[n] = g.Points[n + 100] = p;
  g.Model.reset();
  ASSERT_FALSE(car.Solve(0.5, 0, 0)) << ::testing::PrintToString(car.ProblemLines());
  // The trace is listed with the position, not shown: a text the second pass repeats
  // word for word once, the placed points of each pass (which differ) for each.
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
  std::vector<std::string> shown;
  for (const std::string& head : car.ListedHeads())
    if (head.starts_with("O_RivUze  point")) shown.push_back(head);
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_THAT(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              ::testing::ElementsAre("O_RivUze  pointAAA  about to AttachBellCrank: Right",
                                     "O_RivUze  pointBBB  finished AttachBellCrank  pAntirollR",
                                     "O_RivUze  pointCCC  about to AttachRotatePart: Right",
                                     "O_RivUze  pointDDD  finished AttachRotatePart: Right"));
  const tKinematicModel& m = *g.Model;
  EXPECT_NEAR(Between(tSolvedCar::At(*m.pAntirollR, 2), tSolvedCar::At(*m.pPivotR, 6)),
              DistanceBetweenPoints(g, 35, 36), kRigid);
}

TEST(MemberPlacement, UnknownBarCodeIsListedAndNothingIsAttached) {
  tSolvedCar car("pushrod_front.gem");
  AddUbarOnLowerArms(car.g());
  car.g().Attach_Swaybar = 0;
  car.g().Model.reset();
  EXPECT_TRUE(car.Solve(0, 0, 0, false));
  EXPECT_THAT(car.ProblemLines(), Contains("O_RIVUZE  Attach_Swaybar is 0"));
  EXPECT_THAT(car.ProblemLines(), Contains("          Has this been Implemented?"));
  EXPECT_THAT(car.ListedHeads(), Contains("O_RIVUZE problem with Attach=0 to Swaybar"));
}

TEST(MemberPlacement, ShaftsAndLinksRunBetweenTheirPlacedEnds) {
  tSolvedCar car("double_aarm_front.gem");
  TSuspensionGeometryRecord& g = car.g();
  g.Want_Halfshaft = g.Want_Links = true;
  g.Points[37] = g.Points[137] = {0.0, 9.0, 9.0};
  g.Points[38] = g.Points[138] = {0.0, 24.0, 10.5};
  g.Model.reset();
  ASSERT_FALSE(car.Solve(0.8, 1.0, 0.6));
  const tKinematicModel& m = *g.Model;
  for (const bool left : {false, true}) {
    const t3Dpart& shaft = *(left ? m.pHalfsL : m.pHalfsR);
    const t3Dpart& upright = left ? car.UprightL() : car.UprightR();
    EXPECT_NEAR(Between(tSolvedCar::At(shaft, 0), tSolvedCar::At(*(left ? m.pChassisL : m.pChassisR), 16)), 0, kJoint);
    EXPECT_NEAR(Between(tSolvedCar::At(shaft, 1), tSolvedCar::At(upright, 9)), 0, kJoint);
    // The tie rod runs from the rack to the steering arm and keeps its length.
    const t3Dpart& links = *(left ? m.pLinksL : m.pLinksR);
    EXPECT_NEAR(Between(tSolvedCar::At(links, 0), tSolvedCar::At(*(left ? m.pSteeringRackL : m.pSteeringRackR), 0)), 0,
                kJoint);
    EXPECT_NEAR(Between(tSolvedCar::At(links, 1), tSolvedCar::At(upright, 4)), 0, kJoint);
    EXPECT_NEAR(Between(tSolvedCar::At(links, 0), tSolvedCar::At(links, 1)),
                DistanceBetweenPoints(g, left ? 109 : 9, left ? 108 : 8), kRigid);
  }
}

TEST(MemberPlacement, FailedAttachmentIsListedAndThePositionCompletes) {
  tSolvedCar car("pushrod_front.gem");
  // A push rod 40 inches longer than designed cannot reach the crank's circle.
  car.g().PartPositionRight.Values[kPartPositionPushPull] = 40.0;
  ASSERT_FALSE(car.Solve(0, 0, 0, false) && car.ProblemLines().empty());
  const int before = car.StoredPositions();
  EXPECT_TRUE(car.Solve(0.5, 0, 0));
  EXPECT_EQ(car.StoredPositions(), before + 1);
  const std::vector<std::string> lines = car.ProblemLines();
  EXPECT_THAT(lines, Contains("ERROR O_RIVUZE with AttachBellCrank doing Bell-crank Pivot Right"));
  EXPECT_THAT(::testing::PrintToString(lines), HasSubstr("pPivotR "));
  for (const double value : car.Stored(car.StoredPositions() - 1)) EXPECT_FALSE(std::isnan(value));
}

// An arm whose ball joint stands off its design radius cannot reach the upright: both
// right placements and the left one are listed with their miss, and the messages name
// each placement by its description, the second right one with the B-E distance.
TEST(MemberPlacement, ArmThatCannotReachItsBallJointIsListedAndNamed) {
  tSolvedCar car("double_aarm_front.gem");
  ASSERT_FALSE(car.Solve(0, 0, 0));
  tKinematicModel& m = *car.g().Model;
  for (t3Dpart* design : {m.pLowerRx.get(), m.pLowerLx.get()}) {
    const t3Dpoint ball = tSolvedCar::At(*design, 2);
    design->ChangeLocalPoint(2, ball.X, ball.Y + 1.5, ball.Z);
  }
  EXPECT_TRUE(car.Solve(0.5, 0, 0));
  const std::vector<std::string> lines = car.ProblemLines();
  for (const char* line : {"ERROR O_RIVUZE with AttachRotatePart of Lower A-arm Right",
                           "ERROR O_RIVUZE with AttachRotatePart of Lower A-arm Left"})
    EXPECT_THAT(lines, Contains(line));
  EXPECT_THAT(lines, Contains(::testing::MatchesRegex("pLowerR +[0-9]+\\.[0-9]{5}")));
  EXPECT_THAT(lines, Contains(::testing::MatchesRegex("pLowerL +[0-9]+\\.[0-9]{5}")));
  const std::string measured = "O_RivUze:  Rearaxle_Type=FALSE: Lower A-arm Right side " +
                               RealToText10(DistanceBetweenPoints(car.g(), 2, 5));
  std::string shown;
  for (const std::string& text : car.g().tListProblem) shown += text + "\n";
  for (const std::string& description :
       {std::string("O_RivUze:  Rearaxle_Type=FALSE: Lower A-arm Right side 0.0"), measured.substr(0, 65),
        std::string("O_RivUze:  Rearaxle_Type=FALSE: Lower A-arm Left side 0.0")})
    EXPECT_THAT(shown, HasSubstr("IdentifyProblem is \"" + description + "\"")) << description;
}

// At the design position (one pass) the corner solver meets its goals at the first step,
// taken from the base point of its derivative pass: the uprights stand at their design places,
// not at the last stepped trial.
TEST(MemberPlacement, UprightsAtTheDesignPositionStandAtTheirDesignPlaces) {
  tSolvedCar car("double_aarm_front.gem");
  ASSERT_FALSE(car.Solve(0, 0, 0, false));
  const t3Dpart& right = car.UprightR();
  const t3Dpart& left = car.UprightL();
  for (int n = 0; n <= right.GetNumberPoints(); ++n) {
    const t3Dpoint p = tSolvedCar::At(right, n), mirror = tSolvedCar::At(left, n);
    if (p.ID <= 0) continue;
    const tGeoPoint& design = car.g().Points[static_cast<std::size_t>(p.ID)];
    EXPECT_NEAR(p.X, design.X, 1e-9) << n;
    EXPECT_NEAR(p.Y, design.Y, 1e-9) << n;
    EXPECT_NEAR(p.Z, design.Z, 1e-9) << n;
    // The symmetric car's left upright is the mirror image.
    EXPECT_NEAR(mirror.X, design.X, 1e-9) << n;
    EXPECT_NEAR(mirror.Y, -design.Y, 1e-9) << n;
    EXPECT_NEAR(mirror.Z, design.Z, 1e-9) << n;
  }
}

TEST(MemberPlacement, UnprogrammedAttachmentCodesAreShown) {
  const struct {
    int spring, shock, pushPull;
    const char* message;
  } cases[] = {
      {0, 4, 3, "O_RIVUZE problem with Attach=0 to Spring Right"},
      {10, 4, 3, "O_RivUze has unprogrammed Attach_Spring 10"},
      {4, 10, 3, "O_RIVUZE problem with Attach=10 to Shock Right"},
      {4, 5, 3, "O_RIVUZE problem with Attach=5 to Shock Right"},
      {4, 4, 0, "O_RivUze need Attach_Push_Pull=0"},
  };
  for (const auto& c : cases) {
    tSolvedCar car("pushrod_front.gem");
    car.g().Attach_Spring = c.spring;
    car.g().Attach_Shock = c.shock;
    car.g().Attach_Push_Pull = c.pushPull;
    car.g().Model.reset();
    car.Solve(0, 0, 0, false);
    EXPECT_THAT(car.ListedHeads(), Contains(c.message));
  }
}

TEST(MemberPlacement, RockerRotationIsTheCranksTurnFromItsDesignPlace) {
  tSolvedCar car("pushrod_front.gem");
  ASSERT_FALSE(car.Solve(0, 0, 0));
  for (const bool right : {true, false})
    for (const bool pushRod : {true, false}) EXPECT_NEAR(car.unit.BellCrankRotationAngle(right, pushRod), 0.0, 1e-9);
  double turn[2] = {};
  for (const int k : {0, 1}) {
    const double ride = k == 0 ? 1.0 : -1.0;
    ASSERT_FALSE(car.Solve(ride, 0, 0));
    turn[k] = car.unit.BellCrankRotationAngle(true, true);
    // The turn of the rod end about the crank's axis, the chassis having risen by the ride.
    const t3Dpart& crank = *car.g().Model->pPivotR;
    const t3Dpoint p = tSolvedCar::At(crank, 0), q = tSolvedCar::At(crank, 1), now = tSolvedCar::At(crank, 2);
    const tGeoPoint& m = car.g().Points[31];
    const t3Dpoint was{m.X, m.Y, m.Z + ride, 0};
    const t3Dpoint axis{q.X - p.X, q.Y - p.Y, q.Z - p.Z, 0};
    const auto radial = [&](const t3Dpoint& x) {
      const t3Dpoint v{x.X - p.X, x.Y - p.Y, x.Z - p.Z, 0};
      const double along = (v.X * axis.X + v.Y * axis.Y + v.Z * axis.Z) / (axis.X * axis.X + axis.Y * axis.Y + axis.Z * axis.Z);
      return t3Dpoint{v.X - along * axis.X, v.Y - along * axis.Y, v.Z - along * axis.Z, 0};
    };
    const t3Dpoint a = radial(was), b = radial(now);
    const double angle =
        std::acos((a.X * b.X + a.Y * b.Y + a.Z * b.Z) / (Between(a, {0, 0, 0, 0}) * Between(b, {0, 0, 0, 0}))) * 180 /
        std::acos(-1.0);
    EXPECT_GT(angle, 1.0) << ride;
    EXPECT_NEAR(std::fabs(turn[k]), angle, 1e-6) << ride;
    EXPECT_NEAR(car.unit.BellCrankRotationAngle(false, true), turn[k], 1e-6) << "a symmetric car in ride";
  }
  EXPECT_LT(turn[0] * turn[1], 0.0) << "bump and droop turn the crank opposite ways";
}

TEST(MemberParts, MonoshockPivotAwayFromTheSpringPointIsShown) {
  for (const auto& [offset, shown] : {std::pair{0.0005, false}, {0.002, true}}) {
    tSolvedCar car("pushrod_front.gem");
    TSuspensionGeometryRecord& g = car.g();
    g.Want_Shock_Pivot = false;
    g.Want_Monoshock = true;
    g.Attach_Spring = g.Attach_Shock = 6;
    g.Points[29] = g.Points[129] = g.Points[28];
    g.Points[29].X += offset;
    g.Model.reset();
    car.Solve(0, 0, 0, false);
    int count = 0;
    for (const std::string& text : car.script->Messages())
      count += text.starts_with("Error in Monoshock suspension right side");
    EXPECT_EQ(count, shown ? 1 : 0) << offset;
  }
}

TEST(MemberParts, TbarMidPointOffItsBaseLineIsShown) {
  const struct {
    double midOffset;
    bool thirdSpring;
    int messages;
  } cases[] = {{0.0005, false, 0}, {0.002, false, 1}, {0.002, true, 2}};
  for (const auto& c : cases) {
    tSolvedCar car("pushrod_front.gem");
    TSuspensionGeometryRecord& g = car.g();
    AddUbarOnLowerArms(g);
    g.Want_Ubar = false;
    g.Want_Tbar = true;
    g.Want_Third_Spring = c.thirdSpring;
    g.Points[34].Z += c.midOffset;
    g.Points[39] = g.Points[139] = {-7.0, 0.0, 10.0 + c.midOffset};
    g.Points[40] = g.Points[140] = {-7.0, 0.0, 14.0};
    g.Model.reset();
    car.Solve(0, 0, 0, false);
    int count = 0;
    for (const std::string& text : car.script->Messages())
      count += text.starts_with("O_RivUze  create pTbar part axis point");
    EXPECT_EQ(count, c.messages) << c.midOffset << " " << c.thirdSpring;
  }
}

TEST(MemberParts, PitmanArmJigIsBuiltFromTheSteeringPoints) {
  tSolvedCar car("double_aarm_front.gem");
  TSuspensionGeometryRecord& g = car.g();
  g.Points[51] = {-6.0, 3.0, 9.0};
  g.Points[52] = {-6.0, 3.0, 4.0};
  for (int round = 0; round < 2; ++round) {
    g.Have_PitmanArm = true;
    BuildPitmanArmJig(g);
    const tJigAarmData& jig = g.PitmanArmJig;
    EXPECT_EQ(jig.BodyA, (tGeoPoint{-6.0, 3.0, 9.0}));
    EXPECT_EQ(jig.BodyB, (tGeoPoint{-1.0, 3.0, 9.0}));
    EXPECT_EQ(jig.BodyC, (tGeoPoint{-6.0, 3.0, 4.0}));
    // The tie-rod ends it carries: T of each side, the left one in true coordinates.
    const tGeoPoint &t = g.Points[9], &tLeft = g.Points[109];
    EXPECT_EQ(jig.BodyP, (tGeoPoint{t.X, t.Y, t.Z}));
    EXPECT_EQ(jig.BodyQ, (tGeoPoint{tLeft.X, -tLeft.Y, tLeft.Z}));
    EXPECT_EQ(jig.PointNames[0], "P");
    EXPECT_EQ(jig.PointNames[4], "T*");
    EXPECT_TRUE(jig.HaveP && jig.HaveQ);
    EXPECT_FALSE(jig.HaveB2);
  }
}

TEST(LinkMounts, MountRidesOnTheLinkAtItsDesignOffset) {
  TSuspensionGeometryRecord g;
  g.Points[1] = {0, 10, 5};    // link on the chassis
  g.Points[5] = {20, 10, 5};   // link on the axle
  g.Points[27] = {15, 10, 20};  // member upper end
  g.Points[28] = {15, 10, 5};   // on the link
  const tLinkMount onLine = ComputeLinkFraction(g, 27, 28, 1, 5);
  EXPECT_NEAR(onLine.Fraction, 0.75, 1e-12);
  EXPECT_NEAR(onLine.Offset, 0.0, 1e-12);

  g.Points[28] = {15, 10, 7};  // two inches above the link
  const tLinkMount above = ComputeLinkFraction(g, 27, 28, 1, 5);
  EXPECT_NEAR(above.Offset, 2.0, 1e-12);

  t3Dpart chassis, axle;
  chassis.Init("ChassisR", 0, 1);
  chassis.DefineLocalPointID(0, 1, 0, 10, 5);
  chassis.DefineLocalPointID(1, 27, 15, 10, 20);
  axle.Init("RearaxleR", 0, 1);
  axle.DefineLocalPointID(0, 5, 20, 10, 5);
  // At the design place the mount is the design point.
  const t3Dpoint design = ComputeLinkPosition({chassis, 0, 1}, {chassis, 1, 27}, {axle, 0, 5}, above);
  EXPECT_NEAR(design.Z, 7.0, 1e-12);
  EXPECT_NEAR(design.X, 15.0, 1e-12);
  // The axle end raised 4: the foot rises 3 and the member keeps its 2-inch offset.
  axle.ChangeLocalPoint(0, 20, 10, 9);
  const t3Dpoint moved = ComputeLinkPosition({chassis, 0, 1}, {chassis, 1, 27}, {axle, 0, 5}, above);
  EXPECT_NEAR(moved.Z, 10.0, 1e-12);
  // A link whose ends coincide and a foot on the upper end give numbers, not NaN.
  g.Points[5] = g.Points[1];
  EXPECT_EQ(ComputeLinkFraction(g, 27, 28, 1, 5).Fraction, 0.0);
  const t3Dpoint onUpper = ComputeLinkPosition({chassis, 1, 27}, {chassis, 1, 27}, {chassis, 1, 27}, above);
  EXPECT_FALSE(std::isnan(onUpper.X));
}

}  // namespace

namespace {

// A part whose local points 0 to `last` stand at the record points given (-1: a filler
// at the origin), as a solid axle's or chassis' would; every point is order-free.
std::unique_ptr<t3Dpart> PartOf(const TSuspensionGeometryRecord& g, const char* name, std::vector<int> numbers) {
  auto part = std::make_unique<t3Dpart>();
  part->Init(name, 1, static_cast<int>(numbers.size()) - 1);
  part->SetOrderFreeLimit(static_cast<int>(numbers.size()));
  for (int k = 0; k < static_cast<int>(numbers.size()); ++k) {
    const int n = numbers[static_cast<std::size_t>(k)];
    if (n < 0) {
      part->DefineLocalPoint(k, 0, 0, 0);
    } else {
      const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
      part->DefineLocalPointID(k, n, p.X, p.Y, p.Z);
    }
  }
  return part;
}

TEST(MemberPlacement, WattsLinkAndPanhardRodFollowAMovedAxle) {
  tSolvedCar car("watts_link_rear.gem");
  TSuspensionGeometryRecord& g = car.g();
  g.Points[71] = {4.0, -18.0, 10.0};
  g.Points[72] = {4.0, 22.0, 12.0};
  g.NoLateral_Type = false;
  g.MemberUse = {};
  g.MemberUse.Watts = true;
  tKinematicModel m;
  std::vector<int> chassis(20, -1), axle(16, -1);
  chassis[17] = 32, chassis[18] = 76, chassis[19] = 72;
  axle[6] = 71, axle[14] = 29, axle[15] = 30;
  m.pChassisR = PartOf(g, "ChassisR", chassis);
  m.pChassisL = PartOf(g, "ChassisL", std::vector<int>(20, -1));
  m.pRearaxleR = PartOf(g, "RearaxleR", axle);
  m.pRearaxleL = PartOf(g, "RearaxleL", std::vector<int>(16, -1));
  m.pWatts = PartOf(g, "Watts", {29, 30, 31, 75});
  m.pRodR = PartOf(g, "RodR", {31, 32});
  m.pRodL = PartOf(g, "RodL", {75, 76});
  m.pPanhard = PartOf(g, "Panhard", {72, 71});
  // The axle rises an inch and rolls half a degree; the body stays.
  m.pRearaxleR->MovePart({0.0, 0.0, 1.0, 0.0, 0.0, 0.5});
  tProblemLog log;
  log.Start(g.tListProblem, true);
  EXPECT_FALSE(PlaceDependentParts(g, m, log)) << ::testing::PrintToString(g.tListProblem);
  ExpectRigid(car, *m.pWatts, {{0, 2, 29, 31}, {1, 2, 30, 31}, {2, 3, 31, 75}}, false, "moved axle");
  EXPECT_NEAR(Between(tSolvedCar::At(*m.pWatts, 0), tSolvedCar::At(*m.pRearaxleR, 14)), 0, kJoint);
  EXPECT_NEAR(Between(tSolvedCar::At(*m.pRodR, 0), tSolvedCar::At(*m.pRodR, 1)), DistanceBetweenPoints(g, 31, 32),
              kRigid);
  EXPECT_NEAR(Between(tSolvedCar::At(*m.pRodR, 1), tSolvedCar::At(*m.pChassisR, 17)), 0, kJoint);
  const double left = Between(tSolvedCar::At(*m.pRodL, 0), tSolvedCar::At(*m.pRodL, 1));
  EXPECT_NEAR(g.WattsLengthError, left - DistanceBetweenPoints(g, 75, 76), 1e-12);
  EXPECT_NEAR(Between(tSolvedCar::At(*m.pPanhard, 1), tSolvedCar::At(*m.pRearaxleR, 6)), 0, kJoint);
  EXPECT_NEAR(Between(tSolvedCar::At(*m.pPanhard, 0), tSolvedCar::At(*m.pChassisR, 19)), 0, kJoint);
}

}  // namespace
