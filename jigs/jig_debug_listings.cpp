/*
 * Shows the jigs of one part group of the car, each group as a single run of listings inside one
 * InOneBox call. For every jig the record's flag decides between its listing and a line naming the
 * flag, so a missing jig doesn't stop those after it. The kingpin facts work differently: they
 * show nothing and are added to the caller's lines.
 */
#include "jigs/jig_debug_listings.h"

#include <string>

#include "geometry/geometry_record.h"
#include "jigs/jig_displays.h"
#include "jigs/jig_part_jigs.h"
#include "platform/messages.h"

namespace {

// A template because the jigs have different record types and the ShowJigListing overload is
// picked by type. The flag must belong to the same jig as the record passed with it, since nothing
// here compares the two.
template <class tJig>
void ListOrSay(bool have, const tJig& jig, const std::string& missing) {
  if (have)
    ShowJigListing(jig);
  else
    platform::ShowMessage(missing);
}

}  // namespace

void DisplayDoubleAA(const TSuspensionGeometryRecord& g, int side) {
  // Sides 0 and 1 both give the right corner.
  const bool left = side == 2;
  const std::string head = "GeoEditJigUnit  DisplayDoubleAA\r\n";
  platform::InOneBox([&] {
    // Flag, jig and message each choose their side separately, so a change to one has to be made
    // in all three.
    ListOrSay(left ? g.Have_LeftFix : g.Have_RightFix, left ? g.LeftFix : g.RightFix,
              head + (left ? "Have_LeftFix is FALSE" : "Have_RightFix is FALSE"));
    ListOrSay(left ? g.Have_LeftLower : g.Have_RightLower, left ? g.LeftLowerJig : g.RightLowerJig,
              head + (left ? "Have_LeftLower is FALSE" : "Have_RightLower is FALSE"));
    ListOrSay(left ? g.Have_LeftUpper : g.Have_RightUpper, left ? g.LeftUpperJig : g.RightUpperJig,
              head + (left ? "Have_LeftUpper is FALSE" : "Have_RightUpper is FALSE"));
  });
}

void DisplayPushPullBellCrank(const TSuspensionGeometryRecord& g, int side) {
  const bool left = side == 2;
  platform::InOneBox([&] {
    ListOrSay(left ? g.Have_LeftPushPull : g.Have_RightPushPull, left ? g.LeftPushPullJig : g.RightPushPullJig,
              std::string("GeoEditJigUnit  DisplayPushPull\r\n") +
                  (left ? "Have_LeftPushPull is FALSE" : "Have_RightPushPull is FALSE"));
    ListOrSay(left ? g.Have_LeftBellCrank : g.Have_RightBellCrank, left ? g.LeftBellCrankJig : g.RightBellCrankJig,
              std::string("GeoEditJigUnit  DisplayBellCrank\r\n") +
                  (left ? "Have_LeftBellCrank is FALSE" : "Have_RightBellCrank is FALSE"));
  });
}

void DisplayDragLink(const TSuspensionGeometryRecord& g) {
  const std::string head = "GeoEditJigUnit  DisplayDragLink\r\n";
  platform::InOneBox([&] {
    ListOrSay(g.Have_RightDragLink, g.RightDragLinkJig, head + "Have_RightDragLink is FALSE");
    ListOrSay(g.Have_LeftDragLink, g.LeftDragLinkJig, head + "Have_LeftDragLink is FALSE");
    ListOrSay(g.Have_DragLinkCross, g.DragLinkCrossJig, head + "Have_DragLinkCross is FALSE");
  });
}

void DisplayRearaxle(const TSuspensionGeometryRecord& g) {
  platform::InOneBox([&] {
    // The axle's own jig comes first, then its right and left side jigs.
    ListOrSay(g.Have_RearAxleJig, g.RearAxleJig, "Display Rearaxle:  Have_RearaxleJig is false");
    ListOrSay(g.Have_RearRightJig, g.RearRightJig, "Display Rearaxle:  Have_RearRightJig is false");
    ListOrSay(g.Have_RearLeftJig, g.RearLeftJig, "Display Rearaxle:  Have_RearLeftJig is false");
  });
}

// Narrows the side to 1 or 2 before passing it on, so a side of 0 reaches ListJigKingpin as 1.
void ListUprightFacts(const TSuspensionGeometryRecord& g, int side, std::vector<std::string>& lines) {
  // Both sides at once read the right side's jig.
  ListJigKingpin(g, side == 2 ? 2 : 1, lines);
}
