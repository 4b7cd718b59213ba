/*
 * Chooses one panel sketch by its number and lets it draw the given file into a box that the open
 * files share. File 1 whitens the box before its own panel is drawn, so it has to be called first;
 * the later files add to what already stands there.
 */
#include "views/special_display.h"

#include <string>

#include "views/force_panels.h"
#include "views/springing_panels.h"
#include "views/steer_plan_panels.h"
#include "views/steering_axis_panels.h"

namespace {

void FillBox(platform::Canvas& box, platform::Color color) {
  box.brush.color = color;
  box.brush.style = platform::BrushStyle::Solid;
  box.FillRect({0, 0, box.Width(), box.Height()});
}

}  // namespace

void SpecialDisplay(const tPanelFile& file, int display, bool visible, platform::Canvas& box) {
  if (!visible) return;
  const auto& record = file.Record;
  const int a = file.Number;
  // Clearing for a later file would wipe the rows that the files before it have written.
  if (a == 1) FillBox(box, platform::colors::White);
  switch (display) {
    case 1: SketchCamber(record, a, box); break;
    case 2: SketchCaster(record, a, box); break;
    case 3: SketchKingpin(record, a, box); break;
    case 4: SketchNetSteer(record, a, box); break;
    case 5: SketchAckermann(record, a, box); break;
    case 6: SketchWheelRate(record, file.Solved, a, 1, box); break;
    case 7: SketchWheelRate(record, file.Solved, a, -1, box); break;
    case 8: SketchTireLoad(record, file.Solved, a, box); break;
    case 9: SketchSwaybarMotion(record, file.Solved, a, file.OpenFiles, box); break;
    case 10: SketchSwaybarLoads(record, a, file.OpenFiles, box); break;
    case 11: SketchForces(record, a, box); break;
    case 12: SketchVehDynLoads(a, box); break;
    case 13:
    case 14:
      // The compound springs are those of the first file only.
      if (a == 1) SketchCompoundSprings(record, file.Solved, a, display == 13 ? 0 : 1, box);
      break;
    default:
      // This runs for every file, not just file 1, so an unknown number leaves the same yellow
      // message however many files are open.
      FillBox(box, platform::Color{255, 255, 0});
      box.TextOut(2, 2, "SpecialDisplay( " + std::to_string(display) + " ) N/A");
      break;
  }
}
