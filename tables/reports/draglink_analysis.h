#pragma once
// The drag-link steering of a copy of the file: a pitman arm on the left turning about
// its axis P-Q with the drag-link points X and Y, an idler arm on the right turning
// about its own P-Q with X, a rigid drag link from the left X and Y to the right X that
// carries the tie-rod points Z, tie rods from Z to the steering arms S, and the steering
// input T. The user inspects and aligns either arm's points and shifts T sideways; the
// analysis then finds where the turning point goes in closed form (two answers and the
// reachable range) and where the whole drag link goes by its own goal solver on its own
// rigid part, with the pitman arm's turn and the steering wheel's.
//
// The working copies start at the file's solved points and are all that the Align
// buttons and the distance change; the file is never changed. The numeric solve reads
// the pitman arm, the idler arm and the steering input of the file's last computation
// and the defined drag-link points. A solve that fails, and an answer that cannot be
// built, say so once and leave the last solution as it was.

#include <array>
#include <string>

#include "body/rigid_part.h"
#include "core/difference_matrix.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// The points of one arm and its tie rod: P, Q the axis, X and Y the drag-link points
// (the idler arm has no Y), Z the tie rod on the drag link, S the steering arm.
struct tDragSide {
  t3Dpoint P, Q, X, Y, Z, S;
};
// The goal solver's values and results.
using tDragValues = std::array<double, tDifferenceMatrixFields::MaxVariables>;

enum tDragMode { kDragPitman = 0, kDragIdler = 1, kDragMove = 2 };

// The texts of the form's panels.
struct tDragTexts {
  std::string PointP, PointQ, InclinePQ, PointX, PointY, InclineXY, XtoPQ, YtoPQ;
  std::string PointT, Attempt, Solve1, Solve2, Limit, PitmanArm;
};

class tDraglinkAnalysis {
public:
  tDraglinkAnalysis() = default;
  ~tDraglinkAnalysis() { Deactivate(); }
  tDraglinkAnalysis(const tDraglinkAnalysis&) = delete;
  tDraglinkAnalysis& operator=(const tDraglinkAnalysis&) = delete;

  // Takes a copy of the file with the settings of an opening, makes the drag link's part
  // and solver and loads the points; a file without drag-link steering (or a trailing
  // arm) is said and nothing is loaded.
  void Activate(const TSuspensionGeometryRecord& record);
  // Frees the part and the solver.
  void Deactivate();

  bool Qualifies() const { return qualifies_; }
  bool Loaded() const { return loaded_; }
  const TSuspensionGeometryRecord& Record() const { return record_; }

  void SetMode(int mode);
  int Mode() const { return mode_; }
  // The arm the panels show: the pitman arm in mode 0, the idler arm otherwise.
  bool PitmanSide() const { return mode_ == kDragPitman; }
  void ShowSteeringPoints();
  // X-Y made parallel to P-Q in the front and the side view, X (or Y) moved sideways and
  // fore and aft at its own height. A level axis cannot be followed: said, nothing moved.
  void AlignX();
  void AlignY();
  // Moves X along its perpendicular to P-Q to the given distance from the axis.
  void SetXDistance(double distance);

  // The closed form: where R, turning about the axis A1-A2, stands at L from T'.
  void SolveAttachRotatePart(const t3Dpoint& A1, const t3Dpoint& A2, double L, const t3Dpoint& R,
                             const t3Dpoint& Tshifted);
  // The drag link's six distances at the trial values (the reference: the unmoved link
  // and the unshifted input).
  void EvalDragOther(const tDragValues& values, tDragValues& results, bool reference);
  // The closed form, then the numeric solve; true when it was solved.
  bool AttemptDraglinkSolve();

  std::array<tDragSide, 2> Working;  // 0 the pitman (left) side, 1 the idler (right) side
  // Whether each side's corner closed: one that did not has no solved arm, and its
  // figures are N/A.
  std::array<bool, 2> SideClosed{true, true};
  tDragSide DefinedLeft;             // as the file keeps them: Y of the mirror image
  t3Dpoint T;
  double RotationAngle = 0.0;  // the drawing's turn, degrees
  double Adjust = 0.0;         // the lateral shift of T
  double BoxRatio = 12.0;
  bool ShowSolver = false, FromBest = false;
  bool Solved = false;
  std::array<t3Dpoint, 5> D{};  // the drag link's points of the last solution
  double PitmanLength = 0.0, Travel = 0.0, PitmanAngle = 0.0;
  t3Dpoint Foot;  // X's foot on P-Q
  double XDistance = 0.0, YDistance = 0.0;
  tDragTexts Texts;
  t3Dpart DragOther;
  tDifferenceMatrix SolveDrag;

private:
  void LoadDraglinkPoints();
  void Align(bool moveX);
  tDragSide& Shown() { return Working[PitmanSide() ? 0 : 1]; }
  // False, with the line said, when the shown side did not close.
  bool ShownSideSolved() const;
  bool HaveModelParts() const;

  TSuspensionGeometryRecord record_;
  bool qualifies_ = false, loaded_ = false, active_ = false;
  int mode_ = kDragPitman;
};

// The front and plan views of the linkage on W x H with the two dials: the pitman arm's
// turn and the steering wheel's (times the box ratio).
void DrawDraglinkViews(const tDraglinkAnalysis& analysis, platform::Canvas& canvas, int W, int H);
// A dial about (cx, cy) of radius r showing the angle in degrees (0 straight down), with a
// spiral that keeps turns beyond one readable.
void DrawSteeringDial(platform::Canvas& canvas, int cx, int cy, int r, double angle);

inline constexpr const char* kDraglinkMissing = "This suspension does not have a Draglink steering system.";
