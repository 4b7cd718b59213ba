#include "mainwindow/state/program_settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <variant>
#include <vector>

#include "core/form_state_strings.h"
#include "core/program_options.h"
#include "core/settings_file.h"
#include "core/sweep_options.h"
#include "core/text_routines.h"
#include "geometry/display_options.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "platform/program_paths.h"
#include "platform/program_state.h"

tMainWindowSettings MainWindowSettings;

namespace {

// What this run read: each key's value as it would write it, so that the exit writes
// only what the run changed; and whether the start said the file was refused.
struct tSettingsRead {
  std::map<std::string, std::string> Texts;
  bool RefusalSaid = false;
  void Reset() { *this = tSettingsRead{}; }
};
tSettingsRead SettingsRead;

}  // namespace

[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] {
  MainWindowSettings.Reset();
  SettingsRead.Reset();
});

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

// A value as the settings file holds it.
struct tText {
  std::string operator()(bool* value) const { return *value ? "1" : "0"; }
  std::string operator()(std::int32_t* value) const { return std::to_string(*value); }
  std::string operator()(double* value) const {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, *value);
    return std::string(text, result.ptr);
  }
  std::string operator()(std::string* value) const { return *value; }
  std::string operator()(platform::Color* value) const { return std::to_string(platform::ColorValue(*value)); }
};

constexpr std::int32_t kScaleFactorUnits = 10000;
constexpr const char* kRunCounter = "NumberRuns";

std::string ScaleFactorText(double scale) {
  return std::to_string(static_cast<std::int32_t>(std::lround(scale * kScaleFactorUnits)));
}

// The keys of section "Constants" as the file holds them now, by their names in capitals.
std::map<std::string, std::string> ConstantsNow(const platform::IniFile& ini) {
  std::map<std::string, std::string> now;
  for (const auto& [key, value] : ini.ReadSection(kSettingsSection)) now.emplace(UpperCaseText(key), value);
  return now;
}

// Whether the exit writes the key: the run changed its value, the file does not hold it,
// or the run never read it.
bool Changed(const std::string& key, const std::string& text, const std::map<std::string, std::string>& now) {
  const auto read = SettingsRead.Texts.find(key);
  return read == SettingsRead.Texts.end() || !now.contains(UpperCaseText(key)) || read->second != text;
}

std::int32_t IntegerOf(const std::string& text, std::int32_t otherwise) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : otherwise;
}

// The run counter counts this run over whatever runs the file counts by now.
std::string RunCounterText(const std::map<std::string, std::string>& now) {
  const std::int32_t count = MainWindowSettings.NumberRuns;
  const auto read = SettingsRead.Texts.find(kRunCounter);
  if (read == SettingsRead.Texts.end()) return std::to_string(count);
  const std::int32_t atStart = IntegerOf(read->second, count);
  const auto held = now.find(UpperCaseText(kRunCounter));
  const std::int32_t inFile = held == now.end() ? atStart : IntegerOf(held->second, atStart);
  // Counted wide: a count at its largest stays there.
  const std::int64_t total = std::int64_t{inFile} + (std::int64_t{count} - atStart);
  return std::to_string(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

void SayNotSaved(const std::string& path, int error) {
  // A file this run's settings would take past its bound is kept readable as it stands.
  const std::string why = error == EFBIG ? "they would take it past " + platform::IniFile::BoundText() +
                                               ", the most a settings file holds"
                                         : std::string(std::strerror(error));
  platform::ShowMessage(platform::Lines({"The settings of this run could not be saved in the settings file \"" + path +
                                             "\": " + why + ".",
                                         "The next start takes the settings that file holds now."}),
                        platform::MessageKind::Error);
}

}  // namespace

void ReadProgramSettings() {
  tMainWindowSettings& s = MainWindowSettings;
  SettingsRead.Reset();
  // Said once here; each key of a refused file then keeps its start value.
  SettingsRead.RefusalSaid = SayIfSettingsFileRefused();
  for (std::string* folder : {&s.LoadOldDir, &s.OpenSaveDir, &s.MapOpenDir, &s.PathOpenDir, &s.FixtureDir, &s.TableDir})
    if (folder->empty()) *folder = MainWindowState.ProgramDir;
  for (const tSettingField& field : SettingFields()) {
    std::visit(tReader{field.key}, field.target);
    SettingsRead.Texts[field.key] = std::visit(tText{}, field.target);
  }
  if (s.NumberRuns < std::numeric_limits<std::int32_t>::max()) ++s.NumberRuns;  // stops at its largest
  if (s.PermitProcessMouseEdit >= 1) s.ProcessMouse = false;
  // A limit that holds no input but straight ahead is no limit the program measures.
  tSteerLimitOption& steerLimit = ProgramOptions.SteerLimitOption;
  if (!(steerLimit.Limit > 0.0)) steerLimit.Active = false;
  const std::int32_t scale =
      ReadIniInteger("ScaleFactor", std::lround(MainWindowState.DefaultViewScale * kScaleFactorUnits));
  MainWindowState.DefaultViewScale = scale / static_cast<double>(kScaleFactorUnits);
  MainWindowState.DefaultViewScaleMetric = ReadIniBool("ScaleUnits", MainWindowState.DefaultViewScaleMetric);
  SettingsRead.Texts["ScaleFactor"] = std::to_string(scale);
  SettingsRead.Texts["ScaleUnits"] = MainWindowState.DefaultViewScaleMetric ? "1" : "0";
}

bool WriteProgramSettings() {
  const std::string path = platform::SettingsFilePath();
  const platform::IniFile ini(path);
  // A file beyond its bound is never written over; the start has said so, or it is said now.
  if (const std::string refusal = ini.Refusal(); !refusal.empty()) {
    if (!SettingsRead.RefusalSaid) platform::ShowMessage(refusal, platform::MessageKind::Warning);
    SettingsRead.RefusalSaid = true;
    return false;
  }
  // What another copy of the program wrote meanwhile stays where this run changed nothing.
  const std::map<std::string, std::string> now = ConstantsNow(ini);
  std::vector<std::pair<std::string, std::string>> changed;
  const auto offer = [&](const std::string& key, const std::string& text) {
    if (Changed(key, text, now)) changed.emplace_back(key, text);
  };
  for (const tSettingField& field : SettingFields())
    offer(field.key, field.key == kRunCounter ? RunCounterText(now) : std::visit(tText{}, field.target));
  offer("ScaleFactor", ScaleFactorText(MainWindowState.View.ViewScale));
  offer("ScaleUnits", ProgramOptions.MetricSetting ? "1" : "0");
  std::vector<platform::IniEntry> entries;
  for (const auto& [key, text] : changed) entries.push_back({kSettingsSection, key, text});
  // The recent lists go in the same replacement of the file: one write, one failure said.
  for (const TFilenameHistory* list : MainWindowState.RecentFiles.InExitOrder()) {
    const std::vector<platform::IniEntry> listEntries = list->EntriesToSave();
    entries.insert(entries.end(), listEntries.begin(), listEntries.end());
  }
  if (entries.empty()) return true;
  if (!ini.WriteStrings(entries)) {
    SayNotSaved(path, errno);
    return false;
  }
  // From here on the file holds this run's values: a second write adds nothing, and the
  // counter has counted this run.
  for (const auto& [key, text] : changed) SettingsRead.Texts[key] = text;
  SettingsRead.Texts[kRunCounter] = std::to_string(MainWindowSettings.NumberRuns);
  return true;
}
