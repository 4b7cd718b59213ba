// The designer's road through the edit panel in the window: Files > Edit geometry opens
// on the car's first part, a typed point moves the design values at once, the panel's
// Compute button solves and keeps the panel, Keyboard solves and leaves it, and Files >
// Close on a changed file asks whether to save it.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/editing/design_panel_state.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

QLineEdit& Box(TMainForm& window, const char* name) {
  auto* box = qobject_cast<QLineEdit*>(window.EditPanelControl(name));
  EXPECT_NE(box, nullptr) << name;
  return *box;
}

// Clicks a button of the panel; `shown` false for one the narrow layout keeps hidden.
void Click(TMainForm& window, const char* name, bool shown = true) {
  QWidget* widget = window.EditPanelControl(name);
  if (widget == nullptr) widget = window.ControlWidget(name);
  auto* button = qobject_cast<QPushButton*>(widget);
  ASSERT_NE(button, nullptr) << name;
  if (shown) {
    ASSERT_TRUE(button->isVisible()) << name;
  }
  button->click();
}

// Types into a box as a user does and leaves it with Enter.
void TypeInto(QLineEdit& box, const std::string& text) {
  box.setFocus();
  box.selectAll();
  for (const QChar c : QString::fromStdString(text)) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &key);
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&box, &enter);
}

TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(1).Geometry(); }

}  // namespace

TEST_F(MainWindowTest, ATypedPointMovesTheDesignValuesAndComputeAndKeyboardSolveTheCar) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "FilesEditOneMenu");
  // The panel opens on the car's suspension, not empty.
  ASSERT_EQ(MainWindowState.CurrentForm, 7);
  EXPECT_EQ(MainWindowState.EditNumber, 1);
  QLineEdit& y = Box(*window, "Var5YEdit");
  ASSERT_TRUE(y.isVisible());

  // The upper ball joint moved inboard: the kingpin line of the design panel follows.
  const std::string kingpin = DesignPanelState.Label[1];
  ASSERT_EQ(kingpin.rfind("Kingpin axis", 0), 0u) << kingpin;
  TypeInto(y, std::to_string(std::stod(y.text().toStdString()) - 1.0));
  EXPECT_TRUE(Car().GeometryChanged);
  EXPECT_NE(DesignPanelState.Label[1], kingpin);

  // Compute solves the car and keeps the panel.
  const int computed = MainWindowState.ComputeCount;
  Click(*window, "EditComputeButton");
  EXPECT_GT(MainWindowState.ComputeCount, computed);
  EXPECT_EQ(MainWindowState.EditNumber, 1);
  EXPECT_NEAR(Car().CurrentPoints[5].Y, Car().Points[5].Y, 1e-3);

  // Keyboard solves it and leaves the editing.
  const int again = MainWindowState.ComputeCount;
  Click(*window, "EditKeyboardButton", false);
  EXPECT_GT(MainWindowState.ComputeCount, again);
  EXPECT_EQ(MainWindowState.EditNumber, 0);
  EXPECT_EQ(MainWindowState.CurrentForm, 4);
}

TEST_F(MainWindowTest, CloseOnAChangedFileAsksAndCancelKeepsItNoDropsItYesSavesIt) {
  auto window = StartWindow();
  const std::string path = folder.File("car.gem");
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  RunWithFile(*window, "FilesSaveAsMenu", path);
  const std::string saved = testing_support::ReadWholeFile(path);
  Run(*window, "FilesEditOneMenu");
  QLineEdit& z = Box(*window, "Var5ZEdit");
  TypeInto(z, std::to_string(std::stod(z.text().toStdString()) + 0.5));
  ASSERT_TRUE(Car().GeometryChanged);

  // Cancel: still open and changed.
  messages->log.clear();
  messages->answers = {Answer::Cancel};
  Run(*window, "FilesCloseMenu");
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_EQ(messages->Questions()[0].rfind("Do you want to SAVE the geometry file number 1 ", 0), 0u);
  EXPECT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_TRUE(Car().GeometryChanged);

  // Yes: saved, then closed.
  messages->answers = {Answer::Yes, Answer::Yes, Answer::Yes};
  Run(*window, "FilesCloseMenu");
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  EXPECT_NE(testing_support::ReadWholeFile(path), saved);

  // No: closed without a save.
  RunWithFile(*window, "FilesOpenMenu", path);
  const std::string edited = testing_support::ReadWholeFile(path);
  Run(*window, "FilesEditOneMenu");
  QLineEdit& x = Box(*window, "Var5XEdit");
  TypeInto(x, std::to_string(std::stod(x.text().toStdString()) + 0.5));
  messages->answers = {Answer::No};
  Run(*window, "FilesCloseMenu");
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  EXPECT_EQ(testing_support::ReadWholeFile(path), edited);
}

TEST_F(MainWindowTest, TheNotesMemoHoldsNoLineItsFileWouldDropAndSaysSoOnce) {
  auto window = StartWindow();
  const std::string path = folder.File("car.gem");
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "FilesEditOneMenu");
  Click(*window, "NotesButton");
  auto* memo = qobject_cast<QPlainTextEdit*>(window->ControlWidget("EditMemo"));
  ASSERT_NE(memo, nullptr);
  ASSERT_TRUE(memo->isVisible());
  const QString ten = "one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten";
  memo->setPlainText(ten);
  EXPECT_EQ(Car().Data_Description[10], "ten");
  EXPECT_EQ(Car().Data_Description[1], "one");
  messages->log.clear();
  memo->moveCursor(QTextCursor::End);
  memo->insertPlainText("\neleven");
  EXPECT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(memo->toPlainText(), ten);
  // What the memo holds, the saved file gives back.
  RunWithFile(*window, "FilesSaveAsMenu", path);
  tGeometryUnit reopened;
  reopened.Init(false);
  ASSERT_TRUE(reopened.ReadGeometryFile(path, false));
  const QStringList lines = ten.split('\n');
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(reopened.Geometry().Data_Description[k], lines[k - 1].toStdString()) << k;
  reopened.Done();
}

TEST_F(MainWindowTest, AnEditEnteredFirstSolvesFrontAndRearAtTheKeyboardPosition) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  RunWithFile(*window, "GeoRearVehDynOpenMenu", TestCar("four_link_panhard_rear.gem"));
  for (const char* name : {"RideEdit", "RearRideEdit"}) TypeInto(*window->findChild<QLineEdit*>(name), "1");
  for (const char* name : {"RollEdit", "RearRollEdit"}) TypeInto(*window->findChild<QLineEdit*>(name), "2");
  Click(*window, "ComputeButton");
  TSuspensionGeometryRecord& rear = MainWindowState.RearFile(1).Geometry();
  Run(*window, "FilesEditOneMenu");
  QLineEdit& z = Box(*window, "Var5ZEdit");
  for (const double step : {0.5, 0.25}) {
    SCOPED_TRACE(step);
    const int computed = MainWindowState.ComputeCount;
    TypeInto(z, std::to_string(std::stod(z.text().toStdString()) + step));
    EXPECT_GT(MainWindowState.ComputeCount, computed);
    for (const TSuspensionGeometryRecord* g : {&Car(), &rear}) {
      EXPECT_EQ(g->Current_Ride, 1.0) << g->Suspension_File_Name;
      EXPECT_EQ(g->Current_Roll, 2.0) << g->Suspension_File_Name;
    }
  }
  // Leaving the edit gives the keyboard panel its position back.
  Click(*window, "EditKeyboardButton", false);
  EXPECT_EQ(MainWindowState.Compute.Ride, 1.0);
  EXPECT_EQ(MainWindowState.Compute.Roll, 2.0);
  EXPECT_EQ(Car().Current_Roll, 2.0);
}
