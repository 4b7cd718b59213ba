// The new pivot axis of the crank design: the alignments in their planes, the shortest
// axis, the motion ratio against the force ratio (virtual work) and against the solver's
// own positions, the force balance, the round trips and what Accept writes.

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "analyses/bellcrank/bell_crank_design.h"
#include "geometry/geo_point.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/member_force_run.h"
#include "tests/analyses/bellcrank/crank_fixture.h"

using namespace crank_testing;
using ::testing::HasSubstr;

namespace {

constexpr int kU = 27, kV = 28, kP = 29, kQ = 30, kM = 31, kW = 32;

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
double Dot(const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }

int CountWith(const std::vector<std::string>& texts, const std::string& part) {
  return static_cast<int>(
      std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; }));
}

// The design opened as the opener opens it, on a copy of the record.
std::unique_ptr<tBellCrankDesign> Open(const TSuspensionGeometryRecord& record) {
  auto design = std::make_unique<tBellCrankDesign>();
  design->Record = record;
  design->Activate();
  return design;
}

// A record whose crank (both sides, design and solved) is the one given, in true
// right-side coordinates.
std::unique_ptr<tBellCrankDesign> OpenCrank(const tCrankPoints& c) {
  // Loaded and solved once for the whole program, outside the messages a test watches:
  // what the load says belongs to no test.
  static tCrankCar& car = *[] {
    platform::ScopedScriptedMessages loading;
    static tCrankCar loaded(TestCarFile("pushrod_front.gem"));
    return &loaded;
  }();
  TSuspensionGeometryRecord record = car.car.g();
  const std::pair<int, t3Dpoint> points[] = {{kU, c.U}, {kV, c.V}, {kP, c.P}, {kQ, c.Q}, {kM, c.M}, {kW, c.W}};
  for (const auto& [n, p] : points) {
    for (int k : {n, LeftTwin(n)}) {
      record.Points[static_cast<std::size_t>(k)] = {p.X, p.Y, p.Z};
      record.CurrentPoints[static_cast<std::size_t>(k)] = {p.X, k == n ? p.Y : -p.Y, p.Z};
    }
  }
  return Open(record);
}

// Rod tangent to M's circle (arm 3), spring tangent to V's (arm 5), axis along Z.
const tCrankPoints kFlatCrank{{-10, 5, 0}, {0, 5, 0}, {0, 0, -1}, {0, 0, 1}, {3, 0, 0}, {3, 10, 0}};

// Arms 3 and 5 at 70 degrees about a tilted axis, rod and spring at angles to their arms.
tCrankPoints TiltedCrank() {
  const double a = 70.0 * 3.14159265358979 / 180.0;
  return {{-4, 9, 3}, {5 * std::cos(a), 5 * std::sin(a), 0.4}, {0.3, -0.2, -1.5}, {-0.2, 0.3, 1.6},
          {3, 0, 0.2}, {6, 11, -2}};
}

}  // namespace

TEST(CrankDesign, AlignmentOneHoldsPAndPutsTAcrossThePlane) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  for (int plane : {0, 1, 2, 5, 10, 11, 12, 15, 20, 21, 25, 26, 27, 28}) {
    platform::ScopedScriptedMessages messages;
    auto design = Open(car.car.g());
    design->PlaneMode = plane;
    design->CoordsOn = true;
    design->Compute();
    ASSERT_TRUE(design->SolutionExists) << plane;
    EXPECT_EQ(Distance(design->S, design->Static.P), 0.0) << plane;
    const t3Dpoint s = design->Frame.TransformPoint(design->S), t = design->Frame.TransformPoint(design->T);
    EXPECT_NEAR(t.X, s.X, 1e-9) << plane;
    EXPECT_NEAR(t.Y, s.Y, 1e-9) << plane;
    EXPECT_NEAR(t.Z, design->Local.Q.Z, 1e-9) << plane;
    // Planes built on the axis already have it along their Z: Q stays.
    if (plane >= 20) {
      EXPECT_LT(Distance(design->T, design->Static.Q), 1e-9) << plane;
    }
  }
}

TEST(CrankDesign, AlignmentTwoHoldsQ) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  auto design = Open(car.car.g());
  design->CoordsOn = true;
  design->AlignMode = 2;
  design->Compute();
  ASSERT_TRUE(design->SolutionExists);
  EXPECT_EQ(Distance(design->T, design->Static.Q), 0.0);
  EXPECT_NEAR(design->LocalS.X, design->LocalT.X, 1e-9);
  EXPECT_NEAR(design->LocalS.Z, design->Local.P.Z, 1e-9);
}

TEST(CrankDesign, ComputeWithoutCoordsLeavesTheSolution) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  auto design = Open(car.car.g());
  design->Compute();
  EXPECT_FALSE(design->SolutionExists);
  design->CoordsOn = true;
  design->Compute();
  const t3Dpoint T = design->T;
  design->CoordsOn = false;
  design->AlignMode = 2;
  design->Compute();
  EXPECT_TRUE(design->SolutionExists);
  EXPECT_TRUE(SameBits(design->T, T));
}

TEST(CrankDesign, PerpendicularLinksFindTheAxisThatSquaresBothArms) {
  platform::ScopedScriptedMessages messages;
  auto design = OpenCrank(kFlatCrank);
  EXPECT_EQ(design->PlaneAxis, 3);
  design->CoordsOn = true;
  design->AlignMode = 5;
  design->Compute();
  ASSERT_TRUE(design->SolutionExists);
  // This crank's arms are already square to rod and spring: the axis found is its own,
  // split to a length of 1 about M's and V's common height.
  EXPECT_NEAR(Distance(design->S, {0, 0, 0.5, 0}), 0.0, 1e-9);
  EXPECT_NEAR(Distance(design->T, {0, 0, -0.5, 0}), 0.0, 1e-9);
  EXPECT_TRUE(messages->Texts().empty());

  // An axis along Y is not solved, and says so.
  tCrankPoints sideways = kFlatCrank;
  sideways.P = {0, -1, 0.5};
  sideways.Q = {0, 1, 0.5};
  auto other = OpenCrank(sideways);
  platform::ScopedScriptedMessages said;
  other->CoordsOn = true;
  other->AlignMode = 5;
  other->Compute();
  EXPECT_FALSE(other->SolutionExists);
  EXPECT_EQ(CountWith(said->Texts(), "PlaneAxis=2 is NYI"), 1);
}

TEST(CrankDesign, AShortAxisIsLengthenedAcrossThePlaneOnce) {
  for (bool metric : {false, true}) {
    tCrankPoints crank = kFlatCrank;
    crank.P = {0, 0, -0.2};
    crank.Q = {0, 0, 0.2};
    auto design = OpenCrank(crank);
    design->Record.Metric_Units = metric;
    platform::ScopedScriptedMessages messages;
    design->CoordsOn = true;
    for (int align : {1, 2}) {
      design->AlignMode = align;
      design->Compute();
      ASSERT_TRUE(design->SolutionExists);
      EXPECT_GE(Distance(design->S, design->T), design->MinimumAxisLength() - 1e-9) << metric << align;
      EXPECT_NEAR(design->LocalS.X, design->LocalT.X, 1e-9);
    }
    EXPECT_EQ(CountWith(messages->Texts(), "VERY SMALL"), 2) << metric;
  }
}

TEST(CrankDesign, MotionRatioAndForceRatioAreReciprocal) {
  {
    platform::ScopedScriptedMessages messages;
    auto flat = OpenCrank(kFlatCrank);
    flat->ComputeDesignForces();
    EXPECT_NEAR(flat->StaticRatio.MotionRatio, 5.0 / 3.0, 1e-6);
    EXPECT_NEAR(std::fabs(flat->ForceRatio), 0.6, 1e-6);
    EXPECT_TRUE(messages->Texts().empty());
  }
  const struct {
    const char* Name;
    std::string Path;
  } kCars[] = {{"pushrod_front", TestCarFile("pushrod_front.gem")},
               {"PushDemo", SampleFile("PushDemo.gem")},
               {"PullDemo", SampleFile("PullDemo.gem")}};
  std::vector<std::unique_ptr<tBellCrankDesign>> designs;
  for (const auto& c : kCars) {
    tCrankCar car(c.Path, {"ride 1", 1, 0, 0});
    ASSERT_TRUE(car.Solved) << c.Name;
    designs.push_back(Open(car.car.g()));
  }
  designs.push_back(OpenCrank(TiltedCrank()));
  for (auto& design : designs) {
    const std::string name = design->Record.Suspension_File_Name;
    design->DynamicOn = true;
    design->RunMotionRatios(false);
    design->ComputeDesignForces();
    EXPECT_NEAR(std::fabs(design->StaticRatio.MotionRatio * design->ForceRatio), 1.0, 1e-3) << name;
    // The solved crank: the same balance on the solved points.
    design->Static = design->Dynamic;
    design->ComputeDesignForces();
    EXPECT_NEAR(std::fabs(design->DynamicRatio.MotionRatio * design->ForceRatio), 1.0, 1e-3) << name;
  }
}

TEST(CrankDesign, MotionRatioFollowsTheSolver) {
  // The spring's length change per unit of the rod end's travel along the rod, relative
  // to the chassis, between two solved rides either side of ride 1.
  const std::string path = TestCarFile("pushrod_front.gem");
  tCrankCar low(path, {"ride 0.995", 0.995, 0, 0}), at(path, {"ride 1", 1, 0, 0}), high(path, {"ride 1.005", 1.005, 0, 0});
  ASSERT_TRUE(low.Solved && at.Solved && high.Solved);
  const auto point = [](tCrankCar& car, int n) { return SidePoint(car.car.g(), n, true); };
  const double spring = Distance(point(high, kU), point(high, kV)) - Distance(point(low, kU), point(low, kV));
  const t3Dpoint rodLine = Minus(point(at, kM), point(at, kW));
  const double length = std::sqrt(Dot(rodLine, rodLine));
  t3Dpoint travel = Minus(point(high, kW), point(low, kW));
  travel.Z -= 0.01;  // the chassis rose by as much between the two rides
  const double rod = Dot(travel, rodLine) / length;
  auto design = Open(at.car.g());
  design->DynamicOn = true;
  design->RunMotionRatios(false);
  EXPECT_NEAR(std::fabs(design->DynamicRatio.MotionRatio), std::fabs(spring / rod), 1e-3);
}

TEST(CrankDesign, DegenerateCranksSayWhatFailed) {
  tCrankPoints onAxis = kFlatCrank;
  onAxis.M = {0, 0, 0.3};
  platform::ScopedScriptedMessages messages;
  auto design = OpenCrank(onAxis);
  EXPECT_EQ(design->StaticRatio.MotionRatio, -99.0);
  EXPECT_EQ(CountWith(messages->Texts(), "Length Push-Pull is "), 1);

  tCrankPoints nearQ = kFlatCrank;
  nearQ.M = {3, 0, 1.005};
  nearQ.W = {3, 10, 1.005};
  platform::ScopedScriptedMessages said;
  auto onP = OpenCrank(nearQ);
  EXPECT_EQ(CountWith(said->Texts(), "DoMotionRatio with PushPullDist"), 1);
  EXPECT_NEAR(onP->StaticRatio.MotionRatio, 5.0 / 3.0, 1e-6);
}

TEST(CrankDesign, TheSixLinksBalanceTheRodForce) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  auto design = Open(car.car.g());
  for (bool coords : {false, true}) {
    design->CoordsOn = coords;
    design->Compute();
    design->ComputeDesignForces();
    // Every link and the load, as forces and as moments about one point.
    t3Dpoint force{}, moment{};
    const auto add = [&](const t3DforceLine& line, double amount) {
      const t3Dpoint d = Minus(line.Attach, line.Direct);
      const double n = std::sqrt(Dot(d, d));
      const t3Dpoint f{d.X / n * amount, d.Y / n * amount, d.Z / n * amount, 0};
      const t3Dpoint& r = line.Attach;
      force = {force.X + f.X, force.Y + f.Y, force.Z + f.Z, 0};
      moment = {moment.X + r.Y * f.Z - r.Z * f.Y, moment.Y + r.Z * f.X - r.X * f.Z, moment.Z + r.X * f.Y - r.Y * f.X, 0};
    };
    for (std::size_t n = 0; n < 6; ++n) add(design->ForceLinks[n], design->LinkForces[n]);
    add(design->RodForce, -design->RodForce.Amount);
    EXPECT_LT(std::sqrt(Dot(force, force)), 1e-6 * 1000) << coords;
    EXPECT_LT(std::sqrt(Dot(moment, moment)), 1e-6 * 1000) << coords;
    double maxError = 1;
    design->VerifyPoints(&maxError);
    EXPECT_LT(maxError, 1e-9);
  }
}

TEST(CrankDesign, AcceptWritesTheSidesPivotPoints) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  ASSERT_FALSE(car.car.g().Want_Asymmetric);
  const auto at = [](const TSuspensionGeometryRecord& g, int n) { return g.Points[static_cast<std::size_t>(n)]; };
  {
    auto design = Open(car.car.g());
    platform::ScopedScriptedMessages messages;
    EXPECT_FALSE(design->Accept());
    EXPECT_THAT(messages->Texts(), ::testing::ElementsAre("There is NO solution to accept."));
    EXPECT_FALSE(design->Accepted);
    EXPECT_EQ(std::memcmp(&design->Record.Points, &car.car.g().Points, sizeof(car.car.g().Points)), 0);
  }
  {
    auto design = Open(car.car.g());
    design->CoordsOn = true;
    design->PlaneMode = 5;
    design->Compute();
    ASSERT_TRUE(design->Accept());
    EXPECT_TRUE(design->Accepted && design->Record.GeometryChanged);
    for (int n : {kP, LeftTwin(kP)}) EXPECT_TRUE(SameBits({at(design->Record, n).X, at(design->Record, n).Y, at(design->Record, n).Z, 0}, design->S));
    for (int n : {kQ, LeftTwin(kQ)}) EXPECT_TRUE(SameBits({at(design->Record, n).X, at(design->Record, n).Y, at(design->Record, n).Z, 0}, design->T));
  }
  {
    auto design = Open(car.car.g());
    design->ChooseSide(false);
    design->S = design->Static.P;
    design->T = design->Static.Q;
    design->SolutionExists = true;
    ASSERT_TRUE(design->Accept());
    EXPECT_EQ(std::memcmp(&design->Record.Points, &car.car.g().Points, sizeof(car.car.g().Points)), 0);
  }
}

TEST(CrankDesign, ViewsLabelTheAxisEndOnAndTheMissingSolution) {
  platform::ScopedScriptedMessages messages;
  auto design = OpenCrank(kFlatCrank);
  const auto placesOf = [](const platform::RecordingCanvas& canvas, const std::string& text) {
    std::vector<std::string> places;
    for (const std::string& call : canvas.CallsOf("TextOut")) {
      const std::size_t at = call.find(" '" + text + "' ");
      if (at != std::string::npos) places.push_back(call.substr(0, at));
    }
    return places;
  };
  {
    // No solution yet: S and T are labelled where they are, at the global origin, the
    // two names side by side in each view.
    platform::RecordingCanvas canvas(1000, 600);
    design->DrawDesign(canvas);
    const auto s = placesOf(canvas, "S"), t = placesOf(canvas, "T");
    ASSERT_EQ(s.size(), 3u);
    ASSERT_EQ(t.size(), 3u);
    for (std::size_t k = 0; k < s.size(); ++k) {
      int sx = 0, sy = 0, tx = 0, ty = 0;
      ASSERT_EQ(std::sscanf(s[k].c_str(), "TextOut %d,%d", &sx, &sy), 2) << s[k];
      ASSERT_EQ(std::sscanf(t[k].c_str(), "TextOut %d,%d", &tx, &ty), 2) << t[k];
      EXPECT_EQ(ty, sy) << k;
      EXPECT_GE(tx, sx + canvas.TextWidth("S")) << k;
    }
    EXPECT_NE(s, placesOf(canvas, "P"));
  }
  // The axis runs along the plane's normal: seen end-on, both names at each end.
  design->CoordsOn = true;
  design->PerformTransform();
  design->ComputeViewBoxes();
  platform::RecordingCanvas canvas(1000, 600);
  design->DrawDesign(canvas);
  EXPECT_EQ(placesOf(canvas, "P-Q").size(), 3u);
  EXPECT_EQ(placesOf(canvas, "Q-P").size(), 3u);
  EXPECT_TRUE(messages->Texts().empty());
}

TEST(CrankDesign, UndefinedModesSayTheirMessageOnceAndKeepTheFrame) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  auto design = Open(car.car.g());
  const t3Dpoint unitZ = design->Frame.UnitZ;
  platform::ScopedScriptedMessages messages;
  design->PlaneMode = 3;
  EXPECT_FALSE(design->PerformTransform());
  EXPECT_TRUE(SameBits(design->Frame.UnitZ, unitZ));
  design->PlaneMode = 0;
  design->AlignMode = 7;
  design->CoordsOn = true;
  design->Compute();
  EXPECT_FALSE(design->SolutionExists);
  EXPECT_THAT(messages->Texts(), ::testing::ElementsAre("PerformTransform has PlaneMode=3 is NOT defined.",
                                                        "PerformTransform has AlignMode=7 is NOT defined."));
}

TEST(CrankDesign, SolvedPointsDifferOnlyWhenTheCrankHasMovedOnTheSideShown) {
  tCrankCar still(TestCarFile("pushrod_front.gem")), ride(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(still.Solved && ride.Solved);
  for (bool right : {true, false}) {
    auto design = Open(still.car.g());
    design->ChooseSide(right);
    EXPECT_FALSE(design->DynamicDiffers) << right;
    auto moved = Open(ride.car.g());
    moved->ChooseSide(right);
    EXPECT_TRUE(moved->DynamicDiffers) << right;
  }
}
