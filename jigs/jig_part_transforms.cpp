// The transforms of the static frame: body to jig and back, jig directions, jig points
// carried by given angles, and the half-turn match of a part on its jig.

#include <cmath>

#include "jigs/jig_frame_kernel.h"
#include "jigs/jig_part.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_vector;

namespace {

// Reports an axis pair outside the table; the transforms still use a matrix when set.
void CheckAxisPair(const tJigPart& part, const std::string& routine) {
  // The report does not stop the caller: the transform goes on after it, and its result alone
  // tells whether a point could be computed.
  if (!FindAxisPair(part.NumberAxis1, part.NumberAxis2)) ShowInvalidCase(part, "OOP_Jig  " + routine + "  ");
}

}  // namespace

// Either source is enough: coordinates stored for the static frame, or an axis pair found in the
// table, whose turns can then be used.
bool HasStaticFrame(const tJigPart& part) {
  return part.HaveStaticCoords || FindAxisPair(part.NumberAxis1, part.NumberAxis2) != nullptr;
}

// Undone by MountOnBody: the offsets are added here after the turn onto the jig and taken off
// there before the turn back. The ID of the point is carried through, also onto the not-set
// result.
t3Dpoint PointOnJig(const tJigPart& part, const t3Dpoint& bodyPoint) {
  if (RefuseNotANumber(part, "PointOnJig", {bodyPoint})) return NotSet(bodyPoint.ID);
  CheckAxisPair(part, "PointOnJig");
  const auto jig = StaticJigOf(part, ToGeo(bodyPoint));
  return jig ? To3D(*jig + Offsets(part), bodyPoint.ID) : NotSet(bodyPoint.ID);
}

t3Dpoint MountOnBody(const tJigPart& part, const t3Dpoint& jigPoint) {
  if (RefuseNotANumber(part, "MountOnBody", {jigPoint})) return NotSet(jigPoint.ID);
  CheckAxisPair(part, "MountOnBody");
  // The offsets are measured along the jig's axes, so they come off before the turn. With an X
  // offset of 2, a jig point at X = 10 enters the turn at X = 8.
  const auto body = StaticBodyOf(part, ToGeo(jigPoint) - Offsets(part));
  return body ? To3D(*body, jigPoint.ID) : NotSet(jigPoint.ID);
}

// A direction has no place, so neither offsets nor an origin enter and only the turns act. These
// come from the table's pair, so unlike the point transforms this one ends when the pair is not
// found.
t3Dpoint VectorToBody(const tJigPart& part, const t3Dpoint& jigVector) {
  if (RefuseNotANumber(part, "VectorToBody", {jigVector})) return NotSet(jigVector.ID);
  const tJigPairTurns* pair = FindAxisPair(part.NumberAxis1, part.NumberAxis2);
  if (!pair) {
    ShowInvalidCase(part, "OOP_Jig  VectorToBody  ");
    return NotSet(jigVector.ID);
  }
  return To3D(TurnToBody(*pair, StoredTurns(part, tJigFrame::Static), ToGeo(jigVector)), jigVector.ID);
}

// Takes a jig point to the body by turns made from the given angles, then shifts it by origin. The
// part's own offsets are not used; Xoffset takes their place along the jig's X.
t3Dpoint AttachToBody(const tJigPart& part, const t3Dpoint& jigPoint, const t3Dpoint& origin,
                      const tJigAngles& angles, double Xoffset) {
  if (RefuseNotANumber(part, "AttachToBody", {jigPoint, origin}) ||
      RefuseNotANumber(part, "AttachToBody", {angles.Angle1, angles.Angle2, angles.Angle3, Xoffset}))
    return NotSet(jigPoint.ID);
  tJigTurns turns{TurnOfAngle(angles.Angle1), TurnOfAngle(angles.Angle2), TurnOfAngle(angles.Angle3)};
  // Each major axis carries back by the inverse of one pair, whatever the minor axis.
  const tJigPairTurns* pair = nullptr;
  switch (part.NumberAxis1) {
    case 1: pair = FindAxisPair(1, 2); break;
    case 2: pair = FindAxisPair(2, 1); break;
    case 3: {
      pair = FindAxisPair(3, 1);
      const tJigTurns stored = StoredTurns(part, tJigFrame::Static);
      bool differ = false;
      for (int i = 0; i < 3; ++i) {
        // Sines and cosines are compared instead of angles, so two angles a full circle apart,
        // such as 180 and -180, count as equal.
        differ = differ || std::fabs(turns[i].Sin - stored[i].Sin) > 0.001 ||
                 std::fabs(turns[i].Cos - stored[i].Cos) > 0.001;
      }
      if (differ) {
        platform::ShowMessage(platform::Lines(
            {"OOP_Jig  AttachToBody  NumberAxis1=3  uses standard Angles rather than UseAngles",
             "SinAngle3, Cos" + R10(part.SinAngle3) + R10(part.CosAngle3),
             "SinUse, CosUse" + R10(turns[0].Sin) + R10(turns[0].Cos),
             "Is this correct or just a programming error?"}));
      }
      // With major axis 3 the stored turns replace those of the given angles, so the message above
      // has to come first while turns still holds the given ones.
      turns = stored;
      break;
    }
    // For another major axis pair is still null, so leaving here keeps the dereference below from
    // being reached.
    default: return NotSet(jigPoint.ID);
  }
  tGeoPoint v = ToGeo(jigPoint);
  v.X -= Xoffset;
  return To3D(TurnToBody(*pair, turns, v) + ToGeo(origin), jigPoint.ID);
}

// Tries the part with Angle3 replaced by 180 - Angle3 and keeps that angle when it puts the body
// target on the jig target. PassAngle3 is written only in that case; otherwise the caller's value
// stands.
void AlignJigMatch(tJigPart& part, const tJigTriangle& jig, const tJigTriangle& dynamic, const tJigTriangle& body,
                   double& PassAngle3) {
  const tJigAngles own = GetAngles(part);
  // From 30 degrees this gives 150: the sine stays 0.5 while the cosine goes from 0.866 to -0.866.
  const tJigAngles flipped{own.Angle1, own.Angle2, 180.0 - own.Angle3};
  const t3Dpoint orig3 = AttachToBody(part, jig.Target, dynamic.Attach, own, 0.0);
  const t3Dpoint test3 = AttachToBody(part, jig.Target, dynamic.Attach, flipped, 0.0);
  const t3Dpoint crap3 = PointOnJig(part, body.Target);
  // The trial runs on a copy, so the part keeps its angle unless the test below passes.
  tJigPart turned = part;
  const tJigTurn flip = TurnOfAngle(flipped.Angle3);
  turned.Angle3 = flip.Angle;
  turned.SinAngle3 = flip.Sin;
  turned.CosAngle3 = flip.Cos;
  const t3Dpoint crud3 = PointOnJig(turned, body.Target);
  const double dist3 = Distance(ToGeo(jig.Target), ToGeo(dynamic.Target));
  const double distFlip = Distance(ToGeo(jig.Target), ToGeo(crud3));
  // Both conditions are needed: a part that already matches is left alone, and one that the flip
  // does not bring within 0.001 is not changed either. Angle, sine and cosine are replaced
  // together, because the transforms would otherwise work from values that disagree.
  if (dist3 > 0.001 && distFlip < 0.001) {
    const double old = part.Angle3;
    part.Angle3 = flip.Angle;
    part.SinAngle3 = flip.Sin;
    part.CosAngle3 = flip.Cos;
    PassAngle3 = part.Angle3;
    platform::ShowMessage("Reset Angle3 to" + R10(part.Angle3) + " from" + R10(old));
  }
  // This listing appears on each call, whether or not the angle was reset. Orig3, Test3 and Crap3
  // are computed for it alone and play no part in the decision.
  auto point = [](const t3Dpoint& p) { return P10(ToGeo(p)); };
  platform::ShowMessage(platform::Lines(
      {"OOP_Jig  AlignJigMatch", "PointJig1" + point(jig.Attach), "PointJig2" + point(jig.Direct),
       "PointJig3" + point(jig.Target), "Dynamic1 " + point(dynamic.Attach), "Dynamic2 " + point(dynamic.Direct),
       "Dynamic3 " + point(dynamic.Target), "Crud3 =  " + point(crud3), "Crap3 =  " + point(crap3),
       "Orig3 =  " + point(orig3), "Test3 =  " + point(test3), "Dist3" + R10(dist3) + R10(distFlip),
       "PassAngle3" + R10(PassAngle3)}));
}
