/*
 * Keeps the constants as ready-made text lines in one global list, so setting, showing and saving
 * all work on strings. The start of a line is its key when a value is set, and the bar is where
 * saving splits the name from the number. Clearing and setting touch the constants alone, while
 * showing and saving carry the notes along.
 */
#include "core/constants_list.h"

#include "core/file_names.h"
#include "core/formatting.h"
#include "core/save_file_steps.h"
#include "core/text_routines.h"
#include "platform/program_state.h"

tConstantsList Constants;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { Constants.Reset(); });
}  // namespace

void ClearConstantsList() { Constants.ConstantList.clear(); }

void ShowConstantsList(std::vector<std::string>& memo) {
  memo = Constants.ConstantList;
  if (Constants.ConstantNotes.empty()) return;
  memo.emplace_back();
  memo.emplace_back("Notes:");
  memo.insert(memo.end(), Constants.ConstantNotes.begin(), Constants.ConstantNotes.end());
}

std::string ConstantLine(const std::string& name, double value) {
  return name + "  |" + FixedPointText(value, 12, 5);
}

void SetConstantValue(const std::string& name, double value) {
  const std::string line = ConstantLine(name, value);
  bool replaced = false;
  for (auto& existing : Constants.ConstantList) {
    if (existing.rfind(name, 0) == 0) {
      existing = line;
      replaced = true;
    }
  }
  if (!replaced) Constants.ConstantList.push_back(line);
}

bool SaveConstantsFile(const std::string& name) {
  std::string fileName = Constants.ConstantsFileName;
  if (name.size() > 1) {
    fileName = name;
    // Only a name other than the standing one goes through PrepareFileForSave, and a refusal there
    // returns before the file is created.
    if (fileName != Constants.ConstantsFileName && !PrepareFileForSave(fileName)) return false;
  }
  tCheckedTextFile file(fileName, {.Create = "Rewrite", .Close = "Close"});
  if (!file.Created()) return false;
  for (const auto& line : Constants.ConstantList) {
    const auto bar = line.find('|');
    double value = 0;
    if (bar == std::string::npos || !TextToReal(line.substr(bar + 1), value)) continue;
    // The number is read back from the line's text and written with three decimals: 1234.56789 in
    // the list becomes 1234.568 in the file.
    file.Line(FixedPointText(value, 12, 3) + "  " + line.substr(0, bar), "Writeln( ConstantList )");
  }
  if (!Constants.ConstantNotes.empty()) {
    file.Line("       0.000  |Notes", "|Notes");
    for (const auto& note : Constants.ConstantNotes) file.Line(note, "Writeln( ConstantNotes )");
  }
  return file.Close();
}
