#include "mainwindow/editing/edit_value_edits.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "geometry/geometry_file_lines.h"
#include "geometry/geometry_unit.h"
#include "geometry/sketch_parameters.h"
#include "mainwindow/editing/edit_row_values.h"
#include "mainwindow/editing/fixture_panel.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/state/value_entry.h"
#include "platform/messages.h"

namespace {

constexpr int kOrigin = 0;
// The setup move of the steering tie rod's inboard point T: the fifth vector of a
// setup record.
constexpr int kSetupTieRod = 12;
// The fixture's offsets and checks, numbered 1 to 12 per side over two table rows.
constexpr int kFixOffset = 1, kFixSpacer = 2, kFixUpperCheck = 3, kFixLowerCheck = 6, kFixRimWidth = 9;
// Track cells a handler leaves as typed: none, row 7's, row 9's.
constexpr int kNoRow = 0, kRow7 = 1, kRow9 = 2;

int Sides() { return MainWindowState.Display.EditSides; }
bool LeftOnly() { return Sides() == 2; }
int AxisIndex(tAxis axis) { return static_cast<int>(axis); }

// A value of both sides goes where EditSides says: both, right only or left only.
void BySide(double& right, double& left, double value) {
  if (Sides() != 2) right = value;
  if (Sides() != 1) left = value;
}

double& FixExtra(TSuspensionGeometryRecord& g, bool left, int k) {
  return g.FIX_Extra[(left ? kFixtureRowLeft : kFixtureRowRight) + (k - 1) / 6][(k - 1) % 6 + 1];
}

void FixExtraBySide(TSuspensionGeometryRecord& g, int k, double value) {
  BySide(FixExtra(g, false, k), FixExtra(g, true, k), value);
}

double& SideTrack(TSuspensionGeometryRecord& g, bool left) { return left ? g.Track_Unload : g.Track_Loaded; }

bool LockedAgainstChange() {
  const auto& st = MainWindowState;
  return st.EditNumber == 1 && EditPanelState.HubSpindleLocked.at(static_cast<std::size_t>(st.nGeoFeature));
}

// The hub-and-spindle question before a change that moves the hub: true to go on.
bool HubMayChange() {
  if (!LockedAgainstChange()) return true;
  if (!AskLockFix()) return false;
  EditPanelState.HubSpindleLocked.at(static_cast<std::size_t>(MainWindowState.nGeoFeature)) = false;
  return true;
}

void NotYetImplemented(tAxis axis) {
  const char* const what[] = {"Camber", "Toe-Setting", "Toe-Span"};
  platform::ShowMessage(std::string("Wheelbase and Track: editing the ") + what[AxisIndex(axis)] + " is not yet available");
}

class tValueEdit {
public:
  tValueEdit(tGeometryUnit& unit, int row, tAxis axis, int code, bool markChanged, tMainWindowHooks& hooks)
      : unit_(unit), g_(unit.Geometry()), row_(row), axis_(axis), code_(code), mark_(markChanged), hooks_(hooks) {}

  void Run();

private:
  bool Read() {
    const std::optional<double> typed = EnteredValue(row_, axis_, 0.0);
    if (!typed) return Refuse();
    v_ = *typed;
    return true;
  }
  bool Refuse() {
    EditPanelState.Row(row_).BoxColor(axis_) = tBoxColor::Red;
    return false;
  }
  // A value made from the typed one (less the origin, a whole track from a half one) as
  // the file holds it; false, with the box red, when the file could not hold it.
  bool Fits(double& value) {
    const std::optional<double> held = GeometryFileValue(value);
    if (!held) return Refuse();
    value = *held;
    return true;
  }
  // The box still shows the row's value as the panel wrote it: nothing was typed.
  bool Untouched() const {
    if (!IsValueRowOf(row_, code_)) return false;
    const tValueRowShown shown = ValueRowShown(g_, code_, LeftOnly());
    return !ValueHandedIn() &&
           EditPanelState.Row(row_).BoxText(axis_) == shown.Text[static_cast<std::size_t>(AxisIndex(axis_))];
  }
  void Accept() { AcceptEditedValue(unit_, row_, axis_, mark_, hooks_); }
  double Origin() const { return AxisCoordinate(g_.Points[kOrigin], axis_); }

  void WheelbaseTrackTire();
  void CamberToeSpan();
  void ContactPatch();
  void FixtureLocation();
  void SetupTieRod();
  bool SolidModelSizes();

  tGeometryUnit& unit_;
  TSuspensionGeometryRecord& g_;
  int row_;
  tAxis axis_;
  int code_;
  bool mark_;
  tMainWindowHooks& hooks_;
  double v_ = 0.0;
};

void tValueEdit::WheelbaseTrackTire() {
  switch (axis_) {
    case tAxis::X:
      if (Sides() == 1) {
        g_.Wheelbase = v_;
      } else if (Sides() == 2) {
        g_.Wheelbase_Offset = v_;
      } else if (row_ == 1) {
        g_.Wheelbase = v_;
        g_.Wheelbase_Offset = 0.0;
        platform::ShowMessage("RazOvuva  ProcessX1var  Wheelbase=" + RealToText10(v_) +
                              "\r\nWheelbase_Offset = 0.0\r\nGRELP May 2012");
      } else {
        g_.Wheelbase = v_;
        g_.Wheelbase_Offset = g_.Wheelbase_Loaded;
      }
      Accept();
      return;
    case tAxis::Y:
      if (row_ == 7 && !HubMayChange()) {
        WriteBoxQuietly(7, tAxis::Y, TrackAsShown(g_, LeftOnly()));
        WriteBoxQuietly(9, tAxis::Y, SideTrack(g_, LeftOnly()) / 2.0);
        RefreshTrackCells(kRow7, "ProcessVar7Yedit");
        return;
      }
      if (double track = TrackFromShown(g_, LeftOnly(), v_); Fits(track)) {
        BySide(g_.Track_Loaded, g_.Track_Unload, track);
        Accept();
      }
      if (row_ == 7) RefreshTrackCells(kRow7, "ProcessVar7Yedit");
      return;
    case tAxis::Z:
      BySide(g_.Tire_Diameter_Loaded, g_.Tire_Diameter_Unload, v_);
      Accept();
      if (row_ == 7) RefreshTrackCells(kNoRow, "ProcessVar7Zedit");
      return;
  }
}

void tValueEdit::CamberToeSpan() {
  if (axis_ == tAxis::Z) {
    g_.Toe_Inch_Span = v_;
    Accept();
  } else if (!HubMayChange()) {
    const bool camber = axis_ == tAxis::X;
    const double right = camber ? g_.Camber_Setting_Loaded : g_.Toe_Setting_Loaded;
    const double left = camber ? g_.Camber_Setting_Unload : g_.Toe_Setting_Unload;
    WriteBoxQuietly(row_, axis_, LeftOnly() ? left : right);
  } else {
    if (axis_ == tAxis::X)
      BySide(g_.Camber_Setting_Loaded, g_.Camber_Setting_Unload, v_);
    else
      BySide(g_.Toe_Setting_Loaded, g_.Toe_Setting_Unload, v_);
    Accept();
  }
  RefreshTrackCells(kNoRow, "ProcessVar8edit");
}

void tValueEdit::ContactPatch() {
  switch (axis_) {
    case tAxis::X:
      if (double patch = v_ - Origin(); Fits(patch)) {
        BySide(g_.Wheelbase_Loaded, g_.Wheelbase_Offset, patch);
        Accept();
      }
      break;
    case tAxis::Y:
      // Row 9 always takes half the track at the contact patches, whatever the options.
      if (!HubMayChange()) {
        WriteBoxQuietly(9, tAxis::Y, SideTrack(g_, LeftOnly()) / 2.0);
        RefreshAfterPointEdit(hooks_);
      } else if (double track = v_ * 2.0; Fits(track)) {
        BySide(g_.Track_Loaded, g_.Track_Unload, track);
        Accept();
      }
      break;
    case tAxis::Z: {
      double bottom = v_ - Origin();
      if (!Fits(bottom)) return;
      BySide(g_.TireBottom_Loaded, g_.TireBottom_Unload, bottom);
      Accept();
      platform::ShowMessage("RazOvuva  ProcessVar9Zedit\r\nTireBottom_Loaded" + RealToText10(g_.TireBottom_Loaded) +
                            "\r\nTireBottom_Unload" + RealToText10(g_.TireBottom_Unload) +
                            "\r\nThese variables are not yet implemented.");
      RefreshTrackCells(kNoRow, "ProcessVar9Zedit");
      return;
    }
  }
  RefreshTrackCells(kRow9, "ProcessVar9edit");
}

void tValueEdit::FixtureLocation() {
  // The car follows its fixture: a fixture that was never built would rebuild the car
  // from empty values. It is built now, and the value is taken once the panel shows it.
  if (!VerifyFixtureReady(hooks_)) {
    hooks_.PrepareEditPanel();
    return;
  }
  const int k = code_ - 410;  // 411 upper A-arm, 412 lower A-arm, 413 tie rod, 414 half-track and radius
  BySide(AxisCoordinate(g_.FIXcoords[1][k], axis_), AxisCoordinate(g_.FIXcoords[2][k], axis_), v_);
  g_.Fixture_Values_Present = true;
  // The car follows its fixture before the edit is taken as a change of the file.
  ImplementFixtureChange(hooks_);
  Accept();
}

void tValueEdit::SetupTieRod() {
  auto& compute = MainWindowState.Compute;
  const auto at = static_cast<std::size_t>(kSetupTieRod + AxisIndex(axis_));
  BySide(compute.SetupChangesRight.Values[at], compute.SetupChangesLeft.Values[at], v_);
  if (axis_ == tAxis::Z && Sides() == 0) {
    g_.PartPositionRight.Values[at] = v_;
    g_.PartPositionLeft.Values[at] = v_;
  }
  // The keyboard's setup put aside takes the change first: the edit's solve starts from it.
  if (axis_ == tAxis::Z) {
    compute.SavedComputeState.SetupChangesRight = compute.SetupChangesRight;
    compute.SavedComputeState.SetupChangesLeft = compute.SetupChangesLeft;
  }
  Accept();
}

// The solid model's sizes by code and box (-1: the box takes none); false when the box
// is not a size.
bool tValueEdit::SolidModelSizes() {
  static constexpr int kSizes[][3] = {
      {-1, -1, 0},  // 311: the aspect ratio in X, the spacer diameter in Z
      {-1, 2, 1},   // 312: hub length and diameter
      {3, 4, 5},    // 313: upright, lower and upper arm
      {6, 7, 8},    // 314: tie rod and rack
      {9, 10, -1},  // 315: frame rails and drive shaft
  };
  const int size = kSizes[code_ - 311][AxisIndex(axis_)];
  if (size < 0) return false;
  SolidModelSize(g_.SKP, size) = v_;
  return true;
}

void tValueEdit::Run() {
  if (code_ == 312 && axis_ == tAxis::X) {
    EditPanelState.Row(row_).BoxColor(axis_) = tBoxColor::Disabled;
    platform::ShowMessage("This field is not currently used.");
    return;
  }
  if (code_ == 301 && row_ == 2) return NotYetImplemented(axis_);
  if (Untouched()) {
    EditPanelState.Row(row_).BoxColor(axis_) = tBoxColor::White;
    return;
  }
  if (!Read()) {
    if (code_ == 301 && axis_ == tAxis::Z) RefreshTrackCells(kNoRow, "ProcessVar8Zedit");
    return;
  }
  switch (code_) {
    case 300: return WheelbaseTrackTire();
    case 301: return CamberToeSpan();
    case 302: {
      double* const values[] = {&g_.Toe_Inch_Span, &g_.Steering_BoxRatio, &g_.Steering_Box_Sign};
      *values[AxisIndex(axis_)] = v_;
      return Accept();
    }
    case 303: return ContactPatch();
    case 310: {
      const int fixture[] = {kFixRimWidth, kFixOffset, kFixSpacer};
      if (axis_ == tAxis::X) BySide(g_.Rim_Width_Loaded, g_.Rim_Width_Unload, v_);
      if (axis_ == tAxis::Y) BySide(g_.Wheel_Offset_Loaded, g_.Wheel_Offset_Unload, v_);
      if (axis_ == tAxis::Z) BySide(g_.Wheel_Spacer_Loaded, g_.Wheel_Spacer_Unload, v_);
      FixExtraBySide(g_, fixture[AxisIndex(axis_)], v_);
      return Accept();
    }
    case 311:
      if (axis_ == tAxis::X) g_.Tire_Aspect_Ratio = v_;
      else SolidModelSizes();
      return Accept();
    case 312:
    case 313:
    case 314:
    case 315:
      SolidModelSizes();
      return Accept();
    case 401: {
      const int fixture[] = {kFixOffset, kFixSpacer, kFixRimWidth};
      FixExtraBySide(g_, fixture[AxisIndex(axis_)], v_);
      // The file keeps the wheel's offset and spacer in the fixture's lines: the wheel
      // takes them too, as it will when the file is read again.
      if (axis_ == tAxis::X) BySide(g_.Wheel_Offset_Loaded, g_.Wheel_Offset_Unload, v_);
      if (axis_ == tAxis::Y) BySide(g_.Wheel_Spacer_Loaded, g_.Wheel_Spacer_Unload, v_);
      return Accept();
    }
    case 402:
    case 403:
      FixExtraBySide(g_, (code_ == 402 ? kFixUpperCheck : kFixLowerCheck) + AxisIndex(axis_), v_);
      return Accept();
    case 411:
    case 412:
    case 413:
    case 414: return FixtureLocation();
    case 509: return SetupTieRod();
    default: return;
  }
}

}  // namespace

bool IsValueCodeOf(int row, tAxis axis, int code) {
  switch (row) {
    case 1: return code == 300 || code == 310 || code == 411 || code == 509;
    case 2: return code == 301 || code == 412 || (code == 311 && axis != tAxis::Y);
    case 3: return code == 312 || code == 413;
    case 4: return code == 313 || code == 414;
    case 5: return code == 314 || code == 401;
    case 6: return code == 315 && axis != tAxis::Z;
    case 7: return code == 300 || code == 402;
    case 8: return code == 301 || code == 302 || code == 403;
    case 9: return code == 303;
    default: return false;
  }
}

void ProcessValueEdit(tGeometryUnit& unit, int row, tAxis axis, int code, bool markChanged, tMainWindowHooks& hooks) {
  tValueEdit(unit, row, axis, code, markChanged, hooks).Run();
}

double TrackAsShown(const TSuspensionGeometryRecord& g, bool left) {
  const double track = left ? g.Track_Unload : g.Track_Loaded;
  const bool half = MainWindowSettings.Track;
  if (!MainWindowSettings.Theight) return half ? track * 0.5 : track;
  const double hub = HubHalfTrack(g, left);
  return half ? hub : 2.0 * hub;
}

double TrackFromShown(const TSuspensionGeometryRecord& g, bool left, double shown) {
  const bool half = MainWindowSettings.Track;
  if (!MainWindowSettings.Theight) return half ? shown * 2.0 : shown;
  const double d = (left ? g.Track_Unload : g.Track_Loaded) / 2.0 - HubHalfTrack(g, left);
  return half ? (shown + d) * 2.0 : shown + 2.0 * d;
}
