/*
 * Serves the help, draw, sketch and print actions of the edit panel. Help looks the current edit
 * number up in two tables, first for a help context and then for a message saying there is none.
 * Draw and sketch set the compute number in the shared state before they start a computation. The
 * print functions build plain text lines from the printout passed to them and do not read the main
 * window's state, apart from the check that a file is open.
 */
#include "mainwindow/editing/edit_panel_buttons.h"

#include <utility>

#include "geometry/part_display.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// Pairs of edit number and help context. A context of 0 cannot be entered, because EditHelpContext
// returns 0 for a number not found.
constexpr std::pair<int, int> kHelpContexts[] = {
    {1, 602},    {2, 603},    {3, 604},    {4, 605},    {5, 607},    {6, 610},    {7, 612},    {8, 611},
    {9, 641},    {10, 606},   {11, 620},   {12, 623},   {13, 624},   {14, 630},   {15, 621},   {16, 622},
    {17, 625},   {18, 642},   {19, 608},   {25, 626},   {40, 644},   {101, 1702}, {102, 1703}, {103, 1704},
    {104, 1705}, {110, 1707}, {111, 1706}, {112, 1710}, {113, 1711}, {201, 1722}, {202, 1723}, {203, 1721},
    {206, 1741}, {207, 1742}, {208, 1740}, {211, 1733}, {212, 1734}, {213, 1730}, {214, 1731}, {215, 1732},
    {221, 1735}, {222, 1736}, {223, 1735}};

constexpr std::pair<int, const char*> kNoHelp[] = {
    {21, "Edit: Multi-MacPherson does not have Help"},
    {22, "Edit: Trailing Arm does not have Help"},
    {23, "Edit: Suspension Mounts does not have Help"},
    {24, "Edit: Chassis Points does not have Help"},
    {108, "New_Edit: Clearance does not have Help"},
    {109, "New_Edit: Origin does not have Help"},
    {121, "New_Edit: Auxiliary (Spring, Shock, etc.) not have Help"},
    {140, "New_Edit: Notes does not have Help"}};

constexpr int kNotesEdit = 40;

// Fills up with spaces but never cuts: a label of 5 characters gets 25 more for width 30, while
// one of 35 stays whole and pushes the rest of its line right.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

int EditHelpContext(int n) {
  for (const auto& [edit, context] : kHelpContexts)
    if (edit == n) return context;
  return 0;
}

// Returns the context to open, or 0 once a message has been shown instead. Number 14 returns 630;
// 21 shows its own text; a number in neither table gets the general message.
int EditHelpButtonClick(tMainWindowHooks& hooks) {
  const int n = MainWindowState.EditNumber;
  hooks.SetStatusText("Help: Edit " + std::to_string(n));
  if (const int context = EditHelpContext(n)) return context;
  for (const auto& [edit, text] : kNoHelp)
    if (edit == n) {
      platform::ShowMessage(text);
      return 0;
    }
  platform::ShowMessage("Edit: Help for this panel is not yet available");
  return 0;
}

void EditDrawButtonClick(tMainWindowHooks& hooks) {
  // Every part of the files at their design position, the edit screen's own picture.
  MainWindowState.Compute.CurrentCompute = 0;
  // DrawAll is shared by other drawing, so it is on for this one computation only.
  PartDisplayOptions.DrawAll = true;
  GEOcomputeSuspension(0, "EditDrawButtonClick", hooks);
  PartDisplayOptions.DrawAll = false;
}

void EditSketchButtonClick(tMainWindowHooks& hooks) {
  MainWindowState.Compute.CurrentCompute = 1;
  GEOcomputeSuspension(1, "SketchEditGraph", hooks);
}

// Rows count from 1 and entry 0 is not used. X, Y and Z are joined without spaces, so the columns
// line up only if the texts bring their own width.
std::string RowPrintLine(const tEditPrintout& panel, int n) {
  if (n < 1 || n > 9) return "Unknown " + std::to_string(n);
  const tPrintoutRow& row = panel.Rows[static_cast<std::size_t>(n)];
  return Padded(row.Label, 30) + row.X + row.Y + row.Z + "  " + row.Check;
}

std::string DesignPrintLine(const tEditPrintout& panel, int n) {
  if (n < 1 || n > 6) return "Unknown " + std::to_string(n);
  const tPrintoutDesignRow& row = panel.Design[static_cast<std::size_t>(n)];
  // A row whose edit box is hidden prints its label alone, so an old text in it does not appear.
  return Padded(row.Label, 30) + (row.EditVisible ? "  " + row.Text : "");
}

std::vector<std::string> EditPrintoutLines(const tEditPrintout& panel) {
  std::vector<std::string> lines{"File " + panel.FileName, "Side " + panel.SideCaption, "Edit " + panel.EditTitle, ""};
  // The notes edit prints its notes in place of the point rows and the design panel.
  if (panel.EditNumber == kNotesEdit) {
    lines.insert(lines.end(), panel.Notes.begin(), panel.Notes.end());
    return lines;
  }
  // Rows without a variable are left out, while the six design lines are printed in any case.
  for (int n = 1; n <= 9; ++n)
    if (panel.Rows[static_cast<std::size_t>(n)].Variable >= 1) lines.push_back(RowPrintLine(panel, n));
  lines.emplace_back();
  lines.emplace_back("Design Panel:");
  for (int n = 1; n <= 6; ++n) lines.push_back(DesignPrintLine(panel, n));
  return lines;
}

bool VerifyPrintFileOpen() {
  if (MainWindowState.nGeoFeature >= 1) return true;
  platform::ShowMessage("You must open a Geometry file before printing");
  return false;
}
