// Forces and moments drawn at the solved points: a force as an arrow (or a member
// style, or a value bar) whose length follows its amount, a moment as a band of arcs
// about its point, and a point marked by a circle with a cross.

#include <algorithm>
#include <array>
#include <cmath>

#include "body/sketch_drawing.h"
#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/view_plots.h"
#include "platform/messages.h"

namespace {

// Force units per inch of a vector.
constexpr double kForcePerInch = 50.0;
constexpr double kViewAngleLimit = 1000.0;
constexpr int kArrowheadLength = 20;
constexpr int kAmountTextLength = 12;
// A band wider than this many pixels draws only its inner lines: no screen needs more,
// and wild radii must not stall the drawing.
constexpr long long kMaximumBandLines = 2000;

// Pen width of the value bars and moment bands for a plot box of this width.
int ViewPenWidth(int width) { return width > 4000 ? 9 : width > 2000 ? 5 : 3; }

// NaN has no rounded value and llround cannot return amounts beyond long long, so both are dealt
// with before rounding.
std::string RoundedText(double amount) {
  if (std::isnan(amount)) amount = 0.0;
  const long long rounded = std::llround(std::clamp(amount, -1e15, 1e15));
  return CutText(std::to_string(rounded), kAmountTextLength);
}

platform::CanvasRect Normalized(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void ShowProblem(const std::string& text) { platform::ShowMessage(text, platform::MessageKind::Error); }

}  // namespace

// Draws a force whose head is at a, along the line through b; amount places the tail and style
// picks the drawing. The method is not const because it repairs View's box number and angles, and
// the repaired values stay for later calls.
void t3Dbody::SketchVectors(const t3Dpoint& a, const t3Dpoint& b, double amount, std::int32_t style,
                            std::int32_t colour, platform::Canvas& canvas) {
  // The assembly projects into box 1 or box 2 (the second file's box of a layout of two):
  // its vectors go into the box it is drawn in. Another number names no box.
  if (View.PassNplot != 1 && View.PassNplot != 2) {
    ShowProblem(platform::Lines(
        {"O_3body  SketchVectors  pointIII  PrimeNplot=" + std::to_string(View.PassNplot),
         "PrimeExtra=" + std::to_string(PrimeExtra), "Name_of_Body  " + Name,
         "NumberParts   " + std::to_string(NumberParts), "MaximumParts  " + std::to_string(MaximumParts),
         "NumberGlobal  " + std::to_string(NumberGlobal), "MaximumGlobal " + std::to_string(MaximumGlobal)}));
    View.PassNplot = 1;
  }
  const tPlotFrame frame = PlotFrame();
  if (!frame.InUse) return;
  const std::string title = "O_3body  SketchVector  ANGLES for Name_of_Body " + Name;
  // A wild angle is reported and set to 0 before any point is projected. The checks run in turn,
  // so a later message shows an angle that was just reset as 0.
  if (std::fabs(View.RotPass) > kViewAngleLimit) {
    ShowProblem(platform::Lines(
        {title, "BodyROTATION  " + RealToText10(View.RotPass), "BodyElevation " + RealToText10(View.ElevPass),
         "BodySpinAngle " + RealToText10(View.SpinPass), "LengthScale " + RealToText10(View.ViewScale)}));
    View.RotPass = 0.0;
  }
  if (std::fabs(View.ElevPass) > kViewAngleLimit) {
    ShowProblem(platform::Lines({title, "BodyRotation  " + RealToText10(View.RotPass),
                                 "BodyELEVATION " + RealToText10(View.ElevPass),
                                 "BodySpinAngle " + RealToText10(View.SpinPass)}));
    View.ElevPass = 0.0;
  }
  if (std::fabs(View.SpinPass) > kViewAngleLimit) {
    ShowProblem(platform::Lines({title, "BodyRotation  " + RealToText10(View.RotPass),
                                 "BodyElevation " + RealToText10(View.ElevPass),
                                 "BodySPINANGLE " + RealToText10(View.SpinPass)}));
    View.SpinPass = 0.0;
  }

  const tSketchPixel head = BoxPixelOf(*this, frame, a);
  const double d = std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
  // Points this close give no direction, so k becomes 0 and the tail falls on the head; drawing
  // still goes on.
  if (d < 0.001) ShowProblem("O_3body has Dist=" + RealToText10(d));
  // Dividing by d makes the length depend on amount alone: 100 with d 10 gives k 0.2 *
  // SketchInch() and a tail 2 * SketchInch() from a. A positive amount puts the tail beyond a, so
  // the arrow points toward b; a negative one puts it on b's side.
  const double k = d > 0.001 ? amount * SketchInch() / (kForcePerInch * d) : 0.0;
  const t3Dpoint tailPoint{a.X + k * (a.X - b.X), a.Y + k * (a.Y - b.Y), a.Z + k * (a.Z - b.Z), 0};
  const tSketchPixel tail = BoxPixelOf(*this, frame, tailPoint);
  const double dx = static_cast<double>(head.x - tail.x), dy = static_cast<double>(head.y - tail.y);
  const double len = std::hypot(dx, dy);

  tSketchPainter painter(frame, canvas);
  painter.StartPen(colour);
  // An arrow seen end on projects to one pixel, which leaves no direction for the barbs and no
  // length to divide by.
  const bool arrowhead = len > 0.001;
  const double barb = kArrowheadLength / (arrowhead ? len : 1.0);
  // Each barb goes 20 pixels back along the shaft and 7 across. With dx 100 and dy 0, barb is 0.2
  // and the ends lie at (-20, 7) and (-20, -7) from the head.
  const tSketchPixel h1{head.x + ClampPixel((-0.35 * dy - dx) * barb), head.y + ClampPixel((0.35 * dx - dy) * barb)};
  const tSketchPixel h2{head.x + ClampPixel((0.35 * dy - dx) * barb), head.y + ClampPixel((-0.35 * dx - dy) * barb)};
  const int th = canvas.TextHeight("X");
  const int wv = ViewPenWidth(frame.W);
  const auto triangle = [&](tSketchPixel p2, tSketchPixel p3) {
    painter.MoveTo(head);
    painter.LineTo(p2);
    painter.LineTo(p3);
    painter.LineTo(head);
  };
  // Uses the brush colour set by the caller, then turns the brush white, so it runs after the
  // colour is chosen and before the number is written.
  const auto bar = [&](long long x1, long long y1, long long x2, long long y2) {
    const platform::CanvasPoint c1 = painter.Screen({x1, y1}), c2 = painter.Screen({x2, y2});
    canvas.Rectangle(Normalized(c1.x, c1.y, c2.x, c2.y));
    canvas.brush.color = platform::colors::White;
  };

  switch (style) {
    case -1:
    case 0:
      canvas.pen.width = 3;
      painter.MoveTo(head);
      painter.LineTo(tail);
      if (arrowhead) {
        painter.MoveTo(head);
        painter.LineTo(h1);
        painter.MoveTo(head);
        painter.LineTo(h2);
      }
      if (style == -1) {
        const std::string text = RealToTrimmedText10(amount);
        canvas.font.color = canvas.pen.color;
        painter.TextOut({tail.x - canvas.TextWidth(text) / 2, tail.y - canvas.TextHeight(text) / 2}, text);
        canvas.font.color = platform::colors::Black;
      }
      canvas.pen.width = 1;
      return;
    case kMemberCoilSpring:
    case kMemberDamper:
    case kMemberDotted:
    case kMemberBox:
      DrawMemberOutline(painter, head, tail, MemberOffset(head, tail, 0.5 * frame.PlotFactor), style, false);
      return;
    // A horizontal bar that uses only the tail's x. The number shows the amount with its sign
    // turned. For amount -80 and th 10, side is 20: the triangle's base and the bar start 20
    // pixels right of the head, and the text reads 80.
    case 12: {
      const std::string text = RoundedText(-amount);
      canvas.brush.color = ColorOfNumber(colour);
      canvas.pen.width = wv;
      const long long side = amount < 0.0 ? 2 * th : -2 * th;
      triangle({head.x + side, head.y + 2 * th}, {head.x + side, head.y - 2 * th});
      bar(head.x + side, head.y + th, tail.x + side, head.y - th);
      const long long textX = amount < 0.0 ? head.x + th : head.x - canvas.TextWidth(text) - th;
      painter.TextOut({textX, head.y - th / 2}, text);
      canvas.pen.width = 1;
      return;
    }
    // The upright counterpart uses only the tail's y and keeps the sign in its number. Pixel y
    // grows downward, so a positive amount puts the triangle below the head; zero takes the upper
    // side.
    case 13: {
      const std::string text = RoundedText(amount);
      canvas.brush.color = ColorOfNumber(colour);
      canvas.pen.width = wv;
      const long long side = amount > 0.0 ? 2 * th : -2 * th;
      triangle({head.x + 2 * th, head.y + side}, {head.x - 2 * th, head.y + side});
      bar(head.x + th, head.y + side, head.x - th, tail.y + side);
      const long long textY = amount > 0.0 ? head.y + th - 2 : head.y - 2 * th + 2;
      painter.TextOut({head.x - canvas.TextWidth(text) / 2, textY}, text);
      canvas.pen.width = 1;
      return;
    }
    // A moment with such a style shows its band alone, since SketchMoment calls here first.
    default: return;
  }
}

// SketchVectors goes first, so the box number and angles in View are already repaired when the
// frame and the centre are read here. The band then starts at the top and sweeps clockwise for a
// positive amount.
void t3Dbody::SketchMoment(const t3Dpoint& a, const t3Dpoint& b, const tMomentBand& band, double amount,
                           std::int32_t style, std::int32_t colour, platform::Canvas& canvas) {
  SketchVectors(a, b, amount, style, colour, canvas);
  const tPlotFrame frame = PlotFrame();
  if (!frame.InUse) return;
  const long long rOut = ClampPixel(band.Outer * frame.PlotFactor), rIn = ClampPixel(band.Inner * frame.PlotFactor);
  const long long rH = ClampPixel(0.6 * static_cast<double>(rIn));
  // The sweep is in radians: an amount of 1000 gives 0.5, about 29 degrees.
  const double theta = 0.0005 * amount;
  const tSketchPixel o = BoxPixelOf(*this, frame, a);
  tSketchPainter painter(frame, canvas);
  canvas.pen.width = ViewPenWidth(frame.W);
  canvas.pen.color = canvas.brush.color = ColorOfNumber(colour);
  // A point at radius r on the ray turned by the angle clockwise from the top.
  const auto onRay = [&](double angle, double r) {
    return tSketchPixel{o.x + ClampPixel(std::sin(angle) * r), o.y - ClampPixel(std::cos(angle) * r)};
  };
  // Taken once at the inner radius, because the ends only mark rays from o that the larger radii
  // share.
  const platform::CanvasPoint start = painter.Screen(onRay(theta, double(rIn)));
  const platform::CanvasPoint top = painter.Screen({o.x, o.y - rIn});
  // One arc per pixel of radius fills the band. The end points change places with the sign, so the
  // arc stays between the top and theta.
  for (long long r = rIn; r <= std::min(rOut, rIn + kMaximumBandLines); ++r) {
    const platform::CanvasPoint c1 = painter.Screen({o.x - r, o.y - r}), c2 = painter.Screen({o.x + r, o.y + r});
    if (amount >= 0.0) canvas.Arc({c1.x, c1.y, c2.x, c2.y}, start, top);
    else canvas.Arc({c1.x, c1.y, c2.x, c2.y}, top, start);
  }
  const double phi = amount >= 0.0 ? theta + 0.2 : theta - 0.2;
  // The head sits at the band's end. With rIn 20 and rOut 60, rH is 12: the base runs from radius
  // 32 to 48 and the tip lies at 40, 0.2 radians further on.
  const std::array<tSketchPixel, 3> head{onRay(theta, double(rIn + rH)), onRay(theta, double(rOut - rH)),
                                         onRay(phi, double(rIn + rOut) * 0.5)};
  painter.Outline(head);
  if (band.ShowValue) {
    canvas.brush.color = platform::colors::White;
    const std::string text = RoundedText(amount);
    const long long x = amount >= 0.0 ? o.x + 2 : o.x - 2 - canvas.TextWidth(text);
    painter.TextOut({x, o.y - (rIn + rOut) / 2}, text);
  }
  canvas.pen.width = 1;
}

// The radius is in pixels and is not scaled by PlotFactor, unlike the band radii in SketchMoment,
// so the mark keeps its size when the plot scale changes.
void t3Dbody::SketchCenterDudi(const t3Dpoint& p, std::int32_t radius, platform::Canvas& canvas) const {
  const tPlotFrame frame = PlotFrame();
  if (!frame.InUse) return;
  tSketchPainter painter(frame, canvas);
  const tSketchPixel c = BoxPixelOf(*this, frame, p);
  canvas.pen.color = platform::colors::Black;
  canvas.pen.width = 3;
  const platform::CanvasPoint c1 = painter.Screen({c.x - radius, c.y - radius});
  const platform::CanvasPoint c2 = painter.Screen({c.x + radius, c.y + radius});
  canvas.Ellipse({c1.x, c1.y, c2.x, c2.y});
  painter.MoveTo({c.x - radius, c.y});
  painter.LineTo({c.x + radius, c.y});
  painter.MoveTo({c.x, c.y - radius});
  painter.LineTo({c.x, c.y + radius});
  canvas.pen.width = 1;
}
