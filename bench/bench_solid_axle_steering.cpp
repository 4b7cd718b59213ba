// One step of the solid-axle steering bar with the proportional tie link (the five
// passes of both uprights, the labels and the redraw of the view at the dialog's design
// size), one step of the jig rotation test's rotation bar (the turn, both round-trip
// checks and both four-view drawings), and one step of the Euler angle dialog's rotation
// bar (the trial turn, the rotated body view and the jig views), on the test cars.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "analyses/axles/solid_steer.h"
#include "analyses/axles/solid_steer_view.h"
#include "analyses/bars/euler_angles.h"
#include "analyses/bars/jig_rotation_check.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

struct OffscreenApplication {
  OffscreenApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_solid_axle_steering";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) app = new QGuiApplication(argc, argv);
  }
  QGuiApplication* app = nullptr;
};

// One picture drawn into an image through the program's canvas, as a paint box draws.
template <class Draw>
void PaintInto(QImage& image, const Draw& draw) {
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
  draw(canvas);
}

// The steering dialog's design size, 1120 by 900, gives a view of 1091 by 389.
void SolidSteerStep(benchmark::State& state) {
  OffscreenApplication application;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "demo88.gem", 0.0, 0.0, state)) return;
  axles::tSolidSteer steer;
  axles::StartSolidSteer(unit.Geometry(), steer);
  steer.TieLink = axles::kTieLinkPRight;
  QImage image(1091, 389, QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    steer.Rack = 0.01 * (step++ % 200 - 100);
    axles::ProcessSteering(steer);
    PaintInto(image, [&](platform::Canvas& canvas) { axles::DrawSteeredVehicle(steer, {}, canvas, false); });
  }
  axles::EndSolidSteer(steer);
  unit.Done();
}
BENCHMARK(SolidSteerStep)->Unit(benchmark::kMillisecond);

// The jig test's design size, 1000 by 760, gives two views of 478 by 413.
void JigRotationStep(benchmark::State& state) {
  OffscreenApplication application;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return;
  bars::tJigRotationCheck check;
  bars::ChooseJigPart(unit.Geometry(), check, "Upright");
  tDrawingUnit body, jig;
  body.Init(false);
  jig.Init(false);
  QImage bodyImage(478, 413, QImage::Format_RGB32), jigImage(478, 413, QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    check.RotationAngle = step++ % 361 - 180;
    bars::RotateJig(check);
    PaintInto(bodyImage, [&](platform::Canvas& canvas) { bars::DrawJigCheckBody(check, body, canvas); });
    PaintInto(jigImage, [&](platform::Canvas& canvas) { bars::DrawJigCheckJig(check, jig, canvas); });
  }
  unit.Done();
}
BENCHMARK(JigRotationStep)->Unit(benchmark::kMillisecond);

// The upright placed on its jig and moved, as the jig test leaves it; the Euler dialog's
// design size, 900 by 760, gives two views of 428 by 357.
void EulerRotationStep(benchmark::State& state) {
  OffscreenApplication application;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return;
  bars::tJigRotationCheck check;
  bars::ChooseJigPart(unit.Geometry(), check, "Upright");
  bars::tEulerAnalysis euler;
  euler.Part = check.TestPart;
  bars::ShowMatrices(euler);
  tViewingUnit body;
  tDrawingUnit jig;
  body.Init(false);
  jig.Init(false);
  euler.Elevation = 20.0, euler.Rotation = 30.0;
  QImage bodyImage(428, 357, QImage::Format_RGB32), jigImage(428, 357, QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    bars::SetEulerAngle(euler, step++ % 360 - 179);
    bars::RotatePart(euler);
    PaintInto(bodyImage, [&](platform::Canvas& canvas) { bars::DrawEulerBody(euler, body, canvas); });
    PaintInto(jigImage, [&](platform::Canvas& canvas) { bars::DrawEulerJig(euler, jig, canvas); });
  }
  body.Done();
  jig.Done();
  unit.Done();
}
BENCHMARK(EulerRotationStep)->Unit(benchmark::kMillisecond);

}  // namespace

