/*
 * Keeps the two A-arm flags of a five-link suspension in step with its joint points. One shared
 * routine serves both arms, and a constant record for each arm supplies its point numbers, edit
 * rows, flag and messages. The routine works in two directions: comparing derives the flag from
 * the points, while synchronising trusts the flag and moves the second joint onto the ball joint.
 * Both directions read the codes held in the edit panel's rows, so those rows must be loaded
 * before a test runs.
 */
#include "mainwindow/editing/five_link_tests.h"

#include <cmath>
#include <string>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// Strict limit on each axis separately, not on the distance: points 0.0009 apart in X, Y and Z
// still match, although they are about 0.0016 apart in space.
constexpr double kIdentical = 0.001;
constexpr int kB = 2, kE = 5, kP = 73, kQ = 74;

struct tArm {
  int ballJoint, secondJoint;   // B and P, or E and Q
  int compareRowA, compareRowB;  // the rows of the five-link edit that hold them
  int syncRow;                   // the row of the suspension edit that holds the ball joint
  // A pointer to member, so that the shared routine can read and write either arm's flag in
  // whichever file is current.
  bool TSuspensionGeometryRecord::*flag;
  const char* nowText;
  const char* noLongerText;
  bool secondMessage;
};

const tArm kLower{kB, kP, 2, 4, 2, &TSuspensionGeometryRecord::FiveLinkLower_Type,
                  "The points B and P are identical.\r\nThis five-link suspension now has a Lower A-arm.",
                  "The points B and P are no longer identical.\r\nThis five-link suspension no longer has a Lower A-arm.",
                  true};
const tArm kUpper{kE, kQ, 6, 8, 5, &TSuspensionGeometryRecord::FiveLinkUpper_Type,
                  "The points E and Q are identical.\r\nThis five-link suspension now has an Upper A-arm.",
                  "The points E and Q are no longer identical.\r\nThis five-link suspension no longer has an Upper A-arm.",
                  false};

bool Identical(const tGeoPoint& a, const tGeoPoint& b) {
  return std::fabs(a.X - b.X) < kIdentical && std::fabs(a.Y - b.Y) < kIdentical && std::fabs(a.Z - b.Z) < kIdentical;
}

// A row can also hold a value code, so this check must come before a row's code is used as an
// index into Points.
bool IsPoint(int code) { return code >= 0 && code <= MaxPointNumber; }

void TestFiveLink(const tArm& arm, bool synchronise) {
  if (!VerifyEditFileOpen()) return;
  auto& st = MainWindowState;
  TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
  // The file reference above is taken only after the open check, and suspensions that are not
  // five-link keep their flags untouched.
  if (!st.EditsLive || !g.FiveLink_Type) return;
  const auto& rows = EditPanelState.RowVariable;
  if (!synchronise) {
    const int a = rows[static_cast<std::size_t>(arm.compareRowA)];
    const int b = rows[static_cast<std::size_t>(arm.compareRowB)];
    if (!IsPoint(a) || !IsPoint(b)) return;
    // The old flag is kept so that a message appears only when the state flips; further edits that
    // leave the points apart, or together, stay silent.
    const bool was = g.*arm.flag;
    g.*arm.flag = Identical(g.Points[static_cast<std::size_t>(a)], g.Points[static_cast<std::size_t>(b)]);
    if (g.*arm.flag == was) return;
    platform::ShowMessage(g.*arm.flag ? arm.nowText : arm.noLongerText);
    if (arm.secondMessage)
      platform::ShowMessage("TestFiveLinkLower: EditVariable2=" + std::to_string(a) + "\r\nEditVariable4=" +
                            std::to_string(b) + "  changed FiveLinkLower_Type");
    return;
  }
  // Without an A-arm the second joint is a point of its own, and copying onto it would destroy its
  // coordinates.
  if (!(g.*arm.flag)) return;
  const int held = rows[static_cast<std::size_t>(arm.syncRow)];
  // Copies the whole point, so it does not matter which of the three coordinates was edited.
  const auto copy = [&g](int from, int to) { g.Points[static_cast<std::size_t>(to)] = g.Points[static_cast<std::size_t>(from)]; };
  // For the lower arm, row 2 holding point 2 copies point 2 onto 73; holding the left twin of 2,
  // it copies onto the left twin of 73 instead.
  if (held == arm.ballJoint) copy(arm.ballJoint, arm.secondJoint);
  if (held == LeftTwin(arm.ballJoint)) copy(LeftTwin(arm.ballJoint), LeftTwin(arm.secondJoint));
  // The left ball joint has just taken the same coordinate through the symmetric copy.
  if (held == arm.ballJoint && st.Display.EditSides == 0) copy(LeftTwin(arm.ballJoint), LeftTwin(arm.secondJoint));
}

}  // namespace

void TestFiveLinkLower(bool synchronise) { TestFiveLink(kLower, synchronise); }
void TestFiveLinkUpper(bool synchronise) { TestFiveLink(kUpper, synchronise); }
