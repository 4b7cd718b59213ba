#pragma once
// The values store: labelled values, each tied to a place in vehicle coordinates,
// that the views draw beside the vehicle, the main window picks by pixel and the
// result dialogs read back by label.
//
// Init sizes the store once; ClearValues keeps the records for reuse, so refilling
// it at every solved position never allocates. A full store refuses a value with its
// message and keeps what it has; a bad record index gives its message and neutral
// results ("Unknown", -99). The label's first characters select the display option
// that shows, hides or moves the value (ProcessValueByName).

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

// Marks a value that is not in use or not computed.
inline constexpr double kNoValue = -99.0;
// The label character that stands for a degree mark.
inline constexpr char kDegreeMarkCharacter = static_cast<char>(248);

struct t3Dvalue {
  double LocateX = 0.0, LocateY = 0.0, LocateZ = 0.0;  // on the flat panel Y is the column, Z the row
  std::string Label;                                   // at most 8 characters
  double Value1 = 0.0, Value2 = 0.0, Value3 = 0.0;
  std::int32_t n = 0;       // how many values are meaningful, 1 to 3
  std::int32_t Extra = 0;   // only the listings show it
  std::int32_t Arrows = 0;  // decoration code of the values
  std::int32_t ScreenX = -1, ScreenY = -1;  // where the label was last drawn
};

// How Draw3dValues projects the values: pass and plot box, view angles (degrees),
// scale and centre of the view, colour number of the values.
struct tValuesView {
  std::int32_t PassNumber = 1;
  std::int32_t PlotNumber = 1;
  double RotPass = 0.0, ElevPass = 0.0, SpinPass = 0.0;
  double ViewScale = 1.0;
  double CenterX = 0.0, CenterY = 0.0, CenterZ = 0.0;
  std::int32_t ColorNumber = 15;
  std::int32_t Passes = 1;  // how many files write their values in the box
};

struct t3Dvalues {
  std::string Name;  // at most 15 characters
  std::int32_t NumberValues = -1;
  std::int32_t MaximumValues = -1;
  std::vector<t3Dvalue> Values;  // 0..MaximumValues

  void Init(std::string_view name, std::int32_t maximumValues);
  void ClearValues() { NumberValues = -1; }
  // Releases the records and leaves the empty store (capacity -1): it refuses every value.
  void Done();

  // Inline: the solver stores some sixty values at every solved position, and a call
  // each cost as much as the store itself; a full store's refusal stays out of line.
  void StoreValue(std::string_view label, std::int32_t n, double x, double y, double z, double value1,
                  double value2, std::int32_t extra, std::int32_t arrows) {
    Append("StoreValue", label, n, x, y, z, value1, value2, kNoValue, extra, arrows);
  }
  void StoreValue3(std::string_view label, std::int32_t n, double x, double y, double z, double value1,
                   double value2, double value3, std::int32_t extra, std::int32_t arrows) {
    Append("StoreValue3", label, n, x, y, z, value1, value2, value3, extra, arrows);
  }

  // Label and first value of record k, the second only when n >= 2 (else -99).
  void GetValues(std::int32_t k, std::string& label, double& value1, double& value2) const;
  // The k-th record (1 = first) whose label begins with the prefix; -99 when none.
  void FindValue(std::string_view prefix, std::int32_t k, double& value1, double& value2) const;
  // The highest record whose label box (100 by 20 pixels from its screen place) holds
  // the pixel; -1 when none.
  std::int32_t ValueAtPixel(int x, int y) const;

  void ListValues(std::vector<std::string>& list, bool withShortList, std::vector<std::string>& shortList) const;
  void ListOneValue(std::int32_t k, std::vector<std::string>& list) const;
  // Lists which shown records share a value place with each other or with the proposed
  // (Column, Row); classifying may move records to the places their options name.
  void ListValueConflicts(std::int32_t column, std::int32_t row, std::string_view proposedName,
                          std::vector<std::string>& memo, bool showAll);

  // Draws the shown records in the view's plot box; gives back the block each record
  // written took (its label and values), for the texts drawn after them to keep clear of.
  std::vector<platform::CanvasRect> Draw3dValues(const tValuesView& view, platform::Canvas& canvas);

private:
  static constexpr std::size_t kLabelLength = 8;

  void Append(std::string_view routine, std::string_view label, std::int32_t n, double x, double y, double z,
              double value1, double value2, double value3, std::int32_t extra, std::int32_t arrows) {
    if (NumberValues >= MaximumValues) {
      RefuseValue(routine);
      return;
    }
    t3Dvalue& slot = Values[static_cast<std::size_t>(++NumberValues)];
    slot.LocateX = x;
    slot.LocateY = y;
    slot.LocateZ = z;
    SetLabel(slot.Label, label);
    slot.Value1 = value1;
    slot.Value2 = value2;
    slot.Value3 = value3;
    slot.n = n;
    slot.Extra = extra;
    slot.Arrows = arrows;
    slot.ScreenX = slot.ScreenY = -1;
  }
  // A store refilled at every solved position gets the same labels in the same records:
  // a label already there is compared, not copied again.
  static void SetLabel(std::string& text, std::string_view label) {
    const std::string_view cut(label.data(), std::min(label.size(), kLabelLength));
    if (text.size() == cut.size() && SameLabel(text.data(), cut.data(), cut.size())) return;
    ReplaceLabel(text, cut);
  }
  // Labels are at most 8 characters: a comparison of known length is a load or two, where
  // one of any length is a loop or a library call.
  static bool SameLabel(const char* a, const char* b, std::size_t count) {
    switch (count) {
      case 0: return true;
      case 1: return std::memcmp(a, b, 1) == 0;
      case 2: return std::memcmp(a, b, 2) == 0;
      case 3: return std::memcmp(a, b, 3) == 0;
      case 4: return std::memcmp(a, b, 4) == 0;
      case 5: return std::memcmp(a, b, 5) == 0;
      case 6: return std::memcmp(a, b, 6) == 0;
      case 7: return std::memcmp(a, b, 7) == 0;
      case 8: return std::memcmp(a, b, 8) == 0;
      default: return std::memcmp(a, b, count) == 0;
    }
  }
  // Out of line: the usual store keeps the label.
  static void ReplaceLabel(std::string& text, std::string_view label);
  // The message of a full store, naming the routine that was refused.
  void RefuseValue(std::string_view routine) const;
  std::string ValueLine(std::int32_t k) const;
};

// The label classifier: whether values with this label are shown, moving the place
// (Locate Y, Locate Z) to the location its display option names.
bool ProcessValueByName(std::string_view label, double& locateY, double& locateZ);
