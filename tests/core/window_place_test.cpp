// Where a window goes on the available area of its screen: moved no further than it must,
// title bar first, and no larger than the area has room for, on screens of every size and
// scale (a scaled screen's area is its size over the scale).

#include <gtest/gtest.h>
#include <string>

#include "core/forms/window_place.h"

namespace {

struct tOnAreaCase {
  std::string What;
  QRect Area;       // the window's own area as given
  QRect Available;  // the screen's available area
  QRect Expected;   // the window's own area on it
};

// A window manager's frame: a title bar of 20 pixels, borders of 1 and a bottom of 5.
const QMargins kFrame(1, 20, 1, 5);

TEST(WindowPlace, AWindowGoesOnTheAvailableAreaTitleBarFirstAndNoLargerThanItsRoom) {
  const QRect small(0, 0, 1024, 700);
  const tOnAreaCase cases[] = {
      {"on the area already", {100, 80, 640, 480}, small, {100, 80, 640, 480}},
      {"its own area at the top: the title bar above the screen", {180, 0, 640, 480}, small, {180, 20, 640, 480}},
      {"fits, but runs past the right edge", {192, 82, 979, 395}, small, {44, 82, 979, 395}},
      {"below the bottom", {50, 400, 640, 480}, small, {50, 215, 640, 480}},
      {"kept on a larger screen, mostly off this one", {1400, 850, 640, 480}, small, {383, 215, 640, 480}},
      {"taller than the area", {158, 0, 689, 728}, small, {158, 20, 689, 675}},
      {"larger both ways", {0, 0, 1656, 900}, small, {1, 20, 1022, 675}},
      {"150 % on 1920 by 1080", {100, 40, 1000, 760}, {0, 0, 1280, 720}, {100, 20, 1000, 695}},
      {"200 % on 1920 by 1080", {0, 0, 1000, 760}, {0, 0, 960, 540}, {1, 20, 958, 515}},
      {"a panel along the top of the screen", {100, 0, 640, 480}, {0, 30, 1024, 670}, {100, 50, 640, 480}},
      {"a second screen to the right", {1900, 100, 640, 480}, {1024, 0, 1280, 1024}, {1663, 100, 640, 480}},
  };
  for (const tOnAreaCase& c : cases) {
    const QRect placed = OnAvailableArea(c.Area, kFrame, c.Available);
    EXPECT_EQ(placed, c.Expected) << c.What;
    EXPECT_TRUE(c.Available.contains(placed.marginsAdded(kFrame))) << c.What << ": the frame stands off the area";
  }
}

}  // namespace
