// What the export writes of values that were not computed and of zeros: a no-value mark
// stays missing in every kind whatever the channel's multiplier and additive, a zero
// file's means and deviations count the computed values only, and the same data gives
// the same bytes whatever the sign its zeros carry.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dataanalysis/data_export.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;

namespace {

constexpr double kNoValue = -99.0;

// Ride, Camber and Ackerman over four positions: the third and fourth did not close
// (Camber not computed), Ackerman was never computed; ride holds zeros of the sign given.
tZepRealDataArray Positions(double zero, double otherZero) {
  tZepRealDataArray data;
  data.InitVector(2, 1000, 10, false);
  data.NameVariable(0, "Ride");
  data.NameVariable(1, "Camber");
  data.NameVariable(2, "Ackerman");
  const double ride[] = {zero, otherZero, -1e-9, 2.0};
  const double camber[] = {0.5, 1.25, kNoValue, kNoValue};
  for (int p = 0; p < 4; ++p) {
    const std::vector<double> v{ride[p], camber[p], kNoValue};
    data.StoreNextVector(v);
  }
  data.pZepPlotInfo->TimeInterval = 1.0;
  return data;
}

// An export of the positions with Camber × 2 + 1 (a mark so scaled would read -197).
tDataExport Export(int kind, const std::string& file, double zero = 0.0, double otherZero = -0.0) {
  tDataExport e;
  e.FileName = file;
  e.SaveKind = kind;
  e.HasListBox = kind == kExportTable;
  e.ExportData = Positions(zero, otherZero);
  e.Open();
  e.EditCell(2, 3, "2");
  e.EditCell(2, 4, "1");
  return e;
}

std::uint32_t WordAt(const std::string& bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (int b = 3; b >= 0; --b) word = (word << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(b)));
  return word;
}

// The values of the matrix `matrix` (0 the first) of a level-4 file of columns of `rows`.
std::vector<float> MatlabColumn(const std::string& bytes, std::size_t matrix, std::size_t rows) {
  std::size_t at = 0;
  for (std::size_t m = 0; m < matrix; ++m) at += 20 + WordAt(bytes, at + 16) + 4 * rows;
  at += 20 + WordAt(bytes, at + 16);
  std::vector<float> column(rows);
  for (std::size_t r = 0; r < rows; ++r) {
    const std::uint32_t word = WordAt(bytes, at + 4 * r);
    std::memcpy(&column[r], &word, 4);
  }
  return column;
}

}  // namespace

TEST(ExportNoValueTest, AValueNotComputedIsMissingInEveryKindWithOrWithoutTheFactors) {
  TempFolder folder;
  ScopedScriptedMessages messages;
  struct tTextKind {
    int kind;
    const char* file;
    std::vector<std::string> lines;
  };
  // Camber's computed values scaled; where it and Ackerman have none, NaN (in its column
  // where blanks separate); zeros without a sign.
  const tTextKind texts[] = {
      {kExportBlank, "run.bsv",
       {"         RIDE       CAMBER     ACKERMAN", "     0.00000      2.00000          NaN",
        "     0.00000      3.50000          NaN", "     0.00000          NaN          NaN",
        "     2.00000          NaN          NaN"}},
      {kExportComma, "run.csv",
       {"RIDE,CAMBER,ACKERMAN", "     0.00000,     2.00000,NaN", "     0.00000,     3.50000,NaN",
        "     0.00000,NaN,NaN", "     2.00000,NaN,NaN"}},
      {kExportTab, "run.txt",
       {"RIDE\tCAMBER\tACKERMAN", "     0.00000\t     2.00000\tNaN", "     0.00000\t     3.50000\tNaN",
        "     0.00000\tNaN\tNaN", "     2.00000\tNaN\tNaN"}},
  };
  for (const tTextKind& t : texts) {
    tDataExport e = Export(t.kind, folder.File(t.file));
    ASSERT_TRUE(e.WriteOutput()) << t.file;
    std::string expected;
    for (const std::string& line : t.lines) expected += line + "\r\n";
    EXPECT_EQ(ReadWholeFile(folder.File(t.file)), expected) << t.file;
  }

  tDataExport matlab = Export(kExportMatlab, folder.File("run.mat"));
  ASSERT_TRUE(matlab.WriteOutput());
  const std::string bytes = ReadWholeFile(folder.File("run.mat"));
  const std::vector<float> camber = MatlabColumn(bytes, 1, 4), ackerman = MatlabColumn(bytes, 2, 4);
  EXPECT_EQ(camber[0], 2.0f);
  EXPECT_EQ(camber[1], 3.5f);
  EXPECT_TRUE(std::isnan(camber[2]) && std::isnan(camber[3]));
  EXPECT_TRUE(std::ranges::all_of(ackerman, [](float f) { return std::isnan(f); }));

  // The table the window shows: the values as stored, N/A where there is none.
  tDataExport table = Export(kExportTable, "");
  ASSERT_TRUE(table.WriteOutput());
  EXPECT_THAT(table.TableLines, testing::ElementsAre("         RIDE       CAMBER     ACKERMAN",
                                                     "     0.00000      0.50000          N/A",
                                                     "     0.00000      1.25000          N/A",
                                                     "     0.00000          N/A          N/A",
                                                     "     2.00000          N/A          N/A"));

  // The zero file: the raw values' mean and population deviation over the computed
  // positions only; a channel without one has neither.
  tDataExport zero = Export(kExportZero, "");
  zero.TypeFileName(folder.File("run.zer"));
  ASSERT_TRUE(zero.WriteOutput());
  const std::string camberName = "Camber" + std::string(14, ' '), ackermanName = "Ackerman" + std::string(12, ' ');
  EXPECT_THAT(ReadWholeFile(folder.File("run.zer")),
              testing::EndsWith(camberName + "       0.875\r\n" + ackermanName + "         N/A\r\n"));
  ASSERT_EQ(zero.FileMemo.size(), 3u);
  EXPECT_EQ(zero.FileMemo[1], camberName + "       0.875       0.375");
  EXPECT_EQ(zero.FileMemo[2], ackermanName + "         N/A         N/A");
}

TEST(ExportNoValueTest, TheSameDataGivesTheSameBytesWhateverTheSignOfItsZeros) {
  TempFolder folder;
  ScopedScriptedMessages messages;
  for (int kind : {kExportBlank, kExportComma, kExportTab, kExportMatlab, kExportZero}) {
    std::string written[2];
    for (int signs = 0; signs < 2; ++signs) {
      const std::string file = folder.File("run" + std::to_string(kind) + "_" + std::to_string(signs) + ".out");
      tDataExport e = Export(kind, file, signs == 0 ? 0.0 : -0.0, signs == 0 ? -0.0 : 0.0);
      e.TypeFileName(file);
      ASSERT_TRUE(e.WriteOutput()) << kind;
      written[signs] = ReadWholeFile(file);
    }
    EXPECT_FALSE(written[0].empty()) << kind;
    EXPECT_EQ(written[0], written[1]) << kind;
  }
}
