// The coordinate-systems dialog as a user drives it from Edit > "&Coordinate systems":
// points typed and computed into the local frame, a frame solved from the Solve menu, a
// part chosen with its suggestion, jig coordinates typed, and the file never touched.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <QAction>
#include <QPlainTextEdit>

#include "core/formatting.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "mainwindow/jig_tools/forms/geo_coords_form.h"
#include "mainwindow/jig_tools/forms/jig_tools_forms_install.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace testing_support;

namespace {

void Trigger(QObject& form, const char* item) { Child<QAction>(form, item).trigger(); }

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

}  // namespace
