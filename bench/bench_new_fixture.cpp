// The new fixture design on the double A-arm test car's right side: one Redo (the design
// solve and its listing) in mode "Lower Ball Joint: LBJ" with the camber target 1 degree
// beyond the existing camber, and one activation (the corner read, its parts built).

#include <benchmark/benchmark.h>

#include <string>

#include "geometry/geometry_file.h"
#include "geometry/point_access.h"
#include "jigs/new_fixture/new_fixture.h"
#include "platform/scripted_messages.h"

namespace {

bool OpenDesign(tNewFixtureDesign& design, benchmark::State& state) {
  if (!ReadNewGeometryFile(design.Geometry, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem")) {
    state.SkipWithError("the test car could not be read");
    return false;
  }
  SetHubPoints(design.Geometry);
  design.Activate();
  return true;
}

// The design of every Redo timed: mode "Lower Ball Joint: LBJ", camber 1 degree beyond.
bool OpenForRedo(tNewFixtureDesign& design, benchmark::State& state) {
  if (!OpenDesign(design, state)) return false;
  design.SetDesignMode(2);
  design.Target(tNewFixtureTarget::Camber) = design.Camber + 1.0;
  return true;
}

void Redo(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tNewFixtureDesign design;
  if (!OpenForRedo(design, state)) return;
  for (auto _ : state) {
    if (!design.Redo()) state.SkipWithError("the design did not solve");
    benchmark::DoNotOptimize(design.Labels);
  }
}
BENCHMARK(Redo)->Unit(benchmark::kMicrosecond);

// Redo's two steps apart: the six-variable solve, then the listing with all its texts.
void RedoSolveOnly(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tNewFixtureDesign design;
  if (!OpenForRedo(design, state)) return;
  for (auto _ : state) {
    if (!design.SolveFixtureDesign()) state.SkipWithError("the design did not solve");
    benchmark::DoNotOptimize(design.Labels);
  }
}
BENCHMARK(RedoSolveOnly)->Unit(benchmark::kMicrosecond);

void RedoListingOnly(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tNewFixtureDesign design;
  if (!OpenForRedo(design, state)) return;
  if (!design.Redo()) state.SkipWithError("the design did not solve");
  for (auto _ : state) {
    design.PostProcess();
    benchmark::DoNotOptimize(design.Labels);
  }
}
BENCHMARK(RedoListingOnly)->Unit(benchmark::kMicrosecond);

void Activation(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tNewFixtureDesign design;
  if (!OpenDesign(design, state)) return;
  for (auto _ : state) {
    design.Activate();
    benchmark::DoNotOptimize(design.Labels);
  }
}
BENCHMARK(Activation)->Unit(benchmark::kMicrosecond);

}  // namespace
