// A drawing's sizes follow the file's units: the coil sample and its metric twin, the
// same car in millimetres, sketch the same picture (every outline, the uprights' and the
// coil-overs' among them, where the inch car draws it) when the twin is seen at a scale
// 25.4 times smaller about a centre 25.4 times farther out.

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/view_plots.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "tests/suspension/solver_fixture.h"
#include "views/sketch_settings.h"
#include "views/sketch_vehicle.h"
#include "views/solved_position_values.h"

namespace {

constexpr int kLeft = 20, kTop = 10, kWidth = 800, kHeight = 500;
constexpr double kInchScale = 0.012, kMillimetres = 25.4;

struct tLine {
  int x1, y1, x2, y2;
};

std::vector<tLine> LinesOf(const platform::RecordingCanvas& canvas) {
  static const std::regex line("^LineTo (-?[0-9]+),(-?[0-9]+)-(-?[0-9]+),(-?[0-9]+)");
  std::vector<tLine> lines;
  for (const std::string& call : canvas.calls) {
    std::smatch m;
    if (std::regex_search(call, m, line)) lines.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])});
  }
  return lines;
}

TEST(SketchUnits, TheMetricTwinSketchesEveryOutlineWhereTheInchCarDoes) {
  ViewPlots.Reset();
  tPlotBox& box = *ViewPlots.Box(1);
  box.LeftX = kLeft, box.TopY = kTop, box.RightX = kLeft + kWidth, box.BottomY = kTop + kHeight, box.InUse = true;
  SketchSettings.Reset();
  SketchSettings.Mode = 1;
  SketchSettings.Candy = 1;
  for (tSketchItem* item : {&SketchSettings.Ground, &SketchSettings.Tire, &SketchSettings.Rim, &SketchSettings.Clear,
                            &SketchSettings.Upright, &SketchSettings.Spring, &SketchSettings.Shock,
                            &SketchSettings.Bar, &SketchSettings.Chassis})
    *item = {1, 4};
  solver_testing::tSolvedCar inch("CoilDemo.gem", ZARIRIZ_PROGRAM_FOLDER);
  solver_testing::tSolvedCar metric("CoilDemoMetric.gem", ZARIRIZ_PROGRAM_FOLDER);
  ASSERT_FALSE(inch.g().Metric_Units);
  ASSERT_TRUE(metric.g().Metric_Units);
  ASSERT_FALSE(inch.Solve(0, 0, 0));
  ASSERT_FALSE(metric.Solve(0, 0, 0));
  const auto sketch = [](solver_testing::tSolvedCar& car, double unit, double rotation, double elevation) {
    t3Dbody& body = *car.g().Model->pVehicle;
    t3DviewPlotSettings view = body.View;
    view.RotPass = rotation, view.ElevPass = elevation, view.SpinPass = 0;
    view.ViewCenterX = 0, view.ViewCenterY = 0, view.ViewCenterZ = 12 * unit;
    view.ViewScale = kInchScale / unit;
    view.PassNplot = 1;
    body.Set3DviewPlot(view);
    platform::RecordingCanvas canvas(kLeft + kWidth + 20, kTop + kHeight + 20);
    tSolvedPositionValues solved;
    tSketchInput input{car.g(), solved, {}};
    SketchVehicle(input, 1, canvas);
    return LinesOf(canvas);
  };
  for (const auto& [rotation, elevation] : {std::pair{0.0, 0.0}, {90.0, 0.0}, {0.0, 90.0}, {30.0, 20.0}}) {
    SCOPED_TRACE(std::to_string(rotation) + " " + std::to_string(elevation));
    const std::vector<tLine> a = sketch(inch, 1.0, rotation, elevation), b = sketch(metric, kMillimetres, rotation, elevation);
    ASSERT_GT(a.size(), 100u);
    ASSERT_EQ(a.size(), b.size());
    // Within two pixels: a member's width is taken 25 times in millimetres, a little less
    // than its inch, and a damper's body doubles the rounded offset.
    int apart = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
      apart += std::abs(a[k].x1 - b[k].x1) > 2 || std::abs(a[k].y1 - b[k].y1) > 2 || std::abs(a[k].x2 - b[k].x2) > 2 ||
               std::abs(a[k].y2 - b[k].y2) > 2;
    EXPECT_EQ(apart, 0) << "of " << a.size() << " lines";
  }
  // The two rear views for review.
  const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "views2d";
  std::filesystem::create_directories(folder);
  for (auto* car : {&inch, &metric}) {
    const double unit = car == &inch ? 1.0 : kMillimetres;
    sketch(*car, unit, 0, 0);  // sets the view
    QImage image(kLeft + kWidth + 20, kTop + kHeight + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
      tSolvedPositionValues solved;
      tSketchInput input{car->g(), solved, {}};
      SketchVehicle(input, 1, canvas);
    }
    const char* name = car == &inch ? "sketch_coil_demo_inch.png" : "sketch_coil_demo_metric.png";
    EXPECT_TRUE(image.save(QString::fromStdString((folder / name).string())));
  }
  SketchSettings.Reset();
  ViewPlots.Reset();
}

}  // namespace
