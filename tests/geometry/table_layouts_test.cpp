/*
 * Checks the built-in column layouts and the one-line text code that carries a layout.
 * InitializeTable and InitializeFilesTable fill a table passed by the caller, whereas
 * DecodeGeoTable stores into the global TableLayouts, at the place named by the number in front of
 * the colon. What one test decodes therefore stays there for the next.
 */
#include "geometry/table_layouts.h"

#include <gtest/gtest.h>

#include "platform/scripted_messages.h"

using platform::ScopedScriptedMessages;

namespace {

int UsedColumns(const TableLayout& table) {
  int used = 0;
  // A column counts as used by its name alone; the comparison adds 1 or 0.
  for (const auto& entry : table) used += !entry.Name.empty();
  return used;
}

}  // namespace

TEST(TableLayouts, BuiltInLayouts) {
  TableLayout table;
  InitializeTable(1, table);
  EXPECT_EQ(UsedColumns(table), 16);
  EXPECT_EQ(table[16].Name, "Clear1 R");
  EXPECT_EQ(table[16].Item, 42);

  // The same table is filled again and again, so each call must also clear what the last one left:
  // 16 used columns become 11, with column 4 blank.
  InitializeTable(2, table);
  EXPECT_EQ(UsedColumns(table), 11);
  EXPECT_EQ(table[3].Name, "Steer");
  EXPECT_EQ(table[4], TableEntry{});  // a blank column
  EXPECT_EQ(table[6], (TableEntry{4, -1, 2, true, -1, -1, "d File 2"}));

  InitializeTable(6, table);
  EXPECT_EQ(table[6], (TableEntry{-1, -1, 1, false, 110, 2, "Hub Y L"}));
  InitializeTable(8, table);
  EXPECT_EQ(table[12], (TableEntry{-1, 3, 1, false, -1, -1, "Clear3 R"}));
  InitializeTable(20, table);
  EXPECT_EQ(table[6].File, 5);
  InitializeTable(15, table);
  EXPECT_EQ(UsedColumns(table), 0);

  InitializeFilesTable(7, 1, 0, table);
  EXPECT_EQ(table[1].Name, "Roll");
  EXPECT_EQ(table[1].Item, 1);
  // Seven files are asked for, but the columns stop at the "Roll" column plus five.
  EXPECT_EQ(UsedColumns(table), 6);  // at most five files
  EXPECT_EQ(table[6], (TableEntry{5, -1, 5, false, -1, -1, "File 5"}));
}

TEST(TableLayouts, EncodeAndDecodeRoundTrip) {
  TableLayout table;
  table[1].Name = "Ride";
  table[1].Item = 0;
  std::string code;
  EncodeGeoTable(3, "Camber", table, code);
  // Blank columns are left out of the code. The five values are item, two more members, file and
  // difference.
  EXPECT_EQ(code, "3:Camber|#1\\Ride\\0,-1,-1,1,0");

  InitializeTable(9, table);
  EncodeGeoTable(4, "Nine", table, code);
  DecodeGeoTable(code);
  EXPECT_EQ(TableLayouts.UserTableTitles[4], "Nine");
  for (int n = 1; n <= kTableColumns; ++n) {
    TableEntry expected = table[n];
    expected.Clearance = -1;  // not carried by the code
    EXPECT_EQ(TableLayouts.UserTables[4][n], expected) << n;
  }

  DecodeGeoTable("99:Quick|#2\\Camber R\\3,-1,-1,2,1");
  EXPECT_EQ(TableLayouts.QuickTableTitle, "Quick");
  EXPECT_EQ(TableLayouts.QuickTable[2], (TableEntry{3, -1, 2, true, -1, -1, "Camber R"}));
}

TEST(TableLayouts, DecodeRefusesOrSkipsWhatItCannotRead) {
  ScopedScriptedMessages script;
  // Compared with a copy, not with a blank table, since the layouts are global.
  const TableLayout before = TableLayouts.UserTables[1];

  DecodeGeoTable("no colon");
  DecodeGeoTable(":x|#1\\A\\1,2,3,4,0");
  EXPECT_EQ(script->Messages(),
            (std::vector<std::string>{"O_GeoTyp  DecodeGeoTable problem with CodeString ID\nno colon",
                                      "O_GeoTyp  DecodeGeoTable problem with CodeString ID\n:x|#1\\A\\1,2,3,4,0"}));
  DecodeGeoTable("1:");                        // nothing after the colon
  DecodeGeoTable("1:Title only");              // no entries
  DecodeGeoTable("x:T|#1\\A\\1,2,3,4,0");      // not a table number: stores nothing
  DecodeGeoTable("1:T|#0\\Zero\\1,2,3,4,0|#101\\Far\\1,2,3,4,0|#\\NoColumn\\1");
  EXPECT_EQ(TableLayouts.UserTables[1], before);
  // The title is stored even though none of the three entries names a usable column.
  EXPECT_EQ(TableLayouts.UserTableTitles[1], "T");
  EXPECT_EQ(TableLayouts.UserTableTitles[2], "");

  // A single value without a comma after it stores the name and -9 elsewhere.
  DecodeGeoTable("2:|#3\\LongerThanTen\\5|#4\\Bad\\1,x,3");
  // Names are cut to ten characters. Clearance stays -1 because the code has no place for it.
  EXPECT_EQ(TableLayouts.UserTables[2][3], (TableEntry{-9, -1, -9, false, -9, -9, "LongerThan"}));
  // An unreadable value costs only itself: "x" gives -9, while the 3 after it still arrives.
  EXPECT_EQ(TableLayouts.UserTables[2][4], (TableEntry{1, -1, -9, false, -9, 3, "Bad"}));
}
