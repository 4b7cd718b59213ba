// The calculators beside the car on the double A-arm test car, one user step each: a
// typed hub point (the wheel values and the four-view tire), a typed corner weight (the
// labels' values and the plan view) and a typed corner of the 3-D angles (the angles,
// the scale and the view), each no more than 2 ms into a 640 x 400 box; and one click in
// the axis calculator over the solid model (the interpolation, the faded model and the
// overlay), no more than 16 ms and 1.2 times the model drawn alone into the same box.

#include <benchmark/benchmark.h>

#include "analyses/front/axis_calculator.h"
#include "analyses/front/cg_calculation.h"
#include "analyses/front/hub_centre.h"
#include "views/solid_sketch.h"
#include "analyses/front/triangle_angles.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "offscreen_application.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

constexpr int kWidth = 640, kHeight = 400;

void HubPointTyped(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  tHubCentre hub;
  hub.LoadSide(unit.Geometry(), false, false);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  double z = hub.H.Z;
  for (auto _ : state) {
    hub.H.Z = (z += 1e-6);
    hub.ComputeFromPoints(false);
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) { hub.Draw("double_aarm_front.gem", canvas); });
    benchmark::DoNotOptimize(hub.Values().Camber);
  }
  unit.Done();
}
BENCHMARK(HubPointTyped)->Unit(benchmark::kMillisecond);

void CgWeightTyped(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  tCgInputs in = CgStartValues(unit.Geometry());
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  double cgX = 0.0, cgY = 0.0;
  for (auto _ : state) {
    in.Weight.FrontLeft += 0.001;
    const tCgResult r = ComputeCg(in, cgX, cgY);
    const std::string shown = WeightText(r.Total) + ShareText(r.FrontPct);
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) { DrawCgPlan(in, cgX, cgY, 100.0, canvas); });
    benchmark::DoNotOptimize(shown.size());
  }
  unit.Done();
}
BENCHMARK(CgWeightTyped)->Unit(benchmark::kMillisecond);

void AngleCornerTyped(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tTriangle p{t3Dpoint{0, 0, 0, 0}, t3Dpoint{4, 0, 0, 0}, t3Dpoint{-1, 2, 5, 0}};
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    p[2].X += 1e-6;
    const tTriangleAngles a = ComputeTriangleAngles(p);
    const tTriangleFrame frame = EstimateScale(p, tTriangleView::ThreeViews, kWidth, kHeight);
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) {
      DrawTriangle(p, frame, tTriangleView::ThreeViews, 80.0, false, "double_aarm_front.gem", "Static", canvas);
    });
    benchmark::DoNotOptimize(a.Sum);
  }
}
BENCHMARK(AngleCornerTyped)->Unit(benchmark::kMillisecond);

// The upper A-arm's pivot axis in the side view, as the axis list sets it.
struct tAxisOverModel {
  tGeometryUnit unit;
  tAxisCalculator axis;
  tSolidSketchView view;
  bool Ready(benchmark::State& state) {
    InstallSolvedVehicleDrawing();
    if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return false;
    axis.Start();
    axis.Mode = tKnownAxis::X;
    axis.ChooseAxis(2, unit.Geometry());
    axis.Recompute(kWidth, kHeight);
    view.Rotation = 90.0;
    view.Centre = {axis.Frame.MiddleH, 0.0, axis.Frame.MiddleV, 0};
    view.Scale = axis.Frame.Scale / kWidth;
    view.Side = 1;
    return axis.Drawable;
  }
};

void AxisPickOverSolidModel(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tAxisOverModel m;
  if (!m.Ready(state)) return;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  int x = kWidth / 3;
  for (auto _ : state) {
    x = x == kWidth / 3 ? kWidth / 2 : kWidth / 3;
    m.axis.SetGiven(m.axis.GivenAtPixel(x, kHeight / 2, kWidth, kHeight));
    m.axis.Interpolate(kWidth, kHeight);
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) {
      DrawFadedSolidModel(m.unit, m.view, canvas);
      m.axis.DrawSketch(canvas, "double_aarm_front.gem", "Static", true);
    });
  }
  m.unit.Done();
}
BENCHMARK(AxisPickOverSolidModel)->Unit(benchmark::kMillisecond);

void SolidModelAlone(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tAxisOverModel m;
  if (!m.Ready(state)) return;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  const tSolidSketchView& v = m.view;
  for (auto _ : state)
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) {
      m.unit.Show3dsuspension({.Width = kWidth, .Height = kHeight},
                              {v.Elevation, v.Rotation, v.Spin, v.Centre.X, v.Centre.Y, v.Centre.Z, v.Scale}, canvas);
    });
  m.unit.Done();
}
BENCHMARK(SolidModelAlone)->Unit(benchmark::kMillisecond);

}  // namespace
