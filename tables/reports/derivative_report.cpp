// The derivative analysis (option 1 of the fundamental analysis form): the ride
// derivatives of the last two positions turned into front-view instant centres and
// side-view swing arms, against what the solver stored.

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "tables/reports/fundamental_reports.h"
#include "tables/reports/report_reading.h"
#include "tables/reports/two_positions.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// One side's inputs, so that FrontView and SideView run the same code for both; Right only decides
// the sign of the lateral distances. The variable numbers and the entry have no defaults and must
// be given.
struct tSideInputs {
  bool Right = true;
  int Camber, Scrub, Caster, HubForeAft, IcLength;  // result variables
  int Entry;                                        // the side's values-store entry
  double TireDiameter;
  t3Dpoint Contact;
};

// The change of a result over the ride step; the mark when either position has none.
double Derivative(const tTwoPositions& two, int variable) {
  // Both readings are tested before the subtraction, so a mark never enters the quotient as a
  // measured value. The division relies on the caller having checked PureRideStep.
  const double latest = two.Latest(variable), before = two.Before(variable);
  if (IsNoValue(latest) || IsNoValue(before)) return kNoReportValue;
  return (latest - before) / two.RideStep();
}

// A derivative that turns into an arm: one of the mark, or too small, has none.
bool Turns(double derivative) { return !IsNoValue(derivative) && std::fabs(derivative) > 0.001; }

// The length is a divisor, so callers come here only with a magnitude above 0.001. A height of 5
// over a length of 100 gives the ratio 0.05 and an angle of 2.86 degrees.
void WriteIncline(double height, double length, double underCg, std::vector<std::string>& lines) {
  const double ratio = height / length;
  lines.push_back("           elevation / distance =" + ResultText10(ratio) + "  " + ResultText10(std::atan(ratio) * kDegrees) +
                  " degrees.");
  lines.push_back("           Height under CG is    " + ResultText10(underCg));
  lines.push_back("");
}

// The front-view block of a side; the calculated instant centre when the side gives one.
// A side whose corner did not close at either position shows N/A for every figure.
std::optional<std::array<double, 2>> FrontView(const TSuspensionGeometryRecord& file, const tTwoPositions& two,
                                               const tSideInputs& side, bool closed, std::vector<std::string>& lines) {
  const double dCamber = closed ? Derivative(two, side.Camber) : kNoReportValue;
  const double dScrub = closed ? Derivative(two, side.Scrub) : kNoReportValue;
  // A closed side with no usable camber change writes no lines and gives no centre, which also
  // drops the roll centre lines in DerivativeFile. A side that did not close goes on, so that its
  // N/A block still appears.
  if (closed && !Turns(dCamber)) return std::nullopt;
  // The camber change per unit of ride is the angle the arm turns through, so its cotangent is the
  // arm's length: 0.5 degrees per unit gives about 114.6. Turns has already ruled out a derivative
  // near zero, where the tangent would vanish.
  const double L = closed ? 1.0 / std::tan(dCamber / kDegrees) : kNoReportValue;
  lines.push_back("Calculated derivative Ride Camber" + ResultText10(dCamber, closed));
  lines.push_back("           length of IC arm is   " + ResultText10(L, closed) + " vs. " +
                  ResultText10(two.Latest(side.IcLength), closed));
  // With a scrub derivative of -0.05 and an arm of 114.6 the centre stands 5.73 high. A missing
  // scrub derivative marks only the height, not the arm length.
  const double H = !closed || IsNoValue(dScrub) ? kNoReportValue : -dScrub * L;
  lines.push_back("Calculated derivative Ride Scrub " + ResultText10(dScrub, closed));
  lines.push_back("           height of Ins.Cen is  " + ResultText10(H, closed));
  std::optional<std::array<double, 2>> centre;
  if (closed && !IsNoValue(H) && std::fabs(L) > 0.001) {
    // A scrub derivative above 1 in magnitude puts the centre nowhere in the wheel's plane.
    if (std::fabs(H) <= std::fabs(L)) {
      // The arm is the hypotenuse and H its rise, so the test above keeps the root real. L = 100
      // and H = 6 give a reach of 99.82: a right contact at Y = 30 puts the centre at -69.82, a
      // left one at -30 puts it at 69.82.
      const double reach = std::sqrt(L * L - H * H);
      centre = std::array{side.Right ? side.Contact.Y - reach : reach + side.Contact.Y, H};
    }
    const double cgY = SolvedPoint(file, 199).Y;
    // Positive on either side when the CG lies inboard of the contact. The last argument below is
    // the arm line's height at the CG by similar triangles: 30 across with H = 5.73 and L = 114.6
    // gives 1.5.
    const double across = side.Right ? side.Contact.Y - cgY : cgY - side.Contact.Y;
    WriteIncline(H, L, across * H / L, lines);
  }
  lines.push_back("           ----  comparisons  ---");
  lines.push_back("           Jacking CG height     " + ResultText10(FindModelValue(file, "Jack-CG", side.Entry).First, closed));
  lines.push_back("           Force-Based Roll Cntr " + ResultText10(FindModelValue(file, "F.A.P.", side.Entry).First, closed));
  lines.push_back("");
  return centre;
}

void SideView(const TSuspensionGeometryRecord& file, const tTwoPositions& two, const tSideInputs& side, bool closed,
              std::vector<std::string>& lines) {
  const double dCaster = closed ? Derivative(two, side.Caster) : kNoReportValue;
  const double dHubX = closed ? Derivative(two, side.HubForeAft) : kNoReportValue;
  if (closed && !Turns(dCaster)) return;
  const double Ls = closed ? 1.0 / std::tan(dCaster / kDegrees) : kNoReportValue;
  lines.push_back("Calculated derivative Ride Caster" + ResultText10(dCaster, closed));
  lines.push_back("           length of SVSA arm is " + ResultText10(Ls, closed));
  // The side view starts from the hub, half a tire diameter up, where the front view starts from
  // the ground: diameter 26, derivative 0.05 and an arm of 100 give 13 - 5 = 8.
  const double Hs = !closed || IsNoValue(dHubX) ? kNoReportValue : side.TireDiameter * 0.5 - dHubX * Ls;
  lines.push_back("Calculated derivative Ride Hub-X " + ResultText10(dHubX, closed));
  lines.push_back("           height of SVSA is     " + ResultText10(Hs, closed));
  if (closed && !IsNoValue(Hs) && std::fabs(Ls) > 0.001) {
    const double cgX = SolvedPoint(file, 199).X;
    WriteIncline(Hs, Ls, (side.Contact.X - cgX) * Hs / Ls, lines);
  }
  lines.push_back("           ----  comparisons  ---");
  lines.push_back("           Force-Based Pitch Cntr" + ResultText10(FindModelValue(file, "FAP-SV", side.Entry).First, closed));
  lines.push_back("");
  lines.push_back("Calculated derivative Hub center " + ResultText10(FindModelValue(file, "HubZ", side.Entry).Second, closed) +
                  "  for comparison with SAE definitions");
}

void DerivativeFile(int n, const TSuspensionGeometryRecord& file, std::vector<std::string>& lines) {
  lines.push_back(FileNumberLine(n, file));
  const tTwoPositions two = ReadTwoPositions(file, lines);
  // Without a pure ride step the derivatives have no meaning, so the file gets only its heading,
  // whatever ReadTwoPositions wrote and a blank line.
  if (two.PureRideStep) {
    const tGeoPoint& r = file.RightContactPoint;
    const tGeoPoint& l = file.LeftContactPoint;
    const tSideInputs right{true,
                            kCamberRight,
                            kScrubRight,
                            kCasterRight,
                            kHubForeAftRight,
                            kIcLengthRight,
                            1,
                            file.Tire_Diameter_Loaded,
                            {r.X, r.Y, r.Z, 13}};
    const tSideInputs left{false,
                           kCamberLeft,
                           kScrubLeft,
                           kCasterLeft,
                           kHubForeAftLeft,
                           kIcLengthLeft,
                           2,
                           file.Tire_Diameter_Unload,
                           {l.X, l.Y, l.Z, 113}};
    lines.push_back("");
    lines.push_back("Right side:");
    const bool rightClosed = SideClosed(two, true, &lines);
    const auto rightCentre = FrontView(file, two, right, rightClosed, lines);
    SideView(file, two, right, rightClosed, lines);
    lines.push_back("");
    lines.push_back("Left side:");
    const bool leftClosed = SideClosed(two, false, &lines);
    const auto leftCentre = FrontView(file, two, left, leftClosed, lines);
    SideView(file, two, left, leftClosed, lines);
    if (rightCentre && leftCentre) {
      double y = 0.0, z = 0.0;
      // Each line runs from a contact, taken at height 0, through that side's centre. Contacts at
      // 30 and -30 with centres at (-70, 6) and (70, 6) cross at Y = 0, height 1.8. Without a
      // crossing only the kinematic comparison is written.
      if (GeoMath::IntersectTwoLines(right.Contact.Y, 0.0, (*rightCentre)[0], (*rightCentre)[1], left.Contact.Y, 0.0,
                                     (*leftCentre)[0], (*leftCentre)[1], true, "VudEredE Calculated Roll Center", y,
                                     z)) {
        lines.push_back("");
        lines.push_back("Calculated Roll Center is at     " + ResultText10(y) + " and " + ResultText10(z));
      }
      const tModelValue kinematic = FindModelValue(file, "Roll Cen", 1);
      lines.push_back("");
      lines.push_back("Kinematic Roll Center is at      " + ResultText10(kinematic.First) + " and " + ResultText10(kinematic.Second));
    }
  }
  lines.push_back("");
}

}  // namespace

std::vector<std::string> DerivativeAnalysis(tReportFiles files) {
  std::vector<std::string> lines{
      "Derivative Analysis:", "", "This analysis of calculated derivatives permits the calculation of instant center.",
      "The User must perform consecutive calculations with a small change in Ride Height.", ""};
  for (std::size_t i = 0; i < files.size(); ++i) DerivativeFile(static_cast<int>(i) + 1, files[i], lines);
  return lines;
}
