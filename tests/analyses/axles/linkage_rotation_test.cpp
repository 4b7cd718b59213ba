// The rocker's turn about its pivot axis, checked against rigid motions built here with
// rotation matrices: what the rocker keeps (lengths, the angle between its arms) and what
// rod two must change are known without the routine's own frames.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analyses/axles/linkage_rotation.h"
#include "platform/scripted_messages.h"

using namespace axles;

namespace {

constexpr double kPi = std::numbers::pi;

struct Vec {
  double x, y, z;
};
Vec operator-(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
t3Dpoint operator+(const t3Dpoint& a, const Vec& v) { return {a.X + v.x, a.Y + v.y, a.Z + v.z, 0}; }
Vec operator*(double s, const Vec& v) { return {s * v.x, s * v.y, s * v.z}; }
Vec operator+(const Vec& a, const Vec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(const Vec& a, const Vec& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec Unit(const Vec& v) { return (1.0 / std::sqrt(Dot(v, v))) * v; }
double Dist(const t3Dpoint& a, const t3Dpoint& b) { return std::sqrt(Dot(a - b, a - b)); }

// A right-handed turn by `degrees` about the unit axis through `origin`, then a shift.
struct RigidMove {
  Vec axis{1, 0, 0};
  double degrees = 0;
  t3Dpoint origin;
  Vec shift{0, 0, 0};
  t3Dpoint operator()(const t3Dpoint& p) const {
    const double t = degrees * kPi / 180.0, c = std::cos(t), s = std::sin(t);
    const Vec r = p - origin, k = Unit(axis);
    const Vec turned = c * r + s * Cross(k, r) + (Dot(k, r) * (1 - c)) * k;
    return origin + (turned + shift);
  }
};

// A rocker on the axis Q-P: M and N on arms at 120 degrees, the rods leaving them
// mostly across their circles so that the two circle crossings lie far apart.
tLinkagePoints Rocker(const t3Dpoint& P, const t3Dpoint& Q) {
  const Vec e = Unit(P - Q);
  const Vec helper = std::fabs(e.x) < 0.9 ? Vec{1, 0, 0} : Vec{0, 1, 0};
  const Vec u1 = Unit(Cross(e, helper)), u2 = Cross(e, u1);
  const t3Dpoint footM = Q + 0.4 * (P - Q), footN = Q + 0.6 * (P - Q);
  const Vec armM = 5.0 * u1, armN = 4.0 * (-0.5 * u1 + (std::sqrt(3.0) / 2) * u2);
  tLinkagePoints p;
  p.Pstatic = P;
  p.Qstatic = Q;
  p.Mstatic = footM + armM;
  p.Nstatic = footN + armN;
  p.Wstatic = p.Mstatic + (12.0 * Unit(Cross(e, armM) + 0.3 * e + 0.2 * armM));
  p.Vstatic = p.Nstatic + (10.0 * Unit(Cross(e, armN) + (-0.2) * e + 0.1 * armN));
  p.Pmove = p.Pstatic;
  p.Qmove = p.Qstatic;
  p.Wdynamic = p.Wstatic;
  p.Vdynamic = p.Vstatic;
  p.MdynOrig = p.Mstatic;
  return p;
}

struct AxisCase {
  const char* name;
  t3Dpoint P, Q;
  int major;
  double senseOfRightHandedTurn;  // RotationAngle per degree turned right-handed about Q to P
};
const AxisCase kAxes[] = {
    {"along X", {10, 2, 3}, {-10, 1, 2}, 1, -1},
    {"along Y", {1, 12, 2}, {-1, -8, 3}, 2, 1},
    {"along Z", {1, 2, 15}, {0, 1, -5}, 3, 1},
    {"skew, X and Y equal", {6, 5, 4}, {-4, -5, -3}, 1, -1},
    {"skew, Y and Z equal", {1, 8, 8}, {0, -2, -2}, 2, 1},
};

void ExpectNear(const t3Dpoint& a, const t3Dpoint& b, double tol, const std::string& what) {
  EXPECT_NEAR(a.X, b.X, tol) << what;
  EXPECT_NEAR(a.Y, b.Y, tol) << what;
  EXPECT_NEAR(a.Z, b.Z, tol) << what;
}

tLinkagePoints Moved(tLinkagePoints p, const RigidMove& move, bool axisToo) {
  if (axisToo) {
    p.Pmove = move(p.Pstatic);
    p.Qmove = move(p.Qstatic);
  }
  p.Wdynamic = move(p.Wstatic);
  p.Vdynamic = move(p.Vstatic);
  p.MdynOrig = move(p.Mstatic);
  return p;
}

}  // namespace

TEST(LinkageRotation, MajorAxisSendsTiesToXThenY) {
  const struct {
    t3Dpoint A, B;
    int major, second;
  } kCases[] = {{{3, 3, 1}, {0, 0, 0}, 1, 2}, {{1, 3, 3}, {0, 0, 0}, 2, 3}, {{3, 1, 3}, {0, 0, 0}, 1, 3},
                {{2, 1, 3}, {0, 0, 0}, 3, 1}, {{1, 2, 3}, {0, 0, 0}, 3, 2}, {{1, 3, 2}, {0, 0, 0}, 2, 3},
                {{2, 3, 1}, {0, 0, 0}, 2, 1}};
  for (const auto& c : kCases) {
    int second = 0;
    EXPECT_EQ(MajorAxis(c.A, c.B, &second), c.major) << c.A.X << c.A.Y << c.A.Z;
    EXPECT_EQ(second, c.second) << c.A.X << c.A.Y << c.A.Z;
  }
}

TEST(LinkageRotation, FramesAreRigidAndTakeQtoPontoTheirAxis) {
  for (const auto& c : kAxes) {
    const tWattsFrame f = MakeWattsFrame(WattsVariant(c.major), c.P, c.Q, {1, 2, 3, 0});
    const t3Dpoint p = ToWattsCoords(f, c.P), q = ToWattsCoords(f, c.Q);
    const double axisP[3] = {p.X, p.Y, p.Z}, axisQ[3] = {q.X, q.Y, q.Z};
    const int a = c.major - 1;
    EXPECT_NEAR(axisP[a] - axisQ[a], Dist(c.P, c.Q), 1e-12) << c.name;
    const t3Dpoint far{-7, 4, 11, 0};
    EXPECT_NEAR(Dist(ToWattsCoords(f, far), p), Dist(far, c.P), 1e-12) << c.name;
    ExpectNear(FromWattsCoords(f, ToWattsCoords(f, far)), far, 1e-12, c.name);
    // Right-handed: the frame's axes keep their cross product.
    const t3Dpoint o = ToWattsCoords(f, {0, 0, 0, 0}), ex = ToWattsCoords(f, {1, 0, 0, 0}),
                   ey = ToWattsCoords(f, {0, 1, 0, 0}), ez = ToWattsCoords(f, {0, 0, 1, 0});
    EXPECT_NEAR(Dot(Cross(ex - o, ey - o), ez - o), 1.0, 1e-12) << c.name;
  }
}

TEST(LinkageRotation, FollowsRigidMovesAndTurnsOfEveryAxisCase) {
  platform::ScopedScriptedMessages said;
  for (const auto& c : kAxes) {
    const tLinkagePoints still = Rocker(c.P, c.Q);
    tRotationResult out;
    // Nothing moved: the rocker stays where it is.
    EXPECT_NEAR(SolveRotation(still, nullptr, out), 0.0, 1e-9) << c.name;
    ExpectNear(out.Mdyn, still.Mstatic, 1e-9, std::string(c.name) + " still M");
    ExpectNear(out.Ndyn, still.Nstatic, 1e-9, std::string(c.name) + " still N");
    EXPECT_NEAR(out.RotationAngle, 0.0, 1e-9) << c.name;
    EXPECT_NEAR(out.MaxError, 0.0, 1e-9) << c.name;

    // The whole linkage carried by one rigid move: the rocker goes with it.
    const RigidMove carry{{0.3, -0.5, 0.8}, 17.0, {2, -1, 4}, {1.5, -2.0, 0.7}};
    const tLinkagePoints carried = Moved(still, carry, true);
    EXPECT_NEAR(SolveRotation(carried, nullptr, out), 0.0, 1e-9) << c.name;
    ExpectNear(out.Mdyn, carry(still.Mstatic), 1e-9, std::string(c.name) + " carried M");
    ExpectNear(out.Ndyn, carry(still.Nstatic), 1e-9, std::string(c.name) + " carried N");
    EXPECT_LT(out.MaxError, 1e-9) << c.name;

    // Rocker and rod ends turned about the fixed axis: the turn itself, with the sense
    // of the case (up to whole turns where M crosses the angles' seam).
    for (double theta : {3.0, -8.0, 20.0}) {
      const RigidMove turn{c.P - c.Q, theta, c.Q, {0, 0, 0}};
      const tLinkagePoints turned = Moved(still, turn, false);
      EXPECT_NEAR(SolveRotation(turned, nullptr, out), 0.0, 1e-9) << c.name << theta;
      ExpectNear(out.Mdyn, turn(still.Mstatic), 1e-9, std::string(c.name) + " turned M");
      const double expected = c.senseOfRightHandedTurn * theta;
      EXPECT_NEAR(std::remainder(out.RotationAngle - expected, 360.0), 0.0, 1e-9) << c.name << theta;
    }

    // Rod two's end pushed outward by delta: its change is exactly delta.
    tLinkagePoints pushed = still;
    pushed.Vdynamic = still.Vstatic + (0.25 * Unit(still.Vstatic - still.Nstatic));
    EXPECT_NEAR(SolveRotation(pushed, nullptr, out), 0.25, 1e-9) << c.name;
  }
  EXPECT_TRUE(said->Texts().empty());
}

TEST(LinkageRotation, ExchangedCallHoldsRodTwoAndGivesRodOnesChange) {
  platform::ScopedScriptedMessages said;
  for (const auto& c : kAxes) {
    tLinkagePoints p = Rocker(c.P, c.Q);
    const RigidMove shift{{0, 0, 1}, 0.0, {}, {0.2, -0.3, 0.4}};
    p.Pmove = shift(p.Pstatic);
    p.Qmove = shift(p.Qstatic);
    p.Vdynamic = p.Vstatic + Vec{0.3, 0.1, -0.2};
    const tLinkagePoints x{p.Qstatic, p.Pstatic, p.Nstatic, p.Vstatic, p.Mstatic, p.Wstatic,
                           p.Qmove,   p.Pmove,   p.Vdynamic, p.Wdynamic, p.MdynOrig};
    tRotationResult out;
    const double change = SolveRotation(x, nullptr, out);
    EXPECT_NEAR(Dist(out.Mdyn, p.Vdynamic), Dist(p.Nstatic, p.Vstatic), 1e-9) << c.name << " rod two held";
    EXPECT_NEAR(change, Dist(out.Ndyn, p.Wdynamic) - Dist(p.Mstatic, p.Wstatic), 1e-12) << c.name;
    EXPECT_GT(std::fabs(change), 1e-3) << c.name;
    EXPECT_LT(out.MaxError, 1e-9) << c.name;
  }
}

TEST(LinkageRotation, EdgeCasesOfThePlaneSolverAndTheAngleSeam) {
  // M's circle crossed by rod one's circle symmetrically about the Y axis: a point on that
  // axis is as far from both crossings, and the first (positive Z) wins.
  const tPlaneSolve tie{{}, {0, 9, 0, 0}, {0, 2, 0, 0}, 5.0, 6.0, 9.0};
  const t3Dpoint chosen = SolveForPointXplane(tie, nullptr);
  EXPECT_GT(chosen.Z, 0.0);
  EXPECT_NEAR(std::hypot(chosen.Y, chosen.Z), 5.0, 1e-12);
  EXPECT_NEAR(std::hypot(chosen.Y - 9.0, chosen.Z), 6.0, 1e-12);

  // A turn that carries M past -Y (Z = 0, Y < 0) about an X axis reads a whole turn away.
  tLinkagePoints p;
  p.Pstatic = p.Pmove = {10, 0, 0, 0};
  p.Qstatic = p.Qmove = {-10, 0, 0, 0};
  p.Mstatic = p.MdynOrig = {0, -5, 0.5, 0};
  p.Wstatic = {1, -5.5, 9, 0};
  p.Nstatic = {2, 3, 3, 0};
  p.Vstatic = p.Vdynamic = {2, 9, 4, 0};
  const RigidMove turn{{1, 0, 0}, 12.0, {0, 0, 0, 0}, {0, 0, 0}};
  p.Wdynamic = turn(p.Wstatic);
  tRotationResult out;
  SolveRotation(p, nullptr, out);
  ExpectNear(out.Mdyn, turn(p.Mstatic), 1e-9, "seam");
  EXPECT_NEAR(out.RotationAngle, 360.0 - 12.0, 1e-9);
}

TEST(LinkageRotation, StraightCentreLinkPutsNByTheLengthOfMN) {
  // M at 5 from an X axis, N straight across or on its side, the link through the pivot.
  const struct {
    double nZ, ratio;  // N's height and where it lands as a multiple of M's moved place
  } kCases[] = {{-3, -0.6}, {3, 0.6}, {12, -2.4}};
  for (const auto& c : kCases) {
    tLinkagePoints p;
    p.Pstatic = p.Pmove = {10, 0, 0, 0};
    p.Qstatic = p.Qmove = {-10, 0, 0, 0};
    p.Mstatic = p.MdynOrig = {0, 0, 5, 0};
    p.Nstatic = {0, 0, c.nZ, 0};
    p.Wstatic = {1, 10, 5, 0};
    p.Wdynamic = {1, 10, 3.5, 0};
    p.Vstatic = p.Vdynamic = {0, 6, c.nZ, 0};
    tRotationResult out;
    SolveRotation(p, nullptr, out);
    EXPECT_NEAR(Dist(out.Mdyn, p.Wdynamic), Dist(p.Mstatic, p.Wstatic), 1e-9) << c.nZ;
    EXPECT_GT(std::fabs(out.Mdyn.Y), 0.1) << c.nZ << " M has turned";
    ExpectNear(out.Ndyn, {c.ratio * out.Mdyn.X, c.ratio * out.Mdyn.Y, c.ratio * out.Mdyn.Z, 0}, 1e-9,
               "N of " + std::to_string(c.nZ));
  }
}

TEST(LinkageRotation, LinkagesWithoutAnAnswerSayOnceAndGiveTheMark) {
  const struct {
    const char* name;
    t3Dpoint M, Wdynamic;
  } kCases[] = {{"M on the axis", {3, 0, 0}, {1, 10, 4}},
                {"W on the moved axis", {0, 0, 5}, {5, 0, 0}},
                {"rod one shorter than W's offset along the axis", {0, 0, 5}, {12, 10, 5}}};
  for (const auto& c : kCases) {
    platform::ScopedScriptedMessages said;
    tLinkagePoints p;
    p.Pstatic = p.Pmove = {10, 0, 0, 0};
    p.Qstatic = p.Qmove = {-10, 0, 0, 0};
    p.Mstatic = p.MdynOrig = c.M;
    p.Wstatic = {1, 10, 5, 0};
    p.Wdynamic = c.Wdynamic;
    p.Nstatic = {2, 3, -3, 0};
    p.Vstatic = p.Vdynamic = {2, 9, -4, 0};
    tRotationResult out;
    EXPECT_EQ(SolveRotation(p, nullptr, out), kNoValue) << c.name;
    EXPECT_EQ(out.RotationAngle, kNoValue) << c.name;
    EXPECT_EQ(out.MaxError, kNoValue) << c.name;
    EXPECT_EQ(out.Change, kNoValue) << c.name;
    EXPECT_TRUE(IsFinitePoint(out.Mdyn) && IsFinitePoint(out.Ndyn)) << c.name;
    ASSERT_EQ(said->Messages().size(), 1u) << c.name;
    EXPECT_NE(said->Messages()[0].find("Geo_Watts  RotateWattsSystemX"), std::string::npos) << c.name;
  }
}

TEST(LinkageRotation, ListingsComeInTheirOrderWithProblemsInTheirPlace) {
  platform::ScopedScriptedMessages said;
  const tLinkagePoints still = Rocker({10, 2, 3}, {-10, 1, 2});
  tRotationListing listing;
  tRotationResult out;
  SolveRotation(still, &listing, out);
  const char* kHeads[] = {"VerifySolution Original solution",
                          "SolveRotation  Data points",
                          "MajorAxis = 1",
                          "RotateWattsSystemX  STATIC",
                          "RotateWattsSystemX  Verify STATIC",
                          "VerifySolution Static TransformX",
                          "RotateWattsSystemX  DYNAMIC",
                          "RotateWattsSystemX  Verify DYNAMIC",
                          "RotateWattsSystemX  Locate Mone in Watts co-ords",
                          "SolveForPointXplane  part one",
                          "SolveForPointXplane  part two",
                          "Results of SolveForPointX",
                          "VerifySolution SolveForX Absolute solution",
                          "VerifySolution SolveForX relative solution",
                          "MrodOneMove",
                          "MrodOneMove",
                          "Mrotate    ",
                          "Nsolve     ",
                          "P-to-Q"};
  ASSERT_EQ(listing.size(), 19u);
  for (size_t i = 0; i < 19; ++i) EXPECT_EQ(listing[i].rfind(kHeads[i], 0), 0u) << "L" << i + 1 << listing[i];
  // Nothing moved: every largest error reads 0.
  int maxErrorRows = 0;
  for (const auto& text : listing) {
    for (size_t at = text.find("MaxError"); at != std::string::npos; at = text.find("MaxError", at + 1)) {
      ++maxErrorRows;
      EXPECT_EQ(std::stod(text.substr(at + 8, 15)), 0.0) << text;
    }
  }
  EXPECT_EQ(maxErrorRows, 8);  // L1, L5, L6, L8, L13, L14 and twice in L19
  EXPECT_TRUE(said->Texts().empty()) << "listings are not boxes";

  // A rod end pulled out of reach: the two problems come before L9 and before L10.
  tLinkagePoints far = still;
  far.Wdynamic = still.Wstatic + (30.0 * Unit(still.Wstatic - still.Mstatic));
  listing.clear();
  SolveRotation(far, &listing, out);
  ASSERT_EQ(listing.size(), 21u);
  EXPECT_NE(listing[8].find("RodLength 3-D"), std::string::npos);
  EXPECT_EQ(listing[9].rfind("RotateWattsSystemX  Locate Mone", 0), 0u);
  EXPECT_NE(listing[10].find("RodLength 2-D"), std::string::npos);
  EXPECT_EQ(listing[11].rfind("SolveForPointXplane  part one", 0), 0u);
  // Without listings the same problems are messages, and the misfit shows in the error.
  SolveRotation(far, nullptr, out);
  EXPECT_EQ(said->Messages().size(), 2u);
  EXPECT_GT(out.MaxError, 1.0);
}
