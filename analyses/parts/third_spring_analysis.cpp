/*
 * Measures each U-bar from its static and solved parts and turns the figures into report lines,
 * comparison columns or a plain result structure. MeasureSide gathers one side; MeasureFile joins
 * the two, finds how the twist divides along the bar and, with a third spring, places its lever
 * from that twist. Both public entry points check HaveUbar first and then share MeasureFile, so
 * the report and the structure rest on the same numbers. Angles stay in radians until they are
 * output. Where the proportion is unknown, kNoValue is carried through each later step instead of
 * being calculated with.
 */
#include "analyses/parts/third_spring_analysis.h"

#include <array>
#include <cmath>
#include <numbers>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "suspension/solver_model.h"

namespace {

// Largest difference, in coordinates and in lengths alike, at which the two sides still pass for
// one spring.
constexpr double kAgree = 0.001;
constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr int kRollbarTwist = 23, kArbMovementRight = 48, kArbMovementLeft = 49;
// The U-bar's local points: bar end X, middle Y, blade Z, link R and the lever point;
// the third spring's chassis point.
constexpr int kBarEnd = 0, kMiddle = 1, kBlade = 2, kLever = 4, kChassisMount = 0;
// Ten blanks, as many characters as the heading cell of files 1 to 9, so an empty cell still holds
// its column open.
const std::string kBlank(10, ' ');

std::string At(const std::string& label, const t3Dpoint& p) {
  return label + R10(p.X) + " y=" + R10(p.Y) + " z=" + R10(p.Z);
}
std::string Row3(const t3Dpoint& p) { return R10(p.X) + "  " + R10(p.Y) + "  " + R10(p.Z); }

t3Dpoint PointOf(const t3Dpart* part, int n) {
  t3Dpoint p;
  // A missing part yields a default point instead of a null dereference.
  if (part) part->GetPointLocation3(n, p);
  return p;
}

double Result(const TSuspensionGeometryRecord& g, int k) {
  // An index past the end gives the mark instead of a read outside the vector; a negative one
  // becomes huge in the cast and ends the same way.
  return static_cast<std::size_t>(k) < g.Results_Vector.size() ? g.Results_Vector[static_cast<std::size_t>(k)]
                                                                 : kNoValue;
}

// The labels of one side's lines.
struct tSideLabels {
  const char *Heading, *ArmStatic, *LeverStatic, *HalfLength, *ArmDistance, *LeverLength, *Angle;
  const char *Bar, *Mid, *Arm, *Lever, *ArmLength, *Twist, *StaticLength;
  int Movement;  // the rod's result variable
  double Sign;   // of the movement
};
// Filled by position: the strings must keep the order of the fields above, since two swapped ones
// would still compile and mislabel the report.
constexpr tSideLabels kRight{"Right side:", "Arm Right is at x=", "3rd Right is at x=", "Bar-Mid distance right is ",
                             "Bar-Arm distance right is ", "Lever-Mid distance right is ", "Angle right is ",
                             "Bar Right is at x=", "Mid Right is at x=", "Arm Right is at x=", "3rd Right is at x=",
                             "Right Arm length is ", "Twist right is ", "Static length right is ", kArbMovementRight,
                             -1.0};
constexpr tSideLabels kLeft{"Left side:", "Arm Left is at  x=", "3rd Left is at  x=", "Bar-Mid distance left is  ",
                            "Bar-Arm distance left is  ", "Lever-Mid distance left is ", "Angle left is ",
                            "Bar Left is at  x=", "Mid Left is at  x=", "Arm Left is at  x=", "3rd Left is at  x=",
                            "Left Arm length is ", "Twist left is  ", "Static length left is ", kArbMovementLeft, 1.0};

// One side of the bar, static and solved.
struct tUbarSide {
  t3Dpoint StaticEnd, StaticMiddle, StaticBlade, StaticLever;
  t3Dpoint End, Middle, Blade, Lever, Foot;
  double HalfLength = 0.0, ArmDistance = 0.0, LeverLength = 0.0, LeverAngle = 0.0;
  // The lever in the side view and across the car; a lever off the bar's middle point
  // keeps its offset as the bar turns.
  double LeverSideLength = 0.0, LeverOffset = 0.0;
  double ArmLength = 0.0, LinearMotion = 0.0, Movement = 0.0, Twist = 0.0;
  bool Third = false;
  t3Dpoint StaticChassis, Chassis;
  double StaticSpringLength = 0.0;
  // Computed with the whole bar.
  t3Dpoint L;
  double DynamicLength = kNoValue, SolvedLength = kNoValue;
};

// Needs a true HaveUbar beforehand, because the model is dereferenced here without a test.
tUbarSide MeasureSide(const TSuspensionGeometryRecord& g, bool right) {
  const tKinematicModel& m = *g.Model;
  const t3Dpart* bar = (right ? m.pAntirollR : m.pAntirollL).get();
  const t3Dpart* barStatic = (right ? m.pAntirollRx : m.pAntirollLx).get();
  tUbarSide s;
  s.StaticEnd = PointOf(barStatic, kBarEnd);
  s.StaticMiddle = PointOf(barStatic, kMiddle);
  s.StaticBlade = PointOf(barStatic, kBlade);
  s.StaticLever = PointOf(barStatic, kLever);
  s.End = PointOf(bar, kBarEnd);
  s.Middle = PointOf(bar, kMiddle);
  s.Blade = PointOf(bar, kBlade);
  s.Lever = PointOf(bar, kLever);
  s.HalfLength = GeoMath::PointDistance(s.StaticEnd, s.StaticMiddle);
  s.ArmDistance = GeoMath::PointDistance(s.StaticEnd, s.StaticBlade);
  s.LeverLength = GeoMath::PointDistance(s.StaticLever, s.StaticMiddle);
  // Stored with its sign reversed; ThirdSpringLeverPoint subtracts it again, so with no twist the
  // lever points in its static direction.
  s.LeverAngle = -SideViewAngle(s.StaticLever.X - s.StaticMiddle.X, s.StaticLever.Z - s.StaticMiddle.Z);
  // Leaves out the offset across the car, unlike LeverLength: a lever of 3 fore, 12 across and 4
  // up has a side length of 5 and a full length of 13.
  s.LeverSideLength = std::hypot(s.StaticLever.X - s.StaticMiddle.X, s.StaticLever.Z - s.StaticMiddle.Z);
  s.LeverOffset = s.StaticLever.Y - s.StaticMiddle.Y;
  s.ArmLength = GeoMath::PointToLineDistance(s.End, s.Middle, s.Blade, s.Foot);
  s.LinearMotion = s.ArmLength * std::numbers::pi / 180.0;
  // Half the twist goes to each side, with opposite signs. An arm of 10 moves 0.1745 per degree,
  // so a twist of 2 degrees gives -0.1745 on the right and 0.1745 on the left.
  s.Movement = (right ? -1.0 : 1.0) * Result(g, kRollbarTwist) * s.LinearMotion * 0.5;
  // The side-view direction from bar end to blade, solved less static, is the turn of this bar end
  // in radians; it is 0 when the blade still points the static way.
  s.Twist = SideViewAngle(s.Blade.X - s.End.X, s.Blade.Z - s.End.Z) -
            SideViewAngle(s.StaticBlade.X - s.StaticEnd.X, s.StaticBlade.Z - s.StaticEnd.Z);
  const t3Dpart* third = (right ? m.pThirdR : m.pThirdL).get();
  const t3Dpart* thirdStatic = (right ? m.pThirdRx : m.pThirdLx).get();
  // Both the member flags and both parts are needed. When this is false the chassis points and the
  // static spring length keep their defaults.
  s.Third = g.MemberUse.ThirdSpring && g.MemberUse.Ubar && third && thirdStatic;
  if (s.Third) {
    s.StaticChassis = PointOf(thirdStatic, kChassisMount);
    s.Chassis = PointOf(third, kChassisMount);
    s.StaticSpringLength = GeoMath::PointDistance(s.StaticLever, s.StaticChassis);
  }
  return s;
}

void AddSideLines(const TSuspensionGeometryRecord& g, const tUbarSide& s, const tSideLabels& t, bool right,
                  bool details, std::vector<std::string>& out) {
  if (details) {
    out.push_back(t.Heading);
    out.push_back(At("Bar Rbase is at x=", s.StaticEnd));
    out.push_back(At("Mid Rbase is at x=", s.StaticMiddle));
    out.push_back(At(t.ArmStatic, s.StaticBlade));
    out.push_back(At(t.LeverStatic, s.StaticLever));
    out.push_back(t.HalfLength + R10(s.HalfLength));
    out.push_back(t.ArmDistance + R10(s.ArmDistance));
    out.push_back(t.LeverLength + R10(s.LeverLength));
    out.push_back(t.Angle + R10(s.LeverAngle) + " or " + R10(s.LeverAngle * kDegrees));
    out.push_back(At(t.Bar, s.End));
    out.push_back(At(t.Mid, s.Middle));
    out.push_back(At(t.Arm, s.Blade));
    out.push_back(At(t.Lever, s.Lever));
    out.push_back("Point X (bar end)   is " + Row3(s.End));
    out.push_back("Point Y (middle)    is " + Row3(s.Middle));
    out.push_back("Point Z (blade)     is " + Row3(s.Blade));
    out.push_back("Perpendicular point is " + Row3(s.Foot));
  }
  out.push_back(t.ArmLength + R10(s.ArmLength) + "  Twist=" + R10(Result(g, kRollbarTwist)) + " degrees.");
  out.push_back("Linear motion/degree = " + R10(s.LinearMotion) + "  Movement is " + R10(s.Movement));
  out.push_back("Displacement of rod is " + R10(Result(g, t.Movement)));
  // The short form ends here, so the blank line that separates the right block from the left one
  // belongs to the detailed form only.
  if (!details) return;
  out.push_back(t.Twist + R10(s.Twist) + " or " + R10(s.Twist * kDegrees) + " degrees.");
  if (s.Third) {
    out.push_back(At("Chassis mount is at x=", s.StaticChassis));
    out.push_back(t.StaticLength + R10(s.StaticSpringLength));
    out.push_back(At("Chassis mount is at x=", s.Chassis));
  }
  if (right) out.push_back("");
}

// The whole bar: the sides, the share of the twist, the twist at the third spring and,
// with a third spring, its lever points and lengths.
struct tUbarFile {
  tUbarSide Right, Left;
  double P = kNoValue, Theta3 = kNoValue;  // radians
  bool Third = false, OneSpring = false;
};

bool HaveUbar(const TSuspensionGeometryRecord& g) {
  const tMemberUse& use = g.MemberUse;
  const tKinematicModel* m = g.Model.get();
  return use.Swaybar && use.Ubar && m && m->pAntirollR && m->pAntirollL && m->pAntirollRx && m->pAntirollLx;
}

tUbarFile MeasureFile(const TSuspensionGeometryRecord& g) {
  tUbarFile f{MeasureSide(g, true), MeasureSide(g, false)};
  f.P = ThirdSpringProportion(f.Right.HalfLength, f.Left.HalfLength);
  f.Theta3 = TwistAtThirdSpring(f.P, f.Right.Twist, f.Left.Twist);
  f.Third = f.Right.Third && f.Left.Third;
  // Without a spring on both sides the lever points keep their defaults and the dynamic and solved
  // lengths stay at the mark; the proportion and the twist are valid all the same.
  if (!f.Third) return f;
  for (tUbarSide* s : {&f.Right, &f.Left}) {
    s->L = f.P == kNoValue
               ? t3Dpoint{kNoValue, kNoValue, kNoValue, 0}
               : ThirdSpringLeverPoint(s->Middle, s->LeverSideLength, s->LeverOffset, s->LeverAngle, f.Theta3);
    // Two lengths to the same chassis point: the dynamic one starts from the lever point
    // calculated from the shared twist, the solved one from the lever point of the side's own bar
    // part.
    s->DynamicLength = f.P == kNoValue ? kNoValue : GeoMath::PointDistance(s->L, s->Chassis);
    s->SolvedLength = GeoMath::PointDistance(s->Lever, s->Chassis);
  }
  // One spring: both lever points in one place, or mirror images across the bar's middle
  // (a pair of springs that move alike), with the same lengths.
  const auto agree = [](double a, double b) { return std::fabs(a - b) <= kAgree; };
  const tUbarSide &r = f.Right, &l = f.Left;
  // The proportion comes first because without it L holds only marks. For Y the offsets from the
  // middle must be opposite: 2 on the right and -2 on the left pass, 2 and 2 fail, and 0 and 0
  // pass as one place.
  f.OneSpring = f.P != kNoValue && agree(r.L.X, l.L.X) && agree(r.L.Z, l.L.Z) &&
                agree(r.L.Y - r.Middle.Y, l.Middle.Y - l.L.Y) && agree(r.DynamicLength, l.DynamicLength) &&
                agree(r.StaticSpringLength, l.StaticSpringLength);
  return f;
}

// The comparison rows: a label and one cell per open file.
enum tRow {
  // The order must match kRowLabels, and kRows must stay last as the count. The rows from kRightX
  // onward are the detail rows, so a new summary row belongs before it and in the list that
  // ThirdSpringAnalysis prints.
  kFiles, kProportion, kTwistAtSpring, kDisplacement, kRightX, kRightY, kRightZ, kLeftX, kLeftY, kLeftZ, kLeverX,
  kLeverY, kLeverZ, kRows
};
// Labels are padded to one width so that the columns line up. A row without a label here would
// hold a null pointer.
constexpr std::array<const char*, kRows> kRowLabels{
    "Files                      ", "Proportion of twist Right  ", "Swaybar Twist at 3rd spring",
    "Third-spring displacement  ", "Right blade point R+ fore=X", "                     wide=Y",
    "                     high=Z", "Left blade  point R- fore=X", "                     wide=Y",
    "                     high=Z", "Right third spring lever  X", "                          Y",
    "                          Z"};

using tCells = std::array<std::string, kRows>;

// One file's block; its cells are filled where it has values.
void AnalyseFile(const TSuspensionGeometryRecord& g, int n, bool details, tCells& cells, tThirdSpringKept& kept,
                 std::vector<std::string>& out) {
  // Set before the U-bar test, so a file without a bar still heads its own column of blanks.
  cells[kFiles] = "    File " + std::to_string(n);
  out.push_back("");
  out.push_back("File number " + std::to_string(n) + "  " + g.Suspension_File_Name);
  if (!HaveUbar(g)) {
    out.push_back("The suspension must have a U-bar type Swaybar for this analysis.");
    out.push_back("");
    return;
  }
  const tUbarFile f = MeasureFile(g);
  const tUbarSide &right = f.Right, &left = f.Left;
  AddSideLines(g, right, kRight, true, details, out);
  AddSideLines(g, left, kLeft, false, details, out);
  out.push_back("");
  const double p = f.P, theta3 = f.Theta3, net = right.Twist - left.Twist;
  // The mark has to pass unconverted: multiplied like an angle, -99 would come out as about -5672
  // and no longer be recognised.
  const auto degrees = [](double a) { return a == kNoValue ? kNoValue : a * kDegrees; };
  const double percent = p == kNoValue ? kNoValue : p * 100.0;
  out.push_back("Calculated twists are " + R10(g.Measured.BarSway[0]) + " and " + R10(g.Measured.BarSway[1]));
  out.push_back("Third-spring splits the swaybar with " + R10(right.HalfLength) + " on the right");
  out.push_back("                                 and " + R10(left.HalfLength) + " on the left.");
  out.push_back("This puts " + R10(percent) + "% on the right.");
  out.push_back("The swaybar twist is " + R10(right.Twist * kDegrees) + " degrees on the right");
  out.push_back("                 and " + R10(left.Twist * kDegrees) + " degrees on the left.");
  out.push_back("Net twist of the bar " + R10(net * kDegrees) + " degrees.");
  out.push_back("The swaybar twist is " + R10(degrees(theta3)) + " degrees at the third spring.");
  cells[kProportion] = R10(percent);
  cells[kTwistAtSpring] = R10(degrees(theta3));
  // Only file 1 feeds the kept values. If it has no U-bar, the return above leaves them as they
  // were.
  if (n == 1) kept.FileOneNetTwist = net * kDegrees;

  cells[kRightX] = R10(right.Blade.X), cells[kRightY] = R10(right.Blade.Y), cells[kRightZ] = R10(right.Blade.Z);
  cells[kLeftX] = R10(left.Blade.X), cells[kLeftY] = R10(left.Blade.Y), cells[kLeftZ] = R10(left.Blade.Z);
  out.push_back("");

  if (f.Third) {
    const auto change = [](const tUbarSide& s) {
      return s.DynamicLength == kNoValue ? kNoValue : s.DynamicLength - s.StaticSpringLength;
    };
    cells[kLeverX] = R10(right.L.X), cells[kLeverY] = R10(right.L.Y), cells[kLeverZ] = R10(right.L.Z);
    if (n == 1) kept.FileOneThirdSpringDisplacement = change(right);
    // Weighted like the twist at the spring, the right side by the left's share: with p 0.4,
    // lengths of 200 right and 210 left give 120 + 84 = 204.
    const double average = p == kNoValue ? kNoValue : (1.0 - p) * right.SolvedLength + p * left.SolvedLength;
    out.push_back("Average Distances " + R10(right.SolvedLength) + " " + R10(left.SolvedLength) + " Avg=" +
                  R10(average) + " Diff=" + R10(average == kNoValue ? kNoValue : average - right.StaticSpringLength));
    if (f.OneSpring) {
      out.push_back("Static length is   " + R10(right.StaticSpringLength));
      out.push_back(At("3rd Right is at x=", right.StaticLever));
      out.push_back("3rd-spring is at x=" + R10(right.L.X) + "  y=" + R10(right.L.Y) + "  z=" + R10(right.L.Z));
      out.push_back("Dynamic length is  " + R10(right.DynamicLength) + "  displacement is " + R10(change(right)));
      // Filled for one spring only. Two separate springs have two displacements, which are printed
      // in the file's block while this comparison cell stays blank.
      cells[kDisplacement] = R10(change(right));
    } else {
      out.push_back(At("3rd Right is at x=", right.StaticLever));
      out.push_back("Right 3rd-spring is at x=" + R10(right.L.X) + "  y=" + R10(right.L.Y) + "  z=" + R10(right.L.Z));
      out.push_back("Left 3rd-spring is at  x=" + R10(left.L.X) + "  y=" + R10(left.L.Y) + "  z=" + R10(left.L.Z));
      out.push_back("Dynamic length right is  " + R10(right.DynamicLength) + "  displacement is " +
                    R10(change(right)));
      out.push_back("Dynamic length left is   " + R10(left.DynamicLength) + "  displacement is " + R10(change(left)));
    }
  }
  out.push_back("");
}

}  // namespace

tThirdSpringFile AnalyseThirdSpring(const TSuspensionGeometryRecord& g) {
  tThirdSpringFile out;
  // The defaults returned here have Ubar false, which tells a caller that the other members hold
  // no measurement.
  if (!HaveUbar(g)) return out;
  const tUbarFile f = MeasureFile(g);
  out.Ubar = true, out.Third = f.Third, out.OneSpring = f.OneSpring;
  out.Proportion = f.P;
  out.TwistAtSpring = f.Theta3 == kNoValue ? kNoValue : f.Theta3 * kDegrees;
  out.RightTwist = f.Right.Twist * kDegrees, out.LeftTwist = f.Left.Twist * kDegrees;
  out.NetTwist = out.RightTwist - out.LeftTwist;
  out.LeverRight = f.Right.L, out.LeverLeft = f.Left.L;
  out.DynamicRight = f.Right.DynamicLength, out.DynamicLeft = f.Left.DynamicLength;
  out.SolvedRight = f.Right.SolvedLength, out.SolvedLeft = f.Left.SolvedLength;
  out.StaticRight = f.Right.StaticSpringLength, out.StaticLeft = f.Left.StaticSpringLength;
  return out;
}

double ThirdSpringProportion(double rightHalf, double leftHalf) {
  const double sum = rightHalf + leftHalf;
  // Halves of 30 right and 20 left give 0.6; the zero test keeps a bar without length from
  // dividing by 0.
  return sum == 0.0 ? kNoValue : rightHalf / sum;
}

double TwistAtThirdSpring(double p, double rightTwist, double leftTwist) {
  // Linear between the bar ends, with p as the distance from the right end. At p 0 the spring sits
  // there and gets the whole right twist; with p 0.6, twists of 5 right and 0 left give 2.
  return p == kNoValue ? kNoValue : (1.0 - p) * rightTwist + p * leftTwist;
}

double SideViewAngle(double dx, double dz) {
  // Vertical vectors are settled first because the quotient below would divide by 0.
  if (dx == 0.0) return dz > 0.0 ? std::numbers::pi / 2.0 : dz < 0.0 ? 1.5 * std::numbers::pi : 0.0;
  // atan alone cannot tell opposite directions apart, hence the added pi: (-1, 1) gives -45 + 180
  // = 135 degrees. With dx above 0 a downward vector stays negative, so (1, -1) gives -45, not
  // 315.
  return std::atan(dz / dx) + (dx < 0.0 ? std::numbers::pi : 0.0);
}

t3Dpoint ThirdSpringLeverPoint(const t3Dpoint& middle, double sideLength, double lateralOffset, double leverAngle,
                               double theta3) {
  // For a static lever of 3 fore and 4 up, leverAngle is -0.9273 and sideLength 5. With theta3 at
  // 0 the angle becomes 0.9273, and the cosine and sine give back 3 and 4.
  const double a = theta3 - leverAngle;
  return {middle.X + sideLength * std::cos(a), middle.Y + lateralOffset, middle.Z + sideLength * std::sin(a), 0};
}

std::vector<std::string> ThirdSpringAnalysis(std::span<const TSuspensionGeometryRecord> files, bool details,
                                             tThirdSpringKept& kept) {
  std::vector<std::string> out{"Third Spring Analysis:"};
  // One set of cells per file, made up front and all empty, so each file writes to its own column.
  std::vector<tCells> columns(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) AnalyseFile(files[i], static_cast<int>(i) + 1, details, columns[i], kept, out);
  // A single file has nothing to be compared with, so its report ends without the rows.
  if (files.size() < 2) return out;
  // One column per file: a file without the value leaves a blank cell, so that every
  // later value stays under its own file.
  const auto row = [&](int r) {
    std::string line = kRowLabels[static_cast<std::size_t>(r)];
    for (const tCells& cells : columns) {
      const std::string& cell = cells[static_cast<std::size_t>(r)];
      line += cell.empty() ? kBlank : cell;
    }
    return line;
  };
  out.push_back("");
  for (int r : {kFiles, kProportion, kTwistAtSpring, kDisplacement}) out.push_back(row(r));
  if (details) {
    out.push_back("");
    for (int r = kRightX; r < kRows; ++r) out.push_back(row(r));
  }
  return out;
}
