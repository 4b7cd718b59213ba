// The static frame of a jig part: construction, the choice of axes, the jig points
// and matrices, the offsets and the check of the defining points.

#include <cmath>

#include "core/geometry_math.h"
#include "jigs/jig_frame_kernel.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_checks.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_vector;

namespace {

// The axis along which attach and direct differ most (ties to the lower number), and
// the one along which the target deviates most from the attach-direct line.
void ChooseAxes(tJigPart& part) {
  const tGeoPoint e = part.DirectPoint - part.AttachPoint;
  const double ex = std::fabs(e.X), ey = std::fabs(e.Y), ez = std::fabs(e.Z);
  part.NumberAxis1 = ex >= ey ? (ex < ez ? 3 : 1) : (ey < ez ? 3 : 2);
  tGeoPoint foot;
  PointToLine(part.AttachPoint, part.DirectPoint, part.TargetPoint, foot);
  const tGeoPoint g = part.TargetPoint - foot;
  const double gx = std::fabs(g.X), gy = std::fabs(g.Y), gz = std::fabs(g.Z);
  switch (part.NumberAxis1) {
    case 1: part.NumberAxis2 = gy > gz ? 2 : 3; break;
    case 2: part.NumberAxis2 = gx > gz ? 1 : 3; break;
    default: part.NumberAxis2 = gy > gx ? 1 : 2; break;
  }
  // Both kernels of the major axis run once; with JigTrace on, each lists its angles.
  for (int minor = 1; minor <= 3; ++minor) {
    if (const tJigPairTurns* pair = FindAxisPair(part.NumberAxis1, minor))
      RunAngleKernel(part, *pair, tJigFrame::Static, part.AttachPoint, part.DirectPoint, part.TargetPoint);
  }
}

// Jig points from the distances of the triangle, then the matrices (pair 13 has none
// and goes by its angles). False when the axes or the points define no frame (the
// matrices then stay as they were).
bool CreateJigPoints(tJigPart& part) {
  part.AttachJig = part.DirectJig = part.TargetJig = tGeoPoint{};
  part.TargP_Jig = part.TargetFootJig = part.Cross_Jig = tGeoPoint{};
  const tGeoPoint &A = part.AttachPoint, &D = part.DirectPoint, &T = part.TargetPoint;
  const double L = Distance(A, D);
  double H = 0.0, offset = 0.0, F = 0.0;
  if (!GeoMath::DetermineAarmLength(GeoMath::kJig, true, To3D(A), To3D(D), To3D(T), H, offset, F)) {
    platform::ShowMessage(platform::Lines({"OOP_Jig  CreateJigPoints  ERROR in DetermineAarmLength",
                                           "AttachPoint" + P10(A), "DirectPoint" + P10(D), "TargetPoint" + P10(T)}));
  }
  const int major = part.NumberAxis1, minor = part.NumberAxis2;
  const tJigPairTurns* pair = minor == -2 ? nullptr : FindAxisPair(major, minor);
  if (!pair) {
    const std::string name = ": " + part.Name_of_Part;
    if (major >= 1 && major <= 3) {
      platform::ShowMessage(platform::Lines({"Invalid NumberAxis2 = " + std::to_string(minor),
                                             "NumberAxis1 is " + std::to_string(major) + name,
                                             "OOP_Jig  CreateJigPoints using Coords"}));
    } else {
      platform::ShowMessage(platform::Lines({"Invalid NumberAxis1 " + std::to_string(major),
                                             "NumberAxis2 " + std::to_string(minor) + name,
                                             "OOP_Jig  CreateJigPoints using Coords"}));
    }
    return false;
  }
  const double s = Coord(D, major) >= Coord(A, major) ? 1.0 : -1.0;
  Coord(part.DirectJig, major) = L * s;
  Coord(part.TargetJig, major) = Coord(part.TargetFootJig, major) = F * s;
  // Only a vertical major axis signs the target's distance by its side of the attach
  // point. Pair 13 has no matrix and measures by its angles: its target keeps the side
  // the angles turn it to, so that it measures where its jig point says.
  double s2 = major == 3 && Coord(T, minor) < Coord(A, minor) ? -1.0 : 1.0;
  if (pair->Code == 13)
    s2 = Coord(TurnToJig(*pair, StoredTurns(part, tJigFrame::Static), T - A), minor) < 0.0 ? -1.0 : 1.0;
  Coord(part.TargetJig, minor) = Coord(part.TargP_Jig, minor) = H * s2;
  Coord(part.Cross_Jig, pair->Third) = 1.0;

  if (pair->Code == 13) {
    // No matrix for this pair: the transforms follow the kernel's angles.
    platform::ShowMessage("OOP_Jig  CreateJigPoints NEEDS Matrix13");
    part.HaveStaticCoords = false;
    return SpansFrame(A, D, T, "Matrix13");
  }
  tTransformMatrix jigToBody = part.StaticJig;
  if (!BuildJigMatrix(part, *pair, A, D, T, jigToBody)) return false;
  part.StaticJig = jigToBody;
  Transpose(part.StaticJig, part.StaticBody);
  part.HaveStaticCoords = true;
  VerifyJigToBodyTransform(part, tJigShow::Quiet);
  VerifyBodyToJigTransform(part, tJigShow::Quiet);
  return true;
}

void ApplyOffsetMode(tJigPart& part, int mode) {
  part.OffsetXaxis = part.OffsetY = part.OffsetZ = 0.0;
  auto jig = [&part](const tGeoPoint& body) { return StaticJigOf(part, body).value_or(tGeoPoint{}); };
  switch (mode) {
    case 0: break;
    case 1: part.OffsetXaxis = -jig(part.DirectPoint).X; break;
    case 2: part.OffsetXaxis = -jig(part.TargetPoint).X; break;
    case 3:
      if (part.NumberAxis1 == 1) part.OffsetXaxis = -jig(part.TargetPoint).X;
      if (part.NumberAxis1 == 3) part.OffsetZ = -jig(part.TargetPoint).Z;
      break;
    default: platform::ShowMessage("OOP_Jig  RotateToJig has undefined XoffsetMode=" + std::to_string(mode)); break;
  }
}

// The stored jig points, shifted by the offsets, must be where PointOnJig puts the body points.
void CheckJigPoints(const tJigPart& part, tJigAxes axes, int mode) {
  struct Row {
    const char* label;
    const tGeoPoint& body;
    const tGeoPoint& jig;
  };
  const Row rows[] = {{"AttachJig", part.AttachPoint, part.AttachJig},
                      {"DirectJig", part.DirectPoint, part.DirectJig},
                      {"TargetJig", part.TargetPoint, part.TargetJig}};
  bool differ = false;
  std::string text = platform::Lines({"RotateToJig ERROR with Jig points for " + part.Name_of_Part,
                                      "Zero_Axis1,2= " + std::to_string(axes.Major) + " " + std::to_string(axes.Minor),
                                      "XoffsetMode " + std::to_string(mode) + R10(part.OffsetXaxis)});
  for (const Row& row : rows) {
    const tGeoPoint shifted = row.jig + tGeoPoint{part.OffsetXaxis, 0.0, part.OffsetZ};
    const tGeoPoint verify = StaticJigOf(part, row.body).value_or(kJigPointNotSet) + Offsets(part);
    differ = differ || PointsDiffer(shifted, verify);
    text += platform::kLineBreak + std::string(row.label) + P10(shifted) + platform::kLineBreak + "Verify = " +
            P10(verify);
  }
  if (differ) platform::ShowMessage(text + platform::kLineBreak + "OOP_Jig  RotateToJig");
}

// The three points span a frame: the direct point stands off the attach point and the
// target off their line, each by more than the 0.001 within which jig points are equal.
// Otherwise one message says so (the frame builders would each report their part).
bool RefuseNoFrame(const tJigPart& part, const tGeoPoint& attach, const tGeoPoint& direct, const tGeoPoint& target) {
  const tGeoPoint d = direct - attach, t = target - attach;
  const double length = Length(d);
  const tGeoPoint cross{d.Y * t.Z - d.Z * t.Y, d.Z * t.X - d.X * t.Z, d.X * t.Y - d.Y * t.X};
  if (length > 0.001 && Length(cross) > 0.001 * length) return false;
  platform::ShowMessage(platform::Lines({"OOP_Jig  RotateToJig  ERROR  the points define no frame for " +
                                             part.Name_of_Part,
                                         "AttachPoint" + P10(attach), "DirectPoint" + P10(direct),
                                         "TargetPoint" + P10(target)}));
  return true;
}

}  // namespace

void Init(tJigPart& part, const std::string& name) {
  part.Name_of_Part = name;
  part.Title.clear();
  part.StaticBody.Init();
  part.StaticJig.Init();
  part.DynamicBody.Init();
  part.DynamicJig.Init();
  part.HaveStaticCoords = part.HaveDynamicCoords = false;
  part.JigTrace = part.ListDynamic = false;
  part.Dual.Solved = false;
  part.PreviousError = -9;
  part.SpecialPoint = tGeoPoint{};
  part.SpecialDirection = -9.0;
}

void Done(tJigPart&) {}

void SetTitle(tJigPart& part, const std::string& text) { part.Title = text; }
void SetTrace(tJigPart& part, bool flag) { part.JigTrace = flag; }

bool RotateToJig(tJigPart& part, const tJigTriangle& body, tJigAxes axes, int XoffsetMode) {
  if (RefuseNotANumber(part, "RotateToJig", {body.Attach, body.Direct, body.Target})) return false;
  if (RefuseNoFrame(part, ToGeo(body.Attach), ToGeo(body.Direct), ToGeo(body.Target))) return false;
  // The frame is built on a copy: points that define none leave the part as it was.
  tJigPart work = part;
  work.AttachPoint = ToGeo(body.Attach);
  work.DirectPoint = ToGeo(body.Direct);
  work.TargetPoint = ToGeo(body.Target);
  if (axes.Major == 0) {
    ChooseAxes(work);
  } else {
    work.NumberAxis1 = axes.Major;
    work.NumberAxis2 = axes.Minor;
  }
  if (const tJigPairTurns* pair = FindAxisPair(work.NumberAxis1, work.NumberAxis2)) {
    StoreTurns(work, tJigFrame::Static,
               RunAngleKernel(work, *pair, tJigFrame::Static, work.AttachPoint, work.DirectPoint, work.TargetPoint));
  } else if (work.NumberAxis1 == 1 || work.NumberAxis1 == 2) {
    ShowInvalidCase(work, "OOP_Jig  ");
  } else if (work.NumberAxis1 == 3) {
    ShowInvalidCase(work, "OOP_Jig  RotateToJig  ");
  }
  if (!CreateJigPoints(work)) return false;
  ApplyOffsetMode(work, XoffsetMode);
  CheckJigPoints(work, axes, XoffsetMode);
  part = std::move(work);
  return true;
}

tJigAxes GetAxisNumbers(const tJigPart& part) { return {part.NumberAxis1, part.NumberAxis2}; }

tJigAngles GetAngles(const tJigPart& part) { return {part.Angle1, part.Angle2, part.Angle3}; }

void SetOffsetY(tJigPart& part, double value) {
  if (RefuseNotANumber(part, "SetOffsetY", {value})) return;
  part.OffsetY = value;
}
