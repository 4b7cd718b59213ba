// Analysis > Jig Draglink steering analysis in the offscreen main window, as a designer
// drives it: the pitman and idler arms of the drag-link sample on their jigs, steered by
// the edit and the scroll bar, the idler solved to keep the drag link; Done, the close box
// and Escape leave the file as it was; a car without drag-link steering is refused.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <gmock/gmock.h>

#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "jigs/drag_link_jigs/forms/jig_drag_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::Leave;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

namespace {

constexpr const char* kItem = "AnalysisJigDraglink";

class JigDragFormWindowTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenCar(const std::string& path) {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", path);
    Car().GeometryChanged = false;
    messages->log.clear();
    return window;
  }
  static std::string DragDemo() { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DragDemo.gem"; }
  TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }
  static std::string Text(QDialog& form, const char* label) {
    return Child<QLabel>(form, label).text().toStdString();
  }
};

}  // namespace

TEST_F(JigDragFormWindowTest, SteeringThePitmanSolvesTheIdlerAtTheDragLinksLength) {
  auto window = OpenCar(DragDemo());
  ASSERT_TRUE(window->Command(kItem)->isEnabled());
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoJigDragForm&>(dialog);
    EXPECT_EQ(form.windowTitle().toStdString(), "Draglink Steering Analysis of " + Car().Suspension_File_Name);
    const std::string length = RealToText10(form.Jigs.CrossTieLength);
    EXPECT_EQ(Text(form, "CrossTieLengthLabel"), length);
    EXPECT_EQ(Text(form, "DynCrossTieLabel"), length);
    EXPECT_FALSE(Text(form, "LeftDynamicSteerXLabel").empty());
    // A typed input turns the pitman and solves the idler.
    Type(form, "SteerInputEdit", "12.5");
    Leave(form, "SteerInputEdit");
    EXPECT_DOUBLE_EQ(form.Jigs.SteerInput, 12.5);
    EXPECT_EQ(Text(form, "DynCrossTieLabel"), length);
    EXPECT_FALSE(Text(form, "RightDynamicPointXLabel").empty());
    // A text that is not a number changes nothing.
    Type(form, "SteerInputEdit", "12.5x");
    EXPECT_DOUBLE_EQ(form.Jigs.SteerInput, 12.5);
    // The scroll bar gives whole degrees and shows them in the edit.
    auto& bar = Child<QScrollBar>(form, "SteerScrollBar");
    EXPECT_EQ(bar.minimum(), -30);
    EXPECT_EQ(bar.maximum(), 30);
    bar.setValue(-30);
    EXPECT_DOUBLE_EQ(form.Jigs.SteerInput, -30.0);
    EXPECT_EQ(Child<QLineEdit>(form, "SteerInputEdit").text().toStdString(), RealToText10(-30.0));
    EXPECT_EQ(Text(form, "DynCrossTieLabel"), length);
    Click(form, "SolveButton");
    EXPECT_EQ(Text(form, "DynCrossTieLabel"), length);
    form.MagViewRadioGroup->findChildren<QRadioButton*>().at(1)->click();  // "Rear"
    EXPECT_EQ(form.Jigs.MagView, 1);
    EXPECT_FALSE(form.PaintBox1->PaintPicture().isNull());
    EXPECT_FALSE(form.PaintBox2->PaintPicture().isNull());
    Click(form, "DoneButton");
  });
  Run(*window, kItem);
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
}

TEST_F(JigDragFormWindowTest, LeavingTheFormChangesNothing) {
  auto window = OpenCar(DragDemo());
  const TSuspensionGeometryRecord before = Car();
  enum class tEnd { Done, CloseBox, Escape };
  for (const tEnd end : {tEnd::Done, tEnd::CloseBox, tEnd::Escape}) {
    ScopedFormScript script([&](QDialog& form) {
      Type(form, "SteerInputEdit", "20");
      Click(form, "SolveButton");
      if (end == tEnd::Done) Click(form, "DoneButton");
      if (end == tEnd::CloseBox) form.close();
      if (end == tEnd::Escape) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&form, &press);
      }
    });
    Run(*window, kItem);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(Car().Points, before.Points);
    EXPECT_EQ(Car().CurrentPoints, before.CurrentPoints);
    EXPECT_EQ(Car().Have_LeftDragLink, before.Have_LeftDragLink);
    EXPECT_FALSE(Car().GeometryChanged);
  }
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
}

TEST_F(JigDragFormWindowTest, ACarWithoutDragLinkSteeringIsRefusedInOneMessage) {
  auto window = OpenCar(TestCar("double_aarm_front.gem"));
  ScopedFormScript none([](QDialog&) { ADD_FAILURE() << "no form expected"; });
  Run(*window, kItem);
  EXPECT_THAT(messages->Messages(), ::testing::ElementsAre("This file does not have Draglink steering"));
}
