#pragma once
// The instant centres of the last solved position found in different ways, side by side
// for each side in the front and the side view: the force-based point, the jacking line
// under the centre of gravity, the kinematic centre, the motion-based centre and the
// roll or pitch centre it gives, and the centre built from how the hub centre and the
// tyre contact moved since the computation before. Reads a copy of the file only.
//
// A value the values store lacks reads as the store has it (-99); a centre that could
// not be built (lines that do not cross, a side-view centre the solver did not find)
// is the no-value mark and its text "N/A", never a number made from it; so is every
// figure of a corner that did not close.

#include <array>
#include <string>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// The rows of a panel, in the order of their labels: 1, 2a, 2b, 3a, 3b, 4a, 4b, 5, 6a,
// 6b and (side view only) 7.
enum tReconcileRow {
  kForceBased,
  kJackingLateral,
  kJackingHeight,
  kKinematicLateral,
  kKinematicHeight,
  kMotionLateral,
  kMotionHeight,
  kMotionCentre,
  kTyreLateral,
  kTyreHeight,
  kTyrePitchCentre,
  kReconcileRows
};
inline constexpr const char* kReconcileLabels[kReconcileRows] = {"1",  "2a", "2b", "3a", "3b", "4a",
                                                                 "4b", "5",  "6a", "6b", "7"};

// One side in one view. Lateral means Y in the front view and X (fore-aft) in the side view.
struct tReconcilePanel {
  std::array<double, kReconcileRows> Values{};
  std::array<std::string, kReconcileRows> Texts{};
  // The drawing: the side's points, the second point of each construction line (the
  // crossing when the two lines cross) and the centres with the third coordinate of N.
  t3Dpoint N, H, P, HCompanion, PCompanion, Kinematic, Motion;
  bool KinematicFound = false, MotionFound = false, TyreFound = false;
};

struct tRcReconcile {
  // [side][view]: side 0 right, 1 left; view 0 front, 1 side.
  std::array<std::array<tReconcilePanel, 2>, 2> Panels;
  std::array<double, 2> Diameter{}, RimWidth{};
  // Each side's corner closed at the solved position (else its panels are all N/A).
  std::array<bool, 2> Closed{};
  bool SideView = false, LeftSide = false;
  double Scale = 100.0;
  bool Ready = false;  // set by the first computation: nothing is drawn before it
  tDrawingUnit Drawing;

  // All four panels from the record's current and previous positions and its values store.
  void ReconcileCenters(const TSuspensionGeometryRecord& g);
  const tReconcilePanel& Shown() const { return Panels[LeftSide ? 1 : 0][SideView ? 1 : 0]; }
  // The chosen side and view, fitted to its points.
  void DrawReconcile(platform::Canvas& canvas, int width, int height);
  void DrawReconcileRear(platform::Canvas& canvas, int width, int height);
  void DrawReconcileSide(platform::Canvas& canvas, int width, int height);

private:
  double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0, minZ_ = 0, maxZ_ = 0;
  void Include(const t3Dpoint& p);
  void DrawConstruction(platform::Canvas& canvas) const;
};
