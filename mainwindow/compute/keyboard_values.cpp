/*
 * Loads starting values for a compute mode from the last solved position of the current files into
 * the shared compute state. Modes 0 and 1 copy the front file's position to front and rear alike.
 * Other modes look up a left and a right input, by result name or from ride and roll, first for
 * the front file and then for the rear. Ride and Roll then hold those left and right inputs, and
 * Pitch holds a second clearance where the mode has one. An end without a usable file keeps its
 * values.
 */
#include "mainwindow/compute/keyboard_values.h"

#include <cmath>
#include <numbers>
#include <string>

#include "geometry/geometry_record.h"
#include "geometry/result_variables.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// The default serves modes 42 and 43, which share a caption.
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
  // The loop stops at the shorter of the name table and the result vector, so a record with few or
  // no results yields -99 instead of a read past the end.
  for (int k = 0; k < kResultVariableCount && k < static_cast<int>(g.Results_Vector.size()); ++k)
    if (GetResultVariableName(k) == name) return g.Results_Vector[static_cast<std::size_t>(k)];
  return -99.0;
}

// The left and right inputs of solve-for mode n, from the file's last solved position.
void SolveForValues(const TSuspensionGeometryRecord& g, int n, double& left, double& right) {
  struct tPair {
    int mode;
    const char *left, *right;
  };
  // Modes 41 to 43 read the same first clearances as mode 14; their extra clearance is added by
  // the callers. Modes missing here, 16, 18 to 21, are derived from ride and roll below.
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
      left = ResultNamed(g, pair.left);
      right = ResultNamed(g, pair.right);
      return;
    }
  // Roll is held in degrees, and std::tan expects radians.
  const double tanRoll = std::tan(g.Current_Roll * std::numbers::pi / 180.0);
  if (n == 16 || n == 21) {
    // Each wheel moves by the ride plus or minus the roll's rise over half the track. With ride 1,
    // roll 2 degrees and both tracks 60, the rise is about 1.048, giving left 2.048 and right
    // -0.048.
    left = g.Current_Ride + tanRoll * g.Track_Unload / 2.0;
    right = g.Current_Ride - tanRoll * g.Track_Loaded / 2.0;
  } else {
    // Modes 18 to 20 take ride and roll themselves, so here left means ride and right means roll.
    left = g.Current_Ride;
    right = g.Current_Roll;
  }
}

// The second clearance of a side (index 0 right, 1 left) of the last solved position.
double SecondClearance(const TSuspensionGeometryRecord& g, int side) {
  return g.Measured.Clearance[static_cast<std::size_t>(side)][1];
}
constexpr int kRight = 0, kLeft = 1;

const TSuspensionGeometryRecord* CurrentFront() {
  auto& st = MainWindowState;
  // File numbers count from 1, and the range is tested before GeoFile is called with the number.
  // Callers treat null as nothing to take.
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles || !st.GeoFile(st.nGeoFeature).InUse()) return nullptr;
  return &st.GeoFile(st.nGeoFeature).Geometry();
}

const TSuspensionGeometryRecord* CurrentRear() {
  auto& st = MainWindowState;
  // The bound is the number of slots, not of open rear files, so InUse decides whether the slot
  // holds one.
  if (st.nRearFeature < 1 || st.nRearFeature > MaxGeoFiles || !st.RearFile(st.nRearFeature).InUse()) return nullptr;
  return &st.RearFile(st.nRearFeature).Geometry();
}

bool TakeFrontSolveFor(tFormControls& c, int n) {
  const TSuspensionGeometryRecord* g = CurrentFront();
  if (!g) return false;
  tComputeState& values = MainWindowState.Compute;
  // Left goes into Ride and right into Roll, the fields that the panel's first two edits show.
  SolveForValues(*g, n, values.Ride, values.Roll);
  if (n == 41) values.Pitch = SecondClearance(*g, kLeft);
  if (n == 42 || n == 43) values.Pitch = SecondClearance(*g, kRight);
  // The caption is written after a file was found, so a failed take leaves the old one standing.
  c["KeyboardProblemLabel"].Caption = ProblemCaption(n);
  return true;
}

// The rear file answers the modes both ends share; steering by the wheel and the left
// clearances it cannot.
bool TakeRearSolveFor(tFormControls& c, int n) {
  const auto& st = MainWindowState;
  // This test comes before the messages, so a user with no rear file selected is not told what a
  // rear file cannot do.
  if (st.nRearFeature < 1) return false;
  if (n == 21 || n == 41) {
    platform::ShowMessage(n == 21 ? "A rear file is not steered: its values stay as they are."
                                  : "A rear file has no second left clearance: its values stay as they are.");
    return false;
  }
  const TSuspensionGeometryRecord* g = CurrentRear();
  if (!g) return false;
  tComputeState& values = MainWindowState.Compute;
  SolveForValues(*g, n, values.RearRide, values.RearRoll);
  if (n == 42 || n == 43) {
    c["RearRideLabel"].Caption = "Left";
    c["RearRollLabel"].Caption = "Right";
    // Both modes read the right side here, as the front does for them.
    values.RearPitch = SecondClearance(*g, kRight);
  }
  return true;
}

}  // namespace

bool TakeKeyboardValues(tFormControls& c, int n) {
  tComputeState& values = MainWindowState.Compute;
  if (n == 0 || n == 1) {
    const TSuspensionGeometryRecord* g = CurrentFront();
    if (!g) return false;
    // The rear starts equal to the front, even when a rear file is open with a position of its
    // own.
    values.Ride = values.RearRide = g->Current_Ride;
    values.Roll = values.RearRoll = g->Current_Roll;
    values.Pitch = g->Current_Pitch;
    values.SetupChangesRight = values.RearSetupChangesRight = g->PartPositionRight;
    values.SetupChangesLeft = values.RearSetupChangesLeft = g->PartPositionLeft;
    return true;
  }
  // Both calls run before the results are joined. Writing them directly into the || would skip the
  // rear whenever the front succeeded.
  const bool front = TakeFrontSolveFor(c, n);
  const bool rear = TakeRearSolveFor(c, n);
  return front || rear;
}
