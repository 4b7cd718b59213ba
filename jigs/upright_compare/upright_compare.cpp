/*
 * Checks an upright's five points against its jig, its solved position, a turned copy or a jig
 * file, by comparing the distances and side-view directions of their ten pairs. Loading a side
 * fills the sets from the car and its jig, and turning then derives RotatedSet from FixtureSet, so
 * RotateFixValues has to follow each load or edit. Results go into Labels as text for the form,
 * and differences above the tolerances are said in messages. The pair labels are shared by the
 * comparisons, so they show the last one written. DrawUprights only reads the finished sets.
 */
#include "jigs/upright_compare/upright_compare.h"

#include <cmath>
#include <numbers>

#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_drawing_style.h"
#include "jigs/jig_upright.h"
#include "jigs/jig_upright_file.h"
#include "platform/messages.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegrees = 180.0 / kPi;
constexpr double kLevel = 0.001;          // a pair this close in X or Z has no direction
constexpr double kDirectionAlarm = 1.0;   // radians
constexpr double kStaticTolerance = 1e-5;
constexpr double kRotateTolerance = 1e-4;
constexpr double kHubExtension = 5.0;     // K beyond H along the spindle

// Point numbers of the right side in the order E, B, S, H, K; the left side's are 100 higher. The
// order must match tUprightPoint, since the sets are indexed by it.
constexpr std::array<int, 5> kRightPoints{5, 2, 8, 10, 11};
// Indexes count from 0 while the names shown count from 1: {1, 3} becomes "2-4", the lower ball
// joint to the hub centre.
constexpr std::array<std::pair<int, int>, 10> kPairs{
    {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};
constexpr std::array<const char*, 3> kRows{"Upper", "Lower", "Steer"};
constexpr std::array<const char*, 3> kAxes{"X", "Y", "Z"};

std::string PairName(std::size_t k) {
  return std::to_string(kPairs[k].first + 1) + "-" + std::to_string(kPairs[k].second + 1);
}
std::string PairLabel(std::size_t k) {
  return "Verify" + std::to_string(kPairs[k].first + 1) + std::to_string(kPairs[k].second + 1) + "Label";
}

t3Dpoint At(const tPointTable& points, int n) {
  const tGeoPoint& p = points[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}
// Returns a reference, so it serves for writing as well as reading. An axis other than 0 or 1
// means Z, so callers check the range first.
double& Coordinate(t3Dpoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

// The jig's moved E, B, S with its hub centre and extension on the jig's Y axis.
tUprightSet JigSet(const tJigUprightData& jig) {
  // X and Z of the hub are 0, which puts the spindle on the Y axis. With a spacer of 1 and an
  // offset of 3, H is at Y = -2 and K at Y = 3.
  const tWheelDims dims = GetWheelDims(jig);
  const t3Dpoint H{0.0, dims.WheelSpacer - dims.WheelOffset, 0.0, 0};
  return {GetMovedJigE(jig), GetMovedJigB(jig), GetMovedJigS(jig), H, {H.X, H.Y + kHubExtension, H.Z, 0}};
}

std::string Degrees10(double radians) { return RealToText10(radians * kDegrees); }
// The direction of a point seen from the hub in the side view, and of the kingpin E-B.
std::string PointAngle(const t3Dpoint& p) { return Degrees10(PairDirection(-p.X, p.Z)); }
// Measured from B up to E without negating X, unlike PointAngle: E ahead in X by 0.5 and above by
// 8 gives about 3.6 degrees.
std::string Caster(const tUprightSet& set) {
  return Degrees10(PairDirection(set[kUprightE].X - set[kUprightB].X, set[kUprightE].Z - set[kUprightB].Z));
}

}  // namespace

// p is the X part and q the Z part, so zero points straight up in Z, not along X.
double PairDirection(double p, double q) { return GeoMath::AngleOfVector(p, q); }

double DirectionDifference(const t3Dpoint& ai, const t3Dpoint& aj, const t3Dpoint& bi, const t3Dpoint& bj) {
  // A hub pair taken from a jig lies along Y, level in both X and Z, so pair 4-5 contributes no
  // direction difference against a jig.
  if (std::fabs(ai.X - aj.X) < kLevel || std::fabs(bi.X - bj.X) < kLevel || std::fabs(ai.Z - aj.Z) < kLevel ||
      std::fabs(bi.Z - bj.Z) < kLevel)
    return 0.0;
  const double aA = PairDirection(ai.X - aj.X, ai.Z - aj.Z);
  const double aB = PairDirection(bi.X - bj.X, bi.Z - bj.Z);
  double difference = std::fabs(aA - aB);
  // Directions run from -pi/2 to 3 pi/2, so two nearly equal ones can lie on either side of the
  // break: -1.4 and 4.6 differ by 6.0, which becomes about 0.28.
  if (difference > kPi) difference = std::fabs(difference - 2.0 * kPi);
  return difference;
}

// Distances within a set don't depend on where its origin lies, so car points and jig points can
// be compared without first moving them into one frame.
tUprightVerify VerifyPoints(const tUprightSet& a, const tUprightSet& b) {
  tUprightVerify verify;
  for (std::size_t k = 0; k < kPairs.size(); ++k) {
    const auto i = static_cast<std::size_t>(kPairs[k].first), j = static_cast<std::size_t>(kPairs[k].second);
    const std::string pair = PairName(k);
    const double dA = GeoMath::PointDistance(a[i], a[j]), dB = GeoMath::PointDistance(b[i], b[j]);
    const double distance = std::fabs(dA - dB);
    // The strict comparison keeps the first pair on a tie, and leaves the pair name empty when no
    // pair differs.
    if (distance > verify.Distance) verify.Distance = distance, verify.DistancePair = pair;
    const double direction = DirectionDifference(a[i], a[j], b[i], b[j]);
    if (direction > verify.Direction) verify.Direction = direction, verify.DirectionPair = pair;
    // The limit is about 57 degrees. A turn of 45 degrees gives 0.785 and stays quiet; 60 degrees
    // gives 1.047 and is said for each pair that has a direction.
    if (direction > kDirectionAlarm) {
      // The two angles are worked out again for the message, since DirectionDifference returns
      // only their difference.
      const double aA = PairDirection(a[i].X - a[j].X, a[i].Z - a[j].Z);
      const double aB = PairDirection(b[i].X - b[j].X, b[i].Z - b[j].Z);
      platform::ShowMessage(platform::Lines(
          {"ComparePoints  Diff" + RealToText15(direction) + " " + pair, "Degrees" + Degrees10(direction),
           "PointA " + RealToText15(aA) + Degrees10(aA), "PointA1" + VectorToText15(a[i]),
           "PointA2" + VectorToText15(a[j]), "PointB " + RealToText15(aB) + Degrees10(aB),
           "PointB1" + VectorToText15(b[i]), "PointB2" + VectorToText15(b[j])}));
    }
    // The columns are the pair, the direction difference in radians, then the distance in each
    // set.
    verify.PairTexts[k] = pair + RealToText15(direction) + RealToText10(dA) + RealToText10(dB);
  }
  return verify;
}

tUprightSet RotateAboutSpindle(const tUprightSet& set, double Degrees) {
  const double t = Degrees * kPi / 180.0;
  // Starting from a copy keeps Y, the hub points and the point numbers; only X and Z of E, B and S
  // are replaced below. The hub points of a jig set lie on the axis, so a turn would not move
  // them.
  tUprightSet turned = set;
  if (Degrees == 0.0) return turned;  // exactly the jig's points
  for (const int n : {kUprightE, kUprightB, kUprightS}) {
    const t3Dpoint& p = set[static_cast<std::size_t>(n)];
    // The angle is measured from Z, hence X = r sin f and Z = r cos f. Turning X = 0, Z = 10 by 90
    // degrees gives X = 10, Z = 0. A point on the axis has r = 0 and stays there.
    const double r = std::hypot(p.X, p.Z), f = PairDirection(p.X, p.Z);
    t3Dpoint& q = turned[static_cast<std::size_t>(n)];
    q.X = r * std::sin(f + t);
    q.Z = r * std::cos(f + t);
  }
  return turned;
}

void tUprightCompare::Activate() {
  // Cleared until the sets are loaded, so that a repaint meanwhile doesn't draw those of the
  // previous side or showing.
  DrawingReady = false;
  RightSide = true;
  CompareLoaded = false;
  Multiple = 100.0;
  RotateDegrees = 0.0;
  LoadUprightPoints(true);
  RotateFixValues();
}

void tUprightCompare::Deactivate() {
  // compareBuilt_ is kept apart from CompareLoaded because a refused file still leaves an
  // initialised record that has to be released.
  if (compareBuilt_) Done(compareUpright_);
  compareBuilt_ = CompareLoaded = false;
  DrawingReady = false;
}

// With reload false, FixtureSet keeps the user's edits and only the angles and caster are worked
// out again. With reload true it is replaced from the car's jig, which discards those edits.
void tUprightCompare::LoadUprightPoints(bool reload) {
  const TSuspensionGeometryRecord& g = Geometry;
  Labels["SideLabel"] = RightSide ? "Right side" : "Left side";
  const int offset = RightSide ? 0 : 100;
  const bool solved = Corners.Closed(RightSide);
  for (std::size_t n = 0; n < 5; ++n) {
    StaticSet[n] = At(g.Points, kRightPoints[n] + offset);
    // CurrentPoints is used only when the side closed; otherwise the set is zeros and the check
    // against it is skipped below.
    DynamicSet[n] = solved ? At(g.CurrentPoints, kRightPoints[n] + offset) : tUprightSet{}[n];
  }
  TireDiameter = RightSide ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
  if (reload) {
    const bool have = RightSide ? g.Have_RightFix : g.Have_LeftFix;
    if (have) {
      FixtureSet = JigSet(RightSide ? g.RightFix : g.LeftFix);
    } else {
      // Without a jig the points become zeros, so that those of the other side don't remain.
      FixtureSet = {};
      platform::ShowMessage(RightSide ? "RIGHT Jig or Fixture points are not available"
                                      : "LEFT Jig or Fixture points are not available");
    }
    for (int point = 0; point < 3; ++point)
      for (int axis = 0; axis < 3; ++axis)
        Labels[std::string(kRows[static_cast<std::size_t>(point)]) + kAxes[static_cast<std::size_t>(axis)] + "Edit"] =
            RealToText10(Coordinate(FixtureSet[static_cast<std::size_t>(point)], axis));
  }
  Labels["UpperAngleLabel"] = PointAngle(FixtureSet[kUprightE]);
  Labels["LowerAngleLabel"] = PointAngle(FixtureSet[kUprightB]);
  Labels["SteerAngleLabel"] = PointAngle(FixtureSet[kUprightS]);
  Labels["CasterValueLabel"] = Caster(FixtureSet);
  if (reload) {
    if (!solved) platform::ShowMessage(Corners.Line(RightSide));
    // An unsolved side gives an empty result, so its lines in a later message show 0 and no pair
    // name.
    StaticDynamic = solved ? VerifyPoints(StaticSet, DynamicSet) : tUprightVerify{};
    StaticFixture = VerifyPoints(StaticSet, FixtureSet);
    WriteVerifyLabels(StaticFixture);
    const tUprightVerify& v1 = StaticDynamic;
    const tUprightVerify& v2 = StaticFixture;
    // Only distances trigger this message. Once either check is over the tolerance, both are
    // listed with their largest direction differences.
    if ((solved && std::fabs(v1.Distance) > kStaticTolerance) || std::fabs(v2.Distance) > kStaticTolerance)
      platform::ShowMessage(platform::Lines(
          {"Verify1  " + RealToText15(v1.Distance) + " Static vs Dynamic",
           "Max Dist " + RealToText15(v1.Distance) + " " + v1.DistancePair,
           "Max Angle" + RealToText15(v1.Direction) + " " + v1.DirectionPair,
           "Verify2  " + RealToText15(v2.Distance) + " Static vs Fix",
           "Max Dist " + RealToText15(v2.Distance) + " " + v2.DistancePair,
           "Max Angle" + RealToText15(v2.Direction) + " " + v2.DirectionPair}));
  }
  DrawingReady = true;
}

void tUprightCompare::RotateFixValues() {
  // Always turns the jig's own points, not the last turned ones, so that repeated turns neither
  // add up nor gather rounding errors.
  RotatedSet = RotateAboutSpindle(FixtureSet, RotateDegrees);
  for (std::size_t point = 0; point < 3; ++point) {
    for (int axis = 0; axis < 3; ++axis)
      Labels[std::string("Compare") + kRows[point] + kAxes[static_cast<std::size_t>(axis)] + "Label"] =
          RealToText15(Coordinate(RotatedSet[point], axis));
    Labels[std::string("Compare") + kRows[point] + "AngleLabel"] = PointAngle(RotatedSet[point]);
  }
  Labels["CompareCasterValueLabel"] = Caster(RotatedSet);
  // A turn keeps the distances, so the largest difference is a check on the arithmetic: rounding
  // error is expected, and more than 0.0001 is said.
  Rotated = VerifyPoints(FixtureSet, RotatedSet);
  WriteVerifyLabels(Rotated);
  Labels["VerifyRotateLabel"] = RealToText15(Rotated.Distance);
  if (std::fabs(Rotated.Distance) > kRotateTolerance)
    platform::ShowMessage(platform::Lines({"Rotate FIX values" + RealToText15(Rotated.Distance) + " " +
                                               Rotated.DistancePair,
                                           "Rotate" + RealToText10(RotateDegrees) + " degrees"}));
}

bool tUprightCompare::LoadCompareUpright(const std::string& fileName) {
  // The earlier record is released before it is initialised again. This happens before the new
  // file is read, so a refused file also ends the previous comparison.
  if (compareBuilt_) Done(compareUpright_);
  Init(compareUpright_, "Compare", Geometry.Metric_Units);
  compareBuilt_ = true;
  CompareFileName = fileName;
  CompareLoaded = OpenUprightJigFile(compareUpright_, fileName);
  // CompareSet may still hold the points of an earlier file here; CompareLoaded being false keeps
  // them out of the drawing.
  if (!CompareLoaded) return false;
  CompareSet = JigSet(compareUpright_);
  // The file is compared with the jig's unturned points, whatever the rotation is, and the result
  // is said even when the two agree.
  Compared = VerifyPoints(FixtureSet, CompareSet);
  WriteVerifyLabels(Compared);
  const tUprightSet& c = CompareSet;
  platform::ShowMessage(platform::Lines(
      {"Verify" + RealToText15(Compared.Distance) + " " + Compared.DistancePair, "File name " + fileName,
       "Upper " + VectorToText10(c[kUprightE]), "Lower " + VectorToText10(c[kUprightB]),
       "Steer " + VectorToText10(c[kUprightS]), "HubCen" + VectorToText10(c[kUprightH]),
       "HubExt" + VectorToText10(c[kUprightK])}));
  return true;
}

// The rotation angle and a loaded comparison file are kept, so the new side's jig points are
// turned by the same angle at once.
void tUprightCompare::SetSide(bool right) {
  RightSide = right;
  LoadUprightPoints(true);
  RotateFixValues();
}

void tUprightCompare::SetFixturePoint(int point, int axis, double value) {
  if (point < 0 || point > 2 || axis < 0 || axis > 2) return;
  Coordinate(FixtureSet[static_cast<std::size_t>(point)], axis) = value;
  // Must be false: a reload would overwrite the value just stored.
  LoadUprightPoints(false);
  // Every edit turns the set again, so that the turned points and their labels never
  // lag behind the jig's.
  RotateFixValues();
}

void tUprightCompare::SetRotation(double degrees) {
  // The angle counts from the jig's own position, not from the last turn: 10 and then 15 leaves
  // the points at 15.
  RotateDegrees = degrees;
  RotateFixValues();
}

void tUprightCompare::WriteVerifyLabels(const tUprightVerify& verify) {
  // While the panel is hidden the old pair texts stay in Labels; the comparison itself and its
  // messages are not affected.
  if (!VerifyVisible) return;
  for (std::size_t k = 0; k < kPairs.size(); ++k) Labels[PairLabel(k)] = verify.PairTexts[k];
}

void DrawUprights(const tUprightCompare& compare, int Width, int Height, platform::Canvas& canvas) {
  jig_drawing::SetPen(canvas, jig_drawing::kBlack);
  canvas.brush.color = platform::colors::White;
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.FillRect({0, 0, Width, Height});
  const double D = compare.TireDiameter;
  tDrawingUnit unit;
  unit.Init(false);
  tViewLayout layout;
  // The view spans one tyre diameter each way before the scale is applied, and the hub is the
  // origin.
  layout.SpanWidth = layout.SpanHeight = D;
  layout.ScalePercent = compare.Multiple;
  layout.Area = {0, 0, Width, Height};
  unit.SetSideScales(layout, canvas);
  unit.DrawSideTire(canvas, 0.0, 0.0, 0.0, D / 2.0);
  unit.DrawPointLabel({0.0, 0.0, 0.0, 0}, 5, "Hub", canvas);
  // The ground line lies one radius below the hub: for D = 25 it runs from X = -15 to 15 at Z =
  // -12.5.
  unit.DrawLineXYZ(canvas, -0.6 * D, 0.0, -D / 2.0, 0.6 * D, 0.0, -D / 2.0);
  const auto points = [&](const tUprightSet& set, int size) {
    unit.DrawPointLabel(set[kUprightE], size, "E", canvas);
    unit.DrawPointLabel(set[kUprightB], size, "B", canvas);
    unit.DrawPointLabel(set[kUprightS], size, "S", canvas);
  };
  // The jig's points come first and at the larger size, so that with no turn the red ones drawn
  // over them don't hide them.
  points(compare.FixtureSet, 9);
  jig_drawing::SetPen(canvas, jig_drawing::kRed);
  points(compare.RotatedSet, 5);
  if (compare.CompareLoaded) {
    jig_drawing::SetPen(canvas, jig_drawing::kBlue);
    points(compare.CompareSet, 5);
  }
  jig_drawing::SetPen(canvas, jig_drawing::kBlack);
  unit.Done();
}
