#pragma once
// The bookmarks of the analysis window: up to 20 points of the feature file, kept in
// ascending order without repeats, each with a value and a label, drawn over the plot as
// crosses with their labels in three lanes along the bottom of the plot box. A full
// store ignores further bookmarks; a point without a bookmark deletes nothing. The
// local-extremes search refills the store and keeps its listing here.

#include <cstdint>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "platform/canvas.h"

inline constexpr std::int32_t MaxBookmarks = 20;
inline constexpr std::size_t BookmarkLabelLength = 20;

struct tBookmark {
  std::int32_t Point = 0;
  double Value = 0.0;
  std::string Label;  // empty for a bookmark added by hand
  friend bool operator==(const tBookmark&, const tBookmark&) = default;
};

struct tBookmarkStore {
  std::vector<tBookmark> Marks;  // ascending points, at most MaxBookmarks
  bool ShowBookmarks = false;
  std::int32_t BookmarkVariable = -1;      // the variable whose value AddBookmark keeps; -1 none
  std::int32_t BookmarkLaneTop = -1;       // the top pixel row of the label lanes last drawn
  std::vector<std::string> ListAreaLines;  // the listing of the last local-extremes search

  std::int32_t BookmarkCount() const { return static_cast<std::int32_t>(Marks.size()); }
  void Reset() { *this = tBookmarkStore{}; }
};

extern tBookmarkStore Bookmarks;

// Adds a bookmark at a point of the feature file, keeping BookmarkVariable's value there.
void AddBookmark(std::int32_t point, tRealDataArray& featureFile);
void DeleteBookmark(std::int32_t point);
// No bookmarks, no bookmark variable, no lanes drawn.
void ClearBookmarks();

// What PaintBookmarks draws: the bookmarks from StartPoint to FinishPoint on the curve of
// PlotVariable in the feature file, in plot box Box. Labels are the bookmarks' own while
// ShowBookmarks is set, else ValueVariable's value; with UseCompare (CompareVariable's
// value in the compare file) or a PlotVariable other than ValueVariable, a label has a
// second value under the first.
struct tBookmarkPainting {
  std::int32_t StartPoint = 0, FinishPoint = 0;
  std::int32_t ValueVariable = 0, PlotVariable = 0, CompareVariable = 0;
  bool UseCompare = false;
  std::int32_t Box = 1;
  std::int32_t BrushColor = 0, PenColor = 15;  // colour numbers
};

// Draws nothing when the box is not in use or there are no bookmarks. A bookmark whose
// point is not on the plot gets neither cross nor label. Whatever goes wrong while
// painting goes to the trace.
void PaintBookmarks(const tBookmarkPainting& painting, tRealDataArray& featureFile, tRealDataArray& compareFile,
                    platform::Canvas& canvas);
