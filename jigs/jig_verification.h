#pragma once
// Checks of a car's jig assembly that change nothing: whether the stored assembly
// solution of each side still matches the car's points, and whether the side's A-arm and
// upright jigs, rebuilt from the points on a copy, agree with their old shapes where the
// assembly constrains them.

#include <string>

struct TSuspensionGeometryRecord;

// Says for each side whether its assembly solution matches (one text a side).
void VerifyAssembleSolution(const TSuspensionGeometryRecord& record);
// "All CONSTRAINED parts are verified" or "The parts are NOT verified"; the jig checks say
// what they compared. Side 2 the left side, any other the right.
std::string VerifyJigAssembly(const TSuspensionGeometryRecord& record, int side);
