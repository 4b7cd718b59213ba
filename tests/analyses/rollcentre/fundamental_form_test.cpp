// The fundamental comparison on the double A-arm test car: the dialog opened through its
// menu row, the corner placed by the jig suspension against the solver's, the Calculate
// report, and the roll-centre change between the file's last two stored results.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "analyses/rollcentre/forms/fundamental_form.h"
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/scripted_messages.h"
#include "tables/reports/report_reading.h"
#include "tables/reports/two_positions.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::tSolvedTestCar;
using testing_support::Click;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Each test first solves `car` with Compute and then calls Open, which hands the car's record to
// the dialog and runs the test's steps inside it. The forms are installed before each test and
// removed after it, and `messages` captures what is said meanwhile, so a test can require silence.
class FundamentalForm : public ::testing::Test {
protected:
  void SetUp() override { InstallRollCentreForms(); }
  void TearDown() override { RemoveRollCentreForms(); }

  // The script must be in place before ShowAnalysisDialog, because the steps run while that call
  // is showing the dialog. The cast is to a reference, so a dialog of another type throws
  // std::bad_cast instead of running the steps on the wrong form.
  void Open(const std::function<void(TGeoRCfundamentalForm&)>& steps) {
    testing_support::ScopedFormScript script([&](QDialog& d) { steps(dynamic_cast<TGeoRCfundamentalForm&>(d)); });
    tAnalysisRequest request;
    request.Record = car.g();
    EXPECT_TRUE(ShowAnalysisDialog("TGeoRCfundamentalForm", request));
  }
  // Blank lines stay in the result as empty strings, so neighbouring entries are neighbouring
  // lines of the memo.
  static std::vector<std::string> Lines(const QPlainTextEdit& memo) {
    std::vector<std::string> lines;
    for (const QString& line : memo.toPlainText().split('\n')) lines.push_back(line.toStdString());
    return lines;
  }

  tSolvedTestCar car;
  platform::ScopedScriptedMessages messages;
};

TEST_F(FundamentalForm, AFileAtRestIsItsDesignCornerAndTheJigStartsLevel) {
  car.Compute(0.0, 0.0);
  Open([&](TGeoRCfundamentalForm& form) {
    EXPECT_EQ(MenuItemReadiness("AnalysisRCfundamentalMenu"), tItemReadiness::Ready);
    const tRcAnalysis& a = form.Analysis;
    EXPECT_EQ(a.CurrRide, 0.0);
    // Three points a side, on both sides: with no ride the current position must coincide with the
    // design one.
    for (const tRcSide* s : {&a.Right, &a.Left})
      for (const auto& [current, design] : {std::pair{s->CurrContact, s->OrigContact}, std::pair{s->CurrBlowerBJ, s->OrigBlowerBJ},
                                            std::pair{s->CurrEupperBJ, s->OrigEupperBJ}})
        EXPECT_NEAR(GeoMath::PointDistance(current, design), 0.0, 1e-9);
    EXPECT_EQ(form.LabelNamed("StaticRightContactLabel")->text().toStdString(), VectorToText10(a.Right.OrigContact));
    form.CalculateCheckBox->click();
    // At rest the solved theory has nothing to search for, hence no iterations and a lower angle
    // of exactly zero.
    EXPECT_THAT(Lines(*form.Memo1), Contains("TheorySolvedAnalysis NumberIter 0  LowerAngle" + R15(0.0)));
  });
}

TEST_F(FundamentalForm, TheJigSuspensionPlacesTheCornerWhereTheSolverDid) {
  car.Compute(1.0, 1.0);
  Open([&](TGeoRCfundamentalForm& form) {
    const tRcAnalysis& a = form.Analysis;
    EXPECT_EQ(a.CurrRide, 1.0);
    const tRcSide& r = a.Right;
    // The theory finds its points separately from the solver's stored ones, so they are compared
    // within 1e-3 and not for equality.
    for (const auto& [theory, solved] : {std::pair{a.TheoryProcess.Contact, r.CurrContact},
                                         std::pair{a.TheoryProcess.LowerBJ, r.CurrBlowerBJ},
                                         std::pair{a.TheoryProcess.UpperBJ, r.CurrEupperBJ}})
      EXPECT_LE(GeoMath::PointDistance(theory, solved), 1e-3);
    EXPECT_NEAR(a.TheoryProcess.WantUpperLength, r.WantUpperLength, 1e-2);
    // The jig parts alone keep the contact where the ride puts it.
    EXPECT_NEAR(a.TheoryJig.Contact.Z, r.OrigContact.Z - 1.0, 1e-12);
    // The picture's scale grows by 1.414 a press.
    Click(form, "ZoomButton");
    // The scale starts at 100: 100 * 1.414 = 141.4, and the second press gives 141.4 * 1.414 =
    // 199.9396.
    EXPECT_NEAR(a.DrawMultiple, 141.4, 1e-9);
    Click(form, "ZoomButton");
    EXPECT_NEAR(a.DrawMultiple, 199.9396, 1e-9);
    // front() is evaluated only when the check fails, that is, when there is a text to show.
    EXPECT_TRUE(messages->Texts().empty()) << messages->Texts().front();
  });
}

TEST_F(FundamentalForm, CalculateWritesTheWholeReportAfreshEachTime) {
  car.Compute(0.0, 1.0);
  Open([&](TGeoRCfundamentalForm& form) {
    form.CalculateCheckBox->click();
    ASSERT_TRUE(form.Memo1->isVisible());
    const std::vector<std::string> first = Lines(*form.Memo1);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "CalculateDetail is TRUE and Memo1.Lines.Clear");
    EXPECT_EQ(first.back(), "Finished CalculateDetail");
    for (const char* heading : {"*** About to do PerformAnalysis", "*** About to do ShowCalculate",
                                "*** About to do TheoryJigAnalysis", "*** About to do TheorySolvedAnalysis",
                                "*** About to do OriginalRollCenterAnalysis", "*** Summary of Right Results"}) {
      // The heading must be a whole line of the memo, not a part of one.
      const auto at = std::find(first.begin(), first.end(), heading);
      ASSERT_NE(at, first.end()) << heading;
      // The line above a heading is a rule of equal signs exactly as long as the heading, 31 for
      // the PerformAnalysis one. Stepping back is valid because the memo's first line is not a
      // heading.
      EXPECT_EQ(*(at - 1), std::string(std::string(heading).size(), '=')) << heading;
    }
    // The stored position against itself, and no rows for a jig nothing computes.
    EXPECT_THAT(first, Contains(StartsWith("Tarvix3 Solver")));
    EXPECT_THAT(first, Not(Contains(StartsWith("Theory Jig       "))));
    // Two spaces after the name also match the wider prefix above; a row with a single space there
    // still passes.
    EXPECT_THAT(first, Not(Contains(StartsWith("Theory Jig  ")))) << "only the simple jig";
    // Unchecked the memo hides with its text; checked again the report is written anew.
    form.CalculateCheckBox->click();
    EXPECT_FALSE(form.Memo1->isVisible());
    EXPECT_EQ(Lines(*form.Memo1), first);
    form.CalculateCheckBox->click();
    // A report appended to the old text instead of replacing it would make this longer than
    // `first`.
    EXPECT_EQ(Lines(*form.Memo1), first);
  });
}

// The roll-centre change between the last two stored results of the computed car.
std::vector<std::string> OriginalAnalysis(const TSuspensionGeometryRecord& g) {
  // PerformAnalysis has to come first but writes to the same memo, so the memo is cleared between
  // the two calls and the result holds only the roll-centre lines. Memo is read after Done and
  // must survive it.
  tRcAnalysis a;
  a.Init(tRcForm::Fundamental, g);
  a.PerformAnalysis(g);
  a.Memo.clear();
  a.OriginalRollCenterAnalysis(g);
  a.Done();
  return a.Memo;
}

// Gives the rest of the first line that begins with `start`, leading spaces included, so callers
// compare column widths too. A missing line comes back as "(none)" and shows up plainly in the
// failed comparison.
std::string After(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines)
    if (line.starts_with(start)) return line.substr(start.size());
  return "(none)";
}

TEST(OriginalRollCentreAnalysis, TwoRidesGiveTheChangeInTheChassisFrame) {
  tSolvedTestCar car;
  car.Compute(0.0, 1.0);
  platform::ScopedScriptedMessages messages;
  const std::vector<std::string> lines = OriginalAnalysis(car.g());
  // The expected figures come from the stored result itself, not from the analysis under test.
  const std::vector<double> last = ResultVector(car.g(), LastResultPoint(car.g()));
  EXPECT_EQ(After(lines, "Roll Center Hght"), "   1.000 is    " + R15(last[kRollCentreHeight]));
  // In the chassis frame the height loses the 1.0 of ride between the two results: a height of 3.2
  // would print as 2.2.
  EXPECT_EQ(After(lines, "Vehicle FOR Hght"), "   0.000 is    " + R15(last[kRollCentreHeight] - 1.0));
  // The contact lies at the scrub plus half the loaded track; its second figure, -1.0, is the same
  // ride taken off.
  EXPECT_THAT(lines, Contains("Last FOR C.P. R " + std::string("   1.000 is    ") + R15(last[kScrubRight] + car.g().Track_Loaded / 2.0) +
                              "  " + R15(-1.0)));
  EXPECT_EQ(lines.back(), "");
  for (const std::string& line : lines) EXPECT_THAT(line, Not(HasSubstr("nan")));
}

TEST(OriginalRollCentreAnalysis, WithoutTwoRidesItSaysOnlyWhatItHas) {
  const struct {
    std::vector<double> rides;
    std::size_t rideLines;
    // The third case stores two rides only 0.0005 apart: both are listed, yet they are too close
    // for a change to be worked out. Its null text means no particular message is required.
    const char* says;
  } cases[] = {{{}, 0, "No result is stored"}, {{1.0}, 1, "Only one result is stored"}, {{0.0, 0.0005}, 2, nullptr}};
  for (const auto& c : cases) {
    // A fresh record for each case keeps the rides of one from counting in the next.
    TSuspensionGeometryRecord g = report_testing::ModelRecord();
    for (const double ride : c.rides) report_testing::StoreVector(g, {{kRide, ride}, {kRoll, 0.0}, {kSteer, 0.0}});
    platform::ScopedScriptedMessages messages;
    const std::vector<std::string> lines = OriginalAnalysis(g);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Ride is "); }),
              static_cast<long>(c.rideLines));
    EXPECT_THAT(lines, Not(Contains(StartsWith("Roll Center Hght"))));
    if (c.says) {
      EXPECT_THAT(lines, Contains(StartsWith(c.says)));
    }
  }
}

TEST(OriginalRollCentreAnalysis, AxesAcrossTheCarAndParallelLinesPrintNA) {
  // Every point at the origin: the pivot axes have no length along the car.
  TSuspensionGeometryRecord g = report_testing::ModelRecord();
  // The rides are 1.0 apart, so the analysis gets past the check on close rides and reaches the
  // axes.
  for (const double ride : {0.0, 1.0}) report_testing::StoreVector(g, {{kRide, ride}, {kRoll, 0.0}, {kSteer, 0.0}});
  platform::ScopedScriptedMessages messages;
  const std::vector<std::string> lines = OriginalAnalysis(g);
  EXPECT_EQ(After(lines, "Lower Inner Right              "), "            N/A              N/A");
  // Two columns of 15 characters, each N/A set to the right, make the 30 compared; the rest of the
  // line is left out.
  EXPECT_EQ(After(lines, "Intersection R  ").substr(0, 30), "            N/A            N/A");
  for (const std::string& line : lines) EXPECT_THAT(line, Not(AnyOf(HasSubstr("nan"), HasSubstr("-99"))));
}

}  // namespace
