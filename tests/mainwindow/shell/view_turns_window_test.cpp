// Every view the View menu offers turns by each button of the 3-D view panels: the
// picture turns five degrees about the screen axis of the button and nothing is said. The
// views are the menu's own entries: its fixed views and its user views, each user view
// defined on the angles of one of the fixed views. The view control's preview follows
// the main view however it changes, and shows the car as last solved.

#include <QAction>
#include <QScrollBar>
#include <QApplication>
#include <QPushButton>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "mainwindow/compute/user_views.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/shell/view_panels.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "core/forms/paint_box.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::TestCar;
using testing_support::Type;

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// The View menu's items from its first separator to the next (the fixed views) and from
// its user-view marker to the next separator (the user views).
std::vector<std::string> ViewItems() {
  std::vector<std::string> items;
  bool inView = false;
  int block = 0;  // 0 before the fixed views, 1 in them, 2 between, 3 in the user views
  for (const tMenuEntry& e : ViewMenuTable()) {
    if (e.Level == 0) inView = std::string(e.Name) == "View3dSubMenu";
    if (!inView || e.Level != 1) continue;
    if (std::string(e.Name) == "View3dMarker5") {
      block = 3;
      continue;
    }
    if (IsSeparator(e)) {
      block = block == 0 ? 1 : block == 1 ? 2 : block == 3 ? 4 : block;
      continue;
    }
    if (block == 1 || block == 3) items.push_back(e.Name);
  }
  return items;
}

t3Dpoint P(double x, double y, double z) {
  t3Dpoint p;
  p.X = x, p.Y = y, p.Z = z;
  return p;
}

tRotationAngles MainAngles() {
  const auto& v = MainWindowState.View;
  return {v.Elevation, v.Rotation, v.Spin};
}

struct tTurnButton {
  const char* Name;
  tScreenAxis Axis;
  double Degrees;
};
constexpr tTurnButton kButtons[] = {{"View3dTurnLeftButton", tScreenAxis::Turn, -5.0},
                                    {"View3dTurnRightButton", tScreenAxis::Turn, 5.0},
                                    {"View3dSpinCWButton", tScreenAxis::Spin, -5.0},
                                    {"View3dSpinCCWButton", tScreenAxis::Spin, 5.0}};

class ViewTurnsTest : public MainWindowTest {
protected:
  static QScrollBar& Bar(TMainForm& window, const char* name) {
    return dynamic_cast<QScrollBar&>(*window.ControlWidget(name));
  }
};

TEST_F(ViewTurnsTest, EveryViewOfTheViewMenuTurnsByEachButtonAboutItsScreenAxis) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "View3dControl");  // the 3-D view panels with their buttons
  const std::vector<std::string> items = ViewItems();
  ASSERT_GE(items.size(), 7u + 9u);
  // Each user view keeps the angles of a fixed view, the side views among them.
  const std::pair<double, double> kept[] = {{0, 90}, {0, 90}, {90, 0}, {20, 30}, {0, 180}, {0, 0},
                                            {0, 90}, {90, 0}, {0, 90}};
  for (int n = 0; n < 9; ++n) {
    auto& v = MainWindowState.View;
    v.Elevation = kept[n].first, v.Rotation = kept[n].second;
    MainWindowSettings.UserView[static_cast<std::size_t>(n)] = "View " + std::to_string(n + 1) + "|" + EncodeUserView();
  }
  window->PrepareMenus();
  messages->log.clear();
  // Where a view shows a model direction: depth, horizontal, vertical.
  const auto shown = [](const t3Dpoint& d, const tRotationAngles& a) { return ViewRotatePoint(d, P(0, 0, 0), a); };
  for (const std::string& item : items) {
    for (const tTurnButton& button : kButtons) {
      ASSERT_TRUE(window->Command(item.c_str())->isVisible()) << item;
      Run(*window, item.c_str());
      const tRotationAngles before = MainAngles();
      Click(*window, button.Name);
      const tRotationAngles after = MainAngles();
      for (const t3Dpoint d : {P(1, 0, 0), P(0, 1, 0), P(0, 0, 1), P(0.3, -0.5, 0.8)}) {
        const t3Dpoint a = shown(d, before), b = shown(d, after);
        // The button's axis keeps its picture; the plane across it turns by the step.
        const bool turn = button.Axis == tScreenAxis::Turn;
        EXPECT_NEAR(turn ? b.Z : b.X, turn ? a.Z : a.X, 1e-6) << item << " " << button.Name;
        const double u0 = turn ? a.X : a.Y, v0 = turn ? a.Y : a.Z, u1 = turn ? b.X : b.Y, v1 = turn ? b.Y : b.Z;
        if (std::hypot(u0, v0) < 0.1) continue;
        const double turned = std::remainder((std::atan2(v1, u1) - std::atan2(v0, u0)) * kDegrees, 360.0);
        EXPECT_NEAR(turned, button.Degrees, 1e-5) << item << " " << button.Name;
      }
    }
  }
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

// Each way the main view changes outside the preview, and a new solution with the view
// unchanged: the preview then holds the main view and the screen shows it as it now draws.
TEST_F(ViewTurnsTest, TheViewControlsPreviewFollowsTheMainViewAndTheSolvedCar) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "ViewMouseSelect");  // the mouse control panel with the view control's preview
  Run(*window, "View3dControl");
  window->showNormal();
  window->resize(1200, 860);
  QApplication::processEvents();
  auto& preview = dynamic_cast<TPaintBox&>(*window->ControlWidget("ViewControlPaintBox"));
  ASSERT_TRUE(preview.isVisible());
  const struct {
    const char* what;
    std::function<void()> change;
    bool viewChanged;
  } changes[] = {
      {"an elevation typed", [&] { Type(*window, "ElevationEdit", "25"); }, true},
      {"the rotation up-down", [&] { Click(*window->ControlWidget("RotationUpDown"), "Up"); }, true},
      {"a scale typed, then the standard view",
       [&] {
         Type(*window, "ScaleEdit", "1.3");
         Type(*window, "XcenterEdit", "4");
         Run(*window, "View3dStandardView");
       },
       true},
      {"the offset view", [&] { Run(*window, "View3dOffsetView"); }, true},
      {"the CW button", [&] { Click(*window, "View3dSpinCWButton"); }, true},
      // The preview keeps its own view, on the car as now solved.
      {"a ride solved",
       [&] {
         Type(*window, "RideEdit", "1.5");
         qobject_cast<QPushButton*>(window->ControlWidget("ComputeButton"))->click();
       },
       false},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    Bar(*window, "ViewTurnScrollBar").setValue(20);  // the preview turned on its own
    QApplication::processEvents();
    const tRotationAngles own = ViewControlState.Angles;
    c.change();
    QApplication::processEvents();
    const auto& v = MainWindowState.View;
    const auto& p = ViewControlState;
    const tRotationAngles wanted = c.viewChanged ? tRotationAngles{v.Elevation, v.Rotation, v.Spin} : own;
    EXPECT_EQ(p.Angles.Elevation, wanted.Elevation);
    EXPECT_EQ(p.Angles.Rotation, wanted.Rotation);
    EXPECT_EQ(p.Angles.Spin, wanted.Spin);
    if (c.viewChanged) {
      EXPECT_EQ(p.Scale, v.ViewScale);
      EXPECT_EQ(p.Xcenter, v.ViewXcenter);
      EXPECT_EQ(Bar(*window, "ViewTurnScrollBar").value(), 0);
    }
    const QImage shown = preview.Picture();
    EXPECT_EQ(shown, preview.PaintPicture()) << "the preview on the screen is the one it draws now";
  }
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

}  // namespace
