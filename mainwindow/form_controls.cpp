/*
 * Hands out form controls by name, creating each one on its first request with starting bounds
 * looked up in a constant table. Later requests find the stored control and leave its bounds as
 * they are by then.
 */
#include "mainwindow/form_controls.h"

namespace {

struct tDesigned {
  const char* name;
  tBounds bounds;
};

// Controls whose own size the layouts read before they place them.
constexpr tDesigned kDesigned[] = {
    {"LoadDemoButton", {0, 0, 121, 25}},
    {"LoadPackageButton", {0, 0, 121, 25}},
    {"LoadVantelButton", {0, 0, 121, 25}},
    {"ReadMeButton", {0, 0, 121, 25}},
    {"DoNotWelcomeButton", {0, 0, 233, 25}},
    {"SpotEditPanel", {0, 0, 250, 161}},
    {"LabelPanel", {84, 0, 480, 289}},
    {"DataYvarComboBox", {8, 32, 145, 21}},
    {"DataXvarComboBox", {8, 4, 145, 21}},
    {"DataUpdatePanel", {160, 4, 57, 21}},
    {"DataWideButton", {224, 4, 41, 21}},
    {"NotesMemo", {8, 48, 600, 400}},
    {"EditFixturePanel", {88, 0, 473, 73}},
    {"GraphEditPanel", {8, 12, 985, 320}},
    {"GraphEditComboBox", {8, 8, 185, 21}},
    {"GraphEditSmartCheckBox", {200, 8, 97, 17}},
    {"RideLabel", {8, 4, 33, 13}},
    {"RideEdit", {44, 0, 65, 21}},
    {"RideUpDown", {112, 0, 20, 24}},
    {"RollLabel", {140, 4, 33, 13}},
    {"RollEdit", {176, 0, 65, 21}},
    {"RollUpDown", {244, 0, 20, 24}},
    {"PitchLabel", {272, 4, 33, 13}},
    {"PitchEdit", {308, 0, 65, 21}},
    {"ButtonPanel", {0, 0, 75, 185}},
    {"DesignSliderPanel", {8, 20, 200, 25}},
    {"DesignTimingLabel", {8, 50, 120, 13}},
    {"MapPanel", {0, 0, 161, 25}},
};

}  // namespace

tControl& tFormControls::operator[](const std::string& name) {
  auto found = controls_.find(name);
  if (found != controls_.end()) return found->second;
  // Inserts the control, so this name takes the early return from now on. For example, the first
  // request for "RideEdit" starts it at {44, 0, 65, 21}; a layout's later change to those bounds
  // survives the next request.
  tControl& control = controls_[name];
  control.Bounds = DesignedBounds(name);
  return control;
}

tBounds DesignedBounds(const std::string& name) {
  // The comparison is by text and case-sensitive, and the first match wins.
  for (const tDesigned& designed : kDesigned)
    if (name == designed.name) return designed.bounds;
  // An unlisted name is no error: its control starts with default bounds.
  return {};
}
