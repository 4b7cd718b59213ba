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
// Sketch options of the parts: 0 not drawn, 1 lines only, 2 two-dimensional sketch,
// 3 three-dimensional solid model; each part has a colour number of its own, and some
// parts share one option (the SketchOption_ fields name the part that owns it).
struct TGeoDisplayOptionsRecord {
  bool vShow = true;     // values shown at all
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
  // The kingpin-axis part: only the control dialog's working copy and the option
  // strings carry it; the views have no such part.
  tFlagColor pKingpin;
  bool pByFile = false;      // colour parts by file
  bool pShowID = true;       // point identifiers shown
  std::string Highlight;     // name of the highlighted part, at most 8 characters
  int HighWidth = 5;         // 1 to 5
  int HighStyle = 0;         // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot

  int Layout = 13;   // screen layout code
  bool Frame = false;  // frame of reference on the vehicle (else the ground)
  int RCwide = 3;    // width of the trace lines
  // Geometry files 1 to 5 shown, with their colours: every file is drawn until the
  // options hide it.
  std::array<tFlagColor, 5> Data{{{true, 0}, {true, 0}, {true, 0}, {true, 0}, {true, 0}}};

  bool SdispB = false;  // special displays on
  int Sdisp1 = 0, Sdisp2 = 0, Sdisp3 = 0;

  int Sketch = 0;   // overall sketch system (SketchSystem_Overall)
  int Vehicle = 2;  // sketch vehicle body (Sketch_Vehicle): 0 none, 1 formula car ... 5 sports racer
  int RimSketch = 0;  // the rim's own sketch option; the option strings do not carry it
  // Option levels of the solid model's surface sets: suspension members, theory lines,
  // tires, bodies and ground; 1 or more builds the set.
  int SkPrime = 0, SkTutor = 0, SkCandy = 0;
  // Rendering switches of the solid model.
  int Detail = 0;  // 0 basic, 1 advanced, 2 presentation, 3 maximum
  bool Cutaway = true, Shading = true, Perspec = false, Panels = false, NoColor = false, NoTire = false,
       Circum = false, Grid = false;
  int Size = 10;
  // More rendering switches, which no option string carries: the sides shown (0 both,
  // 1 right, 2 left), the pixels stripped from the decorative parts, and up to three
  // solid parts highlighted by their surface names (at most 12 characters each).
  int SolidSide = 0;
  bool StripPixels = false;
  bool SolidHighlight = false;
  std::array<std::string, 3> SolidHighlightName;
  std::string IDpoint;  // the identifier-point text of the solid-model page

  // Sketch options, by the part that owns each (rim and hub share the tire's, the
  // steering arm the upright's, each A-arm base its A-arm's, the half shaft the
  // shock's, the blade and rod of the anti-roll bar the bar's) ...
  int SketchOption_Roof = 2, SketchOption_Chassis = 2, SketchOption_Rollcage = 2, SketchOption_Helmet = 2;
  int SketchOption_StrWhl = 3, SketchOption_Otires = 0, SketchOption_Ground = 2, SketchOption_Tire = 3;
  int SketchOption_Upright = 3, SketchOption_UppAarm = 3, SketchOption_UppMunt = 0, SketchOption_LowAarm = 3;
  int SketchOption_LowMunt = 0, SketchOption_Steering = 3, SketchOption_DragLink = 3, SketchOption_Spring = 3;
  int SketchOption_Shock = 3, SketchOption_DataPot = 3, SketchOption_Clear = 3, SketchOption_Bar = 3;
  int SketchOption_Pivot = 3, SketchOption_Rod = 3, SketchOption_Plunge = 3, SketchOption_Rearaxle = 3;
  int SketchOption_RearTran = 3, SketchOption_Panhard = 3, SketchOption_TruckArm = 3, SketchOption_Links = 3;
  int SketchOption_Tubes = 3;
  // ... and of the theory lines ...
  int SketchOption_Camber = 1, SketchOption_ToeSteer = 1, SketchOption_Scrub = 1, SketchOption_Kingpin = 1;
  int SketchOption_Caster = 1, SketchOption_Ack = 0, SketchOption_IC = 1, SketchOption_RC = 1, SketchOption_TC = 0;
  int SketchOption_SVSA = 1;
  // ... and the colour number of every part and theory line.
  int SketchColor_Roof = 9, SketchColor_Chassis = 8, SketchColor_Rollcage = 11, SketchColor_Helmet = 10;
  int SketchColor_StrWhl = 15, SketchColor_Otires = 11, SketchColor_Ground = 1, SketchColor_Tire = 14;
  int SketchColor_Rim = 4, SketchColor_Hub = 3, SketchColor_Upright = 4, SketchColor_UpSteer = 9;
  int SketchColor_UppAarm = 6, SketchColor_UppBase = 3, SketchColor_UppMunt = 2, SketchColor_LowAarm = 1;
  int SketchColor_LowBase = 6, SketchColor_LowMunt = 4, SketchColor_Steering = 8, SketchColor_DragLink = 13;
  int SketchColor_Spring = 4, SketchColor_Shock = 6, SketchColor_Shaft = 7, SketchColor_DataPot = 9;
  int SketchColor_Clear = 13, SketchColor_Bar = 8, SketchColor_ARBlade = 11, SketchColor_ARBrod = 8;
  int SketchColor_Pivot = 13, SketchColor_Rod = 9, SketchColor_Plunge = 9, SketchColor_Rearaxle = 2;
  int SketchColor_RearTran = 10, SketchColor_Panhard = 5, SketchColor_TruckArm = 4, SketchColor_Links = 12;
  int SketchColor_Tubes = 11, SketchColor_Camber = 4, SketchColor_ToeSteer = 4, SketchColor_Scrub = 4;
  int SketchColor_Kingpin = 4, SketchColor_Caster = 4, SketchColor_Ack = 12, SketchColor_IC = 12;
  int SketchColor_RC = 12, SketchColor_TC = 12, SketchColor_SVSA = 12;
  // The brake disc's colour number, which the 3-D window's part editor sets; no option
  // string carries it.
  int SketchColor_Brake = 11;
  friend bool operator==(const TGeoDisplayOptionsRecord&, const TGeoDisplayOptionsRecord&) = default;
};

// One sketch item of the display options: its key in the option strings, the option
// it reads (shared by some items) and its colour, with the defaults that
// SetDefaultOptionsByType gives (the colour of kinds 9 and 10 where it differs).
struct tSketchItemField {
  const char* key;
  int TGeoDisplayOptionsRecord::* option;
  int TGeoDisplayOptionsRecord::* color;
  int defaultOption, defaultColor, colorOfKinds9and10;
};
// The 47 items in the order of the option strings.
const std::array<tSketchItemField, 47>& SketchItemFields();

// Force display (keys fSides, fProblem, fSAEunits, UseCenter, fUpright ... fChassis).
// The sides are the program option ShowForces_Sides.
enum tForceMember { kForceUpright, kForceLower, kForceUpper, kForcePivot, kForceRearaxle, kForceTruckarm, kForceChassis };

// The force display as the geometry control dialog edits it; the program keeps it in
// ShowForces_Sides and the ShowForces_ options below (CurrentForceDisplay and
// ApplyForceDisplay copy it between the two).
struct tForceDisplayOptions {
  int fSides = 0;    // 0 none, 1 right, 2 left, 3 both
  int fProblem = 0;  // 0 springs, 1 jacking force
  bool fSAEunits = false, UseCenter = false;
  bool fVectors = false;  // force vectors and results drawn
  std::array<tFlagColor, 7> Member{};  // in tForceMember order: shown, colour number
  std::array<bool, 7> Amount{};        // the member's force amount shown ("Amt")
  std::array<double, 6> Input{};       // X, Y, Z force; XY, YZ, ZX torque
  std::array<double, 3> Center{};      // centre of pressure
  friend bool operator==(const tForceDisplayOptions&, const tForceDisplayOptions&) = default;
};

// The whole set of display options that the control dialog edits and the option
// strings carry.
struct tDisplayOptionSet {
  TGeoDisplayOptionsRecord Display;
  tForceDisplayOptions Forces;
  friend bool operator==(const tDisplayOptionSet&, const tDisplayOptionSet&) = default;
};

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
  bool ShowForces_Vectors = false;  // the option behind the main window's force-vector switch
  tSavedShowForces SavedShowForces;  // the one saved set; saves do not nest

  // Option strings decode a sketch item's number as option x modulus + colour; strings
  // of this version set the modulus to 40 before their first item, older strings
  // without that item decode with the modulus in force.
  int SketchColorModulus = 20;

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

// The force display as the program keeps it, and putting such a set back.
tForceDisplayOptions CurrentForceDisplay();
void ApplyForceDisplay(const tForceDisplayOptions& forces);

void SaveShowForcesOptions();
void RestoreShowForcesOptions();
// The force options that a save covers, as they stand, and putting such a set back: for
// a run that keeps its own copy rather than the one saved set.
tSavedShowForces CurrentShowForces();
void ApplyShowForces(const tSavedShowForces& saved);

// Value location codes: column x 110 + row + 25.
int EncodeValueLocation(int column, int row);
void DecodeValueLocation(int code, int& column, int& row);
