#pragma once
// A new pivot axis for the bell crank, without its window: a copy of the geometry record,
// one side's crank (design points in true coordinates, solved points), a reference plane
// built as a plane frame from the rod, the spring or the present axis, an alignment rule
// that gives the new axis S-T in that plane's coordinates, the crank's motion ratio (spring
// to rod) and force ratio (spring to rod), and the drawing of the crank. Nothing reaches the
// record but Accept, which writes S and T into the side's pivot points; the opener hands
// the record back only when Accepted is set. Problems are said through platform/messages.h.
//
// Points: U spring on the chassis, V spring on the crank, P and Q the pivot axis, M rod
// on the crank, W rod on the suspension (tCrankPoints of the axis analysis).

#include <array>
#include <string>
#include <vector>

#include "analyses/bellcrank/bell_crank_axis.h"
#include "analyses/bellcrank/plane_frame.h"
#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "suspension/static_equilibrium.h"

// One run of the motion ratio: the lengths' changes for one small turn of the crank about
// P-Q (per radian), each end's travel ratio (change per unit of its own travel), the crank
// radii of M and V and the motion ratio of spring to rod (-99 when the rod does not move).
struct tMotionRatio {
  double RodChange = 0.0, SpringChange = 0.0;
  double RodRatio = 0.0, SpringRatio = 0.0;
  double RodRadius = 0.0, SpringRadius = 0.0;
  double MotionRatio = -99.0;
};

// The debug projection of one point: the point turned about the P-Q centre and its pixels.
struct tDesignPixel {
  t3Dpoint Rotated;
  int Horizontal = 0, Vertical = 0, Depth = 0;
};

class tBellCrankDesign {
public:
  // Handed in by the opener.
  TSuspensionGeometryRecord Record;
  bool Accepted = false;

  bool RightSide = true;
  tCrankPoints Static, Dynamic;  // true coordinates of the side
  tCrankPoints Local;            // the static points in the plane frame
  bool DynamicDiffers = false;

  int PlaneMode = 0;  // the reference plane (0..2, 5, 10..12, 15, 20, 21, 25..28)
  int PlaneAxis = 0;  // 1 X, 2 Y, 3 Z: the largest component of P-Q when plane 0 was built
  int AlignMode = 1;  // 0 none, 1 Q aligned with P, 2 P aligned with Q, 5 perpendicular links
  tPlaneTransformationUnit Frame;

  t3Dpoint S, T;            // the new axis, global
  t3Dpoint LocalS, LocalT;  // the same in the plane frame
  bool SolutionExists = false, SolveRequested = false;
  // A plane Z of S or T edited but not yet turned into S and T ("Compute" in the panel).
  bool DynamicComputePending = false;

  bool CoordsOn = false, DynamicOn = false, ShowCoords = true, DebugOn = false;
  t3Dpoint Centre;  // (P + Q) / 2, global, for the projection

  tMotionRatio StaticRatio, DynamicRatio;
  double ForceRatio = 0.0;
  // The last force problem: its six links (attach, direct), their forces and the rod's load.
  std::array<t3DforceLine, 6> ForceLinks{};
  std::array<double, 6> LinkForces{};
  t3DforceLine RodForce;
  double RodAxisDistance = 0.0, SpringAxisDistance = 0.0;

  // The views: scale percents, the projection's angles (degrees) and scale.
  double ViewScale = 100.0, MagScale = 100.0;
  double Elevation = 0.0, Rotation = 0.0, Spin = 0.0, ProjectionScale = 100.0;
  // Box 1 over P, Q, W, M, U, V; box 2 over P, Q, M, V (plane coordinates with CoordsOn).
  t3Dpoint BoxMin, BoxMax, MagMin, MagMax;

  // The opening: side right, plane 0, alignment 1, no solution, every check off but
  // "Show Coords" (off too when the solved points differ), the frame built.
  void Activate();
  // Loads the side's points (and whether the solved ones differ), the ratios and boxes.
  void LoadPoints();
  void ChooseSide(bool right);
  // Builds the frame of PlaneMode, the local points, the solution when asked and its
  // minimum length; false (said once) for a plane mode that is not defined.
  bool PerformTransform();
  void SolveAlignment();
  // "Co&mpute": the frame, the solution, both ratios.
  void Compute();
  // The motion ratio of the static points and, with DynamicOn, of the solved ones; details
  // shows each run's working.
  void RunMotionRatios(bool details);
  tMotionRatio DoMotionRatio(const tCrankPoints& points, bool details, bool dynamic) const;
  // The six-link force problem of the crank for a rod force of 1000: the memo's lines;
  // ForceRatio is the spring's force per unit of rod force.
  std::vector<std::string> ComputeDesignForces();

  // The plane Z of S (first) or T edited: asks first when S-T is not across the plane;
  // false, nothing changed, on No.
  bool ConfirmZChange() const;
  bool SetSolutionZ(bool first, double z);
  // The panel's "Compute": S and T from their edited plane coordinates; the memo's lines.
  std::vector<std::string> DynamicCompute();

  std::vector<std::string> ShowPoints() const;
  std::vector<std::string> VerifyPoints(double* maxError = nullptr) const;
  std::string SolutionText() const;
  std::string MinMaxText() const;

  // Without a solution: said, false, the record untouched.
  bool Accept();

  // ---- the views (bell_crank_design_views.cpp) ----
  void ComputeViewBoxes();
  void DrawDesign(platform::Canvas& canvas) const;
  tDesignPixel GetPixelLocation(const t3Dpoint& p, int width, int height) const;
  // The debug panel's texts: pixels of the axis ends and the angles that look along it.
  struct tPixelTexts {
    std::string First, Second, BestElevation, BestRotation, SolidModel, Angles;
  };
  tPixelTexts ShowPixelValues(int width, int height) const;

  // What a point is in the coordinates drawn: the plane frame's with CoordsOn.
  t3Dpoint Shown(const t3Dpoint& p) const { return CoordsOn ? Frame.TransformPoint(p) : p; }
  double MinimumAxisLength() const { return Record.Metric_Units ? 25.0 : 1.0; }

private:
  void CheckAlignmentRoundTrip(const t3Dpoint& point, bool first) const;
};
