#pragma once
// The sample cars by the kind of suspension the solver reads in them (the options that
// pick its corner, axle and member solutions), each with its metric twin where the
// sample tables give it one. The samples are the files the build places beside the
// program, so the twins are the program's own conversions.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "geometry/geometry_record.h"
#include "geometry/sample_files.h"
#include "solver_fixture.h"

namespace solver_testing {

inline const std::string kProgramFolder = ZARIRIZ_PROGRAM_FOLDER;

// What picks the solutions of a car: the layout of its corners or axle, its steering,
// and how its springs are worked.
inline std::string KindOf(const TSuspensionGeometryRecord& g) {
  const bool flags[] = {g.RearAxle_Type,    g.Truckarm_Type,     g.WattsPivot_Type,     g.WattsOnAxle_Type,
                        g.TwistAxle_Type,   g.NoLateral_Type,    g.BendAxle_Type,       g.TorqueArm_Type,
                        g.SolidAxle_Steer,  g.MacPherson_Type,   g.MultiLinkStrut_Type, g.DragLink_Type,
                        g.PitmanArm_Type,   g.FiveLink_Type,     g.FiveLinkUpper_Type,  g.FiveLinkLower_Type,
                        g.TrailingArm_Type, g.TrailingLink_Type, g.Want_Shock_Pivot,    g.Want_Monoshock};
  std::string kind;
  for (const bool flag : flags) kind += flag ? '1' : '0';
  // A Watt's bar turns about an axis along X or along Z, which its solution follows.
  if (g.WattsPivot_Type) {
    const tGeoPoint &p = g.Points[29], &q = g.Points[30];
    kind += std::fabs(p.X - q.X) > std::fabs(p.Z - q.Z) ? " axis X" : " axis Z";
  }
  return kind + " tie " + std::to_string(g.Attach_Tierod) + " rod " +
         std::to_string(g.Want_Shock_Pivot || g.Want_Monoshock ? g.Attach_Push_Pull : 0);
}

inline bool RodWorked(const TSuspensionGeometryRecord& g) { return g.Want_Shock_Pivot || g.Want_Monoshock; }

// The sample's file name as it lies beside the program.
inline std::string SampleFile(const std::string& name) {
  return std::filesystem::path(FindSampleFile(kProgramFolder + "/", name)).filename().string();
}

struct tSampleCar {
  std::string File;  // in the program's folder
  std::string Kind;
  bool RodWorked = false;
  bool Metric = false;
};

// Every standard sample geometry beside the program, read once, with its metric twin
// after it (the same kind).
inline const std::vector<tSampleCar>& SampleCars() {
  static const std::vector<tSampleCar> cars = [] {
    // Each twin's file and its standard file, looked up once.
    std::vector<std::pair<std::string, std::string>> twins;
    for (const tSampleName& t : MetricTwins()) twins.emplace_back(SampleFile(t.Standard), SampleFile(t.Metric));
    std::vector<tSampleCar> found;
    for (const std::string& name : SampleFileNames()) {
      const std::string file = SampleFile(name);
      const std::string extension = std::filesystem::path(file).extension().string();
      if (extension != ".gem" && extension != ".GEM") continue;
      if (!std::filesystem::exists(kProgramFolder + "/" + file)) continue;
      // Twins come with their standard file.
      if (std::any_of(twins.begin(), twins.end(), [&](const auto& t) { return t.second == file; })) continue;
      tSolvedCar car(file, kProgramFolder);
      if (car.g().Metric_Units) continue;
      const tSampleCar standard{file, KindOf(car.g()), RodWorked(car.g()), false};
      found.push_back(standard);
      for (const auto& [twinStandard, metric] : twins)
        if (twinStandard == file) found.push_back({metric, standard.Kind, standard.RodWorked, true});
    }
    return found;
  }();
  return cars;
}

// The first sample of each kind, with its twin.
inline std::vector<tSampleCar> OneCarOfEachKind() {
  std::vector<tSampleCar> chosen;
  std::vector<std::string> kinds;
  for (const tSampleCar& car : SampleCars()) {
    const bool seen = std::find(kinds.begin(), kinds.end(), car.Kind) != kinds.end();
    if (!car.Metric && seen) continue;
    if (car.Metric && (chosen.empty() || chosen.back().Metric || chosen.back().Kind != car.Kind)) continue;
    if (!car.Metric && !std::filesystem::exists(kProgramFolder + "/" + car.File)) continue;
    if (!car.Metric) kinds.push_back(car.Kind);
    chosen.push_back(car);
  }
  return chosen;
}

// The length of a file's inch in its own units.
inline double Inch(const TSuspensionGeometryRecord& g) { return g.Metric_Units ? 25.4 : 1.0; }

}  // namespace solver_testing
