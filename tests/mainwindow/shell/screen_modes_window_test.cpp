// The window's screen modes as they appear: each mode laid out offscreen, its widgets
// where the layout put them, pictured under the build folder for review; and every
// menu item the menu rules set exists in the window.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "mainwindow/shell/menu_state.h"
#include "platform/qt/control_fitting.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

// The widgets of the client area agree with the laid-out controls: each was placed where
// the layout put it (fitting may then have given it the room its text needs).
void ExpectWidgetsFollowTheLayout(const TMainForm& window, int mode) {
  for (const auto& [name, control] : window.Controls().All()) {
    QWidget* widget = window.ControlWidget(name);
    if (!widget) continue;
    EXPECT_EQ(widget->isVisibleTo(const_cast<TMainForm*>(&window)),
              control.Visible && (!widget->parentWidget() || widget->parentWidget()->isVisibleTo(
                                                                  const_cast<TMainForm*>(&window))))
        << mode << " " << name;
    const tBounds& b = control.Bounds;
    if (control.Visible && b.Width > 0 && b.Height > 0) {
      EXPECT_EQ(platform::PlacedBounds(*widget), QRect(b.Left, b.Top, b.Width, b.Height)) << mode << " " << name;
    }
  }
}

}  // namespace

TEST_F(MainWindowTest, EachScreenModeIsLaidOutOnTheWidgetsAndPicturedForReview) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  window->showNormal();
  window->resize(1100, 800);
  MainWindowState.CurrentDataPanels = 2;
  MainWindowState.Display.TableShown = true;
  QDir().mkpath(ZARIRIZ_TEST_OUTPUT);
  messages->log.clear();
  // Wide and narrow windows (below 1000 and 1015 pixels the rows of buttons fold).
  for (const QString size : {"", "_narrow"}) {
    if (!size.isEmpty()) window->resize(990, 720);
    messages->log.clear();
    for (int mode = 0; mode <= 10; ++mode) {
      window->PrepareForm(mode);
      EXPECT_EQ(MainWindowState.CurrentForm, mode);
      ExpectWidgetsFollowTheLayout(*window, mode);
      const QString file = QString(ZARIRIZ_TEST_OUTPUT) + "/screen_mode_" + QString::number(mode) + size + ".png";
      EXPECT_TRUE(window->grab().save(file)) << mode;
    }
    // Mode 3 is refused with its message; the others are silent.
    EXPECT_EQ(messages->Messages(),
              std::vector<std::string>{"PrepareForm( 3 ) for Files: Display Grid is not available"});
  }
  // The compute screen draws the open file in its main paint box.
  window->PrepareForm(4);
  const QImage box = window->PaintBox1->grab().toImage();
  int drawn = 0;
  for (int y = 0; y < box.height(); y += 2)
    for (int x = 0; x < box.width(); x += 2)
      if (box.pixelColor(x, y) != Qt::white) ++drawn;
  EXPECT_GT(drawn, 50);
  EXPECT_EQ(window->Command("ClipboardCopyBox")->shortcut(), QKeySequence("Ctrl+C"));
  window->PrepareForm(5);
  EXPECT_TRUE(window->Command("ClipboardCopyBox")->shortcut().isEmpty());
}

TEST_F(MainWindowTest, EveryItemTheMenuRulesSetIsInTheWindow) {
  auto window = StartWindow();
  tRecordedMenuItems rules;
  PrepareMenus(rules, {});
  SetMenuVisibility(rules);
  for (const auto& [name, item] : rules.All())
    EXPECT_TRUE(window->Command(name.c_str()) || window->ControlWidget(name)) << name;
}

TEST_F(MainWindowTest, MenusFollowTheOpenFilesInTheWindow) {
  auto window = StartWindow();
  EXPECT_FALSE(window->Command("EditSubMenu")->isEnabled());
  EXPECT_FALSE(window->Command("VehicleSubMenu")->isVisible());
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  EXPECT_TRUE(window->Command("EditSubMenu")->isEnabled());
  EXPECT_EQ(window->windowTitle().toStdString(), "Tarvix3: " + TestCar("double_aarm_front.gem"));
  EXPECT_EQ(window->Command("FilesSaveMenu")->text().toStdString(), "&Save  " + TestCar("double_aarm_front.gem"));
  EXPECT_FALSE(window->Command("UtilityInitialOptions")->isEnabled());
}

TEST_F(MainWindowTest, RecentGeometryMarksThatDisagreeWithTheOpenFilesAreReportedAtEachRefresh) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // What the solver noted about the opened car is not the subject here.
  messages->log.clear();
  MainWindowState.RecentFiles.Geometry.UnmarkFilename(TestCar("double_aarm_front.gem"));
  window->UpdateGeometryFilenames(false);
  window->UpdateGeometryFilenames(false);
  const std::string warning = "Dax Warning: Geometry Filename History has 0 items checked: should be 1";
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>{warning, warning}));
}

TEST_F(MainWindowTest, KeyboardPanelShowsTheValuesTakenFromTheCurrentFile) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  MainWindowState.GeoFile(1).Geometry().Current_Ride = 1.25;
  window->PreparePanel(18, true);
  const auto* ride = qobject_cast<QLineEdit*>(window->ControlWidget("RideEdit"));
  ASSERT_NE(ride, nullptr);
  EXPECT_EQ(ride->text().toStdString(), "   1.250");
  const auto* problem = qobject_cast<QLabel*>(window->ControlWidget("KeyboardProblemLabel"));
  EXPECT_EQ(problem->text().toStdString(), "Ride and Roll*");
}

TEST_F(MainWindowTest, ResizingARefusedScreenModeReportsItAgain) {
  auto window = StartWindow();
  window->showNormal();
  window->PrepareForm(3);
  messages->log.clear();
  window->resize(900, 650);
  QApplication::processEvents();
  EXPECT_EQ(MainWindowState.CurrentForm, 3);
  ASSERT_FALSE(messages->Messages().empty());
  EXPECT_EQ(messages->Messages().back(), "PrepareForm( 3 ) for Files: Display Grid is not available");
}

TEST_F(MainWindowTest, TheKeyboardAndViewPanelsKeepEveryControlInsideAndUncovered) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  window->showNormal();
  // Narrow and wide windows, among them the width a 1.5 display scale leaves on a
  // 1600-pixel screen, with the longest problem label of the compute modes.
  for (const int width : {990, 1066, 1100, 1300}) {
    window->resize(width, 760);
    window->PrepareForm(4);
    for (const int mode : {1, 18, 41}) {
      window->PreparePanel(mode, true);
      for (const char* panelName : {"KeyboardPanel", "View3dPanel"}) {
        QWidget* panel = window->ControlWidget(panelName);
        std::vector<QWidget*> shown;
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          if (child->isVisibleTo(panel) && !child->geometry().isEmpty()) shown.push_back(child);
        for (std::size_t a = 0; a < shown.size(); ++a) {
          EXPECT_TRUE(panel->rect().contains(shown[a]->geometry()))
              << width << " " << mode << " " << shown[a]->objectName().toStdString();
          // An up-down may touch its edit by a pixel, as the designed places have it.
          for (std::size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_LE(shown[a]->geometry().intersected(shown[b]->geometry()).width(), 1)
                << width << " " << mode << " " << shown[a]->objectName().toStdString() << " covers "
                << shown[b]->objectName().toStdString();
        }
      }
    }
  }
  // Every edit of the 3-D panel is named by a label.
  for (const char* label : {"ElevationLabel", "RotationLabel", "ScaleLabel", "XcenterLabel"})
    EXPECT_TRUE(window->ControlWidget(label)->isVisible()) << label;
}
