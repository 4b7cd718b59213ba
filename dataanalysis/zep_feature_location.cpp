/*
 * Turns the answers of two dialogs into settings of the feature variable. The location calls
 * propose the variable's present band through AskLocation and pass the answer to
 * ApplyLocationChoice, which changes the variable's record and the band flags in AnalysisState.
 * SetCustomLimits lets the installed limits dialog edit a request and copies the limits into the
 * record only when it is accepted.
 */
#include "dataanalysis/zep_feature_location.h"

#include <utility>

#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_feature_variable.h"
#include "platform/messages.h"

namespace {

// A static inside a function is built on first use, so a chooser can be installed at any moment of
// start-up; until then it is empty and tests false.
tCustomLimitsChooser& CustomLimitsChooser() {
  static tCustomLimitsChooser chooser;
  return chooser;
}

}  // namespace

void ApplyLocationChoice(std::int32_t choice) {
  tAnalysisState& st = AnalysisState;
  tPlotControlRecord* record = st.Variables.Record(st.Variables.FeatureVar);
  if (!record) return;
  if (choice >= 0) {
    record->Plot_Selection = choice;
    if (choice == 11) st.Bands.SpecialLocationUsed = true;
    if (choice == LocationSpecialLayout) st.Bands.SpecialLayoutOn = true;
    SetFeatureVar(st.Variables.FeatureVar);  // names its band's variable in the status panel
  } else if (choice == LocationOnlyFour) {
    st.Bands.SpecialLocationUsed = false;
  } else if (choice == LocationAutoLocate) {
    // Automatic placement for this one call, whatever the Auto Locate button says.
    const bool autoLocate = std::exchange(st.View.AutoLocate, true);
    // SetAutoLocate places nothing while the flag is off, so the flag is put back only after this
    // call.
    SetAutoLocate(st.Variables.FeatureVar);
    st.View.AutoLocate = autoLocate;
  }
}

void SetFeatureVarGetLocation(std::int32_t var) {
  tAnalysisVariables& variables = AnalysisState.Variables;
  const tPlotControlRecord* record = variables.Record(var);
  if (!record) {
    platform::ShowMessage("DERuvir error 001: SetFeatureVarGetLocation has invalid Var=" + std::to_string(var),
                          platform::MessageKind::Error);
    return;
  }
  // Has to come first, as ApplyLocationChoice works on the current feature variable and not on
  // var.
  SetFeatureVar(var);
  ApplyLocationChoice(AskLocation(record->Plot_Selection));
}

void LocateFeatureByDialog() {
  const tPlotControlRecord* record = AnalysisState.Variables.Record(AnalysisState.Variables.FeatureVar);
  if (!record) return;
  ApplyLocationChoice(AskLocation(record->Plot_Selection));
}

tCustomLimitsChooser InstallCustomLimitsChooser(tCustomLimitsChooser chooser) {
  // The chooser installed before is returned, so a caller can put it back later.
  return std::exchange(CustomLimitsChooser(), std::move(chooser));
}

void SetCustomLimits() {
  tPlotControlRecord* record = AnalysisState.Variables.Record(AnalysisState.Variables.FeatureVar);
  if (!record || !CustomLimitsChooser()) return;
  tCustomLimitsRequest request{record->Name, record->Value_Min, record->Value_Max, record->Custom_Min,
                               record->Custom_Max};
  // A cancelled dialog leaves the scale as it was: the limits and whether they are used.
  if (!CustomLimitsChooser()(request)) return;
  record->Custom_Min = request.CustomMinimum;
  record->Custom_Max = request.CustomMaximum;
  record->Use_Custom = true;
}
