/*
 * Starts a shell part afresh and, once the part has been placed, reads its points back for the
 * panels. A builder calls RemakeShellPart first and adds its own points after the reference
 * points; ReadShellPoints later copies the placed points into a plain vector, or reports why the
 * shape cannot be drawn.
 */
#include "views/decorative_solids.h"

#include <string>

#include "platform/messages.h"
#include "views/solid_problems.h"

void RemakeShellPart(std::unique_ptr<t3Dpart>& part, std::string_view name, std::int32_t maxLine,
                     std::int32_t maxPoint) {
  if (part) part->Done();
  part = std::make_unique<t3Dpart>();
  part->Init(name, maxLine, maxPoint);
  // The three points are not in line, so together they fix both position and orientation. They
  // take numbers 0 to 2, which leaves 3 as the first number for the shell's own points.
  part->DefineLocalPoint(0, 0.0, 0.0, 0.0);
  part->DefineLocalPoint(1, 10.0, 0.0, 0.0);
  part->DefineLocalPoint(2, 0.0, 0.0, 5.0);
}

bool ReadShellPoints(const t3Dpart* part, std::int32_t lastPoint, std::string_view routine, std::string_view shape,
                     std::vector<t3Dpoint>& points) {
  if (part == nullptr) return false;
  const auto refuse = [&](const std::string& why) {
    SayShapeProblem("O_3surface  " + std::string(routine) + "  " + part->GetPartName() + " " + why +
                    platform::kLineBreak + "The " + std::string(shape) + " is left out.");
    return false;
  };
  if (part->GetNumberPoints() < lastPoint)
    return refuse("has points to " + std::to_string(part->GetNumberPoints()) + ", needs " + std::to_string(lastPoint));
  points.resize(static_cast<std::size_t>(lastPoint) + 1);
  for (std::int32_t n = 0; n <= lastPoint; ++n) {
    t3Dpoint& p = points[static_cast<std::size_t>(n)];
    part->GetPointLocation3(n, p);
    // A refusal here leaves the vector resized and only partly filled, so its contents count only
    // when the result is true.
    if (!IsFinitePoint(p)) return refuse("point " + std::to_string(n) + " is not a number");
  }
  return true;
}
