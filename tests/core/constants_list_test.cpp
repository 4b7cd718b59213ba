/*
 * Checks the global list of named constants as it is set, shown, cleared and saved. An entry is
 * one line of text with the name, a bar and the value; a save turns it round and writes the value
 * first, to three decimals. Files go to a temporary folder, and scripted messages answer the
 * questions and record the errors that a save raises.
 */
#include <gtest/gtest.h>

#include "core/constants_list.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

// The constants list starts empty in every test (the test guard resets it).
class ConstantsList : public ::testing::Test {
protected:
  TempFolder folder_;
};

}  // namespace

TEST_F(ConstantsList, SetConstantValueReplacesLinesBeginningWithTheName) {
  SetConstantValue("Mass", 1234.56789);
  EXPECT_EQ(Constants.ConstantList, std::vector<std::string>{"Mass  |  1234.56789"});
  // Only the beginning of a line is compared, so setting Mass also takes over the MassFront line,
  // name included. Wheelbase matches no line and is added at the end.
  Constants.ConstantList = {"MassFront  |     1.00000", "Track  |     2.00000"};
  SetConstantValue("Mass", 5);
  SetConstantValue("Wheelbase", -0.5);
  EXPECT_EQ(Constants.ConstantList,
            (std::vector<std::string>{"Mass  |     5.00000", "Track  |     2.00000", "Wheelbase  |    -0.50000"}));
}

TEST_F(ConstantsList, ShowAndClear) {
  SetConstantValue("Mass", 1);
  std::vector<std::string> memo{"old"};
  ShowConstantsList(memo);
  EXPECT_EQ(memo, std::vector<std::string>{"Mass  |     1.00000"});
  // Notes follow the values after a blank line and a heading. Clearing the list leaves them in
  // place, so one note remains at the end.
  Constants.ConstantNotes = {"front only"};
  ShowConstantsList(memo);
  EXPECT_EQ(memo, (std::vector<std::string>{"Mass  |     1.00000", "", "Notes:", "front only"}));
  ClearConstantsList();
  EXPECT_TRUE(Constants.ConstantList.empty());
  EXPECT_EQ(Constants.ConstantNotes.size(), 1u);
}

TEST_F(ConstantsList, SaveWritesValuesNamesAndNotes) {
  // Neither the line without a bar nor the one whose value is not a number reaches the file. The
  // name keeps its two blanks before the bar.
  Constants.ConstantList = {"Mass  |  1234.56789", "no bar here", "Text  |  abc"};
  Constants.ConstantNotes = {"front only"};
  const std::string file = Constants.ConstantsFileName = folder_.File("default.con");
  ScopedScriptedMessages script;
  EXPECT_TRUE(SaveConstantsFile(""));
  EXPECT_EQ(ReadWholeFile(file), "    1234.568  Mass  \r\n       0.000  |Notes\r\nfront only\r\n");
  EXPECT_TRUE(script->Texts().empty());
}

TEST_F(ConstantsList, SavingUnderAnotherNamePreparesTheSave) {
  Constants.ConstantsFileName = folder_.File("default.con");
  SetConstantValue("Mass", 2);
  const std::string other = folder_.File("other.con");
  WriteWholeFile(other, "old");
  {
    // Answering No stops the save and leaves the existing file as it was. Answering Yes writes it
    // and keeps the former text under the extension .~co.
    ScopedScriptedMessages script({platform::Answer::No});
    EXPECT_FALSE(SaveConstantsFile(other));
    EXPECT_EQ(ReadWholeFile(other), "old");
  }
  ScopedScriptedMessages script({platform::Answer::Yes});
  EXPECT_TRUE(SaveConstantsFile(other));
  EXPECT_EQ(ReadWholeFile(other), "       2.000  Mass  \r\n");
  EXPECT_EQ(ReadWholeFile(folder_.File("other.~co")), "old");
}

TEST_F(ConstantsList, AFailedSaveIsReportedByTheFileStepHandler) {
  // The folder is never created, so opening the file for writing fails. The empty name passed
  // below stands for ConstantsFileName.
  const std::string file = Constants.ConstantsFileName = folder_.File("missing-folder/default.con");
  SetConstantValue("Mass", 2);
  ScopedScriptedMessages script;
  EXPECT_FALSE(SaveConstantsFile(""));
  ASSERT_EQ(script->Messages().size(), 1u);  // once, at the step that failed
  EXPECT_EQ(script->Messages()[0].rfind("I/O Error 3  Path not found\n" + file + "\nOperation Rewrite", 0), 0u);
}
