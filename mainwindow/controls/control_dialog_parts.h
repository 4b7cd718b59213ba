#pragma once
// What the Old Parts page of the geometry control dialog decides, apart from its
// controls: the part rows with the option or flag each switches and the colour it
// edits, the parts packages, and the highlighted part with its line style. A check box
// switches a part between not drawn and drawn; a part drawn as a sketch or a solid
// (levels 2 and 3, chosen on the sketch pages) keeps its level when checked again.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/display_options.h"

// One row of the page: its check box and colour box, and what they edit. An option row
// switches `option` and colours `color`; a flag row switches and colours `flag`; the
// kingpin row has both a flag and an option.
struct tPartRow {
  const char* checkBox;
  const char* caption;
  const char* paintBox;
  const char* boxText;
  int TGeoDisplayOptionsRecord::*option = nullptr;
  int TGeoDisplayOptionsRecord::*color = nullptr;
  tFlagColor TGeoDisplayOptionsRecord::*flag = nullptr;
  bool theory = false;  // in the column of the theoretical parts
  const char* hint = "";
};
// The physical parts, then the theoretical ones.
const std::vector<tPartRow>& PartRows();

// Whether the row's part is drawn, switching it, and its colour.
bool PartShown(const tPartRow& row, const TGeoDisplayOptionsRecord& o);
void SwitchPart(const tPartRow& row, TGeoDisplayOptionsRecord& o, bool on);
int& PartColor(const tPartRow& row, TGeoDisplayOptionsRecord& o);
// A part option switched on keeps a sketch or solid level; switched off it is 0.
void SwitchPartOption(int& option, bool on);

// The parts packages by the start of their text ("Min", "Sta", "Max"); false (with its
// message) for a text that names none.
bool ApplyPartsPackage(std::string_view text, TGeoDisplayOptionsRecord& o);

// The parts that can be highlighted, as the highlight list offers them.
const std::vector<const char*>& HighlightNames();
// A highlight name as stored: at most 8 characters.
std::string HighlightText(std::string_view name);
// Whether a typed highlight name can be kept: a "|" would cut the option string that
// stores it, and the next start would read the rest as an item of its own.
bool HighlightNameKept(std::string_view name);

// A highlight style chosen from its list ("Dash-Dot", "3-wide" ...): what it set.
struct tHighStyleChoice {
  bool widthChanged = false;
  std::optional<int> styleShown;  // the style the label shows afterwards, when it changes
};
// Applies a style text; none (and nothing changed) when the text names no style.
std::optional<tHighStyleChoice> ApplyHighStyle(std::string_view text, TGeoDisplayOptionsRecord& o);
// The style text that shows the record's style and width; none when the width of a
// solid line lies outside 1 to 5 (the list keeps its text).
std::optional<std::string> HighStyleText(const TGeoDisplayOptionsRecord& o);
// The widths a highlight line may have.
inline constexpr int kHighWidthMin = 1, kHighWidthMax = 5;
inline bool HighWidthKept(int width) { return width >= kHighWidthMin && width <= kHighWidthMax; }
