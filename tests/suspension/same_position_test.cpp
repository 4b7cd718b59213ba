// A result is a function of the position: one car of every kind of suspension among the
// samples (and its metric twin) solves a few positions of its travel on a fresh file and
// again after a Compute at the far end of the travel, and stores the same value in every
// slot, or no value in both; a sweep run again on one worker stores what it stored the
// first time. A design no position can take is said once and stores no value.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/sweep_options.h"
#include "sample_kinds.h"

using namespace solver_testing;

namespace {

constexpr double kNoValue = -99.0;

// A position of the travel (inches and degrees) and the far end computed before it.
struct tTravelCase {
  const char* name;
  double ride, roll;
  double farRide, farRoll;
};
// At roll 0 the links of a four-link axle without a lateral link are parallel in plan.
const tTravelCase kCases[] = {
    {"full droop after full bump", -3.0, 0.0, 3.0, 0.0},
    {"full bump after full droop", 3.0, 0.0, -3.0, 0.0},
    {"level after roll", 0.0, 0.0, 0.0, -3.0},
};

std::vector<double> Computed(tSolvedCar& car, double ride, double roll) {
  TSuspensionGeometryRecord& g = car.g();
  g.Current_Ride = ride * Inch(g), g.Current_Roll = roll;
  car.Compute(1);
  return g.Results_Vector;
}

// Equal to the solver's accuracy (rates and the Ackermann percentage of nearly straight
// wheels magnify its last digits), or no value in both.
int Differing(const std::vector<double>& fresh, const std::vector<double>& after, const std::string& where) {
  int differing = 0;
  for (std::size_t k = 0; k < fresh.size() && k < after.size(); ++k) {
    const double a = fresh[k], b = after[k];
    const bool same = a == kNoValue || b == kNoValue ? a == b : std::fabs(a - b) <= 1e-5 * std::max(1.0, std::fabs(a));
    if (!same && ++differing <= 3) ADD_FAILURE() << where << ", slot " << k << ": " << a << " fresh, " << b << " after";
  }
  return differing;
}

}  // namespace

TEST(SamePosition, EverySampleKindGivesThePositionsOwnNumbersWhateverWasComputedBefore) {
  const std::vector<tSampleCar> cars = OneCarOfEachKind();
  ASSERT_GE(cars.size(), 40u);
  for (const tSampleCar& sample : cars) {
    tSolvedCar after(sample.File, kProgramFolder);
    for (const tTravelCase& c : kCases) {
      const std::string where = sample.File + ", " + c.name;
      tSolvedCar fresh(sample.File, kProgramFolder);
      const std::vector<double> own = Computed(fresh, c.ride, c.roll);
      Computed(after, c.farRide, c.farRoll);
      EXPECT_EQ(Differing(own, Computed(after, c.ride, c.roll), where), 0) << where;
    }
  }
}

// The Watt's bar's search starts where the position before left the bar: the sweep that
// ends at full bump must not keep the same sweep from starting at full droop.
TEST(SamePosition, ARideSweepOfAWattsAxleRunAgainOnOneWorkerStoresTheSame) {
  SweepOptions.Workers = 1;
  for (const char* file : {"WattsChassisHorizDemo.gem", "WattsChassisHorizDemoMetric.gem"}) {
    SCOPED_TRACE(file);
    tSolvedCar car(file, kProgramFolder);
    TSuspensionGeometryRecord& g = car.g();
    g.Ride_Start = -3.0 * Inch(g), g.Ride_Finish = 3.0 * Inch(g), g.Ride_Delta = 1.5 * Inch(g);
    std::vector<std::vector<double>> runs[2];
    for (auto& run : runs) {
      car.Compute(2);
      for (int p = 0; p < car.StoredPositions(); ++p) run.push_back(car.Stored(p));
    }
    EXPECT_TRUE(car.script->log.empty()) << car.script->Texts().front();
    ASSERT_EQ(runs[0].size(), 5u);
    ASSERT_EQ(runs[1].size(), runs[0].size());
    EXPECT_NE(runs[0][0][9], kNoValue) << "full droop is solved";
    for (std::size_t p = 0; p < runs[0].size(); ++p)
      EXPECT_EQ(Differing(runs[0][p], runs[1][p], "position " + std::to_string(p)), 0);
  }
}

// Designs no position can take: each computation says so once and stores no value but
// the position's own.
TEST(SamePosition, ADesignNoPositionCanTakeIsSaidOnceAndStoresNoValue) {
  const struct {
    const char* name;
    const char* file;
    void (*edit)(TSuspensionGeometryRecord&);
  } designs[] = {
      {"a Watt's bar of no length", "WattsChassisDemo.gem",
       [](TSuspensionGeometryRecord& g) { g.Points[75] = g.Points[31]; }},
      // Without a lateral link nothing then holds the axle sideways.
      {"four links all parallel in plan", "FourLinkNoLatDemo.gem",
       [](TSuspensionGeometryRecord& g) {
         for (const int side : {0, 100}) {
           g.Points[static_cast<std::size_t>(1 + side)].Y = g.Points[static_cast<std::size_t>(5 + side)].Y;
           g.Points[static_cast<std::size_t>(9 + side)].Y = g.Points[static_cast<std::size_t>(8 + side)].Y;
         }
       }},
  };
  for (const auto& design : designs) {
    SCOPED_TRACE(design.name);
    tSolvedCar car(design.file, kProgramFolder);
    design.edit(car.g());
    car.unit.DudiForRecompute();
    for (const double ride : {0.0, 1.0}) {
      car.script->log.clear();
      const std::vector<double> stored = Computed(car, ride, 0.0);
      EXPECT_EQ(car.script->log.size(), 1u);
      for (std::size_t k = 3; k < stored.size(); ++k) EXPECT_EQ(stored[k], kNoValue) << k;
    }
  }
}
