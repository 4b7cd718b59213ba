// The axle housing dialogs on the solved four-link test car given a drive line and a
// torque arm: one step of the rotation bar (the fresh six-variable solve and the redraw)
// in two dimensions, no more than 16 ms, and over the solid model, no more than 33 ms;
// one step of the scrub dialog's slide bar, no more than 16 ms; and the opening work of
// the rotation, torque-arm, scrub and twist-and-bend dialogs (every value and every view
// at the dialog's design size), no more than 100 ms each.

#include <benchmark/benchmark.h>

#include "analyses/axles/axle_rotation.h"
#include "analyses/axles/scrub_cg.h"
#include "analyses/axles/torque_arm.h"
#include "analyses/axles/twist_bend.h"
#include "geometry/display_options.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "offscreen_application.h"
#include "platform/scripted_messages.h"
#include "test_car.h"
#include "views/solid_model_install.h"
#include "views/solid_sketch.h"
#include "views/surface_sets.h"

namespace {

using namespace axles;

// The paint boxes at the dialogs' design sizes.
constexpr int kRotationWidth = 869, kRotationHeight = 313;
constexpr int kScrubWidth = 769, kScrubHeight = 281;

// Prepares the car shared by all the benchmarks below. On false the state has been given the
// reason for the skip, and the caller must return without entering its loop.
bool HousingCar(tGeometryUnit& unit, benchmark::State& state) {
  InstallSolvedVehicleDrawing();
  InstallSolidModel();
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  // Set before the car is opened, because the surfaces are built while the file is being opened;
  // set later, the check for the Prime set below could fail.
  o.SkPrime = o.SkCandy = 1;
  if (!bench_support::SolvedTestCar(unit, "four_link_panhard_rear.gem", 0.0, 0.0, state)) return false;
  TSuspensionGeometryRecord& g = unit.Geometry();
  if (!SolidModelReady(unit, false) || !SurfaceSetsOf(g).Prime) {
    state.SkipWithError("the car has no solid model");
    return false;
  }
  // The added points are placed from the solved position of point 10 in X and Z, while their Y is
  // taken as it stands. Point 37, for example, lands at hub.X - 40, Y 0 and hub.Z + 3.
  const tGeoPoint hub = g.CurrentPoints[10];
  const struct {
    int n;
    double x, y, z;
  } kPoints[] = {{37, -40, 0, 3}, {38, -6, 0, 1}, {69, -2, 0, 0.6}, {65, -30, 6, 8}, {66, -4, 6, 5}};
  // The same place goes into both tables, which agrees with a car solved at zero ride and zero
  // steer: the added points have not moved either.
  for (const auto& p : kPoints) g.Points[p.n] = g.CurrentPoints[p.n] = {hub.X + p.x, p.y, hub.Z + p.z};
  return true;
}

// Both variants make the same solve and differ in the drawing alone, so the difference between
// their times is the cost of the solid model. The load is outside the loop, as the dialog is
// already open when its bar is moved.
void RotationBarStep(benchmark::State& state, bool solid) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!HousingCar(unit, state)) return;
  tAxleRotation axle;
  LoadAxleRotation(unit.Geometry(), axle);
  tDrawingUnit drawing;
  drawing.Init(false);
  QImage image(kRotationWidth, kRotationHeight, QImage::Format_RGB32);
  int position = 0;
  for (auto _ : state) {
    // Runs 7, 14 up to 105, then jumps to -100 and climbs again to 103 before the next jump.
    // Successive passes therefore differ, and the solve is given a new rotation each time, 0.7
    // further on except at the jump.
    position = position >= 100 ? -100 : position + 7;
    SolveAxleRotation(axle, tAxleSolveMode::Rotation, position * 0.1);
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) {
      if (solid)
        DrawAxleRotationSolid(axle, unit, canvas, kRotationWidth, kRotationHeight);
      else
        DrawAxleRotation(axle, drawing, canvas, kRotationWidth, kRotationHeight);
    });
  }
  // Done comes after the loop because the solid drawing reads the unit in every pass.
  unit.Done();
}
// BENCHMARK registers a function that takes the state alone, so the flag is bound in two wrappers,
// whose names also label the results.
void RotationBarStepTwoD(benchmark::State& state) { RotationBarStep(state, false); }
void RotationBarStepOverSolidModel(benchmark::State& state) { RotationBarStep(state, true); }
BENCHMARK(RotationBarStepTwoD)->Unit(benchmark::kMillisecond);
BENCHMARK(RotationBarStepOverSolidModel)->Unit(benchmark::kMillisecond);

void ScrubSlideStep(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!HousingCar(unit, state)) return;
  tScrubCG scrub;
  LoadScrubCG(unit.Geometry(), scrub);
  tDrawingUnit drawing;
  drawing.Init(false);
  QImage image(kScrubWidth, kScrubHeight, QImage::Format_RGB32);
  int position = 0;
  for (auto _ : state) {
    // Runs 13, 26 up to 208, then restarts at -200, so the slide value moves by 0.13 from pass to
    // pass and spans about -2 to 2.
    position = position >= 200 ? -200 : position + 13;
    SlideScrubCG(scrub, position * 0.01);
    bench_support::DrawOnImage(
        image, [&](platform::Canvas& canvas) { DrawScrubCG(scrub, drawing, canvas, kScrubWidth, kScrubHeight); });
  }
  unit.Done();
}
BENCHMARK(ScrubSlideStep)->Unit(benchmark::kMillisecond);

// The common frame of the four opening benchmarks. The parameter is a plain function pointer, so
// the lambdas passed in cannot capture anything: what an opening needs comes from the record and
// the image, and its own data is built anew in every pass.
void Opening(benchmark::State& state, void (*open)(const TSuspensionGeometryRecord&, QImage&)) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!HousingCar(unit, state)) return;
  // One image serves all four dialogs: 869 is the widest view drawn on it and 420 the tallest.
  QImage image(869, 420, QImage::Format_RGB32);
  for (auto _ : state) open(unit.Geometry(), image);
  unit.Done();
}

void OpenRotation(benchmark::State& state) {
  Opening(state, [](const TSuspensionGeometryRecord& r, QImage& image) {
    tAxleRotation axle;
    LoadAxleRotation(r, axle);
    tDrawingUnit u;
    u.Init(false);
    bench_support::DrawOnImage(image, [&](platform::Canvas& c) { DrawAxleRotation(axle, u, c, 869, 313); });
  });
}
void OpenTorqueArm(benchmark::State& state) {
  Opening(state, [](const TSuspensionGeometryRecord& r, QImage& image) {
    tTorqueArm arm;
    LoadTorqueArm(r, 0.0, arm);
    // The texts are part of what the dialog shows on opening, but no drawing below uses them, so
    // they are kept from being optimised away.
    benchmark::DoNotOptimize(TorqueArmTexts(arm));
    tDrawingUnit plan, side;
    plan.Init(false), side.Init(false);
    // Both views go onto the same image from its one canvas. The picture is not examined, so it
    // does not matter that they share the area.
    bench_support::DrawOnImage(image, [&](platform::Canvas& c) {
      DrawTorqueArmPlan(arm, plan, c, 781, 300);
      DrawTorqueArmSide(arm, side, c, 869, 200);
    });
  });
}
void OpenScrub(benchmark::State& state) {
  Opening(state, [](const TSuspensionGeometryRecord& r, QImage& image) {
    tScrubCG scrub;
    LoadScrubCG(r, scrub);
    tDrawingUnit u;
    u.Init(false);
    bench_support::DrawOnImage(image, [&](platform::Canvas& c) { DrawScrubCG(scrub, u, c, kScrubWidth, kScrubHeight); });
  });
}
void OpenTwistBend(benchmark::State& state) {
  Opening(state, [](const TSuspensionGeometryRecord& r, QImage& image) {
    tTwistBend axle;
    LoadTwistBend(r, axle);
    std::array<tDrawingUnit, 4> u;
    // Every view has its own drawing unit, and all four must be initialised before the drawing
    // below uses them.
    for (auto& unit : u) unit.Init(false);
    bench_support::DrawOnImage(image, [&](platform::Canvas& c) {
      DrawTwistBendPlan(axle, u[0], c, 640, 420);
      DrawTwistBendFocus(axle, u[1], c, 344, 177);
      DrawTwistBendSide(axle, u[2], c, 320, 300);
      DrawTwistBendMagnified(axle, u[3], c, 320, 150);
    });
  });
}
BENCHMARK(OpenRotation)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTorqueArm)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenScrub)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTwistBend)->Unit(benchmark::kMillisecond);

}  // namespace
