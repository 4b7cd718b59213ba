// What a position that did not close shows: no number of it. The double A-arm test car
// steered 4.8 in, where its left tie rod cannot reach: the special-display panels name
// what failed in place of their numbers, and the labelled values of the left corner and
// of the whole car are not applicable while the right corner's stand.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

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
  return label == "Ride" || label == "Steering" || label == "Travel" || label == "Roll" + std::string(1, '\xF8');
}

// Whether each labelled value (by label and place) shows a number.
std::map<std::tuple<std::string, double, double>, bool> Applicable(const t3Dvalues& values) {
  std::map<std::tuple<std::string, double, double>, bool> shown;
  for (std::int32_t k = 0; k <= values.NumberValues; ++k) {
    const t3Dvalue& v = values.Values[static_cast<std::size_t>(k)];
    shown[{v.Label, v.LocateY, v.LocateZ}] = v.Arrows != kNotApplicable;
  }
  return shown;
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
  // Where both corners close, what each label shows.
  ASSERT_FALSE(car.Solve(0, 0, 4.0));
  const auto closed = Applicable(*car.g().Model->pValues);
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
      // The right corner closed: its labels show what they showed where both did.
      const auto before = closed.find({v.Label, v.LocateY, v.LocateZ});
      ASSERT_NE(before, closed.end());
      EXPECT_EQ(v.Arrows != kNotApplicable, before->second);
      if (before->second) ++shown;
    } else {
      EXPECT_EQ(v.Arrows, kNotApplicable);
      EXPECT_EQ(v.Value1, -99.0);
      ++notApplicable;
    }
  }
  EXPECT_GT(notApplicable, 0);
  EXPECT_GT(shown, 0);
}
