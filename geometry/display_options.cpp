#include "geometry/display_options.h"

#include "core/program_options.h"
#include "geometry/table_layouts.h"
#include "platform/program_state.h"

tDisplayOptions DisplayOptions;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { DisplayOptions.Reset(); });

int Shown(bool on) { return on ? 1 : 0; }

}  // namespace

void InitCornerLoadTheory() {
  DisplayOptions.CornerLoadTheory = {0, 1, 1, 0,     // LF
                                     0, 1, -1, 0,    // RF
                                     0, -1, 1, 0,    // LR
                                     0, -1, -1, 0};  // RR
}

void SetDefaultOptionsByType(int kind, bool alt) {
  tDisplayOptions& d = DisplayOptions;
  TGeoDisplayOptionsRecord& o = d.GeoDisplayOptions;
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
  o.vHubRake = o.vTraj = o.vTC = o.vRCscrub = o.vMot2IC = o.vJaIn = o.vPitch = o.vBratio = 0;
  o.vTspin = o.vCsplit = o.vCler2 = o.vCler3 = o.vCler4 = o.vTravl = o.vTires = o.vChassis = 0;
  o.vScale = 0.9;

  o.pByFile = false;
  o.pBaseCar = {true, 12};
  o.pOrigin = {true, 15};
  o.Highlight.clear();
  o.HighWidth = 5;
  o.HighStyle = 0;

  ProgramOptions.ShowForces_Sides = kind == 7 ? 3 : 0;
  d.ShowForces_Problem = 0;
  d.ShowForces_UseCenter = false;
  d.ShowForces_SAEunits = false;
  d.ShowForces_Center = {};
  d.ShowForces_Member = {};
  d.ShowForces_Member[kForceUpright] = d.ShowForces_Member[kForceLower] = d.ShowForces_Member[kForceUpper] = kind == 7;
  d.ShowForces_Amount = {};
  d.ShowForces_Color = {10, 3, 11, 13, 3, 11, 2};
  d.ShowForces_Input = {0, 0, 1000, 0, 0, 0};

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
  if (kind > 0) {
    d.AuxLength = false;
    ProgramOptions.SecondShockNames = false;
  }
  o.Frame = kind == 8;
  d.DerivativeStep = 0.01;
  o.Data = {{{true, 15}, {true, 4}, {true, 5}, {true, 6}, {true, 2}}};
  InitializeTable(1, TableLayouts.StandardTable);
  InitializeUserTables();
  d.SystemAttachRotate = true;
  d.ShowBellCrankSolver = false;
  d.TraceARP = false;
}

tSavedShowForces CurrentShowForces() {
  const tDisplayOptions& d = DisplayOptions;
  return {ProgramOptions.ShowForces_Sides, d.ShowForces_Problem, d.ShowForces_SAEunits, d.ShowForces_UseCenter,
          d.ShowForces_Center,             d.ShowForces_Member,  d.ShowForces_Input};
}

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

void SaveShowForcesOptions() { DisplayOptions.SavedShowForces = CurrentShowForces(); }

void RestoreShowForcesOptions() { ApplyShowForces(DisplayOptions.SavedShowForces); }

int EncodeValueLocation(int column, int row) { return column * 110 + row + 25; }

void DecodeValueLocation(int code, int& column, int& row) {
  column = (code - 25) / 110;
  row = (code - 25) % 110;
}
