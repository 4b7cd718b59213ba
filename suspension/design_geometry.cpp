/*
 * Works out front-suspension design figures for display from a geometry record, through one global
 * set of working values. LoadDesignPoints copies one side's points, track and tire size into that
 * set; the compute functions read them, cut the arms at the contact point's station, intersect the
 * resulting lines and store the answers; the getters return what was stored last. Results are not
 * cleared by a load, so each figure has to be recomputed before it is read. The roll centre needs
 * both instant centres first, and ConfirmDesignChange is the step that writes to the record.
 */
#include "suspension/design_geometry.h"

#include <cmath>
#include <numbers>

#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tDesignValues DesignValues;
[[maybe_unused]] static const bool kDesignValuesRegistered =
    platform::RegisterProgramState([] { DesignValues.Reset(); });

namespace {

// Multiply radians by this to get degrees, or divide degrees by it to get radians for std::sin.
constexpr double kDegrees = 180.0 / std::numbers::pi;
tDesignValues& V() { return DesignValues; }

// Tested with exact equality, which works because it is assigned and not calculated. A swing-arm
// length cannot collide with it, since std::hypot gives no negative result.
constexpr double kNoValue = -99.0;
const t3Dpoint kNoPoint{0.0, kNoValue, kNoValue, 0};

// Arms whose lines are parallel are an ordinary design (no anti, an infinite swing
// arm), so the design panel, which computes at every rebuild, says nothing of them:
// what they would have given is stored as no value.

// Front-view (Y, Z) intersection of two lines; false, with no point, for parallel ones.
bool FrontViewIntersection(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& d, const t3Dpoint& e,
                           const char* text, t3Dpoint& result) {
  // The result is written on both paths, so a point from an earlier computation cannot survive a
  // parallel pair.
  double y = 0.0, z = 0.0;
  if (!GeoMath::IntersectTwoLines(a.Y, a.Z, b.Y, b.Z, d.Y, d.Z, e.Y, e.Z, false, text, y, z)) {
    result = kNoPoint;
    return false;
  }
  result = {0.0, y, z, 0};
  return true;
}

// The swing-arm length from a contact patch at (halfTrack, 0) to an instant centre.
double SwingArm(bool found, const t3Dpoint& centre, double halfTrack) {
  // The length carries no sign: with a half track of 30, a centre at (-10, 30) gives hypot(-40,
  // 30) = 50, and so does one at (70, 30). The centre itself must be read to tell the sides apart.
  return found ? std::hypot(centre.Y - halfTrack, centre.Z) : kNoValue;
}

// The side-view instant centre of an arm pair in the wheel plane Y = halfTrack.
t3Dpoint SideViewInstantCenter(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c, const t3Dpoint& d,
                               const t3Dpoint& e, const t3Dpoint& f, double halfTrack, const char* text) {
  // The projected points and the centre go into the shared set for either side, so the side
  // computed last is the one left there.
  auto& v = V();
  const auto project = [halfTrack](const t3Dpoint& p, const t3Dpoint& q, t3Dpoint& out) {
    GeoMath::DetermineSVSAprojection(p.X, p.Y, p.Z, q.X, q.Y, q.Z, halfTrack, out.X, out.Y, out.Z);
  };
  // SideViewA and SideViewB come from the two legs A-B and C-B of the lower arm, so SideViewB is
  // not simply the ball joint B. Together they give the lower side-view line; D-E and F-E give the
  // upper one in the same way.
  project(a, b, v.SideViewA);
  project(c, b, v.SideViewB);
  project(d, e, v.SideViewD);
  project(f, e, v.SideViewE);
  t3Dpoint centre{0.0, halfTrack, 0.0, 0};
  double x = 0.0, z = 0.0;
  const bool found = GeoMath::IntersectTwoLines(v.SideViewA.X, v.SideViewA.Z, v.SideViewB.X, v.SideViewB.Z,
                                                v.SideViewD.X, v.SideViewD.Z, v.SideViewE.X, v.SideViewE.Z, false,
                                                text, x, z);
  centre.X = found ? x : kNoValue;
  centre.Z = found ? z : kNoValue;
  v.SideViewInstantCenter = centre;
  return centre;
}

// The length is changed on success alone; after a failure the caller still holds its earlier
// value.
bool ArmLength(const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& ball, double& length) {
  double offset = 0.0, proportion = 0.0, found = 0.0;
  if (!GeoMath::DetermineAarmLength(true, p1, p2, ball, found, offset, proportion)) return false;
  length = found;
  return true;
}

bool ProjectForLength(const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& ball, t3Dpoint& axisPoint,
                      t3Dpoint& projected, double& length) {
  // The axis point is built locally, so a failed cut leaves the stored one intact. If the cut
  // succeeds but the length fails, both projected points are already new while the length is still
  // the old one.
  t3Dpoint axis;
  if (!GeoMath::DeterminePickupAxisPoint(p1, p2, V().Contact, false, "", axis.X, axis.Y, axis.Z)) return false;
  axisPoint = axis;
  GeoMath::MovePointAlongLine(p1, p2, ball, V().Contact, projected.X, projected.Y, projected.Z);
  return ArmLength(p1, p2, ball, length);
}

// A tie-rod end's ideal height: where the line from the instant centre through the
// other end reaches this end's lateral position.
void TieRodHeight(const t3Dpoint& through, const t3Dpoint& end, const char* text) {
  auto& v = V();
  // Recomputed here so that the aim matches the points now loaded; this also overwrites the stored
  // axis points, projected ball joints and swing-arm length.
  ComputeInstantCenter();
  v.TieRodPoint = {end.X, end.Y, end.Z, 0};
  if (v.SwingArmLength == kNoValue) {  // no instant centre to aim the tie rod from
    v.TieRodHeight = kNoValue;
    return;
  }
  double x = 0.0, z = 0.0, slopeX = 0.0, slopeZ = 0.0;
  // Y is passed first because the cutting plane is one of constant Y. With the instant centre at Y
  // -10, Z 10 and the other end at Y 20, Z 4, the line falls 0.2 per unit, so an end at Y 10 gets
  // height 10 - 0.2 * 20 = 6.
  GeoMath::LineIntersectPlane(v.InstantCenter.Y, v.InstantCenter.X, v.InstantCenter.Z, through.Y, through.X,
                              through.Z, end.Y, true, text, x, z, slopeX, slopeZ);
  v.TieRodPoint.X = x;
  v.TieRodPoint.Z = z;
  v.TieRodHeight = z;
}

}  // namespace

void ProjectArmAtStation(const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& ball, double stationX,
                         const char* text, t3Dpoint& axisPoint, t3Dpoint& projected) {
  const t3Dpoint q{stationX, 0.0, 0.0, 0};
  if (GeoMath::DeterminePickupAxisPoint(p1, p2, q, true, text, axisPoint.X, axisPoint.Y, axisPoint.Z)) {
    GeoMath::MovePointAlongLine(p1, p2, ball, q, projected.X, projected.Y, projected.Z);
  } else {
    // Without a cut, the axis point takes the Y and Z of p1 and the ball keeps its own, both set
    // at the station, so the caller still gets two points for its line.
    axisPoint = {stationX, p1.Y, p1.Z, 0};
    projected = {stationX, ball.Y, ball.Z, 0};
  }
}

// Codes 0 and 1 both leave n alone, so "both sides" reads the right points; with code 2, point 1
// becomes 101.
int SidePointNumber(int n, int side) { return side > 1 ? n + kLeftTwinOffset : n; }

// Y is returned with the sign the record stores, so a left point is not mirrored here. The index
// is not checked; n must be a valid point number.
t3Dpoint DesignRecordPoint(const TSuspensionGeometryRecord& record, int n) {
  const tGeoPoint& p = record.Points[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}

void LoadDesignPoints(const TSuspensionGeometryRecord& record, int side) {
  auto& v = V();
  v.DesignSide = side;
  const auto number = [side](int n) { return SidePointNumber(n, side); };
  v.nA = number(1), v.nB = number(2), v.nC = number(3), v.nD = number(4), v.nE = number(5), v.nF = number(6);
  v.nG = number(7), v.nS = number(8), v.nContact = number(13);
  // Drag-link steering takes the tie rod's inner end from point 55, or its left twin, in place of
  // point 9.
  v.nT = record.DragLink_Type ? number(55) : number(9);
  // Loaded values belong to the right side and Unload values to the left. Track holds the full
  // figure: 60 gives a HalfTrack of 30.
  v.Track = side > 1 ? record.Track_Unload : record.Track_Loaded;
  v.HalfTrack = 0.5 * v.Track;
  v.TireDiameter = side > 1 ? record.Tire_Diameter_Unload : record.Tire_Diameter_Loaded;
  v.Strut = record.MacPherson_Type;
  const auto point = [&record](int n) { return DesignRecordPoint(record, n); };
  v.A = point(v.nA), v.B = point(v.nB), v.C = point(v.nC), v.D = point(v.nD), v.E = point(v.nE), v.F = point(v.nF);
  v.G = point(v.nG), v.Contact = point(v.nContact), v.S = point(v.nS), v.T = point(v.nT);
}

// The axis point and projected ball joint written here share their fields with
// ComputeInstantCenter, but the arm length is set here alone.
bool ComputeProjectedUpperBJ() {
  auto& v = V();
  return ProjectForLength(v.D, v.F, v.E, v.UpperAxisPoint, v.ProjectedUpperBJ, v.UpperArmLength);
}

bool ComputeProjectedLowerBJ() {
  auto& v = V();
  return ProjectForLength(v.A, v.C, v.B, v.LowerAxisPoint, v.ProjectedLowerBJ, v.LowerArmLength);
}

void ComputeInstantCenter() {
  auto& v = V();
  ProjectArmAtStation(v.A, v.C, v.B, v.Contact.X, "ComputeInstantCenter", v.LowerAxisPoint, v.ProjectedLowerBJ);
  if (v.Strut) {
    // The upper line runs through the strut's lower mount D, square in the front view
    // to the strut axis E-G.
    const double s = v.D.Y >= 0.0 ? 1.0 : -1.0;
    // With E at (25, 15) and G at (22, 35) in Y and Z, the strut runs (-3, 20), so the line from D
    // runs (20, 3) and their product is -60 + 60 = 0. The sign s turns the second point outboard
    // when G is above E; it does not alter the line.
    v.UpperAxisPoint = v.D;
    v.ProjectedUpperBJ = {v.D.X, v.D.Y + s * (v.G.Z - v.E.Z), v.D.Z - s * (v.G.Y - v.E.Y), 0};
  } else {
    ProjectArmAtStation(v.D, v.F, v.E, v.Contact.X, "ComputeInstantCenter", v.UpperAxisPoint, v.ProjectedUpperBJ);
  }
  const bool found = FrontViewIntersection(v.LowerAxisPoint, v.ProjectedLowerBJ, v.UpperAxisPoint,
                                           v.ProjectedUpperBJ, "Design Instant Center", v.InstantCenter);
  // For parallel arms the length and the height below both become the no-value mark.
  v.SwingArmLength = SwingArm(found, v.InstantCenter, v.HalfTrack);
  v.InstantCenterHeight = v.InstantCenter.Z;
}

void ComputeLeftInstantCenter(const TSuspensionGeometryRecord& record) {
  auto& v = V();
  const auto point = [&record](int n) { return DesignRecordPoint(record, n); };
  // The left points come straight from the record, but the station is the Contact of the loaded
  // side, so LoadDesignPoints must have run.
  const t3Dpoint a = point(101), b = point(102), c = point(103), d = point(104), e = point(105), f = point(106);
  t3Dpoint lowerAxis, lowerBall, upperAxis, upperBall;
  ProjectArmAtStation(a, c, b, v.Contact.X, "ComputeLeftInstantCenter1", lowerAxis, lowerBall);
  ProjectArmAtStation(d, f, e, v.Contact.X, "ComputeLeftInstantCenter2", upperAxis, upperBall);
  const bool found = FrontViewIntersection(lowerAxis, lowerBall, upperAxis, upperBall, "Design Left Instant Center",
                                           v.LeftInstantCenter);
  v.LeftHalfTrack = 0.5 * record.Track_Unload;
  v.LeftSwingArmLength = SwingArm(found, v.LeftInstantCenter, v.LeftHalfTrack);
  // This replaces the side-view points and centre of an earlier ComputeSVSA; the SVSA length and
  // height of that run are kept in separate fields.
  const t3Dpoint centre = SideViewInstantCenter(a, b, c, d, e, f, v.LeftHalfTrack, "Design Left SVSA");
  v.LeftSVSALength = centre.X;
  v.LeftSVSAHeight = centre.Z;
}

void ComputeDesignRC() {
  // The loaded side is taken as the right one. With half tracks of 30 and both instant centres
  // stored at Y -30, Z 6, the left centre turns to Y 30, the two lines cross at Y 0, and the roll
  // centre is 3 high.
  auto& v = V();
  // The left side is held mirrored: its lateral values are negated into vehicle axes.
  const t3Dpoint rightContact{0.0, v.HalfTrack, 0.0, 0}, leftContact{0.0, -v.LeftHalfTrack, 0.0, 0};
  const t3Dpoint leftCentre{0.0, -v.LeftInstantCenter.Y, v.LeftInstantCenter.Z, 0};
  // The swing arms are tested first so that the no-value mark is not used as a coordinate in the
  // intersection.
  if (v.SwingArmLength == kNoValue || v.LeftSwingArmLength == kNoValue ||
      !FrontViewIntersection(rightContact, v.InstantCenter, leftContact, leftCentre, "Design Roll Center",
                             v.RollCenter))
    v.RollCenter = kNoPoint;
}

void ComputeSVSA() {
  auto& v = V();
  const t3Dpoint centre = SideViewInstantCenter(v.A, v.B, v.C, v.D, v.E, v.F, v.HalfTrack, "Design SVSA");
  // The stored length is the centre's X coordinate, not a distance measured from the contact
  // point.
  v.SVSALength = centre.X;
  v.SVSAHeight = centre.Z;
}

void ComputeTieRodOutHeight() { TieRodHeight(V().S, V().T, "ComputeTieRodOutHeight"); }
void ComputeTieRodInHeight() { TieRodHeight(V().T, V().S, "ComputeTieRodInHeight"); }

void ComputeHalfshaftOuter(const TSuspensionGeometryRecord& record, int side) {
  // The side given here picks the points, whatever side is loaded in the working set.
  const auto point = [&](int n) { return DesignRecordPoint(record, SidePointNumber(n, side)); };
  t3Dpoint foot;
  GeoMath::PointToLineDistance(point(10), point(11), point(38), foot);
  V().HalfshaftPoint = foot;
}

void LoadStaggerValues(const TSuspensionGeometryRecord& record) {
  // Copied because the stagger getters take no record. They also use Track, so a side must be
  // loaded as well.
  auto& v = V();
  v.StaggerDiameterRight = record.Tire_Diameter_Loaded;
  v.StaggerDiameterLeft = record.Tire_Diameter_Unload;
  v.StaggerWheelbaseOffset = record.Wheelbase_Offset;
}

tKingpinDesignValues ComputeKingpinValues(const TSuspensionGeometryRecord& record) {
  const auto& v = V();
  // The ball joints are read afresh from the record by the loaded point numbers, so changes made
  // to the working copies B and E have no effect here.
  const t3Dpoint b = DesignRecordPoint(record, v.nB), e = DesignRecordPoint(record, v.nE);
  const double halfTrack = 0.5 * (v.DesignSide == 2 ? record.Track_Unload : record.Track_Loaded);
  const double dX = e.X - b.X, dY = e.Y - b.Y, dZ = e.Z - b.Z;
  // Ball joints at practically the same height would divide by zero; both slopes then become 0 and
  // the scrub radius reduces to halfTrack - b.Y.
  const bool level = std::fabs(dZ) <= 1e-4;
  const double lateral = level ? 0.0 : dY / dZ, foreAft = level ? 0.0 : dX / dZ;
  tKingpinDesignValues k;
  // With b at Y 28, Z 5 and e at Y 26, Z 15 the slope is -0.2, giving about 11.3 degrees. The axis
  // meets the ground at Y 29, so a half track of 30 leaves a scrub radius of 2 - 1 = 1.
  k.KingpinAngle = -std::atan(lateral) * kDegrees;
  k.ScrubRadius = (halfTrack - b.Y) + b.Z * lateral;
  k.CasterAngle = std::atan(foreAft) * kDegrees;
  k.CasterTrail = b.Z * foreAft - b.X + (v.DesignSide == 1 ? record.Wheelbase_Loaded : record.Wheelbase_Offset);
  // Each half track is shifted by the tire radius times the sine of its camber: a diameter of 26
  // at 2 degrees adds 13 * 0.0349, about 0.45.
  k.TrackAtHub = 0.5 * record.Track_Loaded + 0.5 * record.Track_Unload +
                 0.5 * record.Tire_Diameter_Loaded * std::sin(record.Camber_Setting_Loaded / kDegrees) +
                 0.5 * record.Tire_Diameter_Unload * std::sin(record.Camber_Setting_Unload / kDegrees);
  return k;
}

bool ConfirmDesignChange(TSuspensionGeometryRecord& record, int side) {
  if (platform::AskQuestion("Do you want to implement the DESIGN change?", platform::Buttons::YesNoCancel,
                            platform::Answer::Cancel) != platform::Answer::Yes)
    return false;
  const auto& v = V();
  const auto write = [&record](int n, double z) { record.Points[static_cast<std::size_t>(n)].Z = z; };
  // Side 0 runs both passes and writes the same four heights to the right points and their left
  // twins. X, Y and the ball joints stay as they were.
  for (int offset : {0, kLeftTwinOffset}) {
    if (offset == 0 && side == 2) continue;
    if (offset != 0 && side == 1) continue;
    write(1 + offset, v.A.Z), write(3 + offset, v.C.Z), write(4 + offset, v.D.Z), write(6 + offset, v.F.Z);
  }
  return true;
}

// The getters compute nothing; instant-centre, roll-centre, side-view and tie-rod figures can hold
// -99 where lines were parallel.
double GetUpperArmDesignLength() { return V().UpperArmLength; }
double GetLowerArmDesignLength() { return V().LowerArmLength; }
double GetDesignICLength() { return V().SwingArmLength; }
double GetDesignICHeight() { return V().InstantCenterHeight; }
double GetDesignRCWidth() { return V().RollCenter.Y; }
double GetDesignRCHeight() { return V().RollCenter.Z; }
double GetDesignSVSALength() { return V().SVSALength; }
double GetDesignSVSAHeight() { return V().SVSAHeight; }
double GetDesignTieRodHeight() { return V().TieRodHeight; }
double GetHalfshaftForeAft() { return V().HalfshaftPoint.X; }
double GetHalfshaftLateral() { return V().HalfshaftPoint.Y; }
double GetHalfshaftHeight() { return V().HalfshaftPoint.Z; }
double GetDesignTireDiameter() { return V().TireDiameter; }
double GetDesignTrackWidth(bool halfTrack) { return halfTrack ? 0.5 * V().Track : V().Track; }

double GetStaggerCamber() {
  const auto& v = V();
  // Half the difference in diameter is the difference in radius: 27 on the right and 25 on the
  // left give 1 across the track.
  return -GeoMath::AngleOfVector((v.StaggerDiameterRight - v.StaggerDiameterLeft) / 2.0, v.Track) * kDegrees;
}

double GetStaggerToe() { return GeoMath::AngleOfVector(V().StaggerWheelbaseOffset, V().Track) * kDegrees; }
