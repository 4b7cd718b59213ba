#pragma once
// Where the jig assemble form puts its panels and its six plot boxes for a size and the
// parts and rows the user chose to see: three columns of drawings over jig plots, or one
// part at full width, one row or both. The rules are the form's; the window applies them.

#include <array>
#include <string>

// The parts and rows shown.
struct tJigAssembleViews {
  bool Upright = true, Upper = true, Lower = true;
  bool Coords = true;   // the second row, the jig plots
  bool Picture = true;  // the first row, the drawings
  friend bool operator==(const tJigAssembleViews&, const tJigAssembleViews&) = default;
};

struct tBoxPlace {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
};

// The plot boxes in form order: the upright, upper and lower drawings, then their jig plots.
enum tAssemblePlot { kUprightOne, kUpperOne, kLowerOne, kUprightTwo, kUpperTwo, kLowerTwo, kAssemblePlots };

struct tJigAssembleLayout {
  int ButtonPanelLeft = 0;
  int PointPanelsLeft = 0;
  std::array<int, 3> PointPanelTops{8, 96, 188};
  int AssemblePanelWidth = 0;
  bool ConstraintBoxShown = false;
  tBoxPlace ConstraintBox;  // in the assemble panel
  bool SliderPanelShown = false;
  int SliderPanelLeft = 0, SliderPanelWidth = 0;
  std::array<tBoxPlace, kAssemblePlots> Boxes{};
  bool BoxesChanged = true;  // false when no row is chosen for a single part: the boxes stay
  std::string Problem;       // said when the three parts have no row to show
  int VisibleBoxCount() const;
};

// W and H the form's width and height, the assemble panel's height; a strut corner has
// no upper arm boxes.
tJigAssembleLayout LayoutJigAssembleForm(int W, int H, int assemblePanelHeight, const tJigAssembleViews& views,
                                         bool strut);

// The view after a double-click on a box: that box's part and row alone, or, when at most
// one box was showing, the view kept before it was enlarged.
tJigAssembleViews EnlargeOrRestore(const tJigAssembleViews& now, tAssemblePlot clicked, int visibleBoxes,
                                   tJigAssembleViews& kept);
