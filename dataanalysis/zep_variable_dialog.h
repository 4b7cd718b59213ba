#pragma once
// What the variable control dialog shows and changes of one variable's plot record,
// without its window: the display names of bands, colours, formats and line styles, the
// choices its combo boxes offer and what their texts mean, the min/max groups whose
// variables share their custom limits, the record's defaults, and the statistics of the
// variable over the viewed range in the feature file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

std::string BandName(std::int32_t band);
std::string ColorName(std::int32_t code);
std::string FormatName(std::int32_t format);
std::string LineStyleName(std::int32_t style);

inline const std::vector<std::string> GroupItems = {"No group", "#1 group", "#2 group", "#3 group", "#4 group",
                                                    "#5 group", "#6 group", "#7 group", "#8 group", "#9 group"};
inline const std::vector<std::string> SmoothingItems = {
    "No smoothing",            "3-point moving average",  "5-point moving average",  "7-point moving average",
    "9-point moving average",  "11-point moving average", "13-point moving average", "15-point moving average",
    "19-point moving average", "21-point moving average"};
inline const std::vector<std::string> DisplayFormatItems = {"12345.", "1234.5", "123.45", "12.345",
                                                            "1.2345", ".12345", "Auto-format"};
inline const std::vector<std::string> LineStyleItems = {"Lines", "Points", "X cross", "Box with X", "Line-Box"};
inline const std::vector<std::string> ColorFileItems = {"1st file", "2nd file", "3rd file",
                                                        "4th file", "5th file", "Background"};

// What a combo box's text means; nothing for a text that names no choice.
std::optional<std::int32_t> GroupOfText(const std::string& text);
std::optional<std::int32_t> SmoothingOfText(const std::string& text);
std::optional<std::int32_t> FormatOfText(const std::string& text);
std::optional<std::int32_t> LineStyleOfText(const std::string& text);

// The group items as the dialog of variable `var` shows them: item g names the limits of
// the first variable of group g. `text` is what the combo box shows for var's group.
struct tGroupItems {
  std::vector<std::string> Items;
  std::string Text;
};
tGroupItems RelabelGroups(std::int32_t var);
// Variable `var` joins its group: the first other variable of the group gives it its
// custom limits and both use them. False when there is no such other variable.
bool JoinGroup(std::int32_t var);

// The record of `var` as it starts (band, colours, limits from its values, style,
// format, marker); its group stays. The automatic colours lose their exclusions.
void DefaultVariable(std::int32_t var);

// The values of `var` at the cursor and the range's ends in the feature file (N/A where
// not computed) and, for a range of more than one point, its statistics over the range's
// computed values (N/A without one).
std::vector<std::string> VariableStatisticsLines(std::int32_t var);
