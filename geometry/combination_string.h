#pragma once
// The combinations of the older geometry control dialog ("GeometryControlForm"): one
// string of "|key=value" items that carries the files, values, parts and sketch items
// that dialog shows. It shares the combination store with the newer dialog but writes
// only the first string of a pair, in this format of its own: sketch items are packed
// as option x 20 + colour and value displays come back as shown or hidden (a value
// location is not kept).
//
// Decoding changes only the fields its items name. An item that cannot be read (an
// unknown key, a value that is no number or lies outside its range) changes nothing
// and goes into the report, which the caller shows once; the items after it are still
// read.

#include <string>

#include "geometry/display_option_strings.h"
#include "geometry/display_options.h"

// What the older dialog edits: its share of the display options, and four values of
// its own that no option string of the newer dialog carries.
struct tGeometryDialogOptions {
  TGeoDisplayOptionsRecord Display;  // only the fields the dialog shows are used
  int KingpinOption = 0;             // the kingpin axis drawn (a sketch option, 0 off)
  int KingpinColor = 0;
  int UpperAarmColor = 0, LowerAarmColor = 0;
  friend bool operator==(const tGeometryDialogOptions&, const tGeometryDialogOptions&) = default;
};

// The combination string of the options, beginning with "|pBaseCar=". A sketch item
// whose option or colour the format cannot carry (an option outside 0 to 3, a colour
// outside 0 to 19) is left out, so that recalling the string leaves that part as it is
// rather than giving it another option and colour.
std::string EncodeComboString(const tGeometryDialogOptions& options);

// Applies every item of one combination string; false (and nothing changed) when the
// string holds no "|". A name before the first "|" is not read.
bool DecodeComboString(const std::string& text, tGeometryDialogOptions& options, tOptionStringReport& report);

// Whether a stored first string is one of this format (its first item is the base car's,
// where the newer dialog's strings begin with the origin's).
bool IsOlderCombination(const std::string& firstString);
