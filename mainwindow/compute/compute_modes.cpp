#include "mainwindow/compute/compute_modes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/formatting.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

constexpr double kRollLimit = 30.0, kPitchLimit = 15.0;
constexpr int kEditScreen = 7;

std::string T(double value) { return RealToText10(value); }
std::string N(int value) { return std::to_string(value); }

struct tModeLabel {
  int mode;
  const char* label;
};
constexpr tModeLabel kModeLabels[] = {
    {0, "Editing"},           {1, "Ride and Roll"},          {2, "Ride iteration"},
    {11, "Spring Length"},    {12, "Shock Length"},          {13, "Data Pot Length"},
    {14, "Clearance"},        {15, "Spring Load"},           {16, "Wheel Travel"},
    {17, "Steering Angle/Shock"}, {18, "Ride and Roll/Tire"}, {19, "Ride and Roll/Watts"},
    {20, "Ride and Roll/VehDyn"}, {21, "Steering Angle/Wheel"}, {32, "Path iteration"},
    {41, "Clearance with 2 Left"}, {42, "Clearance with 2 Right"}, {43, "Clearance with 2 Right"}};

bool IsSolveForMode(int mode) { return (mode >= 11 && mode <= 15) || (mode >= 18 && mode <= 20) || (mode >= 41 && mode <= 43); }

// One front file's preparation: its limits, the checks made so far in this call and
// the setup decision that an unknown selector leaves in force.
class tFilePreparation {
public:
  tFilePreparation(TSuspensionGeometryRecord& g, int p, std::vector<std::string>& extremes, bool& setupDecision)
      : g_(g), p_(p), extremes_(extremes), setupDecision_(setupDecision) {
    const auto& c = MainWindowState.Compute;
    L_ = MainWindowSettings.ExtremeFactor * g.Tire_Diameter_Loaded * 0.5;
    right_ = c.RightTravelLimits.On ? c.RightTravelLimits : tTravelLimits{true, L_, -L_};
    left_ = c.LeftTravelLimits.On ? c.LeftTravelLimits : tTravelLimits{true, L_, -L_};
  }

  // False for a mode without a front step.
  bool FrontStep(int mode);
  // The same for a rear file: false for a mode without a rear step.
  bool RearStep(int mode);

private:
  // The extreme values of the whole call are asked about together, once, at its end: one
  // entry that fails several checks (a ride beyond the tyre and both wheel travels), or
  // the same value in several files, makes one question.
  void Check(bool failed, const std::string& description) {
    if (failed && std::find(extremes_.begin(), extremes_.end(), description) == extremes_.end())
      extremes_.push_back(description);
  }
  bool Outside(double v) const { return v > L_ || v < -L_; }
  void CheckRideWithLimits(double v) {
    Check(Outside(v), platform::Lines({"Ride height is " + T(v), "  Limits" + T(-L_) + T(L_)}));
  }
  void CheckRoll(double v, const char* head) { Check(std::fabs(v) > kRollLimit, head + T(v) + " degrees."); }
  void CheckPitch() {
    const double v = MainWindowState.Compute.Pitch;
    Check(std::fabs(v) > kPitchLimit, "Pitch is " + T(v) + " degrees.");
  }
  void CheckTravel(const char* head, double travel, const tTravelLimits& limits) {
    const auto& c = MainWindowState.Compute;
    Check(travel > limits.Upper || travel < limits.Lower,
          platform::Lines({head + T(travel), "MasterRide" + T(c.Ride) + "  Roll" + T(c.Roll) + " degrees.",
                           "Limits" + T(limits.Lower) + T(limits.Upper)}));
  }
  void CheckInput(const char* head, double v) { Check(Outside(v), head + T(v)); }
  void CheckRidePlain(double v) { Check(Outside(v), "Ride height is " + T(v)); }
  void WritePosition(double ride, double roll) { WritePosition(ride, roll, MainWindowState.Compute.Steer); }
  void WritePosition(double ride, double roll, double steer) {
    g_.Current_Ride = ride, g_.Current_Roll = roll, g_.Current_Pitch = MainWindowState.Compute.Pitch;
    g_.SteerInput = steer;
  }
  // Ride and roll from the left and right wheel travels of mode 16.
  void WriteWheelTravels(double left, double right) {
    const double tracks = g_.Track_Loaded + g_.Track_Unload;
    const double ride = (g_.Track_Loaded * left + g_.Track_Unload * right) / tracks;
    WritePosition(ride, std::asin((left - ride) / (g_.Track_Unload / 2.0)) * 180.0 / std::numbers::pi);
  }
  void CopyFrontSetups();
  void CopySetups(const tPartPosition& right, const tPartPosition& left);
  bool Applies(const tPartPosition& setup);
  // A rear suspension (marked NoSteering) takes the rear keyboard values while rear
  // files are open, in the solve-for modes its mark alone decides; false when the file
  // takes the front values.
  bool RearMarkedStep(int mode);

  TSuspensionGeometryRecord& g_;
  int p_;
  std::vector<std::string>& extremes_;
  bool& setupDecision_;
  double L_ = 0.0;
  tTravelLimits right_, left_;
};

bool tFilePreparation::Applies(const tPartPosition& setup) {
  const int current = MainWindowState.nGeoFeature;
  switch (setup.Count) {
    case 0: setupDecision_ = true; break;
    case 1: setupDecision_ = p_ == current; break;
    case 2: setupDecision_ = p_ != current; break;
    default: break;  // the last decision stays in force
  }
  return setupDecision_;
}

void tFilePreparation::CopyFrontSetups() {
  const auto& c = MainWindowState.Compute;
  CopySetups(c.SetupChangesRight, c.SetupChangesLeft);
}

void tFilePreparation::CopySetups(const tPartPosition& right, const tPartPosition& left) {
  if (Applies(right)) g_.PartPositionRight = right;
  if (Applies(left)) g_.PartPositionLeft = left;
}

bool tFilePreparation::RearMarkedStep(int mode) {
  const auto& st = MainWindowState;
  const auto& c = st.Compute;
  const bool marked = st.RearActive && g_.NoSteering_Type;
  const double left = st.RearActive ? c.RearRide : c.Ride, right = st.RearActive ? c.RearRoll : c.Roll;
  if (IsSolveForMode(mode)) {
    if (!g_.NoSteering_Type) return false;
    g_.Solve1 = mode == 20 ? 0.0 : left;
    g_.Solve2 = mode == 20 ? 0.0 : right;
    if (mode >= 41) g_.Solve3 = c.Pitch;
    g_.Current_Pitch = c.Pitch, g_.SteerInput = 0.0;
    if (mode != 15) {
      CheckInput("Left input is ", g_.Solve1);
      CheckInput("Right input is ", g_.Solve2);
    }
    CheckPitch();
  } else if (!marked) {
    return false;
  } else if (mode == 1) {
    CheckRidePlain(c.RearRide);
    CheckRoll(c.RearRoll, "Rear roll angle is ");
    CheckPitch();
    WritePosition(c.RearRide, c.RearRoll, 0.0);
  } else if (mode == 16) {
    WriteWheelTravels(c.RearRide, c.RearRoll);
    g_.SteerInput = 0.0;
  } else if (mode == 17 || mode == 21) {
    g_.Solve1 = c.RearRide, g_.Solve2 = c.RearRoll, g_.Solve3 = 0.0;
    g_.Current_Pitch = c.Pitch, g_.SteerInput = 0.0;
  } else {
    return false;
  }
  CopySetups(c.RearSetupChangesRight, c.RearSetupChangesLeft);
  g_.Position_Name = c.PositionName;
  return true;
}

bool tFilePreparation::RearStep(int mode) {
  const auto& c = MainWindowState.Compute;
  if (mode == 21 || mode == 41 || mode == 42) return false;
  if (RearMarkedStep(mode)) return true;
  // A rear file that takes the front values: checked plainly, without travel limits.
  if (mode == 1) {
    CheckRidePlain(c.Ride);
    CheckRoll(c.Roll, "Roll angle is ");
    CheckPitch();
    WritePosition(c.Ride, c.Roll);
  } else if (mode == 17) {
    CheckRidePlain(c.Ride);
    CheckRoll(c.Roll, "Roll angle is ");
    CheckRoll(c.RightSteerTarget, "Steer angle is ");
    CheckPitch();
    g_.Solve1 = c.Ride, g_.Solve2 = c.Roll, g_.Solve3 = c.RightSteerTarget;
    g_.Current_Pitch = c.Pitch, g_.SteerInput = c.Steer;
  } else {
    return FrontStep(mode);
  }
  CopyFrontSetups();
  g_.Position_Name = c.PositionName;
  return true;
}

bool tFilePreparation::FrontStep(int mode) {
  const auto& c = MainWindowState.Compute;
  if (RearMarkedStep(mode)) return true;
  if (mode == 1) {
    const double travelRight = c.Ride - c.Roll * g_.Track_Loaded * std::numbers::pi / 360.0;
    const double travelLeft = c.Ride + c.Roll * g_.Track_Unload * std::numbers::pi / 360.0;
    CheckRideWithLimits(c.Ride);
    CheckRoll(c.Roll, "Roll angle is ");
    CheckPitch();
    CheckTravel("Travel Right is ", travelRight, right_);
    CheckTravel("Travel Left is ", travelLeft, left_);
    WritePosition(c.Ride, c.Roll);
  } else if (mode == 16) {
    // Ride carries the left wheel travel and Roll the right.
    CheckInput("Left travel is ", c.Ride);
    CheckInput("Right travel is ", c.Roll);
    CheckPitch();
    WriteWheelTravels(c.Ride, c.Roll);
  } else if (mode == 17 || mode == 21) {
    Check(std::fabs(c.Ride) > L_, "Ride height is " + T(c.Ride) + " limit " + T(L_));
    CheckRoll(c.Roll, "##2##Roll angle is ");
    CheckRoll(c.RightSteerTarget, "Steer angle is ");
    CheckPitch();
    g_.Solve1 = c.Ride, g_.Solve2 = c.Roll, g_.Solve3 = c.RightSteerTarget;
    g_.Current_Pitch = c.Pitch, g_.SteerInput = c.Steer;
  } else if (IsSolveForMode(mode)) {
    g_.Solve1 = mode == 20 ? 0.0 : c.Ride;
    g_.Solve2 = mode == 20 ? 0.0 : c.Roll;
    if (mode >= 41) g_.Solve3 = c.Pitch;
    g_.Current_Pitch = c.Pitch, g_.SteerInput = c.Steer;
    if (mode != 15) {
      CheckInput("Left input is ", g_.Solve1);
      CheckInput("Right input is ", g_.Solve2);
    }
    CheckPitch();
  } else {
    return false;
  }
  CopyFrontSetups();
  g_.Position_Name = c.PositionName;
  return true;
}

// A preparation that finds mode 0 (editing put the compute state aside and nothing took
// it back) goes on in the mode editing put aside, the keyboard when that was none: a user
// has nothing to answer about the program's own state. The trace keeps what was found.
void TakeBackComputeMode(tMainWindowHooks& hooks) {
  auto& c = MainWindowState.Compute;
  Trace("RazOvuva  GEOprepareCompute  CurrentCompute 0 taken back to " + N(c.SavedComputeState.Mode));
  const int mode = c.SavedComputeState.Mode >= 1 ? c.SavedComputeState.Mode : 1;
  c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = mode;
  hooks.PrepareMenus();
}

}  // namespace

std::string ComputeModeLabel(int mode) {
  for (const tModeLabel& entry : kModeLabels)
    if (entry.mode == mode) return entry.label;
  return "";
}

bool ConfirmExtremeValue(const std::string& description) {
  return platform::AskYesNo(
      platform::Lines({description, "This is an extreme value.", "Are you sure you want to Compute this value?"}));
}

bool GEOprepareCompute(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& c = st.Compute;
  st.TraceList.clear();
  std::vector<std::string> extremes;
  bool setupDecision = false;
  if (c.CurrentCompute == 0 && (st.nGeoFiles >= 1 || st.nRearFiles >= 1)) TakeBackComputeMode(hooks);
  // Before any mode is chosen (start-up, -1) there is nothing to prepare, and nothing to say.
  const bool chosen = c.CurrentCompute >= 0;
  for (int p = 1; p <= st.nGeoFiles; ++p) {
    tFilePreparation file(st.GeoFile(p).Geometry(), p, extremes, setupDecision);
    if (!file.FrontStep(c.CurrentCompute) && chosen)
      platform::ShowMessage("RazOvuva  GEOprepareCompute  CurrentCompute=" + N(c.CurrentCompute) + " FRONT undefined.");
  }
  for (int p = 1; p <= st.nRearFiles; ++p) {
    tFilePreparation file(st.RearFile(p).Geometry(), p, extremes, setupDecision);
    if (!file.RearStep(c.CurrentCompute) && chosen)
      platform::ShowMessage("RazOvuva  GEOprepareCompute: Rear  CurrentCompute=" + N(c.CurrentCompute) +
                            " REAR undefined.");
  }
  const std::string label = ComputeModeLabel(c.CurrentCompute);
  if (!label.empty())
    hooks.SetProblemLabel(label);
  else if (chosen)
    platform::ShowMessage("RazOvuva  GEOprepareCompute  CurrentCompute=" + N(c.CurrentCompute) + " ProblemLabel NYI");
  c.PreviousCompute = c.CurrentCompute;
  // Every value is written whatever the answer; a No only keeps it from being computed.
  return extremes.empty() || ConfirmExtremeValue(platform::Lines(extremes));
}

void GEOsaveCompute() {
  auto& c = MainWindowState.Compute;
  // Editing that starts again on the edit screen (another file, a jig of the part) keeps
  // what was put aside when editing began: that is the position the edit goes back to.
  if (!c.SavedComputeState.Held || MainWindowState.CurrentForm != kEditScreen)
    c.SavedComputeState = {c.CurrentCompute,    c.Ride,     c.Roll,     c.Pitch,
                           c.Steer,             c.SetupChangesRight,    c.SetupChangesLeft,
                           c.RearRide,          c.RearRoll, c.RearSetupChangesRight, c.RearSetupChangesLeft,
                           true};
  c.CurrentCompute = 0;
  c.Ride = c.Roll = c.Pitch = c.Steer = c.RearRide = c.RearRoll = 0.0;
  for (tPartPosition* setup :
       {&c.SetupChangesRight, &c.SetupChangesLeft, &c.RearSetupChangesRight, &c.RearSetupChangesLeft})
    ClearPartPosition(*setup);
}

void RestoreKeyboardPosition(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& c = st.Compute;
  const tSavedComputeState& saved = c.SavedComputeState;
  c.Ride = saved.Ride, c.Roll = saved.Roll, c.Pitch = saved.Pitch, c.Steer = saved.Steer;
  c.SetupChangesRight = saved.SetupChangesRight, c.SetupChangesLeft = saved.SetupChangesLeft;
  c.RearRide = saved.RearRide, c.RearRoll = saved.RearRoll;
  c.RearSetupChangesRight = saved.RearSetupChangesRight, c.RearSetupChangesLeft = saved.RearSetupChangesLeft;
  const bool live = st.EditsLive;
  st.EditsLive = false;
  hooks.ShowKeyboardValues();
  st.EditsLive = live;
}

void GEOrestoreCompute(tMainWindowHooks& hooks) {
  auto& c = MainWindowState.Compute;
  c.CurrentCompute = c.SavedComputeState.Mode;
  c.SavedComputeState.Held = false;
  RestoreKeyboardPosition(hooks);
  if (c.CurrentCompute == 0)
    platform::ShowMessage(platform::Lines({"GEOrestoreCompute has CurrentCompute=0", "DefaultCompute " + N(c.DefaultCompute),
                                           "CurrentCompCheck " + N(c.CurrentCompCheck), "This should not happen. WHY?"}));
  hooks.PreparePanel(c.CurrentCompute, false);
  GEOprepareCompute(hooks);
}

void DoComputeVerify() {
  const auto& c = MainWindowState.Compute;
  if (c.CurrentCompute == c.CurrentCompCheck || c.CurrentCompCheck < 0) return;
  platform::ShowMessage(platform::Lines(
      {"ERROR in Current Compute status:", "The program may appear to be solving one problem but colve another",
       "CurrentCompute is " + N(c.CurrentCompute), "DefaultCompute is " + N(c.DefaultCompute),
       "CurrentCompCheck  " + N(c.CurrentCompCheck), "THIS IS A PROGRAMMING PROBLEM - Contact the author",
       "RazOvuva  DoComputeVerify"}));
}
