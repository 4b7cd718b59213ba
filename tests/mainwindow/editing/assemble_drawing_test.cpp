// The jig pictures of the edit panel on the double A-arm car: each jig edit number draws
// its part's jig in the two paint boxes, the assemble panel shows the edited side's
// upright in its fixture, and in the window the boxes and "Draw body" reach them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <string>
#include <vector>

#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "mainwindow/editing/assemble_drawing.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_menu_commands.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/main_window_fixture.h"

namespace {

// Compares whole texts, not parts of them: "Rear View" is not found in "Jig Rear View: ShowSides",
// so the expected texts must be spelled in full.
bool HasText(const platform::RecordingCanvas& canvas, const std::string& text) {
  for (const std::string& t : canvas.Texts())
    if (t == text) return true;
  return false;
}

// The box painted as the window paints it, saved for review under the build folder.
void SaveForReview(int box, const std::string& name) {
  QImage image(400, 300, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it is filled before drawing.
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved, so that all drawing has reached
    // the image.
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, 400, 300, &image);
    DrawJigPanel(box, canvas, 400, 300);
  }
  const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "jig_drawings";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(image.save(QString::fromStdString((folder / name).string())));
}

// The fixture is itself the set of window hooks and passes itself to the editing commands, so
// these tests run without a main window. Preparing the edit panel does the real work, while
// painting the files does nothing.
class AssembleDrawingTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void SetUp() override {
    MainWindowState.CurrentFileName = testing_support::TestCar("double_aarm_front.gem");
    // The order matters: the file name is set first, then the file is loaded, made the feature
    // file and given an edit number. A failed assertion leaves at once, so later steps do not run
    // on a missing file.
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    ASSERT_TRUE(SetFeatureFile(1, *this));
    ChooseEditNumber(1, *this);
    // Drops whatever was reported during the preparation, so a test sees only messages of its own.
    messages->log.clear();
  }
  // The leading colons pick the free function; without them the name would find this member, which
  // takes no argument.
  void PrepareEditPanel() override { ::PrepareEditPanel(*this); }
  void PaintFiles() override {}
  TSuspensionGeometryRecord& G() { return MainWindowState.GeoFile(1).Geometry(); }

  platform::ScopedScriptedMessages messages;
};

TEST_F(AssembleDrawingTest, EachJigEditNumberDrawsItsPartsJigInTheBoxesItNames) {
  // The lists name texts that must appear, and other texts may be there too. An empty second list
  // is stricter: that box must write no text at all.
  struct tCase {
    int editNumber;
    std::vector<std::string> box1, box2;  // texts each box must write
  } cases[] = {
      {201, {"Right Lower A-Arm", "A", "B", "C"}, {"Jig Rear View: ShowSides"}},
      {206, {"Right Lower A-Arm"}, {"Jig Rear View: ShowSides"}},
      {202, {"Right Upper A-Arm", "D", "E", "F"}, {"Jig Rear View: ShowSides"}},
      {207, {"Right Upper A-Arm"}, {"Jig Rear View: ShowSides"}},
      {203, {"Upright or Spindle", "Side View", "Hub"}, {"Upright or Spindle", "Rear View"}},
      {208, {"Side View"}, {"Rear View"}},
      {222, {"SideView is False", "Plan View"}, {"SideView is True", "Side View"}},
      {204, {"Unknown EditNumber in AssembleDoubleAAgraph 204"}, {}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.editNumber);
    ChooseEditNumber(c.editNumber, *this);
    // Stops here if the number was refused, since the drawings below would then belong to another
    // edit number.
    ASSERT_EQ(MainWindowState.EditNumber, c.editNumber);
    ASSERT_GE(MainWindowState.EditJigMode, 1);
    platform::RecordingCanvas box1(400, 300), box2(400, 300);
    DrawJigPanel(1, box1, 400, 300);
    DrawJigPanel(2, box2, 400, 300);
    for (const std::string& text : c.box1) EXPECT_TRUE(HasText(box1, text)) << "box 1: " << text;
    for (const std::string& text : c.box2) EXPECT_TRUE(HasText(box2, text)) << "box 2: " << text;
    // The loop above checks nothing for an empty list, so the silence of the box needs its own
    // test.
    if (c.box2.empty()) {
      EXPECT_TRUE(box2.Texts().empty());
    }
    // 204 has no rows of its own: the edit panel says so; the jig boxes say nothing.
    if (c.editNumber != 204) {
      // The text after the arrows is evaluated only when the check fails, so front() is not called
      // on an empty list.
      EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
    }
    for (int box : {1, 2}) SaveForReview(box, std::to_string(c.editNumber) + "_box" + std::to_string(box) + ".png");
  }
}

TEST_F(AssembleDrawingTest, TheLeftSideDrawsItsOwnArmAndTheBodyPointsAskForTheInstalledFixture) {
  // The side is switched before the edit number is chosen, so that the choice is made for the left
  // arm.
  MainWindowState.Display.EditSides = 2;
  ChooseEditNumber(201, *this);
  // The car must have a left lower arm for the expected title to mean anything.
  ASSERT_TRUE(G().Have_LeftLower);
  platform::RecordingCanvas box1(400, 300);
  DrawJigPanel(1, box1, 400, 300);
  EXPECT_TRUE(HasText(box1, "Left Lower A-Arm"));

  ChooseEditNumber(203, *this);
  EditPanelState.JigDrawBody = true;
  platform::RecordingCanvas box2(400, 300);
  DrawJigPanel(2, box2, 400, 300);
  EXPECT_TRUE(HasText(box2, "Front View: Left"));
  bool camber = false;
  // A find at position 0 tests for a beginning, so the camber figure that follows the word may be
  // any number.
  for (const std::string& t : box2.Texts()) camber = camber || t.rfind("Camber ", 0) == 0;
  EXPECT_TRUE(camber) << "the installed upright says its camber";
}

TEST_F(AssembleDrawingTest, TheAssemblePictureShowsTheEditedSidesFixtureOrOnlyItsClearedBox) {
  ChooseEditNumber(201, *this);
  platform::RecordingCanvas right(300, 200);
  DrawAssemblePaintBox(right, 300, 200);
  // Needed before front() below, which must not be called on an empty list.
  ASSERT_FALSE(right.calls.empty());
  // Only the beginning is compared: the first call has to be the rectangle that clears the full
  // 300 by 200 box, whatever colours follow.
  EXPECT_EQ(right.calls.front().rfind("Rectangle 0,0,300,200 ", 0), 0u);
  EXPECT_TRUE(HasText(right, "Constraints"));
  EXPECT_TRUE(HasText(right, "Rear View"));

  // States what the second half rests on: this car has no left fixture. With one, the left picture
  // would hold more than the clearing rectangle.
  ASSERT_FALSE(G().Have_LeftFix);
  MainWindowState.Display.EditSides = 2;
  platform::RecordingCanvas left(300, 200);
  DrawAssemblePaintBox(left, 300, 200);
  EXPECT_EQ(left.calls.size(), 1u) << "only the clearing rectangle";
}

using AssembleDrawingWindowTest = testing_support::MainWindowTest;

TEST_F(AssembleDrawingWindowTest, TheWindowsJigBoxesAndDrawBodyReachTheDrawings) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", testing_support::TestCar("double_aarm_front.gem"));
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  window->Command("FilesEditOneMenu")->trigger();
  ChooseEditNumber(203, *window);
  ASSERT_EQ(MainWindowState.EditJigMode, 1);

  platform::RecordingCanvas box1(400, 300);
  window->PaintBox1->OnPaint(box1);
  EXPECT_TRUE(HasText(box1, "Side View"));
  auto* assemble = qobject_cast<TPaintBox*>(window->ControlWidget("AssemblePaintBox"));
  // The cast gives null for a missing control or one of another type, so the test stops here
  // before using it.
  ASSERT_NE(assemble, nullptr);
  // The test calls the handler itself on the lines below, so it has to be connected first.
  ASSERT_TRUE(assemble->OnPaint);
  platform::RecordingCanvas picture(300, 200);
  assemble->OnPaint(picture);
  EXPECT_TRUE(HasText(picture, "Constraints"));

  auto* body = qobject_cast<QCheckBox*>(window->EditPanelControl("JigDrawCheckBox"));
  ASSERT_NE(body, nullptr);
  // From code this makes Qt emit toggled but not clicked, so the panel state can follow only if it
  // is tied to the change of the box.
  body->setChecked(true);
  EXPECT_TRUE(EditPanelState.JigDrawBody);
  platform::RecordingCanvas installed(400, 300);
  window->PaintBox1->OnPaint(installed);
  EXPECT_TRUE(HasText(installed, "Side View"));
}

}  // namespace
