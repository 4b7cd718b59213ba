#pragma once
// Everything a geometry file holds, as one walk over the record's members: the
// description, the suspension type, each coordinate of each point, the old-format flag,
// the option and value lines, the springs, the fixture and sketch tables and the note
// lines. Copying a record for undo and finding what one edit changed walk the same
// fields, so that neither can miss one the other sees. The walk's order never changes:
// a field's place in it names the field.

#include <cstddef>

#include "geometry/geometry_option_fields.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_value_fields.h"

// Calls visit(field of records[0], field of records[1], ...) for every field the file
// holds, the records given as references (const or not) to TSuspensionGeometryRecord.
template <class Visit, class... Records>
void ForEachFileField(Visit&& visit, Records&... records) {
  visit(records.Description...);
  visit(records.Suspension_Type...);
  for (std::size_t n = 0; n < kPointCount; ++n) {
    // Each coordinate alone: two edits of one point along different axes stay apart.
    visit(records.Points[n].X...);
    visit(records.Points[n].Y...);
    visit(records.Points[n].Z...);
  }
  visit(records.OldFormatFile...);
  for (const tOptionField& field : OptionFields()) {
    if (field.Flag) visit((records.*field.Flag)...);
    if (field.Code) visit((records.*field.Code)...);
  }
  for (const tValueField& field : ValueFields())
    if (field.Member) visit((records.*field.Member)...);
  for (const tSpringSection& section : SpringSections()) {
    visit((records.*section.Spring)...);
    if (section.Second) visit((records.*section.Second)...);
  }
  visit(records.Fixture_Values_Present...);
  visit(records.FIX_Extra...);
  visit(records.SKP...);
  for (int k = 1; k <= 10; ++k) visit(records.Data_Description[k]...);
}
