/*
 * Turns the link points of one corner into virtual joints, steering axis figures and a printed
 * four-view picture. Activate copies the record and resets all state, then Analyse fills Corner
 * through LoadCorner, works in a local result and publishes it to Results only when each step has
 * succeeded. DrawFiveLink calculates no geometry of its own: it reads Corner, Results and
 * Settings, so Analyse has to run after a change of Settings before the picture agrees with them.
 */
#include "tables/reports/five_link_virtual.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "tables/reports/link_lines.h"
#include "tables/reports/paint_messages.h"
#include "tables/reports/report_drawing.h"
#include "tables/reports/report_reading.h"

namespace {

// Added to a right side point number to reach its left twin: the lower rear ball joint is 73 on
// the right and 173 on the left.
constexpr int kLeft = 100;
enum : int {
  kLowerFore = 1, kLowerForeBJ = 2, kLowerRear = 3, kLowerRearBJ = 73,
  kUpperFore = 4, kUpperForeBJ = 5, kUpperRear = 6, kUpperRearBJ = 74,
  kStrutAxis = 7, kStaticContact = 12,
};
// Places in Results_Vector, not point numbers, although the values overlap with those above.
enum : int { kCamberRight = 3, kCamberLeft = 4, kToeSteerRight = 5, kToeSteerLeft = 6 };

t3Dpoint ToPoint(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

// A vector too short to hold place n gives the no-value figure instead of a read past its end.
// Only the upper bound is tested, so n must not be negative.
double ResultOf(const TSuspensionGeometryRecord& g, int n) {
  return n < static_cast<int>(g.Results_Vector.size()) ? g.Results_Vector[static_cast<std::size_t>(n)]
                                                       : kNoReportValue;
}

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

// The arm's joint: apart when its two ball joints are more than 0.001 apart. False when
// its link lines are parallel.
bool VirtualJoint(const t3Dpoint& fore, const t3Dpoint& foreBJ, const t3Dpoint& rear, const t3Dpoint& rearBJ,
                  int option, tVirtualJoint& joint) {
  // Coinciding ball joints need no closest points, and P, Q and Mid are then left unset. Readers
  // must test Separate before using them.
  joint.Separate = GeoMath::PointDistance(foreBJ, rearBJ) > 0.001;
  if (!joint.Separate) {
    joint.Joint = foreBJ;
    return true;
  }
  if (!ClosestPointsOfLinks(fore, foreBJ, rear, rearBJ, "FiveLinkVirtual", joint.P, joint.Q)) return false;
  joint.Mid = Midpoint(joint.P, joint.Q);
  // Any option other than 1 or 2 falls back to the midpoint.
  joint.Joint = option == 1 ? joint.P : option == 2 ? joint.Q : joint.Mid;
  return true;
}

// The record's type flag is set when the arm's ball joints coincide: a separation that
// agrees with a set flag is a contradiction worth saying.
void CheckAgreement(bool separate, bool typeFlag, const char* arm, const char* ic, const char* type) {
  // The two values have opposite senses, so equality is the conflict: joints 5 apart give separate
  // = true, and a flag that is also true claims they coincide.
  if (separate != typeFlag) return;
  platform::ShowMessage(platform::Lines({std::string(arm) + " A-arm disagreement", std::string(ic) + "IC is " + TrueFalse(separate),
                                         std::string(type) + "_Type is " + TrueFalse(typeFlag)}));
}

void Extend(tFiveLinkResults& r, const t3Dpoint& p) {
  r.Min = {std::min(r.Min.X, p.X), std::min(r.Min.Y, p.Y), std::min(r.Min.Z, p.Z), 0};
  r.Max = {std::max(r.Max.X, p.X), std::max(r.Max.Y, p.Y), std::max(r.Max.Z, p.Z), 0};
}

}  // namespace

// The copy comes first because Applicable reads the layout flags from record_. Clearing the three
// public members keeps figures of an earlier file from surviving when the new one is not
// applicable.
void tFiveLinkAnalysis::Activate(const TSuspensionGeometryRecord& record) {
  record_ = record;
  Settings = {};
  Corner = {};
  Results = {};
  if (!Applicable()) {
    platform::ShowMessage(kFiveLinkNotApplicable);
    return;
  }
  Analyse();
}

// Fills Corner from Settings alone, so the analysis and the drawing need no further left or right
// choice of points.
void tFiveLinkAnalysis::LoadCorner() {
  const bool right = Settings.RightSide;
  const int twin = right ? 0 : kLeft;
  // The design points where they stand, so that a left side reads like the solved one.
  const auto point = [&](int n) {
    return Settings.Dynamic ? SolvedPoint(record_, n + twin) : TrueDesignPoint(record_, n + twin);
  };
  tFiveLinkCorner& c = Corner;
  c.LowerFore = point(kLowerFore), c.LowerForeBJ = point(kLowerForeBJ);
  c.LowerRear = point(kLowerRear), c.LowerRearBJ = point(kLowerRearBJ);
  c.UpperFore = point(kUpperFore), c.UpperForeBJ = point(kUpperForeBJ);
  c.UpperRear = point(kUpperRear), c.UpperRearBJ = point(kUpperRearBJ);
  c.StrutAxis = point(kStrutAxis);
  // The solved contact, camber and toe come from the record's solution, the static ones from the
  // design point and the settings. Tire diameter and rim width below are the same for both.
  if (Settings.Dynamic) {
    c.Contact = ToPoint(right ? record_.RightContactPoint : record_.LeftContactPoint);
    c.Camber = ResultOf(record_, right ? kCamberRight : kCamberLeft);
    c.Toe = ResultOf(record_, right ? kToeSteerRight : kToeSteerLeft);
  } else {
    c.Contact = point(kStaticContact);
    c.Camber = right ? record_.Camber_Setting_Loaded : record_.Camber_Setting_Unload;
    c.Toe = right ? record_.Toe_Setting_Loaded : record_.Toe_Setting_Unload;
  }
  c.TireDiameter = right ? record_.Tire_Diameter_Loaded : record_.Tire_Diameter_Unload;
  c.RimWidth = right ? record_.Rim_Width_Loaded : record_.Rim_Width_Unload;
}

// Returns false for a layout that does not apply, for an open dynamic corner and for parallel link
// lines. Only the open corner replaces Results on the way out.
bool tFiveLinkAnalysis::Analyse() {
  if (!Applicable()) return false;
  if (Settings.Dynamic && !CornerClosed(record_, Settings.RightSide)) {
    // The corner stands on the solvers' last trials: nothing is read from it.
    Corner = {};
    Results = {};
    Results.Closed = false;
    Results.NotClosed = NotClosedLine(record_, Settings.RightSide);
    return false;
  }
  LoadCorner();
  const tFiveLinkCorner& c = Corner;
  // Mirrors the signed figures so that both sides read alike. With the contact at Y = 30 and G at
  // 28 the right scrub is 2; on the left, -30 and -28 give -2 times -1, again 2.
  const double s = Settings.RightSide ? 1.0 : -1.0;
  tFiveLinkResults r;
  if (!VirtualJoint(c.LowerFore, c.LowerForeBJ, c.LowerRear, c.LowerRearBJ, Settings.Option, r.Lower)) return false;
  CheckAgreement(r.Lower.Separate, record_.FiveLinkLower_Type, "Lower", "Lower", "FiveLinkLower");
  if (!VirtualJoint(c.UpperFore, c.UpperForeBJ, c.UpperRear, c.UpperRearBJ, Settings.Option, r.Upper)) return false;

  if (Strut()) {
    GeoMath::MovePointAlongLine(c.LowerFore, c.LowerRear, r.Lower.Joint, c.Contact, r.LowerProjected.X,
                                r.LowerProjected.Y, r.LowerProjected.Z);
    GeoMath::DeterminePickupAxisPoint(c.LowerFore, c.LowerRear, c.Contact, true, "FiveLinkVirtual", r.LowerInner.X,
                                      r.LowerInner.Y, r.LowerInner.Z);
    // The construction uses the point on the forward line whatever Option says, so U can differ
    // from the upper joint that the kingpin axis uses.
    const t3Dpoint& U = r.Upper.Separate ? r.Upper.P : c.UpperForeBJ;
    const t3Dpoint& A = c.StrutAxis;
    const double t = U.Y >= 0.0 ? 1.0 : -1.0;
    r.U = U;
    // Turns the front-view vector from U to A by a quarter, giving the line square to the strut
    // axis; t makes the two sides mirror images. U at (Y 20, Z 15) and A at (18, 35) give N at
    // (40, 17); on the left, -20 and -18 give (-40, 17).
    r.N = {U.X, U.Y + t * (A.Z - U.Z), U.Z - t * (A.Y - U.Y), 0};
    double icY = 0.0, icZ = 0.0;
    // Crosses the line U to N with the lower arm's line in the Y-Z plane. When no crossing is
    // found, HaveIC stays false and IC must not be read.
    r.HaveIC = GeoMath::IntersectTwoLines(r.N.Y, r.N.Z, U.Y, U.Z, r.LowerInner.Y, r.LowerInner.Z, r.LowerProjected.Y,
                                          r.LowerProjected.Z, true, "GetIC", icY, icZ);
    if (r.HaveIC) {
      r.IC = {c.Contact.X, icY, icZ, 0};
      // Height at Y = 0 on the line from the contact through the centre. A contact at Y 30, Z 0
      // and a centre at Y -90, Z 8 give 8 * 30 / 120 = 2.
      r.CentrelineHeight = GeoMath::InterpolateLinear(c.Contact.Y, c.Contact.Z, icY, icZ, 0.0);
    }
  }
  CheckAgreement(r.Upper.Separate, record_.FiveLinkUpper_Type, "Upper", "Upper", "FiveLinkUpper");

  // The virtual kingpin axis from the lower to the upper joint, at the contact's height.
  const t3Dpoint& low = r.Lower.Joint;
  const t3Dpoint& up = r.Upper.Joint;
  double sideAngle = 0.0, frontAngle = 0.0;
  // Coordinates go in as Z, X, Y, so the height is the axis the plane is set on. The call yields
  // G's X and Y together with the two angles; G's height is the plane's own.
  GeoMath::LineIntersectPlane(low.Z, low.X, low.Y, up.Z, up.X, up.Y, c.Contact.Z, true, "Five-Link analysis", r.G.X,
                              r.G.Y, sideAngle, frontAngle);
  r.G.Z = c.Contact.Z;
  r.Kingpin = -s * frontAngle;
  r.Scrub = (c.Contact.Y - r.G.Y) * s;
  r.Caster = sideAngle;
  r.Trail = c.Contact.X - r.G.X;

  // Starting from a real point avoids the need for artificial limits. The closest points and
  // virtual joints are not included, so they can lie outside these extents.
  r.Min = r.Max = c.Contact;
  for (const t3Dpoint* p : std::initializer_list<const t3Dpoint*>{&r.G, &c.LowerFore, &c.LowerForeBJ, &c.LowerRear, &c.LowerRearBJ, &c.UpperFore,
                            &c.UpperForeBJ, &c.UpperRear, &c.UpperRearBJ})
    Extend(r, *p);
  r.Made = true;
  Results = r;
  return true;
}

void DrawFiveLink(const tFiveLinkAnalysis& analysis, tDrawingUnit& unit, platform::Canvas& canvas, int W, int H) {
  // Must live until the function returns, so that it covers the whole drawing.
  tPaintMessages quiet;
  canvas.pen = {};
  canvas.brush = {platform::colors::White};
  canvas.Rectangle({0, 0, W, H});
  const tFiveLinkResults& r = analysis.Results;
  // Tested before Made, because an open corner also has Made false and would otherwise leave a
  // blank picture without its explanation.
  if (!r.Closed) {
    canvas.font.color = platform::colors::Black;
    const int h = canvas.TextHeight("X") + 4;
    const std::string na = ResultText10(kNoReportValue);
    int k = 0;
    for (const std::string& text : {r.NotClosed, na + " Kingpin angle", na + " Scrub Radius", na + " Caster angle",
                                    na + " Caster Trail"})
      canvas.TextOut(4, 4 + h * k++, text);
    return;
  }
  if (!r.Made) return;
  const tFiveLinkCorner& c = analysis.Corner;
  tViewLayout layout;
  layout.n = 1;
  layout.Area = {0, 0, W, H};
  layout.LeftPercent = 50;
  layout.ScalePercent = analysis.Settings.ScalePercent;
  // Only X and Z set the span; the Y extent serves just to centre the views.
  layout.SpanWidth = r.Max.X - r.Min.X;
  layout.SpanHeight = r.Max.Z - r.Min.Z;
  layout.X0 = (r.Max.X + r.Min.X) / 2.0;
  layout.Y0 = (r.Max.Y + r.Min.Y) / 2.0;
  layout.Z0 = (r.Max.Z + r.Min.Z) / 2.0;
  // The layout is handed over before the tire and lines are drawn and the magnified box is asked
  // for, since they all go through this unit.
  unit.DefineFourViews(layout, canvas);

  tTire3D tire;
  tire.Contact = c.Contact;
  tire.RightSide = analysis.Settings.RightSide;
  tire.Camber = c.Camber, tire.Toe = c.Toe;
  tire.Diameter = c.TireDiameter, tire.Width = c.RimWidth;
  tire.GroundLines = true;
  unit.DrawTire3D(tire, canvas);

  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { unit.DrawLine3D(a, b, canvas); };
  canvas.pen = {platform::colors::Black, 3};
  line(c.LowerFore, c.LowerForeBJ);
  line(c.LowerRear, c.LowerRearBJ);
  canvas.pen.width = 1;
  // Thin lines carry each link from its inner point to its closest point, P on the forward line
  // and Q on the rearward. With coinciding joints these points are unset.
  if (r.Lower.Separate) {
    line(c.LowerFore, r.Lower.P);
    line(c.LowerRear, r.Lower.Q);
  }
  // A strut's upper points are not drawn as links; its upper joint still appears as the end of the
  // red axis.
  if (!analysis.Strut()) {
    canvas.pen = {report_colors::Blue(), 3};
    line(c.UpperFore, c.UpperForeBJ);
    line(c.UpperRear, c.UpperRearBJ);
    canvas.pen.width = 1;
    if (r.Upper.Separate) {
      line(c.UpperFore, r.Upper.P);
      line(c.UpperRear, r.Upper.Q);
    }
  }
  canvas.pen = {report_colors::Red(), 1};
  line(r.Lower.Joint, r.Upper.Joint);
  // G lies on the line through both joints. This line reaches the ground, while the one before it
  // still shows the lower joint when that stands below the contact's height.
  line(r.G, r.Upper.Joint);

  int left = 0, top = 0, width = 0, height = 0;
  unit.GetMagBox(left, top, width, height);
  canvas.pen = {};
  canvas.brush = {platform::colors::White};
  canvas.font.color = platform::colors::Black;
  const int h = canvas.TextHeight("X") + 4;
  // A row that would stand over a view's word ("Rear" of the plan view under the box) starts past it.
  const auto row = [&](int k, const std::string& text) {
    // Rows are counted from the top of the box, so the numbers skipped below (6, 9 and 13) leave
    // blank lines between groups.
    const int y = top + k * h;
    canvas.TextOut(unit.LeftClearOfViewWords(canvas, left + 2, y, text), y, text);
  };
  // The car's description on the row under the magnified view's title, where it fits.
  const std::string& description = analysis.Record().Description;
  // A description too wide for the box is left out whole rather than cut.
  if (canvas.TextWidth(description) + 4 <= width) {
    canvas.font.color = report_colors::Blue();
    row(1, description);
    canvas.font.color = platform::colors::Black;
  }
  row(2, ResultText10(r.Kingpin) + " Kingpin angle");
  row(3, ResultText10(r.Scrub) + " Scrub Radius");
  row(4, ResultText10(r.Caster) + " Caster angle");
  row(5, ResultText10(r.Trail) + " Caster Trail");
  // The remaining rows show the strut construction, which Analyse fills only for a strut.
  if (!analysis.Strut()) return;
  if (r.HaveIC) {
    row(7, ResultVectorText10(r.IC) + " Instant Center");
    row(8, ResultVectorText10(t3Dpoint{c.Contact.X, 0.0, r.CentrelineHeight, 0}) + " Under Centerline");
  }
  row(10, ResultVectorText10(r.Lower.Joint) + " LowerIC");
  row(11, ResultVectorText10(r.LowerProjected) + " B project");
  row(12, ResultVectorText10(r.LowerInner) + " Lower Inner");
  row(14, ResultVectorText10(r.U) + " Upper BJ***");
  row(15, ResultVectorText10(r.N) + " E project");
  row(16, ResultVectorText10(c.Contact) + " Contact");
}
