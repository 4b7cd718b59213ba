#pragma once
// Kingpin inclination explained by steering one corner's upright: the steering axis
// (lower ball joint B to upper ball joint E) measured in the static geometry and at the
// current position, then turned to a new kingpin angle by moving the lower joint, the
// upper one or both (keeping the offset), sideways or along their A-arms in the front
// view. The current upright is steered one degree at a time about the current and the
// adjusted axis; the heights of its hub, its locked-wheel point and its tire's contact
// over the sweep show how the axis lifts the car, against the estimate from caster and
// offset. Works on the points it is given; nothing is written back.

#include <array>
#include <string>

#include "analyses/steering/upright_steering.h"
#include "core/point3d.h"

struct TSuspensionGeometryRecord;

namespace steering {

// Which ball joint the kingpin change keeps where it is.
enum class tKingpinMaintain { Upper = 0, Lower = 1, Offset = 2 };
// How a moved ball joint moves: sideways, or along its A-arm in the front view.
enum class tKingpinMovement { Lateral = 0, AarmPlane = 1 };

// One corner's points: contact N, hub H, hub extension K, ball joints B (lower) and E
// (upper), lower arm pivots A and C, upper arm pivots D and F.
struct tKingpinCorner {
  t3Dpoint N, H, K, B, E, A, C, D, F;
};

// A steering axis where it meets the level of its contact point.
struct tKingpinAxis {
  double Kingpin = 0.0, Caster = 0.0, Offset = 0.0;
  t3Dpoint Ground;
};
tKingpinAxis KingpinAxisOf(const t3Dpoint& B, const t3Dpoint& E, const t3Dpoint& contact);

// The steered upright at one steer angle.
struct tKingpinSweepPoint {
  t3Dpoint H, N, Contact;
};

class tKingpinTheory {
public:
  static constexpr int kSweepEnd = 30;

  // ---- the choices ----
  bool Right = true;
  bool Dynamic = false;  // the adjustment starts from the current axis, else the static one
  tKingpinMaintain Maintain = tKingpinMaintain::Lower;
  tKingpinMovement Movement = tKingpinMovement::Lateral;
  double AdjustValue = 0.0;  // the kingpin change, degrees
  int RangeMin = -kSweepEnd, RangeMax = kSweepEnd;
  double CursorSteer = 0.0;
  bool AdjCon = false;  // the height range takes in the tire's contact too

  // ---- the side's points and values (ReadSide, or set by hand) ----
  tKingpinCorner Static, Current;
  double TireRadius = 0.0, RimWidth = 0.0, CamberSetting = 0.0;

  // ---- ComputeKingpinAxes ----
  tKingpinAxis StaticAxis, CurrentAxis;
  double CurrentCamber = -99.0;  // of the current hub axis; -99 for a degenerate one

  // ---- ComputeKingpinAdjustment ----
  t3Dpoint AdjB, AdjE;
  tKingpinAxis AdjustedAxis;  // its offset from the base contact
  double BaseCamber = 0.0;
  double OutlineCamber = 0.0;
  std::array<tKingpinSweepPoint, 2 * kSweepEnd + 1> Sweep{}, AdjSweep{};
  double HeightMin = 0.0, HeightMax = 0.0;
  tSteeredUpright Cursor;
  tTireOutline Outline{};
  bool SweepReady = false;

  // Reads the side's static points (the left side's where they stand) and current ones.
  void ReadSide(const TSuspensionGeometryRecord& g, bool right);
  // The static and current axes, and the steering jig on the current upright.
  void ComputeKingpinAxes();
  // The adjusted ball joints and axis, the jig on them, the sweep over the range about
  // both axes, and the cursor's steered upright with its tire's outline. A sweep whose
  // steerings did not keep the upright rigid, or met a hub axis with no lowest point, says
  // so in one box naming the steer angles, once for the life of the analysis.
  void ComputeKingpinAdjustment();

  // The current upright steered to the toe a about the current axis (RotateJig) or about
  // the adjusted one (AdjustJig).
  tSteeredUpright RotateJig(double a) const;
  tSteeredUpright AdjustJig(double a) const;
  // The intermediate results of the two steerings to the toe a, as the listings the
  // steering routines show: the first trial, then the corrected turn.
  std::string RotateJigDetails(double a) const;
  std::string AdjustJigDetails(double a) const;

  // The estimate of the contact's rise at the steer s (degrees) from the static caster
  // and offset.
  double Theory(double s) const;

  const tKingpinSweepPoint& At(int i) const { return Sweep[Index(i)]; }
  const tKingpinSweepPoint& AdjAt(int i) const { return AdjSweep[Index(i)]; }
  int Sweeps() const { return sweeps_; }

private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i + kSweepEnd); }
  void MoveAlongArm(const t3Dpoint& moved, const t3Dpoint& pivot1, const t3Dpoint& pivot2, const t3Dpoint& other,
                    t3Dpoint& joint) const;

  tUprightJig steerJig_, adjustJig_;
  bool problemSaid_ = false;
  int sweeps_ = 0;
};

}  // namespace steering
