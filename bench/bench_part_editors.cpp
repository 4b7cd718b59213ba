// The part editors' steps a user waits for: one track calculator edit left (the hub
// computation and both views redrawn at the form's design size), one coordinate typed into
// the upright editor (the point carried to the other frame and both drawings redrawn at
// the form's design size), and one "Accept Jig changes" of a moved push-pull rod with the
// question answered Yes.

#include <benchmark/benchmark.h>

#include <QImage>
#include <string>

#include "bench/offscreen_application.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "jigs/editors/accept_link_jigs.h"
#include "jigs/editors/track_calculator.h"
#include "jigs/editors/upright_editor.h"
#include "jigs/jig_part_jigs.h"
#include "jigs/jig_pitman_arm.h"
#include "jigs/jig_point_edits.h"
#include "platform/scripted_messages.h"

namespace {

std::string TestCar(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }

// The views' boxes on the calculator at its design size of 680 by 520.
constexpr int kBoxWidth = (680 - 52) / 2, kBoxHeight = 520 - 255;

void TrackCalculatorEditLeft(benchmark::State& state) {
  bench_support::OffscreenApplication();
  TSuspensionGeometryRecord g;
  if (!ReadNewGeometryFile(g, false, TestCar("double_aarm_front.gem"))) {
    state.SkipWithError("the test car did not read");
    return;
  }
  tTrackCalculator calc;
  LoadSideValues(calc, g, true);
  QImage rear(kBoxWidth, kBoxHeight, QImage::Format_RGB32), plan(kBoxWidth, kBoxHeight, QImage::Format_RGB32);
  int k = 0;
  for (auto _ : state) {
    // Two cambers in turn, so that every entry computes afresh.
    EnterTrackText(calc, tTrackEdit::Camber, (k++ % 2) ? "-1.5" : "-2.5");
    bench_support::DrawOnImage(rear, [&](platform::Canvas& canvas) { DrawRearView(calc, canvas); });
    bench_support::DrawOnImage(plan, [&](platform::Canvas& canvas) { DrawPlanView(calc, canvas); });
  }
  state.SetItemsProcessed(state.iterations());
}

// The upright editor's drawings at its design size of 800 by 584, with no optional row.
constexpr int kUprightBoxWidth = (800 - 39) / 2, kUprightBoxHeight = 584 - 284 - 16;

// Argument 0: the side has no upright jig (the edited points are drawn); 1: it has one
// (both boxes draw it). Car and fixture coordinates are typed in turn.
void UprightEditorCoordinateTyped(benchmark::State& state) {
  bench_support::OffscreenApplication();
  TSuspensionGeometryRecord g;
  if (!ReadNewGeometryFile(g, false, TestCar("double_aarm_front.gem"))) {
    state.SkipWithError("the test car did not read");
    return;
  }
  tUprightEditor editor;
  editor.Load(g, 1);
  if (!editor.PlaceOnJig(true)) {
    state.SkipWithError("the fixture was not placed");
    return;
  }
  if (state.range(0) == 1) editor.Save(g, "Right upright");
  QImage box1(kUprightBoxWidth, kUprightBoxHeight, QImage::Format_RGB32), box2 = box1;
  const double z = editor.Rows[kRowE].Car.Z, x = editor.Rows[kRowS].Jig.X;
  int k = 0;
  for (auto _ : state) {
    const double by = (k++ % 2) ? 0.25 : -0.25;
    if (k % 4 < 2) editor.EditCar(kRowE, 2, z + by);
    else editor.EditJig(kRowS, 0, x + by);
    bench_support::DrawOnImage(box1, [&](platform::Canvas& c) { DrawFixturePlot(g, editor, 100.0, 1, c); });
    bench_support::DrawOnImage(box2, [&](platform::Canvas& c) { DrawFixturePlot(g, editor, 100.0, 2, c); });
  }
  state.SetItemsProcessed(state.iterations());
}

void AcceptMovedPushPullRod(benchmark::State& state) {
  TSuspensionGeometryRecord loaded;
  if (!ReadNewGeometryFile(loaded, false, TestCar("pushrod_front.gem")) || !CalculateJigPushPull(loaded, 1, {})) {
    state.SkipWithError("the push-pull rod jig was not made");
    return;
  }
  tJigAarmData& moved = loaded.RightPushPullJig;
  SaveAarmJigPoint(moved, 211, 661, 3, 1, moved.JigA.Z + 0.5);
  for (auto _ : state) {
    state.PauseTiming();
    TSuspensionGeometryRecord g = loaded;
    platform::ScopedScriptedMessages messages({platform::Answer::Yes});
    state.ResumeTiming();
    AcceptPushPull(g, 1);
    benchmark::DoNotOptimize(g.Points[31]);
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(TrackCalculatorEditLeft)->Unit(benchmark::kMillisecond);
BENCHMARK(UprightEditorCoordinateTyped)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(AcceptMovedPushPullRod)->Unit(benchmark::kMillisecond);
