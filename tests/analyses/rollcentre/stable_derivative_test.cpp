// The derivative analysis of one side at its solved position, and its dialog driven as a
// user drives it, on the double A-arm test car.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <QApplication>

#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/forms/stable_derivative_form.h"
#include "analyses/rollcentre/rc_stable_derivatives.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::tSolvedTestCar;
using rollcentre_testing::tTestCorner;
using ::testing::Contains;
using ::testing::HasSubstr;
using testing_support::Child;

constexpr const char* kArmMessage = "ERROR Unable to calculate Upper A-arm length";

bool Finite(const tPointDerivatives& p) {
  return std::isfinite(p.Y1) && std::isfinite(p.Y2) && std::isfinite(p.Z1) && std::isfinite(p.Z2);
}

TEST(StableDerivatives, TheStaticCarGivesItsKinematicRollCentreAndARebuiltContact) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  tStableDerivatives right, left;
  right.ComputeAll(car.g(), true);
  left.ComputeAll(car.g(), false);
  // The test car's fore-and-aft pivot axes meet nowhere in the side view: only that is said.
  EXPECT_THAT(messages->Messages(), ::testing::Each(HasSubstr("Invalid Side-View Instant Center length")));
  EXPECT_EQ(right.SideTexts.Height, "Not Valid");
  EXPECT_NEAR(right.FrontIncline, 0.12722, 5e-6);
  EXPECT_NEAR(right.FrontAngle, 7.250, 5e-4);
  EXPECT_NEAR(right.FrontLength, 58.472, 5e-4);
  EXPECT_NEAR(right.RollCentreHeight, tTestCorner::kRollCentreHeight, 5e-4);
  // The same roll centre as the solver's, found here from the front-view centre.
  EXPECT_NEAR(right.RollCentreHeight, car.g().SpecialPoints400[0].Z, 1e-3);
  EXPECT_THAT(right.FrontTexts.Height, HasSubstr(" Roll Center height"));
  // The contact rebuilt from its place in the upright's frame.
  ASSERT_TRUE(right.WheelValid);
  const double dY = right.E.Y - right.B.Y, dZ = right.E.Z - right.B.Z;
  EXPECT_NEAR(right.B.Y + dY * right.P + dZ * right.Q, right.N.Y, 1e-9);
  EXPECT_NEAR(right.B.Z + dZ * right.P - dY * right.Q, right.N.Z, 1e-9);
  for (const tPointDerivatives* p : {&right.Upper, &right.Lower, &right.Wheel}) EXPECT_TRUE(Finite(*p));
  // A symmetric car reads the same on its left side.
  EXPECT_NEAR(left.RollCentreHeight, right.RollCentreHeight, 1e-6);
  EXPECT_NEAR(left.UpperLength, right.UpperLength, 1e-9);
  EXPECT_NEAR(left.Wheel.Y1, right.Wheel.Y1, 1e-6);
  EXPECT_NEAR(left.RollCentre1, right.RollCentre1, 1e-6);
  EXPECT_NEAR(left.RollCentre2, right.RollCentre2, 1e-6);
}

TEST(StableDerivatives, TheArmLengthIsTheBallJointsDistanceFromItsPivotAxis) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  tStableDerivatives d;
  d.ComputeAll(car.g(), true);
  // The test car's pivot axes run fore and aft: the length is the front-view distance.
  EXPECT_NEAR(d.UpperLength, rollcentre_testing::DistanceYZ(d.E, d.D), 1e-6);
  EXPECT_NEAR(d.LowerLength, rollcentre_testing::DistanceYZ(d.B, d.A), 1e-6);
  EXPECT_NEAR(std::tan(d.LowerIncline), (d.B.Z - d.A.Z) / d.LowerLength, 1e-9);
  EXPECT_DOUBLE_EQ(tStableDerivatives::ScrolledLength(10.0, -50), 5.0);
  EXPECT_DOUBLE_EQ(tStableDerivatives::ScrolledLength(10.0, 150), 25.0);
}

TEST(StableDerivatives, CentresThatCannotBeUsedReadNotValidAndNoValueIsNaN) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord g = car.g();
  // The front-view centre straight above the contact; the test car's arm lines run
  // parallel in the side view, so the solver found no side-view centre.
  g.SpecialPoints400[1].Y = g.CurrentPoints[12].Y;
  // The upper pivots at one place: no arm length.
  g.CurrentPoints[6] = g.CurrentPoints[4];
  tStableDerivatives d;
  d.ComputeAll(g, true);
  for (const std::string* text : {&d.FrontTexts.Incline, &d.FrontTexts.Angle, &d.FrontTexts.Height,
                                  &d.SideTexts.Incline, &d.SideTexts.Angle, &d.SideTexts.Height})
    EXPECT_EQ(*text, "Not Valid");
  EXPECT_EQ(d.UpperLength, kArmLengthFallback);
  EXPECT_THAT(messages->Messages(), Contains(kArmMessage));
  EXPECT_THAT(messages->Messages(), Contains(HasSubstr("ERROR  Invalid Front-View Instant Center length is")));
  for (const tPointDerivatives* p : {&d.Upper, &d.Lower, &d.Wheel}) EXPECT_TRUE(Finite(*p));
  EXPECT_TRUE(std::isfinite(d.RollCentre1) && std::isfinite(d.RollCentre2));
  // The joints on one point: no frame for the contact, the wheel values marked.
  g.CurrentPoints[5] = g.CurrentPoints[2];
  d.ComputeAll(g, true, false);
  EXPECT_FALSE(d.WheelValid);
  EXPECT_EQ(d.Wheel.Y1, kDerivativeNoValue);
  EXPECT_EQ(d.RollCentre1, kDerivativeNoValue);
}

class StableDerivativeForm : public ::testing::Test {
protected:
  void SetUp() override { InstallRollCentreForms(); }
  void TearDown() override { RemoveRollCentreForms(); }

  void Open(const TSuspensionGeometryRecord& record, const std::function<void(TGeoRCstableDerivativeForm&)>& steps) {
    testing_support::ScopedFormScript script([&](QDialog& d) { steps(dynamic_cast<TGeoRCstableDerivativeForm&>(d)); });
    tAnalysisRequest request;
    request.Record = record;
    EXPECT_TRUE(ShowAnalysisDialog("TGeoRCstableDerivativeForm", request));
  }
  static std::string Text(TGeoRCstableDerivativeForm& form, const char* name) {
    return form.LabelNamed(name)->text().toStdString();
  }
};

TEST_F(StableDerivativeForm, ItsMenuItemOpensIt) {
  EXPECT_EQ(MenuItemReadiness("AnalysisRCstableDerivatives"), tItemReadiness::Ready);
}

TEST_F(StableDerivativeForm, TheLabelsShowTheSideAndTheScrollBarsScaleTheComputedLength) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  Open(car.g(), [&](TGeoRCstableDerivativeForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Roll Center Derivative Analysis for " + car.g().Suspension_File_Name);
    EXPECT_EQ(Text(form, "DerivSideLabel"), "Right side");
    EXPECT_EQ(Text(form, "FrontViewRCLabel"), R10(form.Derivatives.RollCentreHeight) + " Roll Center height");
    EXPECT_EQ(Text(form, "DerivRConeLabel"), R10(form.Derivatives.RollCentre1));
    EXPECT_EQ(Text(form, "DiffUpperOneYLabel"), R15(form.Derivatives.Upper.Y1 / form.Derivatives.LN));
    const double base = form.Derivatives.UpperBase;
    // A typed length moves the derivatives; the scroll bars still start from the computed one.
    testing_support::Type(form, "UpperEdit", "12.5");
    EXPECT_EQ(form.Derivatives.UpperLength, 12.5);
    const std::string typed = Text(form, "DerivUpperOneZLabel");
    form.UpperScrollBar->setValue(-50);
    EXPECT_DOUBLE_EQ(form.Derivatives.UpperLength, 0.5 * base);
    EXPECT_EQ(form.UpperEdit->text().toStdString(), R10(0.5 * base));
    form.UpperScrollBar->setValue(150);
    EXPECT_DOUBLE_EQ(form.Derivatives.UpperLength, 2.5 * base);
    EXPECT_NE(Text(form, "DerivUpperTwoZLabel"), typed);
    form.LowerScrollBar->setValue(-50);
    EXPECT_DOUBLE_EQ(form.Derivatives.LowerLength, 0.5 * form.Derivatives.LowerBase);
    // The left side of the symmetric car reads as the right.
    const std::string rc = Text(form, "FrontViewRCLabel");
    Child<TRadioGroup>(form, "SideRadioGroup").SetItemIndex(1);
    EXPECT_EQ(Text(form, "DerivSideLabel"), "Left side");
    EXPECT_EQ(Text(form, "FrontViewRCLabel"), rc);
    EXPECT_EQ(form.UpperScrollBar->value(), 0);
    EXPECT_EQ(form.Derivatives.UpperLength, form.Derivatives.UpperBase);
  });
  EXPECT_THAT(messages->Messages(), ::testing::Each(HasSubstr("Invalid Side-View Instant Center length")));
}

TEST_F(StableDerivativeForm, AnArmWithoutLengthIsSaidOncePerOpening) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  TSuspensionGeometryRecord g = car.g();
  g.CurrentPoints[6] = g.CurrentPoints[4];
  platform::ScopedScriptedMessages messages;
  Open(g, [&](TGeoRCstableDerivativeForm& form) {
    EXPECT_EQ(Text(form, "SideViewInclineLabel"), "Not Valid");
    EXPECT_EQ(form.Derivatives.UpperLength, kArmLengthFallback);
    for (int p : {-50, 0, 150}) form.UpperScrollBar->setValue(p);
    Child<TRadioGroup>(form, "SideRadioGroup").SetItemIndex(1);
    Child<TRadioGroup>(form, "SideRadioGroup").SetItemIndex(0);
  });
  const auto shown = messages->Messages();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), kArmMessage), 1);
}

}  // namespace
