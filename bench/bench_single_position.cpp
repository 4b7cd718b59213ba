// One position of a car with solid-axle steering against one of the double A-arm car:
// the steered axle is solved through its jig parts, whose checks must cost nothing
// while they pass (their texts are built only for a message that is shown). Items are
// positions; the steered axle should stay within three times the A-arm car.

#include <benchmark/benchmark.h>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

void SinglePosition(benchmark::State& state, const char* car) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::LoadTestCar(unit, car, state)) return;
  tComputeRequest request;
  request.nCompute = 1;
  unit.ComputeSuspension(request);  // prepares the model
  for (auto _ : state) unit.ComputeSuspension(request);
  if (!messages->log.empty())
    state.SkipWithError(("the position was not solved cleanly: " + messages->log.front().text).c_str());
  state.SetItemsProcessed(state.iterations());
  unit.Done();
}

}  // namespace

BENCHMARK_CAPTURE(SinglePosition, double_aarm_car, "double_aarm_front.gem")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SinglePosition, solid_axle_steering_car, "demo88.gem")->Unit(benchmark::kMillisecond);
