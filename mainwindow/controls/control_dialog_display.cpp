/*
 * Translates the display options record into the sketch settings the views draw from, and carries
 * the special-display switch and numbers both ways between that record and the main window state.
 * SketchSettingsOf builds a complete new value, so ApplySketchSettings replaces the shared
 * settings as a whole. ApplySpecialDisplays and TakeSpecialDisplays copy the same four fields in
 * opposite directions.
 */
#include "mainwindow/controls/control_dialog_display.h"

#include "mainwindow/state/main_window_state.h"

namespace {

using R = TGeoDisplayOptionsRecord;

// Member pointers pick a part's option and colour out of one record, so a pair cannot mix two
// records.
tSketchItem Item(const R& o, int R::*option, int R::*color) { return {o.*option, o.*color}; }

}  // namespace

tSketchSettings SketchSettingsOf(const TGeoDisplayOptionsRecord& o) {
  tSketchSettings s;
  s.Mode = o.Sketch;
  s.VehicleType = o.Vehicle;
  s.Candy = o.SkCandy;
  s.Grid = o.Grid;
  s.GridSize = o.Size;
  s.Frame = o.Frame;
  s.StripPixels = o.StripPixels;
  s.Ground = Item(o, &R::SketchOption_Ground, &R::SketchColor_Ground);
  s.Tire = Item(o, &R::SketchOption_Tire, &R::SketchColor_Tire);
  // The rim is drawn with its tire, in its own colour.
  s.Rim = Item(o, &R::RimSketch, &R::SketchColor_Rim);
  s.Clear = Item(o, &R::SketchOption_Clear, &R::SketchColor_Clear);
  s.Upright = Item(o, &R::SketchOption_Upright, &R::SketchColor_Upright);
  s.Steering = Item(o, &R::SketchOption_Steering, &R::SketchColor_Steering);
  s.DragLink = Item(o, &R::SketchOption_DragLink, &R::SketchColor_DragLink);
  s.RearAxle = Item(o, &R::SketchOption_Rearaxle, &R::SketchColor_Rearaxle);
  s.TruckArm = Item(o, &R::SketchOption_TruckArm, &R::SketchColor_TruckArm);
  s.Panhard = Item(o, &R::SketchOption_Panhard, &R::SketchColor_Panhard);
  s.Spring = Item(o, &R::SketchOption_Spring, &R::SketchColor_Spring);
  s.Shock = Item(o, &R::SketchOption_Shock, &R::SketchColor_Shock);
  s.Bar = Item(o, &R::SketchOption_Bar, &R::SketchColor_Bar);
  s.Plunge = Item(o, &R::SketchOption_Plunge, &R::SketchColor_Plunge);
  s.Roof = Item(o, &R::SketchOption_Roof, &R::SketchColor_Roof);
  s.Helmet = Item(o, &R::SketchOption_Helmet, &R::SketchColor_Helmet);
  s.Chassis = Item(o, &R::SketchOption_Chassis, &R::SketchColor_Chassis);
  return s;
}

void ApplySketchSettings() { SketchSettings = SketchSettingsOf(DisplayOptions.GeoDisplayOptions); }

bool ApplySpecialDisplays() {
  const R& o = DisplayOptions.GeoDisplayOptions;
  auto& st = MainWindowState;
  const std::array<std::int32_t, 3> displays{o.Sdisp1, o.Sdisp2, o.Sdisp3};
  // Switch and numbers are compared together, so a changed number counts as a change even while
  // the switch is off.
  if (st.SpecialDisplaysOn == o.SdispB && st.Redraw.SpecialDisplay == displays) return false;
  st.SpecialDisplaysOn = o.SdispB;
  st.Redraw.SpecialDisplay = displays;
  return true;
}

void TakeSpecialDisplays() {
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  const auto& st = MainWindowState;
  o.SdispB = st.SpecialDisplaysOn;
  // Slot 0 belongs to Sdisp1, the order in which ApplySpecialDisplays packs the array; the two
  // must change together.
  o.Sdisp1 = st.Redraw.SpecialDisplay[0];
  o.Sdisp2 = st.Redraw.SpecialDisplay[1];
  o.Sdisp3 = st.Redraw.SpecialDisplay[2];
}
