#pragma once
// What the Screen Layout page of the geometry control dialog decides, apart from its
// controls: the screen layouts by name, the marks of the instant centres, the width of
// the trace lines, the traced point and the special displays the main window shows
// beside its views.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The layouts the list offers, with their codes.
struct tScreenLayout {
  int code;
  const char* item;
};
const std::vector<tScreenLayout>& ScreenLayouts();
// The layout of a list's text by its beginning ("Full", "3-D a" ...); none for another text.
std::optional<int> ScreenLayoutOf(std::string_view text);
// The list item of a code; none for a code the list does not offer.
std::optional<int> ScreenLayoutItem(int code);

// The instant-centre marks: none, the right and left instant centres, the right and
// left side-view swing arms.
const std::vector<std::string>& InstantCentreMarkItems();

// The widths of the trace lines, 0 (no line) to 7.
const std::vector<std::string>& TraceWidthItems();
// The width a text names by its first character; none when that is no width.
std::optional<int> TraceWidthOf(std::string_view text);

// The traced-point list: "-1 None", then each point 1 to 199 with its description.
std::vector<std::string> TracePointItems();
// The point a list text names: the number before its first blank (the first 8
// characters when there is no blank, or one leads); none when that is no number.
std::optional<int> TracePointOf(std::string_view text);

// The special displays, as the three lists offer them; the first list writes one of
// them differently.
const std::vector<std::string>& SpecialDisplayItems(int slot);
