#pragma once
// The hand-over of results to the data-analysis window: the results of every shown
// front file that holds at least one solved position, in file order, with the start
// mode that says what the last run swept; from the Reports menu every open file's
// results with the open track map when the user wants it; the map's own channels; the
// table of values as an array. After a run of many positions a file's results are the
// run's positions, as the data graphs show them: the keyboard position computed again
// after the run, and any computed since, stay out of the window. The window itself
// belongs to a layer above the main window and installs itself here; until it does, no
// run offers it.

#include <functional>
#include <memory>
#include <vector>

struct tZepRealDataArray;
class tMainWindowMap;

struct tResultsHandOver {
  std::vector<std::shared_ptr<tZepRealDataArray>> Arrays;
  int StartMode = -2;  // 0 ride, 1 roll, 2 steer iteration; -2 anything else
  bool KeepStartMode = false;  // the window keeps the start mode it had last
  const tMainWindowMap* Map = nullptr;  // a track map to attach, or none
};

// Shows the handed-over results modally; the option word comes back changed or not.
using tDataAnalysisWindow = std::function<void(const tResultsHandOver& results, int& optionWord)>;
// Installs the window and returns the one it replaces.
tDataAnalysisWindow InstallDataAnalysisWindow(tDataAnalysisWindow window);
bool DataAnalysisWindowInstalled();

// Shows the given arrays in the installed window (said and skipped when there is none),
// the program's option word taken and given back: the analyses that fill arrays of their
// own hand them over here.
void ShowInZep(const tResultsHandOver& handOver);

// The end of a run of many positions: the results each shown front file holds now are
// the run's. They stay the run's while the file's results begin with them; once they
// were cleared and filled anew, or the file was closed, they are handed over whole.
void NoteRunResults();

// The start mode for a compute mode.
int ZepStartMode(int computeMode);
// What would be handed over now; the refusals (no file, no results) are said here, and
// then the result is empty.
bool CollectResultsForZep(tResultsHandOver& results);
// Hands the results to the installed window (said and skipped when there is none).
void ShowResultsInZep();
// After an iteration from the menu: offers the window when one is installed.
void OfferResultsToZep();
// Reports > "&ZEP Analysis": every open file's results, which need two points in file 1;
// with a map open, "Do you want to attach the map?" (Yes: the results are taken at 0.1 s
// a point and the map goes along).
void ReportZepAnalysis();
// Data/Maps > "&ZEP analysis of Map data": the open map's channels and the map.
void ZepAnalyseMap();
// The table of values as an array of its used columns, from two entries on.
void ZepPlotTable();
