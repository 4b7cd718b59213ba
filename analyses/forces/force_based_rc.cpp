/*
 * Sets up the force options, builds the input of the chosen case, runs the file's member forces
 * and turns the resulting torques into heights. StoreForces has to come first, as it fixes the
 * side and copies the centre; DefineForceCase then fills defined_ and Comparison and calls
 * ComputeAndList. The input reaches the force run through the global DisplayOptions, and the
 * torques come back through the global MemberForceResults. Draw3dView repeats the run with the
 * input that stands in DisplayOptions at that moment.
 */
#include "analyses/forces/force_based_rc.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "core/formatting.h"

#include "core/geometry_math.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_access.h"
#include "suspension/member_force_results.h"

namespace {

constexpr int kCentreOfGravityPoint = 199;
constexpr int kHubCentrePoint = 10;
constexpr double kUnit = 1000.0;

t3Dpoint Contact(const TSuspensionGeometryRecord& g, bool left) {
  const tGeoPoint& p = left ? g.LeftContactPoint : g.RightContactPoint;
  return {p.X, p.Y, p.Z, 0};
}

double Sign() { return DisplayOptions.ShowForces_SAEunits ? -1.0 : 1.0; }

// The unit force from P2 towards P1 and its moments about G, times 1000.
std::array<double, 6> UnitCase(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& G) {
  // The moments come back as mz, mx, my, which is already the XY, YZ, ZX order Input needs after
  // its three forces.
  double ux, uy, uz, mz, mx, my;
  GeoMath::UnitVectorAndMoment(P1, P2, G, DisplayOptions.ShowForces_SAEunits, ux, uy, uz, mz, mx, my);
  return {kUnit * ux, kUnit * uy, kUnit * uz, kUnit * mz, kUnit * mx, kUnit * my};
}

// A result that is NaN or infinite becomes -99, the value the heights also start with.
double Usable(double v) { return std::isfinite(v) ? v : -99.0; }

}  // namespace

bool tForceBasedRollCentre::CanDo() const { return File && !File->Geometry().MultiLinkStrut_Type; }

void tForceBasedRollCentre::StoreForces() {
  // Saving has to precede the assignments below, because they overwrite the global options
  // directly.
  SaveShowForcesOptions();
  ProgramOptions.ShowForces_Sides = LeftSide ? 2 : 1;
  tDisplayOptions& d = DisplayOptions;
  d.ShowForces_Problem = 1;
  // The torques are taken about the analysis's centre on either side (the jacking problem
  // alone takes the left corner's about its contact point, where the jacking link has no
  // moment).
  d.ShowForces_UseCenter = true;
  d.ShowForces_Member.fill(false);
  d.ShowForces_Member[kForceUpright] = d.ShowForces_Member[kForceTruckarm] = true;
  d.ShowForces_Input = {0, kUnit, 0, 0, 0, 0};
  if (File) Centre = GetGeometryPoint(File->Geometry(), kCentreOfGravityPoint);
}

void tForceBasedRollCentre::RestoreOptions() const { RestoreShowForcesOptions(); }

void tForceBasedRollCentre::DefineForceCase() {
  if (!File) return;
  const TSuspensionGeometryRecord& g = File->Geometry();
  t3Dpoint P1 = Contact(g, LeftSide);
  const t3Dpoint& G = Centre;
  switch (Case) {
    case tForceCase::Lateral: {
      // P2 lies one unit from P1 towards -Y, so the direction from P2 to P1 runs purely along Y.
      defined_ = UnitCase(P1, {P1.X, P1.Y - 1.0, P1.Z, 0}, G);
      const t3Dpoint ic = GetGeometryPoint(g, LeftSide ? kLeftFrontViewCentre : kRightFrontViewCentre);
      // The comparison works in the Y-Z plane here, so the fore-aft coordinate of the centre is
      // zeroed; braking zeroes Y instead.
      Comparison = {.IC = {0, ic.Y, ic.Z, 0}, .CP = P1, .CG = G, .MidPoint = 0, .Longitudinal = false,
                    .Mirrored = !LeftSide};
      break;
    }
    case tForceCase::Braking: {
      // A solid axle is braked on its centre line.
      if (g.RearAxle_Type) P1.Y = 0.0;
      defined_ = UnitCase(P1, {P1.X - 1.0, P1.Y, P1.Z, 0}, G);
      const t3Dpoint ic = GetGeometryPoint(g, LeftSide ? kLeftSideViewCentre : kRightSideViewCentre);
      Comparison = {.IC = {ic.X, 0, ic.Z, 0}, .CP = P1, .CG = G, .MidPoint = 0.5 * g.Wheelbase,
                    .Longitudinal = true, .Mirrored = false};
      break;
    }
    case tForceCase::Acceleration: {
      // Drive acts at the hub; the right wheel stands for both.
      P1 = Contact(g, false);
      defined_ = UnitCase(P1, {P1.X - 1.0, P1.Y, P1.Z, 0}, G);
      // Dividing by kUnit turns the torque back into a length, so that the hub height can be
      // subtracted before scaling up again: 5000 with a hub at 12 gives 5 - 12 = -7, stored as
      // -7000.
      defined_[5] = kUnit * (defined_[5] / kUnit - GetGeometryPoint(g, kHubCentrePoint).Z);
      break;
    }
  }
  ComputeAndList();
}

void tForceBasedRollCentre::ComputeAndList() {
  // Without a file the listing ends up empty, while Input and both heights keep their last values.
  Listing.clear();
  if (!File) return;
  const TSuspensionGeometryRecord& g = File->Geometry();
  const int sides = ProgramOptions.ShowForces_Sides;
  const double sign = Sign();
  Input = defined_;
  // For a single side the input is stated afresh from that side's contact point and the present
  // Centre; defined_ serves only other side settings. The vertical arm is the whole of G.Z. With a
  // sign of 1, G.Z = 15 and G.X - C.X = 50, the lateral torques are 50000 in XY and -15000 in YZ.
  if (sides == 1 || sides == 2) {
    const t3Dpoint C = Contact(g, sides == 2);
    const t3Dpoint& G = Centre;
    if (Case == tForceCase::Lateral)
      Input = {0, kUnit, 0, sign * kUnit * (G.X - C.X), -sign * kUnit * G.Z, 0};
    else
      Input = {-kUnit * sign, 0, 0, sign * kUnit * (G.Y - C.Y), 0, -kUnit * G.Z};
  }
  // The input has to be in the options before RunForces, and the heights are read straight after
  // it, before another run can replace the member results.
  DisplayOptions.ShowForces_Input = Input;
  MemberForceResults.Reset();
  RunForces(nullptr);
  // The input force is 1000, so a torque times 0.001 is a height: with a sign of 1, a YZ torque of
  // -2500 gives 2.5.
  LatHeight = Usable(-sign * MemberForceResults.MemberTorqueYZ * 0.001);
  LongHeight = Usable(-MemberForceResults.MemberTorqueXZ * 0.001);
  // Centre is public and may have changed since DefineForceCase, so the comparison gets the
  // present one.
  Comparison.CG = Centre;
  Comparison.ForceHeight = Case == tForceCase::Lateral ? LatHeight : LongHeight;
}

void tForceBasedRollCentre::RunForces(platform::Canvas* canvas) {
  TSuspensionGeometryRecord& g = File->Geometry();
  DisplayOptions.ShowForces_Center = {Centre.X, Centre.Y, Centre.Z};
  // The force list is the analysis's own: the file keeps its listing.
  std::vector<std::string> list;
  // The first swap leaves the file's record with an empty list and parks its own here.
  // ShowSuspension has to run before the second swap, while the record still holds the new list.
  std::swap(g.tListForcces, list);
  File->ComputeForces(canvas);
  File->ComputeForcesFinish(canvas);
  if (!canvas) File->ShowSuspension(6, Listing);
  std::swap(g.tListForcces, list);
}

void tForceBasedRollCentre::Draw3dView(const std::array<double, 7>& view, platform::Canvas& canvas) {
  if (!File) return;
  TSuspensionGeometryRecord& g = File->Geometry();
  // The view is the analysis's own: the file keeps its view values.
  const auto keptView = g.View3D_Values;
  File->Show3dsuspension({.Width = canvas.Width(), .Height = canvas.Height()}, view, canvas);
  RunForces(&canvas);
  // The view goes back only after RunForces, which draws its vectors over the same picture.
  g.View3D_Values = keptView;
}

bool tForceBasedView::SetHome(const std::string& name, bool metric) {
  struct tHome {
    const char* prefix;
    bool reset;
    double elevation, rotation;
  };
  static constexpr tHome kHomes[] = {{"STAN", true, 0, 0},  {"REAR", false, 0, 0},  {"FRON", false, 0, 180},
                                     {"SIDE", false, 0, 90}, {"PLAN", false, 90, 0}, {"OFFS", false, 20, 30}};
  // A name shorter than four letters is compared as it is and matches no home. "Rear view" becomes
  // "REAR", with both angles 0.
  std::string prefix = name.substr(0, 4);
  std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const auto home = std::find_if(std::begin(kHomes), std::end(kHomes),
                                 [&prefix](const tHome& h) { return prefix == h.prefix; });
  if (home == std::end(kHomes)) return false;
  Values[Elevation] = home->elevation;
  Values[Rotation] = home->rotation;
  // The other homes only turn the car, so the user's scale and centre survive them.
  if (home->reset) {
    // The standard view frames the car by its units.
    Values[Scale] = metric ? 0.031 : 0.8;
    Values[CentreX] = Values[CentreY] = 0.0;
    Values[CentreZ] = metric ? 300.0 : 12.0;
  }
  return true;
}

void tForceBasedView::Step(tValue value, bool up) {
  double& v = Values[value];
  // The scale is multiplied, so it keeps its sign and one click up undoes one click down: 0.8,
  // 1.2, 0.8. Angles are not wrapped at 360.
  if (value == Scale) v *= up ? 1.5 : 2.0 / 3.0;
  else v += (value == Elevation || value == Rotation ? 5.0 : 1.0) * (up ? 1.0 : -1.0);
}

std::string tForceBasedView::Text(tValue value) const {
  const double v = Values[value];
  int decimals = 1;
  if (value == Scale) {
    const double size = std::fabs(v);
    // Smaller scales get more decimals so that their leading digits stay visible: 0.031 shows
    // three, 0.005 four and 0.00005 six.
    decimals = size < 0.0001 ? 6 : size < 0.001 ? 5 : size < 0.01 ? 4 : 3;
  }
  return FixedPointText(v, 8, decimals).substr(0, 8);
}

std::array<double, 7> tForceBasedView::ViewValues() const {
  return {Values[Elevation], Values[Rotation], 0.0, Values[CentreX], Values[CentreY], Values[CentreZ],
          Values[Scale] * 0.01};
}
