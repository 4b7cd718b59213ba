// The anti-roll bar dialogs' work on the bar samples computed at roll 2: each dialog's
// opening (its computation and every view at its design size), the swaybar load's
// "&Forces" (the six problems, their listings and the tyre loads) and one edit of a
// bar-rate input (the rates and the bar's section redrawn).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <functional>
#include <string>

#include "analyses/bars/bending_bar.h"
#include "analyses/bars/force_chain.h"
#include "analyses/bars/swaybar_jig.h"
#include "analyses/bars/swaybar_load.h"
#include "analyses/bars/tbar_check.h"
#include "geometry/geometry_unit.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "views/display_panel_routing.h"
#include "views/springing_panels.h"

namespace {

using namespace bars;

// A drawing benchmark makes one of these before its first image is painted. The first one in the
// process creates the application and leaves it alive after the struct is gone; the later ones
// find it through instance() and keep a null app, so app must not be used as the way to reach the
// application.
struct OffscreenApplication {
  OffscreenApplication() {
    // The platform plugin is picked while QGuiApplication is being constructed, so this has to
    // come before the new below; set afterwards, it would have no effect and the run would need a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so these are
    // static: the application outlives this constructor.
    static int argc = 1;
    static char name[] = "bench_antiroll_bars";
    static char* argv[] = {name, nullptr};
    // Qt allows one application object in a process, and several benchmarks of this executable
    // pass through here.
    if (!QGuiApplication::instance()) app = new QGuiApplication(argc, argv);
  }
  QGuiApplication* app = nullptr;
};

// Runs one drawing function over the whole image, with the canvas taking its size from the image.
// The painter is made first and so destroyed last, after the canvas that draws through it, and
// painting on the image has ended by the time the next call opens a painter on it.
void Paint(QImage& image, const std::function<void(platform::Canvas&)>& draw) {
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
  draw(canvas);
}

// A sample solved at roll 2, as the main window leaves it for the dialogs.
class tSolvedSample {
public:
  explicit tSolvedSample(const char* file) {
    InstallSolver();
    unit.Init(false);
    if (!unit.ReadGeometryFile(std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + file, false)) return;
    auto& g = unit.Geometry();
    // A range from 0 to 0 holds a single ride position, so the roll of 2 is the one departure from
    // the car's rest position.
    g.Ride_Start = g.Ride_Finish = 0.0, g.Ride_Delta = 1.0, g.Roll_Value = 2.0, g.Steer_Value = 0.0;
    tComputeRequest request;
    request.nCompute = 2;
    unit.ComputeSuspension(request);
  }
  // Runs after a failed read too, because the constructor then returns normally; Init is paired
  // with Done either way.
  ~tSolvedSample() { unit.Done(); }
  TSuspensionGeometryRecord& g() { return unit.Geometry(); }
  tGeometryUnit unit;
};

// Reading and solving the sample happen before the loop, so a pass times just the analysis, the
// check texts and the picture. The analysis is a local of the pass and nothing is reused from the
// one before.
void TbarOpening(benchmark::State& state) {
  OffscreenApplication application;
  platform::ScopedScriptedMessages messages;
  tSolvedSample car("DemoTbar.GEM");
  QImage image(1171, 476, QImage::Format_RGB32);
  for (auto _ : state) {
    const tTbarAnalysis a = AnalyseTbar(car.g());
    // The texts are used by nothing else here; without DoNotOptimize the compiler would be free to
    // drop work whose result is unused.
    benchmark::DoNotOptimize(ShownTbarChecks(a, false));
    Paint(image, [&](platform::Canvas& c) { DrawTbarViews(car.g(), a, {}, c); });
  }
}
BENCHMARK(TbarOpening)->Unit(benchmark::kMillisecond);

void BendingBarOpening(benchmark::State& state) {
  OffscreenApplication application;
  platform::ScopedScriptedMessages messages;
  tSolvedSample car("DemoUbar.GEM");
  // The bar's links stand in for the data pots: crank ends at the blades, bar ends at the attachments.
  for (const int side : {0, 100}) {
    // Adding 100 to a point number gives the same point on the other side: the second turn copies
    // 135 to 164 and 136 to 163. Points and CurrentPoints are changed alike, so that the analysis
    // finds the substitutes in both tables.
    car.g().Points[64 + side] = car.g().Points[35 + side];
    car.g().Points[63 + side] = car.g().Points[36 + side];
    car.g().CurrentPoints[64 + side] = car.g().CurrentPoints[35 + side];
    car.g().CurrentPoints[63 + side] = car.g().CurrentPoints[36 + side];
  }
  QImage rear(477, 488, QImage::Format_RGB32), plan(477, 488, QImage::Format_RGB32);
  tDrawingUnit r, p;
  // The two views have a drawing unit each, prepared once, so Init is not part of the measured
  // time and a view meets the unit it used in the pass before.
  r.Init(false), p.Init(false);
  for (auto _ : state) {
    const tBendingBar bar = AnalyseBendingBar(car.g());
    Paint(plan, [&](platform::Canvas& c) { DrawBendingPlanView(bar, 100, p, c); });
    Paint(rear, [&](platform::Canvas& c) { DrawBendingRearView(bar, 100, r, c); });
  }
}
BENCHMARK(BendingBarOpening)->Unit(benchmark::kMillisecond);

void SwaybarJigOpening(benchmark::State& state) {
  OffscreenApplication application;
  platform::ScopedScriptedMessages messages;
  // 0: the U-bar sample, 1: the T-bar sample.
  tSolvedSample car(state.range(0) == 0 ? "DemoUbar.GEM" : "DemoTbar.GEM");
  QImage body(1169, 397, QImage::Format_RGB32), jigView(577, 440, QImage::Format_RGB32);
  tDrawingUnit unit;
  unit.Init(false);
  for (auto _ : state) {
    // One jig goes through all the steps: the computation fills it, the T-bar points are loaded
    // into it, and the body view is then handed jig.Tbar. Drawing before LoadTbarPoints would show
    // a jig without them.
    tSwaybarJig jig;
    ComputeSwaybarJig(car.g(), false, jig);
    LoadTbarPoints(car.g(), jig);
    Paint(body, [&](platform::Canvas& c) { DrawSwaybarBodyView(jig, jig.Tbar, 0, 100, unit, c); });
    Paint(jigView, [&](platform::Canvas& c) { DrawSwaybarJigView(jig, 100, c); });
  }
}
// The two arguments give two results, reported as SwaybarJigOpening/0 and SwaybarJigOpening/1.
BENCHMARK(SwaybarJigOpening)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void SwaybarLoadOpening(benchmark::State& state) {
  OffscreenApplication application;
  platform::ScopedScriptedMessages messages;
  tSolvedSample car("DemoUbar.GEM");
  QImage one(241, 361, QImage::Format_RGB32), two(241, 361, QImage::Format_RGB32),
      three(733, 433, QImage::Format_RGB32), four(413, 237, QImage::Format_RGB32);
  tDrawingUnit views, section;
  views.Init(false), section.Init(false);
  for (auto _ : state) {
    tSwaybarLoad load;
    ComputeSwaybarLoad(car.g(), false, load);
    // SolvedValuesOfRecord is called inside the drawing function, so collecting the solved values
    // is timed with the sketch.
    Paint(one, [&](platform::Canvas& c) { SketchSwaybarMotion(car.g(), SolvedValuesOfRecord(car.g()), 1, 1, c); });
    Paint(two, [&](platform::Canvas& c) { SketchSwaybarLoads(car.g(), 1, 1, c); });
    Paint(three, [&](platform::Canvas& c) { DrawSwaybarThreeViews(load, 0, 100, views, c); });
    // The section is drawn from load.Rates, so it has to follow ComputeSwaybarLoad.
    Paint(four, [&](platform::Canvas& c) { DrawBarSection(load.Rates, 100, section, c); });
  }
}
BENCHMARK(SwaybarLoadOpening)->Unit(benchmark::kMillisecond);

// Nothing is painted here, so no application is needed.
void SwaybarForces(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tSolvedSample car("DemoUbar.GEM");
  std::size_t lines = 0;
  for (auto _ : state) {
    // A new chain for every pass keeps its listing from carrying over lines of the previous one.
    tForceChain chain;
    ComputeForceChain(car.g(), chain);
    benchmark::DoNotOptimize(TireLoadResult(chain.Right, 500.0));
    benchmark::DoNotOptimize(TireLoadResult(chain.Left, 400.0));
    // Overwritten, not summed: the counter reports the listing length of the last pass, whatever
    // the number of iterations.
    lines = chain.Listing.size();
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(SwaybarForces)->Unit(benchmark::kMillisecond);

void BarRateEdit(benchmark::State& state) {
  OffscreenApplication application;
  tBarRates rates;
  rates.Length = 40.0, rates.LeftArm = rates.RightArm = 9.0;
  QImage four(413, 237, QImage::Format_RGB32);
  tDrawingUnit section;
  section.Init(false);
  double inner = 0.75;
  for (auto _ : state) {
    // The inner value alternates 0.7, 0.75, 0.7 and so on, so no pass repeats the input of the one
    // before. Comparing doubles with == is exact here, because inner is assigned from these same
    // literals and never computed.
    rates.Inner = inner = inner == 0.75 ? 0.7 : 0.75;
    ComputeBarRates(rates);
    benchmark::DoNotOptimize(RateText(rates.Rate));
    Paint(four, [&](platform::Canvas& c) { DrawBarSection(rates, 100, section, c); });
  }
}
BENCHMARK(BarRateEdit)->Unit(benchmark::kMicrosecond);

}  // namespace
