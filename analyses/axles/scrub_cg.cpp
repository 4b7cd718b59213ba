/*
 * Takes static and solved points from the geometry record into one tScrubCG and paints them as a
 * rear view. LoadScrubCG has to run first: it fills the points, slides them by 0 and fixes the
 * drawing box. SlideScrubCG can then be called repeatedly, since it rebuilds the slid points and
 * the apparent centre from the solved ones. DrawScrubCG leaves that state unchanged and layers the
 * pictures: static in black, solved in blue and, for a slide large enough to matter, slid in red.
 */
#include "analyses/axles/scrub_cg.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/axles/axle_box.h"
#include "analyses/axles/record_values.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "jigs/jig_drawing_style.h"
#include "suspension/solved_values.h"

namespace axles {
namespace {

using namespace jig_drawing;

// A left-side point is numbered 100 above its right twin, so the left contact point is 13 + 100 =
// 113.
constexpr int kCG = 199, kRollPoint = 97, kContact = 13, kLeftTwin = 100, kRodChassis = 72, kRodAxle = 71;
constexpr int kScrubRight = 9, kScrubLeft = 10;
// Below this roll (degrees) the position has no roll to make an apparent centre of.
constexpr double kNoRoll = 0.0005;
// A slide below this draws nothing of its own.
constexpr double kNoSlide = 0.001;
constexpr int kBigMark = 5, kSmallMark = 3;

t3Dpoint SlidY(t3Dpoint p, double d) {
  p.Y += d;
  return p;
}

}  // namespace

// The rod is the case that remains when none of the other lateral locator flags is set on a solid
// axle.
bool HasPanhardRod(const TSuspensionGeometryRecord& r) {
  return r.RearAxle_Type && !r.NoLateral_Type && !r.WattsPivot_Type && !r.WattsOnAxle_Type;
}

void LoadScrubCG(const TSuspensionGeometryRecord& r, tScrubCG& s) {
  // The reset also puts Multiple back to 100, so another value has to be set after loading.
  s = {};
  s.StaticG = PointOf(r.Points[kCG]);
  s.StaticR = PointOf(r.Points[kRollPoint]);
  s.Roll = r.Current_Roll;
  s.StaticRightC = PointOf(r.Points[kContact]);
  // The left design point is stored as a right-hand one and must be mirrored to its true place;
  // its solved counterpart below is used as it comes.
  s.StaticLeftC = MirrorPoint(PointOf(r.Points[kContact + kLeftTwin]));
  s.StaticI = PointOf(r.Points[kRodChassis]);
  s.StaticJ = PointOf(r.Points[kRodAxle]);
  // An axle that did not close stands where it stands by design, its solved figures N/A;
  // what the chassis carries (the CG, the rod's chassis end) stands where the body went.
  const tSolvedPosition solved(r);
  s.Closed = solved.BothClosed();
  if (!s.Closed) s.NotClosed = solved.NotClosedLine(!solved.Closed(true));
  // Where there is no solved point the static one stands in, so a missing solved CG gives a shift
  // of exactly 0.
  s.DynamicG = solved.Point(kCG).value_or(s.StaticG);
  s.CGShift = s.DynamicG.Y - s.StaticG.Y;
  s.DynamicRightC = solved.Point(kContact).value_or(s.StaticRightC);
  s.DynamicLeftC = solved.Point(kContact + kLeftTwin).value_or(s.StaticLeftC);
  s.DynamicI = solved.Point(kRodChassis).value_or(s.StaticI);
  s.DynamicJ = solved.Point(kRodAxle).value_or(s.StaticJ);
  s.DiameterRight = r.Tire_Diameter_Loaded;
  s.RimRight = r.Rim_Width_Loaded;
  s.DiameterLeft = r.Tire_Diameter_Unload;
  s.RimLeft = r.Rim_Width_Unload;
  s.Panhard = HasPanhardRod(r);
  s.ScrubRight = ResultOf(r, kScrubRight);
  s.ScrubLeft = ResultOf(r, kScrubLeft);
  // This needs the solved points, StaticR and Roll, so it follows them.
  SlideScrubCG(s, 0.0);

  s.BoxMin = s.BoxMax = s.StaticG;
  for (const t3Dpoint& p : {s.StaticRightC, s.DynamicRightC, s.StaticLeftC, s.DynamicLeftC})
    WidenBox(s.BoxMin, s.BoxMax, p);
  // The box so far holds only the CG and the contact points; the tyres reach up by a diameter from
  // Z 0 and outward by a rim width.
  s.BoxMax.Z = std::max({s.BoxMax.Z, s.DiameterRight, s.DiameterLeft});
  s.BoxMax.Y = std::max(s.BoxMax.Y, s.StaticRightC.Y + s.RimRight);
  s.BoxMin.Y = std::min(s.BoxMin.Y, s.StaticLeftC.Y - s.RimLeft);
  KeepBoxDrawable(s.BoxMin, s.BoxMax);
}

// The slide is measured from the solved points and does not add up: calls with 1 and then 2 leave
// a slide of 2, not 3.
void SlideScrubCG(tScrubCG& s, double d) {
  s.Slide = d;
  s.SlidG = SlidY(s.DynamicG, d);
  s.SlidRightC = SlidY(s.DynamicRightC, d);
  s.SlidLeftC = SlidY(s.DynamicLeftC, d);
  s.SlidI = SlidY(s.DynamicI, d);
  s.SlidJ = SlidY(s.DynamicJ, d);
  s.ApparentCentre.reset();
  // The sine below is a divisor, so a roll near 0 leaves the centre empty.
  if (std::fabs(s.Roll) > kNoRoll) {
    // With the CG at Z 20, 1 to the side of StaticR, and a roll of 30 degrees, z = 20 - 1 / 0.5 =
    // 18.
    const double z = s.SlidG.Z - (s.SlidG.Y - s.StaticR.Y) / std::sin(s.Roll * std::numbers::pi / 180.0);
    s.ApparentCentre = t3Dpoint{s.StaticR.X, s.StaticR.Y, z, 0};
  }
}

std::string SignedScrubText(double value) {
  const std::string text = TrimLeadingBlanks(ResultText10(value));
  return value >= 0.0 || IsNoValue(value) ? " " + text : text;
}

void DrawScrubCG(const tScrubCG& s, tDrawingUnit& u, platform::Canvas& c, int width, int height) {
  tViewLayout layout = BoxLayout(s.BoxMin, s.BoxMax, s.Multiple, width, height);
  layout.Caption = "Rear View";
  layout.SpanWidth = s.BoxMax.Y - s.BoxMin.Y;
  layout.SpanHeight = s.BoxMax.Z - s.BoxMin.Z;
  layout.CentreLine = true;
  u.SetRearScales(layout, c);

  const auto tyres = [&](const t3Dpoint& right, const t3Dpoint& left, bool fill) {
    u.DrawRearTire({right, 0.0, s.DiameterRight, s.RimRight, false, fill}, c);
    u.DrawRearTire({left, 0.0, s.DiameterLeft, s.RimLeft, false, fill}, c);
  };
  const auto rod = [&](const t3Dpoint& i, const t3Dpoint& j) {
    if (!s.Panhard) return;
    u.DrawLine3D(i, j, c);
    u.DrawPointLabel(i, kBigMark, "", c);
    u.DrawPointLabel(j, kSmallMark, "", c);
  };
  // The filled static tyres go first so that their fill cannot cover the coloured outlines.
  SetPen(c, kBlack);
  tyres(s.StaticRightC, s.StaticLeftC, true);

  SetPen(c, kBlue, 3);
  tyres(s.DynamicRightC, s.DynamicLeftC, false);
  u.DrawLine3D(s.StaticR, s.DynamicG, c);
  u.DrawPointLabel(s.DynamicG, kBigMark, "", c);
  rod(s.DynamicI, s.DynamicJ);

  const bool slid = std::fabs(s.Slide) > kNoSlide;
  if (slid) {
    SetPen(c, kRed, 3);
    tyres(s.SlidRightC, s.SlidLeftC, false);
    u.DrawPointLabel(s.SlidG, kBigMark, "", c);
    rod(s.SlidI, s.SlidJ);
    if (s.ApparentCentre) u.DrawLine3D(*s.ApparentCentre, s.SlidG, c);
  }

  SetPen(c, kBlack);
  u.DrawLine3D(s.StaticLeftC, s.StaticRightC, c);
  u.DrawLine3D(s.StaticR, s.StaticG, c);
  u.DrawPointLabel(s.StaticR, kBigMark, "", c);
  u.DrawPointLabel(s.StaticG, kBigMark, "", c);
  rod(s.StaticI, s.StaticJ);

  const int h = c.TextHeight("X") + 2;
  const int rightX = width - c.TextWidth(" X.XXX Scrub ") - 2;
  const auto centred = [&](int y, const std::string& text) { c.TextOut((width - c.TextWidth(text)) / 2, y, text); };
  int y = height - 3 * h;
  c.TextOut(2, y, " Scrub " + SignedScrubText(s.ScrubLeft));
  c.TextOut(rightX, y, SignedScrubText(s.ScrubRight) + " Scrub ");
  y = height - 2 * h;
  // One Y movement counts with opposite signs on the two sides: with a CG shift of 0.3, scrubs of
  // 0.5 right and -0.4 left give 0.2 and -0.1.
  c.TextOut(2, y, " Shift " + SignedScrubText(s.ShiftLeft()));
  c.TextOut(rightX, y, SignedScrubText(s.ShiftRight()) + " Shift ");
  centred(y, TrimBlanks(ResultText10(s.CGShift)) + " CG shift");
  if (slid) {
    SetPen(c, kRed);
    y = height - h;
    centred(y, TrimBlanks(ResultText10(axles::Sum(s.CGShift, s.Slide))) + " CG shift");
    const std::string left = " Scrub " + SignedScrubText(axles::Change(s.ScrubLeft, s.Slide));
    c.TextOut(2, y, left);
    c.TextOut(width - c.TextWidth(left) - 2, y, SignedScrubText(axles::Sum(s.ScrubRight, s.Slide)) + " Scrub ");
  }
  EndPens(c);
}

}  // namespace axles
