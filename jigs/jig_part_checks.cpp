// The round-trip checks of a jig part's transforms and matrices.

#include "jigs/jig_part_checks.h"

#include <cmath>
#include <vector>

#include "core/lazy_text.h"
#include "jigs/jig_frame_kernel.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_vector;

namespace {

// One compared pair: a source point, where it belongs, and their labels in a listing.
struct tPairCheck {
  const char* sourceLabel;
  // Held by reference: the entries refer to the part's own fields, so they serve only while that
  // part is alive.
  const tGeoPoint& source;
  const char* checkLabel;
  const char* expectedLabel;
  const tGeoPoint& expected;
};
using tCheckBoxes = std::vector<std::vector<tPairCheck>>;

// Carries each source by the matrix (M (source - before) + after) and compares it with
// where it belongs; lists every box (the head, then its pairs) when asked to or when
// any pair differs. The head is made only then: the checks run at every position.
bool CheckMapping(const tLazyText& head, const tTransformMatrix& matrix, const tGeoPoint& before,
                  const tGeoPoint& after, const tCheckBoxes& boxes, tJigShow show) {
  // The matrix works on differences, so the origin of the source side is removed first and that of
  // the expected side added last. Body to jig passes the attach point as before and zero as after;
  // jig to body swaps them.
  auto check = [&](const tPairCheck& pair) { return Apply(matrix, pair.source - before) + after; };
  // Once a pair differs the remaining ones are not compared here, but the listing below runs
  // through all boxes again and marks each mismatch.
  bool agree = true;
  for (const auto& box : boxes)
    for (const tPairCheck& pair : box) agree = agree && !PointsDiffer(check(pair), pair.expected);
  // A mismatch is listed even under Quiet, which silences only the case where all pairs agree.
  if (show == tJigShow::Show || !agree) {
    const std::string headText = head.Text();
    for (const auto& box : boxes) {
      std::string text = headText;
      for (const tPairCheck& pair : box) {
        const tGeoPoint mapped = check(pair);
        text += platform::kLineBreak +
                platform::Lines({pair.sourceLabel + P10(pair.source),
                                 pair.checkLabel + P10(mapped) + (PointsDiffer(mapped, pair.expected) ? " Differ" : ""),
                                 pair.expectedLabel + P10(pair.expected)});
      }
      platform::ShowMessage(text);
    }
  }
  return agree;
}

std::string AxesLine(const tJigPart& part) {
  return "NumberAxis1 = " + std::to_string(part.NumberAxis1) + "  NumberAxis2 = " + std::to_string(part.NumberAxis2);
}

std::string PreviousErrorLine(const tJigPart& part) {
  return "PreviousError " + std::to_string(part.PreviousError) + " " + part.Title;
}

}  // namespace

// Carries the point to the jig and back, so it shows that the two transforms undo each other, not
// that the jig position itself is right.
bool VerifyRotation(const tJigPart& part, const t3Dpoint& bodyPoint, const std::string& name) {
  const t3Dpoint jig = PointOnJig(part, bodyPoint);
  const t3Dpoint back = MountOnBody(part, jig);
  // Comparisons with a not-a-number value are false, so such a result counts as a failure and is
  // shown.
  const bool same = std::fabs(back.X - bodyPoint.X) < 0.001 && std::fabs(back.Y - bodyPoint.Y) < 0.001 &&
                    std::fabs(back.Z - bodyPoint.Z) < 0.001;
  if (same) return true;
  platform::ShowMessage(platform::Lines(
      {"ERROR in OOP_Jig  VerifyRotation STATIC " + name, "Original" + P10(ToGeo(bodyPoint)),
       "JigPoint" + P10(ToGeo(jig)), "Test rot" + P10(ToGeo(back)),
       "NumberAxis1 " + std::to_string(part.NumberAxis1) + "  NumberAxis2 " + std::to_string(part.NumberAxis2),
       "AttachPoint" + P10(part.AttachPoint), "DirectPoint" + P10(part.DirectPoint),
       "TargetPoint" + P10(part.TargetPoint)}));
  return false;
}

// Unlike VerifyRotation, this starts from jig points and uses the moved-body transforms. The eight
// test points are the corners of a cube of side 2 around the jig origin, so each combination of
// signs is tried once.
bool VerifyQuadrants(const tJigPart& part) {
  bool agree = true;
  std::string summary;
  for (int n = 0; n <= 7; ++n) {
    // The three bits of n choose the signs of X, Y and Z, a set bit meaning -1: n = 5 is binary
    // 101 and gives (-1, 1, -1).
    const tGeoPoint test{n % 2 == 1 ? -1.0 : 1.0, n % 4 < 2 ? 1.0 : -1.0, n > 3 ? -1.0 : 1.0};
    const t3Dpoint body = MountOnDynamicBody(part, To3D(test));
    const t3Dpoint jig = PointOnJigDynamic(part, body);
    const std::string lines = platform::Lines(
        {"TestPoint" + P10(test), "JigPoint " + P10(ToGeo(jig)), "BodyPoint" + P10(ToGeo(body))});
    if (PointsDiffer(ToGeo(jig), test)) {
      // The loop goes on after a failure, so each failing case gets its own box and the summary
      // still covers all eight.
      agree = false;
      platform::ShowMessage("VerifyQuadrants with nCase=" + std::to_string(n) + " for " + part.Name_of_Part +
                            platform::kLineBreak + lines);
    }
    if (!summary.empty()) summary += platform::kLineBreak;
    summary += "nCase = " + std::to_string(n) + platform::kLineBreak + lines;
  }
  // Shown on success too, so a call brings up at least this box.
  platform::ShowMessage(summary);
  return agree;
}

namespace {

enum class tDirection { BodyToJig, JigToBody };

// The five pairs of the static checks in both directions: a body point and the jig
// point it belongs to, in two boxes (the defining points; the target's perpendicular
// and the cross point).
bool CheckStaticMatrix(const tJigPart& part, tDirection direction, tJigShow show) {
  const bool jigToBody = direction == tDirection::JigToBody;
  struct tCorrespondence {
    const char* bodyLabel;
    const tGeoPoint& body;
    const char* checkLabel;
    const char* jigLabel;
    const tGeoPoint& jig;
  };
  // Swaps the source and expected sides, labels included, so each correspondence is written down
  // once for both directions.
  auto pair = [jigToBody](const tCorrespondence& c) {
    return jigToBody ? tPairCheck{c.jigLabel, c.jig, c.checkLabel, c.bodyLabel, c.body}
                     : tPairCheck{c.bodyLabel, c.body, c.checkLabel, c.jigLabel, c.jig};
  };
  // Named because it appears in both boxes; it is compared twice but counts as one of the five.
  const tPairCheck target = pair({"TargetPoint ", part.TargetPoint, "TargetCheck ", "TargetJig   ", part.TargetJig});
  const auto head = [&part, jigToBody] {
    return jigToBody ? platform::Lines({"OOP_Jig  VerifyJigToBodyTransform within CreateJigPoints " + part.Name_of_Part,
                                        "Jig point to Body point using Body(StaticJig)", AxesLine(part)})
                     : platform::Lines({"OOP_Jig  VerifyBodyToJigTransform within CreateJigPoints " + part.Name_of_Part,
                                        "Body point to Jig point using Jig(StaticBody)", AxesLine(part)});
  };
  // The last two pairs use TempTarget and AttachCross, which BuildJigMatrix overwrites for
  // whichever points it is given. The check therefore holds only while those work points come from
  // the static points.
  return CheckMapping(
      head, jigToBody ? part.StaticJig : part.StaticBody,
      jigToBody ? tGeoPoint{} : part.AttachPoint, jigToBody ? part.AttachPoint : tGeoPoint{},
      {{pair({"AttachPoint ", part.AttachPoint, "AttachCheck ", "AttachJig   ", part.AttachJig}),
        pair({"DirectPoint ", part.DirectPoint, "DirectCheck ", "DirectJig   ", part.DirectJig}), target},
       {target, pair({"AttachTarget", part.TempTarget, "PerpT_Check ", "TargP_Jig   ", part.TargP_Jig}),
        pair({"AttachCross ", part.AttachCross, "Cross_Check ", "Cross_Jig   ", part.Cross_Jig})}},
      show);
}

}  // namespace

bool VerifyBodyToJigTransform(const tJigPart& part, tJigShow show) {
  return CheckStaticMatrix(part, tDirection::BodyToJig, show);
}

bool VerifyJigToBodyTransform(const tJigPart& part, tJigShow show) {
  return CheckStaticMatrix(part, tDirection::JigToBody, show);
}

// Compares only the three defining points, so it does not depend on TempTarget or AttachCross. The
// attach pair maps a zero difference, so it really tests that AttachJig lies at the jig origin.
bool VerifyBodyToJigDynTransf(const tJigPart& part, tJigShow show) {
  const auto head = [&part] {
    return platform::Lines({"OOP_Jig  VerifyBodyToJigDynTransf " + part.Name_of_Part,
                            "Body point to Jig point using Jig(DynamicBody)", AxesLine(part), PreviousErrorLine(part)});
  };
  return CheckMapping(
      head, part.DynamicBody, part.AttachDynPoint, tGeoPoint{},
      {{{"AttachDynPoint", part.AttachDynPoint, "AttachCheck = ", "AttachJig =   ", part.AttachJig},
        {"DirectDynPoint", part.DirectDynPoint, "DirectCheck = ", "DirectJig =   ", part.DirectJig},
        {"TargetDynPoint", part.TargetDynPoint, "TargetCheck = ", "TargetJig =   ", part.TargetJig}}},
      show);
}

// Needs TempTarget and AttachCross to belong to the moved-body frame, since their jig counterparts
// are carried there by DynamicJig. If they were last written from the static points, a part that
// has moved would differ in the last two pairs even with a correct DynamicJig.
bool VerifyJigToBodyDynTransf(const tJigPart& part, tJigShow show) {
  const auto head = [&part] {
    return platform::Lines({"OOP_Jig  VerifyJigToBodyDynTransf " + part.Name_of_Part,
                            "Jig point to Body point using Body(DynamicJig)", AxesLine(part), PreviousErrorLine(part)});
  };
  return CheckMapping(
      head, part.DynamicJig, tGeoPoint{}, part.AttachDynPoint,
      {{{"AttachJig   ", part.AttachJig, "AttachCheck ", "AttachDynPoint ", part.AttachDynPoint},
        {"DirectJig   ", part.DirectJig, "DirectCheck ", "DirectDynPoint ", part.DirectDynPoint},
        {"TargetJig   ", part.TargetJig, "TargetCheck ", "TargetPoint ", part.TargetDynPoint},
        {"TargP_Jig   ", part.TargP_Jig, "PerpT_Check ", "AttachTarget", part.TempTarget},
        {"Cross_Jig   ", part.Cross_Jig, "Cross_Check ", "AttachCross ", part.AttachCross}}},
      show);
}
