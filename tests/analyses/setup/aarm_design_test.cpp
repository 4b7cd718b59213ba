// The A-arm calculator: the worked triangle from its legs and back from its
// perpendicular, legs that cannot meet, and where the picture puts the ball joint.

#include <gtest/gtest.h>

#include <cmath>

#include "analyses/setup/aarm_design.h"
#include "analyses/setup/forms/aarm_design_form.h"
#include "platform/recording_canvas.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

// The perpendicular from the ball joint cuts the base in two. By the law of cosines the forward
// part is (36 - 64 + 100) / 20 = 3.6, which leaves 6.4 behind it and a height of sqrt(36 - 12.96)
// = 4.8. The offset is how far the foot lies ahead of the base's middle: 5 - 3.6 = 1.4.
TEST(AarmDesign, LegsGiveThePerpendicularAndBack) {
  tAarmDesignTriangle t;
  t.Base = 10.0, t.Forward = 6.0, t.Rearward = 8.0;
  ASSERT_TRUE(t.SolveFromLengths());
  EXPECT_NEAR(t.ForwardPart, 3.6, 1e-12);
  EXPECT_NEAR(t.Perpendicular, 4.8, 1e-12);
  EXPECT_NEAR(t.Offset, 1.4, 1e-12);
  EXPECT_NEAR(t.RearwardPart, 6.4, 1e-12);

  tAarmDesignTriangle back;
  back.Base = 10.0, back.Perpendicular = 4.8, back.Offset = 1.4;
  back.SolveFromPerpendicular();
  EXPECT_NEAR(back.Forward, 6.0, 1e-12);
  EXPECT_NEAR(back.Rearward, 8.0, 1e-12);
  // Any shape goes round the trip.
  for (const double offset : {-3.0, 0.0, 2.5}) {
    tAarmDesignTriangle a;
    // A negative offset puts the foot behind the middle: -3 on a base of 12 gives parts of 9 and
    // 3, so the legs are hypot(7, 9) and hypot(7, 3).
    a.Base = 12.0, a.Perpendicular = 7.0, a.Offset = offset;
    a.SolveFromPerpendicular();
    tAarmDesignTriangle b;
    b.Base = 12.0, b.Forward = a.Forward, b.Rearward = a.Rearward;
    ASSERT_TRUE(b.SolveFromLengths());
    EXPECT_NEAR(b.Perpendicular, 7.0, 1e-9);
    EXPECT_NEAR(b.Offset, offset, 1e-9);
  }
}

TEST(AarmDesign, LegsThatCannotMeetOrNoBaseChangeNothing) {
  tAarmDesignTriangle t;
  t.Base = 10.0, t.Forward = 6.0, t.Rearward = 8.0;
  ASSERT_TRUE(t.SolveFromLengths());
  const tAarmDesignTriangle solved = t;
  // 2 + 10 falls short of 13, so the triangle cannot close. The solve must report that and leave
  // the earlier results in place, hence the exact comparisons with the copy.
  t.Forward = 2.0, t.Rearward = 13.0;
  EXPECT_FALSE(t.SolveFromLengths());
  EXPECT_EQ(t.Perpendicular, solved.Perpendicular);
  EXPECT_EQ(t.ForwardPart, solved.ForwardPart);
  t.Base = 0.001, t.Forward = 6.0, t.Rearward = 8.0;
  EXPECT_FALSE(t.SolveFromLengths());
  EXPECT_EQ(t.Offset, solved.Offset);
}

TEST(AarmDesign, TheLeftArmDrawsItsBallJointAQuarterAcrossAndTheRightThreeQuarters) {
  for (const int side : {1, 2}) {
    SCOPED_TRACE(side);
    // The first two arguments are distances along the car (forward negative) and from the joint
    // toward the base. At 10 pixels a unit, 4.8 becomes 48 pixels, added for side 2 and subtracted
    // for side 1, and -3.6 gives 150 - 36 = 114.
    const tAarmPixel joint = AarmDesignPixel(0, 0, 10, 400, 300, side);
    const tAarmPixel base = AarmDesignPixel(0, 4.8, 10, 400, 300, side);
    EXPECT_EQ(joint.X, side == 2 ? 100 : 300);
    EXPECT_EQ(joint.Y, 150);
    EXPECT_EQ(base.X, side == 2 ? 148 : 252) << "the base lies toward the middle";
    EXPECT_EQ(AarmDesignPixel(-3.6, 0, 10, 400, 300, side).Y, 114) << "the front is up";
  }
  tAarmDesignTriangle flat;  // no perpendicular: the other two lengths set the scale
  flat.ForwardPart = 5.0, flat.RearwardPart = 5.0;
  EXPECT_DOUBLE_EQ(AarmDesignScale(flat, 400, 300), 24.0);
  platform::RecordingCanvas canvas(400, 300);
  DrawAarmDesign(canvas, flat, flat, 1);  // draws without dividing by zero
  EXPECT_FALSE(canvas.CallsOf("LineTo").empty());
}

TEST(AarmDesignForm, TypedLegsShowThePerpendicularAndDoneHandsBackTheLegs) {
  TGeoAarmDesignForm form;
  form.CaptionText = "Design Lower A-arm";
  form.Base = 10.0, form.ForwardLength = 6.0, form.RearwardLength = 8.0;
  ScopedFormScript script([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Design Lower A-arm");
    EXPECT_EQ(Child<QLineEdit>(dialog, "PerpendicularEdit").text().trimmed(), "4.800");
    EXPECT_EQ(Child<QLabel>(dialog, "RearwardToPerpLabel").text().trimmed(), "6.400");
    // The perpendicular stays at 4.8 while the foot moves to the middle of the base, so both legs
    // become hypot(4.8, 5), about 6.931.
    Type(dialog, "OffsetEdit", "0");
    const double leg = std::hypot(4.8, 5.0);
    EXPECT_NEAR(Child<TNumberEdit>(dialog, "ForwardEdit").Value(), leg, 1e-12);
    EXPECT_NEAR(Child<TNumberEdit>(dialog, "RearwardEdit").Value(), leg, 1e-12);
    Type(dialog, "ForwardEdit", "2");  // cannot reach: only its own edit changes
    EXPECT_EQ(Child<QLineEdit>(dialog, "PerpendicularEdit").text().trimmed(), "4.800");
    // 6 and 6.931 together span the base of 10 again, which 2 and 6.931 did not, so Done has a
    // solvable triangle to hand back.
    Type(dialog, "ForwardEdit", "6");
    Click(dialog, "DoneButton");
  });
  platform::ShowModal(form);
  EXPECT_TRUE(form.Accepted);
  EXPECT_DOUBLE_EQ(form.ForwardLength, 6.0);
  EXPECT_NEAR(form.RearwardLength, std::hypot(4.8, 5.0), 1e-12);
}
