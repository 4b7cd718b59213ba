// Listings of a jig part's fields for the analysis and jig dialogs.

#include "core/transform_matrix.h"
#include "jigs/jig_frame_kernel.h"
#include "jigs/jig_part_checks.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_vector;

namespace {

std::string Axes(const tJigPart& part) {
  return std::to_string(part.NumberAxis1) + "  " + std::to_string(part.NumberAxis2);
}

}  // namespace

// Reads the stored fields only and computes nothing, so angles or points left from an earlier
// build appear just as they stand. The same heading opens both messages, the points first and the
// angles second.
void ShowAnalysis(const tJigPart& part) {
  const std::string head = "OOP_Jig  analysis of " + part.Name_of_Part;
  platform::ShowMessage(platform::Lines(
      {head,
       "Major Axis " + std::to_string(part.NumberAxis1) + "  Minor axis " + std::to_string(part.NumberAxis2),
       "Attach     " + P10(part.AttachPoint), "Direct     " + P10(part.DirectPoint),
       "Target     " + P10(part.TargetPoint)}));
  // Each row gives an angle with its stored sine and cosine, so a sine that no longer belongs to
  // its angle can be seen here.
  platform::ShowMessage(platform::Lines({head, "Angle1 " + R10(part.Angle1) + R10(part.SinAngle1) + R10(part.CosAngle1),
                                         "Angle2 " + R10(part.Angle2) + R10(part.SinAngle2) + R10(part.CosAngle2),
                                         "Angle3 " + R10(part.Angle3) + R10(part.SinAngle3) + R10(part.CosAngle3)}));
}

// Puts the static points, the jig points and the moved points into one message, so the three
// stages of a move can be compared. The caller's text goes into the heading to tell one call from
// another.
void DisplayDynamic(const tJigPart& part, const std::string& text) {
  platform::ShowMessage(platform::Lines(
      {"OOP_Jig  DisplayDynamic " + part.Name_of_Part + " " + text, "NumberAxis1, 2 = " + Axes(part),
       "AttachPoint" + P10(part.AttachPoint), "DirectPoint" + P10(part.DirectPoint),
       "TargetPoint" + P10(part.TargetPoint), "Angles" + R10(part.Angle1) + R10(part.Angle2) + R10(part.Angle3),
       "AttachJig =" + P10(part.AttachJig), "DirectJig =" + P10(part.DirectJig), "TargetJig =" + P10(part.TargetJig),
       "AttachDynamicPoint" + P10(part.AttachDynPoint), "DirectDynamicPoint" + P10(part.DirectDynPoint),
       "TargetDynamicPoint" + P10(part.TargetDynPoint),
       "DynAngles" + R10(part.DynAngle1) + R10(part.DynAngle2) + R10(part.DynAngle3)}));
}

// Sends one fixed jig point out to the body and back, once through the moved frame and once
// through the static one, then lists every stage beside the part's dynamic fields.
void ShowDynamic(tJigPart& part) {
  // The flag is set on the caller's part and is not cleared here, which is why the part is not
  // const.
  part.ListDynamic = true;
  const t3Dpoint test{2.0, 0.0, 4.243, 0};
  const t3Dpoint body = MountOnDynamicBody(part, test);
  // Each way back starts from the body point just made, so Dax_Jig2 and Dax_Stat_Jig2 are to be
  // read against Dax_Jig: a difference lies in that frame's pair of conversions.
  const t3Dpoint jig2 = PointOnJigDynamic(part, body);
  const t3Dpoint staticBody = MountOnBody(part, test);
  const t3Dpoint staticJig2 = PointOnJig(part, staticBody);
  auto p = [](const t3Dpoint& point) { return P15(ToGeo(point)); };
  platform::ShowMessage(platform::Lines(
      {"ShowDynamic " + part.Name_of_Part,
       "OffsetXaxis, Y, Z " + R15(part.OffsetXaxis) + R15(part.OffsetY) + R15(part.OffsetZ),
       "NumberAxis1, 2 = " + Axes(part), "AttachJig point is" + P15(part.AttachJig),
       "AttachDynamicPoint" + P15(part.AttachDynPoint), "DirectJig point is" + P15(part.DirectJig),
       "DirectDynamicPoint" + P15(part.DirectDynPoint), "TargetJig point is" + P15(part.TargetJig),
       "TargetDynamicPoint" + P15(part.TargetDynPoint), "Dax_Jig " + p(test), "Dax_Body" + p(body),
       "Dax_Jig2" + p(jig2), "Dax_Stat_Body" + p(staticBody), "Dax_Stat_Jig2" + p(staticJig2),
       "DynAngle1" + R15(part.DynAngle1) + R15(part.DynSin1) + R15(part.DynCos1),
       "DynAngle2" + R15(part.DynAngle2) + R15(part.DynSin2) + R15(part.DynCos2),
       "DynAngle3" + R15(part.DynAngle3) + R15(part.DynSin3) + R15(part.DynCos3), "OOP_Jig  ShowDynamic"}));
}

// Shows three messages in turn: the jig points, the static matrices and the dynamic ones. The jig
// matrices are printed from their own fields, not transposed here, so they can be compared with
// the body matrices above them.
void DisplayMatrix(const tJigPart& part) {
  const std::string axes = "MajorAxis #1 =" + std::to_string(part.NumberAxis1) +
                           "  MinorAxis #2 =" + std::to_string(part.NumberAxis2);
  platform::ShowMessage(platform::Lines({"DisplayMatrix: Jig points: " + part.Name_of_Part,
                                         "AttachJig" + P10(part.AttachJig), "DirectJig" + P10(part.DirectJig),
                                         "TargetJig" + P10(part.TargetJig)}));
  platform::ShowMessage(platform::Lines({"DisplayMatrix: StaticBody " + part.Name_of_Part, ToText(part.StaticBody),
                                         "StaticJig (Transpose)", ToText(part.StaticJig), axes}));
  // The two cross products at the end are stored results of two different methods, printed
  // together for comparison; the line TempTarget shows the field TempTarget2.
  platform::ShowMessage(platform::Lines(
      {"DisplayMatrix: DynamicBody " + part.Name_of_Part, ToText(part.DynamicBody), "DynamicJig (Transpose)",
       ToText(part.DynamicJig), axes, "TempDirect" + P10(part.TempDirect), "TempTarget" + P10(part.TempTarget2),
       "AttachCross by Perpendic " + P10(part.AttachCrossPerp),
       "AttachCrossT by CrossProd" + P10(part.AttachCrossTPerp)}));
}
