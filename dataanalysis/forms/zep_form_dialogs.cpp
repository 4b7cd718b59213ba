// The analysis window's small dialogs: where the feature variable goes, its custom
// limits, what a range dragged with the right button does, the plot's appearance and the
// roles of the logged channels. The window installs its dialogs for the model's questions
// while it lives and gives back the ones it found when it goes.

#include <tuple>

#include "dataanalysis/forms/location_form.h"
#include "dataanalysis/forms/mouse_act_form.h"
#include "dataanalysis/forms/plot_dialog_form.h"
#include "dataanalysis/forms/use_custom_form.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/forms/zepnames_form.h"
#include "dataanalysis/zep_feature_location.h"
#include "dataanalysis/zep_feature_variable.h"

void TMultiZep::ConnectDialogCommands() {
  using tFound = std::tuple<tLocationChooser, tCustomLimitsChooser, tMouseActionChooser>;
  auto found = std::make_shared<tFound>(InstallLocationChooser(&AskLocationDialog),
                                        InstallCustomLimitsChooser(&AskCustomLimitsDialog),
                                        InstallMouseActionChooser(&AskMouseActionDialog));
  dialogChoosers_ = std::shared_ptr<void>(nullptr, [found](void*) {
    InstallLocationChooser(std::get<0>(*found));
    InstallCustomLimitsChooser(std::get<1>(*found));
    InstallMouseActionChooser(std::get<2>(*found));
  });

  ConnectCommand("DataPopupLocation", [] { LocateFeatureByDialog(); });
  for (const char* name : {"YaxisSetMinMax", "DataPopupYaxisCustom"}) ConnectCommand(name, [] { SetCustomLimits(); });
  ConnectCommand("UtilityPlotDialog", [] { ShowPlotDialog(); });
  JoinButton(PlotButton, [] { ShowPlotDialog(); });
}
