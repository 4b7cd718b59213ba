// Trial placements: a solver places only the points it reads at each trial and the rest
// when it is done. Every point must land exactly where a full placement puts it, and the
// range check of a trial must report what the check of the full placement reports.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "body/rigid_part.h"
#include "part_fixtures.h"
#include "platform/scripted_messages.h"

using body_testing::DefinePoints;
using platform::ScopedScriptedMessages;
using ::testing::IsEmpty;

namespace {

// An upright-like part: seven points about its rotation point 0, room for ten.
void DefineUpright(t3Dpart& part) {
  part.Init("Upright", 0, 9);
  DefinePoints(part, {{0, 0, 0}, {1, 15, 2}, {-2, 1, 12}, {3, -4, 5}, {6, 7, -8}, {-9, 1, 1}, {2, 2, 2}});
  part.SetRotationPoint(0);
}

void ExpectSameParts(const t3Dpart& a, const t3Dpart& b) {
  for (std::size_t n = 0; n < a.CurrentPoints.size(); ++n)
    EXPECT_TRUE(SameBits(a.CurrentPoints[n], b.CurrentPoints[n])) << n;
}

constexpr std::array<std::int32_t, 3> kRead = {0, 2, 4};

// The outcome of the range checks before and after a placement, and their messages.
struct tChecked {
  bool before = false, after = false;
  std::vector<std::string> messages;
};

}  // namespace

TEST(TrialPlacement, PlacesTheReadPointsNowAndTheRestWhenCompleted) {
  t3Dpart trial, full;
  DefineUpright(trial);
  DefineUpright(full);
  const tPartPlacement placement{1.5, -2.25, 3.0, 7.0, -11.0, 13.0};
  trial.MovePart({});
  trial.MovePartTrial(placement, kRead);
  full.MovePart(placement);
  EXPECT_TRUE(trial.PlacementPending());
  for (const int n : kRead) EXPECT_TRUE(SameBits(trial.CurrentPoints[n], full.CurrentPoints[n])) << n;
  EXPECT_EQ(trial.CurrentPoints[1].Y, 15.0);  // not read: still where the last full placement left it
  trial.CompletePlacement();
  EXPECT_FALSE(trial.PlacementPending());
  ExpectSameParts(trial, full);
}

// Whether the part's reach proves every point in range, or it takes the full check, or a
// point really is out of range: the trial reports what the full placement reports, and
// a trial that had to look at every point has placed them all.
TEST(TrialPlacement, RangeCheckReportsWhatTheFullPlacementReports) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    tPartPlacement placement;
    bool outOfRange;
  } cases[] = {
      {"well in range", {10, -20, 30, 40, -50, 60}, false},
      {"in range beyond what the reach proves", {0, 9984.9, 0, 0, 0, 0}, false},
      {"an unread point out of range", {0, 9990, 0, 0, 0, 0}, true},
      {"turned out of range", {0, 0, -9995, 0, 180, 0}, true},
      {"not a number", {nan, 0, 0, 0, 0, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto check = [&](bool asTrial) {
      ScopedScriptedMessages script;
      t3Dpart part;
      DefineUpright(part);
      part.MovePart({});
      tChecked checked;
      if (asTrial) {
        checked.before = part.RangeCheckTrial("before");
        part.MovePartTrial(c.placement, kRead);
        checked.after = part.RangeCheckTrial("after");
      } else {
        checked.before = part.RangeCheck("before");
        part.MovePart(c.placement);
        checked.after = part.RangeCheck("after");
      }
      checked.messages = script->Messages();
      if (asTrial && checked.after) {
        EXPECT_FALSE(part.PlacementPending());
      }
      return checked;
    };
    const tChecked trial = check(true), full = check(false);
    EXPECT_FALSE(trial.before);
    EXPECT_EQ(trial.after, c.outOfRange);
    EXPECT_EQ(full.after, c.outOfRange);
    EXPECT_EQ(trial.messages, full.messages);
    if (!c.outOfRange) {
      EXPECT_THAT(trial.messages, IsEmpty());
    }
  }
}

// The reach is measured once and kept: a moved point or another rotation point must
// make the next trial measure it again.
TEST(TrialPlacement, RangeCheckFollowsMovedPointsAndTheRotationPoint) {
  const struct {
    const char* name;
    void (*change)(t3Dpart&);
    tPartPlacement placement;
  } changes[] = {
      {"moved point", [](t3Dpart& p) { p.ChangeLocalPoint(5, -9, 1, 9000); }, {0, 0, 1500, 0, 0, 0}},
      {"point added", [](t3Dpart& p) { p.DefineLocalPoint(7, 2, 2, 9000); }, {0, 0, 1500, 0, 0, 0}},
      // About point 2 instead of point 0, a half turn throws point 4 twice as far.
      {"rotation point", [](t3Dpart& p) { p.SetRotationPoint(2); }, {0, 0, -9965, 0, 180, 0}},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    ScopedScriptedMessages script;
    t3Dpart part;
    part.Init("Upright", 0, 9);
    DefinePoints(part, {{0, 0, 0}, {0, 0, 1}, {0, 0, -14}, {0, 0, 0}, {0, 0, 14}, {0, 0, 0}, {0, 0, 0}});
    part.SetRotationPoint(0);
    part.MovePartTrial({}, kRead);
    EXPECT_FALSE(part.RangeCheckTrial("before the change"));
    c.change(part);
    part.MovePartTrial(c.placement, kRead);
    EXPECT_TRUE(part.RangeCheckTrial("after the change"));
    EXPECT_EQ(script->Messages().size(), 1u);
  }
}

// Each plane keeps the sine and cosine of its last angle: placing by angles seen before,
// by new ones and by zeroes of either sign lands every point as a fresh part does.
TEST(TrialPlacement, RepeatedAndNewAnglesPlaceAsAFreshPart) {
  const tPartPlacement placements[] = {
      {1, 2, 3, 10, 20, 30}, {4, 5, 6, 10, 20, 30}, {1, 2, 3, 10, 21, 30}, {0, 0, 0, -0.0, 0.0, -0.0},
      {0, 0, 0, 0.0, -0.0, 0.0}, {1, 2, 3, 10, 20, 30},
  };
  t3Dpart reused;
  DefineUpright(reused);
  for (const tPartPlacement& placement : placements) {
    t3Dpart fresh;
    DefineUpright(fresh);
    fresh.MovePart(placement);
    reused.MovePart(placement);
    ExpectSameParts(reused, fresh);
    reused.MovePartTrial(placement, kRead);
    reused.CompletePlacement();
    ExpectSameParts(reused, fresh);
  }
}

// The rigidity check takes a trial's placement as it takes a full one: a finite unshifted
// trial keeps every pair, one by an angle that is not a number stretches them all.
TEST(TrialPlacement, TheRigidityCheckFollowsTheLastTrial) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::array<std::int32_t, 7> every = {0, 1, 2, 3, 4, 5, 6};
  const struct {
    tPartPlacement placement;
    bool fails;
  } trials[] = {{{1, 2, 3, 10, 20, 30}, false}, {{1, 2, 3, nan, 20, 30}, true}, {{4, 5, 6, 10, 21, 30}, false}};
  ScopedScriptedMessages script;
  t3Dpart part;
  DefineUpright(part);
  part.PrepareCheckSums();
  for (const auto& trial : trials) {
    part.MovePartTrial(trial.placement, every);
    EXPECT_EQ(part.ProcessCheckSums(), trial.fails);
    part.CompletePlacement();
    EXPECT_EQ(part.ProcessCheckSums(), trial.fails);
  }
  EXPECT_EQ(script->Messages().size(), 2u);
}
