// A logged run in the analysis window driven as a user drives it: the demonstration run
// opened from the Files menu, a damaged file refused, a lap chosen from the Range menu,
// the run exported as a data file that opens again to the same values and compares
// without difference, and exported as comma-separated text that reads back to the
// channels.

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gmock/gmock.h>

#include <bit>
#include <limits>
#include <sstream>

#include "core/forms/paint_box.h"
#include "dataanalysis/forms/save_matb_form.h"
#include "dataanalysis/forms/save_matb_install.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_colors.h"
#include "dataanalysis/zep_laps.h"
#include "fuzz/fuzz_logged_run.h"
#include "mainwindow/maps/data_export_hook.h"
#include "platform/ini_file.h"
#include "platform/qt/modal.h"
#include "tests/dataanalysis/zep_fixture.h"
#include "tests/support/form_driver.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::Click;
using testing_support::ReadWholeFile;
using testing_support::WriteWholeFile;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

const std::string kRunFile = std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoRoadCourseRun.VMD";

class ZepLapsWindowTest : public ZepTest {
protected:
  ZepLapsWindowTest() {
    platform::IniFile(platform::SettingsFilePath()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
    previous_ = InstallDataExportDialog({});
    InstallDataExport();
    file = Logged({"Distance", "Speed", "Rpm"}, 50, [](int k, int p) { return k == 0 ? 10.0 * p : k == 1 ? 60 : 5000; });
  }
  ~ZepLapsWindowTest() override { InstallDataExportDialog(previous_); }

  // Shows the window on the small file and runs the script while it is open. The file
  // dialogs answer with the names queued in `answers` (an empty name cancels); the
  // export dialog saves.
  void Run(const std::function<void(TMultiZep&)>& script) {
    TMultiZep zep;
    zep.ProgramName = "ZEP_TVX3";
    zep.MenuOption = 2;
    zep.AttachFile(file->data);
    testing_support::ScopedFormScript driver([&](QDialog& dialog) {
      if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
        ASSERT_FALSE(answers.empty());
        const std::string name = answers.front();
        answers.erase(answers.begin());
        if (name.empty()) return dialog.reject();
        files->selectFile(QString::fromStdString(name));
        return dialog.accept();
      }
      if (dynamic_cast<TSaveMatb*>(&dialog)) return Click(dialog, "SaveButton");
      auto& window = dynamic_cast<TMultiZep&>(dialog);
      window.activateWindow();
      QApplication::processEvents();
      script(window);
    });
    platform::ShowModal(zep);
  }
  static void Trigger(TMultiZep& zep, const std::string& item) {
    QAction* action = zep.Command(item);
    ASSERT_NE(action, nullptr) << item;
    ASSERT_TRUE(action->isEnabled()) << item;
    action->trigger();
  }
  std::vector<std::string> answers;
  std::unique_ptr<analysis_fixture::tLoggedFile> file;
  tDataExportDialog previous_;
};

TEST_F(ZepLapsWindowTest, TheRunOpensAsOneMoreFileAndADamagedFileIsRefused) {
  const std::string damaged = folder.File("damaged.VMD");
  WriteWholeFile(damaged, ReadWholeFile(kRunFile).substr(0, 20000));
  Run([&](TMultiZep& zep) {
    answers = {kRunFile, damaged, ""};
    Trigger(zep, "FilesOpenVemoOpen");
    EXPECT_EQ(AnalysisState.Files.FileCount, 2);
    EXPECT_EQ(AnalysisState.Variables.VarLast, 21);  // the run's 22 channels in the master list
    EXPECT_TRUE(messages->Messages().empty());
    Trigger(zep, "FilesOpenVemoOpen");
    Trigger(zep, "FilesOpenVemoOpen");  // cancelled
    EXPECT_EQ(AnalysisState.Files.FileCount, 2);
    EXPECT_THAT(messages->Messages(),
                ElementsAre(AllOf(HasSubstr(damaged), HasSubstr("ends inside its data pages"))));
    // The other items of the Open submenu are there, and not yet usable.
    for (const char* item : {"FilesOpenVemoPreview", "FilesOpenVemoDefault", "FilesOpenVemoUsed1"})
      EXPECT_FALSE(zep.Command(item)->isEnabled()) << item;

    // The run opened as the feature file, on its out lap, with its laps offered.
    EXPECT_EQ(AnalysisState.Files.FeatureFile, 2);
    EXPECT_EQ(AnalysisState.Laps.LapNumber, 1);
    EXPECT_TRUE(zep.Command("RangeLaps")->isVisible());
    EXPECT_EQ(zep.Command("RangeLapFastest")->text().toStdString().substr(0, 15), "&Fastest lap 2 ");
    Trigger(zep, "RangeOverlap2");
    Trigger(zep, "RangeLapFastest");
    EXPECT_EQ(AnalysisState.Laps.LapNumber, 3);
    EXPECT_EQ(AnalysisState.Range.RangeStart, AnalysisState.Laps.LapStartPoint - 20);
    EXPECT_NEAR(AnalysisState.Laps.LapStartPoint, 1388.5, 0.5);
    Trigger(zep, "RangeNextLapX");
    EXPECT_EQ(AnalysisState.Laps.LapNumber, 4);
    Trigger(zep, "JunkShowLapTimes");
    EXPECT_THAT(zep.ZEPmemo->toPlainText().toStdString(), HasSubstr("Number of laps is 6\nLap #1      75.400"));
  });
}

// A run of 30 s with five laps whose table is damaged one way each: the run opens, its
// points all there and plotted, without the laps from the damaged one on, said once with
// the file and the lap; every lap item left and Next lap keep a range that ends after it
// starts.
TEST_F(ZepLapsWindowTest, ARunWithADamagedLapTableOpensWithoutTheLapsItCannotPlace) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const auto lapTime = [](int lap, double seconds) {
    return [lap, seconds](tZepRealDataArray& run) { (*run.pLap_Times)[static_cast<std::size_t>(lap)] = seconds; };
  };
  struct tCase {
    const char* name;
    std::vector<double> laps;
    std::function<void(tZepRealDataArray&)> damage;
    int kept;
    std::string said;  // after "opens without "
  };
  const tCase cases[] = {
      {"negative", {5, 8, 7.5, 6.5, 3}, lapTime(3, -4.49e307), 2, "laps 3 to 5: lap 3 lasts -4.49e+307 s."},
      {"not a number", {5, 8, 7.5, 6.5, 3}, lapTime(1, nan), 0, "its laps: the time of lap 1 is not a number."},
      {"infinite", {5, 8, 7.5, 6.5, 3}, lapTime(4, inf), 3, "laps 4 to 5: the time of lap 4 is infinite."},
      {"zero", {5, 8, 7.5, 6.5, 3}, lapTime(5, 0.0), 4, "lap 5: lap 5 lasts 0 s."},
      {"past the end", {5, 40, 6}, {}, 2, "lap 3: lap 3 starts at 45 s, after the run ends at 29.9 s."},
      {"two swapped",
       {5, 8, 7.5, 6.5, 3},
       [](tZepRealDataArray& run) {
         std::swap((*run.pLap_Times)[2], (*run.pLap_Times)[3]);
         std::swap((*run.pCumulative_Times)[2], (*run.pCumulative_Times)[3]);
       },
       2, "laps 3 to 5: lap 3 ends at 13 s, not after lap 2 (at 20.5 s)."},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = folder.File(std::string("damaged ") + c.name + ".VMD");
    tZepRealDataArray made = fuzz_zep::LoggedRun(300, c.laps);
    if (c.damage) c.damage(made);
    std::vector<std::string> memo;
    made.SaveVemofile(name, memo);
    made.Done2();
    messages->log.clear();
    Run([&](TMultiZep& zep) {
      answers = {name};
      Trigger(zep, "FilesOpenVemoOpen");
      ASSERT_EQ(AnalysisState.Files.FileCount, 2);
      EXPECT_THAT(messages->Messages(), ElementsAre("The data file \"" + name + "\" opens without " + c.said));
      tZepRealDataArray& run = AnalysisState.Files.DataFiles[2];
      EXPECT_EQ(run.GetNumberPoints(), 299);
      EXPECT_EQ(run.GetVectorValue(299, 0), 3.0 * 299);
      tLapTimeTable times{};
      std::int32_t count = 0;
      run.GetLapTimes(times, count);
      EXPECT_EQ(count, c.kept);
      Trigger(zep, "FeatureFile2");
      Trigger(zep, "LocationUpperHalf");  // the distance, the feature variable, plotted
      EXPECT_EQ(zep.Command("RangeLaps")->isVisible(), c.kept > 0);
      for (const char* item : {"RangeLapOut", "RangeLap1", "RangeLapIn", "RangeLapFastest", "RangeNextLapX",
                               "RangeNextLapX", "RangeNextLapX"}) {
        if (!zep.Command(item)->isVisible()) continue;
        zep.Command(item)->trigger();
        EXPECT_LE(AnalysisState.Range.RangeStart, AnalysisState.Range.RangeFinish) << item;
      }
      // The run's distance is drawn in its own colour.
      const QImage plot = zep.PaintBox1->grab().toImage();
      const platform::Color color = ColorCode(GetColorChoice(2, 0));
      int drawn = 0;
      for (int y = 0; y < plot.height(); ++y)
        for (int x = 0; x < plot.width(); ++x) drawn += plot.pixelColor(x, y) == QColor(color.r, color.g, color.b);
      EXPECT_GT(drawn, 50);
    });
  }
}

TEST_F(ZepLapsWindowTest, AnExportedDataFileOpensToTheSameValuesAndComparesWithoutDifference) {
  const std::string written = folder.File("written.VMD");
  Run([&](TMultiZep& zep) {
    answers = {kRunFile, written, written, written};
    Trigger(zep, "FilesOpenVemoOpen");
    // Written and at once compared: the file holds what the window holds.
    Trigger(zep, "ExportVemofile2");
    Trigger(zep, "ExportCompareFile2");
    const std::string memo = zep.ZEPmemo->toPlainText().toStdString();
    EXPECT_THAT(memo, HasSubstr("Number of disagreements is 1"));  // the comparison's own version only
    EXPECT_THAT(memo, HasSubstr("Disagree VersionNumber  ** 2 4"));
    Trigger(zep, "FilesOpenVemoOpen");
    ASSERT_EQ(AnalysisState.Files.FileCount, 3);
    tZepRealDataArray& run = AnalysisState.Files.DataFiles[2];
    tZepRealDataArray& again = AnalysisState.Files.DataFiles[3];
    ASSERT_EQ(again.GetNumberPoints(), run.GetNumberPoints());
    for (std::int32_t p = 0; p <= run.GetNumberPoints(); ++p)
      for (std::int32_t k = 0; k <= run.GetVectorLength(); ++k)
        ASSERT_EQ(std::bit_cast<std::uint64_t>(again.GetVectorValue(p, k)),
                  std::bit_cast<std::uint64_t>(run.GetVectorValue(p, k)));
  });
}

TEST_F(ZepLapsWindowTest, ACommaSeparatedExportReadsBackToTheChannels) {
  const std::string csv = folder.File("run.CSV");
  Run([&](TMultiZep& zep) {
    answers = {csv};
    Trigger(zep, "ExportASCIIcommaOne");
    EXPECT_THAT(messages->Messages(), ElementsAre("DERuvir:  " + csv + " was successfully saved"));
  });
  // A plain CSV reader: a heading line, then one line a point.
  std::istringstream text(ReadWholeFile(csv));
  std::string line;
  std::getline(text, line);
  EXPECT_THAT(line, HasSubstr("DISTANCE"));
  int point = 0;
  while (std::getline(text, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<double> values;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');) values.push_back(std::stod(field));
    ASSERT_GE(values.size(), 3u) << line;
    const std::size_t first = values.size() - 3;  // any leading time column
    EXPECT_DOUBLE_EQ(values[first], 10.0 * point) << line;
    EXPECT_DOUBLE_EQ(values[first + 1], 60.0);
    EXPECT_DOUBLE_EQ(values[first + 2], 5000.0);
    ++point;
  }
  EXPECT_EQ(point, 50);
}

TEST_F(ZepLapsWindowTest, RefusedExportsSayNoFileOnce) {
  Run([&](TMultiZep& zep) {
    answers = {folder.File("missing/folder/x.CSV")};
    Trigger(zep, "ExportASCIIcommaOne");
    const std::vector<std::string> said = messages->Messages();
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const std::string& s) { return s.find("DERuvir:  No file \"") == 0; }),
              1);
    messages->log.clear();
    Trigger(zep, "ExportText");
    EXPECT_THAT(messages->Messages(), ElementsAre("You can not save a Text file when the ListBox is empty."));
    messages->log.clear();
    answers = {folder.File("notes.txt")};
    AnalysisState.Files.FileNotes[1] = {"Dry track", "New tires"};
    Trigger(zep, "ExportShowNotesOne");
    ASSERT_EQ(zep.ZEPListBox->count(), 2);
    Trigger(zep, "ExportText");
    EXPECT_THAT(messages->Messages(), ElementsAre(HasSubstr("Saved " + std::to_string(zep.ZEPListBox->count()) +
                                                            " lines.")));
    EXPECT_EQ(ReadWholeFile(folder.File("notes.txt")), "Dry track\r\nNew tires\r\n");
  });
}

}  // namespace
