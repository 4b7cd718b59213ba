// The setup form as the main window opens it and a user drives it offscreen: a shim
// entered and computed comes back in the request's setup record, Cancel hands back
// nothing, a typed delta is solved at once, Build hands back the record, and the plot
// draws the deltas as arrows.

#include <QAction>
#include <QLabel>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "analyses/setup/forms/setup_form.h"
#include "analyses/setup/forms/setup_forms_install.h"
#include "analyses/setup/setup_plots.h"
#include "mainwindow/compute/setup_dialogs.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/setup/setup_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

// Each test drives a real modal form through a script that runs while the form is open, then
// checks the shared request once the form has closed. Expectations about labels, edits and the
// session therefore sit inside the script, and those about what the caller receives come after it.
// Open puts a fixed shim answer in place before the script starts, so a test may still replace
// that hook. The plot tests open no form: they set a delta on a session, draw it on a recording
// canvas and measure the recorded lines.
class SetupFormTest : public ::testing::Test {
protected:
  SetupFormTest() {
    InstallSetupForms();
    request.Record = setup_testing::TestCar();
    request.Side = 0;
  }

  // Opens the installed setup form on the request, driven by the script.
  void Open(const std::function<void(TGeoSetupForm&)>& script) {
    ScopedFormScript driver([&](QDialog& dialog) {
      auto* form = dynamic_cast<TGeoSetupForm*>(&dialog);
      // A failed assertion here leaves only this lambda, so the script is skipped and the rest of
      // Open still runs.
      ASSERT_NE(form, nullptr);
      // The fixed answer of 0.25 keeps a shim command from opening its own dialog, which would add
      // a second name to the list checked below.
      form->Session.Hooks.Shim = [](tShimRequest& r) {
        r.Value = 0.25;
        r.Accepted = true;
      };
      script(*form);
    });
    ASSERT_TRUE(InstalledSetupDialogs().IndependentSetup);
    InstalledSetupDialogs().IndependentSetup(request);
    EXPECT_EQ(driver.Shown(), std::vector<std::string>{"GeoSetupForm"});
  }

  // Declared before the request and built before the constructor body, so the scripted messages
  // are already in place when the forms are installed.
  platform::ScopedScriptedMessages messages;
  tSetupDialogRequest request;
};

TEST_F(SetupFormTest, AShimEnteredAndComputedComesBackInTheSetupRecord) {
  Open([](TGeoSetupForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Geometry Compute: Setup for " + form.Session.Record.Suspension_File_Name);
    const QString camber = Child<QLabel>(form, "StaticCamberLabel").text();
    Child<QAction>(form, "LowerShimWidth").trigger();
    // Edits show three decimals, eight characters wide, hence the leading spaces.
    EXPECT_EQ(Child<TNumberEdit>(form, "EditAY").text().toStdString(), "   0.250");
    EXPECT_NE(Child<QLabel>(form, "StaticCamberLabel").text(), camber);
    Click(form, "ComputeButton");
  });
  EXPECT_TRUE(request.Accepted);
  EXPECT_TRUE(request.ComputeNow);
  // One lower-arm command moves both lower mounts, A and C, by the same amount.
  EXPECT_DOUBLE_EQ(MountDelta(request.Setup, tSetupMount::A).Y, 0.25);
  EXPECT_DOUBLE_EQ(MountDelta(request.Setup, tSetupMount::C).Y, 0.25);
  EXPECT_TRUE(request.Setup.Flag);
  EXPECT_EQ(request.Setup.Count, 0);
  EXPECT_TRUE(messages->log.empty());
}

// Installed, the setup form's shim command opens the shim dialog, whose total becomes the move.
TEST_F(SetupFormTest, TheInstalledShimDialogGivesTheMove) {
  // This test does not use Open, since that would replace the installed hook. The same lambda runs
  // for both dialogs: the shim dialog opens inside the trigger call below, while the setup form's
  // script is still waiting, so the object name decides which part runs.
  ScopedFormScript driver([&](QDialog& dialog) {
    if (dialog.objectName() == "GetShimForm") {
      Type(dialog, "ValueEdit", "0.375");
      Click(dialog, "DoneButton");
      return;
    }
    auto& form = dynamic_cast<TGeoSetupForm&>(dialog);
    Child<QAction>(form, "LowerShimWidth").trigger();
    EXPECT_EQ(Child<TNumberEdit>(form, "EditAY").text().toStdString(), "   0.375");
    Click(form, "ComputeButton");
  });
  InstalledSetupDialogs().IndependentSetup(request);
  // The names are in opening order, the outer form first.
  EXPECT_EQ(driver.Shown(), (std::vector<std::string>{"GeoSetupForm", "GetShimForm"}));
  EXPECT_DOUBLE_EQ(MountDelta(request.Setup, tSetupMount::A).Y, 0.375);
}

TEST_F(SetupFormTest, CancelHandsBackNothing) {
  // Starting from a delta other than zero lets the test tell a record left alone from one that was
  // cleared.
  SetMountDelta(request.Setup, tSetupMount::T, {0.0, 0.0, 0.2, 0});
  const tPartPosition before = request.Setup;
  Open([](TGeoSetupForm& form) {
    EXPECT_EQ(Child<TNumberEdit>(form, "EditTZ").text().toStdString(), "   0.200");
    // Commands run before Cancel, so the form has changes of its own to throw away.
    Child<QAction>(form, "UpperCamberShim").trigger();
    Child<QAction>(form, "FilesFeatureOnly").trigger();
    Click(form, "CancelButton");
  });
  EXPECT_FALSE(request.Accepted);
  EXPECT_FALSE(request.ComputeNow);
  EXPECT_EQ(request.Setup, before);
}

TEST_F(SetupFormTest, ATypedDeltaIsSolvedAtOnceAndBadTextChangesNothing) {
  Open([](TGeoSetupForm& form) {
    const QString camber = Child<QLabel>(form, "StaticCamberLabel").text();
    Type(form, "EditDY", "0.3");
    testing_support::Leave(form, "EditDY");
    EXPECT_NEAR(MountDelta(form.Session.Deltas, tSetupMount::D).Y, 0.3, 1e-12);
    const QString moved = Child<QLabel>(form, "StaticCamberLabel").text();
    EXPECT_NE(moved, camber);
    // Text that is not a number leaves both the stored delta and the solved labels at the last
    // good entry.
    Type(form, "EditDY", "0.3x");
    EXPECT_NEAR(MountDelta(form.Session.Deltas, tSetupMount::D).Y, 0.3, 1e-12);
    EXPECT_EQ(Child<QLabel>(form, "StaticCamberLabel").text(), moved);
    // The step starts from the kept delta, not from the bad text still in the edit: 0.3 plus one
    // step of 0.1 gives 0.4.
    Child<TUpDown>(form, "UpDownDY").UpButton->click();
    EXPECT_NEAR(MountDelta(form.Session.Deltas, tSetupMount::D).Y, 0.4, 1e-12);
    // Leaving by the menu accepts the setup without asking for a compute, unlike the Compute
    // button.
    Child<QAction>(form, "FilesExit").trigger();
  });
  EXPECT_TRUE(request.Accepted);
  EXPECT_FALSE(request.ComputeNow);
  EXPECT_NEAR(MountDelta(request.Setup, tSetupMount::D).Y, 0.4, 1e-12);
}

TEST_F(SetupFormTest, BuildHandsBackTheRecordWithTheSolvedCorner) {
  request.BuildMode = true;
  request.Side = 1;
  const TSuspensionGeometryRecord original = request.Record;
  Open([](TGeoSetupForm& form) {
    EXPECT_TRUE(Child<QAction>(form, "LowerAarmDesign").isVisible());
    Child<QAction>(form, "UpperCamberShim").trigger();
    Click(form, "ComputeButton");
  });
  ASSERT_TRUE(request.Accepted);
  EXPECT_TRUE(request.ComputeNow);
  EXPECT_EQ(request.Setup, tPartPosition{}) << "a permanent setup leaves no temporary one";
  // In build mode the shim goes into the record's own point: 4 is the upper mount on the right
  // side, and 0.25 is the answer given by Open. Its left twin is 100 higher, at 104.
  EXPECT_NEAR(request.Record.Points[4].Y, original.Points[4].Y + 0.25, 1e-9);
  EXPECT_NE(request.Record.Camber_Setting_Loaded, original.Camber_Setting_Loaded);
  EXPECT_EQ(request.Record.Points[104], original.Points[104]) << "the left side stays";
}

TEST_F(SetupFormTest, CommandsWithoutTheirDialogSaySoAndChangeNothing) {
  request.BuildMode = true;
  Open([](TGeoSetupForm& form) {
    // The hooks are cleared inside the script because Open sets the shim hook just before calling
    // it.
    form.Session.Hooks.Shim = nullptr;
    form.Session.Hooks.AarmDesign = nullptr;
    Child<QAction>(form, "LowerShimWidth").trigger();
    Child<QAction>(form, "UpperAarmDesign").trigger();
    EXPECT_EQ(form.Session.Deltas, tPartPosition{});
    Click(form, "CancelButton");
  });
  // The count must hold before the entries are indexed; they follow the order of the two commands.
  ASSERT_EQ(messages->Messages().size(), 2u);
  EXPECT_THAT(messages->Messages()[0], testing::HasSubstr("the shim dialog is not available"));
  EXPECT_THAT(messages->Messages()[1], testing::HasSubstr("the A-arm design calculator is not available"));
}

TEST_F(SetupFormTest, TheSizeItemsResizeTheForm) {
  Open([this](TGeoSetupForm& form) {
    Child<QAction>(form, "HelpSize800").trigger();
    // Dropping whatever the resize reported lets the exact comparison below see the second
    // command's message alone.
    messages->log.clear();
    Child<QAction>(form, "HelpSizeShow").trigger();
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Current GeoSetup form size is 800 by 600"});
    Click(form, "CancelButton");
  });
}

// The pixels of the delta arrows (red) drawn for a delta of A's Y.
std::vector<std::pair<int, int>> RedArrowLengths(double delta) {
  setup_testing::tSessionRig rig(1);
  SetMountDelta(rig.session.Deltas, tSetupMount::A, {0.0, delta, 0.0, 0});
  // The delta was written straight into the record, so the session has to work out its values
  // again before the plot is drawn.
  rig.session.ShowSetupValues();
  platform::RecordingCanvas canvas(800, 600);
  DrawSetupPlots(rig.session, canvas);
  std::vector<std::pair<int, int>> lines;  // width, length
  // Groups 1 to 4 are the end points and group 5 the pen width. A call holding "LineTo 10,20-13,24
  // pen=255,0,0/3/" gives dx 3, dy 4 and so the pair (3, 5).
  const std::regex red(R"(LineTo (-?\d+),(-?\d+)-(-?\d+),(-?\d+) pen=255,0,0/(\d)/)");
  for (const std::string& call : canvas.CallsOf("LineTo")) {
    std::smatch m;
    if (!std::regex_search(call, m, red)) continue;
    const int dx = std::stoi(m[3]) - std::stoi(m[1]), dy = std::stoi(m[4]) - std::stoi(m[2]);
    lines.emplace_back(std::stoi(m[5]), static_cast<int>(std::lround(std::hypot(dx, dy))));
  }
  return lines;
}

TEST(SetupPlots, ADeltaIsDrawnAsAThickArrowAndItsTenfoldThinOne) {
  // A delta this small draws no arrow at all, not even the tenfold one.
  EXPECT_TRUE(RedArrowLengths(0.001).empty());
  const auto lines = RedArrowLengths(0.5);
  // Plan and rear views show the lateral move; the side view sees it end on.
  ASSERT_EQ(lines.size(), 6u);
  // The thick arrows come first, so entry 3 is the tenfold partner of entry 0.
  const auto [thickWidth, thick] = lines[0];
  const auto [thinWidth, thin] = lines[3];
  EXPECT_EQ(thickWidth, 3);
  EXPECT_EQ(thinWidth, 1);
  EXPECT_GT(thick, 0);
  // Lengths are whole pixels and the thick one's rounding is multiplied by ten: 4.4 pixels reads
  // as 4 against 44, hence the wide tolerance.
  EXPECT_NEAR(thin, 10 * thick, 10);
  // An arrow seen end on is still recorded, as a line of length zero.
  EXPECT_EQ(lines[2].second, 0);
}

}  // namespace
