/*
 * Works out the form's layout as plain numbers for the window to apply. The plot boxes are indexed
 * as part plus three for the second row, an order that both the layout and the double-click
 * handling rely on. The view to go back to lives in kept, which the caller must hold between
 * calls.
 */
#include "jigs/assembly/jig_assemble_layout.h"

#include <algorithm>

int tJigAssembleLayout::VisibleBoxCount() const {
  return static_cast<int>(std::count_if(Boxes.begin(), Boxes.end(), [](const tBoxPlace& b) { return b.Visible; }));
}

tJigAssembleLayout LayoutJigAssembleForm(int W, int H, int panelHeight, const tJigAssembleViews& v, bool strut) {
  tJigAssembleLayout l;
  l.ButtonPanelLeft = W - 88;
  l.PointPanelsLeft = W - 432;
  l.AssemblePanelWidth = W - 455;
  // The constraint box first shows at W = 851, where c reaches 100. The sliders need W = 1079: c
  // is then capped at 220, and 220 + 404 just fits the panel's 624.
  const int c = std::min(l.AssemblePanelWidth - 296, 220);
  l.ConstraintBoxShown = c >= 100;
  if (l.ConstraintBoxShown) l.ConstraintBox = {288, 8, c, panelHeight - 12, true};
  // The sliders need 404 beside the constraint box.
  l.SliderPanelShown = c + 404 <= l.AssemblePanelWidth;
  if (l.SliderPanelShown) {
    l.SliderPanelLeft = c + 304;
    l.SliderPanelWidth = l.AssemblePanelWidth - c - 312;
  }

  constexpr int kTop = 272;
  auto& b = l.Boxes;
  const bool bothRows = v.Coords && v.Picture;
  if (v.Upright && v.Lower && (v.Upper || strut)) {
    if (!v.Coords && !v.Picture) {
      l.Problem = "Both ViewAbstract and ViewPicture are false";
      return l;
    }
    const int columns = strut ? 2 : 3;
    const int w = (W - 61) / columns;
    const int lefts[3] = {8, w + 23, strut ? w + 38 : 2 * w + 38};
    // Two rows share the height with a gap of 15: H = 950 gives r = 300 and tops at 272 and 587.
    const int r = bothRows ? (H - 350) / 2 : H - 350;
    for (int part = 0; part < 3; ++part) {
      if (part == 1 && strut) continue;
      if (v.Picture) b[part] = {lefts[part], kTop, w, r, true};
      if (v.Coords) b[part + 3] = {lefts[part], v.Picture ? r + 287 : kTop, w, r, true};
    }
    return l;
  }
  // One part: the first chosen of upright, lower, upper.
  const int part = v.Upright ? 0 : v.Lower ? 2 : 1;
  if (!v.Coords && !v.Picture) {
    l.BoxesChanged = false;
    return l;
  }
  const int h = H - 350;
  if (bothRows) {
    const int w = (W - 43) / 2;
    b[part] = {8, kTop, w, h, true};
    b[part + 3] = {w + 23, kTop, w, h, true};
  } else {
    b[v.Picture ? part : part + 3] = {8, kTop, W - 43, h, true};
  }
  return l;
}

tJigAssembleViews EnlargeOrRestore(const tJigAssembleViews& now, tAssemblePlot clicked, int visibleBoxes,
                                   tJigAssembleViews& kept) {
  if (visibleBoxes < 2) return kept;
  kept = now;
  // kLowerTwo is 5, so it gives part 2 and the jig plot row alone.
  const int part = clicked % 3;
  tJigAssembleViews one{part == 0, part == 1, part == 2, clicked >= kUprightTwo, clicked < kUprightTwo};
  return one;
}
