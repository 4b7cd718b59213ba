/*
 * Opens the part editors on the current file through their analysis rows. A member is first turned
 * into its two points, checked against the file's record and given the attachment code found
 * there; the request is then filled in a callback that also stops the animation.
 */
#include "mainwindow/analysis_menu/part_editors.h"

#include <string>

#include "geometry/geometry_record.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

struct tMemberPoints {
  int First, Second;
  bool TSuspensionGeometryRecord::*Present;
  int TSuspensionGeometryRecord::*Attach;
  const char* Missing;
};

// Indexed by the enum's value, so the rows must stay in its order: Spring 0, Shock 1, DataPot 2.
const tMemberPoints& PointsOf(tTwoPointMember member) {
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
  auto& c = MainWindowState.Compute;
  // Taken before the dialog opens, to tell afterwards whether an accepted edit left another mode
  // in force; other results are not compared.
  const int kept = c.CurrentCompute;
  const tOpenResult result = OpenAnalysisRow(*FindAnalysisRow("ProcessPart2points"), hooks, [&](tAnalysisRequest& r) {
    hooks.StopAnimation();
    r.FirstPoint = first;
    r.SecondPoint = second;
    r.Sides = sides;
    r.Attach = attach;
  });
  if (result == tOpenResult::Accepted && c.CurrentCompute != kept)
    platform::ShowMessage(platform::Lines({"222 ProcessPart2points( nPoint1=" + N(first) + " nPoint2=" + N(second) +
                                               ", PassSides=" + N(sides) + " )",
                                           "CurrentCompute " + N(c.CurrentCompute), "TempCC is " + N(kept)}));
}

void ProcessPartUpright(int sides, tMainWindowHooks& hooks) {
  OpenAnalysisRow(*FindAnalysisRow("ProcessPartUpright"), hooks, [&](tAnalysisRequest& r) {
    hooks.StopAnimation();
    r.Sides = sides;
  });
}

void EditTwoPointMember(tTwoPointMember member, int sides, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // Must come before the record is reached, since the lookup below needs a current file.
  if (!CurrentFileReady("There are no files Open")) return;
  const TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
  const tMemberPoints& m = PointsOf(member);
  if (!(g.*m.Present)) {
    platform::ShowMessage(m.Missing);
    return;
  }
  // For Shock with sides 2 this opens points 61 and 62 on the left, with the code the file holds
  // in Attach_Shock.
  ProcessPart2points(m.First, m.Second, sides, g.*m.Attach, hooks);
}
