// One Compute of the front assemble panel on the double A-arm test car with the upper
// arm's inner mounts slid and the corner accepted at once by a scripted dialog: the
// six-unknown solve, the slide, the carried points, the write-back, the three jig
// rebuilds with their checks and the hub check. Goal: 20 ms. Each pass starts from the
// car as read, so that every pass solves the same corner.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "jigs/assembly/assembly_hooks.h"
#include "jigs/assembly/front_assembly.h"
#include "jigs/assembly/rear_assembly.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_double_aa_preparation.h"
#include "jigs/jig_part_jigs.h"
#include "platform/scripted_messages.h"

namespace {

void AssembleCornerSlidingTheUpperArm(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  auto car = std::make_unique<TSuspensionGeometryRecord>();
  if (!ReadNewGeometryFile(*car, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem")) {
    state.SkipWithError("the test car did not read");
    return;
  }
  CalculateJigDoubleAA(*car, 1);
  InstallAssemblyHooks({[](tAssemblyAcceptRequest& r) { r.Accepted = true; }, {}});
  const tAssembleSettingsValues targets = [] {
    tAssembleSettingsValues s = AssembleSettings;
    s.AssembleLowerOption = 0;
    s.AssembleUpperOption = 3;
    s.AssembleCamber = -1.5;
    s.AssembleCaster = 6.0;
    return s;
  }();
  auto work = std::make_unique<TSuspensionGeometryRecord>();
  for (auto _ : state) {
    state.PauseTiming();
    *work = *car;
    static_cast<tAssembleSettingsValues&>(AssembleSettings) = targets;
    state.ResumeTiming();
    if (!AssembleDoubleAAcompute(*work, false, 1, {})) state.SkipWithError("the corner was not written");
  }
  if (!messages->Messages().empty()) state.SkipWithError("the compute said something");
}
BENCHMARK(AssembleCornerSlidingTheUpperArm)->Unit(benchmark::kMillisecond);

// One Compute of the rear assemble panel on the four-link Panhard test car, accepted
// without asking: the nine-unknown solve of the axle moved a half inch sideways and the
// write-back. Goal: 20 ms.
void AssembleRearAxleMovedSideways(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  auto car = std::make_unique<TSuspensionGeometryRecord>();
  if (!ReadNewGeometryFile(*car, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/four_link_panhard_rear.gem")) {
    state.SkipWithError("the test car did not read");
    return;
  }
  CalculateJigRearaxle(*car);
  AssembleSettings.AssemblePanhardOption = 1;
  AssembleSettings.AssembleLeftLateral -= 0.5;
  GetRearAssembleSettings(*car);
  const tAssembleSettingsValues targets = AssembleSettings;
  auto work = std::make_unique<TSuspensionGeometryRecord>();
  for (auto _ : state) {
    state.PauseTiming();
    *work = *car;
    static_cast<tAssembleSettingsValues&>(AssembleSettings) = targets;
    state.ResumeTiming();
    if (!AssembleRearaxleCompute(*work, true)) state.SkipWithError("the axle was not written");
  }
  if (!messages->Messages().empty()) state.SkipWithError("the compute said something");
}
BENCHMARK(AssembleRearAxleMovedSideways)->Unit(benchmark::kMillisecond);

}  // namespace
