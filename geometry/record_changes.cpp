/*
 * Records the differences between two geometry records as a list of field positions with old and
 * new values, joins such lists and undoes them. A field is known only by its place in the walk of
 * ForEachFileField, so comparing and undoing must visit the same fields in the same order. The
 * list is kept in ascending field order, which lets joining and undoing each work in a single
 * pass.
 */
#include "geometry/record_changes.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "geometry/geometry_file_fields.h"

namespace {

// Exactly the same: an undo must tell a value from one a bit away (the file may write
// both alike, a later edit may not).
bool Same(double a, double b) {
  // Comparing bits tells 0.0 from -0.0, which == would call equal. Two NaNs count as the same
  // whatever their bits, so a field that stays NaN is not reported as a change.
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}
bool Same(int a, int b) { return a == b; }
bool Same(bool a, bool b) { return a == b; }
bool Same(const std::string& a, const std::string& b) { return a == b; }

template <class T, std::size_t Rows, std::size_t Columns>
bool Same(const OneBasedTable<T, Rows, Columns>& a, const OneBasedTable<T, Rows, Columns>& b) {
  // The tables are indexed from 1, so both loops include their upper bound.
  for (int r = 1; r <= static_cast<int>(Rows); ++r)
    for (int c = 1; c <= static_cast<int>(Columns); ++c)
      if (!Same(a[r][c], b[r][c])) return false;
  return true;
}

bool Same(const tSpringPortion& a, const tSpringPortion& b) {
  return Same(a.ZeroDisplace, b.ZeroDisplace) && Same(a.TargetDisplace, b.TargetDisplace) && Same(a.Rate, b.Rate) &&
         a.PortionName == b.PortionName;
}

// The law a spring section of the file carries, not its graph or drawing.
bool Same(const tSpringForces& a, const tSpringForces& b) {
  // The bump portion counts are compared before the loops because the second loop indexes both
  // lists by the size of the first.
  if (a.Name != b.Name || a.SpringFileName != b.SpringFileName || a.UseCompound != b.UseCompound ||
      a.UseBumpRubbers != b.UseBumpRubbers || a.LastPortion != b.LastPortion ||
      a.LastBumpPortion != b.LastBumpPortion || !Same(a.SimpleRate, b.SimpleRate) ||
      !Same(a.AdjustOffset, b.AdjustOffset) || a.BumpPortions.size() != b.BumpPortions.size())
    return false;
  for (std::size_t k = 0; k < a.Portions.size(); ++k)
    if (!Same(a.Portions[k], b.Portions[k])) return false;
  for (std::size_t k = 0; k < a.BumpPortions.size(); ++k)
    if (!Same(a.BumpPortions[k], b.BumpPortions[k])) return false;
  return true;
}

template <class Variant>
bool SameValue(const Variant& a, const Variant& b) {
  // The index test must come first: std::get throws when the variant holds another type.
  return a.index() == b.index() && std::visit(
                                       [&b](const auto& value) {
                                         return Same(value, std::get<std::decay_t<decltype(value)>>(b));
                                       },
                                       a);
}

}  // namespace

tRecordChanges tRecordChanges::Between(const TSuspensionGeometryRecord& before,
                                       const TSuspensionGeometryRecord& after) {
  tRecordChanges changes;
  int field = 0;
  ForEachFileField(
      [&](const auto& was, const auto& now) {
        if (!Same(was, now)) changes.changes_.push_back({field, tValue(was), tValue(now)});
        // Counts equal fields too, since the number is the place in the walk and not in the list.
        // If only fields 3 and 7 differ, the list holds 3 and 7.
        ++field;
      },
      before, after);
  return changes;
}

// A merge of two sorted lists. Fields {2, 5} joined with {5, 9} give 2 and 9 unchanged and a
// single 5; if that field went from 10 to 12 and then back to 10, it drops out.
void tRecordChanges::Merge(const tRecordChanges& later) {
  std::vector<tChange> merged;
  merged.reserve(changes_.size() + later.changes_.size());
  auto mine = changes_.begin();
  auto theirs = later.changes_.begin();
  while (mine != changes_.end() || theirs != later.changes_.end()) {
    // Each end test stands before the dereference it guards, as either list may run out first or
    // be empty.
    if (theirs == later.changes_.end() || (mine != changes_.end() && mine->Field < theirs->Field)) {
      merged.push_back(*mine++);
    } else if (mine == changes_.end() || theirs->Field < mine->Field) {
      merged.push_back(*theirs++);
    } else {
      // Both edits changed the field: from before the first to after the second.
      if (!SameValue(mine->Before, theirs->After)) merged.push_back({mine->Field, mine->Before, theirs->After});
      ++mine;
      ++theirs;
    }
  }
  // Replaced only after the loop, because the iterators read from the old list until then.
  changes_ = std::move(merged);
}

int tRecordChanges::TakeBack(TSuspensionGeometryRecord& record) const {
  int field = 0, putBack = 0;
  auto next = changes_.begin();
  ForEachFileField(
      [&](auto& value) {
        if (next != changes_.end() && next->Field == field) {
          using T = std::decay_t<decltype(value)>;
          // A field edited again since then no longer holds the After value and keeps its newer
          // one.
          if (Same(value, std::get<T>(next->After))) {
            value = std::get<T>(next->Before);
            ++putBack;
          }
          // Moves on even when nothing was put back; otherwise the walk would pass this entry's
          // field and no later entry would ever match.
          ++next;
        }
        ++field;
      },
      record);
  return putBack;
}
