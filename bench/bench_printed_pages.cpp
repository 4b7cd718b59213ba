// The printed pages of the main window as a user prints them, each to a PDF file through
// the print dialog: the graphic with its three or six data graphs beside it, one data
// graph, the table of values straight to the printer and the fixture, on the largest sample
// car after a ride sweep of 2,001 positions. A page prints within a second; the graphic
// with six narrow graphs, whose texts are fitted to their frames, within 0.1 s.

#include <benchmark/benchmark.h>

#include "bench/offscreen_main_window.h"

#include <QAction>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <filesystem>
#include <string>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"

namespace {

constexpr int kPositions = 2001;
const std::string kPdf = (std::filesystem::temp_directory_path() / "zaririz-bench-printed-page.pdf").string();

// Answers the forms the prints show: the ride from -4 to 4 in 2,000 steps, and every print
// dialog with the PDF file.
int AnswerForms(QDialog& dialog) {
  if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
    print->printer()->setOutputFormat(QPrinter::PdfFormat);
    print->printer()->setOutputFileName(QString::fromStdString(kPdf));
    return QDialog::Accepted;
  }
  dialog.show();
  const std::pair<const char*, const char*> ride[] = {
      {"RideStartEdit", "-4"}, {"RideFinishEdit", "4"}, {"RideDeltaEdit", "0.004"}};
  for (const auto& [name, text] : ride)
    if (auto* edit = dialog.findChild<QLineEdit*>(name)) edit->setText(text);
  if (auto* compute = dialog.findChild<QPushButton*>("ComputeButton")) compute->click();
  dialog.hide();
  return dialog.result();
}

// The largest sample car swept, the data graphs of `graphs` (a Graph menu item) and the
// widest standard table shown; empty when ready, else why not.
std::string PrepareTheCar(tOffscreenMainWindow& run, const char* graphs) {
  MainWindowState.CurrentFileName = std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoTbar.GEM";
  if (!LoadGeometryFile(false, run.Window())) return "the sample car could not be read";
  TMainForm& window = run.Window();
  for (const char* item : {"ViewTable2", "ComputeRideMenu", graphs})
    if (QAction* action = window.Command(item)) action->trigger();
  if (MainWindowState.GeoFile(1).Geometry().tResults->GetNumberPoints() != kPositions)
    return "the sweep did not store every position";
  const int variables[] = {3, 5, 12, 4, 6, 13};
  for (std::size_t k = 0; k < 6; ++k) MainWindowState.DataGraphVariables[k] = variables[k];
  window.PrepareMenus();
  return {};
}

void PrintFromTheMenu(benchmark::State& state, const char* item, platform::Answer answer,
                      const char* graphs = "GraphData3menu") {
  tOffscreenMainWindow run("bench-printed-pages", AnswerForms);
  QAction* print = run.Window().Command(item);
  if (const std::string why = PrepareTheCar(run, graphs); !why.empty() || !print) {
    state.SkipWithError(why.empty() ? "the menu has no such print" : why.c_str());
    return;
  }
  for (auto _ : state) {
    run.Messages().answers = {answer, answer, answer};
    print->trigger();
  }
  // An answer a print did not take would answer the question at the exit, and a Yes there
  // would write the swept sample car over the one in the sources.
  run.Messages().answers.clear();
  if (!std::filesystem::exists(kPdf)) state.SkipWithError("nothing was printed");
  std::filesystem::remove(kPdf);
}

void GraphicWithItsDataGraphs(benchmark::State& state) {
  PrintFromTheMenu(state, "FilesPrintGraphic", platform::Answer::Yes);
}
void GraphicWithSixNarrowDataGraphs(benchmark::State& state) {
  PrintFromTheMenu(state, "FilesPrintGraphic", platform::Answer::Yes, "GraphData6menu");
}
void OneDataGraph(benchmark::State& state) { PrintFromTheMenu(state, "GraphPrint1menu", platform::Answer::Yes); }
void TableStraightToThePrinter(benchmark::State& state) {
  PrintFromTheMenu(state, "TablePrintMenu", platform::Answer::Yes);
}
void Fixture(benchmark::State& state) { PrintFromTheMenu(state, "BuildFixturePrint", platform::Answer::Yes); }

}  // namespace

BENCHMARK(GraphicWithItsDataGraphs)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphicWithSixNarrowDataGraphs)->Unit(benchmark::kMillisecond);
BENCHMARK(OneDataGraph)->Unit(benchmark::kMillisecond);
BENCHMARK(TableStraightToThePrinter)->Unit(benchmark::kMillisecond);
BENCHMARK(Fixture)->Unit(benchmark::kMillisecond);
