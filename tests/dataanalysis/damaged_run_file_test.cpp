// Copies of the demonstration run (samples/DemoRoadCourseRun.VMD) damaged where the reader
// takes the file's word: statistics records that disagree with the pages, and a time
// between points that places no lap. The statistics the run opens with are those of its
// pages; laps the time between points cannot place are dropped and said.

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "core/data_file.h"
#include "core/data_file_reader.h"
#include "dataanalysis/track_map.h"
#include "dataanalysis/zep_range.h"
#include "tests/dataanalysis/zep_fixture.h"

using ::testing::ElementsAre;
using analysis_fixture::tLoggedFile;
using zep_fixture::ZepTest;
namespace ch = map_channel;

namespace {

const std::string kRunFile = std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoRoadCourseRun.VMD";
// Where the heading keeps them: the times record, then after the names and the rescale
// factors the statistics (minima, their points, maxima, their points, ...).
constexpr std::size_t kTimesRecord = 1, kMinimumValues = 6, kMinimumPoints = 7, kMaximumValues = 8,
                      kMaximumPoints = 9, kSums = 11, kCounts = 13;
constexpr int kTimeInterval = 2;

struct tEntry {
  std::size_t record;
  int entry;
  double value;  // an integer entry takes it as an integer
  bool integer = false;
};

std::string Damaged(std::string bytes, std::initializer_list<tEntry> entries) {
  for (const tEntry& e : entries) {
    tDataRecord record;
    std::memcpy(record.Bytes(), bytes.data() + e.record * kDataRecordBytes, kDataRecordBytes);
    if (e.integer) record.SetInteger(e.entry, static_cast<std::int32_t>(e.value));
    else record.SetReal(e.entry, e.value);
    std::memcpy(bytes.data() + e.record * kDataRecordBytes, record.Bytes(), kDataRecordBytes);
  }
  return bytes;
}

class DamagedRunFileTest : public ZepTest {
protected:
  std::string Copy(const std::string& name, const std::string& bytes) {
    const std::string path = folder.File(name);
    testing_support::WriteWholeFile(path, bytes);
    return path;
  }
  const std::string sample = testing_support::ReadWholeFile(kRunFile);
};

TEST_F(DamagedRunFileTest, StatisticsThatDisagreeWithThePagesAreWorkedOutFromThePages) {
  const double inf = std::numeric_limits<double>::infinity();
  const double largest = std::numeric_limits<std::int32_t>::max(), least = std::numeric_limits<std::int32_t>::min();
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"speed 1e300", Damaged(sample, {{kMinimumValues, ch::Speed, -1e300}, {kMaximumValues, ch::Speed, 1e300}})},
      {"speed inf", Damaged(sample, {{kMinimumValues, ch::Speed, -inf}, {kMaximumValues, ch::Speed, inf}})},
      {"points not stored",
       Damaged(sample, {{kMinimumPoints, ch::Distance, largest, true}, {kMaximumPoints, ch::Distance, least, true},
                        {kMinimumPoints, ch::Speed, -1, true}, {kMaximumPoints, ch::Speed, 1e6, true}})},
      {"sums and counts", Damaged(sample, {{kSums, ch::Speed, 1e308}, {kCounts, ch::Speed, 0, true}})},
  };
  tLoggedFile clean({"x"}, {});
  ASSERT_TRUE(ReadVemofile(kRunFile, clean.data));
  Start({&clean});
  AnalysisState.Range.XaxisVar = 0;
  SetRangeForAllFiles();  // the whole run against its distance, which falls back at each lap
  const std::vector<std::string> asked = messages->Questions();
  ASSERT_FALSE(asked.empty());
  const std::int32_t last = clean.data.GetNumberPoints();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tLoggedFile run({"x"}, {});
    messages->log.clear();
    ASSERT_TRUE(ReadVemofile(Copy(std::string(c.name) + ".VMD", c.bytes), run.data));
    EXPECT_TRUE(messages->log.empty());
    tZepRealDataArray& data = run.data;
    std::vector<double> minima(static_cast<std::size_t>(data.GetVectorLength() + 1)), maxima(minima);
    data.GetMinimumValues(minima);
    data.GetMaximumValues(maxima);
    for (std::int32_t k = 0; k <= data.GetVectorLength(); ++k) {
      // Each extreme is the value stored at its point, and no point holds a value beyond it.
      const std::int32_t low = data.GetMinimumPoint(k), high = data.GetMaximumPoint(k);
      ASSERT_TRUE(low >= 0 && low <= last && high >= 0 && high <= last) << k;
      EXPECT_EQ(minima[static_cast<std::size_t>(k)], data.GetVectorValue(low, k)) << k;
      EXPECT_EQ(maxima[static_cast<std::size_t>(k)], data.GetVectorValue(high, k)) << k;
      double sum = 0.0;
      for (std::int32_t p = 0; p <= last; ++p) {
        const double v = data.GetVectorValue(p, k);
        sum += v;
        ASSERT_GE(v, data.GetVectorValue(low, k)) << k << " " << p;
        ASSERT_LE(v, data.GetVectorValue(high, k)) << k << " " << p;
      }
      EXPECT_DOUBLE_EQ(data.GetAverage(k), sum / (last + 1)) << k;
      EXPECT_EQ(low, clean.data.GetMinimumPoint(k)) << k;
      EXPECT_EQ(high, clean.data.GetMaximumPoint(k)) << k;
    }
    // The window offers the run's own range of distance, as for the sound file.
    Start({&run});
    messages->log.clear();
    AnalysisState.Range.XaxisVar = 0;
    SetRangeForAllFiles();
    EXPECT_EQ(messages->Questions(), asked);
  }
}

// The sample's points lie 0.1 s apart, its laps last 63 to 80 s.
TEST_F(DamagedRunFileTest, LapsThatTheTimeBetweenPointsCannotPlaceAreDroppedAndSaid) {
  const struct {
    double interval;
    std::int32_t kept;
    std::string said;  // after "opens without "
  } cases[] = {
      {100.0, 0, "its laps: its time between points (100 s) places no lap."},
      {1e300, 0, "its laps: its time between points (1e+300 s) places no lap."},
      {0.0, 0, "its laps: its time between points (0 s) places no lap."},
      {std::nan(""), 0, "its laps: its time between points (nan s) places no lap."},
      {70.0, 1, "laps 2 to 6: its time between points (70 s) is longer than lap 2 (63.45 s)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    const std::string name = Copy("interval.VMD", Damaged(sample, {{kTimesRecord, kTimeInterval, c.interval}}));
    tLoggedFile run({"x"}, {});
    messages->log.clear();
    ASSERT_TRUE(ReadVemofile(name, run.data));
    EXPECT_THAT(messages->Messages(), ElementsAre("The data file \"" + name + "\" opens without " + c.said));
    tLapTimeTable times{};
    std::int32_t count = -1;
    run.data.GetLapTimes(times, count);
    EXPECT_EQ(count, c.kept);
  }
  // The sound sample keeps its six laps without a word.
  tLoggedFile run({"x"}, {});
  messages->log.clear();
  ASSERT_TRUE(ReadVemofile(kRunFile, run.data));
  EXPECT_TRUE(messages->log.empty());
  tLapTimeTable times{};
  std::int32_t count = -1;
  run.data.GetLapTimes(times, count);
  EXPECT_EQ(count, 6);
}

}  // namespace
