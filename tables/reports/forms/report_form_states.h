#pragma once
// Where the report forms keep their window state and bounds between showings: the
// fundamental and anti forms in the settings file's state strings, the others for the
// run of the program.

#include <string>

// The settings' state string of the key ("VudEredeParms", "GeoAntisParms").
std::string& SettingsFormState(const char* key);

struct tReportFormStates {
  std::string Svsa, Birdcage;
  std::string Origin, Aarm, FiveLink, Draglink, Rearaxle, Wtcc;
  void Reset() { *this = tReportFormStates{}; }
};
extern tReportFormStates ReportFormStates;
