/*
 * Mirrors a point in the plane through three others by finding the foot of its perpendicular and
 * going as far again beyond it. FootOnPlane picks the form of the plane equation that avoids small
 * divisors and records how well the three points fit it. ReflectPointAboutPlane then compares
 * distances before and after. It returns quietly when all is well, and otherwise builds the
 * messages and the 3-D view from the same figures.
 */
#include "body/plane_reflection.h"

#include <cmath>
#include <string>

#include "body/attach_points.h"
#include "body/quick3d_data.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "platform/messages.h"

using namespace attach_points;

namespace {

// The three limits measure different things: kVertical an area, kSameX a length and kFlat a slope.
constexpr double kVertical = 0.000001;
constexpr double kSameX = 0.001;
constexpr double kFlat = 0.001;

std::string Spaced(const t3Dpoint& p) { return R10(p.X) + "  " + R10(p.Y) + "  " + R10(p.Z); }

// The foot of the perpendicular from Q on the plane, with the plane's equation, the
// case that found it and how far the three points lie off that equation.
struct tFoot {
  t3Dpoint F;
  char Solved = 'X';                  // the equation solved for: X = x1, Y = m X + c0 or Z = A X + B Y + C0
  double A = 0.0, B = 0.0, C0 = 0.0;  // for Y: m and c0 in A and C0
  const char* Case = "";
  double PlaneCheck = 0.0;
  bool Show = false;
};

// Texts are made only for a report: a bell crank is solved at every position.
std::string EquationText(const tFoot& foot) {
  switch (foot.Solved) {
    case 'Y':
      return "Y = " + R10(foot.A) + " * X + " + R10(foot.C0);
    case 'Z':
      return "Z = " + R10(foot.A) + " * X + " + R10(foot.B) + " * Y + " + R10(foot.C0);
    default:
      return "Y";
  }
}

tFoot FootOnPlane(const tReflectionPlane& plane, const t3Dpoint& q) {
  const t3Dpoint &p1 = plane.Rotate1, &p2 = plane.Rotate2, &p3 = plane.Target;
  tFoot foot;
  // Twice the signed area of the triangle seen along Z. It vanishes when the plane stands upright,
  // and also when the three points lie on one line, so Z cannot then be solved from X and Y.
  const double det = (p1.Y - p2.Y) * (p3.X - p2.X) - (p1.X - p2.X) * (p3.Y - p2.Y);
  if (std::fabs(det) <= kVertical) {
    if (std::fabs(p1.X - p2.X) <= kSameX && std::fabs(p1.X - p3.X) <= kSameX) {
      platform::ShowMessage("O_3body:  ReflectPointAboutPlane:  VERTICAL plane with X=constant");
      // With X constant the perpendicular runs along X, so the foot keeps the point's own Y and Z.
      // PlaneCheck stays 0 here.
      foot.F = {p1.X, q.Y, q.Z, 0};
      foot.Case = "SolveX1";
      foot.Show = true;
      return foot;
    }
    // The test above has ruled out all three X being alike, so if points 1 and 2 share an X,
    // points 1 and 3 do not.
    const double m = std::fabs(p1.X - p2.X) > kSameX ? (p1.Y - p2.Y) / (p1.X - p2.X) : (p1.Y - p3.Y) / (p1.X - p3.X);
    const double c0 = p1.Y - m * p1.X;
    for (const t3Dpoint* p : {&p1, &p2, &p3}) foot.PlaneCheck += std::fabs(p->Y - (m * p->X + c0));
    foot.Solved = 'Y';
    foot.A = m;
    foot.C0 = c0;
    if (std::fabs(m) < kFlat) {
      foot.F = {q.X, c0, q.Z, 0};
      foot.Case = "SolveY1";
      platform::ShowMessage("Hello");
      foot.Show = true;
    } else {
      // Crosses Y = m X + c0 with the perpendicular of slope -1/m through q. For m = 1, c0 = 0 and
      // q at (2, 0) this gives xf = 1, so the foot is (1, 1) and the mirror image (0, 2). The flat
      // case is split off above because of the divisions by m.
      const double xf = ((q.Y - c0) + q.X / m) / (m + 1.0 / m);
      foot.F = {xf, c0 + m * xf, q.Z, 0};
      foot.Case = "SolveY2";
    }
    return foot;
  }
  // Subtracting the plane equation at point 2 from those at points 1 and 3 leaves two equations in
  // A and B; eliminating A gives B over det. Points (0, 0, 0), (1, 0, 1) and (0, 1, 0) give det =
  // 1 and B = 0, then A = 1 and C0 = 0, the plane Z = X.
  const double B = ((p1.Z - p2.Z) * (p3.X - p2.X) - (p3.Z - p2.Z) * (p1.X - p2.X)) / det;
  double A;
  if (std::fabs(p1.X - p2.X) > kSameX)
    A = ((p1.Z - p2.Z) - (p1.Y - p2.Y) * B) / (p1.X - p2.X);
  else if (std::fabs(p1.X - p3.X) > kSameX)
    A = ((p1.Z - p3.Z) - (p1.Y - p3.Y) * B) / (p1.X - p3.X);
  else
    A = ((p3.Z - p2.Z) - (p3.Y - p2.Y) * B) / (p3.X - p2.X);
  const double C0 = p1.Z - A * p1.X - B * p1.Y;
  for (const t3Dpoint* p : {&p1, &p2, &p3}) foot.PlaneCheck += std::fabs(p->Z - (A * p->X + B * p->Y + C0));
  foot.Solved = 'Z';
  foot.A = A;
  foot.B = B;
  foot.C0 = C0;
  // The order of these cases matters: each formula that divides by A or B is reached only when
  // that slope is at least kFlat in size.
  if (std::fabs(A) < kFlat && std::fabs(B) < kFlat) {
    foot.F = {q.X, q.Y, C0, 0};
    foot.Case = "SolveZ1";
  } else if (std::fabs(B) < kFlat) {
    const double xf = ((q.Z - C0) + q.X / A) / (A + 1.0 / A);
    foot.F = {xf, q.Y, C0 + A * xf, 0};
    foot.Case = "SolveZ2";
  } else if (std::fabs(A) >= kFlat) {
    // General slope: the foot lies off q along the normal (A, B, -1), and putting that into the
    // plane equation gives zf. For A = B = 1, C0 = 0 and q = (0, 0, 3), zf = 6 / 3 = 2 and the
    // foot is (1, 1, 2).
    const double zf = (A * q.X + A * A * q.Z + B * q.Y + B * B * q.Z + C0) / (A * A + 1.0 + B * B);
    foot.F = {q.X - A * (zf - q.Z), q.Y - B * (zf - q.Z), zf, 0};
    foot.Case = "SolveZ4";
  } else {
    const double yf = ((q.Z - C0) + q.Y / B) / (B + 1.0 / B);
    foot.F = {q.X, yf, C0 + B * yf, 0};
    foot.Case = "SolveZ3";
  }
  return foot;
}

}  // namespace

t3Dpoint ReflectPointAboutPlane(const tReflectionPlane& Plane, const tReflectionReference& Reference,
                                const t3Dpoint& Solve1, std::string_view Label) {
  const t3Dpoint& q = Solve1;
  // A point of the plane is equally far from q and from its mirror image, so these three distances
  // serve as the yardstick for the result.
  const double d1 = Distance(q, Plane.Rotate1), d2 = Distance(q, Plane.Rotate2), d3 = Distance(q, Plane.Target);
  const double d4 = Distance(q, Reference.Static);
  tFoot foot = FootOnPlane(Plane, q);
  const t3Dpoint result = 2.0 * foot.F - q;

  const double e1 = Distance(result, Plane.Rotate1), e2 = Distance(result, Plane.Rotate2);
  const double e3 = Distance(result, Plane.Target), e4 = Distance(result, Reference.Static);
  const double lengthError = std::fabs(d1 - e1) + std::fabs(d2 - e2) + std::fabs(d3 - e3);
  // Written so that a value that is not a number fails the check too.
  const bool failed = !(e4 >= d4) || !(lengthError <= 0.1) || !(foot.PlaneCheck <= 0.01);
  // A foot with Show set goes on to the view even when the checks pass, but without the error
  // messages.
  if (!failed && !foot.Show) return result;
  // The reference lengths are only displayed; the check itself compares the measured distances.
  const std::string lengths = "Lengths are " + R10(Reference.L1) + "  " + R10(Reference.L2) + "  " + R10(Reference.L3);
  const std::string before = "DistPQR-1   " + R10(d1) + "  " + R10(d2) + "  " + R10(d3);
  const std::string after = "DistPQR-2   " + R10(e1) + "  " + R10(e2) + "  " + R10(e3);
  if (failed) {
    platform::ShowMessage(
        platform::Lines({"O_3body  ERROR in ReflectPointAboutPlane problem", "Rotate 1 is " + Spaced(Plane.Rotate1),
                         "Rotate 2 is " + Spaced(Plane.Rotate2), "Target is   " + Spaced(Plane.Target),
                         "Solve static" + Spaced(Reference.Static)}));
    platform::ShowMessage(platform::Lines({"O_3body  ReflectPointAboutPlane verify lengths", lengths, before, after}));
    platform::ShowMessage(platform::Lines(
        {"O_3body  ReflectPointAboutPlane solution", "Solve static  " + Spaced(Reference.Static),
         "Solution 1 is " + Spaced(q), "Intersection  " + Spaced(foot.F), "Solution 2 is " + Spaced(result),
         "Errors are  " + GeneralRealText(foot.PlaneCheck, 15) + "  " + GeneralRealText(lengthError, 15)}));
  }
  tQuick3dData data;
  // The arguments are highest indices, so there is room for eight of each; seven points and seven
  // lines follow.
  data.Init(7, 7);
  data.AddText("O_3body: ReflectPointAboutPlane: " + std::string(Label));
  data.AddText(EquationText(foot));
  data.AddText(foot.Case);
  data.AddText(lengths);
  data.AddText(before);
  data.AddText(after);
  data.AddText("Errors are  " + R10(foot.PlaneCheck) + "  " + R10(lengthError));
  const struct {
    char label;
    const char* name;
    const t3Dpoint& p;
  } points[] = {{'P', "Rotate1", Plane.Rotate1},
                {'Q', "Rotate2", Plane.Rotate2},
                {'R', "Target", Plane.Target},
                {'Z', "Static", Reference.Static},
                {'1', "Solve1", q},
                {'I', "Intersect", foot.F},
                {'2', "Solve2", result}};
  for (const auto& point : points) data.AddPoint(point.label, point.name, point.p.X, point.p.Y, point.p.Z);
  data.AddLine(0, 1, 15, 0);
  data.AddLine(0, 2, 15, 0);
  data.AddLine(2, 3, 15, 0);
  data.AddLine(0, 4, 4, 0);
  data.AddLine(2, 4, 4, 0);
  data.AddLine(0, 6, 1, 1);
  data.AddLine(2, 6, 1, 1);
  ShowQuick3dView(data);
  data.Done();
  return result;
}
