/*
 * Keeps the single analysis state object and the routines that build, look up and change parts of
 * it. Variable records are reached through Count and Record, which check the index against the
 * table as it stands. File names and band divisions are written straight into the shared object,
 * so readers see a change at once.
 */
#include "dataanalysis/analysis_state.h"

#include <algorithm>

#include "core/text_routines.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tAnalysisState AnalysisState;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { AnalysisState.Reset(); });

// A colour code brought into 1 to 15, as the default colours wrap around the palette.
std::int32_t WrappedColor(std::int32_t code) { return code <= 0 ? 1 : (code - 1) % 15 + 1; }

bool IsFileNumber(std::int32_t n) { return n >= 1 && n <= MaxAnalysisFiles; }
}  // namespace

tPlotControlRecord DefaultPlotControlRecord(std::int32_t index, const std::string& name) {
  tPlotControlRecord record;
  record.Name = name.substr(0, AnalysisNameLength);
  constexpr std::int32_t kColorSteps[MaxAnalysisFiles] = {1, 9, 5, 13, 3};
  // For index 7 the sums 8, 16, 12, 20 and 10 become colours 8, 1, 12, 5 and 10.
  for (std::int32_t file = 1; file <= MaxAnalysisFiles; ++file)
    record.Plot_Color[file] = WrappedColor(index + kColorSteps[file - 1]);
  return record;
}

std::int32_t tAnalysisVariables::Count() const {
  if (!PlotControlAllocated || VarLast < 0) return 0;
  // The smaller number wins, so a VarLast ahead of the table's real size cannot lead Record past
  // its end.
  return std::min(VarLast + 1, static_cast<std::int32_t>(PlotControlData.size()));
}

tPlotControlRecord* tAnalysisVariables::Record(std::int32_t i) {
  // The pointer goes into the vector, so it must not be kept across a resize of the table.
  return i >= 0 && i < Count() ? &PlotControlData[static_cast<std::size_t>(i)] : nullptr;
}

const tPlotControlRecord* tAnalysisVariables::Record(std::int32_t i) const {
  return i >= 0 && i < Count() ? &PlotControlData[static_cast<std::size_t>(i)] : nullptr;
}

void SetMasterFileName(std::int32_t n, const std::string& name) {
  if (!IsFileNumber(n)) {
    platform::ShowMessage("Zep_Base  SetMasterFileName( invalid nFile=" + std::to_string(n) + " )",
                          platform::MessageKind::Warning);
    return;
  }
  AnalysisState.Files.MasterFileName[n] = name.substr(0, MasterFileNameLength);
}

std::string GetMasterFileName(std::int32_t n) {
  return IsFileNumber(n) ? AnalysisState.Files.MasterFileName[n] : std::string();
}

std::string VariableNameKey(const std::string& name) {
  // Cut before padding: "Speed" gives "SPEED" and three blanks, and names that differ only after
  // the eighth character share a key.
  std::string key = UpperCaseText(name.substr(0, AnalysisNameLength));
  key.resize(AnalysisNameLength, ' ');
  return key;
}

void ClearColorExclusions() { AnalysisState.Plot.ColorExclusions.fill(false); }

void SetSpecialLocation(std::int32_t layout) {
  // Per layout the ends of the halves' first band, the thirds' first two and the
  // quarters' first three with the special band's start; each group ends at 100.
  struct tDivision {
    std::int32_t half, third1, third2, quarter1, quarter2, quarter3, specialStart;
  };
  constexpr tDivision kStandard{50, 33, 67, 25, 50, 75, 80};
  constexpr tDivision kOne{67, 50, 75, 50, 67, 83, 92};
  constexpr tDivision kTwo{50, 40, 80, 35, 70, 80, 90};
  constexpr tDivision kOther{50, 33, 67, 25, 50, 75, 87};
  const tDivision& d = layout == 0 ? kStandard : layout == 1 ? kOne : layout == 2 ? kTwo : kOther;
  tAnalysisBands& bands = AnalysisState.Bands;
  bands.SpecialLayout = layout;
  // Order follows bands 1 to 11. In layout 1 the thirds end at 50, 75 and 100, while the fourth
  // quarter stops at 92, where the special band begins.
  bands.SpecialBands = {
      {{100, d.half, 100, d.third1, d.third2, 100, d.quarter1, d.quarter2, d.quarter3, d.specialStart, 100}}};
}
