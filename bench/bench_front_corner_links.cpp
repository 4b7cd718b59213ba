// The arms and links of a front corner on the double A-arm test car, one user step each,
// redrawn into an 800 x 300 box: a typed coordinate of the link analysis's linkage point (the
// projection, the mount carried into the solved position, the four views) and a side change of
// the half-shaft analysis (the joints, axes and offsets, the four views with the magnified
// one), each no more than 4 ms; a changed minimum of the caster gain (the 61-step sweep with
// the upper arm solved at every step, both boxes redrawn) no more than 16 ms and one scroll
// step (one solve, both redraws) 4 ms; an angle-analysis side change (the five links, the
// kingpin blocks, the report and the diagram) 8 ms, and over the solid model with Center on
// (the link's member kept, the others faded) no more than 2.4 times the model drawn alone.

#include <benchmark/benchmark.h>

#include "analyses/front/angle_analysis.h"
#include "analyses/front/caster_gain.h"
#include "analyses/front/front_halfshaft.h"
#include "views/solid_sketch.h"
#include "analyses/front/link_analysis.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "offscreen_application.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

constexpr int kWidth = 800, kHeight = 300;

void LinkagePointTyped(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  const TSuspensionGeometryRecord& g = unit.Geometry();
  const tLinkChoice link = LinkChoices(g).front();
  t3Dpoint linkage = DefaultLinkagePoint(g, false);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    linkage.Z += 1e-6;
    const tLinkAnalysis a = AnalyseLink(g, link, tLinkElement::Spring, false, linkage);
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) {
      DrawLink(a, tLinkView::ThreeViews, 100.0, false, g.Metric_Units, g.Suspension_File_Name, g.Dynamic_Text,
               canvas);
    });
    benchmark::DoNotOptimize(a.Difference);
  }
  unit.Done();
}
BENCHMARK(LinkagePointTyped)->Unit(benchmark::kMillisecond);

void HalfshaftSideChanged(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  const TSuspensionGeometryRecord& g = unit.Geometry();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  bool left = false;
  for (auto _ : state) {
    left = !left;
    const tFrontHalfshaft s = AnalyseHalfshaft(g, left);
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) {
      DrawHalfshaft(s, 100.0, g.Metric_Units, g.Suspension_File_Name, canvas);
    });
    benchmark::DoNotOptimize(s.Offset);
  }
  unit.Done();
}
BENCHMARK(HalfshaftSideChanged)->Unit(benchmark::kMillisecond);

void CasterGainMinimumChanged(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  tCasterGain gain;
  gain.Load(unit.Geometry(), false);
  QImage arms(kWidth, kHeight, QImage::Format_RGB32), plot(kWidth, kHeight, QImage::Format_RGB32);
  bool flip = false;
  for (auto _ : state) {
    gain.SetMinimum((flip = !flip) ? -30.0 : -29.6);  // both round to a 61-step sweep
    bench_support::DrawOnImage(arms, [&](platform::Canvas& c) { gain.DrawArms(tGainView::Caster, 100.0, false, c); });
    bench_support::DrawOnImage(plot, [&](platform::Canvas& c) { gain.DrawPlot(tGainView::Caster, false, c); });
  }
  unit.Done();
}
BENCHMARK(CasterGainMinimumChanged)->Unit(benchmark::kMillisecond);

void CasterGainScrolled(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  tCasterGain gain;
  gain.Load(unit.Geometry(), false);
  QImage arms(kWidth, kHeight, QImage::Format_RGB32), plot(kWidth, kHeight, QImage::Format_RGB32);
  int position = 0;
  for (auto _ : state) {
    gain.SetLower(position = (position + 7) % 61 - 30);
    bench_support::DrawOnImage(arms, [&](platform::Canvas& c) { gain.DrawArms(tGainView::Caster, 100.0, false, c); });
    bench_support::DrawOnImage(plot, [&](platform::Canvas& c) { gain.DrawPlot(tGainView::Caster, false, c); });
  }
  unit.Done();
}
BENCHMARK(CasterGainScrolled)->Unit(benchmark::kMillisecond);

void AngleAnalysisSideChanged(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  const TSuspensionGeometryRecord& g = unit.Geometry();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  bool left = false;
  for (auto _ : state) {
    const tAngleReport report = AnalyseAngles(g, left = !left);
    std::string memo;
    for (const std::string& line : report.Lines) memo += line + '\n';
    bench_support::DrawOnImage(image, [&](platform::Canvas& c) {
      DrawAngleDiagram(report, g.Suspension_File_Name, g.Dynamic_Text, c);
    });
    benchmark::DoNotOptimize(memo.size());
  }
  unit.Done();
}
BENCHMARK(AngleAnalysisSideChanged)->Unit(benchmark::kMillisecond);

// The tie rod over the faded model with the view centred on its points, against the model
// drawn alone in the same view.
void AngleLinkOverSolidModel(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  InstallSolvedVehicleDrawing();
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  const TSuspensionGeometryRecord& g = unit.Geometry();
  const bool alone = state.range(0) == 1;
  tSolidSketchView view;
  view.Scale = 0.008;
  view.Keep = "STEER";
  const tAngleLink link = AngleLinks(g, false)[4];
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) {
      if (alone) {
        unit.Show3dsuspension({.Width = kWidth, .Height = kHeight},
                              {0.0, 0.0, 0.0, view.Centre.X, view.Centre.Y, view.Centre.Z, view.Scale}, canvas);
        return;
      }
      const auto at = [&](int n) {
        const tGeoPoint& p = g.CurrentPoints.at(static_cast<std::size_t>(n));
        return t3Dpoint{p.X, p.Y, p.Z, 0};
      };
      const t3Dpoint a = at(link.Arm), p = at(link.Pivot), b = at(link.Base);
      view.Centre = {(a.X + b.X) / 2, (a.Y + p.Y) / 2, (a.Z + b.Z) / 2, 0};
      DrawFadedSolidModel(unit, view, canvas);
      int x = 0, y = 0;
      for (const t3Dpoint& q : {a, p, b}) SolidModelPixel(unit, q, x, y);
      canvas.TextOut(2, 2, link.Caption);
    });
  }
  unit.Done();
}
BENCHMARK(AngleLinkOverSolidModel)->ArgName("model_alone")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
