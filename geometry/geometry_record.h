#pragma once
// TSuspensionGeometryRecord: the whole state of one suspension or vehicle geometry.
// A plain value: copying a record copies every field (undo, compare and the
// dialogs' working copies rely on that). What a computation builds and shares
// between copies (the solved model, the results store) is held by shared pointers,
// so a copy can read it and nothing is freed twice.
//
// Right-side values end in "_Loaded" and left-side values in "_Unload" (the names
// are historical). Lengths are inches, or millimetres when Metric_Units is set.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/difference_matrix.h"
#include "core/one_based.h"
#include "geometry/corner_records.h"
#include "geometry/geo_point.h"
#include "geometry/jig_records.h"
#include "geometry/part_position.h"
#include "geometry/spring_forces.h"
#include "geometry/surface_set_slot.h"

struct tZepRealDataArray;  // the results store of the data arrays
struct tKinematicModel;  // the parts, attachment solvers and surface sets the solver builds

// Results of one solved position: variables 0 to nResultsVector, -99 where not computed.
inline constexpr int kResultsVectorLast = 79;

// A side's stiffness block, written by Analysis > "Ride and Roll Stiffness" and read by its
// dialog: 0 the tire load's ride rate, 1 its roll rate, 2 the base load, 3 the load after
// the ride step, 4 after the roll step, 5 the base spring value, 6 the spring's ride rate,
// 8 its roll rate (per 1.0 of input; -99 where a solve failed); 7 and 9 are not written.
inline constexpr int kStiffnessValues = 10;

// A spring, damper or second spring at a solved position: its length, motion ratio,
// the force its law gives there with the rate and the law's segment (-1 none), and the
// force it puts on the wheel (force x ratio). Not valid until the member is measured.
struct tMemberForce {
  bool Valid = false;
  double Length = 0.0, Ratio = 0.0, Force = 0.0, Rate = 0.0;
  int Segment = -1;
  double WheelForce = 0.0;
};

// The static corner weight a tire load starts from ("Add scale weight").
struct tCornerLoad {
  bool Valid = false;
  double Weight = 0.0;
};

// What a wheel's tire load is made of at a solved position: the load the spring puts on
// the wheel, the anti-roll bar's force and its load at the wheel, the third spring's
// force and its load at the wheel. -99 where the tire load was not computed (no spring,
// or absolute member lengths); the bar's and third spring's are 0 on a car without them.
struct tWheelLoadParts {
  double Spring = -99.0;
  double BarForce = -99.0, BarLoad = -99.0;
  double ThirdForce = -99.0, ThirdLoad = -99.0;
};

// What the last solved position measured, per side (index 0 right, 1 left): the values
// the external goal solve drives and the results step writes.
struct tPositionMeasures {
  std::array<double, 2> WheelTravel{};
  std::array<double, 2> SpringLength{}, ShockLength{}, PotenLength{}, HalfshaftLength{};
  std::array<double, 2> SpringForce{}, ShockForce{}, PotenForce{};
  std::array<std::array<double, 4>, 2> Clearance{};  // first to fourth clearance
  std::array<double, 2> TireLoad{};
  std::array<tMemberForce, 2> SpringMember{}, ShockMember{}, PotenMember{};
  std::array<bool, 2> TireLoadValid{};
  std::array<tCornerLoad, 2> CornerLoad{};
  std::array<tWheelLoadParts, 2> WheelLoads{};
  // The turn of each U-bar blade from its design place, degrees; -99 without a U-bar.
  std::array<double, 2> BarSway{-99.0, -99.0};
  // The segments of spring, shock and potentiometer in one code: spring + 10 x shock +
  // 100 x potentiometer; -1 until the side's members are measured.
  std::array<int, 2> SegmentCode{-1, -1};
  std::array<double, 4> VehicleDynamics{};
  // The force-based construction of each side: two points at the centre of gravity.
  std::array<std::array<t3Dpoint, 2>, 2> ForceBased{};
};

// Which dependent members the solver's model holds, one flag each: set by the model's
// preparation from the options and read by the solver instead of them. They stay in the
// record between preparations (a swaybar of no bar type is settled by the next one).
struct tMemberUse {
  bool Spring = false, Shock = false, Poten = false, Halfshaft = false;
  bool Swaybar = false, Ubar = false, Tbar = false, ThirdSpring = false;
  bool BellCrank = false, Monoshock = false, CrossRocker = false, Watts = false;
  bool Links = false, Tubes = false;
};

// One of the model's point lists (a display mark): on flag, the point it marks, a count
// (-1 when off) and three lists of points: the point, the point less the ride in Z, and
// (0, roll, ride).
inline constexpr int MaxModelPoints = 20;
struct tModelPointList {
  bool On = false;
  int Selector = 0;  // the point number the list follows
  int Count = -1;
  std::array<std::array<t3Dpoint, MaxModelPoints + 1>, 3> Lists{};
};

// One slot of a fixture point set: a point and the scalar the slot carries with it.
struct tFixtureSlot {
  double X = 0.0, Y = 0.0, Z = 0.0, W = 0.0;
  friend bool operator==(const tFixtureSlot&, const tFixtureSlot&) = default;
};

struct TSuspensionGeometryRecord {
  // --- Identity and points ---
  std::string Suspension_File_Name;
  std::string Original_File_Name;
  int Suspension_Type = 0;
  std::string Description;
  tPointTable Points{};              // design positions, relative to point 0
  tPointTable CurrentPoints{};       // solved positions of the current step
  tPointTable SavedCurrentPoints{};  // CurrentPoints at the start of every computation
  std::array<int, kPointCount> CurrentPointCount{};
  std::array<double, kPointCount> CurrentPointError{};
  std::array<bool, kPointCount> CurrentPointOverrule{};
  std::array<std::string, kPointCount> CurrentPointLabel{};  // 8 characters each
  OneBased<std::string, 10> Data_Description{};               // note lines

  // --- State of the document and of the model ---
  bool GeometryChanged = false;
  bool OldFormatFile = false;  // must be saved anew (older version, other family or old import)
  int Prepared_Compute_Case = -1;
  bool NeedsPrepare = true;
  bool ModelPrepared = false;
  int ErrorCodeRight = 0, ErrorCodeLeft = 0;
  std::string ErrorMessageRight, ErrorMessageLeft;

  // --- Side values; Track_Loaded to Steering_Box_Sign form the block of kSideValueBlock ---
  double Track_Loaded = 0.0, Tire_Diameter_Loaded = 0.0, Rim_Width_Loaded = 0.0;
  double Track_Unload = 0.0, Tire_Diameter_Unload = 0.0, Rim_Width_Unload = 0.0;
  double Camber_Setting_Loaded = 0.0, Camber_Setting_Unload = 0.0;      // degrees
  double Toe_Setting_Loaded = 0.0, Toe_Setting_Unload = 0.0;            // degrees
  double Toe_Inch_Setting_Loaded = 0.0, Toe_Inch_Setting_Unload = 0.0;  // over Toe_Inch_Span
  double Side_Extra_Loaded = 0.0, Side_Extra_Unload = 0.0;              // fixture lower-ball-joint angle, degrees
  double Wheel_Offset_Loaded = 0.0, Wheel_Offset_Unload = 0.0;
  double Wheel_Spacer_Loaded = 0.0, Wheel_Spacer_Unload = 0.0;
  double Wheelbase = 0.0;
  double Wheelbase_Loaded = 0.0;  // X of the right tire bottom
  double Wheelbase_Offset = 0.0;  // X of the left tire bottom, relative to the right
  double TireBottom_Loaded = 0.0, TireBottom_Unload = 0.0;
  double Toe_Inch_Span = 0.0;
  double Steering_BoxRatio = 0.0;
  double Steering_Box_Sign = 0.0;  // +1 or -1, the sense of the steering box
  double Corner_Weight_Left = 500.0, Corner_Weight_Right = 500.0;
  double Unsprung_Weight_Left = 50.0, Unsprung_Weight_Right = 50.0;
  double Pitch_Origin_1 = 0.0, Pitch_Origin_2 = 0.0;

  // --- Point backup ---
  double BackupTime = 0.0;
  std::string BackupRoutine;
  bool BackupChanged = false;
  tPointTable BackupPointArray{};
  std::array<double, 26> BackupValues{};

  // --- Sweep ranges ---
  double Ride_Start = 0.0, Ride_Finish = 0.0, Ride_Delta = 0.0, Ride_Value = 0.0;
  double Roll_Start = 0.0, Roll_Finish = 0.0, Roll_Delta = 0.0, Roll_Value = 0.0;
  double Steer_Start = 0.0, Steer_Finish = 0.0, Steer_Delta = 0.0, Steer_Value = 0.0;

  // --- Option flags and codes ---
  bool Metric_Units = false;    // the loaded-file object starts it from the program's unit setting
  bool Metric_Display = false;  // its second copy
  bool NoSteering_Type = false;
  bool MacPherson_Type = false;
  bool DragLink_Type = false;
  bool PitmanArm_Type = false;
  bool FiveLink_Type = false;
  bool FiveLinkUpper_Type = false;
  bool FiveLinkLower_Type = false;
  bool MultiLinkStrut_Type = false;
  bool TrailingLink_Type = false;
  bool TrailingArm_Type = false;
  int SteerLink_Type = 0;  // -1 none
  double SteerLink_Right = 0.0, SteerLink_Left = 0.0;
  bool RearAxle_Type = false;
  bool SolidAxle_Steer = false;
  bool Truckarm_Type = false;
  bool WattsPivot_Type = false;
  bool WattsOnAxle_Type = false;
  bool TwistAxle_Type = false;
  bool NoLateral_Type = false;
  bool BendAxle_Type = false;
  bool TorqueArm_Type = false;
  bool Inboard_Drive_Right = false, Inboard_Drive_Left = false;
  bool DoubleCrank_Type = false;
  bool RockerSteer_Type = false;
  bool Want_Separate_Shock = false;
  bool Save_Separate_Shock = false;
  bool Want_Asymmetric = false;
  bool Want_Spring = false;
  bool Want_Shock = false;
  bool Want_Data_Pot = false;
  bool Want_Swaybar = false;
  bool Want_Ubar = false;
  bool Want_Tbar = false;
  bool Want_Third_Spring = false;
  bool Want_Shock_Pivot = false;  // bell crank
  bool Want_Monoshock = false;
  bool Want_Halfshaft = false;
  bool Want_Clearance = false;
  bool Want_Chassis_Tubes = false;
  bool Want_CrossRocker = false;
  bool Want_Links = false;  // the steering and five-link links as parts of the model (no file field)

  // --- Attachment codes and related values ---
  // 0 none, 1 tub or rack, 2 upper A-arm, 3 lower A-arm, 8 cross link, 9 solid axle.
  int Attach_Tierod = 0;
  // 0 none, 1 hub, 2 upper A-arm, 3 lower A-arm, 4 bell-crank pivot, 5 pivot to the
  // lower A-arm, 6 monoshock, 7 lower link, 8 truck arm, 9 rear axle.
  int Attach_Spring = 0;
  int Attach_Shock = 0;
  int Attach_Poten = 0;
  int Attach_Push_Pull = 0;
  int Attach_Swaybar = 0;
  int Attach_Extra = 0;  // carried unchanged
  // 0 two tie rods, 1 a tie rod to the right, 2 to the left, 3 and 4 the same with proportion.
  int Attach_CrossTie = 0;
  double Propor_Tierod = 0.0;  // per cent
  // The point whose place the results show (its left or right twin beside it); 1 to 500,
  // 0 or out of range: none. Chosen on screen, not kept in the geometry file.
  int AuxPointNumber = 0;
  bool Want_Sketch = false;    // Sketch_Vehicle > 0
  int Sketch_Vehicle = 0;
  double Tire_Aspect_Ratio = 30.0;  // sidewall height, per cent of the rim width

  // --- String lists and results ---
  tStringList tListExternal, tListPoints, tListSolved, tListProblem, tListResults, tListProcess, tListForcces;
  std::shared_ptr<tZepRealDataArray> tResults;
  std::vector<double> Results_Vector = std::vector<double>(kResultsVectorLast + 1, -99.0);
  int nResultsVector = kResultsVectorLast;
  OneBased<double, 7> View3D_Values{{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.008}};

  // --- Springs ---
  tSpringForces RightSpring = NamedSpring("Right spring");
  tSpringForces LeftSpring = NamedSpring("Left spring");
  double Swaybar_Rate = 0.0;       // force per length
  double Third_Spring_Rate = 0.0;  // force per length
  tSpringForces ThirdSpring = NamedSpring("Third spring");
  tSpringForces RightDamper = NamedSpring("Right damper");
  tSpringForces LeftDamper = NamedSpring("Left damper");
  tSpringForces RightSecond = NamedSpring("Right second");
  tSpringForces LeftSecond = NamedSpring("Left second");

  // --- Tire values ---
  double Tire_Stiffness_Right = 0.0, Tire_Stiffness_Left = 0.0;
  std::array<double, kStiffnessValues> Stiffness_Right{}, Stiffness_Left{};  // not kept in the file
  // The tire deflections of the right (1) and the left (2) corner that the solver's
  // tire-deflection runs iterate, their values of the pass before, and the flag that
  // switches the iteration on.
  double Tire_Deflection_1 = 0.0, Tire_Deflection_2 = 0.0;
  double Previous_Deflection_1 = 0.0, Previous_Deflection_2 = 0.0;
  bool Tire_Deflection_Option = false;

  // --- Model part: built and used by the kinematic solver and the displays ---
  std::shared_ptr<tKinematicModel> Model;  // parts and attachment solvers; empty until prepared
  // The solid model's surface sets wanted by this file: the suspension members
  // ("Prime3D"), the eye candy ("Candy3D") and the theory lines ("Tutor3D"); the
  // loaded-file object starts the first two from the program's solid-model switch.
  bool Prime3D_Wanted = false, Candy3D_Wanted = false, Tutor3D_Wanted = false;
  tSurfaceSetSlot SurfaceSets;
  std::array<t3Dpoint, 3> SpecialPoints400{};  // points 400, 401, 402
  std::array<t3Dpoint, 2> SpecialPoints500{};  // points 501, 502
  std::array<tModelPointList, 3> ModelPointLists{};
  int LoadStats = 3;  // 0 to 3 while built, 99 once the solver has built the model
  tMemberUse MemberUse;
  double TieRodRatioRight = 0.0, TieRodRatioLeft = 0.0;  // of a tie rod on an A-arm leg
  double BarOffsetRight = 0.0, BarOffsetLeft = 0.0, TbarHalfWidth = 0.0;
  tDifferenceMatrix tSolverExternal;
  tDifferenceMatrix tSolverRearaxle;
  tDifferenceMatrix tSolverRight;
  tVehicleSuspension tSuspenRight;
  tDifferenceMatrix tSolverLeft;
  tVehicleSuspension tSuspenLeft;
  tDifferenceMatrix tSolverDraglink;
  JackingRecord JackingData;
  bool ModelMarkFlag = false;
  std::string ModelMarkText;
  int ModelMarkCount = 0;
  std::array<tRotateArm, 4> RotateArms{};  // numbered 1 to 4 by the solver
  // The position a computation solves: ride height and roll angle (the solver's
  // Ride_Height and Roll_Angle), pitch angle (degrees), and the rack position.
  double Current_Ride = 0.0, Current_Roll = 0.0;
  double Current_Pitch = 0.0;  // degrees, like the roll
  double SteerInput = 0.0;   // before the steering-input routine limits and converts it
  double Steer_Posit = 0.0;  // rack position of the step
  double Steer_Angle = 0.0;  // steering-wheel angle, degrees
  double Steer_Arm = 0.0;    // steering-arm length of a drag-link system
  std::string Position_Name;  // name of the position the main window last prepared
  tPartPosition PartPositionRight, PartPositionLeft;
  tGeoPoint RightContactPoint, LeftContactPoint;
  // The solver's run: the rate pass switch of the prepared solvers, the external goal
  // solve (goals, measured values, the solver's name and count), the ride-and-roll
  // coefficients that turn a track map's travels into ride and roll, the Watt's-link
  // secant and the quantities of the last solved position the external solve measures.
  bool DoDerivativePass = false;
  double Solve1 = 0.0, Solve2 = 0.0, Solve3 = 0.0;
  double Result1 = 0.0, Result2 = 0.0, Result3 = 0.0;
  bool HaveSolverExternal = false;
  int ExternalSolverCount = 0;
  std::string ExternalSolutionName;
  bool HaveRideAndRoll = false;
  double C11 = 0.0, C12 = 0.0, C21 = 0.0, C22 = 0.0;
  double WattsAdjust = 0.0, WattsLengthError = 0.0;
  tPositionMeasures Measured;
  std::string Dynamic_Text;  // description of the last solved position
  std::string ModelNote;

  // --- Fixture and sketch tables ---
  OneBasedTable<tGeoPoint, 2, 4> FIXcoords{};  // [side 1 right, 2 left][1..4]
  bool Fixture_Values_Present = false;
  // Rows 1, 2 right and 3, 4 left; [1,1], [1,2] the right wheel offset and spacer, [3,1], [3,2] the left
  // (see CopyWheelValuesToFixture).
  OneBasedTable<double, 4, 6> FIX_Extra{};
  OneBasedTable<double, 8, 6> SKP{};  // sketch parameters; rows 1, 2 the solid model's tire and rim
  bool Fixture_Ready_Right = false, Fixture_Ready_Left = false;
  // The fixture point set a build's first fixture computation keeps (slots 1 to 19): the
  // fixture report draws it beneath the current one as the shadow suspension.
  OneBased<tFixtureSlot, 19> FixtureShadowSet{};

  // --- Jig block: not carried by the geometry file ---
  tJigAarmData PitmanArmJig;
  bool Have_PitmanArm = false;
  tJigUprightData RightFix, LeftFix;
  bool Have_RightFix = false, Have_LeftFix = false;
  tJigAarmData RightLowerJig, RightUpperJig, LeftLowerJig, LeftUpperJig;
  bool Have_RightLower = false, Have_RightUpper = false, Have_LeftLower = false, Have_LeftUpper = false;
  tJigAarmData RightPushPullJig, RightBellCrankJig, LeftPushPullJig, LeftBellCrankJig;
  bool Have_RightPushPull = false, Have_RightBellCrank = false, Have_LeftPushPull = false,
       Have_LeftBellCrank = false;
  tJigAarmData RightDragLinkJig, LeftDragLinkJig, DragLinkCrossJig;
  bool Have_RightDragLink = false, Have_LeftDragLink = false, Have_DragLinkCross = false;
  tJigAarmData RearAxleJig;
  bool Have_RearAxleJig = false;
  tJigAarmData RearRightJig, RearLeftJig;
  bool Have_RearRightJig = false, Have_RearLeftJig = false;
  // The jig-assembly solution of each side: where the assembled jig parts put the hub
  // centre, hub extension, contact point, upper and lower ball joints and tie rod (H, K,
  // N, E, B, S; the side's design frame).
  std::array<tGeoPoint, 6> RightAssemble{}, LeftAssemble{};
  bool Have_RightAssemble = false, Have_LeftAssemble = false;
  tJigPart JigPartOne, JigPartTwo;
  bool Have_JigPartOne = false, Have_JigPartTwo = false;
  bool Have_JigExtraOne = false, Have_JigExtraTwo = false;
};

// FIX_Extra repeats the wheel offsets and spacers: the offset in column 1 and the spacer
// in column 2 of row 1 (right) and row 3 (left). The geometry file's reader takes the
// wheel values from there, so whatever changes one side of the pair changes the other.
inline constexpr int kFixtureRowRight = 1, kFixtureRowLeft = 3;
inline constexpr int kFixtureColumnOffset = 1, kFixtureColumnSpacer = 2;
void CopyWheelValuesToFixture(TSuspensionGeometryRecord& record);
// The same into a fixture table of the caller's.
void CopyWheelValuesToFixture(const TSuspensionGeometryRecord& record, OneBasedTable<double, 4, 6>& fixture);

// The solver solves a drag link of its own (its solver and its part): drag-link steering
// other than on a MacPherson strut.
inline bool HasDragLinkSolver(const TSuspensionGeometryRecord& g) { return g.DragLink_Type && !g.MacPherson_Type; }

// The 26 side values in their block order: Track_Loaded to Steering_Box_Sign. The point
// backup copies them as one block.
inline constexpr std::array<double TSuspensionGeometryRecord::*, 26> kSideValueBlock{
    &TSuspensionGeometryRecord::Track_Loaded,
    &TSuspensionGeometryRecord::Tire_Diameter_Loaded,
    &TSuspensionGeometryRecord::Rim_Width_Loaded,
    &TSuspensionGeometryRecord::Track_Unload,
    &TSuspensionGeometryRecord::Tire_Diameter_Unload,
    &TSuspensionGeometryRecord::Rim_Width_Unload,
    &TSuspensionGeometryRecord::Camber_Setting_Loaded,
    &TSuspensionGeometryRecord::Camber_Setting_Unload,
    &TSuspensionGeometryRecord::Toe_Setting_Loaded,
    &TSuspensionGeometryRecord::Toe_Setting_Unload,
    &TSuspensionGeometryRecord::Toe_Inch_Setting_Loaded,
    &TSuspensionGeometryRecord::Toe_Inch_Setting_Unload,
    &TSuspensionGeometryRecord::Side_Extra_Loaded,
    &TSuspensionGeometryRecord::Side_Extra_Unload,
    &TSuspensionGeometryRecord::Wheel_Offset_Loaded,
    &TSuspensionGeometryRecord::Wheel_Offset_Unload,
    &TSuspensionGeometryRecord::Wheel_Spacer_Loaded,
    &TSuspensionGeometryRecord::Wheel_Spacer_Unload,
    &TSuspensionGeometryRecord::Wheelbase,
    &TSuspensionGeometryRecord::Wheelbase_Loaded,
    &TSuspensionGeometryRecord::Wheelbase_Offset,
    &TSuspensionGeometryRecord::TireBottom_Loaded,
    &TSuspensionGeometryRecord::TireBottom_Unload,
    &TSuspensionGeometryRecord::Toe_Inch_Span,
    &TSuspensionGeometryRecord::Steering_BoxRatio,
    &TSuspensionGeometryRecord::Steering_Box_Sign,
};

// A new, empty results store of nResultsVector + 1 variables (pages of 8,000 reals, 21
// pages) and a results vector of -99s.
void MakeResultsStore(TSuspensionGeometryRecord& record);

std::array<double, 26> GetSideValueBlock(const TSuspensionGeometryRecord& record);
void SetSideValueBlock(TSuspensionGeometryRecord& record, const std::array<double, 26>& values);
