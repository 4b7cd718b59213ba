#pragma once
// The roll-centre demonstration model filled from a solved geometry record, and the
// demonstration file (.rcd) that hands the same inputs to the family's roll-centre
// program. The file is written whole under a temporary name and put in place only when
// every line was written: a failure leaves an existing file as it was and is said once.

#include <string>

#include "analyses/rollcentre/rc_demo.h"
#include "geometry/geometry_record.h"

// What the definition fetched from the solved model besides the record's points.
struct tRcDemoInputs {
  double RightSpring1 = kRcNoValue, RightSpring2 = kRcNoValue, LeftSpring1 = kRcNoValue, LeftSpring2 = kRcNoValue;
};

// Defines the chassis and both sides from the record's solved position (a solid axle by
// the solver's side-view centres), the springs, and the kinematic roll centre.
tRcDemoInputs DefineDemoModel(tRollCenter& model, const TSuspensionGeometryRecord& g, double loadFactor);

// The name the file is saved under: a ".GEM" ending gives way to ".rcd", a name without an
// extension (".hidden", or "CAR." with its empty one) gets ".rcd".
std::string RcdFileName(const std::string& chosen);
// A real as the file holds it: three decimals right-aligned in 10 characters, cut to 10.
std::string RcdReal(double value);
// Writes the file; false (the file untouched) when the name is refused, the user
// declines or a step fails.
bool WriteRcdFile(const std::string& name, const TSuspensionGeometryRecord& g, const tRcDemoInputs& fetched);
