#pragma once
// One corner of an independent suspension built from rigid jig parts: a double A-arm
// corner (lower arm, upper arm, upright) or a MacPherson strut corner (lower arm,
// strut line, upright). For a lower-arm angle it turns the lower arm about its pivots,
// places the upper ball joint at the ball-joint spread (turning the upper arm, or on
// the strut line), turns the upright about the ball-joint axis until the tie-rod
// outer point lies the tie-rod length from the tie-rod inner point, and carries the
// hub with the upright to the tire contact, camber and toe. The declared lengths are
// the rigid constraints of every solve. A step that fails does not stop the solve:
// the problem code names the first step that failed.
//
// Calling order: Init, DeclareSuspensionPoints (DeclareStrutPoint for a strut), the
// steering and attached-part declarations (jig_suspension_steering.h), then for each
// solve ProcessSteering (with 0 when there is no steering input) and
// ProcessLowerAngle. Done ends the corner.

#include <array>
#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/jig_records.h"

// Correlation of pairs (X, Y): in every use X is the lower-arm angle and Y the turn
// of one part at that angle.
struct tJigCorrel {
  std::string Name;
  std::int32_t Count = 0;
  double MinX = 0.0, MaxX = 0.0, SumX = 0.0, SumXX = 0.0;
  double MinY = 0.0, MaxY = 0.0, SumY = 0.0, SumYY = 0.0;
  double SumXY = 0.0;
  double Correlation = 0.0, Slope = 0.0, Intercept = 0.0;
};

// Count and every minimum, maximum and sum zero; the results are kept.
void Init(tJigCorrel& correl, const std::string& name);
void Done(tJigCorrel& correl);
void AddValue(tJigCorrel& correl, double X, double Y);
// The correlation coefficient and the regression line Y = Slope X + Intercept. Fewer
// than two pairs: reported, results kept. No variation in X or Y: reported,
// Correlation -9, Slope 0, Intercept the mean of Y.
void CorrelProcess(tJigCorrel& correl);
void GetRegression(const tJigCorrel& correl, double& Correlation, double& Slope, double& Intercept);

// Problem codes of the corner's results.
enum tJigProblemCode : std::int32_t {
  kJigOK = 0,
  kJigUpperFails = 1,
  kJigUpperBelowLower = 2,
  kJigUprightFails = 3,
  kJigUpperOverCenter = 6,
  kJigLowerOverCenter = 7,
  kJigNoSolution = 8,
  kJigBellCrankFailure = 11,
  kJigSwaybarFailure = 16,
  kJigCurrentProblemText = -9,
};

inline constexpr int kJigAuxCount = 9;

struct tJigAarmSuspension {
  bool Metric = false;
  bool LeftSide = false;
  bool Strut = false;  // MacPherson strut: no upper arm
  std::string Description;
  std::string Problem;
  std::int32_t ProblemCode = 0;
  std::string ProblemText;
  std::string SolveText;
  tJigPart LowerArm, UpperArm, Upright, Swaybar, BellCrank;
  double TireDiameter = 0.0;
  tJigPart PitmanArm, IdlerArm, CrossTie;
  t3Dpoint HubJigH, HubJigK, HubJig3;  // in the upright's jig frame
  t3Dpoint PointB, PointE, PointS;     // lower and upper ball joint (strut top), tie-rod outer
  t3Dpoint StaticPointG;               // the strut point
  t3Dpoint PointA, DynPointB, PointC;  // lower pivots
  t3Dpoint PointD, DynPointE, PointF;  // upper pivots
  t3Dpoint DynPointS;
  t3Dpoint DynPointT;  // tie-rod inner point (rack end), or the cross-tie's
  t3Dpoint DynOppo_T;  // the opposite side's tie-rod inner point
  // Steering options.
  double BoxRatio = 0.0, SteerSign = 1.0, RackIncline = 0.0;
  bool AngleInput = false, RackAlongLine = false;
  // Drag-link steering as declared.
  t3Dpoint PitmanPivot1, PitmanPivot2, PitmanBall, PitmanPoint4, CrossTieT;
  t3Dpoint IdlerPivot1, IdlerPivot2, IdlerBall, CrossTieT2;
  bool DragLinkDeclared = false;
  double DragLinkLength = 0.0;
  double DragLinkValue = 0.0;
  t3Dpoint SwaybarPivot1, SwaybarPivot2, SwaybarArmEnd;
  t3Dpoint BellCrankPivot1, BellCrankPivot2, BellCrankEnd;
  // The last solve.
  double LowerArmAngle = 0.0;
  t3Dpoint SolveLowerBJ, SolveUpperBJ, SolveTierodS;
  t3Dpoint SolveTierodT;
  t3Dpoint SolveHubH, SolveHubK, SolveHub3;
  t3Dpoint TireContact;
  t3Dpoint StrutGLower, StrutGUpright;
  double SteerMotion = 0.0, RackTravel = 0.0, SteerAngle = 0.0;
  double Camber = 0.0, Toe = 0.0;
  // Rigid lengths fixed at declaration.
  double BallJointSpread = 0.0, TieRodLength = 0.0;
  double SwaybarLinkLength = 0.0, BellCrankRodLength = 0.0;
  // Drag-link points after the last steering move.
  t3Dpoint MovedPitmanPivot1, MovedPitmanPivot2, MovedPitmanBall, MovedPoint4, MovedCrossTieT;
  t3Dpoint MovedIdlerPivot1, MovedIdlerPivot2, MovedIdlerBall, MovedCrossTieT2;
  // Auxiliary points 1 to 9 (index 0 unused) in their part's jig frame, and their parts.
  std::array<t3Dpoint, kJigAuxCount + 1> AuxJig{};
  std::array<std::int32_t, kJigAuxCount + 1> AuxAttach{};
  tJigCorrel LowerCorrel, UpperCorrel, UprightCorrel, SwaybarCorrel, BellCrankCorrel;
  std::vector<std::string> Results;  // the solution listing
};

struct tJigCornerFlags {
  bool Metric = false, LeftSide = false, Strut = false;
};
void Init(tJigAarmSuspension& corner, const std::string& description, const std::string& title,
          tJigCornerFlags flags);
void Done(tJigAarmSuspension& corner);
// The title of every part and of the next solves; adds "Problem: " + text to Results.
void SetProblem(tJigAarmSuspension& corner, const std::string& text);

// The corner's points in body coordinates: lower pivots A (attach) and C, lower ball
// joint B, upper pivots D (attach) and F, upper ball joint E (a strut's upper mount),
// tie-rod outer S and inner T, hub centre H, hub extension K and a third hub point.
struct tJigCornerPoints {
  t3Dpoint A, B, C, D, E, F, S, T, H, K, Hub3;
  double TireDiameter = 0.0;
};
void DeclareSuspensionPoints(tJigAarmSuspension& corner, const tJigCornerPoints& points);
void DeclareStrutPoint(tJigAarmSuspension& corner, const t3Dpoint& G);

// What ProcessLowerAngle hands back besides its code.
struct tJigCornerSolve {
  double UpperAngle = 0.0;  // the upper arm's turn, 0 for a strut
  double Camber = 0.0, Toe = 0.0;  // degrees
  t3Dpoint TireContact;
};
// Solves the corner for LowerAngle (degrees) and returns the problem code (0 to 3).
std::int32_t ProcessLowerAngle(tJigAarmSuspension& corner, double LowerAngle, tJigCornerSolve& solve);

// How near each arm is to over-centre: 100 when the arm and the ball-joint line lie in
// one straight line.
void GetOverCenter(const tJigAarmSuspension& corner, double& LowerPercent, double& UpperPercent);
void GetBallJoints(const tJigAarmSuspension& corner, t3Dpoint& B, t3Dpoint& E, t3Dpoint& S);
void GetHubPoints(const tJigAarmSuspension& corner, t3Dpoint& H, t3Dpoint& K, t3Dpoint& Hub3);
void GetStrutPoints(const tJigAarmSuspension& corner, t3Dpoint& GLower, t3Dpoint& GUpright);
// The text of a code; -9 gives the last ProblemText, an unknown code an empty text.
std::string GetProblemText(const tJigAarmSuspension& corner, std::int32_t code);
// Every line of Results, each preceded by a line break.
std::string GetResultsText(const tJigAarmSuspension& corner);
void ShowResults(const tJigAarmSuspension& corner);

// Searches the lower-arm angle at which the tire contact lies on the ground line
// Z = Y tan(GroundAngle) - GroundHeight, stopping short of over-centre arms. Returns the
// code (those of ProcessLowerAngle, or 6, 7, 8); Angle holds the angle found and the
// corner its solved state. Declare and steer the corner first.
std::int32_t SolveForTireZ(tJigAarmSuspension& corner, double& Angle, double GroundHeight, double GroundAngle);
