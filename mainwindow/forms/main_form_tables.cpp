// The main window's View > "Show Ta&ble of values ..." items and their twins in the Table
// menu, the Table menu's own items, the table grid that shows the table of values, the
// data graphs' paint boxes and the Graph menu's listings, widths and prints. The work is
// in mainwindow/results/ (table_of_values.h, table_commands.h, table_menu_commands.h,
// data_graphs.h); here the items are joined, the dialogs shown and the cells painted.

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <utility>

#include "core/forms/paint_box.h"
#include "core/forms/printed_page.h"
#include "core/forms/printed_text.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/forms/main_form_table_forms.h"
#include "mainwindow/results/data_graphs.h"
#include "mainwindow/results/forms/data_panel_widgets.h"
#include "mainwindow/results/forms/table_grid_copy.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/utility/forms/utility_fonts.h"
#include "mainwindow/results/table_forms.h"
#include "mainwindow/results/table_menu_commands.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_canvas.h"

namespace {

// Joins the table and graph menu items to the functions that do their work, and brings the results
// back into the window's controls. ConnectTableCommands goes in a fixed order: dialogs installed
// by a layer above, then the items here, then hints for listed items still without a command. A
// chosen file name travels to the loaders through MainWindowState.CurrentFileName, so it is stored
// before they are called. ShowTableOfValues copies the table into the grid. DrawDataGraph serves
// both the screen boxes and the printed page, and text and graph prints share one printer_,
// created at the first print.
constexpr const char* kDataBoxes[] = {"DataPaintBox",  "Data2PaintBox", "Data3PaintBox",
                                      "Data4PaintBox", "Data5PaintBox", "Data6PaintBox"};

// Items whose dialogs or windows are not built yet, with the reason their hint gives.
struct tUnbuiltTableItem {
  const char* name;
  const char* reason;
};
// A row here is only a fallback: the loop that reads it skips an item that already has a command.
// TableQuickEditMenu, for example, is joined when the quick table's design is installed, and its
// reason is then not shown, so the row can stay.
constexpr tUnbuiltTableItem kUnbuiltTableItems[] = {
    {"ViewTableDialog", "Needs the table dialog, which is not built yet."},
    {"TableDialogMenu", "Needs the table dialog, which is not built yet."},
    {"ViewTableDesignTotalEdit", "Needs the table design dialog, which is not built yet."},
    {"TableDesignTotalEdit", "Needs the table design dialog, which is not built yet."},
    {"ViewTableEditCurrent", "Needs the table design dialog, which is not built yet."},
    {"TableQuickEditMenu", "Needs the quick table's design dialog, which is not built yet."},
    {"TableFormatPrintMenu", "Needs the formatted table printout, which is not built yet."},
    {"TableTamselMenu", "Tamsel measurements are not part of this program."},
    {"TableTamselAutoProcessMenu", "Tamsel measurements are not part of this program."},
    {"TableTamselProcessMenu", "Tamsel measurements are not part of this program."},
    {"TableTamselSetupMenu", "Tamsel measurements are not part of this program."},
    {"TableTamselClearMenu", "Tamsel measurements are not part of this program."},
    {"ViewTableZEPplot", "Needs the data-analysis window, not installed."},
    {"TableZEPplotMenu", "Needs the data-analysis window, not installed."},
};

// An empty folder setting falls back to the program's own folder, so the file dialogs and the
// preview have a place to start before a table folder has been set.
std::string FolderOr(const std::string& folder) { return folder.empty() ? MainWindowState.ProgramDir : folder; }

}  // namespace

void TMainForm::ConnectTableCommands() {
  // This has to come first. The HasCommand tests further down decide which items get a "not built
  // yet" hint, and they would mark an item wrongly if its dialog were joined only after them.
  ConnectTableFormCommands(*this);
  // The View menu's table items and their twins in the Table menu run one command.
  const auto both = [this](const std::string& view, const std::string& table, const std::function<void()>& command) {
    ConnectCommand(view, command);
    ConnectCommand(table, command);
  };
  both("ViewTableShow", "TableShowMenu", [this] { SelectTable(false, true, *this); });
  both("ViewTableHide", "TableHideMenu", [this] { HideTable(*this); });
  both("ViewTableClear", "TableClearMenu", [this] { ClearTable(*this); });
  both("ViewTablePrint", "TablePrintMenu", [this] { PrintTable(*this); });
  both("ViewTableSetFont", "TableSetFontMenu", [this] {
    QWidget* grid = ControlWidget("TableStringGrid");
    // The font dialog is a dialog of the window like the others: scripted in tests.
    if (QFont font; ChooseFont(this, grid->font(), font)) grid->setFont(font);
  });
  both("ViewTableSaveAs", "TableSaveTextMenu", [this] { SaveTableContentAs(kTableTextFile); });
  ConnectCommand("TableSaveASCIIblankMenu", [this] { SaveTableContentAs(kTableBlankFile); });
  ConnectCommand("TableSaveASCIIcommaMenu", [this] { SaveTableContentAs(kTableCommaFile); });
  const char* sizes[] = {"Minimum", "Normal", "Large", "Maximum"};
  // k counts from 1 while the array counts from 0: k = 1 joins ViewTableSizeMinimum and
  // TableSizeMinimumMenu to SetTableSize(1), and k = 4 joins the Maximum pair. The command
  // captures k by value because the loop variable is gone when the item is clicked.
  for (int k = 1; k <= 4; ++k)
    both(std::string("ViewTableSize") + sizes[k - 1], std::string("TableSize") + sizes[k - 1] + "Menu",
         [this, k] { SetTableSize(k, *this); });
  // The grid holds copies of the cell texts, so a command that changes the table itself must call
  // ShowTableOfValues afterwards or the old texts stay on the screen.
  both("ViewTableNameCurrent", "TableNameCurrent", [this] {
    NameTablePosition(0);
    ShowTableOfValues();
  });
  both("ViewTableDuplicatesMenu", "TableDuplicatesMenu", [this] {
    EliminateTableDuplicates();
    ShowTableOfValues();
  });
  // The View name and the Table name are built differently: n = 10 gives ViewTable10 and
  // TableExample10menu, the latter with a small "menu". A changed item name must be changed here
  // too.
  for (int n = 1; n <= 10; ++n) {
    const std::string number = std::to_string(n);
    both("ViewTable" + number, "TableExample" + number + "menu", [this, n] { ChooseStandardTable(n, *this); });
  }
  ConnectCommand("TableMultiFileMenu", [this] { ChooseMultiFileTable(*this); });
  // One pass serves three sets of nine items: the user's tables, the recent design files and the
  // recent quick-table files. The quick-table items have no twin in the View menu and are joined
  // singly.
  for (int n = 1; n <= 9; ++n) {
    const std::string number = std::to_string(n);
    both("ViewTableUser" + number, "TableUser" + number + "menu", [this, n] { ChooseUserTable(n, *this); });
    both("ViewTableDesignFile" + number, "TableDesignUsed" + number + "menu", [this, n] { TableRecentFile(n, *this); });
    ConnectCommand("TableQuickUsed" + number + "menu", [this, n] { QuickTableRecentFile(n, *this); });
    const std::string edit = "ViewTableEdit" + number;
    // Only an item that exists and was not joined by ConnectTableFormCommands gets the hint. Hence
    // the test for a command as well as for the action.
    if (QAction* action = Command(edit.c_str()); action && !HasCommand(edit))
      action->setToolTip("Needs the table design dialog, which is not built yet.");
  }
  both("ViewTableDesignOpen", "TableDesignOpenMenu", [this] {
    const std::string name = RunOpenDialog({"Open a Geometry Table file", "*.TBL Geometry Table file (*.TBL *.tbl)",
                                            FolderOr(MainWindowSettings.TableDir), "TBL", "", true});
    // An empty name means that no file was chosen. Returning here keeps CurrentFileName as it was.
    if (name.empty()) return;
    // LoadTableFile receives the form but no name, so the name must stand in the shared state
    // before the call.
    MainWindowState.CurrentFileName = name;
    LoadTableFile(*this);
  });
  both("ViewTableDesignSave", "TableDesignSaveMenu", [this] { SaveTableFile(*this); });
  both("ViewTableDesignSaveAs", "TableDesignSaveAsMenu", [this] {
    // The permission is asked before the dialog, so a refused save does not first make the user
    // pick a name.
    if (!TableFileSaveAsAllowed()) return;
    const std::string name =
        RunSaveDialog({"Save a Geo Table file", "*.TBL Geo Table files (*.TBL *.tbl)", FolderOr(MainWindowSettings.TableDir),
                       "tbl", TableFiles.DesignFile.GetFileName(), true});
    if (!name.empty()) SaveTableFileAs(name, *this);
  });
  both("ViewTableDesignClose", "TableDesignCloseMenu", [this] { CloseTableFile(*this); });
  both("ViewTableDesignSetDefault", "TableDesignSetDefaultMenu", [] { SetTableDirectory(); });
  both("ViewTableDesignPreview", "TableDesignPreviewMenu", [this] { PreviewTableFiles("TBL"); });

  // The quick-table file.
  ConnectCommand("TableQuickNewMenu", [this] { NewQuickTableFile(*this); });
  ConnectCommand("TableQuickOpenMenu", [this] {
    const std::string name = RunOpenDialog({"Open a Quick Table file", "*.TBQ Quick Table file (*.TBQ *.tbq)",
                                            FolderOr(MainWindowSettings.TableDir), "TBQ", "", true});
    if (name.empty()) return;
    MainWindowState.CurrentFileName = name;
    LoadQuickTableFile(*this);
  });
  // Without the installed design no command is joined, and the item then falls through to the hint
  // loop below. The formatted printout on the next line works in the same way.
  if (QuickTableDesignInstalled()) ConnectCommand("TableQuickEditMenu", [this] { EditQuickTableFile(*this); });
  if (FormattedTableInstalled()) ConnectCommand("TableFormatPrintMenu", [] { PrintFormattedTable(); });
  ConnectCommand("TableQuickSaveMenu", [this] { SaveQuickTableFile(*this); });
  ConnectCommand("TableQuickSaveAsMenu", [this] {
    if (!QuickTableFileSaveAsAllowed()) return;
    const std::string name =
        RunSaveDialog({"Save a Quick Table file", "*.TBQ Quick Table files (*.TBQ *.tbq)",
                       FolderOr(MainWindowSettings.TableDir), "tbq", TableFiles.QuickFile.GetFileName(), true});
    if (!name.empty()) SaveQuickTableFileAs(name, *this);
  });
  ConnectCommand("TableQuickCloseMenu", [this] { CloseQuickTableFile(*this); });
  ConnectCommand("TableQuickSetDefaultMenu", [] { SetTableDirectory(); });
  ConnectCommand("TableQuickPreviewMenu", [this] { PreviewTableFiles("TBQ"); });

  // The table goes to the data-analysis window once one is installed.
  if (DataAnalysisWindowInstalled()) both("ViewTableZEPplot", "TableZEPplotMenu", [] { PlotTableInZep(); });
  // The View menu shows no hints: the reason goes to the status line as well.
  for (const tUnbuiltTableItem& item : kUnbuiltTableItems)
    if (QAction* action = Command(item.name); action && !HasCommand(item.name)) {
      action->setToolTip(item.reason);
      action->setStatusTip(item.reason);
    }
  // A QMenu does not show the tool tips of its actions unless told to, so the reasons set above
  // would stay unseen in these menus.
  for (const char* menu : {"TableSubMenu", "TableQuickMenu", "TableDesignMenu"})
    if (QMenu* shown = Menu(menu)) shown->setToolTipsVisible(true);
  InstallTableGridCopy(qobject_cast<QTableWidget*>(ControlWidget("TableStringGrid")));

  // The Graph menu's listings.
  for (int n = 1; n <= 6; ++n)
    ConnectCommand("GraphText" + std::to_string(n) + "menu", [this, n] {
      ListDataPanel(MainWindowState.DataGraphVariables[static_cast<std::size_t>(n - 1)], *this);
    });
  ConnectCommand("GraphTextAllMenu", [this] { ListAllDataPanels(*this); });

  // The graphs' width, scaling and printing, from the Graph menu and the View menu's screen items.
  const std::pair<const char*, int> widths[] = {{"GraphNarrowMenu", 0}, {"GraphWideMenu", 1}, {"GraphVeryWideMenu", 2}};
  // The init capture w = width copies the number out of the structured binding, which a lambda
  // cannot capture directly in C++17.
  for (const auto& [name, width] : widths) ConnectCommand(name, [this, w = width] { SetDataGraphWidth(w, *this); });
  ConnectCommand("GraphWidthToggleMenu", [this] {
    // The two toggles differ in how they treat the middle width. This one goes to 2 from 0 or 1
    // and back to 0 from 2; ViewScreenDataWide below goes to 1 from 0 and back to 0 from 1 or 2.
    SetDataGraphWidth(MainWindowState.Display.DataGraphWidthMode > 1 ? 0 : 2, *this);
  });
  ConnectCommand("ViewScreenDataWide", [this] {
    SetDataGraphWidth(MainWindowState.Display.DataGraphWidthMode > 0 ? 0 : 1, *this);
  });
  for (const char* name : {"GraphSmartScalingMenu", "ViewScreenDataSmart"})
    ConnectCommand(name, [this] { ToggleSmartScaling(*this); });
  ConnectCommand("GraphFreezeScaleMenu", [this] { ToggleFreezeScale(*this); });
  for (int n = 1; n <= 6; ++n) ConnectCommand("GraphPrint" + std::to_string(n) + "menu", [this, n] { PrintDataGraph(n); });
  for (int n = 1; n <= 3; ++n)
    ConnectCommand("ViewScreenPrintData" + std::to_string(n) + "menu", [this, n] { PrintDataGraph(n); });

  // Each data box draws its own graph; while a sweep computes it keeps the last one.
  for (int n = 1; n <= 6; ++n)
    if (auto* box = qobject_cast<TPaintBox*>(ControlWidget(kDataBoxes[n - 1]))) {
      box->OnPaint = [n](platform::Canvas& canvas) { DrawDataGraph(n, canvas); };
      // The flag is read anew at each call, not when the box is joined, so a sweep can switch
      // drawing off and on without touching the boxes.
      box->MayDraw = [] { return DataGraphs.Permitted; };
    }
}

// Shared by the three text formats, which differ in title, filter, extension and the Comma flag
// handed to SaveTableText. Nothing is written if writing is not allowed or the dialog returns no
// name.
void TMainForm::SaveTableContentAs(const tTableTextFormat& format) {
  if (!MayWriteTableText()) return;
  const std::string name = RunSaveDialog({format.Title, format.Filter, "", format.Extension, "", false});
  if (!name.empty()) SaveTableText(name, false, format.Comma);
}

// kind is the file extension without a dot, here "TBL" for design files or "TBQ" for quick tables.
// Both kinds are looked for in the same table folder.
void TMainForm::PreviewTableFiles(const char* kind) {
  TVemoPreviewForm form(this);
  form.PreviewDir = FolderOr(MainWindowSettings.TableDir);
  form.PreviewKind = kind;
  platform::ShowModal(form);
}

void TMainForm::ShowTableOfValues() {
  auto* grid = qobject_cast<QTableWidget*>(ControlWidget("TableStringGrid"));
  // This return must stay above setUpdatesEnabled(false), so that no path leaves the grid with its
  // updates switched off.
  if (!grid) return;
  const tTableOfValues& t = TableOfValues;
  grid->setUpdatesEnabled(false);
  grid->setColumnCount(t.ColumnCount);
  // One row is for the table's own heading and the rest for entries, with at least one row left
  // visible under the headings: 0 or 1 entries give 2 rows, 5 entries give 6.
  grid->setRowCount(std::max(2, t.Entries() + 1));
  // The headings with their units stand above the entries and stay while the entries
  // scroll; the heading row of the table itself is hidden under them.
  QStringList headings;
  for (int column = 0; column < t.ColumnCount; ++column) headings << QString::fromStdString(TableHeading(column));
  grid->setHorizontalHeaderLabels(headings);
  grid->horizontalHeader()->show();
  grid->verticalHeader()->hide();
  // Table row and grid row keep the same number because the heading row is hidden, not removed:
  // entry 1 is row 1 in both.
  grid->setRowHidden(0, true);
  grid->setColumnWidth(0, 100);
  // The loop runs over the grid's rows, not the entries, so for an empty table Cell is still asked
  // for row 1 and has to answer for it.
  for (int row = 0; row < grid->rowCount(); ++row)
    for (int column = 0; column < t.ColumnCount; ++column) {
      const QString text = QString::fromStdString(t.Cell(column, row));
      if (QTableWidgetItem* item = grid->item(row, column)) {
        // Items are reused and touched only where the text differs, which spares needless change
        // signals. A cell that has become empty has its old item set to an empty text; a cell that
        // never had an item gets none. The grid owns the items given to setItem.
        if (item->text() != text) item->setText(text);
      } else if (!text.isEmpty()) {
        grid->setItem(row, column, new QTableWidgetItem(text));
      }
    }
  grid->setUpdatesEnabled(true);
}

void TMainForm::PrintTextLines(const std::vector<std::string>& lines, const tTextHeadings& headings) {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // This first layout only finds out whether there is anything to print, so that an empty text
  // brings a message instead of the print dialog. Its pages are not the ones printed.
  const tPrintedText text = LayOutText(*printer_, lines, 0, NotesMemo->font(), headings);
  if (text.Pages.empty()) {
    platform::ShowMessage("There is nothing to print.");
    return;
  }
  QPrintDialog dialog(printer_.get(), this);
  dialog.setObjectName("PrintDialog1");
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  // The dialog may have changed the paper or its orientation.
  PrintLaidOutText(*printer_, LayOutText(*printer_, lines, 0, NotesMemo->font(), headings));
}

void TMainForm::ShowPackageMemo(const std::vector<std::string>& lines) {
  // The form is prepared before the memo is looked up, so the switch happens even if there is no
  // memo to fill.
  PrepareForm(6);
  auto* memo = qobject_cast<QPlainTextEdit*>(ControlWidget("PackageMemo"));
  if (!memo) return;
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  // The new text replaces the old. The lines are joined with breaks between them only: "a" and "b"
  // become two lines with no empty one after them.
  memo->setPlainText(text.join('\n'));
}

// repaint draws before it returns, unlike update, which waits for the event loop. Boxes that are
// hidden are passed over.
void TMainForm::DrawDataGraphs() {
  for (const char* name : kDataBoxes)
    if (QWidget* box = ControlWidget(name); box && box->isVisible()) box->repaint();
}

void TMainForm::FillDataVariableCombos() {
  // The panel may not exist yet, in which case there are no combo boxes to fill and the call does
  // nothing.
  if (dataPanel_) dataPanel_->ShowVariables();
}

void TMainForm::PrintDataGraph(int n) {
  if (!DataGraphPrintable(n)) return;
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPainter painter;
  if (!BeginPrintedPage(*printer_, this, painter)) return;
  // The page size is read in printer pixels after BeginPrintedPage has succeeded, so it fits the
  // page set up at that point. The canvas takes only width and height, and its size takes the
  // place of the screen box's.
  const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
  platform::PainterCanvas canvas(painter, page.width(), page.height());
  DrawDataGraph(n, canvas);
  EndPrinting(*printer_, painter);
  DrawDataGraphs();
}
