#pragma once
// The hub-and-spindle fixture tool's model: one side of the car's upright carried into its
// fixture (camber, toe and lower-ball-joint angle taken out), the fixture coordinates of E,
// B and S derived from it, the upright rebuilt from the fixture and steered to the working
// camber, toe, caster or LBJ angle and hub track or lower-arm lengths, checked against the
// car, and written back into the tool's copy of the geometry. The form shows what this
// model holds (edit texts and colours, labels, memo lines) and draws through it; the model
// opens no window and speaks through platform/messages.h, at most once per diagnostic and
// action. The car's own record is never touched: the opener copies `Geometry` back only
// when the user accepted.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "body/rigid_part.h"
#include "core/one_based.h"
#include "core/point3d.h"
#include "jigs/fixture_tool/fixture_solid_hooks.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct TFilenameHistory;

// The class name the form is installed under in the main window's opener registry.
inline constexpr const char* kFixtureFormClass = "TGeoFixtureForm";

// The graphic options and the file the form keeps from one opening to the next.
struct tFixtureToolState {
  bool ExtraDetail = false;
  bool OneViewFixture = true;
  bool NewPlot = false;
  bool FixtureVertical = true;
  int DisplayOption = 0;  // 0 fixture points, 1 upper A-arm, 2 lower A-arm
  std::string OpenFileName;

  void Reset() { *this = tFixtureToolState{}; }
};
extern tFixtureToolState FixtureToolState;

struct tFixtureParameters {
  double Camber = 0.0, ToeSteer = 0.0, Caster = 0.0, LBJangle = 0.0;  // degrees
  double HubTrack = 0.0;
};

// The points of the processed side, left ones mirrored into right-side coordinates.
struct tFixtureSuspensionPoints {
  t3Dpoint A, B, C, D, E, F, H, K, N, Contact, S, T;
};

// Joints and hub points of an upright (as loaded, or of the solved "Dynamic" part).
struct tFixtureUprightSet {
  t3Dpoint B, E, S, N, H, K;
};

enum class tEditColour { Input, Computed, Error };

// The drawing surface's grid, scales and text rows, as the last layout and listing left
// them; every drawing of the tool places itself by these (pixels unless said).
struct tFixtureDrawing {
  int ViewWidth = 0, ViewHeight = 0;
  int FormTextHeight = 13;  // of "X" in the form's own font: the text band is measured in it
  int TextBand = 0, BottomMargin = 0, DrawingBottom = 0;
  int CellWidth = 0, CellHeight = 0;
  platform::CanvasPoint View1, View2, View3, View4;  // View4: the fixture views' centre
  int ViewPass = 0;                                   // 0 the rear pass, 1 the plan pass
  int ViewSpan = 0;                                   // PlotRange model units are ViewSpan pixels
  double PlotRange = 40.0;                            // 1000 for a metric car
  t3Dpoint DrawingOrigin;                             // drawn at the centres of views 1 to 3
  int TextLineHeight = 0, GroundLineY = 0;
  double ArmScale = 1.0, ArmMidLateral = 0.0, ArmDirection = 1.0;
  int ArmCentreX = 0, ArmCentreY = 0;
};

// The 26 number edits, in the order of their panels.
enum class tFixtureEdit {
  UpperX, UpperY, UpperZ, LowerX, LowerY, LowerZ, SteerX, SteerY, SteerZ,
  TireRollout, TireDiameter, TireRadius, RimWidth, Offset, Spacer, BackDistance, AspectRatio,
  LowerForeward, LowerRearward, LowerOffset, LowerPerp,
  HubTrack, Camber, ToeSteer, Caster, LBJangle,
  Count
};
inline constexpr int kFixtureEditCount = static_cast<int>(tFixtureEdit::Count);
// The edit's control name ("UpperXEdit" ...).
std::string FixtureEditName(tFixtureEdit edit);

// The triangle of the lower A-arm: legs from A (forward) and C (rearward) to B over the
// base A-C; Offset the foot of the perpendicular from the base's middle, positive toward A.
bool TriangleFromSides(double forward, double rearward, double base, double& offset, double& perpendicular);
void SidesFromTriangle(double offset, double perpendicular, double base, double& forward, double& rearward);
// The text of a 10-character number with up to two leading blanks removed.
std::string TrimValueText(std::string text);

class tFixtureTool {
public:
  // ---- handed over by the opener ----
  TSuspensionGeometryRecord Geometry;
  int SideRequest = 1;  // 0 both, 1 right, 2 left
  int FixCalc = 0;      // the option Complete starts with; handed back
  bool UpOnChange = false;
  bool UseNewSteer = false;

  // ---- working state ----
  int SideX = 1;
  int Mode = -1;
  int FixtureCalcOption = 0;
  bool EnableChanges = false;
  bool Accepted = false;
  double MirrorY = -1.0;

  // Wheel values of the side.
  double TireDiameter = 0.0, ContactHeight = 0.0, RimWidth = 0.0, AspectRatio = 0.0, RimDiameter = 0.0;
  double Track = 0.0, Offset = 0.0, Spacer = 0.0, WheelbaseValue = 0.0;
  bool OffsetFromBackDistance = false;

  tFixtureSuspensionPoints SuspensionPoints;
  double LowerArmFore = 0.0, LowerArmRear = 0.0, LowerArmBase = 0.0, LowerArmPerp = 0.0, LowerArmOffset = 0.0;
  std::array<double, 2> DesignArmLengths{}, OriginalArmLengths{};  // forward, rearward
  double HubAxisLength = 0.0, HubAxisLengthXY = 0.0;
  double KingpinGroundX = 0.0, KingpinGroundY = 0.0, CasterTrail = 0.0, ScrubRadius = 0.0;
  tFixtureParameters Parameters, OriginalParameters, SavedParameters;
  tFixtureUprightSet OriginalSet, CurrentSet;
  t3Dpoint ComputedContact;
  bool OriginalDataValid = false;
  bool PartsCreated = false;
  // The wheel can be solved: a positive tire diameter and a hub axis of some length.
  bool WheelUsable = false;
  // The last upright solve failed: Compute is refused until a solve succeeds.
  bool SolveFailed = false;
  double MaxError = 0.0;  // of the last verification against the car
  // The sides (1 right, 2 left) whose upright Compute wrote from the fixture.
  OneBased<bool, 2> FixtureImplemented{};

  t3Dpart Tire, Chassis, Upright, Dynamic;

  // ---- what the form shows ----
  std::array<std::string, kFixtureEditCount> EditTexts{};
  std::array<tEditColour, kFixtureEditCount> EditColours{};
  std::map<std::string, std::string> Labels;  // by control name
  std::vector<std::string> MemoParms, MemoNotes;
  bool RedoMark = false;   // "Use REDO"
  bool CheckMark = false;  // "Check"

  // ---- activation and the first computation ----
  // Closes an open fixture of the other side, then reads the side and solves it: the
  // first computation of the form, which Correct repeats.
  void Activate();
  void FirstComputation();
  // Closes the open fixture, offering a changed one for saving (Yes, No, Cancel); the
  // form's FixtureCloseFile. False when it stays open: the user kept it, or its save
  // failed (said once).
  bool CloseFixture();

  // ---- the Files menu on the program's one fixture (jigs/fixture_data.h) ----
  // The main window's fixture recent list, handed over by the opener (none: no list kept).
  TFilenameHistory* FixtureHistory = nullptr;
  // The description the form shows and a save stores; MemoNotes are the notes stored.
  std::string Description;
  // A new fixture ("Untitled.fix") holding the form's fixture values; nothing when the
  // open one stays open.
  void FixtureNewFile();
  // Reads fixture file `name` into the form's fixture values; false, with the fixture
  // closed and the form and recent list unchanged, when it was refused or declined, and
  // with the open fixture as it was when that one stays open.
  bool LoadFixtureFile(const std::string& name);
  // "Used &1" to "Used &9".
  void OpenUsedFixture(int n);
  // Save and Save As (a new fixture first when none is open); false when nothing was written.
  bool FixtureSaveFile();
  bool FixtureSaveAsFile(const std::string& name);
  // Files > Compare: offers to store the form's values into the open fixture.
  void CompareFixtureFile();
  // Utility > Compare fixture: the form's and the open fixture's E, B and S side by side.
  void CompareFixture();
  // Print Text: the fixture's listing replaces MemoNotes; false when no fixture is open.
  bool ListFixtureText();

  // ---- check sums: the upright's ten distances across its three representations ----
  // Sets 0 "Original", 1 "Fixture", 2 "Vemo" (the current solve); true when they agree.
  bool CheckSum(int varibA, int varibB, bool showResult) const;
  // The quiet check behind the check panel ("OK" or "Check").
  void UpdateCheckPanel();
  void CheckAllSums() const;
  void ShowHubPoints() const;
  // The hub axis's steering angle of a set: over the loaded 3-D length and over its plan
  // length, degrees (-99 where it cannot be formed).
  std::array<double, 2> SteerAngles(const tFixtureUprightSet& set) const;
  void ShowSteerCalculation() const;

  // ---- the side's points, parts and parameters ----
  void GetSuspensionPoints();
  void DetermineSuspensionParameters();
  void DefineTirePart();
  void ComputeRimDiameter() { RimDiameter = TireDiameter - 2.0 * (RimWidth * AspectRatio * 0.01); }

  // ---- solves ----
  // False, after one message and with the part and contact as they were, when the
  // upright could not be placed.
  bool SolveUpright(bool uprightPass);
  void SolveTire();
  std::string CalcLabelText() const;
  std::string OptionLabelText() const;
  void ShowCalcOption(bool remember);

  // ---- solution processing ----
  void ProcessSolution(bool store);
  void ShowFixtureValues();
  void ShowBackDistance();
  void DesignArmFromCurrent();
  void ShowCompareOriginal();
  void ComputeFixtureParms();
  void ShowFixtureInfo();
  void RecomputeAfterEdit();
  void BuildDynamicPart();
  // Copies the solved Dynamic part into CurrentSet and checks it against the car as loaded.
  void VerifySolution(const std::string& source, bool report);

  // ---- edits ----
  // One entry into an edit: `leaving` for the edit's exit, else a change of its text.
  void EnterEdit(tFixtureEdit edit, const std::string& text, bool leaving);
  void ShowParameters();
  void UpdateParameters();
  void DudiDataChanged();
  void SetRedoDudi(bool on);
  void SetCheckDudi(bool on);
  void Redo();
  void PrepareFixtureMenus();  // edit colours by the option

  // ---- options and operations ----
  void SetCalcOption(int option);            // the Options menu: remembered, solved again
  void OptionComboBoxChange(int index);      // marks Redo, solves nothing
  void PickOperation(int item);              // "Fixture Operations": Enter, Hub, LBJ, Complete
  void OperationRadio(int item);             // "Operation": Enter, Hub, LBJ
  void SetMode(int mode);                    // the Mode menu
  void PrepareGraphOptions();
  // Escape and the right mouse button: back to picking an operation; true when the
  // form is to close (Escape while picking).
  bool Escape();
  void ToggleExtraDetail();
  void ToggleNewPlot();
  void ToggleTwoView();
  void ToggleVertical();
  void SetDisplayOption(int option);
  void ZeroButton();
  void OriginalButton();
  void ZeroSettings();
  void RestoreOriginal();
  void RestoreCurrent();
  void Correct();
  void UtilityVerify() { VerifySolution("Utility: Verify", true); }

  // ---- A-arms ----
  struct tWorkArm {
    t3Dpoint Forward, BallJoint, Rearward;
    double Perpendicular = 0.0, Offset = 0.0, AlongAxis = 0.0;
    std::array<double, 2> FlatFoot{}, FlatBallJoint{}, FlatForward{}, FlatRearward{};  // lateral, fore-aft
    double FlatForwardLength = 0.0, FlatRearwardLength = 0.0;
  } WorkArm;
  static bool ComputePerpendicular(double base, double leg1, double leg2, double& perpendicular, double& offset,
                                   double& alongAxis);
  void ComputeArmPerpendicular();
  void LoadUpperArm();
  void LoadLowerArm();
  void CompareOriginal();  // the Verify panel's labels, when it is shown

  // ---- the upper A-arm fit: both inboard pivots shimmed alike to a new perpendicular ----
  std::array<double, 2> UpperPivotStartY{};  // forward, rearward, when the fit started
  std::string UpperPerpText;                 // the perpendicular edit's text and colour
  tEditColour UpperPerpColour = tEditColour::Input;
  // Utility > Fit Upper A-arm: the upper arm loaded, its pivots and shims shown.
  void StartUpperArmFit();
  void UpperPerpEditChange(const std::string& text);
  // Implement: fits the arm to the perpendicular typed and writes the pivots' Y.
  void ImplementUpperArm(const std::string& text);
  // The pivots' Y for the design perpendicular (also written into Geometry); false, with
  // one message, when it is out of reach or the fit did not settle.
  bool FitFixtureUpper(double design, double& forwardY, double& rearwardY);
  bool VerifyPanelShown = false;

  // ---- the solid model over the drawings (views/ fills the hook that makes it) ----
  bool SolidModelShown = false, SolidModelBuilt = false;
  std::shared_ptr<tFixtureSolidModel> SolidModel;
  t3Dpart SolidUpright;  // the upright's local points on its fixture
  // Utility > "Solid Model": shows (built and placed) or hides the model.
  void UtilitySolidModel();
  void BuildSolidModel();
  void AlignSolidModel();
  void DrawSolidModel(platform::Canvas& canvas);
  // The view boxes and scale of the model on the drawing as laid out now.
  tFixtureSolidView SolidModelView() const;
  void ReleaseSolidModel();

  // ---- Compute ----
  // Writes the solution into Geometry; false (one message, nothing written) when it
  // cannot be trusted, or when both sides are asked of a car whose left side is not the
  // mirror of its right and the user keeps the left side as it is.
  bool ImplementDynamicPart();

  // ---- the listing on a canvas ----
  void ListFixturePoints(platform::Canvas& canvas, int lineHeight) const;

  // ---- drawings ----
  tFixtureDrawing Drawing;
  // The lateral shims of the upper arm's forward and rearward pivots the upper A-arm fit tries.
  std::array<double, 2> UpperPivotShims{};
  // The view grid for the surface's size, the mode and the layout option; formTextHeight is
  // the height of "X" in the form's font.
  void ArrangeViews(int formTextHeight);
  void ArrangeViews() { ArrangeViews(Drawing.FormTextHeight); }
  // The whole picture of the surface (Drawing.ViewWidth by ViewHeight): the listing, then
  // by the display option the A-arm figure, then the point list, the arms and the tire.
  void DrawFixture(platform::Canvas& canvas);
  // The frame, title band, value labels and ground line (in the A-arm modes the A-arm).
  void ListComputations(platform::Canvas& canvas, bool fill);
  void DrawAarm(int arm, platform::Canvas& canvas);  // 1 upper, 2 lower: WorkArm as loaded
  void DrawSolvedArms(platform::Canvas& canvas);
  void DrawTire(platform::Canvas& canvas);
  // The fixture views at the fourth centre: the rear pass, then the plan pass.
  void DrawPlanView(platform::Canvas& canvas);
  void DrawDetailTitles(platform::Canvas& canvas, double diameter);
  // The kingpin angle of the fixture's E and B in the front view (0 when they are level;
  // said only when `report` is set).
  void ComputeSpindleKingpin(bool report);
  double SpindleKingpinAngle = 0.0;
  // A model segment in the top, rear and side views; a dimension in the rear view.
  void DrawSegment3Views(bool thick, platform::Canvas& canvas, const t3Dpoint& p1, const t3Dpoint& p2) const;
  void DrawDimension(bool thick, const std::string& text, platform::Canvas& canvas, const t3Dpoint& p1,
                     const t3Dpoint& p2) const;

  // Text of an edit or label as the form shows it.
  const std::string& Text(tFixtureEdit edit) const { return EditTexts[static_cast<std::size_t>(edit)]; }
  tEditColour Colour(tFixtureEdit edit) const { return EditColours[static_cast<std::size_t>(edit)]; }

private:
  void ShowValue(tFixtureEdit edit, double value);
  void ShowArmTriangle(double forward, double rearward);
  void ShowArmLabels(double offset);
  void StoreFixturePoint(int point, int axis, double value);
  void StoreExtra(int j, double value);
  void TireCoupling(tFixtureEdit edit, double value, bool leaving);
  void LowerArmEdit(tFixtureEdit edit, double value);
  void ParameterEdit(tFixtureEdit edit, double value);
  bool AskLowerX(double value, bool leaving);
  tEditColour NormalColour(tFixtureEdit edit) const;
  // Warnings and the lower X question said during one edit (until it is left).
  std::array<bool, kFixtureEditCount> saidThisEdit_{};
  bool lowerXAnswer_ = false;
  t3Dpoint SidePoint(int n) const;
  bool UprightPartsReady() const { return PartsCreated && WheelUsable; }
  void DrawFixturePass(platform::Canvas& canvas, int pass);
};
