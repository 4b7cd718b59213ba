// The three sample tables: every file they name is shipped beside the program (in both
// units where they give two names) and is one of the authored designs or paths; a
// sample is found whatever the case of its name on disk.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "geometry/sample_files.h"
#include "tests/samples/sample_designs.h"
#include "tests/support/temp_folder.h"

using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string ProgramFolder() { return std::string(ZARIRIZ_PROGRAM_FOLDER) + "/"; }

bool IsAuthored(const std::string& name) {
  const auto same = [&](const char* file) { return Lower(file) == Lower(name); };
  return std::any_of(SampleDesigns().begin(), SampleDesigns().end(),
                     [&](const tSampleDesign& d) { return same(d.fileName); }) ||
         std::any_of(SamplePaths().begin(), SamplePaths().end(), [&](const tSamplePath& p) { return same(p.fileName); });
}

}  // namespace

TEST(SampleTables, NewTemplatesAreTheTypesWithTheirTwoNamesOrABuiltInDemonstration) {
  const auto templates = NewTemplates();
  ASSERT_EQ(templates.size(), 33u);
  std::set<std::string> handlers;
  int builtIn = 0;
  for (const tNewTemplate& entry : templates) {
    const std::string handler = entry.Handler;
    EXPECT_TRUE(handlers.insert(handler).second) << handler;
    EXPECT_TRUE(handler.starts_with("New") && handler.ends_with("Click")) << handler;
    if (entry.DemoNumber != 0) {
      EXPECT_TRUE(entry.DemoNumber == 88 || entry.DemoNumber == 89) << handler;
      ++builtIn;
      continue;
    }
    EXPECT_FALSE(entry.File.OneName()) << handler;
    EXPECT_TRUE(IsAuthored(entry.File.Standard)) << entry.File.Standard;
  }
  EXPECT_EQ(builtIn, 2);
}

TEST(SampleTables, DemonstrationSetsHaveOneNumberEachAndThePresetsOfTheirKind) {
  std::set<int> numbers;
  for (const tDemoSet& set : DemoSets()) {
    if (set.Set >= 0) {
      EXPECT_TRUE(numbers.insert(set.Set).second) << set.Caption;
    }
    EXPECT_TRUE(std::string(set.Handler).starts_with("DemoPopup")) << set.Caption;
    ASSERT_FALSE(set.Steps.empty()) << set.Caption;
    for (const tSampleStep& step : set.Steps) {
      if (step.Kind == tSampleStepKind::Prologue) {
        EXPECT_TRUE(step.Value >= 1 && step.Value <= 10) << set.Caption;
      }
    }
  }
  EXPECT_EQ(numbers.size(), 49u);
  ASSERT_NE(FindDemoSet(1), nullptr);
  EXPECT_STREQ(FindDemoSet(1)->Caption, "&Standard demo");
  EXPECT_EQ(FindDemoSet(99), nullptr);
}

// Every file the three tables name is beside the program, in both units, and every
// standard file is an authored design or path: none is a copy of another under a new name.
TEST(SampleTables, EveryFileTheTablesNameIsShippedBesideTheProgram) {
  namespace fs = std::filesystem;
  const std::vector<std::string> names = SampleFileNames();
  EXPECT_GT(names.size(), 100u);
  for (const std::string& name : names) {
    const std::string found = FindSampleFile(ProgramFolder(), name);
    EXPECT_TRUE(fs::is_regular_file(found)) << name;
  }
  for (const tSampleName& twin : MetricTwins()) EXPECT_TRUE(IsAuthored(twin.Standard)) << twin.Standard;
  for (const tCourseSample& sample : CourseSamples()) {
    EXPECT_TRUE(IsAuthored(sample.Front)) << sample.Front;
    if (sample.Rear) {
      EXPECT_TRUE(IsAuthored(sample.Rear)) << sample.Rear;
    }
  }
}

TEST(SampleTables, MetricTwinsAreListedOncePerMetricName) {
  std::set<std::string> metric;
  int multiMac = 0;
  for (const tSampleName& twin : MetricTwins()) {
    EXPECT_TRUE(metric.insert(Lower(twin.Metric)).second) << twin.Metric;
    if (Lower(twin.Standard) == "multimacdemo.gem") ++multiMac;
  }
  // The multi-link strut is a template twice, with a metric name for each.
  EXPECT_EQ(multiMac, 2);
}

TEST(SampleTables, ASampleIsFoundByItsNameOrTheOneFileThatDiffersInCase) {
  TempFolder folder;
  const std::string dir = folder.Path().string() + "/";
  WriteWholeFile(dir + "CoilDemo.gem", "x");
  WriteWholeFile(dir + "Twice.gem", "x");
  WriteWholeFile(dir + "TWICE.gem", "x");
  const struct {
    const char* asked;
    const char* found;
  } cases[] = {
      {"CoilDemo.gem", "CoilDemo.gem"},  // as named
      {"CoilDemo.GEM", "CoilDemo.gem"},  // the tables' other spelling
      {"coildemo.gem", "CoilDemo.gem"},
      {"Missing.gem", "Missing.gem"},  // the loader names what it looked for
      {"twice.gem", "twice.gem"},      // two candidates: neither is the one meant
  };
  for (const auto& c : cases) EXPECT_EQ(FindSampleFile(dir, c.asked), dir + c.found) << c.asked;
}
