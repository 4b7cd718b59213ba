// Compute > Vehicle Dynamics: the summary of a front and a rear file (the centre of
// gravity the corner weights give, the checks that the two files agree), the settings
// typed into the dialog, and the compute mode the command leaves.

#include <QLabel>
#include <optional>

#include "geometry/geometry_record.h"
#include "mainwindow/compute/forms/vehicle_dynamics_form.h"
#include "mainwindow/compute/vehicle_dynamics_settings.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/ini_file.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/temp_folder.h"
#include "views/vehicle_dynamics_state.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

namespace {

// A car 100 long with 60 tracks and its centre of gravity 40 behind the front axle,
// 400 of its 1000 weight on the rear wheels.
TSuspensionGeometryRecord Axle(double cgX, double weight) {
  TSuspensionGeometryRecord g;
  g.Wheelbase = 100;
  g.Track_Loaded = g.Track_Unload = 60;
  g.Points[199] = {cgX, 0, 15};
  g.Corner_Weight_Left = g.Corner_Weight_Right = weight;
  g.Unsprung_Weight_Left = g.Unsprung_Weight_Right = 10;
  return g;
}

}  // namespace

TEST(VehicleDynamicsSummary, TheCornerWeightsPlaceTheCentreOfGravityAndTheFilesAreChecked) {
  TSuspensionGeometryRecord front = Axle(40, 300), rear = Axle(-60, 200);
  tVehicleSummary s = SummarizeVehicle(&front, &rear, false);
  EXPECT_EQ(s.FrontTrack, 60);
  EXPECT_EQ(s.TotalWeight, 1000);
  EXPECT_EQ(s.FrontWeight, 600);
  EXPECT_EQ(s.RightWeight, 500);
  ASSERT_TRUE(s.CGBehindFront && s.CGLateral);
  EXPECT_DOUBLE_EQ(*s.CGBehindFront, 40);
  EXPECT_DOUBLE_EQ(*s.CGLateral, 0);
  EXPECT_TRUE(s.WheelbaseOk && s.CGXOk && s.CGYOk && s.CGZOk && s.FrontOk && s.RightOk);
  EXPECT_EQ(s.Unsprung, 40);

  // More weight on the right wheels moves the centre of gravity right of the front file's.
  front.Corner_Weight_Right = 400;
  rear.Wheelbase = 101;
  s = SummarizeVehicle(&front, &rear, false);
  EXPECT_DOUBLE_EQ(*s.CGLateral, 100.0 * 30 / 1100);
  EXPECT_FALSE(s.RightOk);
  EXPECT_FALSE(s.WheelbaseOk);

  // Without weights there is no centre of gravity to check.
  for (TSuspensionGeometryRecord* g : {&front, &rear}) g->Corner_Weight_Left = g->Corner_Weight_Right = 0;
  s = SummarizeVehicle(&front, nullptr, false);
  EXPECT_FALSE(s.CGBehindFront.has_value());
  EXPECT_FALSE(s.CGXOk);
}

TEST_F(MainWindowTest, VehicleDynamicsEditsTheSettingsAndComputesTheCarAtTheKeyboard) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  MainWindowState.GeoFile(1).Geometry().Solve1 = 2.5;
  ScopedFormScript script([](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoVehDynForm&>(dialog);
    EXPECT_TRUE(form.VehiclePanels[0]->isVisibleTo(&form));
    EXPECT_FALSE(form.VehiclePanels[1]->isVisibleTo(&form));
    EXPECT_EQ(form.Label("FrontRearLabel")->text(), "Front suspension");
    EXPECT_EQ(form.Label("SpeedUnitsLabel")->text(), "mph");
    EXPECT_EQ(form.SpeedEdit->text(), "100");
    Type(form, "LateralGEdit", "1.25");
    Type(form, "LatGsplitEdit", "0.6");
    Type(form, "LongGEdit", "-0.5x");  // red: the setting keeps its value
    form.DynamicCheckBox->setChecked(true);
    Click(form, "DoneButton");
  });
  Run(*window, "ComputeVehicleDynamicsMenu");
  ASSERT_EQ(script.Shown(), std::vector<std::string>{"GeoVehDynForm"});
  EXPECT_EQ(VehicleDynamics.LateralG, 1.25);
  EXPECT_EQ(VehicleDynamics.FrontSplit, 0.6);
  EXPECT_EQ(VehicleDynamicsSettings.LongG, 0.0);
  EXPECT_EQ(MainWindowState.GeoFile(1).Geometry().Solve1, 0.0);
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  EXPECT_EQ(MainWindowState.CurrentForm, 4);
  EXPECT_EQ(MainWindowState.GeoFile(1).Geometry().LoadStats, 99);
}

// The settings file carries the form's window in a string of its own: missing, empty or
// damaged there (or left by an older program that kept no such item), it gives the form the
// place it has without one, and the exit writes back the form's string only.
TEST_F(MainWindowTest, VehicleDynamicsOpensAtItsFirstPlaceOnAStringItCannotUseAndChangesNoOtherSetting) {
  const std::string others = "[Constants]\nGeoForcesParms=State=NORMAL|FormSize=10,20,900,700\nSomeoneElses=kept\n";
  const struct {
    const char* name;
    std::string line;
  } cases[] = {{"missing", ""},
               {"empty", "GeoVehDynParms=\n"},
               {"damaged", "GeoVehDynParms=State=|FormSize=1,x,,|GeoVehDynForm.Bounds=NORMAL,junk,,\n"},
               {"not a state string", "GeoVehDynParms=\x01\x7f|||==|\n"}};
  std::optional<QRect> first;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::WriteWholeFile(SettingsFile(), others + c.line);
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    QRect opened;
    {
      ScopedFormScript script([&](QDialog& form) {
        opened = form.geometry();
        form.close();
      });
      Run(*window, "ComputeVehicleDynamicsMenu");
      ASSERT_EQ(script.Shown(), std::vector<std::string>{"GeoVehDynForm"});
    }
    if (!first) first = opened;
    EXPECT_EQ(opened, *first);
    window->close();
    const platform::IniFile ini(SettingsFile());
    EXPECT_EQ(ini.ReadString("Constants", "GeoForcesParms", ""), "State=NORMAL|FormSize=10,20,900,700");
    EXPECT_EQ(ini.ReadString("Constants", "SomeoneElses", ""), "kept");
    EXPECT_NE(ini.ReadString("Constants", "GeoVehDynParms", "").find("GeoVehDynForm.Bounds=NORMAL,"), std::string::npos);
  }
}
