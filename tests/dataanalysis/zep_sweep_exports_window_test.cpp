// A ride sweep of the sample car whose last positions do not close, opened later from
// Reports > ZEP Analysis (after the keyboard position was computed again). Exported from
// the analysis window's Export menu in each kind that writes a file, as a user exports
// it, each file is read back as its target reads it: a value that was not computed is
// missing there, never a number, the rows are the sweep's, and a zero file's means are
// over the computed values only. What the window shows of a channel (its statistics, the
// value list, the variable dialog's figures, the rescale table, the curve and contour
// fits and the valleys) is over the computed values too, N/A where there is none.

#include <QAction>
#include <QFileDialog>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>

#include "core/data_array.h"
#include "core/formatting.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/contour_fit.h"
#include "dataanalysis/curve_fit.h"
#include "dataanalysis/local_extremes.h"
#include "dataanalysis/forms/save_matb_install.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/forms/zep_window_install.h"
#include "dataanalysis/zep_value_lists.h"
#include "dataanalysis/zep_variable_changes.h"
#include "dataanalysis/zep_variable_dialog.h"
#include "geometry/geometry_record.h"
#include "mainwindow/maps/data_export_hook.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/state/program_settings.h"
#include "platform/ini_file.h"
#include "platform/recording_canvas.h"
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

// A channel's statistics as they ought to be: over its computed values only; without
// one, the no-value mark for each figure and no point.
struct tComputed {
  int count = 0;
  double minimum = -99.0, maximum = -99.0, mean = -99.0, deviation = -99.0;
  int minimumPoint = -1, maximumPoint = -1;
};

tComputed OverComputed(tZepRealDataArray& data, int element, int first, int last) {
  tComputed c;
  std::vector<double> values;
  for (int p = first; p <= last; ++p) {
    const double v = data.GetVectorValue(p, element);
    if (IsNoValue(v)) continue;
    if (values.empty() || v < c.minimum) c.minimum = v, c.minimumPoint = p;
    if (values.empty() || v > c.maximum) c.maximum = v, c.maximumPoint = p;
    values.push_back(v);
  }
  c.count = static_cast<int>(values.size());
  if (values.empty()) return c;
  double sum = 0.0, squares = 0.0;
  for (const double v : values) sum += v;
  c.mean = sum / c.count;
  for (const double v : values) squares += (v - c.mean) * (v - c.mean);
  c.deviation = std::sqrt(squares / c.count);
  return c;
}

// A figure as the window writes it: 8 characters, 3 decimals, N/A for no value.
std::string Eight(double value) { return ResultText(value, 8, 3).substr(0, 8); }
std::string At(int point, int width) { return point >= 0 ? ResultText(point, width, 0) : ResultText(-99, width, 0); }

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

  static constexpr int kSweepRows = 13;

  // CoilDemo.gem swept in ride from -12 to 12 by 2: rides 10 and 12 do not close. The
  // sweep's results, the keyboard position computed again after them.
  tZepRealDataArray& SweepTheCar(TMainForm& window) {
    RunWithFile(window, "FilesOpenMenu", std::string(ZARIRIZ_SAMPLES_SOURCE) + "/CoilDemo.gem");
    {
      ScopedFormScript sweep([](QDialog& form) {
        testing_support::Type(form, "RideStartEdit", "-12");
        testing_support::Type(form, "RideFinishEdit", "12");
        testing_support::Type(form, "RideDeltaEdit", "2");
        testing_support::Click(form, "ComputeButton");
      });
      Run(window, "ComputeRideMenu");
    }
    tZepRealDataArray& results = *MainWindowState.GeoFile(1).Geometry().tResults;
    EXPECT_EQ(results.GetNumberPoints(), kSweepRows);
    return results;
  }

  // Reports > ZEP Analysis with the full menus, quietly opened; `use` runs in the window
  // (any dialog it opens goes to `dialogs`), which is left by its Exit afterwards.
  void InTheAnalysisWindow(TMainForm& window, const std::function<void(TMultiZep&)>& use,
                           const std::function<void(QDialog&)>& dialogs = {}) {
    platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
    MainWindowSettings.ZEPmenu = 1;  // the full menus
    ScopedFormScript script([&](QDialog& dialog) {
      auto* zep = dynamic_cast<TMultiZep*>(&dialog);
      if (!zep) return dialogs ? dialogs(dialog) : dialog.reject();
      EXPECT_EQ(AnalysisState.Files.File(1)->GetNumberPoints(), kSweepRows - 1) << "the window has the sweep's rows";
      use(*zep);
      zep->Command("FilesExit")->trigger();
    });
    Run(window, "ReportZEPanalysisMenu");
    ASSERT_THAT(script.Shown(), testing::Contains("MultiZep"));
  }

private:
  tDataExportDialog previousExport_;
};

TEST_F(ZepSweepExportsTest, EachExportWritesTheSweepsRowsAndItsUnsolvedValuesAsMissing) {
  auto window = StartWindow();
  tZepRealDataArray& results = SweepTheCar(*window);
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
  InTheAnalysisWindow(
      *window,
      [&](TMultiZep& zep) {
        for (const tKind& kind : kinds) {
          chosen = kind.file;
          zep.Command(kind.item)->trigger();
          ASSERT_TRUE(std::filesystem::exists(kind.file)) << kind.item;
        }
      },
      [&](QDialog& dialog) {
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

TEST_F(ZepSweepExportsTest, WhatTheWindowShowsOfAChannelIsOverItsComputedValuesAndNAWithoutOne) {
  auto window = StartWindow();
  SweepTheCar(*window);
  // What the window shows otherwise than the computed values give, a line each (the first few).
  std::vector<std::string> wrong;
  const auto differs = [&](const std::string& what) {
    if (wrong.size() < 12) wrong.push_back(what);
  };
  const auto expect = [&](const std::vector<std::string>& shown, const std::string& what, const std::string& line) {
    if (std::find(shown.begin(), shown.end(), line) == shown.end()) differs(what + " without \"" + line + "\"");
  };
  int partly = 0, never = 0;
  InTheAnalysisWindow(*window, [&](TMultiZep& zep) {
    tAnalysisState& st = AnalysisState;
    tZepRealDataArray& file = *st.Files.File(1);
    const int last = file.GetNumberPoints();
    ASSERT_EQ(st.Range.RangeStart, 0);
    ASSERT_EQ(st.Range.RangeFinish, last);
    st.Range.CursorPoint = last;  // ride 12, which did not close
    for (int v = 0; v <= st.Variables.VarLast; ++v) {
      const int e = st.Variables.Record(v)->FileVarIndex[1];
      if (e < 0) continue;
      const tComputed c = OverComputed(file, e, 0, last);
      partly += c.count > 0 && c.count <= last;
      never += c.count == 0;
      const std::string name = file.GetVariableName(e);

      // Data > Statistical Analysis, as the list area shows it.
      st.Variables.FeatureVar = v;
      zep.Command("DataStatAnalysis")->trigger();
      std::vector<std::string> shown;
      for (const tListLine& line : ValueListArea.Lines) shown.push_back(line.Text);
      const std::string statistics = name + ": the statistics";
      expect(shown, statistics, "Points " + std::to_string(c.count));
      expect(shown, statistics, "Minimum     " + Eight(c.minimum));
      expect(shown, statistics, "   at point " + At(c.minimumPoint, 8));
      expect(shown, statistics, "Maximum     " + Eight(c.maximum));
      expect(shown, statistics, "Mean is     " + Eight(c.mean));
      expect(shown, statistics, "St. Deviat. " + Eight(c.deviation));

      // The variable dialog's figures: the cursor's value, then the range's.
      const std::vector<std::string> dialog = VariableStatisticsLines(v);
      const std::string figures = name + ": the variable dialog";
      expect(dialog, figures, "    value " + Eight(file.GetVectorValue(last, e)));
      expect(dialog, figures, "Minimum   " + Eight(c.minimum));
      expect(dialog, figures, "     at   " + At(c.minimumPoint, 5));
      expect(dialog, figures, "Maximum   " + Eight(c.maximum));
      expect(dialog, figures, "     at   " + At(c.maximumPoint, 5));
      expect(dialog, figures, "Average   " + Eight(c.mean));
      expect(dialog, figures, "Std.Devia." + Eight(c.deviation));

      // The value list: N/A exactly where the value was not computed.
      const std::vector<tListLine> list = ValueListLines(last, 40);
      for (int p = 0; p <= last && 4 + p < static_cast<int>(list.size()); ++p) {
        const std::string value = list[static_cast<std::size_t>(4 + p)].Text.substr(10);
        if ((value.find("N/A") != std::string::npos) != IsNoValue(file.GetVectorValue(p, e)))
          differs(name + ": the value list shows \"" + value + "\" at point " + std::to_string(p));
      }

      // The rescale table, doubled and moved by 1: a value not computed stays N/A.
      for (const std::string& line : RescaleTableLines(file, e, last, 2.0, 1.0))
        if (line.find("-99.000") != std::string::npos || line.find("-197.000") != std::string::npos ||
            line.find("  -99  ") != std::string::npos)
          differs(name + ": the rescale table has \"" + line + "\"");

      // Valleys below every value: one, at the channel's least computed value.
      std::vector<std::string> listBox;
      platform::RecordingCanvas canvas;
      tLocalExtremesSearch valleys;
      valleys.FinishPoint = last;
      valleys.Variable = e;
      valleys.LimitValue = c.maximum + 1.0;
      valleys.SeekPeaks = valleys.First = false;
      const std::vector<tLocalExtreme> found = FindLocalMinMax(file, valleys, listBox, canvas);
      if (found.size() != (c.count > 0 ? 1u : 0u) || (c.count > 0 && found[0].Value != c.minimum))
        differs(name + ": " + std::to_string(found.size()) + " valleys" +
                (found.empty() ? "" : ", the first at " + ResultText(found[0].Value, 0, 3)));

      // A line fitted on the point number: the computed positions are its points and its plot's extremes.
      tLeastSquaresFit curve;
      curve.FitData = file;
      curve.Start({0, last, FitByPoints, e});
      if (curve.FitPoints != c.count || (c.count > 0 && (curve.YMinimum != c.minimum || curve.YMaximum != c.maximum)))
        differs(name + ": the curve fit has " + std::to_string(curve.FitPoints) + " points from " +
                ResultText(curve.YMinimum, 0, 3) + " to " + ResultText(curve.YMaximum, 0, 3));

      // The contour fit by a constant and the ride: its mean and levels are the computed values'.
      tContourFit contour;
      contour.Data = file;
      contour.FitVariable = e;
      contour.FitTerm[0].Use = contour.FitTerm[1].Use = true;
      if (contour.PerformFit() && std::fabs(contour.FitMean - c.mean) > 1e-9 * (1.0 + std::fabs(c.mean)))
        differs(name + ": the contour fit's mean " + ResultText(contour.FitMean, 0, 6));
      contour.PreparePlot(200, 200, canvas);
      if (c.count > 0 && contour.ZMinimum != c.minimum)
        differs(name + ": the contour levels from " + ResultText(contour.ZMinimum, 0, 3));
    }
  });
  ASSERT_GT(partly, 0) << "the sweep closes at every position: the fixture shows nothing";
  ASSERT_GT(never, 0) << "every channel has a computed value: the fixture shows nothing";
  EXPECT_THAT(wrong, testing::IsEmpty());
}

}  // namespace
