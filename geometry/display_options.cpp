/*
 * Holds the program's one set of display options, fills it with the defaults of a vehicle kind,
 * and copies its force options out and back. The defaults run through a table of sketch items that
 * pairs each key with pointers to its option and colour fields, so code can set or read the items
 * in a loop. The sides of the force display live in ProgramOptions, not in DisplayOptions, so each
 * function that copies the force options handles both objects. Two small functions at the end pack
 * a column and row into one value code and unpack it.
 */
#include "geometry/display_options.h"

#include "core/program_options.h"
#include "geometry/table_layouts.h"
#include "platform/program_state.h"

// Starts from the in-class initialisers, which are not the defaults of SetDefaultOptionsByType:
// the five file colours are all 0 here but 15, 4, 5, 6 and 2 there.
tDisplayOptions DisplayOptions;

namespace {

// Only the side effect of the initialiser matters: it registers the reset callback at start-up. It
// stands below DisplayOptions because objects in one file are initialised from top to bottom, so
// the callback's target is set up first. A reset also zeroes the corner-load coefficients, so
// InitCornerLoadTheory must run again after it.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { DisplayOptions.Reset(); });

// Gives the code for the standard place or for hidden, so a default written through it overwrites
// any location the user had chosen or that was remembered as a negative code.
int Shown(bool on) { return on ? 1 : 0; }

using R = TGeoDisplayOptionsRecord;

}  // namespace

// The table is built once, on the first call, and shared afterwards. Rows with the same option
// pointer must carry the same default option, because the defaults loop writes the field once per
// row and the last row wins: sTire, sRim and sHub all write 3 to SketchOption_Tire. The array size
// must match the rows, since a missing row would leave a null key and null member pointers.
const std::array<tSketchItemField, 47>& SketchItemFields() {
  static const std::array<tSketchItemField, 47> fields{{
      {"sRoof=", &R::SketchOption_Roof, &R::SketchColor_Roof, 2, 9, 9},
      {"sChassis=", &R::SketchOption_Chassis, &R::SketchColor_Chassis, 2, 8, 8},
      {"sRollcage=", &R::SketchOption_Rollcage, &R::SketchColor_Rollcage, 2, 11, 11},
      {"sHelmet=", &R::SketchOption_Helmet, &R::SketchColor_Helmet, 2, 10, 10},
      {"sStrWhl=", &R::SketchOption_StrWhl, &R::SketchColor_StrWhl, 3, 15, 15},
      {"sOtires=", &R::SketchOption_Otires, &R::SketchColor_Otires, 0, 11, 11},
      {"sGround=", &R::SketchOption_Ground, &R::SketchColor_Ground, 2, 1, 1},
      {"sTire=", &R::SketchOption_Tire, &R::SketchColor_Tire, 3, 14, 8},
      {"sRim=", &R::SketchOption_Tire, &R::SketchColor_Rim, 3, 4, 11},
      {"sHub=", &R::SketchOption_Tire, &R::SketchColor_Hub, 3, 3, 7},
      {"sUpright=", &R::SketchOption_Upright, &R::SketchColor_Upright, 3, 4, 8},
      {"sUpSteer=", &R::SketchOption_Upright, &R::SketchColor_UpSteer, 3, 9, 4},
      {"sUppAarm=", &R::SketchOption_UppAarm, &R::SketchColor_UppAarm, 3, 6, 3},
      {"sUppBase=", &R::SketchOption_UppAarm, &R::SketchColor_UppBase, 3, 3, 23},
      {"sUppMunt=", &R::SketchOption_UppMunt, &R::SketchColor_UppMunt, 0, 2, 6},
      {"sLowAarm=", &R::SketchOption_LowAarm, &R::SketchColor_LowAarm, 3, 1, 3},
      {"sLowBase=", &R::SketchOption_LowAarm, &R::SketchColor_LowBase, 3, 6, 26},
      {"sLowMunt=", &R::SketchOption_LowMunt, &R::SketchColor_LowMunt, 0, 4, 6},
      {"sSteering=", &R::SketchOption_Steering, &R::SketchColor_Steering, 3, 8, 4},
      {"sDragLink=", &R::SketchOption_DragLink, &R::SketchColor_DragLink, 3, 13, 15},
      {"sSpring=", &R::SketchOption_Spring, &R::SketchColor_Spring, 3, 4, 14},
      {"sShock=", &R::SketchOption_Shock, &R::SketchColor_Shock, 3, 6, 6},
      {"sShaft=", &R::SketchOption_Shock, &R::SketchColor_Shaft, 3, 7, 7},
      {"sDataPot=", &R::SketchOption_DataPot, &R::SketchColor_DataPot, 3, 9, 9},
      {"sClear=", &R::SketchOption_Clear, &R::SketchColor_Clear, 3, 13, 13},
      {"sBar=", &R::SketchOption_Bar, &R::SketchColor_Bar, 3, 8, 8},
      {"sARBlade=", &R::SketchOption_Bar, &R::SketchColor_ARBlade, 3, 11, 11},
      {"sARBrod=", &R::SketchOption_Bar, &R::SketchColor_ARBrod, 3, 8, 8},
      {"sPivot=", &R::SketchOption_Pivot, &R::SketchColor_Pivot, 3, 13, 13},
      {"sRod=", &R::SketchOption_Rod, &R::SketchColor_Rod, 3, 9, 9},
      {"sPlunge=", &R::SketchOption_Plunge, &R::SketchColor_Plunge, 3, 9, 8},
      {"sRearaxle=", &R::SketchOption_Rearaxle, &R::SketchColor_Rearaxle, 3, 2, 5},
      {"sRearTran=", &R::SketchOption_RearTran, &R::SketchColor_RearTran, 3, 10, 8},
      {"sPanhard=", &R::SketchOption_Panhard, &R::SketchColor_Panhard, 3, 5, 1},
      {"sTruckArm=", &R::SketchOption_TruckArm, &R::SketchColor_TruckArm, 3, 4, 23},
      {"sLinks=", &R::SketchOption_Links, &R::SketchColor_Links, 3, 12, 23},
      {"sTubes=", &R::SketchOption_Tubes, &R::SketchColor_Tubes, 3, 11, 11},
      {"sCamber=", &R::SketchOption_Camber, &R::SketchColor_Camber, 1, 4, 4},
      {"sToeSteer=", &R::SketchOption_ToeSteer, &R::SketchColor_ToeSteer, 1, 4, 4},
      {"sScrub=", &R::SketchOption_Scrub, &R::SketchColor_Scrub, 1, 4, 4},
      {"sKingpin=", &R::SketchOption_Kingpin, &R::SketchColor_Kingpin, 1, 4, 4},
      {"sCaster=", &R::SketchOption_Caster, &R::SketchColor_Caster, 1, 4, 4},
      {"sAck=", &R::SketchOption_Ack, &R::SketchColor_Ack, 0, 12, 12},  // 1 for kind 4
      {"sIC=", &R::SketchOption_IC, &R::SketchColor_IC, 1, 12, 12},
      {"sRC=", &R::SketchOption_RC, &R::SketchColor_RC, 1, 12, 12},  // 0 for kind 9
      {"sTC=", &R::SketchOption_TC, &R::SketchColor_TC, 0, 12, 12},
      {"sSVSA=", &R::SketchOption_SVSA, &R::SketchColor_SVSA, 1, 12, 12},
  }};
  return fields;
}

// Each row belongs to one wheel, so coefficient c of wheel w is at index 4 * w + c. The
// longitudinal and lateral columns each sum to zero (1 + 1 - 1 - 1), so these terms shift load
// between the corners without changing the total.
void InitCornerLoadTheory() {
  DisplayOptions.CornerLoadTheory = {0, 1, 1, 0,     // LF
                                     0, 1, -1, 0,    // RF
                                     0, -1, 1, 0,    // LR
                                     0, -1, -1, 0};  // RR
}

// Not a full reset: fields not assigned here, such as the solid model's rendering switches, the
// colour modulus and the saved force set, keep their values. With alt, vPiSim and vFAS come on,
// while vData, vKingpin, vPlunge and vAntiO go off where the kind would show them; for kind 9 alt
// changes nothing.
void SetDefaultOptionsByType(int kind, bool alt) {
  tDisplayOptions& d = DisplayOptions;
  TGeoDisplayOptionsRecord& o = d.GeoDisplayOptions;
  // Kinds 8 and 9 share only the first group below and then part ways: kind 9 still shows vScrub
  // and vSVSA, while kind 8 hides both and shows vMA and vJack.
  const bool k8or9 = kind == 8 || kind == 9;
  o.vRide = true;
  o.vSecond = false;
  o.vLocat = false;
  o.vCamber = o.vSteer = o.vNetSt = o.vRC = Shown(!k8or9);
  o.vSterX = o.vDrive = o.vIndex = Shown(kind == 9);
  o.vScrub = Shown(kind != 5 && kind != 8);
  o.vNetSc = Shown(kind != 5 && kind != 8 && kind != 9);
  o.vIC = Shown(kind != 9);
  o.vMA = o.vJack = Shown(kind == 8);
  o.vSVSA = Shown(kind < 5 || kind == 9);
  o.vSpring = o.vMotion = o.vClear = 1;
  o.vShock = Shown(kind != 5);
  o.vData = Shown(!alt && kind != 1 && kind != 5 && kind != 9);
  o.vBar = Shown(kind != 8);
  o.vThird = o.vPoint = Shown(kind == 3);
  o.vCaster = Shown(kind == 1 || kind == 2);
  o.vKingpin = Shown((kind == 1 || kind == 2) && !alt);
  o.vPlunge = Shown(kind == 1 && !alt);
  o.vPiSim = o.vFAS = Shown(alt && kind != 9);
  o.vAntiO = Shown(kind == 3 && !alt);
  o.vAntiI = Shown(kind == 4);
  o.vAcker = Shown(kind >= 5 && kind != 9);
  o.vLoads = Shown(kind == 5);
  // Hidden at first for every kind, so these appear only after something else turns them on.
  o.vHubRake = o.vTraj = o.vTC = o.vRCscrub = o.vMot2IC = o.vJaIn = o.vPitch = o.vBratio = 0;
  o.vTspin = o.vCsplit = o.vCler2 = o.vCler3 = o.vCler4 = o.vTravl = o.vTires = o.vChassis = 0;
  o.vScale = 0.9;
  // The values are shown, flat, in black: a Default after White-on-Black must not leave
  // black text on the white background the defaults bring back.
  o.vShow = true;
  o.vRotate = false;
  o.vIClen = o.vPivRot = 0;
  o.Fore = 15;

  o.pByFile = false;
  o.pShowID = true;
  o.pBaseCar = {true, 12};
  o.pOrigin = {true, 15};
  o.Highlight.clear();
  o.HighWidth = 5;
  o.HighStyle = 0;

  // Kind 7 alone starts with forces on both sides. The value is kept outside DisplayOptions, so
  // DisplayOptions.Reset() does not reach it.
  ProgramOptions.ShowForces_Sides = kind == 7 ? 3 : 0;
  d.ShowForces_Problem = 0;
  d.ShowForces_UseCenter = false;
  d.ShowForces_SAEunits = false;
  d.ShowForces_Center = {};
  // Clears all seven members first, so that for kind 7 just the upright and the two arms are on,
  // and for other kinds none is.
  d.ShowForces_Member = {};
  d.ShowForces_Member[kForceUpright] = d.ShowForces_Member[kForceLower] = d.ShowForces_Member[kForceUpper] = kind == 7;
  d.ShowForces_Amount = {};
  d.ShowForces_Vectors = false;
  d.ShowForces_Color = {10, 3, 11, 13, 3, 11, 2};
  d.ShowForces_Input = {0, 0, 1000, 0, 0, 0};

  // Sets the switch and its three codes together, so no code of an earlier kind stays behind:
  // going from kind 5 (6, 7, 8) to kind 1 leaves 0, 0, 0.
  auto setSpecialDisplays = [&](bool on, int first, int second, int third) {
    o.SdispB = on;
    o.Sdisp1 = first;
    o.Sdisp2 = second;
    o.Sdisp3 = third;
  };
  if (kind == 4) setSpecialDisplays(true, 4, 5, 1);
  else if (kind == 5 || kind == 6) setSpecialDisplays(true, 6, 7, 8);
  else if (kind != 7 && kind != 8) setSpecialDisplays(false, 0, 0, 0);  // kinds 7 and 8 keep theirs
  o.Layout = 13;
  o.RCwide = 3;
  // Kind 0 leaves these two choices alone, so restoring the defaults from a dialog does not change
  // them.
  if (kind > 0) {
    d.AuxLength = false;
    ProgramOptions.SecondShockNames = false;
  }
  o.Frame = kind == 8;
  d.DerivativeStep = 0.01;
  o.Data = {{{true, 15}, {true, 4}, {true, 5}, {true, 6}, {true, 2}}};
  o.Vehicle = 2;
  o.Back = 0;
  o.SkTutor = o.SkCandy = 0;
  // Shared options are written several times here, harmlessly, because their rows agree. The
  // colour depends on the kind: the rim gets 11 for kinds 9 and 10 and 4 for the others.
  for (const tSketchItemField& item : SketchItemFields()) {
    o.*item.option = item.defaultOption;
    o.*item.color = kind == 9 || kind == 10 ? item.colorOfKinds9and10 : item.defaultColor;
  }
  // Must follow the loop, which has just written the table's fixed 0 for Ack and 1 for RC; set
  // earlier, these two exceptions would be lost.
  o.SketchOption_Ack = Shown(kind == 4);
  o.SketchOption_RC = Shown(kind != 9);
  InitializeTable(1, TableLayouts.StandardTable);
  InitializeUserTables();
  d.SystemAttachRotate = true;
  d.ShowBellCrankSolver = false;
  d.TraceARP = false;
}

// The values are matched to the fields of tSavedShowForces by position. SAEunits and UseCenter are
// neighbouring bools, so reordering them in the struct would swap them here without a compile
// error.
tSavedShowForces CurrentShowForces() {
  const tDisplayOptions& d = DisplayOptions;
  return {ProgramOptions.ShowForces_Sides, d.ShowForces_Problem, d.ShowForces_SAEunits, d.ShowForces_UseCenter,
          d.ShowForces_Center,             d.ShowForces_Member,  d.ShowForces_Input};
}

// Leaves the member colours, the amount switches and the vector switch as they are, because the
// saved set does not hold them; a run that changes those has to put them back by other means.
void ApplyShowForces(const tSavedShowForces& saved) {
  tDisplayOptions& d = DisplayOptions;
  ProgramOptions.ShowForces_Sides = saved.Sides;
  d.ShowForces_Problem = saved.Problem;
  d.ShowForces_SAEunits = saved.SAEunits;
  d.ShowForces_UseCenter = saved.UseCenter;
  d.ShowForces_Center = saved.Center;
  d.ShowForces_Member = saved.Member;
  d.ShowForces_Input = saved.Input;
}

// Unlike CurrentShowForces, this also takes the colours, amounts and vector switch, so passing the
// result to ApplyForceDisplay restores the whole force display.
tForceDisplayOptions CurrentForceDisplay() {
  const tDisplayOptions& d = DisplayOptions;
  tForceDisplayOptions forces;
  forces.fSides = ProgramOptions.ShowForces_Sides;
  forces.fProblem = d.ShowForces_Problem;
  forces.fSAEunits = d.ShowForces_SAEunits;
  forces.UseCenter = d.ShowForces_UseCenter;
  forces.fVectors = d.ShowForces_Vectors;
  // Joins two parallel arrays into one flag and colour per member; both use the tForceMember
  // order, so index k means the same member on each side.
  for (std::size_t k = 0; k < forces.Member.size(); ++k)
    forces.Member[k] = {d.ShowForces_Member[k], d.ShowForces_Color[k]};
  forces.Amount = d.ShowForces_Amount;
  forces.Input = d.ShowForces_Input;
  forces.Center = d.ShowForces_Center;
  return forces;
}

void ApplyForceDisplay(const tForceDisplayOptions& forces) {
  tDisplayOptions& d = DisplayOptions;
  ProgramOptions.ShowForces_Sides = forces.fSides;
  d.ShowForces_Problem = forces.fProblem;
  d.ShowForces_SAEunits = forces.fSAEunits;
  d.ShowForces_UseCenter = forces.UseCenter;
  d.ShowForces_Vectors = forces.fVectors;
  // Splits each pair again into the separate flag and colour arrays, the reverse of the loop in
  // CurrentForceDisplay.
  for (std::size_t k = 0; k < forces.Member.size(); ++k) {
    d.ShowForces_Member[k] = forces.Member[k].On;
    d.ShowForces_Color[k] = forces.Member[k].Color;
  }
  d.ShowForces_Amount = forces.Amount;
  d.ShowForces_Input = forces.Input;
  d.ShowForces_Center = forces.Center;
}

// A second save before the restore overwrites the first, and the earlier options are lost.
void SaveShowForcesOptions() { DisplayOptions.SavedShowForces = CurrentShowForces(); }

// The saved set stays in place, so restoring twice gives the same result. With no save since
// start-up or a reset, it applies that struct's zeros, which makes the Z force 0 instead of the
// default 1000.
void RestoreShowForcesOptions() { ApplyShowForces(DisplayOptions.SavedShowForces); }

// The row must lie in 0 to 109, or it spills into the next column: column 0, row 110 gives 135,
// the same code as column 1, row 0. From column 0, row 0 upwards the codes start at 25, clear of
// the plain codes 0 and 1.
int EncodeValueLocation(int column, int row) { return column * 110 + row + 25; }

// Column 2, row 7 is stored as 252; 252 - 25 = 227, and 227 / 110 gives 2 with remainder 7. Meant
// for codes of 25 or more: code 1 would give column 0 and row -24, and a negative code for a
// hidden value needs its sign removed first.
void DecodeValueLocation(int code, int& column, int& row) {
  column = (code - 25) / 110;
  row = (code - 25) % 110;
}
