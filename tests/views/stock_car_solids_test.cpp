// The stock-car body shell, frame and roll cage: the shell is closed but for its intended
// openings and mirrors itself across the centre plane, its panels subdivide by detail;
// the frame scales to millimetres and shifts as a whole, its cage tubes all end on
// another tube, and a right-hand-drive car's frame is the mirror of a left-hand-drive
// car's. Unusable input leaves the body out with one message.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/scripted_messages.h"
#include "shell_checks.h"
#include "views/stock_car_body.h"
#include "views/stock_car_frame.h"

using namespace shell_checks;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kBodyColor = 0x0000FF;

t3Dpoint LocalPoint(const t3Dpart& part, std::int32_t n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

struct StockCarBody : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(CreateStockCarBody(part, 0.0, tShellUnits::Inches));
    store.Init("Candy3D", 3000, -1);
  }
  void Fill(std::int32_t detail) {
    store.Clear();
    CreateSurfaceStockCarBody(kBodyColor, detail, part.get(), store);
  }
  platform::ScopedScriptedMessages messages;
  std::unique_ptr<t3Dpart> part;
  t3DsurfaceDraw store;
};

TEST_F(StockCarBody, HasItsPanelsAtEveryDetailTheGlassAndSheetMetalCutFinerAsItRises) {
  for (const auto& [detail, panels] : {std::pair{0, 170}, {1, 278}, {2, 710}, {3, 1430}}) {
    Fill(detail);
    EXPECT_EQ(store.GetNumberElements() + 1, panels) << "detail " << detail;
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
  EXPECT_EQ(part->GetNumberPoints(), kStockCarBodyLastPoint);
  EXPECT_EQ(store.Elements[0].IDsurface, "Stock Car Bo");
}

// Where the shell is meant to be open: along its lower rim and the wheel arches (edges
// between bottom points), the two side windows of each side (between the pillars, the
// belt line and the roof edge) and the free edges of the spoiler. Any other point of an
// edge that no neighbour covers is a gap.
TEST_F(StockCarBody, IsClosedButForItsRimTheSideWindowsAndTheSpoiler) {
  using namespace stock_car_body;
  Fill(0);
  std::vector<t3Dpoint> rim;
  const auto add = [&](std::int32_t n) { rim.push_back(LocalPoint(*part, n)); };
  for (std::int32_t n = kNose; n < kNose + 6; ++n) add(n);              // the nose's bottom row
  for (std::int32_t n = kTopLine + 80; n < kTopLine + 84; ++n) add(n);  // under the tail
  for (const std::int32_t doors : {kDoors, kDoors + 8})
    for (std::int32_t k = 0; k < 2; ++k) add(doors + 4 * k + 3);  // sills
  for (const auto& [first, sections] :
       {std::pair{kFrontFenderR, 7}, {kFrontFenderL, 7}, {kRearQuarterR, 5}, {kRearQuarterL, 5}}) {
    for (std::int32_t k = 0; k < sections; ++k) add(first + 4 * k + 3);          // bottoms
    for (std::int32_t k = 0; k < 9; ++k) add(first + 4 * sections + 2 * k + 1);  // the arch
  }
  const auto onRim = [&](const t3Dpoint& p) {
    return std::any_of(rim.begin(), rim.end(), [&](const t3Dpoint& r) { return Length(Minus(p, r)) < 1e-9; });
  };
  // The side windows in the side view (X, Z): the front one from the A-pillar to the
  // B-pillar, the quarter window from the B-pillar to the C-pillar.
  const std::vector<std::vector<std::pair<double, double>>> windows{
      {{44, 40}, {57, 50.5}, {75, 50.5}, {78, 36}, {50, 36}, {44, 40}},
      {{81, 50.5}, {90, 50.5}, {100, 43}, {84, 36}, {81, 50.5}}};
  const auto onWindow = [&](const t3Dpoint& p) {
    for (const auto& outline : windows)
      for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
        const t3Dpoint a{outline[k].first, p.Y, outline[k].second, 0};
        const t3Dpoint b{outline[k + 1].first, p.Y, outline[k + 1].second, 0};
        if (SegmentDistance(p, a, b) < 0.01 && std::fabs(p.Y) >= 25 - 1e-9 && std::fabs(p.Y) <= 30 + 1e-9)
          return true;
      }
    return false;
  };
  const auto spoiler = [](const t3Dpoint& p) { return p.X >= 155 && p.Z >= 36; };
  std::vector<std::string> gaps;
  std::int32_t windowPoints = 0;
  for (const tGap& gap : Gaps(store, 0, store.GetNumberElements())) {
    if (onRim(gap.Edge.A) && onRim(gap.Edge.B)) continue;
    if (spoiler(gap.Edge.A) && spoiler(gap.Edge.B)) continue;
    if (onWindow(gap.At)) {
      ++windowPoints;
      continue;
    }
    gaps.push_back(Text(gap.At) + " on " + Text(gap.Edge));
  }
  EXPECT_THAT(gaps, IsEmpty());
  EXPECT_GT(windowPoints, 0);  // the windows are open, so the check above saw their edges
}

TEST_F(StockCarBody, MirrorsItselfAcrossTheCentrePlane) {
  for (const std::int32_t detail : {0, 2}) {
    Fill(detail);
    EXPECT_THAT(PanelsWithoutMirror(store, 0, store.GetNumberElements()), IsEmpty()) << "detail " << detail;
  }
}

TEST_F(StockCarBody, AnXShiftMovesEveryPointOfTheTableAndAFileInMillimetresScalesIt) {
  std::unique_ptr<t3Dpart> shifted, metric;
  ASSERT_TRUE(CreateStockCarBody(shifted, 110.0, tShellUnits::Inches));
  ASSERT_TRUE(CreateStockCarBody(metric, 0.0, tShellUnits::Millimetres));
  for (std::int32_t n = kShellReferencePoints; n <= kStockCarBodyLastPoint; ++n) {
    const t3Dpoint p = LocalPoint(*part, n), s = LocalPoint(*shifted, n), m = LocalPoint(*metric, n);
    EXPECT_EQ(s.X, p.X - 110.0) << n;
    EXPECT_EQ(s.Y, p.Y) << n;
    EXPECT_NEAR(m.X, 25.4 * p.X, 1e-9) << n;
    EXPECT_NEAR(m.Z, 25.4 * p.Z, 1e-9) << n;
  }
  // The wheel arches sit over the axles of the 110-inch layout.
  EXPECT_EQ(LocalPoint(*part, stock_car_body::kRearQuarterR + 20 + 9).X, 110.0);
  EXPECT_EQ(LocalPoint(*part, stock_car_body::kFrontFenderR + 28 + 9).X, 0.0);
}

TEST_F(StockCarBody, IsLeftOutWithOneMessageWhenItCannotBeBuiltOrPlaced) {
  EXPECT_FALSE(CreateStockCarBody(part, kNaN, tShellUnits::Inches));
  EXPECT_EQ(part, nullptr);
  Fill(0);
  EXPECT_EQ(store.GetNumberElements(), -1);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("CreateStockCarBody"));

  // A shell placed where a point is not a number: one message, no panel.
  ASSERT_TRUE(CreateStockCarBody(part, 0.0, tShellUnits::Inches));
  part->CurrentPoints[200].Z = kNaN;
  Fill(0);
  EXPECT_EQ(store.GetNumberElements(), -1);
  ASSERT_EQ(messages->Messages().size(), 2u);
  EXPECT_THAT(messages->Messages()[1], HasSubstr("point 200 is not a number"));
}

struct StockCarFrame : ::testing::Test {
  platform::ScopedScriptedMessages messages;
  std::unique_ptr<t3Dpart> frame;
};

TEST_F(StockCarFrame, IsLaidOutInMillimetresForAFileInMillimetresAndShiftsAsAWhole) {
  ASSERT_TRUE(CreateStockCarFrame(2, frame, 0.0, tShellUnits::Millimetres));
  t3Dpoint a, b;
  frame->GetLinePoints(0, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
  EXPECT_NEAR(a.X, 584.2, 1e-9);
  EXPECT_NEAR(a.Y, 723.9, 1e-9);
  EXPECT_NEAR(a.Z, 203.2, 1e-9);
  EXPECT_NEAR(b.X, 2235.2, 1e-9);
  EXPECT_NEAR(b.Y, 723.9, 1e-9);
  EXPECT_NEAR(b.Z, 203.2, 1e-9);

  std::unique_ptr<t3Dpart> shifted;
  ASSERT_TRUE(CreateStockCarFrame(2, frame, 0.0, tShellUnits::Inches));
  ASSERT_TRUE(CreateStockCarFrame(2, shifted, 10.0, tShellUnits::Inches));
  ASSERT_EQ(shifted->GetNumberPoints(), frame->GetNumberPoints());
  for (std::int32_t n = kShellReferencePoints; n <= frame->GetNumberPoints(); ++n) {
    const t3Dpoint p = LocalPoint(*frame, n), s = LocalPoint(*shifted, n);
    EXPECT_DOUBLE_EQ(s.X, p.X - 10.0) << n;
    EXPECT_EQ(s.Y, p.Y) << n;
    EXPECT_EQ(s.Z, p.Z) << n;
  }
  EXPECT_EQ(frame->GetNumberLines(), kStockCarFrameLastLine);
  // Left rails are the right ones mirrored.
  for (std::int32_t n = 3; n <= 27; ++n) {
    const t3Dpoint r = LocalPoint(*frame, n), l = LocalPoint(*frame, n + kStockCarFrameMirror);
    EXPECT_EQ(l.X, r.X);
    EXPECT_EQ(l.Y, -r.Y);
    EXPECT_EQ(l.Z, r.Z);
  }
}

// A tube that ends in the air shows a line joined to the wrong point: every end of every
// cage tube lies on another tube of the frame or cage (within the tubes' own size).
TEST_F(StockCarFrame, EveryCageTubeEndsOnAnotherTube) {
  ASSERT_TRUE(CreateStockCarFrame(2, frame, 0.0, tShellUnits::Inches));
  std::vector<std::pair<t3Dpoint, t3Dpoint>> lines;
  for (std::int32_t i = 0; i <= frame->GetNumberLines(); ++i) {
    t3Dpoint a, b;
    frame->GetLinePoints(i, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
    lines.push_back({a, b});
  }
  for (std::size_t i = kStockCarCageFirstLine; i < lines.size(); ++i)
    for (const t3Dpoint& end : {lines[i].first, lines[i].second}) {
      bool held = false;
      for (std::size_t j = 0; j < lines.size() && !held; ++j)
        held = j != i && SegmentDistance(end, lines[j].first, lines[j].second) <= 1.0;
      EXPECT_TRUE(held) << "line " << i << " end " << Text(end);
    }
  // The front down bar meets the floor point 20/44 of the way from the hoop.
  const auto& [hoop, bend] = lines[kStockCarCageFirstLine + 27];
  const auto& [bend2, down] = lines[kStockCarCageFirstLine + 28];
  EXPECT_EQ(Text(bend), Text(bend2));
  EXPECT_NEAR(Length(Minus(bend, hoop)) / (Length(Minus(bend, hoop)) + Length(Minus(down, bend))), 20.0 / 44.0, 1e-12);
  EXPECT_NEAR(bend.X, 18.0, 1e-12);
}

TEST_F(StockCarFrame, OfARightHandDriveCarIsTheMirrorOfALeftHandDriveCars) {
  std::unique_ptr<t3Dpart> rightHand;
  ASSERT_TRUE(CreateStockCarFrame(2, frame, 0.0, tShellUnits::Inches));
  ASSERT_TRUE(CreateStockCarFrame(kVehicleSedanRightHandDrive, rightHand, 0.0, tShellUnits::Inches));
  const auto lineSet = [](const t3Dpart& part, double ySign) {
    std::set<std::vector<long long>> set;
    for (std::int32_t i = 0; i <= part.GetNumberLines(); ++i) {
      t3Dpoint a, b;
      part.GetLinePoints(i, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
      std::vector<long long> ends{std::llround(a.X * 1e6), std::llround(ySign * a.Y * 1e6), std::llround(a.Z * 1e6),
                                  std::llround(b.X * 1e6), std::llround(ySign * b.Y * 1e6), std::llround(b.Z * 1e6)};
      if (std::vector<long long>(ends.begin() + 3, ends.end()) < std::vector<long long>(ends.begin(), ends.begin() + 3))
        std::rotate(ends.begin(), ends.begin() + 3, ends.end());
      set.insert(ends);
    }
    return set;
  };
  EXPECT_EQ(lineSet(*rightHand, 1.0), lineSet(*frame, -1.0));
  // Only the three side diagonals tell the two apart.
  const auto left = lineSet(*frame, 1.0), right = lineSet(*rightHand, 1.0);
  std::vector<std::vector<long long>> differ;
  std::set_difference(left.begin(), left.end(), right.begin(), right.end(), std::back_inserter(differ));
  EXPECT_EQ(differ.size(), 3u);
}

TEST_F(StockCarFrame, DrawsBoxRailsAndRoundCageTubesAndLeavesOutACageWithoutATubeSize) {
  ASSERT_TRUE(CreateStockCarFrame(2, frame, 0.0, tShellUnits::Inches));
  t3DsurfaceDraw store;
  store.Init("Candy3D", 20000, -1);
  tStockCarFrameSurface surface;
  surface.Frame = true;
  surface.FrameColor = 0x808080;
  CreateSurfaceStockCarFrame(surface, frame.get(), store);
  EXPECT_EQ(store.GetNumberElements() + 1, 40 * 4);  // four faces a rail
  EXPECT_THAT(PanelsWithoutMirror(store, 0, store.GetNumberElements()), IsEmpty());
  EXPECT_EQ(store.Elements[0].IDsurface, "StockCarFram");

  // The cage at detail 2 is drawn at detail 1: 24 stations a tube, on lines 40 to 82 and
  // 82 to 123.
  store.Clear();
  surface = {};
  surface.Cage = true;
  surface.CageColor = 0xC0C0C0;
  surface.CageTubeDiameter = 1.75;
  surface.DetailLevel = 2;
  CreateSurfaceStockCarFrame(surface, frame.get(), store);
  EXPECT_EQ(store.GetNumberElements() + 1, (43 + 42) * 24);

  store.Clear();
  surface.Frame = true;
  surface.CageTubeDiameter = 0.0;
  surface.DetailLevel = 0;
  CreateSurfaceStockCarFrame(surface, frame.get(), store);
  EXPECT_EQ(store.GetNumberElements() + 1, 40 * 4);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("The roll cage is left out."));
}

}  // namespace
