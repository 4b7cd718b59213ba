#pragma once
// Checks and listings of a jig part: round trips through its transforms that must
// return the input, and listings of its fields for the analysis and jig dialogs. Each
// check compares coordinates within 0.001, shows a listing when asked to or when a
// pair differs, and returns true when all agree; none changes the part.

#include <string>

#include "jigs/jig_part.h"

// MountOnBody of PointOnJig returns the point.
bool VerifyRotation(const tJigPart& part, const t3Dpoint& bodyPoint, const std::string& name);
// The eight corners of the cube (+-1, +-1, +-1) mounted on the moved body and taken
// back to the jig return unchanged; shows a summary of all eight cases.
bool VerifyQuadrants(const tJigPart& part);

// The static matrices map the defining points, the target's perpendicular and the
// cross point between body and jig.
bool VerifyJigToBodyTransform(const tJigPart& part, tJigShow show);
bool VerifyBodyToJigTransform(const tJigPart& part, tJigShow show);
// The same for the moved-body matrices and the moved points.
bool VerifyJigToBodyDynTransf(const tJigPart& part, tJigShow show);
bool VerifyBodyToJigDynTransf(const tJigPart& part, tJigShow show);

// Axes, body points and static angles (two message boxes).
void ShowAnalysis(const tJigPart& part);
// Static and moved points and angles in one message box.
void DisplayDynamic(const tJigPart& part, const std::string& text);
// Switches the part's dynamic listings on for good and lists a test point carried
// through both frames.
void ShowDynamic(tJigPart& part);
// Jig points and both pairs of matrices (three message boxes).
void DisplayMatrix(const tJigPart& part);
