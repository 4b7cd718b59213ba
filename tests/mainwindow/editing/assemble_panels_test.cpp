// The assemble panels of a jig edit: the front panel shows the car's targets, white where
// the chosen options leave them goals and yellow elsewhere, with "at hub" or "at ground"
// by the track setting; a radio click stores its item and recolours; a typed number is
// stored and marks the jig data changed, anything else only turns its box red. The rear
// panel shows the axle's targets the same way. Also the solid-model highlight of the
// edited part, and the panels as a user drives them in the window.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <cmath>
#include <string>

#include "core/formatting.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_assembly_settings.h"
#include "mainwindow/editing/assemble_panels.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_menu_commands.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

namespace {

using B = tAssembleBox;
using G = tAssembleGroup;
using platform::Answer;

class AssemblePanelTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void Open(const char* file) {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + file;
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    ASSERT_TRUE(SetFeatureFile(1, *this));
    messages->log.clear();
  }
  void Select(int n) { OpenJigEditMode(n, *this); }
  void PrepareEditPanel() override { ::PrepareEditPanel(*this); }
  TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(1).Geometry(); }
  tAssembleBoxValue& Box(B box) { return AssemblePanelState.Box(box); }

  platform::ScopedScriptedMessages messages;
};

TEST_F(AssemblePanelTest, TheFrontPanelShowsTheCarsTargetsColouredByWhatIsAGoal) {
  Open("double_aarm_front.gem");
  Select(201);
  ASSERT_TRUE(AssembleDoubleAAPanelShown());
  EXPECT_TRUE(MainWindowState.EditsLive);
  // The car's own values: -0.5 degrees camber, no toe, a 55.5 track; its tire contact.
  EXPECT_EQ(Box(B::Camber).Text, RealToText10(-0.5));
  EXPECT_EQ(Box(B::Toesteer).Text, RealToText10(0.0));
  EXPECT_EQ(Box(B::Halftrack).Text, RealToText10(27.75));
  EXPECT_EQ(Box(B::Foreaft).Text, RealToText10(Car().Points[13].X));
  EXPECT_EQ(AssemblePanelState.HeightLabel, "at ground");
  // Both arms and the tie rod given: nothing is left to aim at.
  for (const B box : {B::Camber, B::Caster, B::Toesteer, B::Halftrack, B::Foreaft})
    EXPECT_EQ(Box(box).Color, tBoxColor::Yellow) << AssembleBoxName(box);

  // The upper arm solved: camber and caster become goals; the panel keeps the texts.
  const int redraws = AssemblePanelState.PaintBoxRedraws;
  AssembleRadioGroupClick(G::Upper, 1);
  EXPECT_EQ(AssembleSettings.AssembleUpperOption, 1);
  EXPECT_EQ(AssemblePanelState.Item(G::Upper), 1);
  EXPECT_EQ(Box(B::Camber).Color, tBoxColor::White);
  EXPECT_EQ(Box(B::Caster).Color, tBoxColor::White);
  EXPECT_EQ(Box(B::Toesteer).Color, tBoxColor::Yellow);
  EXPECT_EQ(Box(B::Halftrack).Color, tBoxColor::Yellow);
  EXPECT_GT(AssemblePanelState.PaintBoxRedraws, redraws);
  // Everything solved: the track and toe too.
  AssembleRadioGroupClick(G::Lower, 1);
  AssembleRadioGroupClick(G::Tierod, 1);
  for (const B box : {B::Camber, B::Caster, B::Toesteer, B::Halftrack, B::Foreaft})
    EXPECT_EQ(Box(box).Color, tBoxColor::White) << AssembleBoxName(box);
  EXPECT_EQ(MainWindowState.EditJigMode, 1);  // choosing options changes no jig data

  MainWindowSettings.Theight = true;
  UpdateAssembleDoubleAAPanel();
  EXPECT_EQ(AssemblePanelState.HeightLabel, "at hub");
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(AssemblePanelTest, ATypedNumberIsATargetAndAnythingElseOnlyTurnsItsBoxRed) {
  Open("double_aarm_front.gem");
  Select(202);
  const double camber = AssembleSettings.AssembleCamber;
  AssembleEditChange(B::Camber, "1.2.3", *this);
  EXPECT_EQ(Box(B::Camber).Color, tBoxColor::Red);
  EXPECT_EQ(AssembleSettings.AssembleCamber, camber);
  EXPECT_EQ(MainWindowState.EditJigMode, 1);

  const int redraws = AssemblePanelState.PaintBoxRedraws;
  AssembleEditChange(B::Camber, " -1.25", *this);
  EXPECT_EQ(Box(B::Camber).Color, tBoxColor::White);
  EXPECT_EQ(AssembleSettings.AssembleCamber, -1.25);
  EXPECT_EQ(MainWindowState.EditJigMode, 2);
  EXPECT_EQ(JigEditModeState.AssembleNeed, tNeedColor::Red);
  EXPECT_GT(AssemblePanelState.PaintBoxRedraws, redraws);

  // Nothing is taken while the panel is written by the program.
  MainWindowState.EditsLive = false;
  AssembleEditChange(B::Caster, "9", *this);
  AssembleRadioGroupClick(G::Upper, 2);
  EXPECT_NE(AssembleSettings.AssembleCaster, 9.0);
  EXPECT_EQ(AssembleSettings.AssembleUpperOption, 0);
}

TEST_F(AssemblePanelTest, AStrutFillsItsTopAndAHiddenPanelIsLeftAlone) {
  Open("macpherson_front.gem");
  Select(203);
  ASSERT_TRUE(MainWindowState.Display.EditIsMacPherson);
  EXPECT_EQ(Box(B::MacX).Text, RealToText10(Car().Points[5].X));
  EXPECT_EQ(Box(B::MacY).Text, RealToText10(Car().Points[5].Y));
  EXPECT_EQ(Box(B::MacX).Color, tBoxColor::White);
  AssembleRadioGroupClick(G::Mac, 1);
  EXPECT_EQ(Box(B::MacX).Color, tBoxColor::Yellow);

  // Out of the jig edit the panel is hidden: a refresh changes nothing.
  ChooseEditNumber(1, *this);
  ASSERT_FALSE(AssembleDoubleAAPanelShown());
  const tAssemblePanelValues before = AssemblePanelState;
  MainWindowState.EditsLive = true;
  UpdateAssembleDoubleAAPanel();
  EXPECT_EQ(AssemblePanelState.Boxes[0].Text, before.Boxes[0].Text);
  EXPECT_EQ(AssemblePanelState.PaintBoxRedraws, before.PaintBoxRedraws);
  EXPECT_TRUE(MainWindowState.EditsLive);
}

TEST_F(AssemblePanelTest, TheRearPanelShowsTheAxlesTargetsByTheLinksOptions) {
  Open("four_link_panhard_rear.gem");
  Select(221);
  const TSuspensionGeometryRecord& g = Car();
  ASSERT_TRUE(AssembleRearaxlePanelShown());
  ASSERT_TRUE(g.Have_RearRightJig && g.Have_RearLeftJig);
  const auto length = [&g](int a, int b) {
    const tGeoPoint &p = g.Points[a], &q = g.Points[b];
    return std::hypot(p.X - q.X, p.Y - q.Y, p.Z - q.Z);
  };
  EXPECT_EQ(Box(B::UpperRight).Text, RealToText10(length(9, 8)));
  EXPECT_EQ(Box(B::LowerLeft).Text, RealToText10(length(101, 105)));
  EXPECT_EQ(Box(B::PanhardLength).Text, RealToText10(length(71, 72)));
  EXPECT_EQ(Box(B::LeftLateral).Text, RealToText10(-g.Points[112].Y));
  // Every link given: the lengths are goals, the positions only shown.
  for (const B box : {B::UpperLeft, B::LowerLeft, B::UpperRight, B::LowerRight, B::PanhardLength})
    EXPECT_EQ(Box(box).Color, tBoxColor::White) << AssembleBoxName(box);
  for (const B box : {B::LeftForeAft, B::LeftIndex, B::RightForeAft, B::RightIndex, B::LeftLateral, B::RearSteer})
    EXPECT_EQ(Box(box).Color, tBoxColor::Yellow) << AssembleBoxName(box);

  messages->log.clear();
  // The right upper link solved: its length is no goal, the rear steer is.
  AssembleRadioGroupClick(G::UpperRight, 1);
  EXPECT_EQ(AssembleSettings.AssembleUpperRightOption, 1);
  EXPECT_EQ(Box(B::UpperRight).Color, tBoxColor::Yellow);
  EXPECT_EQ(Box(B::RearSteer).Color, tBoxColor::White);
  EXPECT_TRUE(messages->Messages().empty());

  // A length typed keeps what the user typed while the panel recolours.
  AssembleEditChange(B::LowerRight, "20.5", *this);
  EXPECT_EQ(Box(B::LowerRight).Text, "20.5");
  EXPECT_EQ(AssembleSettings.AssembleLowerRightLength, 20.5);
  EXPECT_EQ(MainWindowState.EditJigMode, 2);
  AssembleEditChange(B::RearSteer, "x", *this);
  EXPECT_EQ(Box(B::RearSteer).Color, tBoxColor::Red);
}

TEST_F(AssemblePanelTest, TheEditedArmOrUprightIsHighlightedInTheSolidModel) {
  Open("double_aarm_front.gem");
  const struct {
    int n, side;
    const char* part;
  } cases[] = {{201, 0, "LowerAarmR"}, {202, 2, "UpperAarmL"}, {203, 1, "UprightRight"}, {211, 2, "UprightRight"}};
  MainWindowState.Display.JigSolidModel = true;
  for (const auto& k : cases) {
    MainWindowState.EditNumber = k.n;
    MainWindowState.Display.EditSides = k.side;
    DimJigParts();
    EXPECT_EQ(AssemblePanelState.SolidDimMode, 1);
    EXPECT_EQ(AssemblePanelState.SolidDimPart, k.part) << k.n;
  }
  MainWindowState.Display.JigSolidModel = false;
  MainWindowState.EditNumber = 201;
  DimJigParts();
  EXPECT_EQ(AssemblePanelState.SolidDimPart, "UprightRight");
}

// Cancel offers the points backed up when the jigs were made; taken back, the jig edit
// ends. Refusing both questions leaves everything as it was.
TEST_F(AssemblePanelTest, CancelGivesBackThePointsBackedUpWhenTheJigsWereMade) {
  Open("double_aarm_front.gem");
  const tPointTable opened = Car().Points;
  Select(201);
  Car().Points[2].Z += 1.0;  // as an accepted jig change would move the ball joint
  messages->answers = {Answer::No, Answer::No};
  CancelJigChanges(*this);
  EXPECT_EQ(MainWindowState.EditNumber, 201);
  EXPECT_EQ(MainWindowState.EditJigMode, 1);
  EXPECT_NE(Car().Points[2], opened[2]);

  messages->answers = {Answer::Yes};
  CancelJigChanges(*this);
  EXPECT_EQ(Car().Points[2], opened[2]);
  EXPECT_EQ(MainWindowState.EditNumber, 0);
  EXPECT_EQ(MainWindowState.EditJigMode, 0);
  EXPECT_EQ(MainWindowState.CurrentForm, 4);
}

}  // namespace

using testing_support::MainWindowTest;
using testing_support::TestCar;

// Parts > "Jig Lower A-arm" as a user runs it: the front panel shows the targets with their
// hints, a click on "Create / Solve" of the upper arm makes camber a goal, and text that is
// no number turns the box red while the setting keeps its value.
TEST_F(MainWindowTest, TheJigModeOpensTheAssemblePanelAndItsControlsStoreTheirChoices) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "EditPartsJigLower");
  ASSERT_EQ(MainWindowState.EditNumber, 201);
  auto* panel = window->ControlWidget("AssembleDoubleAAPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisibleTo(window.get()));
  auto* camber = panel->findChild<QLineEdit*>("AssembleCamberEdit");
  ASSERT_NE(camber, nullptr);
  EXPECT_TRUE(camber->isVisibleTo(window.get()));
  EXPECT_EQ(camber->text().toStdString(), RealToText10(-0.5));
  EXPECT_EQ(camber->palette().color(QPalette::Base), QColor(Qt::yellow));
  EXPECT_EQ(panel->findChild<QLabel*>("AssembleHeightLabel")->text().toStdString(), "at ground");
  // Each target box says what it specifies when the pointer rests on it.
  const std::pair<const char*, const char*> hints[] = {{"AssembleCamberEdit", "Specify Static Camber"},
                                                       {"AssembleCasterEdit", "Specify Static Caster"},
                                                       {"AssembleToesteerEdit", "Specify Static Toe angle"},
                                                       {"AssembleHalftrackEdit", "Specify Static track"},
                                                       {"AssembleForeaftEdit", "Specify Tire Fore-aft"}};
  for (const auto& [name, hint] : hints) {
    auto* box = panel->findChild<QLineEdit*>(name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_TRUE(box->isVisibleTo(window.get())) << name;
    EXPECT_EQ(testing_support::TipShownOver(*box).toStdString(), hint);
  }

  auto* upper = qobject_cast<TRadioGroup*>(window->ControlWidget("AssembleUpperRadioGroup"));
  upper->SetItemIndex(1);
  EXPECT_EQ(AssembleSettings.AssembleUpperOption, 1);
  EXPECT_EQ(camber->palette().color(QPalette::Base), QColor(Qt::white));

  camber->setText("abc");
  emit camber->textEdited(camber->text());
  EXPECT_EQ(camber->palette().color(QPalette::Base), QColor(Qt::red));
  EXPECT_EQ(AssembleSettings.AssembleCamber, -0.5);
  camber->setText("-1.5");
  emit camber->textEdited(camber->text());
  EXPECT_EQ(AssembleSettings.AssembleCamber, -1.5);
  EXPECT_EQ(MainWindowState.EditJigMode, 2);
  // Compute assembles the corner (the jig tools' tests drive it).
  auto* compute = panel->findChild<QPushButton*>("AssembleComputeButton");
  ASSERT_NE(compute, nullptr);
  EXPECT_TRUE(compute->isEnabled());
}
