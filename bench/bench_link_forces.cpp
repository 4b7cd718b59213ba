// The link-force dialogs on the double A-arm test car, as a user presses their buttons:
// Compute of the link forces (both rear-view balances, the per-side values and the rear
// view into 1000 x 400), the pitch dialog's Right with both side views, "3-Dimen" with its
// listing, and the force components' Compute (the 3-D view of the car and one member-force
// computation with its listing). Each must feel immediate: one frame, 16 ms; the last
// within 1.5 times the solid model's fill and paint (bench_compute_redraw).

#include <benchmark/benchmark.h>

#include <string>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "analyses/forces/link_forces.h"
#include "analyses/forces/pitch_forces.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

// The test car read and solved at its design position.
class tSolvedCar {
public:
  explicit tSolvedCar(const std::string& file = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem") {
    InstallSolver();
    unit.Init(false);
    ok = unit.ReadGeometryFile(file, false);
    if (!ok) return;
    auto& g = unit.Geometry();
    g.Ride_Start = g.Ride_Finish = 0, g.Ride_Delta = 1;
    tComputeRequest request;
    request.nCompute = 2;
    unit.ComputeSuspension(request);
  }
  ~tSolvedCar() { unit.Done(); }
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  bool ok = false;
};

// The pictures write text, which needs the (offscreen) application.
void Application() {
  static int argc = 1;
  static char name[] = "bench_link_forces";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
}

template <class Draw>
void Paint(QImage& image, const Draw& draw) {
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
  draw(canvas);
}

void LinkForcesCompute(benchmark::State& state) {
  Application();
  tSolvedCar car;
  if (!car.ok) return state.SkipWithError("the test car could not be read");
  tLinkForces f;
  f.Record = car.unit.Geometry();
  f.Activate();
  QImage image(1000, 400, QImage::Format_RGB32);
  for (auto _ : state) {
    f.Compute();
    Paint(image, [&](platform::Canvas& canvas) { f.Draw(canvas); });
  }
  state.counters["messages"] = static_cast<double>(car.messages->log.size());
}

void PitchForcesRight(benchmark::State& state) {
  Application();
  tSolvedCar car;
  if (!car.ok) return state.SkipWithError("the test car could not be read");
  tPitchForces f;
  f.Record = car.unit.Geometry();
  f.Activate();
  QImage image(1000, 400, QImage::Format_RGB32);
  for (auto _ : state) {
    f.Solve(0);
    Paint(image, [&](platform::Canvas& canvas) { f.Draw(canvas); });
  }
}

void LinkForcesThreeDimensions(benchmark::State& state) {
  tSolvedCar car;
  if (!car.ok) return state.SkipWithError("the test car could not be read");
  tLinkForces f;
  f.Record = car.unit.Geometry();
  f.Activate();
  for (auto _ : state) {
    f.ThreeDim();
    benchmark::DoNotOptimize(f.Memo.data());
  }
}

void ForceComponentsCompute(benchmark::State& state) {
  Application();
  tSolvedCar car;
  if (!car.ok) return state.SkipWithError("the test car could not be read");
  InstallSolvedVehicleDrawing();
  ProgramOptions.ShowForces_Sides = 3;
  DisplayOptions.ShowForces_Member.fill(true);
  QImage image(1000, 700, QImage::Format_RGB32);
  auto& g = car.unit.Geometry();
  for (auto _ : state) {
    g.tListForcces.clear();
    Paint(image, [&](platform::Canvas& canvas) {
      car.unit.Show3dsuspension({.Width = canvas.Width(), .Height = canvas.Height()}, {0, 0, 0, 12, 0, 0, 0.008},
                                canvas);
      car.unit.ComputeForces(&canvas);
    });
    benchmark::DoNotOptimize(g.tListForcces.data());
  }
  state.counters["lines"] = static_cast<double>(g.tListForcces.size());
  DisplayOptions.Reset();
  ProgramOptions.ShowForces_Sides = 0;
}

// The force command alone (its listing, nothing drawn) on a corner whose toe link hangs on
// its lower arm and on a solid axle: the test car's figure is ForceComponentsCompute's.
void ForceCommandListing(benchmark::State& state, const char* sample) {
  tSolvedCar car(std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + sample);
  if (!car.ok) return state.SkipWithError("the sample car could not be read");
  ProgramOptions.ShowForces_Sides = 3;
  DisplayOptions.ShowForces_Member.fill(true);
  auto& g = car.unit.Geometry();
  for (auto _ : state) {
    g.tListForcces.clear();
    car.unit.ComputeForces(nullptr);
    benchmark::DoNotOptimize(g.tListForcces.data());
  }
  state.counters["lines"] = static_cast<double>(g.tListForcces.size());
  DisplayOptions.Reset();
  ProgramOptions.ShowForces_Sides = 0;
}

}  // namespace

BENCHMARK_CAPTURE(ForceCommandListing, HarmDemo, "HarmDemo.GEM")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ForceCommandListing, FourLinkRearDemo, "FourLinkRearDemo.gem")->Unit(benchmark::kMicrosecond);
BENCHMARK(LinkForcesCompute)->Unit(benchmark::kMillisecond);
BENCHMARK(PitchForcesRight)->Unit(benchmark::kMillisecond);
BENCHMARK(LinkForcesThreeDimensions)->Unit(benchmark::kMillisecond);
BENCHMARK(ForceComponentsCompute)->Unit(benchmark::kMillisecond);
