// The Reports menu's dialog openers with fake dialogs in the registry: each says its own
// message without an open file; the travel limits refuse solid axles and five-links,
// open on a strut and copy an accepted record back without computing; the vicinity check leaves
// fitting forms as it is; an opener whose dialog is missing says what it waits for.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "core/data_array.h"
#include "mainwindow/reports/report_openers.h"
#include "tests/mainwindow/reports/reports_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace reports_testing;

namespace {

// Replaces the dialog of each opener row with a fake, so OpenReportDialog can be run by menu item
// without a real form. A fake first lets act edit the request, then notes the dialog's name in
// shown and a copy of the request in requests, which keeps the two lists in step. Tests check the
// returned result, the messages and what reached the open file's record. The dialogs found at the
// start are put back at the end.
class ReportOpenersTest : public ReportsTest {
protected:
  ReportOpenersTest() {
    for (const tAnalysisRow& row : ReportOpenerRows())
      previous_[row.Dialog] = InstallAnalysisDialog(row.Dialog, [this, dialog = std::string(row.Dialog)](
                                                                    tAnalysisRequest& request) {
        // act works on the caller's request, so its edits go back to the opener; running it first
        // also puts them into the copy kept below. With no act set, the fake closes without
        // accepting.
        if (act) act(request);
        shown.push_back(dialog);
        requests.push_back(request);
      });
  }
  ~ReportOpenersTest() override {
    for (auto& [dialog, opener] : previous_) InstallAnalysisDialog(dialog, std::move(opener));
  }

  std::vector<std::string> shown;
  std::vector<tAnalysisRequest> requests;
  std::function<void(tAnalysisRequest&)> act;

private:
  std::map<std::string, tAnalysisDialog> previous_;
};

TEST_F(ReportOpenersTest, WithoutAnOpenFileEachOpenerSaysSoAndOpensNothing) {
  std::vector<std::string> expected;
  for (const tAnalysisRow& row : ReportOpenerRows()) {
    EXPECT_EQ(OpenReportDialog(row.Item, hooks), tOpenResult::Refused) << row.Item;
    expected.push_back(row.NoFile);
  }
  EXPECT_EQ(messages->Messages(), expected);
  EXPECT_THAT(shown, IsEmpty());
  // The loop compares the messages with the table they come from; this pins one text
  // independently.
  EXPECT_EQ(expected.at(0), "RazOvuva  You must open a file before doing Transform Points");
}

TEST_F(ReportOpenersTest, TheTravelLimitsOpenOnDoubleAarmsAndStrutsAndHandAnAcceptedRecordBack) {
  // Open clears the messages after loading, so each pass sees just its own refusal.
  for (const std::string& car : {kSolidAxle, kFiveLink}) {
    Open({car});
    EXPECT_EQ(OpenReportDialog("ReportsLimits", hooks), tOpenResult::Refused) << car;
    EXPECT_THAT(messages->Messages(), ElementsAre("Limits only available for Double A-arm suspensions")) << car;
  }
  EXPECT_THAT(shown, IsEmpty());

  Open({kStrut});
  // The two refused cars are still open when the strut is added, so the current file's number is
  // read, not taken to be 1.
  const int current = MainWindowState.nGeoFeature;
  const int computed = MainWindowState.ComputeCount;
  // act stays set for the openers below. They get the same edit and acceptance, so a record copied
  // back by one of them would show as z + 1.0 instead of z + 0.5.
  act = [](tAnalysisRequest& request) {
    request.Record.Points[2].Z += 0.5;
    request.Accepted = true;
  };
  const double z = File(current).Points[2].Z;
  EXPECT_EQ(OpenReportDialog("ReportsLimits", hooks), tOpenResult::Accepted);
  EXPECT_EQ(File(current).Points[2].Z, z + 0.5);
  EXPECT_TRUE(File(current).GeometryChanged);
  EXPECT_EQ(MainWindowState.ComputeCount, computed) << "nothing is recomputed";
  EXPECT_EQ(hooks.paints, 0);
  // The other openers hand nothing back, accepted or not.
  for (const char* item : {"ReportsJigCoords", "ReportsOldDisplay", "ReportsTransformPoint"}) {
    EXPECT_EQ(OpenReportDialog(item, hooks), tOpenResult::Closed) << item;
    EXPECT_EQ(File(current).Points[2].Z, z + 0.5) << item;
  }
  EXPECT_THAT(shown, ElementsAre("TGeoIndepLimitsForm", "TGeoTestCoordsForm", "TGeoDisplayForm",
                                 "TGeoTransformPointsForm"));
  // Index 2 is TGeoDisplayForm and index 3 TGeoTransformPointsForm, as in the order of shown.
  EXPECT_EQ(requests[2].Option, -1);
  EXPECT_EQ(requests[3].Record.Suspension_File_Name, File(current).Suspension_File_Name);
}

TEST_F(ReportOpenersTest, FittingFormsIsSwitchedOffExceptByTheVicinityCheck) {
  Open({kDoubleAarm});
  auto& st = MainWindowState;
  st.FitFormsToMain = true;
  // The vicinity check has to run first: after Transform Points the flag is already false, and
  // leaving it alone would prove nothing.
  OpenReportDialog("ReportsVicinity", hooks);
  EXPECT_TRUE(st.FitFormsToMain);
  OpenReportDialog("ReportsTransformPoint", hooks);
  EXPECT_FALSE(st.FitFormsToMain);
  EXPECT_THAT(shown, ElementsAre("TVicinityForm", "TGeoTransformPointsForm"));
}

TEST_F(ReportOpenersTest, AnOpenerWithoutItsDialogWaitsAndSaysForWhat) {
  // Installing an empty function takes the dialog away and returns the fixture's fake, which the
  // last line of the test puts back.
  const tAnalysisDialog limits = InstallAnalysisDialog("TGeoIndepLimitsForm", {});
  EXPECT_FALSE(ReportOpenerReady("ReportsLimits"));
  EXPECT_EQ(ReportOpenerReason("ReportsLimits"), "Needs the limits-of-suspension-travel dialog, not built yet.");
  EXPECT_TRUE(ReportOpenerReady("ReportsJigCoords"));
  EXPECT_EQ(ReportOpenerReason("ReportsJigCoords"), "");
  InstallAnalysisDialog("TGeoIndepLimitsForm", limits);
}

TEST_F(ReportOpenersTest, TheTwoNoticesSayTheirText) {
  ReportsVerifySymmetryClick();
  ReportsRotateLowerAarmClick();
  EXPECT_THAT(messages->Messages(),
              ElementsAre("Reports: Verify Symmetry",
                          "Reports: Rotate Lower A-arm not available.\nThis is a Vererodevo debugging option."));
}

}  // namespace
