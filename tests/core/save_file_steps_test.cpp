/*
 * Checks that a text file written through tCheckedTextFile replaces the old one only when its
 * steps have worked. Each test constructs the file, passes it lines with a step name apiece and
 * calls Close, whose result stands for the whole write, while the scripted messages collect what
 * was reported.
 */
#include "core/save_file_steps.h"

#include <gtest/gtest.h>

#include "platform/scripted_messages.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

TEST(CheckedTextFile, WritesEveryLineAndReplacesTheOldFile) {
  TempFolder folder;
  const std::string name = folder.File("notes.txt");
  WriteWholeFile(name, "old\r\n");
  ScopedScriptedMessages script;
  tCheckedTextFile file(name);
  ASSERT_TRUE(file.Created());
  file.Line("one", "First");
  file.Line("two", "Second");
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(ReadWholeFile(name), "one\r\ntwo\r\n");
  EXPECT_TRUE(script->Texts().empty());
}

TEST(CheckedTextFile, StopsAtTheFirstFailedStepReportsItOnceAndKeepsTheOldFile) {
  TempFolder folder;
  const std::string name = folder.File("notes.txt");
  WriteWholeFile(name, "old\r\n");
  ScopedScriptedMessages script;
  // Declared outside the block because the file object and the size limit both end with it, before
  // the old file is read back.
  bool closed = true;
  {
    testing_support::ScopedFileSizeLimit diskFull(1000);
    tCheckedTextFile file(name, {.Create = "Assign", .Close = "Close"});
    ASSERT_TRUE(file.Created());
    // At 102 bytes a line, the tenth line already takes the text past the limit of 1000.
    for (int i = 0; i < 2000; ++i) file.Line(std::string(100, 'x'), "Line" + std::to_string(i));
    closed = file.Close();
  }
  EXPECT_FALSE(closed);
  EXPECT_EQ(ReadWholeFile(name), "old\r\n");
  const auto messages = script->Messages();
  ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);  // once, at the step that failed
  EXPECT_NE(messages[0].find("Operation Line"), std::string::npos) << messages[0];
}

TEST(CheckedTextFile, AFileThatCannotBeCreatedIsReportedUnderItsCreateStep) {
  TempFolder folder;
  const std::string name = folder.File("missing-folder/notes.txt");
  ScopedScriptedMessages script;
  tCheckedTextFile file(name, {.Create = "Assign", .Close = "CloseFile"});
  EXPECT_FALSE(file.Created());
  // After a failed creation this line and Close add no report of their own, so the count stays at
  // 1.
  file.Line("ignored", "Line");
  EXPECT_FALSE(file.Close());
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_NE(script->Messages()[0].find("Operation Assign"), std::string::npos);
}
