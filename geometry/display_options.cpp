#include "geometry/display_options.h"

#include "core/program_options.h"
#include "geometry/table_layouts.h"

namespace {

// The force options that a force computation changes and puts back.
struct tShowForcesOptions {
  int sides = 0, problem = 0;
  bool saeUnits = false, useCenter = false;
  std::array<double, 3> center{};
  std::array<bool, 7> member{};
  std::array<double, 6> input{};
};
tShowForcesOptions savedForces;

int Shown(bool on) { return on ? 1 : 0; }

}  // namespace

void InitCornerLoadTheory() {
  CornerLoadTheory = {0, 1, 1, 0,    // LF
                      0, 1, -1, 0,   // RF
                      0, -1, 1, 0,   // LR
                      0, -1, -1, 0};  // RR
}

void SetDefaultOptionsByType(int kind, bool alt) {
  TGeoDisplayOptionsRecord& o = GeoDisplayOptions;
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

  ShowForces_Sides = kind == 7 ? 3 : 0;
  ShowForces_Problem = 0;
  ShowForces_UseCenter = false;
  ShowForces_SAEunits = false;
  ShowForces_Center = {};
  ShowForces_Member = {};
  ShowForces_Member[kForceUpright] = ShowForces_Member[kForceLower] = ShowForces_Member[kForceUpper] = kind == 7;
  ShowForces_Amount = {};
  ShowForces_Color = {10, 3, 11, 13, 3, 11, 2};
  ShowForces_Input = {0, 0, 1000, 0, 0, 0};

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
    AuxLength = false;
    SecondShockNames = false;
  }
  o.Frame = kind == 8;
  DerivativeStep = 0.01;
  o.Data = {{{true, 15}, {true, 4}, {true, 5}, {true, 6}, {true, 2}}};
  InitializeTable(1, StandardTable);
  InitializeUserTables();
  AttachMethodNew = true;
}

void SaveShowForcesOptions() {
  savedForces = {ShowForces_Sides, ShowForces_Problem, ShowForces_SAEunits, ShowForces_UseCenter,
                 ShowForces_Center, ShowForces_Member, ShowForces_Input};
}

void RestoreShowForcesOptions() {
  ShowForces_Sides = savedForces.sides;
  ShowForces_Problem = savedForces.problem;
  ShowForces_SAEunits = savedForces.saeUnits;
  ShowForces_UseCenter = savedForces.useCenter;
  ShowForces_Center = savedForces.center;
  ShowForces_Member = savedForces.member;
  ShowForces_Input = savedForces.input;
}

int EncodeValueLocation(int column, int row) { return column * 110 + row + 25; }

void DecodeValueLocation(int code, int& column, int& row) {
  column = (code - 25) / 110;
  row = (code - 25) % 110;
}
