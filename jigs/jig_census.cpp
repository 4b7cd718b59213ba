/*
 * Builds one text that lists which jigs a car's record holds, and shows it on request. The title
 * line carries the suspension file name, and blocks of labelled flags follow, some of them only
 * when the record's own settings call for those parts. Building is kept apart from showing, so the
 * text can be had without a message box.
 */
#include "jigs/jig_census.h"

#include <initializer_list>
#include <utility>

#include "geometry/geometry_record.h"
#include "platform/messages.h"

namespace {

using tFlag = std::pair<const char*, bool>;

// Each flag brings its own leading line break, so the title needs none and the text ends without
// an empty line.
void Add(std::string& text, std::initializer_list<tFlag> flags) {
  for (const auto& [label, value] : flags) text += std::string("\r\n") + label + (value ? "True" : "False");
}

}  // namespace

std::string JigCensusText(const TSuspensionGeometryRecord& g) {
  std::string text = "Jig census for " + g.Suspension_File_Name;
  // A skipped block says nothing of its flags, even if one of them is set.
  if (g.RearAxle_Type)
    Add(text, {{"Have_RearRightJig ", g.Have_RearRightJig},
               {"Have_RearLeftJig  ", g.Have_RearLeftJig},
               {"Have_RearAxleJig  ", g.Have_RearAxleJig}});
  Add(text, {{"Have_RightUpper ", g.Have_RightUpper},
             {"Have_RightLower ", g.Have_RightLower},
             {"Have_RightFix   ", g.Have_RightFix},
             {"Have_LeftUpper  ", g.Have_LeftUpper},
             {"Have_LeftLower  ", g.Have_LeftLower},
             {"Have_LeftFix    ", g.Have_LeftFix}});
  if (g.DragLink_Type)
    Add(text, {{"Have_RightDragLink ", g.Have_RightDragLink},
               {"Have_LeftDragLink  ", g.Have_LeftDragLink},
               {"Have_DragLinkCross ", g.Have_DragLinkCross}});
  if (g.Want_Shock_Pivot)
    Add(text, {{"Have_RightPushPull  ", g.Have_RightPushPull},
               {"Have_RightBellCrank ", g.Have_RightBellCrank},
               {"Have_LeftPushPull   ", g.Have_LeftPushPull},
               {"Have_LeftBellCrank  ", g.Have_LeftBellCrank}});
  return text;
}

void JigCensus(const TSuspensionGeometryRecord& record) { platform::ShowMessage(JigCensusText(record)); }
