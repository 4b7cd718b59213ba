// Every sample geometry, opened as the program opens it, solves cleanly over three inches
// of ride and three degrees of roll each way and over its steering range: no problem and
// no message at any position, every joint closed, every link and arm at its design
// length. Its metric twin beside the program solves to the same angles and ratios, and
// to the same lengths in millimetres.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/result_variables.h"
#include "geometry/sample_files.h"
#include "platform/scripted_messages.h"
#include "body/rigid_part.h"
#include "suspension/current_points.h"
#include "suspension/solver_model.h"
#include "suspension/solver_state.h"
#include "suspension/unit_computation.h"
#include "tests/samples/sample_designs.h"

namespace {

constexpr double kJointTolerance = 1e-4;   // inches
constexpr double kLengthTolerance = 1e-3;  // inches
// A twin's results differ from its standard file's by the rounding of the files' three
// decimals, magnified where lines meet at a shallow angle (a far swing arm), and by the
// derivative step of a motion ratio, which is a step in the file's own unit.
constexpr double kAngleTolerance = 0.01;    // degrees
constexpr double kRatioTolerance = 0.005;
constexpr double kTwinLengthTolerance = 0.01;  // inches
constexpr double kRelativeTolerance = 1e-3;
constexpr double kSteepSlope = 10.0;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

struct tPosition {
  double ride, roll, steer;  // inches, degrees, rack travel in inches
};

// The positions each sample is solved at: coarse steps over the sweeps, and one that
// combines them.
std::vector<tPosition> Positions(const TSuspensionGeometryRecord& g) {
  std::vector<tPosition> positions{{0, 0, 0}};
  for (const double ride : {-3.0, -1.5, 1.5, 3.0}) positions.push_back({ride, 0, 0});
  for (const double roll : {-3.0, -1.5, 1.5, 3.0}) positions.push_back({0, roll, 0});
  if (!g.NoSteering_Type) {
    for (const double steer : {g.Steer_Start, 0.5 * g.Steer_Start, 0.5 * g.Steer_Finish, g.Steer_Finish})
      positions.push_back({0, 0, steer});
  }
  positions.push_back({1.5, -1.5, g.NoSteering_Type ? 0.0 : 0.5 * g.Steer_Finish});
  return positions;
}

std::string Where(const std::string& file, const tPosition& p) {
  return file + " at ride " + std::to_string(p.ride) + ", roll " + std::to_string(p.roll) + ", steer " +
         std::to_string(p.steer);
}

// A member between two numbered points whose length the solved linkage must keep.
struct tMember {
  const char* name;
  int from, to;
  bool (*has)(const TSuspensionGeometryRecord&);
};

bool Independent(const TSuspensionGeometryRecord& g) { return !g.RearAxle_Type; }
bool LowerArm(const TSuspensionGeometryRecord& g) {
  return Independent(g) && !g.MultiLinkStrut_Type && (!g.FiveLink_Type || g.FiveLinkLower_Type);
}
bool LowerLinks(const TSuspensionGeometryRecord& g) {
  return Independent(g) && (g.MultiLinkStrut_Type || (g.FiveLink_Type && !g.FiveLinkLower_Type));
}
bool UpperArm(const TSuspensionGeometryRecord& g) {
  return Independent(g) && !g.MacPherson_Type && (!g.FiveLink_Type || g.FiveLinkUpper_Type);
}
bool UpperLinks(const TSuspensionGeometryRecord& g) {
  return Independent(g) && !g.MacPherson_Type && g.FiveLink_Type && !g.FiveLinkUpper_Type;
}
// A tie rod or toe link from the rack or the chassis; one on an arm is checked on the arm.
bool TieRod(const TSuspensionGeometryRecord& g) {
  return Independent(g) && !g.DragLink_Type && g.SteerLink_Type <= 0 && g.Attach_Tierod == 1;
}
bool BellCrank(const TSuspensionGeometryRecord& g) { return g.Want_Shock_Pivot; }
bool Axle(const TSuspensionGeometryRecord& g) { return g.RearAxle_Type; }
// A torque arm's front end slides in its mount: the upper links are its triangle.
bool UpperAxleLinks(const TSuspensionGeometryRecord& g) { return g.RearAxle_Type && !g.TorqueArm_Type; }
bool Panhard(const TSuspensionGeometryRecord& g) { return g.RearAxle_Type && !g.WattsPivot_Type && !g.NoLateral_Type; }
bool Watts(const TSuspensionGeometryRecord& g) { return g.WattsPivot_Type; }

const tMember kMembers[] = {
    {"lower A-arm front leg", 1, 2, LowerArm},
    {"lower A-arm rear leg", 3, 2, LowerArm},
    {"front lower link", 1, 2, LowerLinks},
    {"rear lower link", 3, 73, LowerLinks},
    {"upper A-arm front leg", 4, 5, UpperArm},
    {"upper A-arm rear leg", 6, 5, UpperArm},
    {"front upper link", 4, 5, UpperLinks},
    {"rear upper link", 6, 74, UpperLinks},
    {"tie rod", 9, 8, TieRod},
    {"upright: lower joint to tie-rod end", 2, 8, Independent},
    {"upright: lower joint to hub", 2, 10, Independent},
    {"upright: tie-rod end to hub", 8, 10, Independent},
    {"push or pull rod", 31, 32, BellCrank},
    {"bell crank", 29, 31, BellCrank},
    {"lower link", 1, 5, Axle},
    {"upper link", 9, 8, UpperAxleLinks},
    {"Panhard rod", 72, 71, Panhard},
    {"right Watt's link", 31, 32, Watts},
    {"left Watt's link", 75, 76, Watts},
};

double Distance(const tGeoPoint& a, const tGeoPoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// A sample file opened as the program opens it, solved one position at a time.
class tSampleCar {
public:
  explicit tSampleCar(const std::string& path) : path_(path) {
    InstallSolver();
    unit_.Init(false);
    loaded_ = unit_.ReadGeometryFile(path, false);
  }
  ~tSampleCar() { unit_.Done(); }
  tSampleCar(const tSampleCar&) = delete;
  tSampleCar& operator=(const tSampleCar&) = delete;

  bool Loaded() const { return loaded_; }
  TSuspensionGeometryRecord& g() { return unit_.Geometry(); }

  // Solves the position as a single computation of the main window; false with the
  // reason when anything went wrong.
  bool Solve(const tPosition& p, double lengthUnit, double steerUnit, std::string& problem) {
    g().Current_Ride = p.ride * lengthUnit;
    g().Current_Roll = p.roll;
    g().SteerInput = p.steer * steerUnit;
    tComputeRequest request;
    request.nCompute = 1;
    unit_.ComputeSuspension(request);
    if (!script_->log.empty()) problem = "message: " + script_->Texts().front();
    else if (SolverState.ProblemFlag) problem = "problem flag";
    else if (g().ErrorCodeRight != 0 || g().ErrorCodeLeft != 0) problem = "error code";
    for (const std::string& line : g().tListProblem)
      if (problem.empty() && line.find("success") == std::string::npos && line.find("Ride is") == std::string::npos)
        problem = "problem: " + line;
    return problem.empty();
  }

private:
  platform::ScopedScriptedMessages script_;
  std::string path_;
  tGeometryUnit unit_;
  bool loaded_ = false;
};

t3Dpoint At(const t3Dpart& part, int local) {
  t3Dpoint p;
  part.GetPointLocation3(local, p);
  return p;
}

// A toe link whose inner end an arm carries: on the arm part itself (Attach_Tierod 2 or
// 3), or the fraction of a leg of an A-arm that the arm measured from the design
// (SteerLink_Type). The report lists the chassis' copy of T, so the arm is asked.
void ExpectToeLinkOnArmKeptItsLength(TSuspensionGeometryRecord& g, double lengthUnit, const std::string& where) {
  const bool onArm = !g.MacPherson_Type && (g.Attach_Tierod == 2 || g.Attach_Tierod == 3);
  if (!onArm && g.SteerLink_Type <= 0) return;
  const tKinematicModel& m = *g.Model;
  for (const bool right : {true, false}) {
    const int side = right ? 0 : kLeftTwinOffset;
    const t3Dpart& upright = *(right ? m.pUprightR : m.pUprightL);
    const bool upper = g.Attach_Tierod == 2 || g.SteerLink_Type == 4 || g.SteerLink_Type == 6;
    const t3Dpart& arm = *(upper ? (right ? m.pUpperR : m.pUpperL) : (right ? m.pLowerR : m.pLowerL));
    t3Dpoint inner;
    if (onArm) {
      inner = At(arm, upper ? 8 : 9);
    } else {
      // Arm locals: 0 and 1 the front and rear pivots, 2 the ball joint.
      const t3Dpoint pivot = At(arm, g.SteerLink_Type == 1 || g.SteerLink_Type == 4 ? 0 : 1), joint = At(arm, 2);
      const double f = right ? g.TieRodRatioRight : g.TieRodRatioLeft;
      inner = {joint.X + f * (pivot.X - joint.X), joint.Y + f * (pivot.Y - joint.Y), joint.Z + f * (pivot.Z - joint.Z), 0};
    }
    const t3Dpoint outer = At(upright, 4);
    const double placed = std::hypot(outer.X - inner.X, outer.Y - inner.Y, outer.Z - inner.Z);
    EXPECT_NEAR(placed, Distance(g.Points[9 + side], g.Points[8 + side]), kLengthTolerance * lengthUnit)
        << where << ": toe link on the arm" << (right ? " right" : " left");
  }
}

// The body where the position puts it, joints closed and members at their design
// lengths at the position just solved (lengths in the file's unit).
void ExpectClosedLinkage(tSampleCar& car, const tPosition& p, double lengthUnit, const std::string& where) {
  TSuspensionGeometryRecord& g = car.g();
  StoreComputedPoints(g, *g.Model);
  // The chassis rises by the ride and turns by the roll about the centre line: its
  // first point off the centre line shows it.
  int onChassis = 0;
  for (const int n : {1, 27, 61, 4})
    if (std::fabs(g.Points[n].Y) > 5.0 * lengthUnit && g.CurrentPointCount[n] > 0 && onChassis == 0) onChassis = n;
  ASSERT_NE(onChassis, 0) << where << ": no chassis point off the centre line";
  const double right = g.CurrentPoints[onChassis].Z - g.Points[onChassis].Z;
  const double left = g.CurrentPoints[onChassis + kLeftTwinOffset].Z - g.Points[onChassis + kLeftTwinOffset].Z;
  EXPECT_NEAR(0.5 * (right + left), p.ride * lengthUnit, 0.05 * lengthUnit) << where << ": ride";
  EXPECT_NEAR((left - right) / (2.0 * g.Points[onChassis].Y), std::sin(p.roll * kRadiansPerDegree), 0.005)
      << where << ": roll";
  for (int n = 1; n < kPointCount; ++n) {
    // A point a part overrules (the rack's moved tie-rod end) and the lower A-arm's
    // drawing point 1 are not joints. A multi-link strut's lower A-arm stays at its
    // design place (its two links are placed instead), yet the report lists it second.
    if (g.CurrentPointOverrule[n] || n == 81 || n == 181) continue;
    if (g.MultiLinkStrut_Type && n % kLeftTwinOffset >= 1 && n % kLeftTwinOffset <= 3) continue;
    // An axle carries its wheel's locked point N round as the wheel rolls; the contact
    // copy it also holds under N's number stays on the ground.
    if (g.RearAxle_Type && n % kLeftTwinOffset == 12) continue;
    // The axle carries the Watt's pivot's design point 29 whatever the pivot rides on.
    if (g.WattsPivot_Type && !g.WattsOnAxle_Type && n == 29) continue;
    EXPECT_LT(g.CurrentPointError[n], kJointTolerance * lengthUnit) << where << ": joint " << n;
  }
  int checked = 0;
  for (const tMember& member : kMembers) {
    if (!member.has(g)) continue;
    for (const int side : {0, kLeftTwinOffset}) {
      const int a = member.from + side, b = member.to + side;
      // A single member's points are right-numbered.
      if (side != 0 && (member.has == Panhard || member.has == Watts)) continue;
      if (g.CurrentPointCount[a] == 0 || g.CurrentPointCount[b] == 0) continue;
      ++checked;
      EXPECT_NEAR(Distance(g.CurrentPoints[a], g.CurrentPoints[b]), Distance(g.Points[a], g.Points[b]),
                  kLengthTolerance * lengthUnit)
          << where << ": " << member.name << (side ? " left" : " right");
    }
  }
  EXPECT_GE(checked, 3) << where << ": too few members to check";
  ExpectToeLinkOnArmKeptItsLength(g, lengthUnit, where);
}

// A steering input turns both wheels the same way: each side's toe steer has its own
// sign (toe-in positive), so a turn reads opposite.
void ExpectWheelsSteer(const std::vector<double>& results, const std::string& where) {
  constexpr std::size_t kToeSteerRight = 5, kToeSteerLeft = 6;
  EXPECT_GT(std::fabs(results[kToeSteerRight]), 1.0) << where << ": the right wheel steers";
  EXPECT_GT(std::fabs(results[kToeSteerLeft]), 1.0) << where << ": the left wheel steers";
  EXPECT_LT(results[kToeSteerRight] * results[kToeSteerLeft], 0.0) << where << ": both wheels steer one way";
}

// The results of a metric twin against those of its standard file at one position:
// angles and ratios alike, lengths converted, a value not computed not computed in
// either. A ratio far from 1 is a slope (a swing arm's incline): compared as the angle
// it gives, since near upright a slope's value means nothing.
void ExpectSameResults(const std::vector<double>& standard, const std::vector<double>& metric,
                       const std::string& where) {
  for (int k = 0; k < kResultVariableCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const std::string name = where + ": " + GetResultDataName(k);
    const bool standardValue = standard[i] != -99.0, metricValue = metric[i] != -99.0;
    EXPECT_EQ(standardValue, metricValue) << name;
    if (!standardValue || !metricValue) continue;
    const double expected = standard[i];
    switch (GetResultUnitCode(k, true, false)) {
      case kUnitAngle:
        EXPECT_NEAR(metric[i], expected, kAngleTolerance + kRelativeTolerance * std::fabs(expected)) << name;
        break;
      case kUnitRatio:
        if (std::fabs(expected) > kSteepSlope)
          EXPECT_NEAR(std::atan(metric[i]) / kRadiansPerDegree, std::atan(expected) / kRadiansPerDegree,
                      kAngleTolerance)
              << name;
        else
          EXPECT_NEAR(metric[i], expected, kRatioTolerance) << name;
        break;
      case kUnitLengthMetric:
        EXPECT_NEAR(metric[i] / kMillimetresPerInch, expected,
                    kTwinLengthTolerance + kRelativeTolerance * std::fabs(expected))
            << name;
        break;
      default: break;
    }
  }
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

TEST(SampleSolving, EveryDesignSolvesCleanlyOverItsSweepsWithRigidLengthsKept) {
  for (const tSampleDesign& design : SampleDesigns()) {
    tSampleCar car(SampleSourcePath(design.fileName));
    ASSERT_TRUE(car.Loaded()) << design.fileName;
    for (const tPosition& p : Positions(car.g())) {
      const std::string where = Where(design.fileName, p);
      std::string problem;
      EXPECT_TRUE(car.Solve(p, 1.0, 1.0, problem)) << where << ": " << problem;
      if (!problem.empty()) continue;
      ExpectClosedLinkage(car, p, 1.0, where);
      if (p.steer != 0.0) ExpectWheelsSteer(car.g().Results_Vector, where);
    }
  }
}

TEST(SampleSolving, MetricTwinsBesideTheProgramSolveToTheSameAnglesAndLengths) {
  const std::string folder = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  int twins = 0;
  for (const tSampleName& twin : MetricTwins()) {
    const auto design = std::find_if(SampleDesigns().begin(), SampleDesigns().end(),
                                     [&](const tSampleDesign& d) { return Lower(d.fileName) == Lower(twin.Standard); });
    if (design == SampleDesigns().end()) continue;  // a design not authored is reported by the tables' test
    ++twins;
    // The standard file first, at all positions: the solver keeps program-wide state of a
    // Watt's linkage between the files it computes.
    std::vector<tPosition> positions;
    std::vector<std::vector<double>> expected;
    bool pitmanArm = false;
    {
      tSampleCar standard(SampleSourcePath(design->fileName));
      ASSERT_TRUE(standard.Loaded()) << design->fileName;
      positions = Positions(standard.g());
      pitmanArm = standard.g().PitmanArm_Type;
      for (const tPosition& p : positions) {
        std::string problem;
        ASSERT_TRUE(standard.Solve(p, 1.0, 1.0, problem)) << Where(design->fileName, p) << ": " << problem;
        expected.push_back(standard.g().Results_Vector);
      }
    }
    tSampleCar metric(FindSampleFile(folder, twin.Metric));
    ASSERT_TRUE(metric.Loaded()) << twin.Metric;
    EXPECT_TRUE(metric.g().Metric_Units) << twin.Metric;
    // A pitman arm's steering input is its turn in degrees; a rack's or a drag link's is a length.
    const double steerUnit = pitmanArm ? 1.0 : kMillimetresPerInch;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const tPosition& p = positions[i];
      const std::string where = Where(twin.Metric, p);
      std::string problem;
      EXPECT_TRUE(metric.Solve(p, kMillimetresPerInch, steerUnit, problem)) << where << ": " << problem;
      if (!problem.empty()) continue;
      ExpectClosedLinkage(metric, p, kMillimetresPerInch, where);
      ExpectSameResults(expected[i], metric.g().Results_Vector, where);
    }
  }
  EXPECT_GT(twins, 0);
}
