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
// Several values on each line (a length with an angle, an arm's three dimensions).
tAssemblePointPanel CompareValueRows(const std::string& name, const std::vector<double>& original,
                                     const std::vector<double>& solution);

// The rear-axle form's three panels of a view: 1 left axle, 2 left chassis, 3 left
// lengths, 4 right axle, 5 right chassis, 6 right lengths, 7 lateral link. Another view
// gives three empty panels.
std::array<tAssemblePointPanel, 3> RearPointPanels(const TSuspensionGeometryRecord& original,
                                                   const TSuspensionGeometryRecord& solution, int view);

// The jig assemble form's three panels of a show mode, for the side (2 the left, any
// other the right): 1 upright, 2 lower arm, 3 upper arm, 4 tie rod, 5 hub and contact,
// 6 the arms' dimensions, 7 spring, shock and data pot, 8 swaybar, third spring and push
// rod. A panel with no name is hidden (panel 3 of modes 5 and 6); a mode outside 1 to 8
// says so once and gives three empty panels.
std::array<tAssemblePointPanel, 3> FrontPointPanels(const TSuspensionGeometryRecord& original,
                                                    const TSuspensionGeometryRecord& solution, int side, int mode);
