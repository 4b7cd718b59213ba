#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/checked_text_reader.h"
#include "core/text_file.h"
#include "platform/scripted_messages.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

// Far beyond the files of these tests.
constexpr tReadBound kTestBound{1 << 20, 1000, "test file"};

// Eof is asked before each read, because a read past the end also returns 0 and would add an empty
// line. The checks are EXPECTs since gtest's ASSERT cannot be used in a function that returns a
// value.
std::vector<std::string> ReadAllLines(const std::string& name) {
  tTextFile file;
  EXPECT_EQ(file.Assign(name), 0);
  EXPECT_EQ(file.Reset(kTestBound), 0);
  std::vector<std::string> lines;
  std::string line;
  while (!file.Eof()) {
    EXPECT_EQ(file.ReadLine(line), 0);
    lines.push_back(line);
  }
  EXPECT_EQ(file.Close(), 0);
  return lines;
}

}  // namespace

TEST(TextFile, WritesCrLfAndReadsEveryLineEnd) {
  TempFolder folder;
  const std::string name = folder.File("a.txt");
  tTextFile file;
  ASSERT_EQ(file.Assign(name), 0);
  ASSERT_EQ(file.Rewrite(), 0);
  EXPECT_EQ(file.WriteLine("VEMO_GEM_FILE_06 Test car"), 0);
  EXPECT_EQ(file.WriteLine(""), 0);
  EXPECT_EQ(file.Write("tail"), 0);
  EXPECT_EQ(file.Close(), 0);
  // The bytes are compared first, so that a mistake shared by writer and reader cannot hide.
  // "tail" was sent by Write and therefore has no line end.
  EXPECT_EQ(ReadWholeFile(name), "VEMO_GEM_FILE_06 Test car\r\n\r\ntail");
  EXPECT_EQ(ReadAllLines(name), (std::vector<std::string>{"VEMO_GEM_FILE_06 Test car", "", "tail"}));

  WriteWholeFile(name, "unix\nwindows\r\n\r\nlast\n");
  // The line end after "last" closes that line and does not start an empty fifth one, while the
  // doubled CR LF does give an empty line.
  EXPECT_EQ(ReadAllLines(name), (std::vector<std::string>{"unix", "windows", "", "last"}));
}

TEST(TextFile, ReadingPastTheEndGivesEmptyLines) {
  TempFolder folder;
  WriteWholeFile(folder.File("one"), "only\r\n");
  tTextFile file;
  file.Assign(folder.File("one"));
  ASSERT_EQ(file.Reset(kTestBound), 0);
  std::string line;
  EXPECT_EQ(file.ReadLine(line), 0);
  // True as soon as the last line has been taken, without a failed read first.
  EXPECT_TRUE(file.Eof());
  EXPECT_EQ(file.ReadLine(line), 0);
  EXPECT_EQ(line, "");
}

TEST(TextFile, StepsGiveTheResultCodesOfTheErrorTable) {
  TempFolder folder;
  WriteWholeFile(folder.File("present"), "x\n");
  std::filesystem::create_directory(folder.Path() / "sub");
  const auto reset = [](tTextFile& file) { return file.Reset(kTestBound); };
  const auto rewrite = [](tTextFile& file) { return file.Rewrite(); };
  struct Case {
    const char* what;
    std::string name;
    // The lambdas above capture nothing and so convert to this plain function pointer; kTestBound
    // needs no capture because it is a namespace constant.
    int (*step)(tTextFile&);
    int code;
  };
  const Case cases[] = {
      {"missing file", folder.File("missing"), reset, 2},
      {"missing folder", folder.File("nowhere/file"), reset, 3},
      {"file used as a folder", folder.File("present/file"), reset, 3},
      {"folder read as a file", folder.File("sub"), reset, 5},
      {"folder written as a file", folder.File("sub"), rewrite, 5},
      {"rewrite into a missing folder", folder.File("nowhere/file"), rewrite, 3},
      {"device", "/dev/null", reset, 5},
      {"unassigned", "", reset, 102},
      {"unassigned rewrite", "", rewrite, 102},
  };
  for (const auto& c : cases) {
    // A new object for each row, so no state is carried over from the failure before.
    tTextFile file;
    file.Assign(c.name);
    EXPECT_EQ(c.step(file), c.code) << c.what;
    EXPECT_FALSE(file.IsOpen()) << c.what;
  }
}

// A step refused for the wrong state has its own code: 103 when the file is not open, 105 for
// writing to a file opened by Reset, and 104 for reading from one opened by Rewrite.
TEST(TextFile, StepsOnAFileInTheWrongStateAreRefused) {
  TempFolder folder;
  WriteWholeFile(folder.File("present"), "x\n");
  tTextFile file;
  std::string line;
  EXPECT_EQ(file.Close(), 103);
  EXPECT_EQ(file.ReadLine(line), 103);
  EXPECT_EQ(file.WriteLine("x"), 103);
  file.Assign(folder.File("present"));
  ASSERT_EQ(file.Reset(kTestBound), 0);
  EXPECT_EQ(file.WriteLine("x"), 105);
  // Rewrite is called while the file is still open for reading; no Close is needed to change over.
  ASSERT_EQ(file.Rewrite(), 0);
  EXPECT_EQ(file.ReadLine(line), 104);
  EXPECT_EQ(file.WriteLine("y"), 0);
  EXPECT_EQ(file.Close(), 0);
  EXPECT_EQ(file.Close(), 103);
  EXPECT_EQ(ReadWholeFile(folder.File("present")), "y\r\n");
}

TEST(TextFile, AnUnfinishedRewriteLeavesTheOldFile) {
  TempFolder folder;
  const std::string name = folder.File("keep.gem");
  WriteWholeFile(name, "old contents\r\n");
  {
    tTextFile file;
    file.Assign(name);
    ASSERT_EQ(file.Rewrite(), 0);
    file.WriteLine("half of the new");
    EXPECT_EQ(ReadWholeFile(name), "old contents\r\n");  // nothing replaced before Close
  }  // never closed: the writer gave up
  EXPECT_EQ(ReadWholeFile(name), "old contents\r\n");
  // Counts the entries of the folder: a default directory_iterator is the end, so 1 means that
  // keep.gem is alone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);  // no temporary left
}

TEST(TextFile, FailedWriteKeepsTheOldFile) {
  TempFolder folder;
  const std::string name = folder.File("front.gem");
  WriteWholeFile(name, "old\r\n");
  int rewrite, close;
  {
    // Declared before the file, so it is destroyed after it: the limit still holds while the file
    // cleans up, and is gone before the checks below.
    testing_support::ScopedFileSizeLimit diskFull(1000);
    tTextFile file;
    file.Assign(name);
    rewrite = file.Rewrite();
    // 100 lines of 102 bytes make 10200, well over the 1000 allowed. The results are not looked at
    // here, since the failure must still be known at Close, which returns 101.
    for (int i = 0; i < 100; ++i) file.WriteLine(std::string(100, 'x'));
    close = file.Close();
  }
  EXPECT_EQ(rewrite, 0);
  EXPECT_EQ(close, 101);
  EXPECT_EQ(ReadWholeFile(name), "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(TextFile, SavingThroughALinkReplacesTheLinkedFile) {
  TempFolder folder;
  const std::string name = folder.File("link.gem");
  WriteWholeFile(folder.File("real.gem"), "old\r\n");
  std::filesystem::create_symlink(folder.File("real.gem"), name);
  tTextFile file;
  file.Assign(name);
  ASSERT_EQ(file.Rewrite(), 0);
  file.WriteLine("new");
  ASSERT_EQ(file.Close(), 0);
  // The link itself must survive. Putting the new file in the link's place would leave real.gem
  // with its old contents.
  EXPECT_TRUE(std::filesystem::is_symlink(name));
  EXPECT_EQ(ReadWholeFile(folder.File("real.gem")), "new\r\n");
}

TEST(TextFile, BackslashesInStoredNamesSeparateFolders) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "cars");
  WriteWholeFile(folder.File("cars/front.gem"), "line\n");
  tTextFile file;
  file.Assign(folder.Path().string() + "\\cars\\front.gem");
  EXPECT_EQ(file.Reset(kTestBound), 0);
  // The separators change and the drive letter stays.
  EXPECT_EQ(NativeFileName("C:\\cars\\front.gem"), "C:/cars/front.gem");
}

TEST(TextFile, BlocksRoundTrip) {
  TempFolder folder;
  const std::string name = folder.File("data.bin");
  const double values[3] = {1.5, -2.25, 1e300};
  tTextFile file;
  file.Assign(name);
  ASSERT_EQ(file.Rewrite(), 0);
  std::size_t done = 0;
  EXPECT_EQ(file.BlockWrite(values, sizeof values, done), 0);
  EXPECT_EQ(done, sizeof values);
  ASSERT_EQ(file.Close(), 0);
  double back[4] = {};
  ASSERT_EQ(file.Reset(kTestBound), 0);
  // Asks for 32 bytes where the file holds 24; the count in done tells the caller how much of the
  // buffer was filled.
  EXPECT_EQ(file.BlockRead(back, sizeof back, done), 0);
  EXPECT_EQ(done, sizeof values);  // short read at the end is no error
  EXPECT_EQ(back[2], 1e300);
  EXPECT_EQ(file.Close(), 0);
}

TEST(TextFile, AFileBeyondItsBoundIsRefusedInOneMessageNamingTheBound) {
  TempFolder folder;
  const std::string name = folder.File("big.gem");
  // At most 64 bytes and 3 lines; the text names the kind of file in the message.
  const tReadBound bound{64, 3, "geometry file"};
  struct Case {
    const char* what;
    std::string contents;
    std::size_t linesRead;  // before the refusal
    std::string refusal;
  };
  // The first contents are one byte over the limit and fail in Reset. The second has 8 bytes,
  // passes Reset, and fails on its fourth ReadLine after three good ones.
  const Case cases[] = {
      {"larger than the bound: refused before a line is read", std::string(65, 'x'), 0,
       "The file \"" + name + "\" is larger than 64 bytes, the most a geometry file holds.\nIt is not read."},
      {"more lines than the bound: refused at the line beyond", "a\nb\nc\nd\n", 3,
       "The file \"" + name + "\" has more than 3 lines, the most a geometry file holds.\nIt is not read."},
  };
  for (const Case& c : cases) {
    WriteWholeFile(name, c.contents);
    platform::ScopedScriptedMessages script;
    tTextFile file;
    file.Assign(name);
    int code = file.Reset(bound);
    std::size_t lines = 0;
    std::string line;
    while (code == 0 && !file.Eof() && (code = file.ReadLine(line)) == 0) ++lines;
    EXPECT_EQ(code, io_code::kRefused) << c.what;
    EXPECT_EQ(lines, c.linesRead) << c.what;
    // Eof turns true on a refusal, so a loop that tests Eof alone also comes to an end.
    EXPECT_TRUE(file.Eof()) << c.what;  // nothing more is read
    EXPECT_NE(file.ReadLine(line), 0) << c.what;
    // Still one message, although ReadLine was called once more after the refusal.
    EXPECT_EQ(script->Messages(), std::vector<std::string>{c.refusal}) << c.what;
  }
  EXPECT_EQ(BoundText(1 << 20), "1 MB");
  EXPECT_EQ(BoundText(256 << 10), "256 KB");
}

TEST(TextFile, TheCheckedReaderStopsAtTheBoundWithTheFileLayersMessageAlone) {
  TempFolder folder;
  const std::string name = folder.File("notes.arm");
  // About 5000 bytes in 5001 lines: far below the size limit, so the limit of 100 lines is the one
  // that stops the reader.
  WriteWholeFile(name, "VEMO_ARM_FILE_02 x\r\n" + std::string(5000, '\n'));
  platform::ScopedScriptedMessages script;
  std::vector<std::string> lines;
  {
    tCheckedTextReader reader(name, {1 << 20, 100, "jig A-arm file"}, "Reset");
    // The answer is false, yet the lines read up to the limit stay in the vector, 100 with the
    // heading line. A caller must go by the answer, not by what it received.
    EXPECT_FALSE(reader.RemainingLines("Note", lines));
    EXPECT_FALSE(reader.Close("Close"));
  }
  EXPECT_EQ(lines.size(), 100u);
  ASSERT_EQ(script->Messages().size(), 1u);  // no I/O error box beside it, none at the close
  EXPECT_NE(script->Messages()[0].find("has more than 100 lines, the most a jig A-arm file holds"), std::string::npos);
}

TEST(TextFile, AByteOrderMarkBeforeTheFirstLineIsNoPartOfIt) {
  TempFolder folder;
  const std::string name = folder.File("marked.gem");
  // The mark is dropped at the start of the file alone; the same three bytes before "second" are
  // contents and stay.
  WriteWholeFile(name, "\xEF\xBB\xBFVEMO_GEM_FILE_06 Car\r\n\xEF\xBB\xBFsecond\r\n");
  EXPECT_EQ(ReadAllLines(name), (std::vector<std::string>{"VEMO_GEM_FILE_06 Car", "\xEF\xBB\xBFsecond"}));
}

TEST(TextFile, ANameWithAControlCharacterOpensNothing) {
  TempFolder folder;
  WriteWholeFile(folder.File("a.gem"), "the file before the NUL\r\n");
  // System calls take a name as ending at its first NUL, so this one would open a.gem, which
  // exists. The one-character string is needed because a literal would be cut at the NUL as well.
  const std::string withNul = folder.File("a.gem") + std::string(1, '\0') + ".map";
  for (const std::string& name : {withNul, folder.File("a\nb.gem")}) {
    platform::ScopedScriptedMessages script;
    tTextFile file;
    EXPECT_EQ(file.Assign(name), io_code::kRefused);
    // A refused name leaves the file unassigned, so the later steps fail with that code and raise
    // no second message.
    EXPECT_EQ(file.Reset(kTestBound), io_code::kFileNotAssigned);
    EXPECT_EQ(file.Rewrite(), io_code::kFileNotAssigned);
    ASSERT_EQ(script->Messages().size(), 1u);
    EXPECT_NE(script->Messages()[0].find("holds a control character"), std::string::npos);
  }
  EXPECT_EQ(ReadWholeFile(folder.File("a.gem")), "the file before the NUL\r\n");
  // Rewrite must not have created a file under either name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}
