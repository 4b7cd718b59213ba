#pragma once
// The display options as text: the two option strings that the settings file keeps
// and the geometry control dialog's combinations store. A string is a run of items,
// each "|", a key and a value ("|vCamber=1"); the first string (EncodeGeoCombo)
// carries the files, parts, forces, layout, values and special displays, the second
// (EncodeGeoParms) the sketch and solid-model choices.
//
// Encoding reads the working set, and the current options (DisplayOptions) for the
// special displays and the solid model's rendering switches. Decoding writes only
// the fields its items name, the same two groups into the current options: a string
// of an older version, with items missing, leaves the rest as they were. An item that
// cannot be read (an unknown key, a value that is no number or lies outside its range)
// changes nothing and is added to the report; the items after it are still read.

#include <string>
#include <string_view>
#include <vector>

#include "geometry/display_options.h"

// What went wrong while decoding, kept until the caller reports it in one message.
class tOptionStringReport {
public:
  bool Empty() const { return strings_.empty(); }
  // The problems of every string read, each string's followed by its length and its
  // first 700 characters; empty when there is none.
  std::string Text() const;
  // Shows Text() as one message when it is not empty.
  void Show() const;

  // Used by the decoder: a problem met in the string `text`.
  void Add(const std::string& text, std::string problem);

private:
  struct tString {
    std::string text;
    std::vector<std::string> problems;
  };
  std::vector<tString> strings_;
};

std::string EncodeGeoCombo(const tDisplayOptionSet& working);
std::string EncodeGeoParms(const tDisplayOptionSet& working);
// Applies every item of one option string of either kind; false (and nothing changed)
// when the string holds no "|".
bool DecodeGeoOptions(const std::string& text, tDisplayOptionSet& working, tOptionStringReport& report);

// The value texts of the items.
std::string EncodeBoo(bool flag);
std::string EncodeInt(int value);
std::string EncodeBooInt(bool flag, int value);
std::string EncodeSketchColor(int option, int color);
// Reads an item's value text as a signed 32-bit number: leading blanks allowed, "$"
// before hexadecimal digits; false for anything else, the empty text included.
bool ReadOptionNumber(std::string_view text, int& number);
// A text as an item carries it: without the "|" that would end the item early (and
// leave the rest to be read as an item of its own), cut to `length` characters (0: any).
std::string CarriedText(const std::string& text, std::size_t length);

// A named combination is the name, "|" and the items: the name of a stored first
// string ("" when it has none), and the combination made of a name and a freshly
// encoded string. A "|" in the name would cut it short, so the name loses its "|".
std::string CombinationName(const std::string& firstString);
std::string NamedCombination(const std::string& name, const std::string& optionString);
