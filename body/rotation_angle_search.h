#pragma once
// The choice of the turn about a pivot axis when the measured turn was folded: the
// measured turn is right only modulo 180 degrees and the folded one modulo 90, so
// each is tried on the part's point 2, and when neither reaches the target a nested
// interval search over the whole circle (at most 184 trial placements) finds the turn
// of closest approach. Both read the working values of the AttachRotatePart call in
// progress and place nothing.

#include <cstdint>

struct tARPstate;

// The turn (radians) that brings point 2 nearest to its goal (Goal2: the target B, or
// with a rod the place within its reach nearest to B); a best error above 0.001
// is reported and the best turn returned all the same.
double GammaBruteForce(const tARPstate& state);
// True when Gamma is to replace GammaAdj: Code 1 the raw turn, 2 the searched turn;
// otherwise Code -1 (and the failure is reported when no turn reaches the target).
bool SelectGammaSolution(const tARPstate& state, double& Gamma, std::int32_t& Code);
