// The point-motion window as a user drives it: the scales and centres it refuses and
// keeps, the side that brings the other corner's defaults, the groups it will not show,
// the P ratio, and that nothing reaches the file.

#include <gmock/gmock.h>

#include "analyses/parts/forms/parts_forms_install.h"
#include "analyses/parts/forms/point_motion_form.h"
#include "core/formatting.h"
#include "suspension/solved_values.h"
#include "tests/analyses/parts/parts_fixture.h"
#include "tests/analyses/parts/parts_form_driver.h"

using namespace parts_testing;
using namespace testing_support;

namespace {

// Drives the spring-motion window on a solved test car and checks the model behind it, the edits
// and the painted pictures. DriveMotion installs the forms, hands the car's record to a request,
// runs the test's script on the open window, compares the request's points with the car's and
// removes the forms again. The car must therefore be solved and its flags set before the call.
// What the window says collects in the car's script, which the tests read during or after the
// drive.
void DriveMotion(tSolvedTestCar& car, const std::function<void(TGeoSpringMotionForm&)>& script) {
  InstallPartsForms();
  tAnalysisRequest request;
  request.Record = car.g();
  Drive<TGeoSpringMotionForm>(request, "TGeoSpringMotionForm", script);
  EXPECT_EQ(request.Record.Points, car.g().Points);
  RemovePartsForms();
}

}  // namespace

TEST(PointMotionForm, ScalesRefuseNothingAndStepBackToWhereTheyWere) {
  tSolvedTestCar car;
  SolveAt(car, 1.0, 1.0);
  DriveMotion(car, [&](TGeoSpringMotionForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Spring Motion Analysis of " + car.g().Suspension_File_Name);
    EXPECT_EQ(form.ThreeViewScaleEdit->text().toStdString(), RealToText7(100.0));
    EXPECT_EQ(form.MagnifyScaleEdit->text().toStdString(), RealToText7(300.0));
    const QImage before = form.RearViewPaintBox->PaintPicture();
    // Zero, a negative and a non-number fail alike: the edit turns red while the model keeps the
    // last good scale, 100.
    for (const char* bad : {"0", "-1", "x"}) {
      TypeInto(*form.ThreeViewScaleEdit, bad);
      EXPECT_EQ(form.ThreeViewScaleEdit->Background(), QColor(255, 0, 0)) << bad;
      EXPECT_EQ(form.Motion().ThreeView.Scale, 100.0) << bad;
    }
    TypeInto(*form.MagnifyXEdit, "abc");
    EXPECT_EQ(form.MagnifyXEdit->Background(), QColor(255, 0, 0));
    EXPECT_EQ(form.RearViewPaintBox->PaintPicture(), before);
    TypeInto(*form.ThreeViewScaleEdit, "150");
    EXPECT_EQ(form.Motion().ThreeView.Scale, 150.0);
    EXPECT_EQ(form.ThreeViewScaleEdit->Background(), QColor(255, 255, 255));
    EXPECT_NE(form.RearViewPaintBox->PaintPicture(), before);
    // Up multiplies the scale by 1.5 and down divides it again: 150 goes to 225 and back, 300 to
    // 450 and back. The 150 is what was typed above, so that entry must come first.
    for (TUpDown* upDown : {form.ThreeViewScaleUpDown, form.MagnifyScaleUpDown}) {
      const double scale = upDown == form.MagnifyScaleUpDown ? 300.0 : 150.0;
      emit upDown->Click(true);
      const double up = upDown == form.MagnifyScaleUpDown ? form.Motion().Magnifier.Scale : form.Motion().ThreeView.Scale;
      EXPECT_DOUBLE_EQ(up, scale * 1.5);
      emit upDown->Click(false);
      const double back = upDown == form.MagnifyScaleUpDown ? form.Motion().Magnifier.Scale : form.Motion().ThreeView.Scale;
      EXPECT_DOUBLE_EQ(back, scale);
    }
    EXPECT_EQ(form.MagnifyScaleEdit->text().toStdString(), RealToText7(form.Motion().Magnifier.Scale));
  });
  // Three bad scales and one bad centre make the four; the valid 150 and the steps add none.
  EXPECT_EQ(car.script->Messages().size(), 4u);  // each refused entry says why once
}

TEST(PointMotionForm, TheSideBringsTheOtherCornersDefaultsAndTheWorld) {
  tSolvedTestCar car;
  SolveAt(car, 1.0, 1.0);
  // The expected left corner comes from the model alone, with no window. RightSide has to be set
  // before PrepareMotionPoints, which picks the corner's points by it.
  point_motion::tPointMotion left;
  left.Activate(car.g());
  left.RightSide = false;
  left.PrepareMotionPoints(car.g(), true);
  DriveMotion(car, [&](TGeoSpringMotionForm& form) {
    // Perspective, centre, magnifier scale and the arm's flag are all moved off their defaults
    // first; otherwise the checks after the side change would pass even if nothing was reset.
    form.ThreeViewPerspectiveRadioGroup->SetItemIndex(1);
    EXPECT_TRUE(form.Motion().ChassisPerspective);
    TypeInto(*form.ThreeViewXEdit, "12");
    TypeInto(*form.MagnifyScaleEdit, "50");
    Click(form, "DrawUpperCheckBox");
    EXPECT_FALSE(form.Motion().Draw.UpperArm);
    form.SideGroup->SetItemIndex(1);
    EXPECT_FALSE(form.Motion().RightSide);
    EXPECT_FALSE(form.Motion().ChassisPerspective);
    EXPECT_EQ(form.ThreeViewPerspectiveRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(form.Motion().ThreeView.X, left.ThreeView.X);
    EXPECT_EQ(form.Motion().Magnifier.Scale, 300.0);
    EXPECT_LT(form.Motion().Magnifier.Y, 0.0);
    EXPECT_EQ(form.ThreeViewXEdit->text().toStdString(), RealToText7(left.ThreeView.X));
    // The arm's flag came back with the new corner, and so did its box.
    EXPECT_TRUE(form.Motion().Draw.UpperArm);
    EXPECT_TRUE(form.DrawUpperCheckBox->isChecked());
    // The P ratio and the magnified view.
    form.PratioScrollBar->setValue(-100);
    // The bar counts hundredths: -100 is a ratio of -1, which puts a point as far on the other
    // side of its static place as the solver moved it.
    EXPECT_EQ(form.Motion().Pratio, -1.0);
    EXPECT_EQ(form.PratioLabel->text().toStdString(), "P ratio is" + RealToText10(-1.0));
    // Taken after the ratio has changed, so the difference below comes from the choice of
    // magnified view alone.
    const QImage plan = form.DataViewPaintBox->PaintPicture();
    form.MagnifyRadioGroup->SetItemIndex(2);
    EXPECT_EQ(form.Motion().MagnifiedView, 2);
    EXPECT_NE(form.DataViewPaintBox->PaintPicture(), plan);
  });
}

TEST(PointMotionForm, ACornerThatDidNotCloseMovesNothingAndIsSaidOnce) {
  // At steer 5 the test car's left tie rod cannot reach: its left corner stays open.
  tSolvedTestCar car;
  car.Compute(0.0, 0.0, 0.0, 5.0);
  const tSolvedPosition solved(car.g());
  // These stop the test if the car no longer gives one closed and one open corner, since the
  // checks below rest on that contrast.
  ASSERT_TRUE(solved.Closed(true));
  ASSERT_FALSE(solved.Closed(false));
  // Drops whatever the solve itself logged, so that the final list holds the window's lines only.
  car.script->log.clear();
  DriveMotion(car, [&](TGeoSpringMotionForm& form) {
    EXPECT_TRUE(form.Motion().Moved);
    EXPECT_TRUE(car.script->Messages().empty());
    // Each movement is drawn in fuchsia from the static point.
    const auto moves = [](const QImage& image) {
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (image.pixelColor(x, y) == QColor(255, 0, 255)) return true;
      return false;
    };
    EXPECT_TRUE(moves(form.RearViewPaintBox->PaintPicture()));
    form.SideGroup->SetItemIndex(1);
    const point_motion::tPointMotion& m = form.Motion();
    EXPECT_FALSE(m.Moved);
    // With the corner open the solved and moved points stay on the static ones, so a movement has
    // no length and no ratio can stretch it.
    for (int i = 0; i < point_motion::kCount; ++i) {
      EXPECT_EQ(m.SolvedPoints[i].Z, m.StaticPoints[i].Z) << point_motion::kNumbers[i];
      EXPECT_EQ(m.MovedPoints[i].Y, m.StaticPoints[i].Y) << point_motion::kNumbers[i];
    }
    // Scaling what did not move says nothing more.
    form.PratioScrollBar->setValue(-100);
    EXPECT_FALSE(moves(form.RearViewPaintBox->PaintPicture()));
  });
  // One line for the whole session: the side change brings it, and the later ratio change must not
  // repeat it.
  EXPECT_THAT(car.script->Messages(), ::testing::ElementsAre(solved.NotClosedLine(false)));
}

TEST(PointMotionForm, RefusesSpringsAndShocksTheSuspensionLacks) {
  tSolvedTestCar car;
  SolveAt(car, 1.0);
  car.g().Want_Spring = car.g().Want_Shock = false;
  DriveMotion(car, [&](TGeoSpringMotionForm& form) {
    EXPECT_FALSE(form.DrawDataPotenCheckBox->isEnabled());
    EXPECT_EQ(form.DrawDataPotenCheckBox->toolTip().toStdString(), "Not available in this version");
    const std::size_t before = car.script->Messages().size();
    Click(form, "DrawSpringCheckBox");
    Click(form, "DrawShockCheckBox");
    const std::vector<std::string> said = car.script->Messages();
    // Parentheses matter here: they build a vector of strings from the iterator range, where
    // braces would deduce a vector of two iterators.
    EXPECT_THAT(std::vector(said.begin() + static_cast<std::ptrdiff_t>(before), said.end()),
                testing::ElementsAre("This suspension does NOT have springs.", "This suspension does NOT have shocks."));
    EXPECT_FALSE(form.DrawSpringCheckBox->isChecked());
    EXPECT_FALSE(form.DrawShockCheckBox->isChecked());
    EXPECT_FALSE(form.Motion().Draw.Springs);
    Click(form, "HelpButton");
    EXPECT_EQ(car.script->Messages().back(), "Help: NYI");
    EXPECT_EQ(form.size(), QSize(640, 480));
    // At this size both views must still have height, end left of the Done button and begin below
    // the magnifier panel.
    for (QWidget* box : {static_cast<QWidget*>(form.PlanViewPaintBox), static_cast<QWidget*>(form.SideViewPaintBox)}) {
      EXPECT_GT(box->height(), 0);
      EXPECT_LE(box->geometry().right(), form.DoneButton->geometry().left());
      EXPECT_GE(box->y(), form.MagnifyPanel->geometry().bottom());
    }
  });
}
