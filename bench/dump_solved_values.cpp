// A developer's guard for speed work on the solver: computes every test car in single,
// ride, roll, steer and rate runs and writes every stored value (17 digits), every list
// the run leaves and every message it shows. Two dumps taken before and after a change
// that should not move a result must compare equal byte for byte.
//
//   dump_solved_values > before.txt   (then again after the change, and diff)

#include <cstdio>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"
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

void DumpRun(const char* car, int nCompute) {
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
  DumpList("problems", g.tListProblem);
  DumpList("process", g.tListProcess);
  DumpList("results", g.tListResults);
  DumpList("forces", g.tListForcces);
  DumpList("messages", messages->Texts());
  unit.Done();
}

}  // namespace

int main() {
  InstallSolver();
  for (const char* car : kCars)
    for (int nCompute : kCases) DumpRun(car, nCompute);
  return 0;
}
