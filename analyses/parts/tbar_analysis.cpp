/*
 * Builds a text report over the open files and, where a bar can be solved, a stored result for
 * comparison. For each file, places on the chassis and the link carrier are read from the model's
 * solved parts, while the target distances are measured between static points of the record. A
 * solver then turns a locally built bar until those distances return, and AttachTbar places a
 * second bar with the same targets. Both bars come from DefineBar, so local points 0 to 4 mean the
 * same in each. A file lacking the needed members or carrier leaves early and adds no solution.
 */
#include "analyses/parts/tbar_analysis.h"

#include <algorithm>
#include <cmath>

#include "body/attach_tbar.h"
#include "body/rigid_part.h"
#include "core/difference_matrix.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "suspension/member_point_numbers.h"
#include "suspension/solver_model.h"

using namespace member_points;

namespace {

// Left point numbers are the right ones plus this, so 35 on the right pairs with 135 on the left.
constexpr int kLeftTwin = 100;
// Chassis local points: the bar's pivot (point 33), its base (34), the spring's base (40).
constexpr int kChassisPivot = 13, kChassisBase = 14, kChassisSpring = 19;
// The link's end on its carrier part.
constexpr int kCarrierLinkEnd = 6;
// The bar's own local point of the spring (39).
constexpr int kBarSpring = 4;

using GeoMath::PointDistance;

std::string P(const t3Dpoint& p) { return R10(p.X) + "  " + R10(p.Y) + "  " + R10(p.Z); }

t3Dpoint PointOf(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

// A static point in true coordinates: a left twin's lateral coordinate negated.
t3Dpoint Static(const TSuspensionGeometryRecord& g, int n) {
  // Strictly above 100 counts as left: with Y stored as 12, point 35 gives 12 and point 135 gives
  // -12.
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return {p.X, n > kLeftTwin ? -p.Y : p.Y, p.Z, n};
}

// The part pointers are borrowed from the model's own holders, so they must not outlive them. The
// padded labels keep the coordinates of both sides in one column.
struct tCarrier {
  const char *Heading, *RightLabel, *LeftLabel;
  t3Dpart *Right, *Left;
};

// The parts that carry the links' lower ends; none for a code without them.
bool CarrierOf(const TSuspensionGeometryRecord& g, tCarrier& c) {
  tKinematicModel& m = *g.Model;
  switch (g.Attach_Swaybar) {
    case 2:
      c = {"Attach to Upper A-arm", "Upper A-arm right      ", "Upper A-arm left       ", m.pUpperR.get(),
           m.pUpperL.get()};
      break;
    case 3:
      c = {"Attach to Lower A-arm", "Lower A-arm right      ", "Lower A-arm left       ", m.pLowerR.get(),
           m.pLowerL.get()};
      break;
    case 4:
      c = {"Attach to Bell-Crank pivot", "Bell-crank pivot right ", "Bell-crank pivot left  ", m.pPivotR.get(),
           m.pPivotL.get()};
      break;
    default: return false;
  }
  // A known code whose right or left part is missing is treated like an unknown code, so a true
  // result means both pointers can be dereferenced.
  return c.Right && c.Left;
}

// The middle of the two arm ends, where the stem meets the cross piece.
t3Dpoint ArmMiddle(const TSuspensionGeometryRecord& g) {
  // With arm ends at true Y 12 and -12 the middle lies at Y 0; the mirrored record values would
  // put it at 12 instead.
  const t3Dpoint r = Static(g, kBarZ), l = Static(g, kBarZ + kLeftTwin);
  return {0.5 * (r.X + l.X), 0.5 * (r.Y + l.Y), 0.5 * (r.Z + l.Z), -1};
}

// The bar part of the analysis: base 34, the arm ends' middle, arm ends 35 and 135, and
// the spring point 39. The middle keeps its distance from the right pivot, as the
// model's own T-bar does: the spring point, standing above the base, would leave the
// bar's turn about the vertical free to first order, and the solve would run away.
void DefineBar(const TSuspensionGeometryRecord& g, t3Dpart& bar) {
  bar.Init("Tbar", 0, kBarSpring);
  bar.Define3LocalPoint(0, Static(g, kBarY), kBarY);
  const t3Dpoint middle = ArmMiddle(g);
  bar.DefineLocalPoint(1, middle.X, middle.Y, middle.Z);
  bar.Define3LocalPoint(2, Static(g, kBarZ), kBarZ);
  const tGeoPoint& left = g.Points[static_cast<std::size_t>(kBarZ + kLeftTwin)];
  // This point goes in as the record holds it, with the mirrored Y, while the other points here go
  // through Static.
  bar.Define3unLocalPoint(3, {left.X, left.Y, left.Z, kBarZ + kLeftTwin}, kBarZ + kLeftTwin);
  bar.Define3LocalPoint(kBarSpring, Static(g, kThirdOnBar), kThirdOnBar);
  // Turns are taken about local point 0, the base, so a shift of the base plus three angles fixes
  // the whole bar.
  bar.SetRotationPoint(0);
  bar.PrepareCheckSums();
}

void AnalyseFile(const TSuspensionGeometryRecord& g, int n, std::vector<std::string>& out,
                 std::vector<tTbarSolution>* solutions) {
  out.push_back("");
  out.push_back("File number " + std::to_string(n) + "  " + g.Suspension_File_Name);
  const tMemberUse& use = g.MemberUse;
  // Past this return the model and both chassis parts can be dereferenced; CarrierOf relies on
  // that as well.
  if (!use.Swaybar || !use.ThirdSpring || !g.Model || !g.Model->pChassisR || !g.Model->pChassisL) return;
  const t3Dpart& chassisR = *g.Model->pChassisR;
  const t3Dpart& chassisL = *g.Model->pChassisL;
  for (const auto& [heading, chassis] : {std::pair{"Chassis right side:", &chassisR}, {"Chassis left side:", &chassisL}}) {
    out.push_back(heading);
    out.push_back("T-bar central pivot    " + P(PointOf(*chassis, kChassisBase)));
    out.push_back("T-bar rotation point   " + P(PointOf(*chassis, kChassisPivot)));
    out.push_back("3rd spring base point  " + P(PointOf(*chassis, kChassisSpring)));
  }
  out.push_back("");
  out.push_back("Attach_Swaybar is " + std::to_string(g.Attach_Swaybar));
  tCarrier carrier{};
  const bool carried = CarrierOf(g, carrier);
  t3Dpoint attachRight, attachLeft;
  if (carried) {
    attachRight = PointOf(*carrier.Right, kCarrierLinkEnd);
    attachLeft = PointOf(*carrier.Left, kCarrierLinkEnd);
    out.push_back(carrier.Heading);
    out.push_back(carrier.RightLabel + P(attachRight));
    out.push_back(carrier.LeftLabel + P(attachLeft));
  } else {
    // The links hang on nothing the bar can be solved against: said once, and no solve.
    platform::ShowMessage("Geo3rd  TbarAnalysis  Attach_Swaybar=" + std::to_string(g.Attach_Swaybar) + " NYI");
  }

  // The two spring distances are only printed. The solve's targets are d1, d3 and d4, and d1 is
  // taken from the right pivot alone.
  const double spring1 = PointDistance(Static(g, kBarX), Static(g, kThirdOnBar));
  const double d2 = PointDistance(Static(g, kBarX + kLeftTwin), Static(g, kThirdOnBar));
  const double d1 = PointDistance(Static(g, kBarX), ArmMiddle(g));
  const double d3 = PointDistance(Static(g, kBarZ), Static(g, kBarR));
  const double d4 = PointDistance(Static(g, kBarZ + kLeftTwin), Static(g, kBarR + kLeftTwin));
  out.push_back("");
  out.push_back("T-bar points (static)");
  out.push_back("T-bar base (static)    " + P(Static(g, kBarY)));
  out.push_back("T-bar pivot right      " + P(Static(g, kBarX)));
  out.push_back("T-bar pivot left       " + P(Static(g, kBarX + kLeftTwin)));
  out.push_back("T-bar spring (static)  " + P(Static(g, kThirdOnBar)) + "  " + R10(spring1) + "  " + R10(d2));
  out.push_back("T-bar arm middle       " + P(ArmMiddle(g)) + "  " + R10(d1));
  out.push_back("T-bar arm right        " + P(Static(g, kBarZ)));
  out.push_back("T-bar attach link right" + P(Static(g, kBarR)) + "  " + R10(d3));
  out.push_back("T-bar arm left         " + P(Static(g, kBarZ + kLeftTwin)));
  out.push_back("T-bar attach link left " + P(Static(g, kBarR + kLeftTwin)) + "  " + R10(d4));
  out.push_back("");
  if (!carried) return;

  const t3Dpoint pivot = PointOf(chassisR, kChassisPivot), base = PointOf(chassisR, kChassisBase);
  const t3Dpoint staticBase = Static(g, kBarY);
  t3Dpart bar;
  DefineBar(g, bar);
  tDifferenceMatrix solver;
  solver.Init(3, true, 5.0E-10, true, "Tbar");
  // A solve that does not close is not asked about: "Accuracy is" shows what is left.
  solver.SetAskToAccept(false);
  // The order ties the arrays together: middle to pivot, right link, left link must stand in the
  // same places here and in Results below.
  const double goals[3] = {d1, d3, d4};
  for (int i = 0; i < 3; ++i) solver.Values[i] = 0.0, solver.StepSizes[i] = 0.1, solver.Goals[i] = goals[i];
  solver.ClearListing();
  solver.Reset();
  do {
    solver.Process();
    const auto& a = solver.Values;
    // The shift carries the base from its static to its solved place: static Z 10 and solved Z
    // 10.5 give 0.5. It is the same in each pass; the angles alone change, and they are the
    // solver's full values, not increments.
    bar.MovePart({base.X - staticBase.X, base.Y - staticBase.Y, base.Z - staticBase.Z, a[0], a[1], a[2]});
    auto& r = solver.Results;
    r[0] = PointDistance(PointOf(bar, 1), pivot);
    r[1] = PointDistance(PointOf(bar, 2), attachRight);
    r[2] = PointDistance(PointOf(bar, 3), attachLeft);
    out.push_back("EvalTbar  SolveXY=" + R15(a[0]) + "  SolveXZ=" + R15(a[1]) + "  SolveYZ=" + R15(a[2]));
    out.push_back("Check1 is " + R10(r[0]) + " vs. " + R10(d1) + "   " + R15(d1 - r[0]));
    out.push_back("Check2 is " + R10(r[1]) + " vs. " + R10(d3) + "   " + R15(d3 - r[1]));
    out.push_back("Check3 is " + R10(r[2]) + " vs. " + R10(d4) + "   " + R15(d4 - r[2]));
  } while (!solver.Completion());
  double accuracy = 0.0;
  // The largest miss counts, whatever its sign: misses of 0.001, -0.004 and 0.002 give 0.004.
  for (int i = 0; i < 3; ++i) accuracy = std::max(accuracy, std::fabs(solver.Results[i] - goals[i]));
  out.push_back("Accuracy is " + R15(accuracy));
  // This file's own listing: the derivative matrix of its solve.
  solver.ClearListing();
  solver.ListDerivativeMatrix(true);
  std::vector<std::string> listing;
  solver.CopyListing(listing);
  out.push_back("CopyList has " + std::to_string(listing.size()) + " items.");
  out.insert(out.end(), listing.begin(), listing.end());
  tTbarSolution solution;
  // A failed solve is still reported and stored, so a reader of the solutions has to look at
  // Solved. Values and Results are copied out before Done is called.
  solution.Solved = !solver.Failed();
  for (int i = 0; i < 3; ++i)
    solution.Angles[i] = solver.Values[i], solution.Goals[i] = goals[i], solution.Results[i] = solver.Results[i];
  solver.Done();

  t3Dpart attached;
  // A fresh bar from the static points, so the second placement does not start from the first
  // one's answer.
  DefineBar(g, attached);
  AttachTbar({chassisR, chassisL, kChassisPivot, kChassisBase, kChassisSpring, *carrier.Right, *carrier.Left,
              kCarrierLinkEnd, d1, d3, d4},
             attached);

  const auto report = [&](const t3Dpart& part, t3Dpoint (&points)[4]) {
    // Storing and printing happen together, so the stored points are the ones in the text. The
    // spring point, local 4, is outside this range.
    for (int i = 0; i < 4; ++i) points[i] = PointOf(part, i);
    out.push_back("T-bar point zero       " + P(points[0]));
    out.push_back("T-bar point one        " + P(points[1]) + "  " + R10(PointDistance(points[1], pivot)) + "  " +
                  R10(PointDistance(points[1], PointOf(chassisL, kChassisPivot))));
    out.push_back("T-bar point two        " + P(points[2]) + "  " + R10(PointDistance(points[2], attachRight)));
    out.push_back("T-bar point three      " + P(points[3]) + "  " + R10(PointDistance(points[3], attachLeft)));
  };
  report(bar, solution.Own);
  const t3Dpoint springBase = PointOf(chassisR, kChassisSpring);
  const t3Dpoint spring = PointOf(bar, kBarSpring);
  out.push_back("Third-spring length    " + R10(PointDistance(spring, springBase)));
  out.push_back("T-bar spring point     " + P(spring));
  out.push_back("3rd spring base point  " + P(springBase));
  out.push_back("");
  out.push_back("Verify points from O_3body AttachTbar");
  report(attached, solution.Attached);
  out.push_back("");
  // Entries follow the files that got this far, not the file numbers: if file 1 left early, file
  // 2's solution is at index 0.
  if (solutions) solutions->push_back(solution);
}

}  // namespace

std::vector<std::string> TbarAnalysis(std::span<const TSuspensionGeometryRecord> files,
                                      std::vector<tTbarSolution>* solutions) {
  std::vector<std::string> out{"T-bar Analysis:"};
  for (std::size_t i = 0; i < files.size(); ++i) AnalyseFile(files[i], static_cast<int>(i) + 1, out, solutions);
  return out;
}
