/*
 * Checks the allocation bookkeeping at two levels: the program-wide MasterAllocation table and the
 * tAllocList an object keeps for itself. What is added to a list also goes on to the master table,
 * so the first two tests start that table afresh before they record. A full table or list keeps
 * what it has and only counts further records, and a release is recorded as a negative size.
 */
#include <gtest/gtest.h>

#include "core/allocation_account.h"
#include "platform/scripted_messages.h"

TEST(AllocationAccount, MasterTableFillsThenCountsOverflow) {
  const tMasterAllocation& m = MasterAllocation;
  StartMasterAllocation(100);
  int block = 0;
  for (int i = 1; i <= 100; ++i) RecordAllocation(i, &block, "block");
  // The index is that of the last record used, counted from 0: 100 records end at 99 with no
  // overflow, and the next one raises only the overflow count.
  EXPECT_EQ(m.MasterAllocIndex, 99);
  EXPECT_EQ(m.MasterAllocOverflow, 0);
  EXPECT_EQ(m.MasterAllocTable[99].Size, 100);
  EXPECT_EQ(m.MasterAllocTable[99].Pointer, &block);
  EXPECT_FALSE(m.MasterAllocTable[99].IsNil);
  RecordAllocation(-8, nullptr, std::string(120, 'n'));
  EXPECT_EQ(m.MasterAllocIndex, 99);
  EXPECT_EQ(m.MasterAllocOverflow, 1);

  StartMasterAllocation(2);
  RecordAllocation(5, nullptr, std::string(120, 'n'));
  EXPECT_TRUE(m.MasterAllocTable[0].IsNil);
  // A name of 120 characters is cut to 80.
  EXPECT_EQ(m.MasterAllocTable[0].Name.size(), 80u);
}

TEST(AllocationAccount, ObjectListKeepsItsOwnRecordsAndFeedsTheMasterTable) {
  const tMasterAllocation& m = MasterAllocation;
  StartMasterAllocation(100);
  tAllocList list;
  list.Init(3, "OOP_DATA tRealDataArray");
  EXPECT_FALSE(list.Failed);
  ASSERT_EQ(m.MasterAllocIndex, 1);
  EXPECT_EQ(m.MasterAllocTable[0].Name, "OOP_TRAC  object");
  EXPECT_EQ(m.MasterAllocTable[0].Size, 1);
  EXPECT_EQ(m.MasterAllocTable[1].Name, "OOP_TRAC  pAlloc OOP_DATA tRealDataArray");
  EXPECT_EQ(m.MasterAllocTable[1].Size, static_cast<int>(3 * sizeof(tAllocationRecord)));

  int block = 0;
  for (int i = 1; i <= 4; ++i) list.Add(100 * i, &block, "page");
  EXPECT_EQ(list.Index, 2);
  EXPECT_EQ(list.Overflow, 1);
  EXPECT_EQ(list.List[2].Size, 300);
  EXPECT_EQ(list.List[2].Pointer, nullptr);  // the object's list keeps no pointers
  EXPECT_EQ(m.MasterAllocIndex, 5);  // all four reached the master table
  EXPECT_EQ(m.MasterAllocTable[5].Size, 400);

  list.Done();
  EXPECT_TRUE(list.List.empty());
  ASSERT_EQ(m.MasterAllocIndex, 7);
  // Done mirrors Init's two records with negated sizes, the list's storage first and then the
  // object, so each pair sums to zero.
  EXPECT_EQ(m.MasterAllocTable[6].Size, -static_cast<int>(3 * sizeof(tAllocationRecord)));
  EXPECT_EQ(m.MasterAllocTable[7].Size, -1);
  EXPECT_EQ(m.MasterAllocTable[7].Name, "OOP_TRAC  object");

  list.Add(8, &block, "late");  // a copy released after the list: counted, not kept
  EXPECT_TRUE(list.List.empty());
  EXPECT_EQ(list.Overflow, 2);
  EXPECT_EQ(m.MasterAllocTable[8].Size, 8);
}

TEST(AllocationAccountDeathTest, RecordingBeforeTheTableExistsEndsTheProgram) {
  // In this style the test program is started anew for the dying statement, so the maximum of -1
  // never reaches the other tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        MasterAllocation.MasterAllocMaximum = -1;
        RecordAllocation(1, nullptr, "x");
      },
      ::testing::ExitedWithCode(1),
      "OOP_TRAC has MasterAllocMaximum = -1 meaning you need StartMasterAllocation.");
}
