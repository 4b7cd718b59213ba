// A developer's guard for speed work on the solver: computes every test car in single,
// ride, roll, steer and rate runs and writes every stored value (17 digits), every list
// the run leaves and every message it shows. Two dumps taken before and after a change
// that should not move a result must compare equal byte for byte. Each run also writes
// the values the views show of its last position. The long ride sweep of the double
// A-arm car (the benchmark's) is written too, on the workers given (default: every one).
//
//   dump_solved_values [workers] > before.txt   (then again after the change, and diff)

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "body/values_store.h"
#include "core/data_array.h"
#include "core/sweep_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"
#include "suspension/solver_model.h"
#include "suspension/unit_computation.h"

namespace {

const char* const kCars[] = {"double_aarm_front.gem", "pushrod_front.gem",      "macpherson_front.gem",
                             "four_link_panhard_rear.gem", "watts_link_rear.gem", "demo88.gem",
                             "demo89.gem"};
const int kCases[] = {1, 2, 3, 4, 31};

void DumpList(const char* name, const std::vector<std::string>& lines) {
  std::printf("  %s (%zu)\n", name, lines.size());
  for (const std::string& line : lines) std::printf("    %s\n", line.c_str());
}

void DumpShownValues(const TSuspensionGeometryRecord& g) {
  if (!g.Model || !g.Model->pValues) return;
  const t3Dvalues& values = *g.Model->pValues;
  std::printf("  shown values (%d)\n", values.NumberValues + 1);
  for (int k = 0; k <= values.NumberValues; ++k) {
    const t3Dvalue& v = values.Values[static_cast<std::size_t>(k)];
    std::printf("    %s %d %.17g %.17g %.17g at %.17g %.17g %.17g\n", v.Label.c_str(), v.n, v.Value1, v.Value2,
                v.Value3, v.LocateX, v.LocateY, v.LocateZ);
  }
}

void DumpRun(const char* car, int nCompute, int positions = 0) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  unit.Init(false);
  if (!unit.ReadGeometryFile(std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + car, false)) {
    std::printf("%s: not read\n", car);
    return;
  }
  TSuspensionGeometryRecord& g = unit.Geometry();
  // Short sweeps over each car's own span keep the dump small but cross the design.
  g.Ride_Start = -2.0, g.Ride_Finish = 2.0, g.Ride_Delta = 0.25;
  g.Roll_Start = -3.0, g.Roll_Finish = 3.0, g.Roll_Delta = 0.5;
  g.Steer_Start = -2.0, g.Steer_Finish = 2.0, g.Steer_Delta = 0.25;
  if (positions > 1) g.Ride_Start = -4.0, g.Ride_Finish = 4.0, g.Ride_Delta = 8.0 / (positions - 1);
  tComputeRequest request;
  request.nCompute = nCompute;
  request.MotionRatio = true;
  unit.ComputeSuspension(request);
  std::printf("%s case %d\n", car, nCompute);
  if (g.tResults) {
    const int last = g.tResults->GetNumberPoints();
    for (int p = 0; p <= last; ++p) {
      std::printf("  %d:", p);
      for (int e = 0; e <= kResultsVectorLast; ++e) std::printf(" %.17g", g.tResults->GetVectorValue(p, e));
      std::printf("\n");
    }
  }
  DumpShownValues(g);
  DumpList("problems", g.tListProblem);
  DumpList("process", g.tListProcess);
  DumpList("results", g.tListResults);
  DumpList("forces", g.tListForcces);
  DumpList("messages", messages->Texts());
  unit.Done();
}

}  // namespace

int main(int argc, char** argv) {
  InstallSolver();
  if (argc > 1) SweepOptions.Workers = std::atoi(argv[1]);
  for (const char* car : kCars)
    for (int nCompute : kCases) DumpRun(car, nCompute);
  DumpRun("double_aarm_front.gem", 2, 2001);
  return 0;
}
