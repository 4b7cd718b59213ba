/*
 * Lays out one jig or setup panel from a table: the entry for the edit number gives the fixed
 * rows, then the attached members follow, then empty lines and the part-name row where the panel
 * asks for them. Placing runs from top to bottom, because a row without a position of its own goes
 * below the last one written. Which rows appear depends on the side being edited and on the row
 * flags and attachment codes kept in MainWindowState. The rows are written through PrepareVariable
 * first, and the table's labels are set afterwards in EditPanelState.
 */
#include "mainwindow/editing/edit_rows_jigs.h"

#include <array>
#include <vector>

#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/edit_rows.h"
#include "mainwindow/state/main_window_state.h"

namespace {

// When a fixed row shows: always, on the right side only, without truck arms, or with
// the upright's optional points (right side only as well).
enum class tWhen { Always, RightOnly, UnlessTruckarm, UpperBJ2, LowerBJ2, Strut, Halfshaft };

// Zero can serve as this mark because the positions in the table start at 1. The part-name row
// uses the same mark.
constexpr int kNext = 0;        // the next position: two below the row before
// Such a row gets its label but no variable, and it does not move the running position.
constexpr int kLabelOnly = -1;  // a code that only labels the row
// Must differ from kNext, since a name row at the next position is a valid choice.
constexpr int kNoName = -1;     // the panel has no part-name row

// The defaults carry meaning: row 0 marks an empty attachment slot, which is skipped, and a null
// label leaves the row with whatever PrepareVariable gave it.
struct tJigRow {
  int row = 0, code = 0, position = kNext;
  const char* label = nullptr;
  tWhen when = tWhen::Always;
};

// The attachment rows in the order of the attachment codes taken at the start of an
// edit: spring, shock, data pot (or second shock), swaybar, third spring, push-pull rod.
using tAttachRows = std::array<tJigRow, 6>;

// The table fills these fields by position, so their order must match the entries in JigPanels.
// Entries that stop early take the defaults: no attachments, separate codes for left and right, no
// empty lines and no name row.
struct tJigPanel {
  int number;
  std::vector<tJigRow> fixed;
  int attachCode = 0;  // the code that attaches a member to this part; 0 none
  tAttachRows attach{};
  bool oneSide = false;  // the same jig points on either side
  bool pad = false;      // rows 4 and 5 stand as empty lines under a short list
  int name = kNoName;    // kNext or a position
};

// The place in the list is what counts: entry k is shown when attachment code k names this part,
// so entries must not be reordered or closed up. Row numbers stay fixed while positions close the
// gaps: with just the spring and swaybar attached, row 4 stands at 7 and row 7 at 9.
const tAttachRows kLowerArmAttachments{{{4, 611, kNext, "Jig: Lower Arm: Spring      V"},
                                         {5, 612, kNext, "Jig: Lower Arm: Shock        "},
                                         {6, 613, kNext, "Jig: Lower Arm: Data Pot     "},
                                         {7, 614, kNext, "Jig: Lower Arm: Swaybar      "},
                                         {8, 615, kNext, "Jig: Lower Arm: Third spring "},
                                         {9, 616, kNext, "Jig: Lower Arm: Push-Pull    "}}};

const tAttachRows kUpperArmAttachments{{{4, 631, kNext, "Jig: Upper Arm: Spring      V"},
                                         {5, 632, kNext, "Jig: Upper Arm: Shock        "},
                                         {6, 633, kNext, "Jig: Upper Arm: Data Pot     "},
                                         {7, 634, kNext, "Jig: Upper Arm: Swaybar      "},
                                         {8, 635, kNext, "Jig: Upper Arm: Third spring "},
                                         {9, 636, kNext, "Jig: Upper Arm: Push-Pull    "}}};

// The rows start at 5 because the panels that use this list fill rows 1 to 4 with fixed points.
const tAttachRows kPushPullAttachments{{{5, 671, kNext, "Jig: Push/Pull Rod: Spring  V"},
                                        {6, 672, kNext, "Jig: Push/Pull Rod: Shock    "},
                                        {7, 673, kNext, "Jig: Push/Pull: Data Pot     "},
                                        {8, 674, kNext, "Jig: Push/Pull: Swaybar      "},
                                        {8, 675, kNext, "Jig: Push/Pull: Swaybar      "},
                                        {9, 676, kNext, "Jig: Push/Pull: Push-Pull    "}}};

// Built on the first call and kept until the program ends, so pointers to its panels and rows stay
// valid.
const std::vector<tJigPanel>& JigPanels() {
  static const std::vector<tJigPanel> panels = {
      {201,
       {{1, 601, 1, "Jig: Lower Arm: forward     A"},
        {2, 602, 3, "Jig: Lower Arm: ball joint  B"},
        {3, 603, 5, "Jig: Lower Arm: rearward    C"}},
       3, kLowerArmAttachments, false, true, kNext},
      {202,
       {{1, 621, 1, "Jig: Upper Arm: forward     D"},
        {2, 622, 3, "Jig: Upper Arm: ball joint  E"},
        {3, 623, 5, "Jig: Upper Arm: rearward    F"}},
       2, kUpperArmAttachments, false, true, kNext},
      {203,
       {{1, 641, 1, "Jig: Upper Arm: ball joint  E"},
        {2, 642, 3, "Jig: Lower Arm: ball joint  B"},
        {3, 643, 5, "Jig: Steering tierod outer  S"},
        {4, 380, 7, "Offset, Spacer, Tire Size"},
        {5, 644, kNext, "Jig: Upper Arm: BJ #2      E2", tWhen::UpperBJ2},
        {6, 645, kNext, "Jig: Lower Arm: BJ #2      B2", tWhen::LowerBJ2},
        {7, 646, kNext, "Jig: Lower MacPherson Strut G", tWhen::Strut},
        {8, 647, kNext, "Jig: halfshaft outer        J", tWhen::Halfshaft}},
       1,
       {{{5, 651, kNext, "Jig: Upright: Spring        V"},
         {6, 652, kNext, "Jig: Upright: Shock          "},
         {7, 653, kNext, "Jig: Upright: Data Pot       "},
         {8, 654, kNext, "Jig: Upright: Swaybar        "},
         {},
         {9, 656, kNext, "Jig: Upright: Push-Pull      "}}},
       false, false, kNext},
      {206,
       {{1, 607, 1, "Setup: Lower Arm: forward     A"},
        {2, kLabelOnly, 3, "Setup: Lower Arm: ball joint  B"},
        {3, 609, 5, "Setup: Lower Arm: rearward    C"}}},
      {207,
       {{1, 627, 1, "Setup: Upper Arm: forward     D"},
        {2, kLabelOnly, 3, "Setup: Upper Arm: ball joint  E"},
        {3, 629, 5, "Setup: Upper Arm: rearward    F"}}},
      {208,
       {{1, 661, 1, "Setup: Upright  Upper BJ      E"},
        {2, 662, 3, "Setup: Upright  Lower BJ      B"},
        {3, 663, 5, "Setup: Upright  Steering rod  S"}}},
      {211,
       {{1, 661, 1, "Jig: Push/Pull Rod Inner    M"},
        {2, 663, 3, "Jig: Push/Pull Rod Outer    W"},
        {3, 664, 5, "Jig: Bell-Crank Axis One    P"},
        {4, 665, 7, "Jig: Bell-Crank Axis Two    Q"}},
       4, kPushPullAttachments},
      {212,
       {{1, 661, 1, "Jig: Bell Crank Axis One    P"},
        {2, 663, 3, "Jig: Bell Crank Axis Two    Q"},
        {3, 662, 5, "Jig: Push/Pull Rod Inner    M"},
        {4, 664, 7, "Jig: Push/Pull Rod Outer    W"}},
       4, kPushPullAttachments, false, false, kNext},
      {213,
       {{1, 661, 1, "Jig: Drag-Link Axis One     P"},
        {2, 663, 3, "Jig: Drag-Link Axis Two     Q"},
        {3, 662, 5, "Jig: Drag-Link Ex-Axis One  X"},
        {4, 664, 7, "Jig: Drag-Link Ex-Axis Two  Y"},
        {5, 665, 9, "Jig: Drag-Link point three  Z"}},
       4, {{{6, 671, kNext, "Jig: Drag-Link point four   W"}}}, false, false, kNext},
      {214,
       {{1, 661, 1, "Jig: Cross-Tie Pitman Arm   X"},
        {2, 663, 3, "Jig: Cross-Tie Idler Arm    X"},
        {3, 662, 5, "Jig: Cross-Tie Pitman Arm   Y"},
        {4, 664, 7, "Jig: Cross-Tie Left Steer   Z"},
        {5, 665, 9, "Jig: Cross-Tie Right Steer  Z"},
        {6, 671, 11, "Jig: Cross-Tie Idler arm    Y"}},
       0, {}, true, false, 13},
      {215,
       {{1, 661, 1, "Jig: Pitman-Arm upper axis  P"},
        {2, 663, 3, "Jig: Pitman-Arm lower axis  Q"},
        {3, 664, 5, "Jig: Pitman-Arm right       T"},
        {4, 665, 7, "Jig: Pitman-Arm left       *T"}},
       0, {}, true, false, 9},
      {217, {{1, 627, 1, "Setup: Push-Pull rod length   D"}}},
      {221,
       {{1, 661, 1, "Jig: Rearaxle Hub Center    H"},
        {2, 664, 3, "Jig: Rearaxle Lower         E"},
        {3, 665, 5, "Jig: Rearaxle Upper         S"},
        {4, 675, 7, "Jig: Rearaxle Panhard Link  J", tWhen::RightOnly}},
       9,
       {{{5, 671, kNext, "Jig: Rearaxle: Spring       V"},
         {6, 672, kNext, "Jig: Rearaxle: Shock        V"},
         {7, 673, kNext, "Jig: Rearaxle: Shock        V"},
         {8, 674, kNext, "Jig: Rearaxle: Swaybar      R"}}},
       false, false, 18},
      {222,
       {{1, 1, 1, "Jig: Rear Link R lower for  A"},
        {2, 5, 3, "Jig: Rear Link R lower axle E"},
        {3, 9, 6, "Jig: Rear Link R upper for  T", tWhen::UnlessTruckarm},
        {4, 8, 8, "Jig: Rear Link R upper axle S", tWhen::UnlessTruckarm},
        {5, 72, 11, "Jig: Rear Link Panhard      I", tWhen::RightOnly},
        {6, 71, 13, "Jig: Rear Link Panhard axle J", tWhen::RightOnly},
        {7, 300, 16},
        {8, 301, 18}}},
      {223,
       {{1, 661, 1, "Jig: Rearaxle Left Hub cntr H"},
        {2, 663, 3, "Jig: Rearaxle Right Hub cnt H"},
        {3, 662, 5, "Jig: Rearaxle Left Tire con N"},
        {4, 671, 7, "Jig: Rearaxle Left Lower    E"},
        {5, 672, 9, "Jig: Rearaxle Left Upper    S"},
        {6, 673, 11, "Jig: Rearaxle Panhard Link  J"},
        {7, 674, 13, "Jig: Rearaxle Right Lower   E"},
        {8, 675, 15, "Jig: Rearaxle Right Upper   S"}},
       0, {}, true, false, 18},
      {226,
       {{1, 661, 1, "Setup: Upright  Upper BJ      E"},
        {2, 662, 3, "Setup: Upright  Lower BJ      B"},
        {3, 663, 5, "Setup: Upright  Steering rod  S"}},
       0, {}, false, false, 7},
      {502, {{1, 509, 1}}},
  };
  return panels;
}

// The left side's code: the left twin of a point or jig point, the left wheel triple,
// the steering setup point's left number; values are the same on either side.
int LeftCode(int code) {
  // Point 72 becomes 172 and jig point 661 becomes 761. Value codes such as 300 and 301 fall
  // outside both ranges and pass through unchanged.
  if ((code >= 1 && code < 100) || (code >= 601 && code <= 699)) return code + 100;
  if (code == 380) return 381;
  if (code == 509) return 559;
  return code;
}

// Asked for the fixed rows alone; attached members are chosen by their codes. It looks at the side
// being edited, even for a panel whose codes are the same on both sides.
bool Shows(const tJigRow& row, const tRowOptions& options) {
  const auto& flags = MainWindowState.Display.JigRowFlags;
  switch (row.when) {
    case tWhen::Always: return true;
    case tWhen::RightOnly: return !options.left;
    case tWhen::UnlessTruckarm: return !options.truckarm;
    case tWhen::UpperBJ2: return !options.left && flags[0];
    case tWhen::LowerBJ2: return !options.left && flags[1];
    case tWhen::Strut: return !options.left && flags[2];
    case tWhen::Halfshaft: return !options.left && flags[3];
  }
  return false;
}

}  // namespace

// A row left out is not cleared here, so the panel must have been emptied beforehand. Leaving one
// out also moves the rows that follow: in panel 221 the Panhard row at 7 shows on the right only,
// so an attached spring stands at 9 on the right and at 7 on the left.
bool PrepareJigPanelRows(int n, const tRowOptions& options) {
  const auto& panels = JigPanels();
  const tJigPanel* panel = nullptr;
  for (const tJigPanel& p : panels)
    if (p.number == n) panel = &p;
  // Decided before anything is written, so an unknown number leaves the panel untouched.
  if (!panel) return false;
  // For a panel with one set of jig points the codes stay as listed, so 661 is not turned into 761
  // on the left.
  const bool left = options.left && !panel->oneSide;
  std::vector<const tJigRow*> labelled;
  // Indexed directly by row number 1 to 9; element 0 stays unused.
  std::array<bool, 10> used{};
  // Position of the last row written, 0 before the first. Attached rows, empty lines and a name
  // row marked kNext are all placed from it.
  int last = 0;
  const auto show = [&](const tJigRow& row) {
    // A position given in the table is taken as it stands, which allows wider gaps such as 3 to 6
    // in panel 222.
    const int position = row.position == kNext ? last + 2 : row.position;
    if (row.code != kLabelOnly) {
      PrepareVariable(row.row, left ? LeftCode(row.code) : row.code, position);
      used[static_cast<std::size_t>(row.row)] = true;
      last = position;
    }
    // Labels are collected here and set at the end, because PrepareVariable writes the row's label
    // too and would replace one set earlier.
    if (row.label) labelled.push_back(&row);
  };
  // The fixed rows go first, since the attached members continue from the last position they
  // reach.
  for (const tJigRow& row : panel->fixed)
    if (Shows(row, options)) show(row);
  // One code per attachment slot, in the same order as the panel's attach list.
  const auto& codes = MainWindowState.Display.JigAttachCodes;
  if (panel->attachCode != 0)
    for (std::size_t k = 0; k < panel->attach.size(); ++k)
      if (panel->attach[k].row != 0 && codes[k] == panel->attachCode) show(panel->attach[k]);
  // A short list stands on empty lines down to row 5, so the name row comes below the
  // jig's picture; a row that shows a member is never blanked for it.
  if (panel->pad) {
    // Row 4 belongs at position 7 and row 5 at 9, hence 2 * row - 1. With nothing attached the
    // list ends at 5, so both become empty lines and the name row goes to 11. With just the
    // swaybar, row 7 already stands at 7, so row 5 alone is added at 9.
    for (int row : {4, 5})
      if (last < 2 * row - 1 && !used[static_cast<std::size_t>(row)]) {
        // Moved on before the row is written, so that the next empty line and the name row come
        // below it.
        last += 2;
        PrepareVariable(row, -9, last);
      }
  }
  // The labels of the panel stand over what the rows wrote.
  for (const tJigRow* row : labelled) EditPanelState.Row(row->row).Label = row->label;
  // Here last includes the attached rows and empty lines. A name position given in the table stays
  // put however many members are shown.
  if (panel->name == kNext) PrepareVarName(last + 2);
  else if (panel->name != kNoName) PrepareVarName(panel->name);
  return true;
}
