/*
 * Checks how a three-point jig part is turned between its jig, its static place on the body and
 * its moved place, and draws the outcome. ShowMatrices comes first: it fills the report lines, the
 * solve candidates, a starting angle when there is a solution, and the matrices EulerJig and
 * EulerDyn. RotatePart then applies the trial angle to those matrices and refreshes the turned
 * points, the error and the cube, so it has to run again after SetEulerAngle or a change of the
 * cube settings. The text and draw functions read the results from the shared tEulerAnalysis
 * without changing it.
 */
#include "analyses/bars/euler_angles.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "analyses/bars/bar_points.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_drawing_style.h"
#include "jigs/jig_part_rotations.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

namespace bars {
namespace {

using namespace jig_drawing;

t3Dpoint Of(const tGeoPoint& p) { return jig_vector::To3D(p); }
t3Dpoint Of(const tCoordVector& p) { return {p.X, p.Y, p.Z, 0}; }
tCoordVector C(const t3Dpoint& p) { return jig_vector::ToCoord(jig_vector::ToGeo(p)); }

// Origin + M x P.
t3Dpoint Carry(const tTransformMatrix& M, const t3Dpoint& origin, const t3Dpoint& P) {
  // P is turned about zero first and moved by the origin afterwards, so it counts from the jig's
  // zero.
  tCoordVector out;
  TransformPoint(M, C(origin), C(P), out);
  return Of(out);
}
// M^T x (P - origin): a body point back on the jig.
t3Dpoint Back(const tTransformMatrix& MT, const t3Dpoint& origin, const t3Dpoint& P) {
  // The origin comes off before the turn. For a rotation the transpose is the inverse, so this
  // undoes Carry when MT belongs to the same M and the origin is the same.
  tCoordVector out;
  TransformDifference(MT, C(origin), C(P), out);
  return Of(out);
}

t3Dpoint CrossPoint(const t3Dpoint& attach, const t3Dpoint& direct, const t3Dpoint& target, const std::string& label,
                    double* magnitude = nullptr) {
  double m = 0.0;
  tCoordVector out;
  CrossProduct(C(attach), C(direct), C(target), 1.0, label, m, out);
  if (magnitude) *magnitude = m;
  return Of(out);
}

// The turn about the major axis by the axis pair; false for a pair that has none.
bool PairRotation(int major, int minor, double degrees, tTransformMatrix& M) {
  // The two digits name the pair: major 1 with minor 2 is case 12. The other minor axis reverses
  // the sense of the turn, as in 12 against 13. An unknown pair leaves M as it was.
  switch (major * 10 + minor) {
    case 12: M.SetRotationX(degrees); return true;
    case 13: M.SetRotationXInverse(degrees); return true;
    case 21: M.SetRotationY(degrees); return true;
    case 23: M.SetRotationYInverse(degrees); return true;
    case 31: M.SetRotationZ(degrees); return true;
    case 32: M.SetRotationZInverse(degrees); return true;
    default: return false;
  }
}

// Adds or takes off one turn at most, which is enough for input from -540 to 540: 190 becomes
// -170. Both -180 and 180 pass unchanged.
double Wrapped(double degrees) {
  if (degrees > 180.0) return degrees - 360.0;
  if (degrees < -180.0) return degrees + 360.0;
  return degrees;
}

struct tBox {
  t3Dpoint Centre;
  double SpanY = 0.0, SpanZ = 0.0, Largest = 0.0;
};
// The list must hold at least one point, since the first seeds both corners. The factor 1.1 leaves
// a margin: a Y range of 100 gives a SpanY of 110.
tBox BoxOf(std::initializer_list<t3Dpoint> points) {
  t3Dpoint lo = *points.begin(), hi = lo;
  for (const t3Dpoint& p : points) WidenBox(lo, hi, p);
  tBox box;
  box.Centre = {(lo.X + hi.X) / 2, (lo.Y + hi.Y) / 2, (lo.Z + hi.Z) / 2, 0};
  // A part lying flat along an axis still gets a scale.
  box.SpanY = std::max(1.1 * (hi.Y - lo.Y), 0.001);
  box.SpanZ = std::max(1.1 * (hi.Z - lo.Z), 0.001);
  // X needs no floor of its own, because the two spans already keep Largest at 0.001 or more.
  box.Largest = std::max({box.SpanY, box.SpanZ, 1.1 * (hi.X - lo.X)});
  return box;
}

const char* const kCandidateNames[] = {"1++", "2--", "3++", "4--"};
// Four edges along X, four along Y, then four along Z, by the corner numbers of CubeCorners. The
// two ends of an edge differ in one bit of their number: 1 for X, 2 for Y, 4 for Z.
constexpr int kCubeEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                   {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

std::string Shown(const char* caption, const tTransformMatrix& M) {
  return std::string("Show ") + caption + " matrix\r\n" + ToText(M);
}
std::string Checked(const char* caption, const tTransformMatrix& M, bool detailed) {
  return std::string("Verify ") + caption + " matrix\r\n" + Verify(M, detailed);
}

}  // namespace

// The bits of the index choose the signs: corner 0 is (q, -q, q), corner 5 is (-q, -q, -q) and
// corner 6 is (q, q, -q). The fourth value carries the index. kCubeEdges and the corner labels
// rely on this order.
std::array<t3Dpoint, 8> CubeCorners(double q) {
  std::array<t3Dpoint, 8> corners{};
  for (int i = 0; i < 8; ++i)
    corners[static_cast<std::size_t>(i)] = {i % 2 == 1 ? -q : q, i % 4 <= 1 ? -q : q, i > 3 ? -q : q, i};
  return corners;
}

void ShowMatrices(tEulerAnalysis& e) {
  tJigPart& part = e.Part;
  std::vector<std::string>& out = e.Lines;
  // Starts the report afresh, so that a repeated call replaces the lines instead of adding to
  // them.
  out.clear();
  // Adds one line to the report. The out.back() additions further down extend the line that point
  // has just added, so each must stay directly behind its call.
  const auto point = [&out](const std::string& caption, const t3Dpoint& p) { out.push_back(caption + VectorToText10(p)); };
  const t3Dpoint attach = Of(part.AttachPoint), direct = Of(part.DirectPoint), target = Of(part.TargetPoint);
  const t3Dpoint jigAttach = Of(part.AttachJig), jigDirect = Of(part.DirectJig), jigTarget = Of(part.TargetJig);
  const t3Dpoint dynAttach = Of(part.AttachDynPoint), dynDirect = Of(part.DirectDynPoint);
  const t3Dpoint dynTarget = Of(part.TargetDynPoint);

  out.push_back("Axis: Major/1 is " + std::to_string(part.NumberAxis1) + "  Minor/2 is " +
                std::to_string(part.NumberAxis2));
  point("Original Attach Body", attach);
  point("Original Direct Body", direct);
  point("Original Target Body", target);
  point("Attach in plane Targ", Of(part.TempTarget));
  point("Attach perp to plane", Of(part.AttachCross));
  point("Attach Cross Product", Of(part.AttachCross2));
  point("Original Attach Jig ", jigAttach);
  point("Original Direct Jig ", jigDirect);
  point("Original Target Jig ", jigTarget);
  point("Dynamic Attach Body", dynAttach);
  point("Dynamic Direct Body", dynDirect);
  point("Dynamic Target Body", dynTarget);

  const tJigDualSolve dual = GetDualSolveDetails(part);
  // The order must match angles, since PickCode indexes both, and kCandidateNames, which labels
  // the same four in the jig view.
  e.Candidates = {Of(dual.JigPlusJ), Of(dual.JigMinusJ), Of(dual.JigPlusK), Of(dual.JigMinusK)};
  const double angles[4] = {dual.AnglePlusJ, dual.AngleMinusJ, dual.AnglePlusK, dual.AngleMinusK};
  const char* const solves[4] = {"Dyn Solve1pos Jig", "Dyn Solve1neg Jig", "Dyn Solve3pos Jig", "Dyn Solve3neg Jig"};
  for (int i = 0; i < 4; ++i) point(solves[i], e.Candidates[static_cast<std::size_t>(i)]), out.back() += R10(angles[i]);
  point("Dyn Reference Jig", Of(dual.JigRefer));
  out.back() += "  Direction " + R10(GetSpecialDirection(part));
  point("Static refer  Jig", SpecialPointOnJig(part));
  point("Special Point Jig", SpecialPointOnJigDynamic(part));
  point("Special", GetSpecialPoint(part));
  out.push_back("Direction" + R10(part.SpecialDirection));
  out.push_back(dual.Text1);
  out.push_back(dual.Text3);
  out.push_back(dual.PickText + "  " + std::to_string(dual.PickCode));
  e.Refer = Of(part.ReferPt);
  e.JigRefer = Of(dual.JigRefer);
  e.SolvedTarget = Of(dual.ChosenBody);
  e.SolvedJigTarget = Of(dual.ChosenJig);
  e.Distance = part.RotateDist;

  // A part never turned to a point has no case to start from. The two-point solve
  // measures its angle in the sense of the target's side of the minor axis, while the
  // trial turn is a fixed rotation about the major axis: a target on the negative side
  // (the right upright's tie-rod arm, for one) would start at the mirror of the solution.
  // The sense that puts the turned target on the chosen candidate is taken.
  if (dual.Solved && dual.PickCode >= 0 && dual.PickCode <= 3) {
    const double found = angles[dual.PickCode];
    const t3Dpoint candidate = e.Candidates[static_cast<std::size_t>(dual.PickCode)];
    // How far the jig target lands from the chosen candidate after a trial turn about the jig's
    // zero.
    const auto miss = [&](double degrees) {
      tTransformMatrix turn;
      // For an axis pair without a rotation both senses miss by 0, and the angle found keeps its
      // sign.
      if (!PairRotation(part.NumberAxis1, part.NumberAxis2, degrees, turn)) return 0.0;
      return GeoMath::PointDistance(Carry(turn, {}, Of(part.TargetJig)), candidate);
    };
    // With 30 found, misses of 80 at 30 and 0 at -30 select -30. The 1e-9 keeps rounding from
    // flipping the sign on a tie, as at 0 degrees, where both senses are the same turn.
    e.Angle = Wrapped(miss(-found) < miss(found) - 1e-9 ? -found : found);
  }

  e.EulerJig = part.StaticJig;
  Transpose(e.EulerJig, e.EulerJigT);
  // Carries the jig triangle out to the body and, with the transpose, the body triangle back to
  // the jig, so that the lines can be compared with the originals printed earlier. JigAttach comes
  // out as zero because attach serves as its own origin.
  e.BodyAttach = Carry(e.EulerJig, attach, jigAttach);
  e.BodyDirect = Carry(e.EulerJig, attach, jigDirect);
  e.BodyTarget = Carry(e.EulerJig, attach, jigTarget);
  e.JigAttach = Back(e.EulerJigT, attach, attach);
  e.JigDirect = Back(e.EulerJigT, attach, direct);
  e.JigTarget = Back(e.EulerJigT, attach, target);
  point("Body Attach", e.BodyAttach);
  point("Body Direct", e.BodyDirect);
  point("Body Target", e.BodyTarget);
  point("Jig Attach", e.JigAttach);
  point("Jig Direct", e.JigDirect);
  point("Jig Target", e.JigTarget);
  // A rotation times its transpose is the unit matrix, so a departure from that in ProductTexts
  // shows that EulerJig is not a pure rotation.
  Multiply(e.EulerJig, e.EulerJigT, e.EulerVerify);

  GeoMath::GetPerpendicularToPlane(dynAttach, dynDirect, dynTarget, dynAttach, e.DynPerp.X, e.DynPerp.Y, e.DynPerp.Z);
  point("Attach perp to plane", e.DynPerp);
  // P may lie anywhere on the line through the moved target along the major axis; the
  // target itself keeps the cross product defined whenever the moved body is.
  e.DynP = dynTarget;
  e.DynCross = CrossPoint(dynAttach, dynDirect, e.DynP, "EulerAngle2", &e.DynCrossMagnitude);
  point("Attach Cross Product", e.DynCross);
  out.back() += R15(e.DynCrossMagnitude);

  // The moved body hangs from its own attach point: for a part whose attach point moves
  // (the upright) the static one would shift the whole moved triangle.
  e.EulerDyn = part.DynamicJig;
  e.DynAttach = Carry(e.EulerDyn, dynAttach, jigAttach);
  e.DynDirect = Carry(e.EulerDyn, dynAttach, jigDirect);
  e.DynTarget = Carry(e.EulerDyn, dynAttach, jigTarget);
}

bool SetEulerAngle(tEulerAnalysis& e, double degrees) {
  // The negated range refuses NaN as well. Of -180 and 180, which are the same turn, just 180 is
  // accepted. A refused value leaves the old angle in place.
  if (!(degrees > -180.0 && degrees <= 180.0)) return false;
  e.Angle = degrees;
  return true;
}

void RotatePart(tEulerAnalysis& e) {
  const tJigPart& part = e.Part;
  PairRotation(part.NumberAxis1, part.NumberAxis2, e.Angle, e.EulerRotate);
  // The same turn taken backwards, for undoing the trial angle on the moved part below.
  PairRotation(part.NumberAxis1, part.NumberAxis2, -e.Angle, e.EulerRotateBack);
  const t3Dpoint attach = Of(part.AttachPoint), direct = Of(part.DirectPoint);
  const t3Dpoint jigTarget = Of(part.TargetJig), origin{};
  e.RotatedJigTarget = Carry(e.EulerRotate, origin, jigTarget);
  // Read from the right: a jig point is turned about the jig's major axis first and carried to the
  // body by EulerJig afterwards. Swapping the factors would turn it about the body's axis instead.
  Multiply(e.EulerJig, e.EulerRotate, e.EulerProduct);
  e.RotatedTarget = Carry(e.EulerProduct, attach, jigTarget);
  // Takes the trial angle out of the moved position. If EulerDyn equals EulerJig times
  // EulerRotate, the two turns cancel and EulerJig is left, so the target is seen from the moved
  // attach point in its static direction.
  Multiply(e.EulerDyn, e.EulerRotateBack, e.EulerDynamic);
  e.RotatedDynTarget = Carry(e.EulerDynamic, Of(part.AttachDynPoint), jigTarget);

  e.RotatedCross = CrossPoint(e.RotatedTarget, attach, direct, "Limits Rotate");
  // Positive when the turned target lies further from Refer than its cross point does: 120 against
  // 100 gives 20. DrawEulerJig prints the sign, with zero as pos.
  e.Direction = GeoMath::PointDistance(e.Refer, e.RotatedTarget) - GeoMath::PointDistance(e.Refer, e.RotatedCross);
  e.RotatedJigCross = CrossPoint(e.RotatedJigTarget, Of(part.AttachJig), Of(part.DirectJig), "Limits Rotate");

  // A length from the turned target to the reference point, to be held against Distance and not
  // against zero. For a Distance of 250, an Error of 249.97 counts as a solution and 249.90 does
  // not.
  e.Error = GeoMath::PointDistance(e.RotatedJigTarget, e.JigRefer);
  e.Solution = std::fabs(e.Error - e.Distance) < 0.05;
  e.RotationText = VectorToText10(e.RotatedJigTarget) + "  " + VectorToText10(e.RotatedTarget) + "  Error" +
                   R10(e.Error) + R10(e.Distance);

  // With Cube off the corners fall together at the jig's zero. CubeJig stays unturned, while
  // CubeBody takes the trial turn through EulerProduct.
  e.CubeJig = CubeCorners(e.Cube ? e.CubeHalf : 0.0);
  for (std::size_t i = 0; i < 8; ++i) e.CubeBody[i] = Carry(e.EulerProduct, attach, e.CubeJig[i]);
}

std::vector<std::string> DebugTexts(const tEulerAnalysis& e) {
  return {Shown("EulerJig", e.EulerJig), Checked("EulerJig", e.EulerJig, false)};
}

std::vector<std::string> ProductTexts(const tEulerAnalysis& e) {
  return {Shown("EulerVerify", e.EulerVerify), Checked("EulerVerify", e.EulerVerify, false)};
}

// Needs RotatePart to have run, since the rotation, product and dynamic matrices are made there.
// The EulerJig texts come first because the later matrices are built on that one or compared with
// it.
std::vector<std::string> RotateTexts(const tEulerAnalysis& e) {
  std::vector<std::string> boxes = DebugTexts(e);
  const std::string angle = R10(e.Angle);
  boxes.push_back("Show EulerRotate matrix" + angle + "\r\n" + ToText(e.EulerRotate));
  boxes.push_back("Verify EulerRotate matrix" + angle + "\r\n" + Verify(e.EulerRotate, false));
  boxes.push_back(Shown("EulerProduct", e.EulerProduct));
  boxes.push_back(Checked("EulerProduct", e.EulerProduct, true));
  boxes.push_back("Show EulerDyn dynamic matrix\r\n" + ToText(e.EulerDyn) + "\r\n" +
                  "DirectDynamicPoint from Normailze" + VectorToText10(e.Part.DirectDynPoint) + "\r\n" +
                  "TargetDynamicPoint from Normaiize" + VectorToText10(e.Part.TargetDynPoint));
  boxes.push_back(Checked("EulerDyn dynamic", e.EulerDyn, true));
  boxes.push_back(Shown("EulerDynamic", e.EulerDynamic));
  boxes.push_back(Checked("EulerDynamic", e.EulerDynamic, true));
  return boxes;
}

void DrawEulerBody(const tEulerAnalysis& e, tViewingUnit& v, platform::Canvas& c) {
  const tJigPart& part = e.Part;
  const t3Dpoint attach = Of(part.AttachPoint), direct = Of(part.DirectPoint), target = Of(part.TargetPoint);
  const tBox box = BoxOf({attach, direct, target, e.RotatedTarget, Of(part.TempTarget), Of(part.AttachCross),
                          e.DynAttach, e.DynDirect, e.DynTarget, e.RotatedDynTarget, e.SolvedTarget, e.Refer});
  // The view turns about the centre of the box, and the same point goes into X0, Y0 and Z0 below,
  // so the part stays in the middle at different view angles.
  v.SetView(box.Centre, e.Elevation, e.Rotation, e.Spin);
  tViewLayout layout;
  layout.Caption = "Body";
  layout.X0 = box.Centre.X, layout.Y0 = box.Centre.Y, layout.Z0 = box.Centre.Z;
  // Any turn of the view must still fit: both spans take the largest side of the box.
  layout.SpanWidth = layout.SpanHeight = box.Largest;
  layout.ScalePercent = e.Multiple;
  layout.Area = {0, 0, c.Width(), c.Height()};
  SetPen(c, kBlack, 1);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  c.Rectangle({0, 0, c.Width(), c.Height()});
  v.SetRearScales(layout, c);
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { v.DrawLine(a, b, c); };

  // The comma runs SetPen before the lines behind it, so each statement draws with its own pen.
  // Black is the static body, red the trial turn, blue the moved body, lime the moved target with
  // the angle taken out, and green joins the solved target to its reference point.
  SetPen(c, kBlack, 3), line(attach, direct), line(direct, target), line(target, attach);
  SetPen(c, kBlack, 1);
  for (const tGeoPoint& p : {part.TempTarget, part.AttachCross, part.AttachCross2}) line(attach, Of(p));
  SetPen(c, kRed, 3), line(attach, e.RotatedTarget), line(direct, e.RotatedTarget), line(e.RotatedTarget, e.RotatedCross);
  SetPen(c, kBlue, 3), line(e.DynAttach, e.DynDirect), line(e.DynDirect, e.DynTarget), line(e.DynTarget, e.DynAttach);
  SetPen(c, kBlue, 1), line(e.DynAttach, e.DynPerp), line(e.DynAttach, e.DynCross), line(e.DynAttach, e.DynP);
  SetPen(c, kLime, 3), line(e.DynAttach, e.RotatedDynTarget), line(e.DynDirect, e.RotatedDynTarget);
  SetPen(c, kGreen, 1), line(e.SolvedTarget, e.Refer);
  SetPen(c, kBlack, 1);
  v.DrawText(e.SolvedTarget, 5, "Target", c);
  v.DrawText(e.Refer, 5, "Refer", c);
  v.DrawText(GetSpecialPoint(part), 5, "Special", c);
  if (e.Cube) {
    SetPen(c, kFuchsia, 1, platform::PenStyle::Dot);
    for (const auto& edge : kCubeEdges)
      line(e.CubeBody[static_cast<std::size_t>(edge[0])], e.CubeBody[static_cast<std::size_t>(edge[1])]);
    for (std::size_t i = 0; i < 8; ++i) v.DrawText(e.CubeBody[i], 3, std::to_string(i), c);
  }
  SetPen(c, kBlack, 1);
  const int h = std::max(c.TextHeight("X"), 1);
  c.TextOut(2, c.Height() - 2 * h - 4, "Target-to-Refer");
  c.TextOut(2, c.Height() - h - 2, "Length" + R10(GeoMath::PointDistance(e.SolvedTarget, e.Refer)));
  EndPens(c);
}

void DrawEulerJig(const tEulerAnalysis& e, tDrawingUnit& u, platform::Canvas& c) {
  const tJigPart& part = e.Part;
  const tBox box = BoxOf({e.JigAttach, e.JigDirect, e.JigTarget, e.RotatedJigTarget, e.SolvedJigTarget, e.JigRefer});
  tViewLayout layout;
  layout.Caption = "Jig";
  layout.Area = {0, 0, c.Width(), c.Height()};
  layout.LeftPercent = 60;
  layout.ScalePercent = e.Multiple;
  layout.SpanWidth = box.SpanY, layout.SpanHeight = box.SpanZ;
  layout.X0 = box.Centre.X, layout.Y0 = box.Centre.Y, layout.Z0 = box.Centre.Z;
  SetPen(c, kBlack, 1);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  c.Rectangle({0, 0, c.Width(), c.Height()});
  // Set before the views are defined, so that the unit already has this canvas's text height when
  // it lays them out.
  u.TextHeight = c.TextHeight("X");
  u.DefineFourViews(layout, c);

  // Runs once for the four views and once for the magnified one, which keeps the labels of both
  // the same.
  const auto labels = [&](bool mag) {
    const auto label = [&](const t3Dpoint& p, int size, const std::string& text) {
      if (mag) u.DrawMagPointLabel(p, size, text, c);
      else u.DrawPointLabel(p, size, text, c);
    };
    SetPen(c, kBlack, 1);
    label(e.SolvedJigTarget, 5, "Target");
    label(e.JigRefer, 5, "Refer");
    label(SpecialPointOnJig(part), 5, "Special");
    for (std::size_t i = 0; i < 4; ++i) label(e.Candidates[i], 3, kCandidateNames[i]);
  };
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { u.DrawLine3D(a, b, c); };
  // Black is the body triangle brought back to the jig; the red lines after it show the target at
  // the trial angle, so a turn of 0 leaves the two targets together when the matrix fits the part.
  SetPen(c, kBlack, 3), line(e.JigAttach, e.JigDirect), line(e.JigDirect, e.JigTarget), line(e.JigTarget, e.JigAttach);
  SetPen(c, kRed, 1);
  line(Of(part.AttachJig), e.RotatedJigTarget), line(e.JigDirect, e.RotatedJigTarget);
  line(e.RotatedJigTarget, e.RotatedJigCross);
  SetPen(c, kGreen, 1), line(e.SolvedJigTarget, e.JigRefer);
  labels(false);
  if (e.Cube) {
    SetPen(c, kBlack, 1, platform::PenStyle::Dot);
    for (const auto& edge : kCubeEdges)
      line(e.CubeJig[static_cast<std::size_t>(edge[0])], e.CubeJig[static_cast<std::size_t>(edge[1])]);
  }

  // The two-solution candidates magnified, over their own box.
  const tBox dual = BoxOf({e.SolvedJigTarget, e.JigRefer, e.Candidates[0], e.Candidates[1], e.Candidates[2],
                           e.Candidates[3]});
  // The copy keeps the area and the per cent. Centre and spans are replaced by those of the
  // candidates, the solved target and the reference point, so the rest of the part does not hold
  // the scale down.
  tViewLayout mag = layout;
  mag.Caption = "Dual";
  mag.SpanWidth = dual.SpanY, mag.SpanHeight = dual.SpanZ;
  mag.X0 = dual.Centre.X, mag.Y0 = dual.Centre.Y, mag.Z0 = dual.Centre.Z;
  u.DefineMagView(mag, c);
  // The fill has to come before the magnified line and labels, or it would cover them.
  u.FillMagBox(platform::ColorFromValue(0x00FFFF), c);
  SetPen(c, kGreen, 1), u.DrawMagLinePoints(e.SolvedJigTarget, e.JigRefer, c);
  labels(true);

  SetPen(c, kBlack, 1);
  c.TextOut(2, 22, "Rotate Direction");
  c.TextOut(2, 42, R10(e.Direction) + (e.Direction >= 0.0 ? " pos" : " neg"));
  EndPens(c);
}

}  // namespace bars
