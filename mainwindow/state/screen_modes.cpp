#include "mainwindow/state/screen_modes.h"

#include <algorithm>

#include <string>

#include "geometry/geometry_record.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

const std::vector<const char*> kEditorSidePanels{"DesignPanel", "AssembleDoubleAAPanel", "JigAcceptPanel",
                                                 "AssembleRearaxlePanel"};
const std::vector<const char*> kMainPaintBoxes{"PaintBox1",  "PaintBox2",  "PlanViewPaintBox", "SideViewPaintBox",
                                               "MapPaintBox", "SubPaintBox", "DampPaintBox",     "SimulatePaintBox"};

namespace {

using Names = std::vector<const char*>;

// The data column: the room between its panels, the height of the view control panel's
// texts, buttons and scale bar above its picture, and the least picture and data graph
// the column keeps when it is short of room.
constexpr int kColumnGap = 8;
constexpr int kViewControlTexts = 248;
constexpr int kLeastPicture = 48;
constexpr int kLeastGraph = 24;
// The rotation panels take this much of the width and the height of the picture they frame,
// and frame none that would keep less than kLeastPicture of either.
constexpr int kRotationFrameWidth = 59, kRotationFrameHeight = 75;
// The compute screen's graphics keep at least this height beside a table of values.
constexpr int kLeastGraphics = 96;
// The compute screen is laid out narrow up to this window width, in two rows (and beyond
// it where its rows need more room than one line gives them).
constexpr int kNarrowComputeWindow = 1014;

const Names kStartControls{"StartMemo",         "DoNotWelcomeButton", "LoadDemoButton",
                           "LoadPackageButton", "LoadVantelButton",   "ReadMeButton"};
const Names kListControls{"NotesRedrawButton", "NumericDisPanel", "FixComputeButton", "PrintListBoxButton",
                          "PrintMemoButton"};
const Names kRotationPanels{"View3dRollPanel", "View3dTurnPanel", "View3dSpinPanel", "View3dScalePanel"};
const Names kSideDisplays{"MapPanel",   "DataPanel",       "MouseControlPanel", "ViewControlPanel",
                          "SpotEditPanel", "ProgressBar1", "View3dRollPanel",   "View3dTurnPanel",
                          "View3dSpinPanel", "View3dScalePanel"};
const Names kFileView{"DescripLabel", "DescripEdit", "PointsLabel", "tsPointsGrid", "NotesLabel", "NotesMemo"};
// The lower links of a rear axle, which a truck-arm axle does not have.
const Names kRearLowerLinkControls{"AssembleLowerRightRadioGroup", "AssembleLowerRightEdit", "AssembleLowerRightLabel",
                                   "AssembleLowerLeftRadioGroup",  "AssembleLowerLeftEdit",  "AssembleLowerLeftLabel",
                                   "AssembleRightIndexEdit",       "AssembleRightIndexLabel", "AssembleLeftIndexEdit",
                                   "AssembleLeftIndexLabel"};
const Names kEditExtras{"SimulatePaintBox", "MapPaintBox", "SubPaintBox", "DampPaintBox",
                        "MapPanel",         "SpotEditPanel", "ProgressBar1"};

// The data-graph boxes: variable box and paint box of graphs 1 to 6.
const char* const kDataVariableBoxes[] = {"DataYvarComboBox",  "DataYvar2ComboBox", "DataYvar3ComboBox",
                                          "DataYvar4ComboBox", "DataYvar5ComboBox", "DataYvar6ComboBox"};
const char* const kDataPaintBoxes[] = {"DataPaintBox",  "Data2PaintBox", "Data3PaintBox",
                                       "Data4PaintBox", "Data5PaintBox", "Data6PaintBox"};

void HideAll(tFormControls& c, const Names& names) {
  for (const char* name : names) c.Hide(name);
}

// Places a control with its left at x - (its width) div 2.
void CentreOn(tFormControls& c, const char* name, int x, int top) {
  tBounds& b = c.Bounds(name);
  b.Left = x - b.Width / 2;
  b.Top = top;
}

// The current front file when one can be edited (a missing file is reported), else null.
const TSuspensionGeometryRecord* EditableFile() {
  auto& st = MainWindowState;
  if (!VerifyEditFileOpen() || !st.GeoFile(st.nGeoFeature).InUse()) return nullptr;
  return &st.GeoFile(st.nGeoFeature).Geometry();
}

void LayoutStartButtons(tFormControls& c, int W, int H, bool welcome) {
  const int top = welcome ? H - 114 : 3 * H / 4;
  CentreOn(c, "LoadDemoButton", W / 4, top);
  CentreOn(c, "LoadPackageButton", 3 * W / 4, top);
  CentreOn(c, "LoadVantelButton", 2 * W / 4, c.Bounds("LoadPackageButton").Top);
  if (welcome) {
    c.Bounds("ReadMeButton").Left = c.Bounds("LoadDemoButton").Left;
    c.Bounds("ReadMeButton").Top = H - 154;
  } else {
    const tBounds& package = c.Bounds("LoadPackageButton");
    CentreOn(c, "ReadMeButton", 2 * W / 4, package.Top + 2 * package.Height);
  }
  for (const char* name : {"LoadDemoButton", "LoadPackageButton", "LoadVantelButton", "ReadMeButton"}) c.Show(name);
}

void LayoutMode0(tFormControls& c, tMainWindowHooks& hooks) {
  HideAll(c, kStartControls);
  HideAll(c, kListControls);
  c.Hide("PackageMemo");
  hooks.ResetEditRows();
  HideAll(c, {"DesignPanel", "EditMemo", "GraphEditPanel", "DesignDescripLabel", "DesignDescripEdit", "EditPanel",
              "KeyboardPanel", "RearDataPanel", "View3dPanel", "FixturePanel", "VehDynPanel"});
  HideAll(c, kSideDisplays);
  HideAll(c, {"ListBox1", "LogoPaintBox", "TablePanel", "TableMemo"});
  ParkPaintBoxes(c, true);
}

void LayoutStartModes(tFormControls& c, int mode, int W, int H, tMainWindowHooks& hooks) {
  HideAll(c, kListControls);
  HideAll(c, {"EditFixturePanel", "EditFixLBJPanel", "PackageMemo", "EditPanel", "GraphEditPanel", "KeyboardPanel",
              "RearDataPanel", "View3dPanel", "FixturePanel", "VehDynPanel"});
  HideAll(c, kSideDisplays);
  HideAll(c, {"ListBox1", "TablePanel", "TableMemo"});
  if (mode == 1) {
    c.Hide("LogoPaintBox");
  } else {
    c.Hide("StartMemo");
    c.Hide("DoNotWelcomeButton");
  }
  LayoutStartButtons(c, W, H, mode == 1);
  if (mode == 1) {
    c.Place("StartMemo", {8, 24, W - 24, H - 204});
    c.Show("StartMemo");
    tBounds& button = c.Bounds("DoNotWelcomeButton");
    button.Left = (W - button.Width) / 2;
    button.Top = H - 154;
    c.Show("DoNotWelcomeButton");
  } else {
    c.Place("LogoPaintBox", {(W - 480) / 2, 48, 640, 280});
    c.Show("LogoPaintBox");
    hooks.DrawLogoPanel();
  }
  ParkPaintBoxes(c, true);
}

// The keyboard row of the compute screen: narrow and wide bounds.
struct tRowPlace {
  const char* name;
  tBounds narrow, wide;
};
const tRowPlace kKeyboardRow[] = {
    {"PathComboBox", {12, 25, 129, 21}, {520, 0, 129, 21}},
    {"NextButton", {148, 25, 41, 25}, {656, 0, 41, 25}},
    {"DudiRCButton", {196, 25, 75, 25}, {704, 0, 75, 25}},
    {"KeyboardProblemLabel", {284, 29, 109, 13}, {944, 4, 109, 13}},
    {"AnimateButton", {512, 0, 65, 25}, {784, 0, 65, 25}},
    {"NeedSolvePanel", {584, 0, 81, 25}, {856, 0, 81, 25}},
};
const tRowPlace kCentreRow[] = {
    {"XcenterLabel", {40, 29, 7, 13}, {564, 4, 7, 13}},
    {"XcenterEdit", {56, 26, 57, 21}, {580, 1, 57, 21}},
    {"XcenterUpDown", {112, 26, 20, 24}, {636, 1, 20, 24}},
    {"YcenterLabel", {176, 29, 7, 13}, {668, 4, 7, 13}},
    {"YcenterEdit", {192, 26, 57, 21}, {684, 1, 57, 21}},
    {"YcenterUpDown", {248, 26, 20, 24}, {740, 1, 20, 24}},
    {"ZcenterLabel", {296, 29, 7, 13}, {772, 4, 7, 13}},
    {"ZcenterEdit", {312, 26, 57, 21}, {788, 1, 57, 21}},
    {"ZcenterUpDown", {368, 26, 16, 24}, {844, 1, 16, 24}},
    {"GeoControlDialogButton", {416, 25, 113, 25}, {876, 0, 113, 25}},
};

template <std::size_t N>
void PlaceRow(tFormControls& c, const tRowPlace (&row)[N], bool narrow) {
  for (const tRowPlace& place : row) c.Place(place.name, narrow ? place.narrow : place.wide);
}

// The keyboard row in a panel `width` wide, with the path box as wide as its names need
// (its least width) and what follows it in its line moved on by what it grew. In two
// lines, Animate and the Compute panel end the first line where it holds them, else the
// second.
void PlaceKeyboardRow(tFormControls& c, bool narrow, int width) {
  PlaceRow(c, kKeyboardRow, narrow);
  const tBounds path = c.Bounds("PathComboBox");
  if (const int grow = c["PathComboBox"].LeastWidth - path.Width; grow > 0) {
    for (const tRowPlace& place : kKeyboardRow) {
      tBounds& b = c.Bounds(place.name);
      const bool sameLine = b.Top < path.Top + path.Height && path.Top < b.Top + b.Height;
      if (sameLine && b.Left >= path.Left + path.Width) b.Left += grow;
    }
    c.Bounds("PathComboBox").Width += grow;
  }
  tBounds &animate = c.Bounds("AnimateButton"), &solve = c.Bounds("NeedSolvePanel");
  const int margin = 4, gap = solve.Left - animate.Right();
  if (!narrow || solve.Right() + margin <= width) return;
  solve.Left = width - margin - solve.Width;
  animate.Left = solve.Left - gap - animate.Width;
  solve.Top = animate.Top = path.Top;
}

// Whether a panel of the compute screen's rows stands in one line: in a window wider than
// the narrow layouts' where `room` holds the line's least width.
bool InOneLine(tFormControls& c, const char* panel, int W, int room) {
  return W > kNarrowComputeWindow && room >= c[panel].LeastWidth;
}

void LayoutComputeRows(tFormControls& c, int W, int H, bool narrow, tMainWindowHooks& hooks);

// The keyboard's row and the 3-D panel's row (which ends before the map's buttons) stand in
// one line each where the window holds them, else in two lines each.
void LayoutCompute(tFormControls& c, int W, int H, tMainWindowHooks& hooks) {
  const bool oneLine = InOneLine(c, "KeyboardPanel", W, W - 24);
  LayoutComputeRows(c, W, H, !oneLine, hooks);
  if (oneLine && c.Visible("View3dPanel") && !InOneLine(c, "View3dPanel", W, c.Bounds("View3dPanel").Width))
    LayoutComputeRows(c, W, H, true, hooks);
}

void LayoutComputeRows(tFormControls& c, int W, int H, bool narrow, tMainWindowHooks& hooks) {
  const auto& st = MainWindowState;
  const auto& d = st.Display;
  ParkPaintBoxes(c, false);
  HideAll(c, kStartControls);
  HideAll(c, kListControls);
  HideAll(c, {"EditFixturePanel", "EditFixLBJPanel", "PackageMemo", "EditPanel", "FixturePanel", "GraphEditPanel",
              "ListBox1", "LogoPaintBox", "TablePanel", "TableMemo"});
  const int w = W - 24;
  PlaceKeyboardRow(c, narrow, w);
  c.Place("KeyboardPanel", narrow ? tBounds{8, 12, w, 50} : tBounds{8, 12, w, 25});
  if (st.RearActive) {
    c.Place("RearDataPanel", narrow ? tBounds{8, 64, 313, 25} : tBounds{8, 40, 313, 25});
    c.Show("RearDataPanel");
    c.Place("VehDynPanel", {328, c.Bounds("RearDataPanel").Top, 345, 25});
    c.Show("VehDynPanel");
  } else {
    c.Hide("RearDataPanel");
    c.Hide("VehDynPanel");
  }
  c.Show("KeyboardPanel");
  // Graphics top, what the layout keeps below the graphics' foot, and the distance of the
  // progress bar from the bottom. The bar stands under the 3-D panel's rows.
  int g = narrow ? 69 : 44, below = 0, p = 0;
  if (narrow && st.Show3dPanel) {
    below = st.ShowProgressBar ? 216 : 192;
    p = 107;
  } else if (narrow || !st.Show3dPanel) {
    below = st.ShowProgressBar ? (narrow ? 166 : 141) : (narrow ? 142 : 115);
    p = 87;
  } else {
    below = st.ShowProgressBar ? 166 : 142;
    p = 96;
  }
  if (st.RearActive) g += 25;
  // A table of values takes its height, but leaves the graphics their least height.
  const int t = std::min(d.TableHeight, std::max(0, H - below - (st.RearActive ? 25 : 0) - kLeastGraphics));
  const int B = d.TableShown ? H - t : H;
  int h3 = 0;
  if (st.Show3dPanel) {
    PlaceRow(c, kCentreRow, narrow);
    c.Show("View3dPanel");
    h3 = narrow ? 50 : 25;
  } else {
    c.Hide("View3dPanel");
  }
  if (d.TableShown) {
    const char* shown = d.TableAsText ? "TableMemo" : "TableStringGrid";
    c.Hide(d.TableAsText ? "TableStringGrid" : "TableMemo");
    c.Place(shown, {2, 2, w - 4, t - 20});
    c.Show(shown);
    c.Place("TablePanel", {8, B - 66, w, t - 16});
    c.Show("TablePanel");
  }
  const int gh = B - below - (st.RearActive ? 25 : 0);
  c.Place("ProgressBar1", {8, B - p, w, 16});
  const bool split = st.nRearFiles >= 1;
  const bool dataInUse = LayoutDataPanels(c, {8, g, w, gh - 16, split}, hooks);
  c.Show("PaintBox1");
  c.Show("PaintBox2", split);
  tBounds& view = c.Bounds("View3dPanel");
  view.Left = 8;
  view.Top = g + gh - 14;
  view.Width = w;
  if (st.Show3dPanel) view.Height = h3;
  const tBounds& box1 = c.Bounds("PaintBox1");
  const int xr = box1.Right() + 16;
  // The map boxes stand right of the graphics; while the data column is in use the column
  // is the data's, which would cover them.
  if ((st.MapOpen || st.SpecialDisplaysOn) && !dataInUse) {
    // (The spot edit panel stands in the data column only: it takes nothing from these.)
    const int bh = box1.Height / 3 - 5, wr = W - box1.Right() - 32;
    c.Place("MapPaintBox", {xr, g, wr, bh});
    c.Show("MapPaintBox");
    hooks.DrawMapDisplay();
    c.Place("SubPaintBox", {xr, g + bh + 8, wr, bh});
    c.Show("SubPaintBox");
    c.Place("DampPaintBox", {xr, g + 2 * bh + 16, wr, bh});
    c.Show("DampPaintBox");
  } else {
    HideAll(c, {"MapPaintBox", "SubPaintBox", "DampPaintBox"});
  }
  // With a rear file the special displays' box joins the map boxes' column, level with the
  // rear's picture.
  if (split) {
    if (st.SpecialDisplaysOn && !dataInUse) {
      const tBounds& map = c.Bounds("MapPaintBox");
      const tBounds& second = c.Bounds("PaintBox2");
      c.Place("SimulatePaintBox", {map.Left, second.Top, map.Width, second.Height});
      c.Show("SimulatePaintBox");
    } else {
      c.Hide("SimulatePaintBox");
    }
  }
  // The map's replay buttons stand in the 3-D panel's row, which ends before them.
  c.Show("MapPanel", st.MapOpen);
  if (st.MapOpen) {
    c.Place("MapPanel", {xr, view.Top, 161, 25});
    view.Width = std::min(view.Width, xr - kColumnGap - view.Left);
  }
  c.Show("ProgressBar1", st.ShowProgressBar);
}

void LayoutList(tFormControls& c, int mode, int W, int H) {
  HideAll(c, kStartControls);
  HideAll(c, kListControls);
  HideAll(c, {"EditFixturePanel", "EditFixLBJPanel", "EditPanel", "GraphEditPanel", "KeyboardPanel", "RearDataPanel",
              "View3dPanel", "FixturePanel", "VehDynPanel"});
  HideAll(c, kMainPaintBoxes);
  HideAll(c, kSideDisplays);
  HideAll(c, {"LogoPaintBox", "TablePanel", "TableMemo"});
  const char* list = mode == 5 ? "ListBox1" : "PackageMemo";
  c.Hide(mode == 5 ? "PackageMemo" : "ListBox1");
  c.Place(list, {8, 48, mode == 5 ? W - 31 : W - 24, H - 136});
  c.Show(list);
  const char* print = mode == 5 ? "PrintListBoxButton" : "PrintMemoButton";
  c.Place(print, {8, 8, 75, 25});
  c.Show(print);
  c.Place("NotesRedrawButton", {96, 8, 75, 25});
  c.Show("NotesRedrawButton");
  c.Place("NumericDisPanel", {192, 8, 281, 21});
  c.Show("NumericDisPanel");
  c.Hide("FixComputeButton");
}

// Steps 7 and 8 of the edit screen, shared with the graph-edit screen.
void LayoutEditGraphics(tFormControls& c, int W, int H, int e, tMainWindowHooks& hooks) {
  const auto& st = MainWindowState;
  // The 3-D panel's rows as on the compute screen: a window that does not hold them in one
  // line puts the view's centre on a second, which the graphics give up.
  const bool narrow = !InOneLine(c, "View3dPanel", W, W - 24);
  const int second = narrow && st.Show3dPanel ? 25 : 0;
  // An editor that reaches down to the 3-D panel's place (a window too low for its panels)
  // leaves the 3-D panel out rather than have it drawn over the editor.
  const int top = H - 116 - second;
  if (st.Show3dPanel) {
    PlaceRow(c, kCentreRow, narrow);
    c.Place("View3dPanel", {8, top, W - 24, 25 + second});
  }
  c.Show("View3dPanel", st.Show3dPanel && e + 12 <= top);
  // The graphics' height below the editor, above the 3-D panel when it shows.
  const int height = st.Show3dPanel ? H - 132 - e - second : H - 98 - e;
  if (st.ExtraEditViews) {
    ParkPaintBoxes(c, true);
    const int q = height - 16, hw = (W - 24) / 2 - 8;
    c.Place("PlanViewPaintBox", {8, e + 12, hw, q / 2 - 8});
    c.Place("PaintBox1", {8, e + 12 + q / 2, hw, q / 2 - 8});
    c.Place("SideViewPaintBox", {(W - 24) / 2 + 16, e + 12 + q / 2, hw, q / 2 - 8});
  } else {
    LayoutDataPanels(c, {8, e + 12, W - 24, height, false}, hooks);
  }
  c.Show("PaintBox1");
}

// `own`: the height of the edit number's own editor, before panels lengthened it.
void LayoutEditSidePanel(tFormControls& c, int e, int own, bool wide) {
  auto& st = MainWindowState;
  auto& d = st.Display;
  const tBounds label = c.Bounds("LabelPanel"), edit = c.Bounds("EditPanel"), buttons = c.Bounds("ButtonPanel");
  const int x = label.Right() + (wide ? 8 : 4), y = label.Top;
  // Beside the rows, to the editor's right edge or to the command buttons standing there.
  const int s = (buttons.Left > x ? buttons.Left : edit.Width) - x - 4;
  // The part buttons' row at the editor's foot: nothing beside the rows reaches into it.
  const int foot = edit.Height - kPartButtonRow;
  const int n = st.EditNumber;
  HideAll(c, {"AssembleNotesPanel", "AssembleDoubleAAPanel", "JigAcceptPanel", "AssembleRearaxlePanel"});
  // A panel that lays its controls out by their texts stands beside the rows where it finds
  // the room they need there, else under the rows across the editor, as high as its controls
  // need there (in one line where it can), and the rows above it keep their own editor's
  // height, or what their rows need; the editor grows to hold it (LayoutEdit).
  const auto side = [&](const char* name, int width, int height) {
    const tControl& panel = c[name];
    tBounds b{x, y, std::max(width, panel.LeastWidth), std::max(height, panel.LeastHeight)};
    if (b.Width > s) {
      tBounds& rows = c.Bounds("LabelPanel");
      rows.Height = std::min(rows.Height, std::max(own - 8 - kPartButtonRow - rows.Top, c["LabelPanel"].LeastHeight));
      const int across = std::max(edit.Width - rows.Left - 4, panel.LeastWidth);
      const int least = panel.LineWidth > 0 && across >= panel.LineWidth ? panel.LineHeight : panel.LeastHeight;
      b = {rows.Left, rows.Bottom() + 4, across, least > 0 ? least : height};
    }
    c.Place(name, b);
    c.Show(name);
  };
  if (n >= 200 && n <= 209) {
    // The strut's choice or the upper arm's stands first, the upright's picture takes the
    // room left.
    c.Show("AssembleMacPanel", d.EditIsMacPherson);
    c.Show("AssembleUpperRadioGroup", !d.EditIsMacPherson);
    if (d.AssembleNotesShown) {
      c.Place("AssembleNotesPanel", {x, y, s, 257});
      c.Show("AssembleNotesPanel");
      c.Place("AssembleNotesMemo", {12, 28, s - 24, 257 - 40});
    } else {
      side("AssembleDoubleAAPanel", s, 257);
    }
    d.KingpinDisplayShown = false;
  } else if (n >= 210 && n <= 220) {
    side("JigAcceptPanel", 185, 105);
    d.KingpinDisplayShown = false;
  } else if (n >= 221 && n <= 223) {
    side("AssembleRearaxlePanel", s, 256);
    d.KingpinDisplayShown = false;
  } else {
    d.KingpinDisplayShown = true;
    // A panel too narrow for a design's line in one row stacks each caption over its
    // boxes, down to the foot or to the command buttons' block under it.
    const int bottom = buttons.Left >= x && buttons.Top > y ? buttons.Top - 4 : foot;
    c.Place("DesignPanel", {x, y, s, std::max(std::min(e - label.Top - 19, bottom - y), c["DesignPanel"].LeastHeight)});
  }
  c.Show("DesignPanel", d.KingpinDisplayShown);
}

// The editor's command buttons in their panel. A wide window: in one column under the
// side buttons where the editor is tall enough, else in a block of two columns at the
// editor's right edge; Draw and Sketch below edit number 200 only. A narrow one: in the row
// above the rows, after the side buttons, without the Keyboard button. Returns the height
// of an editor that holds the column.
int LayoutEditButtons(tFormControls& c, bool wide) {
  const int n = MainWindowState.EditNumber;
  const tBounds edit = c.Bounds("EditPanel");
  c.Show("EditKeyboardButton", wide);
  for (const char* name : {"EditComputeButton", "EditPrintButton", "EditHelpButton"}) c.Show(name);
  for (const char* name : {"EditDrawButton", "EditSketchButton"}) c.Show(name, !wide || n < 200);
  std::vector<const char*> shown;
  for (const char* name : {"EditKeyboardButton", "EditComputeButton", "EditPrintButton", "EditDrawButton",
                           "EditSketchButton", "EditHelpButton"})
    if (c.Visible(name)) shown.push_back(name);
  const int count = static_cast<int>(shown.size());
  const auto place = [&](int columns) {
    for (int k = 0; k < count; ++k)
      c.Place(shown[static_cast<std::size_t>(k)], {78 * (k % columns), 28 * (k / columns), 75, 25});
    return tBounds{0, 0, 78 * std::min(columns, count) - 3, 28 * ((count + columns - 1) / columns) - 3};
  };
  const int column = kSideButtonsHeight + 28 * count;
  tBounds panel;
  if (!wide) {
    panel = place(count);
    panel.Left = 3 * 78;  // after the side buttons
  } else if (column <= edit.Height - kPartButtonRow) {
    panel = place(1);
    panel.Top = kSideButtonsHeight;
  } else {
    panel = place(2);
    panel.Left = edit.Width - panel.Width - 5;
  }
  c.Place("ButtonPanel", panel);
  c.Show("ButtonPanel");
  return column + kPartButtonRow + 8;
}

void LayoutEdit(tFormControls& c, int W, int H, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& d = st.Display;
  HideAll(c, kStartControls);
  HideAll(c, kListControls);
  HideAll(c, {"EditFixturePanel", "EditFixLBJPanel", "GraphEditPanel", "FixturePanel", "VehDynPanel", "PackageMemo",
              "ListBox1", "LogoPaintBox", "TablePanel", "TableMemo"});
  const int n = st.EditNumber;
  const bool wide = W >= kWideEditWindow;
  // An editor of a part (100 to 200) holds three rows and the file line under them; a
  // narrow window's editor holds the buttons' row above them.
  const int own = (n < 100 ? 336 : (n > 200 ? 296 : 192)) + (wide ? 0 : kEditButtonRow);
  int column = 0;  // the height of an editor that holds the command buttons in a column
  const auto editor = [&](int e) {
    c.Place("EditPanel", {8, 12, W - 24, e - 8});
    // The rows' panel: right of the buttons' column in a wide window, under their row in a
    // narrow one; it ends above the part buttons' row of a low editor.
    tBounds rows = DesignedBounds("LabelPanel");
    if (!wide) rows.Left = 0, rows.Top = kEditButtonRow;
    c.Place("LabelPanel", {rows.Left, rows.Top, rows.Width, std::min(rows.Height, e - 8 - kPartButtonRow - rows.Top)});
    column = LayoutEditButtons(c, wide);
    LayoutEditSidePanel(c, e, own, wide);
  };
  int e = own;
  editor(e);
  // A design panel narrower than a design's line stacks each caption over its boxes and
  // takes a line more. One that the command buttons' block beside it leaves less room
  // than its texts need has the editor hold the buttons in their column instead.
  if (n < 100 && c.Bounds("DesignPanel").Width < kDesignLineWidth) editor(e += 24);
  if (wide && c.Visible("DesignPanel") && c.Bounds("DesignPanel").Width < c["DesignPanel"].LeastWidth && e < column)
    editor(e = column);
  // A design, assemble or jig panel taller than the rows, or under them, lengthens the editor
  // down to the part buttons' row under it.
  for (int pass = 0; pass < 3; ++pass)
    for (const char* panel : kEditorSidePanels)
      if (const int need = c.Bounds(panel).Bottom() + kPartButtonRow + 8; c.Visible(panel) && need > e)
        editor(e = need);
  d.DesignNumber = 0;
  d.DesignRefresh = false;
  st.DesignSlider.FirstChange = true;
  st.DesignSlider.ChangeCount = 0;
  const bool slider = st.DesignSliderNumber > 0;
  c.Show("DesignSliderPanel", slider);
  c.Show("DesignTimingLabel", slider);
  c.Show("EditPanel");
  const TSuspensionGeometryRecord* file = EditableFile();
  if (file) {
    if (!file->Want_Asymmetric)
      d.EditSides = 0;
    else if (d.EditSides == 0)
      d.EditSides = 1;
  } else {
    d.EditSides = 0;
  }
  hooks.PrepareEditPanel();
  c.Hide("KeyboardPanel");
  c.Hide("RearDataPanel");
  LayoutEditGraphics(c, W, H, e, hooks);
  // The graphics are halved for an assembly beside its jig, and for the rear files of a
  // whole car, which stay in sight while the front is edited.
  const bool rearInSight = st.nRearFiles >= 1 && !st.ExtraEditViews;
  if (c.Visible("AssembleDoubleAAPanel") || c.Visible("AssembleRearaxlePanel") || c.Visible("AssembleNotesPanel") ||
      c.Visible("JigAcceptPanel") || rearInSight) {
    const int gw = c.Visible("DataPanel") ? c.Bounds("DataPanel").Left - 12 : W - 24;
    const int hw = gw / 2 - 8;
    // The rotation panels frame one picture: the halves have none.
    HideView3dPanels(c);
    tBounds& box1 = c.Bounds("PaintBox1");
    box1.Width = hw;
    c.Place("PaintBox2", {box1.Left + hw + 16, box1.Top, hw, box1.Height});
    c.Show("PaintBox2");
    if (file && c.Visible("AssembleRearaxlePanel")) {
      for (const char* name : kRearLowerLinkControls) c.Show(name, !file->Truckarm_Type);
    }
  } else {
    c.Hide("PaintBox2");
  }
  c.Show("PlanViewPaintBox", st.ExtraEditViews);
  c.Show("SideViewPaintBox", st.ExtraEditViews);
  HideAll(c, kEditExtras);
}

void LayoutFixture(tFormControls& c, int W, int H) {
  // The fixture's picture has none of the graphics' side displays beside or around it.
  HideAll(c, kSideDisplays);
  HideAll(c, kStartControls);
  HideAll(c, kListControls);
  HideAll(c, {"EditFixLBJPanel", "PackageMemo", "ListBox1", "DesignPanel", "EditPanel", "GraphEditPanel",
              "KeyboardPanel", "RearDataPanel", "View3dPanel", "VehDynPanel", "ProgressBar1", "LogoPaintBox",
              "TablePanel", "TableMemo", "PaintBox2", "MapPaintBox", "SubPaintBox", "DampPaintBox",
              "SimulatePaintBox", "MapPanel", "DataPanel", "SpotEditPanel"});
  // Tall enough for the captions above the panel's boxes.
  c.Place("FixturePanel", {8, H - 100, W - 24, 42});
  c.Show("FixturePanel");
  // The seven value boxes stand 110 pixels apart after the rotation choice, closer in a
  // narrow window so that the last, its up-down and Redo stay inside the panel.
  const char* const values[] = {"FixtureHalfTrackEdit", "FixtureOffsetEdit", "FixtureSpacerEdit", "FixtureCamberEdit",
                                "FixtureToeEdit",       "FixtureLbjEdit",    "FixtureCasterEdit"};
  const int first = DesignedBounds(values[0]).Left;
  const int step = std::clamp((W - 24 - first - 136) / 6, 80, 110);
  for (int k = 0; k < 7; ++k) {
    const tBounds box = DesignedBounds(values[k]);
    c.Place(values[k], {first + step * k, box.Top, box.Width, box.Height});
  }
  // The picture starts below the point panels, whose three rows of boxes take 84 pixels.
  c.Place("PaintBox1", {8, 92, W - 24, H - 202});
  c.Show("PaintBox1");
  c.Place("FixComputeButton", {8, 0, 75, 25});
  c.Show("FixComputeButton");
  c.Place("EditFixturePanel", {88, 0, 473, 84});
  c.Show("EditFixturePanel");
  c.Place("EditFixLBJPanel", {576, 0, 361, 84});
  c.Show("EditFixLBJPanel", MainWindowState.FixtureMethod == 1);
}

void LayoutNotes(tFormControls& c, int W, int H) {
  HideAll(c, kStartControls);
  HideAll(c, {"PrintListBoxButton", "PrintMemoButton", "EditPanel", "GraphEditPanel", "KeyboardPanel",
              "RearDataPanel", "View3dPanel", "FixturePanel", "VehDynPanel"});
  HideAll(c, kMainPaintBoxes);
  HideAll(c, kSideDisplays);
  HideAll(c, {"ListBox1", "LogoPaintBox", "TablePanel", "TableMemo", "PackageMemo", "FixComputeButton",
              "EditFixturePanel", "EditFixLBJPanel"});
  c.Place("NotesMemo", {8, 48, W - 32, H - 136});
  c.Show("NotesMemo");
  c.Place("NotesRedrawButton", {8, 8, 75, 25});
  c.Show("NotesRedrawButton");
}

void LayoutGraphEdit(tFormControls& c, int W, int H, tMainWindowHooks& hooks) {
  const auto& st = MainWindowState;
  HideAll(c, kStartControls);
  HideAll(c, kListControls);
  HideAll(c, {"EditFixturePanel", "EditFixLBJPanel", "FixturePanel", "VehDynPanel", "PackageMemo", "ListBox1",
              "LogoPaintBox", "TablePanel", "TableMemo", "KeyboardPanel", "RearDataPanel"});
  auto& d = MainWindowState.Display;
  c["GraphEditSmartCheckBox"].Checked = d.SmartScaling;
  d.GraphEditPoint = d.GraphEditCompanion = -1;
  d.GraphEditFactor = 1.0;
  c["GraphEditComboBox"].Caption = "Select edit variable";
  const int e = 336;
  LayoutEditGraphics(c, W, H, e, hooks);
  c.Show("PaintBox1");
  c.Hide("PaintBox2");
  c.Show("PlanViewPaintBox", st.ExtraEditViews);
  c.Show("SideViewPaintBox", st.ExtraEditViews);
  HideAll(c, kEditExtras);
  // The graph edit takes the editor's place: the editor under it, wider than the panel,
  // would show beside it and take clicks meant for nothing.
  c.Hide("EditPanel");
  tBounds& panel = c.Bounds("GraphEditPanel");
  panel.Left = 8;
  panel.Top = 12;
  panel.Width = std::min(DesignedBounds("GraphEditPanel").Width, W - 24);
  c.Show("GraphEditPanel");
}

// The data graphs inside DataPanel, by the number of graphs in use.
void LayoutDataGraphs(tFormControls& c) {
  const int n = MainWindowState.CurrentDataPanels;
  const tBounds panel = c.Bounds("DataPanel");
  const bool two = n == 4 || n == 6;
  const int rows = (n == 2 || n == 4) ? 2 : (n == 3 || n == 6) ? 3 : 1;
  const int gg = two ? panel.Width / 2 - 17 : panel.Width - 17;
  const int hg = rows == 1 ? panel.Height - 64 : (panel.Height - (rows == 2 ? 104 : 144)) / rows;
  const int inUse = n >= 1 ? n : 1;
  for (int k = 0; k < 6; ++k) {
    const int column = k / rows, row = k % rows;
    const bool used = k < inUse;
    if (used) {
      const int x = column == 0 ? 8 : gg + 24;
      tBounds& box = c.Bounds(kDataVariableBoxes[k]);
      box.Left = x;
      box.Width = gg;
      box.Height = DesignedBounds(kDataVariableBoxes[0]).Height;
      if (k > 0) box.Top = 32 + row * (hg + 40);
      c.Place(kDataPaintBoxes[k], {x, 56 + row * (hg + 40), gg, hg});
    }
    c.Show(kDataVariableBoxes[k], used && n >= 1);
    c.Show(kDataPaintBoxes[k], used);
  }
  for (const char* name : {"DataXvarComboBox", "DataUpdatePanel", "DataWideButton"}) c.Show(name, n >= 1);
}

// The mouse control panel, `side` high, and the view control panel under it, its picture
// `picture` high, at the top of the data column.
void LayoutMousePanels(tFormControls& c, const tBounds& column, int side, int picture, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  const int dw = column.Width;
  c.Place("MouseControlPanel", {column.Left, column.Top, dw, side});
  c.Bounds("MouseRideScrollBar").Height = side - 24;
  c.Bounds("MouseRollScrollBar").Top = side - 17;
  c.Bounds("MouseRollScrollBar").Width = dw - 24;
  c.Place("MousePaintBox", {24, 0, dw - 24, side - 24});
  c.Place("ViewControlPanel", {column.Left, column.Top + side + kColumnGap, dw, kViewControlTexts + picture + 40});
  // The view's roll, turn, spin and scale bars frame its paint box.
  const int across = dw - 80;
  c.Bounds("ViewRollPanel").Height = picture;
  c.Bounds("ViewRollScrollBar").Height = picture;
  c.Bounds("ViewTurnPanel").Top = kViewControlTexts + picture;
  c.Bounds("ViewTurnPanel").Width = across;
  c.Bounds("ViewTurnScrollBar").Width = across;
  c.Bounds("ViewSpinPanel").Left = dw - 40;
  c.Bounds("ViewSpinPanel").Height = picture;
  c.Bounds("ViewSpinScrollBar").Height = picture;
  c.Bounds("ViewScalePanel").Width = across;
  c.Bounds("ViewScaleScrollBar").Width = across;
  c.Place("ViewControlPaintBox", {40, kViewControlTexts, across, picture});
  st.MouseButtonDown = false;
  st.Display.MouseReady = false;
  hooks.UpdateViewPanelAngles();
}

// The least height of the data panel with its graphs: its row of boxes, and a variable box
// and a graph of kLeastGraph for each row of graphs.
int LeastDataPanelHeight() {
  const int n = MainWindowState.CurrentDataPanels;
  if (n < 1) return 0;
  const int rows = (n == 2 || n == 4) ? 2 : (n == 3 || n == 6) ? 3 : 1;
  return 64 + 40 * (rows - 1) + rows * kLeastGraph;
}

// The data column right of the graphics, from its top: the spot edit panel, the mouse and
// view control panels, then the data panel in the rest. Where the column is too low for all
// of them, the two control panels' pictures give up room first (down to kLeastPicture), then
// what still finds no room below is left out, the data panel first: a panel the column
// cannot hold is not drawn over another or past the graphics' foot.
void LayoutDataColumn(tFormControls& c, const tBounds& column, tMainWindowHooks& hooks) {
  const auto& st = MainWindowState;
  int top = column.Top;
  const int bottom = column.Bottom();
  if (st.SpotEditing) {
    tBounds& spot = c.Bounds("SpotEditPanel");
    spot.Left = column.Left;
    spot.Top = top;
    top += spot.Height + 16;
  }
  c.Show("SpotEditPanel", st.SpotEditing && c.Bounds("SpotEditPanel").Bottom() <= bottom);
  bool mouse = st.MouseControlOn;
  if (mouse) {
    // The mouse panel is square and the view's picture as wide as the column leaves it,
    // unless the column is too low for them and the data panel's least height.
    const int dw = column.Width;
    int side = dw, picture = dw - 80;
    const int fixed = 24 + kColumnGap + kViewControlTexts + 40 + kColumnGap;
    const int data = LeastDataPanelHeight();
    const int over = top + fixed + (side - 24) + picture + data - bottom;
    if (over > 0) {
      const int giveSide = std::clamp(side - 24 - kLeastPicture, 0, (over + 1) / 2);
      side -= giveSide;
      picture = std::max(kLeastPicture, picture - (over - giveSide));
    }
    mouse = top + side + kColumnGap + kViewControlTexts + picture + 40 <= bottom;
    if (mouse) {
      LayoutMousePanels(c, {column.Left, top, dw, 0}, side, picture, hooks);
      top = c.Bounds("ViewControlPanel").Bottom() + kColumnGap;
    }
  }
  c.Show("MouseControlPanel", mouse);
  c.Show("ViewControlPanel", mouse);
  if (mouse) hooks.DrawMousePanel();
  const bool data = bottom - top >= std::max(LeastDataPanelHeight(), 1);
  c.Place("DataPanel", {column.Left, top, column.Width, bottom - top});
  LayoutDataGraphs(c);
  c.Show("DataPanel", data);
  if (data && st.CurrentDataPanels >= 1) {
    hooks.FillDataVariableCombos();
    hooks.DrawDataGraphs();
  }
}

}  // namespace

void LayoutRotationBars(tFormControls& c) {
  // Each bar fills its panel between the panel's step buttons, so no button covers a bar.
  constexpr int kGap = 4;
  tBounds& roll = c.Bounds("View3dRollScrollBar");
  roll.Height = std::max(16, c.Bounds("View3dRollPanel").Height - roll.Top - kGap);
  const int turnPanel = c.Bounds("View3dTurnPanel").Width;
  tBounds& turnRight = c.Bounds("View3dTurnRightButton");
  turnRight.Left = turnPanel - turnRight.Width;
  tBounds& turn = c.Bounds("View3dTurnScrollBar");
  turn.Width = std::max(16, turnRight.Left - kGap - turn.Left);
  tBounds& spinCCW = c.Bounds("View3dSpinCCWButton");
  spinCCW.Top = c.Bounds("View3dSpinPanel").Height - spinCCW.Height;
  tBounds& spin = c.Bounds("View3dSpinScrollBar");
  spin.Height = std::max(16, spinCCW.Top - kGap - spin.Top);
  // The scale bar leaves the panel's right end to the "Left mouse" choice and, before it,
  // the readout of the main view's last turn, as wide as its text needs.
  tBounds& mouse = c.Bounds("View3dScaleRadioGroup");
  tBounds& readout = c.Bounds("View3dDebugPanel");
  tBounds& scale = c.Bounds("View3dScaleScrollBar");
  mouse.Left = c.Bounds("View3dScalePanel").Width - mouse.Width - kGap;
  readout.Width = std::max(DesignedBounds("View3dDebugPanel").Width, c["View3dDebugPanel"].LeastWidth);
  readout.Left = mouse.Left - kGap - readout.Width;
  tBounds& reading = c.Bounds("View3dDebugLabel");
  reading.Width = readout.Width - 2 * reading.Left;
  const int barEnd = c.Visible("View3dDebugPanel") ? readout.Left - kGap : mouse.Left;
  scale.Width = std::max(16, barEnd - 2 * kGap - scale.Left);
}

void ParkPaintBoxes(tFormControls& c, bool show) {
  if (!show) {
    for (std::size_t k = 2; k < kMainPaintBoxes.size(); ++k) c.Hide(kMainPaintBoxes[k]);
    return;
  }
  const int tops[] = {3, 6, 9, 12, 15, 18, 21, 27};
  for (std::size_t k = 0; k < kMainPaintBoxes.size(); ++k) {
    c.Place(kMainPaintBoxes[k], {2, tops[k], 2, 2});
    c.Show(kMainPaintBoxes[k]);
  }
}

void HideView3dPanels(tFormControls& c) { HideAll(c, kRotationPanels); }

bool LayoutDataPanels(tFormControls& c, const tGraphicsArea& a, tMainWindowHooks& hooks) {
  const auto& st = MainWindowState;
  const auto& d = st.Display;
  const bool dataInUse = st.MouseControlOn || st.CurrentDataPanels >= 1;
  int gw = a.Width;
  if (st.MapOpen || st.SpecialDisplaysOn || dataInUse) {
    if (d.DataGraphWidthMode == 0) gw = a.Width * 4 / 5;
    if (d.DataGraphWidthMode == 1) gw = a.Width * 3 / 5;
    if (d.DataGraphWidthMode == 2) gw = a.Width / 5;
    const int spot = c.Bounds("SpotEditPanel").Width;
    if (st.SpotEditing && a.Width - gw < spot + 16) gw = a.Width - spot - 16;
    // The column is at least as wide as the texts of the panels it shows need.
    if (dataInUse) {
      int least = c["DataPanel"].LeastWidth;
      if (st.MouseControlOn) least = std::max(least, c["ViewControlPanel"].LeastWidth);
      if (st.SpotEditing) least = std::max(least, spot);
      gw = std::min(gw, a.Width - 8 - least);
    }
  }
  const int dw = a.Width - gw - 8;
  if (dataInUse) {
    LayoutDataColumn(c, {a.Left + gw + 8, a.Top, dw, a.Height}, hooks);
  } else {
    HideAll(c, {"DataPanel", "SpotEditPanel", "MouseControlPanel", "ViewControlPanel"});
  }
  if (a.Split) {
    // The two files' pictures share the area: the rotation panels frame one picture only.
    HideView3dPanels(c);
    const int hh = a.Height / 2;
    c.Place("PaintBox1", {a.Left, a.Top, gw, hh - 8});
    c.Place("PaintBox2", {a.Left, a.Top + hh + 8, gw, hh - 8});
  } else if (d.Show3dRotations && a.Height >= kRotationFrameHeight + kLeastPicture &&
             gw >= kRotationFrameWidth + kLeastPicture) {
    c.Place("View3dScalePanel", {a.Left + 24, a.Top, gw - kRotationFrameWidth, 49});
    c.Place("View3dRollPanel", {a.Left, a.Top + 49, 24, a.Height - kRotationFrameHeight});
    c.Place("View3dSpinPanel", {a.Left + gw - 35, a.Top + 49, 35, a.Height - kRotationFrameHeight});
    c.Place("View3dTurnPanel", {a.Left + 24, a.Top + a.Height - 24, gw - kRotationFrameWidth, 25});
    for (const char* name : kRotationPanels) c.Show(name);
    LayoutRotationBars(c);
    c.Place("PaintBox1", {a.Left + 24, a.Top + 49, gw - kRotationFrameWidth, a.Height - kRotationFrameHeight});
    hooks.UpdateViewPanelAngles();
  } else {
    HideView3dPanels(c);
    c.Place("PaintBox1", {a.Left, a.Top, gw, a.Height});
  }
  return dataInUse;
}

int StartScreenMode() { return MainWindowSettings.Welcome ? 1 : 2; }

void LayoutScreenMode(tFormControls& c, int mode, int W, int H, tMainWindowHooks& hooks) {
  MainWindowState.CurrentForm = mode;
  if (mode < 0 || mode > 10) {
    platform::ShowMessage("RazOvuva  PrepareForm( " + std::to_string(mode) + " ) undefined.");
    return;
  }
  if (mode == 3) {
    platform::ShowMessage("PrepareForm( 3 ) for Files: Display Grid is not available");
    return;
  }
  HideAll(c, kFileView);
  switch (mode) {
    case 0: LayoutMode0(c, hooks); break;
    case 1:
    case 2: LayoutStartModes(c, mode, W, H, hooks); break;
    case 4: LayoutCompute(c, W, H, hooks); break;
    case 5:
    case 6: LayoutList(c, mode, W, H); break;
    case 7: LayoutEdit(c, W, H, hooks); break;
    case 8: LayoutFixture(c, W, H); break;
    case 9: LayoutNotes(c, W, H); break;
    default: LayoutGraphEdit(c, W, H, hooks); break;
  }
}
