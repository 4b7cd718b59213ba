// The coordinate-systems dialog as a user drives it from Edit > "&Coordinate systems":
// points typed and computed into the local frame, a frame solved from the Solve menu, a
// part chosen with its suggestion, jig coordinates typed, and the file never touched.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include "body/quick3d_data.h"
#include "body/view_projection.h"
#include "core/formatting.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "core/view_plots.h"
#include "geometry/geometry_record.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/jig_tools/forms/geo_coords_form.h"
#include "mainwindow/jig_tools/forms/jig_tools_forms_install.h"
#include "mainwindow/state/main_window_state.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_part.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"

using namespace testing_support;

namespace {

void Trigger(QObject& form, const char* item) { Child<QAction>(form, item).trigger(); }

// A drag on a paint box from one pixel to another with one button held.
void Drag(QWidget& box, Qt::MouseButton button, QPoint from, QPoint to) {
  QMouseEvent press(QEvent::MouseButtonPress, from, box.mapToGlobal(from), button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &press);
  QMouseEvent move(QEvent::MouseMove, to, box.mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, to, box.mapToGlobal(to), button, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &release);
}

// Types into a box key by key, as a user does, over what it showed.
void TypeKeys(QLineEdit& box, const QString& text) {
  box.setFocus();
  box.selectAll();
  for (const QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(&box, &key);
  }
}

// Drags a bar's slider to a position as the mouse does: pressed, moved, let go.
void DragTo(QScrollBar& bar, int position) {
  bar.setSliderDown(true);
  bar.setSliderPosition(position);
  bar.setSliderDown(false);
}

// The frame's three turns: each bar beside its edit, the quantity its refusal names.
struct tTurn {
  const char *bar, *edit, *quantity;
  double tFrameAngles::*turn;
};
const tTurn kTurns[] = {{"RotateXYscrollBar", "RotateXYEdit", "The yaw angle", &tFrameAngles::RotateXY},
                        {"RotateXZscrollBar", "RotateXZEdit", "The pitch angle", &tFrameAngles::RotateXZ},
                        {"RotateYZscrollBar", "RotateYZEdit", "The roll angle", &tFrameAngles::RotateYZ}};

class CoordsWindowTest : public MainWindowTest {
protected:
  CoordsWindowTest() { InstallJigToolForms(); }
};

TEST_F(CoordsWindowTest, TheDialogOpensOnTheCurrentFileOnlyAndListsItsPointsInTheFrame) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_TRUE(window->Command("EditCoords")->isEnabled());
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const tGeoPoint rotation = g.Points[97];
  messages->log.clear();

  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoCoordsForm&>(dialog);
    EXPECT_EQ(form.windowTitle().toStdString(), "Coordinate Systems of " + g.Suspension_File_Name);
    EXPECT_EQ(form.State.Slots[0].Name, "Rotation point");
    EXPECT_EQ(form.State.Slots[2].Global.Y, -g.Points[112].Y);
    EXPECT_TRUE(form.ComputePending());
    Click(form, "ComputeButton");
    EXPECT_FALSE(form.ComputePending());
    const std::string memo = form.Memo1->toPlainText().toStdString();
    EXPECT_NE(memo.find("Point 1" + RealToText10(rotation.X) + RealToText10(rotation.Y) + RealToText10(rotation.Z) +
                        "  Rotation point"),
              std::string::npos);

    // A text that is no number turns red and keeps the point; a number takes it.
    Type(form, "Point2xEdit", "ab");
    EXPECT_EQ(Child<TNumberEdit>(form, "Point2xEdit").Background(), QColor(Qt::red));
    EXPECT_EQ(form.State.Slots[1].Global.X, g.Points[12].X);
    Type(form, "Point2xEdit", "123.5");
    EXPECT_EQ(form.State.Slots[1].Global.X, 123.5);
    EXPECT_TRUE(form.ComputePending());

    // Solve lays point 1 to 2 along X with point 3 at point 1's Z, then the origin moves
    // onto point 1.
    Trigger(form, "Solve13Menu");
    Click(form, "ComputeButton");
    Trigger(form, "OriginFirstMenu");
    Click(form, "ComputeButton");
    for (const double v : {form.State.PlacedPoint[0].X, form.State.PlacedPoint[0].Y, form.State.PlacedPoint[0].Z,
                           form.State.PlacedPoint[1].Y, form.State.PlacedPoint[1].Z, form.State.PlacedPoint[2].Z})
      EXPECT_NEAR(v, 0, 1e-6);
    EXPECT_EQ(Child<TNumberEdit>(form, "RotateXYEdit").Value(), form.State.Angles.RotateXY);

    // Forward X negates only the listed X.
    const double x3 = form.State.PlacedPoint[2].X;
    Child<TRadioGroup>(form, "XaxisRadioGroup").SetItemIndex(1);
    EXPECT_TRUE(form.ComputePending());
    Click(form, "ComputeButton");
    EXPECT_EQ(form.State.PlacedPoint[2].X, x3);
    EXPECT_NE(form.Memo1->toPlainText().toStdString().find("Point 3" + RealToText10(-x3)), std::string::npos);

    // The picture follows the view presets; only the chosen one is ticked.
    EXPECT_TRUE(Child<QAction>(form, "ViewRearMenu").isChecked());
    Trigger(form, "ViewOffsetMenu");
    for (const char* other : {"ViewRearMenu", "ViewSideMenu", "ViewPlanMenu"})
      EXPECT_FALSE(Child<QAction>(form, other).isChecked()) << other;
    EXPECT_TRUE(Child<QAction>(form, "ViewOffsetMenu").isChecked());
    form.PaintBox1->PaintPicture();
    const platform::CanvasPoint p1 = form.Picture.SlotPixels[0];
    EXPECT_NE(form.PaintBox1->PixelAt(p1.x, p1.y), platform::colors::White);

    Trigger(form, "View3PointsMenu");
    EXPECT_TRUE(Child<QAction>(form, "View3PointsMenu").isChecked());
    EXPECT_EQ(form.Memo1->toPlainText().split('\n').size(), 8);
    Click(form, "DoneButton");
  });
  Run(*window, "EditCoords");
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(g.Points[97], rotation);
  EXPECT_FALSE(g.GeometryChanged);
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

// Each turn of the frame by its bar beside its edit: a bar dragged sets its turn in whole
// degrees, writes it into the edit and lists and draws the points at once; a turn typed
// moves the bar to the rounded angle, the bar's move no drag, and waits for Compute, which
// then lists what the drag listed.
TEST_F(CoordsWindowTest, ARotationBarTurnsTheFrameAtOnceAndATypedTurnMovesItsBar) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  messages->log.clear();
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoCoordsForm&>(dialog);
    const auto pixels = [&form] {
      std::vector<std::pair<int, int>> at;
      for (const platform::CanvasPoint& p : form.Picture.SlotPixels) at.emplace_back(p.x, p.y);
      return at;
    };
    Click(form, "ComputeButton");
    const QString unturned = form.Memo1->toPlainText();
    const auto unturnedPixels = pixels();
    for (const tTurn& t : kTurns) {
      SCOPED_TRACE(t.bar);
      auto& bar = Child<QScrollBar>(form, t.bar);
      auto& edit = Child<TNumberEdit>(form, t.edit);
      EXPECT_EQ(bar.minimum(), -180);
      EXPECT_EQ(bar.maximum(), 180);
      EXPECT_EQ(bar.value(), 0);

      DragTo(bar, 30);
      EXPECT_EQ(form.State.Angles.*t.turn, 30);
      EXPECT_EQ(edit.text().toStdString(), RealToTrimmedText10(30));
      EXPECT_EQ(edit.Value(), 30);
      EXPECT_FALSE(form.ComputePending());
      const QString dragged = form.Memo1->toPlainText();
      EXPECT_NE(dragged, unturned);
      EXPECT_NE(pixels(), unturnedPixels);

      // Typed, the turn moves the bar and waits for Compute.
      TypeKeys(edit, "0");
      EXPECT_EQ(bar.value(), 0);
      EXPECT_TRUE(form.ComputePending());
      EXPECT_EQ(form.Memo1->toPlainText(), dragged);
      Click(form, "ComputeButton");
      EXPECT_EQ(form.Memo1->toPlainText(), unturned);
      EXPECT_EQ(pixels(), unturnedPixels);
      TypeKeys(edit, "30");
      EXPECT_EQ(bar.value(), 30);
      Click(form, "ComputeButton");
      EXPECT_EQ(form.Memo1->toPlainText(), dragged);

      // A fraction of a degree: the bar at the nearest whole degree, the turn as typed.
      TypeKeys(edit, "-12.6");
      EXPECT_EQ(bar.value(), -13);
      EXPECT_EQ(form.State.Angles.*t.turn, -12.6);
      EXPECT_TRUE(form.ComputePending());
      TypeKeys(edit, "0");
      Click(form, "ComputeButton");
    }
    // A solved frame shows its turns on the bars too (a frame that does not start on
    // point 2 straight beside point 1).
    Type(form, "Point2xEdit", "123.5");
    Trigger(form, "Solve13Menu");
    for (const tTurn& t : kTurns)
      EXPECT_EQ(Child<QScrollBar>(form, t.bar).value(), std::lround(form.State.Angles.*t.turn)) << t.bar;
    Click(form, "DoneButton");
  });
  Run(*window, "EditCoords");
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

// A turn typed key by key beyond the half-turn its bar shows either way is refused as its
// box is left, said once with the turn's name; the turn typed before it stays, its bar with
// it. The half-turn itself is taken.
TEST_F(CoordsWindowTest, ATypedTurnBeyondItsBarsHalfTurnIsRefusedAndTheTurnBeforeItStays) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  messages->log.clear();
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoCoordsForm&>(dialog);
    const std::pair<const char*, std::string> refused[] = {{"500", " must be at most 180: 500 was not taken."},
                                                           {"-180.5", " must be at least -180: -180.5 was not taken."}};
    for (const tTurn& t : kTurns) {
      SCOPED_TRACE(t.edit);
      auto& bar = Child<QScrollBar>(form, t.bar);
      auto& edit = Child<TNumberEdit>(form, t.edit);
      testing_support::TypeKeyByKey(edit, "30");
      testing_support::LeaveWithTab(edit);
      for (const auto& [typed, why] : refused) {
        messages->log.clear();
        testing_support::TypeKeyByKey(edit, typed);
        testing_support::LeaveWithTab(edit);
        EXPECT_THAT(messages->Messages(), ::testing::ElementsAre(t.quantity + why));
        EXPECT_EQ(edit.Value(), 30);
        EXPECT_EQ(form.State.Angles.*t.turn, 30);
        EXPECT_EQ(bar.value(), 30);
      }
      messages->log.clear();
      testing_support::TypeKeyByKey(edit, "-180");
      testing_support::LeaveWithTab(edit);
      EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
      EXPECT_EQ(form.State.Angles.*t.turn, -180);
      EXPECT_EQ(bar.value(), -180);
    }
    Click(form, "DoneButton");
  });
  Run(*window, "EditCoords");
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

TEST_F(CoordsWindowTest, AnUprightChoiceShowsItsJigPointsAndATypedJigPointMovesTheCarPoint) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  messages->log.clear();
  messages->answers = {platform::Answer::Yes};
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoCoordsForm&>(dialog);
    Trigger(form, "PartsUprightRightHubStaticMenu");
    EXPECT_TRUE(form.JigPanel->isVisibleTo(&form));
    EXPECT_FALSE(form.ComputePending());
    const QColor yellow(0xFF, 0xFF, 0x00);
    for (const char* fixed : {"Jig1xEdit", "Jig1yEdit", "Jig1zEdit", "Jig2xEdit", "Jig2zEdit", "Jig3xEdit"})
      EXPECT_EQ(Child<TNumberEdit>(form, fixed).Background(), yellow) << fixed;
    EXPECT_EQ(Child<TNumberEdit>(form, "Jig2yEdit").Background(), QColor(Qt::white));
    EXPECT_NEAR(Child<TNumberEdit>(form, "Jig1xEdit").Value(), 0, 1e-6);

    const t3Dpoint before = form.State.Slots[3].Global;
    Type(form, "Jig4zEdit", QString::number(form.State.Slots[3].Jig.Z + 10, 'g', 17));
    EXPECT_TRUE(form.ComputePending());
    const t3Dpoint after = form.State.Slots[3].Global;
    EXPECT_NEAR(std::hypot(after.X - before.X, after.Y - before.Y, after.Z - before.Z), 10, 1e-9);
    EXPECT_EQ(Child<TNumberEdit>(form, "Point4xEdit").text(), QString::fromStdString(RealToText10(after.X)).trimmed());
    Click(form, "ComputeButton");
    EXPECT_NEAR(form.State.PlacedPoint[3].Z, form.State.Slots[3].Jig.Z, 1e-9);

    // The A-arm jig with major axis X, minor axis Y and slot 4 as its target fixes that
    // slot's Y.
    Type(form, "JigMajorEdit", "1");
    Type(form, "JigMinorEdit", "2");
    Child<TRadioGroup>(form, "JigRadioGroup").SetItemIndex(1);
    Click(form, "DoJigButton");
    EXPECT_EQ(Child<TNumberEdit>(form, "Jig4yEdit").Background(), yellow);
    EXPECT_EQ(Child<TNumberEdit>(form, "Jig5yEdit").Background(), QColor(Qt::white));
    const tCoordsState placed = form.State;
    Click(form, "SwapButton");
    EXPECT_EQ(form.State.Slots[1].Global.X, placed.Slots[1].Global.Y);
    Click(form, "BackButton");
    for (std::size_t k = 0; k < 6; ++k) {
      EXPECT_EQ(form.State.Slots[k].Global.X, placed.Slots[k].Global.X);
      EXPECT_EQ(form.State.Slots[k].Global.Z, placed.Slots[k].Global.Z);
    }
    Click(form, "DoneButton");
  });
  Run(*window, "EditCoords");
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(messages->Questions().size(), 1u);
  // The choice's jig check is one listing; the jig placements verified and said nothing.
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0].rfind("Static  PerformJig for Tire", 0), 0u);
}

// "&Jig" places the slots on an A-arm jig and shows the axes and angles the jig itself
// holds; View > "&Jig 3-view" draws that jig, kept from one jig run to the next, in place
// of the frame; "&Plot" shows the computed part "Coords" in the quick 3-D view; "&Help"
// its topic. Without a jig or a computation each says so once and changes nothing.
TEST_F(CoordsWindowTest, TheJigIsShownWithItsOwnAxesAndAnglesInItsViewAndTheComputedPartIsPlotted) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  std::vector<tQuick3dData> plotted;
  const Quick3dViewHook previousView = InstallQuick3dViewHook([&](const tQuick3dData& data) { plotted.push_back(data); });
  std::vector<int> topics;
  const auto previousHelp = TDialogForm::InstallHelpHandler([&](int topic) { topics.push_back(topic); });
  messages->log.clear();
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoCoordsForm&>(dialog);
    form.resize(1200, 900);
    // Neither a jig to show nor a part to plot yet.
    Trigger(form, "ViewJig3ViewMenu");
    EXPECT_FALSE(form.Jig3View());
    Click(form, "PlotButton");
    EXPECT_TRUE(plotted.empty());
    EXPECT_EQ(messages->Messages().size(), 2u);
    // The lower A-arm's pivots and ball joint, in car coordinates (the suggestion declined).
    messages->answers = {platform::Answer::No};
    Trigger(form, "PartsLowerBothMenu");
    messages->log.clear();

    // The axes left to the jig: the labels say which it chose.
    Click(form, "DoJigButton");
    ASSERT_TRUE(form.CoordsJig.Built());
    int option = -1;
    const tJigAxes axes = GetAxisSettings(form.CoordsJig.Jig(), option);
    EXPECT_GE(axes.Major, 1);
    EXPECT_EQ(Child<QLabel>(form, "JigMajorLabel").text().toStdString(), "Major " + std::to_string(axes.Major));
    EXPECT_EQ(Child<QLabel>(form, "JigMinorLabel").text().toStdString(), "Minor " + std::to_string(axes.Minor));
    EXPECT_EQ(Child<QLabel>(form, "JigOptionLabel").text().toStdString(), "Option " + std::to_string(option));
    const tJigAngles angles = GetAngles(form.CoordsJig.Jig().Part);
    const double expected[3] = {angles.Angle1, angles.Angle2, angles.Angle3};
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(Child<QLabel>(form, ("DoJigAngle" + std::to_string(i + 1) + "Label").c_str()).text().toStdString(),
                RealToText10(expected[i]));

    // The jig's own picture (its points on the jig) in place of the frame's.
    const QImage frame = form.PaintBox1->PaintPicture().copy();
    Trigger(form, "ViewJig3ViewMenu");
    EXPECT_TRUE(form.Jig3View());
    EXPECT_TRUE(Child<QAction>(form, "ViewJig3ViewMenu").isChecked());
    const QImage jig = form.PaintBox1->PaintPicture().copy();
    QImage drawn(jig.size(), jig.format());
    drawn.setDevicePixelRatio(jig.devicePixelRatio());
    drawn.fill(form.PaintBox1->palette().color(form.PaintBox1->backgroundRole()));
    {
      QPainter painter(&drawn);
      platform::PainterCanvas canvas(painter, form.PaintBox1->width(), form.PaintBox1->height(), &drawn);
      canvas.font = form.PaintBox1->CanvasFont;
      canvas.pen = form.PaintBox1->CanvasPen;
      canvas.brush = {platform::colors::White};
      canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
      DrawCoordsJig(form.CoordsJig, canvas.Width(), canvas.Height(), canvas);
    }
    EXPECT_EQ(jig, drawn);
    EXPECT_NE(jig, frame);
    platform::RecordingCanvas recorded(400, 300);
    DrawCoordsJig(form.CoordsJig, 400, 300, recorded);
    EXPECT_THAT(recorded.Texts(), testing::Contains("Chassis Jig points"));

    // The jig stays through a computation and is replaced by the next jig run.
    const tJigAarmData* kept = &form.CoordsJig.Jig();
    Click(form, "ComputeButton");
    EXPECT_TRUE(form.CoordsJig.Built());
    EXPECT_EQ(&form.CoordsJig.Jig(), kept);
    const int other = axes.Major == 1 ? 2 : 1;
    Type(form, "JigMajorEdit", QString::number(other));
    Type(form, "JigMinorEdit", "3");
    Click(form, "DoJigButton");
    EXPECT_EQ(GetAxisSettings(form.CoordsJig.Jig(), option).Major, other);
    EXPECT_EQ(Child<QLabel>(form, "JigMajorLabel").text(), QString("Major %1").arg(other));
    Trigger(form, "ViewJig3ViewMenu");
    EXPECT_FALSE(form.Jig3View());

    // The computed part in the quick view: its slots where the frame placed them.
    Click(form, "PlotButton");
    ASSERT_EQ(plotted.size(), 1u);
    const tQuickPoint& first = plotted[0].Points[0];
    EXPECT_NEAR(first.X, form.State.PlacedPoint[0].X, 1e-9);
    EXPECT_NEAR(first.Y, form.State.PlacedPoint[0].Y, 1e-9);
    EXPECT_NEAR(first.Z, form.State.PlacedPoint[0].Z, 1e-9);
    EXPECT_EQ(plotted[0].NumberLines + 1, 15);  // every pair of the six slots
    Click(form, "HelpButton");
    Click(form, "DoneButton");
  });
  Run(*window, "EditCoords");
  InstallQuick3dViewHook(previousView);
  TDialogForm::InstallHelpHandler(previousHelp);
  EXPECT_EQ(topics, std::vector<int>{635});
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

TEST_F(CoordsWindowTest, TheSolidModelIsDrawnInItsOwnViewMatchedToTheFrameAndDraggedWithTheLeftButton) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const auto fileView = g.View3D_Values;
  messages->log.clear();
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoCoordsForm&>(dialog);
    EXPECT_FALSE(form.SolidModelPanel->isVisibleTo(&form));
    EXPECT_EQ(form.ScaleEdit->text(), " 0.800");
    EXPECT_EQ(Child<QLineEdit>(form, "SMelevationEdit").text(), "  0.0");
    Trigger(form, "ViewSolidModelMenu");
    EXPECT_TRUE(form.SolidModelPanel->isVisibleTo(&form));
    EXPECT_TRUE(Child<QAction>(form, "ViewSolidModelMenu").isChecked());

    // The car is drawn inside the framed box, in the dialog's view; the file keeps its own.
    const QImage& picture = form.PaintBox2->PaintPicture();
    int drawn = 0;
    for (int y = 2; y < picture.height() - 2; ++y)
      for (int x = 2; x < picture.width() - 2; ++x) drawn += QColor(picture.pixel(x, y)) != QColor(Qt::white);
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(g.View3D_Values, fileView);
    const tPlotBox& box = *ViewPlots.Box(1);
    EXPECT_NEAR(form.SolidModelAxes.TranslationCoefficients[0], (box.RightX - box.LeftX) * 0.8 * 0.01, 1e-12);

    // A mixed fraction is a number; other text turns the edit red and changes nothing.
    Type(form, "ScaleEdit", "1 1/2");
    testing_support::Leave(form, "ScaleEdit");
    EXPECT_EQ(form.SolidModel.Scale, 1.5);
    Type(form, "ScaleEdit", "big");
    EXPECT_EQ(form.SolidModel.Scale, 1.5);
    EXPECT_EQ(form.ScaleEdit->palette().color(QPalette::Base), QColor(Qt::red));
    Type(form, "ScaleEdit", "0.8");
    EXPECT_EQ(form.SMscaleScrollBar->value(), 80);

    // The bars set the angles (elevation and spin upward) and write them into the edits.
    form.SMelevationScrollBar->setValue(-25);
    EXPECT_EQ(form.SolidModel.Angles.Elevation, 25);
    EXPECT_EQ(Child<QLineEdit>(form, "SMelevationEdit").text(), " 25.0");
    form.SMscaleScrollBar->setValue(120);
    EXPECT_EQ(form.ScaleEdit->text(), " 1.200");
    form.SMscaleScrollBar->setValue(80);
    form.SMelevationScrollBar->setValue(0);

    // Matching turns the solid model until its axes look as the local frame's do: the
    // grid to within its finest step of 0.002 degrees, the solver to its accuracy.
    Type(form, "RotateXYEdit", "12");
    Type(form, "RotateXZEdit", "-7");
    Type(form, "RotateYZEdit", "4");
    Click(form, "ComputeButton");
    Trigger(form, "ViewOffsetMenu");
    Click(form, "SMmatchButton");
    form.PaintBox1->PaintPicture();
    const auto distance = [&form] {
      return AngleMatchDistance(AxisImageAngles(form.SolidModel.Angles), form.Picture.AxisDirectionAngles);
    };
    EXPECT_LE(distance(), 0.01);
    EXPECT_TRUE(form.SMmatchEvalLabel->text().startsWith("Eval "));
    Click(form, "SMsolveButton");
    EXPECT_LE(distance(), 1e-4);
    EXPECT_TRUE(form.SMmatchSolverLabel->text().startsWith("Solve "));
    EXPECT_EQ(Child<QLineEdit>(form, "SMrotationEdit").text().toStdString(),
              FixedPointText(form.SolidModel.Angles.Rotation, 5, 1));

    // The left button drags the model with the mouse: the old centre is seen where the
    // mouse went. The right button moves nothing.
    form.PaintBox2->PaintPicture();
    const double factor = form.SolidModelAxes.TranslationCoefficients[0];
    ASSERT_GT(factor, 0);
    const t3Dpoint before = form.SolidModel.Centre;
    Drag(*form.PaintBox2, Qt::LeftButton, {100, 100}, {130, 80});
    const t3Dpoint after = form.SolidModel.Centre;
    const tRotationAngles& a = form.SolidModel.Angles;
    const tViewCoordinates seen =
        ToViewCoordinates({a.Rotation, a.Elevation, a.Spin}, {after.X, after.Y, after.Z}, before.X, before.Y, before.Z);
    EXPECT_NEAR(seen.Horizontal * factor, 30, 1e-9);
    EXPECT_NEAR(seen.Vertical * factor, 20, 1e-9);
    EXPECT_EQ(Child<QLineEdit>(form, "SMxCenterEdit").text().toStdString(), FixedPointText(after.X, 5, 1));
    Drag(*form.PaintBox2, Qt::RightButton, {100, 100}, {160, 40});
    EXPECT_EQ(form.SolidModel.Centre.X, after.X);
    EXPECT_EQ(form.SolidModel.Centre.Z, after.Z);

    // The Motion items ask before they turn the model; the buttons turn it at once.
    messages->answers = {platform::Answer::No, platform::Answer::Yes};
    const tRotationAngles kept = form.SolidModel.Angles;
    Trigger(form, "MotionUpMenu");
    EXPECT_EQ(form.SolidModel.Angles.Elevation, kept.Elevation);
    Trigger(form, "MotionUpMenu");
    EXPECT_NE(form.SolidModel.Angles.Elevation, kept.Elevation);
    EXPECT_EQ(Child<QLineEdit>(form, "SMelevationEdit").text().toStdString(),
              FixedPointText(form.SolidModel.Angles.Elevation, 5, 1));
    const double rotation = form.SolidModel.Angles.Rotation;
    Click(form, "SMleftButton");
    EXPECT_NE(form.SolidModel.Angles.Rotation, rotation);
    // Under the new controls a bar turns the view as seen, also without asking.
    Trigger(form, "ViewNewControlsMenu");
    const double turned = form.SolidModel.Angles.Rotation;
    form.SMrotationScrollBar->setValue(form.SMrotationScrollBar->value() + 10);
    EXPECT_NE(form.SolidModel.Angles.Rotation, turned);
    EXPECT_EQ(form.SMrotationScrollBar->value(), std::lround(form.SolidModel.Angles.Rotation));

    // Each report is one listing.
    Trigger(form, "ViewShowAnglesMenu");
    Trigger(form, "ViewVerifyDerivativesMenu");
    Trigger(form, "MotionDebugMenu");
    Trigger(form, "ViewSolidModelMenu");
    EXPECT_FALSE(form.SolidModelPanel->isVisibleTo(&form));
    Click(form, "DoneButton");
  });
  Run(*window, "EditCoords");
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(g.View3D_Values, fileView);
  EXPECT_FALSE(g.GeometryChanged);
  EXPECT_EQ(messages->Questions().size(), 2u);
  ASSERT_EQ(messages->Messages().size(), 3u);
  EXPECT_EQ(messages->Messages()[0].rfind("View: Show Angles\nMmatch Coords: Dist", 0), 0u);
  EXPECT_EQ(messages->Messages()[1].rfind("Verify the Perpendicular Point\n", 0), 0u);
  EXPECT_EQ(messages->Messages()[2].rfind("Debug Motion solution\n", 0), 0u);
}

// Every view of the View menu, given to the solid model through its angle edits, turns by
// each of the model's turn buttons, the side view among them: the picture turns ten
// degrees about the button's screen axis, and nothing is said.
TEST_F(CoordsWindowTest, EveryViewOfTheViewMenuTurnsTheSolidModelByEachTurnButton) {
  constexpr double kDegrees = 180.0 / M_PI;
  // The screen axis a button turns about (0 depth, 1 horizontal, 2 vertical) and its turn,
  // positive from the next axis toward the one after it.
  const struct {
    const char* name;
    int axis;
    double degrees;
  } buttons[] = {{"SMleftButton", 2, 10}, {"SMrightButton", 2, -10},  {"SMupButton", 1, -10},
                 {"SMdownButton", 1, 10}, {"SMcounterButton", 0, 10}, {"SMclockwiseButton", 0, -10}};
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  messages->log.clear();
  int turns = 0;
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoCoordsForm&>(dialog);
    Trigger(form, "ViewSolidModelMenu");
    const auto seen = [](const t3Dpoint& d, const tRotationAngles& a) {
      const t3Dpoint p = ViewRotatePoint(d, {}, a);
      return std::array<double, 3>{p.X, p.Y, p.Z};
    };
    for (const tCoordsViewPreset& preset : kCoordsViewPresets)
      for (const auto& button : buttons) {
        const std::string what = std::string(preset.MenuName) + " " + button.name;
        Trigger(form, preset.MenuName);
        const tViewAngles& v = preset.Angles;
        Type(form, "SMelevationEdit", QString::number(v.Elevation));
        Type(form, "SMrotationEdit", QString::number(v.Rotation));
        Type(form, "SMspinEdit", QString::number(v.Spin));
        const tRotationAngles before = form.SolidModel.Angles;
        ASSERT_EQ(before.Rotation, v.Rotation) << what;
        Click(form, button.name);
        const tRotationAngles after = form.SolidModel.Angles;
        for (const t3Dpoint& d : {t3Dpoint{1, 0, 0}, t3Dpoint{0, 1, 0}, t3Dpoint{0, 0, 1}, t3Dpoint{0.3, -0.5, 0.8}}) {
          const std::array<double, 3> b = seen(d, before), a = seen(d, after);
          const std::size_t k = static_cast<std::size_t>(button.axis), u = (k + 1) % 3, w = (k + 2) % 3;
          EXPECT_NEAR(a[k], b[k], 1e-6) << what;
          if (std::hypot(b[u], b[w]) < 0.1) continue;
          const double turned = std::remainder((std::atan2(a[w], a[u]) - std::atan2(b[w], b[u])) * kDegrees, 360.0);
          EXPECT_NEAR(turned, button.degrees, 1e-5) << what;
        }
        ++turns;
      }
    Click(form, "DoneButton");
  });
  Run(*window, "EditCoords");
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(turns, 4 * 6);
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

// The numbers of a listing line after its label, which ends where the first number begins.
std::vector<double> NumbersAfter(const std::string& line, std::size_t labelLength) {
  std::istringstream in(line.substr(labelLength));
  std::vector<double> numbers;
  for (double value = 0.0; in >> value;) numbers.push_back(value);
  return numbers;
}

TEST_F(CoordsWindowTest, TheSolidModelsDerivativesAgreeWithTheCarModelsOwnInOneListing) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  messages->log.clear();
  std::array<double, 9> coefficients{}, inverse{};
  t3Dpoint perp;
  double factor = 0.0;
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoCoordsForm&>(dialog);
    EXPECT_FALSE(Child<QAction>(form, "ViewCompareDerivativesMenu").isEnabled());
    Trigger(form, "ViewSolidModelMenu");
    EXPECT_TRUE(Child<QAction>(form, "ViewCompareDerivativesMenu").isEnabled());
    form.SMelevationScrollBar->setValue(-25);
    form.SMrotationScrollBar->setValue(35);
    form.SMspinAngleScrollBar->setValue(-10);
    form.PaintBox2->PaintPicture();
    coefficients = form.SolidModelAxes.ViewCoefficients;
    std::copy_n(form.SolidModelAxes.TranslationCoefficients.begin() + 1, 9, inverse.begin());
    perp = form.SolidModelAxes.AxisPoints[1];
    factor = form.SolidModelAxes.TranslationCoefficients[0];
    Trigger(form, "ViewCompareDerivativesMenu");
    Click(form, "DoneButton");
  });
  Run(*window, "EditCoords");
  ASSERT_EQ(messages->Messages().size(), 1u);
  std::vector<std::string> lines;
  std::istringstream text(messages->Messages()[0]);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 47u);

  // Each derivative and each entry of the inverse: the dialog's beside the car model's.
  const auto expectPair = [&lines](std::size_t at, const std::string& label, double dialogs) {
    SCOPED_TRACE(label);
    ASSERT_EQ(lines[at].rfind(label, 0), 0u);
    const std::vector<double> pair = NumbersAfter(lines[at], label.size());
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_NEAR(pair[0], dialogs, 0.0005);
    EXPECT_NEAR(pair[1], pair[0], 0.0015);
  };
  const char* axes[3] = {"X", "Y", "Z"};
  for (std::size_t c = 0; c < 3; ++c) {
    const std::size_t at = 5 * c;
    const std::string n = std::string(axes[c]) + "axis";
    EXPECT_EQ(lines[at], std::string("Verify O_3body Derivatives: ") + axes[c] + "-axis");
    expectPair(at + 1, "dDepth" + n, coefficients[3 * c]);
    expectPair(at + 2, "dHoriz" + n, coefficients[3 * c + 1]);
    expectPair(at + 3, "dVert" + n + " ", coefficients[3 * c + 2]);
    EXPECT_EQ(lines[at + 4], "");
    const std::size_t back = 15 + 5 * c;
    const std::string d = std::string("d") + axes[c];
    EXPECT_EQ(lines[back], std::string("Verify O_3body Inverse: ") + axes[c] + "-axis");
    expectPair(back + 1, d + "depth", inverse[3 * c]);
    expectPair(back + 2, d + "horiz", inverse[3 * c + 1]);
    expectPair(back + 3, d + "vert ", inverse[3 * c + 2]);
  }
  // P is 100 along the model's depth direction.
  EXPECT_EQ(lines[30], "Verify O_3body Inverse: PerpPoint");
  const std::vector<double> depth = NumbersAfter(lines[31], 9), p = NumbersAfter(lines[32], 9);
  ASSERT_EQ(depth.size(), 3u);
  ASSERT_EQ(p.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(p[k], 100 * depth[k], 0.2);
  EXPECT_NEAR(p[0], perp.X, 0.0005);
  EXPECT_EQ(lines[36], "BEGIN GetPixelView then GetXYZfromPixels  **********");
  // P to the screen and back, in pixels and in lengths, gives P again; the pixels are the
  // lengths times the drawing's scale.
  const std::size_t passes[2] = {38, 43};
  EXPECT_EQ(lines[passes[0]], "Verify O_3body Inverse: PerpPoint using Scale");
  EXPECT_EQ(lines[passes[1]], "Verify O_3body Inverse: PerpPoint WITHOUT Scale");
  std::array<std::vector<double>, 2> seen;
  for (std::size_t k = 0; k < 2; ++k) {
    const std::size_t at = passes[k];
    EXPECT_EQ(NumbersAfter(lines[at + 1], 10), p);
    seen[k] = NumbersAfter(lines[at + 2], 10);
    const std::vector<double> back = NumbersAfter(lines[at + 3], 10);
    ASSERT_EQ(back.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(back[i], p[i], 0.0015);
  }
  ASSERT_EQ(seen[1].size(), 3u);
  EXPECT_NEAR(std::hypot(seen[1][0], seen[1][1], seen[1][2]), 100, 0.01);
  ASSERT_GT(factor, 0);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(seen[0][i], seen[1][i] * factor, 0.001 + 0.0005 * factor);
}

TEST_F(CoordsWindowTest, TheDialogOpensWhereItWasLeftAndAPlaceOffEveryScreenIsCentred) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  QRect left, reopened, centred;
  QRect screen;
  const auto open = [this, &window](const std::function<void(QDialog&)>& act) {
    ScopedFormScript script([&act](QDialog& dialog) {
      act(dialog);
      Click(dialog, "DoneButton");
    });
    Run(*window, "EditCoords");
    ASSERT_EQ(script.Shown().size(), 1u);
  };
  open([&](QDialog& dialog) {
    dialog.setGeometry(30, 40, dialog.width() + 60, dialog.height() + 40);
    left = dialog.geometry();
  });
  // The place is the one the analysis dialogs share.
  EXPECT_NE(SharedAnalysisState().find("FormSize=30,40,"), std::string::npos);
  open([&](QDialog& dialog) { reopened = dialog.geometry(); });
  EXPECT_EQ(reopened, left);

  SharedAnalysisState() =
      "State=NORMAL|FormSize=100000,100000," + std::to_string(left.width()) + "," + std::to_string(left.height());
  open([&](QDialog& dialog) {
    centred = dialog.geometry();
    screen = dialog.screen()->geometry();
  });
  EXPECT_EQ(centred.size(), left.size());
  EXPECT_EQ(centred.topLeft(), QPoint(std::max(0, (screen.width() - left.width()) / 2),
                                      std::max(0, (screen.height() - left.height() - 40) / 2)));
}

}  // namespace
