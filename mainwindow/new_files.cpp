/*
 * Holds the table behind the menu of new designs and opens the row that was chosen. A row leads
 * either to a template file, picked by the unit setting at the moment of opening, or to a
 * demonstration geometry identified by a nonzero Demo. File rows pass through
 * MainWindowState.CurrentFileName to the ordinary geometry loader.
 */
#include "mainwindow/new_files.h"

#include "core/program_options.h"
#include "geometry/demo_geometry.h"
#include "mainwindow/front_files.h"
#include "mainwindow/main_window_state.h"

namespace {

constexpr tNewTemplate kTemplates[] = {
    {"NewStandardMenu", "CoilDemoMetric.gem", "CoilDemo.gem"},
    {"NewRockerArmMenu", "RockDemoMetric.gem", "RockDemo.gem"},
    {"NewPullRodMenu", "PullDemoMetric.gem", "PullDemo.gem"},
    {"NewPushRodMenu", "PushDemoMetric.gem", "PushDemo.gem"},
    {"NewMonoshockMenu", "MonoDemoMetric.gem", "MonoDemo.gem"},
    {"NewDragLinkMenu", "DragDemoMetric.gem", "DragDemo.gem"},
    {"NewPitmanArmMenu", "PitmanArmDemoMetric.gem", "PitmanArmDemo.gem"},
    {"NewMacPhersonMenu", "MacDemosMetric.gem", "MacDemos.gem"},
    {"NewMultiMacDemo", "MultiMacDemoMetric.gem", "MultiMacDemo.gem"},
    {"NewFiveLinkUpperMenu", "FiveLinkUpperMetricDemo.gem", "FiveLinkUpperDemo.gem"},
    {"NewFiveLinkLowerMenu", "FiveLinkLowerMetricDemo.gem", "FiveLinkLowerDemo.gem"},
    {"NewFiveLinkTrueMenu", "FiveLinkIndepDemoMetric.gem", "FiveLinkIndepDemo.gem"},
    {"NewMultiMacphersonMenu", "MultiMacMetricDemo.gem", "MultiMacDemo.gem"},
    {"NewAarmLowerForwardMenu", "SteerLinkLowerForwardDemoMetric.gem", "SteerLinkLowerForwardDemo.gem"},
    {"NewAarmLowerRearwardMenu", "SteerLinkLowerRearwardDemoMetric.gem", "SteerLinkLowerRearwardDemo.gem"},
    {"NewAarmUpperForwardMenu", "SteerLinkUpperForwardDemoMetric.gem", "SteerLinkUpperForwardDemo.gem"},
    {"NewAarmUpperRearwardMenu", "SteerLinkUpperRearwardDemoMetric.gem", "SteerLinkUpperRearwardDemo.gem"},
    {"NewTrailLinkMenu", "TrailingLinkDemoMetric.gem", "TrailingLinkDemo.gem"},
    {"NewTrailArmMenu", "TrailingArmDemoMetric.gem", "TrailingArmDemo.gem"},
    {"NewHarmIndepMenu", "HarmDemoMetric.GEM", "HarmDemo.GEM"},
    {"NewTruckArmMenu", "TruckArmDemoMetric.gem", "TruckArmDemo.gem"},
    {"NewThreeLinkRearMenu", "ThreeLinkRearDemoMetric.gem", "ThreeLinkRearDemo.gem"},
    {"NewFourLinkRearMenu", "FourLinkRearDemoMetric.gem", "FourLinkRearDemo.gem"},
    {"NewFourLinkNoLatMenu", "FourLinkNoLatDemoMetric.gem", "FourLinkNoLatDemo.gem"},
    {"NewTorqueTube", "TorqueTubeDemoMetric.gem", "TorqueTubeDemo.gem"},
    {"NewTorqueArm", "TorqueArmDemoMetric.gem", "TorqueArmDemo.gem"},
    {"NewTwistBendAxle", "FourLinkBendAxleDemoMetric.gem", "FourLinkBendAxleDemo.gem"},
    {"NewSolidFrontMenu", "", "", kDemoSolidAxleRack},
    {"NewSolidFrontPitman", "", "", kDemoSolidAxlePitmanArm},
    {"NewWattsChassisMenu", "WattsChassisDemoMetric.gem", "WattsChassisDemo.gem"},
    {"NewWattsChassisHorizontalMenu", "WattsChassisHorizDemoMetric.gem", "WattsChassisHorizDemo.gem"},
    {"NewWattsAxleMenu", "WattsOnAxleDemoMetric.gem", "WattsOnAxleDemo.gem"},
    {"NewWattsAxleHorizontalMenu", "WattsOnAxleHorizDemoMetric.gem", "WattsOnAxleHorizDemo.gem"},
};

}  // namespace

// The span views the constant table, so it stays valid for the whole run and callers need no copy.
std::span<const tNewTemplate> NewTemplates() { return kTemplates; }

bool OpenNewTemplate(const tNewTemplate& choice, tMainWindowHooks& hooks) {
  // Tested first because such a row has no file name; going on would leave just the program folder
  // as the current file name.
  if (choice.Demo != 0) return PrepareDemoFile(choice.Demo, hooks);
  // The folder and the name are joined with nothing between them, so ProgramDir has to end in its
  // separator. The name must be set before the load, which is not handed one.
  MainWindowState.CurrentFileName =
      MainWindowState.ProgramDir + (ProgramOptions.MetricSetting ? choice.Metric : choice.Standard);
  return LoadGeometryFile(false, hooks);
}
