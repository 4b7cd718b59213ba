// The bending bar: a bar end held by a link of its design length, the bent bar's ends at
// the half span from its centre, the deflection as the centre's distance from the line of
// the held ends, on hand-made points; and the dialog on the push-rod test car whose data
// pots ride on its bell cranks.

#include <gtest/gtest.h>

#include <cmath>

#include "analyses/bars/bending_bar.h"
#include "analyses/bars/forms/bars_forms_install.h"
#include "analyses/bars/forms/bending_bar_form.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace bars;
using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

struct tLink {
  t3Dpoint Crank, Bar;
};

// A record whose data pots stand at the design links and are solved at the given ones
// (true coordinates; the record keeps the left design points mirrored).
TSuspensionGeometryRecord BendingRecord(tLink right, tLink left, tLink solvedRight, tLink solvedLeft) {
  TSuspensionGeometryRecord g = report_testing::ModelRecord("bend.gem");
  auto set = [](tGeoPoint& p, const t3Dpoint& v, double ySign) { p = {v.X, ySign * v.Y, v.Z}; };
  set(g.Points[64], right.Crank, 1), set(g.Points[63], right.Bar, 1);
  set(g.Points[164], left.Crank, -1), set(g.Points[163], left.Bar, -1);
  set(g.CurrentPoints[64], solvedRight.Crank, 1), set(g.CurrentPoints[63], solvedRight.Bar, 1);
  set(g.CurrentPoints[164], solvedLeft.Crank, 1), set(g.CurrentPoints[163], solvedLeft.Bar, 1);
  return g;
}

void ExpectPoint(const t3Dpoint& p, double x, double y, double z, double within = 1e-12) {
  EXPECT_NEAR(p.X, x, within);
  EXPECT_NEAR(p.Y, y, within);
  EXPECT_NEAR(p.Z, z, within);
}

const tLink kRight{{1, 10, 0}, {1, 10, 5}}, kLeft{{1, -10, 0}, {1, -10, 5}};

}  // namespace

TEST(BendingBar, AtItsDesignPlaceTheBarIsStraightAndSpansItsDesign) {
  const tBendingBar bar = AnalyseBendingBar(BendingRecord(kRight, kLeft, kRight, kLeft));
  ASSERT_TRUE(bar.Drawable);
  EXPECT_EQ(bar.Left.StaticBar.Y, -10.0) << "left design points at their true places";
  for (const tBendingSide* s : {&bar.Right, &bar.Left}) {
    EXPECT_EQ(s->Difference, 0.0);
    ExpectPoint(s->P, s->DynamicBar.X, s->DynamicBar.Y, s->DynamicBar.Z);
    ExpectPoint(s->Q, s->DynamicBar.X, s->DynamicBar.Y, s->DynamicBar.Z);
  }
  EXPECT_NEAR(bar.Deflection, 0.0, 1e-12);
  for (const double length : {bar.BarLength, bar.VerifyLength, bar.VerifySum}) EXPECT_NEAR(length, 20.0, 1e-12);
}

TEST(BendingBar, LinksOfDesignLengthHoldTheEndsAndTheCentreShowsTheBend) {
  // Solved: each crank stays, each bar end rises (8 right, 6 left): links of length 5
  // hold the ends at Z = 5, the centre M of the solved ends is (1, 0, 7).
  const tBendingBar bar =
      AnalyseBendingBar(BendingRecord(kRight, kLeft, {{1, 10, 0}, {1, 10, 8}}, {{1, -10, 0}, {1, -10, 6}}));
  ASSERT_TRUE(bar.Drawable);
  EXPECT_NEAR(bar.Right.Difference, 3.0, 1e-12);
  EXPECT_NEAR(bar.Left.Difference, 1.0, 1e-12);
  ExpectPoint(bar.M, 1, 0, 7);
  ExpectPoint(bar.Right.P, 1, 10, 5);
  ExpectPoint(bar.Left.P, 1, -10, 5);
  // Q: the half span 10 from M towards P, (0, ±10, -2) / sqrt(104).
  const double k = 10.0 / std::sqrt(104.0);
  ExpectPoint(bar.Right.Q, 1, 10 * k, 7 - 2 * k);
  ExpectPoint(bar.Left.Q, 1, -10 * k, 7 - 2 * k);
  EXPECT_NEAR(bar.Deflection, 2.0, 1e-12);
  EXPECT_NEAR(bar.BarLength, std::sqrt(404.0), 1e-12);
  EXPECT_NEAR(bar.VerifyLength, 20.0, 1e-12);
  EXPECT_NEAR(bar.VerifySum, 20.0, 1e-12);

  // The rear view: the bent bar in blue, width 3, ten pieces a half, and the three texts.
  tDrawingUnit unit;
  unit.Init(false);
  platform::RecordingCanvas canvas(400, 300);
  DrawBendingRearView(bar, 100, unit, canvas);
  int blue = 0;
  for (const std::string& call : canvas.CallsOf("LineTo")) blue += call.find("pen=0,0,255/3") != std::string::npos;
  EXPECT_EQ(blue, 20);
  const auto texts = canvas.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Deflection " + RealToText10(2.0)), texts.end());
}

TEST(BendingBar, ALinkWithoutLengthOrACentreOnAHeldEndIsSaidAndNotDrawn) {
  struct {
    const char* name;
    tLink right, left;
    const char* says;
  } cases[] = {
      {"right link of no length", {{1, 10, 0}, {1, 10, 0}}, kLeft, "right link"},
      // The right link holds its end at (0, 0, 0), the middle of the solved ends.
      {"centre on the held end", {{0, 0, -5}, {0, 0, 10}}, {{0, -10, 0}, {0, 0, -10}}, "right link end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tBendingBar bar = AnalyseBendingBar(BendingRecord(kRight, kLeft, c.right, c.left));
    EXPECT_FALSE(bar.Drawable);
    EXPECT_NE(bar.Problem.find(c.says), std::string::npos) << bar.Problem;
    tDrawingUnit unit;
    unit.Init(false);
    platform::RecordingCanvas canvas(400, 300);
    DrawBendingRearView(bar, 100, unit, canvas);
    DrawBendingPlanView(bar, 100, unit, canvas);
    EXPECT_TRUE(canvas.calls.empty());
  }
}

namespace {

// The push-rod test car with a data pot on each bell crank, solved in roll: the pot's
// lower end turns with the crank, its upper end stays on the chassis.
tAnalysisRequest PushRodWithPots() {
  report_testing::tSolvedTestCar car("pushrod_front.gem");
  auto& g = car.g();
  g.Want_Data_Pot = true;
  g.Attach_Poten = 4;
  g.Points[64] = g.Points[164] = {-2.0, 8.0, 19.3};
  g.Points[63] = g.Points[163] = {-2.0, 4.0, 25.0};
  car.Compute(0.0, 0.0, 1.5);
  tAnalysisRequest request;
  request.Record = g;
  return request;
}

}  // namespace

TEST(BendingBarForm, ShowsBothSidesDrawsBothViewsAndLaysThemOutByWidth) {
  const tAnalysisRequest request = PushRodWithPots();
  ASSERT_GT(std::fabs(request.Record.CurrentPoints[64].Z - request.Record.Points[64].Z), 0.01)
      << "the crank turned in roll";
  InstallBarForms();
  platform::ScopedScriptedMessages said;
  bool ran = false;
  ScopedFormScript forms([&](QDialog& dialog) {
    ran = true;
    auto& form = dynamic_cast<TGeoBendingBarForm&>(dialog);
    EXPECT_EQ(form.windowTitle(), "Bending Bar Analysis of " + QString::fromStdString(request.Record.Suspension_File_Name));
    EXPECT_TRUE(said->Messages().empty());
    EXPECT_TRUE(form.Bar().Drawable);
    EXPECT_EQ(Child<QLabel>(form, "RightStaticCrankLabel").text().toStdString(),
              VectorToText10(t3Dpoint{-2.0, 8.0, 19.3, 0}));
    EXPECT_EQ(Child<QLabel>(form, "LeftStaticCrankLabel").text().toStdString(),
              VectorToText10(t3Dpoint{-2.0, -8.0, 19.3, 0}));
    EXPECT_EQ(form.RightDeltaLabel->text().toStdString(), RealToText10(form.Bar().Right.Difference));

    form.resize(923, 700);
    EXPECT_EQ(form.LeftDataPanel->pos(), QPoint(8, 8));
    EXPECT_EQ(form.RightDataPanel->pos(), QPoint(417, 8));
    EXPECT_EQ(form.RearViewPaintBox->y(), 184);
    form.resize(800, 700);
    EXPECT_EQ(form.RightDataPanel->pos(), QPoint(8, 8));
    EXPECT_EQ(form.LeftDataPanel->pos(), QPoint(8, 184));
    EXPECT_EQ(form.PlanViewPaintBox->y(), 368);
    EXPECT_FALSE(form.RearViewPaintBox->geometry().intersects(form.PlanViewPaintBox->geometry()));

    const QImage before = form.RearViewPaintBox->PaintPicture().copy();
    Type(form, "MultipleEdit", "abc");
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.Multiple(), 100.0);
    EXPECT_EQ(form.RearViewPaintBox->PaintPicture(), before) << "the views as they were";
    Type(form, "MultipleEdit", "50");
    EXPECT_EQ(form.Multiple(), 50.0);
    EXPECT_NE(form.RearViewPaintBox->PaintPicture(), before);
    EXPECT_TRUE(said->Messages().empty()) << "no box from a paint";
    Click(form, "DoneButton");
  });
  auto copy = request;
  ASSERT_TRUE(ShowAnalysisDialog("TGeoBendingBarForm", copy));
  EXPECT_TRUE(ran);
}
