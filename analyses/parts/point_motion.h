#pragma once
// How the pickup points of one corner move between the design and the last solved
// position: the corner's 19 tracked points static and solved, in their true place (the
// left side at negative Y), optionally seen from the chassis (the solved points lowered
// by the ride), and the point each drawn movement ends at, exaggerated or reversed by the
// P ratio; the ranges that fit the views, the default view centres and scales, and two
// fixed reference paths. Reads the record copy only; nothing is solved or written back.

#include <array>
#include <string>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

namespace point_motion {

// The tracked points, in the order of the three point arrays.
enum tMotionPoint : int { A, B, LowerJoint2, C, D, E, UpperJoint2, F, S, T, G, H, K, N, Contact, U, V, ShockTop,
                          ShockBottom, kCount };
// Their right-side point numbers; the left twins are 100 above.
inline constexpr std::array<int, kCount> kNumbers{1, 2, 73, 3, 4, 5, 74, 6, 8, 9, 7, 10, 11, 12, 13, 27, 28, 61, 62};

// The part groups, each with an availability and a draw flag.
struct tGroups {
  bool UpperArm = true, UpperJoint2 = false, LowerArm = true, LowerJoint2 = false;
  bool Steering = true, Upright = true, TireContact = true, Springs = false, Shocks = false;
  bool Strut = false;  // availability only: the MacPherson option
};

struct tRange {
  t3Dpoint Min, Max;
  void Start(const t3Dpoint& p) { Min = Max = p; }
  void Extend(const t3Dpoint& p);
  t3Dpoint Middle() const { return {(Min.X + Max.X) / 2, (Min.Y + Max.Y) / 2, (Min.Z + Max.Z) / 2, 0}; }
};

// Centre and scale (per cent) of a set of views.
struct tViewSettings {
  double X = 0.0, Y = 0.0, Z = 0.0, Scale = 100.0;
};

inline constexpr int kReferencePoints = 15;
using tReferencePath = std::array<t3Dpoint, kReferencePoints>;

struct tPointMotion {
  bool RightSide = true;
  bool ChassisPerspective = false;
  double Pratio = 1.0;
  bool IncludeReference = false;
  tGroups Available, Draw;
  // The side's corner closed at the solved position; when it did not, its solved and
  // moved points are the static ones, no movement is drawn and OpenLine says why.
  bool Moved = true;
  std::string OpenLine;
  std::array<t3Dpoint, kCount> StaticPoints{}, SolvedPoints{}, MovedPoints{};
  tRange Overall, Outboard;
  tViewSettings ThreeView, Magnifier{0, 0, 0, 300};
  int MagnifiedView = 0;  // 0 plan, 1 rear, 2 side
  std::array<tReferencePath, 2> ReferencePaths{};
  int ReferenceCount = -1;  // the index of the last reference point, -1 before loading
  std::string PratioLabel;

  // Activation: the user's choices back to their defaults, the reference paths and the
  // points prepared with new centres and scales.
  void Activate(const TSuspensionGeometryRecord& g);
  // Fills the availability flags, the three point arrays and the ranges; with init also
  // the draw flags of the arms, springs and shocks and the default centres and scales.
  void PrepareMotionPoints(const TSuspensionGeometryRecord& g, bool init);
  t3Dpoint ScaleMovement(const t3Dpoint& solved, const t3Dpoint& fixed) const;
  void ExtendRange(const t3Dpoint& p, bool outboard);
  void LoadReferencePaths();
};

// One view (0 plan, 1 rear, 2 side) of the corner into the whole canvas, at the
// magnifier's settings when magnified, else the three views'.
void DrawMotionView(const TSuspensionGeometryRecord& g, const tPointMotion& m, int view, bool magnified,
                    platform::Canvas& canvas);

}  // namespace point_motion
