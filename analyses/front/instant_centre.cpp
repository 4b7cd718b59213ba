/*
 * Takes one corner's solved points, cuts its arm lines with the plane of constant X through the
 * tire contact, and crosses the two resulting section lines in the front view to get the instant
 * centre, which is checked against the solver's own. A strut has no upper arm line, so a line
 * square to the strut takes its place. Load comes first: it copies the points, then runs Analyse,
 * StationForces and, once a station has been entered, SetStation. DaxMessages and DebugMessages
 * work from that stored state, report by message and change nothing.
 */
#include "analyses/front/instant_centre.h"

#include <cmath>
#include <numbers>

#include "body/rigid_part.h"
#include "body/values_store.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/corner_reporting.h"
#include "suspension/solved_values.h"

namespace {

// Two X values closer than this count as equal, which keeps near-zero X differences out of the
// divisions.
constexpr double kInPlane = 0.001;
constexpr double kDegrees = 180.0 / std::numbers::pi;
const std::string kBreak = platform::kLineBreak;

std::string Three(const t3Dpoint& p) { return VectorToText10(p); }

// The line P-Q cut by the plane X = x (P itself when the line runs in X = const).
t3Dpoint Cut(const t3Dpoint& P, const t3Dpoint& Q, double x, bool say, const char* text) {
  t3Dpoint cut{x, P.Y, P.Z, 0};
  GeoMath::LineCrossPlane(P.X, P.Y, P.Z, Q.X, Q.Y, Q.Z, x, say, text, cut.Y, cut.Z);
  return cut;
}
t3Dpoint CutUnlessInPlane(const t3Dpoint& P, const t3Dpoint& Q, double x, bool say, const char* text) {
  // A point already on the plane is its own cut, whatever the direction of its line. X is still
  // set to x exactly, so the projected points share one plane.
  if (std::fabs(P.X - x) <= kInPlane) return {x, P.Y, P.Z, 0};
  return Cut(P, Q, x, say, text);
}

// The crossing of the lines a1-a2 and b1-b2 in the front view (Y, Z).
bool Cross(const t3Dpoint& a1, const t3Dpoint& a2, const t3Dpoint& b1, const t3Dpoint& b2, bool say,
           const char* text, double& y, double& z) {
  return GeoMath::IntersectTwoLines(a1.Y, a1.Z, a2.Y, a2.Z, b1.Y, b1.Z, b2.Y, b2.Z, say, text, y, z);
}

}  // namespace

t3Dpoint InterpolateAtX(const t3Dpoint& P1, const t3Dpoint& P2, double x) {
  if (std::fabs(P1.X - P2.X) <= kInPlane) return {x, P1.Y, P1.Z, 0};
  // t is the weight of P1 and may leave 0 to 1, so stations beyond the ends are extrapolated. With
  // P1 at X 10, Y 12 and P2 at X 0, Y 20, x = 15 gives t = 1.5 and Y = 8.
  const double t = (x - P2.X) / (P1.X - P2.X);
  return {x, t * P1.Y + (1.0 - t) * P2.Y, t * P1.Z + (1.0 - t) * P2.Z, 0};
}

double SectionIncline(double dz, double dy, double limit) {
  double angle = GeoMath::AngleOfVector(dz, dy) * kDegrees;
  // A line reads the same from either end, so an angle over the limit is turned by half a circle:
  // 170 with a limit of 90 becomes -10.
  if (angle > limit) angle -= 180.0;
  return angle;
}

bool tInstantCentre::Load(const TSuspensionGeometryRecord& g, bool left) {
  // Cleared before the checks, so a refused load leaves the object marked unusable even if an
  // earlier one succeeded. The earlier points stay in the fields, which is why the message methods
  // test this flag first.
  Available = false;
  Left = left;
  FileName = g.Suspension_File_Name, PositionText = g.Dynamic_Text;
  Strut = g.MacPherson_Type, Metric = g.Metric_Units;
  RimWidth = left ? g.Rim_Width_Unload : g.Rim_Width_Loaded;
  if (g.RearAxle_Type) {
    platform::ShowMessage("Instant Center Analysis only available for Double A-arm suspensions.");
    return false;
  }
  const tSolvedPosition solved(g);
  if (!solved.Computed()) {
    platform::ShowMessage("Instant Center Analysis needs the computed suspension: compute the file first.");
    return false;
  }
  // A corner that did not close stands on its solver's last trials: nothing is analysed.
  const auto corner = solved.Corner(!left);
  if (!corner) {
    platform::ShowMessage(solved.NotClosedLine(!left));
    return false;
  }
  const t3Dpart* chassis = corner->Part(tCornerPart::Chassis);
  const t3Dpart* upright = corner->Part(tCornerPart::Upright);
  const t3Dpart* centre = corner->Part(tCornerPart::InstantCentre);
  const auto gravity = solved.ChassisPoint(20);
  if (!chassis || !upright || !centre || !gravity) {
    platform::ShowMessage("Instant Center Analysis needs the computed suspension: compute the file first.");
    return false;
  }
  A = PartPoint(*chassis, 0), C = PartPoint(*chassis, 1), D = PartPoint(*chassis, 2), F = PartPoint(*chassis, 3);
  // The chassis is one rigid body: both sides share its centre of gravity.
  CG = *gravity;
  B = PartPoint(*upright, 0), E = PartPoint(*upright, 2), N = PartPoint(*upright, 5), H = PartPoint(*upright, 6);
  // Reset without a strut, so that a point from an earlier strut file does not linger.
  G = Strut ? PartPoint(*upright, 10) : t3Dpoint{};
  U = PartPoint(*centre, 6), L = PartPoint(*centre, 7), S8 = PartPoint(*centre, 8), P9 = PartPoint(*centre, 9);
  CGd = solved.Point(199).value_or(t3Dpoint{});

  const auto fap = corner->Value("Jack-CG"), incline = corner->Value("Jack-In");
  FapHeight = fap ? fap->First : kNoValue;
  LateralIncline = incline ? incline->First : kNoValue;
  // The height at the centre line of a line rising from the contact at this incline: 0.05 with
  // P9.Y = 30 gives 1.5. The marker is passed on as it is, because multiplied by Y it would pass
  // for a height.
  RollCentre = LateralIncline == kNoValue ? kNoValue : LateralIncline * P9.Y;
  SolverIncline = left ? g.JackingData.LeftSlope : g.JackingData.RightSlope;
  SolverArm = left ? g.JackingData.LeftArm : g.JackingData.RightArm;

  // The solver's contact point and the record's current one are the same point.
  const t3Dpoint contact = corner->Point(13);
  // A mismatch is reported but does not stop the load; the analysis goes on with P9, the solver's
  // contact.
  ContactMatches = std::fabs(contact.X - P9.X) <= 0.001 && std::fabs(contact.Y - P9.Y) <= 0.001 &&
                   std::fabs(contact.Z - P9.Z) <= 0.001;
  if (!ContactMatches)
    platform::ShowMessage("Instant Center analysis ERROR in Tire Contact point" + kBreak + "Contact from IC " +
                          Three(P9) + kBreak + "CurrentCar value" + Three(contact) + kBreak + "GeoInsCenAnalysis");
  Available = true;
  // Analyse runs before StationForces because for a strut it replaces U, whose side StationForces
  // reads.
  Analyse(true);
  StationForces(true);
  // An entered station outlasts a reload and is worked out again, since its points and its sign
  // depend on the side just loaded.
  if (StationEntered) SetStation(Station);
  return true;
}

void tInstantCentre::Analyse(bool say) {
  x0 = P9.X;
  // A, B and C span the lower arm's plane, so cuts of any two different lines through them lie on
  // the same section line. That is why the inner axis A-C can stand in below when the first two
  // cuts nearly coincide.
  Ap = CutUnlessInPlane(A, B, x0, say, "PlaneAnalysis #1");
  Cp = CutUnlessInPlane(C, B, x0, say, "P;aneAnalysis #2");
  // Projections this close give no line: the inner axis takes over (either coordinate suffices).
  if (std::fabs(Ap.Y - Cp.Y) < 0.1 || std::fabs(Ap.Z - Cp.Z) < 0.1) Ap = Cut(A, C, x0, say, "PlaneAnalysis #3");
  Bp = {x0, B.Y, B.Z, 0};
  // B is carried parallel to the inner axis to the section plane. An axis lying in constant X
  // never reaches another X, so Bp then stays B with its X replaced.
  if (std::fabs(A.X - C.X) > kInPlane) GeoMath::MovePointAlongLine(A, C, B, {x0, 0, 0, 0}, Bp.X, Bp.Y, Bp.Z);
  if (Strut) {
    // The strut's crossing uses D and Q, so these two are plain copies at x0, still listed by
    // DebugMessages.
    Dp = {x0, D.Y, D.Z, 0};
    Fp = {x0, F.Y, F.Z, 0};
  } else {
    Fp = CutUnlessInPlane(F, E, x0, say, "PlaneAnalysis #5");
    // The upper section line runs through the inner axis's crossing, never the D-E one.
    Dp = Cut(D, F, x0, say, "PlaneAnalysis #6");
  }
  // Y and Z start from zero, so a crossing that writes nothing does not leave the previous
  // position's centre standing.
  IC = {x0, 0, 0, 0};
  if (Strut) {
    U = D;
    const double s = D.Y >= 0.0 ? 1.0 : -1.0;
    // Q lies square to E-G as seen from the front. For G - E = (-2, 20) in Y and Z and D on the
    // positive side, Q - D is (20, 2), and the product -40 + 40 is zero. The sign s only picks the
    // direction along the line, not the line itself.
    Q = {D.X, D.Y + s * (G.Z - E.Z), D.Z - s * (G.Y - E.Y), 0};
    Cross(L, Bp, D, Q, say, "InsCen", IC.Y, IC.Z);
  } else {
    Cross(Ap, Cp, Dp, Fp, say, "InsCen", IC.Y, IC.Z);
  }
  // Agrees is stored even when say is false; only the message is held back.
  Agrees = std::fabs(IC.Y - S8.Y) <= 0.001 && std::fabs(IC.Z - S8.Z) <= 0.001;
  if (!Agrees && say)
    platform::ShowMessage("GeoInsCenAnalysis  Verify InsCen  ERROR" + kBreak + "Calculated" + R10(IC.X) + R15(IC.Y) +
                          R15(IC.Z) + kBreak + "O_Suspen  " + R10(S8.X) + R15(S8.Y) + R15(S8.Z));
}

void tInstantCentre::StationForces(bool say) {
  // The force line from the contact through the solver's centre, at the centre of gravity's Y.
  const double yCG = U.Y >= 0.0 ? CG.Y : -CG.Y;
  StationForceLine = std::fabs(P9.Y - yCG) > 0.001;
  // Set before the early return, so a missing force line does not show the figures of the previous
  // position.
  StationChassis1 = StationChassis2 = kNoValue;
  if (!StationForceLine) {
    if (say)
      platform::ShowMessage("GeoInsCenAnalysis  yContact" + R10(P9.Y) + kBreak + "yCG_FAP" + R10(yCG));
    return;
  }
  double x = 0.0, h = S8.Z;
  // Y goes first because the plane is one of constant Y; h receives the height there and x is not
  // used further.
  GeoMath::LineCrossPlane(S8.Y, S8.X, S8.Z, P9.Y, P9.X, P9.Z, yCG, say, "DrawGraphic", x, h);
  // With the contact at Y 30, yCG at 0, h at 3 and the centre of gravity at Z 18, the two figures
  // are 100 and 15000 before Marked.
  StationChassis1 = Marked(1000.0 * h / (P9.Y - yCG));
  StationChassis2 = Marked(1000.0 * (CG.Z - h));
}

void tInstantCentre::SetStation(double value) {
  StationEntered = true;
  Station = value;
  // The entered value is negated for the left side: 2 is taken at X = -2 there and at X = 2 on the
  // right.
  const double xs = Left ? -value : value;
  As = InterpolateAtX(A, B, xs), Cs = InterpolateAtX(C, B, xs);
  // Cleared before the strut's return and before the crossing, so an old station centre cannot
  // survive either.
  StationY = StationZ = kNoValue;
  if (Strut) return;  // a strut has no upper section line
  Ds = InterpolateAtX(D, E, xs), Fs = InterpolateAtX(F, E, xs);
  double y = 0.0, z = 0.0;
  // Nearly parallel section lines can cross at infinity, so the result goes through locals and is
  // stored only when both coordinates are finite.
  if (Cross(As, Cs, Ds, Fs, false, "IC*", y, z) && std::isfinite(y) && std::isfinite(z)) StationY = y, StationZ = z;
}

void tInstantCentre::DaxMessages() const {
  if (!Available) return;
  struct tArmPlane {
    bool Found = false;
    t3Dpoint BJ{}, IN{};
  };
  // This route starts from the plane through each arm's three points and the contact N, not from
  // the projected points, so it serves as a second reckoning of the centre.
  const auto plane = [this](const t3Dpoint& front, const t3Dpoint& joint, const t3Dpoint& rear) {
    tArmPlane p;
    p.Found = GeoMath::HeightOnThreePointsPlane(front, joint, rear, N, p.BJ.X, p.BJ.Y, p.BJ.Z, p.IN.X, p.IN.Y, p.IN.Z);
    return p;
  };
  const tArmPlane lower = plane(A, B, C), upper = plane(D, E, F);
  if (lower.Found)
    platform::ShowMessage("3-D plane of Lower A-arm" + kBreak + "BJ " + Three(lower.BJ) + kBreak + "IN " +
                          Three(lower.IN));
  if (upper.Found)
    platform::ShowMessage("3-D plane of Upper A-arm" + kBreak + "IC " + Three(upper.BJ) + kBreak + "IN " +
                          Three(upper.IN));
  double y = 0.0, z = 0.0;
  if (lower.Found && upper.Found && Cross(lower.BJ, lower.IN, upper.BJ, upper.IN, true, "DaxinsCen", y, z)) {
    // The height at Y = 0 of the line from a contact at ground level through the centre: N.Y = 30,
    // y = -60 and z = 6 give 180 / 90 = 2.
    const double fap = MarkedRatio(z * N.Y, N.Y - y);
    platform::ShowMessage("Instant Center at " + R10(y) + R10(z) + kBreak + "FAP " + ResultText10(fap));
  }
}

void tInstantCentre::DebugMessages() const {
  if (!Available) return;
  struct tListed {
    const char *Heading, *First, *Second, *Name;
    const t3Dpoint *P, *Q, *Stored;
    const char* Caller;
  };
  // The rows point into this object's own points and cover both ways of reaching Ap and Dp. Each
  // row compares with the one stored point, so the row for the way not taken can show a different
  // value: Dp comes from D-F unless there is a strut, yet D-E is listed too.
  const tListed rows[] = {
      {"Lower/Inner: A projected based on A=LowerF and B=BJ", "A=LowerF ", "B=LowerBJ", "A", &A, &B, &Ap,
       "PlaneAnalysis #1"},
      {"Lower/Inner: C projected based on C=LowerR and B=BJ", "C=LowerR ", "B=LowerBJ", "C", &C, &B, &Cp,
       "PlaneAnalysis #2"},
      {"Lower/Inner: A projected based on A=LowerF and C=LowerR", "A=LowerF ", "C=LowerR ", "A", &A, &C, &Ap,
       "PlaneAnalysis #3"},
      {"Upper/Inner: D projected based on D=UpperF and E=BJ", "D=UpperF ", "E=UpperBJ", "D", &D, &E, &Dp,
       "PlaneAnalysis #4"},
      {"Upper/Inner: F projected based on F=UpperR and E=BJ", "F=UpperR ", "E=UpperBJ", "F", &F, &E, &Fp,
       "PlaneAnalysis #5"},
      {"Upper/Inner: D projected based on D=UpperF and F=UpperR", "D=UpperF ", "F=UpperR ", "D", &D, &F, &Dp,
       "PlaneAnalysis #6"},
  };
  for (const tListed& r : rows) {
    // Cut is called directly, without the shortcut for a point already in the plane, and with say
    // on.
    const t3Dpoint cut = Cut(*r.P, *r.Q, x0, true, r.Caller);
    platform::ShowMessage(std::string(r.Heading) + kBreak + r.First + Three(*r.P) + kBreak + r.Second + Three(*r.Q) +
                          kBreak + r.Name + "calculate" + Three(cut) + kBreak + r.Name + "projected" + Three(*r.Stored));
  }
  // The crossing is worked out again into a local, which leaves the stored IC as it was.
  t3Dpoint crossing{x0, 0, 0, 0};
  Cross(Ap, Cp, Dp, Fp, true, "InsCen", crossing.Y, crossing.Z);
  platform::ShowMessage("Instant Center is Intersection of two lines" + kBreak + "Aprojected" + Three(Ap) + kBreak +
                        "Cprojected" + Three(Cp) + kBreak + "Dprojected" + Three(Dp) + kBreak + "Fprojected" +
                        Three(Fp) + kBreak + "Ins Center" + Three(crossing));
}
