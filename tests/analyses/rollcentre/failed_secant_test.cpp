// The stable-roll-centre dialogs whose secant cannot find the upper arm's length, as a user
// meets it: a desired length of 200 on the test car sends the numeric method's search to
// arms of negative length, and the movement method's six steps do not close. The typed
// length stays, nothing shown changes (words and pictures), the failure is said once with
// N/A for the length not found, and the car is not changed.

#include <gmock/gmock.h>

#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"
#include "tests/support/form_snapshot.h"

namespace {

using report_testing::tSolvedTestCar;
using namespace testing_support;

TEST(StableSecant, ALengthNotFoundKeepsTheTypedLengthAndEverythingShown) {
  for (const char* dialog : {"TGeoRCstableNumericalForm", "TGeoRCmovementForm"}) {
    SCOPED_TRACE(dialog);
    InstallRollCentreForms();
    tSolvedTestCar car;
    car.Compute(1.0, 1.0);
    platform::ScopedScriptedMessages messages;
    tAnalysisRequest request;
    request.Record = car.g();
    bool driven = false;
    ScopedFormScript script([&](QDialog& form) {
      driven = true;
      Type(form, "DesiredUpperLengthRightEdit", "200");
      const tFormSnapshot shown = Snapshot(form);
      messages->log.clear();
      Click(form, "DesiredSolveRightButton");
      EXPECT_EQ(Child<QLineEdit>(form, "DesiredUpperLengthRightEdit").text(), "200");
      EXPECT_EQ(ChangedControls(shown, Snapshot(form)), std::vector<std::string>{});
      EXPECT_TRUE(messages->Questions().empty()) << "nothing is offered";
      ASSERT_EQ(messages->Messages().size(), 1u);
      EXPECT_THAT(messages->Messages()[0], ::testing::StartsWith("The DoSlopeSolved solution was NOT VALID"));
      EXPECT_THAT(messages->Messages()[0], ::testing::EndsWith("DesiredLength            N/A"));
      form.reject();
    });
    EXPECT_TRUE(ShowAnalysisDialog(dialog, request));
    EXPECT_TRUE(driven);
    EXPECT_EQ(request.Record.Points, car.g().Points);
    RemoveRollCentreForms();
  }
}

}  // namespace
