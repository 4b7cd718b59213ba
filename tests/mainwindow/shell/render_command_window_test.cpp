// Analysis > "Render Solid Model graphic" as a user runs it: refused without a file or
// without the solid-model sketch, and with both the window opens on a copy of the current
// file's record, which only Accept hands back.

#include <QAction>

#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "views/forms/render_form.h"
#include "views/surface_sets.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

constexpr int kSolidModelSketch = 3;

class RenderCommandTest : public MainWindowTest {};

}  // namespace

TEST_F(RenderCommandTest, WithoutAFileOrWithoutTheSolidModelTheWindowDoesNotOpen) {
  auto window = StartWindow();
  ScopedFormScript script([](QDialog& form) { ADD_FAILURE() << form.objectName().toStdString(); });
  messages->log.clear();
  Run(*window, "AnalysisRender3D");
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{
                                      "You must open a file before rendering a 3-D drawing\r\nRazOvuva  "
                                      "AnalysisRender3Dclick"});
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  DisplayOptions.GeoDisplayOptions.Sketch = 1;
  messages->log.clear();
  Run(*window, "AnalysisRender3D");
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"You can not use the Solid Model rendering without selecting the Solid Model "
                                     "option.\r\nThis can be done in Edit: Sketch\r\nRazOvuva  AnalysisRender3Dclick"});
}

TEST_F(RenderCommandTest, OnlyAcceptHandsTheWindowsRecordBack) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  DisplayOptions.GeoDisplayOptions.Sketch = kSolidModelSketch;
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const double x = g.Points[1].X;
  for (const char* button : {"CancelButton", "AcceptButton"}) {
    ScopedFormScript script([&](QDialog& dialog) {
      if (dialog.objectName() != "DavOraviv3aForm") return;
      auto& form = dynamic_cast<TDavOraviv3aForm&>(dialog);
      EXPECT_FALSE(form.HaveRear);
      EXPECT_EQ(form.windowTitle().toStdString(), "3-D rendering for " + g.Suspension_File_Name);
      form.Geometry.Points[1].X = x + 1;
      Click(form, button);
    });
    Run(*window, "AnalysisRender3D");
    EXPECT_DOUBLE_EQ(g.Points[1].X, std::string(button) == "AcceptButton" ? x + 1 : x) << button;
  }
}

TEST_F(RenderCommandTest, TheWindowDrawsTheFilesSolvedMembersAndAnAcceptKeepsThemForTheMainWindow) {
  DisplayOptions.GeoDisplayOptions.SkPrime = kSolidModelSketch;
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  DisplayOptions.GeoDisplayOptions.Sketch = kSolidModelSketch;
  Run(*window, "ComputeKeyboardMenu");
  Click(*window, "ComputeButton");
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  t3DsurfaceDraw* const members = GeneratedSet(g, tSurfaceSet::Prime);
  ASSERT_NE(members, nullptr);
  ASSERT_GT(members->GetNumberElements(), 0);
  const t3DsurfaceDraw* shown = nullptr;
  ScopedFormScript script([&](QDialog& dialog) {
    if (dialog.objectName() != "DavOraviv3aForm") return;
    auto& form = dynamic_cast<TDavOraviv3aForm&>(dialog);
    shown = form.Scene.Prime;
    Click(form, "AcceptButton");
  });
  Run(*window, "AnalysisRender3D");
  EXPECT_EQ(shown, members);
  // Accepted without a new solution: the main window still has the solved members to draw.
  EXPECT_EQ(GeneratedSet(g, tSurfaceSet::Prime), members);
}
