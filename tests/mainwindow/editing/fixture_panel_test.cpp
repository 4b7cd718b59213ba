// The fixture screen driven through its routines as the panels' controls drive them:
// what each command asks of the fixture computation (sides, caller, store, apply, draw),
// what it stores in the panel and the file, and what it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/editing/edit_value_edits.h"
#include "mainwindow/editing/fixture_commands.h"
#include "mainwindow/editing/fixture_edit_panel.h"
#include "mainwindow/editing/fixture_panel.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/editing/edit_panel_fixture.h"
#include "tests/mainwindow/editing/fixture_recorder.h"

namespace {

using testing_support::EditPanelTest;
using testing_support::FixtureCalls;
using testing_support::kUpperBallJoint;

// Index of the hub point. Its Y is the half-track that the panel reads, and shifting its Z alone
// makes a file asymmetric in the tests below.
constexpr int kHub = 10;

// The test object is itself the host handed to the commands as *this, so drawing and report output
// land in its members. The fixture computation is observed through FixtureCalls(), where each
// entry keeps the caller's name, the sides and the flags it was given.
class FixturePanelTest : public EditPanelTest {
protected:
  // No car is opened here, because some tests need the state without a file. Method 0 is the one
  // under which the fixture commands are ready; method 2 would make the menu click do nothing.
  void SetUp() override {
    testing_support::RecordFixtureCalls();
    MainWindowState.FixtureMethod = 0;
  }
  // Edits must be live before a box change counts: with EditsLive false, FixtureBoxChange leaves
  // the stored values alone.
  void OpenCar(const char* car = "double_aarm_front.gem") {
    Open(car);
    MainWindowState.EditsLive = true;
  }
  // The fixture screen's picture: what the last drawing put on it.
  void DrawFixture(const std::function<void(platform::Canvas&)>& draw) override {
    // A new canvas for each drawing keeps the texts of earlier drawings out, so a test that
    // compares Texts() sees the last one only.
    picture = platform::RecordingCanvas(900, 500);
    draw(picture);
  }
  // Keeps the lines for comparison and switches to screen 6, which is how the report test can tell
  // that the report was really shown.
  void ShowPackageMemo(const std::vector<std::string>& lines) override {
    memo = lines;
    PrepareForm(6);
  }
  // The callers in call order, so one comparison checks which computations ran, how many and in
  // what sequence.
  std::vector<std::string> Callers() const {
    std::vector<std::string> callers;
    for (const auto& call : FixtureCalls()) callers.push_back(call.Caller);
    return callers;
  }
  std::string& Text(tFixtureBox box) { return FixturePanelState.Box(box).Text; }
  tFixtureValues& V() { return MainWindowState.Fixture; }

  platform::RecordingCanvas picture;
  std::vector<std::string> memo;
};

TEST_F(FixturePanelTest, BuildFixtureBothLaysOutTheFixtureScreenAndBuildsBothSidesFromTheFile) {
  OpenCar();
  BuildFixtureMenuClick(0, *this);
  ASSERT_EQ(FixtureCalls().size(), 1u);
  const auto& call = FixtureCalls()[0];
  EXPECT_EQ(call.Caller, "BuildFixtureBothMenuClick");
  EXPECT_EQ(call.Sides, 0);
  EXPECT_TRUE(call.Store) << "the original call stores the fixture";
  EXPECT_FALSE(call.Implement);
  EXPECT_TRUE(call.Draw);
  EXPECT_DOUBLE_EQ(call.HalfTrack, P(kHub).Y) << "the panel took the hub's half-track before the call";
  EXPECT_EQ(picture.Texts(), std::vector<std::string>{"fixture by BuildFixtureBothMenuClick"});
  auto& st = MainWindowState;
  EXPECT_EQ(st.CurrentForm, kFixtureScreen);
  EXPECT_EQ(st.Display.EditSides, 0);
  EXPECT_TRUE(FixturePanelState.Symmetric);
  EXPECT_TRUE(V().DisplayEnabled);
  EXPECT_EQ(FixturePanelState.SideLabel, "Both sides");
  EXPECT_TRUE(G().Fixture_Ready_Right);
  EXPECT_TRUE(G().Fixture_Ready_Left);
  EXPECT_EQ(EditPanelState.UndoPointsEdit.Edit, kFixtureUndoCode);
  // The computation moved the right side; the left follows it.
  EXPECT_EQ(P(LeftTwin(kUpperBallJoint)), P(kUpperBallJoint));
  // Both panels show the file: the half-track and the fixture's upper ball joint.
  EXPECT_EQ(Text(tFixtureBox::HalfTrack), EditValueText(P(kHub).Y, 3));
  // The box is addressed by row and axis, with 0, 1 and 2 for X, Y and Z. FIXcoords takes the side
  // first, 1 for right and 2 for left, then the same row. Point(1, 2) therefore shows the Z of row
  // 1.
  EXPECT_EQ(FixturePanelState.Point(1, 2).Text, EditValueText(G().FIXcoords[1][1].Z, 3));
  // The streamed text is evaluated only when the check fails, so front() is not reached while the
  // log is empty.
  EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
}

TEST_F(FixturePanelTest, AFixtureIsRefusedWithoutAFileOnARearAxleAndForBothSidesOfAnAsymmetricFile) {
  struct tCase {
    const char* car;  // none: no file open
    bool asymmetric;
    int side;
    std::vector<std::string> said;
  };
  // Without a file the command goes on to its second check, so two messages are expected, and the
  // second depends on the side. The rear axle and the asymmetric file each stop with a single
  // message.
  const tCase cases[] = {
      {nullptr, false, 0, {"You must OPEN a Geometry file before editing.", "RazOvuva:  Data is not symmetric: EditSides=0"}},
      {nullptr, false, 2, {"You must OPEN a Geometry file before editing.", "RazOvuva  DoFixtureLeft not verified"}},
      {"four_link_panhard_rear.gem", false, 1, {"Fixture only works with Double A-arm suspensions."}},
      {"double_aarm_front.gem", true, 0, {"RazOvuva:  Data is not symmetric: EditSides=0"}},
  };
  for (const tCase& c : cases) {
    // Each case starts from a reset state; otherwise a car opened by one case could still be open
    // in a later one that expects no file.
    MainWindowState.Reset();
    if (c.car) OpenCar(c.car);
    // Only the right hub moves, by half a unit, so it no longer mirrors its left twin and a
    // both-sides fixture has to be refused.
    if (c.asymmetric) P(kHub).Z += 0.5;
    const tPointTable points = c.car ? G().Points : tPointTable{};
    // A marker value: finding 4 again after the refusal shows that the screen was not switched
    // before the checks had passed.
    MainWindowState.CurrentForm = 4;
    messages->log.clear();
    DoFixture(c.side, *this);
    EXPECT_EQ(messages->Messages(), c.said) << c.car << c.side;
    EXPECT_TRUE(FixtureCalls().empty());
    EXPECT_EQ(MainWindowState.CurrentForm, 4);
    if (c.car) {
      EXPECT_EQ(G().Points, points);
      EXPECT_FALSE(G().Fixture_Ready_Right);
    }
  }
  // A strut is held by the same fixture.
  MainWindowState.Reset();
  OpenCar("macpherson_front.gem");
  DoFixture(0, *this);
  EXPECT_EQ(Callers(), std::vector<std::string>{"BuildFixtureBothMenuClick"});
}

TEST_F(FixturePanelTest, AnArrowStepOfTheHubTrackChangesItByATenthAndRedrawsTwice) {
  OpenCar();
  BuildFixtureMenuClick(0, *this);
  const double track = V().HubHalfTrack;
  // Drops the call made by the build, so that the list holds only what the arrow step causes.
  FixtureCalls().clear();
  FixtureUpDownClick(tFixtureBox::HalfTrack, true, *this);
  EXPECT_DOUBLE_EQ(V().HubHalfTrack, track + 0.1);
  EXPECT_EQ(Text(tFixtureBox::HalfTrack), EditValueText(track + 0.1, 1));
  EXPECT_EQ(Text(tFixtureBox::HalfTrack).size(), 8u);
  ASSERT_EQ(Callers(), (std::vector<std::string>{"UpdateFixtureDisplay", "UpdateFixtureDisplay"}));
  // Both redraws must already carry the stepped half-track, so the value has to be stored before
  // the first of them. Store stays false because a redraw is not meant to save the fixture.
  for (const auto& call : FixtureCalls()) {
    EXPECT_EQ(call.Sides, 0);
    EXPECT_FALSE(call.Store);
    EXPECT_TRUE(call.Draw);
    EXPECT_DOUBLE_EQ(call.HalfTrack, track + 0.1);
  }
  // Offsets step by the units' fine length step and show three decimals.
  FixtureUpDownClick(tFixtureBox::Offset, false, *this);
  // The build loaded the offset from the file's loaded wheel offset, so one step down is that
  // value less a single fine step.
  EXPECT_DOUBLE_EQ(V().Offset, G().Wheel_Offset_Loaded - MainWindowState.UpDownFineStep);
  EXPECT_EQ(Text(tFixtureBox::Offset), EditValueText(V().Offset, 3));
}

TEST_F(FixturePanelTest, ABothSidesFixtureKeepsTheLeftEqualToTheRightAndAOneSideFixtureDoesNot) {
  OpenCar();
  BuildFixtureMenuClick(0, *this);
  FixtureRedoButtonClick(*this);
  EXPECT_EQ(P(LeftTwin(kUpperBallJoint)), P(kUpperBallJoint));
  // Fixture Right after Both: redraws no longer copy the right side to the left.
  G().Want_Asymmetric = true;
  BuildFixtureMenuClick(1, *this);
  EXPECT_FALSE(FixturePanelState.Symmetric);
  EXPECT_EQ(FixturePanelState.SideLabel, "Right side");
  // Read after the one-sided build, so any copying done by Redo would show as a change. The
  // inequality below guards against an empty pass: the both-sides build left the two equal, and
  // had nothing moved since, they still would be.
  const double left = P(LeftTwin(kUpperBallJoint)).Z;
  FixtureRedoButtonClick(*this);
  EXPECT_EQ(P(LeftTwin(kUpperBallJoint)).Z, left);
  EXPECT_NE(P(kUpperBallJoint).Z, left);
  EXPECT_EQ(FixtureCalls().back().Sides, 1);
}

TEST_F(FixturePanelTest, TypedValuesAreStoredOrRefusedAndTheBallJointAndCasterMoveTogether) {
  OpenCar();
  BuildFixtureMenuClick(0, *this);
  FixtureCalls().clear();
  const tFixtureValues before = V();
  FixtureBoxChange(tFixtureBox::Offset, "abc", *this);
  EXPECT_FALSE(FixturePanelState.Box(tFixtureBox::Offset).Valid);
  EXPECT_EQ(V().Offset, before.Offset);
  EXPECT_TRUE(FixtureCalls().empty());

  FixtureBoxChange(tFixtureBox::Lbj, "2.5", *this);
  EXPECT_EQ(V().Lbj, 2.5);
  // Caster and Lbj keep a constant difference. With Lbj 1 and caster 3, typing 2.5 adds 1.5 to
  // both and gives caster 4.5; typing caster 4 afterwards takes 0.5 off both and gives Lbj 2.
  EXPECT_DOUBLE_EQ(V().Caster, before.Caster + 2.5 - before.Lbj);
  EXPECT_EQ(Text(tFixtureBox::Lbj), "2.5") << "the box being typed in keeps its text";
  EXPECT_EQ(Text(tFixtureBox::Caster), EditValueText(V().Caster, 3));
  EXPECT_EQ(FixtureCalls().size(), 2u);

  // A typed caster moves the ball joint's angle and waits for Redo.
  FixtureBoxChange(tFixtureBox::Caster, "4", *this);
  EXPECT_DOUBLE_EQ(V().Lbj, 2.5 + 4.0 - (before.Caster + 2.5 - before.Lbj));
  EXPECT_EQ(Text(tFixtureBox::Lbj), EditValueText(V().Lbj, 3));
  // Still the two calls caused by the Lbj edit: the typed caster changed the values without
  // starting a computation.
  EXPECT_EQ(FixtureCalls().size(), 2u);

  // A rotation choice the choice box does not list is used; the box keeps its item.
  FixtureRotateComboBoxChange(2, *this);
  FixtureRotateEditChange("7", *this);
  EXPECT_EQ(V().RotateChoice, 7);
  EXPECT_EQ(FixturePanelState.RotateItem, 2);
  EXPECT_EQ(FixtureCalls().back().Rotate, 7);

  // Nothing happens while the program itself writes the boxes.
  MainWindowState.EditsLive = false;
  FixtureBoxChange(tFixtureBox::Toe, "3", *this);
  EXPECT_EQ(V().Toe, before.Toe);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(FixturePanelTest, AFixtureRowOfThePointEditorMovesTheCarWithUndoCode21AndMarksTheFileChanged) {
  OpenCar();
  BuildFixtureMenuClick(0, *this);
  Select(14);
  ShowCode(1, 411);
  FixtureCalls().clear();
  // Cleared after the build so that the flag found set below can only come from the typed value.
  G().GeometryChanged = false;
  Type(1, tAxis::X, "1.5");
  EXPECT_EQ(G().FIXcoords[1][1].X, 1.5);
  EXPECT_EQ(G().FIXcoords[2][1].X, 1.5);
  ASSERT_EQ(FixtureCalls().size(), 1u);
  // One typed value makes one computation that both stores the fixture and applies it to the car,
  // without drawing, since the point editor is in use here and not the fixture screen.
  EXPECT_EQ(FixtureCalls()[0].Caller, "ImplementFixtureChange SYMM");
  EXPECT_TRUE(FixtureCalls()[0].Store);
  EXPECT_TRUE(FixtureCalls()[0].Implement);
  EXPECT_FALSE(FixtureCalls()[0].Draw);
  EXPECT_EQ(EditPanelState.UndoPointsEdit.Edit, kFixtureUndoCode);
  EXPECT_TRUE(G().GeometryChanged);
  EXPECT_EQ(P(LeftTwin(kUpperBallJoint)), P(kUpperBallJoint));

  // One side of an asymmetric file: that side alone.
  MainWindowState.Display.EditSides = 2;
  // Shifting the right hub makes the file asymmetric, which turns the caller into the ASYM one and
  // limits the computation to side 2, the left.
  P(kHub).Z += 0.5;
  Type(1, tAxis::Y, "2");
  EXPECT_EQ(FixtureCalls().back().Caller, "ImplementFixtureChange ASYM");
  EXPECT_EQ(FixtureCalls().back().Sides, 2);
  // Both sides of it: refused, the points left as they are.
  MainWindowState.Display.EditSides = 0;
  const auto points = G().Points;
  messages->log.clear();
  ImplementFixtureChange(*this);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva:  Data is not symmetric: EditSides=0"});
  EXPECT_EQ(G().Points, points);
  // One SYMM call and one ASYM call; the refused both-sides change stopped before the computation
  // and added none.
  EXPECT_EQ(FixtureCalls().size(), 2u);
}

TEST_F(FixturePanelTest, TheFixtureEditPanelWritesTheSidesEditedAndCarriesTheChangeIntoTheCar) {
  OpenCar();
  BuildFixtureMenuClick(0, *this);
  FixtureCalls().clear();
  EditFixtureEditChange(2, 0, "3.25", *this);
  EXPECT_EQ(G().FIXcoords[1][2].X, 3.25);
  EXPECT_EQ(G().FIXcoords[2][2].X, 3.25);
  EXPECT_TRUE(G().GeometryChanged);
  // The order matters: the change is first carried into the car, then the fixture screen is
  // redrawn from the result.
  EXPECT_EQ(Callers(), (std::vector<std::string>{"ImplementFixtureChange SYMM", "UpdateFixtureDisplay"}));
  EXPECT_TRUE(V().DisplayEnabled);

  // The left side alone: the rows show it and an edit changes it only.
  G().Want_Asymmetric = true;
  BuildFixtureMenuClick(2, *this);
  G().FIXcoords[2][3].Z = -4.0;
  // The value above was written straight into the file, so the boxes have to be refilled before
  // they can show it.
  PrepareEditFixture(*this);
  EXPECT_EQ(FixturePanelState.Point(3, 2).Text, EditValueText(-4.0, 3));
  const double right = G().FIXcoords[1][3].Y;
  EditFixtureEditChange(3, 1, "12", *this);
  EXPECT_EQ(G().FIXcoords[2][3].Y, 12.0);
  EXPECT_EQ(G().FIXcoords[1][3].Y, right);
  // A text that does not read only turns the box red.
  const auto fixture = G().FIXcoords;
  FixtureCalls().clear();
  EditFixtureEditChange(3, 1, "1..2", *this);
  EXPECT_FALSE(FixturePanelState.Point(3, 1).Valid);
  // The stored value is still the 12 typed before, and no computation ran for the unreadable text.
  EXPECT_EQ(G().FIXcoords[2][3].Y, fixture[2][3].Y);
  EXPECT_TRUE(FixtureCalls().empty());
}

TEST_F(FixturePanelTest, EditFixtureBuildsAMissingFixtureFirstAndThenMovesItIntoThePointEditor) {
  OpenCar();
  MainWindowState.Display.EditSides = 0;
  EditFixtureButtonClick(*this);
  ASSERT_EQ(messages->Messages().size(), 2u);
  EXPECT_EQ(messages->Messages()[1].rfind("RazOvuva  VerifyFixtureReady  Both", 0), 0u);
  EXPECT_EQ(Callers(), std::vector<std::string>{"BuildFixtureBothMenuClick"});
  FixtureCalls().clear();
  // The first click was spent on building the missing fixture. With it ready, the second prepares
  // the change without applying it to the car, as Implement false shows, and selects edit 14.
  EditFixtureButtonClick(*this);
  EXPECT_EQ(Callers(), std::vector<std::string>{"PrepareFixtureChange SYMM"});
  EXPECT_FALSE(FixtureCalls()[0].Implement);
  EXPECT_EQ(MainWindowState.EditNumber, 14);
}

TEST_F(FixturePanelTest, TheRightSideChoicesSayTheyAreNotFinishedAndStillComputeWithTheirChoice) {
  OpenCar();
  BuildFixtureRightChoiceClick(3, *this);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva:  BuildFixtureRight2menuClick:  Rotate=3 NYI"});
  // The notice does not end the command: the choice still reaches the computation as Rotate 3, on
  // the right side only.
  ASSERT_EQ(FixtureCalls().size(), 1u);
  EXPECT_EQ(FixtureCalls()[0].Caller, "BuildFixtureRight3menuClick");
  EXPECT_EQ(FixtureCalls()[0].Sides, 1);
  EXPECT_EQ(FixtureCalls()[0].Rotate, 3);
  EXPECT_EQ(MainWindowState.CurrentForm, kFixtureScreen);
  EXPECT_FALSE(FixturePanelState.Symmetric);
}

TEST_F(FixturePanelTest, TheFixtureReportIsShownOnlyOnceAFixtureWasComputed) {
  ReportsFixtureClick(*this);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"There is no fixture computed yet: use Build > Fixture first."});
  EXPECT_TRUE(memo.empty());
  // Set by hand, as no computation runs in this test; the report depends on this flag and not on
  // an open file.
  FixtureRun.HaveFixture = true;
  FixtureRun.FixtureListing = {"Edit_Fixture_Data", "Original call with SideX=1"};
  ReportsFixtureClick(*this);
  EXPECT_EQ(memo, FixtureRun.FixtureListing);
  EXPECT_EQ(MainWindowState.CurrentForm, 6);
}

TEST_F(FixturePanelTest, TheFinalMethodLeavesThePanelAloneAndTheRetiredMethodIsSaidAndReplaced) {
  OpenCar();
  BuildFixtureOptionClick(2, *this);
  EXPECT_FALSE(FixtureCommandsReady());
  // With method 2 selected the menu click returns silently, giving neither a message nor a
  // computation.
  BuildFixtureMenuClick(0, *this);
  EXPECT_TRUE(messages->Messages().empty());
  EXPECT_TRUE(FixtureCalls().empty());
  messages->log.clear();
  // Choosing method 1 ends in method 2 with one message, so the commands stay unavailable until
  // method 0 is chosen again.
  BuildFixtureOptionClick(1, *this);
  EXPECT_EQ(MainWindowState.FixtureMethod, 2);
  EXPECT_EQ(messages->Messages().size(), 1u);
  BuildFixtureOptionClick(0, *this);
  EXPECT_TRUE(FixtureCommandsReady());
}

TEST_F(FixturePanelTest, APrintedPageDrawsTheFixtureOfTheEditedSidesAndNamesItsSize) {
  OpenCar();
  BuildFixtureMenuClick(0, *this);
  FixtureCalls().clear();
  platform::RecordingCanvas page(2000, 3000);
  DrawFixturePage(page, 2000, 3000);
  ASSERT_EQ(Callers(), std::vector<std::string>{"PrintFixture"});
  // Printing must not save the fixture, so the page drawing passes Store as false.
  EXPECT_FALSE(FixtureCalls()[0].Store);
  const std::vector<std::string> texts = page.Texts();
  ASSERT_EQ(texts.size(), 2u);
  // Only the start is compared, because the text height that follows comes from the canvas.
  EXPECT_EQ(texts[1].rfind("This plot produced with Width 2000 and height 3000  text height is ", 0), 0u);
}

}  // namespace
