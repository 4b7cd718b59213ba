// The mouse box of the main paint box while it processes the left button: a box around
// points of the drawn car opens the solid-model point dialog on the points nearest its
// corners, whose buttons zoom the view to the box or halve its scale, and whose switch
// stops the dialog from being opened again.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>

#include "body/vehicle_assembly.h"
#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/graphic_notes_windows.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "suspension/solver_model.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "views/forms/process_point_form.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

constexpr int kHubCentre = 10, kContact = 12;

class PointDialogTest : public MainWindowTest {
protected:
  // The car opened, seen from behind and computed in a window of a known size.
  std::unique_ptr<TMainForm> OpenComputedCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    window->showNormal();
    window->resize(1100, 800);
    QApplication::processEvents();
    auto& view = MainWindowState.View;
    view.Elevation = view.Rotation = view.Spin = 0.0;
    qobject_cast<QPushButton*>(window->ControlWidget("ComputeButton"))->click();
    messages->log.clear();
    return window;
  }
  static QPoint DrawnAt(TMainForm& window, int point) {
    window.PaintBox1->repaint();
    TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
    const t3Dbody& body = *g.Model->pVehicle;
    const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(point)];
    std::int32_t x = 0, y = 0;
    body.PointToPixel(VectorToPoint(p.X, p.Y, p.Z), x, y);
    const tPlotFrame frame = body.PlotFrame();
    return {frame.Left + x, frame.Top + y};
  }
  static void Mouse(QWidget& box, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&box, &event);
  }
  static void Drag(TMainForm& window, QPoint from, QPoint to) {
    Mouse(*window.PaintBox1, QEvent::MouseButtonPress, from);
    Mouse(*window.PaintBox1, QEvent::MouseMove, to);
    Mouse(*window.PaintBox1, QEvent::MouseButtonRelease, to);
  }
};

}  // namespace

TEST_F(PointDialogTest, ABoxFromTheWheelCentreToTheContactOpensTheDialogOnBothAndZoomsToIt) {
  auto window = OpenComputedCar();
  Run(*window, "UtilityProcessMouseOn");
  ASSERT_TRUE(MainWindowSettings.ProcessMouse);
  const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const QPoint hub = DrawnAt(*window, kHubCentre), contact = DrawnAt(*window, kContact);
  int opened = 0;
  {
    ScopedFormScript script([&](QDialog& dialog) {
      auto& d = dynamic_cast<TProcessPointForm&>(dialog);
      ++opened;
      EXPECT_EQ(d.Mode, 1);
      EXPECT_EQ(d.PointOne, kHubCentre);
      EXPECT_EQ(d.PointTwo, kContact);
      EXPECT_EQ(d.windowTitle().toStdString(), "Process Left-Mouse clicks for " + g.Suspension_File_Name);
      EXPECT_EQ(d.CurrentLabels[0][2]->text().toStdString(), RealToText10(g.CurrentPoints[kHubCentre].Z));
      EXPECT_EQ(d.StaticLabels[0][1]->text().toStdString(), RealToText10(g.Points[kHubCentre].Y));
      Click(d, "ZoomInButton");
    });
    Drag(*window, hub, contact);
  }
  EXPECT_EQ(opened, 1);
  // Zoomed to the box: the centre between its corners, the box's height filling the view.
  const auto& view = MainWindowState.View;
  const double h = (g.CurrentPoints[kHubCentre].Z + g.CurrentPoints[kContact].Z) / 2;
  EXPECT_NEAR(view.ViewZcenter, h, 0.2);
  EXPECT_GT(view.ViewScale, 0.8);
  EXPECT_TRUE(messages->log.empty());

  // "Disable this feature" stops the dialog; the box then only stays drawn.
  {
    ScopedFormScript script([&](QDialog& dialog) {
      ++opened;
      Click(dialog, "DisableCheckBox");
      Click(dialog, "DoneButton");
    });
    Drag(*window, hub, contact);
  }
  EXPECT_FALSE(MainWindowSettings.ProcessMouse);
  {
    ScopedFormScript script([&](QDialog&) { ++opened; });
    Drag(*window, hub, contact);
  }
  EXPECT_EQ(opened, 2);
}

// "&Notes" closes the dialog and the window opens the notes editor for a new note over
// the box the user drew.
TEST_F(PointDialogTest, NotesOpensTheNotesEditorOverTheBoxDrawn) {
  auto window = OpenComputedCar();
  Run(*window, "UtilityProcessMouseOn");
  std::vector<tNotesEditorRequest> opened;
  const tNotesEditorWindow previous =
      InstallNotesEditorWindow([&](const tNotesEditorRequest& request) { opened.push_back(request); });
  // A box wide and high enough for a note, from the wheel centre down past the contact.
  const QPoint hub = DrawnAt(*window, kHubCentre), corner = DrawnAt(*window, kContact) + QPoint(40, 0);
  {
    ScopedFormScript script([&](QDialog& dialog) { Click(dialog, "NotesButton"); });
    Drag(*window, hub, corner);
  }
  InstallNotesEditorWindow(previous);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].NoteMode, 1);
  EXPECT_EQ(opened[0].NoteDragX2 - opened[0].NoteDragX1, corner.x() - hub.x());
  EXPECT_EQ(opened[0].NoteDragY2 - opened[0].NoteDragY1, corner.y() - hub.y());
  EXPECT_TRUE(messages->log.empty());
}
