#include "mainwindow/compute/spring_derivatives.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

constexpr int kSpringRight = 17, kSpringLeft = 18;
constexpr int kBase = 0, kRideDown = 1, kRollUp = 2;
// Below this determinant the two springs do not tell ride from roll.
constexpr double kSmallestDeterminant = 1e-5;

}  // namespace

tSpringDerivatives GEOderivative() {
  tSpringDerivatives s;
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1) return s;
  // The derivative runs are solved for the files shown: read the one the user works on
  // when it is shown, else the first shown (a hidden file holds no runs to read).
  int n = st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles && FileShown(st.nGeoFeature) ? st.nGeoFeature : 0;
  for (int p = 1; n == 0 && p <= st.nGeoFiles; ++p)
    if (FileShown(p)) n = p;
  if (n == 0) n = 1;
  TSuspensionGeometryRecord& g = st.GeoFile(n).Geometry();
  if (!g.tResults) return s;
  tRealDataArray& results = *g.tResults;
  s.R0 = results.GetVectorValue(kBase, kSpringRight);
  s.L0 = results.GetVectorValue(kBase, kSpringLeft);
  s.R1 = results.GetVectorValue(kRideDown, kSpringRight);
  s.L1 = results.GetVectorValue(kRideDown, kSpringLeft);
  s.R2 = results.GetVectorValue(kRollUp, kSpringRight);
  s.L2 = results.GetVectorValue(kRollUp, kSpringLeft);
  // The whole report of the run is one box.
  std::vector<std::string> report;
  if (g.HaveRideAndRoll) {
    report.push_back("Ride_Right is " + R10(g.C11) + " Ride_Left is " + R10(g.C12));
    report.push_back("Roll_Right is " + R10(g.C21) + " Roll_Left is " + R10(g.C22));
  } else {
    report.push_back("The spring rates in ride and roll are not known for this file.");
  }
  // The ride step was -1 and the roll step +1.
  s.a = s.R0 - s.R1;
  s.c = s.L0 - s.L1;
  s.b = s.R2 - s.R0;
  s.d = s.L2 - s.L0;
  const double det = s.a * s.d - s.b * s.c;
  s.Inverted = std::fabs(det) > kSmallestDeterminant;
  if (s.Inverted) {
    s.RideR = s.d / det;
    s.RideL = -s.b / det;
    s.RollR = -s.c / det;
    s.RollL = s.a / det;
  } else {
    report.push_back("RazOvuva ERROR DoDerivative can not invert matrix.");
  }
  report.push_back("Spring length changes per unit of ride and per degree of roll:");
  report.push_back("RightZero=" + R10(s.R0) + " RightRide=" + R10(s.R1) + " RightRoll=" + R10(s.R2));
  report.push_back("LeftZero=" + R10(s.L0) + " LeftRide=" + R10(s.L1) + " LeftRoll=" + R10(s.L2));
  report.push_back("a=" + R10(s.a) + " b=" + R10(s.b) + " c=" + R10(s.c) + " d=" + R10(s.d));
  report.push_back("RideR is " + R10(s.RideR) + " RideL is " + R10(s.RideL));
  report.push_back("RollR is " + R10(s.RollR) + " RollL is " + R10(s.RollL));
  platform::ShowMessage(platform::Lines(report));
  return s;
}
