// The live-axle reports on the four-link Panhard test car computed at roll 2: one step of
// the four-bar's rotation bar (simulate and redraw the analysis view), no more than
// 16 ms; one edit of the live-axle forces (the share and its label texts), no more than
// 16 ms; and the opening work of each of the four dialogs (its computation and every
// view at the dialog's design size), no more than 100 ms.

#include <benchmark/benchmark.h>

#include <QImage>

#include "analyses/axles/drive_angle.h"
#include "analyses/axles/four_bar.h"
#include "analyses/axles/live_axle.h"
#include "analyses/axles/roll_axis.h"
#include "core/formatting.h"
#include "geometry/geometry_unit.h"
#include "offscreen_application.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "test_car.h"

namespace {

using namespace axles;
using bench_support::DrawOnImage;

bool RolledCar(tGeometryUnit& unit, benchmark::State& state) {
  if (!bench_support::LoadTestCar(unit, "four_link_panhard_rear.gem", state)) return false;
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Ride_Start = g.Ride_Finish = 0.0, g.Ride_Delta = 1.0, g.Roll_Value = 2.0;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  if (g.Model) return true;
  state.SkipWithError("the test car was not solved");
  return false;
}

tDriveAngle Drive(const TSuspensionGeometryRecord& g) {
  tDriveAngle d;
  LoadDriveAngle(g, d);
  ComputeDriveAngle(d);
  return d;
}

// The four-bar dialog's analysis view: 364 by 352 at its design size.
void FourBarRotationStep(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!RolledCar(unit, state)) return;
  tFourBar bar;
  SetFourBarInputs(bar, FourBarInputs(Drive(unit.Geometry())));
  RecomputeFourBar(bar);
  tDrawingUnit drawing;
  drawing.Init(false);
  QImage image(364, 352, QImage::Format_RGB32);
  int v = -90;
  for (auto _ : state) {
    SetFourBarRotation(bar, v);
    v = v == 90 ? -90 : v + 1;
    DrawOnImage(image,
                [&](platform::Canvas& c) { DrawFourBarView(bar, tFourBarView::Analysis, drawing, c, 364, 352); });
  }
  unit.Done();
}
BENCHMARK(FourBarRotationStep)->Unit(benchmark::kMillisecond);

void LiveAxleEdit(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!RolledCar(unit, state)) return;
  tLiveAxleValues v = LoadLiveAxleValues(unit.Geometry());
  for (auto _ : state) {
    v.RateLeft += 1.0;
    const tLiveAxleForces f = ShareSpringForces(v);
    std::string texts = RealToText10(f.SpringLeft) + RealToText10(f.SpringRight) + BoxText(f.WheelLeft) +
                        BoxText(f.WheelRight) + RealToText10(PanhardHeight(v, -v.TrackLeft)) +
                        RealToText10(PanhardHeight(v, v.TrackRight));
    benchmark::DoNotOptimize(texts);
  }
  unit.Done();
}
BENCHMARK(LiveAxleEdit)->Unit(benchmark::kMicrosecond);

// Each dialog's opening: the drive angles with side (769 by 336) and plan (688 by 200)
// views and the four-bar with both of its views; the roll axis with its two 669 by 133
// views; the forces and the spring displacement, which draw nothing.
void OpenDialogs(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!RolledCar(unit, state)) return;
  const TSuspensionGeometryRecord& g = unit.Geometry();
  QImage side(769, 336, QImage::Format_RGB32), plan(688, 200, QImage::Format_RGB32);
  QImage fourBar(364, 352, QImage::Format_RGB32), roll(669, 133, QImage::Format_RGB32);
  for (auto _ : state) {
    tDriveAngle d = Drive(g);
    tDrawingUnit sideUnit, planUnit;
    sideUnit.Init(g.Metric_Units), planUnit.Init(g.Metric_Units);
    DrawOnImage(side, [&](platform::Canvas& c) { DrawDriveSideView(d, sideUnit, c, 769, 336); });
    DrawOnImage(plan, [&](platform::Canvas& c) { DrawDrivePlanView(d, planUnit, c, 688, 200); });

    tFourBar bar;
    SetFourBarInputs(bar, FourBarInputs(d));
    RecomputeFourBar(bar);
    SimulateFourBar(bar);
    for (const auto view : {tFourBarView::Linkage, tFourBarView::Analysis}) {
      tDrawingUnit drawing;
      drawing.Init(false);
      DrawOnImage(fourBar, [&](platform::Canvas& c) { DrawFourBarView(bar, view, drawing, c, 364, 352); });
    }

    tRollAxis axis;
    LoadRollAxis(g, axis);
    ComputeRollAxis(axis);
    for (const auto view : {tRollAxisView::Plan, tRollAxisView::Side})
      DrawOnImage(roll, [&](platform::Canvas& c) { DrawRollAxisView(axis, view, c, 669, 133); });

    benchmark::DoNotOptimize(ComputeLiveAxleCoefs(g, false));
    benchmark::DoNotOptimize(ShareSpringForces(LoadLiveAxleValues(g)));
    benchmark::DoNotOptimize(ComputeAxleDisplacement(g));
  }
  unit.Done();
}
BENCHMARK(OpenDialogs)->Unit(benchmark::kMillisecond);

}  // namespace
