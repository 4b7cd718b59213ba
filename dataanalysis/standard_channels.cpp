/*
 * Matches the names of the analysis variables against a table of prefixes and stores in the shared
 * AnalysisState which variable fills each role. The roles are plain indexes into the variables, so
 * IdentifyStandardChannels has to run again when the variables change. The two name getters look
 * the stored index up at each call.
 */
#include "dataanalysis/standard_channels.h"

#include <array>
#include <string_view>

#include "core/text_routines.h"
#include "dataanalysis/analysis_state.h"

namespace {

struct tRolePrefixes {
  tChannelRole role;
  std::array<std::string_view, 4> prefixes;  // empty ones unused
  // A shock role: its name first fills the corner's suspension role while that is free.
  tChannelRole suspensionRole = StandardChannelCount;
};

// The roles in the order they are tried, each with its prefixes in the order tried.
constexpr tRolePrefixes kRoleTable[] = {
    {DistanceChan, {"DISTANCE"}},
    {SpeedChan, {"SPEED"}},
    {RPMChan, {"RPM", "ENGINE_R"}},
    {ThrottleChan, {"THROTTLE"}},
    {SteeringChan, {"STEERING"}},
    {NSteerChan, {"NSTEER"}},
    {BrakeChan, {"BRAK"}},
    {InGearChan, {"INGEAR", "IN_GEAR"}},
    {LateralGChan, {"LAT", "BOX_LAT"}},
    {LongGChan, {"LONG", "LON_G", "BOX_LONG"}},
    {VertGChan, {"VERT", "BOX_VERT"}},
    {FrontLeftChan, {"LF_SUSP", "FL_SUSP"}},
    {FrontRightChan, {"RF_SUSP", "FR_SUSP"}},
    {RearLeftChan, {"LR_SUSP", "RL_SUSP"}},
    {RearRightChan, {"RR_SUSP"}},
    {FrontLeftShockChan, {"LF_SHOCK", "SHOCK_LF", "FL_SHOCK", "SHOCK_FL"}, FrontLeftChan},
    {FrontRightShockChan, {"RF_SHOCK", "SHOCK_RF", "FR_SHOCK", "SHOCK_FR"}, FrontRightChan},
    {RearLeftShockChan, {"LR_SHOCK", "SHOCK_LR", "RL_SHOCK", "SHOCK_RL"}, RearLeftChan},
    {RearRightShockChan, {"RR_SHOCK", "SHOCK_RR"}, RearRightChan},
};

std::string RoleName(const std::string& name) { return UpperCaseText(name.substr(0, AnalysisNameLength)); }

// Unused places in the array must be skipped, because every name starts with an empty prefix.
bool BeginsWithAny(std::string_view name, const std::array<std::string_view, 4>& prefixes) {
  for (std::string_view prefix : prefixes)
    if (!prefix.empty() && name.starts_with(prefix)) return true;
  return false;
}

void FindRoles(tStandardChannels& roles, const tAnalysisVariables& variables) {
  // The first variable to match keeps a role. If LF_SHOCK is variable 2 and SHOCK_LF variable 5, 2
  // becomes the front left suspension and 5 the front left shock.
  for (std::int32_t i = 0; i < variables.Count(); ++i) {
    const std::string name = RoleName(variables.Record(i)->Name);
    for (const tRolePrefixes& entry : kRoleTable) {
      if (!BeginsWithAny(name, entry.prefixes)) continue;
      // StandardChannelCount marks an entry without a suspension role; testing it first keeps it
      // from being used as an index.
      if (entry.suspensionRole != StandardChannelCount && roles[entry.suspensionRole] == -1)
        roles[entry.suspensionRole] = i;
      else if (roles[entry.role] == -1) roles[entry.role] = i;
    }
  }
}

std::string ChannelName(tChannelRole role) {
  const tAnalysisVariables& variables = AnalysisState.Variables;
  const tPlotControlRecord* record = variables.Record(AnalysisState.StandardChannels[role]);
  // A role without a record gives an empty text.
  return record ? RoleName(record->Name) : std::string();
}

}  // namespace

void IdentifyStandardChannels() {
  // FindRoles fills only roles that are -1, so indexes from an earlier call would survive without
  // this reset.
  AnalysisState.StandardChannels = NoStandardChannels;
  FindRoles(AnalysisState.StandardChannels, AnalysisState.Variables);
  // With more files attached, the current display choices are kept.
  if (AnalysisState.Files.FileCount <= 1) {
    AnalysisState.Plot.ShowDataBox = true;
    AnalysisState.Plot.ShowCursorValues = true;
    AnalysisState.Plot.LineWidthOption = 0;
  }
  AnalysisState.Settings = tChannelSettings{};
}

std::string GetDistanceChannelName() { return ChannelName(DistanceChan); }

std::string GetSpeedChannelName() { return ChannelName(SpeedChan); }
