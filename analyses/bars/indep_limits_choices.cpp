/*
 * Matches the upper-cased text of a dialog box against that box's own table of opening words and
 * takes the code of the first match. The code is then tested against the record's flags, so the
 * answer is a code, a message about a part the record lacks, or neither when no word fits. The
 * tables and the part test share one numbering within a box, but not across boxes: TIRE is 2 as a
 * limit or Y and 1 as an X.
 */
#include "analyses/bars/indep_limits_choices.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace bars {

namespace {

struct tPrefix {
  const char* Word;
  int Code;
};
constexpr tPrefix kLimit[] = {{"NONE", -1}, {"LOWER", 0}, {"UPPER", 1}, {"TIRE", 2}, {"SPRI", 3},
                              {"SHOC", 4},  {"DATA", 5},  {"SWAY", 6},  {"BELL", 7}};
constexpr tPrefix kCorrelY[] = {{"UPPER", 1}, {"TIRE", 2}, {"SPRI", 3}, {"SHOC", 4},  {"DATA", 5},
                                {"SWAY", 6},  {"BELL", 7}, {"ZERO", 8}, {"CAMB", 11}, {"TOES", 12}};
constexpr tPrefix kCorrelX[] = {{"LOWER", 0}, {"TIRE", 1}};
constexpr tPrefix kAnalysis[] = {{"NONE", -1}, {"LOWER", 0}, {"UPPER", 1}, {"UPRIGHT", 2}, {"SWAY", 6},
                                 {"BELL", 7},  {"PITM", 8},  {"IDLE", 9},  {"CROS", 10}};

std::span<const tPrefix> Table(tLimitsBox box) {
  switch (box) {
    case tLimitsBox::Limit: return kLimit;
    case tLimitsBox::CorrelY: return kCorrelY;
    case tLimitsBox::CorrelX: return kCorrelX;
    case tLimitsBox::Analysis: return kAnalysis;
  }
  return {};
}

// The message of a part that the record lacks, by the code of the limit, Y and part boxes.
std::string Missing(tLimitsBox box, int code, const TSuspensionGeometryRecord& g) {
  if (box == tLimitsBox::CorrelX) return "";
  // The part box needs its own tests because its codes above 7 differ from the Y box's: 8 is the
  // pitman arm here but ZERO there, which needs no part.
  if (box == tLimitsBox::Analysis) {
    if (code == 6 && !(g.Want_Swaybar || g.Want_Tbar)) return "There is no SWAYBAR to analyze";
    if (code == 7 && !g.Want_Shock_Pivot) return "There is no BELL-CRANK to analyze";
    if (code == 8 && !g.DragLink_Type) return "There is no PITMAN ARM to analyze";
    if (code == 9 && !g.DragLink_Type) return "There is no IDLER ARM to analyze";
    if (code == 10 && !g.DragLink_Type) return "There is no CROSS-TIE to analyze";
    return "";
  }
  switch (code) {
    case 3: return g.Want_Spring ? "" : "There is no SPRING to analyze";
    case 4: return g.Want_Shock ? "" : "There is no SHOCK/DAMPER to analyze";
    case 5: return g.Want_Data_Pot ? "" : "There is no DATA POT to analyze";
    case 6: return g.Want_Swaybar || g.Want_Tbar ? "" : "There is no SWAYBAR to analyze";
    case 7: return g.Want_Shock_Pivot ? "" : "There is no BELL-CRANK to analyze";
    default: return "";
  }
}

}  // namespace

tLimitsChoice DecodeLimitsChoice(tLimitsBox box, const std::string& text, const TSuspensionGeometryRecord& g) {
  std::string upper = text;
  // The character goes in as unsigned because toupper is undefined for negative values.
  std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // The whole table word must be present: "Upright" gives 2, while "up" matches neither UPPER nor
  // UPRIGHT.
  for (const tPrefix& p : Table(box))
    if (upper.starts_with(p.Word)) {
      std::string missing = Missing(box, p.Code, g);
      // In the part box a refusal becomes -1, the same as NONE. In the others -1 is a real choice,
      // so a refusal has no code.
      if (!missing.empty()) return {box == tLimitsBox::Analysis ? std::optional<int>(-1) : std::nullopt, missing};
      return {p.Code, ""};
    }
  return {box == tLimitsBox::Analysis ? std::optional<int>(-1) : std::nullopt, ""};
}

}  // namespace bars
