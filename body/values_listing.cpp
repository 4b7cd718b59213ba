// Listings of the values store: every record with its values, place and decoration,
// and the records whose label places collide (for the value-placement dialog).

#include <algorithm>
#include <vector>

#include "body/value_glyphs.h"
#include "body/values_store.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/text_routines.h"
#include "geometry/display_options.h"
#include "platform/messages.h"

namespace {

std::string I4(std::int32_t n) { return IntegerText(n, 4); }

// A label as a listing shows it: its marks kept as one character each in the store
// (the degree mark, the arrows) written as the characters they are.
std::string Listed(std::string_view label) { return CanvasText(label); }

// A label place as a whole column or row. Real places lie within a few hundred; the
// bound keeps the location code of a wild place from overflowing.
int PlaceIndex(double value) { return RoundPixel(std::clamp(value, -1.0e6, 1.0e6)); }

// "            1.500    -2.000     3 Camber": the values of record j in a conflict. A value
// the solver did not compute (the mark) reads N/A; the places are the labels' own.
std::string ConflictValueLine(const t3Dvalue& record, std::int32_t j) {
  return std::string(12, ' ') + ResultText10(record.Value1) + ResultText10(record.Value2) + "  " + I4(j) + " " +
         Listed(record.Label);
}

}  // namespace

std::string t3Dvalues::ValueLine(std::int32_t k) const {
  const t3Dvalue& r = Values[k];
  return IntegerText(k, 3) + "  " + ResultText10(r.Value1) + (r.n < 2 ? std::string(10, ' ') : ResultText10(r.Value2)) +
         IntegerText(r.n, 3) + RealToText10(r.LocateX) + RealToText10(r.LocateY) + RealToText10(r.LocateZ) +
         IntegerText(r.Extra, 3) + IntegerText(r.Arrows, 2) + "  " + Listed(r.Label);
}

void t3Dvalues::ListValues(std::vector<std::string>& list, bool withShortList,
                           std::vector<std::string>& shortList) const {
  if (withShortList) shortList.clear();
  list.clear();
  list.push_back("O_3body  ListValues  Name_of_Values is \"" + Name + "\"");
  list.push_back("NumberValues is " + std::to_string(NumberValues) + "  MaximumValues is " +
                 std::to_string(MaximumValues));
  list.push_back("  #    Value #1  Value #2  n  Locate X  Locate Y  Locate Z       Label");
  for (std::int32_t k = 0; k <= NumberValues; ++k) {
    list.push_back(ValueLine(k));
    if (withShortList) shortList.push_back(IntegerText(k, 3) + "  " + Listed(Values[k].Label));
  }
}

void t3Dvalues::ListOneValue(std::int32_t k, std::vector<std::string>& list) const {
  if (k < 0 || k > NumberValues) {
    platform::ShowMessage("O_3body  ListOneValue( " + std::to_string(k) + " ) is invalid.",
                          platform::MessageKind::Error);
    return;
  }
  list.push_back(ValueLine(k));
}

void t3Dvalues::ListValueConflicts(std::int32_t column, std::int32_t row, std::string_view proposedName,
                                   std::vector<std::string>& memo, bool showAll) {
  memo.clear();
  memo.push_back("Value Conflicts:");
  // Classify every record once: its options may move it, and an unknown label is
  // reported each time it is classified.
  const std::int32_t count = NumberValues + 1;
  std::vector<bool> shown(count);
  std::vector<int> columns(count), rows(count);
  for (std::int32_t j = 0; j < count; ++j) {
    t3Dvalue& r = Values[j];
    shown[j] = ProcessValueByName(r.Label, r.LocateY, r.LocateZ);
    columns[j] = PlaceIndex(r.LocateY);
    rows[j] = PlaceIndex(r.LocateZ);
  }
  const auto code = [&](std::int32_t j) { return EncodeValueLocation(columns[j], rows[j]); };

  bool anyConflict = false;
  for (std::int32_t j = 0; j < count; ++j) {
    const t3Dvalue& r = Values[j];
    if (showAll)
      memo.push_back(std::string(" ") + (shown[j] ? "SHOW" : "no  ") + " " + I4(j) + " " + Listed(PadToWidth(r.Label, 10)) +
                     " at " + I4(columns[j]) + " by" + I4(rows[j]) + ResultText10(r.Value1) +
                     ResultText10(r.Value2));
    if (!shown[j]) continue;
    bool conflict = false;
    if (column == columns[j] && row == rows[j]) {
      conflict = true;
      memo.push_back("Conflict at " + I4(column) + " by" + I4(row) + " between proposed " + std::string(proposedName) +
                     " and " + I4(j) + " " + Listed(r.Label));
      memo.push_back(ConflictValueLine(r, j));
      if (r.Label.starts_with(proposedName)) memo.push_back("                 This may be the same Value");
    }
    for (std::int32_t m = j + 1; m < count; ++m) {
      if (!shown[m] || code(m) != code(j)) continue;
      conflict = true;
      memo.push_back("Conflict at " + I4(columns[m]) + " by" + I4(rows[m]) + " between " + I4(m) + " " +
                     Values[m].Label + " and " + I4(j) + " " + Listed(r.Label));
      memo.push_back(ConflictValueLine(r, j));
      memo.push_back(ConflictValueLine(Values[m], m));
    }
    if (conflict && !showAll) memo.emplace_back();
    anyConflict = anyConflict || conflict;
  }
  if (!anyConflict) memo.push_back("No conflicts found");
}
