/*
 * Checks how a part is listed as text, how it is handed to the quick 3-D view, and how the view's
 * tables treat entries beyond their size. The listing and view tests build the same small arm, and
 * the view test reads the data through a hook that captures it. Numbers of points and lines are
 * highest indexes, not counts: two lines give 1, and a part without lines gives -1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "body/quick3d_data.h"
#include "body/rigid_part.h"
#include "geometry/point_names.h"
#include "part_fixtures.h"
#include "platform/scripted_messages.h"

using body_testing::DefinePoints;
using ::testing::ElementsAre;

namespace {

// Fills points 0 to 2 and leaves higher indexes free, so a test can add point 3 itself.
void MakeLowerArm(t3Dpart& part) {
  part.Init("LowerAarmR", 3, 5);
  DefinePoints(part, {{10, 12, 5, 1}, {1.5, 20, 4.25, 2}, {-10, 12, 5, 3}});
  part.DefineLine(0, 1);
  part.DefineLine(1, 2);
}

// Installs a quick 3-D view that keeps what it was shown.
class CapturedQuick3dView {
public:
  CapturedQuick3dView() {
    // Installing returns the hook that was in place, kept for the destructor to put back. The
    // lambda holds this object's address, so it must not stay installed after the object is gone.
    previous_ = InstallQuick3dViewHook([this](const tQuick3dData& data) {
      // The data is copied so that the test can examine it after View3dParts has returned.
      shown = data;
      ++showCount;
    });
  }
  ~CapturedQuick3dView() { InstallQuick3dViewHook(std::move(previous_)); }
  tQuick3dData shown;
  int showCount = 0;

private:
  Quick3dViewHook previous_;
};

}  // namespace

TEST(PartListing, ListsLinesWithLettersAndPointsWithDescriptions) {
  t3Dpart part;
  MakeLowerArm(part);
  // The old entry must vanish, because a listing replaces the list's content instead of adding to
  // it.
  std::vector<std::string> list{"old line"};
  part.ListPartDetails(list);
  EXPECT_THAT(list, ElementsAre("O_3body  ListPartDetails for LowerAarmR", "Lines: NumberLines=1  MaximumLines=3",
                                "  Line 0 Point1=0 Point2=1 IDname1=\"A\" IDname2=\"B\"",
                                "  Line 1 Point1=1 Point2=2 IDname1=\"B\" IDname2=\"C\"",
                                "Points: NumberPoints=2  MaximumPoints=5",
                                "  #     Xpoint     Ypoint     Zpoint  ID Name",
                                "  0     10.000     12.000      5.000   1 " + GetPointDescription(1),
                                "  1      1.500     20.000      4.250   2 " + GetPointDescription(2),
                                "  2    -10.000     12.000      5.000   3 " + GetPointDescription(3)));

  std::string line = "untouched";
  // Point 3 is not defined yet, so the caller's text stays as it was. Once defined with identifier
  // 601, which yields no description, its line ends in a blank after the number.
  part.GetPointLine(3, line);
  EXPECT_EQ(line, "untouched");
  part.DefineLocalPointID(3, 601, 0, 0, 0);
  part.GetPointLine(3, line);
  EXPECT_EQ(line, "  3      0.000      0.000      0.000 601 ");

  t3Dpart scratch;
  scratch.Init("Scratch", 0, 0);
  scratch.ListPartDetails(list);
  EXPECT_THAT(list, ElementsAre("O_3body  ListPartDetails for Scratch", "Lines: NumberLines=-1  MaximumLines=0",
                                "NO local points."));
}

TEST(PartListing, QuickViewShowsEveryPointAndLine) {
  CapturedQuick3dView view;
  t3Dpart part;
  MakeLowerArm(part);
  // With identifier -1 the point still counts, raising the highest index to 3, but it is shown
  // with a blank label and no name.
  part.DefineLocalPointID(3, -1, 7, 8, 9);
  part.View3dParts();
  ASSERT_EQ(view.showCount, 1);
  const tQuick3dData& data = view.shown;
  EXPECT_EQ(data.NumberPoints, 3);
  EXPECT_EQ(data.NumberLines, 1);
  EXPECT_EQ(data.Points[1].Label, 'B');
  EXPECT_EQ(data.Points[1].Name, GetPointDescription(2).substr(0, 24));
  EXPECT_EQ(data.Points[1].X, 1.5);
  EXPECT_EQ(data.Points[3].Label, ' ');
  EXPECT_EQ(data.Points[3].Name, "");
  EXPECT_EQ(data.Lines[1].Point1, 1);
  EXPECT_EQ(data.Lines[1].Point2, 2);
  EXPECT_EQ(data.Lines[1].Color, 15);
  EXPECT_THAT(data.TextLines, ElementsAre("O_3body: View3dParts: NumberPoints=3",
                                          "  Line 0 Point1=0 Point2=1 IDname1=\"A\" IDname2=\"B\"",
                                          "  Line 1 Point1=1 Point2=2 IDname1=\"B\" IDname2=\"C\""));
}

TEST(QuickData, FullTablesIgnoreFurtherEntriesAndNamesAreCut) {
  tQuick3dData data;
  // The sizes are highest indexes too: 3 leaves room for four points and 0 for one line. Of the
  // five points the last is dropped, so Points[3] keeps X = 3, and the second line is ignored.
  data.Init(3, 0);
  for (int i = 0; i < 5; ++i) data.AddPoint('P', std::string(30, 'n'), i, 0, 0);
  data.AddLine(0, 1, 15, 0);
  data.AddLine(1, 2, 15, 0);
  EXPECT_EQ(data.NumberPoints, 3);
  EXPECT_EQ(data.Points[3].X, 3);
  EXPECT_EQ(data.Points[0].Name, std::string(24, 'n'));
  EXPECT_EQ(data.NumberLines, 0);
  data.Done();
  EXPECT_TRUE(data.Points.empty());
}
