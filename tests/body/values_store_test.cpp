/*
 * Checks the store of values: filling it, reading it back by index, label or pixel, and listing it
 * as text. Init comes first and sets the highest index allowed; NumberValues is likewise the index
 * of the last record and not a count. The number -99 marks a value that is absent. Bad indices and
 * a full store lead to messages, not to a failure of the call.
 */
#include "body/values_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/allocation_counter.h"
#include "platform/scripted_messages.h"

using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ValuesStore, HoldsMaximumPlusOneRecordsAndRefusesTheNext) {
  ScopedScriptedMessages script;
  t3Dvalues store;
  store.Init("Values", 19);
  // Indices 0 to 19 make 20 records, so the call with i = 20 is the one refused.
  for (int i = 0; i < 21; ++i) store.StoreValue("Camber", 1, 0, 10, i, i, 0, 0, 1);
  store.StoreValue3("Ins.Cen.", 3, 0, 0, 0, 1, 2, 3, 0, 0);
  EXPECT_EQ(store.NumberValues, 19);
  // The last record still holds 19: neither refused call wrote over it.
  EXPECT_EQ(store.Values[19].LocateZ, 19);
  EXPECT_THAT(script->Messages(), ElementsAre("ERROR O_3body StoreValue - too many values; maximum is 19",
                                              "ERROR O_3body StoreValue3 - too many values; maximum is 19"));
}

TEST(ValuesStore, RecordsKeepWhatWasStoredAndRefillWithoutAllocating) {
  t3Dvalues store;
  store.Init("Values", 200);
  // A label is cut to 8 characters.
  store.StoreValue("NetSteer-long", 2, 1, 2, 3, 4, 5, 0, 7);
  const t3Dvalue& r = store.Values[0];
  EXPECT_EQ(r.Label, "NetSteer");
  // StoreValue takes no third value, so the record holds the mark for an absent one.
  EXPECT_EQ(r.Value3, -99);
  EXPECT_EQ(r.n, 2);
  EXPECT_EQ(r.Arrows, 7);
  EXPECT_EQ(r.ScreenX, -1);
  EXPECT_EQ(r.ScreenY, -1);

  // The counted part refills records that Init has already made room for. An allocation in here
  // would come back at each new position.
  const long allocations = testing_support::CountAllocations([&] {
    for (int position = 0; position < 10; ++position) {
      store.ClearValues();
      for (int i = 0; i < 150; ++i) store.StoreValue3("Spring", 3, 0, 40, i, position, i, 1, 0, 3);
    }
  });
  EXPECT_EQ(allocations, 0);
  // ClearValues starts again at index 0, so ten rounds of 150 records end at 149 and do not add
  // up.
  EXPECT_EQ(store.NumberValues, 149);
}

TEST(ValuesStore, RefillingARecordReplacesItsLabel) {
  // Labels already in a record are compared, not copied again: every other label must
  // still replace it, whatever its length.
  t3Dvalues store;
  store.Init("Values", 10);
  // The neighbours are chosen to catch a careless comparison: a longer label, a shorter one with
  // the same beginning, an empty one, one that equals the old label after the cut to 8 characters,
  // and one of equal length that differs in its seventh character.
  const char* const refills[] = {"Camber", "Cambers", "Camb", "Caster", "Caster", "", "Ins.Cen.", "Ins.Cen.-2",
                                 "Ins.Cem."};
  const char* const kept[] = {"Camber", "Cambers", "Camb", "Caster", "Caster", "", "Ins.Cen.", "Ins.Cen.",
                              "Ins.Cem."};
  for (std::size_t i = 0; i < std::size(refills); ++i) {
    store.ClearValues();
    store.StoreValue(refills[i], 1, 0, 0, 0, 1, 0, 0, 0);
    EXPECT_EQ(store.Values[0].Label, kept[i]) << refills[i];
  }
}

TEST(ValuesStore, ReadsBackByIndexAndByLabelPrefix) {
  ScopedScriptedMessages script;
  t3Dvalues store;
  store.Init("Values", 20);
  // The 7 is given with a count of 1, so reading back yields -99 in its place.
  store.StoreValue("Camber", 1, 0, 40, 10, 1.25, 7, 0, 1);
  store.StoreValue("Steer", 2, 0, 40, 11, 0.5, -0.5, 0, 1);
  store.StoreValue("Camber", 2, 0, -40, 10, -1.25, 3, 0, 1);

  std::string label;
  double v1 = 0, v2 = 0;
  store.GetValues(0, label, v1, v2);
  EXPECT_EQ(label, "Camber");
  EXPECT_EQ(v1, 1.25);
  EXPECT_EQ(v2, -99);  // one value only
  // Index 3 is one past the last record; the outputs are still set, so a caller does not keep old
  // figures.
  store.GetValues(3, label, v1, v2);
  EXPECT_EQ(label, "Unknown");
  EXPECT_EQ(v1, -99);
  EXPECT_EQ(v2, -99);
  EXPECT_THAT(script->Messages(), ElementsAre("O_3body  GetValues is invalid ValueNumber=3  NumberValues=2"));

  // The number picks among records with the same label in the order of storing: 2 is the second
  // Camber, and a third does not exist.
  store.FindValue("Camber", 2, v1, v2);
  EXPECT_EQ(v1, -1.25);
  EXPECT_EQ(v2, 3);
  store.FindValue("Camber", 1, v1, v2);
  EXPECT_EQ(v1, 1.25);
  EXPECT_EQ(v2, -99);
  store.FindValue("Camber", 3, v1, v2);
  EXPECT_EQ(v1, -99);
  EXPECT_EQ(v2, -99);
  // The beginning of a label is enough to find it.
  store.FindValue("St", 1, v1, v2);
  EXPECT_EQ(v2, -0.5);
}

TEST(ValuesStore, PicksTheHighestRecordWhoseLabelBoxHoldsThePixel) {
  t3Dvalues store;
  store.Init("Values", 20);
  EXPECT_EQ(store.ValueAtPixel(0, 0), -1);
  store.StoreValue("Camber", 1, 0, 0, 0, 1, 0, 0, 0);
  store.StoreValue("Steer", 1, 0, 0, 0, 1, 0, 0, 0);
  store.StoreValue("Scrub", 1, 0, 0, 0, 1, 0, 0, 0);
  // Drawing normally sets the screen places; here they are set by hand to make two boxes overlap.
  store.Values[0].ScreenX = 200;
  store.Values[0].ScreenY = 100;
  store.Values[1].ScreenX = 250;
  store.Values[1].ScreenY = 110;
  store.Values[2].ScreenX = store.Values[2].ScreenY = 1000;
  EXPECT_EQ(store.ValueAtPixel(200, 100), 0);
  // Inside both boxes, each 100 by 20 pixels: record 0 ends at 300 by 120 and record 1 starts at
  // 250 by 110. The higher index wins.
  EXPECT_EQ(store.ValueAtPixel(300, 120), 1);
  EXPECT_EQ(store.ValueAtPixel(350, 130), 1);  // edges belong to the box
  // One pixel left of record 1 and one below record 0.
  EXPECT_EQ(store.ValueAtPixel(249, 121), -1);
  store.Values[2].ScreenX = store.Values[2].ScreenY = -1;  // never drawn
  // From -1 the box reaches exactly to 99 by 19.
  EXPECT_EQ(store.ValueAtPixel(99, 19), 2);
}

TEST(ValuesStore, ListsEveryRecordInColumns) {
  ScopedScriptedMessages script;
  t3Dvalues store;
  store.Init("Values", 200);
  store.StoreValue("Camber", 1, 0, 40, 10, 1.25, 7, 0, 1);
  store.StoreValue("Ins.Cen.", 2, 1.5, -40, 12, -120.5, 8.25, 0, 0);
  // A value the solver did not compute holds the mark: the listing says N/A, not a figure.
  store.StoreValue("Roll C.", 2, 0, -99, 20, -99, 3.5, 0, 0);
  std::vector<std::string> list{"old"}, brief{"old"};
  store.ListValues(list, true, brief);
  EXPECT_THAT(list, ElementsAre("O_3body  ListValues  Name_of_Values is \"Values\"",
                                "NumberValues is 2  MaximumValues is 200",
                                "  #    Value #1  Value #2  n  Locate X  Locate Y  Locate Z       Label",
                                "  0       1.250            1     0.000    40.000    10.000  0 1  Camber",
                                "  1    -120.500     8.250  2     1.500   -40.000    12.000  0 0  Ins.Cen.",
                                "  2         N/A     3.500  2     0.000   -99.000    20.000  0 0  Roll C."));
  EXPECT_THAT(brief, ElementsAre("  0  Camber", "  1  Ins.Cen.", "  2  Roll C."));

  std::vector<std::string> kept{"kept"};
  // With false the brief list is left as it was, whereas true replaced its contents.
  store.ListValues(list, false, kept);
  EXPECT_THAT(kept, ElementsAre("kept"));
  // Adds one line to the list and keeps what is there; the bad index below adds none.
  store.ListOneValue(2, kept);
  EXPECT_EQ(kept.back(), list.back());
  store.ListOneValue(3, kept);
  EXPECT_EQ(kept.size(), 2u);
  EXPECT_THAT(script->Messages(), ElementsAre("O_3body  ListOneValue( 3 ) is invalid."));
}
