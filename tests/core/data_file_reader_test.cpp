// Reading the binary data file: a file the writer made reads back to every value, name,
// statistic and lap time bit for bit (and writes again to the same bytes); a damaged
// file is refused with its name and reason and leaves the caller's array as it was.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "core/data_file.h"
#include "core/data_file_reader.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Three pages and a bit of five channels whose values need all their bits, with lap times.
tZepRealDataArray Logged() {
  tZepRealDataArray array;
  array.InitVector(4, 1000, 10, true);
  const char* names[] = {"Distance", "Speed", "RPM", "Brakes", "LongName"};
  for (int k = 0; k <= 4; ++k) array.NameVariable(k, names[k]);
  array.SetTimeInterval(0.05);
  array.SetDataNames("run.VMD", "Second name", "", "");
  std::vector<double> v(5);
  for (int p = 0; p < 650; ++p) {
    for (int k = 0; k <= 4; ++k) v[static_cast<std::size_t>(k)] = (p + 1) / 7.0 + k * 1e-13 - (k == 3 ? 99.0 : 0.0);
    array.StoreNextVector(v);
  }
  array.pLap_Times = std::make_shared<tLapTimeTable>();
  array.pCumulative_Times = std::make_shared<tLapTimeTable>();
  array.pLap_Times->fill(0.0);
  array.pCumulative_Times->fill(0.0);
  for (int k = 1; k <= 3; ++k) {
    (*array.pLap_Times)[static_cast<std::size_t>(k)] = 10.0 + k / 3.0;
    (*array.pCumulative_Times)[static_cast<std::size_t>(k)] = 10.0 * k + k / 3.0;
  }
  array.Number_Lap_Times = 3;
  array.Reference_Time = 0.125;
  return array;
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

std::string Written(const tRealDataArray& array, const std::string& name) {
  std::vector<std::string> memo;
  array.SaveVemofile(name, memo);
  return ReadWholeFile(name);
}

TEST(DataFileReader, AFileReadsBackBitForBitAndCompareFindsOnlyTheVersion) {
  ScopedScriptedMessages script;
  TempFolder folder;
  tZepRealDataArray array = Logged();
  const std::string bytes = Written(array, folder.File("run.VMD"));
  tZepRealDataArray read;
  ASSERT_TRUE(ReadVemofile(folder.File("run.VMD"), read));
  ASSERT_EQ(read.GetNumberPoints(), array.GetNumberPoints());
  ASSERT_EQ(read.GetVectorLength(), 4);
  for (std::int32_t p = 0; p <= array.GetNumberPoints(); ++p)
    for (std::int32_t k = 0; k <= 4; ++k)
      ASSERT_EQ(Bits(read.GetVectorValue(p, k)), Bits(array.GetVectorValue(p, k))) << p << " " << k;
  for (std::int32_t k = 0; k <= 4; ++k) {
    EXPECT_EQ(read.GetVariableName(k), array.GetVariableName(k));
    EXPECT_EQ(read.GetMinimumPoint(k), array.GetMinimumPoint(k));
    EXPECT_EQ(Bits(read.GetAverage(k)), Bits(array.GetAverage(k)));
    EXPECT_EQ(read.GetIncreasing(k), array.GetIncreasing(k)) << k;
  }
  tLapTimeTable times{};
  std::int32_t count = 0;
  read.GetLapTimes(times, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Bits(times[2]), Bits(10.0 + 2 / 3.0));
  std::int32_t lap = 0;
  EXPECT_EQ(Bits(read.FindLapAtTime(lap, 15.0)), Bits(array.FindLapAtTime(lap, 15.0)));
  EXPECT_EQ(read.GetTimeInterval(), 0.05);
  EXPECT_EQ(read.GetReferenceTime(), 0.125);
  EXPECT_EQ(read.DataName2, "Second name");

  // Written again, the same bytes; compared with its file, only the comparison's own version differs.
  EXPECT_TRUE(Written(read, folder.File("again.VMD")) == bytes);
  std::vector<std::string> memo;
  read.CompareFile(folder.File("run.VMD"), memo);
  EXPECT_EQ(memo.back(), "Number of disagreements is 1");
  EXPECT_THAT(memo, ::testing::Contains("Disagree VersionNumber  ** 2 4"));
  EXPECT_TRUE(script->Messages().empty());
  // The points were copied: the read array's pages are its own.
  read.StoreVectorValue(3, 1, 42.0);
  EXPECT_NE(array.GetVectorValue(3, 1), 42.0);
}

// A lap record holds 127 laps: a run of 128 keeps its first 127 in the file, which says
// so in its lap count, and the save says once which lap was left out.
TEST(DataFileReader, ARunOfMoreLapsThanTheFileHoldsKeepsTheFirstAndSaysWhatWasLeftOut) {
  ScopedScriptedMessages script;
  TempFolder folder;
  tZepRealDataArray array = Logged();
  array.pLap_Times->fill(0.0);
  array.pCumulative_Times->fill(0.0);
  for (std::size_t k = 1; k <= 128; ++k) {
    (*array.pLap_Times)[k] = 0.2 + k * 1e-5;  // every lap inside the logged run
    (*array.pCumulative_Times)[k] = k * 0.025;
  }
  array.Number_Lap_Times = 128;
  array.Reference_Time = 0.0;
  Written(array, folder.File("laps.VMD"));
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"The data file " + folder.File("laps.VMD") +
                                                         " holds 127 laps, the most its lap records take:\n"
                                                         "lap 128 is not saved."});
  tZepRealDataArray read;
  ASSERT_TRUE(ReadVemofile(folder.File("laps.VMD"), read));
  tLapTimeTable times{};
  std::int32_t count = 0;
  read.GetLapTimes(times, count);
  EXPECT_EQ(count, 127);
  for (std::size_t k = 1; k <= 127; ++k) EXPECT_EQ(Bits(times[k]), Bits((*array.pLap_Times)[k])) << k;
  EXPECT_EQ(times[128], 0.0);
}

// The reader works the statistics out from the pages: they are the ones the array kept as
// the points arrived, also where element 0 starts or breaks off with missing values.
TEST(DataFileReader, TheStatisticsReadAreThoseTheArrayKeptForItsPoints) {
  ScopedScriptedMessages script;
  TempFolder folder;
  const std::vector<std::vector<double>> runs[] = {
      {{-99, 1}, {-99, 2}, {5, -99}, {7, 3}, {-99, 4}, {6, 1}},  // element 0 missing at first, then falling
      {{-99, 1}, {-99, 2}, {5, 3}, {7, 4}},                       // rising once it is counted
      {{1, 2}, {3, 2}, {-99, 2}, {2, 2}},                         // a fall across a missing value
      {{-99, -99}, {-99, -99}, {-99, 5}},                         // element 0 never counted
  };
  int n = 0;
  for (const auto& run : runs) {
    SCOPED_TRACE(++n);
    tZepRealDataArray array;
    array.InitVector(1, 8, 3, true);  // four points a page
    for (const auto& point : run) array.StoreNextVector(point);
    const std::string name = folder.File("run" + std::to_string(n) + ".VMD");
    Written(array, name);
    tZepRealDataArray read;
    ASSERT_TRUE(ReadVemofile(name, read));
    const tMinMaxInfo &kept = *array.pMinMaxInfo, &got = *read.pMinMaxInfo;
    EXPECT_EQ(got.pMinimumPoint, kept.pMinimumPoint);
    EXPECT_EQ(got.pMaximumPoint, kept.pMaximumPoint);
    EXPECT_EQ(got.pMinimumValue, kept.pMinimumValue);
    EXPECT_EQ(got.pMaximumValue, kept.pMaximumValue);
    EXPECT_EQ(got.pCountValidValues, kept.pCountValidValues);
    EXPECT_EQ(got.pSumValidValues, kept.pSumValidValues);
    EXPECT_EQ(got.pIncreasingPoint, kept.pIncreasingPoint);
    EXPECT_EQ(got.IncreasingValues, kept.IncreasingValues);
    EXPECT_EQ(got.IncreasingPoint, kept.IncreasingPoint);
    EXPECT_EQ(got.DecreasingValues, kept.DecreasingValues);
    // Where element 0 does not rise, its own point says so too.
    EXPECT_EQ(kept.IncreasingValues, kept.pIncreasingPoint[0] < 0);
  }
  EXPECT_TRUE(script->Messages().empty());
}

TEST(DataFileReader, ADamagedFileIsRefusedWithItsNameAndReasonAndChangesNothing) {
  TempFolder folder;
  const std::string good = Written(Logged(), folder.File("good.VMD"));
  const auto withInteger = [&](int entry, std::int32_t value) {
    std::string bytes = good;
    tDataRecord header;
    std::memcpy(header.Bytes(), bytes.data(), kDataRecordBytes);
    header.SetInteger(entry, value);
    std::memcpy(bytes.data(), header.Bytes(), kDataRecordBytes);
    return bytes;
  };
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } kCases[] = {
      {"empty", "", "ends inside its sizes"},
      {"cut in a page", good.substr(0, good.size() - 3000), "ends inside its data pages"},
      {"short last record", good.substr(0, good.size() - 10), "ends inside its data pages"},
      {"cut in the names", good.substr(0, 7 * kDataRecordBytes + 500), "ends inside"},
      {"points beyond the pages", withInteger(1, 5000), "lie beyond its 4 pages"},
      {"pages beyond the last page", withInteger(17, 40), "page count 40 lies beyond its 11 pages"},
      {"vector length", withInteger(4, 700), "vector length 700"},
      {"page size", withInteger(6, -1), "page size -1"},
      {"lap count", withInteger(21, 9999), "lap count 9999"},
      {"version", withInteger(18, 77), "version 77"},
  };
  for (const auto& c : kCases) {
    ScopedScriptedMessages script;
    const std::string name = folder.File(std::string(c.name) + ".VMD");
    WriteWholeFile(name, c.bytes);
    tZepRealDataArray kept = Logged();
    const std::int32_t points = kept.GetNumberPoints();
    EXPECT_FALSE(ReadVemofile(name, kept)) << c.name;
    EXPECT_EQ(kept.GetNumberPoints(), points) << c.name;
    ASSERT_EQ(script->Messages().size(), 1u) << c.name;
    EXPECT_THAT(script->Messages()[0], HasSubstr(name)) << c.name;
    EXPECT_THAT(script->Messages()[0], HasSubstr(c.reason)) << c.name;
  }
  ScopedScriptedMessages script;
  tZepRealDataArray none;
  EXPECT_FALSE(ReadVemofile(folder.File("missing.VMD"), none));
  EXPECT_THAT(script->Messages(), ElementsAre(HasSubstr("missing.VMD")));
}

}  // namespace
