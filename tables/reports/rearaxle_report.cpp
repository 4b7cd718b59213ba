/*
 * Builds the text of the solid-axle report from one record and fills the figures its drawing needs
 * on the way. Static figures come from design points; dynamic ones come from solved points and
 * from the two axle halves of the solved model. One flag, true when both corners closed, decides
 * whether dynamic figures appear as numbers or as N/A. A figure that cannot be computed travels as
 * kNoReportValue and is tested before further arithmetic. The lines are appended in reading order,
 * with SideBlock called once for each side.
 */
#include "tables/reports/rearaxle_report.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"
#include "suspension/solver_state.h"
#include "tables/reports/report_reading.h"

namespace {

// Added to a right-side point number to get its left twin: hub centre 10 becomes 110. The drive
// shaft and Panhard points are used without it.
constexpr int kLeft = 100;
// Record points (right side).
enum : int {
  kA = 1, kE = 5, kS = 8, kT = 9, kH = 10, kN = 12, kContact = 13,
  kDriveChassis = 37, kDriveAxle = 38, kPanhardAxle = 71, kPanhardChassis = 72,
};
// Local points of the model's parts.
enum : int { kChassisA = 0, kChassisT = 4, kChassisPanhard = 19 };
// These count within a part and differ from the record's numbers: the lower link's axle end is 5
// in the record and 0 here. Use them with PartPointOrMark, not with SolvedPoint.
enum : int { kAxleE = 0, kAxleS = 1, kAxleN = 2, kAxleH = 3, kAxlePanhard = 6, kAxleMiddle = 9 };

std::string R10s(double a, double b, bool closed = true) { return ResultText10(a, closed) + ResultText10(b, closed); }
// A point of the solved axle: N/A in each field when the axle did not close.
std::string V10(const t3Dpoint& p, bool closed) { return ResultText10(p.X, closed) + ResultText10(p.Y, closed) + ResultText10(p.Z, closed); }
std::string V15(const t3Dpoint& p, bool closed) { return ResultText15(p.X, closed) + ResultText15(p.Y, closed) + ResultText15(p.Z, closed); }

// Null when the record has no model. The pointer is borrowed and lasts no longer than the model
// that holds the part.
const t3Dpart* PartOf(const TSuspensionGeometryRecord& g, tPartSlot tKinematicModel::*slot) {
  return g.Model ? (g.Model.get()->*slot).get() : nullptr;
}

// A link's side-view angle from its axle end to its chassis end, fore or aft alike.
double LinkAngle(const t3Dpoint& chassis, const t3Dpoint& axle) {
  // Dropping the sign of the run leaves the sign of the angle to the heights alone, so a chassis
  // end above the axle end reads the same way whichever end is forward.
  return AngleOfDegrees(std::fabs(chassis.X - axle.X), chassis.Z - axle.Z);
}

// The drive angle of the instant centre seen from the reference point; -99 without a centre.
double DriveAngle(bool found, const t3Dpoint& centre, const t3Dpoint& reference) {
  return found ? -AngleOfDegrees(centre.X - reference.X, centre.Z - reference.Z) : kNoReportValue;
}

// Writes one side's lines and fills that side's slot in the drawing: slot 0 is right, slot 1 left.
// The drawing must have been cleared by the caller.
void SideBlock(const TSuspensionGeometryRecord& g, bool right, bool d, std::vector<std::string>& lines,
               tRearaxleDrawing& drawing) {
  const int twin = right ? 0 : kLeft;
  const int k = right ? 0 : 1;
  const auto design = [&](int n) { return TrueDesignPoint(g, n + twin); };
  const auto current = [&](int n) { return SolvedPoint(g, n + twin); };
  lines.push_back(right ? "Right side suspension link angles:" : "Left side suspension link angles:");
  // The flag is tested twice on purpose: the first test keeps the angle from being computed on an
  // open axle, the second makes the text N/A instead of -99.
  lines.push_back("  Upper link static " + ResultText10(LinkAngle(design(kT), design(kS))) + " dynamic" +
                  ResultText10(d ? LinkAngle(current(kT), current(kS)) : kNoReportValue, d));
  lines.push_back("  Lower link static " + ResultText10(LinkAngle(design(kA), design(kE))) + " dynamic" +
                  ResultText10(d ? LinkAngle(current(kA), current(kE)) : kNoReportValue, d));

  // The static instant centre: where the links meet in the side view.
  const t3Dpoint T = design(kT), S = design(kS), A = design(kA), E = design(kE);
  t3Dpoint& ic = drawing.StaticIC[k];
  // Solved in the X-Z plane only, straight into the drawing's point. The flag must be read before
  // X and Z, since lines that do not meet give no centre.
  drawing.HaveStaticIC[k] = GeoMath::IntersectTwoLines(T.X, T.Z, S.X, S.Z, A.X, A.Z, E.X, E.Z, true,
                                                       "GeoRearaxle Static SVSA", ic.X, ic.Z);
  // The side view says nothing of width, so the centre is placed in the plane of the tire contact
  // point.
  ic.Y = design(kContact).Y;

  // The height goes in first, so the angle is measured from the vertical: a hub centre straight
  // above N gives 0.
  const auto index = [](const t3Dpoint& H, const t3Dpoint& N) { return AngleOfDegrees(H.Z - N.Z, H.X - N.X); };
  lines.push_back("  Index/Caster angle based on HubCenter and Contact point:");
  lines.push_back("  Index angle static" + ResultText10(index(design(kH), design(kN))) + " dynamic" +
                  ResultText10(d ? index(current(kH), current(kN)) : kNoReportValue, d) + " degrees");

  const bool inboard = right ? g.Inboard_Drive_Right : g.Inboard_Drive_Left;
  drawing.Inboard[k] = inboard;
  // With inboard drive the links do not react the drive torque, so the thrust is taken at the hub
  // centre; with outboard drive it is taken at the ground.
  const t3Dpoint staticReference = design(inboard ? kH : kContact);
  // Unlike the static centre, this one is read from the solved record and is not intersected here
  // from the links.
  const t3Dpoint dynamicCentre = SolvedSwingArmCentre(g, right);
  const tGeoPoint& contact = right ? g.RightContactPoint : g.LeftContactPoint;
  const t3Dpoint dynamicReference = inboard ? current(kH) : t3Dpoint{contact.X, contact.Y, contact.Z, 0};
  // Kept apart from the closed flag: a closed axle without a centre prints -99, an open one N/A.
  const bool centreKnown = d && !IsNoValue(dynamicCentre.X);
  lines.push_back("  Drive angle static" + ResultText10(DriveAngle(drawing.HaveStaticIC[k], ic, staticReference)) +
                  " dynamic" + ResultText10(DriveAngle(centreKnown, dynamicCentre, dynamicReference), d) + " degrees" + " " +
                  (inboard ? "Inboard" : "Outboard"));
  lines.push_back("");
}

}  // namespace

std::vector<std::string> ProduceRearaxleReport(const TSuspensionGeometryRecord& g, tRearaxleDrawing& drawing) {
  std::vector<std::string> lines{"Rearaxle analysis for " + g.Suspension_File_Name};
  // Cleared before the first return, so a record of another suspension type leaves no figures of
  // an earlier report behind.
  drawing = {};
  if (!g.RearAxle_Type) {
    lines.push_back("This is not a solid rearaxle suspension.");
    return lines;
  }
  // An axle that did not close stands on the solver's last trial: every dynamic figure
  // is N/A and nothing is computed from it.
  const bool d = CornerClosed(g, true) && CornerClosed(g, false);
  drawing.Closed = d;
  if (!d) lines.push_back(NotClosedLine(g, true));
  const t3Dpart* chassisR = PartOf(g, &tKinematicModel::pChassisR);
  const t3Dpart* chassisL = PartOf(g, &tKinematicModel::pChassisL);
  const t3Dpart* axleR = PartOf(g, &tKinematicModel::pRearaxleR);
  const t3Dpart* axleL = PartOf(g, &tKinematicModel::pRearaxleL);
  const t3Dpoint middleR = PartPointOrMark(axleR, kAxleMiddle), middleL = PartPointOrMark(axleL, kAxleMiddle);
  const t3Dpoint hubR = PartPointOrMark(axleR, kAxleH), hubL = PartPointOrMark(axleL, kAxleH);
  // Each half's own idea of the other hub centre: mirrored through its axle middle.
  const t3Dpoint leftByRight{2 * middleR.X - hubR.X, 2 * middleR.Y - hubR.Y, 2 * middleR.Z - hubR.Z, 0};
  // For a middle at Y 0.5 and a hub at Y 30.5 the mirrored hub is at 2 * 0.5 - 30.5 = -29.5. The
  // alignment check at the end compares these points with the solved hubs.
  const t3Dpoint rightByLeft{2 * middleL.X - hubL.X, 2 * middleL.Y - hubL.Y, 2 * middleL.Z - hubL.Z, 0};

  // The Panhard rod.
  const auto rod = [](const t3Dpoint& I, const t3Dpoint& J, double& length, double& incline, double& angle) {
    length = GeoMath::PointDistance(I, J);
    // The percentage is taken over the rod's own length: a chassis end 1 higher on a rod of 40
    // gives 2.5. A rod of no length gives the mark.
    incline = RatioOrMark((I.Z - J.Z) * 100.0, length, 0.0);
    angle = AngleOfDegrees(length, I.Z - J.Z);
  };
  double length = 0.0, incline = 0.0, angle = 0.0, dynLength = 0.0, dynIncline = 0.0, dynAngle = 0.0;
  rod(TrueDesignPoint(g, kPanhardChassis), TrueDesignPoint(g, kPanhardAxle), length, incline, angle);
  rod(PartPointOrMark(chassisR, kChassisPanhard), PartPointOrMark(axleR, kAxlePanhard), dynLength, dynIncline,
      dynAngle);
  lines.push_back("Panhard rod length " + ResultText10(dynLength, d));
  lines.push_back("Static Rod Incline " + ResultText10(incline) + "%  " + ResultText10(angle) + " degrees");
  lines.push_back("Rod Inclination    " + ResultText10(dynIncline, d) + "%  " + ResultText10(dynAngle, d) + " degrees");
  lines.push_back("");

  // The axle's steer: the turn of the line between the hub centres.
  const t3Dpoint Hr = SolvedPoint(g, kH), Hl = SolvedPoint(g, kH + kLeft);
  // A right hub with the larger X turns out negative, which is named right: 0.06 over hubs 60
  // apart gives about -0.057 degrees. Turns within 0.0005 degrees name no side.
  const double steer = -AngleOfDegrees(Hr.Y - Hl.Y, Hr.X - Hl.X);
  lines.push_back("Axle steer angle   " + ResultText10(steer, d) + " degrees" +
                  (!d ? "" : steer > 0.0005 ? " left" : steer < -0.0005 ? " right" : ""));
  lines.push_back("");

  if (g.Want_Halfshaft) {
    const t3Dpoint I = TrueDesignPoint(g, kDriveChassis), J = TrueDesignPoint(g, kDriveAxle);
    const t3Dpoint Id = SolvedPoint(g, kDriveChassis), Jd = SolvedPoint(g, kDriveAxle);
    lines.push_back("Driveshaft:       X-axis    Y-axis    Z-axis");
    lines.push_back("Static Chassis" + ResultVectorText10(I));
    lines.push_back("Static Axle   " + ResultVectorText10(J));
    lines.push_back("Dynamic Car   " + ResultVectorText10(Id));
    // The axle end alone goes through the closed flag here; the chassis end above is printed
    // regardless, as it does not hang on the axle solution.
    lines.push_back("Dynamic Axle  " + V10(Jd, d));
    lines.push_back("                       Length     Angle");
    const auto shaftAngle = [](const t3Dpoint& i, const t3Dpoint& j) { return -AngleOfDegrees(j.X - i.X, j.Z - i.Z); };
    const double staticLength = GeoMath::PointDistance(J, I), dynamicLength = GeoMath::PointDistance(Jd, Id);
    lines.push_back("Static driveshaft  " + R10s(staticLength, shaftAngle(I, J)) + " degrees");
    lines.push_back("Dynamic driveshaft " + R10s(dynamicLength, shaftAngle(Id, Jd), d) + " degrees");
    // Dynamic minus static, so a positive length means the shaft has to extend: 48.0 to 48.2
    // prints 0.2.
    lines.push_back("  delta driveshaft " +
                    R10s(dynamicLength - staticLength, shaftAngle(Id, Jd) - shaftAngle(I, J), d) + " degrees");
    lines.push_back("");
  }

  SideBlock(g, true, d, lines, drawing);
  SideBlock(g, false, d, lines, drawing);

  // The vertical instant centre: where the lower links meet in plan.
  const t3Dpoint Ar = PartPointOrMark(chassisR, kChassisA), Er = PartPointOrMark(axleR, kAxleE);
  const t3Dpoint Al = PartPointOrMark(chassisL, kChassisA), El = PartPointOrMark(axleL, kAxleE);
  t3Dpoint& vic = drawing.VerticalIC;
  // The closed flag stands first, so for an open axle the intersection is not tried and the centre
  // keeps its cleared value.
  drawing.HaveVerticalIC =
      d && GeoMath::IntersectTwoLines(Ar.X, Ar.Y, Er.X, Er.Y, Al.X, Al.Y, El.X, El.Y, true, "Vertical IC", vic.X, vic.Y);
  if (drawing.HaveVerticalIC) {
    // One unit of sideways shift turns the axle by 1 / |X| radian about this centre: at X 50 that
    // is 57.3 / 50, about 1.146 degrees. A centre at X 0 has no arm and gives the mark.
    const double dSteer = RatioOrMark(180.0 / std::numbers::pi, std::fabs(vic.X), 1e-9);
    // The axle's sideways shift from its design place, which the lateral rod allows.
    const double designMiddleY = (TrueDesignPoint(g, kH).Y + TrueDesignPoint(g, kH + kLeft).Y) / 2.0;
    const double rodDelta = IsNoValue(middleR.Y) ? kNoReportValue : middleR.Y - designMiddleY;
    lines.push_back("Vertical Instant Center is at " + ResultText10(vic.X) + " fore-aft.");
    lines.push_back("                       and at " + ResultText10(vic.Y) + " width.");
    lines.push_back("dSteer per lateral shift is " + ResultText10(dSteer) + " degrees.");
    lines.push_back("LateralRodDelta is " + ResultText10(rodDelta));
    // Either factor may be the mark, and multiplying -99 would print a figure that looks real.
    // With 1.146 degrees per unit and a shift of 0.2 the result is 0.229.
    lines.push_back("Steer shift is " +
                    ResultText10(IsNoValue(dSteer) || IsNoValue(rodDelta) ? kNoReportValue : dSteer * rodDelta));
  }
  lines.push_back("");

  // Stagger: unequal tires roll the axle round a circle.
  const double Dr = g.Tire_Diameter_Loaded, Dl = g.Tire_Diameter_Unload;
  const double dD = Dr - Dl, track = (g.Track_Loaded + g.Track_Unload) / 2.0;
  // This limit also protects the radius below, which divides by the difference.
  if (std::fabs(dD) <= 0.001) {
    lines.push_back("There is no stagger: both tire diameters are" + ResultText10(Dr));
  } else {
    lines.push_back("Stagger is" + ResultText10(dD) + " based on tire diameters" + ResultText10(Dr) + " right and" +
                    ResultText10(Dl) + " left");
    // The axle rolls like a cone. Diameters 27 and 26 on a track of 60 put the right tire on a
    // circle of 60 * 27 / 1 = 1620; less half the track, the axle centre runs at 1590. A larger
    // left tire makes the radius negative, which marks a turn to the other side.
    const double radius = track * Dr / dD - g.Track_Loaded / 2.0;
    // Half the diameter difference over the track: 1 / 120 gives about 0.477 degrees.
    const double sine = RatioOrMark(dD, 2.0 * track, 0.0);
    // Beyond 1 the arcsine would be NaN, so the mark is printed instead.
    const double camber = IsNoValue(sine) || std::fabs(sine) > 1.0 ? kNoReportValue
                                                                     : std::asin(sine) * 180.0 / std::numbers::pi;
    if (g.Metric_Units) {
      lines.push_back("Radius is " + ResultText10(radius) + " mm or" + ResultText10(radius * 0.001) + " meters");
      lines.push_back("   based on a track of" + ResultText10(track) + " mm");
    } else {
      lines.push_back("Radius is " + ResultText10(radius) + " in or" + ResultText10(radius / 12.0) + " feet");
      lines.push_back("   based on a track of" + ResultText10(track) + " inches");
    }
    lines.push_back("Standard camber is" + ResultText10(camber) + " degrees");
  }

  lines.push_back("");
  lines.push_back("Verify Rear-axle alignment:");
  lines.push_back("Right side Hub center" + V15(Hr, d));
  // The last column is the gap between the solved hub and the other half's mirrored one; it is
  // near zero when the halves agree.
  lines.push_back("Right H  pRearaxleL  " + V15(rightByLeft, d) + ResultText15(GeoMath::PointDistance(rightByLeft, Hr), d));
  lines.push_back(" ");
  lines.push_back("Left side Hub center " + V15(Hl, d));
  lines.push_back("Left  H  pRearaxleR  " + V15(leftByRight, d) + ResultText15(GeoMath::PointDistance(leftByRight, Hl), d));
  lines.push_back(" ");
  lines.push_back("MidPoint  pRearaxleR " + V15(middleR, d));
  lines.push_back("MidPoint  pRearaxleL " + V15(middleL, d) + ResultText15(GeoMath::PointDistance(middleR, middleL), d));
  return lines;
}

// Whole-number division drops the fraction, so the steps need not undo each other: 100 goes down
// to 66 and back up to 99.
int RearaxleScaleUp(int percent) { return percent * 15 / 10; }
// A drawing of no size shows nothing: the smallest step down stops at 1 percent.
int RearaxleScaleDown(int percent) { return std::max(1, percent * 10 / 15); }

std::string RearaxleDebugText(const TSuspensionGeometryRecord& g) {
  const auto text = [](bool value) { return std::string(value ? "true" : "false"); };
  // Read from the global solver state, not from the record, so it tells how the solver is set at
  // the time of the call. It is the last index counted from num0: 5 means six variables.
  const int n = SolverState.SystemRearaxleNsolve;
  return platform::Lines({"Debug Rear-axle analysis:", "SystemAlignRearaxle is " + text(SolverState.SystemAlignRearaxle),
                          "Twistaxle_Type is " + text(g.TwistAxle_Type), "WattsPivot_Type is " + text(g.WattsPivot_Type),
                          "SystemRearaxleNsolve is " + std::to_string(n),
                          "Number of variables is  " + std::to_string(n + 1),
                          "Solve for num0 to num" + std::to_string(n), "GeoRearaxle  Debug"});
}
