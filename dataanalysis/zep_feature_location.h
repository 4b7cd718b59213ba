#pragma once
// Where the feature variable is drawn, asked of the user: the location dialog proposes the
// variable's band and its answer places it; and the feature variable's custom limits,
// edited in the custom-limits dialog. The dialogs are installed by the window's forms;
// without them nothing is asked and nothing changes. A cancelled dialog changes nothing.

#include <cstdint>
#include <functional>
#include <string>

// The location dialog's answers besides the bands 0 (off the plot) to 11 (the fifth band).
inline constexpr std::int32_t LocationClosed = -1;      // closed without an answer
inline constexpr std::int32_t LocationOnlyFour = -2;    // the fifth band is no longer used
inline constexpr std::int32_t LocationAutoLocate = -3;  // a free band, chosen automatically
inline constexpr std::int32_t LocationCancel = -9;
inline constexpr std::int32_t LocationSpecialLayout = 12;

// Takes the location dialog's answer for the feature variable: a band of 0 or more
// becomes its band (11 uses the fifth band, 12 turns the special layout on); "Only 4"
// gives up the fifth band; "Auto Locate" places it in a free band; any other answer
// changes nothing.
void ApplyLocationChoice(std::int32_t choice);
// Makes the variable the feature variable and asks where it goes. A variable out of range
// is said ("DERuvir error 001 ...") and changes nothing.
void SetFeatureVarGetLocation(std::int32_t var);
// Asks where the feature variable goes.
void LocateFeatureByDialog();

// The custom-limits dialog: shows the variable's name, its smallest and largest value and
// its custom limits, which it may change. False when cancelled (the limits untouched).
struct tCustomLimitsRequest {
  std::string VariableText;
  double DataMinimum = 0.0, DataMaximum = 1.0;
  double CustomMinimum = 0.0, CustomMaximum = 1.0;
};
using tCustomLimitsChooser = std::function<bool(tCustomLimitsRequest&)>;
tCustomLimitsChooser InstallCustomLimitsChooser(tCustomLimitsChooser chooser);
// Y-axis > Custom limits and the data popup's: the feature variable's limits from the
// dialog, then used for its scale. Does nothing without a feature variable.
void SetCustomLimits();
