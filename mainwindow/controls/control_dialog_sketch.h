#pragma once
// What the Sketch, Solid_Model and Eye-Candy pages of the geometry control dialog
// decide, apart from their controls: the rows of parts with the drawing style each row
// sets (0 not drawn, 1 lines only, 2 two-dimensional sketch, 3 solid model), the colours
// it edits and the solid-model sizes it shows; the overall level of each page, the
// vehicle body types, and reading a style from the text of a row's list.
//
// Several pages edit one field (the chassis on four of them, the steering wheel on two,
// size 8 as the chassis tubes and the roll cage): a change shows on the other pages at
// their next refresh.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/display_options.h"
#include "geometry/sketch_parameters.h"

// A colour box of a row: its name, its text and the colour it edits.
struct tStyleColour {
  const char* box;
  const char* text;
  int TGeoDisplayOptionsRecord::*color;
};
// A size edit of a row: its name and the index of the size it shows.
struct tStyleSize {
  const char* edit;
  int index;
  // The steering wheel and rack are drawn from their sizes as they stand: a change of
  // them alone does not ask for the solid model to be built again.
  bool rebuilds = true;
};

// One row of a sketch page: "<name>ComboBox" (and "<name>Label") set `option`.
struct tStyleRow {
  const char* name;
  const char* label;
  int TGeoDisplayOptionsRecord::*option;
  std::vector<tStyleColour> colours;
  std::vector<tStyleSize> sizes;
  int part = -1;  // the part the solid-model preview shows for the row
  // A second label before the second colour box and the second size (an A-arm's base).
  const char* secondLabel = nullptr;
  // The last item of the row's list when it is not the page's own.
  const char* noneItem = nullptr;
};

// The rows of each page, in the order the page refreshes them.
const std::vector<tStyleRow>& SketchRows();
const std::vector<tStyleRow>& SolidModelRows();
const std::vector<tStyleRow>& EyeCandyRows();

// The items of the rows' lists: the Sketch page has no lines-only item.
const std::vector<std::string>& SketchRowItems();
const std::vector<std::string>& SolidModelRowItems();

// Reads a row's style from its list's text by the first character ("3", "2", "L" for
// lines, "N" for none); false when the text is empty. An unknown first character keeps
// the style. A style that is or was the solid model (the program's option before the
// dialog) asks for the solid model to be rebuilt.
bool ReadSketchOption(std::string_view text, int programOption, int& option, bool& solidModelChanged);

// The text a row's list shows for a style on the Sketch page (none for lines only,
// which that page does not list) and on the Solid_Model and Eye-Candy pages.
std::optional<std::string> SketchRowText(int option);
std::optional<std::string> SolidModelRowText(int option);

// The overall level of a page: "None", "Lines", "2-D Sketch", "3-D Solid Model".
std::optional<std::string> OverallLevelText(int level);
// The level of an overall list's text by its first character ("3", "2", `linesMark`,
// "N"); none for any other text.
std::optional<int> OverallLevelOf(std::string_view text, char linesMark);

// The vehicle body types, as the lists offer them: 1 to 5, then 0 "None".
const std::vector<std::string>& VehicleItems();
// The item of a type; none for a type not listed.
std::optional<int> VehicleItemIndex(int vehicle);
// The type of a list's text by its first character ("1" to "5", "N" for none).
std::optional<int> VehicleOf(std::string_view text);

// Solid-model sizes must be dimensions: finite and not negative.
bool ValidSolidModelSize(double size);
// The defaults of the vehicle type into every defaulted size (in millimetres in metric
// units); false (with its message) for a type without defaults.
bool InitializeSolidModelSizes(tSketchTable& sizes, int vehicle, bool metric);
