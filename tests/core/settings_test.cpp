/*
 * Exercises the INI settings file and the recent-file lists kept in it, each test on a settings
 * file in its own temporary folder. A TFilenameHistory reads its section in Init, is changed in
 * memory, and goes back to the file through SaveFilenames, which merges it with what the file
 * holds by then. Places run from 1 to 9, and a place carries a name and a mark for being in use.
 * Results are read back either as whole file contents, to fix the exact bytes, or through a second
 * history, to fix the order of names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <optional>
#include <thread>
#include <utime.h>

#include "core/filename_history.h"
#include "core/settings_file.h"
#include "platform/menu_item.h"
#include "platform/program_paths.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

// Points the settings file into a fresh folder for one test.
class SettingsTest : public ::testing::Test {
protected:
  // Has to come before a history is initialised, since Init takes over the path that is current at
  // that moment as its IniFileName.
  void SetUp() override { platform::SetSettingsFilePath(folder_.File("zaririz.INI")); }
  // Runs before folder_ is destroyed, so no later test is left with a path into this one's folder.
  void TearDown() override { platform::SetSettingsFilePath(""); }
  std::string IniPath() const { return folder_.File("zaririz.INI"); }

  // A history whose places 1 to 9 hold "f1.gem" to "f9.gem", none in use.
  static TFilenameHistory FullHistory() {
    TFilenameHistory history;
    history.Init("TestList");
    // Sets the names directly instead of through AddFilename, which would mark each one as in use.
    for (int place = 1; place <= 9; ++place) history.Names[place] = "f" + std::to_string(place) + ".gem";
    return history;
  }
  static std::vector<std::string> NamesOf(const TFilenameHistory& history) {
    // Skips element 0, which is not a place of the list, so element 0 of the result is place 1.
    return std::vector<std::string>(history.Names.begin() + 1, history.Names.end());
  }

  TempFolder folder_;
};

}  // namespace

TEST_F(SettingsTest, ConstantsSectionRoundTripsWithDefaults) {
  // With no file yet, each read gives back the default passed to it. The reads after the writes
  // pass defaults that differ from the stored values, so a right answer can only have come from
  // the file.
  EXPECT_EQ(ReadIniString("Names", "Standard"), "Standard");
  EXPECT_EQ(ReadIniInteger("TextMargin", 4), 4);
  EXPECT_TRUE(ReadIniBool("NewSteer", true));
  EXPECT_TRUE(WriteIniString("Names", "Stock"));
  EXPECT_TRUE(WriteIniInteger("TextMargin", 30));
  EXPECT_TRUE(WriteIniBool("NewSteer", false));
  EXPECT_EQ(ReadIniString("Names", ""), "Stock");
  EXPECT_EQ(ReadIniInteger("TextMargin", 0), 30);
  EXPECT_FALSE(ReadIniBool("NewSteer", true));
  // The keys stand in the order of writing, and false is stored as 0.
  EXPECT_EQ(ReadWholeFile(IniPath()), "[Constants]\r\nNames=Stock\r\nTextMargin=30\r\nNewSteer=0\r\n");
}

TEST_F(SettingsTest, HistoryReadsItsSectionAndSavesOnlyNonEmptyPlaces) {
  WriteWholeFile(IniPath(), "[GeometryFiles]\nFilename1=/cars/a.gem\nFilename3=/cars/c.gem\nFilename9=/cars/i.gem\n");
  TFilenameHistory history;
  history.Init("GeometryFiles");
  EXPECT_EQ(history.Count, 9);
  EXPECT_EQ(history.IniFileName, IniPath());
  EXPECT_EQ(history.GetFilename(1), "/cars/a.gem");
  EXPECT_EQ(history.GetFilename(2), "");
  // Places outside 1 to 9 give an empty name, just as an empty place does, so a caller can't tell
  // the two apart.
  EXPECT_EQ(history.GetFilename(0), "");
  EXPECT_EQ(history.GetFilename(10), "");
  EXPECT_EQ(history.CountMarked(), 0);

  history.Names[9].clear();  // an empty place leaves its key in the file alone
  history.Names[2] = "/cars/b.gem";
  history.SaveFilenames();
  // A key new to the section is added at its end, not sorted in by number, and the bare line feeds
  // of the existing file are kept.
  EXPECT_EQ(ReadWholeFile(IniPath()),
            "[GeometryFiles]\nFilename1=/cars/a.gem\nFilename3=/cars/c.gem\nFilename9=/cars/i.gem\nFilename2=/cars/b.gem\n");
}

TEST_F(SettingsTest, AddFilenameMovesAnEqualNameUpOrDropsTheLast) {
  struct Case {
    const char* what;
    std::string name;
    // When false, the name goes to place 1. When true, it goes to the first place not in use, so
    // the marked places above that one stay put.
    bool keepMarked;
    std::vector<int> marked;  // places in use before
    std::vector<std::string> names;
    // Marks travel with their names. With place 2 marked and new.gem put on top, f2.gem moves to
    // place 3 and takes its mark along, while the new name is marked at place 1: {1, 3}.
    std::vector<int> inUse;  // places in use after
  };
  const Case cases[] = {
      {"existing name of place 5 moves to the top", "f5.gem", false, {}, {"f5.gem", "f1.gem", "f2.gem", "f3.gem", "f4.gem", "f6.gem", "f7.gem", "f8.gem", "f9.gem"}, {1}},
      {"new name drops place 9", "new.gem", false, {2}, {"new.gem", "f1.gem", "f2.gem", "f3.gem", "f4.gem", "f5.gem", "f6.gem", "f7.gem", "f8.gem"}, {1, 3}},
      {"letter case: compared in capitals, stored as given", "F3.GEM", false, {}, {"F3.GEM", "f1.gem", "f2.gem", "f4.gem", "f5.gem", "f6.gem", "f7.gem", "f8.gem", "f9.gem"}, {1}},
      {"keep marked: first place not in use", "new.gem", true, {1, 2}, {"f1.gem", "f2.gem", "new.gem", "f3.gem", "f4.gem", "f5.gem", "f6.gem", "f7.gem", "f8.gem"}, {1, 2, 3}},
      {"keep marked: a name above the free place stays where it is, listed once", "F1.GEM", true, {1}, {"f1.gem", "f2.gem", "f3.gem", "f4.gem", "f5.gem", "f6.gem", "f7.gem", "f8.gem", "f9.gem"}, {1}},
      {"keep marked with every place in use: nothing changes", "new.gem", true, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"f1.gem", "f2.gem", "f3.gem", "f4.gem", "f5.gem", "f6.gem", "f7.gem", "f8.gem", "f9.gem"}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const auto& c : cases) {
    TFilenameHistory history = FullHistory();
    for (int place : c.marked) history.InUse[place] = true;
    history.AddFilename(c.name, c.keepMarked);
    EXPECT_EQ(NamesOf(history), c.names) << c.what;
    std::vector<int> inUse;
    for (int place = 1; place <= 9; ++place)
      if (history.InUse[place]) inUse.push_back(place);
    EXPECT_EQ(inUse, c.inUse) << c.what;
  }
}

TEST_F(SettingsTest, AddingANameThatDiffersOnlyInLetterCaseReplacesItsOldEntry) {
  TFilenameHistory history = FullHistory();
  history.Names[3] = "c:\\cars\\front.gem";
  history.AddFilename("C:\\CARS\\FRONT.GEM", false);
  EXPECT_EQ(history.Names[1], "C:\\CARS\\FRONT.GEM");
  EXPECT_EQ(history.Names[2], "f1.gem");
  EXPECT_EQ(history.Names[3], "f2.gem");
  EXPECT_EQ(history.Names[4], "f4.gem");
}

TEST_F(SettingsTest, UnmarkAndReplaceTouchOnlyMarkedPlacesAndWarnAboutOddNames) {
  platform::ScopedScriptedMessages script;
  TFilenameHistory history = FullHistory();
  history.InUse[4] = true;
  history.InUse[6] = true;
  // Places 4 and 6 now share a name and are both marked. Unmarking it clears the first match
  // alone, which leaves place 6 for the replacement below.
  history.Names[6] = "f4.gem";
  history.UnmarkFilename("F4.GEM");  // exact comparison: no change
  EXPECT_EQ(history.CountMarked(), 2);
  history.UnmarkFilename("f4.gem");
  EXPECT_FALSE(history.InUse[4]);
  EXPECT_TRUE(history.InUse[6]);
  // Place 4 still holds this name but is no longer marked, so it is passed over and only place 6
  // changes.
  history.ReplaceFilename("f4.gem", "/new/f4.gem");
  EXPECT_EQ(history.Names[4], "f4.gem");
  EXPECT_EQ(history.Names[6], "/new/f4.gem");
  EXPECT_TRUE(script->Texts().empty());
  // A file reloaded from a copy under its own name, listed further down: named once, the
  // names below moving up.
  history.InUse[1] = true;
  history.Names[1] = "copy.gem";
  history.ReplaceFilename("copy.gem", "F8.gem");
  // F8.gem matches the f8.gem at place 8 in spite of the letter case, so that entry goes, f9.gem
  // moves up to place 8 and place 9 is left empty. The marks at 1 and 6 lie above the gap and stay
  // where they are.
  EXPECT_EQ(NamesOf(history), (std::vector<std::string>{"F8.gem", "f2.gem", "f3.gem", "f4.gem", "f5.gem",
                                                        "/new/f4.gem", "f7.gem", "f9.gem", ""}));
  EXPECT_TRUE(history.InUse[1]);
  EXPECT_TRUE(history.InUse[6]);

  history.UnmarkFilename("");
  // The only dot is in a folder name, which must not count as the start of an extension.
  history.UnmarkFilename("/home/john.doe/noextension");
  history.ReplaceFilename("plain", "x.gem");
  // Three calls give four messages: the empty name fails the length check and then the extension
  // check as well.
  EXPECT_EQ(script->Messages(), (std::vector<std::string>{
                                    "OOP_IO  UnmarkFilename(  ) has length <=0: tell Dax",
                                    "OOP_IO  UnmarkFilename(  ) has no extension: tell Dax",
                                    "OOP_IO  UnmarkFilename( /home/john.doe/noextension ) has no extension: tell Dax",
                                    "OOP_IO  ReplaceFilename( plain ) has no extension: tell Dax",
                                }));
}

// Two copies of the program on one settings file: a list saved after the other copy
// saved its own keeps the other's names behind the ones this run entered.
TEST_F(SettingsTest, SavingAListKeepsWhatAnotherCopyWroteMeanwhile) {
  const auto section = [](const std::vector<std::string>& names) {
    std::string text = "[Geometry]\r\n";
    for (std::size_t k = 0; k < names.size(); ++k) text += "Filename" + std::to_string(k + 1) + "=" + names[k] + "\r\n";
    return text;
  };
  std::vector<std::string> nine;
  for (int k = 1; k <= 9; ++k) nine.push_back("f" + std::to_string(k) + ".gem");
  struct Case {
    const char* what;
    std::vector<std::string> atStart, entered;
    // Written over the file after this run has entered its names and before it saves, the gap in
    // which another copy's save would otherwise be lost. With no value, the file still holds what
    // Init read.
    std::optional<std::vector<std::string>> otherCopy;  // the file the other copy left, if it saved
    // This run's names come first, then the file's names that are not yet listed, cut off at nine.
    // With b.gem and x.gem entered and X.GEM, a.gem, b.gem in the file, X.GEM and b.gem are
    // repeats, so b.gem, x.gem, a.gem remain, in this run's spelling.
    std::vector<std::string> saved;
  };
  const Case cases[] = {
      {"alone: the list as it stands", {"a.gem", "b.gem"}, {"x.gem"}, std::nullopt, {"x.gem", "a.gem", "b.gem"}},
      {"after the other: this run's name first, then the other's",
       {"a.gem", "b.gem"},
       {"x.gem"},
       {{"y.gem", "a.gem", "b.gem"}},
       {"x.gem", "y.gem", "a.gem", "b.gem"}},
      {"a name both copies entered stands once",
       {"a.gem", "b.gem"},
       {"b.gem", "x.gem"},
       {{"X.GEM", "a.gem", "b.gem"}},
       {"b.gem", "x.gem", "a.gem"}},
      {"nothing entered: the other's list stays", {"a.gem"}, {}, {{"y.gem", "a.gem"}}, {"y.gem", "a.gem"}},
      {"full lists keep the newest nine",
       nine,
       {"x.gem"},
       {{"y.gem", "f1.gem", "f2.gem", "f3.gem", "f4.gem", "f5.gem", "f6.gem", "f7.gem", "f8.gem"}},
       {"x.gem", "y.gem", "f1.gem", "f2.gem", "f3.gem", "f4.gem", "f5.gem", "f6.gem", "f7.gem"}},
  };
  for (const Case& c : cases) {
    WriteWholeFile(IniPath(), section(c.atStart));
    TFilenameHistory history;
    history.Init("Geometry");
    // With keepMarked set, each name lands below those entered before it: b.gem takes place 1 and
    // x.gem place 2.
    for (const std::string& name : c.entered) history.AddFilename(name, true);
    if (c.otherCopy) WriteWholeFile(IniPath(), section(*c.otherCopy));
    EXPECT_TRUE(history.SaveFilenames()) << c.what;
    TFilenameHistory next;
    next.Init("Geometry");
    std::vector<std::string> names = NamesOf(next);
    // Cuts the list at its first empty place. With all nine places filled, find returns end() and
    // nothing is erased.
    names.erase(std::find(names.begin(), names.end(), std::string()), names.end());
    EXPECT_EQ(names, c.saved) << c.what;
    // Saved once, the list adds nothing more.
    const std::string written = ReadWholeFile(IniPath());
    EXPECT_TRUE(history.EntriesToSave().empty()) << c.what;
    EXPECT_EQ(ReadWholeFile(IniPath()), written) << c.what;
  }
}

// Two copies of the program open a car each and exit, in either order of opening and of
// leaving: the list then names the car opened last first, whichever copy opened it.
TEST_F(SettingsTest, TwoCopiesSavingOneListPutTheCarOpenedLastFirst) {
  const auto opened = [](TFilenameHistory& copy, const char* car) {
    // The pause gives the two entries different times to be ordered by; entered at the same clock
    // reading, neither car would be the later one.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));  // one after the other
    copy.AddFilename(car, true);
  };
  for (const bool firstOpensLast : {false, true})
    for (const bool firstLeavesFirst : {false, true}) {
      SCOPED_TRACE(std::string(firstOpensLast ? "the first copy opens last" : "the second copy opens last") +
                   (firstLeavesFirst ? ", the first leaves first" : ", the second leaves first"));
      WriteWholeFile(IniPath(), "[Geometry]\r\nFilename1=old.gem\r\n");
      TFilenameHistory first, second;
      first.Init("Geometry");
      // Both copies read the file before either opens a car, so neither list contains the other's
      // name and the two can only meet in the file.
      second.Init("Geometry");
      // In every round x.gem belongs to the first copy and y.gem to the second; the flag only
      // swaps which of these two calls comes first.
      opened(firstOpensLast ? second : first, firstOpensLast ? "y.gem" : "x.gem");
      opened(firstOpensLast ? first : second, firstOpensLast ? "x.gem" : "y.gem");
      for (const TFilenameHistory* leaving : firstLeavesFirst ? std::array{&first, &second} : std::array{&second, &first})
        EXPECT_TRUE(leaving->SaveFilenames());
      TFilenameHistory next;
      next.Init("Geometry");
      std::vector<std::string> names = NamesOf(next);
      names.erase(std::find(names.begin(), names.end(), std::string()), names.end());
      const std::vector<std::string> newestFirst =
          firstOpensLast ? std::vector<std::string>{"x.gem", "y.gem", "old.gem"}
                         : std::vector<std::string>{"y.gem", "x.gem", "old.gem"};
      EXPECT_EQ(names, newestFirst);
    }
}

TEST_F(SettingsTest, ShowInMenuSetsCaptionMarkAndVisibility) {
  TFilenameHistory history = FullHistory();
  history.Names[2].clear();
  history.InUse[3] = true;
  std::array<platform::RecordingMenuItem, 9> items;
  std::array<platform::MenuItem*, 9> pointers{};
  // Item i stands for place i + 1, so items[1] below is the emptied place 2 and items[2] the
  // marked place 3.
  for (int i = 0; i < 9; ++i) pointers[i] = &items[i];
  pointers[8] = nullptr;  // a missing item is skipped
  history.ShowInMenu(pointers);
  EXPECT_EQ(items[0].Caption(), "&1 f1.gem");
  EXPECT_TRUE(items[0].Visible());
  EXPECT_FALSE(items[0].Checked());
  // An empty place still gets its number as a caption, and it is the visibility that keeps it out
  // of the menu.
  EXPECT_EQ(items[1].Caption(), "&2 ");
  EXPECT_FALSE(items[1].Visible());
  EXPECT_TRUE(items[2].Checked());
  // Place 9 does hold f9.gem, so the empty caption shows that the null pointer was passed over.
  EXPECT_EQ(items[8].Caption(), "");
}

TEST_F(SettingsTest, FileDateTimeText) {
  EXPECT_EQ(FileDateTimeText(folder_.File("missing.gem")), "");
  const std::string name = folder_.File("dated.gem");
  WriteWholeFile(name, "x");
  std::tm when{};
  when.tm_year = 2019 - 1900;
  // std::tm counts months from 0, so 6 is July, the 07 of the expected text.
  when.tm_mon = 6;
  when.tm_mday = 4;
  when.tm_hour = 13;
  when.tm_min = 5;
  when.tm_sec = 9;
  // Leaves it to mktime to find out whether daylight saving time applies on that day; a fixed 0
  // could put the file's time an hour off in some zones.
  when.tm_isdst = -1;
  // mktime takes the fields as local time, so the expected text holds in any time zone as long as
  // FileDateTimeText writes local time too.
  const utimbuf times{std::mktime(&when), std::mktime(&when)};
  ASSERT_EQ(utime(name.c_str(), &times), 0);
  EXPECT_EQ(FileDateTimeText(name), "2019-07-04 13:05:09");
}

TEST_F(SettingsTest, AByteOrderMarkBeforeTheFirstSectionIsSkippedAndKept) {
  WriteWholeFile(IniPath(), "\xEF\xBB\xBF[Constants]\r\nNames=Stock\r\n");
  // If the mark were read as part of the first line, the section header would not be recognised
  // and the default would come back.
  EXPECT_EQ(ReadIniString("Names", ""), "Stock");
  EXPECT_TRUE(WriteIniInteger("TextMargin", 30));
  // The section is found, not added a second time, and the mark stays as the editor saved it.
  EXPECT_EQ(ReadWholeFile(IniPath()), "\xEF\xBB\xBF[Constants]\r\nNames=Stock\r\nTextMargin=30\r\n");
}

TEST_F(SettingsTest, AFileBeyondTheBoundIsSaidOnceNeitherReadNorWritten) {
  // Over a megabyte of NUL bytes, or more lines than any settings file has.
  const std::string cases[] = {"[Constants]\r\nNames=Stock\r\n" + std::string((1 << 20) + 1, '\0'),
                               "[Constants]\r\nNames=Stock\r\n" + std::string(20000, '\n')};
  // Each file breaks a different bound. The first has 1,048,577 NUL bytes but few lines, while the
  // second is only about 20 KB and has over 20,000 lines, so a check of the size alone would let
  // it through.
  for (const std::string& contents : cases) {
    WriteWholeFile(IniPath(), contents);
    platform::ScopedScriptedMessages script;
    EXPECT_TRUE(SayIfSettingsFileRefused());
    // The file does hold Names=Stock, but a refused file is treated as having no keys, so the
    // default comes back.
    EXPECT_EQ(ReadIniString("Names", "Standard"), "Standard");
    EXPECT_FALSE(WriteIniString("Names", "Stock car"));
    EXPECT_EQ(ReadWholeFile(IniPath()), contents);  // never rewritten
    // Three calls meet the refused file and one message comes of them. The second file, at the
    // same path, gets a message of its own.
    ASSERT_EQ(script->Messages().size(), 1u);
    EXPECT_NE(script->Messages()[0].find("The settings file \"" + IniPath() + "\""), std::string::npos);
    EXPECT_NE(script->Messages()[0].find("the most a settings file holds"), std::string::npos);
  }
  // A refusal does not stick to the path: once a small file stands there, it is accepted without a
  // message.
  WriteWholeFile(IniPath(), "[Constants]\r\n");
  platform::ScopedScriptedMessages script;
  EXPECT_FALSE(SayIfSettingsFileRefused());
  EXPECT_TRUE(script->log.empty());
}

TEST_F(SettingsTest, ARecentNameWithAControlCharacterIsLeftOutAndSaid) {
  // The length is given because the text contains a NUL, at which a string built from the bare
  // literal would end. It is 12 bytes for the section line, 23 for the first entry and 28 for the
  // second, and must be counted again if a name changes.
  WriteWholeFile(IniPath(), std::string("[MapFiles]\r\nFilename1=/maps/a.map\r\nFilename2=/maps/b.gem\0.map\r\n", 63));
  platform::ScopedScriptedMessages script;
  TFilenameHistory history;
  history.Init("MapFiles");
  EXPECT_EQ(history.GetFilename(1), "/maps/a.map");
  // The entry is dropped whole; cutting it at the NUL would have listed /maps/b.gem, a different
  // file.
  EXPECT_EQ(history.GetFilename(2), "");
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_NE(script->Messages()[0].find("holds a control character (code 0)"), std::string::npos);
}
