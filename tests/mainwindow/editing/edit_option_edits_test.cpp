// The option lines of the edit panel: a combo sets an attachment and the file solves
// with it; a refused or unreadable choice leaves the file as it was and says why once;
// the check boxes set their flag and enable their combo.

#include <gtest/gtest.h>

#include <string>

#include "geometry/result_variables.h"
#include "mainwindow/editing/edit_computations.h"
#include "mainwindow/editing/edit_option_edits.h"
#include "tests/mainwindow/editing/edit_panel_fixture.h"

namespace {

using testing_support::EditPanelTest;

std::size_t ResultIndex(const std::string& name) {
  for (int k = 0; k <= kResultsVectorLast; ++k)
    if (GetResultVariableName(k) == name) return static_cast<std::size_t>(k);
  ADD_FAILURE() << "no result " << name;
  return 0;
}

class OptionEditTest : public EditPanelTest {
protected:
  void SetUp() override { Open("double_aarm_front.gem"); }
  // The motion ratio of the right spring at the position the Compute button solves.
  double SpringRatio() {
    EditComputeButtonClick(*this);
    return G().Results_Vector[ResultIndex("Spring Motion Ratio R")];
  }
};

TEST_F(OptionEditTest, TheSpringMovedFromTheLowerArmToTheUprightSolvesWithANewMotionRatio) {
  ASSERT_EQ(G().Attach_Spring, 3);
  Select(3);
  MainWindowState.AllowAutoUpdate = true;
  const double onLowerArm = SpringRatio();
  ASSERT_GT(onLowerArm, 0.0);
  ASSERT_LT(onLowerArm, 1.0);
  const int computed = MainWindowState.ComputeCount;

  EditComboBox1Change("1 is Hub", *this);
  EXPECT_EQ(G().Attach_Spring, 1);
  EXPECT_TRUE(G().Want_Spring);
  EXPECT_TRUE(G().GeometryChanged);
  EXPECT_EQ(MainWindowState.ComputeCount, computed + 1);
  // On the upright the spring moves nearly with the wheel.
  EXPECT_GT(SpringRatio(), onLowerArm + 0.1);

  EditComboBox1Change("3 is Lower A-arm", *this);
  EXPECT_EQ(G().Attach_Spring, 3);
  EXPECT_NEAR(SpringRatio(), onLowerArm, 1e-9);
  EXPECT_TRUE(messages->log.empty());

  EditComboBox1Change("0 is None", *this);
  EXPECT_EQ(G().Attach_Spring, 0);
  EXPECT_FALSE(G().Want_Spring);
}

TEST_F(OptionEditTest, ARefusedOrUnreadableChoiceChangesNothingAndSaysWhyOnce) {
  const struct {
    int edit, combo;
    const char* text;
  } cases[] = {
      {3, 1, "6 is Monoshock"},      // the car has no monoshock
      {3, 2, "7 is Lower Link"},     // a rear axle's link
      {4, 1, "9 is Rearaxle"},       // no rear axle
      {2, 1, "5 is nothing"},        // not a tie-rod choice
      {3, 3, "Hub"},                 // names no code
  };
  const TSuspensionGeometryRecord before = G();
  for (const auto& c : cases) {
    Select(c.edit);
    messages->log.clear();
    if (c.combo == 1) EditComboBox1Change(c.text, *this);
    if (c.combo == 2) EditComboBox2Change(c.text, *this);
    if (c.combo == 3) EditComboBox3Change(c.text, *this);
    EXPECT_EQ(messages->log.size(), 1u) << c.text;
    EXPECT_EQ(G().Attach_Spring, before.Attach_Spring) << c.text;
    EXPECT_EQ(G().Attach_Shock, before.Attach_Shock) << c.text;
    EXPECT_EQ(G().Attach_Swaybar, before.Attach_Swaybar) << c.text;
    EXPECT_EQ(G().Attach_Tierod, before.Attach_Tierod) << c.text;
    EXPECT_EQ(G().Attach_Poten, before.Attach_Poten) << c.text;
    EXPECT_EQ(G().Want_Spring, before.Want_Spring) << c.text;
    EXPECT_FALSE(G().GeometryChanged) << c.text;
  }
}

TEST_F(OptionEditTest, CheckBoxesSetTheirFlagAndEnableTheirCombo) {
  Select(3);
  EditCheckBox2Click(false, *this);
  EXPECT_FALSE(G().Want_Shock);
  EXPECT_FALSE(EditPanelState.OptionComboEnabled[2]);
  EXPECT_TRUE(G().GeometryChanged);
  EditCheckBox2Click(true, *this);
  EXPECT_TRUE(EditPanelState.OptionComboEnabled[2]);

  // The steering box says the suspension steers.
  Select(9);
  EditCheckBox1Click(false, *this);
  EXPECT_TRUE(G().NoSteering_Type);
  EditCheckBox1Click(true, *this);
  EXPECT_FALSE(G().NoSteering_Type);

  // The inboard drive of both sides, kept with the file like any option.
  Select(6);
  G().GeometryChanged = false;
  EditComboBox2Change("1 Inboard", *this);
  EXPECT_TRUE(G().Inboard_Drive_Right);
  EXPECT_TRUE(G().Inboard_Drive_Left);
  EXPECT_TRUE(G().GeometryChanged);

  Select(1);
  EditCheckBox3Click(true, *this);
  EXPECT_EQ(messages->Messages().back(), "RazOvuva  EditCheckBox3Click  EditNumber = 1");
}

TEST_F(OptionEditTest, WhileThePanelIsFilledNothingIsWritten) {
  Select(3);
  MainWindowState.EditsLive = false;
  const int computed = MainWindowState.ComputeCount;
  EditComboBox1Change("1 is Hub", *this);
  EditCheckBox1Click(false, *this);
  EXPECT_EQ(G().Attach_Spring, 3);
  EXPECT_TRUE(G().Want_Spring);
  EXPECT_EQ(MainWindowState.ComputeCount, computed);
  EXPECT_TRUE(messages->log.empty());
}

}  // namespace
