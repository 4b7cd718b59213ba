// The solid rear axle's four views: the rear view with the tires, the axle and the
// Panhard rod; each side view with its links, the construction of its instant centre and
// the drive shaft, static and solved; and the plan of the car with both axles, the links,
// the rod and the vertical instant centre.

#include <cmath>

#include "core/geometry_math.h"
#include "suspension/solver_model.h"
#include "tables/reports/paint_messages.h"
#include "tables/reports/rearaxle_report.h"
#include "tables/reports/report_drawing.h"
#include "tables/reports/report_reading.h"

namespace {

constexpr int kLeft = 100;
enum : int { kA = 1, kE = 5, kS = 8, kT = 9, kH = 10, kContact = 13, kDriveChassis = 37, kDriveAxle = 38,
             kPanhardAxle = 71, kPanhardChassis = 72 };
enum : int { kChassisA = 0, kChassisT = 4, kChassisPanhard = 19 };
enum : int { kAxleE = 0, kAxleS = 1, kAxlePanhard = 6 };

// Follows a pointer to a part slot in the model, so one helper serves all the parts. A file
// without a model gives null, and so does an empty slot; PartPointOrMark turns that null into the
// mark point, so callers need no check of their own.
const t3Dpart* PartOf(const TSuspensionGeometryRecord& g, tPartSlot tKinematicModel::*slot) {
  return g.Model ? (g.Model.get()->*slot).get() : nullptr;
}

t3Dpoint ToPoint(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

// The file name starts one space after the position note and may run to the right edge, so the two
// boxes can't overlap. It is left out where no form of the name fits in what remains.
void Notes(const TSuspensionGeometryRecord& g, platform::Canvas& canvas, int W) {
  const platform::CanvasRect position = DrawNote(canvas, 0, 0, g.Dynamic_Text, 4);
  DrawFileNoteRight(canvas, position.right + canvas.TextWidth(" "), 0, W, g.Suspension_File_Name, 4);
}

// A layout with one picture that fills the canvas. The spans are in model units, the area in
// pixels.
tViewLayout SingleView(double spanWidth, double spanHeight, int percent, double X0, double Z0, int W, int H) {
  tViewLayout layout;
  layout.n = 1;
  layout.CentreLine = true;
  layout.Area = {0, 0, W, H};
  layout.SpanWidth = spanWidth;
  layout.SpanHeight = spanHeight;
  layout.ScalePercent = percent;
  layout.X0 = X0;
  layout.Z0 = Z0;
  return layout;
}

void DrawRear(const TSuspensionGeometryRecord& g, bool closed, int percent, tDrawingUnit& unit,
              platform::Canvas& canvas, int W, int H) {
  // The loaded tire's diameter sets the height of the view, though the other tire is drawn with
  // its own diameter below.
  const double D = g.Tire_Diameter_Loaded;
  // The scales are set before anything is drawn through the unit. With both tracks 60 the span is
  // 2 * 120 / 3 = 80 wide, leaving room outside the tires.
  unit.SetRearScales(SingleView(2.0 * (g.Track_Loaded + g.Track_Unload) / 3.0, D, percent, 0.0, D / 2.0, W, H),
                     canvas);
  Notes(g, canvas, W);
  if (!closed) {
    // The axle stands on the solver's last trial: only the design rod is drawn.
    canvas.pen = {platform::colors::Black, 1};
    unit.DrawLine3D(TrueDesignPoint(g, kPanhardChassis), TrueDesignPoint(g, kPanhardAxle), canvas);
    return;
  }
  // Left points are numbered 100 above their right twins: contact point 13 on the right is 113 on
  // the left.
  const t3Dpoint Cr = SolvedPoint(g, kContact), Cl = SolvedPoint(g, kContact + kLeft);
  canvas.pen = {};
  // The ground runs a full track out to each side, twice as far as the half track, and takes its
  // height at each end from that side's contact point.
  unit.DrawRearLine(canvas, Cr.X, g.Track_Loaded, Cr.Z, Cl.X, -g.Track_Unload, Cl.Z);
  unit.DrawRearTire({Cr, 0.0, D, g.Rim_Width_Loaded}, canvas);
  unit.DrawRearTire({Cl, 0.0, g.Tire_Diameter_Unload, g.Rim_Width_Unload}, canvas);
  unit.DrawLine3D(SolvedPoint(g, kH), SolvedPoint(g, kH + kLeft), canvas);
  canvas.pen = {report_colors::Red(), 5};
  // The solved rod is read from the parts, whose local numbering (19 and 6) differs from the
  // record's point numbers 72 and 71.
  unit.DrawLine3D(PartPointOrMark(PartOf(g, &tKinematicModel::pChassisR), kChassisPanhard),
                  PartPointOrMark(PartOf(g, &tKinematicModel::pRearaxleR), kAxlePanhard), canvas);
  // The thin design rod is drawn after the wide red one, so it stays visible where the two
  // coincide.
  canvas.pen = {platform::colors::Black, 1};
  unit.DrawLine3D(TrueDesignPoint(g, kPanhardChassis), TrueDesignPoint(g, kPanhardAxle), canvas);
}

// The links of one side and the construction of its instant centre: the line through the
// axle ends continued to the ground, each axle end joined to the centre, and the centre
// joined to the reference point.
void DrawSideLinks(const tDrawingUnit& unit, platform::Canvas& canvas, const t3Dpoint& A, const t3Dpoint& E,
                   const t3Dpoint& S, const t3Dpoint& T, double groundZ, bool haveCentre, const t3Dpoint& centre,
                   const t3Dpoint& reference) {
  unit.DrawLine3D(A, E, canvas);
  unit.DrawLine3D(T, S, canvas);
  // The caller's pen draws the links. The construction lines keep its colour but are dotted and 1
  // wide, and the pen is put back at the end.
  const platform::Pen links = canvas.pen;
  canvas.pen = {links.color, 1, platform::PenStyle::Dot};
  // X is interpolated as a function of Z, so heights are passed first. With S at X 0, Z 10 and E
  // at X 1, Z 20, the line reaches ground height 0 at X -1.
  const double groundX = GeoMath::InterpolateLinear(S.Z, S.X, E.Z, E.X, groundZ);
  // The mark must not be drawn as a place, so without a crossing the ground lines are left out.
  if (!IsNoValue(groundX)) {
    const t3Dpoint ground{groundX, 0.0, groundZ, 0};
    unit.DrawLine3D(S, ground, canvas);
    unit.DrawLine3D(E, ground, canvas);
  }
  if (haveCentre) {
    unit.DrawLine3D(S, centre, canvas);
    unit.DrawLine3D(E, centre, canvas);
    unit.DrawLine3D(centre, reference, canvas);
  }
  canvas.pen = links;
}

// Each side is picked in two ways: `twin` shifts point numbers (E is 5 on the right, 105 on the
// left), while `k` indexes the drawing's arrays, 0 for right and 1 for left.
void DrawSide(const TSuspensionGeometryRecord& g, const tRearaxleDrawing& drawing, bool right, int percent,
              tDrawingUnit& unit, platform::Canvas& canvas, int W, int H) {
  const int twin = right ? 0 : kLeft, k = right ? 0 : 1;
  const double D = g.Tire_Diameter_Loaded;
  unit.SetSideScales(SingleView(2.0 * D, D, percent, 0.0, D / 2.0, W, H), canvas);
  Notes(g, canvas, W);
  const bool inboard = drawing.Inboard[k];
  canvas.font.color = platform::colors::Black;
  canvas.TextOut(2, 22, std::string(right ? "Right side " : "Left side ") + (inboard ? "Inboard" : "Outboard"));
  // TrueDesignPoint rather than DesignPoint, because the record stores left points with Y
  // reversed.
  const auto design = [&](int n) { return TrueDesignPoint(g, n + twin); };
  if (!drawing.Closed) {
    // The axle stands on the solver's last trial: its design links alone are drawn.
    canvas.pen = {platform::colors::Black, 1};
    // The design links stand on ground at height 0. Inboard, the centre is joined to the hub
    // point, otherwise to the contact point.
    DrawSideLinks(unit, canvas, design(kA), design(kE), design(kS), design(kT), 0.0, drawing.HaveStaticIC[k],
                  drawing.StaticIC[k], design(inboard ? kH : kContact));
    canvas.pen = {};
    return;
  }
  const t3Dpoint contact = SolvedPoint(g, kContact + twin), hub = SolvedPoint(g, kH + twin);
  canvas.pen = {};
  // The ground line reaches one wheelbase ahead of and behind the contact point, at its solved
  // height.
  unit.DrawLine3D({contact.X - g.Wheelbase, contact.Y, contact.Z, 0}, {contact.X + g.Wheelbase, contact.Y, contact.Z, 0},
                  canvas);
  unit.DrawSideTire(canvas, hub.X, hub.Y, hub.Z, hub.Z);
  if (g.Want_Halfshaft) {
    // The shaft's points take no left offset, so both side views show the same shaft: the design
    // one first, the solved one in green over it.
    unit.DrawLine3D(TrueDesignPoint(g, kDriveChassis), TrueDesignPoint(g, kDriveAxle), canvas);
    canvas.pen = {report_colors::Green(), 3};
    unit.DrawLine3D(SolvedPoint(g, kDriveChassis), SolvedPoint(g, kDriveAxle), canvas);
  }
  canvas.pen = {platform::colors::Black, 1};
  DrawSideLinks(unit, canvas, design(kA), design(kE), design(kS), design(kT), 0.0, drawing.HaveStaticIC[k],
                drawing.StaticIC[k], design(inboard ? kH : kContact));

  const t3Dpart* chassis = PartOf(g, right ? &tKinematicModel::pChassisR : &tKinematicModel::pChassisL);
  const t3Dpart* axle = PartOf(g, right ? &tKinematicModel::pRearaxleR : &tKinematicModel::pRearaxleL);
  const t3Dpoint solvedContact = ToPoint(right ? g.RightContactPoint : g.LeftContactPoint);
  t3Dpoint centre = SolvedSwingArmCentre(g, right);
  // The solver's centre has Y 0, so it is moved to the contact point's Y. Only Y changes: a centre
  // not found still has the mark in X, which the call below tests.
  centre.Y = solvedContact.Y;
  canvas.pen = {report_colors::Blue(), 3};
  // The same construction as for the design links, now on the solved contact height instead of 0
  // and in wide blue over the black.
  DrawSideLinks(unit, canvas, PartPointOrMark(chassis, kChassisA), PartPointOrMark(axle, kAxleE),
                PartPointOrMark(axle, kAxleS), PartPointOrMark(chassis, kChassisT), contact.Z, !IsNoValue(centre.X),
                centre, inboard ? hub : solvedContact);
  canvas.pen = {};
}

// The plan with its own mapping: X rearward to the left, the rear axle a third across.
class tPlanPicture {
public:
  tPlanPicture(platform::Canvas& canvas, double scale, int cx, int cy) : canvas_(canvas), s_(scale), cx_(cx), cy_(cy) {}
  // With s 2 and cx 200, X 0 lands at pixel 200 and X -100 at 400, so forward points right.
  // Positive Y goes down the canvas.
  platform::CanvasPoint Pixel(double X, double Y) const {
    return {RoundPixel(cx_ - s_ * X), RoundPixel(cy_ + s_ * Y)};
  }
  void Line(double X1, double Y1, double X2, double Y2) {
    const platform::CanvasPoint a = Pixel(X1, Y1), b = Pixel(X2, Y2);
    canvas_.MoveTo(a.x, a.y);
    canvas_.LineTo(b.x, b.y);
  }
  // Z is dropped, as the plan looks straight down.
  void Line(const t3Dpoint& a, const t3Dpoint& b) { Line(a.X, a.Y, b.X, b.Y); }
  // A footprint as long as the tire's diameter and as wide as its rim; k turns it.
  void Tire(double k, double w, double d, double y, double x) {
    // Y comes before X in the parameters. The turn is a shear: each end moves across by k * d / 2
    // in opposite directions, so with d 24 and k 0.1 the ends shift by -1.2 and +1.2 while the
    // width stays w.
    Line(x + d / 2, y + w / 2 - k * d / 2, x + d / 2, y - w / 2 - k * d / 2);
    Line(x + d / 2, y - w / 2 - k * d / 2, x - d / 2, y - w / 2 + k * d / 2);
    Line(x - d / 2, y - w / 2 + k * d / 2, x - d / 2, y + w / 2 + k * d / 2);
    Line(x - d / 2, y + w / 2 + k * d / 2, x + d / 2, y + w / 2 - k * d / 2);
  }

private:
  platform::Canvas& canvas_;
  double s_;
  int cx_, cy_;
};

void DrawPlan(const TSuspensionGeometryRecord& g, const tRearaxleDrawing& drawing, int percent,
              platform::Canvas& canvas, int W, int H) {
  canvas.pen = {};
  canvas.brush = {platform::colors::White};
  // The plan takes no drawing unit, so it clears its own background.
  canvas.FillRect({0, 0, W, H});
  const platform::CanvasRect position = DrawNote(canvas, 4, 4, g.Dynamic_Text, 2);
  DrawFileNoteRight(canvas, position.right + canvas.TextWidth(" "), 4, W - 4, g.Suspension_File_Name, 2);
  canvas.font.color = platform::colors::Black;
  const int th = canvas.TextHeight("X");
  canvas.TextOut(2, H - 2 - th, "Rear");
  canvas.TextOut(W - 2 - canvas.TextWidth("Front"), H - 2 - th, "Front");
  const double wheelbase = g.Wheelbase;
  // Written as a negation so that a wheelbase that is no number also stops here. The notes and
  // corner words are already drawn.
  if (!(wheelbase > 0.0)) return;  // nothing to scale the plan by
  // At 100 per cent three wheelbases span the canvas. With W 600 and wheelbase 100, s is 2: the
  // rear axle is at pixel 200, the front at 400. The pixel width is divided as integers, dropping
  // any fraction.
  const double s = (W * percent / 100) / (3.0 * wheelbase);
  tPlanPicture plan(canvas, s, W / 3, H / 2);
  plan.Line(0.0, 0.0, -wheelbase, 0.0);
  // The record's one set of tracks, rims and tires serves for both axles.
  for (const double x : {0.0, -wheelbase}) {
    plan.Line(x, g.Track_Loaded / 2.0, x, -g.Track_Unload / 2.0);
    plan.Tire(0.0, g.Rim_Width_Loaded, g.Tire_Diameter_Loaded, g.Track_Loaded / 2.0, x);
    plan.Tire(0.0, g.Rim_Width_Unload, g.Tire_Diameter_Unload, -g.Track_Unload / 2.0, x);
  }
  const platform::CanvasPoint origin = plan.Pixel(0.0, 0.0);
  canvas.TextOut(origin.x - canvas.TextWidth("Rear") / 2, origin.y + 2, "Rear");
  if (!drawing.Closed) return;  // the solved links stand on the solver's last trial

  const t3Dpart* chassisR = PartOf(g, &tKinematicModel::pChassisR);
  const t3Dpart* chassisL = PartOf(g, &tKinematicModel::pChassisL);
  const t3Dpart* axleR = PartOf(g, &tKinematicModel::pRearaxleR);
  const t3Dpart* axleL = PartOf(g, &tKinematicModel::pRearaxleL);
  const t3Dpoint Er = PartPointOrMark(axleR, kAxleE), El = PartPointOrMark(axleL, kAxleE);
  // Right links are red, left ones blue, the rod purple. Only the colour changes between them, so
  // the width of 5 carries over.
  canvas.pen = {report_colors::Red(), 5};
  plan.Line(PartPointOrMark(chassisR, kChassisA), Er);
  plan.Line(PartPointOrMark(chassisR, kChassisT), PartPointOrMark(axleR, kAxleS));
  canvas.pen.color = report_colors::Blue();
  plan.Line(PartPointOrMark(chassisL, kChassisA), El);
  plan.Line(PartPointOrMark(chassisL, kChassisT), PartPointOrMark(axleL, kAxleS));
  canvas.pen.color = report_colors::Purple();
  plan.Line(PartPointOrMark(chassisR, kChassisPanhard), PartPointOrMark(axleR, kAxlePanhard));
  if (drawing.HaveVerticalIC) {
    canvas.pen = {report_colors::Lime(), 3};
    plan.Line(Er, drawing.VerticalIC);
    plan.Line(El, drawing.VerticalIC);
  }
  canvas.pen = {};
}

}  // namespace

void DrawRearaxleView(const TSuspensionGeometryRecord& g, const tRearaxleDrawing& drawing, tRearaxleView view,
                      int percent, tDrawingUnit& unit, platform::Canvas& canvas, int W, int H) {
  // Named so that it lives until the function returns; an unnamed temporary would end at once.
  tPaintMessages quiet;
  // Without a rear axle of this type the canvas is left untouched, not even cleared.
  if (!g.RearAxle_Type) return;
  canvas.pen = {};
  canvas.brush = {platform::colors::White};
  switch (view) {
    case tRearaxleView::Rear: DrawRear(g, drawing.Closed, percent, unit, canvas, W, H); break;
    case tRearaxleView::Right: DrawSide(g, drawing, true, percent, unit, canvas, W, H); break;
    case tRearaxleView::Left: DrawSide(g, drawing, false, percent, unit, canvas, W, H); break;
    case tRearaxleView::Plan: DrawPlan(g, drawing, percent, canvas, W, H); break;
  }
}
