#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/text_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

std::vector<std::string> ReadAllLines(const std::string& name) {
  tTextFile file;
  EXPECT_EQ(file.Assign(name), 0);
  EXPECT_EQ(file.Reset(), 0);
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
  EXPECT_EQ(ReadWholeFile(name), "VEMO_GEM_FILE_06 Test car\r\n\r\ntail");
  EXPECT_EQ(ReadAllLines(name), (std::vector<std::string>{"VEMO_GEM_FILE_06 Test car", "", "tail"}));

  WriteWholeFile(name, "unix\nwindows\r\n\r\nlast\n");
  EXPECT_EQ(ReadAllLines(name), (std::vector<std::string>{"unix", "windows", "", "last"}));
}

TEST(TextFile, ReadingPastTheEndGivesEmptyLines) {
  TempFolder folder;
  WriteWholeFile(folder.File("one"), "only\r\n");
  tTextFile file;
  file.Assign(folder.File("one"));
  ASSERT_EQ(file.Reset(), 0);
  std::string line;
  EXPECT_EQ(file.ReadLine(line), 0);
  EXPECT_TRUE(file.Eof());
  EXPECT_EQ(file.ReadLine(line), 0);
  EXPECT_EQ(line, "");
}

TEST(TextFile, StepsGiveTheResultCodesOfTheErrorTable) {
  TempFolder folder;
  WriteWholeFile(folder.File("present"), "x\n");
  std::filesystem::create_directory(folder.Path() / "sub");
  struct Case {
    const char* what;
    std::string name;
    int (tTextFile::*step)();
    int code;
  };
  const Case cases[] = {
      {"missing file", folder.File("missing"), &tTextFile::Reset, 2},
      {"missing folder", folder.File("nowhere/file"), &tTextFile::Reset, 3},
      {"file used as a folder", folder.File("present/file"), &tTextFile::Reset, 3},
      {"folder read as a file", folder.File("sub"), &tTextFile::Reset, 5},
      {"folder written as a file", folder.File("sub"), &tTextFile::Rewrite, 5},
      {"rewrite into a missing folder", folder.File("nowhere/file"), &tTextFile::Rewrite, 3},
      {"append to a missing file", folder.File("missing"), &tTextFile::Append, 2},
      {"device", "/dev/null", &tTextFile::Reset, 5},
      {"unassigned", "", &tTextFile::Reset, 102},
      {"unassigned rewrite", "", &tTextFile::Rewrite, 102},
  };
  for (const auto& c : cases) {
    tTextFile file;
    file.Assign(c.name);
    EXPECT_EQ((file.*c.step)(), c.code) << c.what;
    EXPECT_FALSE(file.IsOpen()) << c.what;
  }
}

TEST(TextFile, StepsOnAFileInTheWrongStateAreRefused) {
  TempFolder folder;
  WriteWholeFile(folder.File("present"), "x\n");
  tTextFile file;
  std::string line;
  EXPECT_EQ(file.Close(), 103);
  EXPECT_EQ(file.ReadLine(line), 103);
  EXPECT_EQ(file.WriteLine("x"), 103);
  file.Assign(folder.File("present"));
  ASSERT_EQ(file.Reset(), 0);
  EXPECT_EQ(file.WriteLine("x"), 105);
  ASSERT_EQ(file.Append(), 0);
  EXPECT_EQ(file.ReadLine(line), 104);
  EXPECT_EQ(file.WriteLine("y"), 0);
  EXPECT_EQ(file.Close(), 0);
  EXPECT_EQ(file.Close(), 103);
  EXPECT_EQ(ReadWholeFile(folder.File("present")), "x\ny\r\n");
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
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);  // no temporary left
}

TEST(TextFile, FailedWriteKeepsTheOldFile) {
  TempFolder folder;
  const std::string name = folder.File("front.gem");
  WriteWholeFile(name, "old\r\n");
  int rewrite, close;
  {
    testing_support::ScopedFileSizeLimit diskFull(1000);
    tTextFile file;
    file.Assign(name);
    rewrite = file.Rewrite();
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
  EXPECT_TRUE(std::filesystem::is_symlink(name));
  EXPECT_EQ(ReadWholeFile(folder.File("real.gem")), "new\r\n");
}

TEST(TextFile, BackslashesInStoredNamesSeparateFolders) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "cars");
  WriteWholeFile(folder.File("cars/front.gem"), "line\n");
  tTextFile file;
  file.Assign(folder.Path().string() + "\\cars\\front.gem");
  EXPECT_EQ(file.Reset(), 0);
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
  ASSERT_EQ(file.Reset(), 0);
  EXPECT_EQ(file.BlockRead(back, sizeof back, done), 0);
  EXPECT_EQ(done, sizeof values);  // short read at the end is no error
  EXPECT_EQ(back[2], 1e300);
  EXPECT_EQ(file.Close(), 0);
}
