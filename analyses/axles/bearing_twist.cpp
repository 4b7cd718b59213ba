#include "analyses/axles/bearing_twist.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "analyses/axles/twist_bend.h"
#include "core/formatting.h"
#include "suspension/solved_values.h"

namespace axles {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kNoValue = -99.0;
constexpr double kCoincide = 5e-4;

using tVector = std::array<double, 3>;
using tMatrix = std::array<tVector, 3>;  // rows

tVector Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
double Dot(const tVector& a, const tVector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
tVector Cross(const tVector& a, const tVector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
std::optional<tVector> Unit(const tVector& v) {
  const double length = std::sqrt(Dot(v, v));
  if (!(length > kCoincide)) return std::nullopt;
  return tVector{v[0] / length, v[1] / length, v[2] / length};
}

// The orthonormal frame of a rigid part from three of its points: along o-a, then
// towards b; none when the three points lie on one line.
std::optional<tMatrix> Frame(const t3Dpoint& o, const t3Dpoint& a, const t3Dpoint& b) {
  const auto e1 = Unit(Minus(a, o));
  if (!e1) return std::nullopt;
  const tVector toB = Minus(b, o);
  const double along = Dot(toB, *e1);
  const auto e2 = Unit({toB[0] - along * (*e1)[0], toB[1] - along * (*e1)[1], toB[2] - along * (*e1)[2]});
  if (!e2) return std::nullopt;
  return tMatrix{*e1, *e2, Cross(*e1, *e2)};
}

// The rotation that carries the design frame onto the solved one: R = solvedᵀ · design.
std::optional<tMatrix> Turn(const std::optional<tMatrix>& design, const std::optional<tMatrix>& solved) {
  if (!design || !solved) return std::nullopt;
  tMatrix r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r[i][j] += (*solved)[k][i] * (*design)[k][j];
  return r;
}

tVector Apply(const tMatrix& r, const tVector& v) { return {Dot(r[0], v), Dot(r[1], v), Dot(r[2], v)}; }

double AngleBetween(const tVector& a, const tVector& b) {
  return std::acos(std::clamp(Dot(a, b), -1.0, 1.0)) * kDegrees;
}

// The angle a bearing turns: the link's design direction carried with its mount against
// its solved direction.
double BearingAngle(const std::optional<tMatrix>& mountTurn, const std::optional<tVector>& design,
                    const std::optional<tVector>& solved) {
  if (!mountTurn || !design || !solved) return kNoValue;
  return AngleBetween(Apply(*mountTurn, *design), *solved);
}

std::string Shown(double value) { return ResultText10(value); }

}  // namespace

tBearingTwist AnalyseBearingTwist(const TSuspensionGeometryRecord& record) {
  tTwistBend axle;
  LoadTwistBend(record, axle);
  // A side that did not close has no solved links; what joins the sides needs both.
  const tSolvedPosition solved(record);
  const bool closed[2] = {solved.Closed(true), solved.Closed(false)};
  const tBendSide &rs = axle.Static[kBendRight], &ls = axle.Static[kBendLeft];
  const tBendSide &rd = axle.Dynamic[kBendRight], &ld = axle.Dynamic[kBendLeft];
  // The chassis by the two lower links' and the right upper link's chassis ends, the
  // axle by its hub centres and the right upper link's axle end.
  const auto chassis = Turn(Frame(rs.A, ls.A, rs.T), Frame(rd.A, ld.A, rd.T));
  const auto body = Turn(Frame(rs.H, ls.H, rs.S), Frame(rd.H, ld.H, rd.S));
  tBearingTwist out;
  struct tLink {
    const char* name;
    const t3Dpoint *chassisStatic, *axleStatic, *chassisSolved, *axleSolved;
  };
  const tLink links[] = {{"Lower link right", &rs.A, &rs.E, &rd.A, &rd.E}, {"Lower link left ", &ls.A, &ls.E, &ld.A, &ld.E},
                         {"Upper link right", &rs.T, &rs.S, &rd.T, &rd.S}, {"Upper link left ", &ls.T, &ls.S, &ld.T, &ld.S},
                         {"Lateral link    ", &rs.I, &rs.J, &rd.I, &rd.J}};
  const bool linkClosed[] = {closed[0], closed[1], closed[0], closed[1], closed[0] && closed[1]};
  for (std::size_t k = 0; k < std::size(links); ++k) {
    const tLink& l = links[k];
    const tVector design = Minus(*l.axleStatic, *l.chassisStatic), moved = Minus(*l.axleSolved, *l.chassisSolved);
    tLinkBearings b;
    b.Name = l.name;
    b.Length = std::sqrt(Dot(design, design));
    if (linkClosed[k] && chassis && body) {
      b.SolvedLength = std::sqrt(Dot(moved, moved));
      b.ChassisEnd = BearingAngle(chassis, Unit(design), Unit(moved));
      b.AxleEnd = BearingAngle(body, Unit(design), Unit(moved));
    }
    out.Links.push_back(b);
  }
  for (const bool right : {true, false})
    if (!closed[right ? 0 : 1]) out.NotClosed.push_back(solved.NotClosedLine(right));
  if (closed[0] && closed[1] && chassis && body) {
    // The axle's turn seen from the chassis: the angle of the rotation chassisᵀ · axle.
    double trace = 0.0;
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) trace += (*chassis)[k][i] * (*body)[k][i];
    out.AxleTurn = std::acos(std::clamp((trace - 1.0) / 2.0, -1.0, 1.0)) * kDegrees;
  }
  return out;
}

std::vector<std::string> BearingTwistLines(const TSuspensionGeometryRecord& record, const tBearingTwist& twist) {
  std::vector<std::string> lines{"Bearings absorb Twist of " + record.Suspension_File_Name};
  lines.insert(lines.end(), twist.NotClosed.begin(), twist.NotClosed.end());
  lines.insert(lines.end(), {"Axle turn against the chassis " + Shown(twist.AxleTurn) + " degrees", "",
                             "Link                Length    Solved   Chassis end  Axle end (degrees)"});
  for (const tLinkBearings& b : twist.Links)
    lines.push_back(std::string(b.Name) + Shown(b.Length) + Shown(b.SolvedLength) + "  " + Shown(b.ChassisEnd) + Shown(b.AxleEnd));
  return lines;
}

}  // namespace axles
