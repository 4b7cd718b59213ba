// One change in the A-arm shim and caster-slug setup: the double A-arm test car's upper
// arm shimmed (both shims locked) or slugged, alternately to two values so that every
// change solves the upright afresh, with the setup values read from the solve.

#include <benchmark/benchmark.h>

#include <string>

#include "analyses/setup/arm_shim_setup.h"
#include "geometry/geometry_file.h"
#include "platform/scripted_messages.h"

namespace {

bool OpenSetup(tArmShimSetup& setup, benchmark::State& state) {
  if (!ReadNewGeometryFile(setup.Record, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem")) {
    state.SkipWithError("the test car could not be read");
    return false;
  }
  setup.Side = 1;
  setup.Activate();
  return true;
}

void CamberShimChange(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tArmShimSetup setup;
  if (!OpenSetup(setup, state)) return;
  int step = 0;
  for (auto _ : state) {
    setup.SetCamberShim(tCamberShim::Forward, (++step % 2 ? 12.0 : 13.0) / 32.0, true);
    benchmark::DoNotOptimize(setup.Solve.Static.Camber);
  }
}
BENCHMARK(CamberShimChange)->Unit(benchmark::kMicrosecond);

void CasterSlugChange(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tArmShimSetup setup;
  if (!OpenSetup(setup, state)) return;
  int step = 0;
  for (auto _ : state) {
    setup.SetCasterSlug(++step % 2 ? 0.25 : -0.25);
    benchmark::DoNotOptimize(setup.Solve.Static.Caster);
  }
}
BENCHMARK(CasterSlugChange)->Unit(benchmark::kMicrosecond);

}  // namespace
