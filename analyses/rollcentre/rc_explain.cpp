/*
 * Looks up the explain step the analysis stands at, sets its title, text and layout from a table,
 * and scales the upper inner pivots so that an upper arm gets its desired length. Texts that
 * depend on the side or position are built from the analysis when the step is shown, so the table
 * holds just their kind. AcceptRevisedPivots has RevisedUpperPivots work out one side at a time
 * and writes to the geometry record only after the user agrees. The lengths and points must
 * already be in the analysis.
 */
#include "analyses/rollcentre/rc_explain.h"

#include <cmath>

#include "core/formatting.h"
#include "geometry/geo_point.h"
#include "platform/messages.h"

namespace {

// What a step's text is.
enum class tText { Fixed, Side, StaticForce, SolvedForce, Unchanged };

struct tStep {
  int number;
  int layout;  // -1: the layout stays
  const char* title;
  tText kind;
  const char* text;
};

// Looked up by number, so the order of the rows is free, but a number may stand only once because
// the first match ends the search. -1 is a real step here, the complete drawing.
constexpr tStep kSteps[] = {
    {-1, -1, "Complete Drawing", tText::Side, ""},
    {0, 0, "Static points", tText::Side, ""},
    {1, 1, "Dynamic points", tText::Side, ""},
    {2, 1, "Vehicle Frame of Reference", tText::Fixed, "Chassis fixed; suspension moves up and down"},
    {3, 1, "Static Instant Center lines", tText::Fixed, "Intersection of static A-arm projections"},
    {4, 1, "Static IC-to-CP lines", tText::StaticForce, ""},
    {5, 1, "Dynamic Instant Center lines", tText::Fixed, "Intersection of dynamic A-arm projections"},
    {6, 1, "Dynamic IC-to-CP lines", tText::SolvedForce, ""},
    {7, 1, "Moment Arm", tText::Fixed, "Distance from IC-CP under C.G. to the C.G."},
    {8, 1, "Desired Results", tText::Fixed, "Location of IC and UCG for a unchanging Moment arm"},
    {9, 1, "Future Use", tText::Side, ""},
    {10, 1, "Desired Instant Center", tText::Fixed, "for a constant Moment arm"},
    {11, 1, "Desired Upper Inner", tText::Fixed, "for a constant Moment arm"},
    {12, -1, "Desired Upper Inner", tText::Side, ""},
    {13, -1, "Movement Analysis", tText::Side, ""},
    {14, 2, "Angle of Instant Center", tText::Unchanged, ""},
};

// The exact comparison with kNoFourBarValue relies on that value being assigned as a mark, not
// calculated. The finite test is needed as well because a NaN would pass both != tests.
bool Usable(double length) { return std::isfinite(length) && length != 0.0 && length != kNoFourBarValue; }

}  // namespace

std::string ExplainSideText(const tRcAnalysis& a) {
  switch (a.ShowSide) {
    case 1: return "Left side";
    case 2: return "Right side";
    default: return "Right and Left";
  }
}

std::string ExplainForceText(const tRcAnalysis& a, bool solved) {
  // With both sides shown (0) the right side's height is given and marked: when solved, it is
  // Right.CurrKineUCG.Z followed by " right". With side 1 or 2 the suffix is left off.
  const tRcSide& s = a.ShowSide == 1 ? a.Left : a.Right;
  const double height = solved ? s.CurrKineUCG.Z : s.OrigKineUCG.Z;
  return "Force applied Under the C.G. at " + RealToTrimmedText10(height) + (a.ShowSide == 0 ? " right" : "");
}

bool ExplainStep(tRcAnalysis& a, int& layout) {
  const bool movement = a.Form == tRcForm::Movement;
  for (const tStep& step : kSteps) {
    if (step.number != a.ExplainNumber) continue;
    // -1 leaves the caller's layout as it was, so steps 12 and 13 show on whichever layout was
    // last set.
    if (step.layout >= 0) layout = step.layout;
    a.ExplainTitle = step.title;
    switch (step.kind) {
      case tText::Fixed: a.ExplainText = step.text; break;
      case tText::Side: a.ExplainText = ExplainSideText(a); break;
      case tText::StaticForce: a.ExplainText = ExplainForceText(a, false); break;
      case tText::SolvedForce: a.ExplainText = ExplainForceText(a, true); break;
      // At step 14 a form other than Movement keeps the earlier text under the new title; the
      // movement form replaces it below.
      case tText::Unchanged: break;
    }
    // The movement form shows the detailed rear view at step 12 and the angles at
    // which the instant centres move at step 14.
    if (movement && a.ExplainNumber == 12) a.ShowDetail = true;
    if (movement && a.ExplainNumber == 14) {
      a.ShowDetail = false;
      a.ExplainText = "Angles are" + ResultText(a.MovementAngle, 7, 3) + " and" + ResultText(a.MovementAngle2, 7, 3);
    }
    return true;
  }
  platform::ShowMessage("Exp[lainNumber = " + std::to_string(a.ExplainNumber) + " is NOT defined.");
  return false;
}

tRevisedPivots RevisedUpperPivots(const tRcAnalysis& a, bool right) {
  const tRcSide& s = a.SideOf(right);
  tRevisedPivots r;
  r.Original = s.OrigUpperLength;
  r.Desired = s.WantUpperLength;
  const char* side = right ? "RIGHT" : "LEFT";
  if (a.Form == tRcForm::Numeric && !Usable(r.Desired)) {
    // This method's desired length is the one a Solve found and the user took; the length
    // in the side's box is where that search starts, not a length Accept revises to.
    r.Refusal = std::string("The ") + side + " upper A-arm has no solved length yet: press \"Solve " +
                (right ? "Right" : "Left") + "\" first and answer Yes to the length it finds (the length in its box " +
                "is where the search starts). Its points D and F stay.";
    return r;
  }
  if (!Usable(r.Desired) || !Usable(r.Original)) {
    // A zero desired length comes of lines that did not meet: the pivots would fall on
    // the ball joint.
    r.Refusal = std::string("The ") + side + " upper A-arm has no desired length (" + RealToTrimmedText10(r.Desired) +
                ") against its length of " + RealToTrimmedText10(r.Original) + ": its points D and F stay.";
    return r;
  }
  // One ratio for both pivots keeps the D-F axis parallel to itself. With a length of 10 and a
  // desired 9 the ratio is 0.9, and a pivot 10 away from E ends 9 away from it.
  const double ratio = r.Desired / r.Original;
  const auto moved = [&](const t3Dpoint& P) {
    const t3Dpoint& E = s.OrigEupperBJ;
    return t3Dpoint{E.X + (P.X - E.X) * ratio, E.Y + (P.Y - E.Y) * ratio, E.Z + (P.Z - E.Z) * ratio, P.ID};
  };
  r.D = moved(s.OrigDupperF);
  r.F = moved(s.OrigFupperR);
  r.Valid = true;
  return r;
}

bool AcceptRevisedPivots(const tRcAnalysis& a, TSuspensionGeometryRecord& g) {
  bool accepted = false;
  // Both sides are worked out from the analysis, which stays const, so an accepted right side does
  // not alter what is offered for the left.
  for (const bool right : {true, false}) {
    const tRcSide& s = a.SideOf(right);
    const tRevisedPivots r = RevisedUpperPivots(a, right);
    if (!r.Valid) {
      platform::ShowMessage(r.Refusal, platform::MessageKind::Warning);
      continue;
    }
    const std::string side = right ? "RIGHT" : "LEFT";
    if (!platform::AskYesNo(platform::Lines(
            {"Revised Upper Inner " + side + " points D and F for stable roll center",
             "Original length" + ResultText10(r.Original), "Revised length " + ResultText10(r.Desired),
             "Original point D" + ResultVectorText10(s.OrigDupperF), "Revised point D " + ResultVectorText10(r.D),
             "Original point F" + ResultVectorText10(s.OrigFupperR), "Revised point F " + ResultVectorText10(r.F),
             "Do you ACCEPT this change?"})))
      continue;
    // The record keeps a left point with the sign of its Y as if it stood on the right.
    const auto store = [&](int n, const t3Dpoint& p) {
      // A left D at Y = -12 goes into the record as 12, in the slot LeftTwin gives for 4.
      g.Points[static_cast<std::size_t>(right ? n : LeftTwin(n))] = {p.X, right ? p.Y : -p.Y, p.Z};
    };
    store(4, r.D);
    store(6, r.F);
    g.GeometryChanged = true;
    accepted = true;
  }
  return accepted;
}
