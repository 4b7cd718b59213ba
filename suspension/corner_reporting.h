#pragma once
// How a corner routine delivers what it finds besides its outputs to the caller: the
// result vector through the corner's map, display values in the shared values store,
// the two listings, and the base values of the rate pass. The helpers carry the rules
// every routine shares: no result and no display value in a base pass, the left
// corner's value places mirrored in Y, listing numbers 10 wide with 5 decimals, and
// nothing that is not a number in the result vector or the values store (it is
// written as -99, the marker of a value that could not be computed).

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "body/rigid_part.h"
#include "body/values_store.h"
#include "core/point3d.h"
#include "geometry/corner_records.h"
#include "suspension/corner_results.h"

// The helpers every corner routine calls several times a pass are inline: a call each
// cost more than what they do.

// The value itself, or -99 when it is not a finite number.
inline double Marked(double value) { return std::isfinite(value) ? value : kNoValue; }
// numerator / denominator, where the denominator is a length (or a difference of
// coordinates); -99 when it is within 0.001 of 0, where the quotient has no meaning.
inline double MarkedRatio(double numerator, double denominator) {
  if (!(std::fabs(denominator) > 0.001)) return kNoValue;
  return Marked(numerator / denominator);
}

// ---- result vector ----
// The slot's entry in the result vector; none when there is no result vector or the
// slot is not mapped.
inline double* ResultSlotEntry(const tVehicleSuspension& corner, tCornerSlot slot) {
  std::vector<double>* results = corner.pResults.get();
  const std::int32_t index = ResultIndex(corner, slot);
  if (results == nullptr || index < 0 || static_cast<std::size_t>(index) >= results->size()) return nullptr;
  return &(*results)[static_cast<std::size_t>(index)];
}
// Writes the slot in every pass (tire loads and bar twist), when it has an entry.
inline void StoreResultEveryPass(tVehicleSuspension& corner, tCornerSlot slot, double value) {
  if (double* entry = ResultSlotEntry(corner, slot)) *entry = Marked(value);
}
// Writes the slot unless this is a base pass, there is no result vector or the slot
// is not mapped.
inline void StoreResult(tVehicleSuspension& corner, tCornerSlot slot, double value) {
  if (!corner.BasePass) StoreResultEveryPass(corner, slot, value);
}
// The slot's present value; -99 when it is not mapped or there is no result vector.
double ResultValue(const tVehicleSuspension& corner, tCornerSlot slot);

// ---- values store ----
// A value's place as the right corner has it; the left corner negates Y.
struct tValuePlace {
  double X = 0.0, Y = 0.0, Z = 0.0;
};
// A value of the whole car (roll centre, Ackermann, axle loads): its place is taken as
// given, on either corner. Stored unless this is a base pass or the corner has no
// values store.
inline void StoreCarDisplayValue(tVehicleSuspension& corner, std::string_view label, int count, tValuePlace place,
                                 double value1, double value2, int kind) {
  if (corner.BasePass || corner.pValues == nullptr) return;
  corner.pValues->StoreValue(label, count, place.X, place.Y, place.Z, Marked(value1), Marked(value2), 0, kind);
}
// The place on the corner's side: the left corner's Y is negative.
inline tValuePlace SidePlace(const tVehicleSuspension& corner, tValuePlace place) {
  place.Y = corner.Side < 0.0 ? -std::fabs(place.Y) : std::fabs(place.Y);
  return place;
}
// Stores a display value of the corner unless this is a base pass or the corner has no
// values store.
inline void StoreDisplayValue(tVehicleSuspension& corner, std::string_view label, int count, tValuePlace place,
                              double value1, double value2, int kind) {
  StoreCarDisplayValue(corner, label, count, SidePlace(corner, place), value1, value2, kind);
}
inline void StoreDisplayValue3(tVehicleSuspension& corner, std::string_view label, int count, tValuePlace place,
                               double value1, double value2, double value3, int kind) {
  if (corner.BasePass || corner.pValues == nullptr) return;
  place = SidePlace(corner, place);
  corner.pValues->StoreValue3(label, count, place.X, place.Y, place.Z, Marked(value1), Marked(value2),
                              Marked(value3), 0, kind);
}
// Labels of angles end in the degree mark, labels of toe lengths in a double quote.
std::string DegreeLabel(std::string_view text);
std::string InchLabel(std::string_view text);
// How many values a display shows: 2 in a rate pass (the rate is the second), else 1.
inline int DisplayCount(const tVehicleSuspension& corner) { return corner.RatePass ? 2 : 1; }

// ---- listings ----
std::string ListingNumber(double value);  // 10 wide, 5 decimals
std::string ListingNumbers(std::initializer_list<double> values);  // separated by single blanks
std::string ListingPoint(const t3Dpoint& p);
// The summary listing takes lines when listings are on and this is not a base pass;
// the detail listing whenever listings are on.
void ListSummary(tVehicleSuspension& corner, std::initializer_list<std::string> lines);
void ListDetail(tVehicleSuspension& corner, std::initializer_list<std::string> lines);

// ---- rates ----
// (value - base) / step in a rate pass; 0 outside one, and 0 for a step of 0, where no
// rate can be formed.
inline double RateAgainst(const tVehicleSuspension& corner, double value, double base) {
  if (!corner.RatePass || corner.DerivativeStep == 0.0) return 0.0;
  // A rate needs both of its values: one not computed (or not a number) gives none.
  if (value == kNoValue || base == kNoValue || !std::isfinite(value - base)) return kNoValue;
  return (value - base) / corner.DerivativeStep;
}

// ---- parts ----
// The placed point n of a part (inline: the corner routines read a dozen per pass).
inline t3Dpoint PartPoint(const t3Dpart& part, int n) {
  t3Dpoint point;
  part.GetPointLocation3(n, point);
  return point;
}
// The corner's centre of gravity: its chassis point as placed now (without a chassis
// part, where the corner last read it).
t3Dpoint GravityPoint(const tVehicleSuspension& corner);
// Reports "O_Suspen  <routine>  <corner name> has no <what> part"; false.
bool ReportMissingPart(const tVehicleSuspension& corner, std::string_view routine, std::string_view what);
// True when the part is there; otherwise reports "O_Suspen  <routine>  <corner name> has
// no <what> part" and the routine returns with nothing changed. Inline: the routines of
// every pass check their parts, and the report stays out of line.
inline bool HavePart(const tVehicleSuspension& corner, const t3Dpart* part, std::string_view routine,
                     std::string_view what) {
  return part != nullptr || ReportMissingPart(corner, routine, what);
}
// The same for texts of the program's own, measured only for a report.
inline bool HavePart(const tVehicleSuspension& corner, const t3Dpart* part, const char* routine, const char* what) {
  return part != nullptr || ReportMissingPart(corner, routine, what);
}
// Redefines a sketch part from scratch: its points 0, 1, ... and its lines. A sketch
// with a point that is not a number is left empty. No sketch part: nothing is done.
void RedrawSketch(t3Dpart* sketch, std::initializer_list<t3Dpoint> points,
                  std::initializer_list<std::pair<int, int>> lines);
// The same for a sketch that is only looked at, never read back within a pass: a base
// pass leaves it alone, as the rate pass after it redraws the sketch anyway.
void RedrawShownSketch(const tVehicleSuspension& corner, t3Dpart* sketch,
                       std::initializer_list<t3Dpoint> points,
                       std::initializer_list<std::pair<int, int>> lines);
