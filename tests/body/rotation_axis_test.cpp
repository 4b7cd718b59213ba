// The frame of a rotation axis: axis codes, alignment angles, the turn about the major
// axis and the folded angle measure.

#include "body/rotation_axis.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "body/quick3d_data.h"
#include "part_fixtures.h"
#include "platform/scripted_messages.h"

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;

struct Vec {
  double x, y, z;
};

double Norm(const Vec& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

TEST(RotationAxis, CodesNameTheLargestComponentWithItsSignAndTheSmallerOfTheOthers) {
  struct Case {
    Vec d;
    int maxDim, minDim;
  } cases[] = {
      {{1, 1, 1}, 1, 2},      {{-1, 1, 0}, 4, 3}, {{0, -2, 1}, 5, 1}, {{0, 0, 0}, 1, 2},
      {{0.2, 3, -0.1}, 2, 3}, {{1, 2, -5}, 6, 1}, {{2, 1, 5}, 3, 2},  {{-3, 0.5, 0.5}, 4, 2},
  };
  for (const Case& c : cases) {
    std::int32_t maxDim = 0, minDim = 0;
    DetermineRotationAxis(c.d.x, c.d.y, c.d.z, maxDim, minDim);
    EXPECT_EQ(maxDim, c.maxDim) << c.d.x << " " << c.d.y << " " << c.d.z;
    EXPECT_EQ(minDim, c.minDim) << c.d.x << " " << c.d.y << " " << c.d.z;
  }
  double alpha = 1.0, beta = 1.0;
  DetermineRotation(0, 0, 0, 1, 2, alpha, beta);
  EXPECT_EQ(alpha, 0.0);
  EXPECT_EQ(beta, 0.0);
}

// For random directions of every code: the frame's major axis maps onto +-D/|D|, D maps
// back onto the major axis, and the two transforms are inverse and keep lengths.
TEST(RotationAxis, FrameCarriesTheMajorAxisOntoTheDirectionAndBack) {
  std::mt19937 engine(7);
  std::uniform_real_distribution<double> real(-10.0, 10.0);
  for (int trial = 0; trial < 600; ++trial) {
    const Vec d{real(engine), real(engine), real(engine)};
    std::int32_t maxDim = 0, minDim = 0;
    DetermineRotationAxis(d.x, d.y, d.z, maxDim, minDim);
    double alpha = 0, beta = 0;
    DetermineRotation(d.x, d.y, d.z, maxDim, minDim, alpha, beta);
    const int major = (maxDim - 1) % 3;
    const double sign = maxDim >= 4 ? -1.0 : 1.0;

    double u[3] = {0, 0, 0};
    u[major] = 1.0;
    Rotate(maxDim, minDim, 0.0, alpha, beta, u[0], u[1], u[2]);
    const double n = Norm(d);
    EXPECT_NEAR(u[0], sign * d.x / n, 1e-12);
    EXPECT_NEAR(u[1], sign * d.y / n, 1e-12);
    EXPECT_NEAR(u[2], sign * d.z / n, 1e-12);

    double back[3];
    CounterRotate(maxDim, minDim, alpha, beta, d.x, d.y, d.z, back[0], back[1], back[2]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], i == major ? sign * n : 0.0, 1e-9);

    const Vec v{real(engine), real(engine), real(engine)};
    double w[3];
    CounterRotate(maxDim, minDim, alpha, beta, v.x, v.y, v.z, w[0], w[1], w[2]);
    EXPECT_NEAR(Norm({w[0], w[1], w[2]}), Norm(v), 1e-9);
    Rotate(maxDim, minDim, 0.0, alpha, beta, w[0], w[1], w[2]);
    EXPECT_NEAR(w[0], v.x, 1e-9);
    EXPECT_NEAR(w[1], v.y, 1e-9);
    EXPECT_NEAR(w[2], v.z, 1e-9);
    double g[3] = {v.x, v.y, v.z};
    Rotate(maxDim, minDim, 0.7, alpha, beta, g[0], g[1], g[2]);
    EXPECT_NEAR(Norm({g[0], g[1], g[2]}), Norm(v), 1e-9);
  }
}

// A frame built once for many points gives the results of Rotate and CounterRotate
// bit for bit, for every code and turn.
TEST(RotationAxis, FrameBuiltOnceTurnsPointsExactlyAsTheFunctions) {
  std::mt19937 engine(11);
  std::uniform_real_distribution<double> real(-10.0, 10.0);
  for (int trial = 0; trial < 300; ++trial) {
    const Vec d{real(engine), real(engine), real(engine)}, v{real(engine), real(engine), real(engine)};
    std::int32_t maxDim = 0, minDim = 0;
    DetermineRotationAxis(d.x, d.y, d.z, maxDim, minDim);
    double alpha = 0, beta = 0;
    DetermineRotation(d.x, d.y, d.z, maxDim, minDim, alpha, beta);
    const tAxisFrame frame(maxDim, minDim, alpha, beta);
    const double gamma = trial % 3 == 0 ? 0.0 : real(engine) / 5.0;

    double back[3];
    CounterRotate(maxDim, minDim, alpha, beta, v.x, v.y, v.z, back[0], back[1], back[2]);
    const t3Dpoint framed = frame.ToFrame({v.x, v.y, v.z});
    EXPECT_EQ(framed.X, back[0]);
    EXPECT_EQ(framed.Y, back[1]);
    EXPECT_EQ(framed.Z, back[2]);

    double out[3] = {v.x, v.y, v.z};
    Rotate(maxDim, minDim, gamma, alpha, beta, out[0], out[1], out[2]);
    const t3Dpoint global = frame.ToGlobal({v.x, v.y, v.z}, tTurn(gamma));
    EXPECT_EQ(global.X, out[0]);
    EXPECT_EQ(global.Y, out[1]);
    EXPECT_EQ(global.Z, out[2]);
  }
}

// A frame turns back by the sine and cosine of its own angles, negated and kept: they must
// be those of the opposite angles bit for bit, or a point carried into a frame and back
// would not come back to the same bits as the functions give.
TEST(RotationAxis, ReversedTurnIsTheTurnByTheOppositeAngle) {
  std::mt19937 engine(3);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int trial = 0; trial < 2000; ++trial) {
    const double angle = (trial % 2 ? -1.0 : 1.0) * unit(engine) * std::ldexp(1.0, trial % 40 - 30);
    const tTurn reversed = tTurn(angle).Reversed(), opposite(-angle);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(reversed.s), std::bit_cast<std::uint64_t>(opposite.s)) << angle;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(reversed.c), std::bit_cast<std::uint64_t>(opposite.c)) << angle;
  }
  for (const double zero : {0.0, -0.0}) {
    EXPECT_EQ(std::signbit(tTurn(zero).Reversed().s), std::signbit(tTurn(-zero).s));
    EXPECT_EQ(tTurn(zero).Reversed().c, 1.0);
  }
}

// Points at the given angular positions (degrees, -90..90) about the major axis Z.
void PointsAt(double one, double two, Vec& a, Vec& b) {
  a = {1.0, -std::tan(one * kRadians), 0.3};
  b = {2.0, -2.0 * std::tan(two * kRadians), -0.4};
}

TEST(RotationAxis, MeasuredTurnIsFoldedIntoPlusMinus45Degrees) {
  struct Case {
    double one, two, raw, folded;
  } cases[] = {
      {-50, 50, 100, 10}, {-75, 75, 150, -30}, {50, -50, -100, -10}, {75, -75, -150, 30},
      {-20, 25, 45, 45},  {20, -25, -45, -45}, {10, 40, 30, 30},     {-80, 55, 135, 45},
  };
  for (const Case& c : cases) {
    Vec a, b;
    PointsAt(c.one, c.two, a, b);
    double gamma = 0, raw = 0;
    DetermineAngle(3, 1, a.x, a.y, a.z, b.x, b.y, b.z, gamma, raw);
    EXPECT_NEAR(raw / kRadians, c.raw, 1e-9);
    EXPECT_NEAR(gamma / kRadians, c.folded, 1e-9);
  }
  // Unfolded turns come back exactly as measured.
  Vec a, b;
  PointsAt(10, 40, a, b);
  double gamma = 0, raw = 0;
  DetermineAngle(3, 1, a.x, a.y, a.z, b.x, b.y, b.z, gamma, raw);
  EXPECT_EQ(gamma, raw);
}

// Turning the first point by the measured turn brings it to the second's angular
// position (modulo a half turn) for every code; a point on the axis sits at angle 0.
TEST(RotationAxis, MeasuredTurnBringsTheFirstPointToTheSecondsDirection) {
  std::mt19937 engine(11);
  std::uniform_real_distribution<double> real(-5.0, 5.0);
  const int codes[][2] = {{1, 2}, {1, 3}, {4, 2}, {4, 3}, {2, 1}, {2, 3},
                          {5, 1}, {5, 3}, {3, 1}, {3, 2}, {6, 1}, {6, 2}};
  for (const auto& code : codes) {
    const int major = (code[0] - 1) % 3;
    for (int trial = 0; trial < 40; ++trial) {
      double one[3] = {real(engine), real(engine), real(engine)};
      const double two[3] = {real(engine), real(engine), real(engine)};
      double gamma = 0, raw = 0;
      DetermineAngle(code[0], code[1], one[0], one[1], one[2], two[0], two[1], two[2], gamma, raw);
      Rotate(code[0], code[1], raw, 0.0, 0.0, one[0], one[1], one[2]);
      if (code[0] >= 4)  // the negative codes mirror the two cross components
        for (int i = 0; i < 3; ++i)
          if (i != major) one[i] = -one[i];
      // Parallel or opposite in the plane across the axis: the cross product vanishes.
      const int u = major == 0 ? 1 : 0, v = major == 2 ? 1 : 2;
      EXPECT_NEAR(one[u] * two[v] - one[v] * two[u], 0.0, 1e-9) << code[0] << " " << code[1];
    }
  }
  double gamma = 1, raw = 1;
  DetermineAngle(1, 2, 3.0, 0.0, 0.0, 1.0, 0.0, 0.0, gamma, raw);
  EXPECT_EQ(raw, 0.0);
}

TEST(RotationAxis, TraceShowsTheAnglesAndTheQuick3dViewForAYaxisWithMinorZ) {
  RotationTrace.TraceARPnow = true;
  std::vector<tQuick3dData> shown;
  InstallQuick3dViewHook([&shown](const tQuick3dData& data) { shown.push_back(data); });
  platform::ScopedScriptedMessages messages;
  double gamma = 0, raw = 0;
  DetermineAngle(2, 3, 1.0, 0.0, 1.0, 1.0, 0.0, -1.0, gamma, raw);
  const auto texts = messages->Messages();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(body_testing::FirstLine(texts[0]), "O_3body  DetermineAngle with MaxDim=2  MinDim=3");
  EXPECT_NE(texts[0].find("Gamma is     90.000"), std::string::npos);
  EXPECT_EQ(texts[1],
            "O_3body  DetermineAngle  MaxDim=2  MinDim=3\nAngleOne is    -45.000  AngleTwo=    45.000\n"
            "Gamma is      0.000");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].NumberPoints, 2);
  EXPECT_EQ(shown[0].NumberLines, 1);
  EXPECT_EQ(shown[0].Points[2].Name, "Point2");
  EXPECT_EQ(shown[0].TextLines.front(), "O_3body: DetermineAngle: MaxDim=2  MinDim=3");

  // Other codes show only the closing message; without the trace nothing at all.
  DetermineAngle(3, 1, 1.0, 0.0, 1.0, 1.0, 1.0, -1.0, gamma, raw);
  EXPECT_EQ(messages->Messages().size(), 3u);
  RotationTrace.TraceARPnow = false;
  DetermineAngle(2, 3, 1.0, 0.0, 1.0, 1.0, 0.0, -1.0, gamma, raw);
  EXPECT_EQ(messages->Messages().size(), 3u);
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
