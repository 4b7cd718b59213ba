/*
 * Drives tPathData in memory: it builds the default path, generates sweeps from a lowest value, a
 * highest value and a step, adds single items, hands them out in turn and lists them. Sweeps ask
 * their questions through a scripted message service, so a test loads the answers first, runs the
 * sweep, then checks the columns under Data along with the recorded questions and messages.
 * NumberPath is the index of the last item, not a count: -1 is an empty path and 5 means six
 * items.
 */
#include "geometry/path_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/scripted_messages.h"

using platform::Answer;
using platform::ScopedScriptedMessages;

namespace {

// The columns keep their full length however few items are in use, so a comparison takes the first
// count values. The range is not checked here, so count must not exceed the length of values.
std::vector<double> Column(const std::vector<double>& values, int count) {
  return std::vector<double>(values.begin(), values.begin() + count);
}

// Adding 1 turns the last index into a count, which makes an empty path (-1) give an empty list.
std::vector<std::string> Names(const tPathData& path) {
  return std::vector<std::string>(path.Data.Name.begin(), path.Data.Name.begin() + path.Data.NumberPath + 1);
}

}  // namespace

TEST(PathData, InitIsEmptyAndDefaultHasSixNamedItems) {
  tPathData path;
  EXPECT_EQ(path.GetNumberPath(), -1);
  EXPECT_EQ(path.CurrentIndex, -1);
  EXPECT_EQ(path.MaxUsePath, MaximumPath);
  // One more than MaximumPath, because indexes 0 to 2000 are both usable ends.
  EXPECT_EQ(path.Data.Ride.size(), 2001u);

  // Set beforehand so that the check below proves DefaultPathData clears the flag.
  path.Changed = true;
  EXPECT_TRUE(path.DefaultPathData());
  EXPECT_EQ(path.GetPathFileName(), "UNTITLED.pth");
  EXPECT_EQ(path.GetNumberPath(), 5);
  EXPECT_FALSE(path.Changed);
  EXPECT_EQ(Names(path), (std::vector<std::string>{"Zero position", "Full braking", "Half braking at turn",
                                                   "Full cornering", "Roll-on power", "Full power"}));
  EXPECT_EQ(Column(path.Data.Ride, 6), (std::vector<double>{0, -1, -0.5, 0, 0.5, 1}));
  EXPECT_EQ(Column(path.Data.Roll, 6), (std::vector<double>{0, 0, 1, 2, 1, 0}));
  EXPECT_EQ(Column(path.Data.Steer, 6), (std::vector<double>(6, 0.0)));
}

TEST(PathData, RideSweepOneWayAndUpAndDown) {
  {
    ScopedScriptedMessages script({Answer::No});
    tPathData path;
    path.PrepareRidePath(-1, 1, 0.5);
    EXPECT_EQ(path.GetNumberPath(), 4);
    // Exact comparison works because multiples of 0.5 have no rounding error in binary.
    EXPECT_EQ(Column(path.Data.Ride, 5), (std::vector<double>{-1, -0.5, 0, 0.5, 1}));
    // The value is printed with three decimals, right-aligned in eight characters.
    EXPECT_EQ(path.Data.Name[0], "Ride=  -1.000");
    EXPECT_EQ(path.Data.Name[4], "Ride=   1.000");
    EXPECT_EQ(script->Questions().at(0),
              "Normally the Ride path goes from lowest    -1.000 to highest     1.000\n"
              "Some users may prefer to go from lowest to highest and then back to the lowest\n"
              "This is very useful for animation\nDo you want to go both Up and Down?");
    // The step count in the message is the last index: five items make 4 steps.
    EXPECT_EQ(script->Messages().back(), "The Ride path has 4 steps.\nRide ranges from     -1.000 to      1.000");
    EXPECT_EQ(path.GetPathFileName(), "UNTITLED.pth");
  }
  {
    ScopedScriptedMessages script({Answer::Yes});
    tPathData path;
    path.PrepareRidePath(-1, 1, 0.5);
    EXPECT_EQ(path.GetNumberPath(), 7);
    // The way down starts one step below the top and stops one step above the lowest, so neither
    // end value is repeated when the path is run in a loop. Five items up and three down give last
    // index 7.
    EXPECT_EQ(Column(path.Data.Ride, 8), (std::vector<double>{-1, -0.5, 0, 0.5, 1, 0.5, 0, -0.5}));
    EXPECT_EQ(script->Messages().back(),
              "The Ride path has 7 steps.\nRide ranges from     -1.000 to      1.000 and back down");
  }
}

// The range divided by the step is rounded to a whole number of steps, so the last value can pass
// the highest. For 0 to 1 by 0.35 the quotient 2.86 becomes 3 and the sweep would end at 1.05. The
// user is then asked about that final step: Yes drops it, No keeps it.
TEST(PathData, SweepFinalStepQuestionAndRounding) {
  struct Case {
    double lowest, highest, step;
    std::vector<Answer> answers;
    std::vector<double> values;
    // True when the last value would lie above the highest one, which brings a second question.
    bool finalStepAsked;
  };
  const std::vector<Case> cases = {
      {0, 1, 0.35, {Answer::No, Answer::Yes}, {0, 0.35, 0.7}, true},
      {0, 1, 0.35, {Answer::No, Answer::No}, {0, 0.35, 0.7, 1.05}, true},
      {0, 1, 0.35, {Answer::Yes, Answer::Yes}, {0, 0.35, 0.7, 0.35, 0}, true},  // back to the lowest
      {0, 2.5, 1, {Answer::No}, {0, 1, 2}, false},                                // 2.5 rounds to 2
      {0, 3.5, 1, {Answer::No, Answer::No}, {0, 1, 2, 3, 4}, true},               // 3.5 rounds to 4
      {0, 0.2, 1, {Answer::Yes}, {0}, false},                                     // single item stays single
  };
  for (const Case& c : cases) {
    ScopedScriptedMessages script;
    // Answers are used up in order: the up-and-down question comes first, the final step second.
    script->answers.assign(c.answers.begin(), c.answers.end());
    tPathData path;
    path.PrepareRollPath(c.lowest, c.highest, c.step);
    const int count = path.GetNumberPath() + 1;
    // Must stop the test on a mismatch, since the loop below indexes c.values by the path's own
    // count.
    ASSERT_EQ(count, static_cast<int>(c.values.size())) << c.highest << " " << c.step;
    for (int i = 0; i < count; ++i) {
      // Multiples of 0.35 are not exact in binary, hence the tolerance.
      EXPECT_NEAR(path.Data.Roll[i], c.values[i], 1e-12);
      EXPECT_EQ(path.Data.Ride[i], 0.0);
    }
    EXPECT_EQ(script->Questions().size(), c.finalStepAsked ? 2u : 1u);
    if (c.finalStepAsked) {
      // Compares the fixed opening words, which are 18 characters long.
      EXPECT_EQ(script->Questions()[1].substr(0, 18), "The final step of ");
    }
    EXPECT_EQ(path.Data.Name[0].substr(0, 5), "Roll=");
  }
}

TEST(PathData, LongSweepDoublesItsStepAndNeverOverruns) {
  {
    ScopedScriptedMessages script({Answer::No, Answer::Yes});
    tPathData path;
    // A step of 1/512 needs 4096 steps and 1/256 needs 2048, both over the limit of 2000, so the
    // step is doubled twice to 1/128. Yes to the second question drops the item above 8, which
    // leaves 1024 as the last index.
    path.PrepareSteerPath(0, 8, 1.0 / 512);
    EXPECT_EQ(script->Questions().size(), 2u);  // 8 + 1/128 exceeds 8.001
    EXPECT_EQ(path.GetNumberPath(), 1024);
    EXPECT_DOUBLE_EQ(path.Data.Steer[1], 1.0 / 128);
    EXPECT_DOUBLE_EQ(path.Data.Steer[1024], 8.0);
  }
  {
    ScopedScriptedMessages script({Answer::Yes, Answer::No});
    tPathData path;
    // 100000 steps going up, and the way down has to fit under the same limit.
    path.PrepareRidePath(0, 100, 0.001);
    EXPECT_LE(path.GetNumberPath(), MaximumPath);
    EXPECT_DOUBLE_EQ(path.Data.Ride[path.GetNumberPath()], path.Data.Ride[1]);  // back down to one step up
  }
}

TEST(PathData, UnusableSweepLimitsAreRefused) {
  ScopedScriptedMessages script;
  tPathData path;
  path.DefaultPathData();
  // The four calls fail for different reasons: highest below lowest, a zero step, a negative step,
  // and a difference of 2e308 that overflows a double to infinity. A refusal shows one message,
  // asks nothing and leaves the six default items in place.
  path.PrepareRidePath(1, 0, 0.5);
  path.PrepareRollPath(0, 1, 0);
  path.PrepareSarovelPath(0, 1, -1, 0, 1, 1);
  path.PrepareSteerPath(-1e308, 1e308, 1);  // a range beyond the reals
  EXPECT_EQ(path.GetNumberPath(), 5);
  EXPECT_EQ(script->Messages().size(), 4u);
  EXPECT_TRUE(script->Questions().empty());
}

TEST(PathData, SarovelPathHasHeaveRollAndSteerLegs) {
  ScopedScriptedMessages script;
  tPathData path;
  // The three legs follow one another in one path: heave in items 0 to 4, roll in 5 to 10, steer
  // in 11 to 15. Heave moves Left and Right together, roll moves them in opposite directions. Both
  // carry option 16, while the steer items carry 0.
  path.PrepareSarovelPath(-1, 1, 0.5, -2, 2, 1);
  ASSERT_EQ(path.GetNumberPath(), 15);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(path.Data.Left[i], -1 + 0.5 * i);
    EXPECT_DOUBLE_EQ(path.Data.Right[i], path.Data.Left[i]);
    EXPECT_EQ(path.Data.ItemOption[i], 16);
  }
  for (int i = 5; i <= 10; ++i) {
    EXPECT_DOUBLE_EQ(path.Data.Left[i], -1 + 0.5 * (i - 5));
    EXPECT_DOUBLE_EQ(path.Data.Right[i], -path.Data.Left[i]);
    EXPECT_EQ(path.Data.ItemOption[i], 16);
  }
  for (int i = 11; i <= 15; ++i) {
    EXPECT_DOUBLE_EQ(path.Data.Steer[i], -2 + (i - 11));
    EXPECT_EQ(path.Data.ItemOption[i], 0);
  }
  EXPECT_EQ(path.Data.Name[5], "Roll=  -1.000");
  EXPECT_EQ(path.Data.Name[15], "Steer=   2.000");
  EXPECT_EQ(script->Messages().back(),
            "The Sarovel path has 15 steps.\n"
            "Ride ranges from     -1.000 to      1.000\n"
            "Roll ranges from     -1.000 to      1.000\n"
            "Steer ranges to     -2.000 to      2.000\n"
            "Has the required Zero Ride value");
}

TEST(PathData, SarovelRideLegStartsAtTheNearestMultipleOfItsStep) {
  {
    ScopedScriptedMessages script;
    tPathData path;
    // 0.2 / 0.5 is 0.4, which rounds to 0, so the leg starts at zero and contains the zero ride
    // value.
    path.PrepareSarovelPath(0.2, 1.0, 0.5, 0, 1, 1);
    EXPECT_EQ(Column(path.Data.Left, 3), (std::vector<double>{0, 0.5, 1.0}));
    EXPECT_NE(script->Messages().back().find("Has the required Zero Ride value"), std::string::npos);
  }
  {
    ScopedScriptedMessages script;
    tPathData path;
    // 0.3 / 0.5 is 0.6, which rounds to 1, so the leg starts at 0.5 and misses zero.
    path.PrepareSarovelPath(0.3, 1.3, 0.5, 0, 1, 1);
    EXPECT_EQ(Column(path.Data.Left, 3), (std::vector<double>{0.5, 1.0, 1.5}));
    EXPECT_NE(script->Messages().back().find("DOES NOT HAVE Required Zero Ride value"), std::string::npos);
  }
  {
    ScopedScriptedMessages script;
    tPathData path;
    // Either range alone asks for 200000 steps; all three legs together must stay within the
    // limit.
    path.PrepareSarovelPath(-100, 100, 0.001, -100, 100, 0.001);
    EXPECT_LE(path.GetNumberPath(), MaximumPath);
  }
}

TEST(PathData, HandingOutItemsWrapsAndTakesTheEffectiveOption) {
  ScopedScriptedMessages script;
  tPathData path;
  path.AddCurrent(0, "a", 1, 0, 0, 0, 0, 0);
  path.AddCurrent(0, "b", 2, 0, 0, 0, 0, 0);
  path.AddCurrent(0, "c", 3, 0, 0, 0, 0, 0);
  std::vector<int> indexes;
  tPathItem item;
  for (int i = 0; i < 5; ++i) {
    // A value that is no valid index, to show that the argument is output and does not choose the
    // item.
    int index = -7;
    path.GetNextPathItem(index, item);
    indexes.push_back(index);
  }
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 0, 1}));
  // After a reset the first item counts as already handed out, so the next call gives index 1. A
  // new path starts at -1 instead and gives index 0 first.
  path.ResetPathIndex();
  int index = 0;
  path.GetNextPathItem(index, item);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(item.Name, "b");
  EXPECT_EQ(item.Ride, 2.0);

  // An index outside the path returns false without a message, and GetPathItem does not move
  // CurrentIndex.
  EXPECT_FALSE(path.GetPathItem(3, item));
  EXPECT_FALSE(path.GetPathItem(-1, item));
  EXPECT_EQ(path.CurrentIndex, 1);

  // An item option of -1 defers to PathOption, here 11. An option of 0, whether the item's own or
  // taken from the path, is handed out as 1.
  path.Data.ItemOption[0] = -1;
  path.Data.PathOption = 11;
  path.Data.ItemOption[1] = 0;
  ASSERT_TRUE(path.GetPathItem(0, item));
  EXPECT_EQ(item.Option, 11);
  ASSERT_TRUE(path.GetPathItem(1, item));
  EXPECT_EQ(item.Option, 1);
  path.Data.PathOption = 0;
  ASSERT_TRUE(path.GetPathItem(0, item));
  EXPECT_EQ(item.Option, 1);
  EXPECT_TRUE(script->Messages().empty());
}

TEST(PathData, EmptyPathShowsItsNotice) {
  ScopedScriptedMessages script;
  tPathData path;
  tPathItem item;
  // Filled in so that the checks below show the item being cleared, while index keeps its 42.
  item.Ride = 5;
  item.Name = "x";
  int index = 42;
  EXPECT_FALSE(path.GetPathItem(0, item));
  path.GetNextPathItem(index, item);
  EXPECT_EQ(index, 42);
  EXPECT_EQ(item.Ride, 0.0);
  EXPECT_EQ(item.Name, "");
  ASSERT_EQ(script->Messages().size(), 2u);
  EXPECT_EQ(script->Messages()[0],
            "The path file is empty. Add positions before using this path.\nThe path file is ");
}

TEST(PathData, AddCurrentRefusesAFullPathOrAnotherOption) {
  ScopedScriptedMessages script;
  auto path = std::make_unique<tPathData>();
  path->AddCurrent(0, "first position with a long name", 1, 2, 3, 4, 5, 6);
  EXPECT_EQ(path->GetNumberPath(), 0);
  // Names are cut to 20 characters, and the trailing space counts as one of them.
  EXPECT_EQ(path->Data.Name[0], "first position with ");
  EXPECT_TRUE(path->Changed);

  // The path has option 0 from its first item, so an item with option 16 is refused and nothing is
  // added.
  path->AddCurrent(16, "other", 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(script->Messages().back(), "OOP_Path  Can not change Path option\nPathOption is 0\nCurrent option is 16");
  EXPECT_EQ(path->GetNumberPath(), 0);

  // Marks the path as full without adding 2001 items; 2000 is the last usable index.
  path->Data.NumberPath = MaximumPath;
  path->AddCurrent(0, "one too many", 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(script->Messages().back(), "OOP_Path  Can not add another Path item; maximum is 2000");
  EXPECT_EQ(path->GetNumberPath(), MaximumPath);
}

TEST(PathData, ListingShowsEveryItemAndTheNotes) {
  ScopedScriptedMessages script;
  tPathData path;
  path.DefaultPathData();
  path.Notes = {"first note"};
  std::vector<std::string> memo = {"old line"};
  path.ListPathData(memo);
  // Three heading lines, then the entry count and the column titles, six items, a blank line and
  // the note. The old memo line is gone.
  ASSERT_EQ(memo.size(), 3u + 2u + 6u + 2u);
  EXPECT_EQ(memo[0], "Path filename is UNTITLED.pth");
  EXPECT_EQ(memo[1], "Description is   ");
  EXPECT_EQ(memo[3], "There are 6 entries.");
  EXPECT_EQ(memo[4], "Number   Ride       Roll      Steer      Pitch       Left      Right");
  // The number in front is the zero-based index, so the second item is listed as 1.
  EXPECT_EQ(memo[6],
            "  1    -1.000      0.000      0.000      0.000      0.000      0.000 Full braking");
  EXPECT_EQ(memo[11], "");
  EXPECT_EQ(memo[12], "first note");
}
