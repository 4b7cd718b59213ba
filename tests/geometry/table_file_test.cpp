// The user-table file: what is saved reads back as the same layouts, and a damaged file
// or one naming a variable the results do not hold is refused with its name and line,
// leaving every layout as it was.

#include <gtest/gtest.h>

#include "geometry/table_file.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::TempFolder;

class TableFileTest : public ::testing::Test {
protected:
  platform::ScopedScriptedMessages messages;
  TempFolder folder;
};

TEST_F(TableFileTest, SavedLayoutsReadBackTheSame) {
  InitializeTable(6, TableLayouts.StandardTable);
  InitializeTable(8, TableLayouts.UserTables[3]);  // clearance columns
  TableLayouts.UserTableTitles[3] = "Clearances";
  TableLayouts.UserTables[5][2] = {.Item = 3, .File = 2, .Difference = true, .Name = "d Camber"};
  const tTableLayouts saved = TableLayouts;
  tGeoTable file;
  file.Init(true);
  ASSERT_TRUE(file.SaveGeoTable(folder.File("set"), false));
  EXPECT_EQ(file.GetFileName(), folder.File("set.tbl"));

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
      {"", "line 1"},
      {"VEMO_GEM_FILE_06 a car\r\n", "line 1"},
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
    messages->log.clear();
    const std::string name = folder.File("bad.tbl");
    testing_support::WriteWholeFile(name, c.text);
    tGeoTable file;
    file.Init(true);
    EXPECT_FALSE(file.ReadGeoTable(name)) << c.text;
    ASSERT_EQ(messages->Messages().size(), 1u) << c.text;
    const std::string message = messages->Messages().front();
    EXPECT_NE(message.find(name), std::string::npos) << message;
    EXPECT_NE(message.find(c.line), std::string::npos) << message;
    EXPECT_EQ(TableLayouts.UserTables[1], before.UserTables[1]) << c.text;
    EXPECT_EQ(TableLayouts.UserTableTitles[1], "Kept");
    EXPECT_EQ(TableLayouts.StandardTable, before.StandardTable);
  }
}

TEST_F(TableFileTest, AFileReplacesEveryTableOfItsKindAndKeepsItsNotes) {
  const std::string name = folder.File("two.tbl");
  testing_support::WriteWholeFile(
      name, "VEMO_TBL_FILE_01 tables\r\n2:Second|#4\\Clear2 L\\-1,-1,-1,1,0,102\r\nNotes:\r\nfor the rear\r\n");
  InitializeTable(2, TableLayouts.UserTables[1]);
  tGeoTable file;
  file.Init(true);
  ASSERT_TRUE(file.ReadGeoTable(name));
  EXPECT_EQ(TableLayouts.UserTables[1], TableLayout{});
  EXPECT_EQ(TableLayouts.UserTables[2][4].Clearance, 102);
  EXPECT_EQ(TableLayouts.UserTableTitles[2], "Second");
  ASSERT_TRUE(file.SaveGeoTable("", false));
  EXPECT_NE(testing_support::ReadWholeFile(name).find("Notes:\r\nfor the rear\r\n"), std::string::npos);
}

}  // namespace
