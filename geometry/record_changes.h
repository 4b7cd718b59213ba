#pragma once
// What one edit changed in what a geometry file holds, field by field (a coordinate, a
// value, an option, a spring, a note line ...), with each field's value before and
// after the edit. An edit taken back this way gives back exactly its own fields and
// only those that still hold what it left: another edit made since, of other fields or
// of the same one, survives.

#include <string>
#include <variant>
#include <vector>

#include "geometry/geometry_record.h"

class tRecordChanges {
public:
  // The fields in which `after` differs from `before` (exactly: a value that moved by
  // the least bit is a change).
  static tRecordChanges Between(const TSuspensionGeometryRecord& before, const TSuspensionGeometryRecord& after);

  bool Empty() const { return changes_.empty(); }
  std::size_t Count() const { return changes_.size(); }
  // A later edit's changes joined to these: a field keeps its value from before the
  // earlier edit and takes its value after the later one; a field the later edit gave
  // back is no change at all.
  void Merge(const tRecordChanges& later);
  // Puts back the value from before the edit into every field that still holds the
  // value the edit left; answers how many fields were put back.
  int TakeBack(TSuspensionGeometryRecord& record) const;

private:
  using tValue = std::variant<double, int, bool, std::string, tSpringForces, OneBasedTable<double, 4, 6>,
                              OneBasedTable<double, 8, 6>>;
  struct tChange {
    int Field = 0;  // the field's place in the walk of the file's fields
    tValue Before, After;
  };
  std::vector<tChange> changes_;  // in the walk's order
};
