#include "tables/reports/svsa_views.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/color_of_number.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_unit.h"
#include "platform/label_places.h"
#include "tables/reports/paint_messages.h"
#include "tables/reports/report_drawing.h"
#include "tables/reports/report_reading.h"

namespace {

using platform::Canvas;
using platform::CanvasPoint;
using platform::Color;
using tView = tDrawingUnit::tView;

constexpr double kRadians = std::numbers::pi / 180.0;
constexpr int kContactRight = 13, kContactLeft = 113;

// The class library's standard colours, by the program's colour numbers.
const Color kBlue = ColorOfNumber(1), kGreen = ColorOfNumber(2), kRed = ColorOfNumber(4), kMaroon = ColorOfNumber(12),
            kFuchsia = ColorOfNumber(13), kYellow = ColorOfNumber(14), kBlack = platform::colors::Black;

// A point of the side view: X fore-aft, Z up.
struct tSidePoint {
  double X = 0.0, Z = 0.0;
};

tSidePoint Side(const t3Dpoint& p) { return {p.X, p.Z}; }

// The point at x of the side-view line through two points (the first point's height when
// the line is vertical).
tSidePoint SideLineHeightAt(tSidePoint p1, tSidePoint p2, double x) {
  if (std::fabs(p1.X - p2.X) <= 0.001) return {x, p1.Z};
  const double f = (x - p2.X) / (p1.X - p2.X);
  return {x, f * p1.Z + (1.0 - f) * p2.Z};
}

// The point of the segment at Y = y (the first point's X and Z when it runs fore and aft).
t3Dpoint PointAtLateralPlane(const t3Dpoint& p1, const t3Dpoint& p2, double y) {
  if (std::fabs(p1.Y - p2.Y) <= 0.001) return {p1.X, y, p1.Z, 0};
  const double f = (y - p2.Y) / (p1.Y - p2.Y);
  return {f * p1.X + (1.0 - f) * p2.X, y, f * p1.Z + (1.0 - f) * p2.Z, 0};
}

// A plane angle folded into -90 to 90 degrees.
double FoldedAngle(double x, double z) {
  const double angle = AngleOfDegrees(x, z);
  return angle > 90.0 ? angle - 180.0 : angle;
}

// The text with each run of blanks made one blank, and none at its ends.
std::string WithSingleBlanks(const std::string& text) {
  std::string single;
  for (const char c : text)
    if (c != ' ' || (!single.empty() && single.back() != ' ')) single += c;
  while (!single.empty() && single.back() == ' ') single.pop_back();
  return single;
}

// The drawing's layout: the quadrants or halves, one scale for every view, and the
// origins that put the contact point, the hub and the CG into view.
class tSvsaPicture {
public:
  tSvsaPicture(const tSvsaAnalysis& analysis, int width, int height)
      : a_(analysis), p_(analysis.Points), g_(analysis.Record()), Wd(width), Hd(height) {
    Cx = Wd / 2, Cy = Hd / 2;
    Scale();
    ForceApplication();
    Boxes();
  }

  void Draw(Canvas& canvas);
  CanvasPoint SidePixel(const t3Dpoint& point) const { return unit_.MapPoint(tView::Side, point).Pixel; }

private:
  bool AArm() const { return !a_.SolidAxle(); }
  void Scale();
  void ForceApplication();
  void Boxes();

  // The drawing operations of the layout.
  void Line(const t3Dpoint& p1, const t3Dpoint& p2) const;
  void Label(const std::string& text, const t3Dpoint& p) const;
  void LabelAt(CanvasPoint at, const std::string& text) const;
  void Cross(const t3Dpoint& p) const;
  void SideLine(tSidePoint p1, tSidePoint p2) const;
  void SideCircle(double cx, double cz, double r) const;
  void ExtendedSideLine(bool dotted, tSidePoint p1, tSidePoint p2, tSidePoint p3, tSidePoint p4) const;
  void SlopeLine(const std::string& label, double percent) const;
  void Pen(Color color, int width, platform::PenStyle style = platform::PenStyle::Solid) const {
    canvas_->pen = {color, width, style};
  }

  void Frame();
  void Titles();
  void Tire();
  void AxisLines(double y);
  void Links();
  void SwingArm();
  void TextRows();
  // The next text row beside the views.
  // A row too wide for the picture drops the blanks that align its columns.
  void Row(const std::string& text) {
    const int top = row_++ * (TH + 4);
    const std::string shown = canvas_->TextWidth(text) <= Wd - Cx - 6 ? text : WithSingleBlanks(text);
    const int left = std::max(0, std::min(Cx + 4, Wd - 2 - canvas_->TextWidth(shown)));
    canvas_->TextOut(left, top, shown);
    rows_.push_back({left, top, left + canvas_->TextWidth(shown), top + canvas_->TextHeight(shown)});
  }
  void SlopeLegend();
  void ForcesAndPitchCentre();
  void VidaVire();
  void PlaneAnalysis();

  const tSvsaAnalysis& a_;
  const tSvsaPoints& p_;
  const TSuspensionGeometryRecord& g_;
  int Wd, Hd, Cx = 0, Cy = 0, TH = 0;
  double s_ = 1.0, OX = 0.0, OY = 0.0, OZ = 0.0;
  double r_ = 0.0;    // the tire radius, hub above contact
  t3Dpoint Nc_, Rf_;  // the contact point of the current positions and the force's reference
  double m_ = 0.0;    // the longitudinal incline of the line to the instant centre (-99 none)
  double zF_ = 0.0;   // the force application point's height under the CG (-99 none)
  double Xpc_ = 0.0, Zpc_ = 0.0;
  // The row of the next text line. The rows follow one another at one spacing, so that
  // no block of them writes over another whichever blocks are shown.
  int row_ = 2;
  std::vector<platform::CanvasRect> rows_;
  // The slope legend's lines, drawn once every row is written: each with its name, its
  // slope and its pen.
  struct tSlopeLine {
    std::string Label;
    double Percent = 0.0;
    platform::Pen Pen;
  };
  mutable std::vector<tSlopeLine> slopeLines_;
  tDrawingUnit unit_;
  Canvas* canvas_ = nullptr;
  // The points' labels of this drawing, each clear of the others.
  mutable platform::LabelPlaces labels_;
};

void tSvsaPicture::Scale() {
  const double percent = a_.Settings.ScalePercent / 100.0;
  OY = 2.0 / 3.0 * p_.N.Y;
  OZ = p_.H.Z;
  s_ = std::fabs(p_.N.Y) < 0.001 ? Hd / 3.0 * percent : Hd / (3.0 * std::fabs(p_.N.Y)) * percent;
  r_ = p_.H.Z - p_.N.Z;
}

void tSvsaPicture::ForceApplication() {
  const tGeoPoint& contact = g_.CurrentPoints[a_.Settings.RightSide ? kContactRight : kContactLeft];
  Nc_ = {contact.X, contact.Y, contact.Z, 0};
  const bool inBoard = a_.Settings.InBoard;
  Rf_ = inBoard ? p_.H : Nc_;
  // An instant centre at the X of the reference gives no incline, and no point under the CG.
  m_ = inBoard ? RatioOrMark(p_.IC.Z - p_.H.Z, p_.IC.X) : RatioOrMark(p_.IC.Z, p_.IC.X - Nc_.X);
  const bool incline = !IsNoValue(m_);
  zF_ = incline ? (p_.CG.X - Rf_.X) * m_ + Rf_.Z : kNoReportValue;
  Xpc_ = g_.NoSteering_Type ? -g_.Wheelbase / 2.0 : g_.Wheelbase / 2.0;
  Zpc_ = incline ? (Xpc_ - Nc_.X) * m_ : kNoReportValue;
  // The side view centres halfway between the axle line and the CG, over which the force
  // application point stands.
  OX = (std::min(0.0, p_.CG.X) + std::max(0.0, p_.CG.X)) / 2.0;
}

void tSvsaPicture::Boxes() {
  const auto box = [&](int left, int top, int width, int height, int centreH, int centreV, double originH,
                       double originV) {
    tViewBox b;
    b.Left = left, b.Top = top, b.Width = width, b.Height = height;
    b.CentreH = centreH - left, b.CentreV = centreV - top;
    b.OriginH = originH, b.OriginV = originV;
    b.ScaleH = b.ScaleV = s_;
    return b;
  };
  unit_.Init(false);
  if (AArm()) {
    unit_.PlanBox = box(0, 0, Cx, Cy, Cx / 2, Cy / 2, OY, 0.0);
    unit_.RearBox = box(0, Cy, Cx, Hd - Cy, Cx / 2, (3 * Cy) / 2, OY, OZ);
    unit_.SideBox = box(Cx, Cy, Wd - Cx, Hd - Cy, (3 * Cx) / 2, (3 * Cy) / 2, OX, OZ);
    unit_.PlanOn = unit_.RearOn = unit_.SideOn = true;
  } else {
    // The axle's plan view runs X across and Y down: the magnified box (Y across, Z down)
    // draws it with each point turned a quarter, (-X, Y) in place of (Y, Z).
    unit_.MagBox = box(0, 0, Wd, Cy, Cx, Cy / 2, -OX, OY);
    unit_.MagView = 1;
    unit_.SideBox = box(0, Cy, Wd, Hd - Cy, Cx, (3 * Cy) / 2, OX, OZ);
    unit_.SideOn = true;
  }
}

t3Dpoint TurnedForAxlePlan(const t3Dpoint& p) { return {0.0, -p.X, p.Y, 0}; }

void tSvsaPicture::Line(const t3Dpoint& p1, const t3Dpoint& p2) const {
  unit_.DrawLine3D(p1, p2, *canvas_);
  if (!AArm()) unit_.DrawMagLinePoints(TurnedForAxlePlan(p1), TurnedForAxlePlan(p2), *canvas_);
}

void tSvsaPicture::Label(const std::string& text, const t3Dpoint& p) const {
  for (tView view : kMainViews) {
    if (!unit_.IsOn(view)) continue;
    LabelAt(unit_.MapPoint(view, p).Pixel, text);
  }
  if (AArm()) return;
  LabelAt(unit_.MapPoint(tView::Mag, TurnedForAxlePlan(p)).Pixel, text);
}

void tSvsaPicture::LabelAt(CanvasPoint at, const std::string& text) const {
  // A point off the picture has no name in it; one at an edge has its name whole inside.
  if (at.x < 0 || at.y < 0 || at.x >= Wd || at.y >= Hd) return;
  const int x = std::min(at.x, Wd - 1 - canvas_->TextWidth(text)), y = std::min(at.y, Hd - 1 - canvas_->TextHeight(text));
  labels_.TextOut(*canvas_, std::max(0, x), std::max(0, y), text);
}

void tSvsaPicture::Cross(const t3Dpoint& p) const {
  for (tView view : kMainViews) {
    const CanvasPoint c = unit_.MapPoint(view, p).Pixel;
    canvas_->MoveTo(c.x - 8, c.y - 8);
    canvas_->LineTo(c.x + 8, c.y + 8);
    canvas_->MoveTo(c.x - 8, c.y + 8);
    canvas_->LineTo(c.x + 8, c.y - 8);
  }
}

void tSvsaPicture::SideLine(tSidePoint p1, tSidePoint p2) const {
  unit_.DrawViewLine(tView::Side, {p1.X, 0.0, p1.Z, 0}, {p2.X, 0.0, p2.Z, 0}, *canvas_);
}

void tSvsaPicture::SideCircle(double cx, double cz, double r) const {
  for (int i = 0; i < 24; ++i) {
    const double a0 = 15.0 * i * kRadians, a1 = 15.0 * (i + 1) * kRadians;
    SideLine({cx + r * std::sin(a0), cz + r * std::cos(a0)}, {cx + r * std::sin(a1), cz + r * std::cos(a1)});
  }
}

void tSvsaPicture::ExtendedSideLine(bool dotted, tSidePoint p1, tSidePoint p2, tSidePoint p3, tSidePoint p4) const {
  const platform::Pen pen = canvas_->pen;
  canvas_->pen.style = platform::PenStyle::Solid;
  SideLine(p1, p2);
  if (!dotted) return;
  canvas_->pen.style = platform::PenStyle::Dot;
  SideLine(p2, p4);
  SideLine(p1, p3);
  canvas_->pen = pen;
  canvas_->pen.style = platform::PenStyle::Solid;
}

void tSvsaPicture::SlopeLine(const std::string& label, double percent) const {
  slopeLines_.push_back({label, percent, canvas_->pen});
}

void tSvsaPicture::SlopeLegend() {
  if (slopeLines_.empty()) return;
  Canvas& c = *canvas_;
  // The legend stands between the text rows and the views below it: its lines start three
  // sevenths down, or lower where the rows reach further, and run shorter (at the same
  // slopes) where their rise and fall would not fit between.
  const int top = (rows_.empty() ? 0 : rows_.back().bottom) + TH, bottom = (AArm() ? Cy : Hd) - TH;
  double upPercent = 0.0, downPercent = 0.0;
  for (const tSlopeLine& line : slopeLines_)
    upPercent = std::max(upPercent, line.Percent), downPercent = std::max(downPercent, -line.Percent);
  const double spread = (upPercent + downPercent) * 0.01;
  int run = Wd / 4;
  if (spread > 0.0 && run * spread > bottom - top) run = static_cast<int>((bottom - top) / spread);
  // Rows that fill the box leave the legend no room: its lines would run through them.
  if (bottom - top < 2 * TH || run < Wd / 16) return;
  const auto rise = [&](const tSlopeLine& line) { return RoundPixel(run * line.Percent * 0.01); };
  const int x0 = (3 * Wd) / 5;
  const int y0 = std::min(std::max((3 * Hd) / 7, top + RoundPixel(run * upPercent * 0.01)),
                          bottom - RoundPixel(run * downPercent * 0.01));
  const auto meet = [](const platform::CanvasRect& a, const platform::CanvasRect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
  };
  std::vector<platform::CanvasRect> taken = rows_;
  c.font.color = kBlack;
  for (const tSlopeLine& line : slopeLines_) {
    const int x1 = x0 + run, y1 = y0 - rise(line);
    c.pen = line.Pen;
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
    if (line.Label.empty()) continue;
    const int w = c.TextWidth(line.Label), h = c.TextHeight(line.Label);
    // The name at the line's end, whole inside the picture and below each row or name it
    // would meet.
    const int left = std::max(0, std::min(x1 + 10, Wd - 2 - w)), top = std::max(0, y1 - h / 2);
    platform::CanvasRect box{left, top, left + w, top + h};
    for (bool moved = true; moved;) {
      moved = false;
      for (const platform::CanvasRect& other : taken)
        if (meet(box, other)) {
          box.top = other.bottom + 1;
          box.bottom = box.top + h;
          moved = true;
        }
    }
    if (box.bottom > bottom + TH) continue;  // no room left above the views: the line's colour names it
    c.TextOut(box.left, box.top, line.Label);
    taken.push_back(box);
  }
  Pen(kBlack, 1);
}

void tSvsaPicture::Frame() {
  Canvas& c = *canvas_;
  c.brush = {platform::colors::White, platform::BrushStyle::Solid};
  Pen(kBlack, 1);
  c.font.color = kBlack;
  c.Rectangle({0, 0, Wd, Hd});
  TH = c.TextHeight("X");
  c.MoveTo(0, Cy);
  c.LineTo(Wd, Cy);
  if (AArm()) {
    c.MoveTo(Cx, 0);
    c.LineTo(Cx, Hd);
  }
  // The file name left of the side's title, which starts two thirds of the way across.
  const std::string name = FileNameThatFits(c, g_.Suspension_File_Name, (4 * Cx) / 3 - c.TextWidth(" "), 4);
  c.brush.color = kYellow;
  if (!name.empty()) {
    c.Rectangle({0, 0, c.TextWidth(name) + 8, TH + 4});
    c.TextOut(4, 4, name);
  }
  c.brush.color = platform::colors::White;
}

void tSvsaPicture::Titles() {
  Canvas& c = *canvas_;
  const auto w = [&](const std::string& text) { return c.TextWidth(text); };
  const std::string& desc = g_.Dynamic_Text;
  if (AArm()) {
    c.TextOut((Cx - w("Plan View")) / 2, TH + 4, "Plan View");
    c.TextOut(4, TH + 4, "Front");
    c.TextOut(4, Cy - TH - 4, "Rear");
    c.TextOut((Cx - w("Rear View")) / 2, Cy + 4, "Rear View");
    c.TextOut((3 * Cx - w("Side View")) / 2, Cy + 4, "Side View");
    c.TextOut(Cx + 4, Hd - TH - 4, "Rear");
    c.TextOut(Cx + 4, TH + 4, desc);
  } else {
    c.TextOut(Cx - w("Plan View") / 2, TH + 4, "Plan View");
    c.TextOut(Wd - w("Front") - 4, Cy - TH - 4, "Front");
    c.TextOut(4, Cy - TH - 4, "Rear");
    c.TextOut(Cx - w("Side View") / 2, Cy + 4, "Side View");
    c.TextOut(4, Hd - TH - 4, "Rear");
    c.TextOut(4, TH + 4, desc);
  }
  c.TextOut(Wd - w("Front") - 4, Hd - TH - 4, "Front");
  // The ground line.
  const int yg = (3 * Cy) / 2 - RoundPixel((0.0 - OZ) * s_);
  c.MoveTo(0, yg);
  c.LineTo(Wd, yg);
}

void tSvsaPicture::Tire() {
  Pen(kBlack, 1);
  const t3Dpoint& H = p_.H;
  const double rim = a_.Settings.RightSide ? g_.Rim_Width_Loaded : g_.Rim_Width_Unload;
  t3Dpoint lastOuter, lastInner;
  for (int i = 0; i <= 24; ++i) {
    const double angle = 15.0 * i * kRadians;
    const t3Dpoint outer{H.X + r_ * std::sin(angle), H.Y + std::cos(angle) * (H.Y - p_.N.Y) + rim / 2.0,
                         H.Z + r_ * std::cos(angle), 0};
    const t3Dpoint inner{outer.X, outer.Y - rim, outer.Z, 0};
    Line(outer, inner);
    if (i >= 1) {
      Line(outer, lastOuter);
      Line(inner, lastInner);
    }
    lastOuter = outer, lastInner = inner;
  }
}

void tSvsaPicture::AxisLines(double y) {
  Line({0.0, y, -0.25 * r_, 0}, {0.0, y, 2.25 * r_, 0});
  Line({1.25 * r_, y, 0.0, 0}, {-1.25 * r_, y, 0.0, 0});
}

void tSvsaPicture::Links() {
  const tSvsaPoints& p = p_;
  const auto link = [&](const t3Dpoint& a, const char* la, const t3Dpoint& b, const char* lb) {
    Line(a, b);
    Label(la, a);
    Label(lb, b);
  };
  Pen(kRed, 3);
  if (!AArm()) {
    link(p.A, "A", p.E, "E");
    link(p.S, "S", p.T, "T");
    Pen(kBlack, 3);
    Line(p.E, p.IC);
    Line(p.S, p.IC);
    return;
  }
  const bool split = a_.SplitLower();
  link(p.A, "A", p.B, "B");
  if (split) {
    link(p.C, "C", p.P, "P");
  } else {
    Line(p.C, p.B);
    Label("C", p.C);
  }
  Pen(kGreen, 3);
  if (a_.MacPherson()) {
    link(p.E, "E", p.G, "G");
  } else {
    link(p.D, "D", p.E, "E");
    Line(p.F, p.E);
    Label("F", p.F);
  }
  Pen(kRed, 1);
  Line(p.Ap, p.B);
  Line(p.Cp, split ? p.P : p.B);
  // The side-view traces of the arms, carried on dotted beyond the wheel.
  const auto traces = [&](const t3Dpoint& front, const t3Dpoint& rear) {
    Pen(kBlack, 1);
    ExtendedSideLine(false, Side(front), Side(rear), Side(front), Side(rear));
    const auto q = [&](double x) { return SideLineHeightAt(Side(front), Side(rear), x); };
    ExtendedSideLine(true, q(-1.5 * r_), q(1.5 * r_), q(-2.0 * r_), q(2.0 * r_));
  };
  traces(p.Ap, p.Cp);
  Pen(kGreen, 1);
  Line(p.Dp, p.E);
  Line(p.Fp, p.E);
  traces(p.Dp, p.Fp);
}

void tSvsaPicture::SwingArm() {
  const tSvsaPoints& p = p_;
  const tSvsaResults& r = a_.Results;
  if (!AArm()) {
    Pen(kBlue, 3);
    Line(p.R, {p.IC.X, p.R.Y, p.IC.Z, 0});
    return;
  }
  Pen(kBlack, 1);
  SlopeLine("", 0.0);
  const bool wheelbase = a_.Settings.WheelbaseReference;
  if (!IsNoValue(r.CgPercent)) {
    Pen(kRed, wheelbase ? 1 : 3);
    SlopeLine("CG", r.CgPercent);
  }
  if (!IsNoValue(r.WbasePercent)) {
    Pen(kMaroon, wheelbase ? 3 : 1);
    SlopeLine("Wbase", r.WbasePercent);
  }
  Pen(kBlue, 3);
  if (!IsNoValue(r.SvsaPercent)) SlopeLine("SVSA " + std::to_string(r.PercentAnti) + "% anti", r.SvsaPercent);
  // The swing arm from the reference point toward the instant centre, on the side of the CG.
  const double sense = p.CG.X > Nc_.X ? 1.0 : -1.0;
  const tSidePoint q5 = SideLineHeightAt(Side(p.R), Side(p.IC), 1.5 * r_ * sense);
  const tSidePoint q6 = SideLineHeightAt(Side(p.R), Side(p.IC), 2.0 * r_ * sense);
  ExtendedSideLine(true, Side(p.R), q5, Side(p.R), q6);
}

void tSvsaPicture::TextRows() {
  Canvas& c = *canvas_;
  Pen(kBlack, 1);
  c.font.color = kBlack;
  const tSvsaPoints& p = p_;
  const tSvsaResults& r = a_.Results;
  c.TextOut((4 * Cx) / 3, 4, a_.Settings.RightSide ? "Right side SVSA" : "Left side SVSA");
  row_ = 2;
  // A corner that did not close shows N/A for what its links would give.
  const bool closed = a_.Closed();
  if (!closed) Row(a_.NotClosedText());
  Row("Upper incline " + ResultText10(r.UpperIncline, closed) + " degreees");
  Row("Lower incline " + ResultText10(r.LowerIncline, closed) + " degreees");
  Row("SVSA point    " + ResultText10(closed ? r.Length : kNoReportValue) + " fore(-) aft(+)");
  Row(std::string(14, ' ') + ResultText10(closed ? p.IC.Z : kNoReportValue) + " height");
  const double diagonal = std::sqrt(p.IC.X * p.IC.X + p.IC.Z * p.IC.Z);
  Row("Diagonal      " + ResultText10(diagonal, closed) + " length");
  if (closed && r.InclineValid) {
    Row("Incline SVSA  " + ResultText10(r.SvsaPercent) + " %" + ResultText10(r.SvsaAngle) + " degrees");
    if (!AArm()) Row("Drive Angle   " + ResultText10(-r.SvsaAngle) + " degrees");
    if (std::fabs(r.CgPercent) >= 0.001)
      Row("Incline CG    " + ResultText10(r.CgPercent) + " %" + ResultText10(100.0 * r.SvsaPercent / r.CgPercent) + " % anti");
    if (!IsNoValue(r.WbasePercent) && std::fabs(r.WbasePercent) >= 0.001)
      Row("Incline Wbase " + ResultText10(r.WbasePercent) + " %" + ResultText10(100.0 * r.SvsaPercent / r.WbasePercent) + " % anti");
  }
  const double metres = g_.Metric_Units ? 0.001 : kMillimetresPerInch * 0.001;
  Row("Center Gravity" + ResultText10(p_.CG.X) + ResultText10(p_.CG.Z));
  Row("FAP point     " + ResultText10(p_.CG.X) + ResultText10(zF_, closed));
  Row("Longitud incline" + ResultText15(m_, closed));
  Row("PitchCen Plova" + ResultText10(Xpc_) + ResultText10(Zpc_, closed));
  Row("Sarovel PitchCen" + ResultText15(IsNoValue(Zpc_) ? kNoReportValue : Zpc_ * metres, closed) + " meters");
  Row("Side SwingArm   " + ResultText15(RatioOrMark(1.0, diagonal * metres, 1e-9), closed) + " 1/meters");
}

void tSvsaPicture::ForcesAndPitchCentre() {
  Pen(kFuchsia, 1);
  SideCircle(p_.CG.X, p_.CG.Z, g_.Metric_Units ? 25.0 : 1.0);
  SideLine(Side(Rf_), Side(p_.IC));
  if (!IsNoValue(zF_)) {
    Pen(kFuchsia, 3);
    SideLine(Side(Rf_), {p_.CG.X, zF_});
    SideLine(Side(p_.CG), {p_.CG.X, zF_});
  }
  Pen(kRed, 3);
  if (!IsNoValue(Zpc_)) SideLine({Xpc_, Zpc_}, {0.0, 0.0});
  Pen(kRed, 1);
}

void tSvsaPicture::VidaVire() {
  const tSvsaPoints& p = p_;
  Pen(kFuchsia, 3);
  Line(p.A, p.C);
  Line(p.D, p.F);
  Pen(kBlack, 1);
  if (IsNoValue(a_.Results.WbasePercent) || !(std::fabs(a_.Results.WbasePercent) >= 0.001)) return;
  Row("Incline Upper " + ResultText10(-AngleOfDegrees(p.F.X - p.D.X, p.F.Z - p.D.Z)) + " degrees vs." +
      ResultText10(a_.Results.UpperIncline));
  Row("Incline Lower " + ResultText10(-AngleOfDegrees(p.C.X - p.A.X, p.C.Z - p.A.Z)) + " degrees vs." +
      ResultText10(a_.Results.LowerIncline));
}

void tSvsaPicture::PlaneAnalysis() {
  const tSvsaPoints& p = p_;
  Pen(kBlack, 1);
  const double plane = a_.Settings.RightSide ? a_.Settings.Plane : -a_.Settings.Plane;
  const t3Dpoint L1 = PointAtLateralPlane(p.A, p.B, plane), L2 = PointAtLateralPlane(p.C, p.B, plane);
  Cross(L1);
  Cross(L2);
  ExtendedSideLine(false, Side(L1), Side(L2), Side(L1), Side(L2));
  const t3Dpoint U1 = PointAtLateralPlane(p.D, p.E, plane), U2 = PointAtLateralPlane(p.F, p.E, plane);
  Cross(U1);
  Cross(U2);
  ExtendedSideLine(false, Side(U1), Side(U2), Side(U1), Side(U2));
  double x = 0.0, z = 0.0;
  GeoMath::IntersectTwoLines(L1.X, L1.Z, L2.X, L2.Z, U1.X, U1.Z, U2.X, U2.Z, true, "SVSA*", x, z);
  Row("Incline in the Y=" + ResultText10(a_.Settings.Plane) + " plane");
  Row("Upper incline " + ResultText10(FoldedAngle(U1.X - U2.X, U2.Z - U1.Z)) + " degreees");
  Row("Lower incline " + ResultText10(FoldedAngle(L1.X - L2.X, L2.Z - L1.Z)) + " degreees");
  Row("SVSA intersect" + ResultText10(x) + " " + ResultText10(z) + " " + ResultText10(RatioOrMark(1000.0 * z, x)));
}

void tSvsaPicture::Draw(Canvas& canvas) {
  canvas_ = &canvas;
  Frame();
  Titles();
  if (!a_.Closed()) {
    // The corner stands on the solvers' last trials: no link, tire or line of it is drawn.
    TextRows();
    canvas_ = nullptr;
    return;
  }
  Tire();
  Pen(kBlack, 1, platform::PenStyle::Dot);
  AxisLines(p_.N.Y);
  const double plane = a_.Settings.RightSide ? a_.Settings.Plane : -a_.Settings.Plane;
  if (AArm() && a_.Settings.PlaneSet && std::fabs(plane - p_.N.Y) > 0.001) AxisLines(plane);
  Links();
  SwingArm();
  TextRows();
  ForcesAndPitchCentre();
  // The inner pivot lines and the plane analysis read the A-arm's pivots, which an axle
  // does not have.
  if (AArm() && a_.Settings.VidaVire) VidaVire();
  Pen(kBlack, 1);
  if (AArm() && a_.Settings.PlaneSet) PlaneAnalysis();
  SlopeLegend();
  canvas_ = nullptr;
}

}  // namespace

void DrawSVSAViews(const tSvsaAnalysis& analysis, Canvas& canvas, int width, int height) {
  if (!analysis.Valid()) return;
  tPaintMessages quiet;
  tSvsaPicture(analysis, width, height).Draw(canvas);
}

CanvasPoint SvsaSidePixel(const tSvsaAnalysis& analysis, int width, int height, const t3Dpoint& point) {
  return tSvsaPicture(analysis, width, height).SidePixel(point);
}
