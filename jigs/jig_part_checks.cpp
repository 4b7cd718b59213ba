// The round-trip checks of a jig part's transforms and matrices.

#include "jigs/jig_part_checks.h"

#include <cmath>
#include <vector>

#include "jigs/jig_frame_kernel.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_vector;

namespace {

// One compared pair: a source point, where the matrix maps it, and where it belongs.
struct tCheckRow {
  std::string sourceLabel, checkLabel, expectedLabel;
  tGeoPoint source, check, expected;
  bool Differ() const { return PointsDiffer(check, expected); }
  std::string Text() const {
    return platform::Lines({sourceLabel + P10(source), checkLabel + P10(check) + (Differ() ? " Differ" : ""),
                            expectedLabel + P10(expected)});
  }
};

// Lists every box (the head, then its rows) when asked to or when any pair differs.
bool ReportCheck(const std::string& head, const std::vector<std::vector<tCheckRow>>& boxes, tJigShow show) {
  bool agree = true;
  for (const auto& box : boxes)
    for (const tCheckRow& row : box) agree = agree && !row.Differ();
  if (show == tJigShow::Show || !agree) {
    for (const auto& box : boxes) {
      std::string text = head;
      for (const tCheckRow& row : box) text += platform::kLineBreak + row.Text();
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

bool VerifyRotation(const tJigPart& part, const t3Dpoint& bodyPoint, const std::string& name) {
  const t3Dpoint jig = PointOnJig(part, bodyPoint);
  const t3Dpoint back = MountOnBody(part, jig);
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

bool VerifyQuadrants(const tJigPart& part) {
  bool agree = true;
  std::string summary;
  for (int n = 0; n <= 7; ++n) {
    const tGeoPoint test{n % 2 == 1 ? -1.0 : 1.0, n % 4 < 2 ? 1.0 : -1.0, n > 3 ? -1.0 : 1.0};
    const t3Dpoint body = MountOnDynamicBody(part, To3D(test));
    const t3Dpoint jig = PointOnJigDynamic(part, body);
    const std::string lines = platform::Lines(
        {"TestPoint" + P10(test), "JigPoint " + P10(ToGeo(jig)), "BodyPoint" + P10(ToGeo(body))});
    if (PointsDiffer(ToGeo(jig), test)) {
      agree = false;
      platform::ShowMessage("VerifyQuadrants with nCase=" + std::to_string(n) + " for " + part.Name_of_Part +
                            platform::kLineBreak + lines);
    }
    if (!summary.empty()) summary += platform::kLineBreak;
    summary += "nCase = " + std::to_string(n) + platform::kLineBreak + lines;
  }
  platform::ShowMessage(summary);
  return agree;
}

bool VerifyBodyToJigTransform(const tJigPart& part, tJigShow show) {
  auto toJig = [&part](const tGeoPoint& p) { return Apply(part.StaticBody, p - part.AttachPoint); };
  auto row = [&](const char* s, const tGeoPoint& p, const char* c, const char* e, const tGeoPoint& jig) {
    return tCheckRow{s, c, e, p, toJig(p), jig};
  };
  const tCheckRow target = row("TargetPoint ", part.TargetPoint, "TargetCheck ", "TargetJig   ", part.TargetJig);
  return ReportCheck(
      platform::Lines({"OOP_Jig  VerifyBodyToJigTransform within CreateJigPoints " + part.Name_of_Part,
                       "Body point to Jig point using Jig(StaticBody)", AxesLine(part)}),
      {{row("AttachPoint ", part.AttachPoint, "AttachCheck ", "AttachJig   ", part.AttachJig),
        row("DirectPoint ", part.DirectPoint, "DirectCheck ", "DirectJig   ", part.DirectJig), target},
       {target, row("AttachTarget", part.TempTarget, "PerpT_Check ", "TargP_Jig   ", part.TargP_Jig),
        row("AttachCross ", part.AttachCross, "Cross_Check ", "Cross_Jig   ", part.Cross_Jig)}},
      show);
}

bool VerifyJigToBodyTransform(const tJigPart& part, tJigShow show) {
  auto toBody = [&part](const tGeoPoint& j) { return Apply(part.StaticJig, j) + part.AttachPoint; };
  auto row = [&](const char* s, const tGeoPoint& jig, const char* c, const char* e, const tGeoPoint& p) {
    return tCheckRow{s, c, e, jig, toBody(jig), p};
  };
  const tCheckRow target = row("TargetJig   ", part.TargetJig, "TargetCheck ", "TargetPoint ", part.TargetPoint);
  return ReportCheck(
      platform::Lines({"OOP_Jig  VerifyJigToBodyTransform within CreateJigPoints " + part.Name_of_Part,
                       "Jig point to Body point using Body(StaticJig)", AxesLine(part)}),
      {{row("AttachJig   ", part.AttachJig, "AttachCheck ", "AttachPoint ", part.AttachPoint),
        row("DirectJig   ", part.DirectJig, "DirectCheck ", "DirectPoint ", part.DirectPoint), target},
       {target, row("TargP_Jig   ", part.TargP_Jig, "PerpT_Check ", "AttachTarget", part.TempTarget),
        row("Cross_Jig   ", part.Cross_Jig, "Cross_Check ", "AttachCross ", part.AttachCross)}},
      show);
}

bool VerifyBodyToJigDynTransf(const tJigPart& part, tJigShow show) {
  auto toJig = [&part](const tGeoPoint& p) { return Apply(part.DynamicBody, p - part.AttachDynPoint); };
  auto row = [&](const char* s, const tGeoPoint& p, const char* c, const char* e, const tGeoPoint& jig) {
    return tCheckRow{s, c, e, p, toJig(p), jig};
  };
  return ReportCheck(
      platform::Lines({"OOP_Jig  VerifyBodyToJigDynTransf " + part.Name_of_Part,
                       "Body point to Jig point using Jig(DynamicBody)", AxesLine(part), PreviousErrorLine(part)}),
      {{row("AttachDynPoint", part.AttachDynPoint, "AttachCheck = ", "AttachJig =   ", part.AttachJig),
        row("DirectDynPoint", part.DirectDynPoint, "DirectCheck = ", "DirectJig =   ", part.DirectJig),
        row("TargetDynPoint", part.TargetDynPoint, "TargetCheck = ", "TargetJig =   ", part.TargetJig)}},
      show);
}

bool VerifyJigToBodyDynTransf(const tJigPart& part, tJigShow show) {
  auto toBody = [&part](const tGeoPoint& j) { return Apply(part.DynamicJig, j) + part.AttachDynPoint; };
  auto row = [&](const char* s, const tGeoPoint& jig, const char* c, const char* e, const tGeoPoint& p) {
    return tCheckRow{s, c, e, jig, toBody(jig), p};
  };
  return ReportCheck(
      platform::Lines({"OOP_Jig  VerifyJigToBodyDynTransf " + part.Name_of_Part,
                       "Jig point to Body point using Body(DynamicJig)", AxesLine(part), PreviousErrorLine(part)}),
      {{row("AttachJig   ", part.AttachJig, "AttachCheck ", "AttachDynPoint ", part.AttachDynPoint),
        row("DirectJig   ", part.DirectJig, "DirectCheck ", "DirectDynPoint ", part.DirectDynPoint),
        row("TargetJig   ", part.TargetJig, "TargetCheck ", "TargetPoint ", part.TargetDynPoint),
        row("TargP_Jig   ", part.TargP_Jig, "PerpT_Check ", "AttachTarget", part.TempTarget),
        row("Cross_Jig   ", part.Cross_Jig, "Cross_Check ", "AttachCross ", part.AttachCross)}},
      show);
}
