#pragma once
// Where the report forms that the settings file does not carry keep their window state
// and bounds between showings, for the run of the program. The others keep theirs in the
// settings' strings (core/form_state_strings.h): the fundamental report in "VudEredeParms",
// the anti and A-arm reports in "GeoAntisParms", the origin in "GeoSetupParms" and the
// drag-link report in "GeoDragParms".

#include <string>

struct tReportFormStates {
  std::string Svsa, Birdcage;
  std::string FiveLink, Rearaxle, Wtcc;
  void Reset() { *this = tReportFormStates{}; }
};
extern tReportFormStates ReportFormStates;
