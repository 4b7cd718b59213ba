// The vehicle drawing of the roll-centre dialogs: the corners in a front, side or plan
// view (or all three) with the construction of the instant centres and of the roll
// centres under the centre of gravity built up by the explain steps, the detailed front
// view of the desired upper inner pivot, and one position of the ride range drawn over
// the picture with the inverting pen (drawn again, it is gone).

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "analyses/rollcentre/rc_analysis.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_drawing_style.h"
#include "platform/messages.h"

namespace colours = jig_drawing;
using jig_drawing::SetPen;
using platform::PenStyle;

namespace {

// Paints the roll-centre pictures from the design, solved and wanted points held by the analysis.
// The four methods that paint a whole picture start with DrawVehicleFrame or DrawDetailFrame,
// which clears the box and fits VehicleDrawing to the chosen view; what follows is mapped through
// those scales, so the frame has to come first. DrawSuspension lays one range position over a
// finished picture and relies on the scales still being the same. DrawOffsetBase stores the point
// from which DrawRCOffset measures its marks.
constexpr platform::Color kPurple = platform::ColorFromValue(0x800080);
constexpr int kRangeMiddle = 10;

// The values are compared with DrawOption. DrawDetailFrame relies on kThreeViews being the largest
// of them, so a new view changes that test as well.
enum tView : int { kRearView, kSideView, kPlanView, kThreeViews };

// A side's tyre standing on its design contact, turned by the angle (degrees).
tTireOutline Outline(const tRcSide& s, double angle) {
  tTireOutline tire;
  tire.Contact = s.OrigContact;
  // Callers pass the left camber negated, because the two tyres lean in mirrored directions.
  tire.Angle = angle;
  tire.Diameter = s.TireDiameter;
  tire.Width = s.TireWidth;
  return tire;
}

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

// The colour of a range position's marks: below, at and above zero ride.
platform::Color RangeColour(int position) {
  return position < kRangeMiddle ? kPurple : position == kRangeMiddle ? colours::kBlack : colours::kLime;
}

// The text lines of a drawing: line k at y = k x the text height.
struct tTextGrid {
  platform::Canvas& canvas;
  // The height th is the line pitch and third the x of the middle column; At leaves the choice of
  // column to the caller.
  int th, third;
  void At(int x, int line, const std::string& text) { canvas.TextOut(x, line * th, text); }
};

}  // namespace

namespace {

// What one vehicle drawing works with: the analysis, its drawing object and the canvas.
struct tVehiclePen {
  // Both members are references, so the analysis and the canvas must outlive this object, and the
  // view's scales must be set before it draws.
  const tDrawingUnit& d;
  platform::Canvas& canvas;
  void Line(const t3Dpoint& P, const t3Dpoint& Q) const { d.DrawLine3D(P, Q, canvas); }
  void Point(const t3Dpoint& P) const { d.DrawPoint(canvas, P.X, P.Y, P.Z); }
  void Circle(const t3Dpoint& P, int size) const { d.DrawPointLabel(P, size, "", canvas); }
  // A corner's A-arm triangles and its arms' lines in the front view, design or solved;
  // with the inner and upper ball joint's points.
  void Triangles(const tRcSide& s, bool solved, bool points) const {
    // The flag picks one complete set of points, so a triangle never mixes design and solved
    // positions.
    const t3Dpoint &A = solved ? s.CurrAlowerF : s.OrigAlowerF, &B = solved ? s.CurrBlowerBJ : s.OrigBlowerBJ;
    const t3Dpoint &C = solved ? s.CurrClowerR : s.OrigClowerR, &D = solved ? s.CurrDupperF : s.OrigDupperF;
    const t3Dpoint &E = solved ? s.CurrEupperBJ : s.OrigEupperBJ, &F = solved ? s.CurrFupperR : s.OrigFupperR;
    const t3Dpoint &li = solved ? s.CurrLowerInner : s.OrigLowerInner;
    const t3Dpoint &ui = solved ? s.CurrUpperInner : s.OrigUpperInner;
    Line(A, B), Line(C, B), Line(A, C);
    Line(D, E), Line(F, E), Line(D, F);
    // The comma keeps both marks under the one condition.
    if (points) Point(ui), Point(E);
    Line(li, B), Line(ui, E);
  }
  // An arrow from the tail to the head with head lines a sixth of the width to either side
  // and a quarter of it back along the shaft, in the front view.
  void Arrow(const t3Dpoint& tail, const t3Dpoint& head, double width) const {
    Line(tail, head);
    const double dy = head.Y - tail.Y, dz = head.Z - tail.Z, length = std::hypot(dy, dz);
    // Without a length there is no direction for the head lines, and the division below would be
    // by zero.
    if (length <= 0.0) return;
    const double uy = dy / length, uz = dz / length, back = width / 4.0, side = width / 6.0;
    // The offset to the side is the shaft's direction turned by a right angle. For an arrow from Y
    // 0, Z 0 to Y 0, Z 12 with width 12, back is 3 and side is 2, so the head lines end at Z 9
    // with Y -2 and Y 2.
    for (const double s : {side, -side})
      Line(head, {head.X, head.Y - uy * back - uz * s, head.Z - uz * back + uy * s, 0});
  }
};

}  // namespace

namespace {

// The vehicle views' frame: a clean picture, the view chosen fitted to the track and the
// mean tyre, the tyres of the sides shown and, in the rear view, the chassis between the
// inner pivots. Recentred, the rear view stands on the shown side's upper inner point.
tDrawingUnit& DrawVehicleFrame(tRcAnalysis& a, int width, int height, platform::Canvas& canvas, bool printing,
                               const std::string& rearCaption, bool recentre) {
  // Copy mode makes the frame cover the old picture; with the inverting mode that DrawSuspension
  // uses it would mix with it.
  canvas.pen = {colours::kBlack, 1, PenStyle::Solid, platform::PenMode::Copy};
  canvas.brush = {colours::kWhite};
  // The font is set before any text is measured, so the line pitch taken later from the text
  // height follows the printed size.
  if (printing) canvas.font.size = 14;
  canvas.Rectangle({0, 0, width, height});
  const bool right = a.ShowRight(), left = a.ShowLeft();
  const tRcSide &R = a.Right, &L = a.Left;
  tViewLayout layout;
  // The left contact lies at negative Y, so the difference is the track: contacts at 30 and -30
  // with tyres 8 wide give a span of 76.
  layout.SpanWidth = R.OrigContact.Y - L.OrigContact.Y + R.TireWidth + L.TireWidth;
  layout.SpanHeight = (R.TireDiameter + L.TireDiameter) / 2.0;
  layout.ScalePercent = a.DrawMultiple;
  layout.Area = {0, 0, width, height};
  tDrawingUnit& d = a.VehicleDrawing;
  switch (a.DrawOption) {
    case kRearView: {
      layout.Caption = rearCaption;
      layout.CentreLine = true;
      layout.Z0 = R.TireDiameter / 2.0;
      if (recentre) {
        // With both sides shown the right one wins; the left is used for centring when it is shown
        // without the right.
        const tRcSide& s = right ? R : L;
        layout.X0 = s.OrigContact.X, layout.Y0 = s.OrigUpperInner.Y, layout.Z0 = s.OrigUpperInner.Z;
      }
      d.SetRearScales(layout, canvas);
      if (right) d.DrawRearTire(Outline(R, R.StaticCamber), canvas);
      if (left) d.DrawRearTire(Outline(L, -L.StaticCamber), canvas);
      // The corners are given in order round the chassis, right side downwards and then left side
      // upwards, so the outline does not cross itself.
      d.FillRearQuad(colours::kAqua, canvas, R.OrigUpperInner, R.OrigLowerInner, L.OrigLowerInner, L.OrigUpperInner);
      // The chassis was filled in aqua; the marks drawn after the frame want a white brush.
      canvas.brush = {colours::kWhite};
      break;
    }
    case kSideView:
      layout.Z0 = 12.0;
      d.SetSideScales(layout, canvas);
      // The side view is given the wheel's centre, not its contact: a contact at Z 0 under a tyre
      // of diameter 24 puts the centre at 12 with a radius of 12. The right tyre is drawn
      // whichever side is shown.
      d.DrawSideTire(canvas, R.OrigContact.X, R.OrigContact.Y, R.OrigContact.Z + R.TireDiameter / 2.0,
                     R.TireDiameter / 2.0);
      break;
    case kPlanView:
      d.SetPlanScales(layout, canvas);
      d.DrawPlanTire(Outline(R, 0.0), canvas);
      break;
    // This branch takes the three-view option and also any value outside the list, so DrawOption
    // needs no range check here.
    default: {
      layout.LeftPercent = 60;
      layout.Z0 = 12.0;
      d.DefineFourViews(layout, canvas);
      tTire3D tire;
      tire.Contact = R.OrigContact;
      tire.Camber = R.StaticCamber;
      tire.Diameter = R.TireDiameter;
      tire.Width = R.TireWidth;
      d.DrawTire3D(tire, canvas);
      break;
    }
  }
  // The caller gets the analysis's own drawing object, not a copy. The scales set here therefore
  // remain for DrawSuspension after the painting method has ended.
  return d;
}

// The detailed views' frame: centred on the shown side's upper inner point, as wide as
// its half track; the tyres in the rear view, which is also the view of any option that
// is not one of the vehicle's.
tDrawingUnit& DrawDetailFrame(tRcAnalysis& a, int width, int height, platform::Canvas& canvas) {
  canvas.pen = {colours::kBlack, 1, PenStyle::Solid, platform::PenMode::Copy};
  canvas.brush = {colours::kWhite};
  canvas.Rectangle({0, 0, width, height});
  const bool right = a.ShowRight();
  const tRcSide& s = right ? a.Right : a.Left;
  const tRcSide &R = a.Right, &L = a.Left;
  tViewLayout layout;
  layout.X0 = s.OrigContact.X, layout.Y0 = s.OrigUpperInner.Y, layout.Z0 = s.OrigUpperInner.Z;
  // The absolute value is needed for the left side, whose contact has a negative Y.
  layout.SpanWidth = std::fabs(s.OrigContact.Y);
  layout.SpanHeight = (R.TireDiameter + L.TireDiameter) / 2.0;
  layout.ScalePercent = a.DrawMultiple;
  layout.Area = {0, 0, width, height};
  tDrawingUnit& d = a.VehicleDrawing;
  // A four-bar or estimate view chosen: the detail is a rear view.
  switch (a.DrawOption > kThreeViews ? kRearView : a.DrawOption) {
    case kRearView:
      layout.Caption = "Rear view";
      layout.CentreLine = true;
      d.SetRearScales(layout, canvas);
      // A tyre is drawn for a shown side alone, while the span above averages both diameters, so
      // the scale does not jump when a side is hidden.
      if (right) d.DrawRearTire(Outline(R, R.StaticCamber), canvas);
      if (a.ShowLeft()) d.DrawRearTire(Outline(L, -L.StaticCamber), canvas);
      break;
    case kSideView: d.SetSideScales(layout, canvas); break;
    case kPlanView: d.SetPlanScales(layout, canvas); break;
    default:
      layout.LeftPercent = 60;
      d.DefineFourViews(layout, canvas);
      break;
  }
  return d;
}

}  // namespace

// Draws the picture for one explain step, or the whole construction when ExplainNumber is -1.
// Elements appear from their step onwards and stay for the later ones, while steps 2 and 7 have
// arrows of their own that vanish again at the next step. What is painted later lies on top, so
// the order of the blocks is part of the picture.
void tRcAnalysis::DrawRCMovement(int width, int height, platform::Canvas& canvas, bool printing) {
  const bool geometry = Form == tRcForm::Geometry;
  const int n = ExplainNumber;
  const bool all = n == -1;
  const auto from = [&](int step) { return all || n >= step; };
  // 1 to 3. A clean picture, the view fitted to the track and the mean tyre.
  if (!geometry) CurrentRangeIter = -1;
  const bool right = ShowRight(), left = ShowLeft();
  const tRcSide &R = Right, &L = Left;
  // The full picture passes from(12) as well, so it is excluded by name and keeps the view of the
  // whole car.
  const bool recentre = geometry && DrawOption == kRearView && from(12) && !all;
  tDrawingUnit& d = DrawVehicleFrame(*this, width, height, canvas, printing, "RC Movement", recentre);
  const tVehiclePen p{d, canvas};
  // 4. The base of the offset marks.
  if (from(7)) DrawOffsetBase(canvas);
  // 5. The design roll centre, arms and ground line.
  SetPen(canvas, colours::kRed);
  p.Circle(R.OrigKineUCG, 5);
  SetPen(canvas, colours::kBlack, 3);
  // A hidden side becomes a null pointer and is skipped in the loop.
  for (const tRcSide* s : {right ? &R : nullptr, left ? &L : nullptr}) {
    if (!s) continue;
    p.Line(s->OrigEupperBJ, s->OrigUpperInner);
    p.Line(s->OrigBlowerBJ, s->OrigLowerInner);
  }
  p.Point(CenterGravity);
  SetPen(canvas, colours::kBlack, 2);
  // The ground line needs both contacts, so the line and its two marks are drawn even when one
  // side is hidden.
  p.Line(R.OrigContact, L.OrigContact);
  p.Point(R.OrigContact);
  p.Point(L.OrigContact);
  // 6. The frame of reference: the contacts move up and down.
  if (n == 2) {
    // The pairs hold pointers, so the sides with their range arrays are not copied. Both contacts
    // get their arrows whichever side is shown.
    for (const auto& [s, colour] : {std::pair{&R, colours::kRed}, std::pair{&L, colours::kLime}}) {
      SetPen(canvas, colour, 3);
      // Each arrow is half a tyre width long, one up and one down from the solved contact.
      const double shaft = s->TireWidth / 2.0;
      for (const double sign : {1.0, -1.0})
        p.Arrow(s->CurrContact, {s->CurrContact.X, s->CurrContact.Y, s->CurrContact.Z + sign * shaft, 0}, s->TireWidth);
    }
  }
  // 7. The construction, each element from its step, the current step's emphasised.
  const auto pen = [&](int step, platform::Color colour, int thick, int thin, PenStyle later) {
    // The step being explained gets the thick solid pen and afterwards the thin one in the later
    // style. In the full picture n is -1 and matches no step, so nothing is emphasised.
    if (n == step) SetPen(canvas, colour, thick);
    else SetPen(canvas, colour, thin, later);
  };
  // Runs a piece of drawing for the shown sides, right before left, and tells it which side it has
  // so that it can choose the colour.
  const auto sides = [&](const std::function<void(const tRcSide&, bool)>& draw) {
    if (right) draw(R, true);
    if (left) draw(L, false);
  };
  if (from(3)) {
    pen(3, colours::kBlack, 5, 1, PenStyle::Dot);
    sides([&](const tRcSide& s, bool) {
      p.Line(s.OrigUpperInner, s.OrigKinematic);
      p.Line(s.OrigLowerInner, s.OrigKinematic);
    });
    // The construction lines may have left a dotted pen; the centres are marked with a plain one.
    SetPen(canvas, colours::kBlack);
    sides([&](const tRcSide& s, bool) { p.Point(s.OrigKinematic); });
  }
  if (from(4)) {
    pen(4, colours::kBlack, 5, 1, PenStyle::Dot);
    sides([&](const tRcSide& s, bool) {
      p.Line(s.OrigContact, s.OrigKinematic);
      p.Point(s.OrigKineUCG);
    });
  }
  if (from(1)) {
    sides([&](const tRcSide& s, bool isRight) {
      // The solved arms belong to step 1 but are painted after steps 3 and 4, so they cover the
      // design construction lines where the two meet.
      SetPen(canvas, isRight ? colours::kRed : colours::kLime, 3);
      p.Line(s.CurrEupperBJ, s.CurrUpperInner);
      p.Line(s.CurrBlowerBJ, s.CurrLowerInner);
    });
    SetPen(canvas, colours::kRed, 2);
    p.Line(R.CurrContact, L.CurrContact);
    p.Point(R.CurrContact);
    SetPen(canvas, colours::kLime, 2);
    p.Point(L.CurrContact);
  }
  if (from(5)) {
    sides([&](const tRcSide& s, bool isRight) {
      // Design construction lines are black and solved ones coloured, so the two instant centres
      // of a side can be told apart once both are dotted.
      pen(5, isRight ? colours::kRed : kPurple, 5, 1, PenStyle::Dot);
      p.Line(s.CurrUpperInner, s.CurrKinematic);
      p.Line(s.CurrLowerInner, s.CurrKinematic);
    });
  }
  if (from(6)) {
    sides([&](const tRcSide& s, bool isRight) {
      pen(6, isRight ? colours::kRed : colours::kLime, 5, 1, PenStyle::Solid);
      p.Line(s.CurrContact, s.CurrKinematic);
      p.Point(s.CurrKinematic);
      // X is taken from the design roll centre, so in the side and plan views the two marks differ
      // by the movement in Y and Z alone.
      p.Point({s.OrigKineUCG.X, s.CurrKineUCG.Y, s.CurrKineUCG.Z, 0});
    });
  }
  if (n == 7) {
    // The moment arm: from the centre of gravity to the design roll centre.
    SetPen(canvas, colours::kRed, 5);
    p.Line(CenterGravity, R.OrigKineUCG);
    SetPen(canvas, colours::kRed, 3);
    // Two arrows in opposite directions make one dimension line with a head at each end.
    p.Arrow(CenterGravity, R.OrigKineUCG, R.TireWidth);
    p.Arrow(R.OrigKineUCG, CenterGravity, R.TireWidth);
  }
  if (from(8)) {
    pen(8, colours::kBlack, 3, 1, PenStyle::Solid);
    // With the right contact at Y 30, a wanted centre at Y -40 makes the line to the contact cross
    // the middle of the car. A wanted centre at Y 50 lies outside the contact, so that line would
    // not reach the middle and is drawn to the design roll centre instead. The left side mirrors
    // the test.
    if (right) p.Line(R.WantKinematic, R.WantKinematic.Y > 0.0 ? R.OrigKineUCG : R.CurrContact);
    if (left) p.Line(L.WantKinematic, L.WantKinematic.Y < 0.0 ? L.OrigKineUCG : L.CurrContact);
  }
  if (from(10)) {
    if (right) {
      pen(10, colours::kFuchsia, 5, 1, PenStyle::Solid);
      p.Line(R.WantKinematic, R.CurrContact);
      p.Point(R.WantKinematic);
    }
    if (left) {
      pen(10, colours::kFuchsia, 3, 1, PenStyle::Solid);
      p.Line(L.WantKinematic, L.CurrContact);
      p.Point(L.WantKinematic);
    }
  }
  // Measured after the frame, which may have changed the font for printing; the grid and the range
  // rows below use this pitch.
  const int th = canvas.TextHeight("X");
  tTextGrid text{canvas, th, width / 3};
  if (from(11)) {
    SetPen(canvas, colours::kFuchsia, 2);
    sides([&](const tRcSide& s, bool) {
      p.Line(s.CurrBlowerBJ, s.WantKinematic);
      p.Line(s.CurrEupperBJ, s.WantKinematic);
      p.Point(s.WantUpperInner);
    });
    // 8. The right side's lengths and centres.
    if (right && from(14)) {
      SetPen(canvas, colours::kBlack);
      // Painting also stores this distance in the analysis. It is measured to the design lower
      // inner point, as OrigICtoLowerInner is subtracted from it below.
      WantICtoLower = Distance(R.WantKinematic, R.OrigLowerInner);
      const double wantSolved = geometry ? WantICtoLower : Distance(SolvedKinematic, R.OrigLowerInner);
      text.At(10, 3, "Original Upper Arm length " + ResultText10(R.OrigUpperLength));
      text.At(10, 4, "Orig IC to Lower" + ResultText10(R.OrigICtoLowerInner));
      text.At(10, 5,
              "Curr IC to Lower" + ResultText10(R.CurrICtoLowerInner) +
                  ResultText10(R.CurrICtoLowerInner - R.OrigICtoLowerInner));
      text.At(10, 6,
              "Want IC to Lower" + ResultText10(WantICtoLower) + ResultText10(WantICtoLower - R.OrigICtoLowerInner));
      text.At(10, 7, "Angles of I.C.  " + ResultText10(MovementAngle) + ResultText10(MovementAngle2));
      text.At(10, 8, "Curr Inst Cen R " + ResultVectorText10(R.CurrKinematic));
      text.At(10, 9, "Want Inst Cen R " + ResultVectorText10(R.WantKinematic));
      text.At(10, 11, "Desired Upper Arm length  " + ResultText10(R.DesiredUpperLength));
      text.At(10, 12, "Want IC to Lower" + ResultText10(wantSolved) + ResultText10(wantSolved - R.OrigICtoLowerInner));
      text.At(10, 13, "Angles of I.C.  " + ResultText10(MovementAngle2) + ResultText10(MovementAngle3));
      if (!geometry) {
        text.At(10, 14, "WantSolvedKine_R" + ResultVectorText10(SolvedKinematic));
        text.At(10, 17, "CurrentRangeIter " + std::to_string(CurrentRangeIter));
      }
    }
  }
  // 9. The desired points of every range position.
  if (all && !geometry && HaveRangeResults) {
    // Both ends of the range are included, and k serves directly as the index into the range
    // arrays.
    for (int k = kRangeFirst; k <= kRangeLast; ++k) {
      const std::size_t i = static_cast<std::size_t>(k);
      SetPen(canvas, RangeColour(k));
      p.Point(R.RangeWantKinematic[i]);
      if (ShowNumbers) {
        canvas.TextOut(
            10, 10 + (k + 1) * th,
            std::to_string(k) + ResultText10(R.RangeWantUpperLength[i]) + ResultVectorText10(R.RangeWantKinematic[i]));
        // The width of a sample string sets the column's start, so the rows line up near the right
        // edge in whatever font is in use.
        canvas.TextOut(width - canvas.TextWidth("XXXXXXXXXX  XXXXXXXXX"), 10 + (k + 1) * th,
                       ResultText10(R.AlterUCGheight[i]) + ResultText10(R.AlterFAPheight[i]));
      }
    }
    // A second pass puts the wanted upper inner points over the centres drawn for the whole range,
    // not just over those of earlier positions.
    for (int k = kRangeFirst; k <= kRangeLast; ++k) {
      SetPen(canvas, RangeColour(k));
      p.Point(R.RangeWantUpperInner[static_cast<std::size_t>(k)]);
    }
  }
  // 10. The step's caption.
  SetPen(canvas, colours::kBlack);
  if (!ExplainTitle.empty()) {
    // The number, the title and the text depend on the title: a step without one shows no caption
    // here.
    canvas.TextOut(2, th + 4, "Explain Number " + std::to_string(ExplainNumber));
    canvas.TextOut(text.third, 2, ExplainTitle);
    if (!ExplainText.empty()) canvas.TextOut(text.third, th + 4, ExplainText);
  }
  // 11. The figures behind the step.
  if (DebugLevel >= 1) {
    // Level 1 writes the distances and main points of the step; level 2 adds the coordinates they
    // were measured from.
    const bool more = DebugLevel >= 2;
    const auto at = [&](int line, const std::string& t) { text.At(text.third, line, t); };
    const auto compare = [&](int line, const std::string& label, double now, double before) {
      // Writes the present value, the design value and their difference: 52 against 50 is shown
      // with a difference of 2.
      at(line, label + ResultText10(now) + ResultText10(before) + ResultText10(now - before) + " differ");
    };
    const auto points = [&](const t3Dpoint& li, const t3Dpoint& b, const t3Dpoint& ui, const t3Dpoint& e,
                            const t3Dpoint& contact) {
      at(9, "Lower Inner      " + ResultVectorText10(li));
      at(10, "Lower Ball-Joint " + ResultVectorText10(b));
      at(12, "Upper Inner      " + ResultVectorText10(ui));
      at(13, "Upper Ball-Joint " + ResultVectorText10(e));
      at(15, "Contact Point    " + ResultVectorText10(contact));
    };
    const t3Dpoint& oic = R.OrigKinematic;
    // These design distances of the right side are the base for the comparisons in steps 5, 8 and
    // 10, so they are worked out once before the switch.
    const double toContact = Distance(oic, R.OrigContact), toHub = Distance(oic, R.OrigHubCenter);
    const double toInner = Distance(oic, R.OrigLowerInner), toJoint = Distance(oic, R.OrigBlowerBJ);
    switch (n) {
      case 3:
        at(3, "Kinematic Ins Cen" + ResultVectorText10(oic));
        at(4, "Kine IC to ContPt" + ResultText10(toContact));
        at(5, "Kine IC to HubCen" + ResultText10(toHub));
        at(6, "Kine IC to LowInn" + ResultText10(toInner));
        at(7, "Kine IC to Low BJ" + ResultText10(toJoint));
        if (more) points(R.OrigLowerInner, R.OrigBlowerBJ, R.OrigUpperInner, R.OrigEupperBJ, R.OrigContact);
        break;
      case 4:
        at(3, "Kinematic UnderCG" + ResultVectorText10(R.OrigKineUCG));
        if (more) {
          at(5, "Kinematic Ins Cen" + ResultVectorText10(oic));
          at(6, "Contact point    " + ResultVectorText10(R.OrigContact));
        }
        break;
      case 5: {
        const t3Dpoint& cic = R.CurrKinematic;
        at(3, "Kinematic Ins Cen" + ResultVectorText10(cic));
        compare(4, "Kine IC to ContPt", Distance(cic, R.CurrContact), toContact);
        compare(5, "Kine IC to HubCen", Distance(cic, R.CurrHubCent), toHub);
        compare(6, "Kine IC to LowInn", Distance(cic, R.CurrLowerInner), toInner);
        compare(7, "Kine IC to Low BJ", Distance(cic, R.CurrBlowerBJ), toJoint);
        if (more) points(R.CurrLowerInner, R.CurrBlowerBJ, R.CurrUpperInner, R.CurrEupperBJ, R.CurrContact);
        break;
      }
      case 6:
        at(3, "Kinematic UnderCG" + ResultVectorText10(R.CurrKineUCG));
        if (more) {
          at(5, "Kinematic Ins Cen" + ResultVectorText10(R.CurrKinematic));
          at(6, "Contact point    " + ResultVectorText10(R.CurrContact));
        }
        break;
      case 7:
        at(3, "Center of Gravity" + ResultVectorText10(CenterGravity));
        at(4, "Kinematic UnderCG" + ResultVectorText10(R.OrigKineUCG));
        at(5, "Static Moment Arm" + ResultText10(Distance(CenterGravity, R.OrigKineUCG)));
        if (more) {
          at(7, "Current Under CG " + ResultVectorText10(R.CurrKineUCG));
          at(8, "Current Moment Am" + ResultText10(Distance(CenterGravity, R.CurrKineUCG)));
        }
        break;
      // The two steps explain the same wanted centre and share their figures. Step 9 has no case
      // and writes none.
      case 8:
      case 10:
        at(3, "Desired UCG point" + ResultVectorText10(R.OrigKineUCG));
        at(4, "Want Kinematic R " + ResultVectorText10(R.WantKinematic));
        compare(5, "Kine IC to ContPt", Distance(R.WantKinematic, R.CurrContact), toContact);
        compare(6, "Kine IC to LowInn", Distance(R.WantKinematic, R.CurrLowerInner), toInner);
        if (more) {
          at(8, "Orig Kinematic   " + ResultVectorText10(oic));
          at(9, "Current Kinematic" + ResultVectorText10(R.CurrKinematic));
          // Besides the wanted centre, level 2 compares the solved one with the design distances,
          // which shows how far the solved position is from what is wanted.
          compare(10, "Kine IC to ContPt", Distance(R.CurrKinematic, R.CurrContact), toContact);
          compare(11, "Kine IC to LowInn", Distance(R.CurrKinematic, R.CurrLowerInner), toInner);
        }
        break;
      case 11:
        at(3, "Desired UCG point" + ResultVectorText10(R.OrigKineUCG));
        at(4, "Want UpperInner R" + ResultVectorText10(R.WantUpperInner));
        compare(5, "Want Upper length", R.WantUpperLength, R.OrigUpperLength);
        break;
      default: break;
    }
  }
  // 12.
  SetPen(canvas, colours::kBlack);
}

// Draws the design and solved arms of the right side in detail with the wanted upper inner point,
// and the range positions once they have been calculated. The steps thicken or add elements; the
// triangles themselves are there at each step.
void tRcAnalysis::DrawDesiredRearView(int width, int height, platform::Canvas& canvas) {
  const int n = ExplainNumber;
  const bool all = n == -1;
  const auto from = [&](int step) { return all || n >= step; };
  // The frame below wipes the box, so no range position is on the picture any more.
  CurrentRangeIter = -1;
  const bool right = ShowRight();
  const tRcSide& R = Right;
  tDrawingUnit& d = DrawDetailFrame(*this, width, height, canvas);
  const tVehiclePen p{d, canvas};
  const int th = canvas.TextHeight("X");
  // Besides drawing the cross this stores OffsetBase, which the offset marks of DrawSuspension
  // start from.
  if (from(7)) DrawOffsetBase(canvas);
  // The design centre's distance to the lower inner point is written in the view (a box
  // from a paint would come back at every repaint), and the instant centre of the last
  // range position drawn, the last one solved after a full range, is marked.
  if (from(14)) {
    SetPen(canvas, colours::kBlack);
    canvas.TextOut(10, 5 * th, "OrigICtoLowerIn" + ResultText10(R.OrigICtoLowerInner));
    if (HaveRangeResults) p.Circle(R.RangeKinematic[static_cast<std::size_t>(kRangeLast)], 7);
  }
  if (right) {
    SetPen(canvas, colours::kBlack);
    p.Triangles(R, false, true);
    SetPen(canvas, colours::kRed);
    // The solved triangles come second, so red covers black where an arm has not moved.
    p.Triangles(R, true, true);
    SetPen(canvas, colours::kFuchsia, 2);
    p.Line(R.CurrBlowerBJ, R.WantKinematic);
    if (from(12)) {
      SetPen(canvas, colours::kFuchsia, 5);
      p.Line(R.CurrEupperBJ, R.CurrUpperInner);
      SetPen(canvas, colours::kLime, 5);
      p.Line(R.OrigEupperBJ, R.OrigUpperInner);
      // The pen goes back to fuchsia but stays thick: the line from the solved upper ball joint to
      // the wanted centre is 2 wide before step 12 and 5 wide from there on.
      SetPen(canvas, colours::kFuchsia, 5);
    }
    p.Line(R.CurrEupperBJ, R.WantKinematic);
    p.Point(R.CurrEupperBJ);
    // The wanted upper inner point is the subject of step 13, so its circle is thick there and
    // thin otherwise.
    SetPen(canvas, colours::kFuchsia, n == 13 ? 5 : 2);
    p.Circle(R.WantUpperInner, 7);
  }
  if (HaveRangeResults) {
    for (int k = kRangeFirst; k <= kRangeLast; ++k) {
      const std::size_t i = static_cast<std::size_t>(k);
      SetPen(canvas, RangeColour(k));
      p.Point(R.RangeWantKinematic[i]);
      if (n == 14) {
        // The solved centre is black in step 14. The next pass sets the position's colour again,
        // so the change does not carry over to the next wanted centre.
        SetPen(canvas, colours::kBlack);
        p.Point(R.RangeKinematic[i]);
      }
      if (ShowNumbers)
        canvas.TextOut(
            10, 10 + (k + 1) * th,
            std::to_string(k) + ResultText10(R.RangeWantUpperLength[i]) + ResultVectorText10(R.RangeWantUpperInner[i]));
    }
    // Drawn in a pass of their own so that the upper inner points lie on top of the centres.
    for (int k = kRangeFirst; k <= kRangeLast; ++k) {
      SetPen(canvas, RangeColour(k));
      p.Point(R.RangeWantUpperInner[static_cast<std::size_t>(k)]);
    }
  }
  SetPen(canvas, colours::kBlack);
  const int third = width / 3;
  if (!ExplainTitle.empty()) canvas.TextOut(third, 2, ExplainTitle);
  // Here the text does not depend on the title, unlike in DrawRCMovement.
  if (!ExplainText.empty()) canvas.TextOut(third, th + 4, ExplainText);
  // The figures belong to steps 12 and 13; the full picture has n at -1 and leaves them out.
  if (DebugLevel >= 1 && (n == 12 || n == 13)) {
    canvas.TextOut(third, 3 * th, "Desired Upper A-arm length " + ResultText10(R.WantUpperLength));
    canvas.TextOut(third, 4 * th, "Desired UCG point" + ResultVectorText10(R.OrigKineUCG));
    canvas.TextOut(third, 5 * th, "Want UpperInner R" + ResultVectorText10(R.WantUpperInner));
    canvas.TextOut(third, 6 * th,
                   "Want Upper length" + ResultText10(R.WantUpperLength) + ResultText10(R.OrigUpperLength) +
                       ResultText10(R.WantUpperLength - R.OrigUpperLength) + " differ");
    if (DebugLevel >= 2) canvas.TextOut(third, 8 * th, "Want Kinematic R " + ResultVectorText10(R.WantKinematic));
  }
}

namespace {

// A circle of the pixel radius drawn as lines, so that the inverting pen takes it away again.
void InvertedCircle(const tDrawingUnit& d, const t3Dpoint& P, int radius, platform::Canvas& canvas) {
  // The last segment ends where the first began, so the 16 lines close the ring. With radius 5 the
  // first runs from offset 5, 0 to offset 5, 2.
  constexpr int kSegments = 16;
  for (const tDrawingUnit::tView view : kMainViews) {
    // A picture can hold several views; the circle is drawn in those that are switched on.
    if (!d.IsOn(view)) continue;
    const tBoxPixel centre = d.MapPoint(view, P);
    // A centre outside its view's box is skipped whole, so no part of the ring spills into the
    // view beside it.
    if (!centre.Inside) continue;
    for (int k = 0; k < kSegments; ++k) {
      const double a0 = 2.0 * std::numbers::pi * k / kSegments, a1 = 2.0 * std::numbers::pi * (k + 1) / kSegments;
      canvas.MoveTo(centre.Pixel.x + RoundPixel(radius * std::cos(a0)), centre.Pixel.y + RoundPixel(radius * std::sin(a0)));
      canvas.LineTo(centre.Pixel.x + RoundPixel(radius * std::cos(a1)), centre.Pixel.y + RoundPixel(radius * std::sin(a1)));
    }
  }
}

}  // namespace

void tRcAnalysis::DrawOffsetBase(platform::Canvas& canvas) {
  // The base of the offset marks: a cross over the centre of gravity at the tyre's height.
  const double h = Right.TireDiameter, w = Right.TireWidth;
  // DrawRCOffset reads this stored point, so this method has to run before marks are laid over the
  // picture.
  OffsetBase = {CenterGravity.X, CenterGravity.Y, h, 0};
  SetPen(canvas, colours::kBlack);
  // The upright runs from 1.25 to 0.75 of the tyre's height, for a tyre of 24 from 30 down to 18;
  // the crossbar is one tyre width long.
  VehicleDrawing.DrawLine3D({OffsetBase.X, OffsetBase.Y, h * 1.25, 0}, {OffsetBase.X, OffsetBase.Y, h * 0.75, 0}, canvas);
  VehicleDrawing.DrawLine3D({OffsetBase.X, OffsetBase.Y - w / 2.0, h, 0}, {OffsetBase.X, OffsetBase.Y + w / 2.0, h, 0},
                            canvas);
}

// Lays one range position over the picture. To take it away the caller draws the same position
// again with erase set, before the scales, the shown sides or the range results change; otherwise
// the second pass meets other pixels and leaves traces.
bool tRcAnalysis::DrawSuspension(int position, bool erase, platform::Canvas& canvas) {
  if (!HaveRangeResults) {
    platform::ShowMessage("Must click Calculate Range to generate necessary data.");
    return false;
  }
  // The check comes before the cast below, which would turn a negative position into a huge index.
  if (position < kRangeFirst || position > kRangeLast) {
    platform::ShowMessage("Position_Iter is " + std::to_string(position) + platform::kLineBreak +
                          "Must be between " + std::to_string(kRangeFirst) + " and " + std::to_string(kRangeLast) +
                          platform::kLineBreak + "DrawSuspension in GeoRCmovementIter");
    return false;
  }
  // Erasing leaves the number alone, so it still names the position that was drawn last.
  if (!erase) CurrentRangeIter = position;
  const std::size_t i = static_cast<std::size_t>(position);
  // The inverting pen: the same position drawn again leaves the picture as it was.
  canvas.pen = {colours::kBlack, 1, PenStyle::Solid, platform::PenMode::Not};
  const tDrawingUnit& d = VehicleDrawing;
  const auto corner = [&](const tRcSide& s, int kind, int alteredKind) {
    d.DrawLine3D(s.OrigLowerInner, s.RangeLowerBJ[i], canvas);
    d.DrawLine3D(s.OrigUpperInner, s.RangeUpperBJ[i], canvas);
    d.DrawLine3D(s.RangeKinematic[i], s.RangeContact[i], canvas);
    d.DrawLine3D(s.RangeKinematic[i], s.OrigLowerInner, canvas);
    d.DrawLine3D(s.RangeKinematic[i], s.OrigUpperInner, canvas);
    InvertedCircle(d, s.RangeKinematic[i], 5, canvas);
    InvertedCircle(d, s.RangeKineUCG[i], 5, canvas);
    // The mark shows how far the roll centre rose or fell from its design height, not the height
    // itself.
    DrawRCOffset(kind, s.RangeKineUCG[i].Z - s.OrigKineUCG.Z, canvas);
    // HaveAlterResults has to be the same when drawing and erasing, or one pass would draw a mark
    // that the other does not remove.
    if (HaveAlterResults) DrawRCOffset(alteredKind, s.AlterKineUCG[i].Z - s.OrigKineUCG.Z, canvas);
    // DrawRCOffset leaves the pen 3 wide; without this the second corner's arms would be drawn
    // thick.
    canvas.pen.width = 1;
  };
  if (ShowRight()) corner(Right, 0, 2);
  if (ShowLeft()) corner(Left, 1, 3);
  // Copy mode has to be put back, or the next painting on this canvas would invert instead of
  // cover.
  canvas.pen = {colours::kBlack, 1, PenStyle::Solid, platform::PenMode::Copy};
  return true;
}

void tRcAnalysis::DrawRCOffset(int kind, double offset, platform::Canvas& canvas) {
  // The height change magnified five times above the base over the centre of gravity.
  canvas.pen.width = 3;
  // With the base at Z 24, an offset of 0.4 puts the mark at 26.
  const double z = OffsetBase.Z + 5.0 * offset, w = Right.TireWidth;
  const double y = OffsetBase.Y;
  // Kinds 0 and 1 are the right and left marks, a third of a tyre width long; 2 and 3 are the
  // altered ones, a quarter long. Right marks start at the base and run towards positive Y, left
  // ones end there, so the sides do not cover each other at equal heights.
  const double from[4] = {y, y - w / 3.0, y, y - w / 4.0}, to[4] = {y + w / 3.0, y, y + w / 4.0, y};
  // The clamp keeps the index inside the two arrays of four.
  const std::size_t k = static_cast<std::size_t>(std::clamp(kind, 0, 3));
  VehicleDrawing.DrawLine3D({OffsetBase.X, from[k], z, 0}, {OffsetBase.X, to[k], z, 0}, canvas);
  // The value goes to the dialog's label: text written over the picture would stay when
  // the inverting pen takes the mark away.
  OffsetText = "Offset" + ResultText10(offset);
}

// Shows the design position, the solved one and the wanted centres in a single picture, without
// explain steps. Black stands for the design, red and lime or purple for the solved right and left
// sides, and fuchsia for what is wanted.
void tRcAnalysis::DrawRCFundamentals(int width, int height, platform::Canvas& canvas, bool printing) {
  const bool right = ShowRight(), left = ShowLeft();
  const tRcSide &R = Right, &L = Left;
  // Building this object also paints the frame, because the call stands in its initialiser; it
  // must therefore stay ahead of the drawing below.
  const tVehiclePen p{DrawVehicleFrame(*this, width, height, canvas, printing, "RC Fundamentals", false), canvas};
  const auto sides = [&](const std::function<void(const tRcSide&, bool)>& draw) {
    if (right) draw(R, true);
    if (left) draw(L, false);
  };
  // The design arms, their centres and roll centres.
  SetPen(canvas, colours::kBlack, 3);
  sides([&](const tRcSide& s, bool) {
    p.Line(s.OrigEupperBJ, s.OrigUpperInner);
    p.Line(s.OrigBlowerBJ, s.OrigLowerInner);
  });
  p.Point(CenterGravity);
  SetPen(canvas, colours::kBlack, 1, PenStyle::Dot);
  sides([&](const tRcSide& s, bool) {
    p.Line(s.OrigUpperInner, s.OrigKinematic);
    p.Line(s.OrigLowerInner, s.OrigKinematic);
  });
  SetPen(canvas, colours::kBlack);
  sides([&](const tRcSide& s, bool) { p.Point(s.OrigKinematic); });
  SetPen(canvas, colours::kBlack, 2);
  p.Line(R.OrigContact, L.OrigContact);
  SetPen(canvas, colours::kBlack);
  // Moves a centre to the X of the centre of gravity and keeps its Y and Z. The rear view looks
  // the same, while in the side and plan views the contact line ends in the plane of the centre of
  // gravity.
  const auto atCG = [&](const t3Dpoint& P) { return t3Dpoint{CenterGravity.X, P.Y, P.Z, P.ID}; };
  sides([&](const tRcSide& s, bool) {
    p.Line(s.OrigContact, atCG(s.OrigKinematic));
    p.Point(s.OrigKineUCG);
  });
  // The stored position: its arms, centres and lines to the contacts.
  sides([&](const tRcSide& s, bool isRight) {
    // The solved arms follow the design ones, so they stay visible where both fall on the same
    // pixels.
    SetPen(canvas, isRight ? colours::kRed : colours::kLime, 3);
    p.Line(s.CurrUpperInner, s.CurrEupperBJ);
    p.Line(s.CurrLowerInner, s.CurrBlowerBJ);
  });
  sides([&](const tRcSide& s, bool isRight) {
    SetPen(canvas, isRight ? colours::kRed : kPurple, 1, PenStyle::Dot);
    p.Line(s.CurrUpperInner, s.CurrKinematic);
    p.Line(s.CurrLowerInner, s.CurrKinematic);
  });
  sides([&](const tRcSide& s, bool isRight) {
    SetPen(canvas, isRight ? colours::kRed : colours::kLime);
    p.Line(s.CurrContact, atCG(s.CurrKinematic));
    p.Point(s.CurrKinematic);
  });
  // What would keep the roll centre.
  if (right) {
    SetPen(canvas, colours::kFuchsia, 3);
    p.Line(R.CurrContact, R.WantKinematic);
    p.Point(R.WantKinematic);
    SetPen(canvas, colours::kFuchsia, 2);
    // These two lines run from the solved ball joints to the wanted centre and give the directions
    // the arms would need; the wanted upper inner point is marked after them.
    p.Line(R.CurrBlowerBJ, R.WantKinematic);
    p.Line(R.CurrEupperBJ, R.WantKinematic);
    p.Point(R.WantUpperInner);
  }
  if (left) {
    // The left side gets its contact line and centre, without the arm lines that the right side
    // has.
    SetPen(canvas, colours::kFuchsia, 3);
    p.Line(L.CurrContact, L.WantKinematic);
    p.Point(L.WantKinematic);
  }
  SetPen(canvas, colours::kBlack);
}

void tRcAnalysis::DrawFundamentalDetail(int width, int height, platform::Canvas& canvas) {
  // The frame is painted while this object is being built, so the triangles below find the scales
  // ready.
  const tVehiclePen p{DrawDetailFrame(*this, width, height, canvas), canvas};
  if (ShowRight()) {
    const tRcSide& R = Right;
    SetPen(canvas, colours::kBlack);
    // The last argument leaves out the point marks, which DrawDesiredRearView does ask for.
    p.Triangles(R, false, false);
    SetPen(canvas, colours::kRed);
    p.Triangles(R, true, false);
    SetPen(canvas, colours::kFuchsia, 2);
    // Both fuchsia lines meet in the wanted centre, and the mark drawn after them stays on top.
    p.Line(R.CurrBlowerBJ, R.WantKinematic);
    p.Line(R.CurrEupperBJ, R.WantKinematic);
    p.Point(R.WantUpperInner);
  }
  SetPen(canvas, colours::kBlack);
}
