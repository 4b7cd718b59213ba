// The ground plane of deflected tyres under locked links.

#include "analyses/rollcentre/rc_tire_deflect.h"

#include <cmath>

#include "analyses/rollcentre/rc_vector.h"
#include "core/drawing_unit.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"
#include "tables/reports/report_reading.h"

namespace {

// Degrees per radian. The stored ride position and plane roll are in degrees, so code here divides
// by it before sin and cos and multiplies by it after an angle comes back.
constexpr double kR2D = 57.29577951308232;

// Drops everything but the coordinates; the ID becomes 0.
t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

const t3Dpart* Upright(const TSuspensionGeometryRecord& g, bool right) {
  if (!g.Model) return nullptr;
  return right ? g.Model->pUprightR.get() : g.Model->pUprightL.get();
}

// Both sides must give upright point 6, the hub centre that Load later reads as UprightH. One side
// alone is not enough.
bool HaveUprights(const TSuspensionGeometryRecord& g) {
  t3Dpoint p;
  return PartPointAt(Upright(g, true), 6, p) && PartPointAt(Upright(g, false), 6, p);
}

// Springs in series; a rate within 0.001 of nothing adds no give.
double Series(double wheel, double tire) { return tire > 0.001 ? 1.0 / (1.0 / wheel + 1.0 / tire) : wheel; }

}  // namespace

// The sense is inverted: true means refused, with the message already shown, so a caller stops on
// true.
bool tTireDeflection::RefuseUncomputed(const TSuspensionGeometryRecord& g) {
  if (HaveUprights(g)) return false;
  platform::ShowMessage("The suspension has not been computed: compute it before the Tire Deflection analysis.");
  return true;
}

// Returns false before any member is touched, so a refused load leaves the previous values
// standing. Otherwise it ends in ComputeDeflection, so the derived values belong to the position
// just read. IncludesDeflection has to be set before the side loop, which picks the starting tyre
// rate from it.
bool tTireDeflection::Load(const TSuspensionGeometryRecord& g) {
  if (!HaveUprights(g)) return false;
  FileName = g.Suspension_File_Name;
  Track = g.Track_Loaded;
  Ride = g.Current_Ride, Roll = g.Current_Roll, Pitch = g.Current_Pitch;
  ClearanceWanted = g.Want_Clearance;
  IncludesDeflection = g.Tire_Deflection_Option;
  const tSolvedPosition solved(g);
  const t3Dpoint mark{-99.0, -99.0, -99.0, 0};
  const auto rc = solved.RollCentre();
  RollCentreFound = rc.has_value();
  // X is set to 0 because the centre is only used in the front view, as Y and Z.
  RollCentre = rc ? t3Dpoint{0.0, rc->Y, rc->Z, 0} : mark;
  NotClosed.clear();
  for (int k = 0; k < 2; ++k) {
    const bool right = k == 0;
    const int twin = right ? 0 : 100;
    tDeflectSide& s = Sides[static_cast<std::size_t>(k)];
    // Starts from the defaults, so nothing of an earlier load survives in a side.
    s = tDeflectSide{};
    s.SpringRate = (right ? g.RightSpring : g.LeftSpring).GetSimpleRate();
    s.RecordTireRate = right ? g.Tire_Stiffness_Right : g.Tire_Stiffness_Left;
    // A position solved with deflecting tyres has deflected them already: the trial starts at none.
    s.TireRate = IncludesDeflection ? 0.0 : s.RecordTireRate;
    s.RadiusChange = right ? g.Tire_Deflection_1 : g.Tire_Deflection_2;
    s.Diameter = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
    // The design table keeps a left point with the right side's sign.
    s.DesignN = Of(g.Points[static_cast<std::size_t>(12 + twin)]);
    if (!right) s.DesignN.Y = -s.DesignN.Y;
    const auto corner = solved.Corner(right);
    s.Closed = corner.has_value();
    if (!corner) {
      if (NotClosed.empty()) NotClosed = solved.NotClosedLine(right);
      // Closed is false here, which makes Loaded() false too. The wheel rate of -99 then makes
      // ComputeDeflection mark both combined rates as well.
      s.MotionRatio = s.WheelRate = s.Load = s.SpringTravel = s.Clearance = s.Camber = -99.0;
      s.UprightN = s.UprightH = s.CurrentN = s.CurrentH = s.ClearancePoint = s.InstantCentre = mark;
      s.CentreFound = false;
      continue;
    }
    s.MotionRatio = corner->Result(right ? 19 : 20).value_or(-99.0);
    // The rate at the wheel is the spring's times the motion ratio squared: 200 at a ratio of 0.7
    // gives 98. The mark is tested first because squaring -99 would turn it into a large positive
    // rate that passes every later check.
    s.WheelRate = s.MotionRatio == -99.0 ? -99.0 : s.SpringRate * s.MotionRatio * s.MotionRatio;
    // What the solver found, whatever the display shows of the spring's length.
    s.Load = g.Measured.TireLoadValid[static_cast<std::size_t>(k)] ? g.Measured.TireLoad[static_cast<std::size_t>(k)]
                                                                   : -99.0;
    const auto spring = corner->Member(tMember::Spring);
    s.SpringTravel = spring ? spring->Displacement : -99.0;
    s.Clearance = corner->Result(right ? 42 : 43).value_or(-99.0);
    s.Camber = corner->Result(right ? 3 : 4).value_or(-99.0);
    s.UprightN = corner->PartPoint(tCornerPart::Upright, 5).value_or(mark);
    s.UprightH = corner->PartPoint(tCornerPart::Upright, 6).value_or(mark);
    s.CurrentN = corner->Point(12);
    s.CurrentH = corner->Point(10);
    s.ClearancePoint = corner->Point(41);
    const auto ic = corner->FrontViewCentre();
    s.CentreFound = ic.has_value();
    s.InstantCentre = ic ? t3Dpoint{0.0, ic->Y, ic->Z, 0} : mark;
  }
  ComputeDeflection();
  return true;
}

// The order matters: ride comes off Z first, then roll turns Y and Z, then pitch turns X and the
// already rolled Z. With no pitch or ride and a roll of 1 degree, the point Y 30, Z 0 becomes
// about Y 29.995, Z 0.524.
t3Dpoint tTireDeflection::ToChassisFrame(const t3Dpoint& P) const {
  const double roll = Roll / kR2D, pitch = Pitch / kR2D;
  const double x = P.X, y = P.Y, z = P.Z - Ride;
  const double y1 = std::cos(roll) * y - std::sin(roll) * z;
  const double z1 = std::cos(roll) * z + std::sin(roll) * y;
  const double x2 = std::cos(pitch) * x - std::sin(pitch) * z1;
  const double z2 = std::cos(pitch) * z1 + std::sin(pitch) * x;
  return {x2, y1, z2, P.ID};
}

// Works only from what Load stored and the trial TireRate, so it can be run again after that rate
// is edited. The contacts come first, since the plane, the chassis points, the deflected roll
// centre and the clearance are each built on them.
void tTireDeflection::ComputeDeflection() {
  const t3Dpoint mark{-99.0, -99.0, -99.0, 0};
  for (tDeflectSide& s : Sides) {
    // Catches the -99 mark as well as a zero rate, which Series would otherwise divide by.
    if (s.WheelRate <= 0.001) {
      s.Combined = s.Dynamic = -99.0;
    } else {
      // Combined describes the position as solved, with the record's tyre rate if the solver
      // already used it; Dynamic uses the rate being tried. A wheel rate of 100 in series with a
      // tyre rate of 1000 gives about 90.9.
      s.Combined = IncludesDeflection ? Series(s.WheelRate, s.RecordTireRate) : s.WheelRate;
      s.Dynamic = Series(s.WheelRate, s.TireRate);
    }
    if (!s.Loaded()) {
      s.Deflection = -99.0;
      s.Effective = mark;
      continue;
    }
    // Negative for a positive load, so it shortens the radius: a load of 600 on a rate of 1200
    // gives -0.5, and a diameter of 24 then has a dynamic radius of 11.5. A rate of practically
    // zero means no deflection, not an infinite one.
    s.Deflection = std::fabs(s.TireRate) > 1e-5 ? -s.Load / s.TireRate : 0.0;
    // The contact on the line from the hub centre through N, at the deflected radius.
    const t3Dpoint &n = s.UprightN, &hub = s.UprightH;
    const double dx = n.X - hub.X, dy = n.Y - hub.Y, dz = n.Z - hub.Z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Scales the hub-to-N vector to the deflected radius: length 12 and radius 11.5 give 0.958.
    // Should N coincide with the hub there is no direction, and the contact stays at the hub.
    const double ratio = length > 0.0 ? s.DynamicRadius() / length : 0.0;
    s.Effective = {hub.X + dx * ratio, hub.Y + dy * ratio, hub.Z + dz * ratio, 0};
  }
  tDeflectSide &R = Sides[0], &L = Sides[1];
  // The deflected ground stands on both tyres.
  const bool plane = R.Loaded() && L.Loaded();
  if (plane) {
    // The mean rise is taken off the ride: contacts at 0.6 and 0.4 give 0.5, and a ride of -1
    // becomes -1.5.
    PlaneRise = (R.Effective.Z + L.Effective.Z) / 2.0;
    PlaneRoll = -GeoMath::AngleOfVector(R.Effective.Z - L.Effective.Z, R.Effective.Y - L.Effective.Y) * kR2D;
    DynamicRide = Ride - PlaneRise;
    DynamicRoll = Roll - PlaneRoll;
    // The plane's roll enters the two cambers with opposite signs. With both at -1.0 and a
    // PlaneRoll of 0.2, the left becomes -0.8 and the right -1.2.
    L.DynamicCamber = L.Camber == -99.0 ? -99.0 : L.Camber + PlaneRoll;
    R.DynamicCamber = R.Camber == -99.0 ? -99.0 : R.Camber - PlaneRoll;
  } else {
    PlaneRise = PlaneRoll = DynamicRide = DynamicRoll = L.DynamicCamber = R.DynamicCamber = -99.0;
  }
  // The mark passes through unturned; transformed, it would become ordinary-looking coordinates no
  // longer recognisable as -99.
  const auto inChassis = [this, &mark](bool exists, const t3Dpoint& p) { return exists ? ToChassisFrame(p) : mark; };
  for (tDeflectSide& s : Sides) {
    s.Chassis.Clearance = inChassis(s.Closed, s.ClearancePoint);
    s.Chassis.N = inChassis(s.Closed, s.CurrentN);
    s.Chassis.Effective = inChassis(s.Loaded(), s.Effective);
    s.Chassis.H = inChassis(s.Closed, s.CurrentH);
    s.Chassis.InstantCentre = inChassis(s.CentreFound, s.InstantCentre);
  }
  ChassisRollCentre = inChassis(RollCentreFound, RollCentre);
  const auto &eR = R.Chassis.Effective, &eL = L.Chassis.Effective, &cR = R.Chassis.InstantCentre,
             &cL = L.Chassis.InstantCentre;
  // The lines are crossed only when both contacts and both instant centres exist. Otherwise the Y
  // and Z are not renewed here, so read them only when this flag is true.
  DeflectedCentreFound = plane && R.CentreFound && L.CentreFound &&
                         GeoMath::IntersectTwoLines(eR.Y, eR.Z, cR.Y, cR.Z, eL.Y, eL.Z, cL.Y, cL.Z, false, "DisplayRC",
                                                    DeflectedCentreY, DeflectedCentreZ);
  // The clearance to the deflected ground, square to it in the rear view.
  for (tDeflectSide& s : Sides) {
    s.DynamicClearance = -99.0;
    if (!ClearanceWanted || !plane) continue;
    t3Dpoint foot;
    GeoMath::PointToLineDistance(eL, eR, s.Chassis.Clearance, foot);
    // Only Y and Z count, so a fore-and-aft offset between the point and its foot adds nothing.
    s.DynamicClearance = std::hypot(s.Chassis.Clearance.Y - foot.Y, s.Chassis.Clearance.Z - foot.Z);
  }
}

// Draws stored values and computes no deflection, so Load, and ComputeDeflection after an edit,
// must have run before it.
void tTireDeflection::DisplayRC(platform::Canvas& canvas, int width, int height) {
  canvas.pen = {};
  canvas.brush = {rc_colors::White};
  canvas.Rectangle({0, 0, width, height});
  canvas.brush = {rc_colors::Yellow};
  const int h = canvas.TextHeight("X");
  const std::string name = FileNameThatFits(canvas, FileName, width, 4);
  if (!name.empty()) {
    canvas.Rectangle({0, 0, canvas.TextWidth(name) + 8, h + 4});
    canvas.TextOut(2, 2, name);
  }
  canvas.brush = {rc_colors::White};
  // The scale divides by the track, so without one only the background and file name appear.
  if (Track <= 0.0) return;
  // One scale serves both axes, so angles stay true, and the track fills 80% of the width. A track
  // of 60 on 600 pixels gives 8 pixels per unit, putting Y 30 at pixel 540.
  const double scale = 0.8 * width / Track;
  const int cx = width / 2, cy = height * 3 / 4;
  const auto line = [&](double y1, double z1, double y2, double z2) {
    // Screen Y grows downward, hence the minus on Z.
    canvas.MoveTo(RoundPixel(scale * y1 + cx), RoundPixel(-scale * z1 + cy));
    canvas.LineTo(RoundPixel(scale * y2 + cx), RoundPixel(-scale * z2 + cy));
  };
  const auto segment = [&](const t3Dpoint& a, const t3Dpoint& b) { line(a.Y, a.Z, b.Y, b.Z); };
  const auto cross = [&](double y, double z) {
    // The arms are in model units, so the mark grows and shrinks with the scale.
    line(y - 1.0, z - 1.0, y + 1.0, z + 1.0);
    line(y - 1.0, z + 1.0, y + 1.0, z - 1.0);
  };
  const tDeflectSide &R = Sides[0], &L = Sides[1];
  canvas.pen = {rc_colors::Black, 1, platform::PenStyle::Dot};
  canvas.MoveTo(0, cy), canvas.LineTo(width, cy);
  canvas.MoveTo(cx, 0), canvas.LineTo(cx, height);
  canvas.pen = {rc_colors::Green, 1};
  segment(R.DesignN, L.DesignN);
  // Only what exists is drawn: a corner that did not close has no solved ground.
  const bool both = R.Closed && L.Closed, plane = R.Loaded() && L.Loaded();
  canvas.pen = {rc_colors::Red, 3};
  if (both) segment(R.Chassis.N, L.Chassis.N);
  for (const tDeflectSide& s : Sides) {
    if (!s.Closed) continue;
    canvas.pen = {rc_colors::Red, 1};
    segment(s.Chassis.N, s.Chassis.H);
    canvas.pen = {rc_colors::Red, 1, platform::PenStyle::Dot};
    if (s.CentreFound) segment(s.Chassis.N, s.Chassis.InstantCentre);
  }
  canvas.pen = {rc_colors::Red, 3};
  if (RollCentreFound) cross(ChassisRollCentre.Y, ChassisRollCentre.Z);
  if (ClearanceWanted && both)
    for (const tDeflectSide* s : {&L, &R}) {
      // This foot lies on the solved ground through both N points, unlike DynamicClearance, which
      // is measured to the deflected ground.
      t3Dpoint foot;
      GeoMath::PointToLineDistance(L.Chassis.N, R.Chassis.N, s->Chassis.Clearance, foot);
      segment(s->Chassis.Clearance, foot);
    }
  const int right = width - canvas.TextWidth("XXXXXXXXXX") - 2;
  canvas.font.color = rc_colors::Red;
  canvas.TextOut(right, h + 8, ResultText10(R.Chassis.N.Z));
  canvas.TextOut(2, h + 8, ResultText10(L.Chassis.N.Z));
  canvas.pen = {rc_colors::Blue, 3};
  // Needs a load on both sides, whereas the dotted lines below need only their own side's load and
  // instant centre.
  if (plane) segment(R.Chassis.Effective, L.Chassis.Effective);
  canvas.font.color = rc_colors::Blue;
  canvas.TextOut(right, 2 * h + 12, ResultText10(R.Chassis.Effective.Z));
  canvas.TextOut(2, 2 * h + 12, ResultText10(L.Chassis.Effective.Z));
  canvas.pen = {rc_colors::Blue, 1, platform::PenStyle::Dot};
  for (const tDeflectSide* s : {&R, &L})
    if (s->Loaded() && s->CentreFound) segment(s->Chassis.Effective, s->Chassis.InstantCentre);
  if (DeflectedCentreFound) {
    canvas.pen = {rc_colors::Blue, 3};
    cross(DeflectedCentreY, DeflectedCentreZ);
  }
  canvas.font.color = rc_colors::Black;
  canvas.pen = {};
}
