#pragma once
// A report compared line by line with the listing kept for it in tests/data/reports, whose
// numbers were checked once by hand. ZARIRIZ_WRITE_REPORTS=1 writes the listing anew from
// what the report produces now (review the difference before committing). The caller
// first takes out what changes from run to run (dates, folders, rounding).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

inline std::string ReportListingFile(const std::string& name) {
  return std::string(ZARIRIZ_TEST_DATA) + "/reports/" + name;
}

inline void ExpectReportListing(const std::string& name, const std::vector<std::string>& lines) {
  if (std::getenv("ZARIRIZ_WRITE_REPORTS")) {
    std::ofstream out(ReportListingFile(name));
    for (const std::string& line : lines) out << line << '\n';
  }
  std::ifstream in(ReportListingFile(name));
  ASSERT_TRUE(in) << name;
  std::vector<std::string> expected;
  for (std::string line; std::getline(in, line);) expected.push_back(line);
  ASSERT_EQ(lines.size(), expected.size()) << name;
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << name << " line " << i + 1;
}

}  // namespace testing_support
