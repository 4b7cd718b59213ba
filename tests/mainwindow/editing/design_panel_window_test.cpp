// Design > "Instant center/&Roll center" as a user runs it: the design panel shows the
// roll centre of the car, a height typed into its box and Implement move the car's
// pivots until the solved roll centre stands there, and Cancel puts the file back.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "geometry/geometry_record.h"
#include "geometry/result_variables.h"
#include "mainwindow/editing/design_panel_state.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

double SolvedRollCentreHeight() {
  for (int k = 0; k < kResultVariableCount; ++k)
    if (GetResultDataName(k) == "RC_Hght")
      return MainWindowState.GeoFile(1).Geometry().Results_Vector[static_cast<std::size_t>(k)];
  return -99.0;
}

}  // namespace

TEST_F(MainWindowTest, TheRollCentreDesignIsTypedImplementedAndCancelledFromTheDesignPanel) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const tPointTable opened = g.Points;
  Run(*window, "DesignRollCenterMenu");
  ASSERT_EQ(MainWindowState.CurrentForm, 7);
  ASSERT_EQ(MainWindowState.Display.DesignNumber, 5);
  auto* panel = window->ControlWidget("DesignPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisibleTo(window.get()));
  auto* height = panel->findChild<QLineEdit*>("Design2Edit");
  ASSERT_NE(height, nullptr);
  EXPECT_TRUE(height->isVisibleTo(window.get()));
  EXPECT_EQ(panel->findChild<QLabel*>("Design2Label")->text().toStdString(), "R.C. height");

  const double target = DesignPanelState.DesignValue[2] + 1.0;
  height->setText(QString::number(target, 'f', 3));
  emit height->textEdited(height->text());
  panel->findChild<QPushButton*>("ImplementButton")->click();
  EXPECT_NEAR(SolvedRollCentreHeight(), target, 1e-3);
  EXPECT_NE(g.Points, opened);

  // Cancel gives back the copy taken when editing of the file began, bit for bit: the
  // points as opened (the solve had only placed the hub points from the wheel values).
  panel->findChild<QPushButton*>("CancelDesignButton")->click();
  EXPECT_EQ(g.Points, EditPanelState.UndoPointsFile.Record.Points);
  for (int n = 0; n <= MaxPointNumber; ++n)
    if (n % kLeftTwinOffset != 10 && n % kLeftTwinOffset != 11) {
      EXPECT_EQ(g.Points[n], opened[n]) << n;
    }
  EXPECT_TRUE(messages->Messages().empty()) << ::testing::PrintToString(messages->Messages());
}
