/*
 * Turns the plot options and the selected variables of AnalysisState into one line of text, and
 * reads such a text back into the same state. Bars separate the items, slashes the fields of a
 * variable and commas its colours. Reading clears the selections, takes head items up to "Vars="
 * and then matches the remaining items to variables by name. A part that cannot be read is
 * reported and the reading goes on, so a text may be taken in part.
 */
#include "dataanalysis/plot_settings_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "dataanalysis/analysis_state.h"
#include "platform/messages.h"

namespace {

std::string IntegerItem(std::int32_t value) { return std::to_string(value); }
std::string FlagItem(bool flag) { return flag ? "1" : "0"; }
// Three decimals, right-aligned in 10 characters; a wider value is written whole.
std::string RealItem(double value) { return FixedPointText(value, 10, 3); }

// Gives, for example, "Speed/Loc=2/Color=4,4,4,4,7/Filter=1/Use=0" and then Min and Max. The keys
// must match those in DecodeVariableField, and the colours are indexed from file 1.
std::string VariableItem(const tPlotControlRecord& r) {
  std::string colors;
  for (std::int32_t file = 1; file <= MaxAnalysisFiles; ++file)
    colors += (file > 1 ? "," : "") + IntegerItem(r.Plot_Color[file]);
  return r.Name + "/Loc=" + IntegerItem(r.Plot_Selection) + "/Color=" + colors +
         "/Filter=" + IntegerItem(r.Filter_Factor) + "/Use=" + FlagItem(r.Use_Custom) +
         "/Min=" + RealItem(r.Custom_Min) + "/Max=" + RealItem(r.Custom_Max) + "|";
}

void Say(const std::string& text) { platform::ShowMessage(text, platform::MessageKind::Warning); }

// The items between the separators; empty ones carry nothing and are left out.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // The parts are views into the caller's text, which must outlive them. "a||b|" gives "a" and
  // "b".
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) parts.push_back(text.substr(0, end));
    // The last part has no separator behind it, so the step is held to the text's length;
    // remove_prefix must not go past the end.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

// Callers store the number only on true, so a bad one leaves the setting as it was. In a head item
// it brings two messages, this one and the one for the whole item in Decode.
bool ReadInteger(std::string_view value, std::string_view key, std::int32_t& result) {
  if (TextToInteger(value, result)) return true;
  Say("DERuvir invalid Decode " + std::string(key) + Quoted(value));
  return false;
}

bool ReadReal(std::string_view value, std::string_view key, double& result) {
  if (TextToReal(value, result)) return true;
  Say("DERuvir invalid Decode " + std::string(key) + Quoted(value));
  return false;
}

enum class tHead { Taken, Failed, EndOfHead };

// One item before the variables; Failed when no key took it.
tHead DecodeHeadItem(std::string_view item) {
  tAnalysisPlot& plot = AnalysisState.Plot;
  const auto value = [&](std::string_view key) { return item.substr(item.find(key) + key.size()); };
  // The key is looked for anywhere in the item, not just at its start, and the first key in the
  // order below wins.
  const auto has = [&](std::string_view key) { return item.find(key) != std::string_view::npos; };
  std::int32_t n = 0;
  if (has("Xaxis=")) {
    if (!ReadInteger(value("Xaxis="), "Xaxis=", n)) return tHead::Failed;
    plot.GraphBy = n;
  } else if (has("Sieve=")) {
    if (!ReadInteger(value("Sieve="), "Sieve=", n)) return tHead::Failed;
    plot.SieveVar = n;
  } else if (has("ClrBy=")) {
    if (!ReadInteger(value("ClrBy="), "ClrBy=", n)) return tHead::Failed;
    plot.Color_Option = n >= 1;
  } else if (has("SwapX=")) {
    if (!ReadInteger(value("SwapX="), "SwapX=", n)) return tHead::Failed;
    plot.SwapXYaxis = n >= 1;
  } else if (has("Vars=")) {
    // Only marks the border; anything after "Vars=" in the same item is ignored.
    return tHead::EndOfHead;
  } else {
    return tHead::Failed;
  }
  return tHead::Taken;
}

// The colour codes of files 1 to 5 from a list such as "4,4,4,4,7".
void DecodeColors(std::string_view list, tPlotControlRecord& record) {
  // k counts places, not successes: a bad second code leaves file 2 unchanged and the third still
  // goes to file 3. Files past the end of a short list keep their colours.
  std::int32_t k = 1;
  while (!list.empty()) {
    const std::size_t end = std::min(list.find(','), list.size());
    const std::string_view part = list.substr(0, end);
    std::int32_t code = 0;
    // This test comes first so that a surplus code is reported and not written beyond the last
    // file.
    if (k > MaxAnalysisFiles) Say("DERuvir invalid nColor=" + std::to_string(k));
    else if (TextToInteger(part, code)) record.Plot_Color[k] = code;
    else Say("DERuvir invalid Decode Color#" + std::to_string(k) + "=" + Quoted(list));
    list.remove_prefix(std::min(end + 1, list.size()));
    ++k;
  }
}

void DecodeVariableField(std::string_view field, tPlotControlRecord& record) {
  const auto key = [&](std::string_view k) { return field.starts_with(k); };
  const auto after = [&](std::string_view k) { return field.substr(k.size()); };
  std::int32_t n = 0;
  double x = 0.0;
  if (key("Loc=")) {
    if (ReadInteger(after("Loc="), "Loc=", n)) {
      record.Plot_Selection = n;
      // The flag is only raised here; a text without location 11 leaves it as it was.
      if (n == 11) AnalysisState.Bands.SpecialLocationUsed = true;
    }
  } else if (key("Color=")) {
    DecodeColors(after("Color="), record);
  } else if (key("Filter=")) {
    if (ReadInteger(after("Filter="), "Filter=", n)) record.Filter_Factor = n;
  } else if (key("Use=")) {
    if (ReadInteger(after("Use="), "Use=", n)) record.Use_Custom = n > 0;
  } else if (key("Min=")) {
    if (ReadReal(after("Min="), "Min=", x)) record.Custom_Min = x;
  } else if (key("Max=")) {
    if (ReadReal(after("Max="), "Max=", x)) record.Custom_Max = x;
  } else {
    Say("DERuvir can not Decode Vars " + Quoted(field));
  }
}

// The variable a name in the text means: the last of that exact name.
tPlotControlRecord* NamedVariable(std::string_view name) {
  tAnalysisVariables& variables = AnalysisState.Variables;
  for (std::int32_t i = variables.Count() - 1; i >= 0; --i)
    if (variables.Record(i)->Name == name) return variables.Record(i);
  return nullptr;
}

// An item without a name or a slash is passed over without a message, and so is a name that no
// present variable has.
void DecodeVariableItem(std::string_view item) {
  const std::size_t slash = item.find('/');
  if (slash == 0 || slash == std::string_view::npos) return;
  tPlotControlRecord* record = NamedVariable(item.substr(0, slash));
  if (!record) return;
  for (std::string_view field : Split(item.substr(slash + 1), '/')) DecodeVariableField(field, *record);
}

void Decode(const std::string& text) {
  tAnalysisVariables& variables = AnalysisState.Variables;
  // The text names only selected variables, so the others have to be cleared first. This happens
  // before the text is checked: one without a bar leaves nothing selected.
  for (std::int32_t i = 0; i < variables.Count(); ++i) variables.Record(i)->Plot_Selection = 0;
  const std::size_t bar = text.find('|');
  if (bar == std::string::npos) {
    Say("DERuvir  Invalid Plot definition " + Quoted(text));
    return;
  }
  // What stands before the first bar is not read. EncodePlotSettings begins directly with
  // "Xaxis=", so that item is read back only if a lead and a bar are put before it.
  const std::vector<std::string_view> items = Split(std::string_view(text).substr(bar + 1), '|');
  std::size_t next = 0;
  while (next < items.size()) {
    const std::string_view item = items[next++];
    const tHead head = DecodeHeadItem(item);
    // A failed item does not end the head; only "Vars=" does. Without it every item is tried as a
    // head item and no variable is read.
    if (head == tHead::Failed) Say("DERuvir can not Decode " + Quoted(item));
    if (head == tHead::EndOfHead) break;
  }
  for (; next < items.size(); ++next) DecodeVariableItem(items[next]);
}

}  // namespace

// Variables with a selection of 0 are left out; with none selected the text ends in "Vars=|".
std::string EncodePlotSettings() {
  const tAnalysisPlot& plot = AnalysisState.Plot;
  std::string text = "Xaxis=" + IntegerItem(plot.GraphBy) + "|Sieve=" + IntegerItem(plot.SieveVar) +
                     "|ClrBy=" + FlagItem(plot.Color_Option) + "|SwapX=" + FlagItem(plot.SwapXYaxis) + "|Vars=|";
  const tAnalysisVariables& variables = AnalysisState.Variables;
  for (std::int32_t i = 0; i < variables.Count(); ++i)
    if (variables.Record(i)->Plot_Selection > 0) text += VariableItem(*variables.Record(i));
  return text;
}

void DecodePlotSettings(const std::string& text) {
  // One text can raise a message for each bad part, so the whole decoding runs inside a single
  // InOneBox call.
  platform::InOneBox([&] { Decode(text); });
}
