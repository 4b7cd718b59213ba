#pragma once
// What the bell-crank axis analysis works on, without its window: a copy of the geometry
// record, one side's crank points (design and solved), the shadow crank (the design crank
// carried with the chassis to the solved ride, roll and pitch without turning about its
// axis), the values listed from them, the turnable view and its solvers, the commands
// that move the pivot axis P-Q and the pivot-bearing forces. Every change of P and Q
// waits for Yes and changes only the working points; Accept writes them into the record
// copy, which the opener hands back only when Accepted is set.
//
// Points are true coordinates of the chosen side (a left design point with Y negated).
// A value that could not be computed is -99.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string>
#include <vector>

#include "analyses/bellcrank/axis_view.h"
#include "analyses/bellcrank/pivot_forces.h"
#include "body/rigid_part.h"
#include "geometry/geometry_record.h"

#include "platform/canvas.h"

// What outlives one opening of the analysis in a program run.
struct tBellCrankAxisOptions {
  int PlaneChoice = 0;         // 0 "Mid", 1 "Rod", 2 "Spring"
  double NewAxisLength = 0.0;  // the last length accepted in the length dialog
  int SolverOption = 0;        // the view the solvers seek
  void Reset() { *this = tBellCrankAxisOptions{}; }
};
extern tBellCrankAxisOptions BellCrankAxisOptions;

// The six crank points of one side.
struct tCrankPoints {
  t3Dpoint U, V, P, Q, M, W;
};

// The crank's turn at one point: the chord between its shadow and solved places, the
// distance from the design axis and the angle (degrees; -99 when undefined).
struct tCrankTurn {
  t3Dpoint Shadow;
  double Movement = 0.0, Radius = 0.0, Rotation = 0.0;
};

// Targets of the centring commands.
enum class tAxisTarget { M, W, V, U };
// The point an axis command keeps: P, Q or their midpoint.
enum class tAxisPivot { P, Q, Midpoint };

class tBellCrankAxis {
public:
  tBellCrankAxis();
  ~tBellCrankAxis();
  tBellCrankAxis(const tBellCrankAxis&) = delete;
  tBellCrankAxis& operator=(const tBellCrankAxis&) = delete;

  // Handed in by the opener.
  TSuspensionGeometryRecord Record;
  int Mode = 0;  // 1 from the rotation command
  bool Accepted = false;

  bool RightSide = true;
  bool ShowMatrix = false, ShowText = false, ShowDynamic = false, RideAdjust = false, ShowIntersections = false;

  tCrankPoints Static, Current;
  t3Dpoint FirstP, FirstQ;  // P and Q as read from the record
  t3Dpoint RodClosest, SpringClosest, PlanePoint, ProjectedP, ProjectedQ;
  tCrankTurn TurnM, TurnV;
  // P-Q, P-V, P-U, P-M, P-W and V-M of the design points.
  std::array<double, 6> Distances{};

  tAxisView View;
  t3DpivotForces PivotForces;
  // The best views of FindBestViews: along the axis, and with rod and spring edge-on.
  double AlongElevation = 0.0, AlongRotation = 0.0, PlaneElevation = 0.0, PlaneRotation = 0.0;
  std::array<double, 3> Previous{};  // E, R, S of the last solver evaluation
  // dY/dE, dZ/dE, dY/dR, dZ/dR, dY/dS, dZ/dS of the point one unit down the view.
  std::array<double, 6> Derivative{};
  std::array<double, 2> StepSolve{};  // dE and dR of the last step
  int Evaluations = 0;  // objective evaluations of the last Estimate3angles
  // The texts of the best-view labels (elevation, rotation, spin), as the last of
  // FindBestViews (the two best views) and Estimate3angles (its best and its count) left them.
  std::array<std::string, 3> BestTexts;

  // Mouse: the last click in the upper view and P and Q moved under it.
  bool MouseSet = false;
  int MouseX = 0, MouseY = 0;
  t3Dpoint MouseP, MouseQ;

  // The opening steps of the model: side, toggles, view, shadow cranks, values, best views;
  // in mode 1 also the view that levels the spring and the rod.
  void Activate();
  // Reads the side's points and computes every listed value; setScale on opening only.
  void ComputeCrankValues(bool setScale);
  void ChooseSide(bool right);
  void ChoosePlane(int choice);
  // The record's changed flag and Accepted set, P and Q written back.
  void Accept();

  // ---- the view's solvers ----
  void FindBestViews();
  // Two angles (options 0 and 1) or three; false when the solver failed (said once).
  bool SolvePixels();
  bool Solve3pixels();
  void Estimate3angles();
  double ViewObjective() const;
  // The residuals of the option at the present view (two or three values).
  std::array<double, 3> Residuals() const;
  // An angle of a trial, limited to 5 degrees from the previous evaluation.
  static double LimitStep(double previous, double trial);
  // One Up/Down/Left/Right step of 5 degrees.
  void Derivatives(double horiz, double vert);
  // The menu's two-angle views: along the axis and perpendicular to it. A view that was
  // not found leaves the view (and what the estimate found) as it was: false then.
  bool ViewAlongAxis();
  bool ViewPerpendicular();
  // A three-angle view of an option (5, 6, 10, 11, 12, 20, 21, 22).
  bool ViewByOption(int option);

  // ---- the axis commands ----
  static int DirectionSign(const t3Dpoint& A, const t3Dpoint& B);
  bool AlignAxisWithView(tAxisPivot pivot);
  bool CenterAxisAtPoint(tAxisPivot pivot, tAxisTarget target, double length);
  // Centres with the length the user gives; nothing when the length dialog is cancelled.
  bool CenterWithNewLength(tAxisPivot pivot, tAxisTarget target);
  bool GetPivotLength();
  bool CenterPatRod();
  void CenterQatRod() const;  // only reported
  void MouseUp(int x, int y);
  bool ApplyMousePoints();
  // Where V (M) would have to go for spring and rod to lie in one plane, also said; none
  // when the plane is not defined.
  std::optional<t3Dpoint> AimSpringAtRod() const;
  std::optional<t3Dpoint> AimRodAtSpring() const;
  double AxisLength() const;

  // ---- the drawing (into a box of View.Width x View.Height) ----
  void DrawAxisView(platform::Canvas& canvas) const;
  void DrawAxisTriad(platform::Canvas& canvas, bool upper) const;
  // The unit axes drawn shorter than 0.1 pixel are said once for each scale, never from a
  // paint: the window asks after a change of the scale.
  void CheckTriadSpan(int textHeight);

  // ---- checks and forces ----
  void VerifyComputations() const;
  void ReportRotation() const;
  // The memo's lines of the pivot forces for a rod force of 1000.
  std::vector<std::string> ComputeForces(bool staticPoints);

  t3Dpoint Midpoint() const;
  // Local point n of the chosen side's shadow crank (0 P, 1 Q, 2 M, 3 V) where it now is.
  t3Dpoint ShadowPoint(int n) const;

private:
  std::unique_ptr<t3Dpart> shadowR_, shadowL_;
  bool firstUseR_ = true, firstUseL_ = true;
  double spanWarnedScale_ = -1.0;
  // The largest main-view length of the three unit axes, in pixels, and their offsets.
  double TriadSpan(std::array<platform::CanvasPoint, 3>* tips) const;
  void PlaceShadow(t3Dpart& part);
  t3Dpoint PivotOf(tAxisPivot pivot) const;
  t3Dpoint TargetOf(tAxisTarget target) const;
  bool Solve(int variables);
  bool ViewFromEstimate(int option, double elevation, double rotation, const std::string& title);
  void EvaluateTrial(const std::array<double, 9>& values, int variables, std::array<double, 9>& results);
};
