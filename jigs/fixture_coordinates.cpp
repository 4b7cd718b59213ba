// The wheel's upper ball joint E, lower ball joint B and steering point S between the car
// and the fixture frame: into the fixture, back to the car, and stored fixture coordinates
// applied to the car with the panel's settings. Every direction places the fixture's
// origin through PlaceFixtureOrigin with the height base of the run, so that a conversion into
// the fixture and back returns the car's points.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "jigs/fixture_data.h"
#include "jigs/fixture_geometry.h"
#include "jigs/fixture_run.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// Numbers of the right side's points in the record; SidePoint turns them into their left twins.
// Number 55 takes the place of 9 as the tie rod's point on a drag link car.
constexpr int kPointA = 1, kPointB = 2, kPointC = 3, kPointD = 4, kPointE = 5, kPointF = 6, kPointS = 8, kPointT = 9,
              kPointDragLinkTieRod = 55;

// The right field comes first and the left second. Both are plain doubles, so swapping them at a
// call would still compile and exchange the sides. In the record the Loaded fields serve the right
// side and the Unload fields the left.
template <class Right, class Left>
double& BySide(int side, Right& right, Left& left) {
  return side == 2 ? left : right;
}

void SetCarPoint(TSuspensionGeometryRecord& r, int side, int n, const t3Dpoint& p) {
  tGeoPoint& point = SidePoint(r, side, n);
  point = {p.X, p.Y, p.Z};
}

// The wheel offset and spacer live twice in the record (the side values and the first
// two fixture extras); whatever changes one changes both.
void SetWheelOffsetAndSpacer(TSuspensionGeometryRecord& r, int side, double offset, double spacer) {
  // Both copies must agree because Convert_Vemo_to_Fix reads the extras and overwrites the side
  // values with them. A change made to the side value alone would be lost at the next run.
  SideOffset(r, side) = FixExtra(r, side, 1) = offset;
  SideSpacer(r, side) = FixExtra(r, side, 2) = spacer;
}

// Values never given are kept as -99; the fixture takes them as none.
double GivenOffset(double offset) { return offset < -90.0 ? 0.0 : offset; }
// The limit is nearer zero than for offsets, because an offset may well be negative: -30 stays as
// an offset but becomes 0 as a width.
double GivenWidth(double width) { return width < -20.0 ? 0.0 : width; }

// Rotation point 1 measures from the ground, so the base height is 0; otherwise the origin sits at
// the tire radius. Each conversion of a run has to use the same choice, or the points would not
// come back to where they started.
double HeightBase(const tFixtureContext& run, double radius) { return run.Settings.RotationPoint == 1 ? 0.0 : radius; }

}  // namespace

double& SideTrack(TSuspensionGeometryRecord& r, int side) { return BySide(side, r.Track_Loaded, r.Track_Unload); }
double& SideTireDiameter(TSuspensionGeometryRecord& r, int side) {
  return BySide(side, r.Tire_Diameter_Loaded, r.Tire_Diameter_Unload);
}
double& SideRimWidth(TSuspensionGeometryRecord& r, int side) {
  return BySide(side, r.Rim_Width_Loaded, r.Rim_Width_Unload);
}
double& SideCamber(TSuspensionGeometryRecord& r, int side) {
  return BySide(side, r.Camber_Setting_Loaded, r.Camber_Setting_Unload);
}
double& SideToe(TSuspensionGeometryRecord& r, int side) {
  return BySide(side, r.Toe_Setting_Loaded, r.Toe_Setting_Unload);
}
double& SideLbj(TSuspensionGeometryRecord& r, int side) {
  return BySide(side, r.Side_Extra_Loaded, r.Side_Extra_Unload);
}
double& SideOffset(TSuspensionGeometryRecord& r, int side) {
  return BySide(side, r.Wheel_Offset_Loaded, r.Wheel_Offset_Unload);
}
double& SideSpacer(TSuspensionGeometryRecord& r, int side) {
  return BySide(side, r.Wheel_Spacer_Loaded, r.Wheel_Spacer_Unload);
}
double& FixExtra(TSuspensionGeometryRecord& r, int side, int j) { return FixtureExtra(r.FIX_Extra, side, j); }
// Returns a reference into the record, so SetCarPoint can write through it.
tGeoPoint& SidePoint(TSuspensionGeometryRecord& r, int side, int n) {
  return r.Points[static_cast<std::size_t>(side == 2 ? LeftTwin(n) : n)];
}

t3Dpoint ToPoint(const tFixtureSlot& slot) { return {slot.X, slot.Y, slot.Z, 0}; }
t3Dpoint ToPoint(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }
// W is left alone, since it carries other figures such as arm lengths and the caster angle.
void SetSlot(tFixtureSlot& slot, const t3Dpoint& p) {
  slot.X = p.X;
  slot.Y = p.Y;
  slot.Z = p.Z;
}

// Undoes FixtureToCar step by step in the opposite order: the origin is taken off first, then the
// lower ball joint angle, camber and toe are turned back. Rotations in different planes do not
// commute, so a change of order here needs the mirrored change there.
t3Dpoint CarToFixture(const tFixtureFrame& frame, t3Dpoint p) {
  p = {p.X - frame.Origin.X, p.Y - frame.Origin.Y, p.Z - frame.Origin.Z, 0};
  RotateInPlane(p, tFixturePlane::XZ, -frame.Lbj);
  RotateInPlane(p, tFixturePlane::YZ, -frame.Camber);
  RotateInPlane(p, tFixturePlane::XY, -frame.Toe);
  return p;
}

t3Dpoint FixtureToCar(const tFixtureFrame& frame, t3Dpoint p) {
  RotateInPlane(p, tFixturePlane::XY, frame.Toe);
  RotateInPlane(p, tFixturePlane::YZ, frame.Camber);
  RotateInPlane(p, tFixturePlane::XZ, frame.Lbj);
  return {p.X + frame.Origin.X, p.Y + frame.Origin.Y, p.Z + frame.Origin.Z, 0};
}

// The frame's three angles must be set before this call, while its old origin is ignored. The
// wheel centre is found first, then the offset less the spacer is laid along the turned hub axis.
// With all angles 0, half-track 30, height 13, offset 1 and spacer 0.25, the origin lies at Y =
// 30.75 and Z = 13.
void PlaceFixtureOrigin(tFixtureFrame& frame, double foreAft, double halfTrack, double heightBase, double offset,
                        double spacer) {
  tFixtureFrame turns = frame;
  // Camber leans the wheel about its ground point, so the centre shifts sideways with height: 2
  // degrees at height 13 adds about 0.454. At ground level the shift is 0.
  turns.Origin = {foreAft, halfTrack + std::sin(frame.Camber * kRadiansPerDegree) * heightBase, heightBase, 0};
  frame.Origin = FixtureToCar(turns, {0.0, offset - spacer, 0.0, 0});
}

std::string FixtureListingPoint(const t3Dpoint& p) { return R10(p.X) + "  " + R10(p.Y) + "  " + R10(p.Z); }

// Takes the record's wheel into the run: slots, frame, radius and reference values.
// Convert_Fix_to_Vemo relies on these being filled, so this must come first. It also writes to the
// record, replacing values that were never given with 0 and storing the new fixture coordinates.
void Convert_Vemo_to_Fix(tFixtureContext& run) {
  TSuspensionGeometryRecord& r = run.Rec;
  const int s = run.Side;
  FixExtra(r, s, 1) = GivenOffset(FixExtra(r, s, 1));
  FixExtra(r, s, 2) = GivenWidth(FixExtra(r, s, 2));
  FixExtra(r, s, 9) = GivenWidth(FixExtra(r, s, 9));
  SetWheelOffsetAndSpacer(r, s, FixExtra(r, s, 1), FixExtra(r, s, 2));
  run.Slots[kSlotMarker] = {888.0, 999.0, 777.0, 0.0};
  run.Offset = FixExtra(r, s, 1);
  run.Spacer = FixExtra(r, s, 2);
  run.RimWidth = FixExtra(r, s, 9);
  // Extras 3 to 8 become entries 0 to 5: the upper arm's three references first, then the lower
  // arm's, which is why MeasureArm is given 0 or 3 as its starting index.
  for (int j = 3; j <= 8; ++j) run.ArmReferences[static_cast<std::size_t>(j - 3)] = FixExtra(r, s, j);

  const double c = SideCamber(r, s), t = SideToe(r, s), lbj = SideLbj(r, s);
  // The right wheel is the fore-aft zero, and the left one stands off it by the wheelbase offset.
  const double Xb = s == 2 ? r.Wheelbase_Offset : 0.0;
  run.Radius = SideTireDiameter(r, s) / 2.0;
  run.HeightBase = HeightBase(run, run.Radius);
  const double halfTrack = SideTrack(r, s) / 2.0;
  // The record's toe has the opposite sign to the frame's: a stored 0.5 is used as -0.5.
  // Convert_Fix_to_Vemo negates it again on the way back.
  run.Frame = {{}, c, -t, lbj};
  PlaceFixtureOrigin(run.Frame, Xb, halfTrack, run.HeightBase, run.Offset, run.Spacer);

  const t3Dpoint E = ToPoint(SidePoint(r, s, kPointE)), B = ToPoint(SidePoint(r, s, kPointB)),
                 S = ToPoint(SidePoint(r, s, kPointS));
  SetSlot(run.Slots[kSlotE], CarToFixture(run.Frame, E));
  SetSlot(run.Slots[kSlotB], CarToFixture(run.Frame, B));
  SetSlot(run.Slots[kSlotS], CarToFixture(run.Frame, S));
  // Relies on E, B and S having consecutive slot numbers in both groups. These are still fixture
  // coordinates; Edit_Fixture_Data turns them into car coordinates before it measures the arms.
  for (int k = 0; k < 3; ++k) run.Slots[kSlotCarE + k] = run.Slots[kSlotE + k];
  // The wheel centre sits at the tire radius whatever the height base of the fixture.
  SetSlot(run.Slots[kSlotWheel], {Xb, std::sin(c * kRadiansPerDegree) * run.Radius + halfTrack, run.Radius, 0});
  SetSlot(run.Slots[kSlotGround], CarToFixture(run.Frame, {Xb, halfTrack, 0.0, 0}));
  SetSlot(run.Slots[kSlotD], ToPoint(SidePoint(r, s, kPointD)));
  SetSlot(run.Slots[kSlotF], ToPoint(SidePoint(r, s, kPointF)));
  SetSlot(run.Slots[kSlotA], ToPoint(SidePoint(r, s, kPointA)));
  SetSlot(run.Slots[kSlotC], ToPoint(SidePoint(r, s, kPointC)));
  SetSlot(run.Slots[kSlotT], ToPoint(SidePoint(r, s, r.DragLink_Type ? kPointDragLinkTieRod : kPointT)));
  // X, Y and Z hold the three frame angles and W the side-view angle from B to E, all in degrees.
  // Edit_Fixture_Data later renews W from the points converted back to the car.
  run.Slots[kSlotSettings] = {c, -t, lbj, VectorAngle(E.Z - B.Z, E.X - B.X) / kRadiansPerDegree};

  // E, B and S are stored in fixture coordinates, but the wheel centre is stored in car
  // coordinates. ApplyFixtureToCar counts on that when it reads the tire radius from the centre's
  // height.
  for (int k = 1; k <= 4; ++k) {
    const tFixtureSlot& slot = run.Slots[k];
    r.FIXcoords[s][k] = {slot.X, slot.Y, slot.Z};
  }
  // Both flags are raised although one side was converted.
  r.Fixture_Ready_Right = r.Fixture_Ready_Left = true;

  std::vector<std::string>& l = run.Listing;
  l.push_back("Geo_Fix:  Convert_Vemo_to_Fix:");
  l.push_back((run.OriginalCall ? "Original call with SideX=" : "Repeat call with SideX=") + std::to_string(s));
  l.push_back("Rotation point is " + std::to_string(run.Settings.RotationPoint));
  l.push_back("");
  l.push_back("Geo_Fix:  Convert_Vemo_to_Fix:  The original Vemo point locations are:");
  l.push_back("Lower BJ B=#2 is  " + FixtureListingPoint(B));
  l.push_back("Upper BJ E=#5 is  " + FixtureListingPoint(E));
  l.push_back("Steering S=#8 is  " + FixtureListingPoint(S));
  l.push_back("");
  l.push_back("The original suspension values are:");
  l.push_back("Original Toe is   " + R10(t));
  l.push_back("Original Camber is" + R10(c));
  l.push_back("Original ForeAft  " + R10(Xb));
  l.push_back("Original Height is" + R10(run.HeightBase));
  l.push_back("Original Width is " + R10(run.Frame.Origin.Y));
  l.push_back("");
  l.push_back("The Fixture points (Camber=0, Toe=0, LBJ=0) are:");
  l.push_back("FIX item E*=#1 is " + FixtureListingPoint(ToPoint(run.Slots[1])));
  l.push_back("FIX item B*=#2 is " + FixtureListingPoint(ToPoint(run.Slots[2])));
  l.push_back("FIX item S*=#3 is " + FixtureListingPoint(ToPoint(run.Slots[3])));
  l.push_back("FIX item    #4 is " + FixtureListingPoint(ToPoint(run.Slots[4])));
  l.push_back("");
}

// Goes from stored fixture coordinates and the panel's settings to the car, so the record's track,
// tire, angles and ball joints are replaced. It has to run before Convert_Vemo_to_Fix, which then
// derives the fixture again from the changed car and gives VerifyFix something to compare with the
// kept copy.
void ApplyFixtureToCar(tFixtureContext& run, OneBasedTable<tGeoPoint, 2, 4>& kept) {
  TSuspensionGeometryRecord& r = run.Rec;
  const int s = run.Side;
  const tFixtureSettings& settings = run.Settings;
  // Both sides are copied before anything changes, because VerifyFix later compares both.
  kept = r.FIXcoords;
  for (int k = 1; k <= 4; ++k) {
    const tGeoPoint& p = r.FIXcoords[s][k];
    run.Slots[k] = {p.X, p.Y, p.Z, 0.0};
  }
  tFixtureSlot& wheel = run.Slots[kSlotWheel];
  if (s == 2) r.Wheelbase_Offset = wheel.X;
  const double Xb = s == 2 ? wheel.X : 0.0;
  const double c = settings.FixtureCamber, radius = wheel.Z;
  // The panel's hub half-track is where the wheel centre goes: the track follows it, and
  // the wheel centre the re-derived fixture shows is that place.
  wheel.Y = settings.FixtureHalfTrack;
  // The kept copy takes the new place too; otherwise VerifyFix would report the half-track the
  // user asked for as a point that moved.
  kept[s][kSlotWheel] = {wheel.X, wheel.Y, wheel.Z};
  // Removes the camber shift that PlaceFixtureOrigin and the wheel centre add back. Half-track 33
  // with camber -1 and radius 13 gives about 33.227, hence a track of about 66.45.
  const double halfTrack = settings.FixtureHalfTrack - std::sin(c * kRadiansPerDegree) * radius;
  SideTireDiameter(r, s) = 2.0 * radius;
  SideTrack(r, s) = 2.0 * halfTrack;
  SideCamber(r, s) = c;
  // The panel's toe already has the frame's sign, so it is negated for the record but enters the
  // frame below unchanged.
  SideToe(r, s) = -settings.FixtureToe;
  SideLbj(r, s) = settings.LowerBallJointAngle;
  const double offset = GivenOffset(settings.WheelOffset), spacer = GivenWidth(settings.WheelSpacer);
  SetWheelOffsetAndSpacer(r, s, offset, spacer);

  tFixtureFrame frame{{}, c, settings.FixtureToe, settings.LowerBallJointAngle};
  PlaceFixtureOrigin(frame, Xb, halfTrack, HeightBase(run, radius), offset, spacer);
  // E, B and S are the points that move; the arms' pivots and the tie rod's other end stay where
  // the car has them.
  SetCarPoint(r, s, kPointE, FixtureToCar(frame, ToPoint(run.Slots[kSlotE])));
  SetCarPoint(r, s, kPointB, FixtureToCar(frame, ToPoint(run.Slots[kSlotB])));
  SetCarPoint(r, s, kPointS, FixtureToCar(frame, ToPoint(run.Slots[kSlotS])));
}

// Every point that moved is listed, and all of them are said together once.
void VerifyFix(tFixtureContext& run, const OneBasedTable<tGeoPoint, 2, 4>& kept) {
  const std::string br = platform::kLineBreak;
  std::vector<std::string> differences;
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 4; ++k) {
      const tGeoPoint& now = run.Rec.FIXcoords[side][k];
      const tGeoPoint& was = kept[side][k];
      const double dX = now.X - was.X, dY = now.Y - was.Y, dZ = now.Z - was.Z;
      const double largest = std::max({std::fabs(dX), std::fabs(dY), std::fabs(dZ)});
      // The test is on the largest single axis, not on the distance. A move of 0.0005 passes as
      // rounding, and one of 0.002 is listed.
      if (largest < 0.001) continue;
      differences.push_back("Geo_Fix  VerifyFix  Side=" + std::to_string(side) + "  kPoint=" + std::to_string(k) + br +
                            "MaxDiff is " + R10(largest) + br + "Xpoint is " + R10(now.X) + "  " + R10(was.X) +
                            R10(dX) + br + "Ypoint is " + R10(now.Y) + "  " + R10(was.Y) + R10(dY) + br + "Zpoint is " +
                            R10(now.Z) + "  " + R10(was.Z) + R10(dZ));
      FixtureRun.FixtureListing.push_back(differences.back());
    }
  if (!differences.empty()) platform::ShowMessage(platform::Lines(differences));
}

// Closes the run by writing the wheel back to the record. The slots are converted in place, so a
// second call on the same run would treat car points as fixture points.
void Convert_Fix_to_Vemo(tFixtureContext& run) {
  TSuspensionGeometryRecord& r = run.Rec;
  const int s = run.Side;
  const tFixtureSlot wheel = run.Slots[kSlotWheel];
  if (s == 2) r.Wheelbase_Offset = wheel.X;
  const double Xb = s == 2 ? wheel.X : 0.0;
  const double c = run.Frame.Camber;
  // The wheel slot is already in car coordinates, so the half-track follows by taking off the
  // camber shift: 30.454 at camber 2 and height 13 gives 30.
  const double halfTrack = wheel.Y - std::sin(c * kRadiansPerDegree) * wheel.Z;
  SideTireDiameter(r, s) = 2.0 * wheel.Z;
  SideTrack(r, s) = 2.0 * halfTrack;
  SideCamber(r, s) = c;
  SideToe(r, s) = -run.Frame.Toe;
  SideLbj(r, s) = run.Frame.Lbj;
  // The points are placed with the offset and spacer the fixture was taken with, so the
  // record keeps those (the panel's own values reach the car through an implemented change).
  SetWheelOffsetAndSpacer(r, s, run.Offset, run.Spacer);
  for (int j = 3; j <= 8; ++j) FixExtra(r, s, j) = run.ArmReferences[static_cast<std::size_t>(j - 3)];
  FixExtra(r, s, 9) = run.RimWidth;

  tFixtureFrame frame{{}, c, run.Frame.Toe, run.Frame.Lbj};
  // Uses the height base saved by Convert_Vemo_to_Fix rather than the wheel height, so a run with
  // its origin on the ground returns its points correctly.
  PlaceFixtureOrigin(frame, Xb, halfTrack, run.HeightBase, run.Offset, run.Spacer);
  for (int k : {kSlotE, kSlotB, kSlotS, kSlotGround}) SetSlot(run.Slots[k], FixtureToCar(frame, ToPoint(run.Slots[k])));
  const t3Dpoint E = ToPoint(run.Slots[kSlotE]), B = ToPoint(run.Slots[kSlotB]), S = ToPoint(run.Slots[kSlotS]);
  SetCarPoint(r, s, kPointE, E);
  SetCarPoint(r, s, kPointB, B);
  SetCarPoint(r, s, kPointS, S);

  std::vector<std::string>& l = run.Listing;
  l.push_back("Geo_Fix:  Convert_Fix_to_Vemo:  The final Vemo points are:");
  l.push_back("Lower BJ B=#2 is  " + FixtureListingPoint(B));
  l.push_back("Upper BJ E=#5 is  " + FixtureListingPoint(E));
  l.push_back("Steering S=#8 is  " + FixtureListingPoint(S));
  l.push_back("");
  l.push_back("Foreaft base is   " + R10(Xb));
  l.push_back("Horizontal base is" + R10(frame.Origin.Y));
  l.push_back("Radius base is    " + R10(wheel.Z));
  l.push_back("");
  l.push_back("The operating suspension values are:");
  l.push_back("Operat Toe is     " + R10(-run.Frame.Toe));
  l.push_back("Operat Camber is  " + R10(c));
  l.push_back("Operat Low-BJ is  " + R10(run.Frame.Lbj));
  l.push_back("Operat ForeAft is " + R10(Xb));
  l.push_back("Operat Horizontal " + R10(frame.Origin.Y));
  l.push_back("Operat Radius is  " + R10(wheel.Z));
  l.push_back("");

  // The record and the listing are complete by now; what follows concerns the drawn report alone.
  if (!run.HaveGrid) return;
  const char* labels[] = {"E Upper ball joint", "B Lower ball joint", "S Steering tie-rod"};
  const t3Dpoint points[] = {E, B, S};
  for (int k = 0; k < 3; ++k) {
    NewPanel(run, 1, 14 + k, "", points[k].X);
    NewPanel(run, 2, 14 + k, "", points[k].Y);
    NewPanel(run, 3, 14 + k, labels[k], points[k].Z);
  }
  NewPanel(run, 1, 17, "", SideTrack(r, s));
  NewPanel(run, 2, 17, "", halfTrack);
  NewPanel(run, 3, 17, "Track, Half-track, Hub", frame.Origin.Y);
}

// Does nothing without a canvas and a grid. The label is printed with the value in column 3 or
// above, so labels passed for columns 1 and 2 would not appear.
void NewPanel(tFixtureContext& run, int Ncol, int Nrow, const std::string& label, double value) {
  if (run.Canvas == nullptr || !run.HaveGrid) return;
  const tFixtureGrid& g = run.Grid;
  std::string text = FixedPointText(value, 8, run.Rec.Metric_Units ? 1 : 3);
  if (Ncol >= 3) text += "  " + label;
  const int column = std::clamp(Ncol, 1, 4);
  int x = 0, y = 0;
  const bool fixtureRow = Nrow >= 9 && Nrow <= 12, carRow = Nrow >= 14 && Nrow <= 17;
  // Rows 9 to 12 form the fixture block in the right half and rows 14 to 17 the car block at the
  // left, both starting one line down. Row 14 gives 14 - 13 = 1 line, as row 9 gives 9 - 8 = 1.
  // Column 4 shares the place of column 3.
  if (g.TwoPanel && (fixtureRow || carRow)) {
    const int step = std::min(column, 3) - 1;
    x = (fixtureRow ? g.HALFW + 10 : 10) + step * g.COLW;
    y = (Nrow - (fixtureRow ? 8 : 13)) * g.LINE + 2;
  } else {
    // In the two-panel layout another row is reported, and its text is still drawn at the
    // single-panel position.
    if (g.TwoPanel)
      platform::ShowMessage("Geo_Fix  NewPanel with Ncol=" + std::to_string(Ncol) + "  Nrow=" + std::to_string(Nrow));
    x = g.HALFW + (column == 1 ? 10 : column == 2 ? 74 : 138);
    y = (Nrow - 1) * g.LINE + g.HEADER + 2;
  }
  run.Canvas->TextOut(x, y, text);
}
