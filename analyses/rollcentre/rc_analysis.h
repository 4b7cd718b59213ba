#pragma once
// The analysis state that every stable-roll-centre dialog works on: the design ("Orig")
// and last solved ("Curr") corners of both sides in the front view, their instant centres
// and roll centres under the centre of gravity, the desired ("Want") instant centre and
// upper inner pivot that would keep the roll centre, the ride range and the four-bar
// linkages. One object per open dialog; the dialog's kind (movement, geometry, numeric,
// debug, fundamental) says which steps of the shared routines run and how they differ.
//
// Left points are held in vehicle axes (the record's left design points with Y negated).
// A value that cannot be formed is the no-value mark -99, never NaN; problems go to the
// platform messages, at most once per opening or run.

#include <array>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "analyses/rollcentre/four_bar_theory.h"
#include "analyses/rollcentre/four_bar_views.h"
#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "geometry/jig_records.h"
#include "jigs/jig_aarm_suspension.h"
#include "platform/canvas.h"

inline constexpr int kRangeFirst = 0, kRangeLast = 20, kRangeSize = 21;
using tRangePoints = std::array<t3Dpoint, kRangeSize>;
using tRangeValues = std::array<double, kRangeSize>;

// What the derivative analysis works out for one side: the corner moved to first order by
// the ride (the contact and ball joints lowered, "Driv"; the ball joints turned about their
// inner pivots through an arc as long as the ride, "Test") and the desired upper A-arm
// length of each.
struct tDerivativeCorner {
  double KinematicLength = 0.0;
  t3Dpoint DrivContact, DrivBlowerBJ, TestBlowerBJ, DrivEupperBJ, TestEupperBJ;
  double LowerArmAngle = 0.0, LowerTurn = 0.0, UpperArmAngle = 0.0, UpperTurn = 0.0;  // radians
  double DrivUpperLength = 0.0, TestUpperLength = 0.0;
};

// What one side holds. The names follow the right side's (`OrigKinematicR` is
// Right.OrigKinematic); a value kept for the right side only stays unused on the left.
struct tRcSide {
  // ---- design points (record points 13, 1, 2, 3, 4, 5, 6, 10, 8, 9, 11, 12) ----
  t3Dpoint OrigContact, OrigAlowerF, OrigBlowerBJ, OrigClowerR, OrigDupperF, OrigEupperBJ, OrigFupperR;
  t3Dpoint OrigHubCenter, OrigSteerEx, OrigSteerIn, OrigHubExtension, OrigStaticContact;
  double StaticCamber = 0.0, TireDiameter = 0.0, TireWidth = 0.0;
  // What the corner's upper member is: an upper A-arm (its inner point, length and angle
  // exist), a strut (its top and its axis point G give the instant centre's second line,
  // the perpendicular to the axis at the top) or neither. A figure that needs an upper
  // arm the corner lacks is the mark.
  bool UpperArm = true, Strut = false;
  t3Dpoint OrigStrutAxis;  // point G of a strut
  // ---- the design corner in the front view ----
  t3Dpoint OrigLowerInner, OrigUpperInner;
  double OrigLowerLength = 0.0, OrigUpperLength = 0.0;
  double OrigLowerAngle = 0.0, OrigUpperAngle = 0.0;  // degrees
  t3Dpoint OrigPerpUpper;  // the perpendicular point of the four-bar's auxiliary lines
  t3Dpoint OrigFootUpper;  // the lower inner point's foot on the upper arm (geometry, numeric forms)
  t3Dpoint OrigFootLower;  // the upper inner point's foot on the lower arm (numeric form)
  t3Dpoint OrigKinematic, OrigKineUCG;
  double OrigICtoLowerInner = 0.0;
  double CamberDeriv = 0.0, ScrubDeriv = 0.0;  // per unit ride
  t3Dpoint OrigFootLowerICCP, OrigFootUpperICCP;
  // ---- the solved corner, lowered by the ride ----
  // Whether the corner closed at the analysed position: one that did not has every
  // solved and desired figure the mark.
  bool Closed = true;
  t3Dpoint CurrContact, CurrAlowerF, CurrBlowerBJ, CurrClowerR, CurrDupperF, CurrEupperBJ, CurrFupperR, CurrHubCent;
  double CurrCamber = 0.0;
  t3Dpoint CurrLowerInner, CurrUpperInner;
  double CurrLowerAngle = 0.0, CurrUpperAngle = 0.0;
  t3Dpoint CurrFootUpper, CurrPerpUpper;  // geometry form: against the solved upper arm
  t3Dpoint CurrKinematic, CurrKineUCG;
  double CurrICtoLowerInner = 0.0;
  // ---- what keeps the roll centre ----
  t3Dpoint WantKinematic, WantUpperInner;
  double WantUpperLength = 0.0, WantReverse = 0.0;
  double WantAngle = 0.0;  // geometry form: angle at the desired centre between its lines to the ball joints
  // ---- the altered upper A-arm ----
  double DesiredUpperLength = 0.0, StaticUpperLength = 0.0;
  t3Dpoint DesiredDupperF, DesiredFupperR, DesiredUpperIN;
  t3Dpoint StaticDupperF, StaticFupperR, StaticUpperIN;
  // ---- the ride range ----
  tRangePoints RangeLowerBJ{}, RangeUpperBJ{}, RangeContact{}, RangeKinematic{}, RangeKineUCG{};
  tRangePoints RangeWantKinematic{}, RangeWantUpperInner{};
  tRangeValues RangeWantUpperLength{}, RangeUCGheight{}, RangeCamber{}, RangeScrub{}, RangeICtoContact{};
  tRangePoints AlterWantKinematic{}, AlterKineUCG{};
  tRangeValues AlterWantUpperLength{}, AlterUCGheight{}, AlterFAPheight{};
  // Numeric method: the instant centre's distance to the contact over the base range and
  // the desired centre's over the altered one, with their central differences.
  tRangeValues RangeICtoContactRate{}, AlterWantToContact{}, AlterWantToContactRate{};
  // ---- the corner solved at one ride by the theory analyses ----
  t3Dpoint SolvedLowerBJ, SolvedUpperBJ, SolvedContact, SolvedSteerEx, SolvedHubH, SolvedHubK;
  double SolvedCamber = 0.0, SolvedToe = 0.0, SolvedScrub = 0.0, SolvedICtoContact = 0.0;
  tJigAarmSuspension JigSuspension;
  bool HaveJigSuspension = false;
  tJigPart LowerJig, UpperJig, UprightJig;
  // ---- the trials of upper A-arm lengths and what the altered ranges summarise ----
  double TrialUpperLength = 0.0, DesiredBase = 0.0;
  double AlterUCGhghtZero = 0.0, AlterUCGhghtSlop = 0.0, AlterHghtUCGmin = 999.0, DesiredBestUCG = 999.0;
  double AlterUCGminLength = 999.0;  // right side: the desired length at the last new smallest slope
  double AlterFAPhghtZero = 0.0, AlterFAPhghtSlop = 0.0, AlterHghtFAPmin = 999.0, DesiredBestFAP = 999.0;
  // ---- the first-order movement of the movement form ----
  tDerivativeCorner Derivative;
};

// A corner placed by one of the fundamental comparison's theory analyses (right side): its
// contact and ball joints, and the desired points measured on it.
struct tTheoryCorner {
  t3Dpoint Contact, LowerBJ, UpperBJ;
  t3Dpoint WantKinematic, WantUpperInner;
  double WantUpperLength = 0.0;
};

// The elapsed time of a solve or sweep, on a clock that never goes back.
struct tElapsedTimer {
  std::chrono::steady_clock::time_point StartTime;
  bool Running = false;
  std::string Text, PrevText;
  void Start() {
    StartTime = std::chrono::steady_clock::now();
    Running = true;
  }
  // The seconds since the start, 9 wide with 2 decimals.
  std::string Seconds() const;
  std::string Stop() {
    Running = false;
    return Seconds();
  }
};

// The outputs of one desired-point calculation.
struct tDesiredPoints {
  t3Dpoint Centre, UpperInner;
  double Length = 0.0;
  double CheckHeight = kNoFourBarValue;
  bool LengthWritten = true;  // false: a reverse check that found no pivot leaves the length as it was
};

struct tRcAnalysis {
  tRcForm Form = tRcForm::Movement;
  std::string FileName, Description;
  bool Metric = false;

  tRcSide Right, Left;
  t3Dpoint CenterGravity;
  double OrigForceBased = kNoFourBarValue;  // right side: -0.001 x the force-based value
  double ArmsAngle = 0.0;  // geometry form: the design upper minus lower arm angle, degrees

  // ---- the position analysed ----
  double CurrRide = 0.0;
  double FourBarMovement = 0.0;
  double Roll = 0.0, Steer = 0.0;
  bool RideSimulated = false;
  bool HaveSolved = false;  // the record holds a solved position

  // ---- the four-bar linkages (the numeric method's fifth) and their changes ----
  std::array<tFourBarTheory, kRcFourBars> FourBars;
  double LowerAarmFourBarChange = 0.0, LowerAarmContactChange = 0.0, UpperAarmContactChange = 0.0;

  // ---- the ride derivatives of the geometry form ----
  double WantRate = 0.0;  // "dWant / dRide"
  std::vector<std::pair<std::string, std::string>> DerivativeLabels;

  // ---- ride range and display state read by the drawings ----
  double RideMin = -2.0, RideMax = 2.0, RideStep = 0.2, RideMovement = 0.0;
  tRangeValues RangeRide{};
  bool HaveRangeResults = false, HaveAlterResults = false;
  int CurrentRangeIter = -1;
  double CurrentRangeRide = 0.0;
  int ShowSide = 0;  // 0 both, 1 left, 2 right
  bool ShowRight() const { return ShowSide != 1; }
  bool ShowLeft() const { return ShowSide < 2; }
  int DrawOption = 0;
  int ExplainNumber = 0;
  std::string ExplainTitle, ExplainText;
  double DrawMultiple = 100.0;
  int DebugLevel = 0;
  bool ShowNumbers = false;
  t3Dpoint OffsetBase;
  double WantICtoLower = 0.0;
  double MovementAngle = 0.0, MovementAngle2 = 0.0, MovementAngle3 = 0.0;
  t3Dpoint SolvedKinematic;
  tDrawingUnit VehicleDrawing;

  // The calculation memo: the lines the dialog shows once the action ends.
  std::vector<std::string> Memo;

  // ---- the theory analyses (rc_theory.cpp) ----
  const TSuspensionGeometryRecord* Record = nullptr;  // the dialog's copy, read by the jig solves
  int SolverOption = 1;  // 0 "&Jig simple", 1 "&A-Arm solver", 2 "&Movement" (numeric method)
  int RangeIter = 0;
  double LowerAngle = 0.0;  // radians
  std::string ProblemText;
  t3Dpoint StepWantKinematic, StepWantUpperInner;
  double StepWantUpperLength = 0.0, StepUCGheight = 0.0, StepFAPheight = 0.0;
  bool TraceResults = false, TraceTheory = false, UseOriginal = false;
  bool LeftSideChosen = false;
  bool AnalysisRefused = false;  // a corner whose lower arm has no front-view length
  double CursorRide = 0.0;
  // Texts of the dialog's labels written by the range and the solvers, by control name.
  std::map<std::string, std::string> Labels;
  // What a run (a range, a solve or a sweep) has said once already.
  struct tRunNotes {
    bool Roll = false, Steer = false, ForceBased = false;
  } RunNotes;
  void BeginRun() { RunNotes = {}; }
  // Whether both corners have an upper A-arm to turn: the ride range, the altered arm and
  // its length searches turn them. Without one (a strut, a degenerate arm) what was asked
  // is not run and its figures stay N/A; that is said once an opening.
  bool UpperArmsToTurn();
  bool UpperArmsNoteSaid = false;
  // What the opening's analysis cannot do on this car (a missing or degenerate upper
  // member), said once with its other notes.
  std::vector<std::string> MissingNotes;

  // Both corners at RideMovement on the jig suspension: recorded at RangeIter in the base
  // or the altered arrays, or (Single) only left in the solved and step values.
  void TheorySolvedAnalysis(bool single, bool altered, bool showSteps);
  // Both corners by turning the arms' jig parts alone: an estimate recorded in the altered
  // arrays (a single evaluation records nothing).
  void TheoryJigAnalysis(bool single, bool showSteps);
  void ProcessSuspension(bool right);
  // The side's jig suspension made afresh with the record's corner and the given upper
  // pivots (side number 1 for the left corner).
  void MakeJigSuspension(bool right, const t3Dpoint& upperFront, const t3Dpoint& upperRear);
  // Five passes turning the lower arm from the start until the contact stands at -ride.
  void RideLowerArm(bool right, double ride, double startAngle, bool showSteps);
  // The arms turned on their jig parts alone until the contact stands at -ride: the
  // contact and the two ball joints.
  tTheoryCorner TurnArmsOnJigs(bool right, double ride);
  void CompareTwoPoints(const t3Dpoint& a, const t3Dpoint& b, const std::string& name);

  // ---- the ride range and the altered upper arm (rc_range.cpp) ----
  // The upper inner scroll bar at a position: the shown side's arm given the length of
  // its base less 0.01 a position and the altered range run again; true for the right.
  bool UpperInnerScroll(int position);
  // False, without running, for a range without length.
  bool DoRangeCalculation(bool altered);
  void DoMiddleRange();
  void CalcMove(bool single, bool altered);
  void DoAlteredUpperAarm(bool right, double length);
  void DoAlteredResults(bool right);
  // "Altered Range": both sides' arms given their desired lengths (the range run first
  // when it is missing) and the altered range summarised, timed from the altered part.
  void AlteredRange();
  void ApplyDesiredLength(bool right);
  // The length an edit offers: true when it is one (above zero); LeftSideChosen follows.
  bool SetDesiredUpperLength(bool right, double length);

  // ---- the desired-length solvers (rc_solvers.cpp) ----
  struct tSlopeSolve {
    double Length = 0.0;
    int Iterations = 0;
    bool Solved = false;
    std::string Log;
  };
  // The secant search; a search that does not solve gives the no-value mark as its length
  // (its label "N/A"), and one whose next trial is no arm (a length that is not positive,
  // or past a hundred times the design's) ends there.
  tSlopeSolve DoSlopeSolver(bool right, bool useFAP);
  // What the trials of a search change, kept before it and put back when it fails.
  struct tTrialState {
    tRcSide Right, Left;
    std::map<std::string, std::string> Labels;
    std::vector<std::string> Memo;
    int RangeIter = 0;
    double RideMovement = 0.0;
    t3Dpoint StepWantKinematic, StepWantUpperInner;
    double StepWantUpperLength = 0.0, StepUCGheight = 0.0, StepFAPheight = 0.0;
  };
  tTrialState KeepTrialState() const;
  void PutBackTrialState(const tTrialState& kept);
  void SweepDesiredUpperLength(bool right);
  // One trial of a length: the side's alteration, the middle range and its summary; the
  // residual is the side's UCG (or FAP) slope.
  double TrialOfLength(bool right, double length, bool useFAP);
  // "Solve" of a side: both searches timed, the question, the UCG length applied on Yes.
  // A UCG search that does not solve is said once and leaves everything its trials
  // changed (both sides, the labels, the memo) as it was; a declined one puts the side's
  // pivots back at its desired length. True when a length was accepted.
  bool SolveDesiredLength(bool right);
  // "Sweep" of a side: 201 lengths about the desired one timed, the question, the best
  // UCG length applied on Yes. True when it was accepted.
  bool SweepDesiredLength(bool right);
  // The theoretical length of the static analysis offered; applied on Yes.
  bool AcceptTheoryLength(bool right);
  tElapsedTimer Elapsed;

  // ---- the results graph and the numeric method's views (rc_results_graph.cpp) ----
  double ResultsMultiple = 100.0;  // the movement form's graph scale; the numeric form's is DrawMultiple
  bool WiderResults = false;
  tDrawingUnit ResultsDrawing;
  double StepRide(int step) const;
  void DrawResults(int width, int height, platform::Canvas& canvas);
  // The cursor moved to the step nearest the pixel column of the graph; the note of where.
  std::string MoveCursor(int column);
  tFourBarViewInputs FourBarInputs(bool printing) const;
  void SetUpDesired();
  // The numeric method's main view by DrawOption: the graph or a four-bar view.
  void DrawNumericView(int width, int height, platform::Canvas& canvas, bool printing);
  // The view beside it, where there is one; false when the box stays empty.
  bool DrawNumericDesiredView(int width, int height, platform::Canvas& canvas, bool memoShown);
  // The linkage whose detail report the numeric form's memo shows (-1 none).
  int NumericReportProject() const;

  // ---- the movement form's derivatives and estimate views (rc_derivatives.cpp) ----
  double InsCenLength = 0.0;        // the IC-to-contact length's change per unit ride the estimates assume
  double CamberDerivTwo = 0.0;      // a second camber derivative typed by the user
  double ViewErrorMultiple = 5.0;   // how much the error curves are magnified
  double ICheightRate = 0.0;        // 5 x the rise of the range's centre about zero ride (chassis view)
  bool ShowDetail = false;          // the detailed rear view replaces the chosen one
  tDrawingUnit CamberDrawing, EstimateDrawing;
  // The right side's rates per unit ride of the file's step (CurrRide): -99 for a step of 0.
  struct tPureDerivatives {
    bool HaveTangentCentre = false;
    t3Dpoint TangentCentre;  // where the upright's line meets the chassis line
    double OrigTCtoIC = 0.0, CurrTCtoIC = 0.0, LowerBJtoUpperBJ = 0.0, LowerInToUpperIn = 0.0;
    double ICLength = 0.0;                 // design contact to instant centre
    double ICtoCPY = 0.0, ICtoCPZ = 0.0;   // the design centre less the design contact
    double ICtoCPYRate = kNoFourBarValue, ICtoCPZRate = kNoFourBarValue;
    double UCGRate = kNoFourBarValue;      // of the roll centre's height under the centre of gravity
    double PredictedUpperLength = kNoFourBarValue;  // where the UCG rate would be 0
    t3Dpoint WantRollCentre;
  } Pure;
  // How an instant centre moved from the design one over the step, and the line it moved along.
  struct tMovementOf {
    t3Dpoint Movement, Rate;
    double Slope = -999.0, Angle = 0.0;  // angle in radians
  };
  void PureDerivatives(bool report);
  // Writes MovementAngle (k 0), MovementAngle2 (1) or MovementAngle3 (2) in degrees.
  tMovementOf ShowMovementOf(const t3Dpoint& ic, int k, const std::string& name, bool report = true);
  void DerivativeAnalysis(bool report);
  // One memo line comparing two points in the front view (Y, Z and their distance).
  void PrintPointPair(const std::string& label, const t3Dpoint& p, const t3Dpoint& q);
  // The camber (and scrub) estimates over the range positions against the solved ones:
  // Est1 first order, Est2 the mean of the rates at zero and at the ride with the IC-to-
  // contact length changing by InsCenLength, Est3 first order times (1 + ride x the second
  // derivative), EstB first order plus ride squared times the second derivative; the
  // errors are the solved camber less each, Differ is Est2 - Est3.
  struct tEstimateSeries {
    tRangeValues Ride{}, Camber{}, Scrub{};
    tRangeValues Est1{}, Est2{}, Est3{}, EstB{}, Scrub1{}, Scrub2{};
    tRangeValues Err1{}, Err2{}, Err3{}, ErrB{}, Differ{};
    // Root mean squares of the camber, Err1, Err2, Err3 and Differ: over every position,
    // and over the positions within one unit of zero ride divided by the fixed count 11.
    std::array<double, 5> RmsAll{}, RmsNear{};
    double SquaresB = 0.0;  // Err B's sum of squares over every position
    int NearCount = 0;
  };
  tEstimateSeries MovementEstimates() const;
  void DrawCamberEstimate(int width, int height, platform::Canvas& canvas);
  void DrawMovementEstimates(int width, int height, platform::Canvas& canvas);
  // The movement form's view by DrawOption (the detailed rear view with ShowDetail).
  void DrawMovementView(int width, int height, platform::Canvas& canvas, bool printing);
  // The range position the explain scroll bar stands at: CurrentRangeRide and the
  // RideMovement the four-bar views divide by are that position's ride.
  void SetRangePosition(int position);
  // The four-bar view chosen (4 to 7) stepped to range position n and drawn in its static
  // pivots' bounds; false, said once, without range results or outside them.
  bool RedrawFourBarAt(int n, platform::Canvas& canvas, int width, int height);

  // ---- the fundamental comparison (rc_fundamental.cpp) ----
  tTheoryCorner TheoryJig, TheoryProcess;
  // Its members of the shared analyses: the stored position as it stands, the right
  // corner by the jig parts and by the jig suspension at the file's ride.
  void PerformFundamental(const TSuspensionGeometryRecord& record);
  void FundamentalTheoryJig(bool showSteps);
  void FundamentalTheorySolved(bool showSteps);
  // Calculate's report: the analyses again, each under its heading, and the summary.
  void FundamentalReport(const TSuspensionGeometryRecord& record);
  void ShowCalculate();
  // The roll-centre change between the file's last two stored results (right side).
  void OriginalRollCenterAnalysis(const TSuspensionGeometryRecord& record);
  void DrawRCFundamentals(int width, int height, platform::Canvas& canvas, bool printing = false);
  void DrawFundamentalDetail(int width, int height, platform::Canvas& canvas);

  // The four-bar linkages made, the state reset for the record (the dialog's activation).
  void Init(tRcForm form, const TSuspensionGeometryRecord& record);
  void Done();

  // ---- the static and current analysis (rc_perform_analysis.cpp) ----
  void PerformAnalysis(const TSuspensionGeometryRecord& record);
  // The current corners made of the design ones for a file without ride movement: each
  // moving point swung about its centre down by the simulated ride of 1.0.
  void SimulateRideMovement();
  // The numeric method's five linkages of the design corner, static only.
  void SetUpStaticFourBars();
  // Geometry form: the rates of the centres' distances and inclines over the ride.
  void ShowRideDerivatives();

  // ---- the desired points (rc_desired.cpp) ----
  struct tDesiredCall {
    bool Right = true;
    bool Memo = false;
    t3Dpoint KeepRollCentre, Contact, LowerInner, LowerBJ, UpperBJ;
    bool Reverse = false;
    // The call's results are the side's wanted points (and, for a normal call, length):
    // they are stored before the report, which then shows each beside itself.
    bool StoresWanted = false;
    std::string Name;
  };
  tDesiredPoints CalculateDesired(const tDesiredCall& call);
  void PrintPointCompare(const std::string& label, const t3Dpoint& a, const t3Dpoint& b);

  // ---- the vehicle drawing (rc_vehicle_drawing.cpp) ----
  void DrawRCMovement(int width, int height, platform::Canvas& canvas, bool printing = false);
  void DrawDesiredRearView(int width, int height, platform::Canvas& canvas);
  // Draws (or, with the inverting pen, removes) range position 0 to 20; false, said once,
  // without range results or outside the range.
  bool DrawSuspension(int position, bool erase, platform::Canvas& canvas);
  void DrawRCOffset(int kind, double offset, platform::Canvas& canvas);
  void DrawOffsetBase(platform::Canvas& canvas);
  std::string OffsetText;  // the last offset mark's value, for the dialog's label

  tRcSide& SideOf(bool right) { return right ? Right : Left; }
  const tRcSide& SideOf(bool right) const { return right ? Right : Left; }
};

// The lateral place a point takes when turned about the centre in the front view until
// its height is the target's, on the point's side of the centre; -99 without a real root.
double SwingToHeight(const t3Dpoint& centre, const t3Dpoint& point, const t3Dpoint& target);
