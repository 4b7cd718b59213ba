// The roll-centre stability dialogs' work on the double A-arm test car: a derivative
// scroll-bar step (the derivatives again), no more than 16 ms; a stability slider step
// (the rows, both sides, the kinematic roll centre and the picture with its bars), no
// more than 16 ms; a calculator keystroke (the listing), no more than 16 ms; opening the
// derivative estimates on a 101-row sweep (the search, the vectors, the estimates and the
// plot), no more than 100 ms, and one coefficient keystroke, no more than 16 ms; a shift
// keystroke of the centre-of-pressure variation (both heights and the picture) and a
// point choice of the datum roll centre (the centre and the picture), a check-box change of
// the reconciliation (all four panels and the picture) and a tyre-rate keystroke of the
// tyre deflection (rates, deflections, plane, chassis-frame points and the picture) and a
// side change of the strut analysis on the strut test car (both views) and one paint of the
// radical link on the push-rod test car, and a Match or Aim choice of the four-bar linkage
// (the shifted linkage and its drawing), an N-line chain edit (slopes, chain and drawing)
// and a ride scroll step of the chain drive (the moved chain and the drawing), no more than
// 16 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "analyses/rollcentre/rc_chain_drive.h"
#include "analyses/rollcentre/rc_datum.h"
#include "analyses/rollcentre/rc_derivative_estimates.h"
#include "analyses/rollcentre/rc_four_bar_linkage.h"
#include "analyses/rollcentre/rc_nline.h"
#include "analyses/rollcentre/rc_radical_link.h"
#include "analyses/rollcentre/rc_reconcile.h"
#include "analyses/rollcentre/rc_stability_demo.h"
#include "analyses/rollcentre/rc_stable_calculator.h"
#include "analyses/rollcentre/rc_stable_derivatives.h"
#include "analyses/rollcentre/rc_strut.h"
#include "analyses/rollcentre/rc_tire_deflect.h"
#include "analyses/rollcentre/rc_variation.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

constexpr int kWidth = 1200, kHeight = 800;

struct tBenchApplication {
  tBenchApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QGuiApplication>(argc, argv);
  }
  int argc = 1;
  char name[20] = "bench_rc_stability";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QGuiApplication> application;
};

// The car swept in ride from -span to span by `delta`.
bool Swept(tGeometryUnit& unit, double span, double delta, benchmark::State& state) {
  if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return false;
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Ride_Start = -span, g.Ride_Finish = span, g.Ride_Delta = delta;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  return true;
}

template <class Draw>
void Paint(QImage& image, const Draw& draw) {
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
  draw(canvas);
}

void DerivativeScrollStep(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  tStableDerivatives d;
  d.ComputeAll(unit.Geometry(), true);
  int position = -50;
  for (auto _ : state) {
    position = position >= 150 ? -50 : position + 1;
    d.UpperLength = tStableDerivatives::ScrolledLength(d.UpperBase, position);
    d.CalculateDerivatives();
    benchmark::DoNotOptimize(d.RollCentre2);
  }
  unit.Done();
}
BENCHMARK(DerivativeScrollStep)->Unit(benchmark::kMillisecond);

void StabilitySliderStep(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!Swept(unit, 2.0, 0.2, state)) return;
  tStabilityDemo d;
  d.FindRideRun(unit.Geometry());
  d.Option = tStabilityOption::Roll;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  int position = 0;
  for (auto _ : state) {
    position = position >= d.SliderMaximum() ? 0 : position + 1;
    d.ChoosePoints(position);
    Paint(image, [&d](platform::Canvas& canvas) { d.DrawStabilityPlot(canvas, kWidth, kHeight); });
  }
  unit.Done();
}
BENCHMARK(StabilitySliderStep)->Unit(benchmark::kMillisecond);

void CalculatorKeystroke(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 1.0, 0.0, state)) return;
  double height = 0.0;
  for (auto _ : state) {
    height = height >= 5.0 ? 0.0 : height + 0.1;
    benchmark::DoNotOptimize(ListStableRC(unit.Geometry(), 0.0, height));
  }
  unit.Done();
}
BENCHMARK(CalculatorKeystroke)->Unit(benchmark::kMillisecond);

void EstimatesOpening(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!Swept(unit, 2.5, 0.05, state)) return;  // 101 rows
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    tDerivativeEstimates e;
    e.Drawing.Init(unit.Geometry().Metric_Units);
    e.PerformAnalysis(unit.Geometry());
    Paint(image, [&e](platform::Canvas& canvas) { e.DrawEstimates(canvas, kWidth, kHeight); });
  }
  unit.Done();
}
BENCHMARK(EstimatesOpening)->Unit(benchmark::kMillisecond);

void EstimatesCoefficientKeystroke(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!Swept(unit, 2.5, 0.05, state)) return;
  tDerivativeEstimates e;
  e.Drawing.Init(unit.Geometry().Metric_Units);
  e.PerformAnalysis(unit.Geometry());
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    e.D2 = e.D2 >= 0.5 ? 0.0 : e.D2 + 0.01;
    e.DoEstimates();
    Paint(image, [&e](platform::Canvas& canvas) { e.DrawEstimates(canvas, kWidth, kHeight); });
  }
  unit.Done();
}
BENCHMARK(EstimatesCoefficientKeystroke)->Unit(benchmark::kMillisecond);

void VariationShiftKeystroke(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  tRcVariation v;
  v.LoadVariationPoints(unit.Geometry());
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    v.Sides[0].Shift.Y = v.Sides[0].Shift.Y >= 2.0 ? -2.0 : v.Sides[0].Shift.Y + 0.1;
    v.ComputeVariation();
    Paint(image, [&v](platform::Canvas& canvas) { v.DrawVariation(canvas, kWidth, kHeight); });
  }
  unit.Done();
}
BENCHMARK(VariationShiftKeystroke)->Unit(benchmark::kMillisecond);

void DatumPointChoice(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 1.0, 0.0, state)) return;
  tDatumRC d;
  d.Points[1].Number = 27;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  std::size_t item = 0;
  for (auto _ : state) {
    item = (item + 1) % std::size(kDatumPoints);
    d.Points[0].Number = kDatumPoints[item];
    d.ComputeDatum(unit.Geometry());
    Paint(image, [&](platform::Canvas& canvas) { d.DrawDatum(unit.Geometry(), canvas, kWidth, kHeight); });
  }
  unit.Done();
}
BENCHMARK(DatumPointChoice)->Unit(benchmark::kMillisecond);

void ReconcileCheckBoxChange(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 1.0, 0.0, state)) return;
  tRcReconcile r;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    r.SideView = !r.SideView;
    r.ReconcileCenters(unit.Geometry());
    Paint(image, [&r](platform::Canvas& canvas) { r.DrawReconcile(canvas, kWidth, kHeight); });
  }
  unit.Done();
}
BENCHMARK(ReconcileCheckBoxChange)->Unit(benchmark::kMillisecond);

void TireRateKeystroke(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 1.0, 0.0, state)) return;
  tTireDeflection d;
  d.Load(unit.Geometry());
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    d.Sides[0].TireRate = d.Sides[0].TireRate >= 3000.0 ? 500.0 : d.Sides[0].TireRate + 100.0;
    d.ComputeDeflection();
    Paint(image, [&d](platform::Canvas& canvas) { d.DisplayRC(canvas, kWidth, kHeight); });
  }
  unit.Done();
}
BENCHMARK(TireRateKeystroke)->Unit(benchmark::kMillisecond);

void StrutSideChange(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "macpherson_front.gem", 1.0, 0.0, state)) return;
  tStrutAnalysis s;
  QImage image(kWidth / 2, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    s.LeftSide = !s.LeftSide;
    s.ComputeStrut(unit.Geometry());
    Paint(image, [&s](platform::Canvas& canvas) { s.DrawStrutRear(canvas, kWidth / 2, kHeight); });
    Paint(image, [&s](platform::Canvas& canvas) { s.DrawStrutSide(canvas, kWidth / 2, kHeight); });
  }
  unit.Done();
}
BENCHMARK(StrutSideChange)->Unit(benchmark::kMillisecond);

void RadicalLinkPaint(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "pushrod_front.gem", 1.0, 0.0, state)) return;
  tRadicalLink link;
  link.Load(unit.Geometry());
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) Paint(image, [&link](platform::Canvas& canvas) { link.Draw(canvas, kWidth, kHeight); });
  unit.Done();
}
BENCHMARK(RadicalLinkPaint)->Unit(benchmark::kMillisecond);

void FourBarMatchOrAim(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 1.0, 0.0, state)) return;
  tFourBarLinkage f;
  f.Drawing.Init(false);
  f.ComputeFourBar(unit.Geometry());
  QImage image(kWidth, 700, QImage::Format_RGB32);
  int item = 0;
  for (auto _ : state) {
    item = item % 9 + 1;
    if (item % 2 == 0) f.Match(item);
    else f.Aim(item);
    Paint(image, [&f](platform::Canvas& canvas) { f.DrawFourBar(canvas, kWidth, 700); });
  }
  unit.Done();
}
BENCHMARK(FourBarMatchOrAim)->Unit(benchmark::kMillisecond);

void NLineChainEdit(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 1.0, 0.0, state)) return;
  tNLine n;
  n.Drawing.Init(false);
  n.ChainOn = true;
  n.Sprockets = tSprockets::ForTyre(unit.Geometry().Tire_Diameter_Loaded * 0.5);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    n.Sprockets.D.X = n.Sprockets.D.X < -30.0 ? -15.0 : n.Sprockets.D.X - 0.1;
    n.ComputeNLine(unit.Geometry());
    Paint(image, [&n](platform::Canvas& canvas) { n.DrawNLine(canvas, kWidth, kHeight); });
  }
  unit.Done();
}
BENCHMARK(NLineChainEdit)->Unit(benchmark::kMillisecond);

void ChainDriveRideScroll(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 1.0, 0.0, state)) return;
  tChainDrive d;
  d.Drawing.Init(false);
  d.Sprockets = tSprockets::ForTyre(unit.Geometry().Tire_Diameter_Loaded * 0.5);
  d.LoadSide(unit.Geometry());
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  int position = 0;
  for (auto _ : state) {
    position = position >= 100 ? -100 : position + 1;
    d.Ride = position * 0.04;
    d.MoveRide();
    Paint(image, [&d](platform::Canvas& canvas) { d.DrawChainDrive(canvas, kWidth, kHeight); });
  }
  unit.Done();
}
BENCHMARK(ChainDriveRideScroll)->Unit(benchmark::kMillisecond);

}  // namespace
