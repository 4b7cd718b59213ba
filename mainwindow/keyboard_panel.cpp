/*
 * Sets up the keyboard panel for a compute mode in two stages. PreparePanelCaptions chooses
 * captions and button directions from the mode number and turns away numbers it does not know.
 * PreparePanel calls it first, then on request copies values from the current front file into the
 * shared compute state and has the hook show them. In most solve-for modes the Ride and Roll
 * fields carry a left and a right value instead.
 */
#include "mainwindow/keyboard_panel.h"

#include <cmath>
#include <numbers>
#include <string>

#include "geometry/geometry_record.h"
#include "geometry/result_variables.h"
#include "mainwindow/main_window_state.h"
#include "platform/messages.h"

namespace {

void SetUpDown(tFormControls& c, const char* name, bool vertical, int width) {
  tControl& control = c[name];
  control.Vertical = vertical;
  control.Bounds.Width = width;
  control.Bounds.Height = 24;
}

// Only modes 42 and 43 reach the default: PreparePanelCaptions has already refused unknown
// numbers, and PreparePanel handles 0 and 1 apart.
const char* ProblemCaption(int n) {
  switch (n) {
    case 11: return "Spring Length";
    case 12: return "Shock Length";
    case 13: return "Data Pot Length";
    case 14: return "Clearance";
    case 15: return "Spring Load";
    case 16: return "Wheel Travel";
    case 17: return "Steering angle, Shock";
    case 18: return "Ride and Roll*";
    case 19: return "Ride and Roll/Watts";
    case 20: return "Ride and Roll/Chassis";
    case 21: return "Steering angle, Wheel";
    case 41: return "Clearance3 with Clear2 Left";
    default: return "Clearance3 with Clear2 Right";
  }
}

// The value of the named result variable of the last solved position (-99 when unknown).
double ResultNamed(const TSuspensionGeometryRecord& g, const std::string& name) {
  // Bounded by the vector as well as by the variable count, so a known name whose result was not
  // stored also gives -99.
  for (int k = 0; k < kResultVariableCount && k < static_cast<int>(g.Results_Vector.size()); ++k)
    if (GetResultVariableName(k) == name) return g.Results_Vector[static_cast<std::size_t>(k)];
  return -99.0;
}

// Left and right values of solve-for mode n from the file's last solved position.
void TakeSolveForValues(const TSuspensionGeometryRecord& g, int n, tComputeState& values) {
  // Only Ride and Roll are filled from these pairs. Modes 41 to 43 therefore start from the same
  // first clearance as mode 14, and their second clearance is not set here.
  struct tPair {
    int mode;
    const char *left, *right;
  };
  constexpr tPair kNamed[] = {{11, "Spring Left", "Spring Right"},
                              {12, "Shock Left", "Shock Right"},
                              {13, "Data Pot travel Left", "Data Pot travel Right"},
                              {14, "Clearance 1 Left", "Clearance 1 Right"},
                              {15, "Load Force Left", "Load Right tire"},
                              {17, "Shock Left", "Shock Right"},
                              {41, "Clearance 1 Left", "Clearance 1 Right"},
                              {42, "Clearance 1 Left", "Clearance 1 Right"},
                              {43, "Clearance 1 Left", "Clearance 1 Right"}};
  for (const tPair& pair : kNamed)
    if (pair.mode == n) {
      values.Ride = ResultNamed(g, pair.left);
      values.Roll = ResultNamed(g, pair.right);
      return;
    }
  // Current_Roll is in degrees, while std::tan takes radians.
  const double tanRoll = std::tan(g.Current_Roll * std::numbers::pi / 180.0);
  if (n == 16 || n == 21) {
    // Roll lifts one side and lowers the other by half the track times its tangent. With ride 1,
    // roll 2 degrees and both tracks 60, the left value is about 2.05 and the right about -0.05.
    values.Ride = g.Current_Ride + tanRoll * g.Track_Unload / 2.0;
    values.Roll = g.Current_Ride - tanRoll * g.Track_Loaded / 2.0;
  } else {
    // Modes 18 to 20 solve for ride and roll themselves, so these pass through unchanged.
    values.Ride = g.Current_Ride;
    values.Roll = g.Current_Roll;
  }
}

}  // namespace

bool PreparePanel(tFormControls& c, int n, bool takeValues, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // False here means either an unknown mode or a caller that wanted captions only; in the second
  // case the captions have been set.
  if (!PreparePanelCaptions(c, n) || !takeValues) return false;
  // The range is tested first, so GeoFile is not asked for a file number outside 1 to nGeoFiles.
  const bool front = st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles && st.GeoFile(st.nGeoFeature).InUse();
  bool taken = false;
  if (front) {
    const TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
    if (n == 0 || n == 1) {
      // The file keeps no pitch of its own; the keyboard's pitch stays.
      st.Compute.Ride = st.Compute.RearRide = g.Current_Ride;
      st.Compute.Roll = st.Compute.RearRoll = g.Current_Roll;
    } else {
      TakeSolveForValues(g, n, st.Compute);
      // Written only when values are taken; otherwise the label keeps its former text.
      c["KeyboardProblemLabel"].Caption = ProblemCaption(n);
    }
    taken = true;
  }
  // Rear files answer only the modes both ends share.
  if (n >= 11 && st.nRearFeature >= 1 && (n == 21 || n == 41))
    platform::ShowMessage("RazOvuva:  PreparePanel( " + std::to_string(n) + " )  Rear");
  if (taken) {
    // EditsLive is off while the hook fills the boxes, so that filling them can be told from
    // typing.
    st.EditsLive = false;
    hooks.ShowKeyboardValues();
    st.EditsLive = true;
  }
  return taken;
}

bool PreparePanelCaptions(tFormControls& c, int n) {
  const bool rear = MainWindowState.RearActive;
  // Mode 0 is reported but then handled like mode 1, and the result is still true.
  if (n == 0) platform::ShowMessage("RazOvuva  PreparePanel has nPanel=0");
  if (n == 0 || n == 1) {
    c["RideLabel"].Caption = "Ride";
    c["RollLabel"].Caption = "Roll";
    c["PitchLabel"].Caption = "Pitch";
    SetUpDown(c, "RideUpDown", true, 20);
    SetUpDown(c, "RollUpDown", false, 20);
    if (rear) {
      c["RearRideLabel"].Caption = "Ride";
      c["RearRollLabel"].Caption = "Roll";
      SetUpDown(c, "RearRideUpDown", true, 20);
      SetUpDown(c, "RearRollUpDown", false, 20);
    }
    return true;
  }
  if ((n >= 11 && n <= 21) || (n >= 41 && n <= 43)) {
    if (n >= 18 && n <= 20) {
      c["RideLabel"].Caption = "Ride";
      c["RollLabel"].Caption = "Roll";
      c["PitchLabel"].Caption = "Pitch";
    } else {
      c["RideLabel"].Caption = "Left";
      c["RollLabel"].Caption = "Right";
    }
    // The three-value modes use the pitch box for the second clearance. Modes 11 to 17 and 21
    // leave its caption as it was.
    if (n == 41) c["PitchLabel"].Caption = "Left2";
    if (n == 42 || n == 43) c["PitchLabel"].Caption = "Right2";
    c["RideUpDown"].Vertical = true;
    SetUpDown(c, "RollUpDown", true, 16);
    if (rear) {
      c["RearRideLabel"].Caption = "Left";
      c["RearRollLabel"].Caption = "Right";
      c["RearRideUpDown"].Vertical = true;
      SetUpDown(c, "RearRollUpDown", true, 16);
    }
    return true;
  }
  platform::ShowMessage("RazOvuva  PreparePanel( " + std::to_string(n) + " ) is not defined.");
  return false;
}
