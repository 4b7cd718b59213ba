#include "mainwindow/state/program_settings.h"

#include <charconv>
#include <cmath>
#include <variant>
#include <vector>

#include "core/form_state_strings.h"
#include "core/program_options.h"
#include "core/settings_file.h"
#include "core/sweep_options.h"
#include "geometry/display_options.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_state.h"

tMainWindowSettings MainWindowSettings;
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { MainWindowSettings.Reset(); });

namespace {

using tSettingTarget = std::variant<bool*, std::int32_t*, double*, std::string*, platform::Color*>;

struct tSettingField {
  std::string key;
  tSettingTarget target;
};

// Every key in the order the start-up reads them; the 3-D scale ("ScaleFactor",
// "ScaleUnits") is read into one value and written from another, so it stands apart.
std::vector<tSettingField> SettingFields() {
  tProgramOptions& o = ProgramOptions;
  tMainWindowSettings& s = MainWindowSettings;
  std::vector<tSettingField> fields{
      {"Welcome", &s.Welcome},        {"Metric", &o.MetricSetting},       {"Fract", &o.SystemFraction},
      {"Up8", &s.Up8},                {"Velocity", &o.Velocity},          {"ToeSpan", &o.ToeSpan},
      {"Incline", &s.Incline},        {"Track", &s.Track},                {"Theight", &s.Theight},
      {"Names", &o.StockCarNames},    {"RideFactor", &s.ExtremeFactor},   {"IterZero", &s.IterZero},
      {"Fixture", &s.Fixture},        {"SwapXaxis", &s.SwapXaxis},        {"ShortName", &s.ShortName},
      {"FixCalc", &s.FixCalc},        {"FontSize", &s.FontSize},          {"ZEPmenu", &s.ZEPmenu},
      {"Ackermann", &o.Ackermann},    {"FAP2pct", &o.FAP2pct},            {"ErrorWarn", &o.ErrorWarn},
      {"BoxRatio", &o.SystemSteeringBox}, {"AuxLength", &DisplayOptions.AuxLength}, {"2shock", &o.SecondShockNames},
      {"Load", &o.UseStaticLoad},     {"TextMargin", &o.TextMargin},      {"MapPick", &MainWindowState.MapDisplayPick},
      {"NewTwist", &o.NewTwist},      {"NewSteer", &o.UseNewSteer},       {"NumberRuns", &s.NumberRuns},
      {"SweepWorkers", &SweepOptions.Workers},
      {"UpOnChange", &s.UpOnChange},  {"Editmark", &s.ShowEditPoint},     {"ClearBin", &s.ClearBin},
      {"ProMouse", &s.ProcessMouse},  {"ProMoEdit", &s.PermitProcessMouseEdit},
      {"clCustom1", &o.clCustom1},    {"clCustom2", &o.clCustom2},        {"clCustom3", &o.clCustom3},
      {"clCustom4", &o.clCustom4},    {"LoadOldDir", &s.LoadOldDir},      {"OpenSaveDir", &s.OpenSaveDir},
      {"MapOpenDir", &s.MapOpenDir},  {"PathOpenDir", &s.PathOpenDir},    {"FixtureDir", &s.FixtureDir},
      {"TableDir", &s.TableDir},          {"SetupProgramDir", &s.SetupProgramDir},
      // The steering limit stays in force from one run to the next, as the Utility menu shows it.
      {"LimitSteer", &o.SteerLimitOption.Active}, {"LimitSteerValue", &o.SteerLimitOption.Limit},
      {"LimitSteerTarget", &o.SteerLimitOption.Target}};
  const auto numbered = [](int k) { return k <= 9 ? std::to_string(k) : std::string(k == 10 ? "D" : "C"); };
  for (int k = 1; k <= 11; ++k) fields.push_back({"GeoCombo" + numbered(k), &s.GeoCombo[k - 1]});
  for (int k = 1; k <= 11; ++k) fields.push_back({"GeoParms" + numbered(k), &s.GeoParms[k - 1]});
  fields.push_back({"GeoMoreC", &s.GeoMore});
  for (int k = 1; k <= 9; ++k) fields.push_back({"UserView" + std::to_string(k), &s.UserView[k - 1]});
  for (std::size_t k = 0; k < kFormStateKeys.size(); ++k)
    fields.push_back({kFormStateKeys[k], &FormStateStrings.Strings[k]});
  fields.push_back({"MainParms", &s.MainFormState});
  return fields;
}

struct tReader {
  const std::string& key;
  void operator()(bool* value) const { *value = ReadIniBool(key, *value); }
  void operator()(std::int32_t* value) const { *value = ReadIniInteger(key, *value); }
  void operator()(double* value) const {
    // A value that does not read, or that is not finite, keeps the start value.
    const std::string text = ReadIniString(key, "");
    double read = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error == std::errc{} && end == text.data() + text.size() && std::isfinite(read)) *value = read;
  }
  void operator()(std::string* value) const { *value = ReadIniString(key, *value); }
  void operator()(platform::Color* value) const {
    *value = platform::ColorFromValue(ReadIniInteger(key, platform::ColorValue(*value)));
  }
};

struct tWriter {
  const std::string& key;
  bool operator()(bool* value) const { return WriteIniBool(key, *value); }
  bool operator()(std::int32_t* value) const { return WriteIniInteger(key, *value); }
  bool operator()(double* value) const {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, *value);
    return WriteIniString(key, std::string(text, result.ptr));
  }
  bool operator()(std::string* value) const { return WriteIniString(key, *value); }
  bool operator()(platform::Color* value) const { return WriteIniInteger(key, platform::ColorValue(*value)); }
};

constexpr std::int32_t kScaleFactorUnits = 10000;

}  // namespace

void ReadProgramSettings() {
  tMainWindowSettings& s = MainWindowSettings;
  // Said once here; each key of a refused file then keeps its start value.
  SayIfSettingsFileRefused();
  for (std::string* folder : {&s.LoadOldDir, &s.OpenSaveDir, &s.MapOpenDir, &s.PathOpenDir, &s.FixtureDir, &s.TableDir})
    if (folder->empty()) *folder = MainWindowState.ProgramDir;
  for (const tSettingField& field : SettingFields()) std::visit(tReader{field.key}, field.target);
  ++s.NumberRuns;
  if (s.PermitProcessMouseEdit >= 1) s.ProcessMouse = false;
  // A limit that holds no input but straight ahead is no limit the program measures.
  tSteerLimitOption& steerLimit = ProgramOptions.SteerLimitOption;
  if (!(steerLimit.Limit > 0.0)) steerLimit.Active = false;
  MainWindowState.DefaultViewScale =
      ReadIniInteger("ScaleFactor", std::lround(MainWindowState.DefaultViewScale * kScaleFactorUnits)) /
      static_cast<double>(kScaleFactorUnits);
  MainWindowState.DefaultViewScaleMetric = ReadIniBool("ScaleUnits", MainWindowState.DefaultViewScaleMetric);
}

bool WriteProgramSettings() {
  bool written = true;
  for (const tSettingField& field : SettingFields()) written = std::visit(tWriter{field.key}, field.target) && written;
  written = WriteIniInteger("ScaleFactor",
                            static_cast<std::int32_t>(std::lround(MainWindowState.View.ViewScale * kScaleFactorUnits))) &&
            written;
  written = WriteIniBool("ScaleUnits", ProgramOptions.MetricSetting) && written;
  return written;
}
