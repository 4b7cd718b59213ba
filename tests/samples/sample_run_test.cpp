// The demonstration run: samples/DemoRoadCourseRun.VMD is what the run generator and the
// program's writer make of the demonstration lap (ZARIRIZ_WRITE_SAMPLES=1 writes it
// anew), and it reads back as the six laps the generator drove.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/data_file_reader.h"
#include "platform/scripted_messages.h"
#include "tests/samples/sample_designs.h"
#include "tests/samples/sample_run.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;
namespace ch = map_channel;

TEST(SampleFiles, DemoRoadCourseRunIsWhatTheRunGeneratorWrites) {
  ScopedScriptedMessages script({Answer::Yes});
  TDrawMap map;
  map.Init(1);
  ASSERT_TRUE(map.ReadMapFile(SampleSourcePath("DemoRoadCourse.MAP")));
  tZepRealDataArray run;
  MakeDemoRoadCourseRun(map, run);
  TempFolder folder;
  std::vector<std::string> memo;
  run.SaveVemofile(folder.File(demo_run::kFileName), memo);
  const std::string bytes = ReadWholeFile(folder.File(demo_run::kFileName));
  if (std::getenv("ZARIRIZ_WRITE_SAMPLES")) WriteWholeFile(SampleSourcePath(demo_run::kFileName), bytes);
  EXPECT_TRUE(ReadWholeFile(SampleSourcePath(demo_run::kFileName)) == bytes)
      << "DemoRoadCourseRun.VMD is not what the run generator makes";

  // Every lap starts at the line: the distance falls back to about 0 where each lap ends.
  tZepRealDataArray read;
  ASSERT_TRUE(ReadVemofile(SampleSourcePath(demo_run::kFileName), read));
  tLapTimeTable times{};
  std::int32_t count = 0;
  read.GetLapTimes(times, count);
  ASSERT_EQ(count, demo_run::kLaps);
  double lapStart = 0.0;
  for (std::int32_t n = 1; n <= count; ++n) {
    const std::int32_t first = static_cast<std::int32_t>(std::ceil(lapStart / demo_run::kTimeInterval - 1e-9));
    EXPECT_LT(read.GetVectorValue(first, ch::Distance), 30.0) << "lap " << n;
    if (first > 0) {
      EXPECT_GT(read.GetVectorValue(first - 1, ch::Distance), 5000.0) << "lap " << n;
    }
    lapStart += times[static_cast<std::size_t>(n)];
  }
  EXPECT_EQ(read.GetVariableName(ch::Speed), "Speed");
  map.Done();
  read.Done2();
  run.Done2();
}
