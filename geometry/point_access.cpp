#include "geometry/point_access.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/geometry_math.h"
#include "core/program_options.h"
#include "geometry/design_point_measures.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kVanishing = 1e-5;

bool IsDesignNumber(int n) { return n >= 0 && n <= MaxPointNumber; }
bool IsLeft(int n) { return n >= kLeftTwinOffset; }
const tGeoPoint& Design(const TSuspensionGeometryRecord& g, int n) { return g.Points[static_cast<std::size_t>(n)]; }

// The jig block that holds a number: its base (600, 620, 640, 700, 720, 740), or -1.
int JigBlock(int n) {
  if (n < 601 || n > 760 || (n > 660 && n < 701)) return -1;
  return n - (n - 1) % 20 - 1;
}

// Point k (1 to 3) of the jig of a block, when the jig is there.
bool JigPoint(const TSuspensionGeometryRecord& g, int block, int k, tGeoPoint& point) {
  const auto arm = [&](bool have, const tJigAarmData& jig) {
    if (!have) return false;
    point = k == 1 ? jig.JigA : k == 2 ? jig.JigB : jig.JigC;
    return true;
  };
  // An upright fixture's points 1 to 3 are its lower ball joint, upper ball joint and tie-rod point.
  const auto upright = [&](bool have, const tJigUprightData& jig) {
    if (!have) return false;
    point = k == 1 ? jig.JigB : k == 2 ? jig.JigE : jig.JigS;
    return true;
  };
  switch (block) {
    case 600: return arm(g.Have_RightLower, g.RightLowerJig);
    case 620: return arm(g.Have_RightUpper, g.RightUpperJig);
    case 640: return upright(g.Have_RightFix, g.RightFix);
    case 700: return arm(g.Have_LeftLower, g.LeftLowerJig);
    case 720: return arm(g.Have_LeftUpper, g.LeftUpperJig);
    case 740: return upright(g.Have_LeftFix, g.LeftFix);
    default: return false;
  }
}

// The angle of (change) over (dZ) in degrees; 999 when dZ vanishes.
double AngleFromVertical(double change, double dZ) {
  if (std::fabs(dZ) <= kVanishing) return kUndefinedAngle;
  return std::atan(change / dZ) * kDegrees;
}

// Points 1 to 13: the arms, the tie rod, the hub and the contact points of a corner.
constexpr int kLastCornerPickup = 13;

// Whether right point m (1 to 98) is used by the file's type and options.
bool RightPointUsed(const TSuspensionGeometryRecord& g, int m) {
  if (m == 1 || m == 5 || (m >= 8 && m <= 13)) return true;
  if ((m >= 2 && m <= 4) || m == 6) return !g.RearAxle_Type;
  if (m == 7) return g.MacPherson_Type;
  if (m >= 15 && m <= 22) return g.SolidAxle_Steer;
  if (m == 27 || m == 28) return g.Want_Spring;
  if (m >= 29 && m <= 32) return g.Want_Shock_Pivot;
  if (m >= 33 && m <= 36) return g.Want_Swaybar;
  if (m == 37 || m == 38) return g.Want_Halfshaft;
  if (m == 39 || m == 40) return g.Want_Tbar;
  if (m >= 41 && m <= 44) return g.Want_Clearance;
  if ((m >= 51 && m <= 53) || m == 55) return g.DragLink_Type;
  if (m == 61 || m == 62) return g.Want_Shock;
  if (m == 63 || m == 64) return g.Want_Data_Pot;
  if (m == 71 || m == 72) return g.RearAxle_Type;
  if (m == 73 || m == 74) return g.FiveLink_Type;
  if (m == 75 || m == 76) return g.WattsPivot_Type;
  return false;
}

}  // namespace

double DistanceBetweenPoints(const TSuspensionGeometryRecord& Geo, int First, int Second) {
  const int block = JigBlock(First);
  if (block >= 0) {
    const int k1 = First - block, k2 = Second - block;
    tGeoPoint p, q;
    if (JigBlock(Second) != block || k1 > 3 || k2 > 3) return kUndefinedLength;
    if (!JigPoint(Geo, block, k1, p) || !JigPoint(Geo, block, k2, q)) return kUndefinedLength;
    return PointDistance(p, q);
  }
  if (!IsDesignNumber(First) || !IsDesignNumber(Second)) return kUndefinedLength;
  const tGeoPoint& a = Design(Geo, First);
  const tGeoPoint& b = Design(Geo, Second);
  // A left point is stored with its right twin's sign of Y: across the car the Ys add.
  const double dY = IsLeft(First) == IsLeft(Second) ? a.Y - b.Y : a.Y + b.Y;
  return std::sqrt((a.X - b.X) * (a.X - b.X) + dY * dY + (a.Z - b.Z) * (a.Z - b.Z));
}

double InclinationBetweenPoints(const TSuspensionGeometryRecord& Geo, int First, int Second) {
  if (!IsDesignNumber(First) || !IsDesignNumber(Second)) return kUndefinedAngle;
  const tGeoPoint& a = Design(Geo, First);
  const tGeoPoint& b = Design(Geo, Second);
  return InclinationOfLine(a.X, a.Y, a.Z, b.X, b.Y, b.Z);
}

double SideViewAngleBetweenPoints(const TSuspensionGeometryRecord& Geo, int First, int Second) {
  if (!IsDesignNumber(First) || !IsDesignNumber(Second)) return kUndefinedAngle;
  const tGeoPoint& a = Design(Geo, First);
  const tGeoPoint& b = Design(Geo, Second);
  return AngleFromVertical(b.X - a.X, b.Z - a.Z);
}

double FrontViewAngleBetweenPoints(const TSuspensionGeometryRecord& Geo, int First, int Second) {
  if (!IsDesignNumber(First) || !IsDesignNumber(Second)) return kUndefinedAngle;
  const tGeoPoint& a = Design(Geo, First);
  const tGeoPoint& b = Design(Geo, Second);
  return AngleFromVertical(b.Y - a.Y, b.Z - a.Z);
}

t3Dpoint GetGeometryPoint(const TSuspensionGeometryRecord& Geo, int Number) {
  t3Dpoint point;
  if (IsDesignNumber(Number)) {
    const tGeoPoint& p = Geo.CurrentPoints[static_cast<std::size_t>(Number)];
    point = {p.X, p.Y, p.Z, 0};
  } else if (Number >= kRollCentrePoint && Number <= kRightSideViewCentre) {
    point = Geo.SpecialPoints400[static_cast<std::size_t>(Number - kRollCentrePoint)];
  } else if (Number == kLeftFrontViewCentre || Number == kLeftSideViewCentre) {
    point = Geo.SpecialPoints500[static_cast<std::size_t>(Number - kLeftFrontViewCentre)];
  }
  // A front-view point keeps Y and Z, a side-view point X and Z.
  if (Number == kRollCentrePoint || Number == kRightFrontViewCentre || Number == kLeftFrontViewCentre) point.X = 0.0;
  if (Number == kRightSideViewCentre || Number == kLeftSideViewCentre) point.Y = 0.0;
  point.ID = Number;
  return point;
}

void SetHubPoints(TSuspensionGeometryRecord& Geo) {
  const auto side = [&](int hub, double track, double tire, double camber, double toe, double foreAft) {
    double hx, hy, hz, ex, ey, ez;
    GeoMath::DetermineHubPoints(GeoMath::kJig, ProgramOptions.UseNewSteer, track, tire, camber, toe, foreAft, hx, hy,
                                hz, ex, ey, ez);
    Geo.Points[static_cast<std::size_t>(hub)] = {hx, hy, hz};
    Geo.Points[static_cast<std::size_t>(hub + 1)] = {ex, ey, ez};
    Geo.Points[static_cast<std::size_t>(hub + 2)] = {foreAft, track / 2, 0.0};
    Geo.Points[static_cast<std::size_t>(hub + 3)] = {foreAft, track / 2, 0.0};
  };
  side(10, Geo.Track_Loaded, Geo.Tire_Diameter_Loaded, Geo.Camber_Setting_Loaded, Geo.Toe_Setting_Loaded,
       Geo.Wheelbase_Loaded);
  side(110, Geo.Track_Unload, Geo.Tire_Diameter_Unload, Geo.Camber_Setting_Unload, Geo.Toe_Setting_Unload,
       Geo.Wheelbase_Offset);
}

bool VerifyNotNil(const void* pointer, std::string_view name) {
  if (pointer) return true;
  platform::ShowMessage(platform::Lines({"The pointer \"" + std::string(name) + "\" is nil.", "O_RivUze  VerifyNotNil"}));
  return false;
}

bool VerifyNil(const void* pointer, std::string_view name) {
  if (!pointer) return true;
  platform::ShowMessage("O_RivUze  PrepareGeometry  pointer is not nil \"" + std::string(name) + "\"");
  return false;
}

bool PointUsedByType(const TSuspensionGeometryRecord& g, int n) {
  if (n < 0 || n > MaxPointNumber) return false;
  if (n == 0 || n == 99) return true;
  if (n < kLeftTwinOffset) return RightPointUsed(g, n);
  const int m = n - kLeftTwinOffset;
  if (m == 0 || m >= 99) return false;  // 100, the centre of gravity 199 and 200
  if (m == 54) return g.DragLink_Type;   // the left drag link uses its lower point Y
  return RightPointUsed(g, m);
}

namespace {

// Whether right point m (1 to 98) is one the corner or a member of the file's type cannot
// do without and that never stands at the origin. Left out are the points the solver
// makes itself (a steered solid axle's contact and hub points 20 to 22), the optional
// clearance points 2 to 4, and the Watt's link points that only some of its layouts use.
bool RightPointNeeded(const TSuspensionGeometryRecord& g, int m) {
  if (m >= 1 && m <= kLastCornerPickup) return true;
  if (m >= 15 && m <= 19) return true;  // the steered solid axle's kingpin, hub and rack
  if (m >= 27 && m <= 40) return !(g.RearAxle_Type && m >= 29 && m <= 32);
  if (m == 41) return true;
  if ((m >= 51 && m <= 55) || (m >= 61 && m <= 64) || m == 73 || m == 74) return true;
  if (m == 71 || m == 72) return !g.NoLateral_Type && !g.WattsPivot_Type;
  return false;
}

}  // namespace

bool PointLineRequired(const TSuspensionGeometryRecord& g, int n) {
  if (n == kGravityCentrePoint) return true;
  if (n <= 0 || n > MaxPointNumber || !PointUsedByType(g, n)) return false;
  if (!IsLeft(n)) return RightPointNeeded(g, n);
  // A rear axle has one drive shaft and one Panhard rod, on the right-hand numbers.
  const int m = n - kLeftTwinOffset;
  if (g.RearAxle_Type && (m == 37 || m == 38 || m == 71 || m == 72)) return false;
  return RightPointNeeded(g, m);
}
