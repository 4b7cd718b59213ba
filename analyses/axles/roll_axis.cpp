/*
 * Finds the roll axis of a solid axle as the line through a lower and an upper point, reads its
 * slope and its height at the tyre contacts, and draws it in plan or side view. LoadRollAxis
 * copies the record's points into a tRollAxis, ComputeRollAxis derives the points and validity
 * flags from them, and RollAxisTexts and DrawRollAxisView only read the result, so they need to be
 * called in that order. DudiBrevon, IcOption and Multiple are not loaded from the record; they are
 * used as they stand in the struct.
 */
#include "analyses/axles/roll_axis.h"

#include <algorithm>
#include <cmath>

#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_drawing_style.h"

namespace axles {
namespace {

using GeoMath::InterpolateLinear;
using GeoMath::IntersectTwoLines;
using namespace jig_drawing;
using tLink = std::array<t3Dpoint, 2>;

constexpr double kNone = -99.0;
constexpr const char* kCaller = "Lower InsCen";

t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }
t3Dpoint Middle(const t3Dpoint& a, const t3Dpoint& b) {
  return {(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0, (a.Z + b.Z) / 2.0, 0};
}

// Where two links (or lines) cross in plan view; false for parallel ones, which have no
// crossing (the fallback point of the intersection is not a place of the axle).
bool PlanCrossing(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& d, const t3Dpoint& e, double& x, double& y) {
  return IntersectTwoLines(a.X, a.Y, b.X, b.Y, d.X, d.Y, e.X, e.Y, true, kCaller, x, y);
}

// The mean height of two side-view lines at x; -99 when either stands upright.
double MeanHeight(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& d, const t3Dpoint& e, double x) {
  // Links that cross in plan usually pass at different heights there, so both are read at the same
  // x and averaged: 10 and 12 give 11.
  const double one = InterpolateLinear(a.X, a.Z, b.X, b.Z, x), two = InterpolateLinear(d.X, d.Z, e.X, e.Z, x);
  return one == kNone || two == kNone ? kNone : (one + two) / 2.0;
}

// The plan-view instant centre of a pair of links at their mean height there.
bool LinkCentre(const tLink& left, const tLink& right, t3Dpoint& centre) {
  double x = 0, y = 0;
  if (!PlanCrossing(left[0], left[1], right[0], right[1], x, y)) return false;
  const double z = MeanHeight(left[0], left[1], right[0], right[1], x);
  if (z == kNone) return false;
  centre = {x, y, z, 0};
  return true;
}

// The links' own crossing is tested first, so lower links parallel in plan leave the lower point
// invalid whichever option is set. DudiBrevon takes precedence over IcOption.
void LowerPoint(tRollAxis& a) {
  t3Dpoint lower;
  if (!LinkCentre(a.LowerLeft, a.LowerRight, lower)) {
    a.LowerValid = false;
    return;
  }
  if (a.DudiBrevon) {
    // The lines from the lower links' chassis ends to the contact points, at the height of
    // the lines to the footprints' rear ends.
    double x = 0, y = 0;
    // When the contact lines are parallel, lower keeps the links' own crossing found above.
    if (PlanCrossing(a.LowerLeft[0], a.ContactLeft, a.LowerRight[0], a.ContactRight, x, y)) {
      const t3Dpoint leftEnd{a.ContactLeft.X - a.DiameterLeft / 2.0, a.ContactLeft.Y, a.ContactLeft.Z, 0};
      const t3Dpoint rightEnd{a.ContactRight.X - a.DiameterRight / 2.0, a.ContactRight.Y, a.ContactRight.Z, 0};
      const double z = MeanHeight(a.LowerLeft[0], leftEnd, a.LowerRight[0], rightEnd, x);
      // The height falls back by itself: with an upright line the new x and y are kept and only Z
      // comes from the links' crossing.
      lower = {x, y, z == kNone ? lower.Z : z, 0};
    }
  } else if (a.IcOption) {
    lower = Middle(a.LowerLeft[0], a.LowerRight[0]);
  }
  a.Lower = lower;
  a.LowerValid = true;
}

void UpperPoint(tRollAxis& a) {
  switch (a.Locator) {
    case tLateralLocator::UpperLinks: {
      t3Dpoint upper;
      a.UpperValid = LinkCentre(a.UpperLeft, a.UpperRight, upper);
      if (a.UpperValid) a.Upper = upper;
      return;
    }
    case tLateralLocator::Watts:
      a.Upper = Middle(a.LocatorLink[0], a.LocatorLink[1]);
      a.UpperValid = true;
      return;
    case tLateralLocator::Panhard: {
      // Where the rod crosses the centre plane; a rod across the car at one Y never does.
      const t3Dpoint &j = a.LocatorLink[0], &i = a.LocatorLink[1];
      // X and Z are both interpolated over Y. A rod from Y -20, Z 10 to Y 20, Z 14 crosses the
      // centre plane at Z 12. With equal Y values the results are discarded by the test below.
      const double x = InterpolateLinear(j.Y, j.X, i.Y, i.X, 0.0), z = InterpolateLinear(j.Y, j.Z, i.Y, i.Z, 0.0);
      a.UpperValid = j.Y != i.Y;
      if (a.UpperValid) a.Upper = {x, 0.0, z, 0};
      return;
    }
  }
}

}  // namespace

tLateralLocator LocatorOf(const TSuspensionGeometryRecord& r) {
  // NoLateral_Type is tested first, so it decides even when WattsPivot_Type is set too.
  if (r.NoLateral_Type) return tLateralLocator::UpperLinks;
  return r.WattsPivot_Type ? tLateralLocator::Watts : tLateralLocator::Panhard;
}

void LoadRollAxis(const TSuspensionGeometryRecord& r, tRollAxis& a) {
  const auto p = [&](int n) { return Of(r.CurrentPoints[n]); };
  a.Locator = LocatorOf(r);
  // Left points carry the right side's number plus 100. Entry 0 of a lower link is its chassis
  // end, which LowerPoint relies on.
  a.LowerLeft = {p(101), p(105)};
  a.LowerRight = {p(1), p(5)};
  a.UpperLeft = {p(109), p(108)};
  a.UpperRight = {p(9), p(8)};
  a.LocatorLink = a.Locator == tLateralLocator::Watts ? tLink{p(29), p(30)} : tLink{p(71), p(72)};
  a.ContactLeft = p(113);
  a.ContactRight = p(13);
  a.ContactMid = Middle(a.ContactLeft, a.ContactRight);
  // The record's Unload tyre fields serve the left side and its Loaded fields the right, as in
  // LoadLiveAxleValues.
  a.DiameterLeft = r.Tire_Diameter_Unload;
  a.DiameterRight = r.Tire_Diameter_Loaded;
  a.RimWidthRight = r.Rim_Width_Loaded;
  a.TrackRight = r.Track_Loaded;
  a.ModelContactRightY = r.RightContactPoint.Y;
}

void ComputeRollAxis(tRollAxis& a) {
  LowerPoint(a);
  UpperPoint(a);
  // Equal X values would make the slope below divide by zero, so such an axis counts as invalid.
  a.AxisValid = a.LowerValid && a.UpperValid && a.Upper.X != a.Lower.X;
  a.Slope = a.Percent = a.Height = kNone;
  // The roll centre starts at the ground point midway between the contacts and stays there for an
  // invalid axis; a valid one changes only its Z.
  a.RollCentre = a.ContactMid;
  if (!a.AxisValid) return;
  a.Slope = (a.Upper.Z - a.Lower.Z) / (a.Upper.X - a.Lower.X);
  a.Percent = 100.0 * a.Slope;
  // With Lower at X 10, Z 8 and Upper at X 30, Z 14 the slope is 0.3, or 30 %, and at a contact
  // middle of X 0 the height is 8 - 10 * 0.3 = 5.
  a.Height = InterpolateLinear(a.Lower.X, a.Lower.Z, a.Upper.X, a.Upper.Z, a.ContactMid.X);
  a.RollCentre.Z = a.Height;
}

std::array<std::string, 3> RollAxisTexts(const tRollAxis& a) {
  // Keeps the -99 marks of an invalid axis out of the texts.
  if (!a.AxisValid) return {"Slope N/A", "N/A", "N/A"};
  return {"Slope " + BoxText(a.Slope), FixedPointText(a.Percent, 8, 1) + " %",
          BoxText(a.Height) + " height at tire contact point"};
}

void DrawRollAxisView(const tRollAxis& a, tRollAxisView view, platform::Canvas& c, int width, int height) {
  const bool plan = view == tRollAxisView::Plan;
  const int cx = width / 2, cy = height / 2;
  // This model point lands on the canvas centre: one right tyre diameter behind X 0, at half that
  // tyre's height.
  const double originX = -a.DiameterRight, originZ = a.DiameterRight / 2.0;
  // The right wheel fills 45 % of the width and the tire and track 90 % of the height.
  double scale = 0;
  // Marks that no span has set the scale yet; a minimum taken against the starting 0 would stay 0.
  // Spans of zero or less are skipped, and the smallest ratio wins: 5.1, 10.8 and 4.5 pixels per
  // unit give 4.5.
  bool first = true;
  for (const auto& [pixels, span] : {std::pair{width * 0.45, a.RimWidthRight * 0.5 + a.ModelContactRightY},
                                     std::pair{height * 0.9, a.DiameterRight}, std::pair{height * 0.9, a.TrackRight}})
    if (span > 0) scale = first ? pixels / span : std::min(scale, pixels / span), first = false;
  // Multiple is a percentage, so 50 halves the fitted scale.
  scale *= a.Multiple * 0.01;

  // Pixels in floating point, rounded once where they reach the canvas.
  const auto h = [&](double x) { return cx - (x - originX) * scale; };
  const auto v = [&](const t3Dpoint& p) { return plan ? cy + p.Y * scale : cy - (p.Z - originZ) * scale; };
  const auto line = [&](const t3Dpoint& from, const t3Dpoint& to) {
    c.MoveTo(RoundPixel(h(from.X)), RoundPixel(v(from)));
    c.LineTo(RoundPixel(h(to.X)), RoundPixel(v(to)));
  };
  const auto marker = [&](const t3Dpoint& p, bool cross) {
    const double r = 0.5 * scale, x = h(p.X), y = v(p);
    // A clear brush keeps the circle from covering lines already drawn; the solid style is put
    // back for later shapes.
    c.brush.style = platform::BrushStyle::Clear;
    c.Ellipse(PixelRectAround(x, y, r));
    c.brush.style = platform::BrushStyle::Solid;
    if (!cross) return;
    c.MoveTo(RoundPixel(x - r), RoundPixel(y)), c.LineTo(RoundPixel(x + r), RoundPixel(y));
    c.MoveTo(RoundPixel(x), RoundPixel(y - r)), c.LineTo(RoundPixel(x), RoundPixel(y + r));
  };

  SetPen(c, kBlack);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  c.Rectangle({0, 0, width, height});
  c.TextOut(2, 2, plan ? "Plan view" : "Side view");
  SetPen(c, kBlack, 1, platform::PenStyle::Dot);
  const t3Dpoint zero{};
  // Dotted lines mark X 0 and, across them, Y 0 in plan or Z 0 in side view.
  c.MoveTo(RoundPixel(h(0)), 0), c.LineTo(RoundPixel(h(0)), height);
  c.MoveTo(0, RoundPixel(v(zero))), c.LineTo(width, RoundPixel(v(zero)));
  SetPen(c, kBlack);
  if (!plan) {
    c.brush.style = platform::BrushStyle::Clear;
    for (const auto& [contact, diameter] : {std::pair{a.ContactRight, a.DiameterRight}, {a.ContactLeft, a.DiameterLeft}})
      c.Ellipse(PixelRectAround(h(contact.X), v({0, 0, diameter / 2.0, 0}), diameter / 2.0 * scale));
    c.brush.style = platform::BrushStyle::Solid;
  }

  SetPen(c, kBlue, 3);
  line(a.LowerLeft[0], a.LowerLeft[1]);
  line(a.LowerRight[0], a.LowerRight[1]);
  SetPen(c, kRed, 3);
  if (a.Locator == tLateralLocator::UpperLinks) {
    line(a.UpperLeft[0], a.UpperLeft[1]);
    line(a.UpperRight[0], a.UpperRight[1]);
  } else {
    line(a.LocatorLink[0], a.LocatorLink[1]);
  }

  SetPen(c, kBlack);
  line(a.ContactLeft, a.ContactRight);
  for (const t3Dpoint& contact : {a.ContactLeft, a.ContactRight}) {
    const double half = (&contact == &a.ContactLeft ? a.DiameterLeft : a.DiameterRight) / 2.0;
    line({contact.X - half, contact.Y, contact.Z, 0}, {contact.X + half, contact.Y, contact.Z, 0});
  }
  // Shows the roll centre's height in side view; in plan both ends share X and Y, so the line
  // shrinks to a point.
  if (a.AxisValid) line(a.ContactMid, a.RollCentre);

  SetPen(c, kGreen);
  if (a.LowerValid) {
    line(a.LowerLeft[0], a.Lower);
    line(a.LowerRight[0], a.Lower);
  }
  // Only upper links get construction lines, since a Watts or Panhard upper point is taken from
  // the locator link itself.
  if (a.Locator == tLateralLocator::UpperLinks && a.UpperValid) {
    line(a.UpperLeft[0], a.Upper);
    line(a.UpperRight[0], a.Upper);
  }
  if (a.DudiBrevon && a.LowerValid) {
    line(a.ContactLeft, a.Lower);
    line(a.ContactRight, a.Lower);
  }
  if (a.AxisValid) {
    SetPen(c, kBlack, 3);
    line(a.Lower, a.Upper);
    // The roll centre can lie outside the stretch from Lower to Upper, so the axis is carried to
    // it separately.
    line(a.Lower, a.RollCentre);
  }
  SetPen(c, kBlack);
  marker(a.Lower, true);
  marker(a.Upper, true);
  EndPens(c);
}

}  // namespace axles
