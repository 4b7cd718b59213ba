// The geometry method's and the debug dialogs on the double A-arm test car, opened through
// their menu rows and driven as a user drives them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "analyses/rollcentre/forms/debug_desired_form.h"
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/forms/stable_geometry_form.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::tSolvedTestCar;
using testing_support::Child;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The forms are installed before each test and removed after it. gtest runs TearDown even when an
// ASSERT ends the test body early, so a failing test still removes them.
class RollCentreForms : public ::testing::Test {
protected:
  void SetUp() override { InstallRollCentreForms(); }
  void TearDown() override { RemoveRollCentreForms(); }

  // Runs the steps on the dialog while it is shown, then returns the request as the dialog left
  // it, so that a test can read Accepted and Record after the close.
  template <class Form>
  tAnalysisRequest Open(const char* dialog, const TSuspensionGeometryRecord& record,
                        const std::function<void(Form&)>& steps) {
    // The script has to stand before ShowAnalysisDialog is called, as it drives the dialog from
    // inside that call. The cast is to a reference, so a dialog of another class throws
    // std::bad_cast instead of running the steps on the wrong form.
    testing_support::ScopedFormScript script([&](QDialog& d) { steps(dynamic_cast<Form&>(d)); });
    tAnalysisRequest request;
    request.Record = record;
    EXPECT_TRUE(ShowAnalysisDialog(dialog, request));
    return request;
  }
  static std::string Text(QWidget& form, const char* name) { return Child<QLabel>(form, name).text().toStdString(); }
};

// Only readiness is asked here; the tests below open the dialogs.
TEST_F(RollCentreForms, TheirMenuItemsOpenThem) {
  for (const char* item : {"AnalysisRCstableGeometryMenu", "AnalysisRC4barDebugDesiredMenu"})
    EXPECT_EQ(MenuItemReadiness(item), tItemReadiness::Ready) << item;
}

TEST_F(RollCentreForms, TheExplainStepsSetTheTextsAndTheLayout) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages;
  Open<TGeoRCstableGeometryForm>("TGeoRCstableGeometryForm", car.g(), [&](TGeoRCstableGeometryForm& form) {
    // A reference and not a copy, so each check below reads what the step just before it left in
    // the form.
    const tRcAnalysis& a = form.Analysis;
    EXPECT_EQ(a.ExplainTitle, "Static points");
    EXPECT_EQ(form.FormLayout, 0);
    // isVisibleTo asks whether the panel would show if the form did, so the answer does not hang
    // on the form itself being on the screen.
    EXPECT_FALSE(form.Panels.DynamicRightPanel->isVisibleTo(&form));
    // Typing alone moves to the step: no Leave follows here, while the unknown step 20 below is
    // also left before its message is looked for.
    testing_support::Type(form, "ExplainNumberEdit", "13");
    EXPECT_EQ(a.ExplainTitle, "Movement Analysis");
    EXPECT_EQ(a.ExplainText, "Right and Left");
    // 14 turns to the four-bar layout and keeps the text; 12 keeps the layout.
    testing_support::Click(form, "ExplainNextButton");
    EXPECT_EQ(a.ExplainNumber, 14);
    EXPECT_EQ(form.FormLayout, 2);
    EXPECT_EQ(a.ExplainTitle, "Angle of Instant Center");
    EXPECT_EQ(a.ExplainText, "Right and Left");
    EXPECT_TRUE(form.FourBarPanel->isVisibleTo(&form));
    testing_support::Type(form, "ExplainNumberEdit", "12");
    EXPECT_EQ(form.FormLayout, 2);
    // A step the method does not know: said, the rows shown all the same.
    testing_support::Type(form, "ExplainNumberEdit", "20");
    testing_support::Leave(form, "ExplainNumberEdit");
    // Contains with a plain string wants one message equal to it in full; other messages may stand
    // beside it.
    EXPECT_THAT(messages->Messages(), Contains("Exp[lainNumber = 20 is NOT defined."));
    // The expected text comes from the formatter VectorToText10, so this checks which value the
    // label shows and not how many digits it has.
    EXPECT_EQ(Text(form, "DynamicRightWantKinematicLabel"), VectorToText10(a.Right.WantKinematic));
    EXPECT_TRUE(Child<QLabel>(form, "DynamicRightWantKinematicLabel").isVisibleTo(&form));
    // The force text names the right side only when both are shown.
    testing_support::Type(form, "ExplainNumberEdit", "4");
    EXPECT_EQ(a.ExplainText, "Force applied Under the C.G. at " + RealToTrimmedText10(a.Right.OrigKineUCG.Z) + " right");
    // Index 1 leaves the left side alone: step 6 then reads its height from Left, its text ends
    // without a side word, and the right panel is hidden.
    Child<TRadioGroup>(form, "SideRadioGroup").SetItemIndex(1);
    testing_support::Type(form, "ExplainNumberEdit", "6");
    EXPECT_EQ(a.ExplainText, "Force applied Under the C.G. at " + RealToTrimmedText10(a.Left.CurrKineUCG.Z));
    EXPECT_FALSE(form.Panels.StaticRightPanel->isVisibleTo(&form));
    // Every view at every level paints without a box.
    for (int view = 0; view < 8; ++view)
      for (int level = 0; level < 4; ++level) {
        // 8 views at 4 levels make 32 pictures. PaintPicture is called directly for each, since Qt
        // may merge waiting repaints and draw only the last choice.
        Child<TRadioGroup>(form, "ViewRadioGroup").SetItemIndex(view);
        Child<QComboBox>(form, "AnalysisComboBox").setCurrentIndex(level);
        form.VehiclePaintBox->PaintPicture();
      }
  });
}

TEST_F(RollCentreForms, AFourBarDetailShowsItsReportBesideOrBelowThePicture) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages;
  Open<TGeoRCstableGeometryForm>("TGeoRCstableGeometryForm", car.g(), [&](TGeoRCstableGeometryForm& form) {
    testing_support::Click(form, "ExplainAllButton");
    // The rest of the test needs the four-bar layout, hence ASSERT. The memo stays hidden in it
    // until a detail number is entered.
    ASSERT_EQ(form.FormLayout, 2);
    EXPECT_FALSE(form.DetailsMemo->isVisibleTo(&form));
    Child<TRadioGroup>(form, "ViewRadioGroup").SetItemIndex(5);
    testing_support::Type(form, "FourBarDetailEdit", "1");
    testing_support::Leave(form, "FourBarDetailEdit");
    ASSERT_TRUE(form.MemoShown);
    EXPECT_TRUE(form.DetailsMemo->isVisibleTo(&form));
    EXPECT_THAT(form.DetailsMemo->toPlainText().toStdString(),
                StartsWith("Show 4-bar Details for " + car.g().Suspension_File_Name));
    // Stacked: the picture above the memo; side by side: halves.
    EXPECT_LT(form.VehiclePaintBox->geometry().bottom(), form.DetailsMemo->geometry().top());
    // The click changes the layout at once, with the memo on the left: its right edge must lie
    // short of the picture's left edge.
    Child<QCheckBox>(form, "FourBarSideBySideCheckBox").click();
    EXPECT_EQ(form.DetailsMemo->width(), form.VehiclePaintBox->width());
    EXPECT_LT(form.DetailsMemo->geometry().right(), form.VehiclePaintBox->geometry().left());
    // A refused number only turns the field red; the memo opened by detail 1 stays up.
    testing_support::Type(form, "FourBarDetailEdit", "-1");
    EXPECT_EQ(Child<TNumberEdit>(form, "FourBarDetailEdit").Background(), QColor(Qt::red));
    EXPECT_TRUE(form.MemoShown);
  });
}

TEST_F(RollCentreForms, AcceptHandsBackTheRevisedPivotsOfTheSidesAccepted) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  // The answers are taken in order, right side first. No keeps the right pivot, Points[4], as it
  // was; Yes revises the left one, Points[104]. One accepted side is enough for the request to
  // count as accepted.
  platform::ScopedScriptedMessages messages({platform::Answer::No, platform::Answer::Yes});
  const tAnalysisRequest request =
      Open<TGeoRCstableGeometryForm>("TGeoRCstableGeometryForm", car.g(), [](TGeoRCstableGeometryForm& form) {
        testing_support::Click(form, "AcceptButton");
      });
  EXPECT_TRUE(request.Accepted);
  EXPECT_EQ(request.Record.Points[4], car.g().Points[4]);
  EXPECT_NE(request.Record.Points[104], car.g().Points[104]);
  // Cancel and the close box hand nothing back.
  for (const char* how : {"cancel", "close box"}) {
    const tAnalysisRequest closed =
        Open<TGeoRCstableGeometryForm>("TGeoRCstableGeometryForm", car.g(), [&](TGeoRCstableGeometryForm& form) {
          if (std::string(how) == "cancel") testing_support::Click(form, "CancelButton");
          else form.close();
        });
    EXPECT_FALSE(closed.Accepted) << how;
  }
}

// Hooks that count the window's redraws.
struct tCountingHooks : tMainWindowHooks {
  int paints = 0;
  void PaintFiles() override { ++paints; }
};

TEST_F(RollCentreForms, AnAcceptedGeometryIsSolvedAgainByTheOpener) {
  InstallSolver();
  // The numeric method has to solve before its result can be accepted, so its row clicks two
  // buttons in that order; the geometry method needs only Accept.
  const struct {
    const char* item;
    const char* method;
    std::vector<const char*> buttons;
  } cases[] = {{"AnalysisRCstableGeometryMenu", "Geometry", {"AcceptButton"}},
               {"AnalysisRCstableNumericMenu", "Numeric", {"DesiredSolveRightButton", "AcceptButton"}}};
  for (const auto& c : cases) {
    platform::ScopedScriptedMessages messages({platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes});
    tCountingHooks hooks;
    // MainWindowState outlives each round, so the file is loaded again for each method; the second
    // would otherwise start from the pivots the first one had accepted.
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, hooks));
    auto& compute = MainWindowState.Compute;
    compute.CurrentCompute = compute.DefaultCompute = compute.CurrentCompCheck = 1;
    DoComputeVerify();
    DoComputeButton(hooks);
    // Drops what loading and computing said, so the ACCEPT message found below comes from the menu
    // command.
    messages->log.clear();
    const int n = MainWindowState.nGeoFeature;
    // This must be a copy: the menu command changes the stored geometry, and a reference would
    // compare the record with itself. The compute count is likewise taken after the first solve,
    // so a higher count means the opener solved again.
    const TSuspensionGeometryRecord before = MainWindowState.GeoFile(n).Geometry();
    const int computed = MainWindowState.ComputeCount;
    testing_support::ScopedFormScript script([&](QDialog& d) {
      for (const char* button : c.buttons) testing_support::Click(d, button);
    });
    RunMenuItem(c.item, hooks);
    const TSuspensionGeometryRecord& after = MainWindowState.GeoFile(n).Geometry();
    EXPECT_NE(after.Points[4], before.Points[4]) << c.method;
    EXPECT_GT(MainWindowState.ComputeCount, computed) << c.method;
    EXPECT_THAT(messages->Messages(),
                Contains(StartsWith("ACCEPT stable roll center: " + std::string(c.method) + " method\n")));
  }
}

TEST_F(RollCentreForms, TheDebugFormShowsTheStaticPositionOfAFileSolvedThere) {
  tSolvedTestCar car;
  // Solved at 0, 0 so that the dynamic points fall on the static ones, which lets the loop below
  // compare the two columns as text, row by row.
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  Open<TGeoRCdebugDesiredForm>("TGeoRCdebugDesiredForm", car.g(), [&](TGeoRCdebugDesiredForm& form) {
    // Gathers the text of every label in the form, so one comparison shows whether anything
    // changed.
    const auto texts = [&] {
      std::vector<std::string> all;
      for (const QLabel* l : form.findChildren<QLabel*>()) all.push_back(l->text().toStdString());
      return all;
    };
    for (const char* row : {"LowBJ", "LowInn", "UppBJ", "UppInn", "Contact", "HubCen", "InsCen", "UnderCG"})
      EXPECT_EQ(Text(form, (std::string("DynamicRight") + row + "Label").c_str()),
                Text(form, (std::string("StaticRight") + row + "Label").c_str()))
          << row;
    EXPECT_THAT(Text(form, "StaticLeftInsCenLabel"), StartsWith("InsCen "));
    // Taken before the side is switched, so the comparison at the end covers the side choice, Help
    // and Print together: none of them may alter a label.
    const auto shown = texts();
    Child<TRadioGroup>(form, "SideRadioGroup").SetItemIndex(2);
    testing_support::Click(form, "HelpButton");
    EXPECT_TRUE(messages->Messages().empty());
    // Print has nothing to print and says so.
    testing_support::Click(form, "PrintButton");
    EXPECT_EQ(texts(), shown);
  });
  // The whole list is compared, so Print's message must be the only one from opening to closing.
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"This form has nothing to print."});
}

}  // namespace
