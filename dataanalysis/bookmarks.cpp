/*
 * Holds the program's one bookmark store and changes it; adding finds a point's place by binary
 * search, which works only while the marks stay in ascending order.
 */
#include "dataanalysis/bookmarks.h"

#include <algorithm>

#include "platform/program_state.h"

tBookmarkStore Bookmarks;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { Bookmarks.Reset(); });
}  // namespace

void AddBookmark(std::int32_t point, tRealDataArray& featureFile) {
  std::vector<tBookmark>& marks = Bookmarks.Marks;
  const auto at = std::ranges::lower_bound(marks, point, {}, &tBookmark::Point);
  if ((at != marks.end() && at->Point == point) || Bookmarks.BookmarkCount() >= MaxBookmarks) return;
  // A point the file does not hold has no value to keep.
  const bool stored = point >= 0 && point >= featureFile.GetFirstPoint() && point <= featureFile.GetNumberPoints();
  double value = 0.0;
  if (Bookmarks.BookmarkVariable >= 0)
    value = stored ? featureFile.GetVectorValue(point, Bookmarks.BookmarkVariable) : tRealDataArray::MissingValue;
  // Inserting before the first mark that is not below the new point keeps the order: 20 added to
  // 10 and 30 goes in before 30. Erasing marks cannot disturb it.
  marks.insert(at, tBookmark{point, value, {}});
}

void DeleteBookmark(std::int32_t point) {
  std::erase_if(Bookmarks.Marks, [&](const tBookmark& mark) { return mark.Point == point; });
}

void ClearBookmarks() {
  Bookmarks.Marks.clear();
  Bookmarks.BookmarkVariable = -1;
  Bookmarks.BookmarkLaneTop = -1;
}
