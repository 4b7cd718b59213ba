// The user-table file: what is saved reads back as the same layouts, and a damaged file
// or one naming a variable the results do not hold is refused with its name and line,
// leaving every layout as it was; its header passes the check every reader makes, with the
// answers that check gives.

#include <gtest/gtest.h>

#include "geometry/table_file.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::TempFolder;

// TableLayouts is global and the fixture does not reset it, so layouts outlive a test. Each test
// therefore sets up or copies the tables it later compares.
class TableFileTest : public ::testing::Test {
protected:
  platform::ScopedScriptedMessages messages;
  TempFolder folder;
};

TEST_F(TableFileTest, SavedLayoutsReadBackTheSame) {
  // Two different built-in layouts, a title and a table with a single hand-made column, so that a
  // mix-up between table numbers or a lost blank column would show.
  InitializeTable(6, TableLayouts.StandardTable);
  InitializeTable(8, TableLayouts.UserTables[3]);  // clearance columns
  TableLayouts.UserTableTitles[3] = "Clearances";
  TableLayouts.UserTables[5][2] = {.Item = 3, .File = 2, .Difference = true, .Name = "d Camber"};
  const tTableLayouts saved = TableLayouts;
  tGeoTable file;
  file.Init(true);
  ASSERT_TRUE(file.SaveGeoTable(folder.File("set"), false));
  EXPECT_EQ(file.GetFileName(), folder.File("set.tbl"));

  // Without this reset the comparison below would pass even if reading stored nothing. The reader
  // is a second object for the same reason: it can know the layouts only from the file.
  TableLayouts.Reset();
  tGeoTable again;
  again.Init(true);
  ASSERT_TRUE(again.ReadGeoTable(folder.File("set")));
  EXPECT_EQ(TableLayouts.StandardTable, saved.StandardTable);
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(TableLayouts.UserTables[n], saved.UserTables[n]) << n;
    EXPECT_EQ(TableLayouts.UserTableTitles[n], saved.UserTableTitles[n]) << n;
  }
  EXPECT_TRUE(messages->Texts().empty());
}

TEST_F(TableFileTest, ADamagedFileIsRefusedWithItsNameAndLineAndChangesNothing) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"", "Description"},
      {"VEMO_TBL_FILE_01 tables\r\n0:|#1\\Ride\\0,-1,-1,1,0,-1\r\n1:Mine|#2\\Camber\\500,-1,-1,1,0\r\n",
       "line 3: column 2 names the unknown variable 500"},
      {"VEMO_TBL_FILE_01 tables\r\n1:Mine|#2\\Camber\\3,-1,-1,1\r\n", "line 2"},
      {"VEMO_TBL_FILE_01 tables\r\n1:Mine|#0\\Camber\\3,-1,-1,1,0\r\n", "line 2"},
      {"VEMO_TBL_FILE_01 tables\r\n1:Mine|#2\\Camber\\3,x,-1,1,0\r\n", "line 2"},
      {"VEMO_TBL_FILE_01 tables\r\n1:Mine|#2\\Camber\\3,-1,-1,1,0\r\n1:Again\r\n", "line 3"},
      {"VEMO_TBL_FILE_01 tables\r\n12:Mine|#2\\Camber\\3,-1,-1,1,0\r\n", "line 2"},
      {"VEMO_TBL_FILE_01 tables\r\nno table here\r\n", "line 2"},
  };
  InitializeTable(2, TableLayouts.UserTables[1]);
  TableLayouts.UserTableTitles[1] = "Kept";
  const tTableLayouts before = TableLayouts;
  for (const Case& c : cases) {
    // The log gathers messages for the whole test, so it is emptied to let the count of one apply
    // to this case alone.
    messages->log.clear();
    const std::string name = folder.File("bad.tbl");
    testing_support::WriteWholeFile(name, c.text);
    tGeoTable file;
    file.Init(true);
    EXPECT_FALSE(file.ReadGeoTable(name)) << c.text;
    // Stops the test here on a wrong count, because front() on an empty list is undefined.
    ASSERT_EQ(messages->Messages().size(), 1u) << c.text;
    const std::string message = messages->Messages().front();
    EXPECT_NE(message.find(name), std::string::npos) << message;
    EXPECT_NE(message.find(c.line), std::string::npos) << message;
    EXPECT_EQ(TableLayouts.UserTables[1], before.UserTables[1]) << c.text;
    EXPECT_EQ(TableLayouts.UserTableTitles[1], "Kept");
    EXPECT_EQ(TableLayouts.StandardTable, before.StandardTable);
  }
}

// Every layout a table file may change.
bool SameLayouts(const tTableLayouts& a, const tTableLayouts& b) {
  // The quick table belongs to the comparison because a read must leave it alone as well when the
  // file is refused. User tables are numbered from 1, so slot 0 is not looked at.
  if (!(a.StandardTable == b.StandardTable) || !(a.QuickTable == b.QuickTable) || a.QuickTableTitle != b.QuickTableTitle)
    return false;
  for (int n = 1; n <= 9; ++n)
    if (!(a.UserTables[n] == b.UserTables[n]) || a.UserTableTitles[n] != b.UserTableTitles[n]) return false;
  return true;
}

TEST_F(TableFileTest, TheHeaderPassesTheSharedCheckWithItsAnswers) {
  using platform::Answer;
  const char* kOldFormat = "is an Old Format File";
  // A header is a family, a type, a two-digit version and a description. A newer version is read
  // without a question. For an older one both answers read the file, and Yes adds the notice; for
  // another family or type, No refuses it. Where family, type or version cannot be matched, the
  // whole header line is kept as the description.
  struct Case {
    const char* header;
    bool userTables;
    Answer answer;           // to the one question, Ok: none is asked
    const char* question;    // a line of that question
    bool read;
    const char* description;  // what the file keeps of its header
    bool notice;              // the old-format notice
  } const cases[] = {
      {"VEMO_TBL_FILE_01 mine", true, Answer::Ok, "", true, "mine", false},
      {"VEMO_TBL_FILE_02 newer", true, Answer::Ok, "", true, "newer", false},
      {"VEMO_TBQ_FILE_07 newer quick", false, Answer::Ok, "", true, "newer quick", false},
      {"VEMO_TBL_FILE_00 older", true, Answer::Yes, "This data is an older version (0) than the program (1)", true,
       "older", true},
      {"VEMO_TBL_FILE_00 older", true, Answer::No, "Do you want to SAVE the data?", true, "older", false},
      {"XEMO_TBL_FILE_01 other family", true, Answer::Yes, "This is not a current Vemo file", true,
       "XEMO_TBL_FILE_01 other family", true},
      {"XEMO_TBL_FILE_01 other family", true, Answer::No, "Do you want to continue?", false, "", false},
      {"VEMO_TBQ_FILE_01 quick", true, Answer::Yes, "This is not the expected version \"TBL_FILE\" file", true,
       "VEMO_TBQ_FILE_01 quick", false},
      {"VEMO_TBQ_FILE_01 quick", true, Answer::No, "Do you want to continue?", false, "", false},
      {"VEMO_GEM_FILE_06 a car", true, Answer::No, "This is not the expected version \"TBL_FILE\" file", false, "",
       false},
      {"VEMO_TBL_FILE_01 user", false, Answer::No, "This is not the expected version \"TBQ_FILE\" file", false, "",
       false},
      {"VEMO_TBL_FILE_x1 typo", true, Answer::Yes, "This file has an invalid type \"x1\"", true,
       "VEMO_TBL_FILE_x1 typo", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    TableLayouts.Reset();
    // User table 4 and the quick table are filled beforehand, so that after the read one shows
    // whether its kind was replaced and the other whether it was left alone.
    InitializeTable(2, TableLayouts.UserTables[4]);
    TableLayouts.UserTableTitles[4] = "Kept";
    InitializeTable(3, TableLayouts.QuickTable);
    const tTableLayouts before = TableLayouts;
    messages->log.clear();
    // Assigning replaces the whole list, so an answer left over from an earlier case cannot serve
    // this one.
    if (c.answer != Answer::Ok) messages->answers = {c.answer};
    const std::string name = folder.File(c.userTables ? "set.tbl" : "quick.tbq");
    // The number before the colon picks the target: 1 is a user table, 99 the quick table.
    const char* body = c.userTables ? "1:First|#1\\Ride\\0,-1,-1,1,0\r\n" : "99:Quick|#1\\Ride\\0,-1,-1,1,0\r\n";
    testing_support::WriteWholeFile(name, c.header + std::string("\r\n") + body + "Notes:\r\nkept\r\n");
    tGeoTable file;
    file.Init(c.userTables);
    EXPECT_EQ(file.ReadGeoTable(name), c.read);
    const std::vector<std::string> questions = messages->Questions();
    if (c.answer == Answer::Ok) {
      EXPECT_TRUE(questions.empty());
    } else {
      ASSERT_EQ(questions.size(), 1u);
      EXPECT_NE(questions[0].find(c.question), std::string::npos) << questions[0];
      EXPECT_NE(questions[0].find(name), std::string::npos) << questions[0];
    }
    const std::vector<std::string> shown = messages->Messages();
    if (c.notice) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_NE(shown[0].find(kOldFormat), std::string::npos) << shown[0];
      EXPECT_NE(shown[0].find(name), std::string::npos) << shown[0];
    } else {
      // The streamed part runs only when the expectation fails, that is when the list has an
      // entry, so front() is not reached on an empty one.
      EXPECT_TRUE(shown.empty()) << shown.front();
    }
    // A refused file leaves nothing to save again, so the case ends once the layouts are found
    // unchanged.
    if (!c.read) {
      EXPECT_TRUE(SameLayouts(TableLayouts, before));
      continue;
    }
    EXPECT_EQ(c.userTables ? TableLayouts.UserTables[1][1].Name : TableLayouts.QuickTable[1].Name, "Ride");
    // The file replaced its own kind's tables only; what it keeps of its header is written back.
    EXPECT_EQ(TableLayouts.UserTableTitles[4], c.userTables ? "" : "Kept");
    ASSERT_TRUE(file.SaveGeoTable(folder.File(c.userTables ? "again.tbl" : "again.tbq"), false));
    const std::string saved = testing_support::ReadWholeFile(folder.File(c.userTables ? "again.tbl" : "again.tbq"));
    // The saved header has the current family, type and version whatever was read.
    // "VEMO_TBL_FILE_02 newer" comes back as "VEMO_TBL_FILE_01 newer", and "XEMO_TBL_FILE_01 other
    // family" as "VEMO_TBL_FILE_01 XEMO_TBL_FILE_01 other family".
    EXPECT_TRUE(saved.starts_with(std::string(c.userTables ? "VEMO_TBL_FILE_01 " : "VEMO_TBQ_FILE_01 ") +
                                  c.description + "\r\n"))
        << saved;
    EXPECT_NE(saved.find("Notes:\r\nkept\r\n"), std::string::npos);
  }
}

TEST_F(TableFileTest, AnOlderFileWhoseBodyIsDamagedIsRefusedWholeWithOneMessage) {
  InitializeTable(2, TableLayouts.UserTables[1]);
  const tTableLayouts before = TableLayouts;
  // Yes to the older version would bring the old-format notice if the body were good. This body
  // has four values instead of five.
  messages->answers = {platform::Answer::Yes};
  const std::string name = folder.File("old.tbl");
  testing_support::WriteWholeFile(name, "VEMO_TBL_FILE_00 old\r\n1:Mine|#2\\Camber\\3,-1,-1,1\r\n");
  tGeoTable file;
  file.Init(true);
  EXPECT_FALSE(file.ReadGeoTable(name));
  EXPECT_EQ(messages->Questions().size(), 1u);
  // The one message has to be the damage report: the notice must not appear for a file that is
  // then refused.
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages()[0].find("line 2"), std::string::npos) << messages->Messages()[0];
  EXPECT_TRUE(SameLayouts(TableLayouts, before));
}

TEST_F(TableFileTest, AFileReplacesEveryTableOfItsKindAndKeepsItsNotes) {
  const std::string name = folder.File("two.tbl");
  testing_support::WriteWholeFile(
      name, "VEMO_TBL_FILE_01 tables\r\n2:Second|#4\\Clear2 L\\-1,-1,-1,1,0,102\r\nNotes:\r\nfor the rear\r\n");
  // The file holds table 2 only, so table 1 must come back blank instead of keeping this layout.
  InitializeTable(2, TableLayouts.UserTables[1]);
  tGeoTable file;
  file.Init(true);
  ASSERT_TRUE(file.ReadGeoTable(name));
  EXPECT_EQ(TableLayouts.UserTables[1], TableLayout{});
  // The optional sixth value of an entry is its clearance; the five before it are the same as in
  // an entry without one.
  EXPECT_EQ(TableLayouts.UserTables[2][4].Clearance, 102);
  EXPECT_EQ(TableLayouts.UserTableTitles[2], "Second");
  ASSERT_TRUE(file.SaveGeoTable("", false));
  EXPECT_NE(testing_support::ReadWholeFile(name).find("Notes:\r\nfor the rear\r\n"), std::string::npos);
}

}  // namespace
