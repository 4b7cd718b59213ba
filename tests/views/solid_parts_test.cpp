// Box and cylinder shape parts and the aligners that place shapes on solved points.

#include "views/solid_parts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/formatting.h"
#include "platform/scripted_messages.h"
#include "solid_fixtures.h"
#include "views/solid_line_surfaces.h"

using namespace solid_testing;

namespace {

// Coordinates as the shape was built; no placement enters them, so they change only when the shape
// is redefined.
t3Dpoint Local(const t3Dpart& part, int n) { return part.LocalPoints[static_cast<std::size_t>(n)]; }
// The same point after MovePart, AlignDirection, AlignMatch or CopyPlacement has placed the part.
// Comparing it with Local shows what a placement did.
t3Dpoint Placed(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}
void ExpectNear(const t3Dpoint& a, const t3Dpoint& b, double tolerance = 1e-9) {
  EXPECT_NEAR(a.X, b.X, tolerance);
  EXPECT_NEAR(a.Y, b.Y, tolerance);
  EXPECT_NEAR(a.Z, b.Z, tolerance);
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty message log
// and an empty store.
struct ShapeParts : ::testing::Test {
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
  void SetUp() override { store.Init("Prime3D", 500, 10); }
};

TEST_F(ShapeParts, ACylinderHasItsRingsAtBothEndsAndIsRedefinedInPlace) {
  tShapePart part;
  CreateCylinder(kAlongX, "SteerTieRight", part, 12, 2);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->GetNumberPoints(), 28);
  EXPECT_EQ(part->GetNumberLines(), 0);
  ExpectNear(Local(*part, 1), Point(12, 0, 0));
  ExpectNear(Local(*part, 3), Point(0, 0, 1));
  ExpectNear(Local(*part, 4), Point(12, 0, 1));
  // Thirteen pairs make twelve segments: the last pair, 27 and 28, repeats 3 and 4 to close the
  // rings.
  ExpectNear(Local(*part, 27), Local(*part, 3), 1e-12);
  ExpectNear(Local(*part, 28), Local(*part, 4), 1e-12);
  for (int n = 3; n <= 28; ++n) EXPECT_NEAR(std::hypot(Local(*part, n).Y, Local(*part, n).Z), 1, 1e-12);
  // Along -Y and Z the rings turn about those axes.
  const t3Dpart* first = part.get();
  CreateCylinder(kAlongMinusY, "SteerTieRight", part, 8, 4);
  // Redefining must keep the same object, so that a pointer taken earlier still refers to the
  // part.
  EXPECT_EQ(part.get(), first);
  ExpectNear(Local(*part, 1), Point(0, -8, 0));
  ExpectNear(Local(*part, 4), Point(0, -8, 2));
  CreateCylinder(kAlongZ, "SteerTieRight", part, 8, 4);
  // Point 2 stands 5 off the axis and belongs to neither ring; it gives the alignment something to
  // turn about the axis.
  ExpectNear(Local(*part, 2), Point(5, 0, 0));
  ExpectNear(Local(*part, 4), Point(0, 2, 8));
  EXPECT_TRUE(messages->Messages().empty());
  FreePart(part);
  EXPECT_FALSE(part);
}

TEST_F(ShapeParts, ABoxAlongZIsBuiltAlongXWithANoteAndItsFacesHaveTheirColours) {
  // Length 20 with end offsets -1 and 1 makes the box run from X = -1 to 21. Y spans 2 to -2 and Z
  // 1.5 to -1.5, so the last corner, point 10, is (21, -2, -1.5).
  const tBoxSizes sizes{20, -1, 1, 2, -2, 1.5, -1.5};
  tShapePart alongX, alongZ;
  CreateBox(kAlongX, "RearLinkR", alongX, sizes);
  EXPECT_TRUE(messages->Messages().empty());
  CreateBox(kAlongZ, "RearLinkR", alongZ, sizes);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0], "O_Surface  CreateBoxPart  MajorAxis=3  NYI");
  // Zero tolerance: asking for Z gives the very same points as X, and the note is the only
  // difference.
  for (int n = 0; n <= 10; ++n) ExpectNear(Local(*alongZ, n), Local(*alongX, n), 0);
  ExpectNear(Local(*alongX, 10), Point(21, -2, -1.5));
  EXPECT_EQ(alongX->GetNumberLines(), 11);

  CreateSurfaceBox({0x808080, 0xFF0000, 0x0000FF}, kRightSide, "RearLinkR", alongX.get(), store);
  const std::vector<t3DpanelDefinition> faces = Panels(store);
  ASSERT_EQ(faces.size(), 6u);
  // Faces come in opposite pairs, across Z, then Y, then X, and each pair takes one of the three
  // colours in the order given.
  const std::int32_t colours[] = {0x808080, 0x808080, 0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF};
  const t3Dpoint normals[] = {Point(0, 0, 1), Point(0, 0, 1), Point(0, 1, 0),
                              Point(0, 1, 0), Point(1, 0, 0), Point(1, 0, 0)};
  const t3Dpoint middle = Point(10, 0, 0);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    EXPECT_EQ(faces[i].Color1, colours[i]);
    EXPECT_EQ(faces[i].Color2, 0xFFFF);
    EXPECT_EQ(faces[i].DrawOption, kDrawOuterSide);
    EXPECT_NEAR(std::fabs(Dot(Normal(faces[i]), normals[i])), 1, 1e-12);
    // The inner point lies on the box's side of its face.
    const t3Dpoint n = Normal(faces[i]);
    // Both factors are signed distances from the face's plane along the same normal. Their product
    // is positive when the inner point and the box's middle lie on one side, whichever way the
    // normal points.
    EXPECT_GT(Dot(faces[i].Inner - faces[i].Corners[0], n) * Dot(middle - faces[i].Corners[0], n), 0) << i;
  }
  store.Clear();
  CreateSurfaceBox({1, 2, 3}, kRightSide, "RearLinkR", nullptr, store);
  // -1 is the highest index of an empty store: a null part adds no panels.
  EXPECT_EQ(store.GetNumberElements(), -1);
}

TEST_F(ShapeParts, ARefusedShapeIsSaidOnceAndLeavesThePartAsItWas) {
  tShapePart box, cylinder;
  CreateBox(kAlongX, "Box", box, {10, 0, 0, 1, -1, 1, -1});
  CreateCylinder(kAlongX, "Tube", cylinder, 10, 2);
  // These are copies, because the calls below work on the same two parts in place.
  const std::vector<t3Dpoint> boxBefore = box->LocalPoints, tubeBefore = cylinder->LocalPoints;
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  const Case cases[] = {
      {[&] {
         CreateBox(4, "Box", box, {10, 0, 0, 1, -1, 1, -1});
       },
       "CreateBox has unknown MajorAxis=4"},
      {[&] {
         CreateBox(kAlongX, "Box", box, {0, 0, 0, 1, -1, 1, -1});
       },
       "needs a length"},
      {[&] {
         // Both Y limits are 1, so the box would have no width although its length is good.
         CreateBox(kAlongX, "Box", box, {10, 0, 0, 1, 1, 1, -1});
       },
       "needs a length"},
      {[&] { CreateCylinder(0, "Tube", cylinder, 10, 2); }, "CreateCylinder has unknown MajorAxis=0"},
      {[&] { CreateCylinder(kAlongX, "Tube", cylinder, 10, -2); }, "needs a length and a diameter"},
      {[&] { CreateCylinder(kAlongX, "Tube", cylinder, std::nan(""), 2); }, "needs a length and a diameter"},
  };
  for (const Case& c : cases) {
    // Cleared before each call, so the count of one below belongs to this case alone.
    messages->log.clear();
    c.call();
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_NE(messages->Messages()[0].find(c.message), std::string::npos) << messages->Messages()[0];
  }
  for (std::size_t n = 0; n < boxBefore.size(); ++n) EXPECT_TRUE(SameBits(box->LocalPoints[n], boxBefore[n]));
  for (std::size_t n = 0; n < tubeBefore.size(); ++n) EXPECT_TRUE(SameBits(cylinder->LocalPoints[n], tubeBefore[n]));
}

// A cylinder turned onto any line keeps its ends on the line's points and every ring
// point its radius from the line.
TEST_F(ShapeParts, ACylinderAlignedOnALineLiesAlongItAtItsOwnLength) {
  // The lines include one along X, its reverse, one straight down and several slanted ones. All
  // are longer than the cylinder's 8.
  const std::pair<t3Dpoint, t3Dpoint> lines[] = {
      {Point(0, 0, 0), Point(10, 0, 0)}, {Point(1, 2, 3), Point(7, 10, 3)}, {Point(5, 30, 10), Point(2, 14, 12)},
      {Point(0, 0, 0), Point(-6, 1, 8)}, {Point(3, 3, 3), Point(3, 3, -9)}, {Point(0, 20, 5), Point(-10, 20, 5)},
  };
  for (const auto& [base, target] : lines) {
    SCOPED_TRACE(VectorToText10(base) + " to" + VectorToText10(target));
    tShapePart part;
    CreateCylinder(kAlongX, "SteeringRack", part, 8, 3);
    AlignDirection(base, target, kAlongX, 2, part.get());
    // Only the direction comes from the target. From (1, 2, 3) towards (7, 10, 3) the unit vector
    // is (0.6, 0.8, 0), so the far end belongs at (5.8, 8.4, 3), short of the target.
    const t3Dpoint end = base + 8 * Unit(target - base);
    ExpectNear(Placed(*part, 0), base, 1e-6);
    ExpectNear(Placed(*part, 1), end, 1e-6);
    for (int n = 3; n <= 28; ++n) {
      double along = 0;
      EXPECT_NEAR(DistanceFromAxis(Placed(*part, n), base, end, &along), 1.5, 1e-6);
      EXPECT_NEAR(along, n % 2 ? 0 : 8, 1e-6);
    }
  }
  // The streamed text is evaluated only when the check fails, so message 0 exists whenever it is
  // read.
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages()[0];
}

TEST_F(ShapeParts, AlignDirectionOnCoincidentPointsIsSaidOnceAndMovesNothing) {
  tShapePart part;
  CreateCylinder(kAlongX, "HalfshaftRight", part, 8, 3);
  // A good alignment first, so that a part left alone can be told from one put back to where it
  // was built.
  AlignDirection(Point(1, 2, 3), Point(4, 2, 3), kAlongX, 2, part.get());
  const std::vector<t3Dpoint> before = part->CurrentPoints;
  AlignDirection(Point(1, 2, 3), Point(1, 2, 3), kAlongX, 2, part.get());
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages()[0].find("ERROR  O_3surface  AlignDirection HalfshaftRight"), std::string::npos);
  for (std::size_t n = 0; n < before.size(); ++n) EXPECT_TRUE(SameBits(part->CurrentPoints[n], before[n]));
  AlignDirection(Point(1, 2, 3), Point(1, 2, 9), kAlongX, 2, nullptr);  // no part, nothing
}

// A box aligned on three points: its side faces lie parallel to the plane they span and
// its ends square to the line, at any position of a sweep that moves the three points
// as one body.
TEST_F(ShapeParts, ABoxAlignedOnThreePointsFollowsThemThroughASweepKeepingItsShape) {
  tShapePart box;
  CreateBox(kAlongX, "PanhardBox", box, {12, -1, 1, 1.5, -1.5, 1, -1});
  // The target lies 12 from the base, exactly the box's length, so point 1 can reach it and no
  // message is due.
  const t3Dpoint base = Point(40, 5, 10), target = Point(40, 5, 10) + Point(12, 0, 0), refer = base + Point(0, 0, 5);
  // One box serves all the turns, so each alignment must give a result that does not depend on the
  // one before.
  for (double turn : {0.0, 4.0, -9.0, 30.0, 100.0}) {
    SCOPED_TRACE(turn);
    // The sweep turns the three points about a slanted axis and lifts them.
    const t3Dpoint axis = Point(0.3, 1, 0.2), centre = Point(45, 0, 8), lift = Point(0, 0, turn / 10);
    const tAlignPoints points{Turned(base, centre, axis, turn) + lift, Turned(target, centre, axis, turn) + lift,
                              Turned(refer, centre, axis, turn) + lift};
    AlignMatch(points, 2, true, box.get());
    ASSERT_TRUE(messages->Messages().empty()) << messages->Messages()[0];
    // The part has moved as a body with the points: every point where the turn takes it.
    for (int n = 0; n <= 10; ++n)
      ExpectNear(Placed(*box, n), Turned(Local(*box, n) + base, centre, axis, turn) + lift, 1e-6);
    store.Clear();
    CreateSurfaceBox({1, 2, 3}, kRightSide, "PanhardBox", box.get(), store);
    // The points span the box's own X-Z plane, so the Y faces, 2 and 3, have normals along this
    // vector and the other four have normals square to it.
    const t3Dpoint spanned = Unit(Cross(points.Target - points.Base, points.Refer - points.Base));
    const std::vector<t3DpanelDefinition> faces = Panels(store);
    EXPECT_NEAR(std::fabs(Dot(Normal(faces[2]), spanned)), 1, 1e-6);
    EXPECT_NEAR(std::fabs(Dot(Normal(faces[3]), spanned)), 1, 1e-6);
    for (int f : {0, 1, 4, 5}) EXPECT_NEAR(Dot(Normal(faces[static_cast<std::size_t>(f)]), spanned), 0, 1e-6);
    // Turned as it is, every face still has its inner point inside the box.
    t3Dpoint middle;
    for (int n = 3; n <= 10; ++n) middle = middle + (1.0 / 8) * Placed(*box, n);
    for (const t3DpanelDefinition& face : faces) {
      const t3Dpoint n = Normal(face);
      EXPECT_GT(Dot(face.Inner - face.Corners[0], n) * Dot(middle - face.Corners[0], n), 0);
    }
  }
}

TEST_F(ShapeParts, AlignMatchMatchesPointOneAcrossTheAxisWhereBaseAndTargetLieFarthestApart) {
  tShapePart part;
  CreateCylinder(kAlongMinusY, "Tie", part, 8, 1);
  AlignMatch({Point(0, 0, 0), Point(0, 10, 1), Point(0, 0, 5)}, 1, false, part.get());
  // Base and target lie apart along Y: point 1 takes their X and Z only, at its own length.
  const t3Dpoint p1 = Placed(*part, 1);
  EXPECT_NEAR(p1.X, 0, 1e-6);
  EXPECT_NEAR(p1.Z, 1, 1e-6);
  // Z is matched exactly at 1, and the length of 8 leaves Y at sqrt(64 - 1) = 7.94 in size. Simply
  // pointing at the target would have given Z = 8 / sqrt(101) = 0.80.
  EXPECT_NEAR(Length(p1), 8, 1e-9);
  ExpectNear(Placed(*part, 0), Point(0, 0, 0), 1e-6);
  // Point 1 did not reach the target itself, which is said.
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages()[0].find("O_3surface AlignMatch point0,1 failure with Tie"), std::string::npos);
}

TEST_F(ShapeParts, AlignMatchOnCoincidentPointsIsSaidOnceAndMovesNothing) {
  tShapePart part;
  CreateCylinder(kAlongX, "Tie", part, 8, 1);
  AlignMatch({Point(1, 1, 1), Point(1, 1, 1), Point(1, 1, 6)}, 1, true, part.get());
  AlignMatch({Point(1, 1, 1), Point(9, 1, 1), Point(1, 1, 6)}, 5, true, part.get());
  const std::vector<std::string> said = messages->Messages();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_NE(said[0].find("base and target points coincide"), std::string::npos);
  EXPECT_EQ(said[1], "O_3surface has unknown MinorAxis=5");
  // Neither refused call moved the part: point 1 is still exactly where it was built.
  ExpectNear(Placed(*part, 1), Point(8, 0, 0), 0);
}

TEST_F(ShapeParts, APointTwoThatCannotReachItsCoordinateIsSaidWithTheNearestTurnTaken) {
  tShapePart part;
  CreateCylinder(kAlongX, "Tie", part, 8, 1);
  // Point 2 stands 5 off the axis: a height of 9 above it is out of its reach.
  AlignMatch({Point(0, 0, 0), Point(8, 0, 0), Point(0, 0, 9)}, 3, false, part.get());
  ASSERT_EQ(messages->Messages().size(), 1u);
  // Base and target already fit the cylinder, so only a turn about its axis is left to raise point
  // 2, and that gives 5 at most. The text is compared whole, three decimals included.
  EXPECT_EQ(messages->Messages()[0], "O_3surface  AlignMatch  problem with Tie\nPoint 2 reaches Z=5.000 for 9.000.");
  ExpectNear(Placed(*part, 2), Point(0, 0, 5), 1e-9);
  ExpectNear(Placed(*part, 1), Point(8, 0, 0), 1e-9);
}

TEST_F(ShapeParts, ACopiedPlacementMovesTheShapeAsTheSuspensionPartMoved) {
  t3Dpart link;
  link.Init("LinkR", 0, 1);
  link.DefineLocalPoint(0, 0, 0, 0);
  link.DefineLocalPoint(1, 10, 0, 0);
  link.MovePart({3, 4, 5, 30, -10, 5});
  tShapePart box;
  CreateBox(kAlongX, "RearLinkR", box, {10, -1, 1, 1, -1, 1, -1});
  // Box and link have the same local points 0 and 1, at 0 and 10 along X, so equal placed points
  // mean that shift and angles were both taken over.
  CopyPlacement(link, box.get());
  ExpectNear(Placed(*box, 0), Placed(link, 0), 1e-12);
  ExpectNear(Placed(*box, 1), Placed(link, 1), 1e-12);
}

TEST(ShapePartPicture, AnAlignedBoxAndCylinderArePaintedOnTheirLines) {
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
  store.Init("Picture", 200, 10);
  tShapePart box, tube;
  // Length 20 equals the distance between the base and target used next, so the alignment has
  // nothing to report.
  CreateBox(kAlongX, "RearLinkR", box, {20, -1, 1, 1.5, -1.5, 1, -1});
  // Along Y, square to the way it was built.
  AlignMatch({Point(-4, -10, 5), Point(-4, 10, 5), Point(-4, -10, 10)}, 1, true, box.get());
  CreateSurfaceBox({0x808080, 0xFF0000, 0x0000FF}, kRightSide, "RearLinkR", box.get(), store);
  CreateCylinder(kAlongX, "SteeringRack", tube, 18, 2);
  // The points lie 19.7 apart and the tube is 18 long. AlignDirection accepts that silently, where
  // AlignMatch reports a point 1 that falls short of its target.
  AlignDirection(Point(0, -10, 5), Point(18, -14, 12), kAlongX, 2, tube.get());
  // The cylinder part's line carries its tube (the rack, tie rods and half shafts).
  tLineSurface surface;
  surface.D1 = surface.D2 = 2;
  surface.Color1 = surface.Color2 = 0x00A000;
  GenerateSurfaceFromLine(tube.get(), -1, -1, surface, store);
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages()[0];
  const QImage image = SavePicture(store, "box_part");
  // A low bar that catches an empty or nearly empty picture without fixing its exact pixels.
  EXPECT_GT(PaintedShare(image), 0.02);
  EXPECT_TRUE(AllFinite(store));
}

}  // namespace
