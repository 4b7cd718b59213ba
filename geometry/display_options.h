#pragma once
// The main window's display options: which values, parts, forces, files and special
// displays the views show, with their defaults per kind of vehicle. Owner: the main
// window (it reads them from the settings file and gives them their defaults through
// SetDefaultOptionsByType); the geometry control dialogs edit them, force computations
// save and restore the force options around their run.

#include <array>
#include <string>

// A display switch with its colour number.
struct tFlagColor {
  bool On = false;
  int Color = 0;
  friend bool operator==(const tFlagColor&, const tFlagColor&) = default;
};

// Value displays are codes: 0 hidden, 1 shown at the standard place, 2 or more a value
// location (EncodeValueLocation), negative hidden with the remembered location.
struct TGeoDisplayOptionsRecord {
  bool vRide = true;     // ride and roll values
  bool vSecond = false;  // derivatives
  bool vLocat = false;   // value-by-location mode
  int vCamber = 0, vSteer = 0, vSterX = 0, vNetSt = 0, vScrub = 0, vNetSc = 0, vHubRake = 0;
  int vIC = 0, vTC = 0, vRC = 0, vMA = 0, vJack = 0, vJaIn = 0, vSVSA = 0, vPitch = 0, vDrive = 0;
  int vSpring = 0, vShock = 0, vData = 0, vBar = 0, vBratio = 0, vThird = 0, vMotion = 0, vPlunge = 0;
  int vPiSim = 0, vFAS = 0, vTraj = 0, vRCscrub = 0, vMot2IC = 0;
  int vClear = 0, vCler2 = 0, vCler3 = 0, vCler4 = 0;
  int vPoint = 0, vCaster = 0, vKingpin = 0, vTspin = 0, vCsplit = 0, vIndex = 0, vTravl = 0;
  int vAntiO = 0, vAntiI = 0, vAcker = 0, vLoads = 0, vTires = 0, vChassis = 0;
  double vScale = 0.9;  // value scale
  bool vRotate = false;  // values placed by the 3-D view's projection (else on the flat value panel)
  int vIClen = 0;        // d IC length / dRide
  int vPivRot = 0;       // pivot rotation angle
  int Fore = 15;         // colour number of the values' text
  int Back = 0;          // colour number of the values' fill

  tFlagColor pOrigin, pBaseCar;
  bool pByFile = false;      // colour parts by file
  std::string Highlight;     // name of the highlighted part, at most 8 characters
  int HighWidth = 5;         // 1 to 5
  int HighStyle = 0;         // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot

  int Layout = 13;   // screen layout code
  bool Frame = false;  // frame of reference on the vehicle (else the ground)
  int RCwide = 3;    // width of the trace lines
  std::array<tFlagColor, 5> Data{};  // geometry files 1 to 5 shown, with their colours

  bool SdispB = false;  // special displays on
  int Sdisp1 = 0, Sdisp2 = 0, Sdisp3 = 0;
  friend bool operator==(const TGeoDisplayOptionsRecord&, const TGeoDisplayOptionsRecord&) = default;
};

// Force display (keys fSides, fProblem, fSAEunits, UseCenter, fUpright ... fChassis).
// The sides are the program option ShowForces_Sides.
enum tForceMember { kForceUpright, kForceLower, kForceUpper, kForcePivot, kForceRearaxle, kForceTruckarm, kForceChassis };

// The force options that a force computation changes and puts back (SaveShowForcesOptions).
struct tSavedShowForces {
  int Sides = 0, Problem = 0;
  bool SAEunits = false, UseCenter = false;
  std::array<double, 3> Center{};
  std::array<bool, 7> Member{};
  std::array<double, 6> Input{};
};

struct tDisplayOptions {
  TGeoDisplayOptionsRecord GeoDisplayOptions;

  int ShowForces_Problem = 0;  // 0 springs, 1 jacking force
  bool ShowForces_SAEunits = false;
  bool ShowForces_UseCenter = false;
  std::array<double, 3> ShowForces_Center{};
  std::array<bool, 7> ShowForces_Member{};  // in tForceMember order
  std::array<bool, 7> ShowForces_Amount{};
  std::array<int, 7> ShowForces_Color{10, 3, 11, 13, 3, 11, 2};
  std::array<double, 6> ShowForces_Input{0, 0, 1000, 0, 0, 0};  // X, Y, Z force; XY, YZ, ZX torque
  tSavedShowForces SavedShowForces;  // the one saved set; saves do not nest

  // Auxiliary points as absolute lengths (else displacements from zero; settings key "AuxLength").
  bool AuxLength = false;
  // Ride step of the solver's two-pass rate computation.
  double DerivativeStep = 0.01;
  // Attachment of rotating parts (the main window's "Attach rotating part method" menu):
  // true solves a bell crank's orientation directly ("New method"), false finds its rod
  // end by a point solve and turns the crank onto it ("Original method").
  bool SystemAttachRotate = true;
  // The bell-crank dialog's "Show Solver Analysis": the orientation solve opens its
  // solver analysis after each attachment.
  bool ShowBellCrankSolver = false;
  // The Utility menu's "Trace AttachRotatePart": anti-roll bar attachments show their working.
  bool TraceARP = false;

  // Corner-load coefficients: for LF, RF, LR, RR a constant, a longitudinal, a lateral
  // and a speed coefficient; all 0 until InitCornerLoadTheory (the main window's
  // start-up), edited by the data-analysis window's map-data form.
  std::array<double, 16> CornerLoadTheory{};

  void Reset() { *this = tDisplayOptions{}; }
};

extern tDisplayOptions DisplayOptions;

void InitCornerLoadTheory();

// Defaults of the display options for a kind of vehicle (0 at start-up and from the
// dialogs' default buttons, 6 after a package is loaded); alt selects the alternative
// value displays.
void SetDefaultOptionsByType(int kind, bool alt);

void SaveShowForcesOptions();
void RestoreShowForcesOptions();
// The force options that a save covers, as they stand, and putting such a set back: for
// a run that keeps its own copy rather than the one saved set.
tSavedShowForces CurrentShowForces();
void ApplyShowForces(const tSavedShowForces& saved);

// Value location codes: column x 110 + row + 25.
int EncodeValueLocation(int column, int row);
void DecodeValueLocation(int code, int& column, int& row);
