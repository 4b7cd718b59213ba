#pragma once
// What the Tutorials page of the geometry control dialog decides, apart from its
// controls: the theory items of the solid model's theory set (camber, toe steer, scrub,
// kingpin, caster, Ackermann and the instant, roll and tangent centres and the side-view
// swing arm), each with the style and colour it edits and the part the preview shows
// for it; the highlight names the page offers.

#include <array>
#include <string>
#include <vector>

#include "geometry/display_options.h"

// One item row: "Tutorial<name>ComboBox", "Tutorial<name>PaintBox" and "Tutorial<name>Label".
struct tTutorialRow {
  const char* name;
  const char* label;
  const char* boxText;
  int TGeoDisplayOptionsRecord::*option;
  int TGeoDisplayOptionsRecord::*color;
  int pick;  // the preview's part, 31 to 40
};
inline constexpr std::size_t kTutorialRows = 10;
// The rows in the order of the page and of its refresh.
const std::array<tTutorialRow, kTutorialRows>& TutorialRows();

// The highlight list of the page: the Old Parts page's names, then the two indicators
// that can be highlighted.
std::vector<std::string> TutorialHighlightItems();
