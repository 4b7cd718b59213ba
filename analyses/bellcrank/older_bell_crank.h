#pragma once
// The older bell-crank analysis without its window: one side's crank as the last solve
// left it (P, Q on the pivot axis, M and W of the push/pull rod, U and V of the spring)
// and its design twin, each gathered about its pivot midpoint; the crank balanced under a
// rod load of 1000 by three six-force link solutions; the crank turned into the frame of
// its axis (axis along +Y, rod without extent in X) by estimated or solved angles; the
// closed-form positions of M for a given rod length with the reach limits; the crank
// placed again for a lengthened rod; and its picture. Works on a copy of the record and
// writes nothing back. Results are label texts by control name. No Qt.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "body/rigid_part.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// The three link solutions: the pivot reactions and the spring on the vehicle axes, and
// the five crank members with the spring on the design and on the solved crank.
enum class tLinkSolution { Vehicle, Design, Crank };

// One link system: six columns of unit vector and torques about the centre, and the rod's.
struct tLinkSystem {
  std::array<std::array<double, 6>, 6> Columns{};
  std::array<double, 6> Rod{};
};

// What the closed formula found.
struct tClosedFormula {
  t3Dpoint F, T, O, K, S1, S2;
  double R = 0.0, p = 0.0, dW = 0.0, A = 0.0, E = 0.0, Angle = 0.0, Low = 0.0, High = 0.0;
  double Error1 = 0.0, Error2 = 0.0;
};

class tOlderBellCrank {
public:
  tOlderBellCrank();
  ~tOlderBellCrank();
  tOlderBellCrank(const tOlderBellCrank&) = delete;
  tOlderBellCrank& operator=(const tOlderBellCrank&) = delete;

  // Handed in by the opener.
  TSuspensionGeometryRecord Record;

  bool RightSide = true;
  bool HasBellCrank = false;
  bool HasSpring = false;  // the spring part is there to give U and V
  t3Dpoint P, Q, M, W, U, V, C;
  // Origin, P, Q, M, W, V, U about their pivot midpoint: the solved crank and the design.
  std::array<t3Dpoint, 7> CrankSet{}, DesignSet{};
  double XY = 0.0, XZ = 0.0, YZ = 0.0;
  int Multiple = 100;
  double RodChange = 0.0;
  bool ShowSolverAnalysis = false;
  bool AdjustedShown = false;
  t3Dpoint AdjustedP, AdjustedQ, AdjustedM, AdjustedV;       // vehicle axes
  t3Dpoint AdjustedPf, AdjustedQf, AdjustedMf, AdjustedVf;  // in the frame of the crank set
  tClosedFormula Closed;
  std::array<double, 6> VehicleForces{}, DesignForces{}, CrankForces{};
  bool ForcePanelMarked = false;  // the crank solution is the one shown
  t3Dpoint EstimatedAxis;  // P-Q after the three estimated turns
  int SolverCount = 0;
  bool SolverFailed = false;
  // The texts of the dialog's value labels, by control name.
  std::map<std::string, std::string> Labels;

  // The opening: angles 0, parts and solver new, the analysis, the vehicle solution and
  // the closed formula on the solved rod.
  void Activate();
  void PerformAnalysis();
  void ChooseSide(bool right);

  // The foot of X on the line A-B and X's distance from it.
  static double DistanceToPivotAxis(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& X, t3Dpoint& foot);

  tLinkSystem LinkSystem(tLinkSolution which) const;
  // Solves and shows one link solution; false (and "No solution") when it cannot.
  bool SolveLinks(tLinkSolution which);
  // The Forces command: the crank, then the design solution.
  void Forces();

  // False when the rod cannot reach M's circle or W lies on the axis (said once).
  bool DoClosedFormula(const t3Dpoint& target, double rodLength);
  // False, said once, on the left side, where the rod does not end on the lower A-arm or
  // where the crank cannot be placed for the rod; the last placement shown stays then.
  bool AdjustPivot();
  // The Attach command: the crank placed for the lengthened rod, then the closed formula.
  void Attach();

  // Angles that turn P-Q onto the Y axis; -99 for both where the estimate divides by 0.
  void EstimateRotations(bool showMessage, double& estimatedXY, double& estimatedYZ);
  void TransformBellCrank();
  // The three angles that put P on the Y axis and M and W at one X; a failed solve says
  // so once and keeps the angles it started from: false then.
  bool SolveBellCrank();
  std::array<double, 3> EvaluateSolveBell(const std::array<double, 3>& angles);
  // Each angle brought into [0, 360); which of XY, XZ, YZ changed.
  std::array<bool, 3> Redo();
  void Zero();
  void Init();
  // The Transform and Solver commands (without their drawing); a failed Solver shows
  // nothing new but the count.
  void Transform();
  void Solver();

  void DrawBellCrank(platform::Canvas& canvas) const;

  // The two axes (1 X, 2 Y, 3 Z) of the second bearing's reactions at Q.
  std::pair<int, int> SecondBearingAxes() const;

private:
  std::unique_ptr<t3Dpart> testPivot_, bellOther_, original_, bellCrank_;
  std::array<t3Dpoint, 7> PlaceSet(t3Dpart& part, double xy, double xz, double yz) const;
  void ShowSet(const char* prefix, const std::array<t3Dpoint, 7>& set);
};
