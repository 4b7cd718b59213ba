/*
 * Changes the 3-D view and keeps its edits, the menus and the drawing in step with it. Typed text,
 * up-down clicks, prompts and fixed views all write the one shared view, through ViewValue or
 * SetHomeView, and then call AutoRedraw, which draws only if automatic redrawing is on. The two
 * redraw commands do not ask that switch. Texts the program itself writes are shown with EditsLive
 * false, so that ViewEditChange does not take them for typing.
 */
#include "mainwindow/compute/view_control.h"

#include <cmath>

#include "core/formatting.h"
#include "core/program_options.h"
#include "core/small_dialogs.h"
#include "core/text_routines.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/edited_point.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "platform/messages.h"

namespace {

// An empty edit name marks a value that has no edit; ShowValue then writes nothing.
struct tViewValueInfo {
  tViewValue value;
  const char* edit;
  const char* caption;  // of the prompt: "Get 3-D " + caption
  const char* prompt;   // "Current " + prompt + " is "
};
// Info indexes this table by the number of the enum value and does not compare the value field, so
// the rows must stay in the order of tViewValue.
constexpr tViewValueInfo kViewValues[] = {
    {tViewValue::Elevation, "ElevationEdit", "Elevation angle", "Elevation angle"},
    {tViewValue::Rotation, "RotationEdit", "Rotation angle", "Rotation angle"},
    {tViewValue::Scale, "ScaleEdit", "Scale factor", "Scale factor"},
    {tViewValue::Xcenter, "XcenterEdit", "X-center", "X-center"},
    {tViewValue::Ycenter, "YcenterEdit", "Y-center", "Y-center"},
    {tViewValue::Zcenter, "ZcenterEdit", "Z-center", "Z-center"},
    {tViewValue::Spin, "", "Spin angle", "Spin angle"},
};

const tViewValueInfo& Info(tViewValue value) { return kViewValues[static_cast<int>(value)]; }

bool IsCentre(tViewValue value) {
  return value == tViewValue::Xcenter || value == tViewValue::Ycenter || value == tViewValue::Zcenter;
}

// Writes the value into its edit with the change handlers quiet.
void ShowValue(tViewValue value, tViewTextKind kind, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  const char* edit = ViewEditName(value);
  if (!*edit) return;
  st.EditsLive = false;
  hooks.ShowViewText(edit, ViewEditText(value, ViewValue(value), kind));
  st.EditsLive = true;
}

// AutoRedraw returns before preparing the menus when automatic redrawing is off, so they are
// prepared here first.
void ChangedView(tMainWindowHooks& hooks) {
  hooks.PrepareMenus();
  AutoRedraw(hooks);
}

// The optionValue counts only where setOption is true: "Side view" turns the tire circumference
// off, "Side Tire" turns it on and the other views leave it alone.
struct tFixedViewInfo {
  const char* name;
  double elevation, rotation;
  bool reset, setOption, optionValue;
};
// Indexed by the number of tFixedView, so the order of the rows matters here too.
constexpr tFixedViewInfo kFixedViews[] = {
    {"Standard", 0, 0, true, false, false},   {"Rear view", 0, 0, false, false, false},
    {"Front view", 0, 180, false, false, false}, {"Side view", 0, 90, false, true, false},
    {"Side Tire", 0, 90, false, true, true},  {"Plan (top) view", 90, 0, false, false, false},
    {"Offset", 20, 30, false, false, false},
};

// With no valid current file the answer is false, so a reset then takes the non-metric defaults.
bool CurrentFileMetric() {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return false;
  return st.GeoFile(st.nGeoFeature).Geometry().Metric_Units;
}

}  // namespace

// Gives a reference into the shared view, so callers both read and write through it. Spin leaves
// the switch for the last return, which also covers a value outside the enum.
double& ViewValue(tViewValue value) {
  tView3d& v = MainWindowState.View;
  switch (value) {
    case tViewValue::Elevation: return v.Elevation;
    case tViewValue::Rotation: return v.Rotation;
    case tViewValue::Scale: return v.ViewScale;
    case tViewValue::Xcenter: return v.ViewXcenter;
    case tViewValue::Ycenter: return v.ViewYcenter;
    case tViewValue::Zcenter: return v.ViewZcenter;
    case tViewValue::Spin: break;
  }
  return v.Spin;
}

const char* ViewEditName(tViewValue value) { return Info(value).edit; }

std::string ViewEditText(tViewValue value, double v, tViewTextKind kind) {
  int decimals = 1;
  if (value == tViewValue::Scale) {
    decimals = 3;
    // A small scale keeps its significant digits after a click.
    if (kind == tViewTextKind::UpDown) {
      const double size = std::fabs(v);
      // A scale of 0.0004 gets five decimals, where three would show it as zero.
      decimals = size < 0.0001 ? 6 : size < 0.001 ? 5 : size < 0.01 ? 4 : 3;
    }
  } else if (IsCentre(value) && kind == tViewTextKind::Prompt) {
    decimals = 3;
  }
  return EditValueText(v, decimals);
}

void AutoRedraw(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.View.AutoRedraw3d) return;
  if (st.TraceOn) st.TraceList.push_back("AutoRedraw  GEOdisplaySuspension");
  hooks.PrepareMenus();
  // Each drawing route here sets its own number before it draws: 5 for this one, 6 for the redraw
  // button and 46 for View3dRedrawClick.
  st.DisplaySuspTrace = 5;
  // The rear files are painted with the front ones.
  if (st.nGeoFiles > 0) GEOdisplaySuspension(true, hooks);
  if (st.nRearFiles > 0) hooks.PaintRearFiles();
}

// False means the text cannot be used; the view then keeps its last good value while the user goes
// on typing. The edit is not rewritten, as that would disturb the typing.
bool ViewEditChange(tViewValue value, const std::string& text, tMainWindowHooks& hooks) {
  // A text the program wrote is accepted unread, so it is not reported as bad.
  if (!MainWindowState.EditsLive) return true;
  double read = 0.0;
  if (!TextToReal(text, read)) return false;
  // A zero scale would also be out of reach of the up-down clicks, which multiply.
  if (value == tViewValue::Scale && read <= 0.0) return false;
  ViewValue(value) = read;
  ChangedView(hooks);
  return true;
}

void ViewUpDownClick(tViewValue value, bool up, tMainWindowHooks& hooks) {
  double& v = ViewValue(value);
  // The two factors are reciprocal, so a click up and a click down cancel out: 0.8 goes to 1.2 and
  // back to 0.8. Centres and angles move by fixed amounts instead.
  if (value == tViewValue::Scale)
    v *= up ? 1.5 : 2.0 / 3.0;
  else if (IsCentre(value))
    v += up ? 1.0 : -1.0;
  else
    v += up ? 5.0 : -5.0;
  ShowValue(value, tViewTextKind::UpDown, hooks);
  ChangedView(hooks);
}

void ViewPromptClick(tViewValue value, tMainWindowHooks& hooks) {
  const tViewValueInfo& info = Info(value);
  // The dialog works on a copy, so a cancelled prompt leaves the view as it was.
  double v = ViewValue(value);
  if (!InputRealDialog(std::string("Get 3-D ") + info.caption,
                       std::string("Current ") + info.prompt + " is " + RealToText10(v), v))
    return;
  ViewValue(value) = v;
  ShowValue(value, tViewTextKind::Prompt, hooks);
  AutoRedraw(hooks);
}

void ChooseFixedView(tFixedView view, tMainWindowHooks& hooks) {
  const tFixedViewInfo& info = kFixedViews[static_cast<int>(view)];
  auto& st = MainWindowState;
  st.EditsLive = false;
  hooks.ShowViewText("HomeComboBox", info.name);
  st.EditsLive = true;
  tHomeView home;
  home.Elevation = info.elevation;
  home.Rotation = info.rotation;
  // Only "Standard" resets; the other fixed views keep the scale and centre the user has set.
  home.Reset = info.reset;
  home.Redraw = true;
  home.SetOption = info.setOption;
  home.OptionValue = info.optionValue;
  SetHomeView(home, hooks);
}

// The values are stored before they are shown, because ShowValue reads them back from the view.
// The spin is zeroed on each call, whatever the caller asks for.
void SetHomeView(const tHomeView& home, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  tView3d& v = st.View;
  v.Elevation = home.Elevation;
  v.Rotation = home.Rotation;
  v.Spin = 0.0;
  ShowValue(tViewValue::Elevation, tViewTextKind::Plain, hooks);
  ShowValue(tViewValue::Rotation, tViewTextKind::Plain, hooks);
  if (st.MouseControlOn || st.Display.Show3dRotations) hooks.UpdateViewPanelAngles();
  if (home.Reset) {
    const bool metric = CurrentFileMetric();
    // The scale of the settings belongs to one system of units.
    if (metric == st.DefaultViewScaleMetric)
      v.ViewScale = st.DefaultViewScale;
    else
      v.ViewScale = metric ? 0.031 : 0.8;
    v.ViewXcenter = v.ViewYcenter = 0.0;
    v.ViewZcenter = metric ? 300.0 : 12.0;
    for (tViewValue value : {tViewValue::Scale, tViewValue::Xcenter, tViewValue::Ycenter, tViewValue::Zcenter})
      ShowValue(value, tViewTextKind::Plain, hooks);
  }
  // The option must be set before the redraw below, or the drawing would still use the old one.
  if (home.SetOption) st.Display.TireCircumference = home.OptionValue;
  hooks.PrepareMenus();
  if (home.Redraw) AutoRedraw(hooks);
}

void RedrawButtonClick(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.TraceOn) st.TraceList.push_back("RedrawButton  GEOdisplaySuspension");
  // Comes before the check below, so it takes effect even when the redraw is refused.
  RestoreAllFilesDisplay();
  // The range test comes first because GeoFile may only be asked for an open file. Only the
  // current front file is checked for pending changes, not the others that are drawn.
  if (st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles && st.GeoFile(st.nGeoFeature).Geometry().NeedsPrepare) {
    platform::ShowMessage(platform::Lines({"The suspension data may have changed.", "You must re-compute before re-drawing."}));
    return;
  }
  st.DisplaySuspTrace = 6;
  if (st.nGeoFiles > 0) GEOdisplaySuspension(true, hooks);
  if (st.nRearFiles > 0) hooks.PaintRearFiles();
}

void View3dRedrawClick(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.TraceOn) st.TraceList.push_back("View3dRedrawClick  GEOdisplaySuspension");
  st.ShowProgressBar = false;
  hooks.PrepareForm(4);
  st.DisplaySuspTrace = 46;
  GEOdisplaySuspension(true, hooks);
}

// SetHomeView reads the same flag to decide whether the panel angles need updating. The current
// form is prepared again so that it follows the new setting.
void ToggleView3dRotations(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.Display.Show3dRotations = !st.Display.Show3dRotations;
  hooks.PrepareMenus();
  hooks.PrepareForm(st.CurrentForm);
}

// Takes the wanted state instead of flipping it, so a repeated call leaves the flag unchanged.
void ShowView3dPanel(bool show, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.Show3dPanel = show;
  hooks.PrepareMenus();
  hooks.PrepareForm(st.CurrentForm);
}
