// The data export: what each kind writes of a known array, read back as another program
// would read it, and what a refused, cancelled or announced-only export leaves behind.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "dataanalysis/data_export.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

// Channels Time, Speed and Marks over `points` points: Time 0.5 s a point, Speed 3.25 +
// the point, Marks the point's square.
tZepRealDataArray KnownArray(int points, double interval = 0.5) {
  // Three channels are numbered 0 to 2 here, while EditCell counts the grid's rows and columns
  // from 1. Speed is therefore channel 1 of the array and row 2 of the grid.
  tZepRealDataArray data;
  data.InitVector(2, 1000, 10, false);
  data.NameVariable(0, "Time");
  data.NameVariable(1, "Speed");
  data.NameVariable(2, "Marks");
  for (int p = 0; p < points; ++p) {
    // The Time values stay 0.5 apart whatever interval the caller passes. Point 3 holds 1.5, 6.25
    // and 9.
    const std::vector<double> v{p * 0.5, 3.25 + p, static_cast<double>(p * p)};
    data.StoreNextVector(v);
  }
  // The interval is what turns a typed time into a point number. A test passes 0 or less to get
  // data without a time base.
  data.pZepPlotInfo->TimeInterval = interval;
  // The folder carries a period and the name does not, so a proposed file name is right only if
  // the extension is looked for after the last separator.
  data.SetDataNames("/logs.2026/lap7", "Lap seven", "", "");
  return data;
}

// An export of kind `kind` to `file`, opened as the dialog opens.
tDataExport Opened(int kind, const std::string& file, int points = 5, double interval = 0.5) {
  tDataExport e;
  e.FileName = file;
  e.SaveKind = kind;
  e.HasListBox = kind == kExportTable;
  e.ExportData = KnownArray(points, interval);
  // Kind, name and data are in place before Open, which fills the grid and proposes an output
  // name. The tests then edit what it filled.
  e.Open();
  return e;
}

// Splits at line ends and commas and keeps the blanks that pad a number. An empty cell after a
// final comma is not reported, so the cell counts hold only for rows whose last value is written.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // The files end their lines with CR LF. Without this the last cell of a row would carry the CR
    // and fail to compare.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::istringstream cellsIn(line);
    std::string cell;
    while (std::getline(cellsIn, cell, ',')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

std::int32_t Int32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  // Goes from the highest byte down, so the bytes 0A 00 00 00 give 10 on a host of either byte
  // order. The unsigned cast keeps a byte above 7F from filling the higher bits with ones, and
  // at() throws if the file is too short.
  for (int b = 3; b >= 0; --b) v = (v << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(b)));
  return static_cast<std::int32_t>(v);
}

float FloatAt(const std::string& bytes, std::size_t at) {
  const std::uint32_t v = static_cast<std::uint32_t>(Int32At(bytes, at));
  float f = 0.0f;
  // Copies the bit pattern unchanged; a cast would convert the integer's value instead.
  std::memcpy(&f, &v, 4);
  return f;
}

}  // namespace

TEST(DataExportTest, ACommaFileReadsBackAsScaledValuesUnderItsHeaderNames) {
  TempFolder folder;
  ScopedScriptedMessages messages;
  tDataExport e = Opened(kExportComma, folder.File("lap.csv"));
  // Row 2 is Speed: column 2 holds the output name, column 3 the multiplier and column 4 the
  // additive. In the header the name turns to capitals, and its blank and ampersand to
  // underscores.
  ASSERT_TRUE(e.EditCell(2, 2, "lap time&x"));
  e.EditCell(2, 3, "2");
  e.EditCell(2, 4, "1");
  e.EditCell(3, 2, "  ");  // blank: left out
  ASSERT_TRUE(e.WriteOutput());
  EXPECT_TRUE(e.FileSaved);
  const auto rows = ReadCsv(ReadWholeFile(folder.File("lap.csv")));
  // One header line and five points. A stop here keeps the loop below from indexing rows that do
  // not exist.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"TIME", "LAP_TIME_X"}));
  for (int p = 0; p < 5; ++p) {
    ASSERT_EQ(rows[static_cast<std::size_t>(p + 1)].size(), 2u);
    EXPECT_DOUBLE_EQ(std::stod(rows[static_cast<std::size_t>(p + 1)][0]), p * 0.5);
    EXPECT_DOUBLE_EQ(std::stod(rows[static_cast<std::size_t>(p + 1)][1]), (3.25 + p) * 2 + 1);
  }
  // Point 0 is 3.25 * 2 + 1 = 7.5, written twelve characters wide with five decimals.
  EXPECT_EQ(rows[1][1], "     7.50000");
  EXPECT_FALSE(e.OutputPending);
}

TEST(DataExportTest, BlankAndTabFilesSeparateTheValuesUnderOneHeaderFieldAColumnWithNoneAtTheEnd) {
  struct tCase {
    // The kind, file name and second channel name go in; header and first are the two lines
    // expected at the top of the file. The name of the third channel is blanked in each case.
    int kind;
    const char* file;
    const char* second;  // the second channel's output name
    std::string header, first;
  };
  // Blanks: each name right-aligned over its column, one too long for it kept apart from
  // the name before; tabs: one tabulator between two names, as between two values.
  const tCase cases[] = {
      {kExportBlank, "lap.bsv", "Speed", std::string(11, ' ') + "AB" + std::string(8, ' ') + "SPEED",
       "     0.00000      3.25000"},
      {kExportTab, "lap.txt", "Speed", "AB\tSPEED", "     0.00000\t     3.25000"},
      {kExportBlank, "long.bsv", "Lateral speed", std::string(11, ' ') + "AB LATERAL_SPEED", "     0.00000      3.25000"},
  };
  // A blank-separated header field is 13 characters: 11 blanks and AB, then 8 blanks and SPEED.
  // LATERAL_SPEED fills all 13 by itself, so a separating blank has to be added before it.
  for (const tCase& c : cases) {
    TempFolder folder;
    ScopedScriptedMessages messages;
    tDataExport e = Opened(c.kind, folder.File(c.file), 2);
    e.EditCell(1, 2, "AB");
    e.EditCell(2, 2, c.second);
    e.EditCell(3, 2, "");
    ASSERT_TRUE(e.WriteOutput());
    const std::string text = ReadWholeFile(folder.File(c.file));
    // The inner find reaches the end of the first line and the outer one the end of the second.
    // The substring is both lines with their CR LF, so a separator left at the end of either would
    // show.
    EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n") + 2) + 2), c.header + "\r\n" + c.first + "\r\n")
        << c.file;
  }
}

TEST(DataExportTest, AMatlabFileHoldsAScaledSinglePrecisionColumnAChannel) {
  TempFolder folder;
  ScopedScriptedMessages messages;
  tDataExport e = Opened(kExportMatlab, folder.File("lap.mat"));
  e.EditCell(2, 2, "lap time&x");
  e.EditCell(2, 3, "2");
  e.EditCell(2, 4, "1");
  e.EditCell(3, 2, "SEGMENTMARKS");  // left out of this kind only
  ASSERT_TRUE(e.WriteOutput());
  const std::string bytes = ReadWholeFile(folder.File("lap.mat"));
  // Time (name "Time\0") then lap time&x, five rows each.
  const std::size_t second = 20 + 5 + 4 * 5;
  // Each matrix is a 20-byte header, the name with its closing zero, and four bytes a row. Time
  // takes 20 + 5 + 20 = 45 bytes and the second one 20 + 11 + 20 = 51, so the file is 96 bytes and
  // a third matrix would show.
  ASSERT_EQ(bytes.size(), second + 20 + 11 + 4 * 5);
  // The header is five 32-bit integers: the type, the rows, the columns, the imaginary flag and
  // the name length including the zero.
  EXPECT_EQ(Int32At(bytes, 0), 10);
  EXPECT_EQ(Int32At(bytes, 4), 5);
  EXPECT_EQ(Int32At(bytes, 8), 1);
  EXPECT_EQ(Int32At(bytes, 12), 0);
  EXPECT_EQ(Int32At(bytes, 16), 5);
  // The length is given because a string built from the literal alone would stop at the zero and
  // be four characters long.
  EXPECT_EQ(bytes.substr(20, 5), std::string("Time\0", 5));
  // The values start at 25, after header and name. The fourth is point 3, at 3 * 0.5 = 1.5 s.
  EXPECT_EQ(FloatAt(bytes, 25 + 4 * 3), 1.5f);
  EXPECT_EQ(Int32At(bytes, second), 10);
  EXPECT_EQ(Int32At(bytes, second + 4), 5);
  EXPECT_EQ(Int32At(bytes, second + 16), 11);
  EXPECT_EQ(bytes.substr(second + 20, 11), std::string("lap time&x\0", 11));
  // Here they start 20 + 11 = 31 bytes into the matrix. Point 0 gives 3.25 * 2 + 1 = 7.5 and point
  // 4 gives 7.25 * 2 + 1 = 15.5.
  EXPECT_EQ(FloatAt(bytes, second + 31), 7.5f);
  EXPECT_EQ(FloatAt(bytes, second + 31 + 4 * 4), 15.5f);
  EXPECT_EQ(messages->Messages().back(),
            "The size of the MATLAB file\n" + folder.File("lap.mat") + "\nis " + std::to_string(bytes.size()) + " bytes.");
}

TEST(DataExportTest, AZeroFileGivesThePopulationMeanOfEachChannelAndTheMemoItsDeviation) {
  TempFolder folder;
  ScopedScriptedMessages messages;
  tDataExport e = Opened(kExportZero, "", 4);
  // Proposed from the data file's name part, though its folder holds a period.
  EXPECT_EQ(e.OutputFileName, "/logs.2026/lap7.zer");
  // Replaces the proposed path, which lies outside the temporary folder, before anything is
  // written.
  e.TypeFileName(folder.File("lap.zer"));
  e.EditCell(1, 2, "");
  e.EditCell(2, 3, "10");  // the zero file takes the raw values
  ASSERT_TRUE(e.WriteOutput());
  // Speed 3.25 .. 6.25: mean 4.75, population deviation sqrt(1.25); Marks 0 1 4 9: mean 3.5.
  const std::string text = ReadWholeFile(folder.File("lap.zer"));
  // Names are padded to 20 characters, and the numbers that follow are twelve wide with three
  // decimals.
  const std::string speed = "Speed" + std::string(15, ' '), marks = "Marks" + std::string(15, ' ');
  EXPECT_EQ(text, speed + "       4.750\r\n" + marks + "       3.500\r\n");
  ASSERT_EQ(e.FileMemo.size(), 2u);
  EXPECT_EQ(e.FileMemo[0], speed + "       4.750       1.118");
  // Marks has the same figure twice by arithmetic: the squared distances from 3.5 sum to 49, a
  // quarter of that is 12.25, and its root is 3.5.
  EXPECT_EQ(e.FileMemo[1], marks + "       3.500       3.500");
}

TEST(DataExportTest, TheTimeRangePicksTheNearestPointsWithinTheData) {
  struct tCase {
    const char* label;
    double interval, start, finish;
    int first, last;  // -1 rows: none
  };
  // With an interval of 0.5, 1.25 s is point 2.5 and goes to 2, while 1.75 s is point 3.5 and goes
  // to 4. A start past the ten points stops at 10, one after the last, so the range 10 to 9 is
  // empty. With an interval of 0 or less the typed number is the point itself.
  const tCase cases[] = {
      {"halves to the even point", 0.5, 1.25, 1.75, 2, 4},
      {"finish past the data", 0.5, 0.0, 99.0, 0, 9},
      {"start past the data: no row", 0.5, 50.0, 60.0, 10, 9},
      {"negative times", 0.5, -3.0, -1.0, 0, 0},
      {"no time base: point numbers", 0.0, 3.0, 7.0, 3, 7},
      {"no time base, kept within the data", -1.0, -4.0, 1e12, 0, 9},
  };
  for (const tCase& c : cases) {
    TempFolder folder;
    ScopedScriptedMessages messages;
    tDataExport e = Opened(kExportComma, folder.File("range.csv"), 10, c.interval);
    e.TypeStartTime(std::to_string(c.start));
    e.TypeFinishTime(std::to_string(c.finish));
    ASSERT_TRUE(e.WriteOutput()) << c.label;
    const auto rows = ReadCsv(ReadWholeFile(folder.File("range.csv")));
    // A range gives its points and the header, so 2 to 4 makes four rows. An empty range still
    // writes the header.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.last >= c.first ? c.last - c.first + 2 : 1)) << c.label;
    if (c.last >= c.first) {
      // Speed is 3.25 plus the point number, so the first and last values tell which points were
      // taken.
      EXPECT_DOUBLE_EQ(std::stod(rows[1][1]), 3.25 + c.first) << c.label;
      EXPECT_DOUBLE_EQ(std::stod(rows.back()[1]), 3.25 + c.last) << c.label;
    }
  }
}

TEST(DataExportTest, NotesGoBesideTheExportUnderTheNameOfItsFilePart) {
  TempFolder folder;
  // The period sits in the folder and the file has none. Cutting at the last period of the whole
  // path would put the notes in a file named a.not.
  std::filesystem::create_directories(folder.Path() / "a.b");
  ScopedScriptedMessages messages{Answer::No};  // no extension offered
  const std::string base = (folder.Path() / "a.b" / "run").string();
  tDataExport e = Opened(kExportComma, base);
  e.NotesMemo = {"Wet track", "Soft tyres"};
  ASSERT_TRUE(e.WriteOutput());
  EXPECT_EQ(ReadWholeFile(base + ".not"), "Wet track\r\nSoft tyres\r\n");
  EXPECT_FALSE(ReadWholeFile(base).empty());
  EXPECT_EQ(NotesFileName("run.csv"), "run.not");
  // A backslash ends the folder part on any platform the test runs on.
  EXPECT_EQ(NotesFileName("C:\\a.b\\run"), "C:\\a.b\\run.not");
}

TEST(DataExportTest, ACancelledOrRefusedExportWritesNothingAndStaysPending) {
  TempFolder folder;
  const std::string bare = folder.File("lap");
  {
    ScopedScriptedMessages messages{Answer::Cancel};  // the extension question
    tDataExport e = Opened(kExportComma, bare);
    // The notes are there so that the empty folder checked below also proves that no notes file
    // was written.
    e.NotesMemo = {"a note"};
    EXPECT_FALSE(e.WriteOutput());
    EXPECT_FALSE(e.FileSaved);
    EXPECT_TRUE(e.OutputPending);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  const std::string old = folder.File("old.mat");
  // The file has an extension and exists, so the question reached is the one about overwriting.
  WriteWholeFile(old, "keep");
  {
    ScopedScriptedMessages messages{Answer::No};  // "Do you want to overwrite?"
    tDataExport e = Opened(kExportMatlab, old);
    EXPECT_FALSE(e.WriteOutput());
    EXPECT_TRUE(e.OutputPending);
  }
  EXPECT_EQ(ReadWholeFile(old), "keep");
}

TEST(DataExportTest, TheAnnouncedDaDispKindLeavesAnExistingFileAlone) {
  TempFolder folder;
  ScopedScriptedMessages messages;
  const std::string old = folder.File("lap.dad");
  WriteWholeFile(old, "keep");
  tDataExport e = Opened(kExportDaDisp, old);
  // The call reports success although nothing was saved; FileSaved is what tells the two apart.
  EXPECT_TRUE(e.WriteOutput());
  EXPECT_FALSE(e.FileSaved);
  EXPECT_TRUE(messages->Questions().empty());
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"SaveFile  proc  SaveDaDispFile  N.Y.I."});
  // One entry means that neither a notes file nor a temporary file was left beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(DataExportTest, ATableListsTheRawValuesOfTheSelectedChannels) {
  ScopedScriptedMessages messages;
  tDataExport e = Opened(kExportTable, "", 2);
  // The table ignores the multiplier: Speed stays 3.25 and 4.25 instead of becoming 325 and 425.
  e.EditCell(2, 3, "100");
  e.EditCell(3, 2, "");
  ASSERT_TRUE(e.WriteOutput());
  EXPECT_EQ(e.TableLines, (std::vector<std::string>{"         TIME        SPEED", "     0.00000      3.25000",
                                                    "     0.50000      4.25000"}));
  EXPECT_FALSE(e.FileSaved);
}

TEST(DataExportTest, ANameFileRenamesTheChannelsButNotTheExportFile) {
  TempFolder folder;
  ScopedScriptedMessages messages;
  const std::string names = folder.File("metric.nam");
  // The first line carries the description after the tag. Each further line is variable, output
  // name, multiplier and additive between bars. Speed stands before Time, unlike in the grid, so
  // rows have to be matched by name.
  WriteWholeFile(names, "VEMO_REP_FILE_02 Metric\r\nSpeed |Vkph|1.609|0\r\nTime |T|1|0\r\n");
  tDataExport e = Opened(kExportComma, folder.File("lap.csv"), 2);
  e.EditCell(3, 2, "Kept");  // not in the file: blanked by the read
  ASSERT_TRUE(e.OpenNameFile(names));
  EXPECT_EQ(e.OutputFileName, folder.File("lap.csv"));
  EXPECT_EQ(e.NameFileDescription, "Metric");
  EXPECT_EQ(e.Cells[1], (std::array<std::string, 4>{"Speed", "Vkph", "   1.609", "   0.000"}));
  EXPECT_EQ(e.Cells[2], (std::array<std::string, 4>{"Marks", "", "", ""}));
  ASSERT_TRUE(e.WriteOutput());
  const auto rows = ReadCsv(ReadWholeFile(folder.File("lap.csv")));
  EXPECT_EQ(rows[0], (std::vector<std::string>{"T", "VKPH"}));
  // Row 2 is point 1: 4.25 * 1.609 = 6.83825, which five decimals hold exactly, so the tight
  // tolerance is met.
  EXPECT_NEAR(std::stod(rows[2][1]), 4.25 * 1.609, 1e-9);
  e.Close();
  EXPECT_EQ(e.FileName, folder.File("lap.csv"));
}

TEST(DataExportTest, TheVariableNamesCannotBeEdited) {
  ScopedScriptedMessages messages;
  tDataExport e = Opened(kExportComma, "lap.csv");
  // Column 1 holds the variable names, by which a name file finds its rows. The edit is refused
  // with a message and the cell keeps its text.
  EXPECT_FALSE(e.EditCell(1, 1, "Other"));
  EXPECT_EQ(e.Cells[0][0], "Time");
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Do not change the Variable names"});
}
