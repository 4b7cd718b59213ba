/*
 * Keeps the one set of installed calculator dialogs and collects the values that the toe-span
 * example shows. Windows hand in their functions through InstallCalculatorDialogs, and the menu
 * commands call them through InstalledCalculatorDialogs, so this layer does not depend on the
 * windows.
 */
#include "mainwindow/utility/calculator_dialogs.h"

#include <utility>

#include "core/data_array.h"
#include "core/program_options.h"
#include "core/view_plots.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"

namespace {

tCalculatorDialogs installed;

// Result numbers of the stored vector.
constexpr int kSteer = 2, kToeSteerRight = 5, kToeSteerLeft = 6;

}  // namespace

// The old set is copied before anything is moved in, so the caller gets it whole. As empty members
// are skipped, no call can empty a slot once it is filled.
tCalculatorDialogs InstallCalculatorDialogs(tCalculatorDialogs dialogs) {
  tCalculatorDialogs previous = installed;
  if (dialogs.ToeSpan) installed.ToeSpan = std::move(dialogs.ToeSpan);
  if (dialogs.BallJoint) installed.BallJoint = std::move(dialogs.BallJoint);
  if (dialogs.BoxRatio) installed.BoxRatio = std::move(dialogs.BoxRatio);
  return previous;
}

const tCalculatorDialogs& InstalledCalculatorDialogs() { return installed; }

tToeSpanExample CurrentToeSpanExample() {
  auto& st = MainWindowState;
  tToeSpanExample e;
  e.ToeSpanMeasure = ProgramOptions.ToeSpan;
  e.SteeringInput = st.Compute.Steer;
  e.BackColor = ViewPlots.BackgroundColor;
  e.PenColor = st.Display.LabelColor;
  e.Metric = ProgramOptions.MetricSetting;
  // Without a current file the program's settings above go out together with the example's own
  // wheel and toe values.
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return e;
  const TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
  e.LeftTireDiameter = g.Tire_Diameter_Unload, e.LeftRimWidth = g.Rim_Width_Unload;
  e.RightTireDiameter = g.Tire_Diameter_Loaded, e.RightRimWidth = g.Rim_Width_Loaded;
  e.LeftStaticToe = g.Toe_Setting_Unload, e.RightStaticToe = g.Toe_Setting_Loaded;
  e.ToeSpan = g.Toe_Inch_Span;
  e.DragLink = g.DragLink_Type;
  // The file's units replace the program's setting stored above.
  e.Metric = g.Metric_Units;
  e.BoxRatio = g.Steering_BoxRatio;
  e.SteeringArm = g.Steer_Arm;
  e.SteeringWheelAngle = g.Steer_Angle;
  // The last solved position; a file not solved yet shows no toe and no steer.
  e.LeftToe = e.RightToe = e.Steer = 0.0;
  // GetNumberPoints serves as the index of the last row, so 0 is accepted and reads row 0.
  if (g.tResults && g.tResults->GetNumberPoints() >= 0) {
    tZepRealDataArray& results = *g.tResults;
    const auto last = results.GetNumberPoints();
    e.LeftToe = results.GetVectorValue(last, kToeSteerLeft);
    e.RightToe = results.GetVectorValue(last, kToeSteerRight);
    e.Steer = results.GetVectorValue(last, kSteer);
  }
  return e;
}
