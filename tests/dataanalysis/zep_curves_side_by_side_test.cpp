// A long run's curves are swept side by side, a group of them on each thread: the picture
// must be the one the curves give drawn point by point, one after the other.

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

#include "core/data_array_plotting.h"
#include "platform/qt/painter_canvas.h"
#include "tests/dataanalysis/analysis_fixture.h"

namespace {

constexpr int kWidth = 1200, kHeight = 700;

// Five curves in overlapping bands of one run, every request drawn in one call.
QImage CurvesImage(tZepRealDataArray& data, bool columnExtremes) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
  data.ColumnExtremes = columnExtremes;
  std::vector<tZepPlotRequest> requests;
  const tColorValue colors[] = {255, 255 << 8, 255 << 16, 0x808000, 0x008080};
  for (int k = 1; k <= 5; ++k) {
    const int top = 10 + (k - 1) * 110;
    requests.push_back({.X1 = 10, .Y1 = top, .X2 = kWidth - 10, .Y2 = top + 240,
                        .XMax = double(data.NumberPoints), .YaxisVariable = k, .MinPlotValue = -1.5,
                        .MaxPlotValue = 1.5, .FinishPoint = data.NumberPoints,
                        .PlotColor = colors[k - 1]});
  }
  data.DrawZepPlots(requests, canvas);
  return image;
}

TEST(ZepCurvesSideBySide, ALongRunsCurvesGiveThePixelsOfEveryPointInTheirOrder) {
  constexpr int kPoints = 60000;
  std::vector<std::vector<double>> rows;
  rows.reserve(kPoints);
  for (int p = 0; p < kPoints; ++p) {
    std::vector<double> row{double(p)};
    for (int k = 1; k <= 5; ++k) {
      double v = std::sin(p / (200.0 * k)) + 0.3 * std::sin(p * 0.9 * k);
      if (k == 2 && p >= 30000 && p < 30500) v = -99.0;  // not measured
      if (k == 4 && p >= 41000 && p < 42000) v = 4.0;    // off the scale
      row.push_back(v);
    }
    rows.push_back(row);
  }
  analysis_fixture::tLoggedFile file({"Point", "A", "B", "C", "D", "E"}, rows);
  ASSERT_GT(data_array_plotting::SweepGroups(5, kPoints), std::size_t{0});
  const QImage every = CurvesImage(file.data, false);
  const QImage sideBySide = CurvesImage(file.data, true);
  EXPECT_TRUE(every == sideBySide);
  // Each curve is there in its own colour where a later one does not cover it.
  for (QRgb color : {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 128)}) {
    int drawn = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) drawn += sideBySide.pixel(x, y) == color ? 1 : 0;
    EXPECT_GT(drawn, kWidth / 4) << std::hex << color;
  }
}

TEST(ZepCurvesSideBySide, FewCurvesOrAShortRunStayOnOneThread) {
  EXPECT_EQ(data_array_plotting::SweepGroups(1, 1000000), 1u);
  EXPECT_EQ(data_array_plotting::SweepGroups(6, 5000), 1u);
  EXPECT_GE(data_array_plotting::SweepGroups(6, 100000), 1u);
  EXPECT_LE(data_array_plotting::SweepGroups(6, 100000), 4u);
}

}  // namespace
