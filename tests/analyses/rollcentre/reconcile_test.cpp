// The instant centres reconciled on the double A-arm test car at its static position: the
// tyre-movement centre of a corner turned about a known point, the values the store lacks
// and the centres that could not be built; and the dialog driven by its check boxes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <QApplication>

#include "analyses/rollcentre/forms/reconcile_form.h"
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/rc_reconcile.h"
#include "body/values_store.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/scripted_messages.h"
#include "suspension/solver_model.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::tSolvedTestCar;
using rollcentre_testing::TurnYZ;

// P turned about C by t radians in the side view (Y kept).
t3Dpoint TurnXZ(const t3Dpoint& P, const t3Dpoint& C, double t) {
  const double dx = P.X - C.X, dz = P.Z - C.Z;
  return {C.X + dx * std::cos(t) - dz * std::sin(t), P.Y, C.Z + dx * std::sin(t) + dz * std::cos(t), P.ID};
}

t3Dpoint At(const tPointTable& table, int n) {
  const tGeoPoint& p = table[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, 0};
}
void Put(tPointTable& table, int n, const t3Dpoint& p) { table[static_cast<std::size_t>(n)] = {p.X, p.Y, p.Z}; }

// The right corner's hub centre, N and contact as they stood before: the current ones
// turned by `turn` about C, and the whole car (its centre of gravity with it) lowered by
// `rise`, so that the chassis rose by it since.
void TurnedBefore(TSuspensionGeometryRecord& g, bool sideView, const t3Dpoint& C, double turn, double rise) {
  g.SavedCurrentPoints = g.CurrentPoints;
  for (int n : {10, 12, 13}) {
    const t3Dpoint now = At(g.CurrentPoints, n);
    t3Dpoint before = sideView ? TurnXZ(now, C, turn) : TurnYZ(now, C, turn);
    before.Z -= rise;
    Put(g.SavedCurrentPoints, n, before);
  }
  g.SavedCurrentPoints[199].Z -= rise;
}

TEST(RcReconcile, TheTyreMovementCentreIsThePointTheCornerTurnedAbout) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  struct tCase {
    const char* name;
    bool sideView;
    t3Dpoint centre;
    double rise;
  };
  const tCase cases[] = {{"front view", false, {0.0, -30.7, 7.4, 0}, 0.0},
                         {"front view, chassis risen", false, {0.0, -30.7, 7.4, 0}, 0.5},
                         {"side view", true, {-80.0, 0.0, 9.0, 0}, 0.0},
                         {"side view, chassis risen", true, {60.0, 0.0, 4.0, 0}, -0.3}};
  for (const tCase& c : cases) {
    TSuspensionGeometryRecord g = car.g();
    TurnedBefore(g, c.sideView, c.centre, 1e-5, c.rise);
    tRcReconcile r;
    r.ReconcileCenters(g);
    const tReconcilePanel& p = r.Panels[0][c.sideView ? 1 : 0];
    ASSERT_TRUE(p.TyreFound) << c.name;
    EXPECT_NEAR(p.Values[kTyreLateral], c.sideView ? c.centre.X : c.centre.Y, 0.01) << c.name;
    EXPECT_NEAR(p.Values[kTyreHeight], c.centre.Z, 0.01) << c.name;
    EXPECT_EQ(p.Texts[kTyreLateral], R10(p.Values[kTyreLateral])) << c.name;
    // The pitch centre is read under the centre of gravity on the line from N through it.
    if (c.sideView) {
      const t3Dpoint cg = At(g.CurrentPoints, 199);
      const double slope = (p.Values[kTyreHeight] - p.N.Z) / (p.Values[kTyreLateral] - p.N.X);
      EXPECT_NEAR(p.Values[kTyrePitchCentre], p.N.Z + slope * (cg.X - p.N.X), 1e-9) << c.name;
    }
  }
}

// Solved at two rides one after the other (the chassis rose 0.05): the tyre movement of the
// step gives a centre between the kinematic centres of its two ends.
TEST(RcReconcile, ARideStepGivesACentreBetweenTheKinematicCentresOfItsEnds) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  car.Compute(0.05, 0.05);
  ASSERT_GT(car.g().CurrentPoints[199].Z, car.g().SavedCurrentPoints[199].Z);
  tRcReconcile r;
  r.ReconcileCenters(car.g());
  const tReconcilePanel& p = r.Panels[0][0];
  ASSERT_TRUE(p.TyreFound);
  EXPECT_THAT(p.Values[kTyreLateral],
              ::testing::AllOf(::testing::Gt(p.Values[kKinematicLateral]), ::testing::Lt(-30.722)));
  EXPECT_THAT(p.Values[kTyreHeight], ::testing::AllOf(::testing::Gt(7.439), ::testing::Lt(p.Values[kKinematicHeight])));
}

TEST(RcReconcile, PanelsShowTheStoreAndTheSolverCentresAndNaWhereNothingWasBuilt) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  TSuspensionGeometryRecord g = car.g();
  g.SavedCurrentPoints = g.CurrentPoints;  // nothing moved: no construction line
  tRcReconcile r;
  r.ReconcileCenters(g);
  for (int k = 0; k < 2; ++k) {
    const tReconcilePanel& front = r.Panels[static_cast<std::size_t>(k)][0];
    EXPECT_NEAR(front.Values[kKinematicLateral], k == 0 ? -30.722 : 30.722, 5e-4);
    EXPECT_NEAR(front.Values[kKinematicHeight], 7.439, 5e-4);
    EXPECT_NE(front.Values[kForceBased], -99.0);
    EXPECT_FALSE(front.TyreFound);
    for (int row : {kTyreLateral, kTyreHeight})
      EXPECT_THAT(front.Texts[static_cast<std::size_t>(row)], ::testing::EndsWith("N/A"));
    EXPECT_TRUE(front.Texts[kTyrePitchCentre].empty());
  }
  // The test car's arm lines run parallel in the side view: the solver finds no side-view
  // centre, and its rows and what is built on it say N/A.
  for (int k = 0; k < 2; ++k)
    for (int row : {kKinematicLateral, kKinematicHeight, kJackingHeight})
      EXPECT_THAT(r.Panels[static_cast<std::size_t>(k)][1].Texts[static_cast<std::size_t>(row)],
                  ::testing::EndsWith("N/A"))
          << k << " " << row;
  // A values store without the force-based and jacking records shows them as not computed.
  g.Model->pValues->ClearValues();
  r.ReconcileCenters(g);
  for (const auto& side : r.Panels) {
    EXPECT_EQ(side[0].Texts[kForceBased], "       N/A");
    EXPECT_EQ(side[0].Texts[kJackingHeight], "       N/A");
    EXPECT_EQ(side[1].Texts[kForceBased], "       N/A");
    EXPECT_THAT(side[0].Texts[kMotionCentre], ::testing::EndsWith("N/A"));
  }
}

TEST(RcReconcileForm, ItsMenuItemOpensItAndTheCheckBoxesChooseTheDrawnCase) {
  InstallRollCentreForms();
  EXPECT_EQ(MenuItemReadiness("AnalysisRCreconcile"), tItemReadiness::Ready);
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  {
    testing_support::ScopedFormScript script([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoRCreconcileForm&>(dialog);
      EXPECT_EQ(form.windowTitle().toStdString(), "Reconcile Instant Centers for " + car.g().Suspension_File_Name);
      EXPECT_EQ(form.MultipleEdit->text(), " 100");
      EXPECT_EQ(form.LabelNamed("FrontRightValue3aLabel")->text().toStdString(), R10(-30.722));
      EXPECT_EQ(form.LabelNamed("FrontLeftValue3aLabel")->text().toStdString(), R10(30.722));
      ASSERT_NE(form.LabelNamed("SideLeftValue7Label"), nullptr);
      EXPECT_EQ(form.LabelNamed("FrontRightValue7Label"), nullptr);
      form.PaintBox1->PaintPicture();
      form.SideViewCheckBox->click();
      EXPECT_TRUE(form.Reconcile.SideView);
      form.LeftSideCheckBox->click();
      EXPECT_TRUE(form.Reconcile.LeftSide);
      form.PaintBox1->PaintPicture();
      testing_support::Type(form, "MultipleEdit", "150");
      testing_support::Leave(form, "MultipleEdit");
      EXPECT_EQ(form.Reconcile.Scale, 150.0);
      testing_support::Type(form, "MultipleEdit", "big");
      EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red));
      EXPECT_EQ(form.Reconcile.Scale, 150.0);
    });
    tAnalysisRequest request;
    request.Record = car.g();
    request.WholeFile = true;
    EXPECT_TRUE(ShowAnalysisDialog("TGeoRCreconcileForm", request));
  }
  EXPECT_TRUE(messages->Messages().empty());
  // A solid axle is told once what the dialog can do, and the panels are filled all the same.
  {
    testing_support::ScopedFormScript script([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoRCreconcileForm&>(dialog);
      EXPECT_EQ(form.LabelNamed("FrontRightValue3aLabel")->text().toStdString(), R10(-30.722));
    });
    tAnalysisRequest request;
    request.Record = car.g();
    request.Record.RearAxle_Type = true;
    EXPECT_TRUE(ShowAnalysisDialog("TGeoRCreconcileForm", request));
  }
  EXPECT_THAT(messages->Messages(),
              ::testing::ElementsAre(::testing::HasSubstr("Can only do Force calculations for certain suspensions.")));
  RemoveRollCentreForms();
}

}  // namespace
