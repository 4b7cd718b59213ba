// The verification report on solved cars: every sample geometry, solved away from static,
// keeps every member the report counts at its defined length; a member stretched by hand
// shows exactly that stretch as its error and as its section's maximum; the lines the
// report counts in no maximum stay out of them, however large their error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "suspension/rear_axle_parts.h"
#include "tables/verify_computations.h"
#include "tests/tables/verify_fixture.h"

using verify_testing::SampleFile;
using verify_testing::TestCarFile;
using verify_testing::tVerifiedCar;

namespace {

// Loads a car, solves it at a chosen ride, roll and steer, and lets tVerifyComputations compare
// the solved part positions with the defined lengths. The tests then read either the text lines or
// the structured Checks and Maxima, which hold the results of the latest VerifyComputations call.
// Several tests move one point of the solved model and report again without solving, so that the
// error found is the one put in. The helpers look up lines by how they start and checks by their
// padded label.
constexpr double kKept = 1e-6;  // a member the solution holds keeps its length to this

using Lines = std::vector<std::string>;

bool Has(const Lines& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
}

// The checks of that label, in the report's order.
std::vector<tVerifyCheck> ChecksOf(const tVerifyComputations& report, const std::string& label) {
  // Stored labels are padded to the report's 25 character column, so the wanted text goes through
  // VerifyLabel before the comparison. Where both sides share a label, entry 0 is the right side
  // and entry 1 the left.
  std::vector<tVerifyCheck> found;
  for (const tVerifyCheck& check : report.Checks())
    if (check.Label == VerifyLabel(label)) found.push_back(check);
  return found;
}

std::vector<double> MaximaOf(const tVerifyComputations& report, const std::string& label) {
  std::vector<double> found;
  // A maximum that could not be computed becomes kNotComputed, so callers can compare plain
  // numbers. An empty result means that the report has no maximum of that label at all.
  for (const tVerifyMaximum& maximum : report.Maxima())
    if (maximum.Label == VerifyLabel(label)) found.push_back(maximum.Value.value_or(kNotComputed));
  return found;
}

// Every geometry the program ships, and the steered solid axles of the built-in
// demonstrations and the test cars.
std::vector<std::string> CarsToVerify() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(ZARIRIZ_SAMPLES_SOURCE)) {
    std::string extension = entry.path().extension().string();
    // Sample names use both .gem and .GEM, so the extension is lowered before it is compared.
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    if (extension == ".gem") files.push_back(entry.path().string());
  }
  // Directory order is not specified; sorting makes the files run in the same order each time. The
  // named test cars are added afterwards and so come last.
  std::sort(files.begin(), files.end());
  for (const char* car : {"demo88.gem", "demo89.gem", "double_aarm_front.gem", "pushrod_front.gem",
                          "macpherson_front.gem", "four_link_panhard_rear.gem", "watts_link_rear.gem"})
    files.push_back(TestCarFile(car));
  return files;
}

TEST(VerifyComputations, EveryCountedMemberOfEverySolvedCarKeepsItsDefinedLength) {
  const std::vector<std::string> files = CarsToVerify();
  // Guards against a sample folder that is empty or not found in full, where the loop would prove
  // little. Seven of the files are the named cars, so at least 34 must come from the folder.
  ASSERT_GT(files.size(), 40u);
  for (const std::string& file : files) {
    tVerifiedCar car(file);
    ASSERT_TRUE(car.loaded) << file;
    TSuspensionGeometryRecord& g = car.g();
    // Half of the record's final steering input moves the linkage off centre; a car without
    // steering gets 0.
    const double steer = g.NoSteering_Type ? 0.0 : 0.5 * g.Steer_Finish;
    if (!car.Solve(1.0, 1.5, steer)) {
      // Recorded as a failure without leaving the test, so the remaining cars are still verified.
      ADD_FAILURE() << file << " did not solve";
      continue;
    }
    tVerifyComputations report(g);
    const Lines lines = report.VerifyComputations(0);
    // The text after the macro is evaluated only when the expectation fails. The log then holds at
    // least one message, so front() is not called on an empty list.
    EXPECT_TRUE(car.messages->log.empty()) << file << ": " << car.messages->Texts().front();
    int counted = 0;
    for (const tVerifyCheck& check : report.Checks()) {
      if (!check.Counted) continue;
      ++counted;
      // Error is optional and is dereferenced on the next line, so a missing value has to stop the
      // test here.
      ASSERT_TRUE(check.Error) << file << ": " << check.Label << " not computed";
      EXPECT_LE(std::fabs(*check.Error), kKept) << file << ": " << check.Label;
    }
    // Without a lower bound, a report that counted no member would pass the loop above.
    EXPECT_GE(counted, 3) << file;
    EXPECT_FALSE(report.Maxima().empty()) << file;
    for (const tVerifyMaximum& maximum : report.Maxima()) {
      // A twisting axle's halves are meant to differ: its checksums hold no member.
      if (g.TwistAxle_Type && maximum.Label == VerifyLabel("Maximum Twist-axle error")) continue;
      ASSERT_TRUE(maximum.Value) << file << ": " << maximum.Label;
      EXPECT_LE(*maximum.Value, kKept) << file << ": " << maximum.Label;
    }
  }
}

// The line that follows the first one starting with `start`.
std::string After(const Lines& lines, const std::string& start) {
  // Gives an empty string when no line matches or the match is the last line. The test for the end
  // must come first, because at + 1 may not be formed from the end iterator.
  const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
  return at == lines.end() || at + 1 == lines.end() ? std::string() : *(at + 1);
}

TEST(VerifyComputations, AMemberStretchedByHandShowsItsStretchAsItsErrorAndAsItsSectionsMaximum) {
  tVerifiedCar car(TestCarFile("double_aarm_front.gem"));
  ASSERT_TRUE(car.Solve(1.0, 1.5, 0.0));
  // The model is changed after the solve and not solved again; another solve would put the ball
  // joint back at its proper length.
  tKinematicModel& m = *car.g().Model;
  // The right lower ball joint 0.01 further from the arm's front pivot.
  tVerifiedCar::MoveAlong(*m.pUprightR, 0, tVerifiedCar::At(*m.pChassisR, 0), 0.01);
  tVerifyComputations report(car.g());
  const Lines lines = report.VerifyComputations(0);
  const auto ab = ChecksOf(report, "A-B distance");
  ASSERT_EQ(ab.size(), 2u);
  EXPECT_NEAR(*ab[0].Error, 0.01, 1e-9);
  // The left side was not touched, so its error stays within the solver's tolerance. This shows
  // that the two sides are measured apart.
  EXPECT_LE(std::fabs(*ab[1].Error), kKept);
  const auto maxima = MaximaOf(report, "Maximum error is");
  ASSERT_EQ(maxima.size(), 2u);
  EXPECT_NEAR(maxima[0], 0.01, 1e-9);
  EXPECT_LE(maxima[1], kKept);
  const auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("A-B"); });
  ASSERT_NE(line, lines.end());
  // The error is the third number column: 25 for the label, then two columns of 15 with a gap of 2
  // after each, gives 59. The free format value follows at 59 + 15 + 2 = 76.
  EXPECT_EQ(line->substr(59, 15), "       0.010000");
  EXPECT_EQ(line->substr(76, 4), "0.01");
}

TEST(VerifyComputations, DefinedDistanceMeasuresALeftPointInItsTruePosition) {
  TSuspensionGeometryRecord g;
  g.Points[29] = {1.0, 2.0, 3.0};
  g.Points[129] = {1.0, 2.0, 3.0};  // the left twin of 29, stored mirrored: truly at Y -2
  g.Points[131] = {4.0, 6.0, 3.0};
  // Point 129 counts as (1, -2, 3), so the points differ in Y alone: 2 - (-2) = 4. Taken as
  // stored, they would coincide and give 0.
  EXPECT_DOUBLE_EQ(DefinedDistance(g, 29, 129), 4.0);
  EXPECT_DOUBLE_EQ(DefinedDistance(g, 129, 29), 4.0);
  // Both mirrored: the same as the stored points' distance.
  EXPECT_DOUBLE_EQ(DefinedDistance(g, 129, 131), 5.0);
}

TEST(VerifyComputations, ASetupChangeIsListedWithItsSideOnlyWhenLargerThan1e4) {
  tVerifiedCar car(TestCarFile("double_aarm_front.gem"));
  ASSERT_TRUE(car.Solve(0.0, 0.0, 0.0));
  TSuspensionGeometryRecord& g = car.g();
  tVerifyComputations report(g);
  const Lines plain = report.VerifyComputations(0);
  EXPECT_FALSE(Has(plain, "Setup "));
  EXPECT_FALSE(Has(plain, "The Verification may not work properly"));
  // Each real of the record the report reads, by the label it is listed under.
  const struct {
    // Position of the value in tPartPosition::Values, the same for the right and left records.
    int index;
    const char* label;
  } items[] = {{0, "A Lower forward"},  {4, "C Lower rearward"}, {8, "D Upper forward"}, {9, "F Upper rearward"},
               {14, "T Steering rack"}, {15, "Tire Squash"},     {16, "Tierod length"},  {17, "Link 1 length"},
               {20, "Link 4 length"},   {21, "Rod length"}};
  for (const auto& item : items) {
    for (const bool right : {true, false}) {
      tPartPosition& record = right ? g.PartPositionRight : g.PartPositionLeft;
      const std::string where = std::string(item.label) + (right ? " right" : " left");
      // Exactly at the limit is not listed, while -1.1e-4 below is. The negative values also show
      // that the size is compared and not the signed number.
      record.Values[static_cast<std::size_t>(item.index)] = -1e-4;
      EXPECT_FALSE(Has(report.VerifyComputations(0), "Setup ")) << where;
      record.Values[static_cast<std::size_t>(item.index)] = -1.1e-4;
      const Lines lines = report.VerifyComputations(0);
      // The line after the side's heading is lines[3] itself. Joining the expected label to the
      // rest of that line therefore checks its first 25 characters, and the value is checked
      // separately below.
      EXPECT_EQ(After(lines, "Setup "), VerifyLabel(item.label) + lines[3].substr(25)) << where;
      EXPECT_EQ(lines[2], right ? "Setup Right" : "Setup Left") << where;
      EXPECT_NE(lines[3].find("-0.000110"), std::string::npos) << where;
      EXPECT_TRUE(Has(lines, "The Verification may not work properly with Setup values.")) << where;
      // Clears the value before the next item. Otherwise an earlier item would still be listed,
      // and lines[3] might not be the one being tested.
      record = {};
    }
  }
}

TEST(VerifyComputations, PointCheckAndPackedLinesKeepTheirColumns) {
  const std::string point = PointLine("A  Lower A-arm forward", t3Dpoint{1.5, -2.25, 30.0, 0});
  // 25 for the label, three numbers of 15 and two gaps of 2 between them make 74.
  ASSERT_EQ(point.size(), 74u);
  EXPECT_EQ(point.substr(0, 25), "A  Lower A-arm forward   ");
  EXPECT_EQ(point.substr(25, 15), "       1.500000");
  EXPECT_EQ(point.substr(42, 15), "      -2.250000");
  EXPECT_EQ(point.substr(59, 15), "      30.000000");
  // Joins the two gaps, at 40 and 57, which must both be blank.
  EXPECT_EQ(point.substr(40, 2) + point.substr(57, 2), "    ");

  const std::string check = CheckLine("A-B distance", 12.5, 12.25, 0.25);
  EXPECT_EQ(check.substr(0, 76), VerifyLabel("A-B distance") + "      12.500000        12.250000         0.250000  ");
  EXPECT_EQ(check.substr(76), "0.25");
  // The free format shows what the fields round away.
  EXPECT_EQ(CheckLine("x", 1.0, 1.0, 3.5e-9).substr(76), "3.5E-9");
  // The short form is the same line cut after the third number, without the gap and the free
  // format value.
  EXPECT_EQ(ShortCheckLine("A-B distance", 12.5, 12.25, 0.25), check.substr(0, 74));

  const std::string packed = PackedCheckLine("Axle End-to-end checksum", 60.0, 59.5, 0.5);
  // The packed form has no gaps between its numbers: 25 + 3 * 15 = 70 characters against 74.
  EXPECT_EQ(packed, "Axle End-to-end checksum       60.000000      59.500000       0.500000");
  // A value that could not be computed is the mark, never a number.
  EXPECT_EQ(PointLine("N  Ground contact", std::nullopt).substr(25),
            "     -99.000000       -99.000000       -99.000000");
  // The defined length is known here and is still printed; the mark replaces just the values that
  // are missing, in the free format column too.
  EXPECT_EQ(CheckLine("x", std::nullopt, 2.0, std::nullopt).substr(25),
            "     -99.000000         2.000000       -99.000000  -99");
}

// A car solved away from static and its report.
struct tReportedCar {
  // The checks are EXPECT because GoogleTest's fatal ASSERT macros cannot be used in a
  // constructor. A car that fails to load or solve is reported, and the test's body still runs.
  explicit tReportedCar(const std::string& file, double steer = 0.0) : car(file) {
    EXPECT_TRUE(car.loaded) << file;
    EXPECT_TRUE(car.Solve(1.0, 1.5, steer)) << file;
  }
  // The 0 means that no point edit is open, so no warning is added to the messages. Each call
  // works from the record and model as they are now, including changes made since the last one.
  Lines Report() { return report.VerifyComputations(0); }
  tKinematicModel& m() { return *car.g().Model; }

  tVerifiedCar car;
  // Must stay declared after car: members are initialized in the order of declaration, and this
  // one is built from car.g(). It exists before the constructor's body solves the car, so the
  // solved positions are read when Report is called.
  tVerifyComputations report{car.g()};
};

TEST(VerifyComputations, AFiveLinkCornerChecksItsSecondJointsInPlaceOfTheArmsSecondLegs) {
  tReportedCar five(SampleFile("FiveLinkIndepDemo.gem"));
  // The returned lines are not needed, but the call is: it fills the checks looked up below.
  five.Report();
  EXPECT_EQ(ChecksOf(five.report, "C-B* distance").size(), 2u);
  EXPECT_EQ(ChecksOf(five.report, "F-E* distance").size(), 2u);
  EXPECT_TRUE(ChecksOf(five.report, "C-B distance").empty());
  EXPECT_TRUE(ChecksOf(five.report, "F-E distance").empty());
}

TEST(VerifyComputations, ASteerLinksFactorPutsTheTieRodFromTheBallJointToTheInnerPivot) {
  tReportedCar link(SampleFile("SteerLinkUpperForwardDemo.gem"));
  TSuspensionGeometryRecord& g = link.car.g();
  ASSERT_EQ(g.SteerLink_Type, 4);
  // Both ends are read once and stay valid, since the later changes touch the ratio and not the
  // solved parts.
  const t3Dpoint E = tVerifiedCar::At(*link.m().pUprightR, 2), D = tVerifiedCar::At(*link.m().pChassisR, 2);
  // The two limits fix the direction of the ratio: 0 puts the tie rod at E on the upright and 1 at
  // D on the chassis. Swapped ends would fail both checks.
  g.TieRodRatioRight = 0.0;
  EXPECT_EQ(After(link.Report(), "SteerLink_Right is "), PointLine("T  A-Arm Attach_Tierod", E));
  g.TieRodRatioRight = 1.0;
  const Lines lines = link.Report();
  EXPECT_EQ(After(lines, "SteerLink_Right is "), PointLine("T  A-Arm Attach_Tierod", D));
  EXPECT_EQ(After(lines, "SteerLink_Right is ").size(), 74u);
  EXPECT_EQ(std::find_if(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("SteerLink_Right"); })->size(),
            79u);
}

TEST(VerifyComputations, AnUnknownSteerLinkTypeIsSaidOnceAndItsTieRodIsNotComputed) {
  tReportedCar car(TestCarFile("double_aarm_front.gem"));
  // Set after the car was solved with its own type, so the report alone meets the undefined value.
  car.car.g().SteerLink_Type = 5;
  car.car.messages->log.clear();
  car.Report();
  // Both sides have a tie rod to check, yet the message must appear once.
  EXPECT_EQ(car.car.messages->Texts(), std::vector<std::string>{"GeoVerify  SteerLink_Type 5 is undefined"});
  const auto tieRods = ChecksOf(car.report, "T-S distance");
  ASSERT_EQ(tieRods.size(), 2u);
  EXPECT_FALSE(tieRods[0].Error);
  // A member without a value makes its section's maximum the mark as well. Leaving it out would
  // show a small maximum for a section that was not fully checked.
  EXPECT_EQ(MaximaOf(car.report, "Maximum error is"), (std::vector<double>{kNotComputed, kNotComputed}));
}

TEST(VerifyComputations, ATbarWithASwaybarShowsOnlyTheTbar) {
  tReportedCar tbar(SampleFile("DemoTbar.GEM"));
  // Both flags must be set in the sample, or the missing swaybar section below would prove nothing
  // about which one takes precedence.
  ASSERT_TRUE(tbar.car.g().Want_Swaybar && tbar.car.g().Want_Tbar);
  const Lines lines = tbar.Report();
  EXPECT_TRUE(Has(lines, "Verify T-Bar: Right side"));
  EXPECT_TRUE(Has(lines, "2  T-Bar Blade right"));
  EXPECT_FALSE(Has(lines, "Verify Swaybar"));
  tReportedCar ubar(SampleFile("DemoUbar.GEM"));
  const Lines bar = ubar.Report();
  EXPECT_TRUE(Has(bar, "Verify Swaybar: Right side"));
  EXPECT_FALSE(Has(bar, "Verify T-Bar"));
  EXPECT_EQ(ChecksOf(ubar.report, "Z-blade to R-attach right").size(), 1u);
}

TEST(VerifyComputations, AThreeLinkAxlesRightUpperLinkIsAdvisoryAndRaisesNoMaximum) {
  tReportedCar axle(SampleFile("ThreeLinkRearDemo.gem"));
  tKinematicModel& m = axle.m();
  // 0.5 is far above kKept, so if this link were counted, a maximum in the loop below would show
  // it.
  tVerifiedCar::MoveAlong(*m.pRearaxleR, kAxleUpperLink, tVerifiedCar::At(*m.pChassisR, 4), 0.5);
  const Lines lines = axle.Report();
  EXPECT_EQ(After(lines, "S-T distance right"),
            "The above S-T distance is advisory only: it is not a constraint for the solution.");
  const auto upper = ChecksOf(axle.report, "S-T distance right");
  ASSERT_EQ(upper.size(), 1u);
  EXPECT_NEAR(*upper[0].Error, 0.5, 1e-9);
  EXPECT_FALSE(upper[0].Counted);
  for (const tVerifyMaximum& maximum : axle.report.Maxima()) EXPECT_LE(*maximum.Value, kKept) << maximum.Label;
}

TEST(VerifyComputations, ATorqueArmsUpperLinkSlidesAndRaisesTheMaximumButNotTheWattsMaximum) {
  tReportedCar axle(SampleFile("TorqueArmDemo.gem"));
  tKinematicModel& m = axle.m();
  const Lines solved = axle.Report();
  EXPECT_TRUE(Has(solved, "T  Right Upper arm slide "));
  EXPECT_TRUE(Has(solved, "T  Left Upper arm slide  "));
  EXPECT_EQ(After(solved, "S-T distance right"), "The above S-T distance is part of the Torque-arm.");
  EXPECT_TRUE(Has(solved, "   Torque arm ptT slides "));
  // Checked before anything is moved, so the 0.01 found later is due to the move alone.
  EXPECT_LE(std::fabs(*ChecksOf(axle.report, "S-T distance right")[0].Error), kKept);

  // The link runs from the arm's slid front end.
  t3Dpoint T = tVerifiedCar::At(*m.pChassisR, 4);
  // The slide is added to the chassis point's X before it is used as the start of the line. From
  // the unslid point the move would be along another direction, and the link would not grow by
  // exactly 0.01. The slide's place among the solver's values is 8 with SystemAlignRearaxle and 6
  // without.
  T.X += axle.car.g().tSolverRearaxle.Values[SolverState.SystemAlignRearaxle ? 8 : 6];
  tVerifiedCar::MoveAlong(*m.pRearaxleR, kAxleUpperLink, T, 0.01);
  axle.Report();
  EXPECT_NEAR(*ChecksOf(axle.report, "S-T distance right")[0].Error, 0.01, 1e-9);
  EXPECT_NEAR(MaximaOf(axle.report, "Maximum error is").at(0), 0.01, 1e-9);
  // The Watts maximum is read from the report object because, as the next check shows, this car's
  // report has no line for it.
  EXPECT_LE(*axle.report.MaxWattsError.Value(), kKept);
  EXPECT_FALSE(Has(axle.Report(), "Mximum Watts-Link error"));
}

TEST(VerifyComputations, AWattsLinkIsCheckedInBothMaximaAndItsSolverIsShown) {
  tReportedCar axle(SampleFile("WattsChassisDemo.gem"));
  tKinematicModel& m = axle.m();
  const Lines solved = axle.Report();
  EXPECT_FALSE(Has(solved, "I  Panhard rod chassis"));
  EXPECT_TRUE(Has(solved, "Verify Watts solver."));
  EXPECT_EQ(ChecksOf(axle.report, "Watts Pivot P to Q").size(), 1u);
  EXPECT_LE(MaximaOf(axle.report, "Mximum Watts-Link error").at(0), kKept);
  // Moves the axle's end of the first Watts link away from point 2 of the Watts part. The same
  // 0.01 must then appear in the general maximum and in the Watts maximum.
  tVerifiedCar::MoveAlong(*m.pRearaxleR, kAxleWattsFirst, tVerifiedCar::At(*m.pWatts, 2), 0.01);
  axle.Report();
  EXPECT_NEAR(*ChecksOf(axle.report, "M-W Watts link 1 length")[0].Error, 0.01, 1e-9);
  EXPECT_NEAR(MaximaOf(axle.report, "Maximum error is").at(0), 0.01, 1e-9);
  EXPECT_NEAR(MaximaOf(axle.report, "Mximum Watts-Link error").at(0), 0.01, 1e-9);
  // The counterpart with a Panhard rod shows that the Watts section and its maximum depend on the
  // car and are not simply always written.
  tReportedCar panhard(SampleFile("FourLinkRearDemo.gem"));
  const Lines lines = panhard.Report();
  EXPECT_TRUE(Has(lines, "I  Panhard rod chassis"));
  EXPECT_FALSE(Has(lines, "Verify Watts solver."));
  EXPECT_FALSE(Has(lines, "Mximum Watts-Link error"));
}

TEST(VerifyComputations, ALinkLengthChangeAbove0001IsShownAndAddedToTheSolvedLength) {
  tReportedCar axle(SampleFile("FourLinkRearDemo.gem"));
  tPartPosition& setup = axle.car.g().PartPositionRight;
  // One value at the limit and one above it: 0.001 is not shown and 0.002 is. Comparing with
  // 0.0015 turns that into false and true without testing equality at the limit.
  for (const double change : {0.001, 0.002}) {
    setup.Values[kPartPositionLinks] = change;
    const Lines lines = axle.Report();
    EXPECT_EQ(Has(lines, "   Link-1 length chenge  "), change > 0.0015) << change;
    // The car is not solved again, so the added change appears in full as the error. This holds
    // for 0.001 too: a change too small to be shown still counts in the length.
    EXPECT_NEAR(*ChecksOf(axle.report, "A-E distance right")[0].Error, change, kKept) << change;
  }
}

TEST(VerifyComputations, TheDragLinkSolversSectionRaisesNoMaximum) {
  tReportedCar drag(SampleFile("DragDemo.gem"));
  tKinematicModel& m = drag.m();
  EXPECT_TRUE(Has(drag.Report(), "Verify Draglink solver."));
  // Both points belong to the same part, so this lengthens the arm itself. The 0.5 must show in
  // its check and in none of the maxima.
  tVerifiedCar::MoveAlong(*m.pSteerL, 2, tVerifiedCar::At(*m.pSteerL, 0), 0.5);
  drag.Report();
  EXPECT_NEAR(*ChecksOf(drag.report, "P-X Pitman axis to axis")[0].Error, 0.5, 1e-9);
  for (const tVerifyMaximum& maximum : drag.report.Maxima()) EXPECT_LE(*maximum.Value, kKept) << maximum.Label;
}

TEST(VerifyComputations, AnOpenPointEditIsWarnedOfOnceBeforeTheReport) {
  tReportedCar car(TestCarFile("double_aarm_front.gem"));
  car.car.messages->log.clear();
  EXPECT_FALSE(car.report.VerifyComputations(0).empty());
  EXPECT_TRUE(car.car.messages->log.empty());
  // A number other than 0 stands for an open edit. The warning does not stop the report, which
  // still begins with its title line.
  const Lines lines = car.report.VerifyComputations(3);
  ASSERT_EQ(car.car.messages->log.size(), 1u);
  EXPECT_TRUE(car.car.messages->log[0].text.starts_with("WARNING  You are Editing the data with EditNumber 3\n"));
  EXPECT_EQ(lines.at(0), "Verify Computations: " + car.car.g().Suspension_File_Name);
}

TEST(VerifyComputations, ARecordWithoutAComputationSaysSoAndShowsNoReport) {
  // No tVerifiedCar is used here to bring its own scripted messages, so the test sets them up
  // before the report can speak.
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord g;
  g.Suspension_File_Name = "never.gem";
  tVerifyComputations report(g);
  EXPECT_TRUE(report.VerifyComputations(0).empty());
  EXPECT_EQ(messages->Texts(), std::vector<std::string>{NothingComputedText(g)});
}

TEST(VerifyComputations, AHubAxisOrStrutAxisWithoutDirectionGivesTheMarkNotANumber) {
  TSuspensionGeometryRecord g;
  g.Tire_Diameter_Loaded = 24.0;
  tVerifyComputations report(g);
  // The hub extension straight above the hub centre: the contact has no direction in plan.
  report.ReportHubContact(true, t3Dpoint{0, 30, 12, 0}, t3Dpoint{0, 30, 15, 0}, 0.0);
  // The two hub points differ in height alone, so the offset in plan has length 0 and cannot be
  // turned into a direction. The first number of the third line written must be the mark.
  EXPECT_EQ(report.Written()[2].substr(25, 15), "     -99.000000");
  EXPECT_EQ(ChecksOf(report, "H-N static loaded radius").at(0).Error, std::nullopt);

  tReportedCar strut(SampleFile("MacDemos.gem"));
  tKinematicModel& m = strut.m();
  const t3Dpoint E = tVerifiedCar::At(*m.pUprightR, 2), G = tVerifiedCar::At(*m.pUprightR, 10);
  // Gives the strut's upper point the height of E, so the axis between them has no rise left and
  // cannot be extended to another height.
  m.pUprightR->ChangeLocalPoint(10, G.X, G.Y, E.Z);
  const Lines lines = strut.Report();
  EXPECT_EQ(
      std::find_if(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("p  Projection"); })->substr(25),
      "     -99.000000");
  EXPECT_FALSE(ChecksOf(strut.report, "x-axis (fore-aft)").at(0).Error);
  // The missing strut values carry through to the section's maximum, which becomes the mark too.
  EXPECT_EQ(MaximaOf(strut.report, "Maximum error is").at(0), kNotComputed);
}

}  // namespace
