// The four-bar drawing on a recording canvas: which linkage it draws where, the texts of
// its panels, and the views of the roll-centre dialogs stepped through a ride range.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "analyses/rollcentre/four_bar_views.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"

namespace {

using namespace rollcentre_testing;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr int kWidth = 500, kHeight = 420;
const std::string kRedPen = "pen=255,0,0";

std::vector<std::string> RedLines(const platform::RecordingCanvas& canvas) {
  std::vector<std::string> red;
  // The recorded call carries the pen's colour in its text, so the altered linkage, drawn in red,
  // can be told from the static one. The order of drawing is kept, which lets the first red line
  // be taken as the first altered link.
  for (const std::string& call : canvas.CallsOf("LineTo"))
    if (call.find(kRedPen) != std::string::npos) red.push_back(call);
  return red;
}

// Uses the mapping stored in the linkage's drawing, so it gives the right pixel only after
// DrawFourBar has set the scale for the canvas in question.
std::string PixelText(const tFourBarTheory& f, const t3Dpoint& p) {
  const tBoxPixel pixel = f.Drawing.MapPoint(tDrawingUnit::tView::Rear, p);
  return std::to_string(pixel.Pixel.x) + "," + std::to_string(pixel.Pixel.y);
}

TEST(FourBarDrawing, EachModeDrawsTheAlteredLinkageWhereItBelongs) {
  platform::ScopedScriptedMessages messages;
  // The lower and upper A-arm linkage of a closure seen after the chassis rose and moved
  // across: its base turns and shifts.
  const tTestCorner car;
  const tClosure closed = Close(car.LowerInner, car.UpperInner, car.LowerBJ, car.UpperBJ, car.Contact, 0.05);
  tFourBarTheory f;
  f.Init(kAboutInverseCentre, false, "Test car", "Lower A-arm and Upper A-arm");
  f.SetBase(car.LowerInner, car.LowerBJ);
  f.SetMove(car.UpperInner, car.UpperBJ);
  f.Determine4barInstantCenter();
  f.Determine4barInverseCenter();
  // All four altered points get the same shift of 0.3 across and 1.0 up, so the lengths stay those
  // of the closure and the length check has nothing to say. The base also turns, because the lower
  // arm is the base here.
  f.SetBaseAlter(Shifted(car.LowerInner, 0.3, 1.0), Shifted(closed.MoveOne, 0.3, 1.0), 1.0);
  f.SetMoveAlter(Shifted(car.UpperInner, 0.3, 1.0), Shifted(closed.MoveTwo, 0.3, 1.0), true);
  f.Determine4barInstantCenterAlter();
  f.Determine4barInverseCenterAlter();
  for (const int mode : {0, 1, 2}) {
    platform::RecordingCanvas canvas(kWidth, kHeight);
    f.DrawFourBar(mode, 0, 100.0, false, false, 0, 0, kWidth, kHeight, canvas);
    const std::vector<std::string> red = RedLines(canvas);
    // Red is kept for the altered linkage, so in mode 0 not one red line may appear.
    if (mode == 0) {
      EXPECT_TRUE(red.empty()) << "mode 0 draws the static linkage only";
      continue;
    }
    ASSERT_FALSE(red.empty()) << mode;
    // The first altered link starts at the altered base point: where it stands, or
    // carried back onto BaseOne.
    const std::string start = PixelText(f, mode == 2 ? car.LowerInner : f.BaseOneA);
    // The dash after the start point closes the number, so a start of 12,3 can't pass for 12,34.
    // Mode 1 starts at the altered base point as it stands, and mode 2 at the static lower inner
    // point onto which it is carried.
    EXPECT_THAT(red.front(), StartsWith("LineTo " + start + "-")) << mode;
  }
  // The links of the altered position keep their lengths: nothing is said.
  EXPECT_TRUE(messages->Messages().empty());
  // Drawing leaves the turned base point in the linkage. Mode 2 ran last, so the point must equal
  // the aligned one.
  EXPECT_NEAR(f.TurnedBaseTwo.Y, f.AlignPoint(f.BaseTwoA).Y, 1e-12) << "kept for the report";
}

TEST(FourBarDrawing, PanelsWriteByLayoutAndSkipRatesOfAZeroStep) {
  platform::ScopedScriptedMessages messages;
  const struct {
    int layout;
    double rideStep;
    bool rate;
  } cases[] = {{1, 0.0, false}, {1, 0.5, true}, {3, 0.0, false}};
  for (const auto& c : cases) {
    tFourBarTheory f = ChassisLinkage(1e-2);
    platform::RecordingCanvas canvas(kWidth, kHeight);
    // The layout is given to DrawFourBar only. DrawValues takes no layout, so it depends on what
    // the linkage kept from this call, and the two must run in this order on the same linkage.
    f.DrawFourBar(2, c.layout, 100.0, false, false, 0, 0, kWidth, kHeight, canvas);
    f.DrawValues(canvas, c.rideStep);
    const auto texts = canvas.Texts();
    EXPECT_THAT(texts, Contains(StartsWith("dRide    "))) << c.layout << " " << c.rideStep;
    // The rate per step has the ride step as divisor, so with a step of 0 the line is left out,
    // while the ride line is still written.
    EXPECT_EQ(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.starts_with("dAng/dX"); }),
              c.rate)
        << c.layout << " " << c.rideStep;
    EXPECT_EQ(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.ends_with(" in/in"); }),
              c.layout == 3);
  }
  // Layout 0 writes nothing of the panels, and a zero movement no rate by it.
  tFourBarTheory f = ChassisLinkage(1e-2);
  platform::RecordingCanvas quiet(kWidth, kHeight);
  f.DrawFourBar(2, 0, 100.0, false, false, 0, 0, kWidth, kHeight, quiet);
  // Counted after the drawing, which may write texts of its own, so that the comparison covers
  // only what DrawValues adds.
  const std::size_t before = quiet.Texts().size();
  f.DrawValues(quiet, 0.5);
  EXPECT_EQ(quiet.Texts().size(), before);
  // Clears the movement but leaves the altered points in place, so the missing rates are due to
  // the zero divisor alone. The layout is 1, which does write panels.
  f.Movement = 0.0;
  platform::RecordingCanvas still(kWidth, kHeight);
  f.DrawFourBar(2, 1, 100.0, false, false, 0, 0, kWidth, kHeight, still);
  f.DrawValues(still, 0.0);
  for (const char* absent : {"dIC_Lngth", "dAng/dRid", "dLength"})
    EXPECT_THAT(still.Texts(), Not(Contains(StartsWith(absent)))) << absent;
  EXPECT_TRUE(messages->Messages().empty());
}

// The four linkages of the movement form set up on the test car's design corner.
std::array<tFourBarTheory, 4> MovementFourBars(const tTestCorner& car, const t3Dpoint& kineUCG) {
  // The array order is the contract with RedrawFourBar: linkage n is the one drawn for option n +
  // 4. The kinds, titles and point rows below are all indexed by the same n and must stay in step.
  std::array<tFourBarTheory, 4> f;
  for (int n = 0; n < 4; ++n)
    f[static_cast<std::size_t>(n)].Init(kRcFourBarKinds[static_cast<std::size_t>(n)], false, "Test car",
                                        kRcFourBarTitles[static_cast<std::size_t>(n)]);
  // The first two rows join the same four pivots in different pairs: chassis against upright, then
  // lower arm against upper arm. The last two put the line from the point under the centre of
  // gravity to the contact against one arm, and take the other arm's ends as the added points.
  const struct {
    t3Dpoint b1, b2, m1, m2, moveAdd, baseAdd;
  } rows[4] = {{car.LowerInner, car.UpperInner, car.LowerBJ, car.UpperBJ, car.Contact, kineUCG},
               {car.LowerInner, car.LowerBJ, car.UpperInner, car.UpperBJ, car.Contact, kineUCG},
               {car.LowerInner, car.LowerBJ, kineUCG, car.Contact, car.UpperBJ, car.UpperInner},
               {car.UpperInner, car.UpperBJ, kineUCG, car.Contact, car.LowerBJ, car.LowerInner}};
  for (int n = 0; n < 4; ++n) {
    tFourBarTheory& l = f[static_cast<std::size_t>(n)];
    const auto& r = rows[n];
    l.SetBase(r.b1, r.b2);
    l.SetMove(r.m1, r.m2);
    l.SetMoveAdd(r.moveAdd, n > 0);
    l.SetBaseAdd(r.baseAdd);
    l.SetBas2Add(car.CenterGravity, n < 2 ? 0 : 1);
    l.Determine4barInstantCenter();
    l.Determine4barInverseCenter();
  }
  return f;
}

TEST(FourBarDrawing, SteppingTheRangeKeepsEachViewsScale) {
  platform::ScopedScriptedMessages messages;
  const tTestCorner car;
  const t3Dpoint ucg{car.Contact.X, 0.0, tTestCorner::kRollCentreHeight, 0};
  auto fourBars = MovementFourBars(car, ucg);
  // 21 positions of the lower arm turned from -0.05 to 0.05 radian, closed exactly.
  std::vector<t3Dpoint> lower, upper, contact, under;
  for (int i = 0; i <= 20; ++i) {
    // The turn is (i - 10) * 0.005: -0.05 at i = 0, zero at i = 10 and 0.05 at i = 20. The middle
    // entry is therefore the design position.
    const tClosure c = Close(car.LowerInner, car.UpperInner, car.LowerBJ, car.UpperBJ, car.Contact, (i - 10) * 0.005);
    lower.push_back(c.MoveOne);
    upper.push_back(c.MoveTwo);
    contact.push_back(c.Carried);
    under.push_back({car.Contact.X, 0.0, tTestCorner::kRollCentreHeight + 0.01 * (i - 10), 0});
  }
  tFourBarRange range;
  range.LowerBJ = lower, range.UpperBJ = upper, range.Contact = contact, range.KineUCG = under;
  range.OrigLowerInner = car.LowerInner, range.OrigUpperInner = car.UpperInner;
  range.CenterGravity = car.CenterGravity;
  range.OrigKinematic = fourBars[0].InsCen;
  range.OrigLowerBJ = car.LowerBJ, range.OrigContact = car.Contact;
  tFourBarRangeStep step;
  // Without the range, and outside it, one message each and nothing drawn.
  platform::RecordingCanvas canvas(kWidth, kHeight);
  RedrawFourBar(fourBars, range, 5, 4, {}, step, canvas, kWidth, kHeight);
  range.HaveRangeResults = true;
  // The last position is 20, so 21 is the first one past the end. The range is now marked as
  // present, so only the position can be refused.
  RedrawFourBar(fourBars, range, 21, 4, {}, step, canvas, kWidth, kHeight);
  EXPECT_THAT(messages->Messages(),
              ::testing::ElementsAre("Must click Calculate Range to generate necessary data.",
                                     "Position_Iter is 21\nMust be between 0 and 20\nRedrawFourBar in GeoRCmovementIter"));
  EXPECT_TRUE(canvas.calls.empty());
  // Each option steps through all 21 positions with the same step record and linkages but a new
  // canvas. The box is read after each redraw and must equal the first one, otherwise the picture
  // would change its scale while the user steps through the ride.
  for (int option = 4; option <= 7; ++option) {
    std::vector<tViewBox> boxes;
    for (int n = 0; n <= 20; ++n) {
      platform::RecordingCanvas c(kWidth, kHeight);
      RedrawFourBar(fourBars, range, n, option, {}, step, c, kWidth, kHeight);
      boxes.push_back(fourBars[static_cast<std::size_t>(option - 4)].Drawing.RearBox);
      EXPECT_EQ(step.CurrentRangeIter, n);
    }
    EXPECT_TRUE(std::all_of(boxes.begin(), boxes.end(), [&](const tViewBox& b) { return b == boxes.front(); }))
        << "option " << option;
  }
  // Ride of each step, and a zero movement made small but not zero.
  RedrawFourBar(fourBars, range, 10, 4, {}, step, canvas, kWidth, kHeight);
  EXPECT_EQ(step.CurrentRangeRide, 0.0);
  // The middle position has a ride of exactly zero, which would leave the rates by the movement
  // without a divisor. The movement is set to -0.01 instead, while the ride shown stays 0.
  EXPECT_EQ(step.FourBarMovement, -0.01);
  RedrawFourBar(fourBars, range, 15, 4, {}, step, canvas, kWidth, kHeight);
  // Position 15 is five past the middle, so a ride of 1.0 there corresponds to 0.2 for each
  // position.
  EXPECT_DOUBLE_EQ(step.CurrentRangeRide, 1.0);
}

}  // namespace
