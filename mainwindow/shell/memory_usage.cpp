/*
 * Builds a plain-text report of what the program holds by reading the program-wide state and
 * returning one string per line. MemoryUsageLines writes the part that belongs to no single file,
 * then has AddFileLines append a block for each open front file to the same vector. The order of
 * the push_back calls is the order of the listing, and empty strings are its blank lines.
 */
#include "mainwindow/shell/memory_usage.h"

#include "body/quick3d_data.h"
#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "suspension/corner_model.h"
#include "suspension/solver_state.h"

namespace {

// Takes long long so that int counters and size_t sizes print through one function.
std::string N(long long value) { return std::to_string(value); }

// The label brings its own padding and trailing space, which keeps the counts in a column in a
// fixed-width font.
std::string Items(const char* label, std::size_t count) { return std::string(label) + N(count) + " items."; }

// Appends to lines and never clears it, so the blocks of several files follow one another. The
// index i is just printed; the data comes from file.
void AddFileLines(int i, const tGeometryUnit& file, std::vector<std::string>& lines) {
  const TSuspensionGeometryRecord& g = file.Geometry();
  lines.push_back("");
  lines.push_back("File " + N(i) + " is " + file.GetFileName());
  lines.push_back("Description " + file.GetDescription());
  lines.push_back("");
  lines.push_back(Items("tListPoints   has ", g.tListPoints.size()));
  lines.push_back(Items("tListSolved   has ", g.tListSolved.size()));
  lines.push_back(Items("tListProblem  has ", g.tListProblem.size()));
  lines.push_back(Items("tListResults  has ", g.tListResults.size()));
  lines.push_back(Items("tListProcess  has ", g.tListProcess.size()));
  lines.push_back(Items("tListForcces  has ", g.tListForcces.size()));
  lines.push_back(Items("tListExternal has ", g.tListExternal.size()));
  lines.push_back("");
  // A file may have no results store. It then prints -1 items and 0 max items, and the test keeps
  // the calls from going through a null pointer.
  const long long last = g.tResults ? g.tResults->GetNumberPoints() : -1;
  const long long capacity = g.tResults ? g.tResults->GetPointCapacity() : 0;
  lines.push_back("tResults/ZEP  has " + N(last) + " items.");
  lines.push_back("tResults/ZEP  has " + N(capacity) + " max items.");
  lines.push_back("");
  // A rear axle is solved as one unit, so its single solver replaces the right and left pair. The
  // drag link solver is listed just for a front file that has one. The two corners further down
  // are listed in both cases.
  if (g.RearAxle_Type) {
    lines.push_back("tSolverRearAxle tListResults has " + g.tSolverRearaxle.ListingCountText());
  } else {
    lines.push_back("tSolverRight tListResults has " + g.tSolverRight.ListingCountText());
    lines.push_back("tSolverLeft  tListResults has " + g.tSolverLeft.ListingCountText());
    if (HasDragLinkSolver(g)) lines.push_back("tSolverDrag  tListResults has " + g.tSolverDraglink.ListingCountText());
  }
  if (g.HaveSolverExternal)
    lines.push_back("tSolverExternal tListResults has " + g.tSolverExternal.ListingCountText());
  lines.push_back("tSuspenRight has " + ListingCounts(g.tSuspenRight));
  lines.push_back("tSuspenLeft  has " + ListingCounts(g.tSuspenLeft));
}

}  // namespace

// The vector starts with the title, a blank line and the first heading, so the result is never
// empty, even with no path and no files.
std::vector<std::string> MemoryUsageLines() {
  auto& st = MainWindowState;
  std::vector<std::string> lines{"Tarvix3 Size Check:", "", "O_GeoTyp variables NOT within a suspension record:"};
  // Track maps are not opened by this program yet, so no map name is kept.
  lines.push_back("There is NO map loaded.");
  // The path's name, count and notes are read only while a path is open; otherwise one line says
  // there is none.
  if (st.PathOpen) {
    lines.push_back("Path filename is " + st.Path.GetPathFileName() + " with " + N(st.Path.GetNumberPath()) +
                    " items.");
    lines.push_back("     NotesPath has " + N(static_cast<long long>(st.Path.Notes.size())) + " lines.");
  } else {
    lines.push_back("There is NO path loaded.");
  }
  if (GeometryTrace.GeometryTraceOn) lines.push_back("Count_GeometryTrace is " + N(GeometryTrace.GeometryTraceCount));
  lines.push_back("");
  // The three counters are running totals from two global states. The last two are read as a pair:
  // 12 prepared against 10 disposed means two models not yet released.
  lines.push_back("Count Computations is " + N(st.ComputeCount));
  lines.push_back("Count Prepare Geom is " + N(SolverState.Preparations));
  lines.push_back("Count Dispose Geom is " + N(SolverState.Disposals));
  lines.push_back("sizeof( tDoubleType ) is " + N(sizeof(double)) + " should be 8=Double");
  lines.push_back("sizeof( tRealType )   is " + N(sizeof(double)) + " should be 8=Double");
  lines.push_back("");
  lines.push_back("There are " + N(st.nGeoFiles) + " suspension files loaded.");
  // Files are numbered from 1 up to and including nGeoFiles, so with no file open the loop adds
  // nothing.
  for (int i = 1; i <= st.nGeoFiles; ++i) AddFileLines(i, st.GeoFile(i), lines);
  return lines;
}
