// The listings of one open file: with one file every listing shows at once (the points
// listings file 1 in the memo screen, the others the current file in the list screen);
// with two the screen is laid out and waits for the pick, and the file picked stays the
// report's file; an undefined listing is said and leaves the screen alone; the paint
// trace lists the redraws since the last computation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mainwindow/reports/report_listings.h"
#include "tests/mainwindow/reports/reports_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace reports_testing;

namespace {

std::string MemoHead(const TSuspensionGeometryRecord& g) { return "O_GEOMTY  PrintFile   " + g.Suspension_File_Name; }

TEST_F(ReportsTest, WithOneFileEveryListingShowsAtOnceOnItsScreen) {
  Open({kDoubleAarm});
  auto& st = MainWindowState;
  for (const tListingCommand& command : ListingCommands()) {
    SCOPED_TRACE(command.Item);
    hooks = tShowingHooks{};
    const int before = st.nGeoReport;
    EXPECT_FALSE(RunListingCommand(command, hooks)) << "no pick with one file";
    EXPECT_EQ(st.nGeoReportFile, 1);
    if (command.Number == 0) {  // Vehicle Dynamics: the list screen as it was, nothing listed
      EXPECT_EQ(st.CurrentForm, 5);
      EXPECT_EQ(hooks.listings + hooks.memos, 0);
      EXPECT_EQ(st.nGeoReport, before);
    } else if (command.Rule == tReportFileRule::Points) {
      EXPECT_EQ(st.CurrentForm, 6);
      ASSERT_EQ(hooks.memos, 1);
      EXPECT_EQ(hooks.memo.at(0), MemoHead(File(1)));
      EXPECT_EQ(hooks.memo.back(), "O_GEOMTY end of ShowPoints");
    } else {
      EXPECT_EQ(st.CurrentForm, 5);
      ASSERT_EQ(hooks.listings, 1);
      EXPECT_EQ(Untimed(hooks.listing), Listing(1, command.Number));
      EXPECT_EQ(st.nGeoReport, command.Number);
    }
  }
  EXPECT_THAT(messages->log, IsEmpty());
  // A pick left unanswered while two files were open falls back on the current file.
  st.nGeoReportFile = 0;
  EXPECT_FALSE(RunListingCommand(*FindListingCommand("ReportsProcess"), hooks));
  EXPECT_EQ(st.nGeoReportFile, 1);
  EXPECT_EQ(Untimed(hooks.listing), Listing(1, 5));
}

TEST_F(ReportsTest, WithTwoFilesTheListingWaitsForThePickAndThePickedFileStays) {
  Open({kDoubleAarm, kStrut});
  auto& st = MainWindowState;
  ASSERT_EQ(st.nGeoReportFile, 2) << "the current file is the report's file";
  hooks.listing = {"what the screen held"};
  EXPECT_TRUE(RunListingCommand(*FindListingCommand("ReportsResults"), hooks));
  EXPECT_EQ(st.CurrentForm, 5);
  EXPECT_EQ(hooks.listings, 0);
  EXPECT_EQ(st.nGeoReportFile, 0);
  PickReportFile(1, hooks);
  EXPECT_EQ(Untimed(hooks.listing), Listing(1, kResultsListing));
  EXPECT_EQ(st.nGeoReportFile, 1);

  // Vehicle Dynamics lists nothing itself; the pick repeats the listing last asked for.
  EXPECT_TRUE(RunListingCommand(*FindListingCommand("ReportsVehDyn"), hooks));
  EXPECT_EQ(hooks.listings, 1);
  PickReportFile(2, hooks);
  EXPECT_EQ(hooks.listings, 2);
  EXPECT_EQ(Untimed(hooks.listing), Listing(2, kResultsListing));
  EXPECT_NE(Listing(1, kResultsListing), Listing(2, kResultsListing));

  // The points listings wait as well, and show the file picked.
  EXPECT_TRUE(RunListingCommand(*FindListingCommand("ReportsPointsUser"), hooks));
  EXPECT_EQ(st.CurrentForm, 6);
  EXPECT_EQ(hooks.memos, 0);
  PickReportFile(2, hooks);
  EXPECT_EQ(hooks.memo.at(0), MemoHead(File(2)));

  // No third file to pick: said, and the file chosen stays.
  PickReportFile(3, hooks);
  EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva:  PickFilePopupCase3  invalid nGeoFiles=2"));
  EXPECT_EQ(st.nGeoReportFile, 2);
  EXPECT_EQ(hooks.memos, 1);
}

TEST_F(ReportsTest, TheReasonablenessCheckIsAListingOfThePickedFile) {
  Open({kDoubleAarm});
  const tListingCommand& check = *FindListingCommand("EditReasonableness");
  EXPECT_FALSE(RunListingCommand(check, hooks));
  ASSERT_EQ(hooks.listings, 1);
  EXPECT_EQ(hooks.listing.at(0), "Reasonableness check for " + File(1).Suspension_File_Name);
  Open({kStrut});
  EXPECT_TRUE(RunListingCommand(check, hooks));
  EXPECT_EQ(hooks.listings, 0);
  PickReportFile(2, hooks);
  EXPECT_EQ(hooks.listing.at(0), "Reasonableness check for " + File(2).Suspension_File_Name);
}

TEST_F(ReportsTest, AnUndefinedListingIsSaidAndTheScreenStaysAsItWas) {
  Open({kDoubleAarm});
  auto& st = MainWindowState;
  for (const int undefined : {10, 16, 0}) {
    st.nGeoReportFile = 1;
    st.nGeoReport = undefined;
    ProduceReports(hooks);
  }
  EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva  ProduceReports\nnGeoReport=10 is not defined.",
                                                "RazOvuva  ProduceReports\nnGeoReport=16 is not defined."));
  EXPECT_EQ(hooks.layouts, 0);
  // A file that is no longer open is not listed.
  st.nGeoReport = kResultsListing;
  st.nGeoReportFile = 2;
  ProduceReports(hooks);
  EXPECT_EQ(hooks.listings, 0);
}

TEST_F(ReportsTest, TheTracePaintListsTheRedrawsSinceTheLastComputation) {
  Open({kDoubleAarm});
  auto& st = MainWindowState;
  ASSERT_FALSE(st.TraceList.empty());
  ReportsTracePaintClick(hooks);
  EXPECT_EQ(st.CurrentForm, 6);
  EXPECT_EQ(hooks.memo, st.TraceList);
  st.TraceOn = false;
  ReportsTracePaintClick(hooks);
  EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva  DoTracePaint is false"));
  EXPECT_EQ(hooks.memos, 1);
}

}  // namespace
