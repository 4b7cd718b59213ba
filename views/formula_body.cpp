// The formula and sports-racer body shells: the section tables, the part and its bands.

#include "views/formula_body.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "platform/messages.h"
#include "views/filleted_sections.h"

using namespace formula_body;

namespace {

constexpr std::int32_t kOlive = 0x008080, kYellow = 0x00FFFF, kBlue = 0xFF0000, kAqua = 0xFFFF00;

// Body sections: X / WB, half-width e / HT, bottom and top / D for each variant, and the
// half-width B / HT of the cockpit opening (0 where the top is closed).
struct tBodySection {
  double X, e;
  std::array<double, 2> Bottom, Top;
  double B;
};
constexpr std::array<tBodySection, kBodySections> kBodyTable{{
    {-0.30, 0.13, {0.60, 0.30}, {0.75, 0.45}, 0},     {-0.20, 0.179, {0.50, 0.25}, {0.90, 0.65}, 0},
    {-0.10, 0.227, {0.40, 0.20}, {1.00, 0.80}, 0},    {0.00, 0.26, {0.30, 0.20}, {1.05, 0.90}, 0},
    {0.10, 0.276, {0.25, 0.20}, {1.05, 1.00}, 0},     {0.15, 0.30, {0.20, 0.20}, {1.00, 1.00}, 0},
    {0.20, 0.338, {0.20, 0.20}, {1.00, 1.00}, 0},     {0.22, 0.358, {0.10, 0.10}, {1.00, 1.00}, 0.26},
    {0.27, 0.39, {0.10, 0.10}, {1.00, 1.00}, 0.325},  {0.43, 0.39, {0.10, 0.10}, {1.00, 1.00}, 0.325},
    {0.50, 0.39, {0.10, 0.10}, {1.00, 1.00}, 0.325},  {0.52, 0.39, {0.10, 0.10}, {1.15, 1.15}, 0},
    {0.58, 0.39, {0.10, 0.10}, {1.15, 1.15}, 0},      {0.75, 0.325, {0.10, 0.10}, {1.10, 1.10}, 0},
    {0.85, 0.26, {0.10, 0.10}, {0.95, 0.95}, 0},      {0.95, 0.195, {0.175, 0.175}, {0.70, 0.70}, 0},
    {1.10, 0.13, {0.30, 0.30}, {0.40, 0.40}, 0},
}};

// Engine cover: X / WB, e / HT, w / D at the sides, B / HT and E / D at the shoulders, C / D on top.
struct tCoverSection {
  double X, e, w, B, E, C;
};
constexpr std::array<tCoverSection, kEngineSections> kCoverTable{{{0.52, 0.26, 1.15, 0.195, 1.45, 1.60},
                                                                  {0.58, 0.26, 1.15, 0.195, 1.45, 1.60},
                                                                  {0.67, 0.26, 1.10, 0.195, 1.335, 1.50},
                                                                  {0.75, 0.225, 0.95, 0.16, 1.19, 1.37},
                                                                  {0.90, 0.163, 0.70, 0.114, 0.80, 1.05},
                                                                  {1.10, 0.13, 0.40, 0.114, 0.45, 0.50}}};
// Roll hoop, in the same order: X, f / HT and o / D at the foot, g / HT and r / D, h / D on top.
constexpr std::array<tCoverSection, kHoopSections> kHoopTable{{{0.52, 0.114, 1.35, 0.081, 1.735, 1.875},
                                                               {0.53, 0.13, 1.35, 0.098, 1.75, 1.90},
                                                               {0.56, 0.13, 1.35, 0.098, 1.75, 1.90},
                                                               {0.57, 0.114, 1.35, 0.081, 1.735, 1.875}}};

// Wing end profiles: leading edge X0 / WB, y / HT, and middle, top and bottom / D. The
// front wing has the rear wing's section at both ends (a top at 0.35 D on the left end
// alone would twist it).
struct tWingEnd {
  double X0, y, zm, zt, zb;
};
constexpr std::array<tWingEnd, 2> kRearWingEnds{{{0.95, 0.683, 1.40, 1.50, 1.35}, {0.95, -0.683, 1.40, 1.50, 1.35}}};
constexpr std::array<tWingEnd, 2> kFrontWingEnds{{{-0.30, 0.78, 0.30, 0.40, 0.25}, {-0.30, -0.78, 0.30, 0.40, 0.25}}};

// Side pods (right): X / WB, inner f and outer g / HT, bottom and top / D.
struct tPodSection {
  double X, f, g, Bottom, Top;
};
constexpr std::array<tPodSection, kPodSections> kPodTable{{{0.20, 0.338, 0.65, 0.10, 0.75},
                                                           {0.30, 0.358, 0.716, 0.10, 0.80},
                                                           {0.32, 0.358, 0.716, 0.10, 0.80},
                                                           {0.40, 0.39, 0.716, 0.10, 0.80},
                                                           {0.50, 0.39, 0.716, 0.10, 0.80},
                                                           {0.58, 0.39, 0.716, 0.10, 0.80},
                                                           {0.75, 0.325, 0.68, 0.10, 0.80},
                                                           {0.85, 0.26, 0.60, 0.10, 0.80},
                                                           {0.95, 0.195, 0.40, 0.18, 0.60}}};

// Fenders of the sports racer (right): X as a fraction of the wheelbase or, over the front
// wheel, of the tire diameter; bottom and top / D.
struct tFenderSection {
  double X;
  bool ByDiameter;
  double Bottom, Top;
};
constexpr std::array<tFenderSection, kFenderSections> kFenderTable{{{-0.35, false, 0.10, 0.20},
                                                                    {-0.24, false, 0.10, 0.75},
                                                                    {-0.75, true, 0.10, 1.05},
                                                                    {-0.60, true, 0.75, 1.10},
                                                                    {-0.40, true, 0.95, 1.125},
                                                                    {0.00, true, 1.05, 1.15},
                                                                    {0.40, true, 0.95, 1.125},
                                                                    {0.60, true, 0.75, 1.10},
                                                                    {0.75, true, 0.10, 1.05},
                                                                    {0.75, false, 0.10, 1.05},
                                                                    {0.95, false, 0.10, 1.05}}};
// The fender's inner lower corner, in the model's length unit.
constexpr double kFenderInnerFootZ = 2.0;

bool UsableSize(double v) { return std::isfinite(v) && v > 0.0; }

// Points 3 onward, in index order.
std::vector<t3Dpoint> FormulaLayout(std::int32_t variant, const tVehicleSize& size) {
  const double D = size.TireDiameter, HT = size.HalfTrack, W = size.TireWidth, WB = size.Wheelbase;
  const bool racer = variant == kSportsRacer;
  const auto v = static_cast<std::size_t>(variant);
  // The sports racer is wider by S at the body's and the pods' half-widths, and at the
  // cockpit opening where there is one: a closed top stays closed.
  const double S = racer ? 0.1 * HT : 0.0;
  std::vector<t3Dpoint> p;
  p.reserve(static_cast<std::size_t>(kLastPoint[v]) + 1);
  const auto add = [&p](double x, double y, double z) { p.push_back({x, y, z, 0}); };

  add(-0.315 * WB, 0.0, (racer ? 0.375 : 0.675) * D);
  for (const tBodySection& s : kBodyTable) {
    const double x = s.X * WB, e = s.e * HT + S, B = s.B > 0.0 ? s.B * HT + S : 0.0;
    const double bottom = s.Bottom[v] * D, top = s.Top[v] * D;
    for (const auto& [y, z] : {std::pair{B, top}, {e, top}, {e, bottom}, {-e, bottom}, {-e, top}, {-B, top}})
      add(x, y, z);
  }
  add(1.12 * WB, 0.0, 0.35 * D);
  for (const tCoverSection& s : kCoverTable)
    for (const auto& [y, z] : {std::pair{s.e, s.w}, {s.B, s.E}, {0.0, s.C}, {-s.B, s.E}, {-s.e, s.w}})
      add(s.X * WB, y * HT, z * D);
  for (const tCoverSection& s : kHoopTable)
    for (const auto& [y, z] : {std::pair{s.e, s.w}, {s.B, s.E}, {0.0, s.C}, {-s.B, s.E}, {-s.e, s.w}})
      add(s.X * WB, y * HT, z * D);
  for (const auto& ends : {kRearWingEnds, kFrontWingEnds})
    for (const tWingEnd& w : ends) {
      const double x0 = w.X0 * WB, y = w.y * HT;
      for (const auto& [dx, z] : {std::pair{0.10, w.zm}, {0.06, w.zm}, {0.02, w.zt}, {0.0, w.zm}, {0.02, w.zb},
                                  {0.06, w.zb}, {0.10, w.zm}})
        add(x0 + dx * WB, y, z * D);
    }
  for (const double side : {1.0, -1.0})
    for (const tPodSection& s : kPodTable) {
      const double f = s.f * HT + S;
      double g = s.g * HT + S;
      if (racer) g = std::min(g, HT - 0.75 * W);  // up to the fender's inner side
      for (const auto& [y, z] : {std::pair{f, s.Top}, {g, s.Top}, {g, s.Bottom}, {f, s.Bottom}})
        add(s.X * WB, side * y, z * D);
    }
  if (!racer) return p;
  for (const double side : {1.0, -1.0})
    for (const tFenderSection& s : kFenderTable) {
      const double x = s.X * (s.ByDiameter ? D : WB), outer = HT + 0.75 * W, inner = HT - 0.75 * W;
      add(x, side * outer, s.Bottom * D);
      add(x, side * outer, s.Top * D);
      add(x, side * inner, s.Top * D);
      add(x, side * inner, kFenderInnerFootZ);
    }
  return p;
}

bool ValidVariant(std::int32_t variant, const char* routine) {
  if (variant == kFormulaCar || variant == kSportsRacer) return true;
  platform::ShowMessage("O_3surface  " + std::string(routine) + " has unknown variant " + std::to_string(variant) +
                        platform::kLineBreak + "The body is left out.");
  return false;
}

}  // namespace

bool CreateFormulaBody(std::int32_t variant, std::unique_ptr<t3Dpart>& part, const tVehicleSize& size) {
  const auto leaveOut = [&part] {
    if (part) part->Done();
    part.reset();
    return false;
  };
  if (!ValidVariant(variant, "CreateFormulaBody")) return leaveOut();
  if (!UsableSize(size.TireDiameter) || !UsableSize(size.HalfTrack) || !UsableSize(size.TireWidth) ||
      !UsableSize(size.Wheelbase)) {
    platform::ShowMessage(platform::Lines({"O_3surface  CreateFormulaBody has vehicle sizes",
                                           "Tire diameter " + RealToText10(size.TireDiameter),
                                           "Half track    " + RealToText10(size.HalfTrack),
                                           "Tire width    " + RealToText10(size.TireWidth),
                                           "Wheelbase     " + RealToText10(size.Wheelbase), "The body is left out."}));
    return leaveOut();
  }
  RemakeShellPart(part, "Formula", -1, kLastPoint[static_cast<std::size_t>(variant)]);
  std::int32_t n = kShellReferencePoints;
  for (const t3Dpoint& p : FormulaLayout(variant, size)) part->DefineLocalPoint(n++, p.X, p.Y, p.Z);
  return true;
}

void CreateSurfaceFormulaBody(std::int32_t variant, std::int32_t bodyColor, std::int32_t DetailLevel,
                              const t3Dpart* part, t3DsurfaceDraw& store) {
  if (part == nullptr || !ValidVariant(variant, "CreateSurfaceFormulaBody")) return;
  std::vector<t3Dpoint> points;
  if (!ReadShellPoints(part, kLastPoint[static_cast<std::size_t>(variant)], "CreateSurfaceFormulaBody", "body", points))
    return;
  const auto style = [&](double radius, std::int32_t color) {
    return tFilletStyle{radius, 4, DetailLevel, color, kOlive};
  };
  const auto sections = [&](std::int32_t h, std::int32_t g, std::int32_t count, const tFilletStyle& s) {
    CreateSurfaceEdgeSections(*part, 0, count - 2, h, g, s, store);
  };
  sections(kBody, kBodyWidth, kBodySections, style(2, bodyColor));
  CreateSurfaceEdgeCap(*part, kNose, kBody, kBodyWidth, style(2, bodyColor), store);
  CreateSurfaceEdgeCap(*part, kTail, kBody + kBodyWidth * (kBodySections - 1), kBodyWidth, style(2, bodyColor), store);
  sections(kEngineCover, 5, kEngineSections, style(1, bodyColor));
  sections(kRollHoop, 5, kHoopSections, style(2, kYellow));
  sections(kRearWing, kWingWidth, 2, style(1, kBlue));
  sections(kFrontWing, kWingWidth, 2, style(1, kBlue));
  sections(kPodRight, 4, kPodSections, style(1, kAqua));
  sections(kPodLeft, 4, kPodSections, style(1, kAqua));
  if (variant != kSportsRacer) return;
  sections(kFenderRight, 4, kFenderSections, style(1, kYellow));
  sections(kFenderLeft, 4, kFenderSections, style(1, kYellow));
}
