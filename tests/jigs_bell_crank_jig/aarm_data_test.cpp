// The link part on its jig: turned about its pivot axis it keeps its shape and rolls
// by the turn, mounted back it lands where it was, and it is drawn in four views.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/bell_crank_jig/aarm_data.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using ::testing::HasSubstr;

namespace {

double Dist(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }
t3Dpoint Add(const t3Dpoint& a, const t3Dpoint& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, 0}; }
t3Dpoint Scale(double k, const t3Dpoint& a) { return {k * a.X, k * a.Y, k * a.Z, 0}; }
// The difference of two angles in degrees, brought to -180..180.
double AngleGap(double a, double b) { return std::remainder(a - b, 360.0); }

void ExpectNear(const t3Dpoint& got, const t3Dpoint& want, double tol, const std::string& what) {
  EXPECT_NEAR(got.X, want.X, tol) << what;
  EXPECT_NEAR(got.Y, want.Y, tol) << what;
  EXPECT_NEAR(got.Z, want.Z, tol) << what;
}

// The direction is the whole step from the first pivot to the second, not a unit vector, so its
// length is also the pivot spacing: 60 in the first case.
struct tAxisCase {
  const char* name;
  t3Dpoint start, direction;
};

// Three axes lie along a coordinate, where two components are zero, and the one along Y runs in
// the negative sense. The oblique axis has no zero component.
const tAxisCase kAxes[] = {
    {"along X", {100, 250, 40, 0}, {60, 0, 0, 0}},
    {"along Y", {100, 250, 40, 0}, {0, -55, 0, 0}},
    {"along Z", {100, 250, 40, 0}, {0, 0, 70, 0}},
    {"oblique", {-310.5, 212.25, 188.0, 0}, {23.0, -41.5, 36.0, 0}},
};

class AArmOnAxis : public ::testing::Test {
protected:
  AArmOnAxis() { platform::ResetProgramState(); }
  // A crank whose pivot axis is the case's: B and three auxiliary points off the axis,
  // the fourth on it.
  void Load(const tAxisCase& axis) {
    A = axis.start;
    C = Add(axis.start, axis.direction);
    // This step is parallel to none of the axes in the table, so B always has a roll. About the X
    // axis it lies hypot(17, 23), about 28.6, away.
    B = {A.X + 31.0, A.Y + 17.0, A.Z - 23.0, 0};
    aux = {t3Dpoint{A.X - 12.0, A.Y + 40.0, A.Z + 9.0, 0}, t3Dpoint{C.X + 25.0, C.Y - 8.0, C.Z + 33.0, 0},
           t3Dpoint{A.X + 5.0, A.Y - 29.0, A.Z + 14.0, 0}, Add(A, Scale(0.4, axis.direction)),
           t3Dpoint{}, t3Dpoint{}};
    arm.Init(true);
    arm.SetPoints(A, B, C, aux, {}, "", true);
  }
  platform::ScopedScriptedMessages script;
  tAArmData arm;
  t3Dpoint A, B, C;
  std::array<t3Dpoint, 6> aux{};
};

TEST_F(AArmOnAxis, TurnsRollEveryPointByTheTurnAndKeepTheShape) {
  for (const tAxisCase& axis : kAxes) {
    Load(axis);
    // RotateOnAxis takes the roll that B shall have, not a turn from where it is, so B's own roll
    // is measured first and the turn added to it.
    const double rollB = tAArmData::AngleAboutAxis(A, C, B);
    for (double turn : {0.0, 30.0, 179.0, -90.0}) {
      const std::string what = std::string(axis.name) + " turn " + std::to_string(turn);
      const tAArmData::tMounted m = arm.RotateOnAxis(A, C, rollB + turn, 0.0);
      // The wanted roll may pass 360 while the measured one is wrapped. For the X axis B starts at
      // about 306.5, so a turn of 179 asks for 485.5 and measures 125.5; AngleGap takes the whole
      // turn out and leaves 0.
      EXPECT_NEAR(AngleGap(tAArmData::AngleAboutAxis(A, C, m.B), rollB + turn), 0.0, 1e-9) << what;
      // The fourth point is left out here because a point on the axis has no roll; it is checked
      // below for staying in place.
      for (int n = 0; n < 3; ++n) {
        const double roll0 = tAArmData::AngleAboutAxis(A, C, aux[n]);
        EXPECT_NEAR(AngleGap(tAArmData::AngleAboutAxis(A, C, m.Aux[n]), roll0 + turn), 0.0, 1e-9) << what << n;
        // Rolls alone would not notice a point that slid along the axis or changed its radius; the
        // distances to B and to the pivot C do.
        EXPECT_NEAR(Dist(m.Aux[n], m.B), Dist(aux[n], B), 1e-9) << what << n;
        EXPECT_NEAR(Dist(m.Aux[n], C), Dist(aux[n], C), 1e-9) << what << n;
      }
      // The pivots and a point on the axis do not move.
      ExpectNear(m.A, A, 1e-9, what + " A");
      ExpectNear(m.C, C, 1e-9, what + " C");
      ExpectNear(m.Aux[3], aux[3], 1e-9, what + " on the axis");
      EXPECT_NEAR(Dist(m.B, A), Dist(B, A), 1e-9) << what;
      EXPECT_NEAR(Dist(m.B, C), Dist(B, C), 1e-9) << what;
    }
    EXPECT_TRUE(script->Messages().empty()) << axis.name;
  }
}

TEST_F(AArmOnAxis, MountedAtItsOwnRollGivesTheBodyPointsBack) {
  for (const tAxisCase& axis : kAxes) {
    Load(axis);
    // Two ways to the same place: one names B's roll as an angle, the other names B itself as the
    // point to mount to. Both must give back the points the arm was loaded with.
    const tAArmData::tMounted own = arm.RotateOnAxis(A, C, tAArmData::AngleAboutAxis(A, C, B), 0.0);
    const tAArmData::tMounted mounted = arm.MountOnAxis(A, C, B, 0.0);
    for (const tAArmData::tMounted* m : {&own, &mounted}) {
      ExpectNear(m->A, A, 1e-9, axis.name);
      ExpectNear(m->C, C, 1e-9, axis.name);
      ExpectNear(m->B, B, 1e-9, axis.name);
      for (int n = 0; n < 4; ++n) ExpectNear(m->Aux[n], aux[n], 1e-9, std::string(axis.name) + std::to_string(n));
    }
  }
}

TEST(AArmAngles, RollIsMeasuredFromTheLevelSideOfTheAxis) {
  // An axis along X: the roll of a point is the direction of (Y, Z) about it.
  const t3Dpoint s{0, 0, 0, 0}, e{10, 0, 0, 0};
  // X is 3 in each point to show that the place along the axis has no part in the roll. Rolls run
  // from 0 up towards 360, so the point below the axis reads 270 and not -90.
  EXPECT_NEAR(tAArmData::AngleAboutAxis(s, e, {3, 5, 0, 0}), 0.0, 1e-12);
  EXPECT_NEAR(tAArmData::AngleAboutAxis(s, e, {3, 0, 5, 0}), 90.0, 1e-12);
  EXPECT_NEAR(tAArmData::AngleAboutAxis(s, e, {3, -5, 0, 0}), 180.0, 1e-12);
  EXPECT_NEAR(tAArmData::AngleAboutAxis(s, e, {3, 0, -5, 0}), 270.0, 1e-12);
}

class AArmDrawing : public ::testing::Test {
protected:
  AArmDrawing() {
    platform::ResetProgramState();
    arm.Init(false);
    arm.SetPoints({0, 0, 0, 0}, {40, 60, 10, 0}, {100, 0, 0, 0},
                  {t3Dpoint{30, 80, 20, 0}, t3Dpoint{70, 50, -10, 0}, t3Dpoint{20, 30, 5, 0}, t3Dpoint{}, t3Dpoint{},
                   t3Dpoint{}},
                  {}, "", true);
    // The last argument is the link: 3 joins V to auxiliary point 3, and 0 leaves U without a line
    // of its own. The line counts below start from U having none.
    arm.SetAuxiliary(1, true, 'W', -3);
    arm.SetAuxiliary(2, true, 'V', 3);
    arm.SetAuxiliary(3, true, 'U', 0);
    tAArmData::SetDrawTitle("Bell Crank");
  }
  ~AArmDrawing() override { arm.Done(); }
  // Draws on a fresh canvas each time, so that counts taken before and after a change can be
  // compared.
  int Lines(int view) {
    platform::RecordingCanvas canvas(729, 177);
    arm.DrawAArm(true, true, 0.0, 0.0, view, 729, 177, canvas);
    return static_cast<int>(canvas.CallsOf("LineTo").size());
  }
  platform::ScopedScriptedMessages script;
  tAArmData arm;
};

// Tells the lengths from the letters and titles by their characters alone, without parsing the
// number.
bool IsNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789.-") == std::string::npos;
}

TEST_F(AArmDrawing, TitleLabelsAndLengthsOnlyInThePlanView) {
  for (int view = 0; view < 4; ++view) {
    platform::RecordingCanvas canvas(729, 177);
    arm.DrawAArm(true, true, 0.0, 0.0, view, 729, 177, canvas);
    const std::vector<std::string> texts = canvas.Texts();
    // The title has to be the first text drawn, in every view.
    EXPECT_EQ(texts.front(), "Bell Crank") << view;
    for (const char* label : {"A", "B", "C", "AA", "CC", "W", "V", "U"})
      EXPECT_THAT(texts, ::testing::Contains(std::string(label))) << view;
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains(std::string("Lower A-Arm"))));
    const auto lengths = std::count_if(texts.begin(), texts.end(), IsNumber);
    // Two for each triangle drawn (revised and starting) and five for the jig triangle.
    EXPECT_EQ(lengths, view == 0 ? 9 : 0) << view;
    if (view == 0) {
      EXPECT_THAT(texts, ::testing::Contains(RealToTrimmedText10(GeoMath::PointDistance(arm.JigPointA,
                                                                                         arm.JigPointB))));
    }
  }
  EXPECT_TRUE(script->Messages().empty());
}

TEST_F(AArmDrawing, AnAuxiliaryLinkOutsideThePointsDrawsNoLine) {
  // The count with U unlinked. A valid link for U adds one line to it, and a link that names no
  // other point must bring the count back to it.
  const int none = Lines(0);
  arm.SetAuxiliary(3, true, 'U', -1);
  EXPECT_EQ(Lines(0), none + 1);
  arm.SetAuxiliary(3, true, 'U', 7);
  EXPECT_EQ(Lines(0), none);
  arm.SetAuxiliary(3, true, 'U', 3);  // itself
  EXPECT_EQ(Lines(0), none);
  // U is still linked to itself and draws nothing, so a line more here would mean that the call
  // for point 7 had changed one of the six real points.
  arm.SetAuxiliary(7, true, 'U', -1);  // no such point
  EXPECT_EQ(Lines(0), none);
}

TEST_F(AArmDrawing, ToPixelPlacesEachViewsAxes) {
  tAArmDrawingFrame& f = AArmDrawingFrame;
  f.CentreX = 10.0, f.CentreY = 20.0, f.CentreZ = 30.0;
  f.ViewScale = 2.0, f.HalfWidth = 100, f.HalfHeight = 50;
  const t3Dpoint p{13.0, 24.0, 35.0, 0};  // offsets 3, 4, 5 from the centre
  // At scale 2 the offsets become 6, 8 and 10 pixels from the middle (100, 50). The plan view puts
  // Y across and X down: 100 + 8, 50 + 6. View 1 has Y across and Z up, 50 - 10; view 2 has Z
  // across and X down; view 3 has X across and Z up.
  const std::pair<int, tPixel> cases[] = {{0, {108, 56}}, {1, {108, 40}}, {2, {110, 56}}, {3, {106, 40}}};
  for (const auto& [view, want] : cases) {
    f.ViewNumber = view;
    EXPECT_EQ(tAArmData::ToPixel(p), want) << view;
  }
  // The product is far beyond the range of an int, so it has to be limited before the conversion.
  // The view number is outside 0 to 3 as well and must still give a pixel.
  f.ViewScale = 1e300;  // far off the canvas, still an int
  f.ViewNumber = 7;
  const tPixel far = tAArmData::ToPixel(p);
  EXPECT_GT(far.x, 0);
}

TEST_F(AArmDrawing, APointLikeCrankSaysItsTwoAxesOnceAndScalesByAThousand) {
  const t3Dpoint p{5, 5, 5, 0};
  // With every point in one place all spans are zero, and a scale taken from canvas size over span
  // would divide by zero.
  arm.SetPoints(p, p, p, {p, p, p, p, p, p}, {}, "", true);
  script->log.clear();  // the jig part's own word on a triangle with no frame
  // Painted twice, yet one message is expected below, since a repaint must not say the same thing
  // again.
  for (int i = 0; i < 2; ++i) {
    platform::RecordingCanvas canvas(729, 177);
    arm.DrawAArm(true, true, 5.0, 5.0, 0, 729, 177, canvas);
    // The frame is shared by all arms and keeps the values of the last drawing, so the scale can
    // be read after it. Here it is 0.9 * 1000 * 177 = 159300.
    EXPECT_DOUBLE_EQ(AArmDrawingFrame.ViewScale, 0.9 * 1000.0 * 177);
  }
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_THAT(script->Messages()[0], HasSubstr("SetPlanViewScale  X-axis scale"));
  EXPECT_THAT(script->Messages()[0], HasSubstr("SetPlanViewScale  Y-axis scale"));
  // The plan view shows X and Y, so the Z span, though zero too, is not mentioned.
  EXPECT_THAT(script->Messages()[0], ::testing::Not(HasSubstr("Z-axis")));
}

TEST_F(AArmDrawing, AFlatSpanFoundInAPaintIsSaidAfterIt) {
  // Every jig X equal: the side view across X tests the X span across the canvas.
  arm.JigPointA = {0, 0, 0, 0};
  // Y and Z stay spread out, Z from 0 to 50, so that X is the one flat span this view can find.
  arm.JigPointB = {0, 60, 10, 0};
  arm.JigPointC = {0, 0, 50, 0};
  for (t3Dpoint& p : arm.JigAuxPoint) p = {0, 20, 20, 0};
  {
    // The inner block ends the paint before the log is looked at. The message found while painting
    // is held back, and still is after the block, until SayScaleMessages is called.
    platform::ScopedPaint paint;
    platform::RecordingCanvas canvas(729, 177);
    arm.DrawAArm(false, false, 0.0, 0.0, 3, 729, 177, canvas);
  }
  EXPECT_TRUE(script->Messages().empty());
  arm.SayScaleMessages();
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_THAT(script->Messages()[0], HasSubstr("X-axis scale"));
  EXPECT_THAT(script->Messages()[0], HasSubstr("MinX "));
  EXPECT_THAT(script->Messages()[0], ::testing::Not(HasSubstr("Z-axis")));
}

}  // namespace
