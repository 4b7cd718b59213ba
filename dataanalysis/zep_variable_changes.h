#pragma once
// Changes of the feature variable's data from the Data menu: rescaling by a factor and an
// offset, zeroing at the cursor, the unit conversions of its value at the cursor, and the
// marks of its local peaks or valleys. The window shares its files' points with its
// caller, so a change made here is made in the caller's arrays. A channel is found in
// every file by its name (the record's FileVarIndex), never by its master index, which in
// a file of another channel order would name a different channel. Nothing happens while
// FeatureVar lies outside 0 to VarLast; a cancelled dialog changes nothing.
// Also the model of the rescale dialog: its presets and its table.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "platform/canvas.h"

// What the rescale dialog is shown.
struct tRescaleRequest {
  std::string Title;
  tZepRealDataArray* Data = nullptr;
  std::int32_t Element = 0;
  std::int32_t CursorPoint = 0;
};
// The rescale dialog: true when accepted, with the factor and the offset.
using tRescaleDialog = std::function<bool(const tRescaleRequest&, double& multiplier, double& adder)>;

// The feature variable in the feature file, then on the user's Yes in each other file.
bool RescaleVariable(const tRescaleDialog& dialog);
// The feature variable in file n alone (the dialog shows file n).
bool RescaleCompareVariable(std::int32_t n, const tRescaleDialog& dialog);
// Subtracts the value at the cursor in the feature file; in each other file on the user's
// Yes, the value at its point matching the cursor. A file whose value there is missing
// is left as it is and said.
bool ZeroVariable();
// The equivalents of the value at the cursor in the other units of its dimension.
void ShowVariableUnits();
// Marks the local peaks above (valleys below) a value of the feature variable over the
// range in the feature file and every other shown file, and shows the marks' labels.
// Unless quiet the value is asked, starting from the value at the cursor. The summary
// panel is drawn on `canvas`.
bool DudiPeaks(bool quiet, double value, platform::Canvas& canvas);
bool DudiValleys(bool quiet, double value, platform::Canvas& canvas);

// ---- the rescale dialog's model ----
inline const std::vector<std::string> RescalePresets = {"Change sign",        "Zero offset",
                                                        "MPH to Km/Hr",       "Km/Hr to MPH",
                                                        "MPH to Feet/Second", "Unscale variable"};
// The working multiplier and adder a preset text sets; false, both unchanged, for a text
// that begins no preset and for unscaling an element whose kept factor is about 0.
bool ApplyRescalePreset(const std::string& text, tRealDataArray& data, std::int32_t element,
                        std::int32_t cursorPoint, double& multiplier, double& adder);
// The table of the dialog: the first, cursor and last point, the minimum, average and
// maximum, each before and after rescaling.
std::vector<std::string> RescaleTableLines(tRealDataArray& data, std::int32_t element, std::int32_t cursorPoint,
                                           double multiplier, double adder);
