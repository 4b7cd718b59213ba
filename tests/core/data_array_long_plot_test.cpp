// A long run is drawn from the extremes of its blocks of points, a pixel column at a time:
// the picture must be the one every point drawn in turn gives, whatever the run holds
// (spikes, stretches off the scale, values that could not be computed, which break the
// line), along whatever X (points, time, a rising distance, one that starts again each
// lap), at widths where a column holds many points, some or few, and after the points are
// written over, copied, emptied, or saved and read back.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "core/data_file_reader.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kPoints = 12000;
// Elements: 0 a distance that rises with every point, 1 one that starts again each lap of
// 3,000 points, 2 a rising distance with one value that could not be computed, then the
// plotted channels.
constexpr std::int32_t kDistance = 0, kLapDistance = 1, kGappedDistance = 2, kFirstChannel = 3, kChannels = 4;
constexpr double kMissing = -99.0;
constexpr tColorValue kColors[kChannels] = {255, 255 << 8, 255 << 16, 0x008080};

// Channel c at point p: a noisy wave, a smooth one with single-point spikes, one with
// stretches and single points that could not be computed, and one with stretches off the
// scale (-1.5 to 1.5) on both sides.
double Channel(int c, int p) {
  switch (c) {
    case 0: return std::sin(p / 310.0) + 0.4 * std::sin(p * 1.7) + 0.2 * std::cos(p * 12.9);
    case 1: return p % 1777 == 0 ? 1.45 : p % 2333 == 0 ? -1.45 : 0.6 * std::sin(p / 900.0);
    case 2:
      if ((p >= 5000 && p < 5600) || p % 997 == 0 || (p >= 10000 && p < 10003)) return kMissing;
      return 0.8 * std::sin(p / 150.0) + 0.1 * std::sin(p * 3.1);
    default:
      if ((p >= 7000 && p < 7400) || p == 11001) return 4.0;
      if (p >= 9000 && p < 9050) return -3.0;
      return std::cos(p / 500.0) + 0.05 * std::sin(p * 0.77);
  }
}

std::vector<double> Point(int p, double phase = 0.0) {
  std::vector<double> v(kFirstChannel + kChannels);
  v[kDistance] = 12.0 * p;
  v[kLapDistance] = 12.0 * (p % 3000);
  v[kGappedDistance] = p == 9111 ? kMissing : 12.0 * p;
  for (int c = 0; c < kChannels; ++c) v[static_cast<std::size_t>(kFirstChannel + c)] = Channel(c, p) + phase;
  return v;
}

// A run in pages of 16,000 reals (2,285 points a page: blocks cross the pages' ends).
void Fill(tZepRealDataArray& run, int points = kPoints, double phase = 0.0) {
  run.InitVector(kFirstChannel + kChannels - 1, 16000, 20, true);
  run.SetTimeInterval(0.1);
  for (int p = 0; p < points; ++p) run.StoreNextVector(Point(p, phase));
}

struct tView {
  const char* name;
  std::int32_t x;     // the X axis: an element, -1 time, -2 points
  double xMin, xMax;  // the X window
  std::int32_t start = 0, finish = kPoints - 1;
  bool swap = false;
};

// The X window of each axis over the whole run, and narrower ones.
const tView kViews[] = {
    {"points", -2, 0.0, kPoints - 1.0},
    {"time", -1, 0.0, 0.1 * (kPoints - 1)},
    {"distance", kDistance, 0.0, 12.0 * (kPoints - 1)},
    {"lap distance", kLapDistance, 0.0, 12.0 * 2999},
    {"gapped distance", kGappedDistance, 0.0, 12.0 * (kPoints - 1)},
    {"points, a window", -2, 3333.0, 10555.0, 3301, 10601},
    {"distance, a narrower X", kDistance, 12.0 * 4001.5, 12.0 * 9999.5},
    {"time, swapped", -1, 0.0, 0.1 * (kPoints - 1), 0, kPoints - 1, true},
};

// Plots 97, 400 and 1,500 pixels wide: about 120, 30 and 8 points a column.
const int kWidths[] = {97, 400, 1500};
constexpr int kHeight = 300;

// Every channel in a band of its own, all drawn in one call.
QImage Picture(tZepRealDataArray& run, const tView& view, int width, bool columnExtremes) {
  const int w = view.swap ? kHeight : width, h = view.swap ? width : kHeight;
  QImage image(w + 20, h + 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
  run.ColumnExtremes = columnExtremes;
  std::vector<tZepPlotRequest> requests;
  for (int c = 0; c < kChannels; ++c) {
    tZepPlotRequest r{.X1 = 10, .Y1 = 10, .X2 = 10 + w, .Y2 = 10 + h, .XaxisVariable = view.x,
                      .XMin = view.xMin, .XMax = view.xMax, .YaxisVariable = kFirstChannel + c,
                      .MinPlotValue = -1.5, .MaxPlotValue = 1.5, .StartPoint = view.start,
                      .FinishPoint = view.finish, .PlotColor = kColors[c], .SwapAxes = view.swap};
    if (!view.swap) {
      r.Y1 = 10 + c * h / 8;
      r.Y2 = r.Y1 + h / 2;
    }
    requests.push_back(r);
  }
  run.DrawZepPlots(requests, canvas);
  return image;
}

int Pixels(const QImage& image, QRgb color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    count += static_cast<int>(std::count(line, line + image.width(), color));
  }
  return count;
}

// The pictures of the views at every width agree, and the first curve is on them.
void ExpectEveryPointsPicture(tZepRealDataArray& run, const std::string& what,
                              std::span<const tView> views = kViews) {
  for (const tView& view : views)
    for (const int width : kWidths) {
      const QImage every = Picture(run, view, width, false);
      const QImage columns = Picture(run, view, width, true);
      EXPECT_TRUE(every == columns) << what << ", " << view.name << ", " << width << " wide";
      EXPECT_GT(Pixels(every, qRgb(255, 0, 0)), width / 4) << what << ", " << view.name << ", " << width << " wide";
    }
}

TEST(DataArrayLongPlot, TheBlocksGiveThePictureOfEveryPoint) {
  tZepRealDataArray run;
  Fill(run);
  ExpectEveryPointsPicture(run, "as stored");
}

TEST(DataArrayLongPlot, AValueThatCouldNotBeComputedBreaksTheLineAsEveryPointDoes) {
  // The third channel alone, 97 pixels wide: no column wholly within its 600 points that
  // could not be computed shows it.
  tZepRealDataArray run;
  Fill(run);
  const tView view = kViews[0];
  const QImage picture = Picture(run, view, 97, true);
  EXPECT_TRUE(picture == Picture(run, view, 97, false));
  const double perPixel = (kPoints - 1.0) / 97.0;
  int gapColumns = 0;
  for (int x = 0; x < picture.width(); ++x) {
    if ((x - 10.5) * perPixel < 5000.0 || (x - 9.5) * perPixel > 5599.0) continue;
    ++gapColumns;
    for (int y = 0; y < picture.height(); ++y) EXPECT_NE(picture.pixel(x, y), qRgb(0, 0, 255)) << x << "," << y;
  }
  EXPECT_GE(gapColumns, 2);
}

TEST(DataArrayLongPlot, PointsWrittenOverCopiedEmptiedOrReadBackDrawAsTheyNowStand) {
  platform::ScopedScriptedMessages quiet;
  tZepRealDataArray run;
  Fill(run);
  Picture(run, kViews[2], 97, true);  // the extremes taken before the points change
  // Points written over one by one, then a channel computed anew and one rescaled.
  tZepRealDataArray copy = run;
  run.StoreVectorValue(8191, kFirstChannel + 1, 1.49);  // a spike on the smooth channel
  run.StoreVectorValue(8197, kDistance, 12.0 * 2000);   // the distance goes back for one point
  const tView views[] = {kViews[0], kViews[2]};
  ExpectEveryPointsPicture(run, "a point written over", views);
  run.ComputeElement(kFirstChannel + 1, [](const double* v) { return std::fmod(v[kDistance], 700.0) / 500.0 - 0.7; });
  run.RescaleVariable(kFirstChannel + 3, -1.0, 0.1);
  ExpectEveryPointsPicture(run, "channels written over", views);
  // The copy shares the points and so their extremes.
  EXPECT_TRUE(Picture(copy, kViews[0], 97, true) == Picture(run, kViews[0], 97, true));
  // Emptied and filled again with other points.
  run.ClearData();
  for (int p = 0; p < kPoints; ++p) run.StoreNextVector(Point(p, 0.3));
  ExpectEveryPointsPicture(run, "filled again", views);
  // Saved and read back.
  testing_support::TempFolder folder;
  std::vector<std::string> memo;
  run.SaveVemofile(folder.File("run.VMD"), memo);
  tZepRealDataArray read;
  ASSERT_TRUE(ReadVemofile(folder.File("run.VMD"), read));
  ExpectEveryPointsPicture(read, "read back", views);
}

TEST(DataArrayLongPlot, RunsOfNoValueOfOnePointAPageOrOfOnePointDrawWithoutAFault) {
  platform::ScopedScriptedMessages quiet;  // the warning of a very large file
  const tView view = kViews[0];
  // Every value could not be computed: nothing is drawn.
  tZepRealDataArray none;
  none.InitVector(kFirstChannel + kChannels - 1, 16000, 20, true);
  std::vector<double> missing(kFirstChannel + kChannels, kMissing);
  for (int p = 0; p < kPoints; ++p) {
    missing[kDistance] = 12.0 * p;
    none.StoreNextVector(missing);
  }
  const QImage blank = Picture(none, view, 97, true);
  EXPECT_TRUE(blank == Picture(none, view, 97, false));
  EXPECT_EQ(Pixels(blank, qRgb(255, 255, 255)), blank.width() * blank.height());
  // A page that holds one point: every block lies across pages.
  tZepRealDataArray single;
  single.InitVector(kFirstChannel + kChannels - 1, kFirstChannel + kChannels, 500, true);
  for (int p = 0; p < 501; ++p) single.StoreNextVector(Point(p * 39));
  const tView pointsOfIt{"one point a page", -2, 0.0, 500.0, 0, 500};
  EXPECT_TRUE(Picture(single, pointsOfIt, 5, true) == Picture(single, pointsOfIt, 5, false));
  // A run of one point.
  tZepRealDataArray one;
  Fill(one, 1);
  const tView onePoint{"one point", -2, 0.0, 0.0, 0, 0};
  EXPECT_TRUE(Picture(one, onePoint, 97, true) == Picture(one, onePoint, 97, false));
}

}  // namespace
