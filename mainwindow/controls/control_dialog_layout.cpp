/*
 * Supplies the item lists of a screen layout page and reads a list text back into its number. The
 * readers look only at the beginning of a text, so one that differs further on still matches, and
 * they answer nullopt when nothing fits. The fixed lists are built once and returned by reference,
 * while the traced points are built anew on each call.
 */
#include "mainwindow/controls/control_dialog_layout.h"

#include <cstdint>
#include <utility>

#include "core/text_routines.h"
#include "geometry/point_names.h"

namespace {

// Both the end of the list and the highest number TracePointOf accepts.
constexpr int kLastTracePoint = 199;
constexpr std::size_t kTracePointText = 8;

}  // namespace

const std::vector<tScreenLayout>& ScreenLayouts() {
  static const std::vector<tScreenLayout> layouts{{13, "Full screen"}, {111, "3-D above"},   {112, "3-D below"},
                                                  {113, "3-D large"},  {114, "Perspective"}, {121, "Two views"}};
  return layouts;
}

std::optional<int> ScreenLayoutOf(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // The beginnings tell the items apart.
  static const std::vector<std::pair<std::string_view, int>> beginnings{{"Full", 13},   {"3-D a", 111}, {"3-D b", 112},
                                                                        {"3-D l", 113}, {"Persp", 114}, {"Two ", 121}};
  // Case counts, and no beginning is the start of another, so the search order does not affect the
  // answer.
  for (const auto& [beginning, code] : beginnings)
    if (text.starts_with(beginning)) return code;
  return std::nullopt;
}

std::optional<int> ScreenLayoutItem(int code) {
  const auto& layouts = ScreenLayouts();
  // The answer is a position in ScreenLayouts, not a code: 112 gives 2.
  for (std::size_t k = 0; k < layouts.size(); ++k)
    if (layouts[k].code == code) return static_cast<int>(k);
  return std::nullopt;
}

const std::vector<std::string>& InstantCentreMarkItems() {
  static const std::vector<std::string> items{"None", "Instant Center - Right", "Instant Center - Left", "SVSA Right",
                                              "SVSA left"};
  return items;
}

const std::vector<std::string>& TraceWidthItems() {
  static const std::vector<std::string> items{"0 no line", "1 minimum", "2 wide",  "3 default",
                                              "4 wide",    "5 wide",    "6 wide ", "7 maximum"};
  return items;
}

std::optional<int> TraceWidthOf(std::string_view text) {
  // The empty test must come first, as front() on an empty view is undefined. Only one character
  // counts, so "12" gives 1.
  if (text.empty() || text.front() < '0' || text.front() > '7') return std::nullopt;
  return text.front() - '0';
}

std::vector<std::string> TracePointItems() {
  std::vector<std::string> items{"-1 None"};
  // "-1 None" takes position 0, which puts point n at position n.
  for (int n = 1; n <= kLastTracePoint; ++n) items.push_back(std::to_string(n) + " " + GetPointDescription(n));
  return items;
}

std::optional<int> TracePointOf(std::string_view text) {
  const auto blank = text.find(' ');
  // "-1 None" is cut to "-1" and yields -1, so the choice of no point stays distinct from
  // unreadable text, which yields nullopt.
  std::string_view number = blank == std::string_view::npos || blank == 0 ? text : text.substr(0, blank);
  number = number.substr(0, kTracePointText);
  std::int32_t point = 0;
  // No point lies beyond the list; 0 and below mean none.
  if (!TextToInteger(number, point) || point > kLastTracePoint) return std::nullopt;
  return point;
}

const std::vector<std::string>& SpecialDisplayItems(int slot) {
  static const std::vector<std::string> first{"None",         "Camber",     "Caster",    "Kingpin",    "Netsteer",
                                              "Ackerman",     "Load-Right", "Load-Left", "TireLoad",   "Swaybar motion",
                                              "Load-Swaybar", "Forces",     "VehDyn",    "Compound-R", "Compound-L"};
  static const std::vector<std::string> others = [] {
    std::vector<std::string> items = first;
    // Only the spelling of this entry differs; the positions stay the same in both lists, so a
    // display number means the same in every slot.
    items[4] = "NetSteer";
    return items;
  }();
  return slot == 1 ? first : others;
}
