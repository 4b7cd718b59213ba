/*
 * Turns a suspension record into the links, contact points and roll axis of a live axle, then
 * finds the six forces that balance a 1000-unit load on it. DefineAxleGeometry runs first and its
 * result is the only geometry SolveAxleForces reads. Both should get the same options, because the
 * first may already have mirrored the points and the second picks its signs from the same SAE
 * setting. Values that cannot be found carry the kNoValue mark through the later steps and into
 * the labels. A failed intersection or solution is also announced in a message.
 */
#include "analyses/forces/live_axle_forces.h"

#include <cmath>

#include "analyses/forces/marked_arithmetic.h"
#include "core/formatting.h"
#include "core/gauss_jordan.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "geometry/point_access.h"
#include "platform/messages.h"

namespace {

using marked::kNoValue, marked::Usable;
// Only the three abscissas are tested for the mark. A marked y1 or y2 goes into the arithmetic
// like a number, so callers have to check the ordinates themselves.
double Interp(double x1, double y1, double x2, double y2, double x) {
  return Usable(x1) && Usable(x2) && Usable(x) ? GeoMath::InterpolateLinear(x1, y1, x2, y2, x) : kNoValue;
}
t3Dpoint Reversed(const t3Dpoint& p) { return {-p.X, p.Y, -p.Z, 0}; }
t3Dpoint Raised(const t3Dpoint& p, double dz) { return {p.X, p.Y, p.Z + dz, 0}; }
t3Dpoint Mid(const t3Dpoint& a, const t3Dpoint& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2, 0}; }
t3Dpoint Missing() { return {kNoValue, kNoValue, kNoValue, 0}; }

// Keeps the first eight characters, so a longer text loses its end.
std::string Label(double v) { return ResultText(v, 8, 3).substr(0, 8); }
std::string Xyz(const t3Dpoint& p) { return RealToText10(p.X) + RealToText10(p.Y) + RealToText10(p.Z); }

// The point of the line a-b at Y = 0 (the midpoint when the two lie at one Y).
t3Dpoint AtCentreLine(const t3Dpoint& a, const t3Dpoint& b) {
  // Interpolating over Y would divide by almost nothing here. The midpoint keeps the common Y of
  // the two points, so the result is at Y = 0 only in the other branch. There, (X 0, Y 10) and (X
  // 8, Y -30) give X = 2.
  if (std::fabs(a.Y - b.Y) <= 0.001) return Mid(a, b);
  return {Interp(a.Y, a.X, b.Y, b.X, 0.0), 0.0, Interp(a.Y, a.Z, b.Y, b.Z, 0.0), 0};
}

// Where two links cross in plan, at the mean of their heights there; false when parallel.
bool CrossInPlan(const t3Dpoint& a1, const t3Dpoint& a2, const t3Dpoint& b1, const t3Dpoint& b2, t3Dpoint& at) {
  double x = 0, y = 0;
  // The output point is written only on success, so after a false return the caller still has
  // whatever it held before.
  if (!GeoMath::IntersectTwoLines(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y, false, "PlanInsCen", x, y) ||
      !std::isfinite(x) || !std::isfinite(y))
    return false;
  // The links need not meet in space: each height is read on its own link at the crossing's X and
  // the two are averaged, so 4 and 6 give 5. If either height is marked, the crossing still counts
  // but its Z is marked.
  const double za = Interp(a1.X, a1.Z, a2.X, a2.Z, x), zb = Interp(b1.X, b1.Z, b2.X, b2.Z, x);
  at = {x, y, Usable(za) && Usable(zb) ? (za + zb) / 2 : kNoValue, 0};
  return true;
}

// The order is three force components, then the moments about Z, X and Y. It has to match the X,
// Y, Z force and XY, YZ, XZ torque rows of the listing, and the right side built in
// SolveAxleForces.
std::array<double, 6> Column(const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& c, bool sae) {
  double ux, uy, uz, mz, mx, my;
  GeoMath::UnitVectorAndMoment(p1, p2, c, sae, ux, uy, uz, mz, mx, my);
  return {ux, uy, uz, mz, mx, my};
}

void PointLabels(std::map<std::string, std::string>& t, const std::string& name, const t3Dpoint& p) {
  t[name + "XLabel"] = Label(p.X), t[name + "YLabel"] = Label(p.Y), t[name + "ZLabel"] = Label(p.Z);
}

}  // namespace

// The order of steps matters: points and locator are read first, the third link is chosen next,
// then everything is mirrored if asked, and only then are the centres, roll axis and labels worked
// out. Those results, and the coordinates shown, are therefore in the mirrored frame.
tLiveAxleGeometry DefineAxleGeometry(const TSuspensionGeometryRecord& g, const tLiveAxleOptions& o) {
  tLiveAxleGeometry r;
  const auto point = [&g](int n) { return GetGeometryPoint(g, n); };
  r.InputForce = o.Pitch ? std::array<double, 3>{1000, 0, 0} : std::array<double, 3>{0, 1000, 0};
  // A left-hand point has the number of its right-hand partner plus 100, as in 1 and 101 or 8 and
  // 108.
  r.LeftArmChassis = point(101), r.LeftArmAxle = point(105);
  r.RightArmChassis = point(1), r.RightArmAxle = point(5);
  r.RightUpperChassis = point(9), r.RightUpperAxle = point(8);
  r.LeftUpperChassis = point(109), r.LeftUpperAxle = point(108);
  r.CenterGravity = point(199);
  r.RightContact = {g.RightContactPoint.X, g.RightContactPoint.Y, g.RightContactPoint.Z, 0};
  r.LeftContact = {g.LeftContactPoint.X, g.LeftContactPoint.Y, g.LeftContactPoint.Z, 0};
  // One unit above the contact makes each jack a vertical line of length one, which the solver can
  // treat like any other link.
  r.LeftJackTop = Raised(r.LeftContact, 1.0), r.RightJackTop = Raised(r.RightContact, 1.0);
  r.ContactMidX = (r.LeftContact.X + r.RightContact.X) / 2;
  auto& t = r.Labels;
  // Tested before the no-lateral flag, so a record with both set is handled as a Watt's link.
  if (g.WattsPivot_Type) {
    r.Lateral = tLateralLocator::WattsLink;
    // The Watt's link holds the axle laterally at its pivot.
    r.LateralChassis = Mid(point(29), point(30));
    // A second point one unit along Y gives the locator a purely lateral direction, as the pivot
    // alone defines no line.
    r.LateralAxle = {r.LateralChassis.X, r.LateralChassis.Y + 1, r.LateralChassis.Z, 0};
    t["PanhardLabel"] = "Watts-Link", t["PanhardMiddleLabel"] = "Watts Mid";
  } else if (g.NoLateral_Type) {
    r.Lateral = tLateralLocator::None;
    r.LateralChassis = r.LateralAxle = Missing();
    t["PanhardLabel"] = "No Lateral", t["PanhardMiddleLabel"] = "Upper Ins. Can.";
  } else {
    r.LateralChassis = point(72), r.LateralAxle = point(71);
    t["PanhardLabel"] = "Panhard", t["PanhardMiddleLabel"] = "Panhard Mid";
  }
  const bool noLateral = r.Lateral == tLateralLocator::None;
  if (noLateral) {
    // Without a locator the left upper link is always the third link and the ThirdLink option is
    // ignored. The right upper link then fills the locator's place in the solver.
    r.ThirdLinkAxle = r.LeftUpperAxle, r.ThirdLinkChassis = r.LeftUpperChassis;
  } else {
    const t3Dpoint &S = r.RightUpperAxle, &T = r.RightUpperChassis, &SL = r.LeftUpperAxle, &TL = r.LeftUpperChassis;
    // The offsets of 5 are applied before any mirroring. In case 3 an S at height 14 becomes 19,
    // and -19 once mirrored.
    switch (o.ThirdLink) {
      case 1: r.ThirdLinkAxle = SL, r.ThirdLinkChassis = TL; break;
      case 2:
        r.ThirdLinkAxle = AtCentreLine(S, SL), r.ThirdLinkChassis = AtCentreLine(T, TL);
        platform::ShowMessage("Other Attach " + Xyz(S) + "\nAlter Attach " + Xyz(SL) + "\nThird Attach " +
                              Xyz(r.ThirdLinkAxle));
        platform::ShowMessage("Other Direct " + Xyz(T) + "\nAlter Direct " + Xyz(TL) + "\nThird Direct " +
                              Xyz(r.ThirdLinkChassis));
        platform::ShowMessage("Middle Attach " + RealToText10(r.ThirdLinkAxle.X) + RealToText10(r.ThirdLinkAxle.Z) +
                              "\nMiddle Direct " + RealToText10(r.ThirdLinkChassis.X) +
                              RealToText10(r.ThirdLinkChassis.Z));
        break;
      case 3: r.ThirdLinkAxle = Raised(S, 5.0), r.ThirdLinkChassis = T; break;
      case 4: r.ThirdLinkAxle = Raised(SL, 5.0), r.ThirdLinkChassis = TL; break;
      case 5: r.ThirdLinkAxle = {S.X, S.Y, r.RightArmAxle.Z - 5.0, 0}, r.ThirdLinkChassis = T; break;
      case 6: r.ThirdLinkAxle = Raised(SL, -5.0), r.ThirdLinkChassis = TL; break;
      default: r.ThirdLinkAxle = S, r.ThirdLinkChassis = T; break;
    }
  }
  if (o.SAEUnits && o.SAESwap) {
    for (t3Dpoint* p : {&r.LeftArmChassis, &r.LeftArmAxle, &r.RightArmChassis, &r.RightArmAxle, &r.RightUpperChassis,
                        &r.RightUpperAxle, &r.LeftUpperChassis, &r.LeftUpperAxle, &r.ThirdLinkChassis,
                        &r.ThirdLinkAxle, &r.CenterGravity, &r.LeftJackTop, &r.RightJackTop, &r.LeftContact,
                        &r.RightContact})
      *p = Reversed(*p);
    // The locator points of a no-lateral axle are marks, not coordinates. Negating them could turn
    // the mark into an ordinary number.
    if (!noLateral) r.LateralChassis = Reversed(r.LateralChassis), r.LateralAxle = Reversed(r.LateralAxle);
    // The middle was computed from the contacts before they were mirrored, so it has to change
    // sign with them.
    r.ContactMidX = -r.ContactMidX;
  }

  // The lower instant centre, and a no-lateral axle's upper one.
  r.CentreAvailable = true;
  // Without a locator, or on request, the centre is where the arms cross. Otherwise the midpoint
  // of their chassis ends stands in for it, which needs no intersection and cannot fail.
  if (noLateral || o.ICOption) {
    if (!CrossInPlan(r.LeftArmAxle, r.LeftArmChassis, r.RightArmAxle, r.RightArmChassis, r.LowerInstantCenter)) {
      platform::ShowMessage("No intersection of truck arms");
      r.CentreAvailable = false;
    }
  } else {
    r.LowerInstantCenter = Mid(r.LeftArmChassis, r.RightArmChassis);
  }
  r.UpperInstantCenter = Missing();
  // Tried only when the lower centre exists, so one failure gives one message. If this one fails,
  // the lower centre is marked missing too, and the roll axis has neither end.
  if (noLateral && r.CentreAvailable &&
      !CrossInPlan(r.RightUpperAxle, r.RightUpperChassis, r.LeftUpperAxle, r.LeftUpperChassis,
                   r.UpperInstantCenter)) {
    platform::ShowMessage("No intersection of Other/Alter links");
    r.CentreAvailable = false;
    r.UpperInstantCenter = Missing();
  }
  if (!r.CentreAvailable) r.LowerInstantCenter = Missing();
  if (r.CentreAvailable) PointLabels(t, "InsCen", r.LowerInstantCenter);
  else t["InsCenXLabel"] = t["InsCenYLabel"] = t["InsCenZLabel"] = "NotAvail";

  // Where the locator meets the plan line from the lower centre to the centre of gravity.
  r.LateralPoint = Missing();
  if (!noLateral && r.CentreAvailable) {
    const t3Dpoint &ic = r.LowerInstantCenter, &lc = r.LateralChassis, &la = r.LateralAxle;
    double x = 0, y = 0;
    // In plan the line ends at X = 0 on the centre of gravity's Y; the centre of gravity's own X
    // does not enter.
    if (!GeoMath::IntersectTwoLines(ic.X, ic.Y, 0.0, r.CenterGravity.Y, lc.X, lc.Y, la.X, la.Y, false, "PlanPanhard",
                                    x, y) ||
        !std::isfinite(x) || !std::isfinite(y)) {
      platform::ShowMessage("No intersection on Panhard rod\r\nForward InsCen " + RealToText10(ic.X) +
                            RealToText10(ic.Y) + "\r\nCenter Gravity " + RealToText10(r.CenterGravity.Y) +
                            "\r\nResults        " + RealToText10(x) + RealToText10(y));
    } else {
      // The height is interpolated over Y because the two points of a Watt's link share one X.
      // With ends at Y -20, Z 10 and Y 20, Z 14, a crossing at Y 0 lies at 12.
      r.LateralPoint = {x, y, Interp(lc.Y, lc.Z, la.Y, la.Z, y), 0};
    }
  }
  // A no-lateral axle shows its upper instant centre in these labels, matching the caption set
  // above.
  PointLabels(t, "PanhardMid", noLateral ? r.UpperInstantCenter : r.LateralPoint);

  // The roll axis from the lower centre to the far end; the roll centre at the contacts' X.
  const t3Dpoint& far = noLateral ? r.UpperInstantCenter : r.LateralPoint;
  const t3Dpoint& near = r.LowerInstantCenter;
  // With near at X 50, Z 8, far at X -10, Z 14 and the contacts' middle at X 0, the height is 8 +
  // 50 * 6 / 60 = 13. The slope below is then 100 * 6 / -60 = -10%, and a centre of gravity at 20
  // has an arm of 7.
  r.RollAxisCenter = {r.ContactMidX, r.CenterGravity.Y, Interp(near.X, near.Z, far.X, far.Z, r.ContactMidX), 0};
  // Interp does not test the heights, so a marked one would otherwise leave a plausible but
  // meaningless roll centre.
  if (!Usable(far.Z) || !Usable(near.Z)) r.RollAxisCenter.Z = kNoValue;
  r.CGMomentArm = Usable(r.RollAxisCenter.Z) ? r.CenterGravity.Z - r.RollAxisCenter.Z : kNoValue;
  r.Slope = Usable(far.Z) && Usable(near.Z) && far.X != near.X ? 100 * (far.Z - near.Z) / (far.X - near.X) : kNoValue;
  PointLabels(t, "RollCenter", r.RollAxisCenter);
  t["MomentArmValueLabel"] = Label(r.CGMomentArm);
  // Uses the lateral component only, so with a usable arm a pitch load shows a moment of zero.
  t["MomentForceLabel"] = ResultText10(Usable(r.CGMomentArm) ? r.InputForce[1] * r.CGMomentArm : kNoValue);
  t["SlopeLabel"] = "Slope " + (Usable(r.Slope) ? RealToTrimmedText10(r.Slope) : std::string("NotAvail")) + "%";

  PointLabels(t, "Left1", r.LeftArmChassis);
  PointLabels(t, "Left2", r.LeftArmAxle);
  PointLabels(t, "Right1", r.RightArmChassis);
  PointLabels(t, "Right2", r.RightArmAxle);
  // The locator is labelled axle end first, whereas the arms above start with the chassis end.
  PointLabels(t, "Panhard1", r.LateralAxle);
  PointLabels(t, "Panhard2", r.LateralChassis);
  PointLabels(t, "CG", r.CenterGravity);
  return r;
}

// Each link or jack contributes one column, its unit vector and moment about the centre of
// gravity, and its unknown is the size of the force along it. Solving the six equations gives the
// forces, and multiplying each back into its column gives the results and totals.
tLiveAxleSolution SolveAxleForces(const tLiveAxleGeometry& r, const tLiveAxleOptions& o) {
  tLiveAxleSolution s;
  const bool sae = o.SAEUnits, noLateral = r.Lateral == tLateralLocator::None;
  const double sign = sae ? -1.0 : 1.0;
  const t3Dpoint& C = r.CenterGravity;
  struct tLine {
    const char* name;
    t3Dpoint p1, p2;
  };
  // The order fixes the unknowns, the listing and the totals: the first four act on the chassis
  // and the last two are the jacks. The direction from p1 to p2 sets the sign of a force, and a
  // real locator runs from axle to chassis, opposite to the other links.
  const std::array<tLine, 6> lines{{
      {"Left   ", r.LeftArmChassis, r.LeftArmAxle},
      {"Right  ", r.RightArmChassis, r.RightArmAxle},
      noLateral ? tLine{"Panhard", r.RightUpperChassis, r.RightUpperAxle}
                : tLine{"Panhard", r.LateralAxle, r.LateralChassis},
      noLateral ? tLine{"Other  ", r.LeftUpperChassis, r.LeftUpperAxle}
                : tLine{"Other  ", r.ThirdLinkChassis, r.ThirdLinkAxle},
      {"L-Jack ", r.LeftJackTop, r.LeftContact},
      {"R-Jack ", r.RightJackTop, r.RightContact},
  }};
  for (std::size_t k = 0; k < lines.size(); ++k) s.Columns[k] = Column(lines[k].p1, lines[k].p2, C, sae);

  const auto& F = r.InputForce;
  if (o.Locale == 3) {
    s.ForceLocalePoint = {0, 0, 0, 0};
    // The input force at the origin, in the columns' u x r convention about C; the mirror
    // of SAE units turns X and Z, never Y.
    s.RightSide = {F[0], F[1], F[2], F[1] * C.X * sign - F[0] * C.Y, -F[1] * C.Z * sign, F[0] * C.Z * sign};
  } else {
    const t3Dpoint L = o.Locale == 1 ? r.RightContact : o.Locale == 2 ? r.LeftContact : t3Dpoint{};
    s.ForceLocalePoint = L;
    // Each load component is treated as a link of length one from the load point along its axis,
    // scaled by the force. Going through Column gives the right side the same signs and moment
    // centre as the unknowns.
    for (int i = 0; i < 3; ++i) {
      const t3Dpoint ahead{L.X + (i == 0), L.Y + (i == 1), L.Z + (i == 2), 0};
      const auto column = Column(L, ahead, C, sae);
      for (std::size_t row = 0; row < 6; ++row) s.RightSide[row] += F[static_cast<std::size_t>(i)] * column[row];
    }
  }

  auto& out = s.Listing;
  out.push_back(sae ? "SAE units (reverse X fore-aft and Z vertical" : "Vemo units");
  out.push_back(noLateral ? "Variable       Left       Right      Alter      Other      L-Jack   R-Jack  =    Input"
                          : "Variable       Left       Right      Panhard    Other      L-Jack   R-Jack  =    Input");
  static constexpr const char* kRows[] = {"X force   ", "Y force   ", "Z force   ",
                                          "XY torque ", "YZ torque ", "XZ torque "};
  // The matrices count from 1 and the arrays from 0, hence the shifts by one. The listing rows are
  // written while filling them, because the solver leaves its answer in B in place of the input.
  tMatrix9x9 A, B;
  for (int row = 0; row < 6; ++row) {
    std::string line = kRows[row];
    for (int k = 0; k < 6; ++k) {
      A(row + 1, k + 1) = s.Columns[static_cast<std::size_t>(k)][static_cast<std::size_t>(row)];
      line += RealToText10(A(row + 1, k + 1)) + " ";
    }
    B(row + 1, 1) = s.RightSide[static_cast<std::size_t>(row)];
    out.push_back(line + " = " + RealToText10(B(row + 1, 1)));
  }
  double determinant = 0.0;
  bool singular = false;
  s.Solved = GaussJordanSolve(A, B, determinant, 6, 1, singular, true, false, "Link3-D", {}) && !singular;
  // A solve that reports success can still yield infinities or NaN, so every force has to be
  // finite as well.
  for (int k = 0; k < 6; ++k) s.Solved = s.Solved && std::isfinite(B(k + 1, 1));
  if (!s.Solved) {
    platform::ShowMessage("No solution");
    // The listing keeps the equations already written but gets no results, and both texts show the
    // missing-value mark.
    s.ChassisLateralText = s.RollCentreText = ResultText10(kNoValue);
    return s;
  }
  out.emplace_back();
  for (std::size_t k = 0; k < 6; ++k) {
    s.Forces[k] = B(static_cast<int>(k) + 1, 1);
    out.push_back(lines[k].name + RealToText10(s.Forces[k]));
  }
  out.emplace_back();
  out.push_back("Results:    Force    Force-X    Force-Y    Force-Z  Torque-XY  Torque-YZ  Torque-ZX");
  std::array<double, 6> sums{};
  // Adds to the shared sums as it lists, so what a totals line shows depends on which calls came
  // since the sums were last cleared.
  const auto result = [&](std::size_t k) {
    std::string line = lines[k].name + (" " + RealToText10(s.Forces[k]));
    for (std::size_t row = 0; row < 6; ++row) {
      const double part = s.Forces[k] * s.Columns[k][row];
      sums[row] += part;
      line += " " + RealToText10(part);
    }
    out.push_back(line);
  };
  const auto totals = [&](const char* name) {
    std::string line = name;
    for (double sum : sums) line += " " + RealToText10(sum);
    out.push_back(line);
  };
  for (std::size_t k = 0; k < 4; ++k) result(k);
  // Has to be taken before the jacks are added below, or it would no longer be the chassis share.
  s.ChassisTotals = sums;
  totals("Chassis totals    ");
  out.emplace_back();
  s.ChassisLateralText = RealToText10(sums[4]);
  // Dividing the YZ torque by the 1000 load gives the height offset from the centre of gravity:
  // with C.Z at 20 and a torque of -15000 outside SAE units, 20 - 15 = 5.
  s.RollCentreText = RealToText10(C.Z + sign * sums[4] / 1000) + " RCH";
  // The sums still hold the four chassis links, so these totals cover all six forces and should
  // reproduce the right side.
  result(4), result(5);
  totals("Totals            ");
  out.emplace_back();
  // Cleared so that the jacks, listed a second time, are summed alone.
  sums = {};
  result(4), result(5);
  s.JackingTotals = sums;
  totals("Jacking totals    ");
  return s;
}
