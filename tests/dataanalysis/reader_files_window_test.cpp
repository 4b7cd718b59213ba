// Every text file the program writes for another program to read, as a designer loads it
// in a reader of delimited text: the table of values saved by each item of Table > Save
// Table content As, and that table plotted (Table > ZEP plot) and exported by each item of
// the analysis window's Export menu that writes delimited text or a zero file. The items
// come from the menu tables. A reader finds one heading line, as many fields on every line
// as headings, a figure in every field of a numeric column, and a value that was not
// computed (a position that did not close, a column of a file that is not open) missing,
// never a figure such as a mark.

#include <QAction>
#include <QFileDialog>
#include <gmock/gmock.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "core/text_routines.h"
#include "dataanalysis/forms/save_matb_install.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/forms/zep_window_install.h"
#include "dataanalysis/zep_menu_table.h"
#include "mainwindow/maps/data_export_hook.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/ini_file.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::ReadWholeFile;
using testing_support::ScopedFormScript;

namespace {

// A file read as pandas' read_csv or numpy's genfromtxt reads it: its lines split into
// fields by its separator (blanks: any run of them; a comma: outside double quotes).
struct tDelimited {
  std::vector<std::vector<std::string>> lines;
};

std::vector<std::string> SplitLine(const std::string& line, char separator) {
  std::vector<std::string> fields;
  if (separator == ' ') {
    std::istringstream in(line);
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
  }
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (separator == ',' && c == '"') {
      if (quoted && i + 1 < line.size() && line[i + 1] == '"') field += line[++i];
      else quoted = !quoted;
    } else if (c == separator && !quoted) {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

tDelimited ReadDelimited(const std::string& file, char separator) {
  tDelimited read;
  std::istringstream in(ReadWholeFile(file));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) read.lines.push_back(SplitLine(line, separator));
  }
  return read;
}

// What a reader makes of a field of a numeric column: a number, missing, or neither.
enum class tField { Number, Missing, Text };
tField FieldKind(const std::string& field, double& value) {
  const std::string text = TrimBlanks(field);
  if (text.empty() || text == "NaN" || text == "nan") return tField::Missing;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? tField::Number : tField::Text;
}

// What a reader would trip over in a delimited file whose first `labels` columns are texts:
// a line of another count of fields than the headings, a field of a numeric column that is
// no number, a figure that stands for no value (the marks -99 and -33), a column that
// should hold no value holding one. Empty when the file loads as numbers.
std::vector<std::string> ReaderProblems(const tDelimited& read, std::size_t labels,
                                        const std::set<std::string>& missingColumns, std::size_t rows) {
  std::vector<std::string> problems;
  const auto say = [&](const std::string& what) {
    if (problems.size() < 8) problems.push_back(what);
  };
  if (read.lines.empty()) return {"no heading line"};
  const std::vector<std::string>& heading = read.lines[0];
  for (std::size_t c = labels; c < heading.size(); ++c)
    if (TrimBlanks(heading[c]).empty()) say("heading " + std::to_string(c + 1) + " is empty: a column without a name");
  if (read.lines.size() != rows + 1)
    say(std::to_string(read.lines.size() - 1) + " data lines for " + std::to_string(rows) + " rows");
  for (std::size_t r = 1; r < read.lines.size(); ++r) {
    const std::vector<std::string>& fields = read.lines[r];
    if (fields.size() != heading.size()) {
      say("line " + std::to_string(r + 1) + ": " + std::to_string(fields.size()) + " fields under " +
          std::to_string(heading.size()) + " headings");
      continue;
    }
    for (std::size_t c = labels; c < fields.size(); ++c) {
      double value = 0.0;
      const tField kind = FieldKind(fields[c], value);
      const std::string where = "line " + std::to_string(r + 1) + " " + heading[c] + " \"" + fields[c] + "\"";
      if (kind == tField::Text) say(where + " is no number");
      if (kind == tField::Number && (value == -99.0 || value == -33.0)) say(where + " is a mark, not a value");
      if (kind == tField::Number && missingColumns.contains(TrimBlanks(heading[c]))) say(where + " has no value");
    }
  }
  return problems;
}

char SeparatorOf(const std::string& item) {
  if (item.find("comma") != std::string::npos) return ',';
  if (item.find("tab") != std::string::npos) return '\t';
  return ' ';
}

// The text with every blank a "_", as the blank-separated files write a heading.
std::string Joined(std::string text) {
  std::ranges::replace(text, ' ', '_');
  return text;
}

// The leaf items of a menu table under the item named `parent`.
template <class Entries>
std::vector<std::string> ItemsUnder(const Entries& table, const std::string& parent) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].Name != parent) continue;
    for (std::size_t k = i + 1; k < table.size() && table[k].Level > table[i].Level; ++k) items.push_back(table[k].Name);
  }
  return items;
}

class ReaderFilesTest : public testing_support::MainWindowTest {
protected:
  ReaderFilesTest() {
    InstallZepWindow();
    previousExport_ = InstallDataExportDialog({});
    InstallDataExport();
  }
  ~ReaderFilesTest() override {
    InstallDataAnalysisWindow({});
    InstallDataExportDialog(previousExport_);
  }

private:
  tDataExportDialog previousExport_;
};

TEST_F(ReaderFilesTest, EveryTableSaveAndEveryExportOfTheTableLoadsAsNumbersWithNoValueMissing) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", std::string(ZARIRIZ_SAMPLES_SOURCE) + "/CoilDemo.gem");
  // Table 2 of one car: the columns of a second file stand blank. Positions that do not
  // close (rides 10 and 12) leave values not computed.
  Run(*window, "ViewTable2");
  for (const double ride : {-4.0, -2.0, 0.0, 2.0, 4.0, 10.0, 12.0}) {
    MainWindowState.Compute.Ride = ride;
    testing_support::Click(*window, "ComputeButton");
  }
  const tTableOfValues& t = TableOfValues;
  const int entries = t.Entries();
  ASSERT_GE(entries, 5);
  std::set<std::string> blank;  // the headings of the columns without a value
  bool notComputed = false;
  for (int c = 1; c < t.ColumnCount; ++c) {
    bool none = !t.Cell(c, 0).empty();
    for (int r = 1; r <= entries; ++r) {
      none = none && TrimBlanks(t.Cell(c, r)).empty();
      notComputed = notComputed || TrimBlanks(t.Cell(c, r)) == "N/A";
    }
    if (none) blank.insert(TrimBlanks(t.Cell(c, 0)));
  }
  ASSERT_FALSE(blank.empty()) << "no blank column: the fixture shows nothing";
  ASSERT_TRUE(notComputed) << "every value computed: the fixture shows nothing";

  // Each save, oldest first and with the blank columns kept, read with its separator.
  const std::vector<std::string> saves = ItemsUnder(MainMenuTable(), "TableSaveAsMenu");
  ASSERT_GE(saves.size(), 3u);
  for (const std::string& item : saves) {
    const std::filesystem::path stem = folder.Path() / ("table-" + item);
    messages->answers = {platform::Answer::Yes, platform::Answer::No};
    RunWithFile(*window, item.c_str(), stem.string());
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      if (entry.path().filename().string().starts_with(stem.filename().string())) written.push_back(entry.path());
    ASSERT_EQ(written.size(), 1u) << item;
    const tDelimited read = ReadDelimited(written[0].string(), SeparatorOf(item));
    std::set<std::string> blankHeadings;
    for (const std::string& heading : read.lines.at(0))
      for (const std::string& name : blank)
        if (heading.starts_with(name) || heading.starts_with(Joined(name))) blankHeadings.insert(heading);
    EXPECT_EQ(blankHeadings.size(), blank.size()) << item << ": a blank column left out";
    EXPECT_THAT(ReaderProblems(read, 1, blankHeadings, static_cast<std::size_t>(entries)), testing::IsEmpty()) << item;
  }

  // The table in the analysis window, exported in each kind a reader loads.
  std::vector<std::string> exports;
  for (const tMenuEntry& entry : ZepMenuTable()) {
    const std::string name = entry.Name;
    if (name.starts_with("Export") && name.ends_with("One") &&
        (name.find("ASCII") != std::string::npos || name.find("Zero") != std::string::npos))
      exports.push_back(name);
  }
  ASSERT_GE(exports.size(), 4u);
  platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  MainWindowSettings.ZEPmenu = 1;  // the full menus
  std::string chosen;
  {
    ScopedFormScript script([&](QDialog& dialog) {
      if (auto* zep = dynamic_cast<TMultiZep*>(&dialog)) {
        for (const std::string& item : exports) {
          chosen = (folder.Path() / ("export-" + item + ".txt")).string();
          zep->Command(item.c_str())->trigger();
        }
        zep->Command("FilesExit")->trigger();
        return;
      }
      if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
        files->selectFile(QString::fromStdString(chosen));
        return dialog.accept();
      }
      if (dialog.objectName() == "SaveMatb") {
        testing_support::Type(dialog, "NameFileEdit", QString::fromStdString(chosen));
        return testing_support::Click(dialog, "SaveButton");
      }
      dialog.reject();
    });
    Run(*window, "TableZEPplotMenu");
    ASSERT_THAT(script.Shown(), testing::Contains("MultiZep"));
  }
  for (const std::string& item : exports) {
    const std::string file = (folder.Path() / ("export-" + item + ".txt")).string();
    ASSERT_TRUE(std::filesystem::exists(file)) << item;
    if (item.find("Zero") != std::string::npos) {
      // A line a channel, its name in 20 characters, then its mean: N/A without a value.
      std::istringstream in(ReadWholeFile(file));
      int lines = 0;
      for (std::string line; std::getline(in, line); ++lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string mean = TrimBlanks(line.size() > 20 ? line.substr(20) : "");
        double value = 0.0;
        const tField kind = FieldKind(mean, value);
        EXPECT_TRUE(kind == tField::Number || mean == "N/A") << item << ": " << line;
        if (kind == tField::Number) {
          EXPECT_TRUE(value != -33.0 && value != -99.0) << item << ": " << line;
        }
      }
      EXPECT_GT(lines, 0) << item;
      continue;
    }
    const tDelimited read = ReadDelimited(file, SeparatorOf(item));
    // The exports name a channel by its heading's first eight characters, in capitals.
    std::set<std::string> blankChannels;
    for (const std::string& heading : read.lines.at(0))
      for (const std::string& name : blank)
        if (TrimBlanks(heading) == UpperCaseText(Joined(TrimTrailingBlanks(name.substr(0, 8)))))
          blankChannels.insert(TrimBlanks(heading));
    EXPECT_FALSE(blankChannels.empty()) << item;
    EXPECT_THAT(ReaderProblems(read, 0, blankChannels, static_cast<std::size_t>(entries)), testing::IsEmpty()) << item;
  }
}

}  // namespace
