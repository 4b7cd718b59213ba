// The fixture form's files: a fixture made from the form's values, saved under a name and
// opened again from the recent list gives the form the same values, description and notes;
// a damaged file or a declined side leaves the form and the list as they were; a save
// that fails says so once and keeps the fixture open.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/filename_history.h"
#include "core/formatting.h"
#include "fixture_tool_cars.h"
#include "tests/support/temp_folder.h"

namespace fixture_tool_tests {
namespace {

using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

class FixtureFilesTest : public FixtureToolTest {
protected:
  TempFolder folder;
  TFilenameHistory history;

  // A tool on the test car whose fixture values differ from the car's own.
  std::unique_ptr<tOpenTool> Open(int side) {
    auto open = std::make_unique<tOpenTool>(LoadCar(tCar::TestCar), side);
    open->tool.FixtureHistory = &history;
    return open;
  }
  // A right-side fixture saved by a form opened for the right side.
  std::string SavedRightFixture() {
    platform::ScopedScriptedMessages quiet;
    auto open = Open(1);
    const std::string name = folder.File("right.fix");
    EXPECT_TRUE(open->tool.FixtureSaveAsFile(name));
    open->tool.CloseFixture();
    return name;
  }
};

void ExpectSameFixtureValues(const tFixtureTool& a, const tFixtureTool& b, int side) {
  for (int k = 1; k <= 4; ++k) {
    const tGeoPoint &p = a.Geometry.FIXcoords[side][k], &q = b.Geometry.FIXcoords[side][k];
    EXPECT_NEAR(p.X, q.X, 5e-4) << k;
    EXPECT_NEAR(p.Y, q.Y, 5e-4) << k;
    EXPECT_NEAR(p.Z, q.Z, 5e-4) << k;
  }
  for (int j = 1; j <= 12; ++j)
    EXPECT_NEAR(FixtureExtra(a.Geometry.FIX_Extra, side, j), FixtureExtra(b.Geometry.FIX_Extra, side, j), 5e-4) << j;
  EXPECT_NEAR(a.TireDiameter, b.TireDiameter, 5e-4);
}

TEST_F(FixtureFilesTest, ASavedFixtureOpensAgainFromTheRecentListWithTheSameValuesDescriptionAndNotes) {
  platform::ScopedScriptedMessages said;
  auto open = Open(1);
  tFixtureTool& tool = open->tool;
  tool.FixtureNewFile();
  ASSERT_TRUE(FixtureFile.FixtureOpen);
  EXPECT_EQ(FixtureFile.FixtureData.GetFileName(), "Untitled.fix");
  EXPECT_TRUE(history.GetFilename(1).empty());  // a new fixture enters the list when named
  const std::string name = folder.File("front.fix");
  ASSERT_TRUE(tool.FixtureSaveAsFile(name));
  EXPECT_EQ(tool.Description, name);
  EXPECT_EQ(history.GetFilename(1), name);
  EXPECT_TRUE(history.InUse[1]);
  tool.Description = "Front corner, second build";
  tool.MemoNotes.push_back("shim the lower pivot");
  tool.MemoNotes.push_back("");
  tool.MemoNotes.push_back("check toe after welding");
  ASSERT_TRUE(tool.FixtureSaveFile());
  const tFixtureTool saved = tool;
  tool.CloseFixture();
  EXPECT_FALSE(FixtureFile.FixtureOpen);
  EXPECT_FALSE(history.InUse[1]);

  // Other values in the form, then the recent entry.
  tool.Geometry.FIXcoords[1][1].Z += 1.0;
  FixtureExtra(tool.Geometry.FIX_Extra, 1, 1) += 0.5;
  tool.TireDiameter += 1.0;
  tool.Description = "something else";
  tool.MemoNotes = {"other"};
  said->log.clear();
  tool.OpenUsedFixture(1);
  EXPECT_TRUE(said->Texts().empty());
  ASSERT_TRUE(FixtureFile.FixtureOpen);
  EXPECT_TRUE(history.InUse[1]);
  ExpectSameFixtureValues(tool, saved, 1);
  EXPECT_EQ(tool.Description, "Front corner, second build");
  // The notes line for line; the three information lines above them are computed again
  // from the fixture's values as the file keeps them (to three decimals).
  ASSERT_EQ(tool.MemoNotes.size(), saved.MemoNotes.size());
  for (std::size_t i = 0; i < saved.MemoNotes.size(); ++i)
    if (i < 3)
      EXPECT_EQ(tool.MemoNotes[i].substr(0, 8), saved.MemoNotes[i].substr(0, 8));
    else
      EXPECT_EQ(tool.MemoNotes[i], saved.MemoNotes[i]);
  EXPECT_EQ(tool.Mode, 1);  // the fixture's points are entered

  // Saved twice unchanged: the same bytes.
  ASSERT_TRUE(tool.FixtureSaveFile());
  const std::string first = ReadWholeFile(name);
  ASSERT_TRUE(tool.FixtureSaveFile());
  EXPECT_EQ(ReadWholeFile(name), first);
  EXPECT_TRUE(said->Texts().empty());
}

TEST_F(FixtureFilesTest, ADamagedFileIsRefusedAndLeavesNoFixtureOpenAndTheFormAndListAsTheyWere) {
  const std::string seed = ReadWholeFile(std::string(ZARIRIZ_TEST_DATA) + "/../../fuzz/corpus/fuzz_fixture_file/right_v3.fix");
  ASSERT_FALSE(seed.empty());
  const std::string half = folder.File("half.fix"), noise = folder.File("noise.fix");
  WriteWholeFile(half, seed.substr(0, seed.size() / 2));
  std::string bytes;
  for (int i = 0; i < 600; ++i) bytes += static_cast<char>((i * 73 + 11) % 256);
  WriteWholeFile(noise, bytes);
  for (const std::string& name : {half, noise}) {
    SCOPED_TRACE(name);
    platform::ScopedScriptedMessages said;
    auto open = Open(1);
    history.AddFilename("kept.fix", false);
    const TFilenameHistory before = history;
    const auto coords = open->tool.Geometry.FIXcoords;
    EXPECT_FALSE(open->tool.LoadFixtureFile(name));
    EXPECT_FALSE(FixtureFile.FixtureOpen);
    // Said once, naming the file (a header of another kind is a question whose safe answer refuses).
    ASSERT_EQ(said->Texts().size(), 1u);
    EXPECT_NE(said->Texts()[0].find(std::filesystem::path(name).filename().string()), std::string::npos)
        << said->Texts()[0];
    EXPECT_EQ(history.Names, before.Names);
    EXPECT_EQ(history.InUse, before.InUse);
    EXPECT_EQ(open->tool.Geometry.FIXcoords, coords);
    EXPECT_NE(open->tool.Mode, 1);
  }
}

TEST_F(FixtureFilesTest, ARightFixtureServesABothSidesFormWithoutAQuestionAndAsksALeftOne) {
  const std::string name = SavedRightFixture();
  {
    platform::ScopedScriptedMessages said;
    auto both = Open(0);
    ASSERT_TRUE(both->tool.LoadFixtureFile(name));
    EXPECT_TRUE(said->Texts().empty());
    // Both sides hold the fixture's values.
    EXPECT_EQ(both->tool.Geometry.FIXcoords[2][1], both->tool.Geometry.FIXcoords[1][1]);
    EXPECT_TRUE(both->tool.FixtureSaveFile());
    EXPECT_TRUE(said->Texts().empty());
    both->tool.CloseFixture();
  }
  for (const auto answer : {platform::Answer::No, platform::Answer::Yes}) {
    platform::ScopedScriptedMessages said({answer});
    auto left = Open(2);
    const auto coords = left->tool.Geometry.FIXcoords;
    const bool yes = answer == platform::Answer::Yes;
    EXPECT_EQ(left->tool.LoadFixtureFile(name), yes);
    EXPECT_EQ(said->Questions().size(), 1u);
    EXPECT_EQ(FixtureFile.FixtureOpen, yes);
    if (!yes) {
      EXPECT_EQ(left->tool.Geometry.FIXcoords, coords);
    }
    left->tool.CloseFixture();
  }
}

TEST_F(FixtureFilesTest, AChangedFixtureAsksToBeSavedBeforeANewOneOrALoad) {
  const std::string name = SavedRightFixture();
  platform::ScopedScriptedMessages said;
  auto open = Open(1);
  open->tool.FixtureNewFile();
  ASSERT_TRUE(FixtureFile.FixtureData.Changed);
  open->tool.FixtureNewFile();
  EXPECT_EQ(said->Questions().size(), 1u);
  open->tool.LoadFixtureFile(name);
  EXPECT_EQ(said->Questions().size(), 2u);
}

TEST_F(FixtureFilesTest, ASaveThatFailsSaysSoOnceAndKeepsTheFixtureOpenUnderItsName) {
  platform::ScopedScriptedMessages said;
  auto open = Open(1);
  const std::string good = folder.File("good.fix");
  ASSERT_TRUE(open->tool.FixtureSaveAsFile(good));
  said->log.clear();
  const std::string bad = folder.File("no/such/folder/bad.fix");
  EXPECT_FALSE(open->tool.FixtureSaveAsFile(bad));
  const std::vector<std::string> texts = said->Messages();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "Did NOT save Fixture file " + bad);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Did NOT save Fixture file " + bad), 1);
  EXPECT_TRUE(FixtureFile.FixtureOpen);
  EXPECT_EQ(FixtureFile.FixtureData.GetFileName(), good);
  EXPECT_EQ(history.GetFilename(1), good);
  EXPECT_FALSE(std::filesystem::exists(bad));
}

TEST_F(FixtureFilesTest, PrintTextListsTheFixtureAndCompareShowsTheFormBesideTheFixture) {
  platform::ScopedScriptedMessages said;
  auto open = Open(1);
  tFixtureTool& tool = open->tool;
  EXPECT_FALSE(tool.ListFixtureText());
  tool.VerifyPanelShown = true;
  tool.CompareFixture();
  EXPECT_EQ(tool.Labels["OriginalELabel"], "");
  EXPECT_EQ(tool.Labels["MaxDistLabel"], "");
  const tGeoPoint& E = tool.Geometry.FIXcoords[1][1];
  EXPECT_EQ(tool.Labels["VerifyELabel"], TrimValueText(RealToText15(E.X)) + TrimValueText(RealToText15(E.Y)) +
                                             TrimValueText(RealToText15(E.Z)));

  tool.FixtureNewFile();
  tool.CompareFixture();
  EXPECT_EQ(tool.Labels["OriginalELabel"], tool.Labels["VerifyELabel"]);
  EXPECT_EQ(tool.Labels["MaxDistLabel"], RealToText15(0.0));
  EXPECT_TRUE(said->Questions().empty());  // the same values: nothing to store

  ASSERT_TRUE(tool.ListFixtureText());
  std::vector<std::string> listing;
  FixtureFile.FixtureData.ListFixtureData(listing);
  EXPECT_EQ(tool.MemoNotes, listing);
}

}  // namespace
}  // namespace fixture_tool_tests
