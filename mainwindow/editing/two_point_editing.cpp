/*
 * Opens the two-point editor on a part of the current file and puts the result into force.
 * EditTwoPointMember looks up the member's points and flags in a table and passes them to
 * ProcessPart2points, which edits a copy, stores it and recomputes.
 */
#include "mainwindow/editing/two_point_editing.h"

#include <string>

#include "geometry/geometry_record.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "platform/messages.h"

namespace {

// The pointers to members let one table row name which flag and which attachment field to read
// from whatever record is current.
struct tMemberPoints {
  int First, Second;
  bool TSuspensionGeometryRecord::*Present;
  int TSuspensionGeometryRecord::*Attach;
  const char* Missing;
};

const tMemberPoints& PointsOf(tTwoPointMember member) {
  // Indexed by the enum's value, so the rows must stay in the order Spring, Shock, DataPot: Shock
  // is 1 and gives points 61 and 62 with Want_Shock and Attach_Shock.
  static const tMemberPoints kMembers[] = {
      {27, 28, &TSuspensionGeometryRecord::Want_Spring, &TSuspensionGeometryRecord::Attach_Spring,
       "This suspension does not have a spring"},
      {61, 62, &TSuspensionGeometryRecord::Want_Shock, &TSuspensionGeometryRecord::Attach_Shock,
       "This suspension does not have a shock"},
      {63, 64, &TSuspensionGeometryRecord::Want_Data_Pot, &TSuspensionGeometryRecord::Attach_Poten,
       "This suspension does not have a data pot or second shock"},
  };
  return kMembers[static_cast<int>(member)];
}

std::string N(int value) { return std::to_string(value); }

}  // namespace

void ProcessPart2points(int first, int second, int sides, int attach, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage("There are no files open");
    return;
  }
  auto& c = st.Compute;
  // Remembered before the editor and the compute run, to tell afterwards whether the mode has
  // changed on the way.
  const int kept = c.CurrentCompute;
  hooks.StopAnimation();
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  TSuspensionGeometryRecord copy = file.Geometry();
  // A false return leaves the record untouched, since only the copy was handed out.
  if (!hooks.EditTwoPointPart(copy, first, second, sides, attach)) return;
  file.Geometry() = std::move(copy);
  file.AcceptEdit();
  // The changed part solved in the mode in force, as the Compute button solves it; with
  // no mode chosen yet (or while the edit panel holds the files) the next Compute does.
  if (kept > 0) DoComputeButton(hooks);
  if (c.CurrentCompute != kept)
    platform::ShowMessage(platform::Lines({"222 ProcessPart2points( nPoint1=" + N(first) + " nPoint2=" + N(second) +
                                               ", PassSides=" + N(sides) + " )",
                                           "CurrentCompute " + N(c.CurrentCompute), "TempCC is " + N(kept)}));
}

void EditTwoPointMember(tTwoPointMember member, int sides, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage("There are no files Open");
    return;
  }
  const TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
  const tMemberPoints& m = PointsOf(member);
  // The parentheses are needed: without them the ! would apply to g and not to the flag.
  if (!(g.*m.Present)) {
    platform::ShowMessage(m.Missing);
    return;
  }
  ProcessPart2points(m.First, m.Second, sides, g.*m.Attach, hooks);
}
