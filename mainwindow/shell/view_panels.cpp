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

using tMatrix = std::array<std::array<double, 3>, 3>;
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

t3Dpoint Point(double x, double y, double z) {
  t3Dpoint p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

// Column j: the picture of the model's unit vector j (depth, horizontal, vertical rows).
tMatrix ViewMatrix(const tRotationAngles& angles) {
  tMatrix m{};
  const t3Dpoint o = Point(0.0, 0.0, 0.0);
  for (int j = 0; j < 3; ++j) {
    const t3Dpoint r = ViewRotatePoint(Point(j == 0, j == 1, j == 2), o, angles);
    m[0][j] = r.X;
    m[1][j] = r.Y;
    m[2][j] = r.Z;
  }
  return m;
}

tMatrix Multiply(const tMatrix& a, const tMatrix& b) {
  tMatrix c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
  return c;
}

// A turn by `angle` (radians) about screen axis `axis` (0 depth, 1 horizontal, 2 vertical).
tMatrix ScreenTurn(int axis, double angle) {
  tMatrix r{};
  for (int i = 0; i < 3; ++i) r[i][i] = 1.0;
  const int a = (axis + 1) % 3, b = (axis + 2) % 3;
  r[a][a] = r[b][b] = std::cos(angle);
  r[a][b] = -std::sin(angle);
  r[b][a] = std::sin(angle);
  return r;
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
  const tMatrix m = ViewMatrix(c.Angles);
  for (int j = 0; j < 3; ++j) {
    c.Inverse[j][0] = m[1][j];
    c.Inverse[j][1] = m[2][j];
  }
}

// An angle taken to within half a turn of a reference, so that a small turn of the
// picture is a small change of the angles.
double NearestTurnOf(double angle, double reference) { return reference + std::remainder(angle - reference, 360.0); }

double Distance(const tRotationAngles& a, const tRotationAngles& b) {
  const double de = a.Elevation - b.Elevation, dr = a.Rotation - b.Rotation, ds = a.Spin - b.Spin;
  return de * de + dr * dr + ds * ds;
}

// Below this the line of sight's model X component is lost: the view looks along the
// elevation axis (a side view, rotation 90), where spin and elevation turn the picture
// about the same screen axis and only their sum or difference is fixed.
constexpr double kAlongElevationAxis = 1e-9;

// The elevation, rotation and spin that show the picture of `m` (rows depth, horizontal,
// vertical; columns the model's unit vectors), nearest `near`. The picture is elevation x
// rotation x spin applied to the model with X reversed, so its matrix with the first
// column negated gives sin(rotation) in row 1 of column 0 and each other angle from two
// entries that share cos(rotation). Where cos(rotation) vanishes the spin of `near` is kept
// and the elevation takes the rest of the turn.
tRotationAngles AnglesOf(const tMatrix& m, const tRotationAngles& near) {
  tMatrix n = m;
  for (int i = 0; i < 3; ++i) n[i][0] = -m[i][0];
  const double sr = std::clamp(n[1][0], -1.0, 1.0);
  const double cr = std::hypot(n[0][0], n[2][0]);
  if (cr < kAlongElevationAxis) {
    tRotationAngles a;
    a.Rotation = NearestTurnOf(sr > 0.0 ? 90.0 : -90.0, near.Rotation);
    a.Spin = near.Spin;
    // Rotation +90 fixes spin - elevation; rotation -90 fixes spin + elevation.
    const double fixed = sr > 0.0 ? std::atan2(n[0][2], n[2][2]) : std::atan2(-n[0][2], n[2][2]);
    a.Elevation = NearestTurnOf(sr > 0.0 ? a.Spin - fixed * kDegrees : fixed * kDegrees - a.Spin, near.Elevation);
    return a;
  }
  const auto branch = [&](double sign) {
    tRotationAngles a;
    a.Rotation = std::atan2(sr, sign * cr) * kDegrees;
    a.Elevation = std::atan2(sign * n[2][0], sign * n[0][0]) * kDegrees;
    a.Spin = std::atan2(-sign * n[1][2], sign * n[1][1]) * kDegrees;
    a.Rotation = NearestTurnOf(a.Rotation, near.Rotation);
    a.Elevation = NearestTurnOf(a.Elevation, near.Elevation);
    a.Spin = NearestTurnOf(a.Spin, near.Spin);
    return a;
  };
  const tRotationAngles a = branch(1.0), b = branch(-1.0);
  return Distance(a, near) <= Distance(b, near) ? a : b;
}

// The three offsets the rotation solver drives to its goals (degrees of offset on unit
// lengths), of the turned depth and horizontal directions seen with `angles`; and the
// determinant of their change by a degree of each angle, as the solver's derivative
// matrix has it: near 0 the view stands where a solve by the angles loses its way.
std::array<double, 3> Offsets(const tRotationAngles& angles, const t3Dpoint& depth, const t3Dpoint& horizontal) {
  const t3Dpoint o = Point(0.0, 0.0, 0.0);
  const t3Dpoint d = ViewRotatePoint(depth, o, angles), h = ViewRotatePoint(horizontal, o, angles);
  const t3Dpoint c = ViewRotatePoint(o, o, angles);
  return {(d.Z - c.Z) * kDegrees, (d.Y - c.Y) * kDegrees, (h.Z - c.Z) * kDegrees};
}

double OffsetDeterminant(const tRotationAngles& angles, const t3Dpoint& depth, const t3Dpoint& horizontal) {
  const std::array<double, 3> base = Offsets(angles, depth, horizontal);
  tMatrix j{};
  for (int k = 0; k < 3; ++k) {
    tRotationAngles stepped = angles;
    (k == 0 ? stepped.Elevation : k == 1 ? stepped.Rotation : stepped.Spin) += 1.0;
    const std::array<double, 3> moved = Offsets(stepped, depth, horizontal);
    for (int i = 0; i < 3; ++i) j[i][k] = moved[i] - base[i];
  }
  return j[0][0] * (j[1][1] * j[2][2] - j[1][2] * j[2][1]) - j[0][1] * (j[1][0] * j[2][2] - j[1][2] * j[2][0]) +
         j[0][2] * (j[1][0] * j[2][1] - j[1][1] * j[2][0]);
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

bool TurnViewAngles(tRotationAngles& angles, const tScreenTurn& turn, tRotationSolution* result) {
  const tMatrix wanted =
      Multiply(ScreenTurn(0, turn.Spin),
               Multiply(ScreenTurn(2, turn.Turn), Multiply(ScreenTurn(1, turn.Roll), ViewMatrix(angles))));
  // The angles are read off the turned picture's matrix: a search by the angles from the
  // present ones finds no way where two of them turn the picture about the same screen
  // axis (every side view), and the matrix gives them whole wherever the view looks.
  tRotationSolution s;
  s.Angles = AnglesOf(wanted, angles);
  s.Count = 1;
  // The model directions the turned picture shows along the line of sight and the horizontal.
  const t3Dpoint depth = Point(wanted[0][0], wanted[0][1], wanted[0][2]);
  const t3Dpoint horizontal = Point(wanted[1][0], wanted[1][1], wanted[1][2]);
  s.Determinant = OffsetDeterminant(s.Angles, depth, horizontal);
  const tMatrix found = ViewMatrix(s.Angles);
  double worst = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) worst = std::max(worst, std::abs(found[i][j] - wanted[i][j]));
  s.Success = std::isfinite(worst) && worst <= 1e-6;
  const std::string increments = RealToText10(turn.Roll) + RealToText10(turn.Turn) + RealToText10(turn.Spin);
  if (!s.Success) {
    s.Angles = angles;
    s.Problem = "The turned view has no angles: its screen axes are off by" + RealToText15(worst) +
                "\r\nPerformRotation(" + increments + " )";
    if (result) *result = s;
    return false;
  }
  const double changes[3] = {s.Angles.Elevation - angles.Elevation, s.Angles.Rotation - angles.Rotation,
                             s.Angles.Spin - angles.Spin};
  if (std::abs(changes[0]) > 30.0 || std::abs(changes[1]) > 30.0 || std::abs(changes[2]) > 30.0)
    Trace("PerformRotation( " + increments + " ) Solution change over 30 degrees:" + " Elevation" +
          RealToText10(angles.Elevation) + RealToText10(s.Angles.Elevation) + " Rotation " +
          RealToText10(angles.Rotation) + RealToText10(s.Angles.Rotation) + " SpinAngle" + RealToText10(angles.Spin) +
          RealToText10(s.Angles.Spin) + " VectorLng" +
          RealToText10(std::sqrt(changes[0] * changes[0] + changes[1] * changes[1] + changes[2] * changes[2])));
  angles = s.Angles;
  if (result) *result = s;
  return true;
}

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
