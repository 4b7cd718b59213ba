// Compute > Force computation: the readiness of the choices (members, a side, an input of
// at least 0.001), the dialog driven as a user drives it — choosing a member and a side
// makes the computation possible, Accept writes the choices and turns the force vectors
// on, Cancel leaves the main window's switch alone — and the forces listed for the file.

#include <QCheckBox>
#include <QLabel>

#include "core/forms/radio_group.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/force_control.h"
#include "mainwindow/compute/forms/force_control_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

namespace {

// When several reasons apply they are listed in this order: parts, sides, input. The dialog joins
// them with line breaks into one box.
constexpr const char* kParts = "You must select some PARTS, such as Upright or an A-arm";
constexpr const char* kSides = "You must select RIGHT, LEFT or BOTH sides";
constexpr const char* kInput = "You must specify an input FORCE or TORQUE";

}  // namespace

// The three conditions are judged independently, so one set of choices can give up to three
// reasons. The input counts by its magnitude: -0.001 is enough and 0.000999 is not. Sides 1, 2 and
// 3 are all accepted and 0 means none chosen.
TEST(ForceControl, AComputationNeedsAMemberASideAndAnInputOfAThousandth) {
  struct tCase {
    bool member;
    int sides;
    double input;
    std::vector<std::string> reasons;
  };
  const tCase cases[] = {{false, 0, 1000, {kParts, kSides}},
                         {true, 1, 0.001, {}},
                         {true, 3, -0.001, {}},
                         {true, 2, 0.000999, {kInput}},
                         {false, 0, 0, {kParts, kSides, kInput}}};
  for (const tCase& c : cases) {
    // Fresh options for each row keep one case from leaking into the next. A single member and a
    // single input are set, which shows that one of each is sufficient.
    tForceDisplayOptions options;
    options.Member[kForceUpper].On = c.member;
    options.fSides = c.sides;
    options.Input[4] = c.input;
    EXPECT_EQ(ForceNotReadyReasons(options), c.reasons) << c.input;
  }
}

class ForceControlTest : public MainWindowTest {
protected:
  // Clearing the log after the load keeps notes shown while opening the car out of the later
  // comparisons.
  std::unique_ptr<TMainForm> OpenCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    messages->log.clear();
    return window;
  }
};

TEST_F(ForceControlTest, ChoosingAMemberAndASideMakesTheForcesComputableAndAcceptTurnsTheVectorsOn) {
  auto window = OpenCar();
  // The script must exist before the menu command runs, since it is called with the dialog while
  // that command is still under way. It has to end by clicking a button that closes the dialog.
  // The cast to a reference throws if a different dialog appears.
  ScopedFormScript script([this](QDialog& dialog) {
    auto& form = dynamic_cast<TForceControlForm&>(dialog);
    const QLabel& label = Child<QLabel>(form, "CalculateForceLabel");
    EXPECT_EQ(label.text(), "Force calculations will NOT be done");
    EXPECT_TRUE(form.Memo1->toPlainText().startsWith("Force Computations for "));
    messages->log.clear();
    Click(form, "WhyNotButton");
    // Every reason in one box.
    EXPECT_EQ(messages->Messages(), (std::vector<std::string>{std::string(kParts) + "\n" + kSides}));
    form.Members[kForceUpper].Part->setChecked(true);
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_EQ(label.text(), "Force calculations WILL be done");
    EXPECT_TRUE(form.ContactLabel->text().startsWith("Right Tire contact"));
    // Typing a centre coordinate ticks the use of the point by itself. The 2 in the edit's name
    // matches the index in ShowForces_Center checked after Accept.
    Type(form, "CenterEdit2", "9.5");
    EXPECT_TRUE(form.UsePointCheckBox->isChecked());
    messages->log.clear();
    Click(form, "ComputeButton");
    EXPECT_TRUE(messages->Texts().empty()) << messages->Texts().front();
    // More than two lines means that forces were listed below the heading.
    EXPECT_GT(form.Memo1->blockCount(), 2);
    Click(form, "AcceptButton");
  });
  Run(*window, "ComputeForceMenu");
  // This proves that the script ran. Without it, a dialog that did not open would skip every
  // expectation inside the script unnoticed.
  ASSERT_EQ(script.Shown(), std::vector<std::string>{"ForceControlForm"});
  EXPECT_TRUE(MainWindowState.Compute.ComputeForceVectors);
  EXPECT_EQ(ProgramOptions.ShowForces_Sides, 1);
  EXPECT_TRUE(DisplayOptions.ShowForces_Member[kForceUpper]);
  EXPECT_TRUE(DisplayOptions.ShowForces_UseCenter);
  EXPECT_EQ(DisplayOptions.ShowForces_Center[2], 9.5);
  EXPECT_FALSE(MainWindowState.GeoFile(1).Geometry().tListForcces.empty());
}

// The switch is turned on beforehand so that a Cancel that cleared it would be caught. The lower
// member is ticked but not computed, and Cancel must not carry it into the display options.
TEST_F(ForceControlTest, CancelLeavesTheVectorSwitchAndTheUncomputedChoices) {
  auto window = OpenCar();
  MainWindowState.Compute.ComputeForceVectors = true;
  ScopedFormScript script([](QDialog& dialog) {
    auto& form = dynamic_cast<TForceControlForm&>(dialog);
    form.Members[kForceLower].Part->setChecked(true);
    Click(form, "CancelButton");
  });
  Run(*window, "ComputeForceMenu");
  EXPECT_TRUE(MainWindowState.Compute.ComputeForceVectors);
  EXPECT_FALSE(DisplayOptions.ShowForces_Member[kForceLower]);
}

TEST_F(ForceControlTest, WithoutAFileTheCommandSaysSo) {
  auto window = StartWindow();
  bool opened = false;
  // The command is called directly with a replacement for the function that opens the dialog. That
  // function would set the flag, so a flag still false shows that the command stopped at its
  // message.
  ComputeForceMenuClick(*window, [&](tGeometryUnit&, bool&) { return opened = true; });
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages->Texts(),
            std::vector<std::string>{"RazOvuva  You must open a file before doing Force Computations"});
}
