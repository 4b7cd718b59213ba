// The axle linkages: one turn of a rocker about its axis for each axis case; the Jacob's
// ladder's "&Solve" with the second rocker on, followed by the redraw of both its views
// at the dialog's design size; and the U-bar dialog's opening work (both solves, both
// jigs, the three views).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "analyses/axles/jacobs_ladder.h"
#include "analyses/axles/linkage_rotation.h"
#include "analyses/axles/solid_swaybar.h"
#include "body/values_store.h"
#include "geometry/jig_records.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/solver_model.h"

namespace {

using namespace axles;

void Put(tPointTable& table, int n, double x, double y, double z) { table[n] = {x, y, z}; }

// A rocker on the axis Q-P with arms and rods across it, the axis moved a little.
tLinkagePoints Rocker(t3Dpoint P, t3Dpoint Q, t3Dpoint M, t3Dpoint N) {
  tLinkagePoints p;
  p.Pstatic = P;
  p.Qstatic = Q;
  p.Mstatic = M;
  p.Nstatic = N;
  // The offsets (1, 9, 8) and (-1, -8, -9) both have length sqrt(146), about 12.08, so the two
  // rods are equally long in all the cases.
  p.Wstatic = {M.X + 1, M.Y + 9, M.Z + 8, 0};
  p.Vstatic = {N.X - 1, N.Y - 8, N.Z - 9, 0};
  // The two ends move by different amounts, so the axis tilts as well as shifts. In the first case
  // P goes from (10, 2, 3) to (10.2, 1.9, 3.3).
  p.Pmove = {P.X + 0.2, P.Y - 0.1, P.Z + 0.3, 0};
  p.Qmove = {Q.X + 0.1, Q.Y + 0.2, Q.Z - 0.1, 0};
  // The outer rod ends stay where they were, so all the motion to be solved comes from the axis.
  p.Wdynamic = p.Wstatic;
  p.Vdynamic = p.Vstatic;
  p.MdynOrig = p.Mstatic;
  return p;
}

void SolveRotationOnFourAxes(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  // Q to P is (20, 1, 1), (2, 20, -1), (1, 1, 20) and (10, 10, 7): an axis lying mainly along X,
  // along Y, along Z, and one that is oblique to all three.
  const tLinkagePoints cases[4] = {
      Rocker({10, 2, 3, 0}, {-10, 1, 2, 0}, {0, 1, 8, 0}, {1, -3, -2, 0}),
      Rocker({1, 12, 2, 0}, {-1, -8, 3, 0}, {5, 2, 2, 0}, {-3, 3, -1, 0}),
      Rocker({1, 2, 15, 0}, {0, 1, -5, 0}, {5, 1, 5, 0}, {-2, -3, 6, 0}),
      Rocker({6, 5, 4, 0}, {-4, -5, -3, 0}, {-2, 3, 0, 0}, {3, -2, 1, 0})};
  tRotationResult out;
  for (auto _ : state) {
    // A pass turns all four rockers, so the reported time is for four solves together. The same
    // result object is reused, and its construction is not timed.
    for (const auto& c : cases) benchmark::DoNotOptimize(SolveRotation(c, nullptr, out));
  }
}
BENCHMARK(SolveRotationOnFourAxes)->Unit(benchmark::kMicrosecond);

// The benchmarks that draw make one of these first. The application is created once per process
// and is not deleted with the struct, so a second benchmark reuses it.
struct OffscreenApplication {
  OffscreenApplication() {
    // Has to precede the construction of the application, which reads it to choose its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    // Static because the application goes on using the arguments after this constructor has
    // returned.
    static char name[] = "bench_axle_linkages";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) app = new QGuiApplication(argc, argv);
  }
  QGuiApplication* app = nullptr;
};

// Opens a painter and a canvas for a single drawing, so their set-up is included in the time of
// every view.
void Paint(QImage& image, const std::function<void(platform::Canvas&)>& draw) {
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
  draw(canvas);
}

TSuspensionGeometryRecord LadderCar() {
  TSuspensionGeometryRecord r;
  // Computed, both corners closed: the ladder reads its solved rockers through the solver.
  r.Model = std::make_shared<tKinematicModel>();
  // The record is put together by hand and no solve runs on it, so the value store has to be
  // created and initialised here.
  r.Model->pValues = std::make_unique<t3Dvalues>();
  r.Model->pValues->Init("Values", 100);
  r.RearAxle_Type = true;
  r.Tire_Diameter_Loaded = 26;
  r.Rim_Width_Loaded = 10;
  Put(r.Points, 13, 0, 30, 0);
  // In Points the 100 side has its Y stored with the sign turned, so 113 has +30 here;
  // CurrentPoints holds the actual position, -30. The second rocker below follows the same rule.
  Put(r.Points, 113, 0, 30, 0);
  Put(r.CurrentPoints, 13, 0, 30, 0);
  Put(r.CurrentPoints, 113, 0, -30, 0);
  const double main[6][3] = {{2, 0, 12}, {-2, 0, 12}, {0, 0, 16}, {0, 14, 16}, {0, 0, 9}, {0, -10, 9}};
  const double second[6][3] = {{2, -6, 6}, {-2, -6, 6}, {0, -6, 9}, {0, 0, 9}, {0, -6, 3}, {0, -14, 3}};
  const int numbers[6] = {29, 30, 31, 32, 75, 76};
  for (int i = 0; i < 6; ++i) {
    // Entries 3 and 5 (points 32 and 76, and 132 and 176) stay in place while the other four of
    // each rocker drop by 1. The first entry of second, (2, -6, 6), becomes (2, 6, 6) in
    // Points[129] and (2, -6, 5) in CurrentPoints[129].
    const double drop = (i == 3 || i == 5) ? 0 : 1;
    Put(r.Points, numbers[i], main[i][0], main[i][1], main[i][2]);
    Put(r.CurrentPoints, numbers[i], main[i][0], main[i][1], main[i][2] - drop);
    Put(r.Points, numbers[i] + 100, second[i][0], -second[i][1], second[i][2]);
    Put(r.CurrentPoints, numbers[i] + 100, second[i][0], second[i][1], second[i][2] - drop);
  }
  return r;
}

// The form's design size is 800 by 720: two boxes of 771 by 169.
void JacobsSolveAndRedraw(benchmark::State& state) {
  OffscreenApplication application;
  platform::ScopedScriptedMessages messages;
  const TSuspensionGeometryRecord car = LadderCar();
  tJacobsLadder j;
  LoadJacobsPoints(car, j);
  j.Mumford = true;
  // Loaded once more so that the points are read with the second rocker switched on; the first
  // load ran before the flag was set.
  LoadJacobsPoints(car, j);
  tDrawingUnit rear, plan;
  rear.Init(false);
  plan.Init(false);
  QImage rearImage(771, 169, QImage::Format_RGB32), planImage(771, 169, QImage::Format_RGB32);
  int evaluations = 0;
  for (auto _ : state) {
    // The search leaves its result in j, so the move is put back to zero. Otherwise the later
    // passes would start from the solution and measure a shorter search.
    j.Move = 0.0;
    evaluations = SearchJacobsMove(j).Evaluations;
    Paint(rearImage, [&](platform::Canvas& c) { DrawJacobsView(j, tJacobsView::Rear, rear, c, 771, 169, 800); });
    Paint(planImage, [&](platform::Canvas& c) { DrawJacobsView(j, tJacobsView::Plan, plan, c, 771, 169, 800); });
  }
  // The count from the last pass. Every pass starts from the same move, so it stands for the
  // others too.
  state.counters["evaluations"] = evaluations;
}
BENCHMARK(JacobsSolveAndRedraw)->Unit(benchmark::kMillisecond);

// The form's design size is 1000 by 760: plan and rear 347 by 340, side 521 by 189.
void UbarOpening(benchmark::State& state) {
  OffscreenApplication application;
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord car;
  car.RearAxle_Type = car.Want_Swaybar = true;
  const double points[3][3] = {{0, 15, 10}, {-10, 16, 10}, {-10, 16, 4}};
  const int numbers[3] = {33, 35, 36};
  for (int i = 0; i < 3; ++i) {
    Put(car.Points, numbers[i], points[i][0], points[i][1], points[i][2]);
    Put(car.Points, numbers[i] + 100, points[i][0], points[i][1], points[i][2]);
    // On this side the three points drop by 1.5, 1.2 and 0.9, giving Z 8.5, 8.8 and 3.1; on the
    // 100 side all drop by 0.5. The unequal drops make the two sides differ, so the bar is not
    // merely shifted. As in the ladder car, the sign of Y on the 100 side is turned in
    // CurrentPoints alone.
    Put(car.CurrentPoints, numbers[i], points[i][0] + 0.5, points[i][1], points[i][2] - 1.5 + 0.3 * i);
    Put(car.CurrentPoints, numbers[i] + 100, points[i][0] + 0.5, -points[i][1], points[i][2] - 0.5);
  }
  QImage plan(347, 340, QImage::Format_RGB32), rear(347, 340, QImage::Format_RGB32),
      side(521, 189, QImage::Format_RGB32);
  for (auto _ : state) {
    // The bar, the jigs and the drawing units are all made inside the loop, so their preparation
    // counts as part of the opening.
    tSolidSwaybar bar;
    tJigAarmData staticJig, dynamicJig;
    std::array<tDrawingUnit, 3> units;
    for (auto& unit : units) unit.Init(false);
    LoadBarPoints(car, bar);
    benchmark::DoNotOptimize(SolveBar(bar));
    // Follows SolveBar, so that the jigs are made from the solved bar. They are not handed to the
    // views, which draw from bar alone.
    ShowJigOption(bar, 0, false, staticJig, dynamicJig);
    Paint(plan, [&](platform::Canvas& c) { DrawBarView(bar, tBarView::Plan, units[0], c, 347, 340); });
    Paint(rear, [&](platform::Canvas& c) { DrawBarView(bar, tBarView::Rear, units[1], c, 347, 340); });
    Paint(side, [&](platform::Canvas& c) { DrawBarView(bar, tBarView::Side, units[2], c, 521, 189); });
  }
}
BENCHMARK(UbarOpening)->Unit(benchmark::kMillisecond);

}  // namespace
