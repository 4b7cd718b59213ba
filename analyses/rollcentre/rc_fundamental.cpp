// The fundamental comparison of a double A-arm corner: four ways of obtaining the moved
// right corner set side by side (the positions the kinematic solver stored, the arms
// turned on their jig parts, the jig suspension solved, and the roll-centre change
// between the file's last two stored results), with the desired instant centre, upper
// inner point and upper arm length measured on each.

#include <cmath>

#include "analyses/rollcentre/four_bar_values.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geo_point.h"
#include "platform/messages.h"
#include "tables/reports/report_reading.h"
#include "tables/reports/two_positions.h"

using namespace four_bar_values;

namespace {

constexpr double kNoMovement = 0.0001;
constexpr double kSameValue = 0.001;

// Record point numbers of the right corner.
enum : int { kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6, kContact = 13, kCentreOfGravity = 199 };

std::string Equals(std::size_t n) { return std::string(n, '='); }

}  // namespace

// Works on the right corner at the CurrRide already in the analysis. TheoryJig must hold the
// turned arms before the desired call is filled, since the call takes its contact and ball joints
// from there; the desired centre, inner point and length are then added to the same TheoryJig.
void tRcAnalysis::FundamentalTheoryJig(bool showSteps) {
  if (showSteps)
    Memo.push_back("TheoryJigAnalysis uses a simple Jig calculation (no Steering) with a LowerAngle based on dRide=-1");
  tRcSide& s = Right;
  TheoryJig = TurnArmsOnJigs(true, CurrRide);
  if (showSteps) {
    Memo.push_back("TheoryJigAnalysis:");
    PrintPointCompare("SolvedContact_R ", s.CurrContact, s.SolvedContact);
    PrintPointCompare("SolvedLowerBJ_R ", s.CurrBlowerBJ, s.SolvedLowerBJ);
    PrintPointCompare("TheoryLowerBJ_R ", s.CurrBlowerBJ, TheoryJig.LowerBJ);
    PrintPointCompare("SolvedUpperBJ_R ", s.CurrEupperBJ, s.SolvedUpperBJ);
    PrintPointCompare("TheoryUpperBJ_R ", s.CurrEupperBJ, TheoryJig.UpperBJ);
    Memo.emplace_back("");
  }
  tDesiredCall call;
  call.Memo = true;
  call.Name = "TheoryJigAnalysis Right";
  // The design force point and the design lower inner point go in with the moved joints: the
  // chassis is the fixed frame, and the point to keep is the one the design position had.
  call.KeepRollCentre = s.OrigKineUCG, call.Contact = TheoryJig.Contact, call.LowerInner = s.OrigLowerInner;
  call.LowerBJ = TheoryJig.LowerBJ, call.UpperBJ = TheoryJig.UpperBJ;
  const tDesiredPoints want = CalculateDesired(call);
  TheoryJig.WantKinematic = want.Centre, TheoryJig.WantUpperInner = want.UpperInner;
  TheoryJig.WantUpperLength = want.Length;
}

// Record is dereferenced at once, so it must be set before the call. CurrRide is overwritten with
// the last stored ride, or with 0 when nothing is stored. The solved joints are read from Right
// after the jig has been ridden and copied to TheoryProcess.
void tRcAnalysis::FundamentalTheorySolved(bool showSteps) {
  const TSuspensionGeometryRecord& g = *Record;
  if (showSteps) Memo.insert(Memo.end(), {"TheorySolvedAnalysis uses ProcessSuspension.", "This is a simple but accurate solver."});
  // The file's stored ride; its roll and steering said once an opening or a report.
  const int last = LastResultPoint(g);
  double roll = 0.0, steer = 0.0;
  CurrRide = 0.0;
  if (last >= 0) {
    const std::vector<double> v = ResultVector(g, last);
    CurrRide = v[kRide], roll = v[kRoll], steer = v[kSteer];
  }
  // Roll and steer are reported but not handed to the jig calls below, which take the ride alone.
  // The RunNotes flags keep the same message from coming up again while they stay set.
  if (std::fabs(roll) > kNoMovement && !RunNotes.Roll) {
    RunNotes.Roll = true;
    platform::ShowMessage("This file has Roll " + ResultText15(roll));
  }
  if (std::fabs(steer) > kNoMovement && !RunNotes.Steer) {
    RunNotes.Steer = true;
    platform::ShowMessage("This file has Steer" + ResultText15(steer));
  }
  // The right corner on the jig suspension with the record's own upper pivots, the lower
  // arm started where the ride's arc over its length takes it.
  tRcSide& s = Right;
  MakeJigSuspension(true, s.OrigDupperF, s.OrigFupperR);
  // The jig has to be built before it can be ridden. The starting turn is arc over radius, in
  // radians: a ride of -1 on an arm 15 long gives 1/15 = 0.067, near 3.8 degrees.
  RideLowerArm(true, CurrRide, Quot(-CurrRide, s.OrigLowerLength), showSteps);
  TheoryProcess.Contact = s.SolvedContact, TheoryProcess.LowerBJ = s.SolvedLowerBJ;
  TheoryProcess.UpperBJ = s.SolvedUpperBJ;
  tDesiredCall call;
  call.Memo = true;
  call.Name = "TheorySolvedAnalysis Right";
  // Filled like the call in FundamentalTheoryJig except for the moved joints, so a difference
  // between the two sets of desired points comes from those joints.
  call.KeepRollCentre = s.OrigKineUCG, call.Contact = s.SolvedContact, call.LowerInner = s.OrigLowerInner;
  call.LowerBJ = s.SolvedLowerBJ, call.UpperBJ = s.SolvedUpperBJ;
  const tDesiredPoints want = CalculateDesired(call);
  TheoryProcess.WantKinematic = want.Centre, TheoryProcess.WantUpperInner = want.UpperInner;
  TheoryProcess.WantUpperLength = want.Length;
}

// Prints design against solved points for the sides on show and calculates none of them, so an
// analysis must have run before it.
void tRcAnalysis::ShowCalculate() {
  Memo.insert(Memo.end(),
              {"*** The Procedure ShowCalculate shows details of Basic calculations.",
               "*** The Procedure PerformAnalysis uses the accurate Tarvix3 solver.",
               "Roll Center Fundamental analysis of " + Description, "     with dRide" + ResultText10(CurrRide)});
  const auto line = [&](const char* label, const t3Dpoint& a, const t3Dpoint& b, const char* vs = " vs.") {
    Memo.push_back(label + ResultVectorText15(a) + vs + ResultVectorText15(b));
  };
  const auto side = [&](const tRcSide& s, const char* heading) {
    Memo.emplace_back(heading);
    line("Contact_Patch ", s.OrigContact, s.CurrContact);
    line("A Lower Front ", s.OrigAlowerF, s.CurrAlowerF);
    line("B Lower BJ    ", s.OrigBlowerBJ, s.CurrBlowerBJ, " vs,");
    line("C Lower Rear  ", s.OrigClowerR, s.CurrClowerR);
    line("  Lower Inner ", s.OrigLowerInner, s.CurrLowerInner);
    Memo.emplace_back("");
    line("D Upper Front ", s.OrigDupperF, s.CurrDupperF);
    line("E Upper BJ    ", s.OrigEupperBJ, s.CurrEupperBJ);
    line("F Upper Rear  ", s.OrigFupperR, s.CurrFupperR);
    line("  Upper Inner ", s.OrigUpperInner, s.CurrUpperInner);
    Memo.emplace_back("");
    line("  Kinematic IC", s.OrigKinematic, s.CurrKinematic);
    line("  Kine-ForceAP", s.OrigKineUCG, s.CurrKineUCG);
    Memo.emplace_back("");
  };
  if (ShowRight()) side(Right, "Right:");
  if (ShowLeft()) side(Left, "Left:");
  Memo.push_back("  Center Grav." + ResultVectorText15(CenterGravity));
  Memo.emplace_back("");
}

// The order of the sections matters: PerformAnalysis comes first because ShowCalculate and the
// comparisons read the corner it leaves, and the summary needs TheoryJig and TheoryProcess filled
// by the two theory sections. Whatever the memo held before is lost at the start.
void tRcAnalysis::FundamentalReport(const TSuspensionGeometryRecord& g) {
  Memo.clear();
  BeginRun();
  Memo.emplace_back("CalculateDetail is TRUE and Memo1.Lines.Clear");
  const auto section = [&](const std::string& heading, const std::function<void()>& step) {
    Memo.push_back(Equals(heading.size()));
    Memo.push_back(heading);
    step();
    Memo.emplace_back("");
  };
  section("*** About to do PerformAnalysis", [&] { PerformAnalysis(g); });
  section("*** About to do ShowCalculate", [&] { ShowCalculate(); });
  section("*** About to do TheoryJigAnalysis", [&] { TheoryJigAnalysis(true, true); });
  section("*** About to do TheorySolvedAnalysis", [&] { TheorySolvedAnalysis(true, false, true); });
  section("*** About to do OriginalRollCenterAnalysis", [&] { OriginalRollCenterAnalysis(g); });
  // The right corner's points and desired results of each way, the stored one first.
  const tRcSide& s = Right;
  Memo.push_back(Equals(28));
  Memo.emplace_back("*** Summary of Right Results");
  const auto group = [&](const char* heading, const t3Dpoint& stored, const t3Dpoint& jig, const t3Dpoint& process,
                         const char* storedLabel) {
    // Without a heading the row label has to name the quantity itself, which is why the desired
    // points pass null and a full label.
    if (heading) Memo.emplace_back(heading);
    PrintPointCompare(storedLabel, stored, stored);
    PrintPointCompare("Theory Jig simple", stored, jig);
    PrintPointCompare(heading ? "Theory Process" : "Theory Process   ", stored, process);
    Memo.emplace_back("");
  };
  group("Contact Point", s.CurrContact, TheoryJig.Contact, TheoryProcess.Contact, "Tarvix3 Solver");
  group("Lower Ball Joint", s.CurrBlowerBJ, TheoryJig.LowerBJ, TheoryProcess.LowerBJ, "Tarvix3 Solver");
  group("Upper Ball Joint", s.CurrEupperBJ, TheoryJig.UpperBJ, TheoryProcess.UpperBJ, "Tarvix3 Solver");
  group(nullptr, s.WantKinematic, TheoryJig.WantKinematic, TheoryProcess.WantKinematic, "Want Kinematic R");
  group(nullptr, s.WantUpperInner, TheoryJig.WantUpperInner, TheoryProcess.WantUpperInner, "Want Upper Inner R");
  Memo.push_back("Upper Length R   " + ResultText15(s.WantUpperLength));
  Memo.push_back("Theory Jig simple" + ResultText15(TheoryJig.WantUpperLength));
  Memo.push_back("Theory Process   " + ResultText15(TheoryProcess.WantUpperLength));
  Memo.emplace_back("");
  Memo.push_back(Equals(24));
  Memo.emplace_back("Finished CalculateDetail");
}

// Finds the desired centre and upper arm by plain line crossings from the file's last two results,
// N the last and P the one before. It goes on only when the two differ in ride alone; with fewer
// than two results it leaves a note instead. It writes nothing but the memo, and reads Right just
// for comparison.
void tRcAnalysis::OriginalRollCenterAnalysis(const TSuspensionGeometryRecord& g) {
  Memo.insert(Memo.end(), {"", "Original Roll Center Analysis: copied from VudEredE", "", Equals(82),
                           "The User must perform consecutive calculations with a small change in Ride Height.", "",
                           "Original RollCenterAnalysis of " + g.Description});
  // With a single stored result N is 0 and P is -1, which the second test catches before
  // ResultVector is asked for it.
  const int N = LastResultPoint(g), P = N - 1;
  Memo.push_back("tResults.GetLastPoint is " + std::to_string(N));
  if (N < 0) {
    Memo.emplace_back("No result is stored: compute the geometry twice, the second time at a slightly other ride.");
    Memo.emplace_back("");
    return;
  }
  const std::vector<double> vN = ResultVector(g, N);
  const auto rideLine = [&](const std::vector<double>& v) {
    Memo.push_back("Ride is " + ResultText10(v[kRide]) + "  Roll is " + ResultText10(v[kRoll]) + "  Steer is " +
                   ResultText10(v[kSteer]));
  };
  rideLine(vN);
  if (P < 0) {
    Memo.emplace_back("Only one result is stored: compute the geometry again at a slightly other ride.");
    Memo.emplace_back("");
    return;
  }
  const std::vector<double> vP = ResultVector(g, P);
  rideLine(vP);
  // Written as the negation of what is wanted, so a NaN in ride, roll or steer also ends here.
  // Rides of 0 and -1 at equal roll and steer go on; 0 and 0.0005 do not.
  if (!(std::fabs(vN[kRide] - vP[kRide]) > kSameValue && std::fabs(vN[kRoll] - vP[kRoll]) < kSameValue &&
        std::fabs(vN[kSteer] - vP[kSteer]) < kSameValue)) {
    Memo.emplace_back("");
    return;
  }
  // Previous less last: going from 0 to -1 it is 1. Added to a height of the last position, it
  // gives that height with the chassis held where it was in the previous one, so the ground
  // contact comes to stand at 1.
  const double deltaRide = vP[kRide] - vN[kRide];
  const std::string rideN = RideLabel(vN[kRide]), rideP = RideLabel(vP[kRide]);
  const auto R = [](double v) { return ResultText15(v); };
  const auto at = [&](const std::string& label, const std::string& ride) { return label + ride + " is    "; };
  // 5. The roll centre's height, in the ground's and in the chassis' frame.
  const double rchN = vN[kRollCentreHeight], rchP = vP[kRollCentreHeight];
  // With 1.5 last, 3 before and a deltaRide of 1, the last height becomes 2.5 in the chassis'
  // frame and the change reads 0.5. Without the shift it would read 1.5 and include the ride
  // itself.
  Memo.insert(Memo.end(), {"", "Fundamental Roll Center Height analysis", at("Roll Center Hght", rideN) + R(rchN),
                           at("Vehicle FOR Hght", rideP) + R(rchN + deltaRide), at("Roll Center Hght", rideP) + R(rchP),
                           "Change in Roll Center height   " + R(rchP - (rchN + deltaRide))});
  // 6. The moment arm.
  const double maN = vN[kMomentArm], maP = vP[kMomentArm];
  // A length is the same in both frames, so no deltaRide enters. The difference is last less
  // previous: a positive figure means the arm has grown.
  Memo.insert(Memo.end(), {"", "Fundamental Moment Arm Length analysis", at("Moment Arm lng  ", rideN) + R(maN) + "  ",
                           at("Moment Arm lng  ", rideP) + R(maP) + "  ",
                           "Change in Moment Arm length is " + R(maN - maP) + "  "});
  // 7. The force application point.
  const double fapN = vN[kForceBasedHeightRight], fapP = vP[kForceBasedHeightRight];
  Memo.insert(Memo.end(), {"", "Force Application Point Right", at("Force Applic R  ", rideN) + R(fapN),
                           at("Last FAP V FOR R", rideP) + R(fapN + deltaRide), at("Prev FAP Right  ", rideP) + R(fapP),
                           "Change in FAP R height is      " + R(fapP - (fapN + deltaRide)) + "  "});
  // 8. The contact point's lateral place.
  const double halfTrack = g.Track_Loaded / 2.0;
  // Scrub is counted from half the track; adding that back gives the distance from the centre
  // line, such as 29.98 for a track of 60 and a scrub of -0.02.
  const double cpN = vN[kScrubRight] + halfTrack, cpP = vP[kScrubRight] + halfTrack;
  Memo.insert(Memo.end(), {"", "Contact Point Right", at("Contact Point R ", rideN) + R(cpN) + "  " + R(0.0),
                           at("Last FOR C.P. R ", rideN) + R(cpN) + "  " + R(deltaRide),
                           at("Prev C.P. Right ", rideP) + R(cpP) + "  " + R(0.0)});
  // 9, 10. The ball joints; the inner points where the pivot axes pass the contact's station.
  const t3Dpoint sA = DesignPoint(g, kA), sC = DesignPoint(g, kC), sD = DesignPoint(g, kD), sF = DesignPoint(g, kF);
  const t3Dpoint cA = SolvedPoint(g, kA), cC = SolvedPoint(g, kC);
  const t3Dpoint Bs = DesignPoint(g, kB), Bc = SolvedPoint(g, kB), Es = DesignPoint(g, kE), Ec = SolvedPoint(g, kE);
  const double sX = DesignPoint(g, kContact).X, cX = SolvedPoint(g, kContact).X;
  // Reads Y and Z on the pivot axis at station x: pivots at X 8, Y 10 and X -6, Y 12 give Y 11 at
  // X 1.
  const auto onAxis = [](const t3Dpoint& p1, const t3Dpoint& p2, double x) {
    return t3Dpoint{x, GeoMath::InterpolateLinear(p1.X, p1.Y, p2.X, p2.Y, x),
                    GeoMath::InterpolateLinear(p1.X, p1.Z, p2.X, p2.Z, x), 0};
  };
  const t3Dpoint LIs = onAxis(sA, sC, sX), LIc = onAxis(cA, cC, cX), UIs = onAxis(sD, sF, sX);
  const auto frontLength = [](const t3Dpoint& p, const t3Dpoint& q) {
    // The mark is handed on, since a distance measured to it would look like a real length.
    if (NoValue(p.Y) || NoValue(p.Z)) return kNoFourBarValue;
    return GeoMath::Distance3D(0.0, p.Y, p.Z, 0.0, q.Y, q.Z);
  };
  const double lowerLength = frontLength(LIs, Bs), upperLength = frontLength(UIs, Es);
  const auto pair = [&](double y, double z) { return R(y) + "  " + R(z); };
  Memo.insert(Memo.end(), {"", "Lower Ball Joint Right", "Lower Inner Right              " + pair(LIs.Y, LIs.Z),
                           at("Lower Ball Jt R ", rideN) + pair(Bc.Y, Bc.Z),
                           at("Veh FOR LowBJ R ", rideP) + pair(Bc.Y, Bc.Z + deltaRide),
                           at("Prev Lower BJ R ", rideP) + pair(Bs.Y, Bs.Z) + "  " + R(lowerLength)});
  Memo.insert(Memo.end(), {"", "Upper Ball Joint Right", "Upper Inner Right              " + pair(UIs.Y, UIs.Z),
                           at("Upper Ball Jt R ", rideN) + pair(Ec.Y, Ec.Z),
                           at("Veh FOR UppBJ R ", rideP) + pair(Ec.Y, Ec.Z + deltaRide),
                           at("Prev Upper BJ R ", rideP) + pair(Es.Y, Es.Z) + "  " + R(upperLength)});
  // 11. The stored instant centres.
  Memo.insert(Memo.end(), {"", "Kinematic Instant Center Right",
                           at("Instant Center R", rideN) + pair(vN[kIcLengthRight], vN[kIcHeightRight]),
                           at("Prev I.C. Right ", rideP) + pair(vP[kIcLengthRight], vP[kIcHeightRight])});
  // 12. The desired centre: the last position's lower arm in the previous position's
  // frame against the line from its contact through the previous point under the centre
  // of gravity at the force-based height. Lines that do not meet give -99.
  const t3Dpoint ucg{0.0, DesignPoint(g, kCentreOfGravity).Y, fapP, 0};
  const auto cross = [](const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c, const t3Dpoint& d, const char* name) {
    t3Dpoint x{0.0, kNoFourBarValue, kNoFourBarValue, 0};
    // A mark in one of the four points gives a mark back. A centre that was not found thus leaves
    // the upper inner point and its length without a value too, instead of crossing lines through
    // -99.
    for (const t3Dpoint* p : {&a, &b, &c, &d})
      if (NoValue(p->Y) || NoValue(p->Z)) return x;
    double y = 0.0, z = 0.0;
    if (GeoMath::IntersectTwoLines(a.Y, a.Z, b.Y, b.Z, c.Y, c.Z, d.Y, d.Z, true, name, y, z)) x.Y = y, x.Z = z;
    return x;
  };
  // These four points are in the previous position's chassis frame. The contact lies on the
  // ground, at 0, and so stands at deltaRide.
  const t3Dpoint lastContact{0.0, cpN, deltaRide, 0}, lastInner{0.0, LIc.Y, LIc.Z + deltaRide, 0};
  const t3Dpoint lastLowerBJ{0.0, Bc.Y, Bc.Z + deltaRide, 0}, lastUpperBJ{0.0, Ec.Y, Ec.Z + deltaRide, 0};
  const t3Dpoint ic = cross(ucg, lastContact, lastInner, lastLowerBJ, "VudEredE Desired IC Right");
  const tRcSide& r = Right;
  const auto versus = [&](const std::string& label, const t3Dpoint& p, const t3Dpoint& q) {
    Memo.push_back(label + R(p.Y) + R(p.Z) + " vs." + ResultVectorText15(q));
  };
  const auto plain = [&](const std::string& label, const t3Dpoint& p) { Memo.push_back(label + R(p.Y) + R(p.Z)); };
  Memo.insert(Memo.end(), {"", "Desired Instant Center Right", "Desired IC based on the Intersection of Two lines"});
  versus("   Orig Kinematic UCG", ucg, r.OrigKineUCG);
  versus("   Last V-FOR ContPat", lastContact, r.CurrContact);
  versus("   Last Lower Inner  ", lastInner, r.CurrLowerInner);
  versus("   Last Lower Ball Jt", lastLowerBJ, r.CurrBlowerBJ);
  versus("   Intersection is at", ic, r.WantKinematic);
  Memo.insert(Memo.end(), {" ", at("Desired InsCen R", rideN) + pair(ic.Y, ic.Z),
                           at("Prev I.C. Right ", rideP) + pair(vP[kIcLengthRight], vP[kIcHeightRight]), " ",
                           "Desired Instant Center Right is Based On Intersection of Two Lines:"});
  plain("Prev FAP Right  ", ucg);
  plain("Current C.P. R  ", t3Dpoint{0.0, cpN, -deltaRide, 0});
  plain("Orig Lower Inner", LIs);
  plain("Last Lower BJ   ", t3Dpoint{0.0, Bc.Y, Bc.Z - deltaRide, 0});
  plain("Intersection R  ", ic);
  // 13. The desired upper inner point on the static upper arm's line.
  const t3Dpoint ui = cross(ic, lastUpperBJ, UIs, Es, "VudEredE Desired UI Right");
  // Measured to the previous upper ball joint, which lies on the same static line, so it is the
  // present arm lengthened or shortened along itself.
  const double length = frontLength(ui, Es);
  Memo.insert(Memo.end(), {"", "Desired Upper Inner Right", at("Desired Up Inm R", rideN) + pair(ui.Y, ui.Z),
                           at("Prev U.I. Right ", rideP) + pair(UIs.Y, UIs.Z) + "  " + R(upperLength), " ",
                           "Desired Upper Inner Right is Based On Intersection of Two Lines:"});
  versus("Desired InsCen R", ic, r.WantKinematic);
  versus("Last Upper BJ  R", lastUpperBJ, r.CurrEupperBJ);
  versus("Prev Upper Inner", UIs, r.OrigUpperInner);
  versus("Prev Upper BJ   ", Es, r.OrigEupperBJ);
  versus("Intersection R  ", ui, r.WantUpperInner);
  Memo.push_back("Desired Up leng " + R(length) + " ***** NOTE *****  " + R(r.WantUpperLength));
  Memo.push_back("Previous Up In R" + R(UIs.Y) + R(UIs.Z) + R(upperLength));
  Memo.emplace_back(" ");
  // 14. The check: the previous position's own centre by the same construction.
  Memo.emplace_back("Verify Instant Center Right is Based On Intersection of Two Lines:");
  // No deltaRide enters: contact, lower arm and force point are all taken for the previous
  // position, so the crossing can be held against that result's stored centre, printed last.
  const t3Dpoint verify = cross(ucg, t3Dpoint{0.0, cpP, 0.0, 0}, LIs, Bs, "VudEredE Verify IC Right");
  plain("Prev FAP Right  ", ucg);
  plain("Current C.P. R  ", t3Dpoint{0.0, cpP, 0.0, 0});
  plain("Orig Lower Inner", LIs);
  plain("Prev Lower BJ   ", Bs);
  plain("Intersection R  ", verify);
  // The stored length is taken inward from half the track: 80 with a half track of 30 puts the
  // centre at Y -50.
  plain("Kinematic IC R  ", t3Dpoint{0.0, halfTrack - vP[kIcLengthRight], vP[kIcHeightRight], 0});
  Memo.emplace_back("");
}
