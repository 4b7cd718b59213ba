// The comparisons of the open files: a quantity differs beyond a millionth and its line
// ends with the largest difference from file 1; identical files differ nowhere; a moved
// point is listed with its coordinates and counted; with one file open the results fall
// back on their own listing and the points say there is nothing to compare.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/data_array.h"
#include "core/formatting.h"
#include "geometry/point_names.h"
#include "mainwindow/reports/compare_reports.h"
#include "mainwindow/reports/report_listings.h"
#include "tests/mainwindow/reports/reports_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace reports_testing;

namespace {

struct tLineCase {
  std::vector<double> values;
  bool differs;
  double largest;  // when it differs
};

TEST(ComparisonLine, AValueDiffersBeyondAMillionthAndTheLargestDifferenceIsShown) {
  const tLineCase cases[] = {
      {{1.0, 0.5, 1.7}, true, -0.7},         // +0.5, then -0.7 is larger
      {{1.0, 1.0 + 5e-7}, false, 0.0},       // within a millionth
      {{1.0, 1.0 + 2e-6}, true, -2e-6},      // beyond it
      {{2.0, 1.0, 3.0}, true, 1.0},          // +1, then -1 is no larger: the first stays
      {{-3.0, -3.0, -3.0, -3.0}, false, 0.0},
  };
  for (const tLineCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.values));
    bool differs = false;
    const std::string line = ComparisonLine("   X-fore", c.values, differs);
    std::string expected = "   X-fore " + RealToText10(c.values[0]);
    for (std::size_t n = 1; n < c.values.size(); ++n) expected += RealToText10(c.values[n]) + " ";
    if (c.differs) expected += " differ" + RealToText15(c.largest);
    EXPECT_EQ(line, expected);
    EXPECT_EQ(differs, c.differs);
  }
  bool differs = false;
  EXPECT_EQ(ComparisonLine("R_Camber", std::vector{0.25, 0.25}, differs).substr(0, 10), "R_Camber  ");
}

TEST_F(ReportsTest, IdenticalFilesDifferNowhere) {
  Open({kDoubleAarm, kDoubleAarm});
  const std::vector<std::string> head{"File 1 is " + File(1).Suspension_File_Name,
                                      "File 2 is " + File(2).Suspension_File_Name, "              File 1    File 2"};
  CompareResults(hooks);
  // Every element of the result vector gets its line.
  const int elements = File(1).tResults->GetVectorLength() + 1;
  ASSERT_GE(elements, 79);
  ASSERT_EQ(hooks.listing.size(), 4u + static_cast<std::size_t>(elements));
  EXPECT_EQ(hooks.listing[0], "Compare results:");
  EXPECT_EQ(std::vector(hooks.listing.begin() + 1, hooks.listing.begin() + 4), head);
  for (const std::string& line : hooks.listing) EXPECT_THAT(line, Not(HasSubstr(" differ")));
  EXPECT_EQ(hooks.listing[4].substr(0, 10), "Ride      ");

  for (const bool dynamic : {false, true}) {
    ComparePoints(dynamic, hooks);
    EXPECT_THAT(hooks.listing, ElementsAre(dynamic ? "Compare Dynamic Points:" : "Compare Points:", head[0], head[1],
                                           head[2], " ", "RIGHT side:", " ", "LEFT side:", " ", "NO differences",
                                           "The end"));
  }
  EXPECT_EQ(MainWindowState.CurrentForm, 5);
  EXPECT_THAT(messages->log, IsEmpty());
}

TEST_F(ReportsTest, AMovedPointIsListedWithItsDifferenceAndCounted) {
  Open({kDoubleAarm, kDoubleAarm, kDoubleAarm});
  File(2).Points[5].X += 0.25;
  File(3).Points[105].Z -= 0.5;
  File(3).Points[105].Y += 1e-7;  // within a millionth
  ComparePoints(false, hooks);
  const std::vector<std::string>& l = hooks.listing;
  const auto at = std::ranges::find(l, "Point 5  " + GetPointDescription(5));
  ASSERT_NE(at, l.end());
  EXPECT_THAT(at[1], ::testing::EndsWith(" differ" + RealToText15(-0.25)));
  EXPECT_THAT(at[2], Not(HasSubstr("differ")));
  const auto left = std::ranges::find(l, "Point 105  " + GetPointDescription(105));
  ASSERT_NE(left, l.end());
  EXPECT_GT(left - l.begin(), std::ranges::find(l, "LEFT side:") - l.begin());
  EXPECT_THAT(left[2], Not(HasSubstr("differ")));
  EXPECT_THAT(left[3], ::testing::EndsWith(" differ" + RealToText15(0.5)));
  EXPECT_EQ(l[l.size() - 2], "2 differences");

  // The results of a different car differ, each line with its own largest difference.
  Open({kStrut});
  CompareResults(hooks);
  int differing = 0;
  for (const std::string& line : hooks.listing) differing += line.find(" differ") != std::string::npos;
  EXPECT_GT(differing, 10);
}

TEST_F(ReportsTest, AFileWithoutStoredResultsComparesAsNoValue) {
  Open({kDoubleAarm, kDoubleAarm});
  File(2).tResults->ClearData();
  CompareResults(hooks);
  bool differs = false;
  const double first = File(1).tResults->GetVectorValue(File(1).tResults->GetNumberPoints(), 0);
  EXPECT_EQ(hooks.listing.at(4), ComparisonLine(File(1).tResults->GetVariableName(0), std::vector{first, -99.0}, differs));
}

TEST_F(ReportsTest, WithOneFileTheResultsAreListedAndThePointsHaveNothingToCompare) {
  Open({kDoubleAarm});
  CompareResults(hooks);
  EXPECT_EQ(MainWindowState.nGeoReport, kResultsListing);
  EXPECT_EQ(Untimed(hooks.listing), Listing(1, kResultsListing));
  hooks = tShowingHooks{};
  MainWindowState.CurrentForm = 6;
  ComparePoints(true, hooks);
  EXPECT_EQ(hooks.layouts, 0);
  EXPECT_EQ(MainWindowState.CurrentForm, 6);
  EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva  Only one file open: Use standard Results report.",
                                                "RazOvuva  Only one file open: Nothing to compare."));
}

}  // namespace
