#include "mainwindow/editing/design_slider.h"

#include <chrono>
#include <cmath>
#include <string>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/data_iteration.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/editing/design_panel.h"
#include "mainwindow/editing/design_panel_state.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/value_entry.h"
#include "platform/messages.h"
#include "suspension/design_changes.h"
#include "suspension/design_geometry.h"

namespace {

tDesignPanelState& P() { return DesignPanelState; }
tMainWindowState& St() { return MainWindowState; }
tDesignSlider& Slider() { return St().DesignSlider; }
int Sides() { return St().Display.EditSides; }
tGeometryUnit& CurrentUnit() { return St().GeoFile(St().nGeoFeature); }
TSuspensionGeometryRecord& Current() { return CurrentUnit().Geometry(); }

// The lateral position of point n set to `value` on the edited side, on both for side 0.
void SetLateral(int n, double value) {
  auto& points = Current().Points;
  const int side = Sides();
  if (side != 2) points[static_cast<std::size_t>(n)].Y = value;
  if (side == 0 || side == 2) points[static_cast<std::size_t>(LeftTwin(n))].Y = value;
}

// The tie rod of the edited side: from its inboard end (the drag link's attachment on a
// drag-link car) to its outboard end S on the upright.
const tGeoPoint& EditedPoint(int n) {
  return Current().Points[static_cast<std::size_t>(SidePointNumber(n, Sides() == 2 ? 2 : 1))];
}
int InboardEnd() { return Current().DragLink_Type ? 55 : 9; }
double TieRodLength() {
  const tGeoPoint &s = EditedPoint(8), &t = EditedPoint(InboardEnd());
  return std::hypot(s.X - t.X, s.Y - t.Y, s.Z - t.Z);
}

// The tie-rod sliders move one end of the tie rod across the car, at the height the
// design gives it there, until the rod is `length` long. A length the rod cannot reach
// from the other end moves nothing.
void SlideTieRodTo(double length, bool inboard) {
  TSuspensionGeometryRecord& g = Current();
  const int moved = inboard ? InboardEnd() : 8, fixed = inboard ? 8 : InboardEnd();
  const tGeoPoint start = EditedPoint(moved);
  // The moved end stays on its own side of the other one.
  const double side = start.Y >= EditedPoint(fixed).Y ? 1.0 : -1.0;
  const auto place = [&](double y) {
    if (inboard) {
      Design_TieRod_Inboard(g, Sides(), true, y);
      SetLateral(9, y);
      if (g.DragLink_Type) SetLateral(55, y);
    } else {
      Design_TieRod_Upright(g, Sides(), true, y);
      SetLateral(8, y);
    }
  };
  const tPointTable before = g.Points;
  double y = start.Y;
  for (int step = 0; step < 30; ++step) {
    const tGeoPoint &m = EditedPoint(moved), &f = EditedPoint(fixed);
    const double across = length * length - (m.X - f.X) * (m.X - f.X) - (m.Z - f.Z) * (m.Z - f.Z);
    if (!(across >= 0.0)) {
      g.Points = before;
      return;
    }
    y = f.Y + side * std::sqrt(across);
    place(y);
    if (std::fabs(TieRodLength() - length) < 1e-7) return;
  }
}

bool KnownSlider(int n) { return n == 0 || n == 1 || n == 2 || n == 3 || n == 17 || n == 25; }

// The movement of the slider table; false for a number outside it.
bool Move(double value) {
  const int n = St().DesignSliderNumber;
  if (!KnownSlider(n)) return false;
  tGeometryUnit& unit = CurrentUnit();
  TSuspensionGeometryRecord& g = unit.Geometry();
  // What the design routines say of one movement comes in one box.
  platform::InOneBox([&] {
    switch (n) {
      case 1: unit.ExtendUpper(Sides(), value); break;
      case 2: unit.ExtendLower(Sides(), value); break;
      case 3: SlideTieRodTo(value, true); break;
      case 17: Design_Hshaft(g, Sides()); break;
      case 25: SlideTieRodTo(value, false); break;
      default: break;
    }
  });
  unit.AcceptEdit();
  unit.DudiForRecompute();
  return true;
}

// After a movement the shown files are checked for symmetry, the changed file is solved
// and drawn, and the panel shows its new points.
void Follow(tMainWindowHooks& hooks) {
  CheckFilesSymmetry();
  if (!St().AllowAutoUpdate) UpdateEditGraph(hooks);
  RefreshEditPanelQuietly(hooks);
  UpdateDesignPanel();
  hooks.ShowEditPanel();
  // The graphs follow each movement; with no graph shown no sweep is run for nobody.
  FollowDataGraphs(hooks);
}

void ShowSliderValue(double value) {
  const bool live = St().EditsLive;
  St().EditsLive = false;
  P().SliderText = BoxText(value);
  St().EditsLive = live;
}

}  // namespace

void GetDesignSliderValue(tMainWindowHooks& hooks) {
  auto& st = St();
  st.EditsLive = false;
  P().ScrollPosition = 0;
  const int n = st.DesignSliderNumber;
  if (VerifyEditFileOpen()) {
    P().SliderControlsShown = n >= 1;
    TSuspensionGeometryRecord& g = Current();
    switch (n) {
      case 0: P().SliderCaption = "no Design slider"; break;
      case 1:
      case 2: {
        P().SliderCaption = n == 1 ? "1: Extend Upper A-arm" : "2: Extend Lower A-arm";
        LoadDesignPoints(g, Sides());
        // An arm whose length cannot be found (as last found, on whatever file) has no slider.
        const bool found = n == 1 ? ComputeProjectedUpperBJ() : ComputeProjectedLowerBJ();
        if (found) Slider().Base = n == 1 ? GetUpperArmDesignLength() : GetLowerArmDesignLength();
        else P().SliderControlsShown = false;
        break;
      }
      case 3:
      case 25:
        // The slider stands at the tie rod's length, once the design has asked whether to
        // set the end it moves at the height it gives.
        P().SliderCaption = n == 3 ? "3: Tierod length" : "25: Tierod length";
        // Beside that question the slider already shows this file's rod, in its units.
        Slider().Base = TieRodLength();
        P().SliderText = BoxText(Slider().Base);
        hooks.ShowEditPanel();
        // What it sets is a store like any other: settled to what the file holds and
        // marking the file by its content.
        if (n == 3 ? Design_TieRod_Inboard(g, Sides(), false, 0.0) : Design_TieRod_Upright(g, Sides(), false, 0.0)) {
          CurrentUnit().AcceptEdit();
          CurrentUnit().DudiForRecompute();
        }
        Slider().Base = TieRodLength();
        break;
      case 17: P().SliderCaption = "17: Halfshaft outer Y"; break;
      default:
        platform::ShowMessage(platform::Lines(
            {"DesignSliderNumber " + std::to_string(n) + " not defined.", "RazOvuva  GetDesignSliderValue"}));
    }
  }
  P().SliderText = BoxText(Slider().Base);
  st.EditsLive = true;
  Slider().ChangeCount = 0;
  Slider().FirstChange = false;
  hooks.ShowEditPanel();
}

void ApplyDesignSliderValue(double value, tMainWindowHooks& hooks) {
  if (!VerifyEditFileOpen() || !Move(value)) return;
  const bool live = St().EditsLive;
  St().EditsLive = false;
  P().ScrollPosition = 0;
  St().EditsLive = live;
  ++Slider().ChangeCount;
  Follow(hooks);
}

void ProcessDesignSliderMovement(double value, tMainWindowHooks& hooks) {
  if (!VerifyEditFileOpen()) return;
  if (!Move(value)) {
    platform::ShowMessage(platform::Lines(
        {("ProcessDesignSliderMovement with Valu" + RealToText10(value)).substr(0, 47),
         "DesignSliderMovement is " + std::to_string(St().DesignSliderNumber) + " is not defined."}));
    return;
  }
  Follow(hooks);
}

void DesignSliderEditChange(tMainWindowHooks& hooks) {
  if (!St().EditsLive) return;
  const tValueEntry entry = ValFraction(P().SliderText);
  P().SliderColor = entry.Read() ? tBoxColor::White : tBoxColor::Red;
  if (entry.Read()) ApplyDesignSliderValue(entry.value, hooks);
}

void DesignScaleEditChange(tMainWindowHooks& hooks) {
  if (!St().EditsLive) return;
  const tValueEntry entry = ValFraction(P().ScaleText);
  P().ScaleColor = entry.Read() ? tBoxColor::White : tBoxColor::Red;
  if (!entry.Read()) return;
  Slider().Scale = entry.value;
  GetDesignSliderValue(hooks);
}

void DesignSliderUpDownClick(bool up, tMainWindowHooks& hooks) {
  if (!St().EditsLive) return;
  const double value = Slider().Base + (up ? 0.1 : -0.1) * Slider().Scale;
  Slider().Base = value;
  ShowSliderValue(value);
  ApplyDesignSliderValue(value, hooks);
}

void DesignSliderScrollBarChange(int position, tMainWindowHooks& hooks) {
  if (!St().EditsLive) return;
  P().ScrollPosition = position;
  if (Slider().FirstChange) {
    Slider().FirstChange = false;
    GetDesignSliderValue(hooks);
  }
  const double value = Slider().Scale * (P().ScrollPosition * 0.01) + Slider().Base;
  St().EditsLive = false;
  P().SliderText = BoxText(value);
  const auto start = std::chrono::steady_clock::now();
  ProcessDesignSliderMovement(value, hooks);
  ++Slider().ChangeCount;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (VerifyEditFileOpen()) {
    const tGeoPoint& t = Current().Points[9];
    P().TimingText = "Elapsed time: " + FixedPointText(seconds, 9, 2) + " secs. " +
                     std::to_string(Slider().ChangeCount) + " count " + std::to_string(St().DesignSliderNumber) + " " +
                     TrimLeadingBlanks(RealToText10(t.Y)) + " " + TrimLeadingBlanks(RealToText10(t.Z));
  }
  St().EditsLive = true;
  hooks.ShowEditPanel();
}

void DesignResetButtonClick(tMainWindowHooks& hooks) {
  if (St().EditsLive) GetDesignSliderValue(hooks);
}
