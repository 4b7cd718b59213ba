/*
 * Checks how the first line of a data file is judged, split into version and description, and
 * turned into questions for the user. A table drives CheckFileHeader through accepted, doubtful
 * and refused lines, with the answers scripted in advance and the questions compared word for
 * word. Two shorter tests raise the lowest version and feed a line from FileHeaderLine back to the
 * reader. The last test takes the same kinds of line through ReadFileHeader, which returns the
 * misfit as a value and must leave the message log empty.
 */
#include <gtest/gtest.h>

#include "core/file_header.h"
#include "platform/scripted_messages.h"

using platform::Answer;
using platform::ScopedScriptedMessages;

namespace {

// One line, the answers given to it, and everything CheckFileHeader must leave behind. headerAfter
// is the caller's string after the call: the description alone where the line was recognised, else
// the whole line unchanged, even when the user says Yes to going on.
struct HeaderCase {
  const char* what;
  std::string line;
  std::vector<Answer> answers;
  bool accepted;
  std::string headerAfter;
  bool markForSave;
  int version;
  std::vector<std::string> questions;
};

// Each expected question starts with this sentence, because the table passes the same file name
// and kind for every case.
const std::string kFirst = "File \"front.gem\" is expected to be \"GEM_FILE\".";

}  // namespace

TEST(FileHeader, CheckFileHeaderCases) {
  // In "VEMO_GEM_FILE_06 Test car" the kind stands in columns 6 to 13, the version in 15 and 16,
  // and the description starts at column 18. For an older version the answer decides only
  // markForSave: No still accepts the file. For the other misfits the answer decides acceptance,
  // and a Yes marks for save only when the line is outside the family.
  const HeaderCase cases[] = {
      {"current file", "VEMO_GEM_FILE_06 Test car", {}, true, "Test car", false, 6, {}},
      {"empty description", "VEMO_GEM_FILE_06", {}, true, "", false, 6, {}},
      {"older version, No", "VEMO_GEM_FILE_00 Old car", {Answer::No}, true, "Old car", false, 0,
       {kFirst + "\nVEMO_GEM_FILE_00 Old car\nThis data is an older version (0) than the program (1)\nDo you want to SAVE the data?"}},
      {"older version, Yes", "VEMO_GEM_FILE_00 Old car", {Answer::Yes}, true, "Old car", true, 0,
       {kFirst + "\nVEMO_GEM_FILE_00 Old car\nThis data is an older version (0) than the program (1)\nDo you want to SAVE the data?"}},
      {"invalid version, Yes", "VEMO_GEM_FILE_X1 Car", {Answer::Yes}, true, "VEMO_GEM_FILE_X1 Car", false, 0,
       {kFirst + "\nThis file has an invalid type \"X1\"\nDo you want to continue?"}},
      {"invalid version, No", "VEMO_GEM_FILE_X1 Car", {Answer::No}, false, "VEMO_GEM_FILE_X1 Car", false, 0,
       {kFirst + "\nThis file has an invalid type \"X1\"\nDo you want to continue?"}},
      {"family in small letters", "vemo_GEM_FILE_06 Car", {Answer::No}, false, "vemo_GEM_FILE_06 Car", false, 0,
       {kFirst + "\nvemo_GEM_FILE_06 Car\nThis is not a current Vemo file\nDo you want to continue?"}},
      {"outside the family, Yes marks for save", "VEMO", {Answer::Yes}, true, "VEMO", true, 0,
       {kFirst + "\nVEMO\nThis is not a current Vemo file\nDo you want to continue?"}},
      {"empty line", "", {Answer::No}, false, "", false, 0,
       {kFirst + "\n\nThis is not a current Vemo file\nDo you want to continue?"}},
      {"another kind, Yes", "VEMO_PTH_FILE_01 Path", {Answer::Yes}, true, "VEMO_PTH_FILE_01 Path", false, 0,
       {kFirst + "\nVEMO_PTH_FILE_01 Path\nThis is not the expected version \"GEM_FILE\" file\nDo you want to continue?"}},
      {"another kind, No", "VEMO_GEM_FILX_01 Path", {Answer::No}, false, "VEMO_GEM_FILX_01 Path", false, 0,
       {kFirst + "\nVEMO_GEM_FILX_01 Path\nThis is not the expected version \"GEM_FILE\" file\nDo you want to continue?"}},
      {"future version passes unchanged", "VEMO_GEM_FILE_99 Future", {}, true, "Future", false, 99, {}},
      {"columns 14 and 17 are not checked", "VEMO_GEM_FILE#07xDesc", {}, true, "Desc", false, 7, {}},
  };
  for (const auto& c : cases) {
    ScopedScriptedMessages script;
    script->answers.assign(c.answers.begin(), c.answers.end());
    std::string header = c.line;
    // Starting from the opposite of the expected mark, and from a version that no case expects,
    // makes a call that leaves either output unset fail.
    bool mark = !c.markForSave;
    std::int32_t version = -5;
    EXPECT_EQ(CheckFileHeader("front.gem", header, "GEM_FILE", mark, 1, version), c.accepted) << c.what;
    EXPECT_EQ(header, c.headerAfter) << c.what;
    EXPECT_EQ(mark, c.markForSave) << c.what;
    EXPECT_EQ(version, c.version) << c.what;
    EXPECT_EQ(script->Questions(), c.questions) << c.what;
    EXPECT_EQ(script->unscriptedQuestions, 0) << c.what;
  }
}

TEST(FileHeader, HigherLowestVersionOfTheArmFile) {
  ScopedScriptedMessages script({Answer::No});
  std::string header = "VEMO_ARM_FILE_01 Upper arm";
  bool mark = false;
  std::int32_t version = 0;
  // With 2 as the lowest version, 01 counts as older, so one question is asked. The No declines
  // the save and the file is still accepted as version 1.
  EXPECT_TRUE(CheckFileHeader("a.arm", header, "ARM_FILE", mark, 2, version));
  EXPECT_EQ(version, 1);
  EXPECT_EQ(script->Questions().size(), 1u);
}

TEST(FileHeader, WritersHeaderLineReadsBack) {
  // Version 1 is written as "01": the reader takes the version from two fixed columns, so a single
  // digit would shift the description.
  EXPECT_EQ(FileHeaderLine("SPR_FILE", 1, "Front coil-over, 450 lb"), "VEMO_SPR_FILE_01 Front coil-over, 450 lb");
  std::string header = FileHeaderLine("GEM_FILE", 6, "");
  bool mark = false;
  std::int32_t version = 0;
  EXPECT_TRUE(CheckFileHeader("x", header, "GEM_FILE", mark, 1, version));
  EXPECT_EQ(version, 6);
  EXPECT_EQ(header, "");
}

TEST(FileHeader, AHeaderIsReadWithoutAQuestionForAListing) {
  struct Case {
    std::string line;
    tHeaderFit fit;
    std::string description;
    int version;
    // Empty for Current and for Older, since an older file still fits its kind.
    std::string misfit;
  };
  const Case cases[] = {
      {"VEMO_GEM_FILE_06 Test car", tHeaderFit::Current, "Test car", 6, ""},
      {"VEMO_GEM_FILE_00 Old car", tHeaderFit::Older, "Old car", 0, ""},
      {"vemo_GEM_FILE_06 Car", tHeaderFit::Foreign, "vemo_GEM_FILE_06 Car", 0, "This is not a current Vemo file"},
      {"VEMO_PTH_FILE_01 Path", tHeaderFit::OtherKind, "VEMO_PTH_FILE_01 Path", 0,
       "This is not the expected version \"GEM_FILE\" file"},
      {"VEMO_GEM_FILE_X1 Car", tHeaderFit::InvalidVersion, "VEMO_GEM_FILE_X1 Car", 0,
       "This file has an invalid type \"X1\""},
  };
  ScopedScriptedMessages script;
  for (const Case& c : cases) {
    const tHeaderReading reading = ReadFileHeader(c.line, "GEM_FILE", 1);
    EXPECT_EQ(reading.Fit, c.fit) << c.line;
    EXPECT_EQ(reading.Description, c.description) << c.line;
    EXPECT_EQ(reading.Version, c.version) << c.line;
    EXPECT_EQ(HeaderMisfitText(reading, c.line, "GEM_FILE"), c.misfit) << c.line;
  }
  // Checked after the loop, so a message raised by any of the lines fails the test.
  EXPECT_TRUE(script->log.empty());
}
