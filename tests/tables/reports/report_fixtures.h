#pragma once
// What the report tests share: records whose solved model holds only the figures, parts
// and values a report reads (placed where a case puts them), result vectors stored as a
// computation stores them, and the double A-arm test car solved by the kinematic solver.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "body/rigid_part.h"
#include "body/values_store.h"
#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"
#include "suspension/solver_model.h"
#include "suspension/unit_computation.h"
#include "tests/support/text_numbers.h"

namespace report_testing {

using tPoints = std::initializer_list<std::pair<int, t3Dpoint>>;

// A part whose local points 0 to `last` stand where given (the others at the origin).
inline std::unique_ptr<t3Dpart> Part(const char* name, int last, tPoints points) {
  auto part = std::make_unique<t3Dpart>();
  part->Init(name, 1, last);
  std::map<int, t3Dpoint> at;
  for (const auto& [n, p] : points) at[n] = p;
  for (int n = 0; n <= last; ++n) {
    const t3Dpoint p = at.contains(n) ? at[n] : t3Dpoint{};
    part->DefineLocalPoint(n, p.X, p.Y, p.Z);
  }
  return part;
}

// Gives a record whose solved points a test placed by hand an empty solved model with its
// values store and a results store: it reads as computed, both corners closed.
inline void GiveSolvedModel(TSuspensionGeometryRecord& g) {
  g.Model = std::make_shared<tKinematicModel>();
  g.Model->pValues = std::make_unique<t3Dvalues>();
  g.Model->pValues->Init("Values", 100);
  MakeResultsStore(g);
}

// A record named `name` with an empty solved model, its values store and a results store.
inline TSuspensionGeometryRecord ModelRecord(const std::string& name = "Case.gem") {
  TSuspensionGeometryRecord g;
  g.Suspension_File_Name = name;
  GiveSolvedModel(g);
  return g;
}

// A values-store entry with two values, as the corner model stores its rates.
inline void AddValue(TSuspensionGeometryRecord& g, const std::string& label, double first, double second) {
  g.Model->pValues->StoreValue(label, 2, 0, 0, 0, first, second, 0, 0);
}

// A result vector: the named variables as given, every other one -99 (not computed) but
// the cambers (3 and 4), 0 unless given: a corner that did not close leaves its camber
// the mark, so a vector without them would be one of two open corners.
inline void StoreVector(TSuspensionGeometryRecord& g, std::initializer_list<std::pair<int, double>> values) {
  std::vector<double> v(static_cast<std::size_t>(kResultsVectorLast + 1), -99.0);
  v[3] = v[4] = 0.0;
  for (const auto& [k, value] : values) v[static_cast<std::size_t>(k)] = value;
  g.tResults->StoreNextVector(v);
}

inline void SetPoint(tGeoPoint& p, double x, double y, double z) { p = {x, y, z}; }

// The lines of a report that follow its line `start` (the first one beginning with it).
inline std::vector<std::string> LinesAfter(const std::vector<std::string>& lines, const std::string& start,
                                           std::size_t count) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].starts_with(start)) {
      const std::size_t end = std::min(lines.size(), i + 1 + count);
      return {lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, lines.begin() + static_cast<std::ptrdiff_t>(end)};
    }
  ADD_FAILURE() << "no line begins with " << start;
  return {};
}

// The first line that begins with the text; empty (and a failure) when there is none.
inline std::string LineStarting(const std::vector<std::string>& lines, const std::string& start, int which = 1) {
  for (const std::string& line : lines)
    if (line.starts_with(start) && --which == 0) return line;
  ADD_FAILURE() << "no line begins with " << start;
  return "";
}

// The reals of a report line, in order (its words that read as numbers).
inline std::vector<double> Numbers(const std::string& line) { return testing_support::NumbersIn(line); }

// No value of the lines is infinite or not a number.
inline bool AllFinite(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    for (const char* bad : {"nan", "NAN", "inf", "INF"})
      if (line.find(bad) != std::string::npos) return false;
  return true;
}

// The folder of the sample cars (a drag link, a five-link, a multi-link strut).
inline std::string SampleFolder() { return ZARIRIZ_SAMPLES_SOURCE; }

// The double A-arm test car (or another file of a folder) read as the program reads it
// and solved by the kinematic solver: at one ride, or at two rides one after the other
// (the results store keeps both).
class tSolvedTestCar {
public:
  explicit tSolvedTestCar(const std::string& file = "double_aarm_front.gem",
                          const std::string& folder = std::string(ZARIRIZ_TEST_DATA) + "/geometry") {
    InstallSolver();
    unit.Init(false);
    EXPECT_TRUE(unit.ReadGeometryFile(folder + "/" + file, false)) << file;
  }
  ~tSolvedTestCar() { unit.Done(); }
  tSolvedTestCar(const tSolvedTestCar&) = delete;
  tSolvedTestCar& operator=(const tSolvedTestCar&) = delete;

  TSuspensionGeometryRecord& g() { return unit.Geometry(); }

  // A ride sweep from `first` to `last` in one step (one position when they are equal),
  // at the given roll and steer.
  void Compute(double first, double last, double roll = 0.0, double steer = 0.0) {
    auto& r = g();
    r.Ride_Start = first, r.Ride_Finish = last, r.Ride_Delta = last == first ? 1.0 : std::fabs(last - first);
    r.Roll_Value = roll, r.Steer_Value = steer;
    tComputeRequest request;
    request.nCompute = 2;
    unit.ComputeSuspension(request);
  }

  // Tilts both upper arms' pivot axes in the side view, the front pivot up and the rear
  // one down by `rise`, before the first computation: the arms' traces then meet behind
  // the wheel, where an anti-dive geometry has its side-view instant centre.
  void TiltUpperArms(double rise) {
    for (int n : {4, 104}) g().Points[n].Z += rise;
    for (int n : {6, 106}) g().Points[n].Z -= rise;
  }

  platform::ScopedScriptedMessages script;
  tGeometryUnit unit;
};

}  // namespace report_testing
