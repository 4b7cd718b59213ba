/*
 * Offers to calculate both upright jigs, side 1 and then side 2, when the right one is absent.
 */
#include "mainwindow/parts_menu/compare_uprights.h"

#include "geometry/geometry_record.h"
#include "jigs/jig_part_jigs.h"
#include "platform/messages.h"

bool PrepareUprightComparison(TSuspensionGeometryRecord& g) {
  if (!g.Have_RightFix &&
      platform::AskYesNo(platform::Lines({"The RIGHT and LEFT Fixture points have not been calculated.",
                                          "Do you want to calculate the Fixture points?"}))) {
    CalculateJigUpright(g, 1, {});
    CalculateJigUpright(g, 2, {});
  }
  // Tested again, since the user may have declined or the calculation may not have set it.
  if (g.Have_RightFix) return true;
  platform::ShowMessage("The RIGHT Upright/Fixture has NOT been calculated.");
  return false;
}
