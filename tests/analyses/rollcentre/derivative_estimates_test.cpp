// The derivative estimates of a ride sweep: results stores written here with known
// curves, the test car after a ride sweep, and the dialog driven as a user drives it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <QApplication>

#include "analyses/rollcentre/forms/estimate_form.h"
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/rc_derivative_estimates.h"
#include "core/data_array.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::ModelRecord;
using report_testing::StoreVector;
using report_testing::tSolvedTestCar;
using ::testing::HasSubstr;

constexpr double kR2D = 57.29577951308232;

// `count` pure ride rows from -span to span with the camber and IC length the functions
// give, then one more row (a keyboard position: never read).
TSuspensionGeometryRecord Sweep(double span, const std::function<double(double)>& camber, double icLength,
                                int count = 21) {
  TSuspensionGeometryRecord g = ModelRecord();
  for (int i = 0; i < count; ++i) {
    const double r = -span + 2.0 * span * i / (count - 1);
    StoreVector(g, {{0, r},
                    {1, 0.0},
                    {2, 0.0},
                    {3, camber(r)},
                    {4, camber(r)},
                    {9, 0.1 * r},
                    {12, icLength},
                    {13, icLength},
                    {71, 0.2}});
  }
  StoreVector(g, {{0, 0.0}, {1, 3.0}, {2, 0.0}});
  return g;
}

TEST(DerivativeEstimates, ALineWithItsConstantInstantCentreIsEstimatedExactly) {
  platform::ScopedScriptedMessages messages;
  tDerivativeEstimates e;
  ASSERT_TRUE(e.PerformAnalysis(Sweep(
      2.0, [](double r) { return 1.0 + 0.5 * r; }, kR2D / 0.5)));
  EXPECT_EQ(e.NumberVector, 20);
  EXPECT_DOUBLE_EQ(e.RideDelta, 0.2);
  EXPECT_EQ(e.Selected.Name, "CamberR");
  EXPECT_EQ(e.Other.Name, "IC lngR");
  EXPECT_NEAR(e.Constant, 1.0, 1e-12);
  EXPECT_NEAR(e.D1, 0.5, 1e-12);
  for (int k : {1, 3, 4}) EXPECT_NEAR(e.Rms[static_cast<std::size_t>(k)][0], 0.0, 1e-12) << k;
  EXPECT_EQ(e.CountAll, 21);
  EXPECT_EQ(e.CountNear, 11);
  EXPECT_EQ(e.Panels(), 3);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(DerivativeEstimates, AParabolaIsFitByItsSecondDerivativeAndHinted) {
  tDerivativeEstimates e;
  ASSERT_TRUE(e.PerformAnalysis(Sweep(
      2.0, [](double r) { return 1.0 + 0.5 * r + 0.1 * r * r; }, kR2D / 0.5)));
  EXPECT_NEAR(e.Curvature, 0.1, 1e-9);
  EXPECT_GT(e.Rms[1][0], 0.01);
  e.D2 = 0.1;
  e.DoEstimates();
  EXPECT_TRUE(e.QuadraticShown);
  EXPECT_NEAR(e.Rms[2][0], 0.0, 1e-12);
  EXPECT_NEAR(e.OtherSlope, 0.0, 1e-12);
  // Over a wider sweep fewer rows lie within one unit of ride.
  ASSERT_TRUE(e.PerformAnalysis(Sweep(
      4.0, [](double r) { return r; }, 10.0)));
  EXPECT_EQ(e.CountNear, 5);
}

TEST(DerivativeEstimates, TheSearchStopsAtRollAndTheRideRangeHoldsZero) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord g = ModelRecord();
  // Pure ride rows, one with roll, pure ride rows above zero, and the last row.
  for (double r : {-1.0, -0.5}) StoreVector(g, {{0, r}, {3, r}});
  StoreVector(g, {{0, 0.0}, {1, 2.0}, {3, 9.0}});
  for (double r : {0.5, 1.0, 1.5}) StoreVector(g, {{0, r}, {1, 0.0}, {2, 0.0}, {3, r}});
  StoreVector(g, {{0, 0.0}});
  for (int row = 0; row < 2; ++row)
    g.tResults->StoreVectorValue(row, 1, 0.0), g.tResults->StoreVectorValue(row, 2, 0.0);
  tDerivativeEstimates e;
  ASSERT_TRUE(e.PerformAnalysis(g));
  EXPECT_EQ(e.FirstCompute, 3);
  EXPECT_EQ(e.NumberVector, 2);
  EXPECT_EQ(e.MinimumRide, 0.0);
  EXPECT_EQ(e.MaximumRide, 1.5);
  // No zero-ride row: the hints have no neighbours to read.
  EXPECT_EQ(e.Curvature, -99.0);
  // The row before the last has roll: nothing to analyse, said once.
  StoreVector(g, {{0, 0.0}, {1, 1.0}});
  StoreVector(g, {{0, 0.0}});
  EXPECT_FALSE(e.PerformAnalysis(g));
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("Too few points in array: NumberVector is -1"));
}

TEST(DerivativeEstimates, ALongSweepUsesItsLastRowsAndSaysSo) {
  platform::ScopedScriptedMessages messages;
  tDerivativeEstimates e;
  ASSERT_TRUE(e.PerformAnalysis(Sweep(
      3.0, [](double r) { return r; }, 10.0, 121)));
  EXPECT_EQ(e.NumberVector, kEstimateRows - 1);
  EXPECT_EQ(e.Vectors["CamberR"].Count, kEstimateRows - 1);
  EXPECT_EQ(e.Vectors["Ride"].Values[0], e.Vectors["Ride"].Values[1] - 0.05);
  EXPECT_EQ(messages->Messages().size(), 1u);
}

TEST(DerivativeEstimates, AnInstantCentreVariableHasTwoPanelsAndNoFirstDerivative) {
  tDerivativeEstimates e;
  ASSERT_TRUE(e.PerformAnalysis(Sweep(
      2.0, [](double r) { return r; }, 100.0)));
  for (int item : {4, 5, 6, 7}) {
    e.Select(item);
    EXPECT_EQ(e.Panels(), 2) << item;
    EXPECT_EQ(e.D1, 0.0) << item;
  }
  e.EstimateOnly = true;
  EXPECT_EQ(e.Panels(), 1);
  // Scrub takes its derivative from the incline.
  e.EstimateOnly = false;
  e.Select(2);
  EXPECT_EQ(e.Other.Name, "InclineR");
  EXPECT_DOUBLE_EQ(e.D1, -0.2);
}

TEST(DerivativeEstimates, OnTheSweptTestCarTheCamberVectorIsTheStoredCamber) {
  tSolvedTestCar car;
  car.g().Ride_Start = -2.0, car.g().Ride_Finish = 2.0, car.g().Ride_Delta = 0.2;
  tComputeRequest request;
  request.nCompute = 2;
  car.unit.ComputeSuspension(request);
  // The keyboard position the Compute menu solves after the sweep (here at zero ride): never read.
  std::vector<double> keyboard(static_cast<std::size_t>(car.g().tResults->GetVectorLength()));
  car.g().tResults->GetVector(10, keyboard);
  car.g().tResults->StoreNextVector(keyboard);
  platform::ScopedScriptedMessages messages;
  tDerivativeEstimates e;
  ASSERT_TRUE(e.PerformAnalysis(car.g()));
  ASSERT_EQ(e.NumberVector, 20);
  for (int i = 0; i <= 20; ++i)
    EXPECT_EQ(e.Vectors["CamberR"].Values[static_cast<std::size_t>(i)],
              car.g().tResults->GetVectorValue(e.FirstCompute + i, 3));
  EXPECT_TRUE(messages->Messages().empty());
}

TEST(DerivativeEstimateForm, ItsMenuItemOpensItAndTheCoefficientsRerunTheEstimates) {
  InstallRollCentreForms();
  EXPECT_EQ(MenuItemReadiness("AnalysisRC4barEstimateMenu"), tItemReadiness::Ready);
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord g = Sweep(
      2.0, [](double r) { return 1.0 + 0.5 * r + 0.1 * r * r; }, kR2D / 0.5);
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoRCestimateForm&>(dialog);
    EXPECT_EQ(form.windowTitle().toStdString(), "Estimate Suspension Derivatives for Case.gem");
    EXPECT_EQ(form.nCountLabel->text(), "21  11");
    EXPECT_EQ(form.FirstDerivEdit->text().toStdString(), R10(0.5));
    EXPECT_FALSE(form.Results2Label->isVisibleTo(&form));
    testing_support::Type(form, "SecondDerivEdit", "0.1");
    EXPECT_TRUE(form.Results2Label->isVisibleTo(&form));
    EXPECT_EQ(form.Results2Label->text(), "0.000000  0.000000");
    // Editing a coefficient keeps the collected vectors and the constant.
    EXPECT_NEAR(form.Estimates.Constant, 1.0, 1e-12);
    testing_support::Type(form, "ErrorMultEdit", "0");
    EXPECT_EQ(form.ErrorMultEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.Estimates.ErrorMultiple, 5.0);
    form.VariableComboBox->setCurrentIndex(4);
    EXPECT_EQ(form.Estimates.Panels(), 2);
    EXPECT_EQ(form.FirstDerivEdit->text().toStdString(), R10(0.0));
    // The debug listing comes as one box per change.
    form.DebugCheckBox->setChecked(true);
    EXPECT_EQ(messages->Messages().size(), 1u);
    form.EstimatePaintBox->PaintPicture();
  });
  tAnalysisRequest request;
  request.Record = g;
  EXPECT_TRUE(ShowAnalysisDialog("TGeoRCestimateForm", request));
  RemoveRollCentreForms();
}

}  // namespace
