// View > Define a view: the dialog lists the file's points off the origin, says once
// that a new view would be taken when accepted, and changes neither the view nor the
// file; without a file the command says so once and opens nothing.

#include <QComboBox>
#include <cstring>
#include <vector>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/define_view.h"
#include "mainwindow/editing/forms/define_view_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

TEST(DefineView, ListsThePointsThatLieOffTheOriginByMoreThanAThousandth) {
  TSuspensionGeometryRecord g;
  g.Points[3] = {5e-4, 0, 0};
  g.Points[4] = {0.002, 0, 0};
  g.Points[200] = {0, 0, -1};
  EXPECT_EQ(DefineViewPointLines(g),
            (std::vector<std::string>{"  4      0.002     0.000     0.000", "200      0.000     0.000    -1.000"}));
}

TEST_F(MainWindowTest, DefineAViewAcceptedSaysSoOnceAndChangesNothing) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const tPointTable points = g.Points;
  const auto view = MainWindowState.View;
  messages->log.clear();
  for (const char* button : {"AcceptButton", "CancelButton"}) {
    ScopedFormScript script([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoDefineViewForm&>(dialog);
      EXPECT_EQ(form.windowTitle().toStdString(), "Define a View for " + g.Suspension_File_Name);
      ASSERT_EQ(form.PointsComboBox->count(), static_cast<int>(DefineViewPointLines(g).size()));
      EXPECT_EQ(form.PointsComboBox->itemText(0).toStdString(), "  1     -7.500    11.000     6.000");
      Click(form, button);
    });
    Run(*window, "View3dDefineMenu");
    EXPECT_EQ(script.Shown().size(), 1u);
  }
  EXPECT_EQ(messages->Texts(), std::vector<std::string>{"ACCEPT new Elevation, Rotation, etc."});
  EXPECT_EQ(std::memcmp(&g.Points, &points, sizeof points), 0);
  const tView3d& now = MainWindowState.View;
  EXPECT_EQ(std::vector<double>({now.Elevation, now.Rotation, now.Spin, now.ViewScale, now.ViewXcenter,
                                 now.ViewYcenter, now.ViewZcenter}),
            std::vector<double>({view.Elevation, view.Rotation, view.Spin, view.ViewScale, view.ViewXcenter,
                                 view.ViewYcenter, view.ViewZcenter}));
}

TEST_F(MainWindowTest, DefineAViewWithoutAFileSaysItsTextOnce) {
  auto window = StartWindow();
  bool opened = false;
  View3dDefineMenuClick([&](const TSuspensionGeometryRecord&) { return opened = true; });
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages->Texts(), std::vector<std::string>{"RazOvuva  You must open a file before doing Define a View"});
}
