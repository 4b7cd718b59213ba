#pragma once
// The standard channel roles: which master variable is the distance, the speed, the
// engine speed, the driver's inputs, the accelerations and the four suspension and four
// shock channels, found from the variables' names. Identifying the roles also gives
// the settings that depend on them their defaults (AnalysisState.Settings).

#include <string>

// Every role -1, then, when the plot records exist, each role the first variable whose
// name (upper case, 8 characters) begins with one of the role's prefixes. A shock channel
// fills its corner's suspension role while that is empty, and the shock role after.
// With at most one file attached the data box and cursor values are shown and no
// variable is drawn wide; every channel setting gets its default.
void IdentifyStandardChannels();

// The name of the distance or speed variable, upper case and at most 8 characters; empty
// when the role has no variable or the plot records do not exist.
std::string GetDistanceChannelName();
std::string GetSpeedChannelName();
