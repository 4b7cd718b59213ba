// The polygon store: filling up to its capacity, tiling, copying panels between stores,
// the reference arrow's foot, its lines and its extent.

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "platform/messages.h"
#include "platform/scripted_messages.h"
#include "surface_fixtures.h"
#include "tests/support/allocation_counter.h"
#include "views/surface_store.h"

using namespace surface_testing;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compares within an absolute 1e-12 and leaves the point's ID out. The checks are EXPECTs, so a
// wrong coordinate doesn't hide the other two, and the label tells which point of a loop was off.
void ExpectPoint(const t3Dpoint& p, double x, double y, double z, const char* what) {
  EXPECT_NEAR(p.X, x, 1e-12) << what;
  EXPECT_NEAR(p.Y, y, 1e-12) << what;
  EXPECT_NEAR(p.Z, z, 1e-12) << what;
}

// The limit given to Init is the highest index, not a count: with 2 the store holds P0, P1 and P2.
// P3 is the first panel refused and the one the notice names; P4 is refused without a second
// notice.
TEST(SurfaceStore, AFullStoreRefusesTheNextPanelsWithOneNoticeAndKeepsWhatItHas) {
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
  store.Init("Prime3D", 2, 10);
  for (int i = 0; i < 5; ++i) store.DefineElement(SquareAcrossX(i, 1, 255, "P" + std::to_string(i)));

  EXPECT_EQ(store.GetNumberElements(), 2);
  EXPECT_TRUE(messages->Messages().empty()) << "held for the window, not shown by the store";
  // Taking the held notices also empties the list. The second take below therefore counts just the
  // notice of the second filling.
  const std::vector<std::string> held = platform::TakeHeldNotices();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0],
            "Exceed limit of 2 in surface Prime3D\nNameElement P3\nNumberElements 2\nNumberLines -1 of 10\n"
            "O_3surface  DefineElement ");
  t3DpanelDefinition kept;
  ASSERT_TRUE(store.GetElement(2, kept));
  EXPECT_EQ(kept.IDsurface, "P2");
  EXPECT_EQ(kept.Corners[0].X, 2.0);

  // The next filling that overflows says so again.
  store.Clear();
  // Clear empties the store and also rearms the notice. Indices 0 to 2 fit again and the fourth
  // panel overflows, which gives one new notice.
  for (int i = 0; i < 4; ++i) store.DefineElement(SquareAcrossX(i, 1, 255));
  EXPECT_EQ(platform::TakeHeldNotices().size(), 1u);
  EXPECT_EQ(store.GetNumberElements(), 2);
  store.Done();
  // An empty store reports -1, because the number of elements is the index of the last one. Done
  // gives back the array and the limit as well, while Clear keeps the capacity for the next
  // filling.
  EXPECT_EQ(store.GetNumberElements(), -1);
  EXPECT_EQ(store.MaxElements, -1);
  EXPECT_TRUE(store.Elements.empty());
}

TEST(SurfaceStore, DefiningAPanelTakesNoMemory) {
  t3DsurfaceDraw store;
  store.Init("Candy3D", 100, 10);
  // Built before the counting starts, so that making its name and points isn't charged to the
  // store.
  const t3DpanelDefinition panel = SquareAcrossX(1, 2, 255, "TireRightOut");
  const long allocations = testing_support::CountAllocations([&] {
    for (int i = 0; i < 50; ++i) store.DefineElement(panel);
    store.DefineMultiElement(panel, 5, 4);
    store.DefineSurfaceLine(2, 0, {0, 0, 0, 0}, {1, 1, 1, 0});
  });
  EXPECT_EQ(allocations, 0);
  // 50 single panels and 5 x 4 tiles make 70, so the last index is 69. This also proves that the
  // calls counted above really stored their panels.
  EXPECT_EQ(store.GetNumberElements(), 69);
}

TEST(SurfaceStore, MultiElementsTileTheQuadrilateralStripByStrip) {
  // Strips run from side P1-P2 to side P4-P3 (up in Z), panels from P1-P4 to P2-P3 (across Y).
  const t3DpanelDefinition quad = Panel({0, 0, 0, 0}, {0, 8, 0, 0}, {0, 8, 6, 0}, {0, 0, 6, 0}, {1, 0, 0, 0}, 255);
  struct Case {
    std::int32_t major, minor, count;
  };
  // A minor count of 0 is accepted and leaves each strip as one panel, so 1 x 0 gives a single
  // panel. A major count of 0 is refused further down.
  for (const Case c : {Case{3, 1, 3}, Case{3, 4, 12}, Case{1, 0, 1}}) {
    SCOPED_TRACE(std::to_string(c.major) + " x " + std::to_string(c.minor));
    t3DsurfaceDraw store;
    store.Init("Tiles", 20, -1);
    store.DefineMultiElement(quad, c.major, c.minor);
    ASSERT_EQ(store.GetNumberElements() + 1, c.count);
    // Every panel keeps the inner point's offset from its first corner, and the pieces
    // cover the quadrilateral: their areas add up to 48.
    double area = 0.0;
    for (std::int32_t i = 0; i < c.count; ++i) {
      t3DpanelDefinition piece;
      store.GetElement(i, piece);
      const auto& p = piece.Corners;
      // Width times height is enough here because each piece is a rectangle with its sides along Y
      // and Z. For 3 x 4 that is 12 pieces of 2 by 2, together 48.
      area += std::fabs((p[1].Y - p[0].Y) * (p[3].Z - p[0].Z));
      // The quadrilateral has its inner point 1 along X from its first corner. Each tile needs its
      // own shifted copy, since a shared inner point would lie askew to most tiles.
      ExpectPoint(piece.Inner, p[0].X + 1, p[0].Y, p[0].Z, "inner point");
    }
    EXPECT_NEAR(area, 48.0, 1e-9);
    t3DpanelDefinition first, last;
    store.GetElement(0, first);
    store.GetElement(store.GetNumberElements(), last);
    // For 3 x 4 both steps are 2: the first panel ends at (0, 2, 2) and the last one starts at (0,
    // 6, 4). This fixes the order of the tiles as well as their size.
    const double across = c.minor < 2 ? 8.0 : 8.0 / c.minor, up = 6.0 / c.major;
    ExpectPoint(first.Corners[2], 0, across, up, "first panel, third corner");
    ExpectPoint(last.Corners[0], 0, 8 - across, 6 - up, "last panel, first corner");
  }
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
  store.Init("Tiles", 20, -1);
  // The bad count is refused before anything is stored. Unlike the overflow notice, this message
  // is shown at once instead of being held.
  store.DefineMultiElement(quad, 0, 4);
  EXPECT_EQ(store.GetNumberElements(), -1);
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"O_3surface  DefineMultiElement has invalid NumberMajor=0"}));
}

TEST(SurfaceStore, ThePlanePointIsTheFootOfThePerpendicularFromTheInnerPoint) {
  struct Case {
    const char* plane;
    t3Dpoint a, b, c, d, inner;
  };
  // Horizontal, vertical across the car, vertical along it (the projection cannot solve
  // that one for Z) and inclined.
  const Case cases[] = {
      {"z = 2", {0, 0, 2}, {4, 0, 2}, {4, 3, 2}, {0, 3, 2}, {1, 1, -5}},
      {"x = 3", {3, 0, 0}, {3, 4, 0}, {3, 4, 2}, {3, 0, 2}, {7, 1, 1}},
      {"y = -1", {0, -1, 0}, {4, -1, 0}, {4, -1, 2}, {0, -1, 2}, {2, 3, 1}},
      {"x + z = 4", {0, 0, 4}, {0, 5, 4}, {4, 5, 0}, {4, 0, 0}, {0, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plane);
    t3DsurfaceDraw store;
    store.Init("Edit", 1, -1);
    store.DefineElement(Panel(c.a, c.b, c.c, c.d, c.inner, 255));
    // The foot is worked out while the panel is defined, so it can be read without any transform.
    const t3Dpoint foot = store.Elements[0].Points[kPlanePoint];
    const t3Dpoint arrow{c.inner.X - foot.X, c.inner.Y - foot.Y, c.inner.Z - foot.Z};
    const auto dot = [&](const t3Dpoint& p, const t3Dpoint& q) {
      return arrow.X * (p.X - q.X) + arrow.Y * (p.Y - q.Y) + arrow.Z * (p.Z - q.Z);
    };
    EXPECT_EQ(foot.ID, kComputedPlanePointID);
    // Two edges that aren't parallel fix the direction of the plane's normal. For x + z = 4 the
    // foot of (0, 2, 0) is (2, 2, 2), the arrow is (-2, 0, -2), and its product with the edge (4,
    // 0, -4) is -8 + 8 = 0.
    EXPECT_NEAR(dot(c.b, c.a), 0.0, 1e-9);  // the arrow stands on both edges
    EXPECT_NEAR(dot(c.d, c.a), 0.0, 1e-9);
    EXPECT_NEAR(dot(foot, c.a), 0.0, 1e-9);  // and the foot lies in the plane
  }
}

TEST(SurfaceStore, AnElementCopiedOutDefinesTheSamePanelInAnotherStore) {
  t3DsurfaceDraw prime, edit;
  prime.Init("Prime3D", 5, -1);
  edit.Init("Edit", 5, -1);
  t3DpanelDefinition panel = Panel({0, 0, 4}, {0, 5, 4}, {4, 5, 0}, {4, 0, 0}, {0, 2, 0}, 0x00FF00, "LongerThanTwelve",
                                   kDrawOuterSide);
  panel.Color2 = 0x0000FF;
  // Set well away from the mean of the corners, (2, 2.5, 2), and the two colours differ, so a
  // value that was swapped or mixed up in the copy would show.
  panel.Centre = {9, 9, 9, 0};
  prime.DefineElement(panel);

  t3DpanelDefinition copy;
  ASSERT_TRUE(prime.GetElement(0, copy));
  edit.DefineElement(copy);
  const t3DsurfaceElement &a = prime.Elements[0], &b = edit.Elements[0];
  // Names are cut to twelve characters when stored, so the copy that comes out is already short
  // and a second cut changes nothing.
  EXPECT_EQ(b.IDsurface, "LongerThanTw");
  EXPECT_EQ(b.IDsurface, a.IDsurface);
  EXPECT_EQ(b.DrawOption, kDrawOuterSide);
  EXPECT_EQ(b.Color1, 0x00FF00);
  EXPECT_EQ(b.Color2, 0x0000FF);
  for (int k = 0; k < kPanelPoints; ++k) ExpectPoint(b.Points[k], a.Points[k].X, a.Points[k].Y, a.Points[k].Z, "point");

  // Outside 0 to NumberElements nothing is written.
  t3DpanelDefinition untouched;
  untouched.IDsurface = "mine";
  // With one panel the valid range is just index 0, so -1 and 1 are the nearest indices on either
  // side of it.
  EXPECT_FALSE(prime.GetElement(-1, untouched));
  EXPECT_FALSE(prime.GetElement(1, untouched));
  EXPECT_EQ(untouched.IDsurface, "mine");
}

TEST(SurfaceStore, LinesNeedALineArrayWithRoomAndAreDroppedSilentlyOtherwise) {
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw without, small;
  without.Init("NoLines", 5, -1);
  // As with panels, the limit is the highest index: 1 gives room for two lines, and -1 means no
  // line array at all.
  small.Init("TwoLines", 5, 1);
  for (int i = 0; i < 3; ++i) {
    without.DefineSurfaceLine(1, 0, {0, 0, 0, 0}, {1, 0, 0, 0});
    small.DefineSurfaceLine(1, 0, {0, 0, 0, 0}, {static_cast<double>(i), 0, 0, 0});
  }
  EXPECT_EQ(without.GetNumberLines(), -1);
  EXPECT_FALSE(without.LinesAllocated);
  EXPECT_EQ(small.GetNumberLines(), 1);
  // The lines end at X = 0, 1 and 2. Finding 1 in the last place shows that the third line was
  // dropped and didn't overwrite the second.
  EXPECT_EQ(small.Lines[1].B.X, 1.0);
  EXPECT_TRUE(messages->log.empty());
}

TEST(SurfaceStore, CentreAndSizeSpanEveryCornerAndLineEndThatIsANumber) {
  t3DsurfaceDraw store;
  store.Init("Edit", 5, 5);
  t3Dpoint centre{-1, -1, -1};
  double size = -1;
  // An empty store answers false and leaves the caller's size alone; -1 can't be a real size, so a
  // write would be noticed.
  EXPECT_FALSE(store.GetCenterAndSize(centre, size));
  EXPECT_EQ(size, -1);

  store.DefineElement(Panel({1, 0, 0}, {3, 0, 0}, {3, 6, 4}, {1, 6, 4}, {2, 3, 9}, 255));
  store.DefineSurfaceLine(1, 0, {2, 1, 1}, {kNaN, 0, 0});
  ASSERT_TRUE(store.GetCenterAndSize(centre, size));
  // The ranges are X 1 to 3, Y 0 to 6 and Z 0 to 4, and the size is the largest of them. The inner
  // point at Z = 9 must not count: it would move the centre to Z = 4.5 and make the size 9.
  ExpectPoint(centre, 2, 3, 2, "centre");
  EXPECT_EQ(size, 6.0);
}

TEST(SurfaceStore, TheFitScaleFitsTheLargerExtentOfTheRearView) {
  const tSolidView rear{};
  struct Case {
    const char* shape;
    double halfY, halfZ;
    double scale;
  };
  // 20 wide: 100 / 20; 40 high in a 200 x 100 box: 100 x 100 / (40 x 200); one point: 1.
  for (const Case& c : {Case{"wide", 10, 1, 5.0}, Case{"tall", 1, 20, 1.25}, Case{"a point", 0, 0, 1.0}}) {
    SCOPED_TRACE(c.shape);
    t3DsurfaceDraw store;
    store.Init("Edit", 5, -1);
    store.DefineElement(Panel({0, -c.halfY, -c.halfZ}, {0, c.halfY, -c.halfZ}, {0, c.halfY, c.halfZ},
                              {0, -c.halfY, c.halfZ}, {-1, 0, 0}, 255));
    store.TransformSurface(rear);
    // The expected values agree with a unit of Scale percent of the box width: 20 units at 5 fill
    // the 200 pixels across, and 40 units at 1.25 fill the 100 pixels down.
    EXPECT_DOUBLE_EQ(store.ComputeFitScale(kFitRearView, 200, 100), c.scale);
  }
  t3DsurfaceDraw empty;
  empty.Init("Edit", 5, -1);
  // An empty store gives 0, a scale at which a render draws nothing, whereas a single point has a
  // place to be drawn and gets 1.
  EXPECT_EQ(empty.ComputeFitScale(kFitRearView, 200, 100), 0.0);
}

TEST(SurfaceStore, DimNamesAreKeptInUpperCaseAndCutToTwelve) {
  t3DsurfaceDraw store;
  store.Init("Prime3D", 5, -1);
  store.SetDimParts(1, "AarmLowerRight", "tire", "");
  // Starts at a value other than the one stored, so the 1 below must come from the store.
  std::int32_t mode = 0;
  std::string a, b, c;
  store.GetDimParts(mode, a, b, c);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(a, "AARMLOWERRIG");
  EXPECT_EQ(b, "TIRE");
  EXPECT_EQ(c, "");
}

TEST(SurfaceStore, TheTraceShowsTheMemoryWhenMadeAndReleased) {
  platform::ScopedScriptedMessages messages;
  // The trace is a shared setting outside the store and has to be on before Init, which shows the
  // first two of the three messages; Done shows the third.
  SolidModelState.SolidModelTrace = true;
  t3DsurfaceDraw store;
  store.Init("Tutor3D", 1999, 99);
  store.Done();
  const std::vector<std::string> shown = messages->Messages();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].rfind("O_3surface has ArrayMemory=", 0), 0u);
  // A limit of 1999 means 2000 elements, at 4 bytes each in the first array and 8 in the second:
  // 8000 and 16000.
  EXPECT_NE(shown[0].find("\npPointerArray 8000\npValueArray   16000"), std::string::npos) << shown[0];
  EXPECT_EQ(shown[1].rfind("O_3surface allocation of 2000 MaxElements.\n", 0), 0u);
  EXPECT_EQ(shown[2].rfind("O_Surface DONE ArrayMemory=", 0), 0u);
}

}  // namespace
