// The upright in its fixture: the fixture frame is placed as the user chose, the two
// columns of a row are one point in two frames (an edit of either moves the other
// rigidly), the tyre values follow one another, and accepting writes the car points and
// the side's upright jig so that the next opening verifies clean.

#include "jigs/editors/upright_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/geo_point.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_part.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

namespace {

using R = TSuspensionGeometryRecord;
using platform::Answer;

double Dist(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
const tGeoPoint& Point(const R& g, int n) { return g.Points[static_cast<std::size_t>(n)]; }
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each test gets its own freshly read car, so it may change and save g without touching the next
// test. Tests that save call Open again to see the car as the next opening would.
class UprightEditor : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ReadNewGeometryFile(g, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem"));
  }
  // Opens the editor on a side as the form does, N or B chosen for jig X 0.
  void Open(int side, bool onN = true) {
    // A new editor drops the edits, the Changed flag and the start values of an earlier opening.
    // Load has to come before PlaceOnJig, which places the loaded rows; passing onN settles in
    // advance the question PlaceOnJig asks when called without it.
    e = {};
    e.Load(g, side);
    ASSERT_TRUE(e.PlaceOnJig(onN));
  }
  const tUprightPointRow& Row(int row) const { return e.Rows[static_cast<std::size_t>(row)]; }
  R g;
  tUprightEditor e;
};

TEST_F(UprightEditor, TheFixtureHoldsTheSpindleOnItsYAxisAndTheChosenPointAtXZero) {
  for (const bool onN : {true, false}) {
    Open(1, onN);
    const t3Dpoint h = Row(kRowH).Jig, k = Row(kRowK).Jig;
    EXPECT_NEAR(h.X, 0.0, 1e-9);
    // H lies on the Y axis at spacer minus offset: a spacer of 0.25 and an offset of 1.5 would put
    // it at Y -1.25.
    EXPECT_NEAR(h.Y, e.WheelSpacer - e.WheelOffset, 1e-9);
    EXPECT_NEAR(h.Z, 0.0, 1e-9);
    EXPECT_NEAR(k.X, 0.0, 1e-9);
    EXPECT_NEAR(k.Z, 0.0, 1e-9);
    EXPECT_NEAR(Row(onN ? kRowN : kRowB).Jig.X, 0.0, 1e-9) << onN;
    for (const tUprightPointRow& row : e.Rows) {
      if (!row.Present) continue;
      EXPECT_EQ(row.Jig.X, row.JigStart.X);
      // Placement has to be reversible: the frame carries the jig point of each present row back
      // to its car point.
      const t3Dpoint back = MountOnBody(e.Frame(), row.Jig);
      EXPECT_NEAR(Dist(back, row.Car), 0.0, 1e-9) << row.Label;
    }
  }
  // The car points are the record's plus the origin.
  EXPECT_NEAR(Row(kRowE).Car.Z, Point(g, 5).Z + Point(g, 0).Z, 1e-12);
}

TEST_F(UprightEditor, TheQuestionChoosesTheTargetAtEveryOpening) {
  g.Points[2].X += 1.0;  // the lower joint ahead of the wheel's plane: N and B part ways
  e.Load(g, 1);
  platform::ScopedScriptedMessages messages({Answer::No});
  // Called without an argument, it asks. No picks B, which has to land at X 0 while N stands off
  // it; the 1.0 added to point 2 before the load is what lets the two answers be told apart.
  ASSERT_TRUE(e.PlaceOnJig());
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_TRUE(Contains(messages->Questions()[0], "Do you choose PointN?"));
  EXPECT_NEAR(Row(kRowB).Jig.X, 0.0, 1e-9);
  EXPECT_GT(std::abs(Row(kRowN).Jig.X), 1e-6);
}

TEST_F(UprightEditor, AnEditOfEitherColumnMovesThePointRigidly) {
  Open(1);
  const auto expectRigid = [&](const char* what) {
    // The edited point is measured against three rows that were not edited. Its distances to them
    // have to be the same in the car and in the jig, whichever column was typed.
    for (int other : {kRowH, kRowK, kRowB})
      EXPECT_NEAR(Dist(Row(kRowE).Jig, Row(other).Jig), Dist(Row(kRowE).Car, Row(other).Car), 1e-9)
          << what << " " << Row(other).Label;
  };
  // The second argument picks the coordinate: 0 for X, 1 for Y, 2 for Z.
  ASSERT_TRUE(e.EditCar(kRowE, 2, Row(kRowE).Car.Z + 0.75));
  expectRigid("car edit");
  // A rigid frame keeps lengths, not directions: 0.75 along the car's Z is 0.75 long in the jig
  // but may be spread over its three axes, so the distance from the start is compared and not
  // Jig.Z alone.
  EXPECT_NEAR(Dist(Row(kRowE).Jig, Row(kRowE).JigStart), 0.75, 1e-9);
  EXPECT_TRUE(e.Changed);
  ASSERT_TRUE(e.EditJig(kRowE, 0, Row(kRowE).Jig.X - 0.4));
  expectRigid("jig edit");
  // After the jig edit the car column has to follow: carried into the fixture, it lands on the
  // typed jig point again.
  EXPECT_NEAR(Dist(PointOnJig(e.Frame(), Row(kRowE).Car), Row(kRowE).Jig), 0.0, 1e-9);
  // Neither edit touched the other rows.
  EXPECT_EQ(Row(kRowB).Car.X, Row(kRowB).CarStart.X);
}

TEST_F(UprightEditor, TheFixtureBuildsItsOwnPointsHKAndNFromTheCar) {
  Open(1);
  for (int row : {kRowH, kRowK, kRowN}) {
    const tUprightPointRow before = Row(row);
    // Scripted anew for each row, so each refusal has to give its own message. It also has to
    // leave both columns and the Changed flag alone.
    platform::ScopedScriptedMessages messages;
    EXPECT_FALSE(e.EditCar(row, 0, 123.0));
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Do not change this variable"});
    EXPECT_EQ(Row(row).Car.X, before.Car.X);
    EXPECT_EQ(Row(row).Jig.X, before.Jig.X);
  }
  EXPECT_FALSE(e.Changed);
}

TEST_F(UprightEditor, TyreDiameterRadiusAndRolloutFollowOneAnother) {
  Open(1);
  // The three values describe one wheel: a rollout of 100 gives a diameter of 100 / pi = 31.831
  // and a radius of 15.915. The radius of 12 below gives 24 and 24 pi = 75.398.
  e.SetTireRollout(100.0);
  EXPECT_NEAR(e.TireDiameter, 31.831, 5e-4);
  EXPECT_NEAR(e.TireRadius(), 15.915, 5e-4);
  e.SetTireRadius(12.0);
  EXPECT_DOUBLE_EQ(e.TireDiameter, 24.0);
  EXPECT_NEAR(e.TireRollout(), 75.398, 5e-4);
  // The fixture stays where it was placed.
  e.SetWheelOffset(e.WheelOffset + 1.0);
  // Since H is placed at spacer minus offset, a new placement would put it 1 lower in Y; typing
  // the offset alone leaves it where it is.
  EXPECT_EQ(Row(kRowH).Jig.Y, Row(kRowH).JigStart.Y);
}

TEST_F(UprightEditor, AcceptedEditsVerifyCleanAtTheNextOpening) {
  Open(1);
  const auto before = g.Points;
  // One edit goes through the car column and one through the jig column; Save has to write both to
  // the record as car points.
  ASSERT_TRUE(e.EditCar(kRowE, 1, Row(kRowE).Car.Y - 0.25));
  ASSERT_TRUE(e.EditJig(kRowS, 2, Row(kRowS).Jig.Z + 0.5));
  e.SetTireDiameter(25.0);
  e.Save(g, "Right upright");
  const t3Dpoint E = Row(kRowE).Car;
  const tGeoPoint& origin = Point(g, 0);
  // The rows hold positions with the origin added and the record holds them without it, so Save
  // has to take point 0 off again.
  EXPECT_NEAR(Point(g, 5).Y + origin.Y, E.Y, 1e-12);
  EXPECT_NEAR(Point(g, 8).Z + origin.Z, Row(kRowS).Car.Z, 1e-12);
  EXPECT_TRUE(Point(g, LeftTwin(5)) == before[LeftTwin(5)]);  // the right side only
  // Point 10 was not edited and is compared exactly, so the save may not leave even a rounding
  // trace on it.
  EXPECT_TRUE(Point(g, 10) == before[10]);
  ASSERT_TRUE(g.Have_RightFix);
  EXPECT_FALSE(g.Have_LeftFix);
  // The stored jig keeps fixture coordinates, not car ones.
  EXPECT_EQ(g.RightFix.BodyE.X, Row(kRowE).Jig.X);
  EXPECT_EQ(g.RightFix.TireDiameter, 25.0);
  EXPECT_EQ(g.RightFix.WheelOffset, g.Wheel_Offset_Loaded);
  EXPECT_EQ(g.RightFix.Description, "Right upright");

  // This opening starts from g alone, so a clean Verify shows that the saved points, placed anew,
  // agree with the saved jig.
  Open(1);
  e.SetTireDiameter(25.0);  // the record's own tyre is the wheel calculator's to change
  platform::ScopedScriptedMessages messages;
  EXPECT_TRUE(e.Verify(g, true));
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"All points of the Right side are verified"});
}

TEST_F(UprightEditor, BothSidesWriteTheLeftTwinsAndCopyTheJig) {
  Open(0);
  ASSERT_TRUE(e.EditCar(kRowB, 0, Row(kRowB).Car.X + 0.3));
  e.Save(g, "Both");
  // The left twin takes the same numbers as the right point, Y included, with no change of sign.
  EXPECT_TRUE(Point(g, LeftTwin(2)) == Point(g, 2));
  ASSERT_TRUE(g.Have_RightFix && g.Have_LeftFix);
  EXPECT_TRUE(g.LeftFix == g.RightFix);
  Open(0);
  platform::ScopedScriptedMessages messages;
  EXPECT_TRUE(e.Verify(g, true));
  EXPECT_EQ(messages->Messages().size(), 1u);  // both sides' success in one box
}

TEST_F(UprightEditor, TheLeftSideReadsAndWritesOnlyItsTwins) {
  Open(2);
  EXPECT_EQ(Row(kRowE).Point, LeftTwin(5));
  const auto before = g.Points;
  ASSERT_TRUE(e.EditCar(kRowE, 0, Row(kRowE).Car.X + 0.1));
  e.Save(g, "Left");
  EXPECT_TRUE(Point(g, 5) == before[5]);
  EXPECT_FALSE(Point(g, LeftTwin(5)) == before[LeftTwin(5)]);
  EXPECT_TRUE(g.Have_LeftFix);
  // Neither flag is set in the car as read, so saving the left side has to create the left jig
  // without the right one.
  EXPECT_FALSE(g.Have_RightFix);
}

TEST_F(UprightEditor, VerifySaysEveryDifferenceInOneMessage) {
  {
    Open(1);
    platform::ScopedScriptedMessages messages;
    // With no stored jig there is nothing to compare against, and Verify fails and says so instead
    // of passing.
    EXPECT_FALSE(e.Verify(g, true));
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_TRUE(Contains(messages->Messages()[0], "no upright data"));
  }
  // Saving the unedited values gives the reference. Of the edits below, 0.01 on E has to be
  // reported and 0.0009 on B must not be, so the tolerance lies between the two.
  e.Save(g, "x");
  Open(1);
  ASSERT_TRUE(e.EditJig(kRowE, 0, Row(kRowE).Jig.X + 0.01));
  ASSERT_TRUE(e.EditJig(kRowB, 2, Row(kRowB).Jig.Z + 0.0009));  // within the tolerance: not reported
  e.SetTireDiameter(e.TireDiameter + 1.0);
  platform::ScopedScriptedMessages messages;
  EXPECT_FALSE(e.Verify(g, true));
  ASSERT_EQ(messages->Messages().size(), 1u);
  const std::string text = messages->Messages()[0];
  EXPECT_TRUE(Contains(text, "Verify: Point E"));
  EXPECT_TRUE(Contains(text, "Verify: Tire Diameter"));
  EXPECT_FALSE(Contains(text, "Point B"));
  EXPECT_FALSE(Contains(text, "verified"));
}

// Which optional rows a suspension shows, and under which point numbers.
TEST(UprightEditorRows, OptionalRowsFollowTheSuspensionsOptions) {
  struct tCase {
    const char* what;
    void (*set)(R&);
    int row;
    int point;  // 0: absent
    const char* label;
  };
  // Rows 11 and 12 are shared slots: row 11 shows point 7 for the strut but 73 for the five-link,
  // and row 12 shows 73 for the multi-link strut but 74 for the five-link, so a row index alone
  // does not tell the point. The push-pull rod's row needs Want_Shock_Pivot as well as its own
  // attachment. A label is expected even where the row is absent.
  const tCase cases[] = {
      {"spring on the upright", [](R& g) { g.Want_Spring = true, g.Attach_Spring = 1; }, 6, 28, "Spring"},
      {"spring on the lower arm", [](R& g) { g.Want_Spring = true, g.Attach_Spring = 3; }, 6, 0, "Spring"},
      {"push-pull rod without bell crank", [](R& g) { g.Attach_Push_Pull = 1; }, 10, 0, "Push-Pull rod"},
      {"push-pull rod", [](R& g) { g.Want_Shock_Pivot = true, g.Attach_Push_Pull = 1; }, 10, 32, "Push-Pull rod"},
      {"strut axis", [](R& g) { g.MacPherson_Type = true; }, 11, 7, "MacPher axis"},
      {"strut's second joint", [](R& g) { g.MacPherson_Type = true, g.MultiLinkStrut_Type = true; }, 12, 73,
       "Lower BJ-2"},
      {"five-link without lower A-arm", [](R& g) { g.FiveLink_Type = true, g.FiveLinkUpper_Type = true; }, 11, 73,
       "Lower BJ-2"},
      {"five-link without upper A-arm", [](R& g) { g.FiveLink_Type = true, g.FiveLinkLower_Type = true; }, 12, 74,
       "Upper BJ-2"},
      {"five-link with both A-arms",
       [](R& g) { g.FiveLink_Type = true, g.FiveLinkLower_Type = true, g.FiveLinkUpper_Type = true; }, 12, 0,
       "Upper BJ-2"},
  };
  for (const tCase& c : cases) {
    R g;
    c.set(g);
    tUprightEditor e;
    e.Load(g, 2);
    const tUprightPointRow& row = e.Rows[static_cast<std::size_t>(c.row)];
    EXPECT_EQ(row.Present, c.point != 0) << c.what;
    // Side 2 is loaded, so the numbers go through LeftTwin, except the 0 of an absent row, which
    // has to stay 0.
    EXPECT_EQ(row.Point, c.point ? LeftTwin(c.point) : 0) << c.what;
    EXPECT_EQ(row.Label, c.label) << c.what;
  }
}

TEST_F(UprightEditor, TheStoredJigIsDrawnInBothBoxesElseTheEditsInTheFirst) {
  Open(1);
  platform::RecordingCanvas box1(600, 300), box2(600, 300);
  // No jig is stored yet, so the first box gets the edits and the second has to stay empty.
  DrawFixturePlots(g, e, 100.0, box1, box2);
  const auto texts = box1.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Revised is RED"), texts.end());
  EXPECT_TRUE(box2.CallsOf("LineTo").empty());
  EXPECT_TRUE(box2.Texts().empty());

  e.Save(g, "Right upright");
  // New canvases, so that nothing recorded by the first drawing can satisfy the checks.
  platform::RecordingCanvas jig1(600, 300), jig2(600, 300);
  DrawFixturePlots(g, e, 100.0, jig1, jig2);
  EXPECT_FALSE(jig1.Texts().empty());
  EXPECT_FALSE(jig2.Texts().empty());
  EXPECT_NE(jig1.calls, jig2.calls);  // a side view and a rear and plan view
}

}  // namespace
