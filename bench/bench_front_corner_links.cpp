// The arms and links of a front corner on the double A-arm test car, one user step each,
// redrawn into an 800 x 300 box: a typed coordinate of the link analysis's linkage point (the
// projection, the mount carried into the solved position, the four views) and a side change of
// the half-shaft analysis (the joints, axes and offsets, the four views with the magnified
// one), each no more than 4 ms.

#include <benchmark/benchmark.h>

#include "analyses/front/front_halfshaft.h"
#include "analyses/front/link_analysis.h"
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

}  // namespace
