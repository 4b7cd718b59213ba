/*
 * Drives the 3-D view panel and view control functions directly, without a window, and checks the
 * angles, centre, scale and mouse mode they leave behind. The functions work on global state:
 * MainWindowState holds the main view, ViewControlState the preview and the bar totals, and
 * MainWindowSettings the mouse mode. The fixture puts the first two into a known view before each
 * test and resets them afterwards. Turns are judged by what the screen would show, rotating model
 * directions with ViewRotatePoint, as well as by the raw angles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "core/formatting.h"
#include "mainwindow/shell/view_panels.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/scripted_messages.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

t3Dpoint P(double x, double y, double z) {
  t3Dpoint p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

class ViewPanelsTest : public ::testing::Test {
protected:
  // The resets come first and UpdateViewPanelAngles last, so that the preview starts from the
  // angles just set; the bar test compares both views with the same start. EditsLive must be true,
  // because the left mouse group ignores clicks without it.
  ViewPanelsTest() {
    MainWindowState.Reset();
    ViewControlState.Reset();
    auto& v = MainWindowState.View;
    v.Elevation = 20.0;
    v.Rotation = 30.0;
    v.Spin = 0.0;
    v.ViewXcenter = 5.0;
    MainWindowState.EditsLive = true;
    UpdateViewPanelAngles();
  }
  ~ViewPanelsTest() override {
    MainWindowState.Reset();
    ViewControlState.Reset();
  }
  static tRotationAngles Main() {
    const auto& v = MainWindowState.View;
    return {v.Elevation, v.Rotation, v.Spin};
  }
  // Where the main view shows a model direction (depth, horizontal, vertical).
  static t3Dpoint Shown(const t3Dpoint& d, const tRotationAngles& a) {
    // Rotating about the origin leaves a pure direction, with no view centre mixed in.
    const t3Dpoint o = P(0, 0, 0);
    return ViewRotatePoint(d, o, a);
  }

  platform::ScopedScriptedMessages messages;
  tMainWindowHooks hooks;
};

TEST_F(ViewPanelsTest, EachBarMovedOutAndBackReturnsThePicture) {
  const tRotationAngles start = Main();
  // Pairs each bar handler with the angles and the running total it changes, so one loop covers
  // the main view and the preview.
  struct tBar {
    const char* name;
    void (*change)(tScreenAxis, int, tMainWindowHooks&);
    tRotationAngles (*angles)();
    double (*total)(tScreenAxis);
  };
  const tBar bars[] = {
      {"3-D panel", View3dBarChange, Main,
       [](tScreenAxis a) { return ViewControlState.MainTotals[static_cast<int>(a)]; }},
      {"view control", ViewControlBarChange, [] { return ViewControlState.Angles; },
       [](tScreenAxis a) { return ViewControlState.Totals[static_cast<int>(a)]; }},
  };
  for (const tBar& bar : bars)
    for (tScreenAxis axis : {tScreenAxis::Roll, tScreenAxis::Turn, tScreenAxis::Spin}) {
      // Positions are absolute: 30 and then 0 means a turn of 30 degrees and the same turn undone.
      // Nothing is reset between axes, so each must come back before the next is tried.
      bar.change(axis, 30, hooks);
      const tRotationAngles turned = bar.angles();
      // Without this check a bar that did nothing would pass the return test below.
      EXPECT_GT(std::abs(turned.Elevation - start.Elevation) + std::abs(turned.Rotation - start.Rotation) +
                    std::abs(turned.Spin - start.Spin),
                1.0)
          << bar.name;
      bar.change(axis, 0, hooks);
      const tRotationAngles back = bar.angles();
      EXPECT_NEAR(back.Elevation, start.Elevation, 1e-6) << bar.name;
      EXPECT_NEAR(back.Rotation, start.Rotation, 1e-6) << bar.name;
      EXPECT_NEAR(back.Spin, start.Spin, 1e-6) << bar.name;
      EXPECT_EQ(bar.total(axis), 0.0) << bar.name;
    }
  EXPECT_TRUE(messages->log.empty());
}

// The picture turns rigidly about the screen axis: the axis's own picture stays, the
// other two turn in their plane by the bar's angle.
TEST_F(ViewPanelsTest, CwTwiceSpinsThePictureTenDegreesAboutTheLineOfSightAndLeavesTheBar) {
  const tRotationAngles before = Main();
  View3dStep(tScreenAxis::Spin, -5.0, hooks);
  View3dStep(tScreenAxis::Spin, -5.0, hooks);
  const tRotationAngles after = Main();
  for (const t3Dpoint d : {P(1, 0, 0), P(0, 1, 0), P(0, 0, 1), P(0.3, -0.5, 0.8)}) {
    const t3Dpoint a = Shown(d, before), b = Shown(d, after);
    EXPECT_NEAR(b.X, a.X, 1e-6);  // the depth stays
    const double turned = std::atan2(b.Z, b.Y) - std::atan2(a.Z, a.Y);
    // A direction seen almost end-on has no usable angle in the screen plane, so it is skipped.
    if (std::hypot(a.Y, a.Z) > 0.1) {
      // The remainder removes the jump of atan2 at 180 degrees: from -175 to 175 the difference is
      // 350, which becomes -10.
      EXPECT_NEAR(std::remainder(turned * kDegrees, 360.0), -10.0, 1e-5);
    }
  }
  EXPECT_EQ(ViewControlState.MainTotals[static_cast<int>(tScreenAxis::Spin)], 0.0);
}

TEST_F(ViewPanelsTest, ARightButtonDragMovesNothingAndKeepsItsMode) {
  const auto before = MainWindowState.View;
  ViewControlMouseDown(10, 10, false, true);
  ViewControlMouseMove(60, 40);
  ViewControlMouseUp(hooks);
  // The right-button mode outlasts the mouse-up, whereas a left-button drag ends at 0.
  EXPECT_EQ(ViewControlState.DragMode, 2);
  EXPECT_EQ(ViewControlState.Xcenter, before.ViewXcenter);
  EXPECT_EQ(ViewControlState.Ycenter, before.ViewYcenter);
  EXPECT_EQ(ViewControlState.Zcenter, before.ViewZcenter);
  EXPECT_EQ(MainWindowState.View.ViewXcenter, before.ViewXcenter);

  // A left-button drag moves the centre across the screen only, and its mouse-up hands it over.
  ViewControlMouseDown(10, 10, true, false);
  // Only the horizontal position changes, so the centre's shift must show no depth or vertical
  // part.
  ViewControlMouseMove(60, 10);
  const t3Dpoint moved = P(ViewControlState.Xcenter - before.ViewXcenter, ViewControlState.Ycenter - before.ViewYcenter,
                           ViewControlState.Zcenter - before.ViewZcenter);
  const t3Dpoint seen = Shown(moved, Main());  // the offset as the screen shows it
  EXPECT_NEAR(seen.X, 0.0, 1e-9);
  EXPECT_NEAR(seen.Z, 0.0, 1e-9);
  EXPECT_GT(std::abs(seen.Y), 1.0);
  ViewControlMouseUp(hooks);
  EXPECT_EQ(MainWindowState.View.ViewXcenter, ViewControlState.Xcenter);
  EXPECT_EQ(ViewControlState.DragMode, 0);
}

TEST_F(ViewPanelsTest, TheScaleBarsScaleFromTheBasisAndAZeroBasisIsSaid) {
  View3dScaleChange(200, hooks);
  EXPECT_DOUBLE_EQ(MainWindowState.View.ViewScale, 1.6);
  ViewControlState.ScaleBasis = 0.0;
  View3dScaleChange(50, hooks);
  // With a zero basis the scale keeps the 1.6 of the earlier call, and one message is given.
  EXPECT_DOUBLE_EQ(MainWindowState.View.ViewScale, 1.6);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0].rfind("ScaleFactorBasis is", 0), 0u);
}

TEST_F(ViewPanelsTest, TheDataPanelAndDebugShowThePreviewAsItWasTurned) {
  ViewControlBarChange(tScreenAxis::Turn, 20, hooks);
  const auto& c = ViewControlState;
  std::map<std::string, std::string> shown;
  for (const tViewControlText& t : ViewControlValueTexts()) shown[t.Label] = t.Text;
  // The map is keyed by label, so a repeated label would lower this count.
  EXPECT_EQ(shown.size(), 14u);
  EXPECT_EQ(shown["ViewTurnLabel"], "TURN 20");
  EXPECT_EQ(shown["ViewConElevValueLabel"], RealToText10(c.Angles.Elevation));
  EXPECT_EQ(shown["ViewConTurnLabel"], RealToText10(20.0));
  EXPECT_EQ(shown["ViewConXcenValueLabel"], RealToText10(5.0));
  EXPECT_EQ(shown["ViewConEvalLabel"], std::to_string(c.EvalCount) + "  ");
  EXPECT_GT(c.EvalCount, 0);
  // Calling front() on an empty string is undefined, so the test stops here if the text is empty.
  ASSERT_FALSE(shown["ViewConDetermLabel"].empty());
  EXPECT_NE(shown["ViewConDetermLabel"].front(), ' ');

  ViewControlDebugClick();
  ASSERT_EQ(messages->Messages().size(), 1u);
  // Each line pairs a preview angle with its bar's total; only the turn bar was moved, hence the
  // single 20.
  EXPECT_EQ(messages->Messages()[0],
            platform::Lines({"ViewControl debug", "SMelevation" + RealToText10(c.Angles.Elevation) + RealToText10(0.0),
                             "SMrotation " + RealToText10(c.Angles.Rotation) + RealToText10(20.0),
                             "SMspinAngle" + RealToText10(c.Angles.Spin) + RealToText10(0.0)}));
}

TEST_F(ViewPanelsTest, TheLeftMouseGroupSetsTheMouseModeOfItsItem) {
  MainWindowSettings.Reset();
  // "Move" moves the graphic, as the Utility menu's "Move graphic" does.
  const std::pair<int, int> items[] = {{0, 1}, {1, 2}, {2, 4}};
  for (const auto& [item, mode] : items) {
    // Set again on each pass, so that the false below proves this click cleared it.
    MainWindowSettings.ProcessMouse = true;
    View3dLeftMouseClick(item, hooks);
    EXPECT_EQ(MainWindowSettings.PermitProcessMouseEdit, mode) << item;
    EXPECT_FALSE(MainWindowSettings.ProcessMouse) << item;
    EXPECT_EQ(View3dLeftMouseItem(), item);
  }
  MainWindowSettings.PermitProcessMouseEdit = 3;  // jig points: none of the group's items
  EXPECT_EQ(View3dLeftMouseItem(), -1);
  // With edits not live the click is ignored and mode 3 stays; otherwise item 0 would set 1.
  MainWindowState.EditsLive = false;
  View3dLeftMouseClick(0, hooks);
  EXPECT_EQ(MainWindowSettings.PermitProcessMouseEdit, 3);
  // The fixture's destructor does not reset these settings, so the test does it itself.
  MainWindowSettings.Reset();
}

}  // namespace
