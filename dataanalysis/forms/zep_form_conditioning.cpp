// The analysis window's commands that change the attached data or how it is coloured:
// permanent smoothing, extreme values, time adjustments and drawing by colour.

#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_conditioning.h"

void TMultiZep::ConnectConditioningCommands() {
  for (int n = 1; n <= 9; ++n)
    JoinCommand("DataPermSmooth" + std::to_string(n), [this, n] {
      if (!PermanentSmoothing(n)) return;
      PrepareAllMenus();
      Redraw();
    });
  const std::pair<const char*, int> extremes[] = {{"DataExtremeLimitMin", 1},
                                                  {"DataExtremeLimitMax", 2},
                                                  {"DataExtremeLimitBelow", 3},
                                                  {"DataExtremeSmoothAbove", 4}};
  for (const auto& [name, mode] : extremes) ConnectCommand(name, [m = mode] { AskLimitExtremeValues(m); });
  JoinCommand("FilesAdjustTime", [] { AdjustTime(); });
  ConnectCommand("JunkColorByOn", [] { ApplyDrawByColor(); });
  ConnectCommand("JunkColorByOff", [] { DrawByColorOff(); });
  ConnectCommand("JunkColorByVariable", [] { SetColorVariable(); });
  ConnectCommand("JunkColorByValue", [] { AskColorValue(); });
  ConnectCommand("JunkColorByAbove", [] { ChooseAboveColor(); });
  ConnectCommand("JunkColorByBelow", [] { ChooseBelowColor(); });
}
