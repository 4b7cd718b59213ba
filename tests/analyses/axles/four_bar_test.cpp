// The side-view four-bar of a live axle: its instant centres where the link lines cross,
// a simulation that only closes the linkage (every link keeps its length at every angle),
// and a simulated axle whose displacement pole is the horizontal instant centre.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analyses/axles/four_bar.h"
#include "core/formatting.h"
#include "platform/recording_canvas.h"

using namespace axles;

namespace {

// Static A, E, T, S (X, Z), then the current ones.
using tInputs = std::array<double, 16>;
// The lower link level from A (20, 8) to E (0, 8), the chassis line A-T 5 long upright,
// the upper link T (20, 13) to S (2, 15): the short chassis line turns fully about the
// lower link. Its horizontal centre: z = 13 - (x - 20) / 9 meets z = 8 at (65, 8); its
// vertical one: x = 20 meets z = 8 + 3.5 x at (20, 78).
constexpr tInputs kChassisTurns{20, 8, 0, 8, 20, 13, 2, 15, 20, 9, 0, 8.5, 20, 14, 2.2, 15.4};
// A short lower link from A (20, 8) to E (15, 8) under a long chassis line up to T (20, 28):
// the lower link turns fully about the chassis.
constexpr tInputs kLowerTurns{20, 8, 15, 8, 20, 28, 2, 15, 20, 8, 15, 8, 20, 28, 2, 15};

double Length(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(b.X - a.X, b.Z - a.Z); }

tFourBar Made(const tInputs& inputs, bool base = false) {
  tFourBar bar;
  SetFourBarInputs(bar, inputs);
  bar.Base = base;
  RecomputeFourBar(bar);
  SimulateFourBar(bar);
  return bar;
}

}  // namespace

TEST(FourBar, TheInstantCentresAreWhereTheLinkLinesCross) {
  const tFourBar bar = Made(kChassisTurns);
  EXPECT_NEAR(bar.StaticHoriz.P.X, 65, 1e-9);
  EXPECT_NEAR(bar.StaticHoriz.P.Z, 8, 1e-9);
  EXPECT_NEAR(bar.StaticVert.P.X, 20, 1e-9);
  EXPECT_NEAR(bar.StaticVert.P.Z, 78, 1e-9);
  // The frame turns the linkage about A: the distances from A stay.
  EXPECT_NEAR(CentreDistance(bar.FrameStatic[tFourBar::A], bar.FrameStaticHoriz), 45, 1e-9);
  EXPECT_NEAR(CentreDistance(bar.FrameStatic[tFourBar::A], bar.FrameStaticVert), 70, 1e-9);
  // At the start angle the simulation is the static linkage.
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(bar.Sim[k].X, bar.FrameStatic[k].X, 1e-9) << k;
    EXPECT_NEAR(bar.Sim[k].Z, bar.FrameStatic[k].Z, 1e-9) << k;
  }
  EXPECT_NEAR(CentreDistance(bar.Sim[0], bar.SimHoriz), 45, 1e-9);
  EXPECT_NEAR(CentreDistance(bar.Sim[0], bar.SimVert), 70, 1e-9);

  // The upper link parallel to the lower one: no horizontal centre.
  tInputs parallel = kChassisTurns;
  parallel[7] = 13;  // S (2, 13)
  const tFourBar none = Made(parallel);
  EXPECT_FALSE(none.StaticHoriz.Valid);
  EXPECT_EQ(CentreDistance(none.FrameStatic[tFourBar::A], none.FrameStaticHoriz), -99.0);
  platform::RecordingCanvas canvas(300, 200);
  tDrawingUnit unit;
  unit.Init(false);
  DrawFourBarView(none, tFourBarView::Linkage, unit, canvas, 300, 200);
  EXPECT_FALSE(canvas.CallsOf("LineTo").empty());
}

TEST(FourBar, EverySimulatedAngleKeepsTheFourLengths) {
  for (const auto& [inputs, base] : {std::pair{kChassisTurns, false}, std::pair{kLowerTurns, true}}) {
    tFourBar bar = Made(inputs, base);
    for (int v = -90; v <= 90; ++v) {
      SetFourBarRotation(bar, base ? v - 90 : v);
      const auto& p = bar.Sim;  // Pa, Pe, Pt, Ps
      EXPECT_NEAR(Length(p[0], p[1]), bar.Lower, 1e-9) << v;
      EXPECT_NEAR(Length(p[0], p[2]), bar.Chassis, 1e-9) << v;
      EXPECT_NEAR(Length(p[2], p[3]), bar.Upper, 1e-9) << v;
      EXPECT_NEAR(Length(p[1], p[3]), bar.Axle, 1e-9) << v;
    }
    EXPECT_EQ(VisitedDegrees(bar), 181) << base;
    RecomputeFourBar(bar);
    EXPECT_EQ(VisitedDegrees(bar), 0);
  }
}

TEST(FourBar, TheSimulatedHorizontalCentreIsThePoleOfTheAxleAgainstTheChassis) {
  // With Base on the chassis line is held and the lower link turns: between two angles
  // 0.01 degree apart, E and S move about one pole, where the bisectors of their moves meet.
  tFourBar bar = Made(kLowerTurns, true);
  const double start = bar.StartAngle + 12;
  SetFourBarRotation(bar, start);
  const t3Dpoint e0 = bar.Sim[1], s0 = bar.Sim[3];
  SetFourBarRotation(bar, start + 0.01);
  const t3Dpoint e1 = bar.Sim[1], s1 = bar.Sim[3];
  // Points X with (X - m) . (p1 - p0) = 0 for both moves.
  const double a1 = e1.X - e0.X, b1 = e1.Z - e0.Z, c1 = a1 * (e0.X + e1.X) / 2 + b1 * (e0.Z + e1.Z) / 2;
  const double a2 = s1.X - s0.X, b2 = s1.Z - s0.Z, c2 = a2 * (s0.X + s1.X) / 2 + b2 * (s0.Z + s1.Z) / 2;
  const double det = a1 * b2 - a2 * b1;
  ASSERT_GT(std::fabs(det), 1e-12);
  const double x = (c1 * b2 - c2 * b1) / det, z = (a1 * c2 - a2 * c1) / det;
  // The pole of the finite move is the instant centre half-way through it.
  SetFourBarRotation(bar, start + 0.005);
  ASSERT_TRUE(bar.SimHoriz.Valid);
  EXPECT_NEAR(x, bar.SimHoriz.P.X, 1e-3);
  EXPECT_NEAR(z, bar.SimHoriz.P.Z, 1e-3);
}

// ---- the dialog ----

#include <QScrollBar>

#include "analyses/axles/forms/four_bar_form.h"
#include "platform/qt/modal.h"
#include "tests/support/form_driver.h"

TEST(FourBarForm, TheScrollVisitsEveryDegreeAndBaseStartsAgainAtTheStaticLinkage) {
  TGeo4barForm form;
  form.Inputs = kChassisTurns;
  bool ran = false;
  testing_support::ScopedFormScript script([&](QDialog&) {
    ran = true;
    EXPECT_EQ(form.windowTitle(), "4-Bar Analysis");
    EXPECT_EQ(form.StaticHorizLabel->text().toStdString(), RealToText10(45));
    EXPECT_EQ(form.SimulateHorizLabel->text(), form.StaticHorizLabel->text());
    EXPECT_EQ(form.SimulateVertLabel->text(), form.StaticVertLabel->text());
    const double theta = form.Bar().Theta;
    testing_support::Type(form, "SimulateEdit", "abc");
    EXPECT_EQ(form.SimulateEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.Bar().Theta, theta);
    form.SimulateScrollBar->setValue(0);  // away from the start, so that -90 is a move too
    for (int v = -90; v <= 90; ++v) form.SimulateScrollBar->setValue(v);
    EXPECT_EQ(form.SimulateEdit->text().toStdString(), RealToText7(90));
    EXPECT_EQ(VisitedDegrees(form.Bar()), 181);
    platform::RecordingCanvas canvas(300, 200);
    tDrawingUnit unit;
    unit.Init(false);
    DrawFourBarView(form.Bar(), tFourBarView::Analysis, unit, canvas, 300, 200);
    const auto texts = canvas.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "nSim=181"), texts.end());
    form.AnalPaintBox->PaintPicture();

    testing_support::Click(form, "BaseCheckBox");
    EXPECT_TRUE(form.Bar().Base);
    EXPECT_LE(VisitedDegrees(form.Bar()), 1) << "the history starts again at the static angle";
    EXPECT_EQ(form.SimulateHorizLabel->text(), form.StaticHorizLabel->text());
    testing_support::Type(form, "MultipleEdit", "0.5");
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.Bar().Multiple, 100.0);
    testing_support::Click(form, "DoneButton");
  });
  platform::ShowModal(form);
  EXPECT_TRUE(ran);
}
