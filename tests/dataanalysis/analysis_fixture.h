#pragma once
// Small pieces for the data-analysis tests: a master variable list with default plot
// records, and a logged file of a few channels.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "dataanalysis/analysis_state.h"

namespace analysis_fixture {

// The plot records of one attached file whose channels have these names.
inline void UseVariables(const std::vector<std::string>& names) {
  tAnalysisVariables& variables = AnalysisState.Variables;
  variables.PlotControlData.clear();
  for (std::size_t i = 0; i < names.size(); ++i)
    variables.PlotControlData.push_back(DefaultPlotControlRecord(static_cast<std::int32_t>(i), names[i]));
  variables.VarLast = static_cast<std::int32_t>(names.size()) - 1;
  variables.PlotControlAllocated = true;
  AnalysisState.Files.FileCount = 1;
}

// A file of the named channels, one point per row of values, `interval` seconds apart.
struct tLoggedFile {
  tZepRealDataArray data;

  tLoggedFile(const std::vector<std::string>& names, const std::vector<std::vector<double>>& rows,
              double interval = 0.1) {
    data.InitVector(static_cast<std::int32_t>(names.size()) - 1, 4000, 100, true);
    for (std::size_t k = 0; k < names.size(); ++k) data.NameVariable(static_cast<std::int32_t>(k), names[k]);
    data.SetTimeInterval(interval);
    for (const std::vector<double>& row : rows) data.StoreNextVector(row);
  }
  ~tLoggedFile() { data.Done2(); }
  tLoggedFile(const tLoggedFile&) = delete;
  tLoggedFile& operator=(const tLoggedFile&) = delete;
};

}  // namespace analysis_fixture
