#pragma once
// The vicinity check: the mean, spread and extremes of the main suspension points over
// the geometry files of one folder, each file's point section read straight from disk
// (the open files take no part). Entry n (1 to 9) gathers right point n, entry n (11 to
// 19) left point n - 10 + 100; entry 10 stays empty. A file that cannot be read, or
// that has no point section, adds nothing and says nothing. The folder chosen stays in
// ToolsState between openings of the tool.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/tools/tools_state.h"

inline constexpr int kVicinityEntries = 19;
// The paths kept with each extreme, and the cut of the listing's lines.
inline constexpr std::size_t kVicinityPathLength = 200;
inline constexpr std::size_t kVicinityExtremeLine = 40;
inline constexpr std::size_t kVicinityFileLine = 221;

struct tVicinityEntry {
  int Number = 0;
  int Count = 0;
  std::array<double, 3> Sum{}, SumSquares{}, Min{}, Max{};
  std::array<std::string, 3> MinFile, MaxFile;
};

class tVicinityStatistics {
public:
  tVicinityStatistics() { Reset(); }
  // Every entry empty and numbered by its index.
  void Reset();
  // The entry that gathers point n (1 to 9, 101 to 109), or nullptr for any other point.
  const tVicinityEntry* EntryOfPoint(int n) const;
  const tVicinityEntry& Entry(int number) const { return entries_.at(static_cast<std::size_t>(number - 1)); }
  // One sample of point n from the file at `path`; other points are passed over.
  void AddSample(int n, double x, double y, double z, const std::string& path);
  // Reads the point section of one geometry file: the records after the line that holds
  // "VEMO_POINT1", each a point number and X, Y and Z, up to the record with a negative
  // number. A line that does not read as such a record ends the section.
  void ReadFile(const std::string& path);
  // The listing of every entry with at least two samples.
  std::vector<std::string> Listing() const;

private:
  std::array<tVicinityEntry, kVicinityEntries> entries_;
};

// The geometry files of a folder (".gem" in any letter case), by name. A folder that
// cannot be read gives none.
std::vector<std::string> SelectVicinityFiles(const std::string& folder);

// Process Points: the statistics of the files, `progress` told after each file how many
// are done. The listing; empty when there are no files, which the tool says with
// "FilesListBox has no entries.".
std::vector<std::string> ProcessVicinityFiles(const std::vector<std::string>& files,
                                              const std::function<void(int done)>& progress = {});

// The folder the tool starts in: the one chosen last, otherwise the folder of the current
// geometry file, otherwise the Open/Save As folder, otherwise the program's folder.
std::string VicinityStartFolder();

// The highlight list's entries, in order.
const std::vector<std::string>& VicinityHighlightItems();
// What choosing a highlight entry says: the number before its first blank, or that the
// text holds none; nothing (empty) for a text without a blank or starting with one.
std::string VicinityHighlightText(const std::string& item);
