/*
 * Works out how a link-located axle moves fore and aft, spins and steers between its static and
 * current positions, and draws this in side and plan view. LoadDriveAngle fills the points of both
 * sides, and ComputeDriveAngle must follow before the figures, help texts or views are used;
 * FourBarInputs needs the loaded points alone. Each side's links are crossed in side view, and the
 * line from hub to crossing gives a slope that turns vertical movement into a fore-aft estimate. A
 * figure that cannot be had is held as -99, and a crossing or attachment point carries its own
 * valid flag. Both views begin with Frame, which clears the area and sets the scales.
 */
#include "analyses/axles/drive_angle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "body/value_glyphs.h"
#include "body/values_store.h"
#include "analyses/axles/record_values.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_drawing_style.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace axles {
namespace {

using namespace jig_drawing;
using platform::PenStyle;
using D = tDriveSide;

// Marks a figure without an answer and is tested with ==, so it must be assigned as it is and
// never scaled or added to.
constexpr double kNone = -99.0;
constexpr double kToDegrees = 180.0 / std::numbers::pi;
constexpr double kSmallestMove = 0.0005;

t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

// The side-view crossing of the upper and the lower link; none for parallel links.
tCentre LinkCrossing(const std::array<t3Dpoint, 6>& p) {
  // The lines are crossed in X and Z alone. The crossing takes its Y from the side's contact
  // point, so that it can be drawn in plan as well.
  tCentre c;
  double x = 0, z = 0;
  c.Valid = GeoMath::IntersectTwoLines(p[D::S].X, p[D::S].Z, p[D::T].X, p[D::T].Z, p[D::E].X, p[D::E].Z, p[D::A].X,
                                       p[D::A].Z, false, "Sta Right SVSA", x, z);
  if (c.Valid) c.P = {x, p[D::C].Y, z, 0};
  return c;
}

// Both outputs are set to no answer first, so an early return leaves nothing from an earlier
// computation. With the hub at X 0, Z 13 and the crossing at X 50, Z 18 the slope is (13 - 18) /
// (0 - 50) = 0.1.
void DriveLine(const t3Dpoint& hub, const tCentre& ic, double& slope, double& angle) {
  slope = angle = kNone;
  if (!ic.Valid) return;
  angle = GeoMath::AngleOfVector(hub.Z - ic.P.Z, ic.P.X - hub.X) * kToDegrees;
  // A crossing straight above or below the hub has an angle but no finite slope, so the slope
  // stays at no answer.
  if (hub.X != ic.P.X) slope = (hub.Z - ic.P.Z) / (hub.X - ic.P.X);
}

// Passes a missing slope on unchanged; multiplied by a move of 2 it would turn into -198 and look
// like a real figure.
double Times(double slope, double move) { return slope == kNone ? kNone : slope * move; }

// Reads only the hub points of the other side, which are loaded and not computed, so the two sides
// can be computed in either order.
void ComputeSide(D& s, const D& other) {
  const auto& st = s.Static;
  const auto& cu = s.Current;
  s.StaticIC = LinkCrossing(st);
  s.CurrentIC = LinkCrossing(cu);
  // The mean rise of the two links' chassis ends: 1.0 at the upper and 0.6 at the lower give 0.8.
  s.Vertical = ((cu[D::T].Z - st[D::T].Z) + (cu[D::A].Z - st[D::A].Z)) * 0.5;
  DriveLine(st[D::H], s.StaticIC, s.StaticSlope, s.StaticAngle);
  DriveLine(cu[D::H], s.CurrentIC, s.DynamicSlope, s.DynamicAngle);
  s.StaticEstimate = Times(s.StaticSlope, s.Vertical);
  s.DynamicEstimate = Times(s.DynamicSlope, s.Vertical);
  // Equals the mean of the two estimates: slopes of 0.1 and 0.2 with a vertical move of 2 give
  // 0.3. It needs both slopes, so one missing slope leaves no average.
  s.AverageEstimate =
      s.StaticSlope == kNone || s.DynamicSlope == kNone ? kNone : (s.StaticSlope + s.DynamicSlope) * s.Vertical * 0.5;

  // Where the line through the axle attachments reaches hub height, as a share of the
  // way along the axle to the other hub centre.
  const double yAttach = GeoMath::InterpolateLinear(st[D::E].Z, st[D::E].Y, st[D::S].Z, st[D::S].Y, s.Diameter / 2);
  // Signed, so the share comes out right for both sides. With hubs at Y 30 and -30 and the
  // attachment at 20, the right side gets (30 - 20) / 60, about 0.17. Hubs at the same Y would
  // make this a division by zero, so they count as no attachment.
  const double across = st[D::H].Y - other.Static[D::H].Y;
  s.AttachValid = yAttach != kNone && across != 0.0;
  s.Proportion = s.AttachValid ? (st[D::H].Y - yAttach) / across : kNone;
  if (s.AttachValid) {
    const double p = s.Proportion;
    const auto& h = st[D::H];
    const auto& oh = other.Static[D::H];
    // The share p weights the other hub and 1 - p this one: p = 0 is this hub centre and p = 1 the
    // other. Y is taken directly, since p was derived from it.
    s.StaticAttach = {p * oh.X + (1 - p) * h.X, yAttach, p * oh.Z + (1 - p) * h.Z, 0};
    const auto& ch = cu[D::H];
    const auto& och = other.Current[D::H];
    // The same share is used along the current axle, because the attachment point rides on the
    // axle. Here Y has to be blended too, as the axle may have moved sideways.
    s.DynamicAttach = {p * och.X + (1 - p) * ch.X, p * och.Y + (1 - p) * ch.Y, p * och.Z + (1 - p) * ch.Z, 0};
  }
  // The inclination of the axle's attachment line from the vertical, static less current.
  const auto lean = [](const std::array<t3Dpoint, 6>& p) {
    // Takes the side-view direction from the lower to the upper axle attachment, so a line that
    // stands upright has no lean.
    return GeoMath::AngleOfVector(p[D::S].X - p[D::E].X, p[D::S].Z - p[D::E].Z);
  };
  // A lean of 2.0 degrees that falls to 0.5 gives a spin of 1.5.
  s.Spin = (lean(st) - lean(cu)) * kToDegrees;
  s.ContactMove = cu[D::C].X - st[D::C].X;
}

void Widen(tDriveAngle& d, const t3Dpoint& p) {
  d.Min = {std::min(d.Min.X, p.X), std::min(d.Min.Y, p.Y), std::min(d.Min.Z, p.Z), 0};
  d.Max = {std::max(d.Max.X, p.X), std::max(d.Max.Y, p.Y), std::max(d.Max.Z, p.Z), 0};
}

// Takes in the crossings as well as the points, so they must be computed first. A distant crossing
// makes the box wide and the drawing small.
void WidenSide(tDriveAngle& d, const D& s) {
  for (const auto* points : {&s.Static, &s.Current}) {
    for (int k : {D::E, D::A, D::S, D::T, D::H, D::C}) Widen(d, (*points)[k]);
    // The loop runs over addresses, so comparing the pointer tells which of the two point sets is
    // in hand and which crossing belongs to it.
    const tCentre& ic = points == &s.Static ? s.StaticIC : s.CurrentIC;
    if (ic.Valid) Widen(d, ic.P);
  }
  // Makes room for the top of a tire that stands on Z = 0, which the points alone need not reach.
  d.Max.Z = std::max(d.Max.Z, s.Diameter);
}

std::string Trim(double value) { return ResultTrimmedText10(value); }

}  // namespace

// The limits are not symmetric: a move of exactly 0.0005 gets the forward arrow, while exactly
// -0.0005 gets none. Smaller moves return an empty string, so callers can append the result as it
// is.
std::string MoveArrow(double move, char forward, char backward) {
  if (move >= kSmallestMove) return std::string(1, forward);
  if (move < -kSmallestMove) return std::string(1, backward);
  return "";
}

void LoadDriveAngle(const TSuspensionGeometryRecord& r, tDriveAngle& d) {
  // The order here is the order of the side's point indices, since the arrays filled by k are read
  // through them elsewhere. Changing one without the other would swap points silently.
  const int numbers[6] = {5, 1, 8, 9, 10, 13};
  // An axle that did not close has no solved place: it is shown where it stands by design,
  // and every figure of its solved place is N/A.
  const tSolvedPosition solved(r);
  d.Metric = r.Metric_Units;
  // A record that has not been computed counts as closed, so its current points are used as they
  // stand and no message is set.
  d.Closed = !solved.Computed() || solved.BothClosed();
  // The argument is true when the right side failed, so the right side is named if both did, and
  // the left one if it alone failed.
  d.NotClosed = d.Closed ? std::string() : solved.NotClosedLine(!solved.Closed(true));
  for (int k = 0; k < 6; ++k) {
    d.Right.Static[k] = Of(r.Points[numbers[k]]);
    // Only the static left points go through MirrorPoint; the current ones are taken from the
    // record as they are. This line must stay ahead of the fallback below, which copies the
    // mirrored point.
    d.Left.Static[k] = MirrorPoint(Of(r.Points[numbers[k] + 100]));
    d.Right.Current[k] = d.Closed ? Of(r.CurrentPoints[numbers[k]]) : d.Right.Static[k];
    d.Left.Current[k] = d.Closed ? Of(r.CurrentPoints[numbers[k] + 100]) : d.Left.Static[k];
  }
  d.Right.Diameter = r.Tire_Diameter_Loaded;
  d.Right.RimWidth = r.Rim_Width_Loaded;
  d.Left.Diameter = r.Tire_Diameter_Unload;
  d.Left.RimWidth = r.Rim_Width_Unload;
}

// Computes both sides in full, then strikes out what depends on a solved place, and last sets the
// extents. Calling it again after a new load replaces the results.
void ComputeDriveAngle(tDriveAngle& d) {
  ComputeSide(d.Right, d.Left);
  ComputeSide(d.Left, d.Right);
  // The angle comes from the difference of the two contact moves over the distance between the
  // contacts. With the right one moved 1 and the left one 0 on a track of 60 it is about 0.95
  // degrees.
  d.Steer =
      GeoMath::AngleOfVector(d.Right.ContactMove - d.Left.ContactMove, d.Right.Static[D::C].Y - d.Left.Static[D::C].Y) *
      kToDegrees;
  if (d.Steer > 180) d.Steer -= 360;  // a turn to the other side reads negative
  // The current points are copies of the static ones here, so the figures would read as zero
  // movement instead of as unknown. The static crossing, slope and angle are kept, because they do
  // not need a solved place.
  if (!d.Closed) {
    d.Steer = kNone;
    for (D* s : {&d.Right, &d.Left}) {
      // Cleared before the extents are taken, so it neither widens the box nor gets lines drawn to
      // it.
      s->CurrentIC = {};
      s->DynamicSlope = s->DynamicAngle = s->DynamicEstimate = s->AverageEstimate = kNone;
      s->Vertical = s->Spin = s->ContactMove = kNone;
      s->StaticEstimate = kNone;  // it takes the solved place's vertical move
      s->AttachValid = false;
    }
  }
  // Starts from a real point, so that the origin is not drawn into the box.
  d.Min = d.Max = d.Right.Static[D::C];
  WidenSide(d, d.Right);
  WidenSide(d, d.Left);
}

// Lists the right side as X, Z pairs: static A, E, T, S in places 0 to 7, then the current ones in
// 8 to 15. The static E, for example, is at 2 and 3, and the current A starts at 8.
std::array<double, 16> FourBarInputs(const tDriveAngle& d) {
  std::array<double, 16> in{};
  int k = 0;
  for (const auto* points : {&d.Right.Static, &d.Right.Current})
    for (int n : {D::A, D::E, D::T, D::S}) {
      in[k++] = (*points)[n].X;
      in[k++] = (*points)[n].Z;
    }
  return in;
}

// The texts quote the computed figures, so they are built anew from the data on each call and
// belong after ComputeDriveAngle.
std::array<std::string, 4> DriveAngleHelpTexts(const tDriveAngle& d) {
  const auto three = [](const D& s) {
    return ResultText10(s.StaticEstimate) + ResultText10(s.DynamicEstimate) + ResultText10(s.AverageEstimate);
  };
  return {
      platform::Lines(
          {"The actual Help is not yet implemented", "The following messages describe the analytical process."}),
      platform::Lines({"Step 1: Determine where the Right and Left links attach to the axle.",
                       "Draw a line between the upper and lower axle attachments,",
                       "interpolate to the height of the hub center on that side.",
                       "Interpolate along the Y-axis values from hub centers to",
                       "to the interpolated Y-axis "
                       "value above.  This is HUB=Attach",
                       "The Propor value is the proportion distance along the Y-axis.",
                       "Right" + axles::ResultVectorText10(d.Right.StaticAttach), "Left " + axles::ResultVectorText10(d.Left.StaticAttach)}),
      platform::Lines({"The Vertical movement is the average of the Upper and Lower vertical movements.",
                       "Right vert" + ResultText10(d.Right.Vertical), "Left Vert " + ResultText10(d.Left.Vertical)}),
      platform::Lines({"The estimates of Fore-Aft movement are the tangents of the Drive angles",
                       "multiplied by the Vertical movement.", "Right" + three(d.Right), "Left " + three(d.Left)})};
}

namespace {

// Paints the background over the whole area, so it has to come before any other drawing. X spans
// the width in both views; the height is Y in plan and Z from the side.
void Frame(const tDriveAngle& d, bool plan, tDrawingUnit& u, platform::Canvas& c, int width, int height) {
  SetPen(c, kBlack);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  c.Rectangle({0, 0, width, height});
  tViewLayout layout;
  layout.Caption = plan ? "Plan View" : "Side View";
  layout.X0 = (d.Min.X + d.Max.X) / 2, layout.Y0 = (d.Min.Y + d.Max.Y) / 2, layout.Z0 = (d.Min.Z + d.Max.Z) / 2;
  layout.SpanWidth = d.Max.X - d.Min.X;
  layout.SpanHeight = plan ? d.Max.Y - d.Min.Y : d.Max.Z - d.Min.Z;
  layout.ScalePercent = d.Multiple;
  layout.CentreLine = !plan;
  layout.Area = {0, 0, width, height};
  if (plan) u.SetPlanScales(layout, c);
  else u.SetSideScales(layout, c);
}

// Draws nothing when the links have no crossing, so callers need no test of their own.
void ToCentre(const tDrawingUnit& u, platform::Canvas& c, const t3Dpoint& p, const tCentre& ic) {
  if (ic.Valid) u.DrawLine3D(p, ic.P, c);
}

void SideListing(const D& s, bool right, platform::Canvas& c) {
  const int first = right ? 2 : 21, line = c.TextHeight("X");
  const auto& st = s.Static;
  const auto& cu = s.Current;
  const auto at = [&](int row, const std::string& text) { c.TextOut(2, (first + row - 2) * line, text); };
  const auto moved = [](double a, double b) { return ResultText10(axles::Change(a, b)); };
  at(2, right ? "Right side" : "Left side");
  at(3, "Contact X" + moved(cu[D::C].X, st[D::C].X));
  at(4, "Hub-Cen X" + moved(cu[D::H].X, st[D::H].X));
  at(5, "Hub-Att X" + (s.AttachValid ? moved(s.DynamicAttach.X, s.StaticAttach.X) : ResultText10(kNone)));
  at(7, "Up Chas Z" + moved(cu[D::T].Z, st[D::T].Z));
  at(8, "Up Axle X" + moved(cu[D::S].X, st[D::S].X));
  at(10, "Lo Chas Z" + moved(cu[D::A].Z, st[D::A].Z));
  at(11, "Lo Axle X" + moved(cu[D::E].X, st[D::E].X));
  at(12, "Axle spin" + ResultText10(s.Spin) + " deg");
  at(14, (right ? "R proportion  " : "L proportion  ") + ResultText10(s.Proportion) + ResultText10(cu[D::C].Y) +
             " 1/2-track");
  at(15, "Sta Hub Attach" + axles::ResultVectorText10(s.StaticAttach));
  at(16, "Dyn Hub Attach" + axles::ResultVectorText10(s.DynamicAttach));
  at(17, "estimates" + ResultText10(s.StaticEstimate) + ResultText10(s.DynamicEstimate));
  at(18, "Avg. Est." + ResultText10(s.Vertical) + ResultText10(s.AverageEstimate));
}

}  // namespace

// Shows static things in solid lines and current ones mostly dotted, with red for the right side
// and blue for the left. The axle and tires come first, so the links lie over them.
void DrawDriveSideView(const tDriveAngle& d, tDrawingUnit& u, platform::Canvas& c, int width, int height) {
  Frame(d, false, u, c, width, height);
  // One pass for each state: the axle line and both tires are drawn solid at the static hubs, then
  // dotted at the current ones.
  for (const auto& [style, current] : {std::pair{PenStyle::Solid, false}, std::pair{PenStyle::Dot, true}}) {
    SetPen(c, kBlack, 1, style);
    const auto& rh = (current ? d.Right.Current : d.Right.Static)[D::H];
    const auto& lh = (current ? d.Left.Current : d.Left.Static)[D::H];
    u.DrawLine3D(rh, lh, c);
    u.DrawSideTire(c, rh.X, rh.Y, rh.Z, d.Right.Diameter / 2);
    u.DrawSideTire(c, lh.X, lh.Y, lh.Z, d.Left.Diameter / 2);
  }
  for (const D* s : {&d.Right, &d.Left}) {
    const platform::Color color = s == &d.Right ? kRed : kBlue;
    const auto& st = s->Static;
    const auto& cu = s->Current;
    SetPen(c, color, 3);
    u.DrawLine3D(st[D::E], st[D::A], c), u.DrawLine3D(st[D::S], st[D::T], c);
    SetPen(c, color, 1, PenStyle::Dot);
    u.DrawLine3D(cu[D::E], cu[D::A], c), u.DrawLine3D(cu[D::S], cu[D::T], c);
    SetPen(c, color);
    ToCentre(u, c, st[D::E], s->StaticIC), ToCentre(u, c, st[D::S], s->StaticIC);
    SetPen(c, color, 3);
    // Heavier than the lines from the attachments, because this is the line whose slope and angle
    // DriveLine takes.
    ToCentre(u, c, st[D::H], s->StaticIC);
    SetPen(c, color, 1, PenStyle::Dot);
    ToCentre(u, c, cu[D::E], s->CurrentIC), ToCentre(u, c, cu[D::S], s->CurrentIC);
    SetPen(c, color);
    ToCentre(u, c, cu[D::H], s->CurrentIC);
  }
  SetPen(c, kBlack);
  // The listing comes after the drawing, so its text is not crossed by the lines.
  if (d.Details) {
    SetPen(c, kRed);
    SideListing(d.Right, true, c);
    SetPen(c, kBlue);
    SideListing(d.Left, false, c);
  }
  EndPens(c);
}

void DrawDrivePlanView(const tDriveAngle& d, tDrawingUnit& u, platform::Canvas& c, int width, int height) {
  Frame(d, true, u, c, width, height);
  SetPen(c, kBlack);
  u.DrawLine3D(d.Right.Static[D::H], d.Left.Static[D::H], c);
  SetPen(c, kBlack, 1, PenStyle::Dot);
  u.DrawLine3D(d.Right.Current[D::H], d.Left.Current[D::H], c);
  for (const D* s : {&d.Right, &d.Left}) {
    const bool right = s == &d.Right;
    const platform::Color color = right ? kRed : kBlue;
    const auto& st = s->Static;
    SetPen(c, color, 3);
    u.DrawLine3D(st[D::E], st[D::A], c), u.DrawLine3D(st[D::S], st[D::T], c);
    // The right side's lines run from its static points, the left side's from its current ones.
    SetPen(c, color);
    const auto& from = right ? s->Static : s->Current;
    const tCentre& ic = right ? s->StaticIC : s->CurrentIC;
    for (int k : {D::E, D::S, D::H}) ToCentre(u, c, from[k], ic);
    // Needs both the attachment point and the current crossing. The end keeps the attachment's own
    // Y, so the line runs straight fore and aft in plan instead of slanting to the crossing's Y.
    if (s->AttachValid && s->CurrentIC.Valid) {
      SetPen(c, color, 3);
      u.DrawLine3D(s->DynamicAttach, {s->CurrentIC.P.X, s->DynamicAttach.Y, s->CurrentIC.P.Z, 0}, c);
    }
    SetPen(c, color);
    // Both tires are drawn with a zero angle: the plan shows where the contact points moved, and
    // the steer is given as text.
    u.DrawPlanTire({st[D::C], 0, s->Diameter, s->RimWidth, !right, true}, c);
    u.DrawPlanTire({s->Current[D::C], 0, s->Diameter, s->RimWidth, !right, false}, c);
  }
  SetPen(c, kBlack);
  const int line = c.TextHeight("X");
  // Converts the text before measuring it, so the width used for centring is that of the text
  // drawn.
  const auto centred = [&](int y, const std::string& text) {
    const std::string shown = CanvasText(text);
    c.TextOut((width - c.TextWidth(shown)) / 2, y, shown);
  };
  centred(2, "Steer " + Trim(d.Steer) + MoveArrow(d.Steer, kRightArrowCharacter, kLeftArrowCharacter) + " degrees");
  centred(height - line - 2, "Steer-X " + Trim(d.Right.ContactMove - d.Left.ContactMove) + (d.Metric ? " mm" : " inches"));
  for (const D* s : {&d.Right, &d.Left}) {
    const bool right = s == &d.Right;
    SetPen(c, right ? kRed : kBlue);
    // The right side's captions stand in a column as wide as the widest of them.
    const std::string captions[] = {"Steer-X", std::string("Drive ") + kDegreeMarkCharacter, "Static ", "Dynamic"};
    int captionsWidth = 0;
    // Measured with the current font on each drawing, so the column still fits when the font
    // changes.
    for (const std::string& text : captions) captionsWidth = std::max(captionsWidth, c.TextWidth(CanvasText(text)));
    const int captionX = right ? width - captionsWidth - 2 : 2;
    const auto caption = [&](int row, const std::string& text) { c.TextOut(captionX, row * line, CanvasText(text)); };
    // Values on the right side end 2 pixels from the edge, whatever their length: at a width of
    // 800 a text of 60 starts at 738. On the left side they start at 2, like the captions.
    const auto value = [&](int row, const std::string& text) {
      const std::string shown = CanvasText(text);
      c.TextOut(right ? width - c.TextWidth(shown) - 2 : 2, row * line, shown);
    };
    caption(3, captions[0]);
    value(4, Trim(s->ContactMove) + MoveArrow(s->ContactMove, kDownArrowCharacter, kUpArrowCharacter));
    caption(6, captions[1]);
    caption(7, captions[2]);
    value(8, Trim(s->StaticAngle));
    caption(9, captions[3]);
    value(10, Trim(s->DynamicAngle));
  }
  EndPens(c);
}

}  // namespace axles
