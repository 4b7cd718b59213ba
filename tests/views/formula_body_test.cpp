// The formula and sports-racer bodies and their filleted bands: the shell's points are the
// fractions of the car the worked examples give and follow the car's size; a fillet runs
// its quadratic through the worked points; the hull is closed but for the cockpit, the
// wings are closed tubes, and the whole shell mirrors itself across the centre plane.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/scripted_messages.h"
#include "shell_checks.h"
#include "views/filleted_sections.h"
#include "views/formula_body.h"

using namespace shell_checks;
using namespace formula_body;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kBodyColor = 0x00A000;
const tVehicleSize kWorkedCar{24.0, 30.0, 10.0, 100.0};

t3Dpoint At(const t3Dpart& part, std::int32_t n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

void ExpectPoint(const t3Dpoint& p, double x, double y, double z) {
  EXPECT_NEAR(p.X, x, 1e-12);
  EXPECT_NEAR(p.Y, y, 1e-12);
  EXPECT_NEAR(p.Z, z, 1e-12);
}

struct FormulaBody : ::testing::Test {
  void SetUp() override { store.Init("Candy3D", 5000, -1); }
  void Build(std::int32_t variant, std::int32_t detail = 0, const tVehicleSize& size = kWorkedCar) {
    ASSERT_TRUE(CreateFormulaBody(variant, part, size));
    store.Clear();
    CreateSurfaceFormulaBody(variant, kBodyColor, detail, part.get(), store);
  }
  platform::ScopedScriptedMessages messages;
  std::unique_ptr<t3Dpart> part;
  t3DsurfaceDraw store;
};

TEST_F(FormulaBody, PointsAreTheWorkedFractionsOfTheCar) {
  Build(kFormulaCar);
  EXPECT_EQ(part->GetNumberPoints(), 256);
  ExpectPoint(At(*part, kNose), -31.5, 0, 16.2);
  const std::int32_t section3 = kBody + 3 * kBodyWidth;
  ExpectPoint(At(*part, section3 + 1), 0, 7.8, 25.2);
  ExpectPoint(At(*part, section3 + 3), 0, -7.8, 7.2);
  ExpectPoint(At(*part, kTail), 112, 0, 8.4);

  Build(kSportsRacer);
  EXPECT_EQ(part->GetNumberPoints(), 344);
  EXPECT_NEAR(At(*part, kNose).Z, 9.0, 1e-12);
  ExpectPoint(At(*part, section3 + 1), 0, 10.8, 21.6);
  ExpectPoint(At(*part, section3 + 3), 0, -10.8, 4.8);
  // The pods end at the fenders' inner side (30 - 0.75 x 10), whose foot is at Z 2.
  for (std::int32_t k = 0; k < kPodSections; ++k) {
    EXPECT_LE(At(*part, kPodRight + 4 * k + 1).Y, 22.5 + 1e-12);
    EXPECT_GE(At(*part, kPodLeft + 4 * k + 1).Y, -22.5 - 1e-12);
  }
  EXPECT_NEAR(At(*part, kPodRight + 4 * 4 + 1).Y, 22.5, 1e-12);
  for (std::int32_t k = 0; k < kFenderSections; ++k) {
    ExpectPoint(At(*part, kFenderRight + 4 * k + 3), At(*part, kFenderRight + 4 * k).X, 22.5, 2.0);
    EXPECT_NEAR(At(*part, kFenderLeft + 4 * k + 3).Y, -22.5, 1e-12);
  }
  // The sports racer's top stays closed ahead of and behind the cockpit.
  EXPECT_EQ(At(*part, section3).Y, 0.0);
  EXPECT_NEAR(At(*part, kBody + 8 * kBodyWidth).Y, 0.325 * 30 + 3, 1e-12);
}

TEST_F(FormulaBody, FollowsTheSizeOfTheCar) {
  Build(kFormulaCar);
  std::unique_ptr<t3Dpart> twice;
  ASSERT_TRUE(CreateFormulaBody(kFormulaCar, twice, {48.0, 60.0, 20.0, 200.0}));
  for (std::int32_t n = 0; n <= 256; ++n) {
    const t3Dpoint p = At(*part, n), q = At(*twice, n);
    if (n < kShellReferencePoints) continue;
    ExpectPoint(q, 2 * p.X, 2 * p.Y, 2 * p.Z);
  }
}

TEST_F(FormulaBody, HasItsPanelsForEachVariantAndDetail) {
  for (const auto& [variant, detail, panels] :
       {std::tuple{kFormulaCar, 0, 828}, {kSportsRacer, 0, 1068}, {kFormulaCar, 1, 1608}, {kFormulaCar, 3, 1608}}) {
    Build(variant, detail);
    EXPECT_EQ(store.GetNumberElements() + 1, panels) << variant << " " << detail;
  }
  EXPECT_EQ(store.Elements[0].IDsurface, "Edge");
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

// The hull (the body's sections closed by the nose and tail caps, the first 432 panels)
// has no gap but the cockpit opening, whose rim joins the opening's edge points (the
// first and last point of sections 6 to 11); each wing is a tube open only at its two
// end profiles.
TEST_F(FormulaBody, HullIsClosedButForTheCockpitAndTheWingsAreClosedTubes) {
  for (const std::int32_t variant : {kFormulaCar, kSportsRacer}) {
    SCOPED_TRACE(variant);
    Build(variant);
    std::vector<t3Dpoint> opening;
    for (std::int32_t k = 6; k <= 11; ++k)
      for (const std::int32_t j : {0, kBodyWidth - 1}) opening.push_back(At(*part, kBody + kBodyWidth * k + j));
    const auto onOpening = [&](const t3Dpoint& p) {
      return std::any_of(opening.begin(), opening.end(), [&](const t3Dpoint& o) { return Length(Minus(p, o)) < 1e-9; });
    };
    std::vector<std::string> gaps;
    std::int32_t rim = 0;
    for (const tGap& gap : Gaps(store, 0, 431)) {
      if (onOpening(gap.Edge.A) && onOpening(gap.Edge.B))
        ++rim;
      else
        gaps.push_back(Text(gap.At) + " on " + Text(gap.Edge));
    }
    EXPECT_THAT(gaps, IsEmpty());
    EXPECT_EQ(rim, 3 * 2 * 5);  // both sides of the five section pairs from 6 to 11
    // The wings follow the hull, engine cover (90) and roll hoop (54): 30 panels each.
    for (const std::int32_t first : {432 + 90 + 54, 432 + 90 + 54 + 30})
      for (const tGap& gap : Gaps(store, first, first + 29))
        EXPECT_EQ(gap.Edge.A.Y, gap.Edge.B.Y) << Text(gap.Edge);  // along an end profile
  }
}

TEST_F(FormulaBody, MirrorsItselfAcrossTheCentrePlane) {
  for (const std::int32_t variant : {kFormulaCar, kSportsRacer}) {
    Build(variant, 2);
    EXPECT_THAT(PanelsWithoutMirror(store, 0, store.GetNumberElements()), IsEmpty()) << variant;
  }
}

TEST_F(FormulaBody, IsLeftOutWithOneMessageForSizesItCannotFollow) {
  Build(kFormulaCar);
  for (const tVehicleSize& size : {tVehicleSize{0.0, 30, 10, 100}, tVehicleSize{24, 30, 10, kNaN},
                                   tVehicleSize{24, -30, 10, 100}}) {
    messages->log.clear();
    EXPECT_FALSE(CreateFormulaBody(kFormulaCar, part, size));
    EXPECT_EQ(part, nullptr);
    store.Clear();
    CreateSurfaceFormulaBody(kFormulaCar, kBodyColor, 0, part.get(), store);
    EXPECT_EQ(store.GetNumberElements(), -1);
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_THAT(messages->Messages()[0], HasSubstr("The body is left out."));
  }
  // A variant's surface on the other variant's part lacks the fenders' points.
  messages->log.clear();
  ASSERT_TRUE(CreateFormulaBody(kFormulaCar, part, kWorkedCar));
  CreateSurfaceFormulaBody(kSportsRacer, kBodyColor, 0, part.get(), store);
  EXPECT_EQ(store.GetNumberElements(), -1);
  EXPECT_EQ(messages->Messages().size(), 1u);
}

struct FilletedBands : ::testing::Test {
  void SetUp() override { store.Init("Edge", 200, -1); }
  std::vector<t3Dpoint> CornersOf(std::int32_t i) const {
    const auto& p = store.Elements[static_cast<std::size_t>(i)].Points;
    return {p[0], p[1], p[2], p[3]};
  }
  t3DsurfaceDraw store;
};

// A square corner at the origin between the sides along +Y and +Z, repeated at X 10: the
// setbacks lie t from the corner, the arc's middle a quarter of the way from the chord's
// middle to the corner, and the flat bands reach the side's middle or its end.
TEST_F(FilletedBands, FilletFollowsItsQuadraticThroughTheWorkedPoints) {
  tFilletCorner corner{{0, 8, 0}, {0, 0, 0}, {0, 0, 6}, {10, 8, 0}, {10, 0, 0}, {10, 0, 6}, true, false};
  CreateSurfaceEdge(corner, {2.0, 4, 0, 0x00FF00, 0x008080}, store);
  ASSERT_EQ(store.GetNumberElements() + 1, 6);
  const auto band = [&](std::int32_t i) { return CornersOf(i); };
  ExpectPoint(band(0)[0], 0, 4, 0);  // the middle of the side toward A0
  ExpectPoint(band(0)[1], 0, 2, 0);  // the setback
  ExpectPoint(band(0)[3], 10, 4, 0);
  ExpectPoint(band(1)[0], 0, 0, 2);  // u = 0 at the A2 side's setback
  ExpectPoint(band(2)[1], 0, 0.75, 0.75);  // u = 0.5: the chord's middle (0, 1, 1) a quarter toward the corner
  ExpectPoint(band(4)[1], 0, 2, 0);  // u = 1 back at the first setback
  ExpectPoint(band(5)[0], 0, 0, 6);  // the A2 end itself, not its middle
  ExpectPoint(band(5)[1], 0, 0, 2);
  for (std::int32_t i = 0; i < 6; ++i) EXPECT_EQ(store.Elements[static_cast<std::size_t>(i)].IDsurface, "Edge");
  // Split: the two flat bands are cut 2 x 2.
  store.Clear();
  CreateSurfaceEdge(corner, {2.0, 4, 1, 0x00FF00, 0x008080}, store);
  EXPECT_EQ(store.GetNumberElements() + 1, 4 + 2 * 4);
}

TEST_F(FilletedBands, SectionsFilletTheirInnerCornersAndACapEndsInItsApex) {
  t3Dpart part;
  part.Init("Formula", -1, 15);
  const double outline[6][2] = {{0, 1}, {2, 1}, {2, -1}, {-2, -1}, {-2, 1}, {0, 1}};
  part.DefineLocalPoint(0, -5, 0, 0);  // apex
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 6; ++k) part.DefineLocalPoint(1 + 6 * s + k, 10.0 * s, outline[k][0], outline[k][1]);
  CreateSurfaceEdgeCap(part, 0, 1, 6, {0.5, 4, 1, 1, 2}, store);
  ASSERT_EQ(store.GetNumberElements() + 1, 24);  // four corners, six bands each, never split
  for (std::int32_t i = 0; i < 24; ++i) {
    const auto c = CornersOf(i);
    ExpectPoint(c[2], -5, 0, 0);
    ExpectPoint(c[3], -5, 0, 0);
  }
  store.Clear();
  CreateSurfaceEdgeSections(part, 0, 0, 1, 4, {0.5, 4, 0, 1, 2}, store);
  EXPECT_EQ(store.GetNumberElements() + 1, 12);  // four points a section: the two inner corners
}

}  // namespace
