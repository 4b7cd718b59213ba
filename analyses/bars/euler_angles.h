#pragma once
// How one part of a jig-built corner sits on its jig: its body and jig points, the
// matrices that carry jig coordinates into the static and the moved body, checks that
// they are true rotations and give the points back, and a trial turn of the part about
// its jig's major axis, drawn in a turnable body view and in four jig views with the
// candidates of the part's last two-solution turn magnified. Works on a copy of the part
// and changes nothing outside it. No Qt.

#include <array>
#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "core/transform_matrix.h"
#include "geometry/jig_records.h"
#include "platform/canvas.h"
#include "views/rotated_view.h"

namespace bars {

struct tEulerAnalysis {
  tJigPart Part;

  tTransformMatrix EulerJig, EulerJigT, EulerVerify;  // jig to static body, its transpose, their product
  tTransformMatrix EulerRotate, EulerRotateBack;      // the trial turn and the opposite one
  tTransformMatrix EulerProduct;                      // EulerJig x EulerRotate
  tTransformMatrix EulerDyn, EulerDynamic;            // jig to moved body; it x the opposite turn

  // The static round trips: body points rebuilt from the jig points and back.
  t3Dpoint BodyAttach, BodyDirect, BodyTarget;
  t3Dpoint JigAttach, JigDirect, JigTarget;
  // The moved body: its plane's normal point, the point P beside the target, the
  // cross-product point of the three, and the body points rebuilt with EulerDyn.
  t3Dpoint DynPerp, DynP, DynCross;
  double DynCrossMagnitude = 0.0;
  t3Dpoint DynAttach, DynDirect, DynTarget;

  // The last two-solution turn: its reference (body and jig), its chosen target (body
  // and jig), its candidates on the jig and the distance it had to meet.
  t3Dpoint Refer, JigRefer, SolvedTarget, SolvedJigTarget;
  std::array<t3Dpoint, 4> Candidates{};
  double Distance = 0.0;

  // The trial turn.
  double Angle = 30.0;  // degrees, above -180 and at most 180
  t3Dpoint RotatedJigTarget, RotatedTarget, RotatedDynTarget;
  t3Dpoint RotatedCross, RotatedJigCross;
  double Direction = 0.0;  // D: positive when the turn goes towards the reference
  double Error = 0.0;      // distance of the turned jig target from the jig reference
  bool Solution = false;   // the error meets the distance within 0.05
  std::string RotationText;

  bool Cube = false;
  double CubeHalf = 0.0;
  std::array<t3Dpoint, 8> CubeJig{}, CubeBody{};

  double Elevation = 0.0, Rotation = 0.0, Spin = 0.0;  // of the body view, degrees
  double Multiple = 100.0;                             // percent

  std::vector<std::string> Lines;  // the listing of the points and checks
};

// Reads the part: lists its points and its last two-solution turn, starts the trial
// angle at the angle of the case that turn chose, and rebuilds the points through the
// matrices.
void ShowMatrices(tEulerAnalysis& e);
// Turns the part by the trial angle and carries the cube (when on) into the body.
void RotatePart(tEulerAnalysis& e);
// The trial angle, refused (false, nothing changed) at -180 or below, above 180 or not a number.
bool SetEulerAngle(tEulerAnalysis& e, double degrees);
// The cube of half-size q on the jig: corner i is at X -q for odd i, Y -q for i mod 4 of
// 0 or 1, Z -q above 3, +q otherwise.
std::array<t3Dpoint, 8> CubeCorners(double q);

// The message boxes of the three matrix buttons, in order.
std::vector<std::string> DebugTexts(const tEulerAnalysis& e);
std::vector<std::string> ProductTexts(const tEulerAnalysis& e);
std::vector<std::string> RotateTexts(const tEulerAnalysis& e);

void DrawEulerBody(const tEulerAnalysis& e, tViewingUnit& v, platform::Canvas& canvas);
void DrawEulerJig(const tEulerAnalysis& e, tDrawingUnit& u, platform::Canvas& canvas);

}  // namespace bars
