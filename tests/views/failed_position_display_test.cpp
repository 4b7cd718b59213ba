// What a position that did not close shows: no number of it. The double A-arm test car
// steered 4.8 in, where its left tie rod cannot reach: the special-display panels name
// what failed in place of their numbers, and the labelled values of the left corner and
// of the whole car are not applicable while the right corner's stand.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "body/values_store.h"
#include "panel_fixtures.h"
#include "platform/recording_canvas.h"
#include "tests/suspension/solver_fixture.h"
#include "views/display_panel_routing.h"

using platform::RecordingCanvas;
using solver_testing::tSolvedCar;
using ::testing::ElementsAre;

namespace {

constexpr std::int32_t kNotApplicable = 99;
constexpr int kLastPanel = 14;

bool IsPositionInput(const std::string& label) {
  return label == "Ride" || label == "Steering" || label == "Travel" || label.starts_with("Roll");
}

}  // namespace

TEST(FailedPositionDisplay, PanelsNameWhatDidNotCloseInsteadOfNumbers) {
  tSolvedCar car("double_aarm_front.gem");
  ASSERT_TRUE(car.Solve(0, 0, 4.8));
  const tSolvedPositionValues solved = SolvedValuesOfRecord(car.g());
  for (int display = 1; display <= kLastPanel; ++display) {
    RecordingCanvas box(panel_testing::kBoxWidth, panel_testing::kBoxHeight);
    SpecialDisplayPanel({car.g(), solved, 1, 1}, display, box);
    EXPECT_THAT(box.Texts(), ElementsAre("Left tie rod cannot reach at steer 4.800.")) << display;
  }
  // Solved again where it closes, the panels show their numbers.
  ASSERT_FALSE(car.Solve(0, 0, 1.0));
  RecordingCanvas box(panel_testing::kBoxWidth, panel_testing::kBoxHeight);
  SpecialDisplayPanel({car.g(), SolvedValuesOfRecord(car.g()), 1, 1}, 1, box);
  EXPECT_GT(box.Texts().size(), 1u);
}

TEST(FailedPositionDisplay, LabelsOfTheCornerThatDidNotCloseAndOfTheWholeCarAreNotApplicable) {
  tSolvedCar car("double_aarm_front.gem");
  ASSERT_TRUE(car.Solve(0, 0, 4.8));
  const t3Dvalues& values = *car.g().Model->pValues;
  int notApplicable = 0, shown = 0;
  for (std::int32_t k = 0; k <= values.NumberValues; ++k) {
    const t3Dvalue& v = values.Values[static_cast<std::size_t>(k)];
    SCOPED_TRACE(v.Label);
    if (IsPositionInput(v.Label)) {
      EXPECT_NE(v.Arrows, kNotApplicable);
      continue;
    }
    if (v.LocateY > 10.0 && !v.Label.starts_with("Twist")) {
      EXPECT_NE(v.Arrows, kNotApplicable) << "the right corner closed";
      EXPECT_NE(v.Value1, -99.0);
      ++shown;
    } else {
      EXPECT_EQ(v.Arrows, kNotApplicable);
      EXPECT_EQ(v.Value1, -99.0);
      ++notApplicable;
    }
  }
  EXPECT_GT(notApplicable, 0);
  EXPECT_GT(shown, 0);
}
