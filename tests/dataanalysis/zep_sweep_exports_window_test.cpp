// A ride sweep of the sample car whose last positions do not close, opened later from
// Reports > ZEP Analysis (after the keyboard position was computed again) and exported
// from the analysis window's Export menu in each kind that writes a file, as a user
// exports it. Each file is read back as its target reads it: a value that was not
// computed is missing there, never a number, the rows are the sweep's, and a zero
// file's means are over the computed values only.

#include <QAction>
#include <QFileDialog>
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>

#include "core/data_array.h"
#include "core/formatting.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/save_matb_install.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/forms/zep_window_install.h"
#include "geometry/geometry_record.h"
#include "mainwindow/maps/data_export_hook.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/state/program_settings.h"
#include "platform/ini_file.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::ReadWholeFile;
using testing_support::ScopedFormScript;

namespace {

// What an exported file holds, read as its target reads it: the channels' names and
// each channel's values a row (NaN where the reader finds a value missing), or, for the
// zero file, each channel's mean as written.
struct tReadBack {
  std::vector<std::string> names;
  std::vector<std::vector<double>> columns;
  std::vector<std::string> means;
  // Every data row has as many fields as the header.
  bool fieldsAgree = true;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

std::vector<std::string> Fields(const std::string& line, char separator) {
  std::vector<std::string> fields;
  if (separator == ' ') {
    std::istringstream in(line);
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
  }
  std::size_t at = 0;
  for (std::size_t end; (end = line.find(separator, at)) != std::string::npos; at = end + 1)
    fields.push_back(line.substr(at, end - at));
  fields.push_back(line.substr(at));
  return fields;
}

// A cell as a spreadsheet or MATLAB takes it: "NaN" is missing; anything else must be a
// number, blanks around it allowed.
double Cell(const std::string& field) {
  std::size_t first = field.find_first_not_of(' '), last = field.find_last_not_of(' ');
  const std::string text = first == std::string::npos ? "" : field.substr(first, last - first + 1);
  if (text == "NaN") return std::nan("");
  if (text.empty()) {
    ADD_FAILURE() << "an empty field";
    return std::nan("");
  }
  std::size_t used = 0;
  const double value = std::stod(text, &used);
  EXPECT_EQ(used, text.size()) << '"' << field << "\" is not a number";
  return value;
}

tReadBack ReadText(const std::string& file, char separator) {
  tReadBack back;
  const std::vector<std::string> lines = Lines(ReadWholeFile(file));
  if (lines.empty()) return back;
  back.names = Fields(lines[0], separator);
  // A tabulator after each field, as after each value: the last field of a line is empty.
  if (separator == '\t' && !back.names.empty() && back.names.back().empty()) back.names.pop_back();
  const std::size_t headerFields = Fields(lines[0], separator).size();
  back.columns.assign(back.names.size(), {});
  for (std::size_t r = 1; r < lines.size(); ++r) {
    std::vector<std::string> fields = Fields(lines[r], separator);
    back.fieldsAgree = back.fieldsAgree && fields.size() == headerFields;
    for (std::size_t c = 0; c < back.names.size() && c < fields.size(); ++c) back.columns[c].push_back(Cell(fields[c]));
  }
  return back;
}

std::int32_t Int32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int b = 3; b >= 0; --b) v = (v << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(b)));
  return static_cast<std::int32_t>(v);
}

// Level-4 matrices one after the other: a column each, single-precision values.
tReadBack ReadMatlab(const std::string& file) {
  tReadBack back;
  const std::string bytes = ReadWholeFile(file);
  for (std::size_t at = 0; at + 20 <= bytes.size();) {
    EXPECT_EQ(Int32At(bytes, at), 10);
    const auto rows = static_cast<std::size_t>(Int32At(bytes, at + 4));
    const auto nameLength = static_cast<std::size_t>(Int32At(bytes, at + 16));
    back.names.push_back(bytes.substr(at + 20, nameLength - 1));
    at += 20 + nameLength;
    std::vector<double> column;
    for (std::size_t r = 0; r < rows; ++r, at += 4) {
      const std::uint32_t word = static_cast<std::uint32_t>(Int32At(bytes, at));
      float f = 0.0f;
      std::memcpy(&f, &word, 4);
      column.push_back(f);
    }
    back.columns.push_back(column);
  }
  return back;
}

// A line a channel: its name in 20 characters, then its mean.
tReadBack ReadZero(const std::string& file) {
  tReadBack back;
  for (const std::string& line : Lines(ReadWholeFile(file))) {
    std::istringstream in(line);
    std::string name, mean;
    in >> name >> mean;
    back.names.push_back(name);
    back.means.push_back(line.substr(20));
  }
  return back;
}

class ZepSweepExportsTest : public testing_support::MainWindowTest {
protected:
  ZepSweepExportsTest() {
    InstallZepWindow();
    previousExport_ = InstallDataExportDialog({});
    InstallDataExport();
  }
  ~ZepSweepExportsTest() override {
    InstallDataAnalysisWindow({});
    InstallDataExportDialog(previousExport_);
  }

private:
  tDataExportDialog previousExport_;
};

TEST_F(ZepSweepExportsTest, EachExportWritesTheSweepsRowsAndItsUnsolvedValuesAsMissing) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", std::string(ZARIRIZ_SAMPLES_SOURCE) + "/CoilDemo.gem");
  {
    ScopedFormScript sweep([](QDialog& form) {
      testing_support::Type(form, "RideStartEdit", "-12");
      testing_support::Type(form, "RideFinishEdit", "12");
      testing_support::Type(form, "RideDeltaEdit", "2");
      testing_support::Click(form, "ComputeButton");
    });
    Run(*window, "ComputeRideMenu");
  }
  constexpr int kSweepRows = 13;
  tZepRealDataArray& results = *MainWindowState.GeoFile(1).Geometry().tResults;
  // The keyboard position computed again after the run stands after the sweep's rows.
  ASSERT_EQ(results.GetNumberPoints(), kSweepRows);
  const auto value = [&](int row, int element) { return results.GetVectorValue(row, element); };
  int unsolved = 0, neverComputed = -1;
  for (int e = 0; e <= results.GetVectorLength(); ++e) {
    int missing = 0;
    for (int p = 0; p < kSweepRows; ++p) missing += IsNoValue(value(p, e));
    if (missing == kSweepRows && neverComputed < 0) neverComputed = e;
    if (missing > 0 && missing < kSweepRows) ++unsolved;
  }
  ASSERT_GT(unsolved, 0) << "the sweep closes at every position: the fixture shows nothing";
  ASSERT_GE(neverComputed, 0) << "every channel has a computed value: the fixture shows nothing";

  struct tKind {
    const char* item;
    std::string file;  // as chosen in the save dialog, or typed as the zero file's name
    std::function<tReadBack(const std::string&)> read;
  };
  const tKind kinds[] = {
      {"ExportASCIIblankOne", folder.File("sweep.bsv"), [](const std::string& f) { return ReadText(f, ' '); }},
      {"ExportASCIIcommaOne", folder.File("sweep.csv"), [](const std::string& f) { return ReadText(f, ','); }},
      {"ExportASCIItabOne", folder.File("sweep.txt"), [](const std::string& f) { return ReadText(f, '\t'); }},
      {"ExportMATLABone", folder.File("sweep.mat"), ReadMatlab},
      {"ExportZeroOne", folder.File("sweep.zer"), ReadZero},
  };
  std::string chosen;
  platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  MainWindowSettings.ZEPmenu = 1;  // the full menus
  ScopedFormScript script([&](QDialog& dialog) {
    if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
      files->selectFile(QString::fromStdString(chosen));
      return dialog.accept();
    }
    if (dialog.objectName() == "SaveMatb") {
      testing_support::Type(dialog, "NameFileEdit", QString::fromStdString(chosen));
      return testing_support::Click(dialog, "SaveButton");
    }
    auto& zep = dynamic_cast<TMultiZep&>(dialog);
    EXPECT_EQ(AnalysisState.Files.File(1)->GetNumberPoints(), kSweepRows - 1) << "the window has the sweep's rows";
    for (const tKind& kind : kinds) {
      chosen = kind.file;
      zep.Command(kind.item)->trigger();
      ASSERT_TRUE(std::filesystem::exists(kind.file)) << kind.item;
    }
    zep.Command("FilesExit")->trigger();
  });
  Run(*window, "ReportZEPanalysisMenu");
  ASSERT_THAT(script.Shown(), testing::Contains("MultiZep"));

  const int channels = results.GetVectorLength() + 1;
  for (const tKind& kind : kinds) {
    const tReadBack back = kind.read(kind.file);
    ASSERT_EQ(back.names.size(), static_cast<std::size_t>(channels)) << kind.item;
    EXPECT_TRUE(back.fieldsAgree) << kind.item << ": a data row and the header differ in fields";
    // What the file holds otherwise than the sweep's results, a line each (the first few).
    std::vector<std::string> wrong;
    const auto differs = [&](const std::string& what) {
      if (wrong.size() < 6) wrong.push_back(what);
    };
    for (int e = 0; e < channels; ++e) {
      const auto element = static_cast<std::size_t>(e);
      const std::string name = back.names[element];
      if (!back.means.empty()) {
        // The mean over the computed values of the sweep's rows; N/A without one.
        double sum = 0.0;
        int count = 0;
        for (int p = 0; p < kSweepRows; ++p)
          if (!IsNoValue(value(p, e))) sum += value(p, e), ++count;
        const std::string mean = ResultText(count > 0 ? sum / count : -99.0, 12, 3);
        if (back.means[element] != mean) differs(name + ": mean " + back.means[element] + ", not " + mean);
        continue;
      }
      const std::vector<double>& column = back.columns[element];
      if (column.size() != static_cast<std::size_t>(kSweepRows))
        differs(name + ": " + std::to_string(column.size()) + " rows");
      for (int p = 0; p < kSweepRows && p < static_cast<int>(column.size()); ++p) {
        const double stored = value(p, e), written = column[static_cast<std::size_t>(p)];
        const bool same = IsNoValue(stored) ? std::isnan(written)
                                            : std::fabs(written - stored) <= 5e-6 + 1e-6 * std::fabs(stored);
        if (!same)
          differs(name + " row " + std::to_string(p) + ": " + std::to_string(written) + " for " +
                  ResultText(stored, 0, 5));
      }
    }
    EXPECT_THAT(wrong, testing::IsEmpty()) << kind.item;
  }
}

}  // namespace
