/*
 * Joins report, file and utility commands and the two print buttons to free functions, through
 * lambdas that hold the form by reference, so the form must outlive them. ConnectReportCommands
 * walks the tables of listings and dialog openers and adds the single items one by one. A listing
 * whose run returns true brings up the pick-file popup, and the entry chosen there comes back as a
 * separate command with its number. The print handlers look up the list and memo by name at each
 * click.
 */
#include "mainwindow/forms/main_form_reports.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/forms/paint_box.h"
#include "core/small_dialogs.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/reports/compare_reports.h"
#include "mainwindow/reports/further_commands.h"
#include "mainwindow/reports/report_listings.h"
#include "mainwindow/reports/report_openers.h"

namespace {

// QMenu::popup takes screen coordinates, hence mapToGlobal; on a form 900 pixels wide the menu
// opens 300 in from the left edge. The call returns at once, so the choice is handled by the
// PickFilePopupCase commands, not here.
void PopUpPickFile(TMainForm& form) {
  if (QMenu* pick = form.Menu("PickFilePopupMenu"))
    pick->popup(form.mapToGlobal(QPoint(form.width() / 3, form.PaintBox1->y())));
}

QPushButton* Button(TMainForm& form, const char* name) { return qobject_cast<QPushButton*>(form.ControlWidget(name)); }

std::vector<std::string> ListItems(const QListWidget& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.count(); ++i) items.push_back(list.item(i)->text().toStdString());
  return items;
}

// The memo's earlier text is replaced by the listing. PrintTextDialog is handed the list's own
// items, so the memo's width and wrapping do not change the lines passed on.
void PrintListBoxButtonClick(TMainForm& form) {
  auto* list = qobject_cast<QListWidget*>(form.ControlWidget("ListBox1"));
  auto* memo = qobject_cast<QPlainTextEdit*>(form.ControlWidget("PackageMemo"));
  if (!list || !memo || !MayPrintListBox(list->count())) return;
  // The memo takes the listing, as wide as the window allows, and prints from there.
  const std::vector<std::string> items = ListItems(*list);
  memo->resize(form.width() - 20, memo->height());
  QStringList text;
  for (const std::string& item : items) text << QString::fromStdString(item);
  memo->setPlainText(text.join('\n'));
  PrintTextDialog(items);
}

void PrintMemoButtonClick(TMainForm& form) {
  auto* memo = qobject_cast<QPlainTextEdit*>(form.ControlWidget("PackageMemo"));
  if (!memo || !MayPrintMemo(memo->toPlainText().isEmpty())) return;
  std::vector<std::string> lines;
  // A closing line break yields one more, empty line: "a\nb\n" gives "a", "b" and "".
  for (const QString& line : memo->toPlainText().split('\n')) lines.push_back(line.toStdString());
  PrintTextDialog(lines);
}

}  // namespace

void ConnectReportCommands(TMainForm& form) {
  // The lambda keeps a reference to the table entry, so the table behind ListingCommands must live
  // as long as the commands do.
  for (const tListingCommand& command : ListingCommands())
    form.ConnectCommand(command.Item, [&form, &command] {
      if (RunListingCommand(command, form)) PopUpPickFile(form);
    });
  for (int k = 1; k <= MaxGeoFiles; ++k)
    form.ConnectCommand("PickFilePopupCase" + std::to_string(k), [&form, k] { PickReportFile(k, form); });
  form.ConnectCommand("ReportsTracePaint", [&form] { ReportsTracePaintClick(form); });
  form.ConnectCommand("ReportsCompareResults", [&form] { CompareResults(form); });
  form.ConnectCommand("ReportsComparePoints", [&form] { ComparePoints(false, form); });
  form.ConnectCommand("ReportsCompareDynamic", [&form] { ComparePoints(true, form); });
  form.ConnectCommand("ReportsVerifySymmetry", [] { ReportsVerifySymmetryClick(); });
  form.ConnectCommand("ReportsRotateLowerAarm", [] { ReportsRotateLowerAarmClick(); });
  for (const tAnalysisRow& row : ReportOpenerRows()) {
    // Copied into a string that the lambda then owns, so the command does not depend on the row
    // after the loop.
    const std::string item = row.Item;
    if (ReportOpenerReady(item)) {
      form.ConnectCommand(item, [&form, item] { OpenReportDialog(item, form); });
    } else if (QAction* action = form.Command(item.c_str())) {
      const QString reason = QString::fromStdString(ReportOpenerReason(item));
      action->setToolTip(reason);
      action->setStatusTip(reason);
    }
  }
  // Qt menus do not show their actions' tooltips unless told to; without this the reasons set
  // above would not pop up.
  if (QMenu* menu = form.Menu("ReportSubMenu")) menu->setToolTipsVisible(true);

  form.ConnectCommand("FilesSetDefaultMenu", [] { FilesSetDefaultFolder(); });
  const std::pair<const char*, int> orders[] = {
      {"UtilityIterationLinear", 0}, {"UtilityIterationZeroOut", 1}, {"UtilityIterationRetrace", 2}};
  for (const auto& [item, order] : orders)
    form.ConnectCommand(item, [&form, n = order] { SetIterationOrder(n, form); });
  form.ConnectCommand("UtilityTraceARPon", [] { SetAttachTrace(true); });
  form.ConnectCommand("UtilityTraceARPoff", [] { SetAttachTrace(false); });

  if (QPushButton* print = Button(form, "PrintListBoxButton"))
    QObject::connect(print, &QPushButton::clicked, &form, [&form] { PrintListBoxButtonClick(form); });
  if (QPushButton* print = Button(form, "PrintMemoButton"))
    QObject::connect(print, &QPushButton::clicked, &form, [&form] { PrintMemoButtonClick(form); });
}
