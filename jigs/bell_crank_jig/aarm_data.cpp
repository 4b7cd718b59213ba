/*
 * Places a link with two pivots in its own jig frame, mounts it back on the body about a pivot
 * axis and draws it to scale on a canvas. SetPoints stores the body points and has
 * CalculateJigPoints refill the jig copies; mounting and drawing read only these, so the points
 * must be set first. Mounting turns the axis into azimuth and elevation and hands them, with a
 * roll, to the jig part. A drawing gathers limits, derives centre and scale from them and then
 * converts points through ToPixel, in that order. These steps share the one global frame, while
 * scale messages wait in the instance.
 */
#include "jigs/bell_crank_jig/aarm_data.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/trace.h"
#include "jigs/jig_part.h"
#include "platform/messages.h"
#include "platform/program_state.h"

// ToPixel, the scale functions and the free drawing functions take no frame argument: they read
// this one. Whatever a drawing sets here stays in force until the next drawing sets it again.
tAArmDrawingFrame AArmDrawingFrame;
// The constant exists so that its initializer registers the reset when the program starts; nothing
// reads its value. It stands after the frame because objects of one file are initialized in the
// order they are written.
[[maybe_unused]] const bool kAArmDrawingFrameRegistered =
    platform::RegisterProgramState([] { AArmDrawingFrame.Reset(); });

namespace {

constexpr platform::Color kRed{255, 0, 0};
constexpr platform::Color kLime{0, 255, 0};
constexpr platform::Color kGreen{0, 128, 0};
constexpr platform::Color kBlue{0, 0, 255};
// Multiplying takes radians to degrees and dividing takes them back: 90 / kDegrees is about 1.571.
constexpr double kDegrees = 180.0 / std::numbers::pi;

// The direction of the vector (x, y) in degrees: -90 to 270, 0 for the null vector.
double DirectionAngle(double x, double y) { return GeoMath::AngleOfVector(y, x) * kDegrees; }

// The difference keeps the ID of the first point, whereas a middle gets ID 0 because it is a point
// of its own.
t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, a.ID}; }
t3Dpoint Middle(const t3Dpoint& a, const t3Dpoint& b) {
  return {(a.X + b.X) * 0.5, (a.Y + b.Y) * 0.5, (a.Z + b.Z) * 0.5, 0};
}

// The axis D = end - start seen as azimuth and elevation, and a point's roll about it.
struct tAxisFrame {
  double Azimuth = 0.0, Elevation = 0.0;
  double cosA = 1.0, sinA = 0.0, cosE = 1.0, sinE = 0.0;
  // The azimuth comes first because h, the run of the axis along its horizontal heading, needs its
  // sine and cosine. For D = (3, 4, 5) the azimuth is about 53.13, h is 0.6 * 3 + 0.8 * 4 = 5 and
  // the elevation is 45 degrees. A vertical axis has a null horizontal part, so its azimuth is 0.
  tAxisFrame(const t3Dpoint& start, const t3Dpoint& end) {
    const t3Dpoint d = Minus(end, start);
    Azimuth = DirectionAngle(d.X, d.Y);
    cosA = std::cos(Azimuth / kDegrees);
    sinA = std::sin(Azimuth / kDegrees);
    const double h = cosA * d.X + sinA * d.Y;
    Elevation = DirectionAngle(h, d.Z);
    cosE = std::cos(Elevation / kDegrees);
    sinE = std::sin(Elevation / kDegrees);
  }
  // Takes the point's offset from the axis start, undoes azimuth and elevation, and reads the
  // angle left in the plane square to the axis. The first argument is the sideways part, the
  // second the upright part; the part along the axis drops out. With the start at the origin and
  // the axis along X, the point (7, 0, 5) gives 90 whatever its X. A point on the axis has no
  // direction and gives 0.
  double Roll(const t3Dpoint& start, const t3Dpoint& point) const {
    const t3Dpoint e = Minus(point, start);
    const double u = cosA * e.X + sinA * e.Y;
    return DirectionAngle(cosA * e.Y - sinA * e.X, cosE * e.Z - sinE * u);
  }
};

// Pixels stay within reach of int arithmetic however extreme the scale.
int RoundPixel(double value) { return static_cast<int>(std::lround(std::clamp(value, -1.0e6, 1.0e6))); }

std::string LengthText(const t3Dpoint& a, const t3Dpoint& b) {
  return RealToTrimmedText10(GeoMath::PointDistance(a, b));
}

// The font takes the pen's colour, so labels match the lines they belong to. Setting the style to
// solid keeps a dotted pen from carrying over into the next lines.
void SetColour(platform::Canvas& canvas, platform::Color colour, int width) {
  canvas.pen.color = colour;
  canvas.pen.width = width;
  canvas.pen.style = platform::PenStyle::Solid;
  canvas.font.color = colour;
}

std::string PointText(const std::string& name, const t3Dpoint& p) {
  return name + RealToText10(p.X) + RealToText10(p.Y) + RealToText10(p.Z);
}

}  // namespace

// Resets the jig part, the unit flag, the shown flags and the title; points, letters, links and
// ArmNumber keep their values. The title is shared, so this clears it for the other instances too.
void tAArmData::Init(bool metric) {
  Trace("OOP_Xarm tAArmData.Init");
  ::Init(JigPart, "OOP_Xarm");
  Metric = metric;
  AuxShown.fill(false);
  AArmDrawingFrame.DrawTitle.clear();
}

void tAArmData::Done() {
  Trace("OOP_Xarm tAArmData.Done");
  ::Done(JigPart);
}

void tAArmData::SetPoints(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& C,
                          const std::array<t3Dpoint, kAux>& aux, const std::array<t3Dpoint, kExtra>& extra,
                          const std::string& description, bool setOriginal) {
  PointA = A;
  PointB = B;
  PointC = C;
  AuxPoint = aux;
  ExtraPoint = extra;
  Description = description;
  // Option 0 leaves the points where the jig puts them, without the shift that brings B to X 0.
  CalculateJigPoints(1, 2, 0, false);
  // Copied after the jig points are computed; copied earlier, the starting triangle would be that
  // of the previous points. Later calls without setOriginal move the jig triangle alone, which
  // lets a drawing show the change against the start.
  if (setOriginal) {
    OrigPointA = JigPointA;
    OrigPointB = JigPointB;
    OrigPointC = JigPointC;
  }
}

void tAArmData::CalculateJigPoints(int major, int minor, int option, bool show) {
  // The jig has to be placed before any PointOnJig call, since those calls read the placement kept
  // in JigPart. The order is A, C, B: the two pivots give the jig axis and B comes last.
  RotateToJig(JigPart, {PointA, PointC, PointB}, {major, minor}, option);
  JigPointA = PointOnJig(JigPart, PointA);
  JigPointC = PointOnJig(JigPart, PointC);
  JigPointB = PointOnJig(JigPart, PointB);
  for (int n = 0; n < kAux; ++n) JigAuxPoint[n] = PointOnJig(JigPart, AuxPoint[n]);
  for (int n = 0; n < kExtra; ++n) JigExtraPoint[n] = PointOnJig(JigPart, ExtraPoint[n]);
  // The show argument counts only with option 1, because every other option ends here.
  if (option != 1) return;
  // The offset is taken once before the loop because the loop moves B itself: read again after B's
  // turn, it would come out as 0. With B at X 120 the offset is -120, so a point at X 0 goes to
  // -120 and B to 0.
  const double offset = -JigPointB.X;
  for (t3Dpoint* p : {&JigPointA, &JigPointB, &JigPointC, &JigPointAA, &JigPointCC, &OrigPointA, &OrigPointB,
                      &OrigPointC})
    p->X += offset;
  if (!show) return;
  const std::string head = "OOP_Xarm  CalculateJigPoints  has Option " + std::to_string(option);
  const std::string tail = "Offset" + RealToText10(offset);
  platform::ShowMessage(platform::Lines(
      {head, PointText("JigPointA", JigPointA), PointText("JigPointB", JigPointB), PointText("JogPointC", JigPointC),
       tail, "", head, "*** pointsAA and CC are reset in DrawAArmOutline ***", PointText("JigPointAA", JigPointAA),
       PointText("JigPointB ", JigPointB), PointText("JogPointCC", JigPointCC), tail, "",
       "OOP_Xarm  CalculateJigPoints  with Option " + std::to_string(option), PointText("OrigPointA", OrigPointA),
       PointText("OrigPointB", OrigPointB), PointText("OrigPointC", OrigPointC), tail}));
}

// Places the jig anew instead of handing out stored values, so the call also changes the jig
// points that mounting and drawing use afterwards.
tAArmData::tJigPoints tAArmData::GetJigPoints(int major, int minor, int option) {
  CalculateJigPoints(major, minor, option, false);
  return {JigPointA, JigPointB, JigPointC, JigAuxPoint};
}

// The link is stored unchecked; DrawAArm draws no line for a number it can't match to a point.
void tAArmData::SetAuxiliary(int n, bool shown, char letter, int link) {
  if (n < 1 || n > kAux) return;
  AuxShown[n - 1] = shown;
  AuxLetter[n - 1] = letter;
  AuxLink[n - 1] = link;
}

// AA is A moved along jig X, with Y and Z copied from A as it stands now. After the jig points
// change it must be set again, which DrawAArm does at each drawing.
void tAArmData::SetJigAA(double x) {
  JigPointAA = JigPointA;
  JigPointAA.X = x;
}

void tAArmData::SetJigCC(double x) {
  JigPointCC = JigPointC;
  JigPointCC.X = x;
}

void tAArmData::SetDrawTitle(const std::string& text) { AArmDrawingFrame.DrawTitle = text; }

double tAArmData::AngleAboutAxis(const t3Dpoint& axisStart, const t3Dpoint& axisEnd, const t3Dpoint& point) {
  return tAxisFrame(axisStart, axisEnd).Roll(axisStart, point);
}

tAArmData::tMounted tAArmData::RotateOnAxis(const t3Dpoint& axisStart, const t3Dpoint& axisEnd, double roll,
                                            double xOffset) const {
  // The angles come from the axis passed in, not from the pivots the jig was placed on, so the
  // link can be mounted on an axis that has moved.
  const tAxisFrame frame(axisStart, axisEnd);
  const tJigAngles angles{frame.Azimuth, frame.Elevation, roll};
  // One start, one set of angles and one offset serve all the points, so the link moves as a
  // whole.
  auto mount = [&](const t3Dpoint& p) { return AttachToBody(JigPart, p, axisStart, angles, xOffset); };
  // The members of tMounted run A, C, B. They share one type, so a changed order here would
  // compile and quietly swap points.
  tMounted out{mount(JigPointA), mount(JigPointC), mount(JigPointB), {}};
  for (int n = 0; n < kAux; ++n) out.Aux[n] = mount(JigAuxPoint[n]);
  return out;
}

tAArmData::tMounted tAArmData::MountOnAxis(const t3Dpoint& axisStart, const t3Dpoint& axisEnd,
                                           const t3Dpoint& thirdPoint, double xOffset) const {
  // Only the direction of the third point about the axis counts: its distance from the axis and
  // its place along it have no effect on the roll.
  return RotateOnAxis(axisStart, axisEnd, AngleAboutAxis(axisStart, axisEnd, thirdPoint), xOffset);
}

void tAArmData::UpdateLimits(const t3Dpoint& point, bool reset) {
  tAArmDrawingFrame& f = AArmDrawingFrame;
  // The first point replaces the old limits instead of widening them. Starting from zeros would
  // always include the origin and shrink a drawing that lies far from it.
  if (reset) {
    f.MinX = f.MaxX = point.X;
    f.MinY = f.MaxY = point.Y;
    f.MinZ = f.MaxZ = point.Z;
    return;
  }
  f.MinX = std::min(f.MinX, point.X);
  f.MaxX = std::max(f.MaxX, point.X);
  f.MinY = std::min(f.MinY, point.Y);
  f.MaxY = std::max(f.MaxY, point.Y);
  f.MinZ = std::min(f.MinZ, point.Z);
  f.MaxZ = std::max(f.MaxZ, point.Z);
}

// Expects finished limits and a ViewNumber already set, because the view decides which two spans
// are fitted. Centre, half sizes and scale written here are what ToPixel works with.
std::vector<tAArmData::tScaleProblem> tAArmData::SetPlanViewScale(int width, int height) {
  tAArmDrawingFrame& f = AArmDrawingFrame;
  f.CentreX = (f.MinX + f.MaxX) * 0.5;
  f.CentreY = (f.MinY + f.MaxY) * 0.5;
  f.CentreZ = (f.MinZ + f.MaxZ) * 0.5;
  f.HalfWidth = width / 2;
  f.HalfHeight = height / 2;
  struct tSpan {
    char axis;
    double min, max;
  };
  const tSpan x{'X', f.MinX, f.MaxX}, y{'Y', f.MinY, f.MaxY}, z{'Z', f.MinZ, f.MaxZ};
  // Plan and side look along Z and Y with X down the canvas; rear and side across X have Z up.
  const bool xDown = f.ViewNumber == 0 || f.ViewNumber == 2;
  const tSpan& vertical = xDown ? x : z;
  const tSpan& horizontal = f.ViewNumber == 1 ? y : f.ViewNumber == 2 ? z : f.ViewNumber == 3 ? x : y;
  std::vector<tScaleProblem> problems;
  // Gives pixels per length unit for one span: 200 units on 400 pixels give 2. A span too small to
  // divide by is reported and gets a very large scale instead.
  auto scale = [&](const tSpan& span, int size) {
    const double extent = span.max - span.min;
    if (extent > 0.001) return size / extent;
    const std::string a(1, span.axis);
    problems.push_back({span.axis, platform::Lines({"ERROR in GeoBuild  SetPlanViewScale  " + a + "-axis scale",
                                                    "Min" + a + " " + RealToText10(span.min),
                                                    "Max" + a + " " + RealToText10(span.max)})});
    // The large value loses against the other axis in the minimum below. With a flat vertical span
    // on 300 pixels and 200 units across 400 pixels, the candidates are 300000 and 2, so 2
    // decides.
    return size * 1000.0;
  };
  const double v = scale(vertical, height);
  const double h = scale(horizontal, width);
  // The smaller scale fits both directions, and using it for both keeps the shape undistorted. The
  // factor 0.9 leaves a margin for rings and labels: a candidate of 2 becomes 1.8.
  f.ViewScale = 0.9 * std::min(v, h);
  return problems;
}

// Canvas y grows downwards, so the views with Z up subtract from HalfHeight and those with X down
// add to it. In view 1 with centre Z 100, scale 2 and HalfHeight 200, a point at Z 150 lands at y
// = 200 - 100 = 100.
tPixel tAArmData::ToPixel(const t3Dpoint& p) {
  const tAArmDrawingFrame& f = AArmDrawingFrame;
  const double s = f.ViewScale;
  switch (f.ViewNumber) {
    case 1: return {RoundPixel((p.Y - f.CentreY) * s) + f.HalfWidth, f.HalfHeight - RoundPixel((p.Z - f.CentreZ) * s)};
    case 2: return {RoundPixel((p.Z - f.CentreZ) * s) + f.HalfWidth, RoundPixel((p.X - f.CentreX) * s) + f.HalfHeight};
    case 3: return {RoundPixel((p.X - f.CentreX) * s) + f.HalfWidth, f.HalfHeight - RoundPixel((p.Z - f.CentreZ) * s)};
    default:  // the plan view, also for a number no view has
      return {RoundPixel((p.Y - f.CentreY) * s) + f.HalfWidth, RoundPixel((p.X - f.CentreX) * s) + f.HalfHeight};
  }
}

// The lines run across the whole canvas through the point's pixel. Colour and width are those the
// caller set; the style is put back to solid for what follows.
void DrawOriginCross(const t3Dpoint& point, int width, int height, platform::Canvas& canvas) {
  const tPixel px = tAArmData::ToPixel(point);
  canvas.pen.style = platform::PenStyle::Dot;
  canvas.MoveTo(px.x, 0);
  canvas.LineTo(px.x, height);
  canvas.MoveTo(0, px.y);
  canvas.LineTo(width, px.y);
  canvas.pen.style = platform::PenStyle::Solid;
}

void DrawAArmLine(const t3Dpoint& p1, const t3Dpoint& p2, platform::Canvas& canvas) {
  const tPixel a = tAArmData::ToPixel(p1), b = tAArmData::ToPixel(p2);
  canvas.MoveTo(a.x, a.y);
  canvas.LineTo(b.x, b.y);
}

void DrawMarkedPoint(const t3Dpoint& point, int radius, char letter, platform::Canvas& canvas) {
  const tPixel px = tAArmData::ToPixel(point);
  canvas.Ellipse({px.x - radius, px.y - radius, px.x + radius, px.y + radius});
  // A blank letter means the ring alone is drawn.
  if (letter != ' ') canvas.TextOut(px.x + radius, px.y + radius, std::string(1, letter));
}

void DrawPlacedLabel(const t3Dpoint& point, const std::string& text, platform::Canvas& canvas, int placement) {
  constexpr int r = 6;
  const tPixel px = tAArmData::ToPixel(point);
  // The size is measured because left, raised and centred labels start from it. A label 40 pixels
  // wide with placement -1 starts 48 pixels left of the point, so it ends 8 pixels short of it.
  const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
  if (placement <= 1) canvas.Ellipse({px.x - r, px.y - r, px.x + r, px.y + r});
  switch (placement) {
    case 1: canvas.TextOut(px.x + 8, px.y - h / 2, text); break;
    case 2: canvas.TextOut(px.x + 6, px.y - h, text); break;
    case 3: canvas.TextOut(px.x + 6, px.y, text); break;
    case 4: canvas.TextOut(px.x - w / 2, px.y - h - 2, text); break;
    case -1: canvas.TextOut(px.x - 8 - w, px.y - h / 2, text); break;
    default: break;
  }
}

void tAArmData::DrawTriangle(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c, const std::string& aaLabel,
                             const std::string& ccLabel, platform::Color colour, platform::Canvas& canvas) const {
  SetColour(canvas, colour, 3);
  DrawAArmLine(a, b, canvas);
  DrawAArmLine(c, b, canvas);
  DrawAArmLine(a, c, canvas);
  DrawPlacedLabel(a, aaLabel, canvas, -1);
  DrawPlacedLabel(c, ccLabel, canvas, -1);
  // Lengths are written in the plan view alone. The view is read from the shared frame, so
  // ViewNumber must be set before this is called.
  if (AArmDrawingFrame.ViewNumber != 0) return;
  DrawPlacedLabel(Middle(a, b), LengthText(a, b), canvas, 2);
  DrawPlacedLabel(Middle(c, b), LengthText(c, b), canvas, 3);
}

void tAArmData::DrawAArm(bool showRevised, bool showOriginal, double aaX, double ccX, int view, int width,
                         int height, platform::Canvas& canvas) {
  tAArmDrawingFrame& f = AArmDrawingFrame;
  // Has to come first: the scale, ToPixel and DrawTriangle all read the view from the frame.
  f.ViewNumber = view;
  SetJigAA(aaX);
  SetJigCC(ccX);
  SetColour(canvas, platform::colors::Black, 1);

  std::string title;
  std::array<std::string, 5> labels;  // A, B, C, AA, CC
  if (ArmNumber == 0) {
    title = "Lower A-Arm";
    labels = {"A", "B", "C", "AA", "CC"};
  } else if (ArmNumber == 1) {
    title = "Upper A-Arm";
    labels = {"D", "E", "F", "DD", "FF"};
  } else {
    // The labels stay empty for an unknown arm, so its points are ringed without names.
    title = "DrawAArm: Unknown A-Arm " + std::to_string(ArmNumber);
  }
  if (!f.DrawTitle.empty()) title = f.DrawTitle;
  canvas.TextOut(2, 2, title);

  // Resetting on A drops the limits of the previous drawing. AA, CC and the shown auxiliary points
  // widen them too; hidden auxiliary points don't, so they can't shrink the picture.
  UpdateLimits(JigPointA, true);
  for (const t3Dpoint* p : {&JigPointB, &JigPointC, &JigPointAA, &JigPointCC}) UpdateLimits(*p, false);
  for (int n = 0; n < kAux; ++n)
    if (AuxShown[n]) UpdateLimits(JigAuxPoint[n], false);
  // Nothing may be converted to pixels before this call. Problems are queued instead of shown,
  // since a message box can't be opened from within a paint.
  for (tScaleProblem& problem : SetPlanViewScale(width, height)) pendingScale_.push_back(std::move(problem));
  DrawOriginCross({0.0, 0.0, 0.0, 0}, width, height, canvas);

  // Drawn before the black jig triangle, which therefore lies on top where the lines coincide.
  if (showRevised) DrawTriangle(JigPointAA, JigPointB, JigPointCC, labels[3], labels[4], kRed, canvas);
  if (showOriginal) DrawTriangle(OrigPointA, OrigPointB, OrigPointC, labels[3], labels[4], kLime, canvas);

  SetColour(canvas, platform::colors::Black, 3);
  DrawAArmLine(JigPointA, JigPointB, canvas);
  DrawAArmLine(JigPointA, JigPointC, canvas);
  DrawAArmLine(JigPointB, JigPointC, canvas);

  struct tAuxStyle {
    platform::Color colour;
    int radius;
    bool linked;
  };
  // The first three rings go from large to small, so a smaller one drawn later stays visible where
  // points fall together. A link given to one of the last three points draws no line.
  static constexpr std::array<tAuxStyle, kAux> kAuxStyles{{{kRed, 12, true},
                                                           {kGreen, 8, true},
                                                           {kBlue, 5, true},
                                                           {platform::colors::Black, 5, false},
                                                           {platform::colors::Black, 5, false},
                                                           {platform::colors::Black, 5, false}}};
  for (int n = 0; n < kAux; ++n) {
    if (!AuxShown[n]) continue;
    SetColour(canvas, kAuxStyles[n].colour, 3);
    DrawMarkedPoint(JigAuxPoint[n], kAuxStyles[n].radius, AuxLetter[n], canvas);
    if (!kAuxStyles[n].linked) continue;
    const int link = AuxLink[n];
    const t3Dpoint* to = nullptr;
    // Links count from 1 and the array from 0, so link 3 means index 2. A point linked to itself
    // gets no line, and the point at the other end need not be shown.
    if (link >= 1 && link <= kAux && link != n + 1) to = &JigAuxPoint[link - 1];
    if (link == -1) to = &JigPointA;
    if (link == -2) to = &JigPointC;
    if (link == -3) to = &JigPointB;
    if (to != nullptr) DrawAArmLine(JigAuxPoint[n], *to, canvas);
  }

  SetColour(canvas, platform::colors::Black, 1);
  // The jig lays A-C along X, so B's X with A's Y and Z is the foot of the perpendicular from B to
  // the pivot axis. For A (0, 0, 0) and B (120, 250, 0) the foot is (120, 0, 0) and the length
  // written is 250.
  const t3Dpoint foot{JigPointB.X, JigPointA.Y, JigPointA.Z, 0};
  canvas.pen.style = platform::PenStyle::Dot;
  DrawAArmLine(JigPointB, foot, canvas);
  canvas.pen.style = platform::PenStyle::Solid;

  DrawPlacedLabel(JigPointA, labels[0], canvas, -1);
  DrawPlacedLabel(JigPointB, labels[1], canvas, 1);
  DrawPlacedLabel(JigPointC, labels[2], canvas, -1);
  if (view == 0) {
    DrawPlacedLabel(Middle(JigPointA, JigPointB), LengthText(JigPointA, JigPointB), canvas, 2);
    DrawPlacedLabel(Middle(JigPointC, JigPointB), LengthText(JigPointC, JigPointB), canvas, 3);
    DrawPlacedLabel(Middle(foot, JigPointB), LengthText(foot, JigPointB), canvas, 4);
    DrawPlacedLabel(Middle(foot, JigPointA), LengthText(foot, JigPointA), canvas, 2);
    DrawPlacedLabel(Middle(foot, JigPointC), LengthText(foot, JigPointC), canvas, 2);
  }
  canvas.pen.width = 1;
  if (!platform::PaintInProgress()) SayScaleMessages();
}

void tAArmData::SayScaleMessages() {
  std::vector<std::string> texts;
  for (const tScaleProblem& problem : pendingScale_)
    if (scaleAxesSaid_.insert(problem.Axis).second) texts.push_back(problem.Text);
  // Emptied before the box opens, so entries added by a drawing made while it is up are kept for
  // the next call.
  pendingScale_.clear();
  if (!texts.empty()) platform::ShowMessage(platform::Lines(texts), platform::MessageKind::Error);
}
