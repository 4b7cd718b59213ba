// The moved-body frame: normalising the moved points to the jig distances, the
// alignments and the transforms of the moved body.

#include "jigs/jig_part_dynamic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "jigs/jig_frame_kernel.h"
#include "jigs/jig_part_checks.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_vector;

namespace {

// There is no attach point here because normalising holds it fixed: the other two points are moved
// relative to it.
struct tNormalized {
  tGeoPoint Direct, Target;
};

// The sides of the part's body triangle and of the given one, as VerifyJigPoints compares them.
struct tTriangleSide {
  const char* label;
  double body, check;
};
// In the labels A is the attach, C the direct and B the target point. Only lengths are compared,
// so the given triangle may lie anywhere in space.
std::array<tTriangleSide, 3> TriangleSides(const tJigPart& part, const tGeoPoint& a, const tGeoPoint& d,
                                           const tGeoPoint& t) {
  return {{{"A-C base", Distance(part.AttachPoint, part.DirectPoint), Distance(a, d)},
           {"A-B diag", Distance(part.AttachPoint, part.TargetPoint), Distance(a, t)},
           {"C-B oppo", Distance(part.DirectPoint, part.TargetPoint), Distance(t, d)}}};
}

double LargestSideError(const std::array<tTriangleSide, 3>& sides) {
  double maxError = 0.0;
  for (const tTriangleSide& side : sides) maxError = std::max(maxError, std::fabs(side.body - side.check));
  return maxError;
}

// The moved direct point slid along the moved attach-direct line to the jig distance,
// and the moved target put at the jig distances along and from that line, on its side.
tNormalized NormalizeDynamicToJig(const tJigPart& part, const tGeoPoint& A, const tGeoPoint& D, const tGeoPoint& T) {
  // For example A (0,0,0), D (8,0,0), T (2,3,0) with jig points (0,0,0), (10,0,0), (4,6,0): the
  // direct point becomes (10,0,0), k is 4/8 = 0.5, r is (4,0,0), and the target is r + (6/3) *
  // (0,3,0) = (4,6,0).
  const double dAC = Distance(A, D), dAB = Distance(A, T), dCB = Distance(D, T);
  const double jAC = Distance(part.AttachJig, part.DirectJig);
  tNormalized result{D, T};
  // Attach and direct points that coincide give no direction to slide along and would divide by
  // zero, so the direct point stays as given and k below becomes 0, which puts r on A.
  if (dAC < 0.001) {
    platform::ShowMessage(platform::Lines(
        {"OOP_Jig  NormalizeDynamicToJig  ERROR  DistDirect=zero " + part.Name_of_Part, "Attach = " + P10(A),
         "Direct = " + P10(D), "Dist A-C " + R10(dAC), "Dist A-B " + R10(dAB), "Dist C-B " + R10(dCB),
         "AttachJig" + P10(part.AttachJig), "DirectJig" + P10(part.DirectJig), "DistDirect" + R10(dAC),
         "DistJigDir" + R10(jAC)}));
  } else {
    result.Direct = A + (jAC / dAC) * (D - A);
  }
  tGeoPoint footDyn, footJig;
  const double perpDyn = PointToLine(A, D, T, footDyn);
  const double perpJig = PointToLine(part.AttachJig, part.DirectJig, part.TargetJig, footJig);
  // Along the line: the foot's jig distance from the attach point, negative when the
  // foot lies beyond the attach point, away from the direct point.
  double k = dAC < 0.001 ? 0.0 : Distance(part.AttachJig, footJig) / dAC;
  // With jAC = 10, a foot 2 behind the attach point is 12 from the direct point, so k turns
  // negative; a foot 3 beyond the direct point is only 3 from it and k stays positive.
  if (Distance(part.DirectJig, footJig) > jAC) k = -k;
  const tGeoPoint r = A + k * (D - A);
  // A moved target on the moved line gives no side: it stays on the line, and the
  // frame builder reports that the points span no plane.
  const bool onLine = perpDyn < 0.001;
  // The test for onLine keeps a perpDyn near zero out of the division. The condition below relies
  // on it too: onLine stands before the ratio, so the ratio is not evaluated for such a target.
  result.Target = onLine ? r : r + (perpJig / perpDyn) * (T - footDyn);

  // Checked at every position; the check's texts are made only when it fails.
  if ((PointsDiffer(T, result.Target) || PointsDiffer(A, part.AttachPoint) || onLine ||
       std::fabs(perpJig / perpDyn - 1.0) > 0.001) &&
      LargestSideError(TriangleSides(part, A, result.Direct, result.Target)) > 0.001) {
    std::string text;
    // Called for its own listing of the sides and for the error shown below; the text it fills in
    // is not used here.
    const double maxError = VerifyJigPoints(part, {To3D(A), To3D(result.Direct), To3D(result.Target)}, "Normalize",
                                            tJigShow::Show, text);
    const std::string head = "OOP_Jig  NormalizeDynamicToJig  Re-Jig: " + part.Name_of_Part;
    platform::ShowMessage(platform::Lines(
        {head, "AttachDyn " + P10(A), "DirectDyn " + P10(D), "TargetDyn " + P10(T), "AttachJig " + P10(part.AttachJig),
         "DirectJig " + P10(part.DirectJig), "TargetJig " + P10(part.TargetJig), "TempDirect" + P10(result.Direct),
         "Proportion" + R10(k), "PerpJig, PerpDyn" + R10(perpJig) + R10(perpDyn),
         "NewTarget " + P10(result.Target), "Target - r" + P10(result.Target - r), "MaxError" + R10(maxError)}));
    platform::ShowMessage(platform::Lines(
        {head, "AttachPoint" + P10(part.AttachPoint), "DirectPoint" + P10(part.DirectPoint),
         "TargetPoint" + P10(part.TargetPoint), "AttachDyn  " + P10(A), "DirectDyn  " + P10(D),
         "TargetDyn  " + P10(T), "AttachJig  " + P10(part.AttachJig), "DirectJig  " + P10(part.DirectJig),
         "TargetJig  " + P10(part.TargetJig), "r =        " + P10(r)}));
  }
  return result;
}

// Both alignments: Code is given by AlignJigToDynamic only.
bool Align(tJigPart& part, const tJigTriangle& moved, std::optional<int> code, const std::string& routine) {
  if (RefuseNotANumber(part, routine, {moved.Attach, moved.Direct, moved.Target})) return false;
  // All changes go to a copy that is moved into the part just before each return of true, so a
  // failed alignment leaves the earlier frame, its matrices and PreviousError untouched.
  tJigPart work = part;
  if (code) work.PreviousError = *code;
  work.AttachDynPoint = ToGeo(moved.Attach);
  const tNormalized normalized = NormalizeDynamicToJig(work, work.AttachDynPoint, ToGeo(moved.Direct),
                                                       ToGeo(moved.Target));
  work.DirectDynPoint = normalized.Direct;
  work.TargetDynPoint = normalized.Target;
  // The axes are those chosen for the static frame. The jig points were laid out along them, so
  // the moved body has to be turned by the same pair.
  const tJigPairTurns* pair = FindAxisPair(work.NumberAxis1, work.NumberAxis2);
  if (!pair) {
    if (work.NumberAxis1 == 1 || work.NumberAxis1 == 2) ShowInvalidCase(work, "OOP_Jig  ");
    if (work.NumberAxis1 == 3) ShowInvalidCase(work, "OOP_Jig  " + routine + "  ");
    return false;
  }
  // The turns are stored even when matrices follow, because MountOnDynamicBody tests their sines
  // and cosines before it takes either path.
  StoreTurns(work, tJigFrame::Dynamic,
             RunAngleKernel(work, *pair, tJigFrame::Dynamic, work.AttachDynPoint, work.DirectDynPoint,
                            work.TargetDynPoint));
  if (pair->Major == 3) {
    work.TempDirect = work.DirectDynPoint;
    work.TempTarget2 = work.TargetDynPoint;
  }
  // Pair 13 has no matrix builder, nor has pair 23 on the base alignment: the moved body
  // then follows the dynamic angles.
  const bool base = !code;
  // The base alignment is known by the absence of a code, not by its value: AlignJigToDynamic with
  // Code 0 still counts as having one and builds the matrices for pair 23.
  if (pair->Code == 13 || (base && pair->Code == 23)) {
    if (pair->Code == 13 && !base) platform::ShowMessage("Need Matrix13 at line 3949");
    if (pair->Code == 23) platform::ShowMessage("AlignBaseToDynamic 2/3 needs Coords like AlignJigToDynamic");
    // This path skips BuildJigMatrix, so points that span no frame have to be turned away here.
    if (!SpansFrame(work.AttachDynPoint, work.DirectDynPoint, work.TargetDynPoint, "Matrix" + std::to_string(pair->Code)))
      return false;
    // Matrices left from an earlier alignment would otherwise still be preferred by
    // PointOnJigDynamic and MountOnDynamicBody over the new angles.
    work.HaveDynamicCoords = false;
    part = std::move(work);
    return true;
  }
  tTransformMatrix jigToMoved = work.DynamicJig;
  if (!BuildJigMatrix(work, *pair, work.AttachDynPoint, work.DirectDynPoint, work.TargetDynPoint, jigToMoved))
    return false;
  work.DynamicJig = jigToMoved;
  // The transpose undoes the matrix because it is a pure rotation; the shift by AttachDynPoint is
  // kept out of it and is applied by the two transforms.
  Transpose(work.DynamicJig, work.DynamicBody);
  work.HaveDynamicCoords = true;
  // An empty code does not equal 0, so the base alignment skips the checks. Their results are not
  // used: a failed check lists its points, but the alignment still stands.
  if (code == 0) {
    VerifyJigToBodyDynTransf(work, tJigShow::Quiet);
    VerifyBodyToJigDynTransf(work, tJigShow::Quiet);
  }
  part = std::move(work);
  return true;
}

}  // namespace

bool AlignJigToDynamic(tJigPart& part, const tJigTriangle& moved, int Code) {
  return Align(part, moved, Code, "AlignJigToDynamic");
}

// Without a code PreviousError keeps its earlier value.
bool AlignBaseToDynamic(tJigPart& part, const tJigTriangle& moved) {
  return Align(part, moved, std::nullopt, "AlignBaseToDynamic");
}

t3Dpoint PointOnJigDynamic(const tJigPart& part, const t3Dpoint& bodyPoint) {
  if (RefuseNotANumber(part, "PointOnJigDynamic", {bodyPoint})) return NotSet(bodyPoint.ID);
  const tJigPairTurns* pair = FindAxisPair(part.NumberAxis1, part.NumberAxis2);
  if (!pair) ShowInvalidCase(part, "OOP_Jig  PointOnJigDynamic  ");
  const tGeoPoint relative = ToGeo(bodyPoint) - part.AttachDynPoint;
  // The attach point shows the difference between the paths: its relative vector is zero, so the
  // matrices give the jig origin while the angles give Offsets(part).
  if (part.HaveDynamicCoords) return To3D(Apply(part.DynamicBody, relative), bodyPoint.ID);
  if (!pair) return NotSet(bodyPoint.ID);
  return To3D(TurnToJig(*pair, StoredTurns(part, tJigFrame::Dynamic), relative) + Offsets(part), bodyPoint.ID);
}

t3Dpoint MountOnDynamicBody(const tJigPart& part, const t3Dpoint& jigPoint) {
  if (RefuseNotANumber(part, "MountOnDynamicBody", {jigPoint})) return NotSet(jigPoint.ID);
  const tJigTurns turns = StoredTurns(part, tJigFrame::Dynamic);
  // Sines and cosines that are not of one angle mean the moved body was never aligned.
  // The message's text is built only then: this runs for every point of every position.
  double roots[3];
  bool undefined = false;
  for (int i = 0; i < 3; ++i) {
    // The squares of the sine and cosine of one angle add up to 1: 0.6 and 0.8 give a root of 1,
    // while a turn left at zeros gives 0 and is reported.
    roots[i] = std::sqrt(turns[i].Sin * turns[i].Sin + turns[i].Cos * turns[i].Cos);
    undefined = undefined || std::fabs(roots[i] - 1.0) > 0.001;
  }
  if (undefined) {
    std::string problem = "MountOnDynamicBody PROBLEM " + part.Name_of_Part;
    for (int i = 0; i < 3; ++i)
      problem += platform::kLineBreak + ("Verify" + std::to_string(i + 1)) + R10(roots[i]) + R10(turns[i].Sin) +
                 R10(turns[i].Cos);
    platform::ShowMessage(problem + platform::kLineBreak + "probably an undefined object" + platform::kLineBreak +
                          "OOP_Jig");
  }

  const tJigPairTurns* pair = FindAxisPair(part.NumberAxis1, part.NumberAxis2);
  if (!pair) ShowInvalidCase(part, "OOP_Jig  MountOnDynamicBody  ");
  // The angle path, undone one turn at a time for the listing.
  tGeoPoint steps[4];
  // PointOnJigDynamic adds the offsets last, so the way back has to take them off first.
  steps[3] = ToGeo(jigPoint) - Offsets(part);
  // The turns are undone from the third to the first, the reverse of the way to the jig; turns
  // about different axes do not commute, so another order would end at another point.
  for (int i = 2; i >= 0; --i) {
    tJigTurns one{};
    // Filling all three with a zero turn (sine 0, cosine 1) and then setting one makes TurnToBody
    // undo just that turn, which leaves every intermediate point in steps.
    one.fill({0.0, 0.0, 1.0});
    one[i] = turns[i];
    // Without a valid pair the point is passed on unchanged, so the listing still has defined
    // values; the result is then refused further down unless matrices exist.
    steps[i] = pair ? TurnToBody(*pair, one, steps[i + 1]) : steps[i + 1];
  }
  const tGeoPoint anglePath = steps[0] + part.AttachDynPoint;
  // The listing shows the angle path even when the matrices give the result. As only the angle
  // path takes off the offsets, the listed BodyPoint can differ from the returned point when they
  // are not zero.
  if (part.ListDynamic) {
    std::string text = "OOP_Jig  MountOnDynamicBody  NumberAxis1 = " + std::to_string(part.NumberAxis1) +
                       "  NumberAxis1 = " + std::to_string(part.NumberAxis2);
    auto line = [&text](const std::string& s) { text += platform::kLineBreak + s; };
    line("JigPoint " + P10(ToGeo(jigPoint)));
    for (int i = 2; i >= 0; --i) {
      const std::string n = std::to_string(i + 1);
      line("X" + n + ",Y" + n + ",Z" + n + " " + P10(steps[i + 1]));
      line("DynAngle" + n + R10(turns[i].Angle) + "  degrees");
      line("Sin" + n + ",Cos" + n + R10(turns[i].Sin) + R10(turns[i].Cos));
    }
    line("X0,Y0,Z0 " + P10(steps[0]));
    line("BodyPoint" + P10(anglePath));
    platform::ShowMessage(text);
  }
  if (part.HaveDynamicCoords) return To3D(Apply(part.DynamicJig, ToGeo(jigPoint)) + part.AttachDynPoint, jigPoint.ID);
  // This comes after the matrix path, so bad turns or an invalid pair block only a result that
  // would be made from the angles.
  if (!pair || undefined) return NotSet(jigPoint.ID);
  return To3D(anglePath, jigPoint.ID);
}

// Gives back the normalised points, not the ones handed to the alignment. AttachJig is the jig
// origin, so with matrices case 0 returns AttachDynPoint itself.
t3Dpoint MountOnDynamic(const tJigPart& part, int Which) {
  switch (Which) {
    case 0: return MountOnDynamicBody(part, To3D(part.AttachJig));
    case 1: return MountOnDynamicBody(part, To3D(part.DirectJig));
    case 2: return MountOnDynamicBody(part, To3D(part.TargetJig));
    default:
      platform::ShowMessage("OOP_Jig  MountOnDynamic( " + std::to_string(Which) + " is not defined");
      return NotSet(0);
  }
}

// Sides of 10, 8 and 6 against 10, 8.002 and 5.9995 return 0.002 and are listed with Show. Since
// only lengths count, a triangle that is shifted, turned or mirrored returns 0 up to rounding.
double VerifyJigPoints(const tJigPart& part, const tJigTriangle& given, const std::string& Label, tJigShow show,
                       std::string& Text) {
  const tGeoPoint a = ToGeo(given.Attach), d = ToGeo(given.Direct), t = ToGeo(given.Target);
  const std::array<tTriangleSide, 3> sides = TriangleSides(part, a, d, t);
  const double maxError = LargestSideError(sides);
  if (show == tJigShow::Show && maxError > 0.001) {
    std::string text = platform::Lines(
        {"OOP_Jig  VerifyJigPoints  " + part.Name_of_Part, "--------  Original Body points  ----",
         "Attach A" + P15(part.AttachPoint), "Direct C" + P15(part.DirectPoint), "Target B" + P15(part.TargetPoint),
         "--------  Verify Body points  ------", "VerifyA " + P15(a), "VerifyC " + P15(d), "VerifyB " + P15(t),
         "--------  Check distance  ------"});
    for (const tTriangleSide& side : sides)
      text += std::string(platform::kLineBreak) + side.label + R15(side.body) + R15(side.check) + R15(side.body - side.check);
    platform::ShowMessage(text + platform::kLineBreak + "Max Error" + R15(maxError));
  }
  // Text is filled on every call, also when the sides agree or nothing is shown.
  Text = "OOP_Jig  VerifyJigPoints  " + part.Name_of_Part + "  MaxError" + R15(maxError) + " " + Label;
  return maxError;
}
