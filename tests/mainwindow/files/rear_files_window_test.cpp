// The whole car in the main window: a front and a rear file opened from their menus,
// ride and roll typed into the front and rear keyboard boxes and computed, both drawn
// side by side; the rear closed from its menu and the front computed alone. The Rear
// menu without a front file, and the Vehicle menu's placeholders.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gmock/gmock.h>

#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

void Type(TMainForm& window, const char* name, const char* text) {
  qobject_cast<QLineEdit*>(window.ControlWidget(name))->setText(text);
}

void Press(TMainForm& window, const char* name) { qobject_cast<QPushButton*>(window.ControlWidget(name))->click(); }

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

TEST_F(MainWindowTest, TheWholeCarIsComputedAndDrawnAndTheFrontAloneOnceTheRearCloses) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  RunWithFile(*window, "GeoRearVehDynOpenMenu", TestCar("four_link_panhard_rear.gem"));
  auto& st = MainWindowState;
  ASSERT_EQ(st.nGeoFiles, 1);
  ASSERT_EQ(st.nRearFiles, 1);
  // The solver's notes on the cars may be shown; nothing waits for an answer.
  EXPECT_THAT(messages->Questions(), IsEmpty());
  QWidget& rearBox = *window->ControlWidget("PaintBox2");
  EXPECT_TRUE(rearBox.isVisible());
  EXPECT_TRUE(window->ControlWidget("RearDataPanel")->isVisible());
  // Beside the rear data: the steps of the vehicle-dynamics explanation, inside their panel.
  QWidget& steps = *window->ControlWidget("VehDynPanel");
  EXPECT_TRUE(steps.isVisible());
  auto* stepCombo = qobject_cast<QComboBox*>(window->ControlWidget("VehDynComboBox"));
  ASSERT_NE(stepCombo, nullptr);
  EXPECT_EQ(stepCombo->count(), 17);
  EXPECT_EQ(stepCombo->itemText(16).toStdString(), "16 Net Torque");
  for (const char* name : {"VehDynLabel", "VehDynComboBox", "VehDynButton"})
    EXPECT_TRUE(steps.rect().contains(window->ControlWidget(name)->geometry())) << name;
  EXPECT_EQ(window->Command("GeoRearSaveMenu")->text().toStdString(),
            "&Save  " + TestCar("four_link_panhard_rear.gem"));

  Type(*window, "RideEdit", "1");
  Type(*window, "RollEdit", "2");
  Type(*window, "RearRideEdit", "1");
  Type(*window, "RearRollEdit", "2");
  QApplication::processEvents();
  Press(*window, "ComputeButton");
  EXPECT_THAT(messages->Questions(), IsEmpty());
  TSuspensionGeometryRecord& front = st.GeoFile(1).Geometry();
  TSuspensionGeometryRecord& rear = st.RearFile(1).Geometry();
  for (TSuspensionGeometryRecord* g : {&front, &rear}) {
    EXPECT_EQ(g->Current_Ride, 1.0) << g->Suspension_File_Name;
    EXPECT_EQ(g->Current_Roll, 2.0) << g->Suspension_File_Name;
  }
  EXPECT_GT(DrawnPixels(*window->PaintBox1), 50);
  EXPECT_GT(DrawnPixels(rearBox), 50);
  QDir().mkpath(ZARIRIZ_TEST_OUTPUT);
  EXPECT_TRUE(window->grab().save(QString(ZARIRIZ_TEST_OUTPUT) + "/whole_car_ride1_roll2.png"));

  Run(*window, "GeoRearCloseMenu");
  EXPECT_EQ(st.nRearFiles, 0);
  EXPECT_FALSE(rearBox.isVisible());
  EXPECT_FALSE(window->ControlWidget("RearDataPanel")->isVisible());
  Type(*window, "RideEdit", "0.5");
  const int counted = st.ComputeCount;
  Press(*window, "ComputeButton");
  EXPECT_EQ(front.Current_Ride, 0.5);
  EXPECT_EQ(st.ComputeCount, counted + 1);
  EXPECT_THAT(messages->Questions(), IsEmpty());
}

TEST_F(MainWindowTest, WithoutAFrontFileTheRearMenuSaysSoAndOpensNoDialog) {
  auto window = StartWindow();
  platform::ScopedModalRunner noDialog{[](QDialog& dialog) {
    ADD_FAILURE() << "a dialog opened: " << dialog.objectName().toStdString();
    return static_cast<int>(QDialog::Rejected);
  }};
  for (const char* command : {"GeoRearVehDynOpenMenu", "GeoRearNewCoilOverMenu"}) {
    messages->log.clear();
    Run(*window, command);
    ASSERT_EQ(messages->Messages().size(), 1u) << command;
    EXPECT_THAT(messages->Messages().front(), HasSubstr("before using the REAR menu."));
  }
  EXPECT_EQ(MainWindowState.nRearFiles, 0);
  // With nothing open the closing and saving items have nothing to do.
  EXPECT_FALSE(window->Command("GeoRearSaveMenu")->isEnabled());
}

// The Vehicle menu's items only say that vehicle files are not handled yet; those that
// would do nothing at all stay disabled.
TEST_F(MainWindowTest, TheVehicleMenuSaysWhatItCannotDoYetAndChangesNothing) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  messages->log.clear();
  for (const char* command : {"VehicleEditMenu", "VehicleSaveMenu", "ComputeVehDynStateMenu"}) Run(*window, command);
  EXPECT_THAT(messages->Messages(), ElementsAre("Can not edit vehicle files yet", "Can not save vehicle files yet",
                                                "Compute: Vehicle Dynamics - front and rear"));
  for (const char* idle : {"VehicleNewMenu", "VehicleUsed1menu", "ComputeVehDynMatrixMenu", "GeoRearEditMassMenu"})
    EXPECT_FALSE(window->Command(idle)->isEnabled()) << idle;
  EXPECT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(MainWindowState.nRearFiles, 0);
}
