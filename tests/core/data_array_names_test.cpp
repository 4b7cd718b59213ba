/*
 * Checks the names and units an array keeps for its elements, and the cycle of plot colours.
 * Naming an element compares it with the earlier ones, and a clash is settled by a number at the
 * end and reported through the scripted messages. An index outside the elements is reported too,
 * while an array without plot information answers quietly with fixed values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data_array.h"
#include "platform/scripted_messages.h"

using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// vectorLast is the index of the last element: MakeArray(3) has elements 0 to 3, and 4 is already
// too big.
tZepRealDataArray MakeArray(int vectorLast) {
  tZepRealDataArray array;
  array.InitVector(vectorLast, 1000, 1, true);
  return array;
}

}  // namespace

struct NamingCase {
  std::vector<std::string> earlier;  // names of elements 0, 1, ...
  std::string name;
  // The name expected back. When it equals the name given there was no clash, and the test then
  // checks for no message.
  std::string stored;
};

class DataArrayNaming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(DataArrayNaming, MakesNamesUniqueAmongEarlierElements) {
  const NamingCase& c = GetParam();
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(20);
  for (std::size_t i = 0; i < c.earlier.size(); ++i) array.NameVariable(static_cast<int>(i), c.earlier[i]);
  ASSERT_THAT(script->Messages(), IsEmpty());
  // The element under test comes straight after the earlier ones, so each of those is compared
  // with it.
  const int k = static_cast<int>(c.earlier.size());
  array.NameVariable(k, c.name);
  EXPECT_EQ(array.GetVariableName(k), c.stored);
  if (c.stored != c.name) {
    EXPECT_THAT(script->Messages(), ElementsAre("OOP_DATA Assert: " + std::to_string(k) +
                                                "  tZepRealDataArray.NameVariable has duplicate Name " +
                                                c.name.substr(0, 8)));
  }
}

// Names clash on their first eight characters, so RideHeight meets RideHeig and is cut to make
// room for the number, giving RideHe1. Numbers already in use are passed over, as far as Speed10
// in the last case.
INSTANTIATE_TEST_SUITE_P(
    Names, DataArrayNaming,
    ::testing::Values(NamingCase{{"Time", "Speed", "Distance"}, "Speed", "Speed1"},
                      NamingCase{{"RideHeig"}, "RideHeight", "RideHe1"},
                      NamingCase{{"Time"}, "Camber", "Camber"},
                      NamingCase{{"Camber", "Camber1"}, "Camber", "Camber2"},
                      NamingCase{{"Speed", "Speed1", "Speed2", "Speed3", "Speed4", "Speed5", "Speed6", "Speed7",
                                  "Speed8", "Speed9"},
                                 "Speed",
                                 "Speed10"}));

TEST(DataArrayNames, DefaultNamesUnitsAndReadsOutsideTheElements) {
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(3);
  EXPECT_EQ(array.GetVariableName(0), "Var 0");
  EXPECT_EQ(array.GetVariableName(3), "Var 3");
  array.NameVariableWithUnits(2, 14, "Pressure");
  int unit = 0;
  std::string name;
  array.GetVariableNameAndUnits(2, unit, name);
  EXPECT_EQ(unit, 14);
  EXPECT_EQ(name, "Pressure");
  EXPECT_THAT(script->Messages(), IsEmpty());

  array.NameVariable(4, "Beyond");
  EXPECT_EQ(array.GetVariableName(-1), "none");
  EXPECT_THAT(script->Messages(),
              ElementsAre("OOP_DATA Assert: 4  tZepRealDataArray.NameVariable has Kvector<0 or TOO BIG",
                          "OOP_DATA Assert: -1  tZepRealDataArray.GetVariableName has Kvector<0 or TOO BIG"));
}

TEST(DataArrayNames, ArrayWithoutPlotInformationHasNoNames) {
  tZepRealDataArray array = MakeArray(3);
  // Names live in the plot information. Without it a name is dropped with no message, and reads
  // give "none" and unit -1.
  array.InitZepPlotInfo(false);
  array.NameVariable(1, "Speed");
  EXPECT_EQ(array.GetVariableName(1), "none");
  int unit = 5;
  std::string name;
  array.GetVariableNameAndUnits(1, unit, name);
  EXPECT_EQ(unit, -1);
  EXPECT_EQ(name, "none");
}

TEST(DataArrayNames, ColourCycleRunsThroughFourteenColoursAndLeavesOthers) {
  tColorValue color = 16711680;  // blue
  std::vector<tColorValue> seen;
  // Each call replaces the colour passed in with its successor, so the fourteenth must bring back
  // the blue it started from.
  for (int i = 0; i < 14; ++i) {
    tRealDataArray::NextPlotColor(color);
    seen.push_back(color);
  }
  EXPECT_THAT(seen, ElementsAre(32768, 16776960, 255, 8388736, 8388608, 8421504, 8421376, 65280, 12632256, 128,
                                16711935, 65535, 0, 16711680));
  tColorValue other = 12345;
  tRealDataArray::NextPlotColor(other);
  EXPECT_EQ(other, 12345);
}
