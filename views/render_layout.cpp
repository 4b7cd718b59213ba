/*
 * Computes the rectangles of the 3-D window from its size and menu choices, without drawing or
 * keeping any state. ComputeRenderLayout sizes one view box first and derives the control panel
 * and box positions from it, while the other functions answer which view a box renders and whether
 * a redraw paints it.
 */
#include "views/render_layout.h"

namespace {

platform::CanvasRect At(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

}  // namespace

std::int32_t ViewCodeOf(tRenderBox box) {
  switch (box) {
    case tRenderBox::PlanXY: return 1;
    case tRenderBox::Side: return 2;
    case tRenderBox::Rear: return 3;
    case tRenderBox::PlanYX: return 4;
  }
  return 3;
}

// The layout is not considered here. With choice 0 both plan boxes answer yes, although layouts 1
// and 2 give one of them no rectangle.
bool RedrawShows(tRenderBox box, std::int32_t viewChoice) {
  switch (box) {
    case tRenderBox::PlanYX: return viewChoice == 0;
    case tRenderBox::PlanXY: return viewChoice == 0 || viewChoice == 3;
    case tRenderBox::Side: return viewChoice == 0 || viewChoice == 2;
    case tRenderBox::Rear: return viewChoice == 0 || viewChoice == 1 || viewChoice == 6;
  }
  return false;
}

bool RedrawShowsEditBox(std::int32_t viewChoice, bool useScrollPanel) {
  return useScrollPanel && (viewChoice == 0 || viewChoice == 5 || viewChoice == 6);
}

tRenderLayout ComputeRenderLayout(const tRenderLayoutInput& in) {
  tRenderLayout out;
  const int W = in.Width, H = in.Height;
  out.AcceptButton = At(W - 88, 8, 75, 25);
  out.CancelButton = At(W - 88, 38, 75, 25);
  out.HelpButton = At(W - 176, 8, 75, 25);
  out.RedrawButton = At(W - 176, 38, 75, 25);
  out.CountPanel = At(8, 32, 280, 33);
  out.MousePad = At(out.CountPanel.right + 16, 0, 195, 65);

  // Integer halves round toward zero, as the boxes were always measured.
  int w = W - 31, h = H - 160;
  // A window of 1000 by 700 gives boxes of 953 / 2 = 476 by 540 / 2 = 270. The second column then
  // starts at 476 + 24 = 500, 16 pixels after the first one ends.
  if (in.ViewChoice == 0) {
    w = (W - 47) / 2;
    h = (H - 160) / 2;
  } else if (in.ViewChoice == 6) {
    w = (W - 47) / 2;
  }
  out.BoxWidth = w;
  out.BoxHeight = h;

  if (in.UseScrollPanel) {
    out.ElevationBar = At(0, 176, 17, h - 184);
    out.RotationBar = At(136, h - 25, w - 176, 17);
    out.SpinBar = At(w - 25, 176, 17, h - 184);
    out.EditBox = At(144, 176, w - 176, h - 208);
    if (in.Layout == 1 || in.Layout == 5 || in.Layout == 6) {
      out.ControlPanel = At(8, 72, w, h);
    } else if (in.Layout == 2) {
      out.ControlPanel = At(w + 24, 72, w, h);
    } else {
      // Returning here leaves all view boxes empty and ControlPanelShown false, but the buttons
      // and the box size are already set.
      out.Problem = "DavOraviv3aForm  ResizeForm  Unknown Layout=" + std::to_string(in.Layout);
      return out;
    }
    out.ControlPanelShown = true;
  } else {
    // Layout is not checked without the scroll panel, so the menu items that hide the panel can
    // use layout 0.
    out.ControlPanel = At(8, 8, w, h);
  }

  const auto place = [&](tRenderBox box, int left, int top) {
    out.Boxes[static_cast<std::size_t>(box)] = At(left, top, w, h);
  };
  switch (in.ViewChoice) {
    case 0:
      // Layout 1 puts the control panel exactly where PlanXY would go, and layout 2 where PlanYX
      // would, so the covered box is left out. Layout 0 shows all four.
      if (in.Layout != 1) place(tRenderBox::PlanXY, 8, 72);
      if (in.Layout != 2) place(tRenderBox::PlanYX, w + 24, 72);
      place(tRenderBox::Side, w + 24, h + 88);
      place(tRenderBox::Rear, 8, h + 88);
      break;
    case 1: place(tRenderBox::Rear, 8, 72); break;
    case 2: place(tRenderBox::Side, 8, 72); break;
    case 3: place(tRenderBox::PlanXY, 8, 72); break;
    // Edit only has no view box, but it needs its own case so that it is not reported as unknown.
    case 5: break;
    case 6: place(tRenderBox::Rear, w + 24, 72); break;
    default:
      out.Problem = "DavOraviv3aForm  ResizeForm  unknown ViewChoice=" + std::to_string(in.ViewChoice);
      break;
  }
  return out;
}
