// The setup form's commands on its session: shims and slides change the delta record as
// a mechanic's move would, a single-mount move keeps the base length unless the form
// builds, the solve-for commands reach their targets, the base re-fits restore their
// length or say why not, and an accepted Build writes the solved corner into the record.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analyses/setup/setup_commands.h"
#include "core/trace.h"
#include "tests/analyses/setup/setup_fixture.h"

using setup_testing::Distance;
using setup_testing::RecordPoint;
using setup_testing::tSessionRig;
using setup_testing::VehiclePoint;

namespace {

const tShimCommand& Shim(const char* name) {
  const tShimCommand* command = FindShimCommand(name);
  if (!command) throw std::runtime_error(name);
  return *command;
}

TEST(SetupSession, AShimIsAskedWithItsTextsAndAddsToTheRecord) {
  tSessionRig rig(1);
  rig.shimAnswer = 0.25;
  EXPECT_TRUE(rig.session.RunShimCommand(Shim("LowerShimWidth")));
  EXPECT_EQ(rig.shimAsked.Caption, "Shim Lower A-arm");
  EXPECT_EQ(rig.shimAsked.Prompt, "Move Lower A-arm laterally/Up");
  EXPECT_DOUBLE_EQ(rig.shimAsked.Value, 0.1);
  EXPECT_TRUE(rig.session.RunShimCommand(Shim("LowerShimWidth")));
  EXPECT_NEAR(MountDelta(rig.session.Deltas, tSetupMount::A).Y, 0.5, 1e-12);
  EXPECT_NEAR(MountDelta(rig.session.Deltas, tSetupMount::C).Y, 0.5, 1e-12);
  EXPECT_TRUE(rig.session.Deltas.Flag);
  EXPECT_EQ(rig.session.MoveIndicator, TSetupDeltaRecord{});
  // Moving the lower arm out tilts the top of the wheel in.
  EXPECT_LT(rig.session.Solve.Static.Camber, rig.session.Solve.Original.Camber);

  // A cancelled dialog changes nothing but leaves the marks of the move.
  const TSetupDeltaRecord before = rig.session.Deltas;
  rig.shimAnswer.reset();
  EXPECT_FALSE(rig.session.RunShimCommand(Shim("UpperLowerHeight")));
  EXPECT_EQ(rig.session.Deltas, before);
  EXPECT_DOUBLE_EQ(MountDelta(rig.session.MoveIndicator, tSetupMount::D).Z, -1.0);
  EXPECT_DOUBLE_EQ(MountDelta(rig.session.MoveIndicator, tSetupMount::F).Z, -1.0);
}

TEST(SetupSession, ASingleMountShimKeepsTheBaseLengthUnlessBuilding) {
  for (const bool build : {false, true}) {
    SCOPED_TRACE(build);
    tSessionRig rig(1, build);
    rig.shimAnswer = 0.3;
    rig.session.RunShimCommand(Shim("LowerShimForwardWidth"));
    const t3Dpoint moved = MountDelta(rig.session.Deltas, tSetupMount::A);
    EXPECT_NEAR(moved.Y, 0.3, 1e-12);
    EXPECT_EQ(rig.session.LowerBaseChanged, build);
    if (!build) {
      EXPECT_NEAR(rig.session.CurrentLowerBase, rig.session.OriginalLowerBase, 1e-9);
      EXPECT_GT(moved.X, 0.0) << "the forward mount slides rearward to keep the base";
    }
  }
}

TEST(SetupSession, SlidesReplaceTheirMoveAndTheEccentricTurnsAboutTheForwardMount) {
  tSessionRig rig(1);
  rig.shimAnswer = 0.1;
  rig.session.RunShimCommand(Shim("LowerSlideAlongBase"));
  rig.session.RunShimCommand(Shim("LowerSlideAlongBase"));
  const t3Dpoint slide = MountDelta(rig.session.Deltas, tSetupMount::A);
  EXPECT_NEAR(std::hypot(slide.X, slide.Y, slide.Z), 0.1, 1e-9);
  EXPECT_EQ(MountDelta(rig.session.Deltas, tSetupMount::C).X, slide.X);

  // The eccentric turns C in plan about A, whichever way the mounts lie fore and aft: a
  // car whose lower mounts are swapped has its rear mount ahead of the forward one.
  TSuspensionGeometryRecord swapped = setup_testing::TestCar();
  for (const int twin : {0, 100}) std::swap(swapped.Points[1 + twin], swapped.Points[3 + twin]);
  for (const auto& [what, record] : {std::pair{"as built", setup_testing::TestCar()}, std::pair{"swapped", swapped}}) {
    for (const double turn : {0.0, 0.5}) {
      SCOPED_TRACE(std::string(what) + " " + std::to_string(turn));
      tSessionRig eccentric(record, 1, false);
      eccentric.shimAnswer = turn;
      eccentric.session.RunShimCommand(Shim("LowerEccentric"));
      const tSetupSession& s = eccentric.session;
      const t3Dpoint C = s.CurrentMount(tSetupMount::C);
      EXPECT_NEAR(std::hypot(C.X - s.A.X, C.Y - s.A.Y), std::hypot(s.C.X - s.A.X, s.C.Y - s.A.Y), 1e-9);
      EXPECT_NEAR(std::remainder(std::atan2(C.Y - s.A.Y, C.X - s.A.X) - std::atan2(s.C.Y - s.A.Y, s.C.X - s.A.X),
                                 2 * std::acos(-1.0)),
                  std::atan(turn / s.OriginalLowerBase), 1e-9);
      if (turn == 0.0) {
        EXPECT_NEAR(Distance(C, s.C), 0.0, 1e-9);
      }
    }
  }
}

TEST(SetupSession, SolveForTargetsReachTheirValues) {
  struct tCase {
    const char* name;
    double offset;  // from the original value
  } const cases[] = {{"LowerForCamber", -1.0}, {"UpperForCaster", 1.5}, {"SteeringSolveToe", 0.3}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tSessionRig rig(1);
    const tTargetCommand* command = FindTargetCommand(c.name);
    ASSERT_NE(command, nullptr);
    const double original = rig.session.MeasuredResult(command->Type);
    rig.realAnswer = original + c.offset;
    EXPECT_TRUE(rig.session.RunTargetCommand(*command));
    EXPECT_NEAR(rig.realAsked.Value, original, 1e-9) << "starts from the file's value";
    EXPECT_NEAR(rig.session.MeasuredResult(command->Type), original + c.offset, 1e-4);
  }
}

// A command says what its solves met once, in one box, however often it solves: on a
// strut the setup solve refuses, and a caster the arms cannot reach ends the search.
TEST(SetupSession, EachCommandSaysWhatItsSolvesMetInOneBox) {
  struct tCase {
    const char* car;
    const char* command;
    double target;
    std::size_t boxes;
  } const cases[] = {
      {"macpherson_front.gem", "LowerForCamber", -1.0, 1},
      {"macpherson_front.gem", "UpperForCaster", 80.0, 1},
      {"macpherson_front.gem", "SteeringSolveToe", 0.5, 1},
      {"double_aarm_front.gem", "LowerForCaster", 80.0, 1},
      {"double_aarm_front.gem", "UpperForCaster", 80.0, 1},
      {"double_aarm_front.gem", "SteeringSolveToe", 0.3, 0},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(std::string(c.car) + " " + c.command);
    tSessionRig rig(1, false, c.car);
    rig.messages->log.clear();
    rig.realAnswer = c.target;
    rig.session.RunTargetCommand(*FindTargetCommand(c.command));
    EXPECT_EQ(rig.messages->Messages().size(), c.boxes);
    // Each text of the box once.
    for (const std::string& box : rig.messages->Messages()) {
      std::vector<std::string> lines;
      for (std::size_t start = 0, end = 0; start <= box.size(); start = end + 1) {
        end = box.find('\n', start);
        if (end == std::string::npos) end = box.size();
        lines.push_back(box.substr(start, end - start));
      }
      EXPECT_EQ(std::count(lines.begin(), lines.end(), lines.front()), 1) << box;
    }
  }
}

// The search's passes go to the trace, never into a box.
TEST(SetupSession, BumpSteerIsSolvedAtTheLoadedRadiusAndItsPassesAreTraced) {
  tSessionRig rig(1);
  rig.realAnswer = 1.0;
  StartTrace();
  ASSERT_TRUE(rig.session.RunTargetCommand(*FindTargetCommand("SteeringSolveBump")));
  EXPECT_DOUBLE_EQ(TireSquash(rig.session.Deltas), 1.0);
  EXPECT_NEAR(rig.session.Solve.Static.Toe, rig.session.Solve.Original.Toe, 1e-4);
  EXPECT_TRUE(rig.messages->Messages().empty());
  bool finished = false;
  for (int k = 0; k < kTraceRingSize; ++k) finished = finished || TraceRingEntry(k).starts_with("Finis is TRUE");
  EXPECT_TRUE(finished);
}

TEST(SetupSession, BaseRefitsRestoreTheLengthOrSayWhyNot) {
  tSessionRig rig(1);
  tSetupSession& s = rig.session;
  SetMountDelta(s.Deltas, tSetupMount::C, {0.0, 0.4, 0.2, 0});
  s.ShowSetupValues();
  ASSERT_TRUE(s.LowerBaseChanged);
  s.RestoreBaseDistance(tSetupMount::C);
  EXPECT_NEAR(s.CurrentLowerBase, s.OriginalLowerBase, 1e-9);
  EXPECT_FALSE(s.LowerBaseChanged);

  SetMountDelta(s.Deltas, tSetupMount::F, {0.0, 0.3, 0.0, 0});
  s.RestoreBaseByAxis(tSetupMount::F, 0);
  EXPECT_NEAR(s.CurrentUpperBase, s.OriginalUpperBase, 1e-9);
  EXPECT_GT(s.CurrentMount(tSetupMount::F).X, s.CurrentMount(tSetupMount::D).X);

  // Across the car alone the base cannot come back: the mount goes to its partner's X.
  SetMountDelta(s.Deltas, tSetupMount::A, {0.0, s.OriginalLowerBase + 1.0, 0.0, 0});
  rig.messages->log.clear();
  s.RestoreBaseByAxis(tSetupMount::A, 0);
  EXPECT_THAT(rig.messages->Messages(), testing::Contains("RazOvuva  Can not adjust distance with X-axis alone."));
  EXPECT_NEAR(s.CurrentMount(tSetupMount::A).X, s.CurrentMount(tSetupMount::C).X, 1e-12);
}

TEST(SetupSession, ZeroClearsTheRecordAndVerifyReportsTheArm) {
  tSessionRig rig(1);
  tSetupSession& s = rig.session;
  SetMountDelta(s.Deltas, tSetupMount::A, {0.0, 0.5, 0.0, 0});
  SetFileMode(s.Deltas, tSetupFileMode::FeatureFileOnly);
  s.ShowSetupValues();
  EXPECT_THAT(s.VerifyArm(tSetupArm::Lower), testing::StartsWith("Verify Lower A-arm lengths: ERROR\n"));
  EXPECT_THAT(s.VerifyArm(tSetupArm::Upper), testing::StartsWith("Verify Upper A-arm lengths: OK\n"));
  s.Zero();
  EXPECT_EQ(s.Deltas, TSetupDeltaRecord{});
  EXPECT_THAT(s.VerifyArm(tSetupArm::Lower), testing::StartsWith("Verify Lower A-arm lengths: OK\n"));
}

TEST(SetupSession, ComputeAsksAboutAChangedBaseOnce) {
  tSessionRig rig(1);
  SetMountDelta(rig.session.Deltas, tSetupMount::A, {0.0, 0.5, 0.0, 0});
  rig.session.ShowSetupValues();
  rig.messages->answers = {platform::Answer::No};
  EXPECT_TRUE(rig.session.ComputeClick());
  EXPECT_TRUE(rig.session.Accepted && rig.session.DoCompute);
  ASSERT_EQ(rig.messages->Questions().size(), 1u);
  EXPECT_THAT(rig.messages->Questions()[0], testing::StartsWith("GeoSetup  Error in  Lower A-Arm base distance of "));

  // Yes: the form stays open for the point to be adjusted.
  tSessionRig yes(1);
  SetMountDelta(yes.session.Deltas, tSetupMount::A, {0.0, 0.5, 0.0, 0});
  yes.session.ShowSetupValues();
  yes.messages->answers = {platform::Answer::Yes};
  EXPECT_FALSE(yes.session.ComputeClick());
  EXPECT_FALSE(yes.session.Accepted);
}

// An accepted Build writes the solved corner: the arms keep their lengths in the record,
// the left side as the record stores it, and the record's setup values follow the solve.
TEST(SetupSession, BuildWritesTheSolvedCornerIntoTheRecord) {
  for (const int side : {0, 2}) {
    SCOPED_TRACE(side);
    tSessionRig rig(side, true);
    tSetupSession& s = rig.session;
    const TSuspensionGeometryRecord original = s.Record;
    SetMountDelta(s.Deltas, tSetupMount::D, {0.0, 0.3, 0.0, 0});
    SetMountDelta(s.Deltas, tSetupMount::F, {0.0, 0.3, 0.0, 0});
    s.ShowSetupValues();
    ASSERT_TRUE(s.ComputeClick());
    EXPECT_TRUE(s.Record.GeometryChanged);
    EXPECT_EQ(s.Deltas, TSetupDeltaRecord{});
    const TSuspensionGeometryRecord& g = s.Record;
    const int twin = side == 2 ? 100 : 0;
    EXPECT_NEAR(RecordPoint(g, 4 + twin).Y, RecordPoint(original, 4 + twin).Y + 0.3, 1e-9);
    for (const auto& [a, b] : {std::pair{1, 2}, {3, 2}, {4, 5}, {6, 5}, {8, 9}})
      EXPECT_NEAR(Distance(RecordPoint(g, a + twin), RecordPoint(g, b + twin)),
                  Distance(RecordPoint(original, a + twin), RecordPoint(original, b + twin)), 1e-5);
    EXPECT_NEAR(g.Track_Unload, 2.0 * std::fabs(s.Solve.Static.Contact.Y), 1e-9);
    EXPECT_GT(g.Track_Unload, 0.0);
    EXPECT_NEAR(g.Camber_Setting_Unload, s.Solve.Static.Camber, 1e-12);
    if (side == 0) {
      EXPECT_EQ(RecordPoint(g, 105).Y, RecordPoint(g, 5).Y);
      EXPECT_EQ(g.Track_Unload, g.Track_Loaded);
    } else {
      EXPECT_EQ(RecordPoint(g, 5).Y, RecordPoint(original, 5).Y) << "the right side is not touched";
    }
  }
}

}  // namespace
