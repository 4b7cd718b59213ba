/*
 * Saves path files into a temporary folder, reads them back, and checks the exact text, what
 * survives the round trip and what is refused. A file holds a header with kind, version and
 * description, then a line starting with the path option and the last item index, then one line
 * per item, and finally the notes. A read that fails leaves the open path untouched, including its
 * name and Changed flag. Scripted answers stand ready for the questions about an untitled name or
 * an unaccepted header.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "geometry/path_data.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

// Ten numbers, two whole numbers and the name. The numbers are 10 characters wide except the
// ninth, which takes 11: 80 + 11 + 10 + 9 + 13 gives the 123 characters checked below.
const char* const kDefaultFirstItem =
    "     0.000     0.000     0.000     0.000     0.000     0.000     0.000     0.000      0.000     0.000   0   0 "
    "Zero position";

// A path with values that exercise every column, the options and the notes.
tPathData SamplePath() {
  tPathData path;
  path.Data.Description = "Sample sweep";
  path.Data.PathOption = 11;
  path.AddCurrent(11, "Start", -1.25, 0.5, 12.345, -0.001, 3, -3);
  // With three decimals both large values need ten characters and the file keeps nine, so each
  // loses its last digit. The name is exactly at the 20-character limit.
  path.AddCurrent(11, "Middle name twenty!!", 123456.789, -98765.4321, 0, 0, 0.0005, 1e-4);
  path.AddCurrent(11, "", 0, 0, 0, 0, 0, 0);
  // Set after adding, because AddCurrent refuses an item whose option differs from the path's. -1
  // defers to the path option and 16 is an option of the item's own.
  path.Data.ItemOption[0] = -1;
  path.Data.ItemOption[1] = 16;
  // A blank line and outer spaces are included because notes must come back unaltered.
  path.Notes = {"note one", "", "  note three  "};
  return path;
}

}  // namespace

TEST(PathFile, UntitledDefaultPathAsksThenWritesHeaderAndFirstItem) {
  ScopedScriptedMessages script({Answer::Yes});  // save the UNTITLED file anyway
  TempFolder folder;
  tPathData path;
  path.DefaultPathData();
  const std::string name = folder.File("UNTITLED.pth");
  ASSERT_TRUE(path.SavePathData(name, true));
  ASSERT_EQ(script->Questions().size(), 1u);
  EXPECT_EQ(script->Questions()[0].substr(0, 67),
            "This UNTITLED file should be renamed (with Save As) before saving.\n");
  const std::string text = ReadWholeFile(name);
  // The space after the version stays even though there is no description. The second line has
  // option 0 and last index 5, in fields five characters wide.
  const std::string expectedStart = std::string("VEMO_PTH_FILE_02 \r\n") +
                                    "    0    5    0    0    0    0    0    0\r\n" + kDefaultFirstItem + "\r\n";
  EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
  EXPECT_EQ(std::string(kDefaultFirstItem).size(), 123u);
}

TEST(PathFile, WriteReadWriteIsByteForByte) {
  ScopedScriptedMessages script;
  TempFolder folder;
  tPathData path = SamplePath();
  path.Changed = true;
  const std::string first = folder.File("sample.pth");
  ASSERT_TRUE(path.SavePathData(first, true));
  EXPECT_FALSE(path.Changed);

  // A fresh object, so whatever it holds afterwards came from the file.
  tPathData read;
  ASSERT_TRUE(read.ReadPathData(folder.File("sample")));  // ".pth" is added
  EXPECT_EQ(read.GetPathFileName(), first);
  EXPECT_EQ(read.Data.Description, "Sample sweep");
  EXPECT_EQ(read.Data.PathOption, 11);
  ASSERT_EQ(read.GetNumberPath(), 2);
  EXPECT_DOUBLE_EQ(read.Data.Ride[0], -1.25);
  EXPECT_DOUBLE_EQ(read.Data.Steer[0], 12.345);
  EXPECT_DOUBLE_EQ(read.Data.Pitch[0], -0.001);
  EXPECT_DOUBLE_EQ(read.Data.Ride[1], 123456.78);  // cut to 9 characters in the file
  EXPECT_DOUBLE_EQ(read.Data.Roll[1], -98765.43);
  EXPECT_EQ(read.Data.ItemOption[0], -1);
  EXPECT_EQ(read.Data.ItemOption[1], 16);
  EXPECT_EQ(read.Data.Name[1], "Middle name twenty!!");
  EXPECT_EQ(read.Data.Name[2], "");
  EXPECT_EQ(read.Notes, path.Notes);
  EXPECT_EQ(read.Data.Spare1[1], 0.0);

  const std::string second = folder.File("again.pth");
  ASSERT_TRUE(read.SavePathData(second, true));
  // Digits are lost on the first save and not again: 123456.78 prints as 123456.780 and is cut
  // back to the same nine characters.
  EXPECT_EQ(ReadWholeFile(second), ReadWholeFile(first));
  EXPECT_TRUE(script->Messages().empty());
}

TEST(PathFile, FullPathOf2001ItemsRoundTrips) {
  ScopedScriptedMessages script;
  TempFolder folder;
  tPathData path;
  // The loop includes MaximumPath itself, which makes 2001 items, the most a path can hold.
  for (int i = 0; i <= MaximumPath; ++i) path.AddCurrent(0, "P" + std::to_string(i), i * 0.001, 0, 0, 0, 0, 0);
  ASSERT_EQ(path.GetNumberPath(), MaximumPath);
  const std::string name = folder.File("full.pth");
  ASSERT_TRUE(path.SavePathData(name, true));
  tPathData read;
  ASSERT_TRUE(read.ReadPathData(name));
  EXPECT_EQ(read.GetNumberPath(), MaximumPath);
  EXPECT_EQ(read.Data.Name[MaximumPath], "P2000");
  EXPECT_DOUBLE_EQ(read.Data.Ride[MaximumPath], 2.0);
}

TEST(PathFile, VersionOneItemsTakeThePathOption) {
  ScopedScriptedMessages script;
  TempFolder folder;
  const std::string name = folder.File("old.pth");
  // Version 01 lines have eight numbers and no option columns. The first six are taken; the
  // seventh and eighth are passed over, so Spare1 stays 0 although the file holds 7.0 and 8.0.
  WriteWholeFile(name,
                 "VEMO_PTH_FILE_01 Old path\r\n"
                 "   11    1\r\n"
                 "  1.0 2.0 3.0 4.0 5.0 6.0 7.0 8.0 First\r\n"
                 "  -1 0 0 0 0 0 9 9 Second item with a very long name\r\n"
                 "a note\r\n");
  tPathData path;
  ASSERT_TRUE(path.ReadPathData(name));
  ASSERT_EQ(path.GetNumberPath(), 1);
  EXPECT_EQ(path.Data.Description, "Old path");
  EXPECT_EQ(path.Data.Right[0], 6.0);
  EXPECT_EQ(path.Data.Spare1[0], 0.0);
  EXPECT_EQ(path.Data.Name[0], "First");
  EXPECT_EQ(path.Data.Name[1], "Second item with a v");
  EXPECT_EQ(path.Notes, std::vector<std::string>{"a note"});
  tPathItem item;
  ASSERT_TRUE(path.GetPathItem(1, item));
  // The reader gives version 01 items the option -1, which resolves to the path option 11.
  EXPECT_EQ(item.Option, 11);
  EXPECT_EQ(path.Data.ItemOption[0], -1);
}

TEST(PathFile, BadFilesLeaveTheOpenPathAsItWas) {
  // The header line with its line end is 20 characters, so good.substr(20) is a valid body. The
  // header cases below therefore fail on their header alone.
  const std::string good = "VEMO_PTH_FILE_02 d\r\n    0    0\r\n 1 2 3 4 5 6 0 0 0 0   0   0 one\r\n";
  struct Case {
    const char* what;
    std::string contents;
    // An unaccepted header leads to a question, answered No here. Faults further down are reported
    // without one.
    std::vector<Answer> answers;
  };
  // The truncated file announces last index 3, so four items, but holds one. Index 2001 is one
  // past the limit, and 99999999999 does not fit in a 32-bit integer.
  const std::vector<Case> cases = {
      {"truncated items", "VEMO_PTH_FILE_02 d\r\n    0    3\r\n 1 2 3 4 5 6 0 0 0 0   0   0 one\r\n", {}},
      {"junk number", "VEMO_PTH_FILE_02 d\r\n    0    0\r\n 1 2 x 4 5 6 0 0 0 0   0   0 one\r\n", {}},
      {"junk option line", "VEMO_PTH_FILE_02 d\r\nzero one\r\n", {}},
      {"empty file", "", {Answer::No}},
      {"wrong family", "XEMO_PTH_FILE_02 d\r\n" + good.substr(20), {Answer::No}},
      {"wrong kind", "VEMO_GEM_FILE_02 d\r\n" + good.substr(20), {Answer::No}},
      {"bad version", "VEMO_PTH_FILE_X2 d\r\n" + good.substr(20), {Answer::No}},
      {"too many items", "VEMO_PTH_FILE_02 d\r\n    0 2001\r\n", {}},
      {"huge count", "VEMO_PTH_FILE_02 d\r\n    0 99999999999\r\n", {}},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    ScopedScriptedMessages script;
    script->answers.assign(c.answers.begin(), c.answers.end());
    const std::string name = folder.File("bad.pth");
    WriteWholeFile(name, c.contents);
    tPathData path;
    // Starting from six items with Changed set makes a partly applied read visible in the checks
    // below.
    path.DefaultPathData();
    path.Changed = true;
    EXPECT_FALSE(path.ReadPathData(name)) << c.what;
    EXPECT_EQ(path.GetNumberPath(), 5) << c.what;
    EXPECT_EQ(path.GetPathFileName(), "UNTITLED.pth") << c.what;
    EXPECT_TRUE(path.Changed) << c.what;
    EXPECT_FALSE(script->Texts().empty()) << c.what;
  }
  {
    ScopedScriptedMessages script;
    tPathData path;
    EXPECT_FALSE(path.ReadPathData(folder.File("missing.pth")));
    EXPECT_FALSE(script->Messages().empty());
  }
}

TEST(PathFile, EmptyPathReadsAndSavesItsNotes) {
  ScopedScriptedMessages script;
  TempFolder folder;
  const std::string name = folder.File("empty.pth");
  // Last index -1 means no items, so the note follows the second line directly.
  const std::string contents =
      "VEMO_PTH_FILE_02 nothing yet\r\n"
      "    3   -1    0    0    0    0    0    0\r\n"
      "only a note\r\n";
  WriteWholeFile(name, contents);
  tPathData path;
  ASSERT_TRUE(path.ReadPathData(name));
  EXPECT_EQ(path.GetNumberPath(), -1);
  EXPECT_EQ(path.Notes, std::vector<std::string>{"only a note"});
  const std::string copy = folder.File("copy.pth");
  ASSERT_TRUE(path.SavePathData(copy, true));
  EXPECT_EQ(ReadWholeFile(copy), contents);
  EXPECT_EQ(script->Messages().size(), 2u);  // the empty-path notice when reading and when saving
}

TEST(PathFile, SaveRefusals) {
  TempFolder folder;
  {
    ScopedScriptedMessages script;
    tPathData path;
    path.DefaultPathData();
    // The asterisk makes the name unacceptable. The path has taken the name over by then, and the
    // message asks for another Save As.
    EXPECT_FALSE(path.SavePathData(folder.File("bad*name.pth"), true));
    EXPECT_EQ(path.GetPathFileName(), folder.File("bad*name.pth"));
    EXPECT_NE(script->Messages().back().find("Repeat the Save As command with a new filename to save the Path file."),
              std::string::npos);
  }
  {
    ScopedScriptedMessages script({Answer::No});
    tPathData path;
    path.DefaultPathData();
    // The name is in lower case, so the test for an untitled file must ignore case. The second
    // argument is false here, and the save concerns the path's own FileName.
    path.Data.FileName = folder.File("untitled.pth");
    EXPECT_FALSE(path.SavePathData("", false));
    EXPECT_FALSE(std::filesystem::exists(folder.File("untitled.pth")));
  }
}
