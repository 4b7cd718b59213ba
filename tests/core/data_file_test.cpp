/*
 * Saves small arrays as files of fixed-size records, checks the records at known positions, and
 * lets the array compare itself with what was written. The helpers chain together: MakeArray gives
 * predictable values, Save writes and reads back the bytes, and CompareBytes runs the comparison
 * on a string that a test may have cut or altered first. An untouched file still gives one
 * disagreement, since the array's VersionNumber is 2 and the file's is 4, so 1 is the baseline
 * count here. The record indexes depend on the order of header, reals, texts, factors, optional
 * statistics, names, optional lap times and pages; a change in that layout shifts them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>

#include "core/data_file.h"
#include "fuzz/fuzz_data_file_seeds.h"
#include "platform/scripted_messages.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// vectorLast is the last index, so a point has vectorLast + 1 elements. Element k of point p holds
// p + 0.25 * k, which lets a test work out any expected value: point 120, element 1 is 120.25.
// Quarters are exact in binary, so the tests can compare with EXPECT_EQ and need no tolerance.
tZepRealDataArray MakeArray(int vectorLast, int pageSize, int maximumLink, int points, bool withMinMax = true) {
  tZepRealDataArray array;
  array.InitVector(vectorLast, pageSize, maximumLink, withMinMax);
  std::vector<double> v(static_cast<std::size_t>(vectorLast + 1));
  for (int p = 0; p < points; ++p) {
    for (int k = 0; k <= vectorLast; ++k) v[static_cast<std::size_t>(k)] = p + 0.25 * k;
    array.StoreNextVector(v);
  }
  return array;
}

// The file's records, each as integers and reals.
struct FileRecords {
  std::string bytes;
  // Integer division: a partial record at the end is not counted, so tests that care about the
  // exact length compare bytes.size() as well.
  std::size_t Count() const { return bytes.size() / kDataRecordBytes; }
  // index must be below Count(). The bytes are copied into a record of its own because a string's
  // buffer need not be aligned for reals.
  tDataRecord Record(std::size_t index) const {
    tDataRecord record;
    std::memcpy(record.Bytes(), bytes.data() + index * kDataRecordBytes, kDataRecordBytes);
    return record;
  }
};

// Drops the writer's listing; tests that check the listing call SaveVemofile themselves.
FileRecords Save(const tRealDataArray& array, const std::string& name) {
  std::vector<std::string> memo;
  array.SaveVemofile(name, memo);
  return {ReadWholeFile(name)};
}

std::string Last(const std::vector<std::string>& memo) { return memo.empty() ? "" : memo.back(); }

// Keeps only lines that begin with one of the two prefixes. A differing text takes two lines,
// "Disagree" and "with", so there can be more lines here than disagreements counted: the lap time
// test finds 7 lines for 5 disagreements.
std::vector<std::string> Disagreements(const std::vector<std::string>& memo) {
  std::vector<std::string> found;
  for (const auto& line : memo)
    if (line.rfind("Disagree ", 0) == 0 || line.rfind("    with ", 0) == 0) found.push_back(line);
  return found;
}

// Returns the count that CompareFile puts in its last memo line, but needs no file, so damaged
// contents can be passed directly.
int CompareBytes(const tZepRealDataArray& array, const std::string& bytes, std::vector<std::string>& memo) {
  tDataRecordBytes source({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  // The name given to Init comes back in the text of a read error, where the damaged file tests
  // expect it.
  tIOresultHandler io;
  io.Init("data in memory");
  const int disagreements = CompareDataRecords(array, source, io, memo);
  io.Done();
  return disagreements;
}

}  // namespace

TEST(DataFile, ResultArrayWithTwoPagesIsOneHundredFortyThreeRecords) {
  TempFolder folder;
  ScopedScriptedMessages script;
  // 80 elements at 8000 reals a page make 100 points a page, so 150 points need 2 pages. Each page
  // is 62 whole records and one padded record. With 14 records up to the statistics and 3 for 80
  // names at 32 a record, that is 17 + 2 * 63 = 143.
  tZepRealDataArray array = MakeArray(79, 8000, 20, 150);
  const FileRecords file = Save(array, folder.File("results.dat"));
  ASSERT_EQ(file.bytes.size(), 143 * kDataRecordBytes);
  // 80 elements exceed the 64 of the message, yet it only informs: the size above shows that the
  // whole file was written.
  EXPECT_THAT(script->Messages(), ElementsAre(HasSubstr("SaveVemofile only good for 64 channels.")));

  const tDataRecord header = file.Record(0);
  // Entry 1 is the last point's index, 149 for 150 points, and entry 17 the number of pages, which
  // the damaged file cases overwrite.
  const std::int32_t expected[] = {0, 149, 2099, 0, 79, 100, 8000, 20, 1, 1, 0, 1, 1, 1, 0, 0, 0, 2, 4, 0, 100, 0, 8, 9};
  for (int i = 0; i < 24; ++i) EXPECT_EQ(header.Integer(i), expected[i]) << "entry " << i;
  // Little-endian whatever the machine: NumberPoints 149 is 95 00 00 00.
  EXPECT_EQ(static_cast<unsigned char>(file.bytes[4]), 149u);
  EXPECT_EQ(file.bytes[7], 0);
  EXPECT_EQ(file.Record(1).Real(2), 1.0);  // the time interval
  EXPECT_EQ(file.Record(4).Real(79), 1.0);  // the last multiplier
  EXPECT_EQ(file.Record(6).Real(3), 0.75);  // the minimum of element 3
  EXPECT_EQ(file.Record(7).Integer(3), 0);  // at point 0
  EXPECT_EQ(file.Record(10).Real(5), -99.0);  // the missing value
  EXPECT_EQ(file.Record(13).Integer(2), 150);  // the count of element 2
  // Names: "Var 0" in entries 0 to 7 of the first name record, element 33 in the second.
  EXPECT_EQ(file.Record(14).Integer(0), 'V');
  EXPECT_EQ(file.Record(14).Integer(4), '0');
  EXPECT_EQ(file.Record(14).Integer(5), 0);
  // A name takes 8 integers, one per character, so 32 names fill a record. The second name record
  // starts with element 32; entry 8 + 4 is the fifth character of "Var 33".
  EXPECT_EQ(file.Record(15).Integer(8 + 4), '3');
  // Page 0: 62 records of 128 reals, then 64 reals and 64 times -999.
  const tDataRecord firstOfPage = file.Record(17);
  // Reals lie point after point: 1 * 80 + 1 = 81.
  EXPECT_EQ(firstOfPage.Real(81), 1.25);  // point 1, element 1
  const tDataRecord extra = file.Record(17 + 62);
  // The whole records hold 62 * 128 = 7936 reals, so entry 63 here is real 7999, the last of the
  // page.
  EXPECT_EQ(extra.Real(63), 99 + 0.25 * 79);  // the last real of point 99
  EXPECT_EQ(extra.Real(64), -999.0);
  EXPECT_EQ(extra.Real(127), -999.0);
}

TEST(DataFile, ComparingTheFileJustWrittenFindsOnlyTheVersion) {
  TempFolder folder;
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(79, 8000, 20, 150);
  array.SetDataNames("front.gem", "Front run", "logger", "today");
  array.NameVariable(1, "Camber");
  const std::string name = folder.File("results.dat");
  Save(array, name);
  std::vector<std::string> memo;
  array.CompareFile(name, memo);
  // The array's value stands first and the file's second.
  EXPECT_THAT(Disagreements(memo), ElementsAre("Disagree VersionNumber  ** 2 4"));
  EXPECT_EQ(Last(memo), "Number of disagreements is 1");
  EXPECT_EQ(memo[0], "OOP_Data  CompareFiles:  Compare current file with " + name);
  EXPECT_EQ(memo[1], "DataName1    front.gem");
  EXPECT_THAT(memo, Contains("READ  IntegerArray  ResultX=1"));
  EXPECT_THAT(memo, Contains("READ  pDataArray^[1]  ResultX=62 x 1024"));
  EXPECT_THAT(memo, Contains("READ  pDataArray-ex   ResultX=1"));
}

TEST(DataFile, ThirtyTwoElementsRepeatTheirNameRecord) {
  TempFolder folder;
  ScopedScriptedMessages script;
  // 32 names fill one name record exactly, and a second one is still written. The page behaves
  // alike: 4096 reals are exactly 32 records, and the extra record follows all the same.
  tZepRealDataArray array = MakeArray(31, 4096, 2, 3);
  const FileRecords file = Save(array, folder.File("names.dat"));
  // Header, reals, two texts, two factors, eight statistics, then two name records.
  ASSERT_EQ(file.Count(), 14u + 2u + 32u + 1u);
  EXPECT_EQ(file.bytes.substr(14 * kDataRecordBytes, kDataRecordBytes),
            file.bytes.substr(15 * kDataRecordBytes, kDataRecordBytes));
  std::vector<std::string> memo;
  array.CompareFile(folder.File("names.dat"), memo);
  // The reader has to expect the repeated record too; if it skipped one record fewer or more, the
  // page data would be read from the wrong place and disagree.
  EXPECT_EQ(Last(memo), "Number of disagreements is 1");
}

TEST(DataFile, SevenElementsFillTheLastRecordOfAPageWithPadding) {
  TempFolder folder;
  ScopedScriptedMessages script;
  // 8000 / 7 gives 1142 whole points a page, so 1200 points need 2 pages and 6 reals of each page
  // stay unused.
  tZepRealDataArray array = MakeArray(6, 8000, 3, 1200, false);
  ASSERT_EQ(array.PointsPerPage, 1142);
  const FileRecords file = Save(array, folder.File("seven.dat"));
  // Without statistics the name record follows the factors directly.
  ASSERT_EQ(file.Count(), 7u + 2u * 63u);
  const tDataRecord extra = file.Record(7 + 62);
  // 7994 - 62 * 128 = 58 reals are left for this record, in entries 0 to 57.
  EXPECT_EQ(extra.Real(57), 1141 + 0.25 * 6);  // 7994 reals: the last of point 1141
  EXPECT_EQ(extra.Real(58), -999.0);
  std::vector<std::string> memo;
  array.CompareFile(folder.File("seven.dat"), memo);
  EXPECT_THAT(Disagreements(memo), ElementsAre("Disagree VersionNumber  ** 2 4"));
}

TEST(DataFile, ComparisonListsEachKindOfDifference) {
  TempFolder folder;
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(2, 300, 3, 150);
  array.pLap_Times = std::make_shared<tLapTimeTable>();
  array.pCumulative_Times = std::make_shared<tLapTimeTable>();
  (*array.pLap_Times)[1] = 60.5;
  (*array.pCumulative_Times)[1] = 60.5;
  // The tables are filled from index 1, and entry 0 of the record is not the first lap.
  array.Number_Lap_Times = 1;
  const std::string name = folder.File("laps.dat");
  const FileRecords file = Save(array, name);
  EXPECT_EQ(file.Record(15).Real(1), 60.5);  // 14 records, one name record, then the laps

  array.SetDataNames("other", "", "", "");
  array.NameVariable(2, "Speed");
  // With 100 points a page, point 120 is point 20 of page 1, so its element 1 is real 20 * 3 + 1 =
  // 61, the index in the expected line.
  array.StoreVectorValue(120, 1, 5.0);
  (*array.pCumulative_Times)[1] = 61.0;
  std::vector<std::string> memo;
  array.CompareFile(name, memo);
  EXPECT_THAT(Disagreements(memo),
              ElementsAre("Disagree VersionNumber  ** 2 4", "Disagree DataName1 other", "    with DataName1 ",
                          "Disagree pVarName[ 2 ] Speed", "    with pVarName[ 2 ] Var 2",
                          "Disagree pCumulative_Times^[1] 61 60.5", "Disagree pDataArray^[1]^[61] 5 120.25"));
  EXPECT_EQ(Last(memo), "Number of disagreements is 5");
}

TEST(DataFile, ComparisonListsTheFirstHundredRealDifferencesButCountsThemAll) {
  TempFolder folder;
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(0, 1000, 1, 300, false);
  const std::string name = folder.File("many.dat");
  Save(array, name);
  array.RescaleVariable(0, 1.0, 1.0);  // every point and the adder differ
  std::vector<std::string> memo;
  array.CompareFile(name, memo);
  EXPECT_EQ(Disagreements(memo).size(), 100u);
  // 300 reals, the adder and the version: counting goes on after the listing has stopped at 100
  // lines.
  EXPECT_EQ(Last(memo), "Number of disagreements is 302");
}

TEST(DataFile, MissingFileIsReportedAndNothingCompared) {
  TempFolder folder;
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(2, 300, 3, 10);
  std::vector<std::string> memo;
  const std::string name = folder.File("absent.dat");
  array.CompareFile(name, memo);
  EXPECT_THAT(script->Messages(), Contains("OOP_Data ERROR - could not find \"" + name + "\""));
  // The heading and the closing lines appear even when nothing was read, so a count of 0 alone
  // does not mean that the contents agree; the message tells the two cases apart.
  EXPECT_THAT(memo, ElementsAre(HasSubstr("Compare current file with"), "DataName1    ", "DataName2    ",
                                "DataSource   ", "FileDateTime ", "", "Begin comparison:", "", "END of reading file",
                                "", "Number of disagreements is 0"));
}

TEST(DataFile, WriterStopsAtTheFirstFailedStepAndKeepsTheOldFile) {
  TempFolder folder;
  // 2000 points fill 20 pages, so the complete file would be 17 + 20 * 63 = 1277 records, far
  // beyond the limit set below.
  tZepRealDataArray array = MakeArray(79, 8000, 20, 2000);
  const std::string name = folder.File("full.dat");
  WriteWholeFile(name, "old contents");
  std::vector<std::string> memo;
  {
    // The target exists already, so the writer asks before replacing it; the scripted Yes lets it
    // go on to the failing write.
    ScopedScriptedMessages script({platform::Answer::Yes});  // overwrite
    testing_support::ScopedFileSizeLimit limit(200000);
    array.SaveVemofile(name, memo);
    EXPECT_THAT(script->Messages(), Contains(HasSubstr("I/O Error with page")));
    EXPECT_THAT(script->Messages(), Contains("OOP_Data  IO error in SaveFile  Finished"));
  }
  // Agreeing to overwrite must not cost the user the old file: it may be replaced only once the
  // new contents are complete.
  EXPECT_EQ(ReadWholeFile(name), "old contents");
  // Page 19 is the last one. The listing therefore shows what was to be written and is no proof
  // that it reached the disk.
  EXPECT_THAT(memo, Contains("Write page 19  nRecords=62"));  // the listing went on
}

TEST(DataFile, WriterRefusesAnInvalidNameAndAFolderThatIsNotThere) {
  TempFolder folder;
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(2, 300, 3, 10);
  std::vector<std::string> memo;
  array.SaveVemofile(folder.File("bad*name.dat"), memo);
  EXPECT_EQ(memo.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder.File("bad*name.dat")));

  array.SaveVemofile(folder.File("missing/data.dat"), memo);
  EXPECT_THAT(script->Messages(), Contains(HasSubstr("I/O Error 3  Path not found")));
  // The step handler does not repeat it when the file is finished.
  EXPECT_THAT(script->Messages(), Not(Contains(HasSubstr("IO error   3 in"))));
}

struct DamagedCase {
  const char* what;
  // As 0 means the whole file, the "empty" case keeps one byte instead.
  std::size_t keepBytes;  // of the good file; 0 keeps all
  int entry;              // integer entry of the header to overwrite, -1 none
  std::int32_t value;
  const char* failedStep;  // the step the read error names, "" when none
};

class DataFileDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DataFileDamaged, GivesAClearErrorAndLeavesTheArrayAsItWas) {
  const DamagedCase& c = GetParam();
  TempFolder folder;
  ScopedScriptedMessages script;
  // 10 elements and 50 points a page give 3 pages of 4 records after 15 leading records, 27 in
  // all. A cut at 20 records thus falls inside the second page, and a page count of 5 asks for
  // more than the file holds.
  tZepRealDataArray array = MakeArray(9, 500, 4, 120);
  std::string bytes = Save(array, folder.File("good.dat")).bytes;
  if (c.keepBytes > 0) bytes.resize(c.keepBytes);
  if (c.entry >= 0) {
    tDataRecord header;
    std::memcpy(header.Bytes(), bytes.data(), kDataRecordBytes);
    // Goes through SetInteger so that the entry gets the file's byte order on any machine.
    header.SetInteger(c.entry, c.value);
    std::memcpy(bytes.data(), header.Bytes(), kDataRecordBytes);
  }
  // The last stored value and an average stand for data and statistics: a comparison, even one
  // that fails halfway, must not write into the array.
  const std::vector<double> before{array.GetVectorValue(119, 9), array.GetAverage(3)};
  std::vector<std::string> memo;
  // The count is ignored, as it depends on how far the reading came.
  CompareBytes(array, bytes, memo);
  EXPECT_EQ(array.NumberPoints, 119);
  EXPECT_EQ((std::vector<double>{array.GetVectorValue(119, 9), array.GetAverage(3)}), before);
  if (*c.failedStep) {
    EXPECT_THAT(script->Messages(),
                Contains("I/O Error 100  Disk read error\ndata in memory\nOperation " + std::string(c.failedStep) +
                         "\nCurrentDir=" + std::filesystem::current_path().string()));
  } else {
    // A negative page count is no read error; this also shows that saving the good file said
    // nothing.
    EXPECT_THAT(script->Messages(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DataFileDamaged,
    ::testing::Values(DamagedCase{"empty", 1, -1, 0, "IntegerArray"},  // one byte: not a whole record
                      DamagedCase{"cut in the statistics", 8 * 1024 + 17, -1, 0, "ReadReal"},
                      DamagedCase{"cut in a page", 20 * 1024, -1, 0, "pDataArray"},
                      DamagedCase{"absurd page count", 0, 17, INT32_MAX, "pDataArray"},
                      DamagedCase{"negative page count", 0, 17, -5, ""},
                      DamagedCase{"more pages than the file holds", 0, 17, 5, "pDataArray"}),
    [](const auto& info) {
      std::string name = info.param.what;
      // GoogleTest accepts only letters, digits and underscores in these names, so "cut in a page"
      // becomes "cut_in_a_page". Two cases must not end up with the same name.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(DataFile, RandomBytesAreComparedWithoutHarm) {
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(9, 500, 4, 120);
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (std::size_t size : {0u, 100u, 1024u, 5000u, 40000u}) {
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    std::vector<std::string> memo;
    CompareBytes(array, bytes, memo);
    // Random counts and values must not make the listing grow without bound.
    EXPECT_LT(memo.size(), 400u);
  }
  EXPECT_EQ(array.NumberPoints, 119);
}

// The seeds of the fuzz target are the writer's own file of the fuzz array, whole, cut
// and with absurd counts; tools/write_fuzz_corpus writes them into the source tree.
TEST(DataFileFuzzCorpus, SeedsAreTheWritersFileOfTheFuzzArray) {
  TempFolder folder;
  ScopedScriptedMessages script;
  // The seeds are made afresh from the present writer, so a change in the file format shows up
  // below until the stored corpus is written again.
  const auto seeds = DataFileSeeds(folder.File("seed.dat"));
  const std::string full = seeds.at("full.bin");
  ASSERT_EQ(full.size(), 21 * kDataRecordBytes);
  const std::string corpus =
      (std::filesystem::path(ZARIRIZ_TEST_DATA).parent_path().parent_path() / "fuzz/corpus/fuzz_data_file/").string();
  // The contents are compared inside EXPECT_TRUE so that a failure prints the seed's name and not
  // its binary bytes.
  for (const auto& [name, bytes] : seeds)
    EXPECT_TRUE(ReadWholeFile(corpus + name) == bytes) << name << " is not the writer's seed (tools/write_fuzz_corpus)";
  // Built separately from the array behind the seeds; a single disagreement shows that the
  // function gives the same contents each time.
  const tZepRealDataArray array = MakeFuzzDataFileArray();
  std::vector<std::string> memo;
  EXPECT_EQ(CompareBytes(array, full, memo), 1);  // only the version
}
