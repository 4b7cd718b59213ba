// The rotating-part attachment: carry the part onto its new axis, find the turn that
// brings its point 2 to the goal (through the rod's reach when there is a rod), place
// every point and check the three that have goals.

#include "body/attach_rotate.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "body/attach_rotate_state.h"
#include "body/own_frame_memo.h"
#include "body/rigid_part.h"
#include "body/rotation_angle_search.h"
#include "body/rotation_axis.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/text_routines.h"
#include "geometry/display_options.h"
#include "platform/messages.h"

using namespace attach_points;

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kPlacedTolerance = 0.002;
// Point 2 turned by the measured turn this near its goal needs no other turn (the
// angle search's own tolerance).
constexpr double kTurnReaches = 0.001;
constexpr double kRootTolerance = 0.01;
constexpr double kNegativeSquare = -0.000001;
// A rod's far end this close to the axis (QA = 4 |E'|^2) gives no circle crossing.
constexpr double kEndOnAxis = 1e-12;

std::string Int(std::int32_t n) { return std::to_string(n); }

double& At(t3Dpoint& p, int index) { return index == 0 ? p.X : index == 1 ? p.Y : p.Z; }

// A point of a carrier part after its identifier check.
t3Dpoint CheckedPoint(const t3Dpart& part, std::int32_t n, std::int32_t id, const char* label) {
  if (!part.PointIDAgrees(n, id)) part.VerifyPointID(n, id, label);
  return PointOf(part, n);
}

void TraceEntry(const tARPstate& s) {
  auto line = [](const char* name, const char* nText, std::int32_t n, const char* idText, std::int32_t id,
                 const t3Dpoint& p) {
    return std::string(name) + " is " + nText + "=" + Int(n) + " " + idText + "=" + Int(id) + " x=" + R10(p.X) +
           " y=" + R10(p.Y) + " z=" + R10(p.Z);
  };
  platform::ShowMessage(platform::Lines(
      {"O_3body  AttachRotatePart  IdentifyProblem=" + Quoted(s.Description->Text()),
       "pChassis Name_of_Part is " + s.pChassis->GetPartName(), line("Apoint", "n1", s.n1, "ID1", s.ID1, s.Apoint),
       line("Cpoint", "n2", s.n2, "ID2", s.ID2, s.Cpoint), "pUpright Name_of_Part is " + s.pUpright->GetPartName(),
       line("Bpoint", "n3", s.n3, "ID3", s.ID3, s.Bpoint), line("Epoint", "n4", s.n4, "ID4", s.ID4, s.Epoint),
       "pAarm Name_of_Part is " + s.pAarm->GetPartName() + "  Length is " + R10(s.Length)}));
}

// Where on the circle of point 2 about the new axis the rod from E reaches: the
// crossing of that circle with the rod's circle about E, in the plane across the axis,
// nearest to the goal. Replaces Two's two components across the axis. Frame: the new axis.
void SolveRod(tARPstate& s, const tAxisFrame& frame) {
  const int axial = (s.MaxDim - 1) % 3;
  const int su = axial == 0 ? 1 : 0, tv = axial == 2 ? 1 : 2;
  t3Dpoint e = frame.ToFrame(s.Epoint - s.Apoint);
  const double offsetR = At(s.One, axial) - At(e, axial);
  const double R2 = std::hypot(At(s.One, su), At(s.One, tv));
  const double Lp2 = s.Length * s.Length - offsetR * offsetR;
  const double Lp = Lp2 < 0.0 ? 0.0 : std::sqrt(Lp2);
  if (Lp2 < kNegativeSquare) {
    platform::ShowMessage(platform::Lines(
        {"O_3BODY  ERROR in Rod2dim with Length=" + R10(s.Length) + "  OffsetR=" + R10(offsetR),
         "Attempt to get Square root( " + R10(Lp2) + " )", "IdentifyProblem is " + Quoted(s.Description->Text())}));
  }
  const double Es = At(e, su), Et = At(e, tv);
  const double a = -2.0 * Es, b = -2.0 * Et, c = R2 * R2 + Es * Es + Et * Et - Lp * Lp;
  const double QA = a * a + b * b, QB = 2.0 * a * c, QC = c * c - b * b * R2 * R2;
  const double D = QB * QB - 4.0 * QA * QC;
  s.RootValue = D;
  // A far end on the axis leaves the rod's circle centred on the axis: no single crossing.
  if (!(QA >= kEndOnAxis)) {
    s.RootProblem = true;
    return;
  }
  const double sqrtD = D >= 0.0 ? std::sqrt(D) : 0.0;
  if (!(D >= 0.0)) s.RootProblem = true;

  struct Root {
    double s, t, check, dist;
  };
  auto solve = [&](double root, const char* name) {
    const double square = R2 * R2 - root * root;
    if (square < kNegativeSquare) {
      platform::ShowMessage(platform::Lines({std::string("O_3body ERROR in ") + name + "=sqrt with Radius=" + R10(R2) +
                                                 "  Root" + (name + 1) + "=" + R10(root),
                                             "SquRoot = " + R10(square)}));
    }
    double t = square < 0.0 ? 0.0 : std::sqrt(square);
    const double checkPos = (root - Es) * (root - Es) + (t - Et) * (t - Et) - Lp * Lp;
    const double checkNeg = (root - Es) * (root - Es) + (-t - Et) * (-t - Et) - Lp * Lp;
    double check = checkPos;
    if (std::fabs(checkNeg) < std::fabs(checkPos)) {
      t = -t;
      check = checkNeg;
    }
    if (!(std::fabs(check) <= kRootTolerance)) s.RootProblem = true;
    const double ds = root - At(s.Two, su), dt = t - At(s.Two, tv);
    return Root{root, t, check, ds * ds + dt * dt};
  };
  const Root one = solve((-QB + sqrtD) / (2.0 * QA), "Y1");
  const Root two = solve((-QB - sqrtD) / (2.0 * QA), "Y2");
  s.Check1pos = one.check;
  s.Check2pos = two.check;
  if (RotationTrace.TraceARPnow) {
    platform::ShowMessage(
        platform::Lines({"O_3body select root: " + s.Description->Text(),
                         "X, Y are " + R10(At(s.Two, su)) + "  " + R10(At(s.Two, tv)),
                         "Root1 is " + R10(one.s) + "  Y1=" + R10(one.t) + "  Dist1=" + R10(one.dist),
                         "Root2 is " + R10(two.s) + "  Y2=" + R10(two.t) + "  Dist2=" + R10(two.dist)}));
  }
  const Root& chosen = one.dist <= two.dist ? one : two;
  At(s.Two, su) = chosen.s;
  At(s.Two, tv) = chosen.t;
  // The turn is sought for this place, not for B: with a rod, B is only the hint.
  s.Goal2 = frame.ToGlobal(s.Two, tTurn(0.0)) + s.Apoint;
}

// The lines that every per-point message shows of a placed point and its goal.
std::string PointLines(const tARPstate& s, std::int32_t n, const t3Dpoint& placed, const t3Dpoint& goal) {
  return platform::Lines(
      {"nPoint=" + Int(n) + " xTwo=" + R10(placed.X) + " yTwo=" + R10(placed.Y) + " zTwo=" + R10(placed.Z),
       "IdentifyProblem is " + Quoted(s.Description->Text()), "xTwo is " + R10(placed.X) + "  xCheck is " + R10(goal.X),
       "yTwo is " + R10(placed.Y) + "  yCheck is " + R10(goal.Y),
       "zTwo is " + R10(placed.Z) + "  zCheck is " + R10(goal.Z)});
}

void ReportFailedPoint(const tARPstate& s, std::int32_t n, double error, const t3Dpoint& before, const t3Dpoint& placed,
                       const t3Dpoint& goal, const std::string& errorText) {
  const std::string name = s.pAarm->GetPartName();
  const std::string points = PointLines(s, n, placed, goal);
  platform::ShowMessage(
      platform::Lines({"O_3body ERROR: verification process in AttachRotatePart:  " + name, "Error is " + R10(error),
                       "MaxDim " + Int(s.MaxDim) + "  MinDim " + Int(s.MinDim), points, "Check1pos " + R10(s.Check1pos),
                       "Check2pos " + R10(s.Check2pos), "RootValue " + R10(s.RootValue)}));
  platform::ShowMessage(platform::Lines(
      {"O_3body DEBUG AttachRotatePart " + s.Description->Text(), "Error is " + R10(error),
       "nPoint is " + Int(n), "Point One is" + VectorToText10(before), "Point Two is" + VectorToText10(placed),
       "Goal Two is " + VectorToText10(goal), "Apoint" + VectorToText10(s.Apoint), "Bpoint" + VectorToText10(s.Bpoint),
       "Cpoint" + VectorToText10(s.Cpoint), "Gamma " + R10(s.Gamma) + R10(s.Gamma * kDegrees),
       "GammaAdj" + R10(s.GammaAdj) + R10(s.GammaAdj * kDegrees),
       "GammaRaw" + R10(s.GammaRaw) + R10(s.GammaRaw * kDegrees), "Dax working on problem"}));
  if (n > 2) return;
  const std::string comment = std::fabs(error) < 0.001 ? std::string("OK") : errorText;
  platform::ShowMessage(platform::Lines(
      {"O_3body verification Error=" + R10(error) + "  nPoint=" + Int(n),
       "MaxDim=" + Int(s.MaxDim) + "  MinDim=" + Int(s.MinDim) + "  Alpha=" + R10(s.Alpha) + "  Beta=" + R10(s.Beta),
       "nPoint=" + Int(n) + "  " + R10(goal.X) + "  " + R10(goal.Y) + "  " + R10(goal.Z),
       "Comment <abs(Error)> is " + comment, points}));
}

}  // namespace

bool AttachRotatePart(const tPivotAxis& Axis, const tRotateTarget& Target, t3Dpart& pAarm,
                      std::string& IdentifyProblem) {
  // The caller's text serves the messages; it is replaced only when the call ends.
  std::string miss;
  const bool problem = AttachRotatePart(Axis, Target, pAarm, tLazyText(IdentifyProblem), miss);
  IdentifyProblem = std::move(miss);
  return problem;
}

bool AttachRotatePart(const tPivotAxis& Axis, const tRotateTarget& Target, t3Dpart& pAarm,
                      const tLazyText& Description, std::string& Miss) {
  RotationTrace.TraceARPnow =
      DisplayOptions.TraceARP && Description.Text().find("Anti-Roll Bar") != std::string::npos;
  // The state is built from its first values rather than cleared and then written: an
  // attachment runs for every member at every pass.
  const t3Dpoint P0 = PointOf(pAarm, 0), P1 = PointOf(pAarm, 1), P2 = PointOf(pAarm, 2);
  const t3Dpoint A = CheckedPoint(Axis.Part, Axis.N1, Axis.ID1, "AttachRotatePart n1");
  const t3Dpoint C = CheckedPoint(Axis.Part, Axis.N2, Axis.ID2, "AttachRotatePart n2");
  const t3Dpoint B = Target.N3 >= 0 ? CheckedPoint(Target.Part, Target.N3, Target.ID3, "AttachRotatePart n3") : P2;
  const t3Dpoint E = Target.N4 >= 0 ? CheckedPoint(Target.Part, Target.N4, Target.ID4, "AttachRotatePart n4")
                                    : t3Dpoint{};
  tARPstate s{.pChassis = &Axis.Part,
              .pUpright = &Target.Part,
              .pAarm = &pAarm,
              .n1 = Axis.N1,
              .n2 = Axis.N2,
              .n3 = Target.N3,
              .n4 = Target.N4,
              .ID1 = Axis.ID1,
              .ID2 = Axis.ID2,
              .ID3 = Target.ID3,
              .ID4 = Target.ID4,
              .Length = Target.Length,
              .Description = &Description,
              .Apoint = A,
              .Cpoint = C,
              .Bpoint = B,
              .Goal2 = B,
              .Epoint = E,
              .P0 = P0,
              .P1 = P1,
              .P2 = P2,
              .One = {},
              .Two = {}};
  if (RotationTrace.TraceARPnow) TraceEntry(s);

  // The part's own frame and its points in it come back unchanged from its design place.
  tOwnFrameMemo::tEntry& own = OwnFrames.Lookup(s.P0, s.P1);
  s.MaxDim = own.MaxDim();
  s.MinDim = own.MinDim();
  s.AlphaA = own.Alpha();
  s.BetaA = own.Beta();
  // Every point is turned by the same angles: their sines and cosines are taken once.
  const tAxisFrame onto = OwnFrames.Onto(s.Cpoint - s.Apoint, s.MaxDim, s.MinDim, s.Alpha, s.Beta);
  if (RotationTrace.TraceARPnow)
    platform::ShowMessage("O_3body  MaxDim=" + Int(s.MaxDim) + "  MinDim=" + Int(s.MinDim));
  s.One = own.Framed(2, s.P2);
  s.Two = onto.ToFrame(s.Bpoint - s.Apoint);
  if (s.n4 >= 0) SolveRod(s, onto);

  DetermineAngleFrom(s.MaxDim, s.MinDim, s.One, own.AngleOf(s.One), s.Two, s.GammaAdj, s.GammaRaw);
  s.Gamma = s.GammaAdj;
  // The measured turn is known only modulo 180 degrees: a turn that was not folded can
  // be half a revolution out too (a turn of 140 degrees measures as -40), so point 2
  // is tried on its goal whenever the search has not been asked already.
  // The turn tried is the one most often taken: its sine and cosine serve the points too.
  std::optional<tTurn> tried;
  if (s.GammaAdj == s.GammaRaw) tried.emplace(s.GammaAdj);
  if (!tried || !(Distance(onto.ToGlobal(s.One, *tried) + s.Apoint, s.Goal2) <= kTurnReaches)) {
    double chosen = 0.0;
    std::int32_t code = -1;
    if (SelectGammaSolution(s, chosen, code)) s.Gamma = chosen;
  }
  if (RotationTrace.TraceARPnow) {
    platform::ShowMessage(
        platform::Lines({"O_3body  AttachRotatePart with MaxDim=" + Int(s.MaxDim) + "  MinDim=" + Int(s.MinDim),
                         "Gamma is " + R10(s.Gamma) + "  " + R10(s.Gamma * kDegrees)}));
  }

  const bool sameTurn = std::bit_cast<std::uint64_t>(s.Gamma) == std::bit_cast<std::uint64_t>(s.GammaAdj);
  const tTurn gamma = tried && sameTurn ? *tried : tTurn(s.Gamma);
  std::string lastError;
  // What a placed point shows: its trace, and its report when it missed its goal.
  const auto show = [&](std::int32_t n, const t3Dpoint& before, const t3Dpoint& placed, const t3Dpoint& goal,
                        double error) {
    if (RotationTrace.TraceARPnow) {
      platform::ShowMessage(
          platform::Lines({"O_3body ARP: verification process in AttachRotatePart:  " + pAarm.GetPartName(),
                           "Error is " + R10(error), PointLines(s, n, placed, goal)}));
    }
    // A point that is not a number has missed its goal as surely as a distant one.
    if (!(std::fabs(error) <= kPlacedTolerance) || s.RootProblem) {
      s.Problem = true;
      lastError = CutText(FixedPointText(error, 8, 5), 8);
      ReportFailedPoint(s, n, error, before, placed, goal, lastError);
    }
  };
  const bool traced = RotationTrace.TraceARPnow;
  // The frame's layout is chosen once for all the points it turns.
  onto.WithLayout([&](auto kind) {
    for (std::int32_t n = 0; n <= pAarm.GetNumberPoints(); ++n) {
      const t3Dpoint before = PointOf(pAarm, n);
      const t3Dpoint placed = onto.template ToGlobalAs<kind>(own.Framed(n, before), gamma) + s.Apoint;
      pAarm.ChangeLocalPoint(n, placed.X, placed.Y, placed.Z);
      const t3Dpoint& goal = n == 0 ? s.Apoint : n == 1 ? s.Cpoint : n == 2 ? s.Bpoint : placed;
      // A further point is its own goal: 0 for a number, measured only when it is not one.
      const double error = n <= 2 || !IsFinitePoint(placed) ? Distance(placed, goal) : 0.0;
      if (traced || !(std::fabs(error) <= kPlacedTolerance) || s.RootProblem) show(n, before, placed, goal, error);
    }
  });
  Miss = std::move(lastError);
  return s.Problem;
}
