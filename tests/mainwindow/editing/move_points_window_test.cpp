// Build > Move points as a user drives it: offsets and a roll move the points of each
// side rigidly (every distance within a side kept), one side moves alone when asked,
// a symmetric car moved on both sides stays symmetric, repeated processing adds up only
// after its question, and Cancel leaves the file bit for bit.

#include <QLabel>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "mainwindow/editing/forms/move_points_form.h"
#include "mainwindow/editing/move_points.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using platform::Answer;
using testing_support::Child;
using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

namespace {

class MovePointsTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    EXPECT_EQ(MainWindowState.nGeoFiles, 1);
    // Cleared so that a later check of the flag tells whether Move points set it, whatever opening
    // the file did.
    g().GeometryChanged = false;
    messages->log.clear();
    return window;
  }
  // Returns the live record, not a copy, so a test has to copy Points before the dialog runs if it
  // wants to compare with the old state.
  TSuspensionGeometryRecord& g() { return MainWindowState.GeoFile(1).Geometry(); }
  // Runs the command with the dialog driven by `script`.
  void MovePointsWith(TMainForm& window, const std::function<void(TGeoMovePointsForm&)>& script) {
    // The cast to a reference throws std::bad_cast when another dialog opens. The check of the
    // shown forms below also fails if the dialog came up twice or not at all.
    ScopedFormScript form([&](QDialog& dialog) { script(dynamic_cast<TGeoMovePointsForm&>(dialog)); });
    Run(window, "BuildMovePoints");
    ASSERT_EQ(form.Shown(), std::vector<std::string>{"GeoMovePointsForm"});
  }
};

double Distance(const tGeoPoint& a, const tGeoPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// Every distance between two defined points of the same side (1-100 right, 101-198 left).
std::vector<double> DistancesWithinSides(const tPointTable& points) {
  // Pairs are taken in a fixed order, so entry k of two lists means the same pair as long as the
  // same points are defined in both tables. Pairs across the sides are left out because twins are
  // stored with equal coordinates, each side in its own mirrored frame. Point 199 belongs to
  // neither range.
  std::vector<double> distances;
  for (const auto& [first, last] : {std::pair{1, 100}, std::pair{101, 198}})
    for (int a = first; a <= last; ++a)
      for (int b = a + 1; b <= last; ++b)
        if (IsDefinedPoint(points[a]) && IsDefinedPoint(points[b])) distances.push_back(Distance(points[a], points[b]));
  return distances;
}

// Comparing bytes is stricter than ==: 0.0 and -0.0 are equal as numbers but differ here, so a
// point that was moved and moved back with a changed sign of zero would show.
bool SameBits(const tPointTable& a, const tPointTable& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(MovePoints, RollThenOffsetTheChosenSideOfTheDefinedPointsOnly) {
  TSuspensionGeometryRecord g;
  g.Points[0] = {1, 2, 3};         // the origin never moves
  g.Points[5] = {4, 10, 0};
  g.Points[6] = {4, 0, 10};
  // Small but not zero, to show that a point this close to 0,0,0 still counts as undefined and is
  // neither moved nor counted.
  g.Points[7] = {5e-4, 0, -5e-4};  // not defined
  g.Points[105] = {4, 10, 0};
  g.Points[200] = {1, 1, 1};
  struct tCase {
    tMoveSide side;
    bool rightMoves, leftMoves;
  };
  for (const tCase c : {tCase{tMoveSide::Both, true, true}, tCase{tMoveSide::Right, true, false},
                        tCase{tMoveSide::Left, false, true}}) {
    TSuspensionGeometryRecord moved = g;
    const tMovedPoints result = MovePoints(moved, {.RollDegrees = 90, .Side = c.side});
    // The bools count as 0 or 1. The right side has two defined points, 5 and 6, and the left has
    // one, 105, which gives 3 for both sides, 2 for the right and 1 for the left.
    EXPECT_EQ(result.Count, 2 * c.rightMoves + c.leftMoves);
    // A roll turns about the X axis and takes (X, Y, Z) at 90 degrees to (X, -Z, Y): (4, 10, 0)
    // becomes (4, 0, 10), and (4, 0, 10) becomes (4, -10, 0). The checks allow 1e-12 because the
    // cosine of 90 degrees does not come out as exactly zero.
    const tGeoPoint turned{4, 0, 10};
    EXPECT_EQ(moved.Points[0], g.Points[0]);
    EXPECT_EQ(moved.Points[7], g.Points[7]);
    EXPECT_EQ(moved.Points[200], g.Points[200]);
    EXPECT_NEAR(Distance(moved.Points[5], c.rightMoves ? turned : g.Points[5]), 0, 1e-12);
    EXPECT_NEAR(Distance(moved.Points[6], c.rightMoves ? tGeoPoint{4, -10, 0} : g.Points[6]), 0, 1e-12);
    EXPECT_NEAR(Distance(moved.Points[105], c.leftMoves ? turned : g.Points[105]), 0, 1e-12);
  }
  TSuspensionGeometryRecord shifted = g;
  const tMovedPoints lines = MovePoints(shifted, {.dX = 1, .dY = -2, .dZ = 0.5, .Side = tMoveSide::Right});
  // Point 5 starts at (4, 10, 0), and the offsets 1, -2 and 0.5 bring it to (5, 8, 0.5). It is the
  // lowest defined point, so its line comes first.
  EXPECT_EQ(lines.Lines.front(), "Point   5     5.000     8.000     0.500");
}

TEST_F(MovePointsTest, OffsetsAndARollMoveEachSideRigidlyAndKeepASymmetricCarSymmetric) {
  auto window = OpenCar();
  const tPointTable before = g().Points;
  int defined = 0;
  for (int n = 1; n <= 199; ++n) defined += IsDefinedPoint(before[n]);
  const int computed = MainWindowState.ComputeCount;
  // Filled inside the script while the form still exists, and before Accept, so it holds the pure
  // move without what solving the file changes afterwards.
  tPointTable after{};
  MovePointsWith(*window, [&](TGeoMovePointsForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Move points for " + g().Suspension_File_Name);
    EXPECT_EQ(form.XaxisEdit->text(), " 0.000");
    Type(form, "XaxisEdit", "1.25");
    Type(form, "YaxisEdit", "-0.5");
    Type(form, "ZaxisEdit", "2");
    Type(form, "RollAngleEdit", "3x");  // red: the roll stays 0
    EXPECT_FALSE(form.RollAngleEdit->HoldsNumber());
    Type(form, "RollAngleEdit", "3");
    Click(form, "ProcessButton");
    EXPECT_EQ(Child<QLabel>(form, "CountLabel").text().toStdString(), "Moved " + std::to_string(defined) + " points");
    after = form.Record.Points;
    Click(form, "AcceptButton");
  });
  EXPECT_TRUE(messages->Texts().empty());
  // The file takes the moved points (its wheel points follow its wheel values when solved).
  EXPECT_NEAR(g().Points[2].X, before[2].X + 1.25, 1e-12);
  const std::vector<double> was = DistancesWithinSides(before), is = DistancesWithinSides(after);
  // The loop below indexes both lists by the length of the first, so unequal lengths must stop the
  // test.
  ASSERT_EQ(was.size(), is.size());
  for (std::size_t k = 0; k < was.size(); ++k) EXPECT_NEAR(is[k], was[k], 1e-9) << k;
  // Each left point is still its right twin's mirror image, and the centre of gravity on the centre line.
  for (int n = 1; n < 100; ++n)
    if (before[n] == before[LeftTwin(n)]) {
      EXPECT_LT(Distance(after[n], after[LeftTwin(n)]), 1e-12) << n;
    }
  // Point 199 keeps its Y exactly, although the form asked for a Y offset of -0.5 and a roll of 3
  // degrees.
  EXPECT_EQ(after[199].Y, before[199].Y);
  EXPECT_TRUE(MainWindowState.GeoFile(1).VerifySymmetric(false, false));
  EXPECT_TRUE(g().GeometryChanged);
  EXPECT_GT(MainWindowState.ComputeCount, computed);
}

TEST_F(MovePointsTest, TheRightSideMovesAloneWhenAsked) {
  auto window = OpenCar();
  const tPointTable before = g().Points;
  tPointTable after{};
  MovePointsWith(*window, [&](TGeoMovePointsForm& form) {
    Type(form, "ZaxisEdit", "1");
    // Index 1 picks the right side, as the expected values below show.
    Child<TRadioGroup>(form, "SideRadioGroup").SetItemIndex(1);
    Click(form, "ProcessButton");
    after = form.Record.Points;
    Click(form, "AcceptButton");
  });
  for (int n = 1; n <= 199; ++n) {
    // The condition groups as (n <= 100 and defined) ? 1.0 : 0.0, so undefined points, the left
    // side and point 199 must all keep their Z.
    const double raised = n <= 100 && IsDefinedPoint(before[n]) ? 1.0 : 0.0;
    EXPECT_EQ(after[n].Z, before[n].Z + raised) << n;
  }
  EXPECT_EQ(g().Points[2].Z, before[2].Z + 1.0);
  EXPECT_EQ(g().Points[102].Z, before[102].Z);
}

TEST_F(MovePointsTest, ProcessingAgainAddsUpOnlyAfterYes) {
  auto window = OpenCar();
  const double z = g().Points[2].Z;
  // The first Process asks nothing, the second gets No and the third Yes, so Z goes to z + 1,
  // stays there and ends at z + 2.
  messages->answers = {Answer::No, Answer::Yes};
  MovePointsWith(*window, [](TGeoMovePointsForm& form) {
    Type(form, "ZaxisEdit", "1");
    for (int k = 0; k < 3; ++k) Click(form, "ProcessButton");
    Click(form, "AcceptButton");
  });
  EXPECT_EQ(messages->Questions().size(), 2u);
  EXPECT_EQ(g().Points[2].Z, z + 2.0);
}

TEST_F(MovePointsTest, CancelOrAnUnacceptedDialogLeavesTheFileBitForBit) {
  auto window = OpenCar();
  const tPointTable before = g().Points;
  const int computed = MainWindowState.ComputeCount;
  MovePointsWith(*window, [](TGeoMovePointsForm& form) {
    Type(form, "YaxisEdit", "3");
    Click(form, "ProcessButton");
    Click(form, "CancelButton");
  });
  // Accept after an unprocessed edit asks; No keeps the dialog open, and closing it by
  // its frame accepts nothing.
  messages->answers = {Answer::No};
  MovePointsWith(*window, [](TGeoMovePointsForm& form) {
    Type(form, "XaxisEdit", "3");
    Click(form, "AcceptButton");
    EXPECT_TRUE(form.isVisible());
    form.close();
  });
  // The whole list is compared, so this also shows that neither Cancel after a processed move nor
  // closing by the frame asks anything.
  EXPECT_EQ(messages->Questions(), std::vector<std::string>{"You have changed values without Processing the moves.\n"
                                                            "Are you sure you want to ignore these changes?"});
  EXPECT_TRUE(SameBits(g().Points, before));
  EXPECT_FALSE(g().GeometryChanged);
  EXPECT_EQ(MainWindowState.ComputeCount, computed);
}

TEST_F(MovePointsTest, WithoutAFileTheCommandSaysSo) {
  auto window = StartWindow();
  MainWindowState.nGeoFiles = 0;
  bool opened = false;
  // The callback stands in for the dialog. It notes that it was called and would accept, so a
  // command that went on without a file would be noticed.
  BuildMovePointsClick(*window, [&](TSuspensionGeometryRecord&) { return opened = true; });
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva  You must open a file before Moving points"});
}
