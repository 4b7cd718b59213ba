// Force arrows, rotation arrows, point marks and anti bars of the roll-centre explanation.

#include "analyses/rollcentre/rc_vector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

using platform::CanvasPoint;

// Projects model points into a paint box and draws force arrows, rotation arrows, point marks and
// anti bars there. SetView stores the box, origin, angles and scales that PointToPixel reads, so
// it has to run before a drawing call. MovePixelVector works out a point on the way and leaves the
// arrow itself to DrawPixelVector. Drawing problems go through ReportOnce, which stays silent
// about a repeated kind until ClearReported.
constexpr double kDegree = std::numbers::pi / 180.0;

// Pixels round halves to even, as the view's integer rounding always has.
int RoundPixel(double value) {
  // The limit of 1.0e9 fits a 32-bit int and leaves room for the half box size that PointToPixel
  // adds afterwards. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const double clamped = std::clamp(value, -1.0e9, 1.0e9);  // far points fall off the box, never overflow
  return static_cast<int>(std::nearbyint(clamped));
}

std::string Coordinates(const t3Dpoint& p) { return ResultText10(p.X) + ResultText10(p.Y) + ResultText10(p.Z); }

// The pen and brush a drawing routine found, given back when it ends.
struct tKeepPenBrush {
  explicit tKeepPenBrush(platform::Canvas& c) : canvas(c), pen(c.pen), brush(c.brush) {}
  ~tKeepPenBrush() {
    canvas.pen = pen;
    canvas.brush = brush;
  }
  // A copy would put the same pen and brush back a second time, at the end of its own scope.
  tKeepPenBrush(const tKeepPenBrush&) = delete;
  tKeepPenBrush& operator=(const tKeepPenBrush&) = delete;
  platform::Canvas& canvas;
  platform::Pen pen;
  platform::Brush brush;
};

void Line(platform::Canvas& canvas, CanvasPoint a, CanvasPoint b) {
  canvas.MoveTo(a.x, a.y);
  canvas.LineTo(b.x, b.y);
}

}  // namespace

void tDrawVector::SetView(int width, int height, double originX, double originY, double originZ, double elevation,
                          double rotation, double spin, double scale, double vectorScale) {
  Width = width, Height = height;
  OriginX = originX, OriginY = originY, OriginZ = originZ;
  Elevation = elevation, Rotation = rotation, Spin = spin;
  Scale = scale, VectorScale = vectorScale;
}

double tDrawVector::Distance(const t3Dpoint& P, const t3Dpoint& Q) { return GeoMath::PointDistance(P, Q); }

// Turns the point by spin about X, by rotation about Z and then by elevation. With the three
// angles at zero, Y runs to the right and Z upwards. In a box 800 by 600 with Scale 1, one unit is
// 8 pixels, so a point 10 units along Y and 5 up from the origin lands at pixel 480, 260.
CanvasPoint tDrawVector::PointToPixel(const t3Dpoint& P) const {
  const double dx = P.X - OriginX, dy = P.Y - OriginY, dz = P.Z - OriginZ;
  const double s = Spin * kDegree, r = Rotation * kDegree, e = Elevation * kDegree;
  const double g = dy * std::cos(s) - dz * std::sin(s), f = dz * std::cos(s) + dy * std::sin(s);
  const double h = dx * std::cos(r) + g * std::sin(r), u = g * std::cos(r) - dx * std::sin(r);
  const double v = f * std::cos(e) - h * std::sin(e);
  // Width sets the scale for both axes, so shapes keep their proportions when the box height
  // changes.
  const double k = Width * Scale * 0.01;
  // The vertical part is subtracted because pixel rows count downwards.
  return {Width / 2 + RoundPixel(k * u), Height / 2 - RoundPixel(k * v)};
}

void tDrawVector::ReportOnce(const std::string& key, const std::string& text) {
  // The key, not the text, decides whether a message repeats: the same problem with other
  // coordinates stays quiet too.
  if (reported_.insert(key).second) platform::ShowMessage(text);
}

void tDrawVector::DrawPixelVector(const t3Dpoint& vectorPoint, const t3Dpoint& aimPoint, double magnitude,
                                  bool negate, platform::Color color, platform::Canvas& canvas) {
  CanvasPoint p0 = PointToPixel(vectorPoint);
  const double aimDist = Distance(vectorPoint, aimPoint);
  double factor = 0.001;
  // Points this close give no usable direction, and dividing by their distance would blow up. The
  // factor then keeps its starting value and the drawing goes on.
  if (std::fabs(aimDist) < 0.001) {
    ReportOnce("aim", "ERROR  DrawPixelVector has AimDist zero\r\nThe VectorPoint and AimPoint are identical\r\n"
                      "VectorPoint" + Coordinates(vectorPoint) + "\r\nAimPoint is" + Coordinates(aimPoint) +
                          "\r\nO_Vector  DrawPixelVector");
  } else {
    // Dividing by the aim distance makes the arrow's length depend on the force alone. With
    // VectorScale 10, an aim 20 units away and a force of 500, the factor is 0.0005, the fraction
    // 0.25 and the length 5 units.
    factor = VectorScale / (aimDist * 1000.0);
  }
  // A tail just off the box is pulled in to 100 pixels from its edge, with a mark saying so.
  int shift = 0;
  bool leftMark = false, rightMark = false;
  // A tail at -40 gives a shift of 140 and is drawn at 100; in a box 800 wide, one at 850 is
  // shifted by -150 to 700. Points more than 500 pixels outside stay where they are.
  if (p0.x >= -500 && p0.x < 0) {
    shift = 100 - p0.x, leftMark = true;
  } else if (p0.x > Width && p0.x <= Width + 500) {
    shift = -(p0.x - Width + 100), rightMark = true;
  }
  const auto tipPixel = [&](double m) {
    const double t = m * factor;
    const t3Dpoint tip{vectorPoint.X + (aimPoint.X - vectorPoint.X) * t, vectorPoint.Y + (aimPoint.Y - vectorPoint.Y) * t,
                       vectorPoint.Z + (aimPoint.Z - vectorPoint.Z) * t, 0};
    CanvasPoint p = PointToPixel(tip);
    // The tip takes the same shift as the tail, which keeps the arrow's length and direction.
    p.x += shift;
    return p;
  };
  const CanvasPoint origin0 = p0;
  p0.x += shift;
  CanvasPoint p1 = tipPixel(magnitude);
  const auto pixelDistance = [&] { return std::hypot(double(p1.x - p0.x), double(p1.y - p0.y)); };
  double pixelDist = pixelDistance();
  // A force too small to see is drawn as large as it takes to show its direction.
  if (pixelDist < 2.0) {
    // Tries 1, 10, 100 and so on with the sign of the magnitude. At 0.05 pixels per unit of force
    // the try with 100 gives 5 pixels and ends the loop. The label still shows the real magnitude.
    for (double m = 1.0; m <= 100000.0; m *= 10.0) {
      p1 = tipPixel(magnitude < 0.0 ? -m : m);
      pixelDist = pixelDistance();
      if (pixelDist > 2.0) break;
    }
  }
  // Until two distinct pixels give a direction, the arrow points along the box's X axis, so the
  // shapes below can still be built.
  double ux = 1.0, uy = 0.0;
  if (pixelDist <= 0.001) {
    ReportOnce("pixel", "ERROR  DrawVector  PixelDist is " + ResultText10(pixelDist) + "\r\nAimDist " +
                            ResultText10(aimDist) + "\r\nContact " + std::to_string(origin0.x) + " " +
                            std::to_string(origin0.y) + "\r\nVector  " + std::to_string(p1.x) + " " +
                            std::to_string(p1.y) + "\r\nVectorPT" + Coordinates(vectorPoint) + "AimPoint" +
                            Coordinates(aimPoint));
  } else {
    ux = (p1.x - p0.x) / pixelDist, uy = (p1.y - p0.y) / pixelDist;
  }
  tKeepPenBrush keep(canvas);
  canvas.pen.color = rc_colors::Black, canvas.pen.width = 1, canvas.pen.style = platform::PenStyle::Solid;
  canvas.brush.color = color, canvas.brush.style = platform::BrushStyle::Solid;
  Line(canvas, p0, p1);
  // Steps along the arrow's unit direction and across it, in pixels; the head therefore has the
  // same size at any view scale.
  const auto at = [&](CanvasPoint base, double along, double across) {
    return CanvasPoint{RoundPixel(base.x + along * ux - across * uy), RoundPixel(base.y + along * uy + across * ux)};
  };
  const CanvasPoint k = at(p0, 25.0, 0.0);
  const CanvasPoint head[] = {p0, at(p0, 25.0, 25.0), at(p0, 25.0, -25.0)};
  canvas.Polygon(head);
  // The shaft starts at the base of the head and runs 25 pixels past p1, so its visible length
  // equals the distance from p0 to p1.
  const CanvasPoint shaft[] = {at(p0, 25.0, 15.0), at(p1, 25.0, 15.0), at(p1, 25.0, -15.0), at(p0, 25.0, -15.0)};
  canvas.Polygon(shaft);
  // The clamp keeps the value inside the range of long long, outside which the cast would be
  // undefined.
  const double shown = std::clamp(negate ? -magnitude : magnitude, -1.0e15, 1.0e15);
  const std::string label = std::to_string(static_cast<long long>(std::nearbyint(shown))).substr(0, 8);
  const int tw = canvas.TextWidth(label), th = canvas.TextHeight(label);
  canvas.brush.style = platform::BrushStyle::Clear;
  // On a mostly horizontal arrow the label sits beside the head's base, inside the shaft; on a
  // steep one it goes above or below that base.
  if (std::fabs(ux) > std::fabs(uy)) {
    canvas.TextOut(p0.x < p1.x ? k.x + 1 : k.x - 1 - tw, k.y - th / 2, label);
  } else {
    canvas.TextOut(k.x - tw / 2, p0.y < p1.y ? k.y + 1 : k.y - 1 - th, label);
  }
  canvas.pen.width = 5;
  if (leftMark) {
    Line(canvas, {100, p0.y}, {5, p0.y});
    Line(canvas, {5, p0.y}, {15, p0.y - 10});
    Line(canvas, {5, p0.y}, {15, p0.y + 10});
  }
  if (rightMark) {
    Line(canvas, {Width - 100, p0.y}, {Width - 5, p0.y});
    Line(canvas, {Width - 5, p0.y}, {Width - 15, p0.y - 10});
    Line(canvas, {Width - 5, p0.y}, {Width - 15, p0.y + 10});
  }
}

void tDrawVector::MovePixelVector(const t3Dpoint& vectorPoint, const t3Dpoint& aimPoint, const t3Dpoint& moveAim,
                                  double magnitude, bool negate, int aimOption, platform::Color color,
                                  double moveFactor, platform::Canvas& canvas) {
  Moving = true;
  const double f = moveFactor;
  // A moveFactor of 0 gives vectorPoint and 1 gives moveAim; with X going from 0 to 10, a factor
  // of 0.3 gives X 3.
  const t3Dpoint m{(1.0 - f) * vectorPoint.X + f * moveAim.X, (1.0 - f) * vectorPoint.Y + f * moveAim.Y,
                   (1.0 - f) * vectorPoint.Z + f * moveAim.Z, 0};
  t3Dpoint aim = aimPoint;
  switch (aimOption) {
    case 0: break;
    case 1: aim = {m.X + 1.0, m.Y, m.Z, 0}; break;
    case 2: aim = {m.X, m.Y + 1.0, m.Z, 0}; break;
    // The shaft lies towards the aim and the head at the point, so an aim below makes a positive
    // force push upwards.
    case 3: aim = {m.X, m.Y, m.Z - 1.0, 0}; break;
    default:
      // Callers pass 0 to 3; another value keeps the given aim after saying so.
      ReportOnce("option", "O_Vector has AimOption " + std::to_string(aimOption));
      break;
  }
  // This is the same limit that DrawPixelVector uses, so coinciding points are reported here with
  // the move's figures and no arrow is drawn.
  if (Distance(m, aim) >= 0.001) {
    DrawPixelVector(m, aim, magnitude, negate, color, canvas);
    return;
  }
  ReportOnce("move", "ERROR  MovePixelVector has AimDist zero\r\nMoveFactor" + ResultText10(moveFactor) +
                         "\r\nThe MovePoint and MoveAim are identical\r\nVectorPoint" + Coordinates(moveAim) +
                         "\r\nAimPoint is" + Coordinates(aimPoint) + "\r\nO_Vector  DrawPixelVector");
}

void tDrawVector::DrawRotationArrow(const t3Dpoint& center, const t3Dpoint& aim, platform::Color color, double angle,
                                    platform::Canvas& canvas) {
  const CanvasPoint c = PointToPixel(center), q = PointToPixel(aim);
  const int r = RoundPixel(std::hypot(double(q.x - c.x), double(q.y - c.y)));
  const double theta = -GeoMath::AngleOfVector(q.y - c.y, q.x - c.x) / kDegree;
  tKeepPenBrush keep(canvas);
  canvas.pen.width = 5, canvas.pen.color = rc_colors::Black;
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.Ellipse({c.x - 15, c.y - 15, c.x + 15, c.y + 15});
  canvas.pen.color = color;
  Line(canvas, c, q);
  if (std::fabs(angle) > 0.01) {
    const double phi = angle + theta;
    // The angle phi counts from straight down on the screen: 0 gives the point below the centre,
    // 90 the one to its left.
    const CanvasPoint e{c.x - RoundPixel(r * std::sin(phi * kDegree)), c.y + RoundPixel(r * std::cos(phi * kDegree))};
    const platform::CanvasRect box{c.x - r, c.y - r, c.x + r, c.y + r};
    // The end points change places with the sign, so that the arc follows the side through which
    // the angle turned.
    if (angle > 0.01) {
      canvas.Arc(box, e, q);
    } else {
      canvas.Arc(box, q, e);
    }
    const double s = angle > 0.0 ? 1.0 : -1.0;
    // The two barbs lie 30 degrees to either side of the direction the arc came from, which is phi
    // - 90 for a positive angle and phi + 90 for a negative one.
    for (double a : {phi - 60.0 * s, phi - 120.0 * s}) {
      Line(canvas, e, {e.x - RoundPixel(20.0 * std::sin(a * kDegree)), e.y + RoundPixel(20.0 * std::cos(a * kDegree))});
    }
  }
  canvas.brush.style = platform::BrushStyle::Solid;
  // Changing the kept copy matters because the destructor writes it back: the canvas gets its old
  // brush colour with a solid style.
  keep.brush.style = platform::BrushStyle::Solid;
}

void tDrawVector::DrawPointDudi(const t3Dpoint& P, platform::Canvas& canvas) const {
  const CanvasPoint p = PointToPixel(P);
  canvas.Ellipse({p.x - 4, p.y - 4, p.x + 4, p.y + 4});
}

void tDrawVector::DrawAntiBar(bool rightSide, platform::Color boxColor, double groundZ, double topZ, double percent,
                              double boxValue, double barValue, platform::Color barColor,
                              platform::Canvas& canvas) const {
  // The rows are what is used of these two points; the bar's columns come from the text widths and
  // the box edge.
  const CanvasPoint g = PointToPixel({0.0, 0.0, groundZ, 0}), t = PointToPixel({0.0, 0.0, topZ, 0});
  const std::string label = (" " + TrimLeadingBlanks(ResultText10(percent)) + "% ").substr(0, 10);
  const int w = canvas.TextWidth("X"), lw = canvas.TextWidth(label), th = canvas.TextHeight("X");
  int left = 0, right = 0;
  if (rightSide) {
    // The bar ends two letter widths from the edge, and the outer box, one letter wider, still
    // leaves one letter free.
    right = Width - 2 * w, left = right - lw - 4;
  } else {
    left = 2 * w, right = left + lw + 4;
  }
  const platform::Pen pen = canvas.pen;
  canvas.brush = {rc_colors::White, platform::BrushStyle::Solid};
  canvas.TextOut(left + 2, t.y - th, "Anti %");
  canvas.brush.color = boxColor;
  canvas.Rectangle({left - w, t.y, right + w, g.y});
  canvas.TextOut(left + 2, t.y + 2, TrimLeadingBlanks(ResultText10(boxValue)));
  // With the ground at row 500 and the top at row 100, 40 percent gives row 340. More than 100
  // percent rises above the box and a negative value hangs below the ground.
  const int yb = g.y + RoundPixel(percent * (t.y - g.y) * 0.01);
  canvas.brush.color = barColor;
  canvas.Rectangle({left, yb, right, g.y});
  canvas.TextOut(left + 2, yb + 2, TrimLeadingBlanks(ResultText10(barValue)));
  canvas.brush.color = boxColor;
  canvas.TextOut(left + 2, yb - th, label);
  canvas.brush = {rc_colors::White, platform::BrushStyle::Solid};
  canvas.pen = pen;
}
