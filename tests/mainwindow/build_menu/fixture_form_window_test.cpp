// Build > Fixture by the final method in the offscreen main window, as a designer drives
// it: the fixture computations form opens on the current car's side; Cancel, the close box
// and Escape from pick mode leave the car as it was but keep the option chosen; Compute
// writes the fixture's upright into the car and the window recomputes; no file and a
// layout without A-arms are refused in one message.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "geometry/geometry_record.h"
#include "jigs/fixture_tool/forms/fixture_form.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

class FixtureFormWindowTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenCar(const char* car) {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar(car));
    Car().GeometryChanged = false;
    messages->log.clear();
    return window;
  }
  TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }
  static void Escape(QDialog& dialog) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
  }
};

}  // namespace

TEST_F(FixtureFormWindowTest, LeavingTheFormChangesNothingButKeepsTheOptionChosen) {
  auto window = OpenCar("double_aarm_front.gem");
  ASSERT_TRUE(window->Command("BuildFixtureBothMenu")->isEnabled());
  const TSuspensionGeometryRecord before = Car();
  enum class tEnd { Cancel, CloseBox, EscapeTwice };
  for (const tEnd end : {tEnd::Cancel, tEnd::CloseBox, tEnd::EscapeTwice}) {
    MainWindowSettings.FixCalc = 0;
    ScopedFormScript form([&](QDialog& dialog) {
      auto& fixture = dynamic_cast<TGeoFixtureForm&>(dialog);
      EXPECT_EQ(fixture.windowTitle().toStdString(), "Fixture computations for " + before.Suspension_File_Name);
      EXPECT_EQ(fixture.Tool.SideRequest, 0);
      Child<QRadioButton>(fixture, "FixtureOperation3").click();  // Complete
      fixture.Tool.SetCalcOption(3);
      Child<QLineEdit>(fixture, "CamberEdit").setText("2");
      emit Child<QLineEdit>(fixture, "CamberEdit").editingFinished();
      EXPECT_FALSE(fixture.Tool.OriginalDataValid);  // the edit reached the tool
      if (end == tEnd::Cancel) Click(fixture, "CancelButton");
      if (end == tEnd::CloseBox) fixture.close();
      if (end == tEnd::EscapeTwice) {
        Escape(fixture);
        EXPECT_TRUE(fixture.isVisible());
        Escape(fixture);
      }
    });
    Run(*window, "BuildFixtureBothMenu");
    ASSERT_EQ(form.Shown().size(), 1u);
    EXPECT_EQ(Car().Points, before.Points);
    EXPECT_EQ(Car().Camber_Setting_Loaded, before.Camber_Setting_Loaded);
    EXPECT_FALSE(Car().GeometryChanged);
    EXPECT_EQ(MainWindowSettings.FixCalc, 3);
  }
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(FixtureFormWindowTest, ComputeWritesTheSidesUprightIntoTheCar) {
  auto window = OpenCar("double_aarm_front.gem");
  const TSuspensionGeometryRecord before = Car();
  ScopedFormScript form([&](QDialog& dialog) {
    auto& fixture = dynamic_cast<TGeoFixtureForm&>(dialog);
    Child<QRadioButton>(fixture, "FixtureOperation3").click();
    Click(fixture, "ComputeButton");
  });
  Run(*window, "BuildFixtureRightMenu");
  ASSERT_EQ(form.Shown().size(), 1u);
  EXPECT_TRUE(Car().GeometryChanged);
  for (const int n : {2, 5, 8}) {
    EXPECT_NEAR(Car().Points[n].X, before.Points[n].X, 1e-4) << n;
    EXPECT_NEAR(Car().Points[n].Y, before.Points[n].Y, 1e-4) << n;
    EXPECT_NEAR(Car().Points[n].Z, before.Points[n].Z, 1e-4) << n;
    EXPECT_EQ(Car().Points[n + 100], before.Points[n + 100]) << n;
  }
}

TEST_F(FixtureFormWindowTest, NoFileAndNoAarmsAreRefusedWithoutAForm) {
  {
    auto window = StartWindow();
    ScopedFormScript form([](QDialog&) {});
    MainWindowState.FixtureMethod = 2;
    Run(*window, "BuildFixtureRightMenu");
    EXPECT_TRUE(form.Shown().empty());
  }
  auto window = OpenCar("four_link_panhard_rear.gem");
  ScopedFormScript form([](QDialog&) {});
  Run(*window, "BuildFixtureBothMenu");
  EXPECT_TRUE(form.Shown().empty());
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Fixture only works with Double A-arm suspensions."});
}
