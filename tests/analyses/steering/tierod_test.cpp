// The steering tie-rod analysis: the three aims against what they promise, the length
// moves, the write-back in the record's form on either side, the form's refusals, and a
// cross-check with the project's solver: a tie rod aimed at the instant centre has no
// first-order bump steer left.

#include <gmock/gmock.h>

#include "analyses/steering/forms/tierod_form.h"
#include "analyses/steering/tie_rod_analysis.h"
#include "tests/analyses/steering/steering_fixture.h"
#include "tests/support/form_driver.h"

using namespace steering_testing;
using platform::Answer;
using report_testing::SampleFolder;

namespace {

// The distance of P from the line through A and B.
double OffLine(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& P) {
  t3Dpoint foot;
  return GeoMath::PointToLineDistance(A, B, P, foot);
}

class TieRod : public ::testing::Test {
protected:
  TieRod() { SolveAt(car, 0.0); }
  tSolvedTestCar car;
};

// The toe slope of the right wheel at ride 0, from rides +-0.05.
double ToeSlope(tSolvedTestCar& car) {
  SolveAt(car, 0.05);
  const double up = car.g().Results_Vector[5];
  SolveAt(car, -0.05);
  const double down = car.g().Results_Vector[5];
  return (up - down) / 0.1;
}

}  // namespace

TEST_F(TieRod, EachAimMovesOnlyWhatItSays) {
  // Tilted upper arms meet the lower ones in the side view: the corner has an instant axis.
  tSolvedTestCar tilted;
  tilted.TiltUpperArms(0.5);
  SolveAt(tilted, 0.0);
  tTieRodAnalysis a;
  a.Activate(tilted.g());
  ASSERT_TRUE(a.ICFound && a.SVFound);
  // The test car's tie rod is off its instant centre: there is something to align.
  const t3Dpoint S0 = a.P.S, T0 = a.P.T;
  ASSERT_GT(OffLine(T0, a.IC, S0), 0.01);
  for (const int aim : {kAimFrontView, kAimAbsolute, kAimAxis}) {
    SCOPED_TRACE(aim);
    a.Load(true);
    a.AimOption = aim;
    ASSERT_TRUE(a.AlignOuter());
    const t3Dpoint& S = a.P.S;
    EXPECT_EQ(S.Y, S0.Y);
    EXPECT_EQ(S.X == S0.X, aim != kAimAbsolute);
    EXPECT_TRUE(a.Changed);
    switch (aim) {
      case kAimFrontView:  // in the front view on the line from T to the instant centre
        EXPECT_NEAR(OffLine({0, T0.Y, T0.Z}, {0, a.IC.Y, a.IC.Z}, {0, S.Y, S.Z}), 0.0, 1e-9);
        break;
      case kAimAbsolute: EXPECT_NEAR(OffLine(S, T0, a.IC), 0.0, 1e-9); break;
      case kAimAxis: {
        t3Dpoint Q, onTieRod;
        GeoMath::MinimumDistanceBetweenLines(a.IC, a.SV, S0, T0, Q, onTieRod);
        EXPECT_NEAR(OffLine({0, T0.Y, T0.Z}, {0, Q.Y, Q.Z}, {0, S.Y, S.Z}), 0.0, 1e-9);
        break;
      }
    }
    EXPECT_TRUE(SameBits(a.P.T, T0)) << "the other end stays";
  }
  // The proposals are the absolute aim of each end.
  a.Load(true);
  EXPECT_NEAR(OffLine(a.AlignedS, T0, a.IC), 0.0, 1e-9);
  EXPECT_NEAR(OffLine(a.AlignedT, S0, a.IC), 0.0, 1e-9);
  EXPECT_EQ(a.AlignedS.Y, S0.Y);
  EXPECT_THAT(tilted.script->Messages(), ::testing::IsEmpty());
}

// The test car's arm lines run parallel in the side view: the solver finds no side-view
// centre, which shows N/A, and the aim at the instant axis is refused in one sentence
// and moves nothing, so an Accept after it writes the points as they were.
TEST_F(TieRod, NoAimAtAnAxisWithoutASideViewCentre) {
  tTieRodAnalysis a;
  a.Activate(car.g());
  ASSERT_TRUE(a.ICFound);
  EXPECT_FALSE(a.SVFound);
  EXPECT_TRUE(IsNoValue(a.SV.X) && IsNoValue(a.SV.Z));
  const t3Dpoint S0 = a.P.S;
  a.AimOption = kAimAxis;
  EXPECT_FALSE(a.AlignOuter());
  EXPECT_FALSE(a.AlignInner());
  EXPECT_TRUE(SameBits(a.P.S, S0));
  EXPECT_FALSE(a.Changed);
  ASSERT_EQ(car.script->Messages().size(), 2u) << "one sentence for each refused click";
  EXPECT_THAT(car.script->Messages()[0], ::testing::HasSubstr("side-view swing-arm center"));
  TSuspensionGeometryRecord written = car.g();
  a.WriteBack(written);
  EXPECT_TRUE(written.Points == car.g().Points);
  // The other aims need only the front-view centre.
  a.AimOption = kAimFrontView;
  EXPECT_TRUE(a.AlignOuter());
}

TEST_F(TieRod, TheLengthMovesAnEndAlongTheTieRod) {
  tTieRodAnalysis a;
  a.Activate(car.g());
  const t3Dpoint S0 = a.P.S, T0 = a.P.T;
  const double l = a.Length();
  ASSERT_TRUE(a.SetOuterLength(l));
  EXPECT_NEAR(Distance(a.P.S, S0), 0.0, 1e-12);
  ASSERT_TRUE(a.SetOuterLength(2 * l));
  EXPECT_NEAR(Distance(a.P.S, T0), 2 * l, 1e-9);
  EXPECT_NEAR(OffLine(S0, T0, a.P.S), 0.0, 1e-9);
  ASSERT_TRUE(a.SetInnerLength(l));
  EXPECT_NEAR(Distance(a.P.T, a.P.S), l, 1e-9);
  // Both ends together: nothing to move along.
  a.P.T = a.P.S;
  const t3Dpoint kept = a.P.S;
  EXPECT_FALSE(a.SetOuterLength(5.0));
  EXPECT_TRUE(SameBits(a.P.S, kept));
}

TEST_F(TieRod, AnAimWithoutAnAnswerIsSaidAndMovesNothing) {
  tTieRodAnalysis a;
  a.Activate(car.g());
  a.P.T.Y = a.IC.Y;  // the line from T to the instant centre stands upright in the front view
  const t3Dpoint S0 = a.P.S;
  for (const int aim : {kAimFrontView, kAimAbsolute}) {
    a.AimOption = aim;
    EXPECT_FALSE(a.AlignOuter());
    EXPECT_TRUE(SameBits(a.P.S, S0));
  }
  EXPECT_EQ(car.script->Messages().size(), 2u);
}

TEST_F(TieRod, AcceptWritesTheRecordsFormOnEitherSide) {
  // A symmetric file: both sides take the same points.
  tTieRodAnalysis a;
  a.Activate(car.g());
  EXPECT_EQ(a.SideLabel(), "Both sides");
  a.AimOption = kAimAbsolute;
  ASSERT_TRUE(a.AlignOuter());
  TSuspensionGeometryRecord g = car.g();
  a.WriteBack(g);
  for (const int n : {8, 9}) {
    EXPECT_EQ(g.Points[n + 100].X, g.Points[n].X) << n;
    EXPECT_EQ(g.Points[n + 100].Y, g.Points[n].Y) << n;
    EXPECT_EQ(g.Points[n + 100].Z, g.Points[n].Z) << n;
  }
  EXPECT_EQ(g.Points[8].Z, a.P.S.Z);
  // An asymmetric file, the left side: aligned, accepted, and loaded again where it was put.
  TSuspensionGeometryRecord asymmetric = car.g();
  asymmetric.Want_Asymmetric = true;
  tTieRodAnalysis left;
  left.Activate(asymmetric);
  left.Load(false);
  EXPECT_EQ(left.SideLabel(), "Left side");
  EXPECT_LT(left.P.S.Y, 0.0) << "shown where it stands";
  left.AimOption = kAimAbsolute;
  ASSERT_TRUE(left.AlignOuter());
  const t3Dpoint aligned = left.P.S;
  left.WriteBack(asymmetric);
  EXPECT_EQ(asymmetric.Points[8].X, car.g().Points[8].X) << "the right side keeps its point";
  EXPECT_EQ(asymmetric.Points[108].Y, -aligned.Y) << "kept mirrored";
  tTieRodAnalysis again;
  again.Activate(asymmetric);
  again.Load(false);
  EXPECT_NEAR(Distance(again.P.S, aligned), 0.0, 1e-12);
  EXPECT_THAT(car.script->Messages(), ::testing::Each(::testing::StartsWith("WARNING  This is an Asymmetric")));
  EXPECT_EQ(car.script->Messages().size(), 2u) << "once per activation";
}

TEST(TieRodDragLink, TheInnerPointIsTheDragLinksTieRodEnd) {
  tSolvedTestCar car("DragDemo.gem", SampleFolder());
  SolveAt(car, 0.0);
  tTieRodAnalysis a;
  a.Activate(car.g());
  EXPECT_EQ(a.P.T.X, car.g().Points[55].X);
  a.P.T.Z += 0.5;
  TSuspensionGeometryRecord g = car.g();
  a.WriteBack(g);
  EXPECT_EQ(g.Points[55].Z, car.g().Points[55].Z + 0.5);
  EXPECT_EQ(g.Points[9].Z, car.g().Points[9].Z) << "the rack's point stays";
  if (!g.Want_Asymmetric) {
    EXPECT_EQ(g.Points[155].Z, g.Points[55].Z);
  }
}

TEST_F(TieRod, ATieRodAimedAtTheInstantCentreHasNoFirstOrderBumpSteer) {
  // T raised by 1: a bump steer appears.
  for (const int n : {9, 109}) car.g().Points[n].Z += 1.0;
  car.unit.DudiForRecompute();
  SolveAt(car, 0.0);
  const double before = ToeSlope(car);
  ASSERT_GT(std::fabs(before), 0.01);
  SolveAt(car, 0.0);
  tTieRodAnalysis a;
  a.Activate(car.g());
  a.AimOption = kAimAbsolute;
  ASSERT_TRUE(a.AlignOuter());
  a.WriteBack(car.g());
  car.unit.DudiForRecompute();
  const double after = ToeSlope(car);
  EXPECT_LT(std::fabs(after), std::fabs(before) / 10.0) << before << " to " << after;
}

TEST_F(TieRod, TheFormRefusesWhatItCannotMoveAndCancelHandsNothingBack) {
  TTierodAnalysisForm form;
  form.Record = car.g();
  const TSuspensionGeometryRecord before = car.g();
  testing_support::ScopedFormScript driver([&](QDialog&) {
    EXPECT_FALSE(form.SideRadioGroup->isVisible());
    EXPECT_EQ(form.SideLabel->text(), "Both sides");
    EXPECT_THAT(form.MissingLayoutControls(), ::testing::IsEmpty());
    form.AimRadioGroup->SetItemIndex(kAimAbsolute);
    testing_support::Click(form, "AlignOuterButton");
    EXPECT_EQ(form.OuterZEdit->text().toStdString(), BoxText(form.Analysis.P.S.Z));
    // A typed coordinate goes into its own point.
    form.OuterYEdit->selectAll();
    form.OuterYEdit->insert("24.5");
    emit form.OuterYEdit->editingFinished();
    EXPECT_EQ(form.Analysis.P.S.Y, 24.5);
    for (const bool threeView : {false, true}) {
      form.ThreeViewCheckBox->setChecked(threeView);
      EXPECT_FALSE(form.PaintBox1->PaintPicture().isNull());
    }
    // A length typed with both ends together is refused.
    form.Analysis.P.T = form.Analysis.P.S;
    form.OuterLengthEdit->selectAll();
    form.OuterLengthEdit->insert("12");
    emit form.OuterLengthEdit->editingFinished();
    EXPECT_EQ(form.OuterLengthEdit->Background(), QColor(255, 0, 0));
    testing_support::Click(form, "CancelButton");
  });
  platform::ShowModal(form);
  EXPECT_FALSE(form.Accepted);
  EXPECT_EQ(form.Record.Points, before.Points) << "the copy is untouched until Accept";
}

TEST_F(TieRod, AChangedSideAsksBeforeItIsLeft) {
  TSuspensionGeometryRecord g = car.g();
  g.Want_Asymmetric = true;
  car.script->answers = {Answer::No, Answer::Yes};
  TTierodAnalysisForm form;
  form.Record = g;
  testing_support::ScopedFormScript driver([&](QDialog&) {
    EXPECT_TRUE(form.SideRadioGroup->isVisible());
    testing_support::Click(form, "AlignOuterButton");
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_TRUE(form.Analysis.Right()) << "No keeps the side";
    EXPECT_EQ(form.SideRadioGroup->ItemIndex(), 0);
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_FALSE(form.Analysis.Right());
    EXPECT_EQ(form.SideLabel->text(), "Left side");
    testing_support::Click(form, "AcceptButton");
  });
  platform::ShowModal(form);
  EXPECT_TRUE(form.Accepted);
  EXPECT_EQ(car.script->Questions().size(), 2u);
  EXPECT_EQ(car.script->Messages().size(), 1u) << "the asymmetric warning once";
}
