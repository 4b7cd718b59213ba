// A spring moved onto the push rod: the attachment where the spring meets the rod square,
// carried with the rod; no change at the design position wherever the foot lies; the
// chassis ratio against the record's own solved points; and the dialog that shows it.

#include <gmock/gmock.h>

#include <cmath>

#include "analyses/bellcrank/forms/bell_crank_axis_install.h"
#include "analyses/bellcrank/forms/pivot_spring_form.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/recording_canvas.h"
#include "suspension/member_force_run.h"
#include "tests/analyses/bellcrank/crank_fixture.h"
#include "tests/support/bound_canvas.h"
#include "tests/support/form_driver.h"

using namespace crank_testing;

namespace {

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

}  // namespace

TEST(SpringOnRod, TheFootAndItsSignedProportionAlongTheRod) {
  const struct {
    t3Dpoint U, Foot;
    double K, Distance;
  } kCases[] = {{{5, 5, 0}, {0, 5, 0}, 0.5, 5}, {{5, -5, 0}, {0, -5, 0}, -0.5, 5}, {{0, 12, 3}, {0, 12, 0}, 1.2, 3}};
  for (const auto& c : kCases) {
    t3Dpoint foot;
    double distance = 0, K = 0;
    FootOnRod({0, 0, 0}, {0, 10, 0}, c.U, foot, distance, K);
    EXPECT_LT(Distance(foot, c.Foot), 1e-12);
    EXPECT_NEAR(K, c.K, 1e-12);
    EXPECT_NEAR(distance, c.Distance, 1e-12);
  }
}

TEST(SpringOnRod, NothingChangesAtTheDesignPositionWhereverTheFootLies) {
  tCrankCar car(SampleFile("PushDemo.gem"));
  ASSERT_TRUE(car.Solved);
  // A chassis point whose foot lies beyond W, away from M.
  tCrankCar beyond(SampleFile("PushDemo.gem"));
  TSuspensionGeometryRecord& g = beyond.car.g();
  const tGeoPoint W = g.Points[32], M = g.Points[31];
  for (int n : {27, 127}) {
    g.Points[static_cast<std::size_t>(n)] = {W.X - 0.5 * (M.X - W.X), W.Y - 0.5 * (M.Y - W.Y) + (n == 27 ? 4 : -4),
                                             W.Z - 0.5 * (M.Z - W.Z)};
  }
  ASSERT_TRUE(beyond.car.Solve(0, 0, 0));
  for (tCrankCar* c : {&car, &beyond}) {
    const auto sides = ComputeSpringOnRod(c->car.g());
    for (const tSpringOnRod& side : sides) {
      ASSERT_TRUE(side.Available);
      EXPECT_NEAR(side.RodDynamic - side.RodStatic, 0.0, 1e-9);
      // (The solved spring of the second car keeps the chassis point it was built with.)
      if (c == &car) {
        EXPECT_NEAR(side.ChassisDynamic - side.ChassisStatic, 0.0, 1e-9);
      }
      const auto texts = SpringOnRodTexts(side, c->car.g().Current_Ride);
      EXPECT_EQ(texts[2], "N/A");
      EXPECT_EQ(texts[4], "N/A");
    }
  }
  EXPECT_LT(ComputeSpringOnRod(g)[0].K, 0.0);
}

TEST(SpringOnRod, TheChassisRatioIsTheSpringsChangeOverTheRide) {
  tCrankCar car(SampleFile("PushDemo.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  const TSuspensionGeometryRecord& g = car.car.g();
  const auto sides = ComputeSpringOnRod(g);
  for (int s = 0; s < 2; ++s) {
    const bool right = s == 0;
    const int U = right ? 27 : 127, V = right ? 28 : 128;
    const auto design = [&](int n) {
      const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
      return t3Dpoint{p.X, p.Y, p.Z, 0};
    };
    const double change = Distance(SidePoint(g, 27, right), SidePoint(g, 28, right)) - Distance(design(U), design(V));
    const tSpringOnRod& side = sides[static_cast<std::size_t>(s)];
    EXPECT_NEAR(side.ChassisDynamic - side.ChassisStatic, change, 1e-9) << s;
    EXPECT_EQ(SpringOnRodTexts(side, 1.0)[2], RealToText10(change) + " Motion Ratio / chassis") << s;
    // The attachment stays on the solved rod at its proportion.
    t3Dpoint foot;
    EXPECT_NEAR(GeoMath::PointToLineDistance(side.DynW, side.DynM, side.Attach, foot), 0.0, 1e-9);
    EXPECT_NEAR(Distance(side.Attach, side.DynW), std::fabs(side.K) * Distance(side.DynW, side.DynM), 1e-9);
  }
}

// A point far beyond the view (X of 3.3e18, as a hostile file gives) draws within the
// drawing unit's far-pixel bound in every view: the routine maps in floating point and
// rounds once, so no pixel it adds to or subtracts from has left the integers.
TEST(SpringOnRod, AFarPointDrawsWithinTheFarPixelBoundInEveryView) {
  tCrankCar car(SampleFile("PushDemo.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  for (const double far : {3.3e18, -3.3e18, 1e300})
    for (int view = 0; view < 4; ++view) {
      std::array<tSpringOnRod, 2> sides = ComputeSpringOnRod(car.car.g());
      sides[0].DynU.X = sides[0].P.Z = sides[0].Attach.Y = far;
      testing_support::BoundCanvas canvas(600, 400);
      DrawSpringOnRod(sides[0], {.Right = true, .View = view}, 1.0, canvas);
      EXPECT_LE(canvas.largest, 2LL * kFarPixel) << far << " in view " << view;
    }
}

TEST(SpringOnRod, TheDialogShowsEachSideAndOnlyTheViewsChange) {
  tCrankCar car(SampleFile("PushDemo.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  InstallBellCrankForms();
  tAnalysisRequest request;
  request.Record = car.car.g();
  platform::ScopedScriptedMessages messages;
  testing_support::ScopedFormScript driver([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoPivotSpringForm&>(dialog);
    const auto right = SpringOnRodTexts(form.Sides[0], 1.0), left = SpringOnRodTexts(form.Sides[1], 1.0);
    EXPECT_EQ(form.Chassis2Label->text().toStdString(), right[2]);
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_EQ(form.RodLabel->text().toStdString(), left[3]);
    EXPECT_FALSE(form.ElevationEdit->isVisibleTo(&form));
    form.ViewRadioGroup->SetItemIndex(3);
    EXPECT_TRUE(form.ElevationEdit->isVisibleTo(&form));
    testing_support::Type(form, "ElevationEdit", "60");
    EXPECT_EQ(form.View.Elevation, 60);
    testing_support::Type(form, "MultipleEdit", "abc");
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(255, 0, 0));
    EXPECT_EQ(form.View.Multiple, 100);
    form.PaintBox1->PaintPicture();
    platform::RecordingCanvas canvas(600, 400);
    DrawSpringOnRod(form.Sides[1], form.View, 1.0, canvas);
    const auto texts = canvas.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "left"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Right"), 1);
    testing_support::Click(form, "DoneButton");
  });
  EXPECT_TRUE(ShowAnalysisDialog("TGeoPivotSpringForm", request));
  EXPECT_FALSE(request.Accepted);
  EXPECT_TRUE(messages->Texts().empty());
  InstallAnalysisDialog("TGeoPivotSpringForm", {});
  InstallAnalysisDialog("TGeoBellCrankDesignForm", {});
  InstallAnalysisDialog("TGeoBellCrankAxisForm", {});
}
