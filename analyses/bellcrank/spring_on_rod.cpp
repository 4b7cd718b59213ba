/*
 * Finds, for each side, where a spring from U would sit on the rod W-M, and turns the result into
 * texts and a drawing. ComputeSpringOnRod comes first and fills one tSpringOnRod per side from the
 * design points and, where the solved parts exist, the solved ones. The proportion K links the two
 * positions: it is found on the design rod and applied to the solved one. SpringOnRodTexts and
 * DrawSpringOnRod then read that struct and nothing of the record.
 */
#include "analyses/bellcrank/spring_on_rod.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "body/rigid_part.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/numeric_text.h"
#include "suspension/design_points.h"
#include "suspension/solver_model.h"

namespace {

constexpr int kU = 27, kV = 28, kP = 29, kQ = 30, kM = 31, kW = 32;

// K = 0 gives W and K = 1 gives M; other values extend the line past the rod's ends.
t3Dpoint Along(const t3Dpoint& W, const t3Dpoint& M, double K) {
  return {K * M.X + (1 - K) * W.X, K * M.Y + (1 - K) * W.Y, K * M.Z + (1 - K) * W.Z, 0};
}
double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

}  // namespace

void FootOnRod(const t3Dpoint& W, const t3Dpoint& M, const t3Dpoint& U, t3Dpoint& foot, double& distance, double& K) {
  distance = GeoMath::PointToLineDistance(W, M, U, foot);
  const double dx = M.X - W.X, dy = M.Y - W.Y, dz = M.Z - W.Z, length2 = dx * dx + dy * dy + dz * dz;
  // The foot's projection on W->M over the squared length: with W at the origin, M at X = 10 and
  // the foot at X = -2, K is -20 / 100 = -0.2, and Along returns X = -2 again. A rod of no length
  // gives 0, which avoids a division by zero.
  K = length2 > 0.0 ? ((foot.X - W.X) * dx + (foot.Y - W.Y) * dy + (foot.Z - W.Z) * dz) / length2 : 0.0;
}

std::array<tSpringOnRod, 2> ComputeSpringOnRod(const TSuspensionGeometryRecord& record) {
  std::array<tSpringOnRod, 2> sides;
  const tKinematicModel* model = record.Model.get();
  for (int s = 0; s < 2; ++s) {
    // Index 0 of the result is the right side, index 1 the left.
    const bool right = s == 0;
    tSpringOnRod& r = sides[static_cast<std::size_t>(s)];
    const tSidePoints design(record, right ? tSide::Right : tSide::Left);
    r.P = design.Point(kP), r.Q = design.Point(kQ), r.M = design.Point(kM), r.W = design.Point(kW);
    r.U = design.Point(kU), r.V = design.Point(kV);
    const t3Dpart* pivot = model ? (right ? model->pPivotR : model->pPivotL).get() : nullptr;
    const t3Dpart* rod = model ? (right ? model->pRodR : model->pRodL).get() : nullptr;
    const t3Dpart* spring = model ? (right ? model->pSpringR : model->pSpringL).get() : nullptr;
    // All three parts are required together, so the six dynamic points are either all solved or
    // all design points. In the second case the length changes come out as zero, apart from
    // rounding.
    r.Available = pivot != nullptr && rod != nullptr && spring != nullptr;
    if (r.Available) {
      pivot->GetPointLocation3(0, r.DynP), pivot->GetPointLocation3(1, r.DynQ);
      rod->GetPointLocation3(0, r.DynM), rod->GetPointLocation3(1, r.DynW);
      spring->GetPointLocation3(0, r.DynU), spring->GetPointLocation3(1, r.DynV);
    } else {
      r.DynP = r.P, r.DynQ = r.Q, r.DynM = r.M, r.DynW = r.W, r.DynU = r.U, r.DynV = r.V;
    }
    FootOnRod(r.W, r.M, r.U, r.Foot, r.UtoRod, r.K);
    // FootOnRod has to set K first. Applying it to the solved ends keeps the attachment at the
    // same share of the rod's length.
    r.Attach = Along(r.DynW, r.DynM, r.K);
    r.StaticAttach = Along(r.W, r.M, r.K);
    r.ChassisDynamic = Distance(r.DynU, r.DynV), r.ChassisStatic = Distance(r.U, r.V);
    r.RodDynamic = Distance(r.Attach, r.DynV), r.RodStatic = Distance(r.Foot, r.V);
  }
  return sides;
}

std::array<std::string, 5> SpringOnRodTexts(const tSpringOnRod& r, double ride) {
  const bool still = std::fabs(ride) <= 0.001;
  const auto lengths = [](double dynamic, double design) {
    return CutText(RealToText10(dynamic) + RealToText10(design) + RealToText10(dynamic - design), 30);
  };
  const auto ratio = [&](double change, const char* text, int cut) {
    // A spring that went from 10.0 to 9.4 over a ride of 1.2 has a ratio of -0.6 / 1.2 = -0.5. The
    // cuts leave ten characters for the number: 33 less the 23 of the chassis suffix, 29 less the
    // 19 of the rod suffix.
    return still ? std::string("N/A") : CutText(RealToText10(change / ride) + text, cut);
  };
  return {RealToText10(r.UtoRod) + "  Point Perp " + RealToText10(r.Foot.X) + RealToText10(r.Foot.Y) +
              RealToText10(r.Foot.Z),
          lengths(r.ChassisDynamic, r.ChassisStatic),
          ratio(r.ChassisDynamic - r.ChassisStatic, " Motion Ratio / chassis", 33),
          lengths(r.RodDynamic, r.RodStatic), ratio(r.RodDynamic - r.RodStatic, " Motion Ratio / Rod", 29)};
}

void DrawSpringOnRod(const tSpringOnRod& r, const tSpringOnRodView& v, double ride, platform::Canvas& canvas) {
  using platform::Color;
  const Color black{0, 0, 0}, red{255, 0, 0}, green{0, 128, 0};
  const int W = canvas.Width(), H = canvas.Height(), h = canvas.TextHeight("X");
  canvas.brush = {Color{255, 255, 255}};
  canvas.FillRect({0, 0, W, H});
  canvas.font.color = black;
  const auto edges = [&](const char* left, const char* right) {
    canvas.TextOut(2, H - h - 2, left);
    canvas.TextOut(W - canvas.TextWidth(right) - 2, H - h - 2, right);
  };
  const auto centred = [&](const char* text, int y) { canvas.TextOut((W - canvas.TextWidth(text)) / 2, y, text); };
  switch (v.View) {
    case 0: edges("Left", "Right"); break;
    case 1: edges("Rear", "Front"); break;
    case 2:
      edges("Left", "Right");
      centred("Front", 2), centred("Rear", H - h - 2);
      break;
    default:
      edges("Rear", "Front");
      if (v.Elevation > 45) centred("left", 2), centred("Right", H - h - 2);
  }
  canvas.font.color = red;
  canvas.TextOut(2, 2, "Red is the static position");
  canvas.font.color = black;
  canvas.TextOut(2, 22, "Black is current dynamic position");
  canvas.TextOut(2, 42, "Green is Spring-attached-to-Push-rod");
  canvas.TextOut(2, 62, CutText("Ride height" + RealToText10(ride), 21));

  const double e = v.Elevation * std::numbers::pi / 180.0;
  const auto R = [e](const t3Dpoint& p) { return p.Z * std::cos(e) - p.Y * std::sin(e); };
  const t3Dpoint* all[] = {&r.DynP, &r.DynQ, &r.DynM, &r.DynW, &r.DynU, &r.DynV, &r.P, &r.Q, &r.M, &r.W, &r.U, &r.V};
  t3Dpoint low = *all[0], high = *all[0];
  // The tilted range is gathered point by point because the Y and Z box cannot give it: at 45
  // degrees the points (Y, Z) = (0, 0) and (10, 10) both have height 0, while the box's other
  // corners reach about 7.07 either way.
  double lowR = R(*all[0]), highR = lowR;
  for (const t3Dpoint* p : all) {
    low = {std::min(low.X, p->X), std::min(low.Y, p->Y), std::min(low.Z, p->Z), 0};
    high = {std::max(high.X, p->X), std::max(high.Y, p->Y), std::max(high.Z, p->Z), 0};
    lowR = std::min(lowR, R(*p)), highR = std::max(highR, R(*p));
  }
  const double midX = (low.X + high.X) / 2, midY = (low.Y + high.Y) / 2, midZ = (low.Z + high.Z) / 2,
               midR = (lowR + highR) / 2;
  const double across = v.View == 0 || v.View == 2 ? high.Y - low.Y : high.X - low.X;
  const double up = v.View == 2 ? high.X - low.X : v.View == 3 ? highR - lowR : high.Z - low.Z;
  // A range of no extent fits any scale: the other range decides.
  const double fitAcross = across > 1e-9 ? W / across : 1e9, fitUp = up > 1e-9 ? H / up : 1e9;
  const double fit = std::min(fitAcross, fitUp);
  // At a Multiple of 100 the tighter range fills 100 / 110 of the canvas. With 550 pixels for 10
  // units, fit is 55 and scale 50, so the drawing spans 500 pixels. If neither range has any
  // extent, fit is taken as 1.
  const double scale = v.Multiple * (fit < 1e9 ? fit : 1.0) / 110.0;
  const int cx = W / 2, cy = H / 2;
  // Each pixel from the box's centre in floating point, rounded once.
  const auto pixel = [&](const t3Dpoint& p) {
    const double rearX = cx + (p.Y - midY) * scale, sideX = cx - (p.X - midX) * scale;
    const double up = v.View == 2 ? p.X - midX : v.View == 3 ? R(p) - midR : p.Z - midZ;
    return platform::CanvasPoint{RoundPixel(v.View == 0 || v.View == 2 ? rearX : sideX), RoundPixel(cy - up * scale)};
  };
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) {
    const auto pa = pixel(a), pb = pixel(b);
    canvas.MoveTo(pa.x, pa.y);
    canvas.LineTo(pb.x, pb.y);
  };
  const auto joint = [&](const t3Dpoint& p) {
    const auto c = pixel(p);
    // A clear brush keeps the circle from covering the lines already drawn under it.
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.Ellipse({c.x - 5, c.y - 5, c.x + 5, c.y + 5});
  };
  using platform::PenStyle;
  canvas.pen = {black, 3, PenStyle::Solid};
  line(r.DynP, r.DynQ), line(r.DynM, r.DynW), line(r.DynM, r.DynV);
  joint(r.DynP), joint(r.DynQ);
  canvas.pen = {black, v.Right ? 5 : 3, PenStyle::Dot};
  line(r.DynU, r.DynV);
  canvas.pen = {green, v.Right ? 3 : 1, PenStyle::Solid};
  line(r.Attach, r.DynV);
  if (v.Right) line(r.StaticAttach, r.V);
  // Red goes last, so where solved and design positions coincide the static lines lie on top.
  canvas.pen = {red, 3, PenStyle::Solid};
  line(r.P, r.Q), line(r.M, r.W), line(r.M, r.V);
  joint(r.P), joint(r.Q);
  canvas.pen = {red, v.Right ? 5 : 3, v.Right ? PenStyle::Dot : PenStyle::Solid};
  line(r.U, r.V);
  canvas.pen = {black, 3, PenStyle::Solid};
}
