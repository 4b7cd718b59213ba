#pragma once
// The explain steps of the roll-centre dialogs and the revised upper A-arm pivots they
// end with. A step sets the title and text the vehicle drawing writes and the panel
// layout the dialog shows; Accept moves each side's upper inner pivots D and F along
// their lines to the ball joint until the arm has its desired length.

#include <string>

#include "analyses/rollcentre/rc_analysis.h"
#include "geometry/geometry_record.h"

// An explain step of the geometry method or the movement form: title, text and the
// layout it asks for (unchanged where the step keeps it); the movement form's detailed
// view on at step 12, off at 14. False, said once, for a step the dialog does not know;
// nothing then changes.
bool ExplainStep(tRcAnalysis& analysis, int& layout);

// "Right and Left", "Left side" or "Right side" by the side shown.
std::string ExplainSideText(const tRcAnalysis& analysis);
// "Force applied Under the C.G. at " and the height of the roll centre under the centre
// of gravity, design or solved, of the side shown (the right one's, " right", for both).
std::string ExplainForceText(const tRcAnalysis& analysis, bool solved);

// One side's upper inner pivots moved along E-D and E-F by the desired over the design
// length. Not valid (with the reason) when either length is zero or not a number; in the
// numeric method, whose desired length only an accepted Solve gives, the reason names
// the Solve that must come first.
struct tRevisedPivots {
  bool Valid = false;
  std::string Refusal;
  double Original = 0.0, Desired = 0.0;
  t3Dpoint D, F;
};
tRevisedPivots RevisedUpperPivots(const tRcAnalysis& analysis, bool right);

// Offers the revised pivots of the right, then the left side; writes the accepted ones
// into the record (points 4 and 6, or 104 and 106 in the record's left convention) and
// marks it changed. True when either side was accepted. A side that cannot be revised
// is not asked about: one message says why and its points stay.
bool AcceptRevisedPivots(const tRcAnalysis& analysis, TSuspensionGeometryRecord& record);
