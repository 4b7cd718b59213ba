// The fixture tool's operations and calculation options, the graphic options, the
// parameter utilities and buttons, and the A-arm perpendicular the A-arm views draw.

#include <cmath>
#include <cstdio>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/fixture_tool/fixture_tool.h"
#include "jigs/fixture_tool/fixture_upright_solve.h"
#include "platform/messages.h"

namespace {

// Up to 15 significant digits without trailing zeros, so 10.5 stays "10.5" in the messages.
std::string General15(double v) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.15g", v);
  return buffer;
}

}  // namespace

// Solves at once with the new option, whereas OptionComboBoxChange only leaves the REDO mark.
void tFixtureTool::SetCalcOption(int option) {
  FixtureCalcOption = option;
  ShowCalcOption(true);
  PrepareFixtureMenus();
  UpdateParameters();
}

void tFixtureTool::OptionComboBoxChange(int index) {
  // Choosing the option already in force must not raise the REDO mark, nor must a change made
  // while EnableChanges is off.
  if (!EnableChanges || index == FixtureCalcOption) return;
  FixtureCalcOption = index;
  SetRedoDudi(true);
  ShowCalcOption(true);
}

// Mode and option are set as a pair before the two Prepare calls, which read them. An undefined
// item leaves both as they were after its message.
void tFixtureTool::PickOperation(int item) {
  switch (item) {
    case 0: Mode = 1; break;
    case 1: Mode = 2, FixtureCalcOption = 0, ShowCalcOption(false); break;
    case 2: Mode = 3, FixtureCalcOption = 4, ShowCalcOption(false); break;
    case 3: Mode = 0, FixtureCalcOption = FixCalc, ShowCalcOption(false); break;
    default: platform::ShowMessage("FixtureRadioGroup ItemIndex " + std::to_string(item) + " is not defined.");
  }
  PrepareGraphOptions();
  PrepareFixtureMenus();
}

// Takes the same first three pairs as PickOperation but has no item for FixCalc, and it calls
// ShowCalcOption with true for every item.
void tFixtureTool::OperationRadio(int item) {
  switch (item) {
    case 0: Mode = 1; break;
    case 1: Mode = 2, FixtureCalcOption = 0; break;
    case 2: Mode = 3, FixtureCalcOption = 4; break;
    default: platform::ShowMessage("ModeOperRadioGroup ItemIndex " + std::to_string(item) + " is not defined.");
  }
  ShowCalcOption(true);
  PrepareGraphOptions();
  PrepareFixtureMenus();
}

void tFixtureTool::SetMode(int mode) {
  Mode = mode;
  PrepareGraphOptions();
  PrepareFixtureMenus();
  // The A-arm analyses draw the arm they name.
  if (mode == 8) LoadUpperArm();
  if (mode == 9) LoadLowerArm();
}

// Derives the drawing state from Mode. Display option 1 goes with the upper arm and 2 with the
// lower, and the arm is loaded along with it so that WorkArm matches the view.
void tFixtureTool::PrepareGraphOptions() {
  tFixtureToolState& s = FixtureToolState;
  switch (Mode) {
    case 0:
    case 2:
    case 3:
      s.NewPlot = false;
      s.DisplayOption = 2;
      LoadLowerArm();
      return;
    case 1:
      s.NewPlot = true;
      s.DisplayOption = 0;
      return;
    case 7:
      s.NewPlot = false;
      s.DisplayOption = 1;
      LoadUpperArm();
      return;
    case 8:
    // These modes keep the display state they find; SetMode loads their arm itself.
    case 9: return;
    default: platform::ShowMessage("PrepareGraphOptions has unknown Mode=" + std::to_string(Mode));
  }
}

// Works in two steps: the first call drops the mode to -1 and returns false, and a call with no
// mode left returns true.
bool tFixtureTool::Escape() {
  if (Mode == -1) return true;
  Mode = -1;
  return false;
}

void tFixtureTool::ToggleExtraDetail() { FixtureToolState.ExtraDetail = !FixtureToolState.ExtraDetail; }

void tFixtureTool::ToggleNewPlot() {
  tFixtureToolState& s = FixtureToolState;
  s.NewPlot = !s.NewPlot;
  if (s.NewPlot) s.DisplayOption = 0;
}

void tFixtureTool::ToggleTwoView() {
  tFixtureToolState& s = FixtureToolState;
  s.OneViewFixture = !s.OneViewFixture;
  if (!s.OneViewFixture && s.FixtureVertical) {
    platform::ShowMessage("The 2-view graphic must NOT be vertical");
    s.FixtureVertical = false;
  }
}

void tFixtureTool::ToggleVertical() { FixtureToolState.FixtureVertical = !FixtureToolState.FixtureVertical; }

void tFixtureTool::SetDisplayOption(int option) {
  FixtureToolState.DisplayOption = option;
  if (option == 1) LoadUpperArm();
  if (option == 2) LoadLowerArm();
}

// Hub track and caster keep their values. The solve comes last, so that it works with the zeros
// and the switched option.
void tFixtureTool::ZeroButton() {
  Parameters.Camber = Parameters.ToeSteer = Parameters.LBJangle = 0.0;
  // The LBJ angle 0 is to be used: a caster option turns into its LBJ-angle twin.
  if (CasterOption(FixtureCalcOption)) --FixtureCalcOption;
  ShowCalcOption(true);
  PrepareFixtureMenus();
  ShowParameters();
  UpdateParameters();
}

void tFixtureTool::OriginalButton() {
  EnableChanges = false;
  DesignArmLengths = OriginalArmLengths;
  ShowValue(tFixtureEdit::LowerForeward, DesignArmLengths[0]);
  ShowValue(tFixtureEdit::LowerRearward, DesignArmLengths[1]);
  // If the original sides form no triangle, the offset and perpendicular edits keep their texts.
  if (TriangleFromSides(DesignArmLengths[0], DesignArmLengths[1], LowerArmBase, LowerArmOffset, LowerArmPerp)) {
    ShowValue(tFixtureEdit::LowerOffset, LowerArmOffset);
    ShowValue(tFixtureEdit::LowerPerp, LowerArmPerp);
    ShowArmLabels(LowerArmOffset);
  }
  EnableChanges = true;
}

void tFixtureTool::ZeroSettings() {
  // Saved before the zeros go in, so that RestoreCurrent can bring the values back. There is one
  // saved set, and a second call replaces it with the zeroed values.
  SavedParameters = Parameters;
  Parameters.Camber = Parameters.ToeSteer = Parameters.LBJangle = 0.0;
  ShowParameters();
}

// Changes the parameters and their edits only; the upright stays where the last solve put it. The
// same holds for RestoreCurrent.
void tFixtureTool::RestoreOriginal() {
  Parameters = OriginalParameters;
  ShowParameters();
}

void tFixtureTool::RestoreCurrent() {
  Parameters = SavedParameters;
  ShowParameters();
}

void tFixtureTool::Correct() {
  EnableChanges = false;
  // Held over FirstComputation so that OriginalButton still returns to the lengths known before
  // the correction.
  const auto kept = OriginalArmLengths;
  FirstComputation();
  OriginalArmLengths = kept;
  EnableChanges = true;
}

void tFixtureTool::CompareOriginal() {
  if (!VerifyPanelShown) return;
  ShowCompareOriginal();
}

// ---------------------------------------------------------------- A-arms

bool tFixtureTool::ComputePerpendicular(double base, double leg1, double leg2, double& perpendicular, double& offset,
                                        double& alongAxis) {
  // The base is a divisor below, so pivots that coincide are refused before any output is written.
  if (base == 0.0) {
    platform::ShowMessage("GeoAarm  ComputePerpendicular has Base=0");
    return false;
  }
  // The law of cosines gives the distance from the forward pivot to the foot of the perpendicular.
  // For base 14 and legs 13 and 15 it is (169 - 225 + 196) / 28 = 5, the offset from mid-base is 7
  // - 5 = 2, and the perpendicular is the root of 169 - 25 = 144, which is 12.
  alongAxis = (leg1 * leg1 - leg2 * leg2 + base * base) / (2.0 * base);
  offset = base / 2.0 - alongAxis;
  const double amount = leg1 * leg1 - alongAxis * alongAxis;
  // Negative when the legs cannot meet over the base, as with legs 3 and 4 on a base of 10. The
  // perpendicular is then left unwritten.
  if (amount < 0.0) {
    platform::ShowMessage("Geo_Fix  ERROR in Compute Perpendicular \r\nLeg1 is " + General15(leg1) + "   Leg2 is " +
                          General15(leg2) + "   Base is " + General15(base) + "\r\nP = " + General15(alongAxis) +
                          "   Offset = " + General15(offset) + "   Amt = " + General15(amount));
    return false;
  }
  perpendicular = std::sqrt(amount);
  return true;
}

// Works on whichever arm was last put into WorkArm. On failure the perpendicular and the flat
// points remain those of the arm before.
void tFixtureTool::ComputeArmPerpendicular() {
  tWorkArm& w = WorkArm;
  const double leg1 = GeoMath::PointDistance(w.Forward, w.BallJoint);
  const double leg2 = GeoMath::PointDistance(w.Rearward, w.BallJoint);
  const double base = GeoMath::PointDistance(w.Forward, w.Rearward);
  double perpendicular = w.Perpendicular;
  if (!ComputePerpendicular(base, leg1, leg2, perpendicular, w.Offset, w.AlongAxis)) return;
  w.Perpendicular = perpendicular;
  // Only places the flat view across the drawing; the arm's lengths do not depend on it.
  const double L = (SideX == 2 ? Geometry.Track_Unload : Geometry.Track_Loaded) / 6.0;
  w.FlatFoot = {L, 0.0};
  w.FlatBallJoint = {L + w.Perpendicular, 0.0};
  // The foot is the zero of the second coordinate. In the 13, 15, 14 example the forward pivot
  // lies at -5 and the rearward one at 9.
  w.FlatForward = {L, -w.AlongAxis};
  w.FlatRearward = {L, base - w.AlongAxis};
  const auto length = [](const std::array<double, 2>& a, const std::array<double, 2>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1]);
  };
  // Measured from the flat points, these should give the legs back: 12 and 5 make 13, 12 and 9
  // make 15.
  w.FlatForwardLength = length(w.FlatForward, w.FlatBallJoint);
  w.FlatRearwardLength = length(w.FlatRearward, w.FlatBallJoint);
}

// Both loaders fill the same WorkArm, so the later call decides which arm is drawn. They must run
// again after a solve, as the points are taken over at the time of the call.
void tFixtureTool::LoadUpperArm() {
  WorkArm.Forward = SuspensionPoints.D;
  WorkArm.BallJoint = SuspensionPoints.E;
  WorkArm.Rearward = SuspensionPoints.F;
  ComputeArmPerpendicular();
}

void tFixtureTool::LoadLowerArm() {
  WorkArm.Forward = SuspensionPoints.A;
  WorkArm.BallJoint = SuspensionPoints.B;
  WorkArm.Rearward = SuspensionPoints.C;
  ComputeArmPerpendicular();
}
