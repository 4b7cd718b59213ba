// The driver's steering wheel and helmet.

#include "views/solid_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include "core/formatting.h"
#include "platform/messages.h"
#include "views/solid_line_surfaces.h"
#include "views/solid_problems.h"
#include "views/solid_vectors.h"

using namespace solid_vectors;
using platform::kLineBreak;

namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr std::int32_t kSilver = 0xC0C0C0, kTeal = 0x008080, kYellow = 0x00FFFF, kLime = 0x00FF00;

// Clamping here keeps the level a valid index into the four-entry tables below: -1 gives 0 and 9
// gives 3.
std::int32_t Level(std::int32_t DetailLevel) { return std::clamp(DetailLevel, 0, kMaximumDetailLevel); }

bool Centred(std::int32_t type) { return type == kVehicleFormula || type == kVehicleSportsRacer; }

// Says what is wrong with the car the driver sits in; true when the driver can be drawn.
bool Usable(const tDriverPlace& place, double size, const char* routine) {
  // A NaN size fails the comparison with zero, so it is reported in the same way as a zero or
  // negative one. The tire diameter only has to be finite here; its sign matters only where the
  // caller derives the size from it.
  if (place.VehicleType >= kVehicleNone && place.VehicleType <= kVehicleSportsRacer && size > 0.0 &&
      std::isfinite(size) && std::isfinite(place.TireDiameter) && std::isfinite(place.Wheelbase) &&
      std::isfinite(place.Track))
    return true;
  tShapeProblems problems;
  problems.Add("driver", std::string("ERROR  O_3surface  ") + routine + kLineBreak + "VehicleType " +
                             std::to_string(place.VehicleType) + "  Size" + RealToText10(size) + kLineBreak +
                             "The driver needs a vehicle type from 0 to 5 and a size above zero: nothing is drawn.");
  return false;
}

// Across the car the driver sits in the middle or on the driving side, left unless the
// car is driven from the right.
double DriverY(const tDriverPlace& place) {
  // Types that are not centred and not right-hand drive, including kVehicleNone, fall through to
  // the left side. With a Track of 60 the driver sits at -9, or at +9 when driving from the right.
  if (Centred(place.VehicleType)) return 0.0;
  return (place.VehicleType == kVehicleSedanRightDrive ? 0.15 : -0.15) * place.Track;
}

}  // namespace

// Adds the rim as a grid of panels around a ring, then hands the three spokes to
// GenerateSurfaceAlongLine. Everything is scaled from one diameter W and placed from one centre
// point, so a change to either moves rim and spokes together.
void CreateSurfaceSteeringWheel(const tDriverPlace& place, std::int32_t DetailLevel, std::int32_t color,
                                double wheelDiameter, double steerAngle, t3DsurfaceDraw& store) {
  const double W = wheelDiameter < 0.1 ? place.TireDiameter / 4 : wheelDiameter;
  // W is settled before this check, so a fallback taken from a tire of no size is caught here too.
  // A steering angle that is not finite ends the call without a message.
  if (!Usable(place, W, "CreateSurfaceSteeringWheel") || !std::isfinite(steerAngle)) return;
  const double t = 0.1 * W;
  const bool centred = Centred(place.VehicleType);
  // X grows toward the rear: with a Wheelbase of 100 the wheel stands at 25 or 55, and the helmet
  // at 45 or 73, behind it.
  const t3Dpoint centre = Point((centred ? 0.25 : 0.55) * place.Wheelbase, DriverY(place),
                                (centred ? 1.1 : 1.2) * place.TireDiameter);
  const double spokeWidth = (centred ? 0.2 : 0.1) * W;
  // Each pair holds the stations around the rim and those around its tube. Both must divide 360
  // exactly, because the angle steps below are integer divisions: 24 gives 15 degrees and 36 gives
  // 10. A count such as 48 would be cut to 7 degrees and leave the ring open.
  static constexpr std::array<std::array<std::int32_t, 2>, 4> kStations{{{24, 6}, {24, 12}, {36, 12}, {36, 24}}};
  // Plain copies: a lambda may not capture a structured binding in every compiler we build with.
  const std::int32_t n = kStations[static_cast<std::size_t>(Level(DetailLevel))][0];
  const std::int32_t m = kStations[static_cast<std::size_t>(Level(DetailLevel))][1];

  // The rim lies in a plane tilted back by the arc sine of 0.2.
  const auto rim = [&](double alpha) {
    // The factors 0.2 and sqrt(0.96) have squares that sum to 1, so each point stays exactly W / 2
    // from the centre. Alpha 0 is the top of the wheel, and 180 the bottom.
    return centre + Point(-0.2 * (W / 2) * std::cos(alpha), (W / 2) * std::sin(alpha),
                          (W / 2) * std::cos(alpha) * std::sqrt(0.96));
  };
  const auto tube = [&](std::int32_t i, std::int32_t j) {
    const double alpha = i * (360 / n) * kDegrees, delta = j * (360 / m) * kDegrees;
    return rim(alpha) + (t / 2) * Point(std::sin(delta), std::cos(delta) * std::sin(alpha),
                                        std::cos(delta) * std::cos(alpha));
  };
  t3DpanelDefinition panel;
  panel.IDsurface = "StrWhl";
  panel.Color1 = panel.Color2 = color;
  for (std::int32_t i = 1; i <= n; ++i)
    for (std::int32_t j = 1; j <= m; ++j) {
      // Counting from 1 pairs each station with the one before it, so the last panel ends at 360
      // degrees, where the first began, and the ring closes without a special case.
      panel.Corners = {tube(i, j), tube(i, j - 1), tube(i - 1, j - 1), tube(i - 1, j)};
      // This point lies on the centreline of the tube, inside the panel just built.
      panel.Inner = rim(i * (360 / n) * kDegrees);
      panel.Centre = panel.Corners[0];
      store.DefineElement(panel);
    }

  // The spokes turn with the wheel.
  tShapeProblems problems;
  // Only the spokes need the angle, since a round rim looks the same however it is turned. A
  // steerAngle of 30 moves the bottom spoke from 180 to 150 degrees, which shifts its outer end by
  // 0.25 W toward positive Y.
  const double gamma = -steerAngle * kDegrees;
  tLineSurface spoke;
  spoke.SurfaceType = kSurfaceTube;
  spoke.D1 = t;
  // A spoke never runs mainly along X, so its first cross axis is close to X. D1 is therefore the
  // thickness fore and aft, and D2 the width seen from the driver's seat.
  spoke.D2 = spokeWidth;
  spoke.DetailLevel = Level(DetailLevel);
  spoke.Color1 = spoke.Color2 = color;
  const std::array<std::tuple<double, std::int32_t, const char*>, 3> spokes{{
      {90.0, kPartKindLink, "***Point1"}, {-90.0, kPartKindLink, "***Point2"}, {180.0, kPartKindSpring, "***Point3"}}};
  for (const auto& [angle, kind, label] : spokes) {
    spoke.PartKind = kind;
    spoke.Label = label;
    GenerateSurfaceAlongLine(rim(angle * kDegrees + gamma), centre, spoke, "Axis", store, problems);
  }
}

void CreateSurfaceHelmet(const tDriverPlace& place, std::int32_t DetailLevel, std::int32_t color,
                         t3DsurfaceDraw& store) {
  if (!Usable(place, place.TireDiameter, "CreateSurfaceHelmet")) return;
  const double R = place.TireDiameter / 4;
  const bool centred = Centred(place.VehicleType);
  const t3Dpoint centre = Point((centred ? 0.45 : 0.73) * place.Wheelbase, DriverY(place),
                                (centred ? 1.45 : 1.6) * place.TireDiameter);
  struct tHelmetLevel {
    std::int32_t stations, bands, stripe;
  };
  // The stripe value widens the stripe as stations get finer, so that it keeps a similar angle: 60
  // to 120 degrees at level 0, and 75 to 105 at levels 1 and 2.
  static constexpr std::array<tHelmetLevel, 4> kLevels{{{12, 6, 0}, {24, 6, 0}, {48, 6, 1}, {96, 12, 2}}};
  const tHelmetLevel& levelSizes = kLevels[static_cast<std::size_t>(Level(DetailLevel))];
  const std::int32_t h = levelSizes.stations, n = levelSizes.bands, w = levelSizes.stripe;
  const double epsilon = 90.0 / n * kDegrees;
  // The division is an integer one: 6 bands give k0 = -2 and 12 give -4. Both start the shell at
  // -30 degrees, half a radius below the middle.
  const std::int32_t k0 = -(2 * n / 5), c = h / 2;

  t3DpanelDefinition panel;
  panel.Inner = centre;
  panel.ComputePlanePoint = true;
  panel.Color2 = kTeal;
  for (std::int32_t k = k0; k <= n; ++k) {
    // The band's lower and upper circles (height, radius): the shell narrows below the
    // middle toward the neck; above it the dome.
    double z1 = 0, r1 = R, z2 = 0, r2 = R;
    // Averaging the cosine with 1 makes the shell narrow more slowly than a sphere: at -30 degrees
    // the radius is 0.933 R instead of 0.866 R. At k + 1 = 0 it reaches R, so the shell meets the
    // dome without a step.
    if (k < 0) {
      z1 = R * std::sin(k * epsilon), r1 = R * (std::cos(k * epsilon) + 1) / 2;
      z2 = R * std::sin((k + 1) * epsilon), r2 = R * (std::cos((k + 1) * epsilon) + 1) / 2;
    } else if (k > 0) {
      z1 = R * std::sin((k - 1) * epsilon), r1 = R * std::cos((k - 1) * epsilon);
      z2 = R * std::sin(k * epsilon), r2 = R * std::cos(k * epsilon);
    }
    const bool faceHeight = z1 < R / 2;
    const bool visorHeight = faceHeight && z1 > -R / 6;
    // A point of a circle at station i; the face bulges forward below the brow.
    const auto at = [&](double z, double r, std::int32_t i) {
      const double alpha = i * 360.0 / h * kDegrees;
      // Negative X is the front. The bulge is 0.1 R at z = -R / 2 and fades to nothing at z = R /
      // 2. It depends on the height of the circle itself, so neighbouring face bands share the
      // same edge points.
      const double bulge = faceHeight && std::sin(alpha) < -0.3 ? -0.1 * (R / 2 - z) : 0.0;
      return centre + Point(r * std::sin(alpha) + bulge, 0.8 * r * std::cos(alpha), z);
    };
    for (std::int32_t i = 1; i <= h; ++i) {
      const t3Dpoint lower = at(z1, r1, i), upper = at(z2, r2, i), lastLower = at(z1, r1, i - 1),
                     lastUpper = at(z2, r2, i - 1);
      panel.Corners = {lower, upper, lastUpper, lastLower};
      panel.Centre = lower;
      // The visor covers the front half without its outermost panels: with 12 stations, i runs
      // from 8 to 11, which is 210 to 330 degrees.
      if (visorHeight && c + 1 < i && i < h) {
        panel.IDsurface = "Visor";
        panel.Color1 = kSilver;
      } else {
        // The range is centred on 90 degrees, the back of the helmet, in the second band from the
        // bottom. With 12 stations it takes i = 3 and 4.
        const bool stripe = k == k0 + 1 && h / 4 - w <= i && i <= h / 4 + w + 1;
        panel.IDsurface = "Helmet";
        panel.Color1 = stripe ? kYellow : color;
      }
      store.DefineElement(panel);
      // The hinge is an extra triangle over the helmet panel just stored, with its first corner
      // repeated to fill four places. The ID, color and corners changed here are set again on the
      // next pass.
      if (visorHeight && i == c + 1) {
        panel.IDsurface = "Hinge";
        panel.Color1 = kLime;
        panel.Corners = {lower, upper, lastUpper, lower};
        store.DefineElement(panel);
      }
    }
  }
}
