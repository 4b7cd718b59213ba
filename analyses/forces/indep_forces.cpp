/*
 * Turns a corner's solved points into the heights at which a tire force acts on the chassis, once
 * from geometry and once from a member-force run. ReadIndepPoints gathers the points,
 * DefineIndepGeometry builds the instant axis and the heights, and TieRodProportion gives the
 * share with which the tie-rod gap moves them. ComputeIndepForces reaches its heights through the
 * program's shared display options and results, which it borrows for one run. IndepLabelTexts then
 * turns both sets of values into text. A value that could not be found travels on as the mark.
 */
#include "analyses/forces/indep_forces.h"

#include <cmath>
#include <utility>

#include "analyses/forces/marked_arithmetic.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_access.h"
#include "suspension/member_force_results.h"
#include "suspension/solved_values.h"

namespace {

using marked::kNoValue, marked::Usable, marked::Ratio, marked::Times, marked::Plus, marked::Minus;
constexpr int kCentreOfGravityPoint = 199;
constexpr int kDragLinkTieRodPoint = 55;
// The mark must not enter the interpolation as if it were a coordinate, so a marked x gives the
// mark back. The four end coordinates are not tested.
double Interp(double x1, double y1, double x2, double y2, double x) {
  return Usable(x) ? GeoMath::InterpolateLinear(x1, y1, x2, y2, x) : kNoValue;
}

// A right point's number, or its left twin's.
int Numbered(int n, bool right) { return right ? n : n + 100; }

// A text longer than eight characters loses its end.
std::string Label(double v) { return ResultText(v, 8, 3).substr(0, 8); }
// A text of blanks alone becomes empty, because the search then returns npos and erase takes the
// whole string.
std::string Trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  return text;
}
std::string Wide(double v) { return Trimmed(ResultText(v, 12, 6)); }

}  // namespace

// Right points are read by their own number and left ones 100 higher: the lower ball joint is 2 or
// 102, and the inboard tie-rod point of a drag link 55 or 155. The centre of gravity belongs to
// both corners and is read without that shift.
tIndepPoints ReadIndepPoints(const TSuspensionGeometryRecord& g, bool right) {
  const auto point = [&](int n) { return GetGeometryPoint(g, Numbered(n, right)); };
  tIndepPoints p;
  p.A = point(1), p.B = point(2), p.C = point(3);
  p.D = point(4), p.E = point(5), p.F = point(6);
  p.S = point(8);
  p.T = point(g.DragLink_Type ? kDragLinkTieRodPoint : 9);
  // The centres where the solver found them; a mark in each coordinate where it did not.
  const auto solved = tSolvedPosition(g).Corner(right);
  const auto fv = solved ? solved->FrontViewCentre() : std::nullopt;
  const auto sv = solved ? solved->SideViewCentre() : std::nullopt;
  const t3Dpoint mark{kNoValue, kNoValue, kNoValue, 0};
  p.FrontViewCentre = fv.value_or(mark);
  p.SideViewCentre = sv.value_or(mark);
  // DefineIndepGeometry decides by these flags, not by comparing coordinates with the mark.
  p.FrontViewFound = fv.has_value(), p.SideViewFound = sv.has_value();
  p.Gravity = GetGeometryPoint(g, kCentreOfGravityPoint);
  const tGeoPoint& contact = right ? g.RightContactPoint : g.LeftContactPoint;
  p.Contact = {contact.X, contact.Y, contact.Z, 0};
  p.Wheelbase = g.Wheelbase;
  const tVehicleSuspension& corner = right ? g.tSuspenRight : g.tSuspenLeft;
  p.CasterTrail = corner.CasterTrail, p.KingpinOffset = corner.KingpinOffset;
  return p;
}

// The work goes from the points that need least to those that need most, with two early returns.
// Heights not reached keep the -99 they were declared with, so a caller can read the whole result
// after either return.
tIndepGeometry DefineIndepGeometry(const tIndepPoints& p, double proportion) {
  tIndepGeometry r;
  const t3Dpoint& N = p.Contact;
  const t3Dpoint &B = p.B, &E = p.E, &S = p.S, &T = p.T, &G = p.Gravity;
  // The kingpin line B-E is read at Z 0 with Z as the running value. With B at X 1, Z 5 and E at X
  // 0, Z 15 the ground X is 1.5.
  r.KingpinGroundPoint = {Interp(B.Z, B.X, E.Z, E.X, 0.0), Interp(B.Z, B.Y, E.Z, E.Y, 0.0), 0.0, 0};
  const t3Dpoint mark{kNoValue, kNoValue, kNoValue, 0};
  r.TieRodExtension = r.InstantAxisPoint = mark;
  // A centre the solver did not find is no point, and without both there is no instant
  // axis: nothing is measured from it.
  r.FrontViewIC = p.FrontViewFound ? t3Dpoint{N.X, p.FrontViewCentre.Y, p.FrontViewCentre.Z, 0} : mark;
  if (!p.FrontViewFound || !p.SideViewFound) {
    r.SideViewIC = r.TrueGapAxisPoint = r.TrueGapTieRodPoint = mark;
    return r;
  }
  // A side-view centre found at X 0 is taken far ahead.
  const double svX = std::fabs(p.SideViewCentre.X) < 0.001 ? 100.0 * p.Wheelbase : p.SideViewCentre.X;
  r.SideViewIC = {svX, N.Y, p.SideViewCentre.Z, 0};
  // This is the shortest distance in space, while TieRodGap below is a height difference at the
  // crossing in plan. It stays filled when the plan lines do not cross.
  r.TrueGap = GeoMath::MinimumDistanceBetweenLines(r.FrontViewIC, r.SideViewIC, S, T, r.TrueGapAxisPoint,
                                                   r.TrueGapTieRodPoint);
  double x = 0.0, y = 0.0;
  // Just X and Y go in, so the two lines need not meet in space. Their separate heights above the
  // crossing are read afterwards, and the difference is the gap.
  r.Crossed = GeoMath::IntersectTwoLines(r.FrontViewIC.X, r.FrontViewIC.Y, r.SideViewIC.X, r.SideViewIC.Y, S.X, S.Y,
                                         T.X, T.Y, false, "Tie-Rod", x, y);
  if (!r.Crossed || !std::isfinite(x) || !std::isfinite(y)) {
    r.Crossed = false;
    return r;
  }
  r.TieRodExtension = {x, y, Interp(S.Y, S.Z, T.Y, T.Z, y), 0};
  r.InstantAxisPoint = {x, y, Interp(r.FrontViewIC.Y, r.FrontViewIC.Z, r.SideViewIC.Y, r.SideViewIC.Z, y), 0};
  // The line from the instant centre to the contact is read at the centre of gravity's Y. A centre
  // at Y -50, Z 5 and a contact at Y 30, Z 0 give 1.875 at Y 0.
  r.FVSAFap = Interp(r.FrontViewIC.Y, r.FrontViewIC.Z, N.Y, N.Z, G.Y);
  r.SVSAFap = Interp(r.SideViewIC.X, r.SideViewIC.Z, N.X, N.Z, G.X);
  r.TieRodGap = Minus(r.InstantAxisPoint.Z, r.TieRodExtension.Z);
  const double across = N.Y - r.FrontViewIC.Y;
  // The adjustment is for a tie rod that carries the whole force; the share comes in with LatFap.
  // With the contact at Y 30, gravity at 0, the centre at -50 and a gap of 2 it is 30 * 2 / 80 =
  // 0.75, and a share of 0.5 adds 0.375.
  r.LatAdjust = Ratio(Times(N.Y - G.Y, r.TieRodGap), across);
  r.LongAdjust = Ratio(Times(r.TieRodGap, G.X), across);
  r.LatFap = Plus(r.FVSAFap, Times(proportion, r.LatAdjust));
  r.LongFap = Plus(r.SVSAFap, Times(proportion, r.LongAdjust));
  return r;
}

tTieRodShare TieRodProportion(const tIndepPoints& p, int choice, bool longitudinal, bool right, double tieRodForce) {
  tTieRodShare share;
  if (choice == 0) {
    // The factor 0.001 undoes the input of 1000 that ComputeIndepForces applies: a tie-rod force
    // of 150 gives 0.15, or -0.15 for a longitudinal run.
    share.Proportion = Usable(tieRodForce) ? 0.001 * tieRodForce * (longitudinal ? -1.0 : 1.0) : kNoValue;
    return share;
  }
  const t3Dpoint &N = p.Contact, &S = p.S, &T = p.T, &B = p.B, &E = p.E;
  const double trail = p.CasterTrail;
  const double xT = Interp(S.Y, S.X, T.Y, T.X, N.Y);
  // With a trail of 0.5 and the tie-rod line at X -5.5 beside the contact, d is 5, the lateral
  // ratio -0.1 and the share 0.1.
  double d = Minus(-trail, xT);
  if (choice == 2) {
    const double zT = Interp(S.Y, S.Z, T.Y, T.Z, N.Y);
    d = Minus(Interp(B.Z, B.X, E.Z, E.X, zT), xT);
  }
  const double lateral = Ratio(-trail, d), lengthwise = Ratio(N.X - p.KingpinOffset, d);
  // A plain minus would turn the mark -99 into 99, which reads as a number.
  const auto turned = [](double v) { return Usable(v) ? -v : kNoValue; };
  share.Proportion = !longitudinal ? turned(lateral) : right ? turned(lengthwise) : lengthwise;
  if (choice != 2) return share;
  const auto distance = [&](const t3Dpoint& q1, const t3Dpoint& q2, t3Dpoint& onKingpin, t3Dpoint& onLine) {
    return GeoMath::MinimumDistanceBetweenLines(B, E, q1, q2, onKingpin, onLine);
  };
  // The lines through the contact run along Y for m1 and along X for m4. Both calls fill the same
  // pair of points, so the pair handed to the drawing is that of m4, the later one.
  const double m1 = distance(N, {N.X, N.Y - 1, N.Z, 0}, share.KingpinContactPoint, share.ContactLinePoint);
  const double m4 = distance(N, {N.X - 1, N.Y, N.Z, 0}, share.KingpinContactPoint, share.ContactLinePoint);
  const double m2 = distance(S, T, share.KingpinTieRodPoint, share.TieRodKingpinPoint);
  t3Dpoint unusedA, unusedB;
  // The vertical line gets points of its own so that the pair from m4 survives.
  const double m3 = distance(N, {N.X, N.Y, N.Z - 1, 0}, unusedA, unusedB);
  const auto r15 = [](double v) { return Usable(v) ? RealToText15(v) : ResultText(kNoValue, 15, 6); };
  share.Message = "Moment1 " + RealToText10(m1) + "\r\nMoment2 " + RealToText10(m2) + "\r\nMoment3 " +
                  RealToText10(m3) + "\r\nMoment4 " + RealToText10(m4) + "\r\nLat Ratio = " + r15(Ratio(m1, m2)) +
                  r15(lateral) + "\r\nLong Ratio =" + r15(Ratio(m4, m2)) + r15(lengthwise) + "\r\nPropor " +
                  r15(share.Proportion);
  return share;
}

// The run reads shared options, so they are saved, overwritten and put back around it. A return
// added in between would leave the program with this run's settings.
tIndepForceValues ComputeIndepForces(tGeometryUnit& file, const tIndepPoints& p, bool right, bool longitudinal) {
  tIndepForceValues v;
  TSuspensionGeometryRecord& g = file.Geometry();
  // The run is of the chosen corner alone, with its torques about the centre of gravity;
  // what the force options held comes back afterwards, all but the input written here.
  const tSavedShowForces kept = CurrentShowForces();
  const int keptSides = ProgramOptions.ShowForces_Sides;
  tDisplayOptions& d = DisplayOptions;
  ProgramOptions.ShowForces_Sides = right ? 1 : 2;
  d.ShowForces_Problem = 1;
  d.ShowForces_UseCenter = true;
  d.ShowForces_Center = {p.Gravity.X, p.Gravity.Y, p.Gravity.Z};
  d.ShowForces_Member[kForceUpright] = true;
  const t3Dpoint& N = p.Contact;
  const t3Dpoint behind = longitudinal ? t3Dpoint{N.X - 1, N.Y, N.Z, 0} : t3Dpoint{N.X, N.Y - 1, N.Z, 0};
  double ux, uy, uz, mz, mx, my;
  GeoMath::UnitVectorAndMoment(N, behind, p.Gravity, d.ShowForces_SAEunits, ux, uy, uz, mz, mx, my);
  d.ShowForces_Input = {1000 * ux, 1000 * uy, 1000 * uz, 1000 * mz, 1000 * mx, 1000 * my};
  const auto input = d.ShowForces_Input;
  MemberForceResults.Reset();
  std::vector<std::string> list;
  // The record's own listing waits in the local while the run writes to an empty one. The second
  // swap restores it, and the run's lines are dropped with the local.
  std::swap(g.tListForcces, list);
  file.ComputeForces(nullptr);
  file.ShowSuspension(6, v.Listing);
  std::swap(g.tListForcces, list);
  // The torque of a force of 1000, divided by 1000, is a lever arm: 12000 gives a height of 12.
  // TieRodForce stays unscaled because TieRodProportion does that division.
  v.LatForce = 0.001 * MemberForceResults.MemberTorqueYZ;
  v.LongForce = 0.001 * MemberForceResults.MemberTorqueXZ;
  v.TieRodForce = MemberForceResults.TieRodForce;
  ApplyShowForces(kept);
  ProgramOptions.ShowForces_Sides = keptSides;
  // This has to follow ApplyShowForces, or the restored options would replace the input of this
  // run.
  DisplayOptions.ShowForces_Input = input;
  return v;
}

std::vector<std::pair<std::string, std::string>> IndepLabelTexts(const tIndepGeometry& r,
                                                                 const tIndepForceValues& forces, double proportion) {
  std::vector<std::pair<std::string, std::string>> t;
  const auto point = [&t](const std::string& name, const t3Dpoint& p) {
    t.emplace_back(name + "XLabel", Label(p.X));
    t.emplace_back(name + "YLabel", Label(p.Y));
    t.emplace_back(name + "ZLabel", Label(p.Z));
  };
  point("FVSAic", r.FrontViewIC);
  point("SVSAic", r.SideViewIC);
  point("Tierod", r.TieRodExtension);
  point("Axis", r.InstantAxisPoint);
  t.emplace_back("FVSAfapLabel", Label(r.FVSAFap));
  t.emplace_back("SVSAfapLabel", Label(r.SVSAFap));
  t.emplace_back("TrueGAPLabel", Label(r.TrueGap));
  t.emplace_back("GAPLabel", Label(r.TieRodGap));
  // These two texts show the adjustment as it enters LatFap and LongFap; the TieLat and TieLong
  // texts below show it before the share is applied.
  t.emplace_back("LatAdjustLabel", Label(Times(proportion, r.LatAdjust)));
  t.emplace_back("LongAdjustLabel", Label(Times(proportion, r.LongAdjust)));
  t.emplace_back("TieLatFAPLabel", Label(r.LatAdjust));
  t.emplace_back("TieLongFAPLabel", Label(r.LongAdjust));
  t.emplace_back("ProporLatFapLabel", Wide(r.LatFap));
  t.emplace_back("ProporLongFapLabel", Wide(r.LongFap));
  t.emplace_back("LatForceLabel", Wide(forces.LatForce));
  t.emplace_back("LongForceLabel", Wide(forces.LongForce));
  return t;
}
