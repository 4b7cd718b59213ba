/*
 * Drives tParameterString both ways: Init reads items parted by bars into fields and a list, and
 * Done composes a text from the fields and the other items. A value the text does not set keeps
 * what the object held before. FindParameter searches the same list and leaves the value it found
 * in LastValue.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/parameter_string.h"

namespace {

tParameterString WithBounds(std::uint8_t state, int left, int top, int width, int height) {
  tParameterString p;
  p.State = state;
  p.Left = left;
  p.Top = top;
  p.Width = width;
  p.Height = height;
  return p;
}

}  // namespace

TEST(ParameterString, ParsesAndComposes) {
  struct Case {
    const char* what;
    std::string text;
    std::uint8_t state;
    bool hasFormSize;
    std::array<int, 4> bounds;  // before: 1, 2, 3, 4
    std::vector<std::string> items;
    std::string composed;
  };
  // Bounds are written only after a FormSize was read. Without one its place stays empty when
  // another item follows, so "Zoom=2" composes to "State=NORMAL", an empty place and "Zoom=2",
  // hence the two bars.
  const Case cases[] = {
      {"empty string", "", 0, false, {1, 2, 3, 4}, {}, "State=NORMAL|"},
      {"state, bounds and one more item", "State=MAX|FormSize=10,20,800,600|Zoom=2", 2, true, {10, 20, 800, 600},
       {"State=MAX", "FormSize=10,20,800,600", "Zoom=2"}, "State=MAX|FormSize=10,20,800,600|Zoom=2"},
      {"other item without FormSize", "Zoom=2", 0, false, {1, 2, 3, 4}, {"Zoom=2"}, "State=NORMAL||Zoom=2"},
      {"two bars read back as an empty item, which does not grow", "State=NORMAL||Zoom=2", 0, false, {1, 2, 3, 4},
       {"State=NORMAL", "", "Zoom=2"}, "State=NORMAL||Zoom=2"},
      {"minimised", "State=MIN", 1, false, {1, 2, 3, 4}, {"State=MIN"}, "State=MIN|"},
      {"state word unknown keeps the state", "State=HUGE", 0, false, {1, 2, 3, 4}, {"State=HUGE"}, "State=NORMAL|"},
      {"two values set only Left", "FormSize=10,20", 0, true, {10, 2, 3, 4}, {"FormSize=10,20"},
       "State=NORMAL|FormSize=10,2,3,4"},
      {"first part not a number", "FormSize=x,20,30,40", 0, true, {1, 20, 30, 40}, {"FormSize=x,20,30,40"},
       "State=NORMAL|FormSize=1,20,30,40"},
      {"a bar at the end adds no item", "Zoom=2|", 0, false, {1, 2, 3, 4}, {"Zoom=2"}, "State=NORMAL||Zoom=2"},
      {"key matches the start of a longer key", "Statement=MAX", 2, false, {1, 2, 3, 4}, {"Statement=MAX"},
       "State=MAX|"},
      {"negative bounds", "FormSize=-8,-8,1936,1056", 0, true, {-8, -8, 1936, 1056}, {"FormSize=-8,-8,1936,1056"},
       "State=NORMAL|FormSize=-8,-8,1936,1056"},
  };
  for (const auto& c : cases) {
    tParameterString p = WithBounds(0, 1, 2, 3, 4);
    p.Init(c.text);
    EXPECT_EQ(p.State, c.state) << c.what;
    EXPECT_EQ(p.HasFormSize, c.hasFormSize) << c.what;
    EXPECT_EQ((std::array<int, 4>{p.Left, p.Top, p.Width, p.Height}), c.bounds) << c.what;
    // Compared before Done, which empties the list.
    EXPECT_EQ(p.Items, c.items) << c.what;
    std::string composed;
    p.Done(composed);
    EXPECT_EQ(composed, c.composed) << c.what;
    EXPECT_TRUE(p.Items.empty()) << c.what;
  }
}

TEST(ParameterString, FindParameter) {
  tParameterString p;
  EXPECT_EQ(p.FindParameter("Zoom"), -1);  // empty list
  // Positions count from 1. "Zoom" passes over item 1, which has no "=", and stops at item 2;
  // "Zoom=3" matches the start of item 3, whose value still begins after its first "=".
  p.Init("Zoom|Zoom=2|Zoom=3=4");
  EXPECT_EQ(p.FindParameter("Zoom"), 2);  // the first item with "="
  EXPECT_EQ(p.LastValue, "2");
  EXPECT_EQ(p.FindParameter("Zoom=3"), 3);
  EXPECT_EQ(p.LastValue, "3=4");
  EXPECT_EQ(p.FindParameter("Tilt"), -1);
}

TEST(ParameterString, StateOutsideItsRangeComposesNoStateItem) {
  tParameterString p = WithBounds(7, 1, 2, 3, 4);
  // Without Init, this flag alone lets the bounds into the text; with no state item before them
  // they get no leading bar.
  p.HasFormSize = true;
  std::string composed;
  p.Done(composed);
  EXPECT_EQ(composed, "FormSize=1,2,3,4");
}
