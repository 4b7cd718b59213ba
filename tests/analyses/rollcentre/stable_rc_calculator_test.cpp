// The stable roll-centre calculator's listing on the double A-arm test car, and its dialog
// driven by the user's keystrokes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/formatting.h"

#include <QApplication>

#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/forms/stable_rc_form.h"
#include "analyses/rollcentre/rc_stable_calculator.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::LineStarting;
using report_testing::Numbers;
using report_testing::tSolvedTestCar;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Reads the numbers that follow a caption in the listing. The caption is cut off by its length, so
// it must be given with its padding, 18 characters in the calls below. The result is as long as
// the line has numbers, so callers check the size where a value may be missing.
std::vector<double> Values(const std::vector<std::string>& lines, const std::string& caption) {
  return Numbers(LineStarting(lines, caption).substr(caption.size()));
}

// The solved height is fed back in as the desired one, so the calculator has to reproduce the
// car's own geometry. That checks it without any hand-worked coordinates.
TEST(StableRcCalculator, AtTheSolvedRollCentreHeightTheDesiredCentreIsTheCurrentOne) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  const TSuspensionGeometryRecord& g = car.g();
  const double rcHeight = g.SpecialPoints400[0].Z;
  // The height passed is the static one, to which the listing adds the ride. With a ride of 1.0,
  // rcHeight - 1.0 comes back as rcHeight.
  const auto lines = ListStableRC(g, 0.0, rcHeight - 1.0);
  EXPECT_EQ(lines.front(), "Stable Roll Center of " + g.Suspension_File_Name);
  EXPECT_NEAR(Values(lines, "Desired RC height ")[0], rcHeight, 1e-3);
  const auto ic = Values(lines, "Instant center    "), desired = Values(lines, "Desired IC        ");
  ASSERT_EQ(desired.size(), 2u);
  t3Dpoint centre;
  g.Model->pICright->GetPointLocation3(8, centre);
  // The listing shows three decimals; the centres agree far closer than that.
  EXPECT_NEAR(desired[0], ic[0], 1e-3);
  EXPECT_NEAR(desired[1], ic[1], 1e-3);
  const auto correct = Values(lines, "Correct upper lng.");
  // With the desired centre equal to the current one there is nothing to correct: the first figure
  // is 0 and the second stays at 100.
  EXPECT_NEAR(correct[0], 0.0, 1e-6);
  EXPECT_NEAR(correct[1], 100.0, 1e-3);
  // The second number on the y-axis line is the present upper length, and both upper lengths
  // listed must equal it.
  const double Ru = Values(lines, "Upper y-axis lng. ")[1];
  EXPECT_THAT(Values(lines, "Upper length      "),
              ElementsAre(::testing::DoubleNear(Ru, 1e-3), ::testing::DoubleNear(Ru, 1e-3)));
  EXPECT_TRUE(report_testing::AllFinite(lines));
}

TEST(StableRcCalculator, AtZeroRideTheDesiredCentreIsOnTheGroundAtTheCentreline) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  const auto lines = ListStableRC(car.g(), 0.0, 0.0);
  // A static height of 0 plus a ride of 0 gives exactly 0, so no tolerance is needed.
  EXPECT_THAT(Values(lines, "Desired RC height "), ElementsAre(0.0));
  // The contact-to-centreline line on the ground crosses the lower arm's line there.
  const auto desired = Values(lines, "Desired IC        ");
  ASSERT_EQ(desired.size(), 2u);
  EXPECT_NEAR(desired[1], 0.0, 1e-3);
  EXPECT_THAT(report_testing::LineStarting(lines, "Upper length      "), ::testing::EndsWith("N/A"));
  // The half track equal to the width: no incline, said as N/A, and the listing goes on.
  const auto wide = ListStableRC(car.g(), car.g().Track_Loaded / 2.0, 1.0);
  // The listing prints -99.0 in place of an incline that cannot be formed. Dividing by the zero
  // distance between contact and centre would otherwise put an infinity here, which the AllFinite
  // check below would catch.
  EXPECT_THAT(report_testing::LineStarting(wide, "Inclines          "), ::testing::StartsWith("Inclines          " + ResultText15(-99.0)));
  EXPECT_THAT(wide.back(), HasSubstr("Upper length"));
  EXPECT_TRUE(report_testing::AllFinite(wide));
}

// Two parallel lines have no crossing, so the listing must stop short of a desired centre instead
// of printing a huge or infinite one.
TEST(StableRcCalculator, ALowerArmParallelToTheContactLineGivesNoDesiredCentre) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  TSuspensionGeometryRecord g = car.g();
  t3Dpoint joint, axis, contact;
  // Points 2, 7 and 9 of the right-hand model are the lower arm's joint, its axis point and the
  // tyre contact.
  g.Model->pICright->GetPointLocation3(2, joint);
  g.Model->pICright->GetPointLocation3(7, axis);
  g.Model->pICright->GetPointLocation3(9, contact);
  // The desired roll centre on the line through the contact parallel to the lower arm.
  const double slope = (joint.Z - axis.Z) / (joint.Y - axis.Y);
  // A line through the contact at ground height 0 has Z = slope * (Y - contact.Y), which at the
  // centreline is -slope * contact.Y. A slope of 0.1 and a contact at 28 would give -2.8. The ride
  // is zero, so this static height is also the desired one.
  const auto lines = ListStableRC(g, 0.0, -slope * contact.Y);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Desired IC"); }),
            0);
  // The listing ends in an empty line here, where the other cases end in the upper length.
  EXPECT_EQ(lines.back(), "");
}

TEST(StableRcForm, ItsMenuItemOpensItAndEachValidKeystrokeListsAgain) {
  InstallRollCentreForms();
  EXPECT_EQ(MenuItemReadiness("AnalysisRCcalculator"), tItemReadiness::Ready);
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages;
  testing_support::ScopedFormScript script([&](QDialog& d) {
    auto& form = dynamic_cast<TGeoRCstableForm&>(d);
    EXPECT_EQ(form.windowTitle().toStdString(), "Stable Roll Center of " + car.g().Suspension_File_Name);
    EXPECT_EQ(form.RCwidthEdit->text(), " 0.000");
    const auto memo = [&form] { return form.Memo1->toPlainText().toStdString(); };
    EXPECT_THAT(memo(), HasSubstr("Static RC height       0.000"));
    testing_support::Type(form, "RCheightEdit", "2.5");
    EXPECT_THAT(memo(), HasSubstr("Static RC height       2.500"));
    // The typed 2.5 plus the ride of 1.0 gives 3.5, which shows that the listing was worked out
    // again and not just its first line changed.
    EXPECT_THAT(memo(), HasSubstr("Desired RC height      3.500"));
    const std::string before = memo();
    testing_support::Type(form, "RCwidthEdit", "x");
    EXPECT_EQ(form.RCwidthEdit->Background(), QColor(Qt::red));
    // Text that is no number colours the box and leaves the previous listing standing, character
    // for character.
    EXPECT_EQ(memo(), before);
  });
  tAnalysisRequest request;
  request.Record = car.g();
  // The script above runs within this call, so its expectations are finished by the time the
  // messages are checked.
  EXPECT_TRUE(ShowAnalysisDialog("TGeoRCstableForm", request));
  EXPECT_TRUE(messages->Messages().empty());
  RemoveRollCentreForms();
}

}  // namespace
