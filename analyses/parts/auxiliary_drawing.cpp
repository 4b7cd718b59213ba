// The two points of the auxiliary analysis drawn in 2-D or over the shaded model, and the
// explanation of the scales the two drawings use.

#include <cmath>
#include <numbers>

#include "analyses/parts/auxiliary_analysis.h"
#include "analyses/parts/part_display_common.h"
#include "body/vehicle_assembly.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "geometry/geometry_unit.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"
#include "views/solid_sketch.h"

namespace auxiliary {

namespace {

using namespace part_display;

// Stands for "no value" in the scale texts. It is printed as it is, so the box shows -99 where no
// scale could be worked out.
constexpr double kMark = -99.0;
// Twenty-five points make 24 steps of 15 degrees; the last, at 360 degrees, falls on the first and
// closes the outline. With 24 points the circle would keep a gap.
constexpr int kCirclePoints = 25, kCircleRadius = 6;

// Moves a static point with the chassis by the result's ride, roll and rotation point when Frame
// is chosen; otherwise the point comes back unchanged. Solved points do not go through here and
// are drawn as they stand in the result.
t3Dpoint Framed(const tAuxiliaryResult& r, const tAuxiliaryDrawing& d, const t3Dpoint& p) {
  return d.Frame ? FrameTransform(p, r.Ride, r.Roll, r.RotationPoint) : p;
}

// A circle of 6 pixels about the pixel, as 25 points 15 degrees apart.
void DrawPixelCircle(platform::Canvas& c, int x, int y) {
  for (int i = 0; i < kCirclePoints; ++i) {
    const double a = i * 15.0 * std::numbers::pi / 180.0;
    // The offset is rounded before the whole-pixel centre is added, so the circle keeps the same
    // shape wherever it stands. At i = 2 the angle is 30 degrees, and the offsets 5.196 and 3.0
    // become 5 and 3.
    const int px = x + Nearest(kCircleRadius * std::cos(a)), py = y + Nearest(kCircleRadius * std::sin(a));
    if (i == 0) c.MoveTo(px, py);
    else c.LineTo(px, py);
  }
}

// The pixel depends on the unit's scales, so this is called only after the layout has been set.
std::string PixelText(const tDrawingUnit& unit, const t3Dpoint& p) {
  int h = -1, v = -1;
  unit.FirstViewPixel(h, v, p.X, p.Y, p.Z);
  return std::to_string(h) + " " + std::to_string(v);
}

// The view decides what appears: rear shows solved and static tires, side the solved tire of the
// chosen side, plan the solved outlines from above. Three views have no case of their own and take
// the default, solved tires from the rear. In the rear and plan drawings a side whose tire flag is
// off is skipped.
void Tires(const tDrawingUnit& unit, const tAuxiliaryResult& r, const tAuxiliaryDrawing& d, platform::Canvas& c) {
  const auto solved = [&](bool plan) {
    for (const bool right : {true, false}) {
      if (!(right ? r.RightTire : r.LeftTire)) continue;
      tTireOutline tire{right ? r.ContactRight : r.ContactLeft, 0.0, r.TireDiameter, r.RimWidth, !right, true};
      if (plan) unit.DrawPlanTire(tire, c);
      else unit.DrawRearTire(tire, c);
    }
  };
  switch (d.View) {
    case Rear:
      solved(false);
      for (const bool right : {true, false}) {
        if (!(right ? r.RightTire : r.LeftTire)) continue;
        const t3Dpoint contact = right ? r.StaticContactRight : r.StaticContactLeft;
        // The static tire follows the same choice as the static points: with Frame its contact is
        // moved and it leans by the roll, without it the contact stays put and the angle is 0.
        unit.DrawRearTire({Framed(r, d, contact), d.Frame ? r.Roll : 0.0, r.TireDiameter, r.RimWidth, false, false}, c);
      }
      break;
    case Side: {
      const t3Dpoint& p = r.RightSide ? r.ContactRight : r.ContactLeft;
      // The stored point is the contact, so the centre lies half a diameter above it: contact Z 0
      // and diameter 24 give a centre at 12 with radius 12.
      unit.DrawSideTire(c, p.X, p.Y, p.Z + r.TireDiameter / 2, r.TireDiameter / 2);
      break;
    }
    case Plan: solved(true); break;
    default: solved(false); break;
  }
}

}  // namespace

// The layout comes first because tires, points and pixel texts are all placed through the unit's
// scales. Static items follow in blue and solved ones in red, so the solved state lies on top.
void DrawAuxiliaryView(const TSuspensionGeometryRecord& g, const tAuxiliaryResult& r, const tAuxiliaryDrawing& d,
                       platform::Canvas& c) {
  // The drawing is asked for at every paint; a range it cannot fit was said once already.
  platform::GatheredMessages quiet;
  // The route lasts until the function returns, so it also covers the EstimateScale call made for
  // the scale texts.
  platform::ScopedMessageRoute route(quiet);
  SetPen(c, kBlack, 1);
  c.brush = {kWhite};
  tDrawingUnit unit;
  unit.Init(g.Metric_Units);
  tViewLayout layout;
  layout.X0 = r.Middle.X, layout.Y0 = r.Middle.Y, layout.Z0 = r.Middle.Z;
  layout.ScalePercent = d.Multiple;
  layout.Area = {0, 0, c.Width(), c.Height()};
  // Each view takes the extents of the two axes it shows. Extents of 10, 60 and 20 in X, Y and Z
  // give a side view 10 wide by 20 high, a plan 60 by 10 and a rear view 60 by 20.
  const double dx = r.Max.X - r.Min.X, dy = r.Max.Y - r.Min.Y, dz = r.Max.Z - r.Min.Z;
  switch (d.View) {
    case Side: layout.SpanWidth = dx, layout.SpanHeight = dz, unit.SetSideScales(layout, c); break;
    case Plan: layout.SpanWidth = dy, layout.SpanHeight = dx, unit.SetPlanScales(layout, c); break;
    case ThreeViews:
      layout.SpanWidth = dy, layout.SpanHeight = dz, layout.LeftPercent = 40;
      unit.DefineFourViews(layout, c);
      break;
    default: layout.SpanWidth = dy, layout.SpanHeight = dz, unit.SetRearScales(layout, c); break;
  }
  SetPen(c, kBlack, 1);
  Tires(unit, r, d, c);
  // The left caption is drawn first because its end, plus one blank, limits how far the file name
  // on the right may reach.
  const int captionEnd = unit.DrawCaptionLeft(g.Dynamic_Text, c);
  unit.DrawCaptionRight(g.Suspension_File_Name, c.Width(), c, captionEnd + c.TextWidth(" "));
  // Kept because the colour changes for the blue and red texts below; without putting it back the
  // canvas would be left with a red font.
  const platform::Font font = c.font;
  const int th = c.TextHeight("X");
  SetPen(c, kBlue, 1);
  c.font.color = kBlue;
  c.TextOut(2, th + 10, "Blue is static");
  const t3Dpoint one = Framed(r, d, r.StaticOne), two = Framed(r, d, r.StaticTwo);
  unit.DrawLine3D(one, two, c);
  unit.DrawPoint(c, one.X, one.Y, one.Z), unit.DrawPoint(c, two.X, two.Y, two.Z);
  if (d.ShowScale) {
    double scaleH = 0, height = 0, span = 0;
    unit.GetPlanScale(scaleH, height, span);
    c.TextOut(2, 100, "Middle " + std::to_string(c.Width() / 2) + " " + std::to_string(c.Height() / 2));
    c.TextOut(2, 120, "StaOne " + PixelText(unit, one));
    c.TextOut(2, 140, "StaTwo " + PixelText(unit, two));
    // SolidMultiple is the multiple of the last shaded drawing, which the form stores after
    // painting it, so it can differ from the current Multiple beside it.
    c.TextOut(2, 180, "Scale" + RealToText10(d.SolidMultiple) + "  Multiple " + RealToText10(d.Multiple));
    c.TextOut(2, 200, "Track_Loaded" + RealToText10(g.Track_Loaded));
    c.TextOut(2, 220, "GetScaleFactor" + RealToText10(scaleH) + RealToText10(height) + RealToText10(span));
    c.TextOut(2, 250, "UnitScale" + RealToText10(EstimateScale(r, d.View, c.Width(), c.Height())));
  }
  SetPen(c, kRed, 1);
  c.font.color = kRed;
  c.TextOut(2, 2 * th + 14, "Red is dynamic");
  // The solved line is 3 wide against 1 for the static line and is drawn later, so it covers the
  // blue where the two coincide.
  c.pen.width = 3;
  if (r.Solved) {  // nothing solved of a corner that did not close
    unit.DrawLine3D(r.SolvedOne, r.SolvedTwo, c);
    unit.DrawPoint(c, r.SolvedOne.X, r.SolvedOne.Y, r.SolvedOne.Z);
    unit.DrawPoint(c, r.SolvedTwo.X, r.SolvedTwo.Y, r.SolvedTwo.Z);
  }
  SetPen(c, kBlack, 1);
  c.font = font;
}

// Draws the shaded model first and then marks the points on it by asking the model for their
// pixels. The model has to be drawn before that, since the pixels belong to the view just used.
void DrawAuxiliarySolid(tGeometryUnit& file, const tAuxiliaryResult& r, const tAuxiliaryDrawing& d,
                        platform::Canvas& c) {
  const TSuspensionGeometryRecord& g = file.Geometry();
  platform::GatheredMessages quiet;
  platform::ScopedMessageRoute route(quiet);
  SetPen(c, kBlack, 1);
  c.brush = {kWhite};
  c.Rectangle({0, 0, c.Width(), c.Height()});
  tDrawingUnit unit;
  unit.Init(g.Metric_Units);
  unit.TextHeight = c.TextHeight("X");
  unit.DrawCaptionLeft(g.Dynamic_Text, c);
  // Passes false where the form's own request passes true, as this runs at every paint. Without a
  // model the canvas keeps just the cleared box and the caption.
  if (!SolidModelReady(file, false)) return;
  const double fit = EstimateScale(r, d.View, c.Width(), c.Height());
  tSolidSketchView view;
  // Only side and plan change the angles; the rear view uses the defaults of the view record. Side
  // is 1 for the right and 2 for the left.
  if (d.View == Side) view.Rotation = 90.0, view.Side = r.RightSide ? 1 : 2;
  if (d.View == Plan) view.Elevation = 90.0;
  view.Centre = r.Middle;
  // Multiple is a per cent, and the model's scale is a fraction of the canvas width. With Multiple
  // 150, fit 8 and width 600 it is 1200 / 60000 = 0.02, which over 600 pixels is 12, or 1.5 times
  // the fit.
  view.Scale = d.Multiple * fit / (c.Width() * 100.0);
  DrawFadedSolidModel(file, view, c);
  // Written again after the model, so that the shading cannot cover it.
  unit.DrawCaptionLeft(g.Dynamic_Text, c);
  const platform::Font font = c.font;
  // Marks a pair of points and returns their pixels as x, y of the first and x, y of the second.
  // Nothing is drawn unless both have a pixel; if the first has none, the second is not asked for
  // and all but what the first call set stays 0.
  const auto points = [&](const t3Dpoint& a, const t3Dpoint& b, platform::Color color) {
    SetPen(c, color, 3);
    c.font.color = color;
    int ax = 0, ay = 0, bx = 0, by = 0;
    // A model that drew no vehicle has no pixels to mark.
    if (SolidModelPixel(file, a, ax, ay) && SolidModelPixel(file, b, bx, by)) {
      Segment(c, {ax, ay}, {bx, by});
      DrawPixelCircle(c, ax, ay), DrawPixelCircle(c, bx, by);
    }
    return std::array<int, 4>{ax, ay, bx, by};
  };
  const t3Dpoint one = Framed(r, d, r.StaticOne), two = Framed(r, d, r.StaticTwo);
  const auto s = points(one, two, kBlue);
  c.TextOut(2, 40, "StaPointTwo" + RealToText10(two.X) + RealToText10(two.Y) + RealToText10(two.Z));
  c.TextOut(2, 60, "PtOneY " + std::to_string(s[0]) + " PtTwoY " + std::to_string(s[2]));
  if (d.ShowScale) {
    c.TextOut(2, 80, "SolidScale" + RealToText15(view.Scale) + " Scale" + RealToText10(d.Multiple));
    c.TextOut(2, 100, "Middle " + std::to_string(c.Width() / 2) + " " + std::to_string(c.Height() / 2));
    c.TextOut(2, 120, "StaOne " + std::to_string(s[0]) + " " + std::to_string(s[1]));
    c.TextOut(2, 140, "StaTwo " + std::to_string(s[2]) + " " + std::to_string(s[3]));
  }
  if (!r.Solved) return SetPen(c, kBlack, 1);  // nothing solved of a corner that did not close
  const auto m = points(r.SolvedOne, r.SolvedTwo, kRed);
  if (d.ShowScale) {
    c.TextOut(2, 160, "DynOne " + std::to_string(m[0]) + " " + std::to_string(m[1]));
    c.TextOut(2, 180, "DynTwo " + std::to_string(m[2]) + " " + std::to_string(m[3]));
    double plot = 0, width = 0, viewScale = 0;
    // Without a model or a vehicle the three values stay 0 and are printed so.
    if (g.Model && g.Model->pVehicle) g.Model->pVehicle->GetViewScale(plot, width, viewScale);
    c.TextOut(2, 200, "GetScaleFactor" + RealToText10(plot) + RealToText10(width) + RealToText10(viewScale));
    c.TextOut(2, 240, "UnitScale" + RealToText10(fit));
  }
  SetPen(c, kBlack, 1);
  c.font.color = kBlack;
  const int th = c.TextHeight("X");
  const auto words = [&](const char* view, const char* left, const char* right) {
    c.TextOut(2, th + 10, view);
    c.TextOut(2, 2 * th + 14, left);
    // The text's own width is taken off, so it ends 2 pixels short of the right edge whatever the
    // font.
    c.TextOut(c.Width() - c.TextWidth(right) - 2, 2 * th + 14, right);
  };
  if (d.View == Rear) words("Rear view", "Left", "Right");
  if (d.View == Side) words("Right Side view", "Rear", "Front");
  c.font = font;
}

std::array<std::string, 3> ExplainScale(const TSuspensionGeometryRecord& g, const tAuxiliaryResult& r, double multiple,
                                        int width, int height, int view) {
  const std::string br = platform::kLineBreak;
  const double track = g.Track_Loaded;
  // No track, no scale: the mark, never a division by nothing.
  const double s = std::fabs(track) > 1e-9 ? multiple / (track * 30.0) : kMark;
  // The comparison can be exact because kMark is assigned unchanged. With multiple 100 and track
  // 60, s is 100 / 1800 = 0.0556, and a width of 600 gives 33.3 pixels.
  const double pixels = s == kMark ? kMark : width * s;
  double fit = kMark;
  {
    platform::GatheredMessages quiet;
    platform::ScopedMessageRoute route(quiet);
    fit = EstimateScale(r, view, width, height);
  }
  const std::string first =
      "Explain Scale  Multiple is" + RealToText10(multiple) + br +
      "OOP_Draw Scale is PaintBoxHeight * Multiple / (1.5 * 30 * Track)" + br + "PaintBoxHeight " +
      std::to_string(height) + "  Track" + RealToText10(track) + br + "Scale is " + RealToText10(s) +
      " based on Track_Loaded" + RealToText10(track) + br + "OOP_Draw Pixels-per" + RealToText15(pixels) + br +
      "O_3body Scale is PaintBoxWidth * SolidScale" + br + "O_3body has SolidScale" + RealToText10(s) + br +
      "O_3body Pixels-per" + RealToText15(pixels) + br + "UnitScale" + RealToText10(fit);
  // This text and the next take nothing from the arguments, so they read the same for every file
  // and do not follow changes in the drawing code.
  const std::string second =
      "Scale Analysis: different scale factors are used in O_3body and OOP_Draw" + br +
      "O_3body uses Multiple in the numerator: larger Multiple means MORE Pixels-per-inch" + br +
      "OOP_Draw has Multiple in the denomator: larger Multiple means FEWER Pixels-per-inch" + br +
      "O_3body  uses the Canvas.Width" + br + "OOP_Draw uses the Canvas.Height in Plan view" + br +
      "In this instance OOP_Draw uses Track_Loaded in calculating the Scale" + br +
      "O_3body does only uses a Metric scale factor" + br +
      "It might be worthwhile changing OOP_Draw to conform with O_3body";
  const std::string third =
      "OOP_Draw, the 2-D drawing object, is used in this program by:" + br +
      "  the plan, front and side views and the value panels of the main window" + br +
      "  the analysis views: Auxiliary, Point Movement, Spring attached to Lower Link," + br +
      "  Third Spring, Pitch Center, the Roll Center explanations and the steering analyses" + br +
      "  the graphs of the analysis windows" + br +
      "It is not used by the shaded solid model, which O_3body draws.";
  return {first, second, third};
}

}  // namespace auxiliary
