// A part turned about a pivot axis until its point 2 reaches a target or, through a rod,
// the place within the rod's reach nearest to it.

#include "body/attach_rotate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>

#include "attach_fixtures.h"
#include "body/own_frame_memo.h"
#include "geometry/display_options.h"
#include "platform/scripted_messages.h"

using namespace attach_testing;

namespace {

std::string ErrorText(double error) {
  char text[32];
  std::snprintf(text, sizeof text, "%8.5f", error);
  return text;
}

// An arm with its axis from A0 along `axis` (length 10), ball joint 2 and one more point.
struct ArmCase {
  t3Dpoint A0, axis, ball, extra;
};

class RotatingArm : public ::testing::Test {
 protected:
  void Build(const ArmCase& c) {
    design = {c.A0, c.A0 + c.axis, c.ball, c.extra};
    MakePart(arm, "LowerR",
             {{design[0].X, design[0].Y, design[0].Z, 0},
              {design[1].X, design[1].Y, design[1].Z, 1},
              {design[2].X, design[2].Y, design[2].Z, 2},
              {design[3].X, design[3].Y, design[3].Z, 3}});
  }
  // The chassis axis and the upright's ball joint where a rigid move of the axis and a
  // turn of the arm by `degrees` about it put them; returns the arm's expected points.
  std::vector<t3Dpoint> Move(const t3Dpoint& shift, double tilt, double degrees) {
    const t3Dpoint u = design[1] - design[0];
    std::vector<t3Dpoint> expected;
    for (const t3Dpoint& p : design) {
      const t3Dpoint turned = TurnAbout(p, design[0], u, degrees);
      expected.push_back(TurnAbout(turned, design[0], P(0.3, -0.5, 0.8), tilt) + shift);
    }
    MakePart(chassis, "ChassisR",
             {{expected[0].X, expected[0].Y, expected[0].Z, 1}, {expected[1].X, expected[1].Y, expected[1].Z, 3}});
    MakePart(upright, "UprightR", {{expected[2].X, expected[2].Y, expected[2].Z, 2}});
    return expected;
  }
  bool Attach(std::string& problem) {
    return AttachRotatePart({chassis, 0, 1, 1, 3}, {upright, 0, -1, 2, -1, 0.0}, arm, problem);
  }

  std::vector<t3Dpoint> design;
  t3Dpart arm, chassis, upright;
};

// Axes along every coordinate direction and askew, turns small and large (some need
// the raw turn, some the search): every point lands where the closed form puts it and
// the arm keeps its shape.
TEST_F(RotatingArm, ArmTurnedByAKnownAngleLandsOnItsClosedForm) {
  const ArmCase arms[] = {
      {P(1, 2, 3), P(10, 0, 0), P(4, 9, 2), P(7, 5, -1)},
      {P(1, 2, 3), P(-10, 0, 0), P(-4, 9, 2), P(-7, 5, -1)},
      {P(0, 0, 0), P(0, 10, 0), P(6, 4, 1), P(-2, 5, 3)},
      {P(0, 0, 0), P(0, -10, 0), P(6, -4, 1), P(-2, -5, 3)},
      {P(5, 5, 5), P(0, 0, 10), P(3, -4, 4), P(2, 2, 8)},
      {P(5, 5, 5), P(0, 0, -10), P(3, -4, 1), P(2, 2, 2)},
      {P(-3, 1, 2), P(8, 3, -5.196), P(2, 8, 4), P(5, 0, 9)},
      // Ball joints straight across the axis from the frame's reference direction.
      {P(0, 0, 0), P(10, 0, 0), P(4, 0, 5), P(1, 1, 1)},
      {P(0, 0, 0), P(0, 0, 10), P(0, 5, 3), P(1, 1, 1)},
  };
  // Turns beyond 45 degrees need the measured turn or the search; those beyond 135
  // measure as the turn half a revolution away (140 as -40) and need the search too.
  const double turns[] = {0.0, 20.0, -35.0, 60.0, 120.0, -100.0, 140.0, -160.0, 175.0};
  for (const ArmCase& c : arms) {
    for (double turn : turns) {
      Build(c);
      const std::vector<t3Dpoint> expected = Move(P(0.4, -0.3, 0.7), 12.0, turn);
      platform::ScopedScriptedMessages messages;
      std::string problem = "LowerR right";
      EXPECT_FALSE(Attach(problem)) << turn;
      EXPECT_EQ(problem, "");
      EXPECT_TRUE(messages->Messages().empty()) << turn << ": " << messages->Messages().front();
      for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(Near(PointOf(arm, n), expected[n], 1e-4)) << "turn " << turn << " point " << n;
      EXPECT_TRUE(Near(PointOf(arm, 2), expected[2], 0.002));
      EXPECT_TRUE(KeepsItsShape(arm, design, 1e-9)) << turn;
      // The points are rewritten as local points: the next call starts from here.
      EXPECT_TRUE(Near(arm.LocalPoints[3], PointOf(arm, 3), 0.0));
    }
  }
}

// The arm's own frame is kept from one attachment to the next: an arm whose points
// or its axis moved in between (any point, by any amount, even only the sign of a zero)
// lands bit for bit where a first attachment would put it, however many arms came between.
TEST_F(RotatingArm, AnArmChangedBetweenAttachmentsLandsAsOnItsFirstAttachment) {
  const ArmCase arms[] = {
      {P(1, 2, 3), P(10, 0, 0), P(4, 9, 2), P(7, 5, -1)},
      {P(1, 2, 3), P(10, 0, 0), P(4, 9, 2), P(7, 5, -1)},        // the same again
      {P(1, 2, 3), P(10, 0, 0), P(4, 9, 2), P(7, 5.001, -1)},    // its last point moved
      {P(1, 2, 3), P(10, 0, 0), P(4, 9.5, 2), P(7, 5, -1)},      // its ball joint moved
      {P(1, 2, 3.01), P(10, 0, 0), P(4, 9, 2), P(7, 5, -1)},     // its first pivot moved
      {P(1, 2, 3), P(10, 0.02, 0), P(4, 9, 2), P(7, 5, -1)},     // its second pivot moved
      {P(0, 0, 0), P(0, 0, 10), P(3, -4, 4), P(0, 2, 8)},
      {P(-0.0, 0, 0), P(0, 0, 10), P(3, -4, 4), P(-0.0, 2, 8)},  // zeros of the other sign
      {P(5, 5, 5), P(0, -10, 0), P(3, -4, 1), P(2, 2, 2)},
      {P(-3, 1, 2), P(8, 3, -5.196), P(2, 8, 4), P(5, 0, 9)},
      {P(2, 1, 0), P(0, 10, 1), P(6, 4, 1), P(-2, 5, 3)},
      {P(1, 2, 3), P(10, 0, 0), P(4, 9, 2), P(7, 5, -1)},        // the first, after more arms than are kept
  };
  // The chassis axis moves too, from one attachment to the next or not at all.
  const t3Dpoint shifts[] = {P(0.4, -0.3, 0.7), P(0.4, -0.3, 0.7), P(0.4, -0.3, 0.75)};
  auto attachFrom = [&](const ArmCase& c, const t3Dpoint& shift, bool fresh) {
    if (fresh) OwnFrames.Reset();
    Build(c);
    Move(shift, 12.0, 25.0);
    std::string problem;
    EXPECT_FALSE(Attach(problem));
    return CurrentPoints(arm);
  };
  for (int i = 0; i < 3; ++i) attachFrom(arms[i], shifts[0], false);
  for (int i = 0; i < 3 * static_cast<int>(std::size(arms)); ++i) {
    const ArmCase& c = arms[i / 3];
    const std::vector<t3Dpoint> kept = attachFrom(c, shifts[i % 3], false);
    const std::vector<t3Dpoint> first = attachFrom(c, shifts[i % 3], true);
    ASSERT_EQ(kept.size(), first.size());
    for (std::size_t n = 0; n < kept.size(); ++n) {
      EXPECT_TRUE(SameBits(kept[n], first[n])) << n;
    }
    EXPECT_TRUE(KeepsItsShape(arm, design, 1e-9));
  }
}

TEST_F(RotatingArm, AnAxisLongerThanTheArmsFailsAtPointOneWithItsError) {
  Build({P(0, 0, 0), P(10, 0, 0), P(5, 6, 1), P(2, 2, 2)});
  MakePart(chassis, "ChassisR", {{0, 0, 0, 1}, {10.005, 0, 0, 3}});
  MakePart(upright, "UprightR", {{5, 6, 1, 2}});
  platform::ScopedScriptedMessages messages;
  std::string problem = "O_RivUze  Lower A-arm  Right side";
  EXPECT_TRUE(Attach(problem));
  EXPECT_EQ(problem, " 0.00500");
  const auto texts = messages->Messages();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(body_testing::FirstLine(texts[0]), "O_3body ERROR: verification process in AttachRotatePart:  LowerR");
  EXPECT_EQ(body_testing::FirstLine(texts[1]), "O_3body DEBUG AttachRotatePart O_RivUze  Lower A-arm  Right side");
  EXPECT_EQ(body_testing::FirstLine(texts[2]), "O_3body verification Error=     0.005  nPoint=1");
  EXPECT_TRUE(Contains({texts[2]}, "Comment <abs(Error)> is  0.00500"));
  EXPECT_TRUE(Near(PointOf(arm, 2), P(5, 6, 1), 1e-9));
}

TEST_F(RotatingArm, WithoutATargetTheArmIsCarriedKeepingItsAngleAndPointTwoIsChecked) {
  Build({P(0, 0, 0), P(10, 0, 0), P(5, 6, 1), P(2, 2, 2)});
  // Placed again on its own axis: nothing moves.
  MakePart(chassis, "ChassisR", {{0, 0, 0, 1}, {10, 0, 0, 3}});
  std::string problem;
  EXPECT_FALSE(AttachRotatePart({chassis, 0, 1, 1, 3}, {chassis, -1, -1, -1, -1, 0.0}, arm, problem));
  for (int n = 0; n < 4; ++n) EXPECT_TRUE(Near(PointOf(arm, n), design[n], 1e-12));

  // Carried half a unit along the axis: point 2 is measured against where it stood.
  MakePart(chassis, "ChassisR", {{0.5, 0, 0, 1}, {10.5, 0, 0, 3}});
  platform::ScopedScriptedMessages messages;
  EXPECT_TRUE(AttachRotatePart({chassis, 0, 1, 1, 3}, {chassis, -1, -1, -1, -1, 0.0}, arm, problem));
  EXPECT_EQ(problem, " 0.50000");
  for (int n = 0; n < 4; ++n) EXPECT_TRUE(Near(PointOf(arm, n), design[n] + P(0.5, 0, 0), 1e-12));
  EXPECT_EQ(CountStarting(messages->Messages(), "O_3body ERROR: verification process"), 1);
}

TEST_F(RotatingArm, AnAxisReversedAlongItsMajorComponentCannotBeReachedAndFailsAtPointOne) {
  Build({P(0, 0, 0), P(10, 1, 0), P(5, 6, 1), P(2, 2, 2)});
  MakePart(chassis, "ChassisR", {{0, 0, 0, 1}, {-10, 1, 0, 3}});
  MakePart(upright, "UprightR", {{-5, 6, 1, 2}});
  platform::ScopedScriptedMessages messages;
  std::string problem = "LowerR";
  EXPECT_TRUE(Attach(problem));
  EXPECT_EQ(problem.size(), 8u);
  EXPECT_GE(CountStarting(messages->Messages(), "O_3body verification Error="), 1);
  EXPECT_TRUE(KeepsItsShape(arm, design, 1e-9));
}

TEST_F(RotatingArm, WrongIdentifiersAreReportedAndThePointsUsedAnyway) {
  Build({P(0, 0, 0), P(10, 0, 0), P(5, 6, 1), P(2, 2, 2)});
  const std::vector<t3Dpoint> expected = Move(P(0, 0, 0), 0.0, 25.0);
  platform::ScopedScriptedMessages messages;
  std::string problem;
  EXPECT_FALSE(AttachRotatePart({chassis, 0, 1, 101, 3}, {upright, 0, -1, 102, -1, 0.0}, arm, problem));
  EXPECT_EQ(body_testing::FirstLines(messages->Messages()),
            (std::vector<std::string>{"O_3body  VerifyPointID error  ChassisR  AttachRotatePart n1",
                                      "O_3body  VerifyPointID error  UprightR  AttachRotatePart n3"}));
  EXPECT_TRUE(Near(PointOf(arm, 2), expected[2], 1e-9));
}

TEST_F(RotatingArm, TargetThatIsNotANumberEndsAsAReportedProblemWithTheArmUnchanged) {
  Build({P(0, 0, 0), P(10, 0, 0), P(5, 6, 1), P(2, 2, 2)});
  MakePart(chassis, "ChassisR", {{0, 0, 0, 1}, {10, 0, 0, 3}});
  MakePart(upright, "UprightR", {{5, 6, 1, 2}});
  upright.MovePart({std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0, 0});
  platform::ScopedScriptedMessages messages;
  std::string problem = "LowerR";
  EXPECT_TRUE(Attach(problem));
  EXPECT_FALSE(problem.empty());
  for (int n = 0; n < 4; ++n) EXPECT_TRUE(Near(PointOf(arm, n), design[n], 0.0));
  // Every point misses, the one without a goal of its own too.
  for (const char* point : {"nPoint is 0", "nPoint is 2", "nPoint is 3"}) {
    const auto& shown = messages->Messages();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [&](const std::string& text) { return text.find(point) != std::string::npos; }))
        << point;
  }
}

TEST_F(RotatingArm, TheTraceShowsAnAntiRollBarsWorking) {
  Build({P(0, 0, 0), P(10, 0, 0), P(5, 6, 1), P(2, 2, 2)});
  Move(P(0, 0, 0), 0.0, 25.0);
  DisplayOptions.TraceARP = true;
  platform::ScopedScriptedMessages messages;
  std::string problem = "LowerR";
  EXPECT_FALSE(Attach(problem));
  EXPECT_TRUE(messages->Messages().empty());
  problem = "O_RivUze  Anti-Roll Bar  Left side";
  EXPECT_FALSE(Attach(problem));
  const auto texts = messages->Messages();
  EXPECT_EQ(body_testing::FirstLine(texts.at(0)),
            "O_3body  AttachRotatePart  IdentifyProblem=\"O_RivUze  Anti-Roll Bar  Left side\"");
  EXPECT_EQ(texts.at(1), "O_3body  MaxDim=1  MinDim=2");
  EXPECT_EQ(CountStarting(texts, "O_3body ARP: verification process in AttachRotatePart:  LowerR"), 4);
}

// The rod from E reaches the arm's circle twice; the place nearest to B is taken.
class RodToArm : public ::testing::Test {
 protected:
  void SetUp() override {
    MakePart(arm, "PivotR", {{0, 0, 0, 29}, {10, 0, 0, 30}, {4, 0, 5, 31}});
    MakePart(chassis, "ChassisR", {{0, 0, 0, 29}, {10, 0, 0, 30}});
  }
  bool Attach(const t3Dpoint& B, const t3Dpoint& E, double length, std::string& problem) {
    MakePart(upright, "UprightR", {{B.X, B.Y, B.Z, 17}, {E.X, E.Y, E.Z, 32}});
    return AttachRotatePart({chassis, 0, 1, 29, 30}, {upright, 0, 1, 17, 32, length}, arm, problem);
  }
  t3Dpart arm, chassis, upright;
};

TEST_F(RodToArm, BothCrossingsOfTheRodAreFoundAndTheOneNearestTheGoalIsTaken) {
  // Arm radius 5 about X; E three along the axis and at (7, 1) across it; rod sqrt(34):
  // the crossings are (3, 4) and (4, -3).
  const t3Dpoint E = P(7, 7, 1);
  for (const t3Dpoint& B : {P(4, 3, 4), P(4, 4, -3)}) {
    platform::ScopedScriptedMessages messages;
    std::string problem = "PivotR";
    EXPECT_FALSE(Attach(B, E, std::sqrt(34.0), problem));
    EXPECT_EQ(problem, "");
    EXPECT_TRUE(Near(PointOf(arm, 2), B, 1e-9));
    EXPECT_NEAR(Distance(PointOf(arm, 2), E), std::sqrt(34.0), 1e-9);
    EXPECT_TRUE(messages->Messages().empty());
  }
}

TEST_F(RodToArm, AGoalOffTheCrossingsPicksTheNearerAndReportsItsMiss) {
  MakePart(arm, "PivotR", {{0, 0, 0, 29}, {10, 0, 0, 30}, {4, 1, 0, 31}});
  // Radius 1, E at (2, 0.3) across the axis, rod 1.5: crossings (0.8, -0.6) and about (0.5888, 0.8083).
  const t3Dpoint E = P(4, 2, 0.3);
  struct Case {
    t3Dpoint B, crossing;
  } cases[] = {{P(4, 0.5, 0.8), P(4, 0.588753, 0.808315)}, {P(4, 0.5, -0.8), P(4, 0.8, -0.6)}};
  for (const Case& c : cases) {
    MakePart(arm, "PivotR", {{0, 0, 0, 29}, {10, 0, 0, 30}, {4, 1, 0, 31}});
    platform::ScopedScriptedMessages messages;
    std::string problem = "PivotR";
    EXPECT_TRUE(Attach(c.B, E, 1.5, problem));
    EXPECT_TRUE(Near(PointOf(arm, 2), c.crossing, 1e-5));
    EXPECT_NEAR(Distance(PointOf(arm, 2), E), 1.5, 1e-9);
    EXPECT_EQ(problem, ErrorText(Distance(PointOf(arm, 2), c.B)));
    EXPECT_EQ(CountStarting(messages->Messages(), "O_3body verification Error="), 1);
  }
}

TEST_F(RodToArm, ARodTooShortToReachFailsEveryPoint) {
  platform::ScopedScriptedMessages messages;
  std::string problem = "PivotR";
  EXPECT_TRUE(Attach(P(4, 3, 4), P(7, 7, 1), 1.0, problem));
  const auto texts = messages->Messages();
  EXPECT_EQ(CountStarting(texts, "O_3body ERROR: verification process in AttachRotatePart:  PivotR"), 3);
  EXPECT_EQ(CountStarting(texts, "O_3body DEBUG AttachRotatePart PivotR"), 3);
  EXPECT_EQ(CountStarting(texts, "O_3body verification Error="), 3);
  EXPECT_TRUE(KeepsItsShape(arm, {P(0, 0, 0), P(10, 0, 0), P(4, 0, 5)}, 1e-9));
}

TEST_F(RodToArm, ARodShorterThanItsOffsetAlongTheAxisIsReported) {
  platform::ScopedScriptedMessages messages;
  std::string problem = "PivotR";
  EXPECT_TRUE(Attach(P(4, 3, 4), P(7, 7, 1), 2.0, problem));
  EXPECT_EQ(CountStarting(messages->Messages(), "O_3BODY  ERROR in Rod2dim with Length=     2.000  OffsetR=    -3.000"),
            1);
}

TEST_F(RodToArm, ARodEndOnTheAxisIsReportedLikeARodThatCannotReach) {
  platform::ScopedScriptedMessages messages;
  std::string problem = "PivotR";
  EXPECT_TRUE(Attach(P(4, 3, 4), P(4, 0, 0), 5.0, problem));
  EXPECT_EQ(CountStarting(messages->Messages(), "O_3body verification Error="), 3);
}

}  // namespace
