// The force command against the work principle, on every sample car: the force the chain
// hands to a corner's spring (or rod) and to an axle's springs is the one whose work
// balances the load's over the car's own motions, taken from two solves a small ride (and
// roll) apart; and a symmetric car under a centred vertical load loads its two sides alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/program_options.h"
#include "geometry/display_options.h"
#include "solver_fixture.h"

using solver_testing::tSolvedCar;

namespace {

std::vector<std::string> SampleCars() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(ZARIRIZ_SAMPLES_SOURCE)) {
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    if (extension == ".gem") files.push_back(entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

constexpr double kLoad = 1000.0;
constexpr double kStep = 0.01;  // half the ride between the two solves

t3Dpoint At(const tPartSlot& part, int n) {
  t3Dpoint p;
  part->GetPointLocation3(n, p);
  return p;
}
t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }
double Dot(const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
double Length(const t3Dpoint& a) { return std::sqrt(Dot(a, a)); }

// What a side's work reads at a solved position, every place taken from the chassis'
// centre of gravity (the body only rises and falls in a ride).
struct tSideMotion {
  double ContactZ = 0;       // the tire contact
  double SpringLength = 0;   // between the spring's two ends
  t3Dpoint RodW, RodM;       // the rod's ends, on the suspension and on the crank
};

struct tMotion {
  tSideMotion Side[2];
};

tMotion MotionOf(TSuspensionGeometryRecord& g) {
  tMotion m;
  const tKinematicModel& model = *g.Model;
  const t3Dpoint cg = At(model.pChassisR, 20);
  for (const bool right : {true, false}) {
    tSideMotion& s = m.Side[right ? 0 : 1];
    const tGeoPoint& contact = right ? g.RightContactPoint : g.LeftContactPoint;
    s.ContactZ = contact.Z - cg.Z;
    if (const tPartSlot& spring = right ? model.pSpringR : model.pSpringL)
      s.SpringLength = Length(Minus(At(spring, 0), At(spring, 1)));
    if (const tPartSlot& rod = right ? model.pRodR : model.pRodL) {
      s.RodM = Minus(At(rod, 0), cg);
      s.RodW = Minus(At(rod, 1), cg);
    }
  }
  return m;
}

// The force command's listing, read back: the last force listed for each of a problem's
// links, by problem and link name.
using tListed = std::map<std::string, std::map<std::string, double>>;
tListed ListedForces(const std::vector<std::string>& listing) {
  tListed listed;
  std::string problem;
  for (const std::string& line : listing) {
    if (line.starts_with("t3Dforces: ")) {
      problem = line.substr(11);
      continue;
    }
    if (line.size() != 20 || problem.empty()) continue;
    std::istringstream number(line.substr(10));
    double value = 0;
    if (!(number >> value)) continue;
    std::string name = line.substr(0, 10);
    name.erase(name.find_last_not_of(' ') + 1);
    listed[problem][name] = value;
  }
  return listed;
}

// The force command run at the position solved last, on both sides, every member marked,
// with a vertical 1000 at each tire contact (the springs problem).
tListed RunForceCommand(tSolvedCar& car) {
  ProgramOptions.ShowForces_Sides = 3;
  DisplayOptions.ShowForces_Member.fill(true);
  DisplayOptions.ShowForces_Input = {0, 0, kLoad, 0, 0, 0};
  car.g().tListForcces.clear();
  car.unit.ComputeForces(nullptr);
  DisplayOptions.Reset();
  ProgramOptions.ShowForces_Sides = 0;
  return ListedForces(car.g().tListForcces);
}

// The force the side's chain hands to its spring (or, without a crank behind it, to its
// rod), from the member listed last of the chain, and whether it is the rod's.
struct tChainEnd {
  double Force = 0;
  bool Rod = false;
};
std::optional<tChainEnd> ChainEnd(const tListed& listed, bool right) {
  const std::string side = right ? " Right" : " Left";
  for (const char* member : {"BellCrank", "Lower Arm", "Upper Arm", "Upright"}) {
    const auto problem = listed.find(member + side);
    if (problem == listed.end()) continue;
    for (const char* link : {"V to U", "Spring", "Pivot Rod", "PivotRod"})
      if (const auto found = problem->second.find(link); found != problem->second.end())
        return tChainEnd{found->second, std::string(link).find("Rod") != std::string::npos};
  }
  return std::nullopt;
}

// The solved place, on the chassis, of the axle's point that stood at the centre of
// gravity at the solve `at`, carried rigidly with the right half of the axle from there
// to the solve `to` (taken apart as they are: each reads its own model).
struct tAxleFrame {
  t3Dpoint Origin, Axis[3];
};
tAxleFrame AxleFrame(TSuspensionGeometryRecord& g) {
  const tKinematicModel& m = *g.Model;
  const t3Dpoint cg = At(m.pChassisR, 20);
  const t3Dpoint E = Minus(At(m.pRearaxleR, 0), cg), S = Minus(At(m.pRearaxleR, 1), cg),
                 H = Minus(At(m.pRearaxleR, 3), cg);
  const auto unit = [](const t3Dpoint& v) {
    const double n = Length(v);
    return t3Dpoint{v.X / n, v.Y / n, v.Z / n, 0};
  };
  const auto cross = [](const t3Dpoint& a, const t3Dpoint& b) {
    return t3Dpoint{a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X, 0};
  };
  const t3Dpoint e1 = unit(Minus(S, E)), e3 = unit(cross(e1, Minus(H, E)));
  return {E, {e1, cross(e3, e1), e3}};
}
// The centre of gravity's place (0 on the chassis at `at`) in the axle's frame there, and
// that material point's place in another frame.
std::array<double, 3> InFrame(const tAxleFrame& at) {
  const t3Dpoint r = Minus({0, 0, 0, 0}, at.Origin);
  return {Dot(r, at.Axis[0]), Dot(r, at.Axis[1]), Dot(r, at.Axis[2])};
}
double HeightIn(const tAxleFrame& f, const std::array<double, 3>& c) {
  return f.Origin.Z + c[0] * f.Axis[0].Z + c[1] * f.Axis[1].Z + c[2] * f.Axis[2].Z;
}

// A car whose left side is its right side's mirror, with its centre of gravity on the
// centre line (the files keep both sides' points as the right side's).
bool Symmetric(const TSuspensionGeometryRecord& g) {
  for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 27, 28, 29, 30, 31, 32, 55, 73, 74}) {
    const tGeoPoint &r = g.Points[static_cast<std::size_t>(n)], &l = g.Points[static_cast<std::size_t>(n + 100)];
    if (r.X != l.X || r.Y != l.Y || r.Z != l.Z) return false;
  }
  return g.Points[kForceCenterOfGravity].Y == 0.0 && g.Tire_Diameter_Loaded == g.Tire_Diameter_Unload &&
         g.RightSpring.SimpleRate == g.LeftSpring.SimpleRate;
}

}  // namespace

// A corner's load W at its contact, carried by its spring of force F, does work that the
// spring's takes up over the corner's one motion: W dz = F dL, dz the contact's rise on the
// chassis and dL the spring's stretch (for a rod, its W end's move along it).
TEST(MemberForcesWork, EveryCornersSpringForceIsTheWorkOfItsLoad) {
  int corners = 0;
  for (const std::string& file : SampleCars()) {
    for (const double ride : {0.0, -1.0}) {
      tSolvedCar car(file, ZARIRIZ_SAMPLES_SOURCE);
      auto& g = car.g();
      if (g.RearAxle_Type) break;
      car.Solve(ride - kStep, 0, 0);
      const tMotion low = MotionOf(g);
      car.Solve(ride + kStep, 0, 0);
      const tMotion high = MotionOf(g);
      car.Solve(ride, 0, 0);
      const tMotion at = MotionOf(g);
      const tListed listed = RunForceCommand(car);
      for (const bool right : {true, false}) {
        const std::string where = file + " ride " + std::to_string(ride) + (right ? " right" : " left");
        const std::optional<tChainEnd> end = ChainEnd(listed, right);
        if (!g.Want_Spring) {
          // No spring, no figure of one.
          EXPECT_FALSE(end && !end->Rod) << where;
          continue;
        }
        ASSERT_TRUE(end) << where;
        const int s = right ? 0 : 1;
        const double dz = high.Side[s].ContactZ - low.Side[s].ContactZ;
        double dl = high.Side[s].SpringLength - low.Side[s].SpringLength;
        if (end->Rod) {
          const t3Dpoint along = Minus(at.Side[s].RodW, at.Side[s].RodM);
          dl = Dot(Minus(high.Side[s].RodW, low.Side[s].RodW), along) / Length(along);
        }
        ASSERT_GT(std::fabs(dl), 1e-6) << where;
        EXPECT_NEAR(end->Force, kLoad * dz / dl, 0.01) << where;
        ++corners;
      }
    }
  }
  EXPECT_GT(corners, 100);
}

// A layout the statics can not answer (here the lower arm's two legs on one line) is said
// once for each side and leaves no figure: neither the upright's nor one handed down the
// chain from it.
TEST(MemberForcesWork, ASingularCornerIsSaidOnceAndGivesNoFigure) {
  for (const char* file : {"SteerLinkUpperForwardDemo.gem", "HarmDemo.GEM", "CoilDemo.gem"}) {
    tSolvedCar car(file, ZARIRIZ_SAMPLES_SOURCE);
    auto& g = car.g();
    car.Solve(0, 0, 0);
    for (const int side : {0, kLeftTwinOffset}) {
      const tGeoPoint A = g.CurrentPoints[static_cast<std::size_t>(1 + side)];
      const tGeoPoint B = g.CurrentPoints[static_cast<std::size_t>(2 + side)];
      g.CurrentPoints[static_cast<std::size_t>(3 + side)] = {2 * A.X - B.X, 2 * A.Y - B.Y, 2 * A.Z - B.Z};
    }
    car.script->log.clear();
    const tListed listed = RunForceCommand(car);
    const std::vector<std::string> shown = car.script->Messages();
    for (const bool right : {true, false}) {
      // One solve's report (its pivot and its singular matrix), not a second one after it.
      const std::string upright = std::string("locate the Upright ") + (right ? "Right" : "Left");
      EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                              [&](const std::string& text) { return text.find(upright) != std::string::npos; }),
                2)
          << file << ::testing::PrintToString(shown);
      EXPECT_FALSE(ChainEnd(listed, right)) << file;
      for (const auto& [problem, links] : listed)
        for (const auto& [name, force] : links) EXPECT_EQ(force, 0.0) << file << " " << problem << " " << name;
    }
  }
}


// An axle's load at the centre of gravity does the work its two springs take up as the
// axle rises on its links: W dz = F_R dL_R + F_L dL_L, dz the rise of the axle's point at
// the centre of gravity (which swings with the axle's pitch), on every symmetric axle
// (whose ride does not twist it) that is one rigid member (a bending axle is not).
TEST(MemberForcesWork, EveryAxlesSpringForcesDoTheWorkOfItsLoad) {
  int axles = 0;
  for (const std::string& file : SampleCars()) {
    for (const double ride : {0.0, -1.0}) {
      tSolvedCar car(file, ZARIRIZ_SAMPLES_SOURCE);
      auto& g = car.g();
      if (!g.RearAxle_Type || g.WattsPivot_Type || g.BendAxle_Type || !Symmetric(g)) break;
      car.Solve(ride, 0, 0);
      const tAxleFrame at = AxleFrame(g);
      const tListed listed = RunForceCommand(car);
      const std::string problem = g.NoLateral_Type ? "NoLateral" : g.TwistAxle_Type ? "TruckArm" : "Rearaxle";
      if (!listed.contains(problem) || !listed.at(problem).contains("Right V-U")) continue;  // singular: said
      const std::array<double, 3> cg = InFrame(at);
      car.Solve(ride - kStep, 0, 0);
      const double lowZ = HeightIn(AxleFrame(g), cg);
      const tMotion low = MotionOf(g);
      car.Solve(ride + kStep, 0, 0);
      const double highZ = HeightIn(AxleFrame(g), cg);
      const tMotion high = MotionOf(g);
      const double dR = high.Side[0].SpringLength - low.Side[0].SpringLength;
      const double dL = high.Side[1].SpringLength - low.Side[1].SpringLength;
      const auto& forces = listed.at(problem);
      EXPECT_NEAR(forces.at("Right V-U") * dR + forces.at("Left V-U") * dL, kLoad * (highZ - lowZ), 0.01)
          << file << " ride " << ride;
      ++axles;
    }
  }
  EXPECT_GT(axles, 10);
}

// Every symmetric car under a vertical load at each contact (a corner) or at the centre
// of gravity (an axle) loads its two sides alike, member by member (a link along Y points
// the other way on the other side). A Panhard rod shifts its axle sideways as it rises:
// springs that lean across the car then take shares of their own, so an axle counts as
// symmetric with its springs in fore-aft planes, at a position that mirrors, and as one
// rigid member (not a bending axle).
TEST(MemberForcesWork, EverySymmetricCarSharesACentredLoadAlike) {
  int cars = 0;
  for (const std::string& file : SampleCars()) {
    for (const double ride : {0.0, -1.0}) {
      tSolvedCar car(file, ZARIRIZ_SAMPLES_SOURCE);
      auto& g = car.g();
      if (!Symmetric(g) || (g.RearAxle_Type && (g.BendAxle_Type || g.Points[27].Y != g.Points[28].Y))) break;
      car.Solve(ride, 0, 0);
      const std::string where = file + " ride " + std::to_string(ride);
      bool mirrored = true;
      for (const int n : {1, 2, 3, 4, 5, 6, 8, 9, 13, 27, 28}) {
        const tGeoPoint &r = g.CurrentPoints[static_cast<std::size_t>(n)], &l = g.CurrentPoints[static_cast<std::size_t>(n + 100)];
        mirrored = mirrored && std::fabs(r.X - l.X) < 1e-6 && std::fabs(r.Y + l.Y) < 1e-6 && std::fabs(r.Z - l.Z) < 1e-6;
      }
      if (!mirrored) continue;  // a Panhard rod has shifted the axle: no mirror image
      const tListed listed = RunForceCommand(car);
      for (const auto& [problem, links] : listed) {
        if (problem.ends_with(" Right")) {
          const auto left = listed.find(problem.substr(0, problem.size() - 6) + " Left");
          ASSERT_NE(left, listed.end()) << where << " " << problem;
          for (const auto& [name, force] : links)
            EXPECT_NEAR(std::fabs(force), std::fabs(left->second.at(name)), 0.002) << where << " " << problem << " " << name;
        }
        if (links.contains("Right V-U")) {
          EXPECT_NEAR(links.at("Right V-U"), links.at("Left V-U"), 0.002) << where << " " << problem;
        }
      }
      ++cars;
    }
  }
  EXPECT_GT(cars, 40);
}

// An axle whose links the statics can not tell apart (one upper link on the centre line
// taken for both, a torque tube) and a kind whose forces are not defined: said once, and
// no figure listed.
TEST(MemberForcesWork, AnAxleWithoutForcesIsSaidOnceAndGivesNoFigure) {
  const struct {
    const char* file;
    const char* said;  // in one message
    int times;         // the messages in all: a singular solve shows its matrix after it
  } cases[] = {{"ThreeLinkRearDemo.gem", "attempting to locate the Rearaxle", 2},
               {"TorqueTubeDemo.gem", "attempting to locate the Rearaxle", 2},
               {"WattsOnAxleDemo.gem", "Can not compute forces for Watts-link rear suspensions yet.", 1}};
  for (const auto& c : cases) {
    tSolvedCar car(c.file, ZARIRIZ_SAMPLES_SOURCE);
    car.Solve(0, 0, 0);
    car.script->log.clear();
    const tListed listed = RunForceCommand(car);
    const std::vector<std::string> shown = car.script->Messages();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [&](const std::string& text) { return text.find(c.said) != std::string::npos; }),
              1)
        << c.file << ::testing::PrintToString(shown);
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(c.times)) << c.file;
    EXPECT_TRUE(listed.empty()) << c.file;
  }
}
