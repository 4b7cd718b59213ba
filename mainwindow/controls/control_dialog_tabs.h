#pragma once
// What the Values and Forces pages of the geometry control dialog decide, apart from
// their controls: the value check boxes with the value each sets and the values that
// share its place on the screen, the value packages, switching a value off, and
// whether the chosen force display will be computed.

#include <string>
#include <string_view>
#include <vector>

#include "geometry/display_options.h"

namespace platform {
class Canvas;
}

// A value that shares a standard place with another: the other's field, the name
// shown for the other and the name shown for this one.
struct tValueConflict {
  int TGeoDisplayOptionsRecord::* other;
  const char* otherName;
  const char* thisName;
};

// One value check box of the Values page.
struct tValueCheck {
  const char* box;      // object name
  const char* caption;
  int TGeoDisplayOptionsRecord::* field;
  const char* label;  // the short label the Value by Location form shows
  std::vector<tValueConflict> conflicts;
  const char* hint = "";
};
// In the order of the page.
const std::vector<tValueCheck>& ValueChecks();

// A value switched off: a location code (above 1) is kept as its negative, anything
// else becomes 0.
void SwitchValueOff(int& code);
// A value switched off in value-by-location mode: a location code is remembered.
int UncheckedLocationCode(int code);

// Outside value-by-location mode, when both values of a conflict are on, asks which of
// the two to keep and switches the other off; the field switched off, or null.
int* ResolveValueConflict(TGeoDisplayOptionsRecord& o, int TGeoDisplayOptionsRecord::* field,
                          const tValueConflict& conflict);

// The value packages by the start of their text ("Min", "Sta", "Max", "Non"); false
// (with its message) for a text that names none.
bool ApplyValuePackage(std::string_view text, TGeoDisplayOptionsRecord& o);

// Why the force display will not be computed: the reasons in the order the user is
// told them; none when it will be.
std::vector<std::string> ForceDisplayShortcomings(const tForceDisplayOptions& forces);

// The colour choice of a part, file or force row: the palette offered with the row's
// colour on the background colour number; true (and the colour stored) when the user
// picked one. The basic palette has the numbers 0 to 15, the extended 0 to 28.
bool ProcessColorSelection(int& color, int backColor, bool extended);

// The colour box of a row: while the item is shown, the background colour framed and
// labelled in the item's colour; otherwise plain, framed in black.
void PaintColorBox(platform::Canvas& canvas, bool shown, const std::string& text, int color, int backColor);
