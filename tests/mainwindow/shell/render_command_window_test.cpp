// Analysis > "Render Solid Model graphic" as a user runs it: refused without a file or
// without the file's solid-model switch, and with both the window opens on a copy of the
// current file's record, which only Accept hands back, while the main picture keeps its
// drawing. A box measured in its rear view opens the point dialog, whose choices close it
// and do nothing more.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMouseEvent>

#include "geometry/display_options.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/graphic_notes_windows.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "views/forms/process_point_form.h"
#include "views/forms/render_form.h"
#include "views/graphic_notes.h"
#include "views/surface_sets.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

constexpr int kSolidModelSketch = 3;

class RenderCommandTest : public MainWindowTest {};

}  // namespace

TEST_F(RenderCommandTest, WithoutAFileOrWithoutTheFilesSolidModelTheWindowDoesNotOpen) {
  auto window = StartWindow();
  ScopedFormScript script([](QDialog& form) { ADD_FAILURE() << form.objectName().toStdString(); });
  messages->log.clear();
  Run(*window, "AnalysisRender3D");
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{
                                      "You must open a file before rendering a 3-D drawing\r\nRazOvuva  "
                                      "AnalysisRender3Dclick"});
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_FALSE(MainWindowState.GeoFile(1).Geometry().Prime3D_Wanted);
  messages->log.clear();
  Run(*window, "AnalysisRender3D");
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"You can not use the Solid Model rendering without selecting the Solid Model "
                                     "option.\r\nThis can be done in Edit: Sketch, by checking \"Solid Model "
                                     "graphics\"\r\nRazOvuva  AnalysisRender3Dclick"});
}

// The one switch the refusal names is enough: the file's own solid-model switch opens the
// window, whatever the main window's overall sketch shows.
TEST_F(RenderCommandTest, TheFilesSolidModelSwitchAloneOpensTheWindow) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  DisplayOptions.GeoDisplayOptions.Sketch = 1;
  MainWindowState.GeoFile(1).Geometry().Prime3D_Wanted = true;
  bool opened = false;
  ScopedFormScript script([&](QDialog& dialog) {
    if (dialog.objectName() != "DavOraviv3aForm") return;
    opened = true;
    Click(dialog, "CancelButton");
  });
  messages->log.clear();
  Run(*window, "AnalysisRender3D");
  EXPECT_TRUE(opened);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(RenderCommandTest, OnlyAcceptHandsTheWindowsRecordBack) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  g.Prime3D_Wanted = true;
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

// While the window turns the file's members its own way, the main picture behind it
// keeps showing the car as it showed it.
TEST_F(RenderCommandTest, TheMainPictureKeepsItsDrawingWhileTheWindowIsOpen) {
  DisplayOptions.GeoDisplayOptions.SkPrime = kSolidModelSketch;
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  DisplayOptions.GeoDisplayOptions.Sketch = kSolidModelSketch;
  Run(*window, "ComputeKeyboardMenu");
  Click(*window, "ComputeButton");
  const QImage before = window->PaintBox1->PaintPicture().copy();
  const t3DsurfaceDraw* members = GeneratedSet(MainWindowState.GeoFile(1).Geometry(), tSurfaceSet::Prime);
  ASSERT_NE(members, nullptr);
  ASSERT_GT(members->GetPanelsDrawn(), 100);  // the picture shows the solid members
  int changed = -1;
  ScopedFormScript script([&](QDialog& dialog) {
    if (dialog.objectName() != "DavOraviv3aForm") return;
    auto& form = dynamic_cast<TDavOraviv3aForm&>(dialog);
    testing_support::Child<QAction>(form, "ViewOffsetMenu").trigger();
    for (TPaintBox* box : form.ViewBoxes) box->PaintPicture();
    const QImage& during = window->PaintBox1->PaintPicture();
    changed = 0;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x) changed += before.pixel(x, y) != during.pixel(x, y);
    Click(form, "CancelButton");
  });
  Run(*window, "AnalysisRender3D");
  EXPECT_EQ(changed, 0);
  // And after it.
  const QImage& after = window->PaintBox1->PaintPicture();
  EXPECT_EQ(after, before);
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

// The way the refusal tells a user to go: Edit > Sketch, tick "Solid Model graphics", open
// the window again. It opens on the solved members at once, in the front and the rear of
// a whole car, and the main picture has them too.
TEST_F(RenderCommandTest, SwitchedOnInTheEditPanelTheSolidModelShowsAtOnce) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  RunWithFile(*window, "GeoRearVehDynOpenMenu", TestCar("four_link_panhard_rear.gem"));
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  ASSERT_FALSE(g.Prime3D_Wanted);
  Run(*window, "EditSketch");
  auto* solid = qobject_cast<QCheckBox*>(window->EditPanelControl("EditCheckBox2"));
  ASSERT_NE(solid, nullptr);
  ASSERT_EQ(solid->text(), "Solid Model graphics");
  solid->click();
  ASSERT_TRUE(g.Prime3D_Wanted);
  MainWindowState.RearFile(1).Geometry().Prime3D_Wanted = true;
  messages->log.clear();
  std::int32_t frontPanels = 0, rearPanels = 0;
  ScopedFormScript script([&](QDialog& dialog) {
    if (dialog.objectName() != "DavOraviv3aForm") return;
    auto& form = dynamic_cast<TDavOraviv3aForm&>(dialog);
    // The rear view, the first box a user looks at, shows the front; the side view both.
    form.ViewBoxes[3]->PaintPicture();
    if (form.Scene.Prime) frontPanels = form.Scene.Prime->GetPanelsDrawn();
    form.ViewBoxes[2]->PaintPicture();
    if (form.Scene.RearPrime) rearPanels = form.Scene.RearPrime->GetPanelsDrawn();
    Click(form, "CancelButton");
  });
  Run(*window, "AnalysisRender3D");
  EXPECT_GT(frontPanels, 100);
  EXPECT_GT(rearPanels, 100);
  const t3DsurfaceDraw* members = GeneratedSet(g, tSurfaceSet::Prime);
  ASSERT_NE(members, nullptr);
  EXPECT_GT(members->GetNumberElements(), 100);
  EXPECT_TRUE(messages->Messages().empty());
}

// The point dialog's choices are for the main window, which opens it on its own drawing:
// in the 3-D window each of them only closes it. Notes opens no editor and makes no note,
// and no choice moves the view or touches the file, whether the window is then accepted
// or not.
TEST_F(RenderCommandTest, ThePointDialogsChoicesInTheWindowOnlyCloseIt) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  tGeometryUnit& file = MainWindowState.GeoFile(1);
  file.Geometry().Prime3D_Wanted = true;
  {
    // Opened once, the window has made the file's solid model.
    ScopedFormScript script([](QDialog& dialog) { Click(dialog, "CancelButton"); });
    Run(*window, "AnalysisRender3D");
  }
  std::vector<tNotesEditorRequest> editors;
  const tNotesEditorWindow previous =
      InstallNotesEditorWindow([&](const tNotesEditorRequest& request) { editors.push_back(request); });
  const auto shiftMouse = [](QWidget& box, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, QPointF(at), box.mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::ShiftModifier);
    QApplication::sendEvent(&box, &event);
  };
  const std::pair<std::string, int> choices[] = {
      {"NotesButton", 0}, {"ZoomInButton", 1}, {"ZoomOutButton", 2}, {"DoneButton", -1}};
  for (const auto& choice : choices) {
    const std::string& button = choice.first;
    const int action = choice.second;
    for (const char* closing : {"CancelButton", "AcceptButton"}) {
      SCOPED_TRACE(button + " then " + closing);
      const std::vector<std::string> text = GeometryFileText(file.Geometry());
      const std::int32_t notes = GraphicNotes.DaxnumberNotes;
      int dialogs = 0, chosen = -2;
      bool viewKept = false;
      ScopedFormScript script([&](QDialog& dialog) {
        if (auto* point = dynamic_cast<TProcessPointForm*>(&dialog)) {
          ++dialogs;
          Click(*point, button.c_str());
          chosen = point->Action;
          return;
        }
        if (dialog.objectName() != "DavOraviv3aForm") return;
        auto& form = dynamic_cast<TDavOraviv3aForm&>(dialog);
        form.resize(1000, 760);
        testing_support::Child<QAction>(form, "LayoutRearOnlyMenu").trigger();
        const tRenderView view = form.Scene.View;
        TPaintBox& rear = *form.ViewBoxes[3];
        const QPoint from(rear.width() / 2 - 40, rear.height() / 2 - 30);
        const QPoint to(rear.width() / 2 + 40, rear.height() / 2 + 30);
        shiftMouse(rear, QEvent::MouseButtonPress, from);
        shiftMouse(rear, QEvent::MouseMove, to);
        shiftMouse(rear, QEvent::MouseButtonRelease, to);
        const tRenderView& now = form.Scene.View;
        viewKept =
            form.isVisible() && now.Scale == view.Scale && now.Xc == view.Xc && now.Yc == view.Yc && now.Zc == view.Zc;
        Click(form, closing);
      });
      messages->log.clear();
      Run(*window, "AnalysisRender3D");
      EXPECT_EQ(dialogs, 1);
      EXPECT_EQ(chosen, action);
      EXPECT_TRUE(viewKept);
      EXPECT_TRUE(editors.empty());
      EXPECT_EQ(GraphicNotes.DaxnumberNotes, notes);
      EXPECT_EQ(GeometryFileText(file.Geometry()), text);
      // The measurement is all the window says.
      ASSERT_EQ(messages->Messages().size(), 1u);
      EXPECT_EQ(messages->Messages()[0].rfind("Start at  ", 0), 0u);
    }
  }
  InstallNotesEditorWindow(previous);
}
