/*
 * Runs the settings reader and writer against real files, each test in a temporary folder of its
 * own, and compares the stored bytes as well as the values read back. An IniFile is made from a
 * path alone, before there need be a file, and what it returns comes from the file's contents at
 * the time of the read. The refusal tests pair a false result with a look at the disk, since a
 * write that fails must leave what was there. The last test covers how the settings path is
 * chosen, which depends on process-wide state.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/file_replacement.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

using platform::IniFile;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

TEST(IniFile, MissingFileGivesDefaultsAndTheFirstWriteCreatesIt) {
  TempFolder folder;
  const IniFile ini(folder.File("zaririz.INI"));
  EXPECT_EQ(ini.ReadString("Constants", "Names", "none"), "none");
  EXPECT_EQ(ini.ReadInteger("Constants", "TextMargin", 7), 7);
  EXPECT_TRUE(ini.ReadBool("Constants", "Metric", true));
  EXPECT_TRUE(ini.WriteString("Constants", "Names", "Stock car"));
  EXPECT_TRUE(ini.WriteInteger("Constants", "TextMargin", -12));
  EXPECT_TRUE(ini.WriteBool("Constants", "Metric", false));
  EXPECT_TRUE(ini.WriteString("History", "Filename1", "/cars/front.gem"));
  // Comparing the whole file pins its layout: a new file gets CR LF line ends, false is stored as
  // 0, and an empty line parts the second section from the first.
  EXPECT_EQ(ReadWholeFile(ini.Path()),
            "[Constants]\r\nNames=Stock car\r\nTextMargin=-12\r\nMetric=0\r\n\r\n[History]\r\nFilename1=/cars/front.gem\r\n");
  EXPECT_EQ(ini.ReadString("constants", "NAMES", ""), "Stock car");
  EXPECT_EQ(ini.ReadInteger("Constants", "TextMargin", 0), -12);
  // The default is the opposite of the stored value, so a read that fell back to it would fail
  // here.
  EXPECT_FALSE(ini.ReadBool("Constants", "Metric", true));
}

TEST(IniFile, ReadsHandWrittenFiles) {
  TempFolder folder;
  const IniFile ini(folder.File("a.INI"));
  WriteWholeFile(ini.Path(),
                 "; comment=1\n[ Constants ]\n  Gap = 12 \nFlag=true\nOff=FALSE\nHex=0x10\nBig=99999999999\n"
                 "Empty=\nGap=second\n[Other]\nGap=3\n");
  EXPECT_EQ(ini.ReadString("Constants", "Gap", ""), "12");  // the first entry counts
  EXPECT_EQ(ini.ReadInteger("Constants", "Gap", 0), 12);
  EXPECT_TRUE(ini.ReadBool("Constants", "Flag", false));
  EXPECT_FALSE(ini.ReadBool("Constants", "Off", true));
  EXPECT_TRUE(ini.ReadBool("Constants", "Gap", false));
  // Text that is not a plain decimal number gives the default, not the part that could be read:
  // stopping at the x would give 0.
  EXPECT_EQ(ini.ReadInteger("Constants", "Hex", 5), 5);
  // 99999999999 is beyond a 32-bit int, whose largest value is 2147483647, and gives the default
  // instead of a wrapped or clipped number.
  EXPECT_EQ(ini.ReadInteger("Constants", "Big", 5), 5);
  // A key with nothing after its equals sign still counts as stored, so its empty text wins over
  // the default.
  EXPECT_EQ(ini.ReadString("Constants", "Empty", "default"), "");
  EXPECT_EQ(ini.ReadString("Constants", "; comment", "-"), "-");
  EXPECT_EQ(ini.ReadString("Other", "Gap", ""), "3");
}

TEST(IniFile, WritingKeepsEveryOtherLineUntouched) {
  TempFolder folder;
  const IniFile ini(folder.File("junk.INI"));
  const std::string junk =
      "garbage without equals\n=no key\n\x01\x02\xff binary\n[unclosed\n[Constants]\nA=1\n"
      "]]]==[[[\nB=2\n\n[Next]\nA=9\n";
  WriteWholeFile(ini.Path(), junk);
  EXPECT_TRUE(ini.WriteString("Constants", "b", "20"));  // existing key, other letter case
  EXPECT_TRUE(ini.WriteString("Constants", "C", "3"));   // new key after the section's last entry
  EXPECT_TRUE(ini.WriteString("New", "X", "line\r\nbreak"));
  // B keeps the file's spelling although the caller wrote b, and the added lines end in a bare
  // line feed as the others do. The CR and LF inside the value became a space each; left in, they
  // would have made "break" a line of its own.
  EXPECT_EQ(ReadWholeFile(ini.Path()),
            "garbage without equals\n=no key\n\x01\x02\xff binary\n[unclosed\n[Constants]\nA=1\n"
            "]]]==[[[\nB=20\nC=3\n\n[Next]\nA=9\n\n[New]\nX=line  break\n");
  EXPECT_EQ(ini.ReadString("Next", "A", ""), "9");
}

TEST(IniFile, RefusesNamesThatWouldBreakTheFile) {
  TempFolder folder;
  const IniFile ini(folder.File("a.INI"));
  // Stored as given, this would be the line a=b=1, which splits at its first equals sign into the
  // key a and the value b=1.
  EXPECT_FALSE(ini.WriteString("Constants", "a=b", "1"));
  EXPECT_FALSE(ini.WriteString("Constants", "a\nb", "1"));
  EXPECT_FALSE(ini.WriteString("Con]stants", "a", "1"));
  EXPECT_FALSE(ini.WriteString("Constants", "", "1"));
  EXPECT_FALSE(std::filesystem::exists(ini.Path()));
}

TEST(IniFile, AnUnreadableFileIsNeverReplaced) {
  TempFolder folder;
  // A folder in the file's place cannot be read as a file, even by a user whom file permissions do
  // not stop. A write must not take that for a missing file and start a new one.
  std::filesystem::create_directory(folder.Path() / "a.INI");
  const IniFile ini(folder.File("a.INI"));
  EXPECT_EQ(ini.ReadString("Constants", "A", "d"), "d");
  EXPECT_FALSE(ini.WriteString("Constants", "A", "1"));
  EXPECT_TRUE(std::filesystem::is_directory(ini.Path()));
}

TEST(IniFile, AFailedWriteLeavesTheOldFileWhole) {
  TempFolder folder;
  const IniFile ini(folder.File("a.INI"));
  const std::string old = "[Constants]\r\nA=1\r\n";
  WriteWholeFile(ini.Path(), old);
  {
    // The limit comes after the old file is written and ends with the block, so it meets only the
    // new contents.
    testing_support::ScopedFileSizeLimit diskFull(10);
    EXPECT_FALSE(ini.WriteString("Constants", "B", std::string(100, 'x')));
  }
  EXPECT_EQ(ReadWholeFile(ini.Path()), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);  // no temporary left
}

TEST(IniFile, ABatchIsStoredWholeOrNotAtAllAndASectionReadsInItsOrder) {
  TempFolder folder;
  const IniFile ini(folder.File("a.INI"));
  const std::string old = "[Constants]\r\nA=1\r\nB=2\r\n[Geometry]\r\nFilename1=/cars/a.gem\r\n";
  WriteWholeFile(ini.Path(), old);
  // The first entry could be stored and the second could not: A=10 must stay out of the file
  // although it comes ahead of the bad key.
  const platform::IniEntry refused[] = {{"Constants", "A", "10"}, {"Constants", "bad=key", "1"}};
  // Cleared first, so that the EINVAL checked below cannot be left over from an earlier call.
  errno = 0;
  EXPECT_FALSE(ini.WriteStrings(refused));
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(ReadWholeFile(ini.Path()), old);

  const platform::IniEntry batch[] = {
      {"Constants", "b", "20"}, {"Geometry", "Filename2", "/cars/b.gem"}, {"Constants", "C", "3"}, {"New", "X", "x"}};
  ASSERT_TRUE(ini.WriteStrings(batch));
  // Each entry goes to the end of its own section, whatever its place in the batch: C follows a
  // Geometry entry there but lands under Constants.
  EXPECT_EQ(ReadWholeFile(ini.Path()),
            "[Constants]\r\nA=1\r\nB=20\r\nC=3\r\n[Geometry]\r\nFilename1=/cars/a.gem\r\nFilename2=/cars/b.gem\r\n"
            "\r\n[New]\r\nX=x\r\n");
  using Entries = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(ini.ReadSection("constants"), (Entries{{"A", "1"}, {"B", "20"}, {"C", "3"}}));
  EXPECT_EQ(ini.ReadSection("Missing"), Entries{});
}

TEST(ProgramPaths, SettingsFileBesideTheProgramOrInTheConfigFolder) {
  TempFolder folder;
  EXPECT_EQ(platform::SettingsFilePathFor(folder.File("zaririz")), folder.File("zaririz.INI"));
  EXPECT_EQ(platform::SettingsFilePathFor(folder.File("zaririz.bin")), folder.File("zaririz.INI"));

  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // Copied before the variable is changed, since the text getenv points to may not outlast setenv.
  // The pointer itself then only tells whether the variable was set.
  const std::string savedValue = saved ? saved : "";
  setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
  // The program's folder does not exist, so the path moves to the config folder, where the call
  // also creates ZarIriz.
  EXPECT_EQ(platform::SettingsFilePathFor("/no-such-folder/zaririz"), folder.File("ZarIriz/zaririz.INI"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "ZarIriz"));
  if (saved)
    setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");

  EXPECT_EQ(platform::ProgramFilePath().substr(platform::ProgramFilePath().rfind('/') + 1), "platform_tests");
  platform::SetSettingsFilePath(folder.File("test.INI"));
  EXPECT_EQ(platform::SettingsFilePath(), folder.File("test.INI"));
  platform::SetSettingsFilePath("");
  EXPECT_EQ(platform::SettingsFilePath(), platform::SettingsFilePathFor(platform::ProgramFilePath()));
}
