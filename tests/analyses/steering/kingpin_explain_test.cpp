// The kingpin explained on the adjusted axis: the unsteered upright, an axis standing
// straight up that lifts nothing, a tilted axis whose contact rises as the estimate
// says, the left side in its true place, and the form opened from the kingpin form's
// Analysis button as a user drives it.

#include <gmock/gmock.h>

#include "analyses/steering/forms/kingpin_explain_form.h"
#include "analyses/steering/forms/kingpin_theory_form.h"
#include "analyses/steering/kingpin_explain_views.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/steering/steering_fixture.h"
#include "tests/support/form_driver.h"

using namespace steering_testing;
using namespace testing_support;
using steering::tKingpinExplanation;

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// A corner whose adjusted axis runs from B to E; the contact 3 outboard of its foot.
void HandMade(tKingpinExplanation& x, const t3Dpoint& E) {
  steering::tKingpinCorner c;
  c.B = Pt(0, 27, 5), c.E = E;
  c.H = Pt(0, 30, 11), c.K = Pt(0, 35, 11), c.N = Pt(0, 30, 0);
  c.A = Pt(-8, 12, 5), c.C = Pt(8, 12, 5), c.D = Pt(-6, 14, 15), c.F = Pt(6, 14, 15);
  x.Static = c;
  x.AdjB = c.B, x.AdjE = c.E, x.ContactIn = c.N, x.CamberIn = 0.0;
  x.TireRadius = 11.0, x.RimWidth = 6.0;
  x.ExplainKingpinAxis();
}

std::vector<std::string> DrawnTexts(const tKingpinExplanation& x, steering::tExplainView view, bool debug) {
  platform::RecordingCanvas canvas(500, 420);
  steering::DrawKingpinExplanation(x, view, debug, false, canvas);
  return canvas.Texts();
}

}  // namespace

TEST(KingpinExplanation, AnAxisStandingUpLiftsNothingAndATiltedOneAsItsEstimateSays) {
  platform::ScopedScriptedMessages messages;
  tKingpinExplanation up;
  HandMade(up, Pt(0, 27, 15));
  EXPECT_NEAR(up.TotalAngle, 0.0, 1e-12);
  EXPECT_NEAR(up.N.Dist, 3.0, 1e-12);
  up.ExplainSteering();
  // Unsteered: every point where it stood, no slope, no camber rate.
  for (const steering::tExplainedPoint* e : {&up.H, &up.K, &up.N}) EXPECT_FALSE(e->SlopeFormed);
  EXPECT_NEAR(Distance(up.Steered.H, up.Static.H), 0.0, 1e-12);
  EXPECT_EQ(up.CamberRate, -99.0);
  EXPECT_EQ(up.CamberAngle, -99.0);
  // With no rise the side view's percentages have nothing to divide by.
  EXPECT_THAT(DrawnTexts(up, steering::tExplainView::Side, true),
              ::testing::Contains(::testing::AllOf(::testing::StartsWith("Theory "), ::testing::EndsWith("N/A"))));

  up.Steer = 10.0;
  up.ExplainSteering();
  EXPECT_NEAR(up.ToeSteered, 10.0, 1e-9);
  for (const auto& [e, P] : {std::pair{&up.H, up.Static.H}, std::pair{&up.K, up.Static.K}, std::pair{&up.N, up.Static.N}}) {
    EXPECT_NEAR(e->Steered.Z, P.Z, 1e-12);
    EXPECT_NEAR(e->Sin, 0.0, 1e-12);
    EXPECT_NEAR(e->SlopeTheory, 0.0, 1e-12);
    EXPECT_NEAR(e->TheoryMove, 0.0, 1e-12);
  }
  EXPECT_TRUE(up.N.SlopeFormed);
  EXPECT_NEAR(up.N.Slope, 0.0, 1e-12);
  EXPECT_NEAR(up.CamberRate, 0.0, 1e-12);

  // Caster 6: the contact, 3 outboard of the axis, rises by about sin 6 x 3 per radian.
  tKingpinExplanation tilted;
  HandMade(tilted, Pt(10 * std::tan(6 * kRad), 27, 15));
  EXPECT_NEAR(tilted.Adjusted.Caster, 6.0, 1e-9);
  EXPECT_NEAR(tilted.CasterEst1, 6.0, 1e-9);
  EXPECT_NEAR(tilted.TotalAngle, 6.0, 1e-9);
  for (const double steer : {-1.0, 1.0}) {
    tilted.Steer = steer;
    tilted.ExplainSteering();
    const double rise = tilted.N.Steered.Z - tilted.Static.N.Z;
    EXPECT_NEAR(rise, tilted.N.TheoryMove, 0.02 * std::fabs(rise)) << steer;
    EXPECT_NEAR(rise, std::sin(6 * kRad) * 3.0 * steer * kRad, 0.02 * std::fabs(rise)) << steer;
    // The rigid upright keeps its distance from the axis it turns about.
    t3Dpoint foot;
    EXPECT_NEAR(tilted.H.SteerDist, GeoMath::PointToLineDistance(tilted.AdjB, tilted.AdjE, tilted.Static.H, foot), 1e-9);
  }
  // Debug writes the values and changes none of them.
  const double before = tilted.N.TheoryMove;
  for (const auto view : {steering::tExplainView::Plan, steering::tExplainView::Rear, steering::tExplainView::Side}) {
    const std::vector<std::string> texts = DrawnTexts(tilted, view, true);
    EXPECT_GE(texts.size(), DrawnTexts(tilted, view, false).size() + 10);
    EXPECT_TRUE(AllFinite(texts));
  }
  EXPECT_THAT(DrawnTexts(tilted, steering::tExplainView::Plan, true),
              ::testing::Contains("Caster     " + RealToText10(tilted.Adjusted.Caster)));
  EXPECT_EQ(tilted.N.TheoryMove, before);
  EXPECT_THAT(tilted.HubCenText(), ::testing::HasSubstr("TheoryRaw"));
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
}

TEST(KingpinExplanation, TheAnalysisButtonOpensItOnTheAdjustedAxisAndItFollowsTheSteer) {
  tSolvedTestCar car;
  SolveAt(car, 0.0);
  // The left side reads its static points where they stand.
  tKingpinExplanation left, right;
  left.ReadSide(car.g(), false);
  right.ReadSide(car.g(), true);
  EXPECT_LT(left.Static.H.Y, 0.0);
  EXPECT_NEAR(left.Static.H.Y, -right.Static.H.Y, 1e-12);

  TGeoKingpinTheoryForm theory;
  theory.Record = car.g();
  int explained = 0;
  ScopedFormScript driver([&](QDialog& dialog) {
    if (auto* x = dynamic_cast<TGeoKingpinExplainForm*>(&dialog)) {
      ++explained;
      const tKingpinExplanation& e = x->Explanation();
      EXPECT_EQ(x->windowTitle().toStdString(), "Explain Kingpin for " + x->Record.Suspension_File_Name);
      EXPECT_NEAR(Distance(e.AdjB, theory.Analysis().AdjB), 0.0, 0.0);
      EXPECT_NEAR(e.Adjusted.Kingpin, theory.Analysis().AdjustedAxis.Kingpin, 1e-9);
      for (const char* label : {"SlopeHLabel", "SlopeKLabel", "SlopeNLabel"})
        EXPECT_EQ(x->ValueLabel(label)->text().toStdString(), "     N/A");
      EXPECT_EQ(x->ValueLabel("dCamberValueLabel")->text().toStdString(),
                RealToText15(e.SteeredCamber) + RealToText15(-99.0) + RealToText15(-99.0));
      for (const QWidget* child : x->DataPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(x->DataPanel->rect().contains(child->geometry())) << child->objectName().toStdString();

      Type(*x, "SteerEdit", "5");
      emit x->SteerEdit->editingFinished();
      EXPECT_EQ(x->SteerScrollBar->value(), 50);
      EXPECT_NEAR(e.ToeSteered, 5.0, 0.05);
      EXPECT_EQ(x->ValueLabel("SlopeHLabel")->text().toStdString(),
                RealToText10(e.H.Slope) + RealToText10(steering::SlopeAngle(e.H.Slope)));
      x->SteerScrollBar->setValue(-25);
      EXPECT_EQ(x->SteerEdit->text().toStdString(), " -2.500");
      EXPECT_DOUBLE_EQ(e.Steer, -2.5);
      const QString slope = x->ValueLabel("SlopeKLabel")->text();
      x->DebugCheckBox->click();
      EXPECT_EQ(x->ValueLabel("SlopeKLabel")->text(), slope) << "Debug changes no value";
      for (TPaintBox* box : {x->PlanViewPaintBox, x->RearViewPaintBox, x->SideViewPaintBox})
        EXPECT_FALSE(box->PaintPicture().isNull());
      EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty()) << "no box from a paint";
      Click(*x, "HubCenButton");
      Click(*x, "HubExtButton");
      ASSERT_EQ(car.script->Messages().size(), 2u) << "one box for each report";
      EXPECT_THAT(car.script->Messages()[0], ::testing::StartsWith("Hub Cen movement"));
      EXPECT_THAT(car.script->Messages()[1], ::testing::StartsWith("Hub Extension movement"));
      dialog.close();
      return;
    }
    theory.AdjustScrollBar->setValue(20);
    Click(theory, "AnalysisButton");
    dialog.close();
  });
  platform::ShowModal(theory);
  EXPECT_EQ(explained, 1);
}

// The kingpin turned a hair short of lying flat: the lower joint moves out by tens of
// millions and the jig steering about it no longer keeps the upright rigid. Opening the
// explanation says so once, in one box: the check of the distances, then the adjusted
// joints and the static and steered points it went by.
TEST(KingpinExplanation, AnAdjustmentThatFailsItsCheckListsThePointsInTheSameBox) {
  tSolvedTestCar car;
  SolveAt(car, 0.0);
  TGeoKingpinTheoryForm theory;
  theory.Record = car.g();
  std::size_t before = 0;
  std::vector<std::string> expected;
  ScopedFormScript driver([&](QDialog& dialog) {
    if (auto* x = dynamic_cast<TGeoKingpinExplainForm*>(&dialog)) {
      const tKingpinExplanation& e = x->Explanation();
      EXPECT_FALSE(e.Steered.Rigid);
      const t3Dpoint staticH = TrueDesignPoint(car.g(), 10), staticK = TrueDesignPoint(car.g(), 11);
      const steering::tKingpinTheory& k = theory.Analysis();
      expected = {"AdjustB" + VectorToText10(k.AdjB),     "AdjustE" + VectorToText10(k.AdjE),
                  "Point H" + VectorToText10(staticH),    "Body-H " + VectorToText10(e.Steered.H),
                  "Point K" + VectorToText10(staticK),    "Body-K " + VectorToText10(e.Steered.K),
                  "Body-N " + VectorToText10(e.Steered.N)};
      // The steered points are the static ones turned on the jig: the hub keeps its
      // length as closely as the check allows, and the steering moved it.
      EXPECT_NEAR(Distance(e.Steered.H, e.Steered.K), Distance(staticH, staticK), 0.001);
      EXPECT_GT(Distance(e.Steered.H, staticH), 0.01);
      // Steering on says nothing more.
      x->SteerScrollBar->setValue(50);
      x->SteerScrollBar->setValue(-50);
      dialog.close();
      return;
    }
    // The upper joint kept, the lower moved sideways, the axis 0.00001 degree short of flat.
    theory.MaintainRadioGroup->SetItemIndex(0);
    Type(theory, "AdjustEdit", QString::number(90.0 - theory.Analysis().StaticAxis.Kingpin - 1e-5, 'f', 7));
    emit theory.AdjustEdit->editingFinished();
    EXPECT_GT(std::fabs(theory.Analysis().AdjB.Y), 1e7);
    before = car.script->Messages().size();
    Click(theory, "AnalysisButton");
    dialog.close();
  });
  platform::ShowModal(theory);
  std::vector<std::string> said = car.script->Messages();
  said.erase(said.begin(), said.begin() + static_cast<std::ptrdiff_t>(before));
  ASSERT_EQ(said.size(), 1u);
  std::vector<std::string> lines;
  for (std::size_t at = 0, next = 0; next != std::string::npos; at = next + 1)
    lines.push_back(said[0].substr(at, (next = said[0].find('\n', at)) - at));
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "ERROR AdjustJig: Verify current solution");
  const auto distances =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Dist Error"); });
  ASSERT_NE(distances, lines.end());
  EXPECT_GT(std::stod(distances->substr(10)), 0.001);
  const auto listing = std::find(lines.begin(), lines.end(), expected.front());
  ASSERT_NE(listing, lines.end());
  EXPECT_EQ(std::vector<std::string>(listing, listing + std::min<std::ptrdiff_t>(7, lines.end() - listing)), expected);
}
