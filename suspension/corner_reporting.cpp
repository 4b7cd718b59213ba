#include "suspension/corner_reporting.h"

#include <cmath>

#include "body/rigid_part.h"
#include "body/values_store.h"
#include "core/formatting.h"
#include "platform/messages.h"

namespace {

void Append(std::vector<std::string>& list, std::initializer_list<std::string> lines) {
  list.insert(list.end(), lines.begin(), lines.end());
}

}  // namespace

double ResultValue(const tVehicleSuspension& corner, tCornerSlot slot) {
  const double* entry = ResultSlotEntry(corner, slot);
  return entry != nullptr ? *entry : kNoValue;
}

std::string DegreeLabel(std::string_view text) { return std::string(text) + kDegreeMarkCharacter; }
std::string InchLabel(std::string_view text) { return std::string(text) + '"'; }

std::string ListingNumber(double value) {
  // A negated zero lists as zero.
  return FixedPointText(value == 0.0 ? 0.0 : value, 10, 5);
}

std::string ListingNumbers(std::initializer_list<double> values) {
  std::string text;
  for (double value : values) {
    if (!text.empty()) text += ' ';
    text += ListingNumber(value);
  }
  return text;
}

std::string ListingPoint(const t3Dpoint& p) { return ListingNumbers({p.X, p.Y, p.Z}); }

void ListSummary(tVehicleSuspension& corner, std::initializer_list<std::string> lines) {
  if (corner.ListOn && !corner.BasePass) Append(corner.tListResults, lines);
}

void ListDetail(tVehicleSuspension& corner, std::initializer_list<std::string> lines) {
  if (corner.ListOn) Append(corner.tListProcess, lines);
}

t3Dpoint GravityPoint(const tVehicleSuspension& corner) {
  if (corner.pChassis == nullptr) return corner.WorkPointGravity;
  return PartPoint(*corner.pChassis, corner.ChassisPointNo[4]);
}

bool ReportMissingPart(const tVehicleSuspension& corner, std::string_view routine, std::string_view what) {
  platform::ShowMessage("O_Suspen  " + std::string(routine) + "  " + corner.Name + " has no " + std::string(what) +
                            " part",
                        platform::MessageKind::Error);
  return false;
}

namespace {

// The sketch is as its last redraw left it with these many points and these lines:
// nothing but the redraw defines a sketch, and a cleared part has its order check on.
bool DrawnWith(const t3Dpart& sketch, std::size_t points, std::initializer_list<std::pair<int, int>> lines) {
  if (sketch.CheckOrder || sketch.nCheck >= 0 || sketch.RotationPoint != -1 || sketch.OrderFreeLimit != -1 ||
      sketch.Length != 0.0 || sketch.NumberPoints + 1 != static_cast<std::int32_t>(points) ||
      sketch.NumberLines + 1 != static_cast<std::int32_t>(lines.size()))
    return false;
  int n = 0;
  for (const auto& [first, second] : lines) {
    const t3Dline& line = sketch.Lines[static_cast<std::size_t>(n++)];
    if (line.Point1 != first || line.Point2 != second) return false;
  }
  return true;
}

}  // namespace

void RedrawSketch(t3Dpart* sketch, std::initializer_list<t3Dpoint> points,
                  std::initializer_list<std::pair<int, int>> lines) {
  if (sketch == nullptr) return;
  int n = 0;
  // Redrawn at every pass with the same lines: the points move in place, which leaves
  // the part as clearing and defining it again would. A point that is not a number ends
  // the moves, and the clearing below undoes those already made.
  if (DrawnWith(*sketch, points.size(), lines)) {
    for (const t3Dpoint& p : points) {
      if (!IsFinitePoint(p)) break;
      sketch->ChangeLocalPoint(n++, p.X, p.Y, p.Z);
    }
    if (n == static_cast<int>(points.size())) return;
    n = 0;
  }
  sketch->ClearPart();
  sketch->SetCheckOrder(false);
  for (const t3Dpoint& p : points)
    if (!IsFinitePoint(p)) return;
  for (const t3Dpoint& p : points) sketch->DefineLocalPoint(n++, p.X, p.Y, p.Z);
  for (const auto& [first, second] : lines) sketch->DefineLine(first, second);
}

void RedrawShownSketch(const tVehicleSuspension& corner, t3Dpart* sketch,
                       std::initializer_list<t3Dpoint> points,
                       std::initializer_list<std::pair<int, int>> lines) {
  if (corner.BasePass) return;
  RedrawSketch(sketch, points, lines);
}
