// An edit accepted in the edit panel shows what Compute shows: the same picture of the
// solved car with the display choices in force, the design values and check distances of
// the edited points in the window at once; and "Undo editing" still takes the edit back
// after the panel was left and opened again.

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <string>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/design_panel_state.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/edits_in_sequence.h"

using namespace testing_support;

namespace {

QImage Picture(TMainForm& window) { return window.ControlWidget("PaintBox1")->grab().toImage(); }

// What the window's design box and check distances show.
std::string Shown(TMainForm& window) {
  std::string shown;
  for (int k = 1; k <= 8; ++k)
    if (auto* label = window.findChild<QLabel*>(QString("Design%1Label").arg(k))) shown += label->text().toStdString() + "\n";
  for (int r = 1; r <= 9; ++r)
    if (auto* check = window.findChild<QLabel*>(QString("Check%1Label").arg(r))) shown += check->text().toStdString() + "\n";
  return shown;
}

void Click(TMainForm& window, const char* name) {
  auto* button = qobject_cast<QAbstractButton*>(window.findChild<QWidget*>(name));
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

}  // namespace

TEST_F(MainWindowTest, AnEditInThePanelDrawsWhatComputeDrawsAndShowsItsDesignValuesAtOnce) {
  auto window = StartWindow();
  window->resize(1280, 960);
  RunWithFile(*window, "FilesOpenMenu", std::string(ZARIRIZ_PROGRAM_FOLDER) + "/TestCaseFront.gem");
  Run(*window, "FilesEditOneMenu");
  const std::string opened = Shown(*window);
  ASSERT_NE(opened.find("Kingpin axis   11.310 degrees"), std::string::npos) << opened;
  ASSERT_NE(opened.find("Caster          5.711 degrees"), std::string::npos) << opened;

  auto& z = dynamic_cast<QLineEdit&>(*window->EditPanelControl("Var5ZEdit"));
  ASSERT_EQ(z.text().trimmed().toStdString(), "16.000");
  TypeAndEnter(z, "17");
  const QImage edited = Picture(*window);
  const std::string afterEdit = Shown(*window);
  EXPECT_NE(afterEdit.find("Kingpin axis   10.305 degrees"), std::string::npos) << afterEdit;
  EXPECT_NE(afterEdit.find("Caster          5.194 degrees"), std::string::npos) << afterEdit;

  // Compute draws and shows nothing else.
  Click(*window, "EditComputeButton");
  EXPECT_TRUE(Picture(*window) == edited) << "the edit's picture differs from Compute's";
  EXPECT_EQ(Shown(*window), afterEdit);

  // Left for the keyboard and opened again: the undo still has its edit.
  Run(*window, "ComputeKeyboardMenu");
  ASSERT_EQ(MainWindowState.EditNumber, 0);
  Run(*window, "FilesEditOneMenu");
  EXPECT_EQ(Shown(*window), afterEdit);
  messages->log.clear();
  Click(*window, "UndoEditButton");
  EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
  const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  EXPECT_DOUBLE_EQ(g.Points[0].Z + g.Points[5].Z, 16.0);
  EXPECT_EQ(Shown(*window), opened);
  EXPECT_FALSE(g.GeometryChanged);
}
