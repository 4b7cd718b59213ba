/*
 * Measures a rocking bar and its pivot axis from the design points, then finds the bar's two ends
 * again for each trial sideways movement. InitialWattsLocation fills the thread's WattsLinkage and
 * ComputeWattsLocation only reads it, so the measuring must come first on the same thread. The
 * right end is searched by tBarSearch at a fixed Y, and the left end follows from it by proportion
 * through the centre on the axis.
 */
#include "suspension/watts_location.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "suspension/rear_axle_notices.h"

// Until a thread has measured a design its axis code is 0, and ComputeWattsLocation then hands
// back the places it was given.
thread_local tWattsLinkage WattsLinkage;

namespace {

// The variable exists for its initializer, which registers the reset. The lambda clears the copy
// of whichever thread runs it, not those of other threads.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { WattsLinkage.Reset(); });

enum : int { kAxisP = 29, kAxisQ = 30, kBarRight = 31, kLinkRight = 32, kBarLeft = 75, kLinkLeft = 76 };

// kSettled bounds three things: the length error that ends the search, the smallest change of the
// coordinate worth a slope, and the smallest slope to divide by.
constexpr double kSettled = 1e-8, kFirstStep = 0.1, kLargestStep = 100.0;
constexpr int kTrials = 10;
constexpr double kCentreOffAxis = 0.001, kBarLengthSlack = 0.01, kOtherCandidate = 0.001;

t3Dpoint Design(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

t3Dpoint Along(double fraction, const t3Dpoint& P, const t3Dpoint& Q) {
  return {fraction * P.X + (1.0 - fraction) * Q.X, fraction * P.Y + (1.0 - fraction) * Q.Y,
          fraction * P.Z + (1.0 - fraction) * Q.Z, -1};
}

// C + (C - M) * ratio.
t3Dpoint Opposite(const t3Dpoint& C, const t3Dpoint& M, double ratio) {
  // With C.Z = 10 and M.Z = 13, a ratio of 1 gives Z = 7 and a ratio of -0.5 gives 11.5, on M's
  // own side.
  return {C.X + (C.X - M.X) * ratio, C.Y + (C.Y - M.Y) * ratio, C.Z + (C.Z - M.Z) * ratio, -1};
}

// The secant on one coordinate of the right end (X for an axis along X, Z along Z); the
// other comes from the distance to P.
class tBarSearch {
public:
  tBarSearch(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& start, double move, tRearAxleNotices& notices)
      : P_(P), Q_(Q), move_(move), notices_(notices) {
    const tWattsLinkage& w = WattsLinkage;
    code_ = w.WattsMajorAxis;
    alongX_ = code_ == 1 || code_ == -1;
    sign_ = code_ > 0 ? 1.0 : -1.0;
    M_ = start;
    M_.Y = start.Y + move;
    value_ = alongX_ ? start.X : start.Z;
  }

  t3Dpoint Run() {
    // Trial 0 measures at the start and trial 1 a small step away, which gives the secant its two
    // samples from trial 2 on. After ten trials the last place is returned even if unsettled.
    for (int trial = 0; trial < kTrials; ++trial) {
      if (trial == 1) {
        keep();
        value_ += kFirstStep;
      } else if (trial >= 2) {
        Step();
      }
      Place(trial);
      difference_ = Distance(M_, Q_) - WattsLinkage.RightEndToQ;
      if (std::fabs(difference_) < kSettled) break;
    }
    return M_;
  }

private:
  void keep() { previousValue_ = value_, previousDifference_ = difference_; }

  void Step() {
    if (std::fabs(value_ - previousValue_) > kSettled) {
      // Differences of 0.05 at 10.0 and 0.04 at 10.1 give a slope of -0.1 and a step of 0.4, so
      // the next trial is at 10.5. The slope must be taken before keep() overwrites the older
      // sample.
      slope_ = (difference_ - previousDifference_) / (value_ - previousValue_);
      keep();
      if (std::fabs(slope_) > kSettled) {
        const double step = -difference_ / slope_;
        value_ += alongX_ ? std::clamp(step, -kLargestStep, kLargestStep) : step;
        return;
      }
    }
    if (alongX_) value_ += kFirstStep;
  }

  // The other coordinate at the distance WattsDistMP1 from P.
  void Place(int trial) {
    const double r = WattsLinkage.WattsDistMP1;
    const double across = value_ - (alongX_ ? P_.X : P_.Z);
    // What is left of r squared after the two known offsets: with r = 5, across = 3 and no Y
    // offset it is 16, so the other coordinate lies 4 from P's, on the side given by sign_. A
    // negative value means no point lies at that distance; the coordinate is then 0 and the search
    // goes on.
    const double root = r * r - across * across - (M_.Y - P_.Y) * (M_.Y - P_.Y);
    double other = 0.0;
    if (root >= 0.0) {
      other = (alongX_ ? P_.Z : P_.X) + sign_ * std::sqrt(root);
    } else {
      notices_.Meet(tRearAxleNotice::WattsOutOfReach, [&] { return RootText(trial, root); });
    }
    if (alongX_) {
      M_.X = value_, M_.Z = other;
    } else {
      M_.Z = value_, M_.X = other;
    }
  }

  std::string RootText(int trial, double root) const {
    std::vector<std::string> lines = {"O_RivUze  ComputeWattsLocation  error1 Root=" + RealToText10(root),
                                      "WattsMajorAxis " + std::to_string(code_)};
    if (alongX_) {
      // Place runs before the trial's new difference is taken, so the difference shown belongs to
      // the trial before.
      lines.push_back("Kase " + std::to_string(trial) + "  Valu=" + RealToText15(value_) +
                      "  Diff=" + RealToText15(difference_));
      lines.push_back("Previous  ValuP" + RealToText15(previousValue_) + "  DiffP" +
                      RealToText15(previousDifference_));
      lines.push_back("Slope" + RealToText15(slope_));
    }
    lines.push_back("Move " + RealToText15(move_));
    lines.push_back("WattsDistMP1 " + RealToText15(WattsLinkage.WattsDistMP1));
    lines.push_back("point P " + VectorToText10(P_));
    lines.push_back("point M " + VectorToText10(M_));
    return platform::Lines(lines);
  }

  t3Dpoint P_, Q_, M_;
  double move_;
  tRearAxleNotices& notices_;
  int code_ = 0;
  bool alongX_ = true;
  double sign_ = 1.0;
  double value_ = 0.0, difference_ = 0.0, previousValue_ = 0.0, previousDifference_ = 0.0, slope_ = 0.0;
};

}  // namespace

void InitialWattsLocation(const TSuspensionGeometryRecord& Geo) {
  tWattsLinkage& w = WattsLinkage;
  const t3Dpoint P = Design(Geo, kAxisP), Q = Design(Geo, kAxisQ);
  const t3Dpoint M = Design(Geo, kBarRight), N = Design(Geo, kBarLeft);
  w.RightLinkLength = Distance(M, Design(Geo, kLinkRight));
  w.LeftLinkLength = Distance(N, Design(Geo, kLinkLeft));
  w.WattsDistMP1 = Distance(M, P);
  w.RightEndToQ = Distance(M, Q);
  w.LeftEndToP = Distance(N, P);
  w.LeftEndToQ = Distance(N, Q);
  w.BarLength = Distance(M, N);

  t3Dpoint C, onBar;
  w.CentreDistance = GeoMath::MinimumDistanceBetweenLines(GeoMath::kJig, P, Q, M, N, C, onBar);
  const double toRight = Distance(C, M);
  w.LeverRatio = toRight > 0.0 ? Distance(C, N) / toRight : 0.0;
  // Both ends above C, or both below it, lie on one side of it; the negative ratio makes Opposite
  // put the left end on M's side.
  if ((M.Z > C.Z && N.Z > C.Z) || (M.Z < C.Z && N.Z < C.Z)) w.LeverRatio = -w.LeverRatio;

  const double spanX = std::fabs(P.X - Q.X), spanY = std::fabs(P.Y - Q.Y), spanZ = std::fabs(P.Z - Q.Z);
  w.WattsMajorAxis = 0;
  // The comparisons are strict, so a tie such as spans of 5, 5 and 1 leaves the code at 0. A
  // winning span is also above zero, which the division for CentreFraction needs.
  if (spanX > spanY && spanX > spanZ) {
    w.WattsMajorAxis = M.Z > N.Z ? 1 : -1;
    w.CentreFraction = (C.X - Q.X) / (P.X - Q.X);
  } else if (spanY > spanX && spanY > spanZ) {
    w.WattsMajorAxis = 2;
  } else if (spanZ > spanX && spanZ > spanY) {
    w.WattsMajorAxis = M.X > N.X ? 3 : -3;
    w.CentreFraction = (C.Z - Q.Z) / (P.Z - Q.Z);
  }
  if (w.WattsMajorAxis == 0 || w.WattsMajorAxis == 2 || w.CentreDistance > kCentreOffAxis) {
    RearAxleNotices.Meet(tRearAxleNotice::WattsNotSymmetrical, [&] {
      return platform::Lines({"ERROR: Watts Link is not symmetrical - you must use Ctrl-W for results.",
                              "O_RivUze  InitialWattsLocation  MinD=" + RealToText15(w.CentreDistance),
                              "P-lengths " + RealToText10(w.WattsDistMP1) + "  " + RealToText10(w.LeftEndToP),
                              "Q-lengths " + RealToText10(w.RightEndToQ) + "  " + RealToText10(w.LeftEndToQ),
                              "Major axis " + std::to_string(w.WattsMajorAxis)});
    });
  }
}

tWattsBarEnds ComputeWattsLocation(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& start, const t3Dpoint& left,
                                   double move, tRearAxleNotices& notices) {
  const tWattsLinkage& w = WattsLinkage;
  const int code = w.WattsMajorAxis;
  // Codes 0 and 2 have no CentreFraction measured for them, so they must leave before it is used.
  if (code != 1 && code != -1 && code != 3 && code != -3) {
    notices.Meet(tRearAxleNotice::WattsAxisUnusable, [&] {
      return platform::Lines({"O_RivUze  ComputeWattsLocation  ERROR", "WattsMajorAxis is " + std::to_string(code)});
    });
    return {start, left};
  }
  const t3Dpoint M = tBarSearch(P, Q, start, move, notices).Run();
  const t3Dpoint C = Along(w.CentreFraction, P, Q);
  t3Dpoint N = Opposite(C, M, w.LeverRatio);
  if (code == 1 || code == -1) {
    // The lever ratio's sign may put the left end on the wrong side of the centre.
    const t3Dpoint other = Opposite(C, M, -w.LeverRatio);
    // The swap needs both tests to pass. With a design length of 4.5 and M at 3 from C, a ratio of
    // -0.5 gives a bar of 1.5, while the opposite candidate gives 4.5 and is taken.
    if (std::fabs(Distance(M, N) - w.BarLength) > kBarLengthSlack &&
        std::fabs(Distance(M, other) - w.BarLength) < kOtherCandidate)
      N = other;
  }
  return {M, N};
}
