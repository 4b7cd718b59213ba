// The drag-link steering's picture: the front view below and the plan view above, both
// across the car at one scale, the linkage of each side in its colour, the defined pitman
// arm and drag link beside the working ones, the last solution, and the two dials.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "platform/label_places.h"
#include "tables/reports/draglink_analysis.h"
#include "tables/reports/report_reading.h"
#include "tables/reports/paint_messages.h"
#include "tables/reports/report_drawing.h"

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;

// The two views share the column of a point's Y; the rotation turns X into the height.
class tDragPicture {
public:
  tDragPicture(platform::Canvas& canvas, double scale, int cx, int y0, double angle)
      : canvas_(canvas), s_(scale), cx_(cx), y0_(y0), sin_(std::sin(angle * kRadians)), cos_(std::cos(angle * kRadians)) {}

  platform::CanvasPoint Front(const t3Dpoint& p) const {
    return {cx_ + RoundPixel(s_ * p.Y), y0_ - RoundPixel(s_ * (p.Z * cos_ - p.X * sin_))};
  }
  platform::CanvasPoint Plan(const t3Dpoint& p) const {
    return {cx_ + RoundPixel(s_ * p.Y), y0_ / 3 + RoundPixel(s_ * (p.X * cos_ + p.Z * sin_))};
  }
  void Line(const t3Dpoint& a, const t3Dpoint& b) {
    for (auto view : {&tDragPicture::Front, &tDragPicture::Plan}) {
      const platform::CanvasPoint from = (this->*view)(a), to = (this->*view)(b);
      canvas_.MoveTo(from.x, from.y);
      canvas_.LineTo(to.x, to.y);
    }
  }
  // The letters of points that fall on one place of a view stand side by side.
  void Letter(const t3Dpoint& p, const char* letter) {
    canvas_.font.color = canvas_.pen.color;
    for (auto view : {&tDragPicture::Front, &tDragPicture::Plan}) {
      const platform::CanvasPoint at = (this->*view)(p);
      letters_.TextOut(canvas_, at.x, at.y, letter);
    }
  }
  // A tire at X = 0 as three lines: its two sides from the ground to the top.
  void Tire(double centreY, double rimWidth, double diameter) {
    const double y1 = centreY - rimWidth / 2.0, y2 = centreY + rimWidth / 2.0;
    Line({0, y1, 0, 0}, {0, y1, diameter, 0});
    Line({0, y2, 0, 0}, {0, y2, diameter, 0});
    Line({0, y1, diameter, 0}, {0, y2, diameter, 0});
  }

private:
  platform::Canvas& canvas_;
  double s_;
  int cx_, y0_;
  double sin_, cos_;
  platform::LabelPlaces letters_;
};

t3Dpoint Mirrored(t3Dpoint p) {
  p.Y = -p.Y;
  return p;
}

}  // namespace

void DrawSteeringDial(platform::Canvas& canvas, int cx, int cy, int r, double angle) {
  const auto at = [&](double phi, double radius) {
    return platform::CanvasPoint{cx + RoundPixel(radius * std::sin(phi * kRadians)),
                                 cy + RoundPixel(radius * std::cos(phi * kRadians))};
  };
  canvas.pen.width = 3;
  std::vector<platform::CanvasPoint> ring;
  for (int k = 0; k <= 24; ++k) ring.push_back(at(15.0 * k, r));
  canvas.Polyline(ring);
  const std::string text = ResultTrimmedText10(angle);
  canvas.TextOut(cx - canvas.TextWidth(text) / 2, cy - 2 - canvas.TextHeight(text), text);
  const platform::CanvasPoint pointer = at(angle, r);
  canvas.MoveTo(cx, cy);
  canvas.LineTo(pointer.x, pointer.y);
  canvas.pen.width = 1;
  canvas.MoveTo(cx, cy);
  canvas.LineTo(cx, cy + r);
  std::vector<platform::CanvasPoint> spiral;
  for (int i = 0; i <= 48; ++i) spiral.push_back(at(angle * i / 48.0, r * (240.0 - i) / 240.0));
  canvas.Polyline(spiral);
}

void DrawDraglinkViews(const tDraglinkAnalysis& analysis, platform::Canvas& canvas, int W, int H) {
  tPaintMessages quiet;
  const TSuspensionGeometryRecord& g = analysis.Record();
  canvas.pen = {};
  canvas.brush = {platform::colors::White};
  canvas.FillRect({0, 0, W, H});
  canvas.font.color = platform::colors::Black;
  const int th = canvas.TextHeight("X");
  DrawFileNote(canvas, 0, 0, W, g.Suspension_File_Name, 2);
  canvas.TextOut(2, th + 6, "Left");
  canvas.TextOut(W - 2 - canvas.TextWidth("Right"), th + 6, "Right");
  if (!analysis.Loaded()) return;

  const double tracks = g.Track_Loaded + g.Track_Unload;
  if (!(tracks > 0.0)) return;  // no width to scale the car by
  const double s = W * 1.2 / tracks;
  const int cx = W / 2, y0 = H * 7 / 8;
  canvas.MoveTo(0, y0);
  canvas.LineTo(W, y0);
  canvas.MoveTo(cx, 0);
  canvas.LineTo(cx, H);
  canvas.MoveTo(0, y0 / 3);
  canvas.LineTo(W, y0 / 3);
  tDragPicture picture(canvas, s, cx, y0, analysis.RotationAngle);

  const tDragSide& left = analysis.Working[0];
  const tDragSide& right = analysis.Working[1];
  canvas.pen = {report_colors::Green(), 3};
  picture.Tire(-g.Track_Unload / 2.0, g.Rim_Width_Unload, g.Tire_Diameter_Unload);
  picture.Letter(left.P, "P");
  picture.Letter(left.Q, "Q");
  picture.Line(left.P, left.Q);
  picture.Letter(left.X, "X");
  picture.Letter(left.Y, "Y");
  picture.Line(left.X, left.Y);
  picture.Line(left.X, left.P);
  picture.Line(left.Y, left.P);
  picture.Line(left.Y, left.Q);
  picture.Letter(left.Z, "Z");
  // A steering arm of a corner that did not close stands on the solvers' last trial.
  const bool leftClosed = CornerClosed(g, false), rightClosed = CornerClosed(g, true);
  if (leftClosed) {
    picture.Letter(left.S, "S");
    picture.Line(left.Z, left.S);
  }
  canvas.pen.color = report_colors::Navy();
  picture.Line(left.X, left.Z);
  picture.Line(left.Y, left.Z);

  canvas.pen = {report_colors::Purple(), 1};
  const t3Dpoint shifted{analysis.T.X, analysis.T.Y + analysis.Adjust, analysis.T.Z, 0};
  picture.Letter(shifted, "T");
  picture.Line(left.X, shifted);
  const tDragSide& defined = analysis.DefinedLeft;
  picture.Line(Mirrored(defined.P), Mirrored(defined.Q));
  picture.Line(Mirrored(defined.X), Mirrored(defined.Y));
  picture.Line(Mirrored(defined.Z), Mirrored(defined.S));

  canvas.pen = {report_colors::Red(), 3};
  picture.Tire(g.Track_Loaded / 2.0, g.Rim_Width_Loaded, g.Tire_Diameter_Loaded);
  picture.Letter(right.P, "P");
  picture.Letter(right.Q, "Q");
  picture.Line(right.P, right.Q);
  picture.Letter(right.Z, "Z");
  if (rightClosed) {
    picture.Letter(right.S, "S");
    picture.Line(right.Z, right.S);
  }
  picture.Letter(right.X, "X");
  picture.Line(right.X, right.P);
  picture.Line(right.X, right.Q);
  canvas.pen.color = report_colors::Navy();
  picture.Line(right.X, right.Z);
  picture.Line(right.X, left.X);
  picture.Line(right.X, left.Y);
  picture.Line(left.Z, right.Z);

  if (analysis.Solved) {
    const auto& D = analysis.D;
    canvas.pen = {report_colors::Lime(), 3};
    for (const auto& [a, b] : {std::pair{1, 2}, {1, 3}, {2, 3}, {1, 0}, {2, 0}, {0, 4}, {3, 4}})
      picture.Line(D[static_cast<std::size_t>(a)], D[static_cast<std::size_t>(b)]);
  }

  canvas.pen = {platform::colors::Black, 3};
  canvas.font.color = platform::colors::Black;
  int row = H - 4;
  for (const bool right : {false, true}) {
    if (CornerClosed(g, right)) continue;
    row -= canvas.TextHeight("X") + 2;
    canvas.TextOut(4, row, NotClosedLine(g, right));
  }
  // The pitman arm's dial over the steering wheel's, both at the left; in a picture too low
  // for them at full size (the wheel's reaches 330 pixels down) both shrink to stand above
  // the lines under them.
  const double shrink = std::min(1.0, (row - 4) / 330.0);
  const auto scaled = [&](int pixels) { return RoundPixel(pixels * shrink); };
  DrawSteeringDial(canvas, scaled(100), scaled(100), scaled(50), analysis.PitmanAngle);
  DrawSteeringDial(canvas, scaled(100), scaled(250), scaled(80), analysis.PitmanAngle * analysis.BoxRatio);
  canvas.pen.width = 1;
}
