#pragma once
// The form state strings that the settings file carries between runs, one under each key
// of section "Constants", and those of the forms whose window is kept for the run only.
// Each string belongs to the forms that keep their windows in it, in whatever layer they
// are; the main window only reads every string of a key at start-up and writes it back at
// exit. Several forms may share one string: each changes only its own items in it
// (core/forms/dialog_form.h).

#include <array>
#include <map>
#include <string>
#include <string_view>

inline constexpr std::array<const char*, 17> kFormStateKeys{
    "DaxnotesParms",  "GeoSetupParms",   "GeoEditParms",   "VudEredeParms",   "GeoAntisParms", "GeoThirdParms",
    "GeoDragParms",   "GeoPitchParms",   "GeoVerifyParms", "GeoVehDynParms",  "GeoDoMapParms", "GeoForcesParms",
    "GeoCompndParms", "ContourFitParms", "GeoTableParms",  "GeoPreviewParms", "GeoMouseParms"};

struct tFormStateStrings {
  std::array<std::string, kFormStateKeys.size()> Strings;     // in the order of kFormStateKeys
  std::map<std::string, std::string, std::less<>> ForTheRun;  // by the form's name
  void Reset() { *this = tFormStateStrings{}; }
};

extern tFormStateStrings FormStateStrings;

// The string kept under the key, one of kFormStateKeys (any other key is a fault of the
// program: it throws std::out_of_range).
std::string& FormStateString(std::string_view key);
// The string of a form that keeps its window for the run of the program only, by its name:
// empty at the start, so that each run opens the form at its first place.
std::string& FormStateForTheRun(std::string_view form);
