#pragma once
// The moved-body (dynamic) frame of a jig part: where the jig points sit once the part
// has moved. The moved attach, direct and target points are first brought to the
// exact distances of the jig points, so that a slightly inconsistent triangle still
// gives a rigid frame. The static frame (RotateToJig) must exist first; an alignment
// whose moved points define no frame reports it and leaves the part as it was.

#include <string>

#include "jigs/jig_part.h"

// Builds the moved-body frame. Code is the caller's error code, kept for the listings;
// with Code 0 the two dynamic checks run (listing only a failure).
bool AlignJigToDynamic(tJigPart& part, const tJigTriangle& moved, int Code);
// The same without a code and without the checks.
bool AlignBaseToDynamic(tJigPart& part, const tJigTriangle& moved);

// Moved body to jig and jig to moved body. Once the moved-body matrices exist both
// ignore the offsets; before that the angles are used with the offsets. A part never
// aligned has no moved body: MountOnDynamicBody reports it and returns the not-set point.
t3Dpoint PointOnJigDynamic(const tJigPart& part, const t3Dpoint& bodyPoint);
t3Dpoint MountOnDynamicBody(const tJigPart& part, const t3Dpoint& jigPoint);
// The attach (0), direct (1) or target (2) jig point on the moved body.
t3Dpoint MountOnDynamic(const tJigPart& part, int Which);

// The largest difference between the side lengths of the part's static body triangle
// and of the given one; Text names the part, the error and the label. With Show a
// difference above 0.001 is listed.
double VerifyJigPoints(const tJigPart& part, const tJigTriangle& given, const std::string& Label, tJigShow show,
                       std::string& Text);
