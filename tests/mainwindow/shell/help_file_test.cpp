// The help file: topics found by their exact key, a missing topic or file said with its
// name, and a damaged file refused whole; the program's own help file holds a topic for
// every item of the Help menu and the Read Me popup.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "mainwindow/shell/help_file.h"
#include "mainwindow/shell/help_screen.h"
#include "tests/support/temp_folder.h"

using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

const std::string kSample =
    "ZarIriz help file\r\n"
    "\n"
    "[1801   ]\n"
    "Description\n"
    "  indented line\n"
    "\n"
    "[Glossary]\n"
    "Camber\n"
    "[1801]\n"
    "a second topic of the same key\n";

class HelpFileTest : public ::testing::Test {
protected:
  tHelpTopic Read(const std::string& contents, const std::string& topic) {
    WriteWholeFile(file, contents);
    return ReadHelpTopic(file, topic);
  }
  TempFolder folder;
  std::string file = folder.File(kHelpFileName);
};

TEST_F(HelpFileTest, ATopicIsFoundByItsExactKeyWithoutTrailingBlanks) {
  tHelpTopic found = Read(kSample, "1801");
  ASSERT_EQ(found.Status, tHelpStatus::Found);
  // The first topic of a key wins; the blank line before the next key is not the topic's.
  EXPECT_EQ(found.Lines, (std::vector<std::string>{"Description", "  indented line"}));
  EXPECT_EQ(HelpScreenLines("1801", found.Lines),
            (std::vector<std::string>{"   Help Screen for 1801", "", "Description", "  indented line"}));
  EXPECT_EQ(Read(kSample, "Glossary").Lines, std::vector<std::string>{"Camber"});
  // A byte-order mark, as some editors save the file, is no part of its first line.
  EXPECT_EQ(Read("\xEF\xBB\xBF" + kSample, "Glossary").Lines, std::vector<std::string>{"Camber"});
  // Every topic at once, as a lookup finds each.
  Read(kSample, "1801");
  tHelpStatus status = tHelpStatus::FileMissing;
  std::string problem;
  EXPECT_EQ(ReadHelpTopics(file, status, problem),
            (std::map<std::string, std::vector<std::string>>{{"1801", {"Description", "  indented line"}},
                                                             {"Glossary", {"Camber"}}}));
  EXPECT_EQ(status, tHelpStatus::Found);
  // A key without text is no topic to show.
  const tHelpTopic empty = Read("ZarIriz help file\n[1801]\n  \n[1802]\nx\n", "1801");
  EXPECT_EQ(empty.Status, tHelpStatus::TopicEmpty);
  EXPECT_EQ(HelpProblemText(empty, file, "1801"), "Help topic 1801 has no text in " + file);
  for (const char* other : {"glossary", "1801 ", "180", ""}) {
    const tHelpTopic missing = Read(kSample, other);
    EXPECT_EQ(missing.Status, tHelpStatus::TopicMissing) << other;
    EXPECT_EQ(HelpProblemText(missing, file, other), std::string(other) + " not found in " + file);
  }
}

TEST_F(HelpFileTest, AMissingOrDamagedFileIsSaidWithItsName) {
  const tHelpTopic missing = ReadHelpTopic(folder.File("none.txt"), "1801");
  EXPECT_EQ(missing.Status, tHelpStatus::FileMissing);
  EXPECT_EQ(HelpProblemText(missing, "none.txt", "1801"),
            "Can not find Help file \"none.txt\"\nHelp topic 1801 can not be shown.");
  EXPECT_EQ(ReadHelpTopic(folder.Path().string(), "1801").Status, tHelpStatus::FileMissing);  // a folder

  struct tCase {
    std::string contents, problem;
  } const cases[] = {
      {"", "the file is empty"},
      {"Some other file\n[1801]\nx\n", "its first line is not \"ZarIriz help file\" (line 1)"},
      {"ZarIriz help file\nstray text\n[1801]\nx\n", "text before the first topic (line 2)"},
      {"ZarIriz help file\n[1801]\nx\n[1802\ny\n", "a topic key line that does not read (line 4)"},
      {"ZarIriz help file\n[1801]\nx\n[]\n", "a topic key line that does not read (line 4)"},
      {"ZarIriz help file\n[12345678901234]\nx\n", "a topic key line that does not read (line 2)"},
      {std::string("ZarIriz help file\n[1801]\nx\0y\n", 29), "the file is not a text file (line 3)"},
      {std::string("\xEF\xBB\xBFZarIriz\0help file\n", 21), "the file is not a text file (line 1)"},
  };
  for (const tCase& c : cases) {
    // The topic asked for is whole, yet a damaged file shows nothing.
    const tHelpTopic damaged = Read(c.contents, "1801");
    EXPECT_EQ(damaged.Status, tHelpStatus::FileDamaged) << c.contents;
    EXPECT_TRUE(damaged.Lines.empty());
    EXPECT_EQ(HelpProblemText(damaged, file, "1801"),
              "The Help file \"" + file + "\" is damaged: " + c.problem + "\nHelp topic 1801 can not be shown.");
  }
  // A file too large to be ours is refused whole, at no line.
  WriteWholeFile(file, kSample);
  std::filesystem::resize_file(file, (8u << 20) + 1);
  const tHelpTopic large = ReadHelpTopic(file, "1801");
  EXPECT_EQ(large.Status, tHelpStatus::FileDamaged);
  EXPECT_EQ(large.Problem, "it is larger than 8 MB, the most a help file holds");
}

TEST_F(HelpFileTest, TheHelpFileIsFoundBesideTheProgramElseBesideTheSettings) {
  const std::filesystem::path program = folder.Path() / "bin", settings = folder.Path() / "config";
  std::filesystem::create_directories(program);
  std::filesystem::create_directories(settings);
  const std::string settingsFile = (settings / "zaririz.INI").string();
  const std::string beside = (program / kHelpFileName).string(), inSettings = (settings / kHelpFileName).string();
  EXPECT_EQ(HelpFilePath(program.string() + "/", settingsFile), beside);  // neither: reported beside the program
  WriteWholeFile(inSettings, kSample);
  EXPECT_EQ(HelpFilePath(program.string() + "/", settingsFile), inSettings);
  WriteWholeFile(beside, kSample);
  EXPECT_EQ(HelpFilePath(program.string() + "/", settingsFile), beside);
}

TEST(ProgramHelpFile, HoldsATopicForEveryHelpItem) {
  std::set<std::string> items;
  for (const tHelpCommand& command : HelpCommands()) {
    EXPECT_TRUE(items.insert(command.item).second) << command.item;
    const std::string key = HelpTopicKey(command.context);
    const tHelpTopic topic = ReadHelpTopic(ZARIRIZ_HELP_FILE, key);
    EXPECT_EQ(topic.Status, tHelpStatus::Found) << command.item << ": " << HelpProblemText(topic, "help", key);
    EXPECT_FALSE(topic.Lines.empty()) << command.item;
  }
  // The Help buttons of the main window's own dialogs as well.
  for (const int context : {905, 1499})
    EXPECT_EQ(ReadHelpTopic(ZARIRIZ_HELP_FILE, HelpTopicKey(context)).Status, tHelpStatus::Found) << context;
}

TEST(MapIdContext, IsTheNumberTypedRounded) {
  const std::pair<double, int> cases[] = {{100.0, 100}, {1850.3, 1850}, {1850.45, 1851}, {-3.0, -3}, {1e300, 1000000000}};
  for (const auto& [typed, context] : cases) EXPECT_EQ(MapIdContext(typed), context) << typed;
}

}  // namespace
