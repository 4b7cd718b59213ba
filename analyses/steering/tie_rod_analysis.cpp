#include "analyses/steering/tie_rod_analysis.h"

#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace {

constexpr int kTwin = 100;
constexpr const char* kAsymmetricWarning =
    "WARNING  This is an Asymmetric suspension.\nYou may change the Right OR the Left side suspension.\n"
    "You may NOT change both Right and Left sides at the same time.\n \nTo change both sides: change one side and "
    "Accept that change.\nThen re-enter the form, change the other side and Accept that change.\n \n"
    "GeoTierodUnit  PerformAnalysis FirstWarning";

constexpr double kNotFound = -99.0;
constexpr const char* kNoInstantCentre =
    "The instant center of this side was not found at this position: the tie rod cannot be aimed at it.";
constexpr const char* kNoInstantAxis =
    "The side-view swing-arm center of this side was not found at this position: there is no instant axis to aim "
    "the tie rod at.";

t3Dpoint Mirrored(t3Dpoint p) {
  p.Y = -p.Y;
  return p;
}

// A design point where it stands: the record keeps a left point with its Y mirrored.
t3Dpoint Design(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.Points.at(static_cast<std::size_t>(n));
  const t3Dpoint point{p.X, p.Y, p.Z, n};
  return n >= kTwin && n < 2 * kTwin ? Mirrored(point) : point;
}

}  // namespace

void tTieRodAnalysis::Activate(const TSuspensionGeometryRecord& record) {
  record_ = record;
  warned_ = false;
  AimOption = kAimFrontView;
  Load(true);
}

int tTieRodAnalysis::InnerPoint(bool right) const { return (record_.DragLink_Type ? 55 : 9) + (right ? 0 : kTwin); }

void tTieRodAnalysis::Load(bool right) {
  const TSuspensionGeometryRecord& g = record_;
  if (!warned_ && g.Want_Asymmetric) {
    warned_ = true;
    platform::ShowMessage(kAsymmetricWarning, platform::MessageKind::Warning);
  }
  right_ = right;
  const int twin = right ? 0 : kTwin;
  P = {Design(g, 1 + twin), Design(g, 2 + twin), Design(g, 3 + twin),          Design(g, 4 + twin), Design(g, 5 + twin),
       Design(g, 6 + twin), Design(g, 8 + twin), Design(g, InnerPoint(right)), Design(g, 13 + twin)};
  // The centres of the solved side, where the solver found them: a corner that did not
  // close has none, and parallel arms put a centre at no finite place.
  const auto corner = tSolvedPosition(g).Corner(right);
  const auto ic = corner ? corner->FrontViewCentre() : std::nullopt;
  const auto sv = corner ? corner->SideViewCentre() : std::nullopt;
  ICFound = ic.has_value(), SVFound = sv.has_value();
  IC = ic ? t3Dpoint{P.Cp.X, ic->Y, ic->Z, 0} : t3Dpoint{kNotFound, kNotFound, kNotFound, 0};
  SV = sv ? t3Dpoint{sv->X, P.Cp.Y, sv->Z, 0} : t3Dpoint{kNotFound, kNotFound, kNotFound, 0};
  // The tire is drawn upright where the side's camber and toe are not known.
  Camber = corner ? corner->Result(right ? 3 : 4).value_or(0.0) : 0.0;
  Toe = corner ? corner->Result(right ? 5 : 6).value_or(0.0) : 0.0;
  TireDiameter = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  RimWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  // The proposals: each end on the line from the other one through the instant centre.
  double slope1 = 0.0, slope2 = 0.0;
  AlignedS = P.S, AlignedT = P.T;
  if (!ICFound) {
    AlignedS = AlignedT = IC;
    Changed = false;
    return;
  }
  GeoMath::LineIntersectPlane(P.T.Y, P.T.X, P.T.Z, IC.Y, IC.X, IC.Z, P.S.Y, false, "", AlignedS.X, AlignedS.Z, slope1,
                              slope2);
  GeoMath::LineIntersectPlane(P.S.Y, P.S.X, P.S.Z, IC.Y, IC.X, IC.Z, P.T.Y, false, "", AlignedT.X, AlignedT.Z, slope1,
                              slope2);
  Changed = false;
}

std::string tTieRodAnalysis::SideLabel() const {
  if (!record_.Want_Asymmetric) return "Both sides";
  return right_ ? "Right side" : "Left side";
}

double tTieRodAnalysis::Length() const { return GeoMath::PointDistance(P.S, P.T); }

void tTieRodAnalysis::SetPoint(bool outer, double t3Dpoint::*coordinate, double value) {
  // Through a named reference: GCC 12 writes "(c ? a : b).*m = v" into a temporary.
  t3Dpoint& point = outer ? P.S : P.T;
  point.*coordinate = value;
  Changed = true;
}

bool tTieRodAnalysis::Align(bool outer) {
  // Nothing is aimed at a centre the solver did not find.
  if (!ICFound || (AimOption == kAimAxis && !SVFound)) {
    platform::ShowMessage(!ICFound ? kNoInstantCentre : kNoInstantAxis);
    return false;
  }
  t3Dpoint& moved = outer ? P.S : P.T;
  const t3Dpoint& other = outer ? P.T : P.S;
  // The height on the front-view line from the other end through a point, at the moved
  // end's lateral place; nothing when that line stands upright.
  const auto heightOnLine = [&](const t3Dpoint& through, double& z) {
    z = GeoMath::InterpolateLinear(other.Y, other.Z, through.Y, through.Z, moved.Y);
    return other.Y != through.Y;
  };
  bool moves = false;
  double z = moved.Z, x = moved.X;
  switch (AimOption) {
    case kAimFrontView: moves = heightOnLine(IC, z); break;
    case kAimAbsolute: {
      double slope1 = 0.0, slope2 = 0.0;
      moves = GeoMath::LineIntersectPlane(other.Y, other.X, other.Z, IC.Y, IC.X, IC.Z, moved.Y, false,
                                          outer ? "GeoTierod AlignSS" : "GeoTierod AlignTT", x, z, slope1, slope2);
      break;
    }
    case kAimAxis: {
      if (GeoMath::PointDistance(P.S, P.T) <= 1e-9) break;
      t3Dpoint Q, onTieRod;
      GeoMath::MinimumDistanceBetweenLines(IC, SV, P.S, P.T, Q, onTieRod);
      moves = IsFinitePoint(Q) && heightOnLine(Q, z);
      break;
    }
    default: break;
  }
  if (!moves || !std::isfinite(x) || !std::isfinite(z)) {
    platform::ShowMessage(std::string("GeoTierod  The ") + (outer ? "outer" : "inner") +
                          " point can not be aligned: its line to the aim stands upright in the front view.");
    return false;
  }
  moved.X = x, moved.Z = z;
  Changed = true;
  return true;
}

bool tTieRodAnalysis::SetLength(bool outer, double length) {
  const double l = Length();
  if (!(l > 1e-9) || !std::isfinite(length)) return false;
  t3Dpoint& moved = outer ? P.S : P.T;
  const t3Dpoint& kept = outer ? P.T : P.S;
  const double k = length / l;
  moved = {kept.X + (moved.X - kept.X) * k, kept.Y + (moved.Y - kept.Y) * k, kept.Z + (moved.Z - kept.Z) * k, moved.ID};
  Changed = true;
  return true;
}

std::vector<std::string> tTieRodAnalysis::DaxReport() const {
  if (!ICFound || !SVFound) return {"GeoTierodUnit Dax Analysis\n" + std::string(kNoInstantAxis)};
  t3Dpoint foot, Bf, I, J;
  const double lower = GeoMath::PointToLineDistance(IC, SV, P.B, Bf);
  const double upper = GeoMath::PointToLineDistance(IC, SV, P.E, foot);
  const double SS = GeoMath::PointToLineDistance(IC, SV, P.S, foot);
  const double TT = GeoMath::PointToLineDistance(IC, SV, P.T, foot);
  const double intersect = GeoMath::MinimumDistanceBetweenLines(P.B, Bf, P.A, P.C, I, J);
  const std::string length = "GeoTierodUnit Dax Analysis\nTierod length" + R10(Length()) + "\n";
  return {length + "Lower Perp   " + R10(lower) + "\nUpper Perp   " + R10(upper) + "\nLower ArmLng " +
              R10(GeoMath::PointDistance(P.B, J)) + "\nLower I " + VectorToText10(I) + "\nLower J " +
              VectorToText10(J) + "\nLowerIntersect" + R10(intersect),
          length + "LengthSS     " + R10(SS) + "\nLengthTT     " + R10(TT) + "\nLngSS-LngTT  " + R10(SS - TT)};
}

void tTieRodAnalysis::WriteBack(TSuspensionGeometryRecord& record) const {
  const auto store = [&record](int n, const t3Dpoint& p) {
    // The record keeps a left point mirrored onto the right.
    const t3Dpoint kept = n >= kTwin ? Mirrored(p) : p;
    record.Points.at(static_cast<std::size_t>(n)) = {kept.X, kept.Y, kept.Z};
  };
  const int twin = right_ ? 0 : kTwin;
  store(8 + twin, P.S);
  store(InnerPoint(right_), P.T);
  if (right_ && !record.Want_Asymmetric) {
    // A symmetric file keeps its twins equal: both sides take the same points.
    store(8 + kTwin, Mirrored(P.S));
    store(InnerPoint(false), Mirrored(P.T));
  }
}
