/*
 * Holds the table of value check boxes and the rules that switch values on and off, judge a force
 * display, and choose and paint row colours. A value's state is one int in the options record: 0
 * is off, 1 is the standard place, above 1 is a location code, and below -1 is a location
 * remembered while the value is off. The table's member pointers say which int a box drives, and
 * its conflict entries are what ResolveValueConflict takes together with a record. Apart from that
 * constant table nothing is kept between calls; the functions work on the record, colour or canvas
 * handed to them.
 */
#include "mainwindow/controls/control_dialog_tabs.h"

#include <algorithm>
#include <cmath>

#include "core/color_of_number.h"
#include "core/small_dialogs.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace {

using R = TGeoDisplayOptionsRecord;

}  // namespace

// The table is built at the first call and handed out by reference, so pointers to its rows stay
// good for the rest of the run. A row holds a pointer to member and no address, so the same row
// works on whichever record it is applied to. A conflict is written from the row's own side: Scrub
// lists vTires as the other, and Tire Deflection lists vScrub with the two names swapped.
const std::vector<tValueCheck>& ValueChecks() {
  static const std::vector<tValueCheck> checks{
      {"CamberValueCheckBox", "Camber", &R::vCamber, "Camber", {}},
      {"SteerValueCheckBox", "Steer", &R::vSteer, "Steer", {}},
      {"SteerForeAftValueCheckBox", "SteerX or Fore-aft distance", &R::vSterX, "Steer-X",
       {{&R::vNetSt, "NetStr", "Steer-X"}}},
      {"NetSteerValueCheckBox", "Net Steer", &R::vNetSt, "NetStr", {{&R::vSterX, "Steer-X", "NetStr"}}},
      {"ScrubValueCheckBox", "Scrub", &R::vScrub, "Scrub", {{&R::vTires, "Tire Deflection", "Scrub"}}},
      {"NetScrubValueCheckBox", "Net Scrub", &R::vNetSc, "NetScrub", {{&R::vMot2IC, "SV-Mot", "NetScrub"}}},
      {"HubRakeValueCheckBox", "Hub Rake or Recession", &R::vHubRake, "HubRake", {}},
      {"InsCenValueCheckBox", "Instant Center", &R::vIC, "Ins.Cen.", {{&R::vDrive, "Drive-Angle", "Instant Center"}}},
      {"TanCenValueCheckBox",
       "Tangent Center",
       &R::vTC,
       "Tan.Cen.",
       {{&R::vKingpin, "Kingpin Axis", "Tangent Center"},
        {&R::vAntiI, "Anti - Inboard", "Tangent Center"},
        {&R::vPiSim, "Force-based FAP", "Tangent Center"}}},
      {"RollCenterValueCheckBox",
       "Kinematic Roll Center",
       &R::vRC,
       "Roll Cen",
       {{&R::vMA, "Moment Arm", "Roll Center"}}},
      {"MomentArmValueCheckBox", "Moment Arm", &R::vMA, "Moment", {{&R::vRC, "Roll Center", "Moment Arm"}}},
      {"JackForceValueCheckBox",
       "Jacking Force CG-height",
       &R::vJack,
       "Jack-CG",
       {{&R::vJaIn, "Jacking Incline", "Jacking Force"},
        {&R::vBar, "Antiroll-Bar Twist", "Jacking Force"},
        {&R::vCler3, "Clearance3", "Jacking Force"}}},
      {"JackInclineValueCheckBox",
       "Jacking Force Incline",
       &R::vJaIn,
       "Jack-In",
       {{&R::vJack, "Jacking Force", "Jacking Incline"},
        {&R::vBar, "Antiroll-Bar Twist", "Jacking Incline"},
        {&R::vCler3, "Clearance3", "Jacking Incline"}}},
      {"SVSAvalueCheckBox", "Side-View Swing-Arm", &R::vSVSA, "SVSA", {}},
      {"PitchCenterValueCheckBox",
       "Pitch Center",
       &R::vPitch,
       "Pitch Center",
       {{&R::vAntiO, "Anti - Outboard", "Pitch-Center"}, {&R::vCaster, "Caster", "Pitch-Center"}}},
      {"DriveAngleValueCheckBox", "Drive-Angle", &R::vDrive, "Drive", {{&R::vIC, "Instant Center", "Drive-Angle"}}},
      {"IndexAngleValueCheckBox",
       "Index angle of Birdcages",
       &R::vIndex,
       "Index",
       {{&R::vCaster, "Caster", "Index-Angle"},
        {&R::vPitch, "Pitch-Center", "Index"},
        {&R::vAntiO, "Anti - Outboard", "Index"}}},
      {"SpringValueCheckBox", "Spring", &R::vSpring, "Spring", {}},
      {"ShockValueCheckBox", "Shock", &R::vShock, "Shock", {{&R::vRCscrub, "Ins-CenM", "Shock"}}},
      {"DataPotenValueCheckBox",
       "Data Poten or Second Shock",
       &R::vData,
       "Poten",
       {{&R::vPiSim, "Force-based FAP", "Data Poten"},
        {&R::vPlunge, "Halfshaft Plunge", "Data Poten"},
        {&R::vCsplit, "C-Split", "Data Poten"}}},
      {"ARBarValueCheckBox",
       "Anti-Roll Bar Twist",
       &R::vBar,
       "Twist",
       {{&R::vJaIn, "Jacking Incline", "Antiroll-Bar Twist"},
        {&R::vJack, "Jacking Force", "Antiroll-Bar Twist"},
        {&R::vMot2IC, "SV-Mot", "Antiroll-Bar Twist"}}},
      {"ARBratioValueCheckBox", "ARB blade displacement", &R::vBratio, "ARBratio", {}},
      {"ThirdSpringValueCheckBox",
       "Third Spring",
       &R::vThird,
       "3rd",
       {{&R::vCler3, "Clearance3", "Third Spring"}, {&R::vAcker, "Ackermann", "Third Spring"}}},
      {"MotionRatioValueCheckBox", "Motion Ratios", &R::vMotion, "Motion", {}},
      {"ClearanceValue1CheckBox",
       "Clearance 1",
       &R::vClear,
       "Clear1",
       {{&R::vTspin, "Tire=Spin", "Clearance1"}, {&R::vRCscrub, "Ins-CenM", "Clearance1"}}},
      {"ClearanceValue2CheckBox",
       "Clearance 2",
       &R::vCler2,
       "Clear2",
       {{&R::vPlunge, "Halfshaft Plunge", "Clearance2"},
        {&R::vPiSim, "Force-based FAP", "Clearance2"},
        {&R::vCsplit, "C-Split", "Clearance2"}}},
      {"ClearanceValue3CheckBox",
       "Clearance 3",
       &R::vCler3,
       "Clear3",
       {{&R::vThird, "Third Spring", "Clearance3"},
        {&R::vJack, "Jacking Force", "Clearance3"},
        {&R::vJaIn, "Jacking Incline", "Clearance3"}}},
      {"ClearanceValue4CheckBox", "Clearance 4", &R::vCler4, "Clear4", {}},
      {"PointValueCheckBox", "Specific Point", &R::vPoint, "Point", {}},
      {"CasterValueCheckBox",
       "Caster and Trail",
       &R::vCaster,
       "Caster",
       {{&R::vPitch, "Pitch-Center", "Caster"},
        {&R::vAntiO, "Anti - Outboard", "Caster"},
        {&R::vIndex, "Index", "Caster"}}},
      {"KingpinValueCheckBox",
       "Kingpin Axis",
       &R::vKingpin,
       "Kingpin",
       {{&R::vAntiI, "Anti - Inboard", "Kingpin Axis"},
        {&R::vFAS, "FAP-SV", "Kingpin Axis"},
        {&R::vTC, "Tangent Center", "Kingpin Axis"}}},
      {"TireSpinValueCheckBox", "Tire Spin", &R::vTspin, "T-Spin", {{&R::vClear, "Clearance1", "Tire=Spin"}}},
      {"CasterSplitValueCheckBox",
       "Caster Split",
       &R::vCsplit,
       "C-Split",
       {{&R::vPiSim, "Force-Based FAP", "C-Split"},
        {&R::vPlunge, "Halfshaft Plunge", "C-Split"},
        {&R::vData, "Data Poten", "C-Split"},
        {&R::vCler2, "Clearance2", "C-Split"}}},
      {"PlungeValueCheckBox",
       "Half-shaft Plunge",
       &R::vPlunge,
       "Plunge",
       {{&R::vCler2, "Clearance2", "Halfshaft Plunge"}, {&R::vCsplit, "C-Split", "Halfshaft Plunge"}}},
      {"FAPValueCheckBox",
       "Force-Based FAP",
       &R::vPiSim,
       "F.A.P.",
       {{&R::vPlunge, "Halfshaft Plunge", "Force-based FAP"},
        {&R::vData, "Data Poten", "Force-based FAP"},
        {&R::vCler2, "Clearance2", "Force-based FAP"},
        {&R::vCsplit, "C-Split", "Force-Based FAP"}}},
      {"FAPSValueCheckBox",
       "Force-Based SVSA",
       &R::vFAS,
       "FAP-SV",
       {{&R::vKingpin, "Kingpin Axis", "FAP-SV"}, {&R::vAntiI, "Anti - Inboard", "FAP-SV"}}},
      {"MotionICvalueCheckBox",
       "Movement-based I.C.",
       &R::vRCscrub,
       "Ins-CenM",
       {{&R::vClear, "Clearance1", "Ins-CenM"}, {&R::vShock, "Shock", "Ins-CenM"}}},
      {"RollScrubValueCheckBox",
       "Movement-based IC coords",
       &R::vMot2IC,
       "SV-Mot",
       {{&R::vNetSc, "NetScrub", "SV-Mot"}, {&R::vBar, "Antiroll-Bar Twist", "SV-Mot"}}},
      {"IClengthValueCheckBox", "d IC length / dRide", &R::vIClen, "dIClng", {}},
      {"TrajectoryValueCheckBox", "Trajectory", &R::vTraj, "Trajectory", {}},
      {"AntiOutboardValueCheckBox",
       "Anti- Outboard",
       &R::vAntiO,
       "AntiOut",
       {{&R::vCaster, "Caster", "Anti - Outboard"},
        {&R::vPitch, "Pitch-Center", "Anti - Outboard"},
        {&R::vIndex, "Index", "Anti - Outboard"}}},
      {"AntiInboardValueCheckBox",
       "Anti- Inboard",
       &R::vAntiI,
       "Anti-In",
       {{&R::vKingpin, "Kingpin Axis", "Anti - Inboard"}, {&R::vPiSim, "Force-based FAP", "Anti - Inboard"}}},
      {"WheelTravelValueCheckBox", "Wheel Travel", &R::vTravl, "Travel", {}},
      {"AckermannValueCheckBox", "Ackermann", &R::vAcker, "Ackermann", {{&R::vThird, "Third Spring", "Ackermann"}}},
      {"LoadValueCheckBox", "Loads", &R::vLoads, "Load", {}},
      {"TireValueCheckBox", "Tire Deflection", &R::vTires, "Tire", {{&R::vScrub, "Scrub", "Tire Deflection"}}},
      {"ChassisValueCheckBox", "Chassis forces/torque", &R::vChassis, "Chassis", {}},
      {"RotatePivotValueCheckBox", "Pivot rotation angle", &R::vPivRot, "Rotate", {}},
  };
  return checks;
}

// 1250 becomes -1250, while 1 becomes 0. A second call on -1250 gives 0 and loses the location, so
// call it on a value that is on.
void SwitchValueOff(int& code) { code = code > 1 ? -code : 0; }

// Follows the same rule as SwitchValueOff but returns the new code and leaves the argument alone:
// 1 gives 0 and 1250 gives -1250. A code that is already negative gives 0.
int UncheckedLocationCode(int code) { return code < 2 ? 0 : -code; }

// Settles one pair per call, so a value with several conflicts needs a call for each entry. Once
// the value itself has been switched off, further calls for it return null without a question. The
// returned pointer leads into o and lasts no longer than o does; comparing it with the address of
// the field tells which side lost.
int* ResolveValueConflict(TGeoDisplayOptionsRecord& o, int TGeoDisplayOptionsRecord::* field,
                          const tValueConflict& conflict) {
  // Both names are references into the record, so the switch below changes the record itself.
  int& self = o.*field;
  int& other = o.*conflict.other;
  // In value-by-location mode every value has a place of its own.
  if (o.vLocat || self <= 0 || other <= 0) return nullptr;
  // Two plain char pointers cannot be joined with +, so the names become strings first.
  const std::string mine = conflict.thisName, theirs = conflict.otherName;
  // Both branches are int lvalues, so off is bound to the losing field and not to a copy. Yes
  // keeps this value and picks the other; No picks this one.
  int& off = platform::AskYesNo(mine + " conflicts with " + theirs + platform::kLineBreak + "Do you want " + mine +
                                " rather than " + theirs + "?")
                 ? other
                 : self;
  // With both fields at 1 the loser becomes 0; a loser holding 1250 becomes -1250 and so keeps its
  // place for later.
  SwitchValueOff(off);
  return &off;
}

// Compares just the first three letters, with case, so "Standard" matches and "standard" does not.
// The packages are cumulative: Min turns on 5 values, Sta those and 9 more, Max a further 16, and
// Non turns the listed values off. A field found in none of the four lists, such as vMotion, keeps
// its value.
bool ApplyValuePackage(std::string_view text, TGeoDisplayOptionsRecord& o) {
  // The order matters: the >= tests below rely on each package standing after the smaller ones.
  enum { kNone, kMinimum, kStandard, kMaximum } package;
  if (text.starts_with("Non")) {
    package = kNone;
  } else if (text.starts_with("Min")) {
    package = kMinimum;
  } else if (text.starts_with("Sta")) {
    package = kStandard;
  } else if (text.starts_with("Max")) {
    // This package turns on both sides of several pairs, vThird and vCler3 among them. Nothing in
    // this function chooses between them; that takes ResolveValueConflict.
    platform::ShowMessage(platform::Lines({"Several of these values conflict.",
                                           "Pick the value you want from the following list of conflicts."}));
    package = kMaximum;
  } else {
    platform::ShowMessage("Geo2dialog unknown ValueComboBox entry of \"" + std::string(text) + "\"");
    // Nothing has been written yet, so an unknown text leaves the record as it was.
    return false;
  }
  // The four lists share no field. A field put in two of them would end with the state of the
  // later call to set, so move a field rather than copy it.
  const std::vector<int R::*> minimum{&R::vCamber, &R::vSteer, &R::vScrub, &R::vSpring, &R::vClear};
  const std::vector<int R::*> standard{&R::vNetSt, &R::vNetSc, &R::vIC,  &R::vRC,  &R::vSVSA,
                                       &R::vShock, &R::vBar,   &R::vPiSim, &R::vFAS};
  const std::vector<int R::*> maximum{&R::vJack,  &R::vData,    &R::vThird, &R::vCler2, &R::vCler3, &R::vCler4,
                                      &R::vCaster, &R::vKingpin, &R::vTravl, &R::vAntiO, &R::vAntiI, &R::vDrive,
                                      &R::vAcker, &R::vLoads,   &R::vTires, &R::vChassis};
  // These go off with each package, Max included.
  const std::vector<int R::*> others{&R::vSterX, &R::vHubRake, &R::vTC,     &R::vJaIn,  &R::vPitch, &R::vPlunge,
                                     &R::vTraj,  &R::vRCscrub, &R::vMot2IC, &R::vPoint, &R::vIndex};
  o.vRotate = false;
  o.vRide = package != kNone;
  o.vSecond = package == kMaximum;
  // Writes plain 1 or 0 over whatever was there, so a location code, shown or remembered, is lost:
  // 1250 and -1250 both become 1 or 0.
  const auto set = [&](const std::vector<int R::*>& fields, bool on) {
    for (int R::*field : fields) o.*field = on ? 1 : 0;
  };
  set(minimum, package >= kMinimum);
  set(standard, package >= kStandard);
  set(maximum, package >= kMaximum);
  set(others, false);
  return true;
}

// The three tests are independent, so a user with nothing chosen gets three reasons at once. An
// empty result is the sign that the display can be computed.
std::vector<std::string> ForceDisplayShortcomings(const tForceDisplayOptions& forces) {
  std::vector<std::string> reasons;
  if (std::none_of(forces.Member.begin(), forces.Member.end(), [](const tFlagColor& m) { return m.On; }))
    reasons.push_back("You must select some PARTS, such as Upright or an A-arm");
  if (forces.fSides < 1) reasons.push_back("You must select RIGHT, LEFT or BOTH sides");
  // The size counts and not the sign: -5 is an input, while 0.0005 is treated as zero. One entry
  // of at least 0.001 is enough.
  if (std::none_of(forces.Input.begin(), forces.Input.end(), [](double v) { return std::fabs(v) >= 0.001; }))
    reasons.push_back("You must specify an input FORCE or TORQUE");
  return reasons;
}

// The colour is written only after a pick, so a cancelled palette leaves the row's colour
// untouched.
bool ProcessColorSelection(int& color, int backColor, bool extended) {
  const int highest = extended ? 28 : 15;
  // The message just reports the number. The palette still opens with it, so a pick can replace a
  // colour such as 20 in a row limited to 15.
  if (color < 0 || color > highest)
    platform::ShowMessage("TVX3dialog  ProcessColorSelection has nColor=" + std::to_string(color));
  const int picked = PaletteDialog(color, backColor, extended);
  // Colour 0 is a real choice, so only a negative result counts as none.
  if (picked < 0) return false;
  color = picked;
  return true;
}

// Fill, frame and text are drawn in that order, since the fill covers the whole box and would wipe
// out the other two.
void PaintColorBox(platform::Canvas& canvas, bool shown, const std::string& text, int color, int backColor) {
  // The face of a box whose item is not shown: the plain grey of menus and buttons.
  constexpr platform::Color kMenuColor{240, 240, 240};
  // The size is read at each painting, so the frame follows a box that has been resized.
  const int width = canvas.Width(), height = canvas.Height();
  canvas.brush = {shown ? ColorOfNumber(backColor) : kMenuColor, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, width, height});
  canvas.pen = {shown ? ColorOfNumber(color) : platform::colors::Black, 1, platform::PenStyle::Solid};
  // The frame runs along the last pixels inside the box: with 40 by 20 the far corner is 39, 19. A
  // line at 40 or 20 would fall outside the canvas.
  canvas.MoveTo(0, 0);
  canvas.LineTo(width - 1, 0);
  canvas.LineTo(width - 1, height - 1);
  canvas.LineTo(0, height - 1);
  canvas.LineTo(0, 0);
  // A box whose item is not shown ends here, with its grey face and black frame but no text.
  if (!shown) return;
  canvas.font.color = ColorOfNumber(color);
  canvas.TextOut(2, 2, text);
}
