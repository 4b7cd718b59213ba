// The analysis window's prepared plots, printing, copies and utilities, driven as a user
// drives them: a plot stored under a title and applied again after every setting was
// changed, a printout to a PDF file after which the plot is the screen's again, the same
// curves on a page as on the screen, copies of the plot and of a dragged box, a saved
// screen, and the memory report.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <filesystem>
#include <gmock/gmock.h>
#include <regex>

#include "core/color_of_number.h"
#include "core/forms/paint_box.h"
#include "core/small_dialogs.h"
#include "core/view_plots.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_colors.h"
#include "dataanalysis/zep_cursor.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_layout.h"
#include "dataanalysis/zep_plot_control.h"
#include "dataanalysis/zep_print.h"
#include "dataanalysis/zep_utilities.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/recording_canvas.h"
#include "tests/dataanalysis/zep_fixture.h"
#include "tests/support/form_driver.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

// What a prepared plot holds: the plot records and the head of the plot.
struct tPlotSnapshot {
  // The records are held by value, so a snapshot keeps what the plot was while the live records go
  // on changing. The defaulted comparison takes in every field, and one differing band, colour or
  // limit makes two snapshots unequal.
  std::vector<tPlotControlRecord> records;
  std::int32_t graphBy, sieve;
  bool colorByFile, swap;
  friend bool operator==(const tPlotSnapshot&, const tPlotSnapshot&) = default;
};

// Reads the global analysis state at the moment of the call, so it must be taken after the
// settings are made and before the step under test.
tPlotSnapshot Snapshot() {
  const tAnalysisState& st = AnalysisState;
  return {st.Variables.PlotControlData, st.Plot.GraphBy, st.Plot.SieveVar, st.Plot.Color_Option, st.Plot.SwapXYaxis};
}

// Shows the real window modally over one logged file and lets a script act in it. The analysis
// state is global, so what a test stores there outlives the window.
class ZepPlotsWindowTest : public ZepTest {
protected:
  ZepPlotsWindowTest() {
    // Written before any window is built, since the window is constructed later, inside Run.
    platform::IniFile(platform::SettingsFilePath()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
    // Channel 0 rises by 2 a point, up to 240 at point 120. The others are saw-teeth on separate
    // levels: channel 1 at point 20 is 10 + 40 % 37 = 13.
    file = Logged({"Distance", "Speed", "Brake", "Throttle", "Steer"}, 121,
                  [](int k, int p) { return k == 0 ? 2.0 * p : 10.0 * k + (p * (k + 1)) % 37; });
  }
  // Prepared plots sit in the global state, and a title stored by one test would otherwise meet
  // the next one.
  ~ZepPlotsWindowTest() override { AnalysisState.PreparedPlots = tPreparedPlots{}; }

  // ShowModal returns once the window is closed, so the driver must be in place before it and must
  // end with FilesExit. A failed ASSERT in a script returns from the script alone, and the exit is
  // still triggered, so the test does not hang.
  void Run(const std::function<void(TMultiZep&)>& script) {
    TMultiZep zep;
    zep.ProgramName = "ZEP_TVX3";
    zep.MenuOption = 2;
    zep.AttachFile(file->data);
    testing_support::ScopedFormScript driver([&](QDialog& dialog) {
      auto& window = dynamic_cast<TMultiZep&>(dialog);
      QApplication::processEvents();
      script(window);
      window.Command("FilesExit")->trigger();
    });
    platform::ShowModal(zep);
  }
  // Prints through the print dialog, to a PDF file or cancelled.
  static void Print(const std::function<void()>& start, const std::string& pdf) {
    // The handler has to exist before start() runs, because the dialog is modal inside that call.
    // An empty name leaves the dialog's result untouched, which is the cancelled case.
    testing_support::ScopedFormScript printing([&](QDialog& dialog) {
      auto& print = dynamic_cast<QPrintDialog&>(dialog);
      if (pdf.empty()) return;  // cancelled
      print.printer()->setOutputFormat(QPrinter::PdfFormat);
      print.printer()->setOutputFileName(QString::fromStdString(pdf));
      // Sets the result without going through accept(), so none of the dialog's own accept
      // handling runs after the format and the file name were set.
      dialog.setResult(QDialog::Accepted);
    });
    start();
  }
  // The events are sent, not posted, so the question about the range comes up inside the release
  // and its handler must already be installed. The move names no button of its own but reports the
  // right one as held, and the release no longer reports it, as Qt does for a real drag.
  static void RightDrag(TMultiZep& zep, QPoint from, QPoint to) {
    QWidget* box = zep.PaintBox1;
    QMouseEvent press(QEvent::MouseButtonPress, from, box->mapToGlobal(from), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, to, box->mapToGlobal(to), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, to, box->mapToGlobal(to), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    // The drag asks what to do with its range; the box stays whatever the answer.
    testing_support::ScopedFormScript cancelAction(
        [](QDialog& dialog) { testing_support::Click(dialog, "CancelButton"); });
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &move);
    QApplication::sendEvent(box, &release);
  }
  // Images of different formats never compare equal in QImage, so this and the reference pictures
  // are brought to the same one.
  static QImage Clipboard() { return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); }

  // Owns the points that Run attaches to the window; as a member it outlives the window, which is
  // local to Run.
  std::unique_ptr<analysis_fixture::tLoggedFile> file;
};

TEST_F(ZepPlotsWindowTest, APreparedPlotComesBackFieldForFieldUnderItsTitle) {
  Run([&](TMultiZep& zep) {
    tAnalysisVariables& v = AnalysisState.Variables;
    // Bands, colours, smoothing, limits, the sieve, colouring by file.
    v.Record(1)->Plot_Selection = 2;
    // The values differ from one another and include a negative and a fractional limit, so a field
    // swapped, rounded or dropped on the way through the stored text shows up in the comparison.
    v.Record(2)->Plot_Selection = 3;
    v.Record(2)->Plot_Color = {{{4, 12, 13, 5, 6}}};
    v.Record(2)->Filter_Factor = 3;
    v.Record(2)->Use_Custom = true;
    v.Record(2)->Custom_Min = -12.5;
    v.Record(2)->Custom_Max = 250.0;
    v.Record(4)->Plot_Selection = 9;
    AnalysisState.Plot.SieveVar = 3;
    AnalysisState.Plot.Color_Option = true;
    const tPlotSnapshot stored = Snapshot();
    tSmallDialogHooks hooks;
    // Starts as something no empty slot would offer, so an empty title offered by the dialog can
    // be told from a hook that was never called.
    std::string offered = "?";
    // The name comes in by reference holding the slot's present title and goes out as the new one;
    // returning true accepts it.
    hooks.InputName = [&](const std::string& caption, const std::string&, std::string& name) {
      EXPECT_EQ(caption, "Save Prepared Plot #3");
      offered = name;
      name = "Brakes";
      return true;
    };
    // A cancelled name changes neither the slot nor its items.
    const tSmallDialogHooks previous = InstallSmallDialogHooks(tSmallDialogHooks{});
    // The hooks installed just above have no InputName, which counts as a cancelled name here.
    zep.Command("PlotReplace3")->trigger();
    EXPECT_EQ(AnalysisState.PreparedPlots.PreparedPlot[3], "");
    EXPECT_EQ(zep.Command("PlotReplace3")->text().toStdString(), "&3 replace");
    InstallSmallDialogHooks(hooks);
    zep.Command("PlotReplace3")->trigger();
    // The earlier hooks go back before the checks, as the installed ones refer to locals of this
    // script.
    InstallSmallDialogHooks(previous);
    EXPECT_EQ(offered, "");
    EXPECT_EQ(zep.Command("PlotPrepared3")->text().toStdString(), "&3 Brakes");
    EXPECT_EQ(zep.Command("PlotReplace3")->text().toStdString(), "&3 Brakes");
    EXPECT_TRUE(zep.Command("PlotPrepared3")->isVisible());

    // Everything changed, then the prepared plot applied.
    zep.Command("PlotBlank")->trigger();
    // Record 3 was not set before the snapshot, so applying the plot must also take back a
    // selection and not merely add the stored ones.
    v.Record(3)->Plot_Selection = 1;
    v.Record(2)->Plot_Color = {{{1, 1, 1, 1, 1}}};
    v.Record(2)->Filter_Factor = 0;
    v.Record(2)->Use_Custom = false;
    v.Record(2)->Custom_Min = 0.0;
    v.Record(2)->Custom_Max = 1.0;
    AnalysisState.Plot.SieveVar = -1;
    AnalysisState.Plot.Color_Option = false;
    // Without this guard the equality below could hold although applying the plot did nothing.
    ASSERT_NE(Snapshot(), stored);
    messages->log.clear();
    zep.Command("PlotPrepared3")->trigger();
    EXPECT_EQ(Snapshot(), stored);
    EXPECT_TRUE(messages->log.empty());
  });
}

// Nine slots, the current plot and the default make the eleven lines. The model function draws on
// a recording canvas, so no window is needed.
TEST_F(ZepTest, TheListingOfPreparedPlotsWritesElevenLabelsEvenWhenAllAreEmpty) {
  AnalysisState.PreparedPlots = tPreparedPlots{};
  AnalysisState.PreparedPlots.PreparedPlot[2] = "Brakes|Xaxis=-2|";
  platform::RecordingCanvas canvas(800, 500);
  ShowPreparedPlots(canvas);
  EXPECT_THAT(canvas.Texts(), ElementsAre("PP#1: ", "PP#2: Brakes|Xaxis=-2|", "PP#3: ", "PP#4: ", "PP#5: ", "PP#6: ",
                                          "PP#7: ", "PP#8: ", "PP#9: ", "Curr: ", "Dflt: "));
  // The place of the last text fixes the length of the whole list, which the texts alone would not
  // show.
  EXPECT_THAT(canvas.CallsOf("TextOut").back(), HasSubstr("TextOut 10,240"));
  // This test uses the plain fixture and not the class above, whose destructor does the clearing,
  // so it clears the slots itself.
  AnalysisState.PreparedPlots = tPreparedPlots{};
}

TEST_F(ZepPlotsWindowTest, AnUnsetOrMalformedPreparedPlotBlanksTheGraphAndSaysSoOnce) {
  Run([&](TMultiZep& zep) {
    // Several fields are malformed at once, yet a single message is expected, about the first of
    // them.
    AnalysisState.PreparedPlots.PreparedPlot[4] = "Bad|Xaxis=zz|Sieve=|Vars=|Speed/Loc=q/Color=a,b|";
    const struct {
      const char* item;
      const char* said;
    } kCases[] = {{"PlotPrepared5", "DERuvir  Invalid Plot definition \"\""},
                  {"PlotDefault", "DERuvir  Invalid Plot definition \"\""},
                  {"PlotPrepared4", "DERuvir invalid Decode Xaxis="}};
    for (const auto& c : kCases) {
      // Emptied in each round, because the PlotDefault case relies on there being no default
      // definition.
      AnalysisState.PreparedPlots.DefaultPlotSettings.clear();
      // Gives the blanking something to clear; with nothing selected the loop over the records
      // would pass by itself.
      AnalysisState.Variables.Record(1)->Plot_Selection = 1;
      messages->log.clear();
      zep.Command(c.item)->trigger();
      // Stops here on any other count, since the next line reads the first message.
      ASSERT_EQ(messages->Messages().size(), 1u) << c.item;
      EXPECT_THAT(messages->Messages()[0], HasSubstr(c.said)) << c.item;
      for (std::int32_t k = 0; k < AnalysisState.Variables.Count(); ++k)
        EXPECT_EQ(AnalysisState.Variables.Record(k)->Plot_Selection, 0) << c.item;
    }
  });
}

TEST_F(ZepPlotsWindowTest, AfterAPrintoutDoneOrCancelledThePlotBelongsToTheScreenAgain) {
  Run([&](TMultiZep& zep) {
    AnalysisState.Variables.Record(1)->Plot_Selection = 1;
    // Painting lays out box 1 for the screen, so it has to come before the box is read.
    zep.PaintBox1->PaintPicture();
    // A copy and not a reference: printing lays the same box out again for the page, and the
    // comparison needs the screen's figures.
    const tPlotBox screen = *ViewPlots.Box(1);
    const auto onScreen = [&](const std::string& how) {
      EXPECT_EQ(AnalysisState.Window.PrintAreaWidth, zep.PaintBox1->width()) << how;
      EXPECT_EQ(AnalysisState.Window.PrintAreaHeight, zep.PaintBox1->height()) << how;
      EXPECT_EQ(ViewPlots.Box(1)->InnerRight, screen.InnerRight) << how;
      EXPECT_EQ(ViewPlots.Box(1)->InnerBottom, screen.InnerBottom) << how;
    };
    const std::string pdf = folder.File("graph.pdf");
    Print([&] { zep.Command("FilesPrint")->trigger(); }, pdf);
    // Must hold before the size is asked for, as file_size throws for a file that does not exist.
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    onScreen("printed");
    // The redrawn screen picture is the plot, not the page.
    zep.PaintBox1->PaintPicture();
    onScreen("painted");

    // The empty file name takes the cancelled path, and the layout must be the screen's after that
    // too.
    Print([&] { zep.Command("UtilityPrint4x")->trigger(); }, "");
    onScreen("cancelled");
    // click() does nothing on a disabled button, so a missing PDF would otherwise point to the
    // wrong cause.
    ASSERT_TRUE(zep.PrintButton->isEnabled());
    const std::string byButton = folder.File("button.pdf");
    Print([&] { zep.PrintButton->click(); }, byButton);
    EXPECT_TRUE(std::filesystem::exists(byButton));
    onScreen("the Print button");
    const std::string small = folder.File("small.pdf");
    Print([&] { zep.Command("UtilityPrinter")->trigger(); }, small);
    EXPECT_TRUE(std::filesystem::exists(small));
    EXPECT_TRUE(messages->log.empty());
  });
}

TEST_F(ZepPlotsWindowTest, CopiesTakeTheWholePlotOrTheDraggedBoxWhicheverWayItWasDragged) {
  Run([&](TMultiZep& zep) {
    AnalysisState.Variables.Record(2)->Plot_Selection = 1;
    zep.PaintBox1->PaintPicture();
    // Taken before any box is dragged, so the later comparisons also show that no outline of the
    // box gets into a copy.
    const QImage plot = zep.PaintBox1->Picture().convertToFormat(QImage::Format_RGB32);
    // No box yet: the whole plot, and from then on the box is the whole plot.
    zep.Command("EditCopy")->trigger();
    EXPECT_EQ(Clipboard(), plot);
    EXPECT_EQ(ZepCursor.SelectionX2, zep.PaintBox1->width());
    EXPECT_EQ(ZepCursor.SelectionY2, zep.PaintBox1->height());
    zep.Command("EditCopyPlot")->trigger();
    EXPECT_EQ(Clipboard(), plot);

    const tPlotBox& box = *ViewPlots.Box(1);
    // The corners lie 140 - 20 = 120 and 90 - 10 = 80 pixels apart, and that is the size expected
    // of the copies. The far edge is exclusive: 121 by 81 would be wrong.
    const QPoint topLeft(box.InnerLeft + 20, box.InnerTop + 10), bottomRight(box.InnerLeft + 140, box.InnerTop + 90);
    RightDrag(zep, bottomRight, topLeft);
    zep.Command("EditCopy")->trigger();
    const QImage backwards = Clipboard();
    RightDrag(zep, topLeft, bottomRight);
    ASSERT_TRUE(zep.ClipButton->isEnabled());
    zep.ClipButton->click();
    const QImage forwards = Clipboard();
    EXPECT_EQ(backwards.size(), QSize(120, 80));
    EXPECT_EQ(backwards, forwards);
    EXPECT_EQ(forwards, plot.copy(QRect(topLeft, QSize(120, 80))));

    zep.Command("EditCopyScreen")->trigger();
    // The size alone is compared here, which tells the whole window from the plot.
    EXPECT_EQ(Clipboard().size(), zep.size());
  });
}

TEST_F(ZepPlotsWindowTest, ASavedScreenIsThePlotWithTheBackgroundBeyondIt) {
  Run([&](TMultiZep& zep) {
    AnalysisState.Plot.BackgroundColor = 14;  // yellow: not what an undefined pixel would be
    zep.Command("RangeClearFulView")->trigger();
    zep.PaintBox1->PaintPicture();
    const QImage plot = zep.PaintBox1->Picture().convertToFormat(QImage::Format_RGB32);
    const std::string saved = folder.File("screen.bmp");
    std::vector<std::string> titles;
    {
      // The title is recorded before the dialog is accepted, so the list also shows that exactly
      // one dialog came up.
      testing_support::ScopedFormScript saving([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        titles.push_back(files.windowTitle().toStdString());
        files.selectFile(QString::fromStdString(saved));
        dialog.accept();
      });
      zep.Command("EditSaveScreenFile")->trigger();
    }
    EXPECT_THAT(titles, ElementsAre("Save a Bitmap file"));
    const QImage image = QImage(QString::fromStdString(saved)).convertToFormat(QImage::Format_RGB32);
    // The picture has the size of the window's frame, larger than the plot, which fills its top
    // left corner.
    ASSERT_EQ(image.size(), zep.frameGeometry().size());
    EXPECT_EQ(image.copy(plot.rect()), plot);
    const platform::Color back = ColorOfNumber(14);
    const QRgb background = qRgb(back.r, back.g, back.b);
    // Makes sure that the last column lies beyond the plot; otherwise the samples below would read
    // plot pixels.
    ASSERT_GT(image.width(), plot.width());
    for (int y = 0; y < image.height(); y += 7) EXPECT_EQ(image.pixel(image.width() - 1, y), background) << y;
    for (int x = 0; x < image.width(); x += 7) EXPECT_EQ(image.pixel(x, image.height() - 1), background) << x;

    // A cancelled dialog saves nothing, and the box is looked at only after the dialog.
    std::filesystem::remove(saved);
    // Four times -1 stands for no box. Looking at the box would turn it into the whole plot, as
    // EditCopy does, so SelectionX2 still being -1 shows that a cancelled save stopped before
    // that.
    ZepCursor.SelectionX1 = ZepCursor.SelectionY1 = ZepCursor.SelectionX2 = ZepCursor.SelectionY2 = -1;
    {
      // An empty handler leaves the dialog unaccepted.
      testing_support::ScopedFormScript cancelling([](QDialog&) {});
      zep.Command("EditSavePlotFile")->trigger();
      zep.Command("EditSaveBoxFile")->trigger();
      // Both dialogs must have come up, or the missing file would prove nothing.
      EXPECT_EQ(cancelling.Shown().size(), 2u);
    }
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_EQ(ZepCursor.SelectionX2, -1);
  });
}

TEST_F(ZepPlotsWindowTest, TheListBoxPrintsItsLinesAndRefusesWhenEmpty) {
  Run([&](TMultiZep& zep) {
    zep.Command("UtilityMemoryUsageCheck")->trigger();
    ASSERT_TRUE(zep.ZEPListBox->isVisible());
    EXPECT_EQ(zep.ZEPListBox->item(0)->text().toStdString(), "ZEP Memory usage check: 1 files.");
    std::vector<std::string> printed;
    {
      testing_support::ScopedFormScript printing([&](QDialog& dialog) {
        auto* memo = dialog.findChild<QPlainTextEdit*>("PrintMemo");
        ASSERT_NE(memo, nullptr);
        printed.push_back(memo->toPlainText().toStdString());
      });
      zep.PrintFromListBoxButton->click();
    }
    ASSERT_EQ(printed.size(), 1u);
    // The list's lines are joined by line ends, and its empty second line survives as a blank one.
    EXPECT_THAT(printed[0], HasSubstr("ZEP Memory usage check: 1 files.\n\nFile 1 is "));
    EXPECT_TRUE(zep.ZEPmemo->toPlainText().isEmpty());

    zep.ZEPListBox->clear();
    messages->log.clear();
    zep.PrintFromListBoxButton->click();
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{"DERuvir: There are no items in the ListBox."});
  });
}

TEST_F(ZepPlotsWindowTest, EntriesWithoutActionArePresentDisabledAndSayWhy) {
  Run([&](TMultiZep& zep) {
    for (const char* name : {"FilesQuickOpen", "FilesCloseAll", "FilesClose3", "FilesRecentUsed9", "PlotNew",
                             "PlotUsed1", "JunkSortTables", "JunkNewVarFile", "JunkViewSummary"}) {
      // The menu entry exists even though it has no action; a null pointer would end the test
      // before it is used.
      QAction* action = zep.Command(name);
      ASSERT_NE(action, nullptr) << name;
      EXPECT_FALSE(action->isEnabled()) << name;
      EXPECT_FALSE(action->toolTip().isEmpty()) << name;
    }
    EXPECT_EQ(zep.Command("FilesQuickOpen")->shortcut().toString().toStdString(), "Ctrl+O");
    for (const char* name : {"EditCopy", "EditSaveBoxFile", "FilesPrint", "UtilityMemoryUsageCheck", "PlotPreview",
                             "JunkProgramDate", "JunkProgramOptions", "UtilityFontSize", "GearsPreview",
                             "UtilityIdentifyNames", "SpecialRPMinGearsHighlight"})
      EXPECT_TRUE(zep.HasCommand(name)) << name;
    // The previews of plot and gear files list them; nothing is loaded.
    std::vector<std::string> shown;
    {
      testing_support::ScopedFormScript dialogs([&](QDialog& dialog) {
        // Each dialog adds one entry by its kind, so a file dialog opened after a preview would
        // add a third and fail the check. Both previews are accepted, and still nothing may
        // follow.
        if (auto* preview = dynamic_cast<TVemoPreviewForm*>(&dialog)) shown.push_back("preview " + preview->PreviewKind);
        if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) shown.push_back(files->windowTitle().toStdString());
        dialog.setResult(QDialog::Accepted);
      });
      zep.Command("PlotPreview")->trigger();
      zep.Command("GearsPreview")->trigger();
    }
    EXPECT_THAT(shown, ElementsAre("preview PRP", "preview GRS"));
    messages->log.clear();
    zep.Command("JunkProgramDate")->trigger();
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_THAT(messages->Messages()[0], HasSubstr("DERuvir  program name is \""));
  });
}

// ---- the model ----

TEST_F(ZepTest, TheMemoryReportWithoutAFileHoldsItsHeaderMapAndGearLines) {
  NewAnalysisWindow();
  EXPECT_THAT(MemoryUsageLines(std::nullopt),
              ElementsAre("ZEP Memory usage check: 0 files.", "", "No map file open.", "", "No gear file open."));
  // The gear file's name comes in as an argument and changes the last line.
  EXPECT_EQ(MemoryUsageLines(std::string("Spa.grs")).back(), "Gear file is Spa.grs");
}

// The points of the polylines in one pen, as fractions of the band they are drawn in.
std::vector<std::pair<double, double>> CurveInBand(const platform::RecordingCanvas& canvas, const std::string& pen,
                                                   const tBandArea& band) {
  std::vector<std::pair<double, double>> points;
  const auto add = [&](const std::string& x, const std::string& y) {
    // Fractions make curves of different sizes comparable: with the band from 100 to 600, x = 350
    // gives 0.5. The cast comes before the division, which would otherwise drop the fraction.
    points.emplace_back(double(std::stoi(x) - band.LeftPlot) / (band.RightPlot - band.LeftPlot),
                        double(std::stoi(y) - band.TopPlot) / (band.BottomPlot - band.TopPlot));
  };
  // Groups 1 to 4 are the two ends of the segment and group 5 is the pen's colour, up to the
  // slash.
  const std::regex line(R"(^LineTo (-?\d+),(-?\d+)-(-?\d+),(-?\d+) pen=(\d+,\d+,\d+)/)");
  const std::regex point(R"((-?\d+),(-?\d+))");
  for (const std::string& call : canvas.calls) {
    std::smatch m;
    if (std::regex_search(call, m, line) && m[5] == pen) {
      // Both ends are added, so a point shared by two segments counts twice. That does no harm
      // while both canvases are read the same way.
      add(m[1], m[2]);
      add(m[3], m[4]);
    } else if (call.starts_with("Polyline") && call.ends_with(" pen=" + pen)) {
      // Nine characters are the word and the blank after it. In "Polyline 1,2 3,4 pen=0,0,0" the
      // pen starts at 16, and 16 - 9 = 7 characters leave "1,2 3,4".
      const std::string list = call.substr(9, call.find(" pen=") - 9);
      for (auto it = std::sregex_iterator(list.begin(), list.end(), point); it != std::sregex_iterator(); ++it)
        add((*it)[1], (*it)[2]);
    }
  }
  return points;
}

TEST_F(ZepTest, APageReceivesTheScreensCurvesScaledAndNothingBelowThem) {
  auto run = Logged({"Distance", "Wave"}, 60, [](int k, int p) { return k == 0 ? p : (p * 7) % 23; });
  Start({run.get()});
  AnalysisState.Variables.Record(1)->Plot_Selection = 1;
  const std::string pen = platform::ToString(ColorCode(GetColorChoice(1, 1)));

  platform::RecordingCanvas screen(700, 400);
  LayOutPlotArea(700, 400, screen);
  DrawGraph(screen);
  // Must be read before the page is drawn, because the band is then laid out anew in the page's
  // measures.
  const auto onScreen = CurveInBand(screen, pen, BandOfLocation(1));

  const tZepCursorMarks screenMarks = ZepCursor;
  platform::RecordingCanvas page(2800, 1600);
  DrawGraphPage(page);
  EXPECT_EQ(ZepCursor.CursorX, screenMarks.CursorX);  // the page's cursor is not the screen's
  // Drawing a page leaves the page's size in the global state; the printing commands of the window
  // are what must give it back to the screen.
  EXPECT_EQ(AnalysisState.Window.PrintAreaWidth, 2800);
  EXPECT_EQ(AnalysisState.Window.PrintAreaHeight, 1600);
  const auto onPage = CurveInBand(page, pen, BandOfLocation(1));

  ASSERT_FALSE(onScreen.empty());
  // The loop below indexes both lists with one counter, so unequal lengths have to stop the test
  // here.
  ASSERT_EQ(onPage.size(), onScreen.size());
  for (std::size_t i = 0; i < onPage.size(); ++i) {
    // Coordinates are whole pixels, so the same point gives slightly different fractions at the
    // two sizes. About two screen pixels are allowed each way.
    EXPECT_NEAR(onPage[i].first, onScreen[i].first, 2.0 / 700) << i;
    EXPECT_NEAR(onPage[i].second, onScreen[i].second, 2.0 / 300) << i;
  }
  for (const std::string& text : page.Texts()) EXPECT_THAT(text, ::testing::Not(HasSubstr("This plot produced")));
}

// The screen's plot on a page: as large as the page allows with the screen's shape, centred
// across the page at its top, whatever the page's shape.
TEST(ZepPage, TheScreensShapeIsKeptOnEveryPage) {
  // The smaller of the two ratios decides. For 800 x 400 on 12000 x 3000 they are 15 and 7.5, so
  // the plot becomes 6000 x 3000 and starts at (12000 - 6000) / 2 = 3000.
  const struct {
    int width, height, pageWidth, pageHeight;
    platform::CanvasRect expected;
  } kCases[] = {{800, 400, 8000, 10000, {0, 0, 8000, 4000}},    // a tall page: full width
                {800, 400, 12000, 3000, {3000, 0, 9000, 3000}},  // a wide page: full height, centred
                {640, 480, 640, 480, {0, 0, 640, 480}},
                {0, 400, 100, 100, {0, 0, 100, 100}}};           // no plot: the page as it is
  for (const auto& c : kCases) {
    const platform::CanvasRect at = PagePlacement(c.width, c.height, c.pageWidth, c.pageHeight);
    EXPECT_EQ(at, c.expected) << c.width << "x" << c.height << " on " << c.pageWidth << "x" << c.pageHeight;
  }
}

TEST_F(ZepTest, ADraggedBoxIsOrderedAndKeptWithinThePlot) {
  // In the last case 999 is cut to the width of 300, and a box without height still gets one row,
  // from 20 to 21.
  const struct {
    int x1, y1, x2, y2;
    platform::CanvasRect expected;
  } kCases[] = {{-1, -1, -1, -1, {0, 0, 300, 200}},  // no box: the whole plot
                {250, 150, 40, 30, {40, 30, 250, 150}},
                {40, 30, 250, 150, {40, 30, 250, 150}},
                {280, 20, 999, 20, {280, 20, 300, 21}}};
  for (const auto& c : kCases) {
    ZepCursor.SelectionX1 = c.x1;
    ZepCursor.SelectionY1 = c.y1;
    ZepCursor.SelectionX2 = c.x2;
    ZepCursor.SelectionY2 = c.y2;
    EXPECT_EQ(SelectionBoxArea(300, 200), c.expected) << c.x1 << "," << c.y1;
  }
  // The marks are global and would pass for a dragged box in a later test.
  ZepCursor.Reset();
}

}  // namespace
