/*
 * Solves the planar balance of a body held by three links, for up to kMaxProblems loads at once,
 * then reports and draws it. Each link fills a matrix column with its unit direction and its
 * moment arm about Center; each load fills a column of right sides. The order is Init,
 * DefineCenter, the three DefineLink calls, an input, ComputeForces, then the results, with Done
 * last. The solver writes the forces over the right sides, and ComputeForces copies them to
 * LinkForce. The drawing uses the points and forces handed to it, not the solved ones.
 */
#include "analyses/forces/force_balance_2d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

namespace {

constexpr double kTiny = 0.001;

// Cuts or fills a name to exactly ten characters, so the number columns of the reports line up.
std::string Padded(const std::string& name) {
  std::string s = name.substr(0, 10);
  s.resize(10, ' ');
  return s;
}

// Halves go to the even neighbor in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

const platform::Color kBlue{0, 0, 255}, kFuchsia{255, 0, 255}, kSilver{192, 192, 192}, kRed{255, 0, 0},
    kGreen{0, 255, 0}, kTireFill{208, 208, 208};

// World to pixels as the balance's drawing maps them.
struct tView {
  // Held by reference: the mapping reads the view center and scale at each call, so Draw must set
  // them before anything is drawn through the view.
  const t2Dforces& f;
  int left, top, right, bottom;
  // The view center lands in the middle of the panel, and Y is subtracted because pixel rows grow
  // downward. With left 0, right 400, ViewCenterX 5 and Scale 16, x = 7 gives 200 + 32 = 232.
  platform::CanvasPoint operator()(double x, double y) const {
    return {left + (right - left) / 2 + Round((x - f.ViewCenterX) * f.Scale),
            top + (bottom - top) / 2 - Round((y - f.ViewCenterY) * f.Scale)};
  }
  platform::CanvasPoint operator()(t2Dpoint p) const { return (*this)(p.X, p.Y); }
};

void Line(platform::Canvas& c, const tView& v, double x1, double y1, double x2, double y2) {
  const auto a = v(x1, y1), b = v(x2, y2);
  c.MoveTo(a.x, a.y);
  c.LineTo(b.x, b.y);
}
void Line(platform::Canvas& c, const tView& v, t2Dpoint a, t2Dpoint b) { Line(c, v, a.X, a.Y, b.X, b.Y); }

// `segments` chords of a circle from angle `from` (degrees) in steps of 15 degrees, turning
// counter-clockwise for `sense` +1 and clockwise for -1.
void Chords(platform::Canvas& c, const tView& v, t2Dpoint centre, double radius, double from, int segments,
            int sense = 1) {
  // At 15 degrees a step, 24 segments close a circle and 12 make a half.
  const double step = std::numbers::pi / 12.0;
  const double a0 = from * std::numbers::pi / 180.0;
  const auto p0 = v(centre.X + radius * std::cos(a0), centre.Y + radius * std::sin(a0));
  c.MoveTo(p0.x, p0.y);
  for (int i = 1; i <= segments; ++i) {
    const double a = a0 + sense * i * step;
    const auto p = v(centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a));
    c.LineTo(p.x, p.y);
  }
}

void Circle(platform::Canvas& c, const tView& v, t2Dpoint centre, double radius) { Chords(c, v, centre, radius, 0, 24); }

void ChassisMount(platform::Canvas& c, const tView& v, t2Dpoint p, double size) {
  const double x = p.X, y = p.Y;
  Circle(c, v, p, size / 2);
  Chords(c, v, p, size, 90, 12, -1);  // the right half: from the top through (x + size, y) to the bottom
  Line(c, v, x, y + size, x - size, y + size);
  Line(c, v, x, y - size, x - size, y - size);
  Line(c, v, x - size, y + 2 * size, x - size, y - 2 * size);
  // Five strokes, one size apart, hatch the wall from its lower end to its upper: with size 0.4
  // and y = 0 they start at -0.8, -0.4, 0, 0.4 and 0.8.
  for (int j = 0; j <= 4; ++j)
    Line(c, v, x - size, y - 2 * size + j * size, x - 2 * size, y - 3 * size + j * size);
}

// The tire is s wide and 2 * s tall, standing on `bottom`, with its corners cut. For s = 8 at (0,
// 0) it spans -4 to 4 across and 0 to 16 up, and its flat foot runs from -3 to 3. Brush and pen
// color are set back to white and black for the shapes that follow.
void Tire(platform::Canvas& c, const tView& v, t2Dpoint bottom, double s) {
  const double x = bottom.X, y = bottom.Y;
  const t2Dpoint corners[] = {{x - s / 2 + s / 8, y},     {x - s / 2, y + s / 16},        {x - s / 2, y + 2 * s - s / 16},
                              {x - s / 2 + s / 8, y + 2 * s}, {x + s / 2 - s / 8, y + 2 * s}, {x + s / 2, y + 2 * s - s / 16},
                              {x + s / 2, y + s / 16},    {x + s / 2 - s / 8, y}};
  std::array<platform::CanvasPoint, 8> pixels;
  for (std::size_t i = 0; i < 8; ++i) pixels[i] = v(corners[i]);
  c.brush = {kTireFill};
  c.pen.color = kSilver;
  c.Polygon(pixels);
  c.brush = {platform::colors::White};
  c.pen.color = platform::colors::Black;
}

// A force arrow of f along A to B: red from A toward B when f >= 1, green from B toward A
// when f < -1; a force of smaller size is not drawn.
void Arrow(platform::Canvas& c, const tView& v, t2Dpoint A, t2Dpoint B, double f) {
  if (!std::isfinite(f) || (f < 1.0 && f >= -1.0)) return;
  const double L = std::hypot(A.X - B.X, A.Y - B.Y);
  // The shaft is |f| / 200 world units long, whatever the distance from A to B. With f = 400 and L
  // = 10, k is 0.2 and the shaft covers 2 units. Points that nearly coincide give k = 0, which
  // avoids dividing by zero.
  const double k = L > kTiny ? f / (200.0 * L) : 0.0;
  c.pen.width = 5;
  t2Dpoint head = A, end{A.X + (B.X - A.X) * k, A.Y + (B.Y - A.Y) * k};
  double angle = GeoMath::AngleOfVector(A.Y - B.Y, A.X - B.X);
  if (f >= 1.0) {
    c.pen.color = kRed;
  } else {
    c.pen.color = kGreen;
    head = B;
    // k is negative here, so the minus signs carry the end from B toward A: f = -400 and L = 10
    // give k = -0.2 and an end 2 units from B.
    end = {B.X - (A.X - B.X) * k, B.Y - (A.Y - B.Y) * k};
    angle += std::numbers::pi;
  }
  Line(c, v, head, end);
  for (double turn : {std::numbers::pi / 6, -std::numbers::pi / 6}) {
    const double a = angle + std::numbers::pi + turn;
    Line(c, v, head, {head.X + std::cos(a), head.Y + std::sin(a)});
  }
  // A bar one unit long across the shaft marks the tail.
  const double across = angle + std::numbers::pi / 2;
  Line(c, v, {end.X + 0.5 * std::cos(across), end.Y + 0.5 * std::sin(across)},
       {end.X - 0.5 * std::cos(across), end.Y - 0.5 * std::sin(across)});
  c.pen.color = platform::colors::Black;
  c.pen.width = 1;
}

}  // namespace

// The width is a minimum: -1.5 in 8 gives two spaces and "-1.500", while a longer number takes the
// room it needs, up to the 63 characters the buffer holds.
std::string FixedText(double value, int width) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.3f", width, value);
  return buffer;
}

// Starts a new calculation. A problem count out of range is reported but still stored, so the
// loops over problems clamp it and DefineInputForces checks against it.
void t2Dforces::Init(int numberProbs, const std::string& name) {
  NumberProbs = numberProbs;
  if (numberProbs < 1 || numberProbs > kMaxProblems)
    platform::ShowMessage(platform::Lines({"O_Force2  t2Dforces.Init  ERROR",
                                           "NumberProbs is " + std::to_string(numberProbs) + " should be 1, 2 or 3."}));
  Name = name.substr(0, 15);
  LinkName = {};
  CenterDefined = InputDefined = Solved = false;
  EquationDefined = {};
  // The storage is set up only when there is none, so Init may be called again without Done; the
  // loop below then clears what the last solve left.
  if (!matrix_) solver_.Init(matrix_, rightSides_, Name);
  LinkAttach = {}, LinkDirect = {}, LinkForce = {};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) (*matrix_)(r, c) = (*rightSides_)(r, c) = 0.0;
}

void t2Dforces::Done() {
  if (matrix_) solver_.Done(matrix_, rightSides_);
  // With the pointers cleared, a second Done does nothing, the getters return 0 or their stored
  // copies, and the next Init sets up storage again.
  matrix_ = rightSides_ = nullptr;
}

// Call this before DefineLink and DefineInputForce: both work out their moment arms from Center at
// once, and moving it later does not update them.
void t2Dforces::DefineCenter(t2Dpoint p) {
  Center = p;
  CenterDefined = true;
}

void t2Dforces::LineCoefficients(t2Dpoint attach, t2Dpoint direct, t2Dpoint centre, double& unitX, double& unitY,
                                 double& momentArm) {
  const double dx = attach.X - direct.X, dy = attach.Y - direct.Y, L = std::sqrt(dx * dx + dy * dy);
  // Written as a negated test so that a NaN length also ends here. Points that coincide give a
  // line with no direction and no arm, which as a link leaves a column of zeros that cannot be
  // solved.
  if (!(L > kTiny)) {
    unitX = unitY = momentArm = 0.0;
    return;
  }
  // The unit vector points from direct to attach, so a positive force acts that way. The arm is
  // positive for a clockwise turn with Y up: attach (2, 3), direct (0, 3) and center (0, 0) give
  // the unit vector (1, 0) and an arm of 3.
  unitX = dx / L, unitY = dy / L;
  momentArm = unitX * (attach.Y - centre.Y) - unitY * (attach.X - centre.X);
}

void t2Dforces::DefineLink(int link, t2Dpoint attach, t2Dpoint direct, const std::string& name) {
  if (link < 1 || link > 3 || !matrix_) {
    platform::ShowMessage(platform::Lines({"The Force calculation for " + Name + " has an invalid array value of " +
                                               std::to_string(link),
                                           "O_Forces  DefineLink"}));
    return;
  }
  // Links are numbered from 1, as are the matrix columns; the arrays start at 0.
  const auto n = static_cast<std::size_t>(link - 1);
  LinkName[n] = name.substr(0, 10);
  LineCoefficients(attach, direct, Center, UnitX, UnitY, MomentArm);
  (*matrix_)(1, link) = UnitX;
  (*matrix_)(2, link) = UnitY;
  (*matrix_)(3, link) = MomentArm;
  // The same line is stored for each problem, as the problems share one matrix and differ only in
  // their loads.
  for (int k = 0; k < std::clamp(NumberProbs, 0, kMaxProblems); ++k) {
    LinkAttach[n][static_cast<std::size_t>(k)] = attach;
    LinkDirect[n][static_cast<std::size_t>(k)] = direct;
  }
  EquationDefined[n] = true;
}

void t2Dforces::DefineInputForces(int problem, double forceX, double forceY, double torque) {
  if (problem < 1 || problem > std::min(NumberProbs, kMaxProblems) || !rightSides_) {
    platform::ShowMessage(platform::Lines({"O_Force2  DefineInputForces( " + std::to_string(problem) + " error",
                                           "Must be between 1 and " + std::to_string(NumberProbs)}));
    return;
  }
  (*rightSides_)(1, problem) = forceX;
  (*rightSides_)(2, problem) = forceY;
  (*rightSides_)(3, problem) = torque;
  InputDefined = true;
}

// Sets up problem 1 from a single force along a line. An amount of 100 with attach (2, 3), direct
// (0, 3) and center (0, 0) becomes X 100, Y 0 and torque 300. The amount is kept as the divisor
// for MomentRatio and ShowMoment.
void t2Dforces::DefineInputForce(t2Dpoint attach, t2Dpoint direct, double amount) {
  InputAmount = amount;
  LineCoefficients(attach, direct, Center, UnitX, UnitY, MomentArm);
  DefineInputForces(1, amount * UnitX, amount * UnitY, amount * MomentArm);
}

void t2Dforces::ComputeForces() {
  // Every missing piece is reported before the solve is given up, so one call names them all.
  bool said = false;
  if (!CenterDefined) {
    platform::ShowMessage("O_Forces " + Name + " needs to define the Center point.");
    said = true;
  }
  for (int n = 1; n <= 3; ++n)
    if (!EquationDefined[static_cast<std::size_t>(n - 1)]) {
      platform::ShowMessage("O_Forces " + Name + " needs to define the Equation " + std::to_string(n) + ".");
      said = true;
    }
  if (said || !matrix_) {
    Solved = false;
    return;
  }
  const int problems = std::clamp(NumberProbs, 0, kMaxProblems);
  bool singular = false;
  // The solver works in the matrix and right sides themselves. The loads are gone afterward, so
  // they must be defined again before another solve.
  Solved = solver_.ProcessGaussJordan(*matrix_, *rightSides_, Determinant, 3, problems, singular, true, false);
  // Copies the results for all problems, since the right sides are the solver's working storage.
  // Solved tells whether these numbers are a solution.
  for (int k = 1; k <= problems; ++k)
    for (int n = 1; n <= 3; ++n)
      LinkForce[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] = (*rightSides_)(n, k);
}

double t2Dforces::GetForce(int problem, int link) const {
  if (problem < 1 || problem > kMaxProblems || link < 1 || link > 3) return 0.0;
  return LinkForce[static_cast<std::size_t>(link - 1)][static_cast<std::size_t>(problem - 1)];
}

// Reads problem 1 straight from the right sides, so it gives a link's force only after
// ComputeForces; before that the same cells hold the load. Without storage it gives 0, while
// GetForce still has its copy.
double t2Dforces::GetLinkForce(int link) const {
  if (link < 1 || link > 3 || !rightSides_) return 0.0;
  return (*rightSides_)(link, 1);
}

// Torque of links 1 and 2 about ResultPoint for each unit of input, from problem 1. Forces of 100
// and 50 with arms of 2 and -1 sum to 150, so an input of 100 gives 1.5. An input too small to
// divide by gives -99.9.
double t2Dforces::MomentRatio() const {
  if (!(std::fabs(InputAmount) > kTiny)) return -99.9;
  double sum = 0.0;
  for (int n = 0; n < 2; ++n) {
    double ux, uy, arm;
    LineCoefficients(LinkAttach[static_cast<std::size_t>(n)][0], LinkDirect[static_cast<std::size_t>(n)][0],
                     ResultPoint, ux, uy, arm);
    sum += LinkForce[static_cast<std::size_t>(n)][0] * arm;
  }
  return sum / InputAmount;
}

// Shows the equations of problem 1, one row for each sum. Call it before ComputeForces, which
// reuses this storage.
void t2Dforces::ShowMatrix(std::vector<std::string>& list) const {
  if (!matrix_) return;
  list.push_back("");
  list.push_back("t2Dforces: " + Name);
  std::string header = "Variable     ";
  for (const std::string& n : LinkName) header += " " + Padded(n);
  list.push_back(header);
  const char* rows[] = {"X force   ", "Y force   ", "XY torque "};
  for (int r = 1; r <= 3; ++r)
    list.push_back(rows[r - 1] + RealToText10((*matrix_)(r, 1)) + " " + RealToText10((*matrix_)(r, 2)) + " " +
                   RealToText10((*matrix_)(r, 3)) + " = " + RealToText10((*rightSides_)(r, 1)));
}

void t2Dforces::ShowInverse(std::vector<std::string>& list) const {
  if (!matrix_) return;
  list.push_back("");
  list.push_back("Inverse of force matrix:");
  for (int r = 1; r <= 3; ++r)
    list.push_back("Force " + std::to_string(r) + ":  " + RealToText10((*matrix_)(r, 1)) + " " +
                   RealToText10((*matrix_)(r, 2)) + " " + RealToText10((*matrix_)(r, 3)) + " * " +
                   RealToText10((*rightSides_)(r, 1)));
}

void t2Dforces::ShowForces(std::vector<std::string>& list) const {
  for (int n = 1; n <= 3; ++n) list.push_back(Padded(LinkName[static_cast<std::size_t>(n - 1)]) + RealToText10(GetLinkForce(n)));
}

void t2Dforces::ShowForceVectors(std::vector<std::string>& list) const {
  list.push_back("Show force vectors:");
  for (std::size_t n = 0; n < 3; ++n) {
    list.push_back(Padded(LinkName[n]) + RealToText10(GetLinkForce(static_cast<int>(n) + 1)));
    list.push_back("   Attach " + RealToText10(LinkAttach[n][0].X) + " " + RealToText10(LinkAttach[n][0].Y));
    list.push_back("   Direct " + RealToText10(LinkDirect[n][0].X) + " " + RealToText10(LinkDirect[n][0].Y));
    list.push_back("   Amount " + RealToText10(LinkForce[n][0]));
  }
}

void t2Dforces::ShowResults(int first, int last, const std::string& title, bool full,
                            std::vector<std::string>& list) const {
  if (full) list.push_back("");
  list.push_back(title);
  list.push_back("Center pt" + RealToText10(Center.X) + RealToText10(Center.Y));
  if (full) {
    list.push_back("");
    list.push_back("Results:       Force    Force-X    Force-Y    Torque-XY");
  }
  // The arms are taken about Center again, so it must not have moved since the links were defined.
  // Over all three links of a solved balance, the totals come back to the load of problem 1, which
  // checks the solution.
  double sx = 0, sy = 0, st = 0;
  // A range that reaches outside 1 to 3 is cut to the links that exist.
  for (int n = std::max(first, 1); n <= std::min(last, 3); ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    double ux, uy, arm;
    LineCoefficients(LinkAttach[i][0], LinkDirect[i][0], Center, ux, uy, arm);
    const double f = GetLinkForce(n);
    std::string line = Padded(LinkName[i]) + RealToText10(f);
    if (full) line += " " + RealToText10(f * ux) + " " + RealToText10(f * uy) + " " + RealToText10(f * arm);
    sx += f * ux, sy += f * uy, st += f * arm;
    list.push_back(line);
  }
  if (full) {
    list.push_back("Totals               " + RealToText10(sx) + " " + RealToText10(sy) + " " + RealToText10(st));
    list.push_back("Center point " + RealToText10(Center.X) + RealToText10(Center.Y));
    list.push_back("Determinant  " + RealToText10(Determinant));
  }
}

// Lists each link's torque about ResultPoint with a running sum from link 2 on. The ratio handed
// back takes link 1's torque alone, unlike MomentRatio, which adds link 2, and it is 0 when the
// input is too small to divide by.
void t2Dforces::ShowMoment(const std::string& title, double& ratio, std::vector<std::string>& list) const {
  list.push_back(" ");
  list.push_back(title);
  list.push_back("Result pt" + RealToText10(ResultPoint.X) + "  " + RealToText10(ResultPoint.Y));
  list.push_back("Results  Moment Arm       Force      Torque  Sum Torque");
  double sum = 0.0, first = 0.0;
  for (int n = 1; n <= 3; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    double ux, uy, arm;
    LineCoefficients(LinkAttach[i][0], LinkDirect[i][0], ResultPoint, ux, uy, arm);
    const double torque = LinkForce[i][0] * arm;
    sum += torque;
    if (n == 1) first = torque;
    std::string line = "Link " + std::to_string(n) + "   " + RealToText10(arm) + "  " +
                       RealToText10(LinkForce[i][0]) + "  " + RealToText10(torque);
    if (n > 1) line += "  " + RealToText10(sum);
    list.push_back(line);
  }
  ratio = std::fabs(InputAmount) > kTiny ? first / InputAmount : 0.0;
}

void t2Dforces::Draw(const t2DdrawData& data, int type, bool showText, int left, int top, int right, int bottom,
                     platform::Canvas& canvas) {
  auto& c = canvas;
  c.brush = {platform::colors::White};
  c.Rectangle({left, top, right, bottom});
  const auto& P = data.P;
  // Starting from 0 keeps the world origin inside the view, even when all the points lie to one
  // side of it.
  MinX = MaxX = MinY = MaxY = 0.0;
  for (std::size_t i : {4u, 5u, 6u, 7u, 8u, 9u, 2u, 3u, 0u}) {
    // A point that is not finite would spoil the extent and with it the whole scale, so it is
    // passed over.
    if (!std::isfinite(P[i].X) || !std::isfinite(P[i].Y)) continue;
    MinX = std::min(MinX, P[i].X), MaxX = std::max(MaxX, P[i].X);
    MinY = std::min(MinY, P[i].Y), MaxY = std::max(MaxY, P[i].Y);
  }
  ViewCenterX = (MinX + MaxX) / 2, ViewCenterY = (MinY + MaxY) / 2;
  // An extent of 0 takes no part in the scale; with both 0 there is nothing to draw.
  double scale = HUGE_VAL;
  if (MaxX - MinX > 0) scale = std::min(scale, (right - left) / (MaxX - MinX));
  if (MaxY - MinY > 0) scale = std::min(scale, (bottom - top) / (MaxY - MinY));
  // The tighter direction decides, and 0.8 leaves a tenth of the panel free on each side of it. A
  // panel of 400 by 300 over an extent of 20 by 10 allows 20 and 30 pixels a unit, so Scale is 16.
  Scale = std::isfinite(scale) ? 0.8 * scale : 0.0;
  if (Scale <= 0.0) return;
  const tView v{*this, left, top, right, bottom};

  // Type 1 shows one tire at P[1], sized by the mean height of P[4] and P[6]; other types show
  // two, at P[8] and P[6], sized by the height of P[4].
  if (type == 1) {
    Tire(c, v, P[1], (P[4].Y + P[6].Y) / 2);
  } else {
    Tire(c, v, P[8], P[4].Y);
    Tire(c, v, P[6], P[4].Y);
  }
  c.pen = {kBlue, 1};
  for (auto [a, b] : {std::pair{4, 6}, {4, 8}, {6, 8}, {4, 2}, {6, 2}, {8, 2}})
    Line(c, v, P[static_cast<std::size_t>(a)], P[static_cast<std::size_t>(b)]);
  for (std::size_t i : {4u, 6u, 8u, 2u}) Circle(c, v, P[i], 0.2);
  c.pen.color = kFuchsia;
  for (std::size_t i : {5u, 7u, 9u}) ChassisMount(c, v, P[i], 0.4);
  c.pen = {platform::colors::Black, 3};
  const char* numbers[] = {"1", "2", "3"};
  for (std::size_t n = 0; n < 3; ++n) {
    // The link ends lie in pairs: 4 and 5 for link 1, 6 and 7 for link 2, 8 and 9 for link 3, with
    // the body end first.
    const t2Dpoint body = P[4 + 2 * n], chassis = P[5 + 2 * n];
    Line(c, v, body, chassis);
    const auto mid = v((body.X + chassis.X) / 2, (body.Y + chassis.Y) / 2);
    const auto at = v(body);
    const int w = c.TextWidth(numbers[n]), h = c.TextHeight(numbers[n]);
    // The number goes on the side of the link's middle that faces away from the body end.
    c.TextOut(mid.x < at.x ? mid.x - w - 2 : mid.x + 2, mid.y - h / 2, numbers[n]);
  }
  Line(c, v, P[2], P[3]);
  c.pen.width = 1;
  Circle(c, v, P[0], 0.5);
  Circle(c, v, P[1], 0.5);
  // The input is drawn as given; only the link forces take the multiplier, here and in the texts.
  Arrow(c, v, P[2], P[3], data.Amount);
  Arrow(c, v, P[4], P[5], data.F1 * data.Multiplier);
  Arrow(c, v, P[6], P[7], data.F2 * data.Multiplier);
  Arrow(c, v, P[8], P[9], data.F3 * data.Multiplier);
  c.pen = {platform::colors::Black, 1};
  if (!showText) return;
  const int h = c.TextHeight("X");
  c.TextOut(left + 2, top + 2, FixedText(data.Amount, 8) + " Input");
  const double forces[] = {data.F1, data.F2, data.F3};
  for (int i = 1; i <= 3; ++i)
    c.TextOut(left + 2, top + i * (h + 6),
              FixedText(forces[i - 1] * data.Multiplier, 8) + " Link " + std::to_string(i));
}

// Its rows fall where Draw puts its own texts for the same left and top, so use it with showText
// off.
void t2Dforces::DrawForceTexts(const t2DdrawData& data, const std::string& title,
                               const std::array<std::string, 3>& names, int left, int top, int, int,
                               platform::Canvas& canvas) const {
  const int h = canvas.TextHeight("X");
  canvas.TextOut(left + 2, top + 2, FixedText(data.Amount, 8) + " Input " + title);
  const double forces[] = {data.F1, data.F2, data.F3};
  for (int i = 1; i <= 3; ++i) {
    const double f = forces[i - 1];
    // The share of the input is taken before the multiplier: a force of 50 with an input of 200
    // and a multiplier of 2 shows 100.000 and 25.000%. For an input below 1 in size the share is
    // left blank.
    const std::string percent = std::fabs(data.Amount) >= 1.0 ? FixedText(f * 100.0 / data.Amount, 7) + "%" : "";
    canvas.TextOut(left + 2, top + i * (h + 6),
                   FixedText(f * data.Multiplier, 8) + " Link " + std::to_string(i) + " " + percent + " " +
                       names[static_cast<std::size_t>(i - 1)]);
  }
}
