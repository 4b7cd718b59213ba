// The rear links view: it clears its picture, says which view it draws, fits the axle
// with both tires, and shows the right links right of the left ones in plan.

#include <gtest/gtest.h>

#include <string>

#include "geometry/geometry_record.h"
#include "jigs/jig_drawing_rear.h"
#include "jigs/jig_drawing_style.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/jigs/jig_drawing_canvas.h"

using namespace jig_drawing_tests;

namespace {

constexpr int kWidth = 400, kHeight = 300;

// A solid axle with trailing links: solved points in vehicle coordinates, the design
// points (the backup) of the left side in right-side form.
TSuspensionGeometryRecord Axle() {
  TSuspensionGeometryRecord g;
  const struct {
    int n;
    tGeoPoint p;
  } points[] = {{1, {80.0, 20.0, 10.0}},  {5, {100.0, 22.0, 8.0}}, {8, {100.0, 18.0, 16.0}},
                {9, {82.0, 16.0, 18.0}},  {10, {100.0, 30.0, 12.0}}, {12, {100.0, 30.0, 0.0}},
                {71, {100.0, -15.0, 14.0}}, {72, {100.0, 15.0, 14.0}}};
  for (const auto& [n, p] : points) {
    g.CurrentPoints[static_cast<std::size_t>(n)] = p;
    g.BackupPointArray[static_cast<std::size_t>(n)] = p;
    if (n > 12) continue;
    g.CurrentPoints[static_cast<std::size_t>(n + 100)] = {p.X, -p.Y, p.Z};
    g.BackupPointArray[static_cast<std::size_t>(n + 100)] = p;
  }
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = 24.0;
  g.Rim_Width_Loaded = g.Rim_Width_Unload = 10.0;
  return g;
}

// The mean column of the lines drawn in the colour.
double MeanColumn(const platform::RecordingCanvas& canvas, const platform::Color& color) {
  platform::RecordingCanvas only;
  for (const std::string& call : canvas.calls)
    if (call.rfind("LineTo ", 0) == 0 && call.find("pen=" + platform::ToString(color) + "/") != std::string::npos)
      only.calls.push_back(call);
  const auto corners = DrawnCorners(only);
  double sum = 0.0;
  for (const tPixel& p : corners) sum += p.x;
  return corners.empty() ? -1.0 : sum / static_cast<double>(corners.size());
}

TEST(RearLinksView, EachViewClearsSaysWhatItDrawsAndFitsTheAxle) {
  const TSuspensionGeometryRecord g = Axle();
  for (bool side : {false, true}) {
    SCOPED_TRACE(side ? "side" : "plan");
    platform::ScopedScriptedMessages messages;
    platform::RecordingCanvas canvas(kWidth, kHeight);
    DrawRearLinksView(g, side, kWidth, kHeight, canvas);
    EXPECT_TRUE(messages->log.empty());
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls.front().rfind("Rectangle 0,0,400,300 ", 0), 0u);
    EXPECT_TRUE(HasText(canvas, side ? "SideView is True" : "SideView is False"));
    EXPECT_TRUE(HasText(canvas, side ? "Side View" : "Plan View"));
    EXPECT_TRUE(InsideCanvas(canvas, kWidth, kHeight));
  }
}

TEST(RearLinksView, InPlanTheRightLinksLieRightOfTheLeftOnes) {
  platform::RecordingCanvas canvas(kWidth, kHeight);
  DrawRearLinksView(Axle(), false, kWidth, kHeight, canvas);
  const double right = MeanColumn(canvas, jig_drawing::kRed), left = MeanColumn(canvas, jig_drawing::kGreen);
  ASSERT_GT(right, 0.0);
  ASSERT_GT(left, 0.0);
  EXPECT_GT(right, kWidth / 2.0);
  EXPECT_LT(left, kWidth / 2.0);
  // The design links stand on their own sides too: the left design points are mirrored.
  EXPECT_LT(MeanColumn(canvas, jig_drawing::kLime), kWidth / 2.0);
  EXPECT_GT(MeanColumn(canvas, jig_drawing::kMaroon), kWidth / 2.0);
}

}  // namespace
