// Measuring the solved double A-arm car on its own solid model: every view picks back
// the model point it paints at a pixel, the origin offsets its columns, the third
// coordinate of a view is "Not Avail", the rectangle becomes the view, the nearest point
// is the lowest of equals, and without a solid model the picture says so once and picks
// nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <QImage>
#include <QPainter>

#include "geometry/display_options.h"
#include "platform/qt/painter_canvas.h"
#include "suspension/solver_hooks.h"
#include "tables/reports/origin_report.h"
#include "tables/reports/report_reading.h"
#include "tests/tables/reports/report_fixtures.h"
#include "views/solid_model_install.h"
#include "views/surface_store.h"

using report_testing::Numbers;
using report_testing::tSolvedTestCar;
using ::testing::Each;
using ::testing::ElementsAre;

namespace {

constexpr int kWidth = 600, kHeight = 400;

class OriginReport : public ::testing::Test {
protected:
  void SetUp() override {
    kept = InstallSolidModelHooks({});
    InstallSolidModel();
    DisplayOptions.GeoDisplayOptions.SkPrime = 1;
    car = std::make_unique<tSolvedTestCar>();
    car->Compute(1.0, 1.0);
    report.Activate(car->g());
  }
  void TearDown() override {
    car.reset();
    InstallSolidModelHooks(kept);
  }

  // The pixel where the painted view puts a model point, as the solid model maps it.
  tPickPixel PixelOf(const t3Dpoint& p) const {
    tSolidView view;
    view.Centre = report.Centre;
    view.Angles.Elevation = kOriginViews[static_cast<std::size_t>(report.View())].Elevation;
    view.Angles.Rotation = kOriginViews[static_cast<std::size_t>(report.View())].Rotation;
    const t3Dpoint v = t3DsurfaceDraw::RotateToView(p, view);
    const double f = kWidth * report.Scale * 0.01;
    return {static_cast<int>(std::lround(kWidth / 2 + f * v.Y)), static_cast<int>(std::lround(kHeight / 2 - f * v.Z))};
  }
  double Value(const tOriginRow& row, int k) { return Numbers(row.Values[static_cast<std::size_t>(k)])[0]; }

  tSolidModelHooks kept;
  std::unique_ptr<tSolvedTestCar> car;
  tOriginReport report;
};

TEST_F(OriginReport, EveryViewPicksBackThePointItPaintsAtAPixel) {
  ASSERT_TRUE(report.MembersMade());
  EXPECT_GT(report.MemberPanels(), 100);
  // The right upper ball joint and the right hub centre as the last computation placed them.
  const t3Dpoint E = SolvedPoint(car->g(), 5), H = SolvedPoint(car->g(), 10);
  for (int view = 0; view < 6; ++view) {
    SCOPED_TRACE(kOriginViews[static_cast<std::size_t>(view)].Name);
    report.SetView(view);
    report.MeasurePickedPoints(PixelOf(E), PixelOf(H), kWidth, kHeight);
    const double pixel = 1.0 / (kWidth * report.Scale * 0.01);
    int missing = 0;
    for (int k = 0; k < 3; ++k) {
      if (report.StartRow.Values[static_cast<std::size_t>(k)] == kNotAvail) {
        ++missing;
        continue;
      }
      const double e = k == 0 ? E.X : k == 1 ? E.Y : E.Z, h = k == 0 ? H.X : k == 1 ? H.Y : H.Z;
      EXPECT_NEAR(Value(report.StartRow, k), e, pixel) << k;
      EXPECT_NEAR(Value(report.FinishRow, k), h, pixel) << k;
    }
    EXPECT_EQ(missing, 1);
  }
  EXPECT_TRUE(car->script->Messages().empty());
}

TEST_F(OriginReport, ARearViewDragMeasuresYAndZAndOffsetsThemByTheOrigin) {
  report.Origin = {10.0, 0.0, 0.0, 0};
  report.MeasurePickedPoints({200, 100}, {400, 300}, kWidth, kHeight);
  for (const tOriginRow* row : {&report.StartRow, &report.FinishRow}) {
    EXPECT_EQ(row->Values[0], kNotAvail);
    EXPECT_EQ(row->Values[3], kNotAvail);
    EXPECT_DOUBLE_EQ(Value(*row, 4), Value(*row, 1));  // Y offset by 0
  }
  // The distance in the Y-Z plane: 200 by 200 pixels.
  const double f = kWidth * report.Scale * 0.01;
  EXPECT_NEAR(Numbers(report.Distance)[0], std::hypot(200.0, 200.0) / f, 1e-3);
  // The closest point's whole row, X 10 more in the origin's columns.
  EXPECT_NEAR(Value(report.ClosestRow, 3), Value(report.ClosestRow, 0) + 10.0, 1e-3);
  EXPECT_EQ(report.ClosestName.substr(0, report.ClosestName.find(' ')),
            std::to_string(std::stoi(report.ClosestName)));
  // A side view measures X: 10 more in the origin's column.
  report.SetView(3);
  report.MeasurePickedPoints({200, 100}, {400, 300}, kWidth, kHeight);
  EXPECT_NEAR(Value(report.StartRow, 3), Value(report.StartRow, 0) + 10.0, 1e-3);
  EXPECT_EQ(report.StartRow.Values[1], kNotAvail);
}

TEST_F(OriginReport, OfTwoPointsEquallyNearTheLowerNumberIsTheClosest) {
  // In a side view a right point and its left twin of a symmetric car lie on each other.
  report.SetView(2);
  report.MeasurePickedPoints(PixelOf(SolvedPoint(car->g(), 105)), PixelOf(SolvedPoint(car->g(), 105)), kWidth, kHeight);
  EXPECT_EQ(report.ClosestName.substr(0, 2), "5 ");
}

TEST_F(OriginReport, ABoxHalfThePictureWideAndAQuarterHighDoublesTheScale) {
  const double scale = report.Scale;
  report.MeasurePickedPoints({100, 100}, {400, 200}, kWidth, kHeight);
  const double y = (Value(report.StartRow, 1) + Value(report.FinishRow, 1)) / 2.0;
  report.ZoomToPickedBox(kWidth, kHeight);
  EXPECT_DOUBLE_EQ(report.Scale, 2.0 * scale);
  EXPECT_NEAR(report.Centre.Y, y, 1e-3);
  EXPECT_DOUBLE_EQ(report.Centre.X, 0.0);  // the rear view does not see X
}

TEST_F(OriginReport, ADragStartingOutsideThePictureLeavesTheDistanceAndClosestPoint) {
  report.MeasurePickedPoints({100, 100}, {400, 200}, kWidth, kHeight);
  const std::string distance = report.Distance, closest = report.ClosestName;
  report.MeasurePickedPoints({-20, 100}, {300, 200}, kWidth, kHeight);
  EXPECT_EQ(report.Distance, distance);
  EXPECT_EQ(report.ClosestName, closest);
}

TEST_F(OriginReport, ThePictureShowsTheModelWhosePanelsAreNamedByTheirPixels) {
  // Flat colours, so that a pixel's colour is its panel's.
  DisplayOptions.GeoDisplayOptions.Shading = false;
  report.Activate(car->g());
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
  report.DrawOriginView(canvas, kWidth, kHeight);
  painter.end();
  int coloured = 0;
  for (int y = 0; y < kHeight; y += 4)
    for (int x = 0; x < kWidth; x += 4)
      if (image.pixelColor(x, y) != Qt::white) ++coloured;
  EXPECT_GT(coloured, 500);
  const tPickPixel hub = PixelOf(SolvedPoint(car->g(), 10));
  const platform::Color colour = platform::FromQColor(image.pixelColor(hub.X, hub.Y));
  report.ShowPanelUnderMouse(hub.X, hub.Y, colour, kWidth, kHeight);
  // Shaded colours are not the panels' own: the query warns first.
  DisplayOptions.GeoDisplayOptions.Shading = true;
  report.ShowPanelUnderMouse(hub.X, hub.Y, colour, kWidth, kHeight);
  const auto said = car->script->Messages();
  ASSERT_EQ(said.size(), 3u);
  const std::vector<double> found = Numbers(said[0].substr(said[0].find("returns")));
  EXPECT_THAT(said[0], ::testing::StartsWith("GetLastPanel for Mouse at " + std::to_string(hub.X) + " "));
  ASSERT_GE(found.size(), 2u);
  EXPECT_GE(found[0], 0.0);
  EXPECT_GE(found[1], 1.0);
  EXPECT_EQ(said[1], "Get Last Panel will not work with Shading.");
}

TEST(OriginReportWithoutSolids, SaysOnceThatThePictureLacksTheSolidModelAndPicksNothing) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  tOriginReport report;
  report.Activate(car.g());
  EXPECT_FALSE(report.MembersMade());
  EXPECT_THAT(car.script->Messages(),
              ElementsAre("Many of the features of the Origin Report require 3-D Solid-Model graphics."));
  report.MeasurePickedPoints({10, 10}, {100, 100}, kWidth, kHeight);
  EXPECT_THAT(report.StartRow.Values, Each(""));
  EXPECT_EQ(report.Distance, "");
}

}  // namespace

// A corner that did not close stands on the solvers' last trials: a drag over where it
// was last tried finds no point of it (the left tie rod of the car steered to 5 cannot
// reach).
TEST_F(OriginReport, NoPointOfACornerThatDidNotCloseIsTheClosest) {
  car->Compute(0.0, 0.01, 0.0, 5.0);
  ASSERT_TRUE(car->g().Model->CornerOpen[1] && !car->g().Model->CornerOpen[0]);
  report.Activate(car->g());
  report.SetView(3);  // the left side
  // Where the left upper ball joint stands by design: the corner's trial places are no
  // value, so no left point is found there.
  const tPickPixel at = PixelOf(TrueDesignPoint(car->g(), 105));
  report.MeasurePickedPoints(at, at, kWidth, kHeight);
  if (report.ClosestName.empty()) return;
  const int closest = std::stoi(report.ClosestName);
  EXPECT_TRUE(closest < 100 || closest >= 199) << report.ClosestName;
}
