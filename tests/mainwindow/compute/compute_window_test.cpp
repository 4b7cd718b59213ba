// The road a user walks in the main window: open a car, type ride and roll into the
// keyboard panel, press Compute, step with the up-downs and see the solved car drawn;
// a ride sweep through its compute mode; a text that is not a number.

#include <QApplication>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QDir>
#include <QWindow>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "core/forms/paint_box.h"
#include "core/forms/up_down.h"
#include "core/view_plots.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

QLineEdit& Edit(TMainForm& window, const char* name) { return *qobject_cast<QLineEdit*>(window.ControlWidget(name)); }

void Type(TMainForm& window, const char* name, const char* text) { Edit(window, name).setText(text); }

void Press(TMainForm& window, const char* name) { qobject_cast<QPushButton*>(window.ControlWidget(name))->click(); }

bool NeedsSolve(TMainForm& window) {
  QWidget* panel = window.ControlWidget("NeedSolvePanel");
  return panel->palette().color(QPalette::Window) == QColor(Qt::red);
}

double Distance(const tGeoPoint& a, const tGeoPoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// Pixels of the paint box that are not white, every second pixel.
int DrawnPixels(TMainForm& window) {
  const QImage box = window.PaintBox1->grab().toImage();
  int drawn = 0;
  for (int y = 0; y < box.height(); y += 2)
    for (int x = 0; x < box.width(); x += 2)
      if (box.pixelColor(x, y) != Qt::white) ++drawn;
  return drawn;
}

}  // namespace

TEST_F(MainWindowTest, RideAndRollTypedIntoTheKeyboardPanelAreSolvedByComputeAndDrawn) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  // Opening computed the keyboard position (mode 1, all zero) and drew it.
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  EXPECT_EQ(MainWindowState.CurrentForm, 4);
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const int storedBefore = g.tResults->GetNumberPoints();

  Type(*window, "RideEdit", "1");
  Type(*window, "RollEdit", "2");
  EXPECT_EQ(MainWindowState.Compute.Ride, 1.0);
  EXPECT_EQ(MainWindowState.Compute.Roll, 2.0);
  EXPECT_TRUE(NeedsSolve(*window));
  // Typing computes nothing.
  EXPECT_EQ(g.Current_Ride, 0.0);

  // The solver's notes on the car may be shown; nothing waits for an answer. The
  // redraw paints before Compute returns.
  QApplication::processEvents();  // the window is on (the offscreen) screen
  ASSERT_TRUE(window->windowHandle()->isExposed());
  ViewPlots.Reset();
  Press(*window, "ComputeButton");
  EXPECT_TRUE(ViewPlots.Box(1)->InUse);
  EXPECT_TRUE(messages->Questions().empty()) << messages->Questions().front();
  EXPECT_FALSE(NeedsSolve(*window));
  EXPECT_EQ(g.Current_Ride, 1.0);
  EXPECT_EQ(g.Current_Roll, 2.0);
  EXPECT_EQ(g.Results_Vector[0], 1.0);
  EXPECT_EQ(g.Results_Vector[1], 2.0);
  EXPECT_EQ(g.tResults->GetNumberPoints(), storedBefore + 1);
  EXPECT_EQ(g.Position_Name, "Ride and Roll");
  // The solved links keep their lengths: the lower arm's legs and the upright.
  for (auto [a, b] : {std::pair{1, 2}, {3, 2}, {4, 5}, {2, 5}})
    EXPECT_NEAR(Distance(g.CurrentPoints[a], g.CurrentPoints[b]), Distance(g.Points[a], g.Points[b]), 1e-3)
        << a << "-" << b;
  EXPECT_EQ(window->statusBar()->currentMessage().left(18), "Calculation time: ");
  EXPECT_GT(DrawnPixels(*window), 50);
  QDir().mkpath(ZARIRIZ_TEST_OUTPUT);
  EXPECT_TRUE(window->grab().save(QString(ZARIRIZ_TEST_OUTPUT) + "/compute_double_aarm_ride1_roll2.png"));

  // One step up of ride and down of roll (lying on its side in keyboard mode): shown, not computed.
  auto* rideUpDown = qobject_cast<TUpDown*>(window->ControlWidget("RideUpDown"));
  auto* rollUpDown = qobject_cast<TUpDown*>(window->ControlWidget("RollUpDown"));
  ASSERT_TRUE(rideUpDown && rollUpDown);
  EXPECT_EQ(rideUpDown->Orientation(), Qt::Vertical);
  EXPECT_EQ(rollUpDown->Orientation(), Qt::Horizontal);
  EXPECT_GT(rollUpDown->UpButton->x(), rollUpDown->DownButton->x());
  rideUpDown->UpButton->click();
  rollUpDown->DownButton->click();
  EXPECT_DOUBLE_EQ(MainWindowState.Compute.Ride, 1.0 + MainWindowState.UpDownStep);
  EXPECT_DOUBLE_EQ(MainWindowState.Compute.Roll, 1.9);
  EXPECT_EQ(Edit(*window, "RollEdit").text(), "   1.900");
  EXPECT_TRUE(NeedsSolve(*window));
  EXPECT_EQ(g.Current_Roll, 2.0);
  Press(*window, "ComputeButton");
  EXPECT_DOUBLE_EQ(g.Current_Roll, 1.9);

  // Zero puts the car back at its design position and computes it.
  Press(*window, "ZeroButton");
  EXPECT_EQ(Edit(*window, "RideEdit").text(), "  0.000");
  EXPECT_EQ(g.Current_Ride, 0.0);
  EXPECT_EQ(g.Current_Roll, 0.0);
  EXPECT_EQ(MainWindowState.Compute.PositionName, "Zero");
}

TEST_F(MainWindowTest, AKeyboardTextThatIsNotANumberTurnsItsBoxRedAndChangesNothing) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Type(*window, "RideEdit", "2.0");
  Press(*window, "ComputeButton");
  ASSERT_FALSE(NeedsSolve(*window));
  for (const char* text : {"1.5x", "x1.5", "", "1,5", "nan"}) {
    Type(*window, "RideEdit", text);
    EXPECT_EQ(Edit(*window, "RideEdit").palette().color(QPalette::Base), QColor(Qt::red)) << text;
    EXPECT_EQ(MainWindowState.Compute.Ride, 2.0) << text;
    EXPECT_FALSE(NeedsSolve(*window)) << text;
  }
  // The value kept its last valid entry: one step up goes from there.
  MainWindowState.UpDownStep = 0.1;
  qobject_cast<TUpDown*>(window->ControlWidget("RideUpDown"))->UpButton->click();
  EXPECT_EQ(Edit(*window, "RideEdit").text(), "   2.100");
  EXPECT_DOUBLE_EQ(MainWindowState.Compute.Ride, 2.1);
  Type(*window, "RideEdit", "1.5e-1");
  EXPECT_EQ(Edit(*window, "RideEdit").palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(MainWindowState.Compute.Ride, 0.15);
}

TEST_F(MainWindowTest, ARideSweepStoresTheVectorsItAsksAndReturnsToTheKeyboardPosition) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  auto& st = MainWindowState;
  st.Iteration.Ride = {-1.0, 1.0, 0.5, 0.0};
  st.Compute.CurrentCompute = 2;
  GEOiterateCompute(false, *window);
  EXPECT_TRUE(messages->Questions().empty()) << messages->Questions().front();
  // Five sweep positions, then the keyboard position the run returns to.
  ASSERT_EQ(g.tResults->GetNumberPoints(), 5);
  std::vector<double> vector(static_cast<std::size_t>(g.tResults->GetVectorLength()));
  for (int k = 0; k < 5; ++k) {
    ASSERT_TRUE(g.tResults->GetVector(k, vector));
    EXPECT_NEAR(vector[0], -1.0 + 0.5 * k, 1e-9) << k;
  }
  EXPECT_EQ(st.Compute.CurrentCompute, 1);
  EXPECT_EQ(g.Current_Ride, 0.0);
  // A sweep code alone computes without a redraw.
  st.PermitAutoPaint = true;
  GEOcomputeSuspension(2, "test", *window);
  EXPECT_FALSE(st.PermitAutoPaint);
  EXPECT_EQ(g.tResults->GetNumberPoints(), 4);
}

// Next shows each position of the standard demo's path by name in the path box: every name
// stands whole in the box's text field, and the box covers none of the row's other controls.
TEST_F(MainWindowTest, ThePathBoxShowsEveryPositionNameWholeBesideTheRowsOtherControls) {
  auto window = StartWindow();
  MainWindowState.ProgramDir = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  Run(*window, "DemoPopupSingle");
  ASSERT_TRUE(MainWindowState.PathOpen);
  auto& box = *qobject_cast<QComboBox*>(window->ControlWidget("PathComboBox"));
  std::vector<std::string> names;
  for (int k = 0; k < 7; ++k) {
    Press(*window, "NextButton");
    QApplication::processEvents();
    const QString shown = box.currentText();
    names.push_back(shown.toStdString());
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    int room = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box).width();
    // A line edit keeps margins of its own around its text (its least size holds them
    // around one widest character).
    if (const QLineEdit* edit = box.lineEdit())
      room -= edit->minimumSizeHint().width() - edit->fontMetrics().maxWidth();
    EXPECT_LE(box.fontMetrics().horizontalAdvance(shown), room) << names.back();
    for (const QWidget* other : box.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (other != &box && other->isVisible()) {
        EXPECT_FALSE(other->geometry().intersects(box.geometry()))
            << names.back() << " under " << other->objectName().toStdString();
      }
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "Braking at turn-in"), names.end());
}

// At each size of Utility > Form size the keyboard row's controls (Compute among them)
// stand whole inside the panels that hold them and inside the window, the path box as
// wide as the standard demo's path names.
TEST_F(MainWindowTest, AtEveryFixedFormSizeTheKeyboardRowsControlsStandWhole) {
  for (const char* size : {"UtilityFormSize640", "UtilityFormSize800", "UtilityFormSize1024"}) {
    SCOPED_TRACE(size);
    auto window = StartWindow();
    MainWindowState.ProgramDir = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
    Run(*window, "DemoPopupSingle");
    Run(*window, size);
    QApplication::processEvents();
    QWidget* panel = window->ControlWidget("KeyboardPanel");
    ASSERT_TRUE(panel->isVisible());
    int checked = 0;
    for (const QWidget* control : panel->findChildren<QWidget*>()) {
      if (!control->isVisible() || control->window() != window.get()) continue;
      if (!qobject_cast<const QPushButton*>(control) && !qobject_cast<const QLineEdit*>(control)) continue;
      ++checked;
      for (const QWidget* holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
        const QRect inHolder(control->mapTo(holder, QPoint(0, 0)), control->size());
        EXPECT_TRUE(holder->rect().contains(inHolder))
            << control->objectName().toStdString() << " cut by " << holder->metaObject()->className() << " "
            << holder->objectName().toStdString() << ": " << inHolder.x() << "," << inHolder.y() << " "
            << inHolder.width() << "x" << inHolder.height() << " in " << holder->width() << "x" << holder->height();
        if (holder == window->centralWidget()) break;
      }
    }
    EXPECT_GE(checked, 5);
    // Nor does one lie over another.
    std::vector<QRect> placed;
    for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (control->isVisible() && !qobject_cast<const QLabel*>(control)) placed.push_back(control->geometry());
    for (std::size_t i = 0; i < placed.size(); ++i)
      for (std::size_t j = i + 1; j < placed.size(); ++j)
        EXPECT_FALSE(placed[i].intersects(placed[j])) << i << " and " << j;
    window->close();
  }
}
