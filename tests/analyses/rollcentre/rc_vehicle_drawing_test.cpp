// The roll-centre vehicle drawing: what each explain step adds, the range's desired
// points, the offset marks and a range position drawn and taken away again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "analyses/rollcentre/rc_analysis.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"

namespace {

using namespace rollcentre_testing;
using report_testing::tSolvedTestCar;

// Drives the roll-centre analysis on a solved test car and checks what its vehicle drawing puts on
// a canvas. Most tests use a recording canvas, whose calls are text lines searched by prefix; the
// last paints a real image and compares pixels. A drawing has to come first in every test:
// expected pixels are worked out through the mapping it leaves in the analysis. Range tests also
// need the range arrays filled by hand beforehand.
constexpr int kWidth = 900, kHeight = 600;

class VehicleDrawing : public ::testing::Test {
protected:
  // The car is solved before Init and PerformAnalysis, since both take its record.
  void SetUp() override {
    car.Compute(1.0, 1.0);
    a.Init(tRcForm::Movement, car.g());
    a.PerformAnalysis(car.g());
  }
  void TearDown() override { a.Done(); }

  // The pixel of a point in the rear view as the last drawing laid it out.
  std::string Pixel(const t3Dpoint& p) const {
    // Valid only after a drawing, and only for that drawing's layout.
    const tBoxPixel pixel = a.VehicleDrawing.MapPoint(tDrawingUnit::tView::Rear, p);
    return std::to_string(pixel.Pixel.x) + "," + std::to_string(pixel.Pixel.y);
  }
  // Each call records on a fresh canvas, so the returned calls belong to this step alone.
  // ExplainNumber stays set afterwards.
  std::vector<std::string> Drawn(int step) {
    a.ExplainNumber = step;
    platform::RecordingCanvas canvas(kWidth, kHeight);
    a.DrawRCMovement(kWidth, kHeight, canvas);
    return canvas.calls;
  }
  // A range whose every position is the design corner with the desired points spread out.
  void FillRange() {
    for (int k = 0; k <= 20; ++k) {
      const std::size_t i = static_cast<std::size_t>(k);
      tRcSide& r = a.Right;
      // Every position gets its own wanted centre, Y running from -30 at k = 0 to -10 at k = 20,
      // so the marks can be told apart.
      r.RangeWantKinematic[i] = {0.0, -30.0 + k, 7.0, 0};
      r.RangeWantUpperInner[i] = {0.9, 14.0, 10.0 + 0.2 * k, 0};
      r.RangeLowerBJ[i] = r.OrigBlowerBJ, r.RangeUpperBJ[i] = r.OrigEupperBJ, r.RangeContact[i] = r.OrigContact;
      r.RangeKinematic[i] = r.OrigKinematic;
      // Centred on position 10: k = 0 lies 0.5 below the design height, k = 10 on it and k = 20
      // 0.5 above.
      r.RangeKineUCG[i] = {r.OrigKineUCG.X, r.OrigKineUCG.Y, r.OrigKineUCG.Z + 0.05 * (k - 10), 0};
      a.Left.RangeLowerBJ[i] = a.Left.OrigBlowerBJ, a.Left.RangeUpperBJ[i] = a.Left.OrigEupperBJ;
      a.Left.RangeContact[i] = a.Left.OrigContact, a.Left.RangeKinematic[i] = a.Left.OrigKinematic;
      a.Left.RangeKineUCG[i] = a.Left.OrigKineUCG;
    }
    // DrawSuspension refuses every position while this is false, even with the arrays filled.
    a.HaveRangeResults = true;
  }

  tSolvedTestCar car;
  platform::ScopedScriptedMessages messages;
  tRcAnalysis a;
};

// Matches by prefix, so a pen may be given without its tail, as in "0,0,0/3". The ends must be in
// the order drawn.
bool HasLine(const std::vector<std::string>& calls, const std::string& from, const std::string& to,
             const std::string& pen) {
  const std::string line = "LineTo " + from + "-" + to + " pen=" + pen;
  return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(line); });
}

TEST_F(VehicleDrawing, TheMomentArmIsDrawnAtItsOwnStepOnly) {
  const std::vector<std::string> atSeven = Drawn(7);
  const std::string cg = Pixel(a.CenterGravity), ucg = Pixel(a.Right.OrigKineUCG);
  EXPECT_TRUE(HasLine(atSeven, cg, ucg, "255,0,0/5/Solid"));
  EXPECT_FALSE(HasLine(Drawn(8), cg, ucg, "255,0,0/5/Solid"));
  EXPECT_FALSE(HasLine(Drawn(-1), cg, ucg, "255,0,0/5/Solid"));
  // The cross over the centre of gravity stays from step 7 on.
  for (const int step : {7, 8, -1}) {
    Drawn(step);
    EXPECT_EQ(a.OffsetBase.Z, a.Right.TireDiameter) << step;
  }
}

TEST_F(VehicleDrawing, TheCompleteDrawingMarksTheDesiredCentreOfEveryRangePosition) {
  FillRange();
  const std::vector<std::string> calls = Drawn(-1);
  // The mark is a circle of radius 3 pixels: a centre at 100,200 is looked for as "Ellipse
  // 97,197,103,203". Counting, rather than finding, also catches a mark drawn twice.
  const auto ellipses = [&](const t3Dpoint& p, const std::string& colour) {
    const tBoxPixel c = a.VehicleDrawing.MapPoint(tDrawingUnit::tView::Rear, p);
    const std::string box = "Ellipse " + std::to_string(c.Pixel.x - 3) + "," + std::to_string(c.Pixel.y - 3) + "," +
                            std::to_string(c.Pixel.x + 3) + "," + std::to_string(c.Pixel.y + 3) + " pen=" + colour;
    return std::count_if(calls.begin(), calls.end(), [&](const std::string& call) { return call.starts_with(box); });
  };
  for (int k = 0; k <= 20; ++k) {
    const std::string colour = k < 10 ? "128,0,128" : k == 10 ? "0,0,0" : "0,255,0";
    EXPECT_EQ(ellipses(a.Right.RangeWantKinematic[static_cast<std::size_t>(k)], colour), 1) << k;
  }
  // The geometry method has no range.
  a.Form = tRcForm::Geometry;
  // The range data is still in place, so the shorter call list comes from the form alone.
  const std::vector<std::string> geometry = Drawn(-1);
  EXPECT_LT(geometry.size(), calls.size());
}

TEST_F(VehicleDrawing, AnOffsetIsMarkedFiveTimesItsHeightAboveTheBase) {
  // Sets both OffsetBase and the mapping Pixel relies on.
  Drawn(7);
  platform::RecordingCanvas canvas(kWidth, kHeight);
  a.DrawRCOffset(0, 0.2, canvas);
  const t3Dpoint base = a.OffsetBase;
  // The offset 0.2 times five gives the 1.0 above the base.
  const std::string from = Pixel({base.X, base.Y, base.Z + 1.0, 0});
  const std::string to = Pixel({base.X, base.Y + a.Right.TireWidth / 3.0, base.Z + 1.0, 0});
  EXPECT_TRUE(HasLine(canvas.calls, from, to, "0,0,0/3")) << canvas.calls.front();
  EXPECT_EQ(a.OffsetText, "Offset     0.200");
}

TEST_F(VehicleDrawing, ARangePositionDrawnTwiceLeavesThePictureAsItWas) {
  FillRange();
  a.ExplainNumber = 7;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
  a.DrawRCMovement(kWidth, kHeight, canvas);
  // A deep copy, so later painting cannot reach the snapshot.
  const QImage before = image.copy();
  ASSERT_TRUE(a.DrawSuspension(15, false, canvas));
  EXPECT_NE(image, before);
  EXPECT_EQ(a.CurrentRangeIter, 15);
  // The second argument true takes the position away again.
  ASSERT_TRUE(a.DrawSuspension(15, true, canvas));
  EXPECT_EQ(image, before);
  EXPECT_EQ(a.CurrentRangeIter, 15) << "only a drawn position sets it";
  // Outside the range, or without one: said, nothing drawn.
  EXPECT_FALSE(a.DrawSuspension(21, false, canvas));
  a.HaveRangeResults = false;
  // Position 3 is within 0 to 20, so only the cleared flag can refuse it.
  EXPECT_FALSE(a.DrawSuspension(3, false, canvas));
  // ElementsAre wants exactly these two in this order, so the two successful calls must have said
  // nothing.
  EXPECT_THAT(messages->Messages(),
              ::testing::ElementsAre(
                  "Position_Iter is 21\nMust be between 0 and 20\nDrawSuspension in GeoRCmovementIter",
                  "Must click Calculate Range to generate necessary data."));
  EXPECT_EQ(image, before);
}

}  // namespace
