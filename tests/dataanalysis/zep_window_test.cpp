// The data-analysis window offscreen, opened from the main window's menus as a user opens
// it: the sample lap from Data/Maps, the results of the open files with the map from
// Reports; its menus, commands and pictures. Screenshots go to the build's test output.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMouseEvent>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPushButton>
#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>

#include "core/forms/paint_box.h"
#include "core/text_routines.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/forms/graphic_notes_install.h"
#include "dataanalysis/forms/save_matb_install.h"
#include "dataanalysis/forms/zep_window_install.h"
#include "dataanalysis/track_map_install.h"
#include "dataanalysis/unit_conversion.h"
#include "dataanalysis/zep_colors.h"
#include "dataanalysis/zep_data_box.h"
#include "dataanalysis/zep_feature_variable.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_print.h"
#include "dataanalysis/zep_range.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/maps/data_export_hook.h"
#include "mainwindow/state/graphic_notes_windows.h"
#include "mainwindow/state/open_map.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/results/table_of_values.h"
#include "platform/ini_file.h"
#include "platform/recording_canvas.h"
#include "platform/qt/painter_canvas.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"

using platform::Answer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

std::string SamplePath(const std::string& name) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + name; }

void Screenshot(QWidget& window, const std::string& name) {
  const QString folder = QString(ZARIRIZ_TEST_OUTPUT) + "/screenshots";
  QDir().mkpath(folder);
  window.grab().save(folder + "/" + QString::fromStdString(name) + ".png");
}

// A text drawn on the plot and the rectangle it takes in the plot's own font.
struct tDrawnText {
  std::string text;
  QRect box;
};

// The plot painted as the window paints it, every text kept with its extent.
class tTextCanvas : public platform::PainterCanvas {
public:
  using PainterCanvas::PainterCanvas;
  void TextOut(int x, int y, const std::string& text) override {
    texts.push_back({text, QRect(x, y, TextWidth(text), TextHeight(text))});
    PainterCanvas::TextOut(x, y, text);
  }
  std::vector<tDrawnText> texts;
};

std::vector<tDrawnText> PlotTexts(TMultiZep& zep) {
  QImage image(zep.PaintBox1->size(), QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setFont(zep.PaintBox1->font());
  tTextCanvas canvas(painter, image.width(), image.height(), &image);
  LayOutPlotArea(image.width(), image.height(), canvas);
  DrawGraph(canvas);
  ShowDataBoxValues(&canvas, nullptr);
  return canvas.texts;
}

// The horizontal axis's caption as the window draws it: the one text under the main plot
// that is neither a number of its scale nor a file's name in the legend.
std::string HorizontalAxisCaption(TMultiZep& zep) {
  const tPlotBox& box = *ViewPlots.Box(AnalysisState.View.MainViewPlot);
  const auto legend = [](const std::string& text) {
    for (std::int32_t i = 1; i <= AnalysisState.Files.FileCount; ++i)
      if (text == GetMasterFileName(i)) return true;
    return false;
  };
  std::vector<std::string> captions;
  for (const tDrawnText& drawn : PlotTexts(zep))
    if (drawn.box.top() > box.InnerBottom && !legend(drawn.text) &&
        std::ranges::any_of(drawn.text, [](unsigned char c) { return std::isalpha(c); }))
      captions.push_back(drawn.text);
  EXPECT_EQ(captions.size(), 1u) << testing::PrintToString(captions);
  return captions.empty() ? std::string() : captions.front();
}

// The data column as the window draws it, every text with its place.
std::vector<tDrawnText> DataColumn(TMultiZep& zep) {
  QImage image(zep.DataPaintBox->size(), QImage::Format_RGB32);
  QPainter painter(&image);
  tTextCanvas canvas(painter, image.width(), image.height(), &image);
  canvas.font = zep.DataPaintBox->CanvasFont;
  ShowDataBoxValues(nullptr, &canvas);
  return canvas.texts;
}

// The names the channel list offers a user: the items the list shows.
std::vector<std::string> OfferedChannels(TMultiZep& zep) {
  const auto* list = qobject_cast<QListView*>(zep.VariableComboBox->view());
  std::vector<std::string> names;
  for (int row = 0; row < zep.VariableComboBox->count(); ++row)
    if (list && !list->isRowHidden(row)) names.push_back(zep.VariableComboBox->itemText(row).toStdString());
  return names;
}

// Pixels of the colour on a widget's picture.
int PixelsOf(QWidget& widget, const platform::Color& color) {
  const QImage image = widget.grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == QColor(color.r, color.g, color.b);
  return count;
}

// The file dialog of an open command, answered with the sample run; false for any other form.
bool ChoseTheSampleRun(QDialog& dialog) {
  auto* files = dynamic_cast<QFileDialog*>(&dialog);
  if (!files) return false;
  files->selectFile(QString::fromStdString(SamplePath("DemoRoadCourseRun.VMD")));
  dialog.accept();
  return true;
}

void Trigger(TMultiZep& zep, const char* command) {
  QAction* action = zep.Command(command);
  ASSERT_NE(action, nullptr) << command;
  ASSERT_TRUE(action->isEnabled()) << command;
  action->trigger();
}

class ZepWindowTest : public testing_support::MainWindowTest {
protected:
  ZepWindowTest() {
    InstallTrackMaps();
    InstallZepWindow();
    InstallGraphicNotesWindows();
  }
  ~ZepWindowTest() override {
    InstallDataAnalysisWindow({});
    InstallMapOpener({});
    InstallNotesEditorWindow({});
    InstallNoteMakerWindow({});
  }
  // Opens the sample lap in the main window: standard units, no map animation.
  void OpenSampleLap(TMainForm& window) {
    messages->answers = {Answer::Yes, Answer::No};
    RunWithFile(window, "MapOpenMenu", SamplePath("DemoRoadCourse.MAP"));
    ASSERT_TRUE(MainWindowState.MapOpen);
  }
  // Opens the sample car with its ride sweep solved as Compute > Ride solves it; the
  // analysis window opens without its welcome.
  void OpenSampleSweep(TMainForm& window) {
    RunWithFile(window, "FilesOpenMenu", SamplePath("CoilDemo.gem"));
    {
      ScopedFormScript sweep([](QDialog& form) { testing_support::Click(form, "ComputeButton"); });
      Run(window, "ComputeRideMenu");
    }
    platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  }
};

TEST_F(ZepWindowTest, TheSampleLapFromDataMapsListsItsChannelsAndItsSpeedGivesItsLength) {
  auto window = StartWindow();
  OpenSampleLap(*window);
  tZepRealDataArray& channels = MainWindowState.Map->MapData();
  const double measured = channels.GetVectorValue(channels.GetNumberPoints(), 0);
  ScopedFormScript script([&](QDialog& dialog) {
    auto& zep = dynamic_cast<TMultiZep&>(dialog);
    EXPECT_EQ(zep.windowTitle(), "ZEP");
    ASSERT_EQ(zep.VariableComboBox->count(), 22);
    EXPECT_EQ(zep.VariableComboBox->itemText(4), "Speed");
    EXPECT_EQ(zep.VariableComboBox->itemText(21), "Banking");
    EXPECT_TRUE(zep.MapPaintBox->isVisible());
    EXPECT_EQ(zep.StatusPanels[4]->text().toStdString(), "Welcome to ZEP");
    // Speed in the upper half and lateral G in the lower, against the distance.
    zep.VariableComboBox->setCurrentIndex(4);
    Trigger(zep, "LocationUpperHalf");
    zep.VariableComboBox->setCurrentIndex(5);
    Trigger(zep, "LocationLowerHalf");
    Trigger(zep, "View00");
    EXPECT_EQ(AnalysisState.Plot.GraphBy, 0);
    EXPECT_EQ(zep.StatusPanels[4]->text().toStdString(), "X-axis is distance");
    EXPECT_GT(PixelsOf(*zep.PaintBox1, ColorCode(GetColorChoice(1, 4))), 200);
    EXPECT_GT(zep.MapPaintBox->width() * zep.MapPaintBox->height() - PixelsOf(*zep.MapPaintBox, platform::colors::White),
              100);  // the track is drawn
    Screenshot(zep, "zep_road_course");
    // Data > Compute Distance from the speed gives the lap the distance channel measured.
    messages->answers = {Answer::Yes};
    Trigger(zep, "DataComputeDistance");
    EXPECT_NEAR(AnalysisState.Laps.LapLength, measured, 0.005 * measured);
    EXPECT_THAT(messages->Questions().back(), HasSubstr("Do you to COMPUTE Distance based on this Speed?"));
    Trigger(zep, "FilesExit");
  });
  messages->answers = {Answer::No};  // the welcome: not again
  Run(*window, "MapZEPanalysisMenu");
  EXPECT_THAT(script.Shown(), ElementsAre("MultiZep"));
  EXPECT_THAT(messages->Questions(), testing::Contains(HasSubstr("Welcome to the Zep program")));
  EXPECT_EQ(platform::IniFile(SettingsFile()).ReadString("ZEP_TVX3", "ZEPwelcome", ""), "QuietOpen");
  // The window shares the map's points: the computed distance is the map's now.
  EXPECT_NEAR(channels.GetVectorValue(channels.GetNumberPoints(), 0), AnalysisState.Laps.LapLength, 1e-6);
}

TEST_F(ZepWindowTest, ReportsHandsOverTheResultsWithTheMapWhenTheUserWantsIt) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  OpenSampleLap(*window);
  auto& results = *MainWindowState.GeoFile(1).Geometry().tResults;
  // Two solved positions.
  std::vector<double> vector(static_cast<std::size_t>(results.GetVectorLength() + 1), 0.0);
  results.GetVector(results.GetNumberPoints(), vector);
  while (results.GetNumberPoints() < 1) results.StoreNextVector(vector);
  ScopedFormScript script([&](QDialog& dialog) {
    auto& zep = dynamic_cast<TMultiZep&>(dialog);
    EXPECT_EQ(AnalysisState.Files.FileCount, 1);
    EXPECT_TRUE(AnalysisState.Window.MapAttached);
    EXPECT_EQ(AnalysisState.Files.DataFiles[1].GetTimeInterval(), 0.1);
    EXPECT_TRUE(zep.MapPaintBox->isVisible());
    EXPECT_EQ(zep.VariableComboBox->count(), results.GetVectorLength() + 1);
    EXPECT_GT(zep.MapPaintBox->width() * zep.MapPaintBox->height() - PixelsOf(*zep.MapPaintBox, platform::colors::White),
              100);
    Screenshot(zep, "zep_results_with_map");
  });
  messages->answers = {Answer::Yes, Answer::No};  // attach the map; no welcome again
  Run(*window, "ReportZEPanalysisMenu");
  EXPECT_THAT(script.Shown(), ElementsAre("MultiZep"));
  EXPECT_THAT(messages->Questions(), testing::Contains("Do you want to attach the map?"));
  EXPECT_EQ(results.GetTimeInterval(), 0.1);
}

TEST_F(ZepWindowTest, ReportsRefusesWithoutTwoSolvedPositions) {
  auto window = StartWindow();
  EXPECT_TRUE(window->Command("ReportZEPanalysisMenu")->isEnabled());
  EXPECT_FALSE(window->Command("MapZEPanalysisMenu")->toolTip().contains("Needs"));
  EXPECT_TRUE(window->HasCommand("MapZEPanalysisMenu"));
  EXPECT_TRUE(window->HasCommand("ViewTableZEPplot"));
  EXPECT_TRUE(window->HasCommand("TableZEPplotMenu"));
  ScopedFormScript script([](QDialog&) { ADD_FAILURE() << "no window without results"; });
  Run(*window, "ReportZEPanalysisMenu");
  EXPECT_EQ(messages->Messages().back(), "RazOvuva  You must open a file before doing ZEP");
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  MainWindowState.GeoFile(1).Geometry().tResults->ClearData();
  Run(*window, "ReportZEPanalysisMenu");
  EXPECT_EQ(messages->Messages().back(),
            "RazOvuva  You must have 2 or more points to do ZEP\nCurrent ZEP file has 0 points.");
}

// The table's ZEP plot, from the Table menu and from View > Table of values: a table of
// fewer than two rows is no curve and says so; two rows open the window on its columns.
TEST_F(ZepWindowTest, TheTablePlotNeedsTwoRowsAndSaysSo) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "TableExample1menu");
  ASSERT_EQ(TableOfValues.Entries(), 1);
  {
    ScopedFormScript script([](QDialog&) { ADD_FAILURE() << "no window for one row"; });
    for (const char* item : {"TableZEPplotMenu", "ViewTableZEPplot"}) {
      messages->log.clear();
      Run(*window, item);
      EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva  Need more items in the table.")) << item;
    }
  }
  MainWindowState.Compute.Ride = 0.5;
  testing_support::Click(*window, "ComputeButton");
  ASSERT_EQ(TableOfValues.Entries(), 2);
  platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  ScopedFormScript script([](QDialog& dialog) { dialog.reject(); });
  Run(*window, "ViewTableZEPplot");
  EXPECT_THAT(script.Shown(), ElementsAre("MultiZep"));
}

TEST_F(ZepWindowTest, EveryItemIsJoinedOrSaysWhyNotAndTheMenuLevelGoesBackToTheCaller) {
  auto window = StartWindow();
  OpenSampleLap(*window);
  platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  MainWindowSettings.ZEPmenu = 1;
  ScopedFormScript script([&](QDialog& dialog) {
    auto& zep = dynamic_cast<TMultiZep&>(dialog);
    EXPECT_TRUE(zep.UnknownNames().empty());
    int joined = 0, waiting = 0;
    for (QAction* action : zep.findChildren<QAction*>()) {
      if (action->objectName().isEmpty() || action->menu() || action->isSeparator()) continue;
      if (zep.HasCommand(action->objectName().toStdString())) ++joined;
      else {
        ++waiting;
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        EXPECT_FALSE(action->toolTip().isEmpty()) << action->objectName().toStdString();
      }
    }
    EXPECT_GT(joined, 100);
    EXPECT_GT(waiting, 0);
    EXPECT_TRUE(zep.Command("DataMenu")->isVisible());  // the full menu the caller kept
    // Range commands move the view; the status bar follows.
    Trigger(zep, "RangeZoomHalfView");
    EXPECT_GT(AnalysisState.Range.RangeStart, 0);
    Trigger(zep, "RangeClearFulView");
    EXPECT_EQ(AnalysisState.Range.RangeStart, 0);
    // The panels show what the last picture drew.
    zep.PaintBox1->grab();
    QApplication::processEvents();
    EXPECT_EQ(zep.StatusPanels[3]->text().toStdString(),
              "Range 0 to " + std::to_string(AnalysisState.Range.RangeFinish));
    Trigger(zep, "UtilityFullMenuQuickMenu");
    EXPECT_FALSE(zep.Command("DataMenu")->isVisible());
    Trigger(zep, "FilesExit");
  });
  Run(*window, "MapZEPanalysisMenu");
  EXPECT_THAT(script.Shown(), ElementsAre("MultiZep"));
  EXPECT_EQ(MainWindowSettings.ZEPmenu, 0);
}

// Every entry of the menu bar and the data popup, at each menu level: joined to its
// command, or disabled saying that it has no action in this window (an entry that is
// merely not built yet fails); the View entries of other loggers' features are hidden
// even with the full menu.
TEST_F(ZepWindowTest, EveryEntryAtEveryMenuLevelIsJoinedOrSaysItHasNoAction) {
  auto window = StartWindow();
  OpenSampleLap(*window);
  platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  const std::string noAction = "This entry has no action in this window.";
  const char* const otherLoggers[] = {"ViewDriverActivityMap", "ViewFFT",           "ViewCorrelation",
                                      "ViewRegression",        "ViewHistogram",     "ViewMathChannel",
                                      "ViewTimeGainLoss",      "ViewNormalSteer",   "ViewSpeedLongG",
                                      "ViewGearShiftLoss",     "ViewTurnRadius",    "ViewTractionCircle",
                                      "ViewGPSdata",           "ViewSarovelCurveFit", "ViewPellamClutch"};
  for (const int level : {0, 1, 2}) {
    MainWindowSettings.ZEPmenu = level;
    ScopedFormScript script([&](QDialog& dialog) {
      auto& zep = dynamic_cast<TMultiZep&>(dialog);
      int joined = 0, inert = 0;
      for (QAction* action : zep.findChildren<QAction*>()) {
        const std::string name = action->objectName().toStdString();
        if (name.empty() || action->menu() || action->isSeparator()) continue;
        if (zep.HasCommand(name)) {
          ++joined;
          continue;
        }
        ++inert;
        EXPECT_FALSE(action->isEnabled()) << name;
        EXPECT_EQ(action->toolTip().toStdString(), noAction) << name << " at level " << level;
      }
      EXPECT_GT(joined, 400);
      EXPECT_GT(inert, 50);
      for (const char* name : otherLoggers) {
        EXPECT_FALSE(zep.Command(name)->isVisible()) << name << " at level " << level;
        EXPECT_EQ(zep.Command(name)->toolTip().toStdString(), noAction) << name;
      }
      EXPECT_FALSE(zep.Command("RangeCompare")->isVisible());
      // Dudi mouse locations are shown with the Junk menu, as the rules show it.
      EXPECT_EQ(zep.Command("JunkMenu")->isVisible(), AnalysisState.Window.FullMenu && AnalysisState.Window.ExtraMenu);
      EXPECT_TRUE(zep.Command("JunkDudiMouse")->isEnabled());
      EXPECT_TRUE(zep.Command("DataPopupDialog")->isEnabled());
      EXPECT_TRUE(zep.Command("ExportDadispOne")->isEnabled());
      Trigger(zep, "FilesExit");
    });
    Run(*window, "MapZEPanalysisMenu");
    EXPECT_THAT(script.Shown(), ElementsAre("MultiZep")) << level;
  }
}

// Export > DaDisp file: the save dialog, then one box naming the file chosen and saying
// that no file was saved; no file appears. Cancel in the save dialog says nothing, and a
// file number not attached is refused once without a dialog.
TEST_F(ZepWindowTest, TheDaDispExportSaysOnceThatItWritesNoFile) {
  auto window = StartWindow();
  OpenSampleLap(*window);
  platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  MainWindowSettings.ZEPmenu = 1;
  const tDataExportDialog previous = InstallDataExportDialog({});
  InstallDataExport();
  const std::string chosen = folder.File("lap.DAT");
  std::vector<std::string> answers = {chosen, ""};
  std::vector<std::string> titles;
  ScopedFormScript script([&](QDialog& dialog) {
    if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
      titles.push_back(files->windowTitle().toStdString());
      const std::string name = answers.front();
      answers.erase(answers.begin());
      if (name.empty()) return dialog.reject();
      files->selectFile(QString::fromStdString(name));
      return dialog.accept();
    }
    if (dialog.objectName() == "SaveMatb") return testing_support::Click(dialog, "SaveButton");
    auto& zep = dynamic_cast<TMultiZep&>(dialog);
    messages->log.clear();
    Trigger(zep, "ExportDadispOne");
    ASSERT_EQ(messages->Messages().size(), 1u);
    const std::string said = messages->Messages()[0];
    EXPECT_THAT(said, HasSubstr("SaveFile  proc  SaveDaDispFile  N.Y.I."));
    EXPECT_THAT(said, HasSubstr("No file \""));
    EXPECT_THAT(said, HasSubstr(" was saved."));
    EXPECT_THAT(said, HasSubstr("Save DaDisp file " + chosen));
    EXPECT_FALSE(std::filesystem::exists(chosen));
    messages->log.clear();
    Trigger(zep, "ExportDadispOne");  // cancelled
    EXPECT_TRUE(messages->Messages().empty());
    zep.Command("ExportDadispFile3")->trigger();  // no third file
    EXPECT_THAT(messages->Messages(), ElementsAre("DERuvir You must OPEN a file before saving an output file 3"));
    EXPECT_THAT(titles, ElementsAre("Save a DaDisp file", "Save a DaDisp file"));
    Trigger(zep, "FilesExit");
  });
  Run(*window, "MapZEPanalysisMenu");
  InstallDataExportDialog(previous);
  EXPECT_FALSE(std::filesystem::exists(chosen));
}

// The data popup's Variable Dialog opens the dialog of the feature variable; Junk > Dudi
// mouse locations makes a left click on the plot say where the cursor went.
TEST_F(ZepWindowTest, TheVariableDialogOfThePopupAndTheMouseLocationsEntry) {
  auto window = StartWindow();
  OpenSampleLap(*window);
  platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  MainWindowSettings.ZEPmenu = 2;
  std::vector<std::string> dialogs;
  ScopedFormScript script([&](QDialog& dialog) {
    if (dialog.objectName() != "MultiZep") {
      dialogs.push_back(dialog.windowTitle().toStdString());
      return dialog.reject();
    }
    auto& zep = dynamic_cast<TMultiZep&>(dialog);
    AnalysisState.Variables.FeatureVar = -1;  // without a feature variable: no dialog
    Trigger(zep, "DataPopupDialog");
    EXPECT_TRUE(dialogs.empty());
    zep.VariableComboBox->setCurrentIndex(4);
    Trigger(zep, "DataPopupDialog");
    EXPECT_THAT(dialogs, ElementsAre("Variable Dialog for " + AnalysisState.Variables.MasterList[4]));
    Trigger(zep, "JunkDudiMouse");
    EXPECT_TRUE(AnalysisState.Window.DudiMouse);
    const tPlotBox& box = *ViewPlots.Box(1);
    const QPoint at((box.InnerLeft + box.InnerRight) / 2, (box.InnerTop + box.InnerBottom) / 2);
    messages->log.clear();
    messages->answers = {Answer::Yes};
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, zep.PaintBox1->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(zep.PaintBox1, &event);
    }
    ASSERT_EQ(messages->Questions().size(), 1u);
    EXPECT_THAT(messages->Questions()[0],
                HasSubstr("DERuvir  DudiMouseLocation  Kcursor is " + std::to_string(AnalysisState.Range.CursorPoint)));
    Trigger(zep, "FilesExit");
  });
  Run(*window, "MapZEPanalysisMenu");
}

// A logged run opened beside the sample lap, as a designer compares them: the run opens
// on its first lap with its lap items at hand, the fastest lap is shown over the map's
// lap with both traces along the whole plot, whatever the horizontal axis.
TEST_F(ZepWindowTest, ALoggedRunOpensOnItsFirstLapAndItsFastestLapLiesOverTheMapLap) {
  auto window = StartWindow();
  OpenSampleLap(*window);
  platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  MainWindowSettings.ZEPmenu = 1;
  ScopedFormScript script([&](QDialog& dialog) {
    if (ChoseTheSampleRun(dialog)) return;
    auto& zep = dynamic_cast<TMultiZep&>(dialog);
    zep.VariableComboBox->setCurrentIndex(4);  // the speed
    Trigger(zep, "LocationUpperHalf");
    Trigger(zep, "UtilityColorByFile");  // each file's curves in its own colour
    Trigger(zep, "FilesOpenVemoOpen");
    const tAnalysisState& st = AnalysisState;
    ASSERT_EQ(st.Files.FileCount, 2);
    EXPECT_EQ(st.Files.FeatureFile, 2);
    EXPECT_EQ(st.Laps.LapNumber, 1);
    EXPECT_TRUE(zep.Command("RangeLaps")->isVisible());
    EXPECT_TRUE(zep.Command("RangeLapFastest")->isVisible());
    Screenshot(zep, "zep_run_first_lap");
    for (const char* axis : {"ViewGraphPoints", "ViewGraphTime", "View00"}) {
      SCOPED_TRACE(axis);
      Trigger(zep, axis);
      Trigger(zep, "RangeLapFastest");
      EXPECT_EQ(st.Laps.LapNumber, st.Laps.FastestLap);
      // The map's lap runs along the lap shown, not one end of it.
      const tZepRealDataArray& map = st.Files.DataFiles[1];
      EXPECT_LT(st.Range.FileRangeStart[1], map.GetNumberPoints() / 10);
      EXPECT_GT(st.Range.FileRangeFinish[1], map.GetNumberPoints() * 9 / 10);
      zep.PaintBox1->grab();
      Screenshot(zep, std::string("zep_run_fastest_lap_") + axis);
      for (int file : {1, 2}) EXPECT_GT(PixelsOf(*zep.PaintBox1, ColorCode(GetColorChoice(file, 4))), 300) << file;
      // The data box compares the two at the same place along the lap: the run's fastest
      // lap is the map's lap driven again, so by distance no time is gained anywhere on it
      // (not the lap's start time, as though the map's lap began with the run).
      for (std::int32_t at : {st.Range.RangeStart + 200, st.Range.RangeFinish - 200}) {
        AnalysisState.Range.CursorPoint = at;
        SyncFileCursors();
        platform::RecordingCanvas box(300, 900);
        ShowDataBoxValues(nullptr, &box);
        const std::string gain = std::string(axis) == "View00" ? "Time+0.00 " : "Time      ";
        const std::vector<std::string> texts = box.Texts();
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [&](const std::string& t) { return t.find(gain) != std::string::npos; }),
                  2)
            << at;
      }
    }
    // Four channels in quarters, at the window's size and at its smallest: every name on
    // the plot (the bands' channels with their units, the horizontal axis, the legend)
    // lies whole on the picture and clear of every other text.
    for (auto [index, band] : {std::pair{4, "LocationFirstQuarter"}, {5, "LocationSecondQuarter"},
                               {7, "LocationThirdQuarter"}, {9, "LocationFourthQuarter"}}) {
      zep.VariableComboBox->setCurrentIndex(index);
      Trigger(zep, band);
    }
    for (const bool smallest : {false, true}) {
      SCOPED_TRACE(smallest ? "smallest" : "as opened");
      if (smallest) {
        zep.showNormal();
        zep.resize(640, 480);  // the smallest of the window's form sizes, as far as its controls allow
        QApplication::processEvents();
      }
      std::vector<tDrawnText> texts = PlotTexts(zep);
      // The legend is drawn again with the cursor: a text written twice in one place is one.
      std::sort(texts.begin(), texts.end(), [](const tDrawnText& a, const tDrawnText& b) {
        return std::make_tuple(a.text, a.box.x(), a.box.y()) < std::make_tuple(b.text, b.box.x(), b.box.y());
      });
      texts.erase(std::unique(texts.begin(), texts.end(),
                              [](const tDrawnText& a, const tDrawnText& b) { return a.text == b.text && a.box == b.box; }),
                  texts.end());
      const auto named = [&](const std::string& text) {
        for (const std::string& name : {std::string("Speed (MPH)"), std::string("LateralG (G_force)"),
                                        std::string("RPM"), std::string("Throttle"), std::string("Distance (Feet)"),
                                        std::string("DemoRoadCourse.MAP"), std::string("DemoRoadCourseRun")})
          if (text == name) return true;
        return false;
      };
      int names = 0;
      for (const tDrawnText& name : texts) {
        if (!named(name.text)) continue;
        ++names;
        EXPECT_TRUE(QRect(0, 0, zep.PaintBox1->width(), zep.PaintBox1->height()).contains(name.box)) << name.text;
        for (const tDrawnText& other : texts) {
          if (&other == &name || other.text.empty()) continue;
          EXPECT_FALSE(name.box.intersects(other.box)) << name.text << " and " << other.text;
        }
      }
      EXPECT_EQ(names, 7);
      Screenshot(zep, smallest ? "zep_run_channels_smallest" : "zep_run_channels");
    }
    Trigger(zep, "FilesExit");
  });
  Run(*window, "MapZEPanalysisMenu");
  EXPECT_THAT(script.Shown(), testing::Contains("MultiZep"));
}

TEST_F(ZepWindowTest, TheScreenStatesShowTheirControls) {
  auto window = StartWindow();
  OpenSampleLap(*window);
  platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  ScopedFormScript script([&](QDialog& dialog) {
    auto& zep = dynamic_cast<TMultiZep&>(dialog);
    EXPECT_TRUE(zep.PaintBox1->isVisible());
    zep.PrepareForm(2);
    EXPECT_TRUE(zep.ZEPmemo->isVisible());
    EXPECT_FALSE(zep.PaintBox1->isVisible());
    zep.PrepareForm(3);
    EXPECT_TRUE(zep.ZEPListBox->isVisible());
    EXPECT_FALSE(zep.ZEPmemo->isVisible());
    zep.PrepareForm(1);
    EXPECT_TRUE(zep.LogoPaintBox->isVisible());
    Screenshot(zep, "zep_logo");
    zep.resize(800, 600);
    zep.PrepareForm(0);
    EXPECT_EQ(zep.ZEPmemo->geometry(), QRect(8, 24, 576, 320));
    EXPECT_EQ(zep.DoNotWelcomeButton->x(), (600 - zep.DoNotWelcomeButton->width()) / 2);
    zep.PrepareForm(5);
    EXPECT_EQ(messages->Messages().back(), "DERuvir  PrepareForm( 5 ) is undefined");
    testing_support::Click(zep, "GraphButton");
    EXPECT_TRUE(zep.PaintBox1->isVisible());
    testing_support::Click(zep, "QuitButton");
  });
  Run(*window, "MapZEPanalysisMenu");
  EXPECT_THAT(script.Shown(), ElementsAre("MultiZep"));
}

}  // namespace

TEST_F(ZepWindowTest, ALoggedRunOpenedBesideASweepIsGraphedByItsOwnChannels) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  auto& results = *MainWindowState.GeoFile(1).Geometry().tResults;
  // A sweep of a few positions.
  std::vector<double> vector(static_cast<std::size_t>(results.GetVectorLength() + 1), 0.0);
  results.GetVector(results.GetNumberPoints(), vector);
  for (int k = 1; k <= 5; ++k) {
    vector[1] = k;  // the roll
    results.StoreNextVector(vector);
  }
  platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  MainWindowSettings.ZEPmenu = 1;  // the full menus
  ScopedFormScript script([&](QDialog& dialog) {
    if (ChoseTheSampleRun(dialog)) return;
    auto& zep = dynamic_cast<TMultiZep&>(dialog);
    const tAnalysisState& st = AnalysisState;
    Trigger(zep, "View01");  // the sweep by its roll
    EXPECT_EQ(zep.Command("View01")->text().toStdString(), "&1 Graph by Roll");
    Trigger(zep, "FilesOpenVemoOpen");
    ASSERT_EQ(st.Files.FeatureFile, 2);
    // The run has no roll: it is graphed by its points or time, and the graph-by items
    // are its channels.
    EXPECT_LT(st.Plot.GraphBy, 0);
    EXPECT_EQ(zep.Command("View04")->text().toStdString(), "&4 Graph by Speed");
    Trigger(zep, "View04");
    const auto& names = st.Variables.MasterList;
    ASSERT_EQ(names[static_cast<std::size_t>(st.Plot.GraphBy)], "Speed");
    EXPECT_LE(st.Range.RangeStart, st.Range.RangeFinish);
    // Its throttle against its speed is drawn.
    zep.VariableComboBox->setCurrentIndex(static_cast<int>(std::ranges::find(names, "Throttle") - names.begin()));
    Trigger(zep, "LocationUpperHalf");
    Trigger(zep, "UtilityColorByFile");
    zep.PaintBox1->grab();
    EXPECT_GT(PixelsOf(*zep.PaintBox1, ColorCode(GetColorChoice(2, 4))), 100);
    Trigger(zep, "FilesExit");
  });
  messages->answers = {Answer::No};  // no welcome again
  Run(*window, "ReportZEPanalysisMenu");
  EXPECT_THAT(script.Shown(), testing::Contains("MultiZep"));
}

// The sample run opened beside a ride sweep of the sample car, as a designer compares a
// logged run with a design: whichever file is the feature file, the channel list offers
// its own channels, the data column opens on its block and the status bar names it; a
// channel of the run clicked in the data column is drawn. A window opened again starts
// from its own files, without the feature file of the window before.
TEST_F(ZepWindowTest, TheChannelListDataColumnAndStatusBarFollowTheFeatureFile) {
  auto window = StartWindow();
  OpenSampleSweep(*window);
  const tAnalysisState& st = AnalysisState;
  // The channel list, the first block of the data column and the status bar all name
  // feature file f; the feature variable is one of its channels.
  const auto namesTheFeatureFile = [&](TMultiZep& zep, std::int32_t f) {
    SCOPED_TRACE("feature file " + std::to_string(f));
    ASSERT_EQ(st.Files.FeatureFile, f);
    const tZepRealDataArray& file = st.Files.DataFiles[f];
    std::vector<std::string> own;
    for (std::int32_t e = 0; e <= file.GetVectorLength(); ++e) own.push_back(file.GetVariableName(e));
    EXPECT_THAT(OfferedChannels(zep), testing::UnorderedElementsAreArray(own));
    EXPECT_THAT(own, testing::Contains(zep.VariableComboBox->currentText().toStdString()));
    const std::vector<tDrawnText> column = DataColumn(zep);
    ASSERT_GT(column.size(), 5u);
    EXPECT_EQ(column[2].text, GetMasterFileName(f));
    const int lh = column[4].box.y() - column[3].box.y();
    for (std::size_t e = 0; e < own.size(); ++e) {
      const int y = column[4].box.y() + static_cast<int>(e + 1) * lh;
      if (y + lh > zep.DataPaintBox->height()) break;  // below the box
      const auto line = std::ranges::find_if(column, [&](const tDrawnText& t) { return t.box.topLeft() == QPoint(2, y); });
      ASSERT_NE(line, column.end()) << own[e];
      EXPECT_EQ(line->text.substr(9, 8), (own[e] + "        ").substr(0, 8));
    }
    // A cell short of room for a long file name shows its start and keeps it whole in its tip.
    const QLabel& fileCell = *zep.StatusPanels[0];
    const QString fileShown = fileCell.toolTip().isEmpty() ? fileCell.text() : fileCell.toolTip();
    EXPECT_EQ(fileShown.toStdString(), "Feature File #" + std::to_string(f) + " " + file.GetFileLabel());
    EXPECT_EQ(zep.StatusPanels[1]->text(), "#" + QString::number(st.Variables.FeatureVar) + " " +
                                               zep.VariableComboBox->currentText());
  };
  ScopedFormScript script([&](QDialog& dialog) {
    if (ChoseTheSampleRun(dialog)) return;
    auto& zep = dynamic_cast<TMultiZep&>(dialog);
    if (script.Shown().size() > 1) {
      // Opened again: the sweep alone, as the status bar and the list say.
      EXPECT_EQ(st.Files.FileCount, 1);
      EXPECT_EQ(zep.StatusPanels[0]->text(), "Feature file #1");
      const tZepRealDataArray& sweep = st.Files.DataFiles[1];
      EXPECT_EQ(OfferedChannels(zep).size(), static_cast<std::size_t>(sweep.GetVectorLength() + 1));
      EXPECT_EQ(DataColumn(zep)[2].text, GetMasterFileName(1));
      return Trigger(zep, "FilesExit");
    }
    Trigger(zep, "FilesOpenVemoOpen");
    ASSERT_EQ(st.Files.FileCount, 2);
    namesTheFeatureFile(zep, 2);
    // The run's speed, clicked in the data column, goes on the plot in the run's colour.
    const std::vector<tDrawnText> column = DataColumn(zep);
    const auto speed = std::ranges::find_if(column, [](const tDrawnText& t) { return t.text.substr(9) == "Speed   "; });
    ASSERT_NE(speed, column.end());
    const int before = PixelsOf(*zep.PaintBox1, ColorCode(st.Plot.FileColor[2]));
    const QPoint at(10, speed->box.center().y());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, zep.DataPaintBox->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(zep.DataPaintBox, &event);
    }
    ASSERT_EQ(zep.VariableComboBox->currentText(), "Speed");
    EXPECT_EQ(st.Variables.Record(st.Variables.FeatureVar)->Plot_Selection, 1);
    zep.PaintBox1->grab();
    EXPECT_GT(PixelsOf(*zep.PaintBox1, ColorCode(st.Plot.FileColor[2])), before + 300);
    // Its value at the cursor is framed beside its band, as the legend is.
    platform::RecordingCanvas plot(zep.PaintBox1->width(), zep.PaintBox1->height());
    ShowDataBoxValues(&plot, nullptr);
    EXPECT_EQ(plot.CallsOf("Rectangle").size(), 2u);
    namesTheFeatureFile(zep, 2);
    // Files > Feature file switches them all, and back.
    Trigger(zep, "FeatureFile1");
    namesTheFeatureFile(zep, 1);
    Trigger(zep, "FeatureFile2");
    namesTheFeatureFile(zep, 2);
    EXPECT_EQ(zep.VariableComboBox->currentText(), "Distance");  // the run's first channel
    Trigger(zep, "FilesExit");
  });
  Run(*window, "ReportZEPanalysisMenu");
  Run(*window, "ReportZEPanalysisMenu");
  EXPECT_THAT(script.Shown(), ElementsAre("MultiZep", "QFileDialog", "MultiZep"));
}

// The sample run opened beside a ride sweep of the sample car: whichever file is the
// feature file and whichever of its channels a user graphs by (each graph-by item of the
// View menu, and the feature variable), the horizontal axis is captioned with that
// channel, and its unit where the file keeps one, not with file 1's channel of the same
// index.
TEST_F(ZepWindowTest, TheHorizontalAxisNamesTheFeatureFilesChannelItIsGraphedBy) {
  auto window = StartWindow();
  OpenSampleSweep(*window);
  MainWindowSettings.ZEPmenu = 1;  // the full menus: every graph-by item
  const tAnalysisState& st = AnalysisState;
  std::vector<std::string> seen;
  ScopedFormScript script([&](QDialog& dialog) {
    if (ChoseTheSampleRun(dialog)) return;
    auto& zep = dynamic_cast<TMultiZep&>(dialog);
    Trigger(zep, "FilesOpenVemoOpen");
    ASSERT_EQ(st.Files.FileCount, 2);
    for (int f = 1; f <= 5; ++f) {
      const std::string fileItem = "FeatureFile" + std::to_string(f);
      if (!zep.Command(fileItem)->isVisible()) continue;
      Trigger(zep, fileItem.c_str());
      ASSERT_EQ(st.Files.FeatureFile, f);
      const tZepRealDataArray& file = st.Files.DataFiles[f];
      // The feature variable: the last channel the list offers, past the ten of the items.
      const auto* list = qobject_cast<QListView*>(zep.VariableComboBox->view());
      ASSERT_NE(list, nullptr);
      int last = zep.VariableComboBox->count() - 1;
      while (last > 0 && list->isRowHidden(last)) --last;
      zep.VariableComboBox->setCurrentIndex(last);
      for (int k = 0; k <= 10; ++k) {
        const std::string item = k <= 9 ? "View0" + std::to_string(k) : "ViewFeature";
        QAction* action = zep.Command(item);
        if (!action->isVisible() || !action->isEnabled()) continue;
        SCOPED_TRACE("feature file " + std::to_string(f) + ", " + item);
        Trigger(zep, item.c_str());
        // The channel the user chose, as the item or the channel list names it.
        const std::string text = action->text().toStdString(), by = " Graph by ";
        const std::string name =
            k <= 9 ? text.substr(text.find(by) + by.size()) : zep.VariableComboBox->currentText().toStdString();
        const std::int32_t element = k <= 9 ? k : st.Variables.Record(st.Variables.FeatureVar)->FileVarIndex[f];
        ASSERT_EQ(file.GetVariableName(element), name);
        std::int32_t code = -1;
        std::string kept;
        file.GetVariableNameAndUnits(element, code, kept);
        const std::string unit = KnownUnitName(code);
        const std::string caption = HorizontalAxisCaption(zep);
        EXPECT_EQ(caption, unit.empty() || UpperCaseText(unit) == UpperCaseText(name) ? name : name + " (" + unit + ")");
        seen.push_back(caption);
      }
    }
    Trigger(zep, "FilesExit");
  });
  Run(*window, "ReportZEPanalysisMenu");
  EXPECT_THAT(script.Shown(), testing::Contains("MultiZep"));
  // Both files were graphed by their own channels: the run by its distance (a logged file
  // keeps no units), and the sweep by its ride.
  EXPECT_THAT(seen, testing::Contains("Distance"));
  EXPECT_THAT(seen, testing::Contains("Ride (Inches)"));
  EXPECT_EQ(seen.size(), 2u * 11);  // each file by the ten graph-by items and the feature variable
}

// The sample run opened beside the lap and graphed: a stray Esc, wherever the focus stands,
// leaves the window open with its files, its plot and its cursor as they were. Quit still
// closes it.
TEST_F(ZepWindowTest, EscClosesNothingOfALoadedRun) {
  auto window = StartWindow();
  OpenSampleLap(*window);
  platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  MainWindowSettings.ZEPmenu = 1;
  bool checked = false;
  ScopedFormScript script([&](QDialog& dialog) {
    if (ChoseTheSampleRun(dialog)) return;
    auto& zep = dynamic_cast<TMultiZep&>(dialog);
    zep.VariableComboBox->setCurrentIndex(4);  // the speed
    Trigger(zep, "LocationUpperHalf");
    Trigger(zep, "FilesOpenVemoOpen");
    ASSERT_EQ(AnalysisState.Files.FileCount, 2);
    Trigger(zep, "CursorMoveToMiddle");
    const QImage plot = zep.PaintBox1->grab().toImage();
    const std::int32_t cursor = AnalysisState.Range.CursorPoint;
    for (QWidget* focus : {static_cast<QWidget*>(&zep), static_cast<QWidget*>(zep.VariableComboBox)}) {
      focus->setFocus();
      testing_support::PressKey(*focus, Qt::Key_Escape);
      QApplication::processEvents();
      EXPECT_TRUE(zep.isVisible()) << focus->objectName().toStdString();
    }
    EXPECT_EQ(AnalysisState.Files.FileCount, 2);
    EXPECT_EQ(AnalysisState.Range.CursorPoint, cursor);
    EXPECT_EQ(zep.PaintBox1->grab().toImage(), plot);
    checked = true;
    testing_support::ClickWithTheMouse(*zep.QuitButton);
    EXPECT_FALSE(zep.isVisible());
  });
  messages->answers = {Answer::No};
  Run(*window, "MapZEPanalysisMenu");
  EXPECT_TRUE(checked);
}
