// The fixture tool's drawings: the view grid of the drawing surface, the computations
// listing (frame, title band, value labels, ground line), the solved arms and the placed
// tire in the top, rear and side views, and the flat figure of an A-arm. Everything is
// placed by the grid and scales in `Drawing`, which the layout (ArrangeViews) and the
// listing set, so a repaint draws what the last action computed and asks nothing.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/color_of_number.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"
#include "core/program_options.h"
#include "geometry/part_display.h"
#include "jigs/fixture_tool/fixture_pixels.h"
#include "jigs/fixture_tool/fixture_tool.h"
#include "platform/label_places.h"

namespace {

using platform::Canvas;
using platform::Color;

constexpr Color kBlue{0, 0, 255}, kGreen{0, 128, 0}, kPurple{128, 0, 128}, kRed{255, 0, 0}, kYellow{255, 255, 0};

// A value with three decimals, right-aligned in eight characters (wider when needed).
std::string N(double v) {
  // The field is padded on the left so that values line up beneath each other: 1.5 gives three
  // blanks and 1.500. A value too wide for eight characters pushes its row wider instead of losing
  // digits.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%8.3f", v);
  return buffer;
}

// A value as the figures label it: ten characters, three decimals, no leading blanks.
std::string T(double v) { return RealToTrimmedText10(v); }

t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }

}  // namespace

// Sets the cells and view centres from the surface size. CellHeight is worked out with the text
// band set here, before the listing sets band and bottom again. In the two-by-two grid, H = 720
// and T = 13 give a band of 75, a cell height of (720 - 20 - 75) / 2 + 75 = 387 and a rear view
// centre at 387 + 145 = 532.
void tFixtureTool::ArrangeViews(int formTextHeight) {
  tFixtureDrawing& d = Drawing;
  d.FormTextHeight = formTextHeight;
  const int W = d.ViewWidth, H = d.ViewHeight, T = formTextHeight;
  d.TextBand = (T + 2) * 5;
  d.BottomMargin = 20;
  d.DrawingBottom = H - 20;
  // Without NewPlot the mode is ignored and every mode gets the two-by-two grid.
  const int layout = FixtureToolState.NewPlot ? Mode : 0;
  int& CW = d.CellWidth;
  int& CH = d.CellHeight;
  switch (layout) {
    case 0:
      CW = W / 2;
      CH = (H - 20 - d.TextBand) / 2 + d.TextBand;
      d.View1 = {CW / 2, CH / 3};
      d.View2 = {CW / 2, CH + (3 * CH) / 8};
      d.View3 = {CW + CW / 2, CH + (3 * CH) / 8};
      d.View4 = {(3 * CW) / 2, CH / 2};
      break;
    case 1:
      // One large view: the fixture drawing moves between its rear and plan passes.
      CW = W;
      CH = H - 20;
      d.TextBand = T + 2;
      d.View1 = {0, 0};
      d.View2 = {CW / 2, CH + CH / 2};
      d.View3 = {CW, CH};
      // Pass 0 is centred at three tenths of the width and any other pass at seven tenths: 300 and
      // 700 for a width of 1000.
      d.View4 = {d.ViewPass == 0 ? (3 * CW) / 10 : (7 * CW) / 10, CH / 2};
      break;
    case 2:
    case 3:
      // The whole-number division keeps three cells within the width (1000 gives 3 x 333 = 999),
      // which the listing's test before the side view's end captions relies on.
      CW = W / 3;
      CH = H - 20;
      d.View1 = {CW / 2, CH / 4};
      d.View2 = {CW + CW / 2, CH / 2};
      d.View3 = {2 * CW + CW / 2, CH / 2};
      d.View4 = {3 * CW + CW / 2, CH / 2};
      break;
    default: break;  // picking, or the A-arm modes: the grid stays as it was
  }
}

void tFixtureTool::DrawFixture(Canvas& target) {
  // The drawing's texts stand at fixed rows and steps, and the rear and plan passes of one
  // view write theirs in one place: each goes clear below those drawn before it.
  platform::ClearTextCanvas canvas(target);
  // The listing has to run first: it clears the surface and sets the origin, line height, view
  // span and ground line that the drawings below read from Drawing.
  ListComputations(canvas, true);
  // In the A-arm modes the listing has already drawn the flat figure, which is the whole picture.
  if (Mode >= 7) return;
  if (SolidModelShown) DrawSolidModel(canvas);
  const tFixtureDrawing& d = Drawing;
  if (FixtureToolState.DisplayOption == 0) {
    DrawPlanView(canvas);
  } else if (FixtureToolState.DisplayOption == 1 || FixtureToolState.DisplayOption == 2) {
    // The display option doubles as the arm number. It chooses only the caption and the point
    // letters; the shape comes from WorkArm, which must already hold the same arm.
    const int arm = FixtureToolState.DisplayOption;
    canvas.TextOut(d.ViewWidth / 2 + 2, d.TextLineHeight, arm == 1 ? "Upper A-arm" : "Lower A-arm");
    DrawAarm(arm, canvas);
  }
  // The one large view ends here: the point list, solved arms and tire belong to the views side by
  // side.
  if (Mode == 1) return;
  ListFixturePoints(canvas, d.TextLineHeight);
  DrawSolvedArms(canvas);
  DrawTire(canvas);
}

// Besides drawing, this renews the parts of Drawing that depend on the side, the units and the
// canvas font. The cell sizes, view centres and PlotRange are taken as they stand, so ArrangeViews
// must have run for the current surface size.
void tFixtureTool::ListComputations(Canvas& canvas, bool fill) {
  tFixtureDrawing& d = Drawing;
  const int W = d.ViewWidth, H = d.ViewHeight;
  const Color back = ColorOfNumber(PartDisplayOptions.BackColor);
  const Color fore = ColorOfNumber(PartDisplayOptions.ForeColor);
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, W, H});
  canvas.pen.color = back;
  canvas.brush = {back, platform::BrushStyle::Solid};
  if (fill) canvas.Rectangle({0, 0, W, H});
  canvas.pen.color = fore;
  // This branch leaves the origin, the frame and the line height in Drawing as they were. Modes 7
  // and 8 show the upper arm, those above them the lower.
  if (Mode >= 7) {
    DrawAarm(Mode <= 8 ? 1 : 2, canvas);
    return;
  }

  // The car point that falls on the view centres. Its Y changes sign on the left because the
  // solved points there have negative Y: a point at -25 lies -25 + 20 = -5 from the centre, the
  // mirror image of +5 on the right.
  d.DrawingOrigin = Geometry.Metric_Units ? t3Dpoint{0.0, 500.0, 375.0, 0} : t3Dpoint{0.0, 20.0, 15.0, 0};
  if (SideX == 2) d.DrawingOrigin.Y = -d.DrawingOrigin.Y;
  d.TextBand = Mode == 1 ? d.FormTextHeight + 2 : 5 * (d.FormTextHeight + 2);
  d.BottomMargin = 0;
  d.DrawingBottom = H;
  // Text rows step by the canvas's own font, while the band above is sized by the form's text
  // height; the two may differ.
  const int TLH = d.TextLineHeight = canvas.TextHeight("X") + 2;
  const int CW = d.CellWidth, CH = d.CellHeight, TB = d.TextBand;

  FixtureLine(canvas, 0, TB, W, TB);
  FixtureLine(canvas, 0, TB, 0, d.DrawingBottom);
  FixtureLine(canvas, W, d.DrawingBottom, W, TB);
  FixtureLine(canvas, 0, d.DrawingBottom, W, d.DrawingBottom);
  FixtureLine(canvas, CW, TB, CW, d.DrawingBottom);
  FixtureLine(canvas, 0, CH, W, CH);
  // PlotRange is the length in car units that fills this many pixels, eight tenths of the smaller
  // cell side. Cells of 450 by 387 give 309 pixels; with a PlotRange of 30, a length of 10 is then
  // drawn 103 pixels long.
  d.ViewSpan = std::min(CW, CH) * 8 / 10;

  canvas.pen.color = kRed;
  canvas.brush = {kRed, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, W, TLH});
  // The title is written in the background colour on the red bar, so the text colour is kept here
  // and put back before the value labels.
  const Color textColour = canvas.font.color;
  canvas.pen.color = back;
  canvas.font.color = back;
  const std::string side = SideX == 1 ? "Right Side:  " : "Left Side:   ";
  canvas.TextOut(10, 2, side + FileNameThatFits(canvas, Geometry.Suspension_File_Name, W - 12 - canvas.TextWidth(side), 0));
  canvas.font.color = textColour;
  canvas.pen.color = back;
  canvas.brush = {back, platform::BrushStyle::Solid};
  canvas.Rectangle({CW + 1, TB + 1, W - 1, TB + 79});

  // The height at which DrawSegment3Views puts Z = 0 in the rear view, so both must use the same
  // scale. With the view centre at 532, a span of 309, an origin height of 15 and a PlotRange of
  // 45 the line falls at 532 + 103 = 635.
  d.GroundLineY = d.View2.y + FixtureRound(d.ViewSpan * d.DrawingOrigin.Z / d.PlotRange);
  canvas.pen.color = fore;
  const bool newPlot = FixtureToolState.NewPlot;
  if (Mode != 1) {
    const tFixtureParameters& p = Parameters;
    const double groundTrack = std::fabs(ComputedContact.Y);
    const auto at = [&](int x, int y, const std::string& text) { canvas.TextOut(x, y, text); };
    at(10, TB + 2, "Front");
    at(10, newPlot ? d.GroundLineY - TLH : CH - TLH, "Rear");
    at(8, TB + 2 + TLH, "Toe\u00b0" + N(p.ToeSteer));
    // Toe as a length across the toe span: 0.25 degrees over a span of 28 gives tan(0.25) x 28 =
    // 0.122.
    if (ProgramOptions.ToeSpan)
      at(8, TB + 2 + 2 * TLH,
         "Toe*" + N(std::tan(p.ToeSteer * std::numbers::pi / 180.0) * Geometry.Toe_Inch_Span) +
             (Geometry.Metric_Units ? " mm" : " in"));
    // With NewPlot the cells stand side by side, so the rear and side view values start at the top
    // of the second and third columns. Otherwise those views are in the lower row and their values
    // start below CellHeight.
    if (newPlot) {
      at(CW + 8, TB + 2 + TLH, "Camber" + N(p.Camber));
      at(CW + 8, TB + 2 + 2 * TLH, "Scrub " + N(ScrubRadius));
      at(CW + 8, TB + 4 + 3 * TLH, "HTrack" + N(CurrentSet.H.Y) + " Hub");
      at(CW + 8, TB + 6 + 4 * TLH, "HTrack" + N(groundTrack) + " gnd");
      at(8, d.DrawingBottom - 2 * TLH, "Half-Track at Hub-hght" + N(CurrentSet.H.Y));
      at(8, d.DrawingBottom - TLH, "Half-Track at ground  " + N(groundTrack));
      at(2 * CW + 8, TB + 2 + TLH, "LBJ angle " + N(p.LBJangle));
      at(2 * CW + 8, TB + 2 + 2 * TLH, "Caster    " + N(p.Caster));
      at(2 * CW + 8, TB + 2 + 3 * TLH, "Cast Trail" + N(CasterTrail));
      at(2 * CW + CW / 2 - 72, d.DrawingBottom - TLH, "Fore-Aft " + N(ComputedContact.X));
    } else {
      at(8, CH + 2, "Camber" + N(p.Camber));
      at(8, CH + 2 + TLH, "Scrub " + N(ScrubRadius));
      at(8, CH + 4 + 2 * TLH, "HTrack" + N(CurrentSet.H.Y) + " Hub");
      at(8, CH + 6 + 3 * TLH, "HTrack" + N(groundTrack) + " gnd");
      at(CW + 8, CH + TLH, "LBJ angle " + N(p.LBJangle));
      at(CW + 8, CH + 2 * TLH, "Caster    " + N(p.Caster));
      at(CW + 8, CH + 3 * TLH, "Cast Trail" + N(CasterTrail));
      at(CW + CW / 2 - 72, d.DrawingBottom - TLH, "Fore-Aft " + N(ComputedContact.X));
    }
  }

  FixtureLine(canvas, 10, d.GroundLineY, CW - 10, d.GroundLineY);
  FixtureLine(canvas, CW + 10, d.GroundLineY, W - 10, d.GroundLineY);
  // The side view is the third column with NewPlot and the right-hand column without. In the one
  // large view CellWidth equals W, so x1 is 3 x W and the captions are left out.
  const int x0 = newPlot ? 2 * CW : CW, x1 = newPlot ? 3 * CW : W;
  // The side view's ends, where its cell lies in the picture (the one large view has none).
  if (x1 > W) return;
  // The captions swap with the side because DrawSegment3Views turns the side view's X round for
  // the right side.
  const std::string first = SideX == 1 ? "Rear" : "Front", last = SideX == 1 ? "Front" : "Rear";
  canvas.TextOut(x0 + 10, d.GroundLineY + 4, first);
  canvas.TextOut(x1 - 10 - canvas.TextWidth(last), d.GroundLineY + 5, last);
}

// Draws one segment in the top, rear and side views, each relative to the drawing origin. The
// colour is the caller's; width and style are set here and left at 1 and solid.
void tFixtureTool::DrawSegment3Views(bool thick, Canvas& canvas, const t3Dpoint& p1, const t3Dpoint& p2) const {
  const tFixtureDrawing& d = Drawing;
  const auto k = [&](double v) { return FixtureRound(d.ViewSpan * v / d.PlotRange); };
  const t3Dpoint d1 = Minus(p1, d.DrawingOrigin), d2 = Minus(p2, d.DrawingOrigin);
  const auto pen = [&](bool dashed) {
    canvas.pen.width = thick ? 3 : 1;
    canvas.pen.style = !thick && dashed ? platform::PenStyle::Dash : platform::PenStyle::Solid;
  };
  // The top view's dash depends on the second end's height and the rear view's on the first end's
  // X, so swapping the ends of a thin segment can change how it looks. A thick segment is solid in
  // all three views.
  pen(p2.Z < 15.0);
  // In the top view Y runs across and X runs down the screen, toward the rear. The other two views
  // subtract Z because screen rows grow downward.
  FixtureLine(canvas, d.View1.x + k(d1.Y), d.View1.y + d.TextBand + k(d1.X), d.View1.x + k(d2.Y),
              d.View1.y + d.TextBand + k(d2.X));
  pen(p1.X < 0.0);
  FixtureLine(canvas, d.View2.x + k(d1.Y), d.View2.y - k(d1.Z), d.View2.x + k(d2.Y), d.View2.y - k(d2.Z));
  pen(false);
  // The side view looks at the side's own face: the front is toward the car's middle line.
  const int side = SideX == 1 ? -1 : 1;
  FixtureLine(canvas, d.View3.x + side * k(d1.X), d.View3.y - k(d1.Z), d.View3.x + side * k(d2.X), d.View3.y - k(d2.Z));
  canvas.pen.width = 1;
  canvas.pen.style = platform::PenStyle::Solid;
}

// Draws in the rear view only, with an arrowhead at p1 and none at p2. The text stands just under
// the p2 end and runs back toward p1, so callers pass the measured point first and the reference
// second.
void tFixtureTool::DrawDimension(bool thick, const std::string& text, Canvas& canvas, const t3Dpoint& p1,
                                 const t3Dpoint& p2) const {
  const tFixtureDrawing& d = Drawing;
  const auto k = [&](double v) { return FixtureRound(d.ViewSpan * v / d.PlotRange); };
  const t3Dpoint d1 = Minus(p1, d.DrawingOrigin), d2 = Minus(p2, d.DrawingOrigin);
  const int x1 = d.View2.x + k(d1.Y), y1 = d.View2.y - k(d1.Z);
  const int x2 = d.View2.x + k(d2.Y), y2 = d.View2.y - k(d2.Z);
  canvas.pen.width = thick ? 3 : 1;
  canvas.pen.style = !thick && p1.X < 0.0 ? platform::PenStyle::Dash : platform::PenStyle::Solid;
  FixtureLine(canvas, x1, y1, x2, y2);
  // The arrowhead's strokes run back along the line, toward p2, whichever end is further right.
  const int back = x1 > x2 ? -20 : 20;
  FixtureLine(canvas, x1, y1, x1 + back, y1 - 10);
  FixtureLine(canvas, x1, y1, x1 + back, y1 + 10);
  canvas.TextOut(x1 > x2 ? x2 : x2 - canvas.TextWidth(text), y2 + 1, text);
  canvas.pen.width = 1;
  canvas.pen.style = platform::PenStyle::Solid;
}

void tFixtureTool::DrawSolvedArms(Canvas& canvas) {
  // The side's points stand where the tool solved them: the left side on the negative
  // side of the car, so that its picture is the mirror image of the right side's.
  const double m = SideX == 2 ? -1.0 : 1.0;
  const auto segment = [&](const Color& colour, const t3Dpoint& a, const t3Dpoint& b) {
    canvas.pen.color = colour;
    DrawSegment3Views(true, canvas, a, b);
  };
  // The computed contact gets its sign from the side, so it lands on the correct half of the car
  // whichever sign it was stored with.
  const double groundY = SuspensionPoints.Contact.Y, contactY = m * std::fabs(ComputedContact.Y);
  const double cx = ComputedContact.X;
  // Two ticks below the ground line: the one of length 3 marks the contact at X = 0, the one of
  // length 1 the computed contact.
  segment(platform::colors::Black, {0.0, groundY, 0.0, 0}, {0.0, groundY, -3.0, 0});
  segment(platform::colors::Black, {cx, contactY, 0.0, 0}, {cx, contactY, -1.0, 0});
  if (FixtureToolState.ExtraDetail) {
    // The extra ticks lie along Y and start two hub axis lengths outboard of the contacts; m turns
    // outboard into negative Y on the left.
    const double y1 = groundY + m * 2.0 * HubAxisLength, y2 = contactY + m * 2.0 * HubAxisLength;
    segment(platform::colors::Black, {0.0, y1, 0.0, 0}, {0.0, y1 + m * 3.0, 0.0, 0});
    segment(platform::colors::Black, {cx, y2, 0.0, 0}, {cx, y2 + m * 1.0, 0.0, 0});
  }
  const tFixtureSuspensionPoints& s = SuspensionPoints;
  const tFixtureUprightSet& c = CurrentSet;
  // Blue is the lower arm's triangle and purple the upper's, matching the point letters that
  // DrawAarm writes.
  segment(kBlue, s.A, c.B);
  segment(kBlue, s.C, c.B);
  segment(kBlue, s.A, s.C);
  segment(kPurple, s.D, c.E);
  segment(kPurple, s.F, c.E);
  segment(kPurple, s.D, s.F);
  segment(kGreen, c.S, s.T);
  segment(kRed, c.E, c.B);
  segment(kRed, c.E, {KingpinGroundX, KingpinGroundY, 0.0, 0});

  canvas.pen.color = platform::colors::Black;
  // The dimensions run from the hub and the contact to the car's middle line at the same height.
  // The absolute value keeps the figure positive on the left side.
  DrawDimension(false, T(std::fabs(c.H.Y)), canvas, c.H, {c.H.X, 0.0, c.H.Z, 0});
  DrawDimension(false, T(std::fabs(contactY)), canvas, {cx, contactY, ComputedContact.Z, 0},
                {cx, 0.0, ComputedContact.Z, 0});
}

void tFixtureTool::DrawTire(Canvas& canvas) {
  if (!PartsCreated || Tire.GetNumberPoints() < 102) return;
  const auto placed = [&](int n) {
    t3Dpoint p;
    Tire.GetPointLocation3(n, p);
    return p;
  };
  canvas.pen.color = kBlue;
  if (FixtureToolState.ExtraDetail) {
    const std::pair<int, const char*> rows[] = {{0, "  H Hub center"},
                                                {1, "  K Hub extend"},
                                                {2, "  N Locked Wheel"},
                                                {28, "  * Point 28"},
                                                {53, "  * Point 53"}};
    int row = 14;
    for (const auto& [n, label] : rows) {
      const t3Dpoint p = placed(n);
      const auto field = [](double v) { return TrimValueText(RealToText10(v)).substr(0, 10); };
      canvas.TextOut(2, Drawing.TextLineHeight * row++, field(p.X) + field(p.Y) + field(p.Z) + label);
    }
  }
  // The tire is placed on the positive side for either side: the left one is drawn mirrored.
  const auto segment = [&](int a, int b) {
    t3Dpoint p1 = placed(a), p2 = placed(b);
    // The flip must come before the drawing origin is subtracted, since that origin already has
    // negative Y on the left.
    if (SideX == 2) p1.Y = -p1.Y, p2.Y = -p2.Y;
    DrawSegment3Views(false, canvas, p1, p2);
  };
  const Color rings[4] = {kBlue, kGreen, kGreen, kPurple};
  // Four rings of 25 points start at points 3, 28, 53 and 78, the last ending at 102. Each is
  // drawn as 24 segments with none added to close it, so a ring closes only if its last point
  // repeats its first.
  for (int r = 0; r < 4; ++r) {
    canvas.pen.color = rings[r];
    const int first = 3 + 25 * r;
    for (int j = 0; j < 24; ++j) segment(first + j, first + j + 1);
  }
  // These four segments, six points apart, belong to the second ring and were drawn green above.
  // They are drawn again in the purple left by the last ring, which makes them stand out as marks
  // on it.
  for (const int n : {28, 34, 40, 46}) segment(n, n + 1);
}

// Draws the arm held in WorkArm, laid flat, and leaves the figure's scale and centre in Drawing.
// The arm number selects only the letters of the labels.
void tFixtureTool::DrawAarm(int arm, Canvas& canvas) {
  tFixtureDrawing& d = Drawing;
  const tWorkArm& w = WorkArm;
  const int W = d.ViewWidth, H = d.ViewHeight, TLH = d.TextLineHeight;
  if (Mode >= 7) {
    canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
    canvas.Rectangle({0, 0, W, H});
  }
  // One and a half perpendiculars fill the width: 900 pixels and a perpendicular of 12 give 900 /
  // 18 = 50 pixels per unit. A perpendicular close to zero would blow the scale up, so it gets 1.
  d.ArmScale = 1.5 * w.Perpendicular > 0.001 ? W / (1.5 * w.Perpendicular) : 1.0;
  const double lo = std::min({w.FlatForward[1], w.FlatBallJoint[1], w.FlatRearward[1]});
  const double hi = std::max({w.FlatForward[1], w.FlatBallJoint[1], w.FlatRearward[1]});
  const double span = hi - lo;
  // A figure of no fore-aft extent (pivots at one place) keeps the width's scale.
  if (span > 0.0) d.ArmScale = std::min(d.ArmScale, (H - 8 * TLH) / span);
  d.ArmCentreX = W / 2;
  // Shifts the zero level so that the middle of the fore-aft extent, not the zero level itself,
  // sits two text lines below the surface's centre. For an extent of -4 to 8 at scale 50 the shift
  // is 100 pixels up.
  d.ArmCentreY = H / 2 - FixtureRound((lo + hi) * d.ArmScale * 0.5) + 2 * TLH;
  d.ArmMidLateral = (w.FlatForward[0] + w.FlatBallJoint[0]) / 2.0;
  d.ArmDirection = SideX == 1 ? 1.0 : -1.0;
  if (Mode < 7) {
    // The figure shares the surface with the listing: the upper right cell.
    d.ArmScale *= 0.5;
    // The height limit is applied again for the cell: a cell height of 387, a band of 75 and a
    // line height of 15 leave 252 pixels, so an extent of 12 allows a scale of 21. The centre must
    // be worked out after this, as it depends on the final scale.
    if (span > 0.0) d.ArmScale = std::min(d.ArmScale, (d.CellHeight - d.TextBand - 4 * TLH) / span);
    d.ArmCentreX = (3 * W) / 4;
    d.ArmCentreY = (d.TextBand + d.CellHeight) / 2 - FixtureRound((lo + hi) * d.ArmScale * 0.5);
  }
  canvas.pen = platform::Pen{};
  if (Mode >= 7) {
    canvas.brush = {kYellow, platform::BrushStyle::Solid};
    const std::string name = FileNameThatFits(canvas, Geometry.Suspension_File_Name, W / 2, 2);
    if (!name.empty()) {
      canvas.Rectangle({0, 0, canvas.TextWidth(name) + 3, TLH + 1});
      canvas.TextOut(2, 2, name);
    }
  }
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  const std::string offset = ("Offset is " + RealToText10(w.Offset)).substr(0, 20);
  const std::string propor = ("Propor is " + RealToText10(w.AlongAxis)).substr(0, 20);
  if (Mode < 7) {
    canvas.TextOut(W / 2 + 2, 2 * TLH + 2, offset);
    canvas.TextOut(W / 2 + 2, 3 * TLH + 4, propor);
  } else {
    canvas.TextOut(2, TLH + 2, offset);
    canvas.TextOut(2, 2 * TLH + 4, propor);
  }

  using tFlat = std::array<double, 2>;
  const auto pixel = [&](const tFlat& f) {
    const int dx = FixtureRound((f[0] - d.ArmMidLateral) * d.ArmScale);
    // The side is applied after rounding, so the left figure is the exact pixel mirror of the
    // right one.
    return platform::CanvasPoint{d.ArmDirection >= 0.0 ? d.ArmCentreX + dx : d.ArmCentreX - dx,
                                 d.ArmCentreY + FixtureRound(d.ArmScale * f[1])};
  };
  const auto armLine = [&](const tFlat& a, const tFlat& b) {
    const platform::CanvasPoint pa = pixel(a), pb = pixel(b);
    FixtureLine(canvas, pa.x, pa.y, pb.x, pb.y);
  };
  // With align 0 the text starts just right of the point, with 1 it ends two pixels left of it,
  // and with 2 it is centred on it.
  const auto armLabel = [&](bool above, int align, const tFlat& at, const std::string& text) {
    platform::CanvasPoint p = pixel(at);
    if (above) p.y -= canvas.TextHeight(text);
    if (align == 1) p.x -= canvas.TextWidth(text) + 4;
    if (align == 2) p.x -= canvas.TextWidth(text) / 2;
    canvas.TextOut(p.x + 2, p.y, text);
  };
  armLine(w.FlatFoot, w.FlatBallJoint);
  armLine(w.FlatFoot, w.FlatForward);
  armLine(w.FlatFoot, w.FlatRearward);
  canvas.pen.width = 3;
  armLine(w.FlatForward, w.FlatBallJoint);
  armLine(w.FlatRearward, w.FlatBallJoint);
  armLine(w.FlatForward, w.FlatRearward);
  if (Mode == 7) {
    canvas.pen.color = kRed;
    // Each shim moves its pivot sideways only. The thick red strokes show the shims themselves,
    // and the thin red triangle is the arm as it would lie with the shifted pivots.
    const tFlat forward{w.FlatForward[0] + UpperPivotShims[0], w.FlatForward[1]};
    const tFlat rearward{w.FlatRearward[0] + UpperPivotShims[1], w.FlatRearward[1]};
    armLine(w.FlatForward, forward);
    armLine(w.FlatRearward, rearward);
    canvas.pen.width = 1;
    armLine(w.FlatBallJoint, forward);
    armLine(w.FlatBallJoint, rearward);
    armLine(forward, rearward);
  }
  canvas.pen = platform::Pen{platform::colors::Black, 1, platform::PenStyle::Dot};
  // Half the length of the two dotted bars, which mark the midpoint of the pivots and the zero
  // level. Pivots at -4 and 8 give a midpoint of 2 and bars reaching 1.2 to each side.
  const double bar = 0.1 * std::fabs(w.FlatForward[1] - w.FlatRearward[1]);
  const double mean = (w.FlatForward[1] + w.FlatRearward[1]) / 2.0;
  for (const double f : {mean, 0.0}) armLine({w.FlatForward[0] - bar, f}, {w.FlatForward[0] + bar, f});
  canvas.pen.style = platform::PenStyle::Solid;

  // The alignments swap with the side, so the labels mirror along with the figure instead of
  // running across it.
  const int out = SideX == 1 ? 1 : 0, in = SideX == 1 ? 0 : 1;
  const auto middle = [](const tFlat& a, const tFlat& b) { return tFlat{(a[0] + b[0]) / 2.0, (a[1] + b[1]) / 2.0}; };
  const bool upper = arm == 1;
  armLabel(w.Offset >= 0.0, out, {w.FlatForward[0], mean}, "Offset " + T(w.Offset));
  armLabel(false, in, w.FlatBallJoint, upper ? "E Ball joint" : "B Ball joint");
  armLabel(true, out, w.FlatForward, upper ? "D forward" : "A forward");
  armLabel(false, out, w.FlatRearward, upper ? "F rearward" : "C rearward");
  armLabel(true, 2, middle(w.FlatFoot, w.FlatBallJoint), "Perpendicular " + T(w.Perpendicular));
  armLabel(true, in, middle(w.FlatForward, w.FlatBallJoint), "Forward arm " + T(w.FlatForwardLength));
  armLabel(false, in, middle(w.FlatRearward, w.FlatBallJoint), "Rearward arm " + T(w.FlatRearwardLength));
  // The forward pivot's coordinate is negated and the rearward one's is not, so pivots at -4 and 8
  // are labelled 4 and 8, which add up to their distance of 12.
  armLabel(true, out, middle(w.FlatForward, w.FlatFoot), T(-w.FlatForward[1]));
  armLabel(false, out, middle(w.FlatRearward, w.FlatFoot), T(w.FlatRearward[1]));
}
