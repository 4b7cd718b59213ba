// The movement drawings of the jig assemble form: the steering axis' ground point, the
// box the single views fit, the four views' displacements from one origin, and a left
// corner drawn exactly as its mirrored right twin.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "jigs/assembly/assemble_movement.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/jigs/assembly/assembly_fixture.h"

using namespace assembly_testing;

namespace {

std::vector<std::string> Record(const TSuspensionGeometryRecord& o, const TSuspensionGeometryRecord& a,
                                tMovementView view, const tMovementSettings& s) {
  platform::RecordingCanvas canvas(400, 300);
  DrawAssembleMovement(o, a, view, s, 400, 300, canvas);
  return canvas.calls;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  for (const std::string& t : texts)
    if (t == text) return true;
  return false;
}

// A corner whose left side is the right one mirrored, and the same car with both corners
// moved alike (the left one mirrored).
struct tSymmetricCars {
  TSuspensionGeometryRecord Static, Moved;
  tSymmetricCars() {
    for (int n = 1; n <= 13; ++n) {
      const auto i = static_cast<std::size_t>(n);
      Static.Points[i] = {1.0 + n, 10.0 + 0.5 * n, 2.0 + 0.7 * (n % 5)};
      Moved.Points[i] = {Static.Points[i].X + 0.01 * n, Static.Points[i].Y - 0.02 * n, Static.Points[i].Z + 0.03};
    }
    for (TSuspensionGeometryRecord* g : {&Static, &Moved}) {
      for (std::size_t n = 1; n <= 13; ++n)
        g->Points[n + 100] = {g->Points[n].X, -g->Points[n].Y, g->Points[n].Z};
      g->Camber_Setting_Loaded = g == &Static ? -1.0 : -1.5;
      g->Camber_Setting_Unload = -g->Camber_Setting_Loaded;
      g->Toe_Setting_Loaded = g->Toe_Setting_Unload = g == &Static ? 0.1 : 0.3;
    }
  }
};

}  // namespace

TEST(AssembleMovement, TheSteeringAxisReachesTheGroundOnItsLine) {
  const t3Dpoint E{1.0, 20.0, 12.0}, B{2.0, 22.0, 4.0};
  const t3Dpoint g = SteeringAxisGround(E, B, 0.0);
  // Half as far again below B as B is below E: the line's own slope.
  EXPECT_NEAR(g.X, 2.5, 1e-12);
  EXPECT_NEAR(g.Y, 23.0, 1e-12);
  EXPECT_EQ(g.Z, 0.0);
  const t3Dpoint flat = SteeringAxisGround(E, {2.0, 22.0, 12.0}, 0.0);
  EXPECT_EQ(flat.X, -99.0);
  EXPECT_EQ(flat.Y, -99.0);
}

TEST(AssembleMovement, TheBoxHoldsTheCornerAndItsTyre) {
  tSymmetricCars cars;
  const tMovementCorner c = MovementCorner(cars.Static, 1);
  const tMovementBox b = MovementBoxOf(c, 24.0, 10.0);
  EXPECT_EQ(b.MaxZ, c.N.Z + 24.0);
  EXPECT_LE(b.MinX, c.N.X - 12.0);
  EXPECT_GE(b.MaxX, c.N.X + 12.0);
  EXPECT_GE(b.MaxY, c.N.Y + 5.0);
  for (const t3Dpoint& p : {c.A, c.B, c.C, c.D, c.E, c.F, c.H})
    EXPECT_TRUE(p.X >= b.MinX && p.X <= b.MaxX && p.Y >= b.MinY && p.Y <= b.MaxY && p.Z >= b.MinZ && p.Z <= b.MaxZ);
  // Joints at one height have no ground point: the box keeps to the corner.
  tMovementCorner flat = c;
  flat.E.Z = flat.B.Z;
  flat.Ground = SteeringAxisGround(flat.E, flat.B, flat.N.Z);
  EXPECT_GT(MovementBoxOf(flat, 24.0, 10.0).MinX, -50.0);
}

TEST(AssembleMovement, ALeftCornerIsDrawnLikeItsMirroredRightTwin) {
  platform::ScopedScriptedMessages messages;
  tSymmetricCars cars;
  tMovementSettings right{1, 24.0, 10.0, 1.0, 100.0}, left = right;
  left.Side = 2;
  for (tMovementView view : {tMovementView::Four, tMovementView::Plan, tMovementView::Rear, tMovementView::Side}) {
    SCOPED_TRACE(static_cast<int>(view));
    const auto r = Record(cars.Static, cars.Moved, view, right);
    EXPECT_EQ(r, Record(cars.Static, cars.Moved, view, left));
    // The movement is drawn: the static corner differs from the assembled one.
    EXPECT_NE(r, Record(cars.Static, cars.Static, view, right));
  }
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(AssembleMovement, EachViewWritesItsCaptionsAndLegend) {
  tSymmetricCars cars;
  const tMovementSettings s{1, 24.0, 10.0, 1.0, 100.0};
  const auto texts = [&](tMovementView view) {
    platform::RecordingCanvas canvas(400, 300);
    DrawAssembleMovement(cars.Static, cars.Moved, view, s, 400, 300, canvas);
    return canvas.Texts();
  };
  const auto four = texts(tMovementView::Four);
  for (const char* t : {"Lower Ball Joint", "Upper Ball Joint", "Hub Center", "Tire Contact", "B", "E", "H", "N"})
    EXPECT_TRUE(Has(four, t)) << t;
  EXPECT_FALSE(Has(four, "Static"));
  for (tMovementView view : {tMovementView::Plan, tMovementView::Rear, tMovementView::Side}) {
    const auto t = texts(view);
    EXPECT_TRUE(Has(t, "Static") && Has(t, "Dynamic"));
    // The rear view writes no caption of its own.
    EXPECT_EQ(Has(t, "Plan View movement"), view == tMovementView::Plan);
    EXPECT_EQ(Has(t, "Side View movement"), view == tMovementView::Side);
  }
}

// The four views' lines all start at the common origin: with only the hub centre moved,
// every drawn displacement is the hub's and its line leaves the origin's pixel.
TEST(AssembleMovement, TheFourViewsDrawDisplacementsFromOneOrigin) {
  tSymmetricCars cars;
  TSuspensionGeometryRecord moved = cars.Static;
  moved.Points[10].Z += 0.4;  // the hub straight up
  platform::RecordingCanvas canvas(400, 400);
  DrawAssembleMovement(cars.Static, moved, tMovementView::Four, {1, 24.0, 10.0, 1.0, 100.0}, 400, 400, canvas);
  // Rear view in the lower left quarter: centre (100, 300); scale fits an inch into 90 % of
  // 200 pixels and is halved, 90 pixels an inch; 0.4 inch up is 36 pixels.
  EXPECT_TRUE(Has(canvas.CallsOf("LineTo"), "LineTo 100,300-100,264 pen=0,128,0/1/Solid"))
      << ::testing::PrintToString(canvas.CallsOf("LineTo"));
}
