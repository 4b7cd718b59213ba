// The load-transfer explanation stepped through: at every step exactly the arrows,
// markers and moments of that step are drawn, in order, and the caption line at the
// bottom of the first view box tells what they are.

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "body/values_store.h"
#include "body/vehicle_assembly.h"
#include "core/view_plots.h"
#include "panel_fixtures.h"
#include "platform/scripted_messages.h"
#include "views/load_transfer_explanation.h"
#include "views/vehicle_dynamics_state.h"

using namespace panel_testing;
using platform::RecordingCanvas;
using ::testing::ElementsAre;

namespace {

constexpr int kWidth = 640, kHeight = 480;
// Both the expected caption and the search for the drawn one use this row, one text height and two
// pixels above the bottom edge of the canvas.
constexpr int kCaptionY = kHeight - kTextHeight - 2;

// Puts round loads on the solved car, so that each expected arrow, moment and caption can be
// worked out by hand. Tests that need another case change one input after SetUp.
struct LoadTransferExplanation : tSolvedCar {
  void SetUp() override {
    tSolvedCar::SetUp();
    *ViewPlots.Box(1) = {0, 0, kWidth, kHeight, true};
    vehicle.Init("Vehicle", 4, 4);
    vehicle.View.ViewScale = 0.01;
    values.Init("Values", 10);
    // The jacking share of each side's lateral force: 600 x 0.1 lifts 60 on the right, 400 x 0.2
    // lifts 80 on the left, 140 together.
    values.StoreValue("Jack-In R", 1, 0, 0, 0, 0.1, 0, 0, 0);
    values.StoreValue("Jack-In L", 1, 0, 0, 0, 0.2, 0, 0, 0);
    solved.Right.SpringBarLoad = 300;
    solved.Left.SpringBarLoad = 200;
    // VehicleDynamics outlives a single test, so the flag is set again here; one test below
    // switches it off.
    VehicleDynamics.ExplanationFlag = 1;
    VehicleDynamics.LateralG = 1.0;
    // The right tyre's share of the lateral force: 0.6 of 1000 gives 600 right and 400 left. The
    // rear split differs so that a mix-up of the axles shows in the roll moment.
    VehicleDynamics.FrontSplit = 0.6;
    VehicleDynamics.RearSplit = 0.3;
  }

  // Sets the step on each call, since it lives in the shared state and would otherwise carry over.
  // A null store stands for a car without jacking entries.
  RecordingCanvas Draw(int step, const t3Dvalues* store) {
    VehicleDynamics.ExplanationStep = step;
    RecordingCanvas canvas(kWidth, kHeight);
    DrawLoadTransferExplanation({record, solved, store}, vehicle, canvas);
    return canvas;
  }

  t3Dbody vehicle;
  t3Dvalues values;
  platform::ScopedScriptedMessages script;
};

t3Dpoint At(double y, double z) { return {0, y, z, 0}; }
t3Dpoint Plus(t3Dpoint p, double dy, double dz) {
  p.Y += dy;
  p.Z += dz;
  return p;
}

// The items of the explanation with the steps that show them (last 99: and later), for
// the test car: W 1000 at 1 g, 60 % on the right tyre, "Jack-In" 0.1 and 0.2, jacking
// heights 2.5 and 3 under a mass centre 15 high, spring-and-bar loads 300 and 200.
struct tItem {
  // Both ends are inclusive; an item with equal ends shows at a single step.
  int first, last;
  std::function<void(t3Dbody&, platform::Canvas&)> draw;
};

// The order of the list is part of the expectation, because the recorded calls are compared one by
// one. An item that stays on keeps its place ahead of those that join at later steps.
std::vector<tItem> ExplanationItems() {
  const t3Dpoint M = At(0, 15), R = At(30, 0), L = At(-30, 0), A = At(0, 2.5), B = At(0, 3), U = At(20, 20),
                 V = At(-20, 20);
  // The helpers return closures that run after the helper has returned, so they capture by value;
  // references to the parameters would dangle.
  const auto marker = [](t3Dpoint p) { return [p](t3Dbody& b, platform::Canvas& c) { b.SketchCenterDudi(p, 10, c); }; };
  const auto lateral = [](t3Dpoint p, double value, int colour) {
    return [=](t3Dbody& b, platform::Canvas& c) { b.SketchVectors(p, Plus(p, 15, 0), value, 12, colour, c); };
  };
  const auto vertical = [](t3Dpoint p, double value, int colour) {
    return [=](t3Dbody& b, platform::Canvas& c) { b.SketchVectors(p, Plus(p, 0, 15), value, 13, colour, c); };
  };
  // The direction only picks the side of M on which the second point lies; the sign of the value
  // is given separately.
  const auto moment = [M](double value, int colour, double direction = 15) {
    return [=](t3Dbody& b, platform::Canvas& c) {
      b.SketchMoment(M, Plus(M, direction, 0), {14, 10, true}, value, 0, colour, c);
    };
  };
  // How the values follow: load transfer 1000 x 15 / 60 = 250 between tyres 60 apart; roll moments
  // 600 x (15 - 2.5) / 12 = 625 and 400 x (15 - 3) / 12 = 400, together 1025. The spring-and-bar
  // loads match an arm of 30, not the 20 at which their arrows stand: 300 x 30 / 12 = 750 against
  // 200 x 30 / 12 = 500, net 250. That leaves 1025 - 250 = 775, and the vertical load is 500 + 140
  // = 640.
  return {
      {1, 9, lateral(M, 1000, 2)},
      {2, 99, marker(R)},          {2, 99, marker(L)},
      {2, 99, lateral(R, -600, 4)}, {2, 99, lateral(L, -400, 3)},
      {3, 99, marker(R)},          {3, 99, marker(L)},
      {3, 99, vertical(R, 250, 12)}, {3, 99, vertical(L, -250, 11)},
      {4, 99, vertical(R, 60, 4)},   {4, 99, vertical(L, 80, 3)},
      {5, 7, marker(A)},           {5, 7, marker(B)},
      {5, 7, vertical(A, 60, 4)},    {5, 7, vertical(B, 80, 3)},
      {6, 6, vertical(M, 60, 4)},    {6, 6, vertical(M, 80, 3)},
      {7, 12, vertical(M, 140, 4)},
      {8, 99, marker(A)},          {8, 99, marker(B)},
      {8, 99, lateral(A, -600, 4)}, {8, 99, lateral(B, -400, 3)},
      {9, 9, moment(625, 4)},      {9, 9, moment(400, 3)},
      {10, 15, moment(1025, 13, -15)},
      {11, 99, marker(U)},         {11, 99, marker(V)},
      {11, 99, vertical(U, 300, 14)}, {11, 99, vertical(V, 200, 10)},
      {12, 12, vertical(M, 500, 7)},
      {13, 99, vertical(M, 640, 7)},
      {14, 14, moment(-750, 14)},  {14, 14, moment(500, 10)},
      {15, 15, moment(-250, 23)},
      {16, 99, moment(-775, 21)},
  };
}

// Indexed by step, 0 to 16. Signs can differ from those of the drawn moments: step 15 draws -250
// but its caption reads 250.
const char* const kCaptions[] = {
    "",
    "Lateral Force   1000.000",
    "Lateral Force   -400.000 left   -600.000 right",
    "Load Transfer   -250.000 left    250.000 right",
    "Jacking forces     80.000 left     60.000 right",
    "Jacking forces     80.000 left     60.000 right",
    "Jacking forces     80.000 left     60.000 right",
    "Net Jacking force    140.000",
    "Lateral Force   -400.000 left   -600.000 right",
    "Roll Moment    400.000 left    625.000 right",
    "Roll Moment   1025.000",
    "Spring Bar Loads    200.000 left    300.000 right",
    "Net Spring/Bar    500.000",
    "Net Vertical Load    640.000",
    "Roll Moment   -500.000 left    750.000 right",
    "Roll Moment    250.000",
    "\tNet Roll    775.000",
};

TEST_F(LoadTransferExplanation, EveryStepDrawsItsItemsAndCaption) {
  const std::vector<tItem> items = ExplanationItems();
  // Runs past 16 to check that later steps keep the last picture and caption.
  for (int step = 0; step <= 20; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    RecordingCanvas expected(kWidth, kHeight);
    // The mass centre's marker comes first at every step, even at step 0, where no item is shown.
    vehicle.SketchCenterDudi(At(0, 15), 10, expected);
    for (const tItem& item : items)
      if (step >= item.first && step <= item.last) item.draw(vehicle, expected);
    const std::string caption = kCaptions[std::min(step, 16)];
    // Written last and also when empty, so step 0 still expects one text call.
    expected.TextOut(2, kCaptionY, caption);

    const RecordingCanvas drawn = Draw(step, &values);
    EXPECT_EQ(drawn.calls, expected.calls);
    EXPECT_THAT(TextsAt(drawn, 2, kCaptionY), ElementsAre(caption));
  }
  EXPECT_TRUE(script->Messages().empty());
}

TEST_F(LoadTransferExplanation, RearAxleTakesTheRearSplit) {
  // With the steering axle the front split applies: 625 + 400.
  EXPECT_EQ(ExplanationCaption(ComputeLoadTransfer({record, solved, &values}), 10), "Roll Moment   1025.000");
  record.NoSteering_Type = true;
  // 30 % right: (15 - 2.5) x 300 / 12 + (15 - 3) x 700 / 12.
  EXPECT_EQ(ExplanationCaption(ComputeLoadTransfer({record, solved, &values}), 10), "Roll Moment   1012.500");
}

TEST_F(LoadTransferExplanation, NothingWhileTheExplanationIsOff) {
  VehicleDynamics.ExplanationFlag = 0;
  EXPECT_TRUE(Draw(5, &values).calls.empty());
}

TEST_F(LoadTransferExplanation, TyresSideBySideGiveNoLoadTransfer) {
  // Both tyre points at Y 0 leave no track width to divide by, so the caption keeps its label
  // without numbers.
  SetCurrent(record, 13, At(0, 0));
  SetCurrent(record, 113, At(0, 0));
  const tLoadTransfer q = ComputeLoadTransfer({record, solved, &values});
  EXPECT_FALSE(q.HaveLoadTransfer);
  EXPECT_EQ(ExplanationCaption(q, 3), "Load Transfer ");
  EXPECT_THAT(TextsAt(Draw(3, &values), 2, kCaptionY), ElementsAre("Load Transfer "));
}

TEST_F(LoadTransferExplanation, MissingJackingEntriesDrawNoJackingArrows) {
  RecordingCanvas before = Draw(3, nullptr), after = Draw(4, nullptr);
  // The caption is the last call and differs between steps 3 and 4; without it the two drawings
  // must be equal, which shows that step 4 added no arrows.
  before.calls.pop_back();
  after.calls.pop_back();
  EXPECT_EQ(after.calls, before.calls);
  // The caption is still written, with -99 on both sides in place of the forces.
  EXPECT_EQ(ExplanationCaption(ComputeLoadTransfer({record, solved, nullptr}), 4),
            "Jacking forces    -99.000 left    -99.000 right");
}

}  // namespace
