#pragma once
// The steering axis of both front wheels of a copy of the file, as the file's last
// computation placed the uprights: the axis through the ball joints (or through the
// virtual joints of a five-link or multi-link strut corner), its kingpin and caster
// angles, the first- and second-order camber and height changes per degree of steer,
// the tie-rod force ratios, a side-view steering-arm span and an Ackermann
// construction, and the contact point against the locked-wheel point with the paths
// that point follows as the wheel turns (locked_wheel_paths.cpp). The wheel can then
// be turned about its axis to a typed toe (steer_solve.cpp), and swept (steer_sweep.h).
//
// The analysis owns its copy of the record and never writes into it. A side whose
// corner did not close at the file's last position (or that the file never solved)
// reports every number as N/A and cannot be steered. Nothing here opens a window:
// messages go through platform/messages.h, the report is a list of lines.

#include <array>
#include <string>
#include <vector>

#include "body/rigid_part.h"
#include "core/difference_matrix.h"
#include "core/point3d.h"
#include "core/transform_matrix.h"
#include "geometry/geometry_record.h"

inline constexpr int kPathPoints = 21;
using tPath = std::array<t3Dpoint, kPathPoints>;

// The steering axis of one side and everything derived from it (true coordinates: the
// left side at negative Y).
struct tSteerAxisSide {
  bool Right = true;
  bool Closed = false;  // the file solved this corner at its last position
  // The upright's joints and points, the second link joints, the chassis pivots.
  t3Dpoint B, E, S, N, H, K, B2, E2, A, C, D, F, T;
  bool VirtualLower = false, VirtualUpper = false, MultiLink = false;
  t3Dpoint LBJ, UBJ;                                                     // the points the axis runs through
  t3Dpoint I;                                                            // where the axis meets the ground
  t3Dpoint CP;                                                           // the tire contact point
  double Kingpin = 0.0, Caster = 0.0, AxisAngle = 0.0, Alignment = 0.0;  // degrees
  double AxisPlanLength = 0.0;                                           // dh: the axis' plan length from I to UBJ
  double Radius = 0.0;                                                   // plan distance from I to CP
  double DistanceToContact = 0.0, MinimumDistance = 0.0;
  double dCamberdSteer = 0.0, d2CamberdSteer2 = 0.0, CamberCasterEstimate = 0.0;
  t3Dpoint AxisRotationPoint;
  double dHeightdSteer = 0.0, d2HeightdSteer2 = 0.0, HeightCasterEstimate = 0.0, dScrubdSteer = 0.0;
  t3Dpoint P;  // the tie rod's line at the contact point's Y
  double Arm = 0.0;
  double Lateral = 0.0, Longitudinal = 0.0;  // the final tie-rod force ratios
  double ProjectedLateral = 0.0, ProjectedLongitudinal = 0.0;
  t3Dpoint Intersection;
  double Span = 0.0;
  t3Dpoint AxisAtTierod;
  bool AckermannFound = false;
  double AckermannAngle = 0.0, ArmLength = 0.0;
  t3Dpoint AckermannPoint, CentrelinePoint;
  bool CentrelineFound = false;
  double PerpTieRodLength = 0.0;
  // The locked-wheel comparison.
  t3Dpoint NOnAxis, Offset;
  double NDistance = 0.0, InclineZ = 0.0, InclineRatio = 0.0, InclineZ2 = 0.0;
  // The actual camber change of a steered file.
  double CamberChange = 0.0, ToeChange = 0.0, ActualRatio = 0.0;
  // The paths of the locked-wheel point, when the axis runs through real joints.
  bool HavePaths = false;
  tPath Path1{}, Path2{};

  bool Virtual() const { return VirtualLower || VirtualUpper || MultiLink; }
};

// The placement that brings a steering axis onto the Z axis (the last paths computed).
struct tAlignedWheelFrame {
  tCoordVector Centre;
  tPartPlacement Placement;
};

// The wheel of the last steer solve, of either side.
struct tSteeredWheel {
  bool Right = true;
  bool Solved = false;     // a solve has run since the analysis
  bool Converged = false;  // and reached its goals
  t3Dpoint S, N, H, K;
  double Camber = -99.0, Toe = -99.0;  // degrees; -99 when not converged or no hub axis
  double TireBottom = -99.0;           // the tire's lowest point's height
  double LateralS = -99.0;             // how far S moved sideways: the steering input
  double ScrubChange = -99.0;
  double CamberEstimate = 0.0, SecondOrderEstimate = 0.0, ScrubEstimate = 0.0, HeightEstimate = 0.0;
};

// Point k (0 to 49) of a side's tire outline as the views draw it: 25 steps of 15
// degrees about the hub, each with a point on either rim edge (even k outboard).
inline constexpr int kTireOutlinePoints = 50;
t3Dpoint TireOutlinePoint(const tSteerAxisSide& side, double rimWidth, int k);

// The distance of P from the unbounded line L1-L2, with the foot of the perpendicular.
// The two line points must differ.
double PerpendicularFoot(const t3Dpoint& L1, const t3Dpoint& L2, const t3Dpoint& P, t3Dpoint& foot);

class tSteerAxisAnalysis {
public:
  tSteerAxisAnalysis() = default;
  ~tSteerAxisAnalysis() { Deactivate(); }
  tSteerAxisAnalysis(const tSteerAxisAnalysis&) = delete;
  tSteerAxisAnalysis& operator=(const tSteerAxisAnalysis&) = delete;

  // Takes a copy of the file and makes the steer solver and the four parts; a front
  // suspension is analysed at once. A rear axle is not: Front() is false then.
  void Activate(const TSuspensionGeometryRecord& record);
  // Frees the parts and the solver.
  void Deactivate();

  const TSuspensionGeometryRecord& Record() const { return record_; }
  bool Front() const { return front_; }
  // Whether the side can be steered: a front file whose corner closed.
  bool Steerable(bool right) const;

  // Both sides' analysis and the report's lines; the steer parts are defined anew and
  // the locked-wheel paths computed for each side with real joints.
  void PerformAnalysis();
  const std::vector<std::string>& Report() const { return report_; }
  const tSteerAxisSide& Side(bool right) const { return sides_[right ? 0 : 1]; }

  // Turns the side's upright about its steering axis until its hub toe is SteerInput
  // (degrees); the wheel goes to Wheel(). A solve that does not reach its goals leaves
  // toe, camber and the heights at -99; the solver's own messages are said once per
  // activation, and Solve returns false (as it does for a hub axis of no length).
  // The sweep asks for no messages (sayFailure false): it names its failed steps itself.
  double SteerInput = 0.0;
  bool Solve(bool right, bool sayFailure = true);
  // Solves run since the activation.
  int Solves() const { return solves_; }
  const tSteeredWheel& Wheel() const { return wheel_; }
  // The steer and tire parts of a side, at their last placement.
  const t3Dpart& SteerPart(bool right) const { return steerParts_[right ? 0 : 1]; }
  const t3Dpart& TirePart(bool right) const { return tireParts_[right ? 0 : 1]; }

  // The locked-wheel paths of a side with real joints (run by PerformAnalysis).
  void ComputeLockedWheelPaths(bool right);
  const tAlignedWheelFrame& WheelFrame() const { return wheelFrame_; }
  // A point of the aligned frame of the last paths, back in vehicle coordinates.
  void WheelFrameToGlobal(double x, double y, double z, double& X, double& Y, double& Z) const;

  // The file is at ride 0, roll 0 and a steer: its actual camber change is reported.
  bool SteeredFile() const { return steeredFile_; }
  // The distance between the two tie-rod outer points.
  double TieToTie() const { return tieToTie_; }

private:
  void AnalyseSide(tSteerAxisSide& side);
  void FindVirtualJoints(tSteerAxisSide& side);
  void AxisAngles(tSteerAxisSide& side);
  void TieRodRatios(tSteerAxisSide& side);
  void Ackermann(tSteerAxisSide& side);
  void LockedWheel(tSteerAxisSide& side);
  void DefineSteerPart(const tSteerAxisSide& side);
  void DefineTirePart(const tSteerAxisSide& side);
  void WriteSide(const tSteerAxisSide& side);
  void EvaluateSteerPart(t3Dpart& part, const std::array<double, 9>& values, std::array<double, 9>& results,
                         bool reset);
  void FinishWheel(const tSteerAxisSide& side, const t3Dpart& part, bool converged);

  TSuspensionGeometryRecord record_;
  bool active_ = false, front_ = false;
  std::array<tSteerAxisSide, 2> sides_{};
  std::vector<std::string> report_;
  bool steeredFile_ = false;
  double tieToTie_ = 0.0;
  std::array<t3Dpart, 2> steerParts_{}, tireParts_{};
  tDifferenceMatrix solver_;
  tSteeredWheel wheel_;
  tAlignedWheelFrame wheelFrame_;
  bool solverMessageSaid_ = false;
  int solves_ = 0;
};
