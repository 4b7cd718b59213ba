/*
 * Exercises the rules for file names and the steps taken before a file is overwritten. The checks
 * on names alone run from tables, and those that may speak to the user get a fresh message script
 * for each case. The save, presence and erase tests work on real files in a temporary folder.
 * There PrepareFileForSave refuses a bad name, asks before an existing file is overwritten, and
 * after a Yes copies the old content to the name BackupFileName gives, leaving the original for
 * the writer to replace.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/file_names.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

TEST(FileNames, ValidFileNameChar) {
  // '/' and ':' pass as single characters, so a misplaced drive such as "AB:" has to be caught by
  // ValidateFileName, which looks at the whole name.
  for (char c : std::string("AZaz09 !#$%&'()-/:@^_{}~")) EXPECT_TRUE(ValidFileNameChar(c)) << c;
  // The period and '\' are refused here although valid paths contain them, so ValidateFileName
  // must treat them as separators before it judges characters. Bytes from 0x80 up are refused too,
  // which is why accented letters have to be judged there as whole characters. The failure text
  // prints the code, since some of these bytes cannot be shown.
  for (char c : std::string(".\\+,;=[]`*?\"<>|\t\x7f\x80\xff")) EXPECT_FALSE(ValidFileNameChar(c)) << int(c);
  // Tested apart because a std::string made from a literal ends at the first zero byte, so the
  // loop could never reach one.
  EXPECT_FALSE(ValidFileNameChar('\0'));
}

TEST(FileNames, ValidateFileName) {
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    bool valid;
    // Holds messages and questions together, in the order they appear.
    std::vector<std::string> texts;
  };
  // An extension may have three characters, counted as characters and not bytes: "ééx" passes with
  // five bytes, while "ééxy" has four characters and is refused. The number in a message counts
  // within the quoted part, so the ';' of "front.g;m" is number 2 of "g;m". Two periods lead to a
  // question instead of a refusal, and a Yes there also lets the six letters of "backup" through
  // without a length message.
  const Case cases[] = {
      {"C:\\Cars\\front.gem", {}, true, {}},
      {"/home/dax/cars/front.gem", {}, true, {}},
      {"D:\\data\\x", {}, true, {}},  // no extension
      {"relative/front.gem", {}, true, {}},
      {"front", {}, true, {}},
      {"/home/john.doe/.config/front.gem", {}, true, {}},  // folders may hold periods
      {"C:\\Run.2\\front.gem", {}, true, {}},
      {"/cars/a:b.gem", {}, true, {}},  // a colon that is no drive is a character
      {"a_very_long_file_name_indeed.gem", {}, true, {}},
      // A leading period starts the name; a trailing one is an empty extension.
      {"/home/dax/.zaririz", {}, true, {}},
      {"/home/dax/.front.gem", {}, true, {}},
      {"/cars/CAR.", {}, true, {}},
      {"/home/dax/.front.gemx", {}, false, {"The extension \"gemx\" is too long.\nCheckLength is 3"}},
      {"C:\\Cars\\front.gemx", {}, false, {"The extension \"gemx\" is too long.\nCheckLength is 3"}},
      {"C:\\Cars\\fr*nt.gem", {}, false,
       {"In the filename \"fr*nt.gem\" character number 3 is \"*\" and is not valid.\nFull filename C:\\Cars\\fr*nt.gem"}},
      // One message a name, naming every character it refuses.
      {"/cars/a+b=c.gem", {}, false,
       {"In the filename \"a+b=c.gem\" the characters \"+\" (number 2) and \"=\" (number 4) are not valid.\n"
        "Full filename /cars/a+b=c.gem"}},
      // Letters beyond ASCII are characters the platform takes, counted as one each.
      {"/home/Jos\u00e9/Fran\u00e7ois/B\u00e4r\u00f8.gem", {}, true, {}},
      {"/cars/\u00e9t\u00e9*[1].gem", {}, false,
       {"In the filename \"\u00e9t\u00e9*[1].gem\" the characters \"*\" (number 4), \"[\" (number 5) and \"]\" "
        "(number 7) are not valid.\nFull filename /cars/\u00e9t\u00e9*[1].gem"}},
      {"/cars/front.\u00e9\u00e9x", {}, true, {}},
      {"/cars/front.\u00e9\u00e9xy", {}, false, {"The extension \"\u00e9\u00e9xy\" is too long.\nCheckLength is 3"}},
      // A byte that starts no character (a Latin-1 name) is named by its code.
      {"/cars/caf\xe9/front.gem", {}, false,
       {"In the filename \"caf?/front.gem\" character number 4 is code 233 and is not valid.\n"
        "Full filename /cars/caf?/front.gem"}},
      {"/ca;rs/front.gem", {}, false,
       {"In the filename \"ca;rs/front.gem\" character number 3 is \";\" and is not valid.\nFull filename /ca;rs/front.gem"}},
      {"/cars/front.g;m", {}, false,
       {"In the filename \"g;m\" character number 2 is \";\" and is not valid.\nFull filename /cars/front.g;m"}},
      {"AB:\\x.gem", {}, false, {"Bad drive in filename \"AB:\\x.gem\".\nLng1 is 4"}},
      {"C:\\Cars\\a.b.gem", {Answer::Yes}, true,
       {"There are two periods in filename \"C:\\Cars\\a.b.gem\".\nSome versions of Windows permit this.\nDo you want to permit this?"}},
      {"C:\\Cars\\a.b.gem", {Answer::No}, false,
       {"There are two periods in filename \"C:\\Cars\\a.b.gem\".\nSome versions of Windows permit this.\nDo you want to permit this?"}},
      {"", {}, false, {"No file name was given."}},
      {"/cars.2026/", {}, false, {"The name \"/cars.2026/\" names a folder, not a file."}},
      {"C:\\Cars\\..", {}, false, {"The name \"C:\\Cars\\..\" names a folder, not a file."}},
      {"/cars/front.old.backup", {Answer::Yes}, true,
       {"There are two periods in filename \"/cars/front.old.backup\".\nSome versions of Windows permit this.\nDo you want to permit this?"}},
  };
  for (const auto& c : cases) {
    ScopedScriptedMessages script;
    script->answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(ValidateFileName(c.name), c.valid) << c.name;
    // The whole list is compared, so an extra message fails a case even when the returned value is
    // right.
    EXPECT_EQ(script->Texts(), c.texts) << c.name;
  }
}

TEST(FileNames, BackupFileName) {
  // The backup's extension is '~' and the first two characters of the old one, which runs from the
  // name's first period: "a.b.gem" has "b.gem" and becomes "a.~b.". A name without an extension
  // just gets '~' at its end, and a period in a folder does not count as one.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Cars\\front.gem", "C:\\Cars\\front.~ge"},
      {"/home/john.doe/front.gem", "/home/john.doe/front.~ge"},
      {"C:\\Run.2\\front", "C:\\Run.2\\front~"},
      {"C:\\Cars\\a.b.gem", "C:\\Cars\\a.~b."},
      {"/cars/front.\u00e9t\u00e9", "/cars/front.~\u00e9t"},  // two characters, not two bytes
      {"/cars/front.g", "/cars/front.~g"},
      {"/cars/notes", "/cars/notes~"},
  };
  for (auto [name, backup] : cases) EXPECT_EQ(BackupFileName(name), backup) << name;
}

TEST(FileNames, PrepareFileForSaveOfANewFileAsksNothing) {
  TempFolder folder;
  ScopedScriptedMessages script;
  EXPECT_TRUE(PrepareFileForSave(folder.File("front.gem")));
  EXPECT_TRUE(script->Texts().empty());
  // Neither a backup nor an empty target may appear: creating the file is left to the writer.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(FileNames, PrepareFileForSaveKeepsExactlyOneBackupAndTheOldFile) {
  TempFolder folder;
  const std::string name = folder.File("front.gem");
  WriteWholeFile(name, "second version");
  // A backup from an earlier save is already there, so the copy has to replace it. "first version"
  // is gone afterwards.
  WriteWholeFile(folder.File("front.~ge"), "first version");
  ScopedScriptedMessages script({Answer::Yes});
  EXPECT_TRUE(PrepareFileForSave(name));
  EXPECT_EQ(script->Questions(),
            std::vector<std::string>{"File \"" + name + "\" already exists.\nDo you want to overwrite?"});
  EXPECT_EQ(ReadWholeFile(folder.File("front.~ge")), "second version");
  EXPECT_EQ(ReadWholeFile(name), "second version");  // until the writer replaces it
  // The empty braces stand for the end iterator. Two entries, the file and its backup, show that
  // no temporary or second backup is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

TEST(FileNames, PrepareFileForSaveRefusals) {
  TempFolder folder;
  const std::string name = folder.File("RUN.DAT");
  WriteWholeFile(name, "data");
  {
    // Each block has its own script, so the messages and answers of one do not count in the next.
    ScopedScriptedMessages script({Answer::No});
    EXPECT_FALSE(PrepareFileForSave(name));
    // The warning is a message of its own, shown besides the question that takes the No.
    EXPECT_EQ(script->Messages(), std::vector<std::string>{"About to save " + name +
                                                           "\nWARNING this file may be a data file.\n"
                                                           "        Be sure you want to overwrite."});
    // After a No nothing has been touched: the backup is made only once the user has agreed.
    EXPECT_FALSE(std::filesystem::exists(folder.File("RUN.~DA")));
  }
  {
    ScopedScriptedMessages script;
    // No such file exists, so the refusal can come only from the check of the name, which gives
    // its one message before anything else.
    EXPECT_FALSE(PrepareFileForSave(folder.File("fr*nt.gem")));
    EXPECT_EQ(script->Messages().size(), 1u);
  }
  {
    // Only the file's own name may say it is a data file, not its folder.
    std::filesystem::create_directory(folder.File("LAPS.DAT"));
    const std::string inside = folder.File("LAPS.DAT/front.gem");
    WriteWholeFile(inside, "old");
    ScopedScriptedMessages script({Answer::Yes});
    EXPECT_TRUE(PrepareFileForSave(inside));
    EXPECT_TRUE(script->Messages().empty());
    // The ordinary overwrite question is still asked, since the file exists.
    EXPECT_EQ(script->Questions().size(), 1u);
  }
  {
    // The data-file test looks for capitals only.
    WriteWholeFile(folder.File("run.dat"), "data");
    // The file exists, so the overwrite question still needs its Yes; just the warning is absent.
    ScopedScriptedMessages script({Answer::Yes});
    EXPECT_TRUE(PrepareFileForSave(folder.File("run.dat")));
    EXPECT_TRUE(script->Messages().empty());
  }
}

TEST(FileNames, FailedBackupIsReportedButTheSaveGoesOn) {
  TempFolder folder;
  const std::string name = folder.File("front.gem");
  WriteWholeFile(name, "old");
  std::filesystem::create_directory(folder.File("front.~ge"));  // a folder in the backup's way
  ScopedScriptedMessages script({Answer::Yes});
  // True means that the save may go ahead, not that a backup exists. A caller that needs the
  // backup cannot rely on this result.
  EXPECT_TRUE(PrepareFileForSave(name));
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"OOP_File  Error renaming file " + name});
  // The failed backup must leave the original whole, as it is then the only copy of the old data.
  EXPECT_EQ(ReadWholeFile(name), "old");
}

TEST(FileNames, CheckFileExtension) {
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    bool result;
    std::vector<std::string> questions;
  };
  // The last extension counts and case is ignored, so "front.old.gem" and "front.GeM" pass without
  // a question. Any other name is put to the user, and the answer becomes the result.
  // "/cars.gem/front" has no extension, because the period belongs to the folder.
  const Case cases[] = {
      {"C:\\cars\\front.old.gem", {}, true, {}},
      {"/cars/front.GeM", {}, true, {}},
      {"/cars/front.txt", {Answer::Yes}, true,
       {"ERROR The FileName extension should be GEM\nFile name /cars/front.txt\nDo you want to SAVE this File"}},
      {"/cars/front.txt", {Answer::No}, false,
       {"ERROR The FileName extension should be GEM\nFile name /cars/front.txt\nDo you want to SAVE this File"}},
      {"/cars.gem/front", {Answer::No}, false,
       {"ERROR The FileName has no extension: It should be GEM\nFile name /cars.gem/front\nDo you want to SAVE this File"}},
      {"/home/john.doe/front", {Answer::No}, false,
       {"ERROR The FileName has no extension: It should be GEM\nFile name /home/john.doe/front\nDo you want to SAVE this File"}},
  };
  for (const auto& c : cases) {
    ScopedScriptedMessages script;
    script->answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(CheckFileExtension("GEM", c.name), c.result) << c.name;
    EXPECT_EQ(script->Questions(), c.questions) << c.name;
  }
}

TEST(FileNames, FileIsPresentAndEraseTempFile) {
  TempFolder folder;
  const std::string name = folder.File("exchange.gem");
  EXPECT_FALSE(FileIsPresent(name));
  // A folder exists on disk but does not count as a present file.
  EXPECT_FALSE(FileIsPresent(folder.Path().string()));
  WriteWholeFile(name, "x");
  EXPECT_TRUE(FileIsPresent(name));
  ScopedScriptedMessages script;
  EXPECT_TRUE(EraseTempFile(name));
  EXPECT_FALSE(FileIsPresent(name));
  // Must come before the second erase, whose message goes into the same script.
  EXPECT_TRUE(script->Texts().empty());
  // Erasing a file that is not there is a failure with a message, not a silent success.
  EXPECT_FALSE(EraseTempFile(name));
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"OOP_File  EraseTempFile( " + name + " )\nFile I/O error."});
}
