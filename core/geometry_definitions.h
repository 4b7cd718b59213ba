#pragma once
// Short explanations of the suspension-geometry terms (camber, scrub, instant and
// roll centres, kingpin, caster, steer, swing arm, anti-dive and anti-squat, spring
// and shock travel, motion ratio, swaybar twist, halfshaft plunge, jacking, drive
// angle), each ending with where the program shows and explains it further.

#include <cstdint>
#include <string>
#include <vector>

// Replaces the memo's lines with definition `number`: 2 to 21 as the geometry control
// dialog numbers its examples, -9 net steer; any other number says it is undefined.
void ShowGeometryDefinition(std::int32_t number, std::vector<std::string>& memoLines);
