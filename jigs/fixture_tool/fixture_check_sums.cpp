// The upright is moved as a rigid body: its hub centre, hub extension and three joints keep
// their ten distances whether taken from the car as loaded, from the fixture values or from
// the current solve. The check sums compare those distances between two of the three.

#include <array>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/fixture_tool/fixture_tool.h"
#include "platform/messages.h"

namespace {

constexpr double kCheckTolerance = 0.001;
constexpr const char* kAltered = "The Original data has been altered.\r\nThe check sums will not match.";

struct tCheckSet {
  std::array<t3Dpoint, 5> P{};  // H, K, B, E, S
  std::string Label;
};

tCheckSet FromUpright(const tFixtureUprightSet& u, const char* label) { return {{u.H, u.K, u.B, u.E, u.S}, label}; }

// The steering angle of a hub axis over a divisor, degrees; -99 where the sine would be
// out of range.
double SteerAngle(double dx, double length) {
  if (length <= 0.0 || std::fabs(dx) > length) return -99.0;
  return -std::asin(dx / length) * 180.0 / std::numbers::pi;
}

}  // namespace

bool tFixtureTool::CheckSum(int varibA, int varibB, bool showResult) const {
  const auto set = [&](int code, const char* which, bool allowCurrent) {
    if (code == 0) {
      if (showResult && !OriginalDataValid) platform::ShowMessage(kAltered);
      return FromUpright(OriginalSet, "Original");
    }
    if (code == 1) {
      // The fixture frame has Y along the spindle, the hub centre at its origin.
      const auto& fix = Geometry.FIXcoords[SideX];
      const double hubY = Spacer - Offset;
      const auto at = [](const tGeoPoint& p) { return t3Dpoint{p.X, p.Y, p.Z, 0}; };
      return tCheckSet{{t3Dpoint{0.0, hubY, 0.0, 0}, t3Dpoint{0.0, hubY + 5.0, 0.0, 0}, at(fix[2]), at(fix[1]),
                        at(fix[3])},
                       "Fixture"};
    }
    if (code == 2 && allowCurrent) return FromUpright(CurrentSet, "Vemo");
    platform::ShowMessage(std::string("GeoFixture  CheckSum  ") + which + " " + std::to_string(code) + " undefined");
    return tCheckSet{};
  };
  const tCheckSet a = set(varibA, "VaribA", false);
  const tCheckSet b = set(varibB, "VaribB", true);
  if (!OriginalDataValid && (varibA == 0 || varibB == 0)) return true;
  int errors = 0;
  std::string report;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      if (i == j) continue;
      const auto& A = a.P, &B = b.P;
      const double dA = GeoMath::PointDistance(A[i], A[j]), dB = GeoMath::PointDistance(B[i], B[j]);
      if (std::fabs(dA - dB) <= kCheckTolerance) continue;
      ++errors;
      if (!showResult) continue;
      // Every differing pair goes into one message of the check.
      if (!report.empty()) report += "\r\n\r\n";
      report += "Error in check sum " + std::to_string(i) + " " + std::to_string(j) + "\r\nVarA" +
                VectorToText10(A[i]) + RealToText10(dA) + "\r\n" + VectorToText10(A[j]) + "\r\nVarB" +
                VectorToText10(B[i]) + RealToText10(dB) + "\r\n" + VectorToText10(B[j]) + RealToText10(dA - dB);
    }
  if (showResult) {
    if (errors > 0)
      platform::ShowMessage(report);
    else
      platform::ShowMessage("No errors: All check sums agree\r\nVarA " + std::to_string(varibA) + " " + a.Label +
                            "\r\nVarB " + std::to_string(varibB) + " " + b.Label);
  }
  return errors == 0;
}

void tFixtureTool::UpdateCheckPanel() {
  bool bad = false;
  if (OriginalDataValid && (!CheckSum(0, 1, false) || !CheckSum(0, 2, false))) bad = true;
  if (!CheckSum(1, 2, false)) bad = true;
  SetCheckDudi(bad);
}

void tFixtureTool::CheckAllSums() const {
  CheckSum(0, 1, true);
  CheckSum(1, 2, true);
  CheckSum(0, 2, true);
}

void tFixtureTool::ShowHubPoints() const {
  platform::ShowMessage("Hub center and extension:\r\nOrig Hub" + VectorToText15(OriginalSet.H) + "\r\nOrig Ext" +
                        VectorToText15(OriginalSet.K) + "\r\nDyn. Hub" + VectorToText15(CurrentSet.H) +
                        "\r\nDyn. Ext" + VectorToText15(CurrentSet.K));
}

std::array<double, 2> tFixtureTool::SteerAngles(const tFixtureUprightSet& set) const {
  const double dx = set.K.X - set.H.X;
  const double planar = std::hypot(dx, set.K.Y - set.H.Y);
  return {SteerAngle(dx, HubAxisLength), SteerAngle(dx, planar)};
}

void tFixtureTool::ShowSteerCalculation() const {
  // The original and the current hub axis in one message.
  std::string text;
  const struct {
    const char* heading;
    const tFixtureUprightSet& set;
  } sets[] = {{"Original Steering calculation", OriginalSet}, {"Dynamic Steering calculation", CurrentSet}};
  for (const auto& [heading, set] : sets) {
    const auto angles = SteerAngles(set);
    const double planar = std::hypot(set.K.X - set.H.X, set.K.Y - set.H.Y);
    if (!text.empty()) text += "\r\n\r\n";
    text += std::string(heading) + "\r\nDyn. Hub" + VectorToText15(set.H) + "\r\nDyn. Ext" + VectorToText15(set.K) +
            "\r\nOld calc" + RealToText15(angles[0]) + RealToText15(HubAxisLength) + "\r\nNew calc" +
            RealToText15(angles[1]) + RealToText15(planar) + "\r\nUseNewSteer is " + (UseNewSteer ? "TRUE" : "false");
  }
  platform::ShowMessage(text);
}
