// The road of a designer in the window: Files > Edit geometry on the open car, the
// Suspension button, a value typed into the upper ball joint's Z, the car solved and
// drawn again, and the undo button, its hint read, putting the point back.

#include <QApplication>
#include <QDir>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QImage>

#include "core/view_plots.h"
#include "geometry/geometry_record.h"
#include "mainwindow/editing/design_panel_state.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

QLineEdit& Box(TMainForm& window, const char* name) {
  auto* box = qobject_cast<QLineEdit*>(window.EditPanelControl(name));
  EXPECT_NE(box, nullptr) << name;
  return *box;
}

void Click(TMainForm& window, const char* name) {
  auto* button = qobject_cast<QPushButton*>(window.EditPanelControl(name));
  ASSERT_NE(button, nullptr) << name;
  ASSERT_TRUE(button->isVisible()) << name;
  button->click();
}

// Types into a box as a user does and leaves it with Enter.
void TypeInto(QLineEdit& box, const char* text) {
  box.setFocus();
  box.selectAll();
  for (const QChar c : QString(text)) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &key);
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&box, &enter);
}

}  // namespace

TEST_F(MainWindowTest, ATypedUpperBallJointIsStoredSolvedAndDrawnAndUndoPutsItBack) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  QAction* edit = window->Command("FilesEditOneMenu");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->shortcut(), QKeySequence("Ctrl+E"));
  edit->trigger();
  EXPECT_EQ(MainWindowState.CurrentForm, 7);
  Click(*window, "SuspensionButton");
  EXPECT_EQ(MainWindowState.EditNumber, 1);
  Run(*window, "EditAllowAutoUpdateOn");
  ASSERT_TRUE(MainWindowState.AllowAutoUpdate);

  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const tPointTable before = g.Points;
  const int computed = MainWindowState.ComputeCount;
  QLineEdit& z = Box(*window, "Var5ZEdit");
  ASSERT_TRUE(z.isVisible());
  ViewPlots.Reset();
  TypeInto(z, "13.5");
  EXPECT_DOUBLE_EQ(g.Points[0].Z + g.Points[5].Z, 13.5);
  EXPECT_EQ(g.Points[105].Z, g.Points[5].Z);
  EXPECT_TRUE(g.GeometryChanged);
  EXPECT_EQ(MainWindowState.ComputeCount, computed + 1);
  EXPECT_TRUE(ViewPlots.Box(1)->InUse);
  // The solved upper ball joint stands where it was typed (the edit position is the design one).
  EXPECT_NEAR(g.CurrentPoints[5].Z, g.Points[5].Z, 1e-3);
  EXPECT_EQ(z.palette().color(QPalette::Base), QColor(Qt::white));
  QDir().mkpath(ZARIRIZ_TEST_OUTPUT);
  EXPECT_TRUE(window->grab().save(QString(ZARIRIZ_TEST_OUTPUT) + "/edit_panel_upper_ball_joint.png"));

  TypeInto(z, "12.x");
  EXPECT_EQ(z.palette().color(QPalette::Base), QColor(Qt::red));
  EXPECT_DOUBLE_EQ(g.Points[0].Z + g.Points[5].Z, 13.5);

  EXPECT_EQ(testing_support::TipShownOver(*window->EditPanelControl("UndoEditButton")), "Undo changes to a variable");
  Click(*window, "UndoEditButton");
  EXPECT_EQ(g.Points, before);
  EXPECT_EQ(z.text().toStdString(), BoxText(g.Points[0].Z + before[5].Z));
  EXPECT_TRUE(window->UnknownNames().empty());
}

// Two typings of one box, each ended with Enter, are two steps of the undo; closing the
// file before keeps the steps of the file behind it, which moves up a place; and with
// every step taken back the undo says so, not that nothing was edited.
TEST_F(MainWindowTest, EachTypingEndedWithEnterIsOneUndoStepAndClosingAnotherFileKeepsThem) {
  auto window = StartWindow();
  for (const char* car : {"pushrod_front.gem", "double_aarm_front.gem"}) {
    testing_support::WriteWholeFile(folder.File(car), testing_support::ReadWholeFile(TestCar(car)));
    RunWithFile(*window, "FilesOpenMenu", folder.File(car));
  }
  ASSERT_EQ(MainWindowState.nGeoFiles, 2);
  Run(*window, "FilesEdit2Menu");
  Click(*window, "SuspensionButton");
  QLineEdit& z = Box(*window, "Var5ZEdit");
  const auto shownZ = [&] {
    const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry();
    return g.Points[0].Z + g.Points[5].Z;
  };
  const double start = shownZ();
  TypeInto(z, "17.0");
  TypeInto(z, "17.5");
  EXPECT_DOUBLE_EQ(shownZ(), 17.5);

  // File 1 closed: the car behind it, reopened as file 1, keeps both steps.
  Run(*window, "FilesCloseFirstMenu");
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  ASSERT_EQ(MainWindowState.GeoFile(1).GetFileName(), folder.File("double_aarm_front.gem"));
  Run(*window, "FilesEdit1Menu");
  Click(*window, "SuspensionButton");
  EXPECT_DOUBLE_EQ(shownZ(), 17.5);
  messages->log.clear();
  Click(*window, "UndoEditButton");
  EXPECT_DOUBLE_EQ(shownZ(), 17.0);
  Click(*window, "UndoEditButton");
  EXPECT_DOUBLE_EQ(shownZ(), start);
  EXPECT_TRUE(messages->Messages().empty());
  Click(*window, "UndoEditButton");
  EXPECT_DOUBLE_EQ(shownZ(), start);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Every edit has been undone: there is nothing more to undo."});
}

TEST_F(MainWindowTest, ComputeEditGeometryOpensTheEditPanelOnTheOpenCar) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("macpherson_front.gem"));
  Run(*window, "ComputeEditMenu");
  EXPECT_EQ(MainWindowState.CurrentForm, 7);
  Click(*window, "MacPhersonButton");
  EXPECT_EQ(MainWindowState.EditNumber, 11);
  EXPECT_TRUE(Box(*window, "Var5ZEdit").isVisible());
  EXPECT_FALSE(window->EditPanelControl("SuspensionButton")->isVisible());
}

namespace {

// Pixels of a paint box that are not white, every second pixel.
int DrawnPixels(QWidget& box) {
  const QImage image = box.grab().toImage();
  int drawn = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if (image.pixelColor(x, y) != Qt::white) ++drawn;
  return drawn;
}

}  // namespace

// The automatic update is off at the start: an edit in the panel is still solved and
// drawn, the design values follow it, and the rear of a whole car stays in sight beside
// the edited front.
TEST_F(MainWindowTest, WithoutAutomaticUpdateAnEditIsSolvedAndTheRearStaysInSight) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  RunWithFile(*window, "GeoRearVehDynOpenMenu", TestCar("four_link_panhard_rear.gem"));
  ASSERT_EQ(MainWindowState.nRearFiles, 1);
  Run(*window, "FilesEditOneMenu");
  Click(*window, "SuspensionButton");
  ASSERT_FALSE(MainWindowState.AllowAutoUpdate);
  QWidget& front = *window->ControlWidget("PaintBox1");
  QWidget& rear = *window->ControlWidget("PaintBox2");
  ASSERT_TRUE(rear.isVisible());
  EXPECT_FALSE(rear.geometry().intersects(front.geometry()));

  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const int computed = MainWindowState.ComputeCount;
  const std::string kingpin = DesignPanelState.Label[1];
  TypeInto(Box(*window, "Var5ZEdit"), "13.5");
  EXPECT_EQ(MainWindowState.ComputeCount, computed + 1);
  EXPECT_NEAR(g.CurrentPoints[5].Z, g.Points[5].Z, 1e-3);
  EXPECT_NE(DesignPanelState.Label[1], kingpin);
  EXPECT_GT(DrawnPixels(front), 50);
  EXPECT_GT(DrawnPixels(rear), 50);
  EXPECT_TRUE(messages->Questions().empty());
}
