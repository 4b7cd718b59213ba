#include "mainwindow/shell/view_panels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "core/formatting.h"
#include "mainwindow/compute/view_control.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tViewControlState ViewControlState;
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { ViewControlState.Reset(); });

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

std::array<double, 7> MainViewValues() {
  const auto& v = MainWindowState.View;
  return {v.Elevation, v.Rotation, v.Spin, v.ViewXcenter, v.ViewYcenter, v.ViewZcenter, v.ViewScale};
}

// The main view as the preview now knows it.
void SeeMainView() {
  const std::array<double, 7> main = MainViewValues();
  std::copy(main.begin(), main.end(), std::begin(ViewControlState.MainSeen));
}

void Trace(const std::string& text) {
  if (MainWindowState.TraceOn) MainWindowState.TraceList.push_back(text);
}

double* Total(double (&totals)[3], tScreenAxis axis) { return &totals[static_cast<int>(axis)]; }

// The bar's position as a step of its axis: roll and spin run against their bars.
double BarAngle(tScreenAxis axis, int position) {
  return axis == tScreenAxis::Turn ? position : -static_cast<double>(position);
}

tScreenTurn TurnOf(tScreenAxis axis, double degrees) {
  const double radians = degrees / kDegrees;
  tScreenTurn t;
  (axis == tScreenAxis::Roll ? t.Roll : axis == tScreenAxis::Turn ? t.Turn : t.Spin) = radians;
  return t;
}

tRotationAngles MainAngles() {
  const auto& v = MainWindowState.View;
  return {v.Elevation, v.Rotation, v.Spin};
}

// The pixel-step factors of the preview's view: a horizontal or vertical step moves the
// centre along the model's picture of the screen's horizontal or vertical.
void TakeInverse() {
  auto& c = ViewControlState;
  const tViewMatrix m = ViewMatrix(c.Angles);
  for (int j = 0; j < 3; ++j) {
    c.Inverse[j][0] = m[1][j];
    c.Inverse[j][1] = m[2][j];
  }
}

bool RotatePreview(const tScreenTurn& turn) {
  auto& c = ViewControlState;
  tRotationSolution solution;
  tRotationAngles angles = c.Angles;
  const bool ok = TurnViewAngles(angles, turn, &solution);
  c.EvalCount = solution.Count;
  c.SolverCount = solution.SpareCount;
  c.Determinant = solution.Determinant;
  if (!ok) {
    platform::ShowMessageWithDetails("PerformViewControlRotation had an ERROR - no changes", solution.Problem);
    return false;
  }
  if (!solution.LargeChange.empty()) Trace(solution.LargeChange);
  c.Angles = angles;
  TakeInverse();
  return true;
}

bool RotateMain(const tScreenTurn& turn, tMainWindowHooks& hooks) {
  tRotationSolution solution;
  tRotationAngles angles = MainAngles();
  if (!TurnViewAngles(angles, turn, &solution)) {
    platform::ShowMessageWithDetails("PerformRotation  SolverRotation had an ERROR - no changes", solution.Problem);
    return false;
  }
  if (!solution.LargeChange.empty()) Trace(solution.LargeChange);
  auto& c = ViewControlState;
  c.MainTurned = true;
  c.MainEvalCount = solution.Count;
  c.MainDeterminant = solution.Determinant;
  auto& v = MainWindowState.View;
  v.Elevation = angles.Elevation;
  v.Rotation = angles.Rotation;
  v.Spin = angles.Spin;
  hooks.ShowViewValues();
  AutoRedraw(hooks);
  return true;
}

}  // namespace

void UpdateViewPanelAngles() {
  auto& c = ViewControlState;
  PreviewTakesMainView();
  c.ScaleBasis = MainWindowState.View.ViewScale;
  for (double& total : c.MainTotals) total = 0.0;
}

bool PreviewBehindMainView() {
  const std::array<double, 7> main = MainViewValues();
  return !std::equal(main.begin(), main.end(), std::begin(ViewControlState.MainSeen));
}

void PreviewTakesMainView() {
  auto& c = ViewControlState;
  const auto& v = MainWindowState.View;
  c.Angles = MainAngles();
  c.Xcenter = v.ViewXcenter;
  c.Ycenter = v.ViewYcenter;
  c.Zcenter = v.ViewZcenter;
  c.Scale = v.ViewScale;
  for (double& total : c.Totals) total = 0.0;
  c.DragMode = 0;
  TakeInverse();
  SeeMainView();
}

std::vector<tViewControlText> ViewControlValueTexts() {
  const auto& c = ViewControlState;
  const std::string determinant = RealToTrimmedText15(c.Determinant);
  return {{"ViewConElevValueLabel", RealToText10(c.Angles.Elevation)},
          {"ViewConRotValueLabel", RealToText10(c.Angles.Rotation)},
          {"ViewConSpinValueLabel", RealToText10(c.Angles.Spin)},
          {"ViewConScaleValueLabel", RealToText10(c.Scale)},
          {"ViewConXcenValueLabel", RealToText10(c.Xcenter)},
          {"ViewConYcenValueLabel", RealToText10(c.Ycenter)},
          {"ViewConZcenValueLabel", RealToText10(c.Zcenter)},
          {"ViewConRollLabel", RealToText10(c.Totals[0])},
          {"ViewConTurnLabel", RealToText10(c.Totals[1])},
          {"ViewConSpinLabel", RealToText10(c.Totals[2])},
          {"ViewConEvalLabel", std::to_string(c.EvalCount) + "  "},
          {"ViewConSolverLabel", std::to_string(c.SolverCount) + "  "},
          {"ViewConDetermLabel", determinant},
          {"ViewTurnLabel", "TURN " + std::to_string(std::lround(c.Totals[1]))}};
}

tView3dReadout View3dReadout() {
  const auto& c = ViewControlState;
  if (!c.MainTurned) return {};
  // Below this size the solver's determinant tells of a view near a singular one.
  constexpr double kSmallDeterminant = 0.4;
  return {std::to_string(c.MainEvalCount) + " " + RealToTrimmedText15(c.MainDeterminant),
          std::abs(c.MainDeterminant) < kSmallDeterminant};
}

void ViewControlDebugClick() {
  const auto& c = ViewControlState;
  platform::ShowMessage(platform::Lines({"ViewControl debug",
                                         "SMelevation" + RealToText10(c.Angles.Elevation) + RealToText10(c.Totals[0]),
                                         "SMrotation " + RealToText10(c.Angles.Rotation) + RealToText10(c.Totals[1]),
                                         "SMspinAngle" + RealToText10(c.Angles.Spin) + RealToText10(c.Totals[2])}));
}

void ViewControlBarChange(tScreenAxis axis, int position, tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  double& total = *Total(ViewControlState.Totals, axis);
  const double step = BarAngle(axis, position) - total;
  if (RotatePreview(TurnOf(axis, step))) total += step;
  (void)hooks;
}

void ViewControlScaleChange(int position) {
  if (!MainWindowState.EditsLive) return;
  ViewControlState.Scale = position * ViewControlState.ScaleBasis * 0.01;
}

void ViewControlApply(tMainWindowHooks& hooks) {
  const auto& c = ViewControlState;
  auto& v = MainWindowState.View;
  v.Elevation = c.Angles.Elevation;
  v.Rotation = c.Angles.Rotation;
  v.Spin = c.Angles.Spin;
  v.ViewXcenter = c.Xcenter;
  v.ViewYcenter = c.Ycenter;
  v.ViewZcenter = c.Zcenter;
  v.ViewScale = c.Scale;
  SeeMainView();
  hooks.ShowViewValues();
  hooks.PrepareMenus();
  AutoRedraw(hooks);
}

void ViewControlMouseDown(int x, int y, bool left, bool right) {
  if (!MainWindowState.EditsLive) return;
  auto& c = ViewControlState;
  c.DragX = x;
  c.DragY = y;
  if (left) c.DragMode = 1;
  else if (right) c.DragMode = 2;
}

void ViewControlMouseMove(int x, int y) {
  if (!MainWindowState.EditsLive) return;
  auto& c = ViewControlState;
  if (c.DragMode == 1 && MainWindowState.View.ViewScale > 0.0) {
    const double dx = x - c.DragX, dy = c.DragY - y, scale = MainWindowState.View.ViewScale;
    c.Xcenter -= (dx * c.Inverse[0][0] + dy * c.Inverse[0][1]) / scale;
    c.Ycenter -= (dx * c.Inverse[1][0] + dy * c.Inverse[1][1]) / scale;
    c.Zcenter -= (dx * c.Inverse[2][0] + dy * c.Inverse[2][1]) / scale;
  }
  c.DragX = x;
  c.DragY = y;
}

void ViewControlMouseUp(tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  auto& c = ViewControlState;
  if (c.DragMode != 1) return;
  auto& v = MainWindowState.View;
  v.ViewXcenter = c.Xcenter;
  v.ViewYcenter = c.Ycenter;
  v.ViewZcenter = c.Zcenter;
  v.ViewScale = c.Scale;
  c.DragMode = 0;
  SeeMainView();
  hooks.ShowViewValues();
  hooks.PrepareMenus();
  AutoRedraw(hooks);
}

void DrawViewControl(platform::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, w, h});
  canvas.brush.color = platform::colors::Black;
  canvas.FrameRect({0, 0, w, h});
  auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return;
  const auto& c = ViewControlState;
  st.GeoFile(st.nGeoFeature)
      .Show3dsuspension(
          {.ViewMode = st.nGeoFeature,
           .Switch = true,
           .FirstSwitch = true,
           .SecondSwitch = true,
           .Width = w,
           .Height = h},
          {c.Angles.Elevation, c.Angles.Rotation, c.Angles.Spin, c.Xcenter, c.Ycenter, c.Zcenter, c.Scale * 0.01},
          canvas);
}

void View3dBarChange(tScreenAxis axis, int position, tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  double& total = *Total(ViewControlState.MainTotals, axis);
  const double step = BarAngle(axis, position) - total;
  if (RotateMain(TurnOf(axis, step), hooks)) total += step;
}

void View3dStep(tScreenAxis axis, double degrees, tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  RotateMain(TurnOf(axis, degrees), hooks);
}

void View3dScaleChange(int position, tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  const double basis = ViewControlState.ScaleBasis;
  if (basis <= 0.0) return platform::ShowMessage("ScaleFactorBasis is" + RealToText10(basis));
  MainWindowState.View.ViewScale = basis * position * 0.01;
  hooks.ShowViewValues();
  AutoRedraw(hooks);
}

namespace {
// The mouse modes of the group's items: editing the car's points, editing the parts'
// points, moving the graphic (the Utility menu's fourth mode; its third edits jig points).
constexpr int kLeftMouseModes[] = {1, 2, 4};
}  // namespace

void View3dLeftMouseClick(int item, tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive || item < 0 || item > 2) return;
  MainWindowSettings.PermitProcessMouseEdit = kLeftMouseModes[item];
  // The selection box would take the left button before the mode sees it.
  MainWindowSettings.ProcessMouse = false;
  hooks.PrepareMenus();
}

int View3dLeftMouseItem() {
  for (int k = 0; k < 3; ++k)
    if (MainWindowSettings.PermitProcessMouseEdit == kLeftMouseModes[k]) return k;
  return -1;
}
