// The analysis window's commands of the track map's turns, the driver activity map and
// the gears.

#include <QMenu>

#include "core/forms/paint_box.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_map_gears.h"

// Joins the commands for turns, activity map and gears, nearly all of them through ConnectCommand
// so that the plot is redrawn. RangePickTurn only opens a popup, whose items then select the
// range.
void TMultiZep::ConnectMapCommands() {
  JoinCommand("RangePickTurn", [this] {
    // A false result means the popup is not opened.
    if (!PrepareTurnPopup(MenuItems())) return;
    QMenu* turns = menus_.at("TurnPopupMenu");
    // One third into the plot, in its parent's coordinates: a plot at 100, 60 of size 900 by 600
    // gives 400, 260.
    const QPoint at(PaintBox1->x() + PaintBox1->width() / 3, PaintBox1->y() + PaintBox1->height() / 3);
    turns->popup(PaintBox1->parentWidget()->mapToGlobal(at));
  });
  for (int n = 1; n <= MaximumMapTurns; ++n)
    ConnectCommand("TurnPopup" + std::to_string(n), [n] { SelectRangeFromMapTurn(n); });
  const std::pair<const char*, int> activity[] = {
      {"JunkDampWider", 32}, {"JunkDAMPmuchWider", 33}, {"JunkDAMPnarrow", 34}, {"JunkDAMPtoggle", 10}};
  for (const auto& [name, code] : activity) ConnectCommand(name, [c = code] { SetActivityFeature(c); });
  ConnectCommand("GearsCalculateRPM", [] { CalculateEngineSpeed(); });
  const std::pair<const char*, int> widths[] = {
      {"GearsShowMaxOff", 0}, {"GearsShowMaxOn", 1}, {"GearsShowMaxWide", 3}, {"GearsShowMaxSpeedVeryWide", 5}};
  for (const auto& [name, width] : widths) ConnectCommand(name, [w = width] { ShowMaxSpeedLines(w); });
}
