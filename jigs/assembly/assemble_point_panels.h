#pragma once
// The point panels of the assembly forms: a point, a length or an angle of the record
// the form was given ("Original") beside the same of its assembled copy ("Solution"),
// and what moved ("Difference NONE" when nothing moved by 0.001 or more).

#include <array>
#include <string>
#include <vector>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;

struct tAssemblePointPanel {
  std::string Name;
  std::vector<std::string> Lines;  // original, solution, difference
};

tAssemblePointPanel ComparePoints(const std::string& name, const t3Dpoint& original, const t3Dpoint& solution);
tAssemblePointPanel CompareValues(const std::string& name, double original, double solution);

// The rear-axle form's three panels of a view: 1 left axle, 2 left chassis, 3 left
// lengths, 4 right axle, 5 right chassis, 6 right lengths, 7 lateral link. Another view
// gives three empty panels.
std::array<tAssemblePointPanel, 3> RearPointPanels(const TSuspensionGeometryRecord& original,
                                                   const TSuspensionGeometryRecord& solution, int view);
