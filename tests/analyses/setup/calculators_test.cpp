// The Utility menu's calculators: the toe-span example's offsets, texts and drawings,
// and the ball-joint calculator, whose centre always lies at the stud's length from the
// tip and whose side and front views lean by the inclination seen from there.

#include <gmock/gmock.h>
#include <cmath>
#include <QApplication>

#include "analyses/setup/ball_joint_calculator.h"
#include "analyses/setup/forms/ball_joint_form.h"
#include "analyses/setup/forms/toe_span_form.h"
#include "analyses/setup/toe_span_calculator.h"
#include "platform/qt/modal.h"
#include "platform/recording_canvas.h"
#include "tests/support/form_driver.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The end of the one red line a side or front view draws, relative to its foot.
std::pair<int, int> LeanOf(void (*draw)(const tBallJointInput&, platform::Canvas&), const tBallJointInput& input) {
  platform::RecordingCanvas canvas(100, 120);
  draw(input, canvas);
  // The canvas records each call as text, so the line's two ends are read back out of the string;
  // whatever follows the fourth number is ignored.
  const auto lines = canvas.CallsOf("LineTo");
  EXPECT_EQ(lines.size(), 1u);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  EXPECT_EQ(std::sscanf(lines.at(0).c_str(), "LineTo %d,%d-%d,%d", &x0, &y0, &x1, &y1), 4) << lines.at(0);
  // Pixel rows count downward, so the vertical difference is reversed to make a line that rises
  // from its foot positive.
  return {x1 - x0, y0 - y1};
}

}  // namespace

TEST(ToeSpanCalculator, AToeReadsAsAnOffsetOverTheSpanAndSaysWhichWay) {
  // The measure is the span times the tangent of the toe: 28 * tan(-1 degree) = -0.48875, shown to
  // three decimals in a field eight wide. The 45 degree case, where the tangent is 1, gives back
  // the span itself.
  EXPECT_EQ(CalculatorNumber(ToeMeasure(-1.0, 28.0)), "  -0.489");
  EXPECT_EQ(ToeMeasure(0.0, 28.0), 0.0);
  EXPECT_NEAR(ToeMeasure(45.0, 10.0), 10.0, 1e-12);
  EXPECT_EQ(ToeSideText("Left ", -1.0), "Left   -1.000 degrees toe-out");
  EXPECT_EQ(ToeSideText("Right ", 0.5), "Right    0.500 degrees toe-in");
  EXPECT_EQ(ToeSideText("Left ", 0.0), "Left    0.000 degrees");
  EXPECT_EQ(ToeMeasureText(-0.48875), "Toe Measure   -0.489");
}

TEST(ToeSpanCalculator, TheSteeringTextsFollowTheUnitsTheSteeringAndTheRatio) {
  tToeSpanValues rack;
  rack.RackTravel = 1.0;
  rack.BoxRatio = 2.0;
  // One inch of travel at two inches per turn is half a turn, 180 degrees.
  tSteeringTexts t = SteeringTexts(rack);
  EXPECT_EQ(t.InputUnits, "inches");
  EXPECT_EQ(t.RackTravelUnits, "in");
  EXPECT_EQ(t.BoxRatioUnits, "inches per 360 degrees");
  EXPECT_EQ(t.SteeringWheel, " 180.000 deg");
  // A ratio this close to zero would turn one unit of travel into 720000 degrees, so the text has
  // to say that no angle is available.
  rack.BoxRatio = 0.0005;
  rack.Metric = true;
  t = SteeringTexts(rack);
  EXPECT_EQ(t.SteeringWheel, "Not Avail");
  EXPECT_EQ(t.InputUnits, "millimeters");
  EXPECT_EQ(t.BoxRatioUnits, "mm per 360 degrees");

  tToeSpanValues dragLink;
  dragLink.DragLink = true;
  dragLink.SteeringBox = true;
  dragLink.SteeringWheelAngle = 90.0;
  dragLink.BoxRatio = 15.0;
  dragLink.SteeringArm = 5.0;
  t = SteeringTexts(dragLink);
  EXPECT_EQ(t.InputUnits, "degrees");
  EXPECT_EQ(t.BoxRatioUnits, "degrees per degree");
  // Through a steering box the wheel's angle is divided by the ratio, 90 / 15 = 6. No rack moves
  // here, which is why the rack's units must come back empty.
  EXPECT_EQ(t.SteeringBoxAngle, 6.0);
  EXPECT_EQ(t.SteeringArm, "   5.000 in");
  EXPECT_TRUE(t.RackTravelUnits.empty());
}

TEST(ToeSpanCalculator, TheDrawingWritesTheToesAndMarksAToeInOnly) {
  tToeSpanValues values;
  values.Left.Toe = 0.5;
  values.Right.Toe = -1.0;
  platform::RecordingCanvas canvas(480, 300);
  DrawToeSpan(values, canvas);
  const auto texts = canvas.Texts();
  EXPECT_THAT(texts, Contains("Left    0.500 degrees toe-in"));
  EXPECT_THAT(texts, Contains("Right   -1.000 degrees toe-out"));
  // The span is never set in this test, so the expected 28 is the default of tToeSpanValues.
  EXPECT_THAT(texts, Contains(CalculatorNumber(ToeMeasure(0.5, 28.0)) + " Toe-in"));
  EXPECT_THAT(texts, Contains(CalculatorNumber(ToeMeasure(-1.0, 28.0))));
  // The match is case-sensitive: the side text ends in a small "toe-in" and is not counted, so the
  // one hit is the left wheel's measure.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.ends_with(" Toe-in"); }), 1);
  // Both wheels drawn twice (initial toe dotted, toe solid), and nothing outside the box.
  EXPECT_EQ(canvas.CallsOf("Polyline").size(), 4u);

  platform::RecordingCanvas wheel(160, 300);
  values.SteeringWheelAngle = 30.0;
  DrawSteeringWheel(values, wheel);
  EXPECT_THAT(wheel.Texts(), Contains("Steering     30.000 degrees"));
  EXPECT_EQ(wheel.CallsOf("Ellipse").size(), 1u);
}

TEST(BallJointCalculator, TheStartValuesAndAStudLaidFlatForward) {
  tBallJointCentre c;
  ASSERT_TRUE(ComputeBallJointCentre({}, c));
  EXPECT_EQ(c.X, 0.0);
  EXPECT_EQ(c.Y, 0.0);
  // With no inclination the stud stands upright and its centre hangs the full default length,
  // 1.157, straight below a tip at the origin.
  EXPECT_DOUBLE_EQ(c.Z, -1.157);
  EXPECT_EQ(BallJointResultText("Z", c.Z), "Z =   -1.157");

  // The values run tip X, Y, Z, then fore-aft and lateral inclination, then length. At 90 degrees
  // fore-aft the whole length goes into X and the centre stays at the tip's height.
  tBallJointInput flat{1.0, 2.0, 3.0, 90.0, 0.0, 1.157};
  ASSERT_TRUE(ComputeBallJointCentre(flat, c));
  EXPECT_NEAR(c.X, 1.0 + 1.157, 1e-12);
  EXPECT_NEAR(c.Y, 2.0, 1e-12);
  EXPECT_NEAR(c.Z, 3.0, 1e-12);
}

TEST(BallJointCalculator, TheCentreLiesAtTheStudsLengthForEveryPairOfInclinations) {
  const std::pair<double, double> angles[] = {{0, 0},   {10, 0},   {0, 10},  {30, 20}, {-25, 40},
                                              {45, 45}, {60, -30}, {-89, 0}, {0, 90},  {20, -70}};
  // Each inclination takes the length times its sine, and the drop is what remains, so the squared
  // sines may add up to 1 at most. Several pairs sit right on that limit, such as 60 and -30 (0.75
  // + 0.25) or 45 and 45. They must still be accepted although rounding can carry the sum a hair
  // past 1.
  for (const auto& [fore, lateral] : angles) {
    const tBallJointInput in{0.5, -0.25, 2.0, fore, lateral, 1.5};
    tBallJointCentre c;
    ASSERT_TRUE(ComputeBallJointCentre(in, c)) << fore << " " << lateral;
    EXPECT_NEAR(std::hypot(c.X - in.TipX, c.Y - in.TipY, c.Z - in.TipZ), in.Length, 1e-12) << fore << " " << lateral;
    // A flat stud has its centre level with the tip; the small slack covers rounding there, and no
    // pair may put the centre above it.
    EXPECT_LE(c.Z, in.TipZ + 1e-12);
    // The lateral lean alone lowers the centre by the length's cosine, not by the whole length.
    if (fore == 0.0) {
      EXPECT_NEAR(c.Z, in.TipZ - in.Length * std::cos(lateral * M_PI / 180.0), 1e-12);
    }
  }
  tBallJointCentre kept{7.0, 8.0, 9.0};
  // 60 degrees both ways gives 0.75 + 0.75 = 1.5, more than 1, so there is no real drop. The call
  // must fail without touching the centre it was given.
  EXPECT_FALSE(ComputeBallJointCentre({0, 0, 0, 60.0, 60.0, 1.0}, kept));
  EXPECT_EQ(kept.X, 7.0);
}

TEST(BallJointCalculator, TheSideViewLeansForeAftAndTheFrontViewLaterally) {
  const tBallJointInput foreAft{0, 0, 0, 30.0, 0.0, 1.0};
  const auto [sideX, sideUp] = LeanOf(DrawBallJointSideView, foreAft);
  EXPECT_GT(sideX, 0);
  // The ends are whole pixels, so the slope can only come near tan(30 degrees), about 0.577; the
  // tolerance allows for that rounding.
  EXPECT_NEAR(static_cast<double>(sideX) / sideUp, std::tan(30.0 * M_PI / 180.0), 0.02);
  EXPECT_EQ(LeanOf(DrawBallJointFrontView, foreAft).first, 0);
  const tBallJointInput lateral{0, 0, 0, 0.0, -20.0, 1.0};
  EXPECT_LT(LeanOf(DrawBallJointFrontView, lateral).first, 0);
  EXPECT_EQ(LeanOf(DrawBallJointSideView, lateral).first, 0);
}

TEST(BallJointForm, AnUnreadableOrImpossibleValueTurnsItsEditRedAndChangesNothing) {
  TBallJointForm form;
  testing_support::ScopedFormScript script([](QDialog& dialog) {
    auto& f = dynamic_cast<TBallJointForm&>(dialog);
    testing_support::Type(f, "ForeAftEdit", "60");
    // The sine of 60 degrees puts X at about 1.002. This is the last accepted state, and the label
    // is checked against it again after both refused entries.
    EXPECT_NEAR(f.Centre().X, 1.157 * std::sin(M_PI / 3), 1e-12);
    testing_support::Type(f, "LateralEdit", "60");  // no stud leans this far both ways
    EXPECT_EQ(f.LateralEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(f.Input().Lateral, 0.0);
    testing_support::Type(f, "LengthEdit", "1.2.3");
    EXPECT_EQ(f.LengthEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(f.Input().Length, 1.157);
    // Neither the refused lateral angle nor the unreadable length may reach the label, which still
    // shows the X from the fore-aft entry.
    EXPECT_EQ(f.XLabel->text().toStdString(), "X = " + CalculatorNumber(1.157 * std::sin(M_PI / 3)));
    // ShowModal returns only once the dialog closes, so the script has to end it.
    dialog.accept();
  });
  platform::ShowModal(form);
  EXPECT_EQ(script.Shown().size(), 1u);
}

TEST(ToeSpanForm, ATypedToeMovesItsMeasureAndABadOneIsRefused) {
  TToeSpanForm form;
  testing_support::ScopedFormScript script([](QDialog& dialog) {
    auto& f = dynamic_cast<TToeSpanForm&>(dialog);
    testing_support::Type(f, "RightToeEdit", "-1");
    EXPECT_EQ(f.RightMeasureLabel->text().toStdString(), "Toe Measure   -0.489");
    testing_support::Type(f, "ToeSpanEdit", "x");
    EXPECT_EQ(f.ToeSpanEdit->Background(), QColor(Qt::red));
    // The text "x" colours the edit, but the stored span keeps its last good value, so the
    // measures still have a number to work from.
    EXPECT_EQ(f.Values.ToeSpan, 28.0);
    // isVisibleTo asks whether the panel itself is hidden within the form, whatever the state of
    // the window on screen.
    EXPECT_FALSE(f.DragLinkPanel->isVisibleTo(&f));
    EXPECT_EQ(f.SteeringWheelLabel->text().toStdString(), "   0.000 deg");
    dialog.accept();
  });
  platform::ShowModal(form);
  EXPECT_EQ(script.Shown().size(), 1u);
}
