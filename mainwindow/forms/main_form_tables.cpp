// The main window's View > "Show Ta&ble of values ..." items, the table grid that shows
// the table of values, the data graphs' paint boxes and choosers, and the Graph menu's
// text listings. The work is in mainwindow/results/table_of_values.h, table_commands.h and
// data_graphs.h; here the items are joined, the dialogs shown and the cells painted.

#include <QAction>
#include <QComboBox>
#include <QFontDialog>
#include <QHeaderView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <utility>

#include "core/forms/paint_box.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/forms/main_form_table_forms.h"
#include "mainwindow/results/data_graphs.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_canvas.h"

namespace {

constexpr const char* kDataBoxes[] = {"DataPaintBox",  "Data2PaintBox", "Data3PaintBox",
                                      "Data4PaintBox", "Data5PaintBox", "Data6PaintBox"};
constexpr const char* kYCombos[] = {"DataYvarComboBox",  "DataYvar2ComboBox", "DataYvar3ComboBox",
                                    "DataYvar4ComboBox", "DataYvar5ComboBox", "DataYvar6ComboBox"};

// Items whose dialogs or windows are not built yet, with the reason their hint gives.
struct tUnbuiltTableItem {
  const char* name;
  const char* reason;
};
constexpr tUnbuiltTableItem kUnbuiltTableItems[] = {
    {"ViewTableDialog", "Needs the table dialog, which is not built yet."},
    {"ViewTableDesignTotalEdit", "Needs the table design dialog, which is not built yet."},
    {"ViewTableEditCurrent", "Needs the table design dialog, which is not built yet."},
};

std::string FolderOr(const std::string& folder) { return folder.empty() ? MainWindowState.ProgramDir : folder; }

}  // namespace

void TMainForm::ConnectTableCommands() {
  ConnectTableFormCommands(*this);
  ConnectCommand("ViewTableShow", [this] { SelectTable(false, true, *this); });
  ConnectCommand("ViewTableHide", [this] { HideTable(*this); });
  ConnectCommand("ViewTableClear", [this] { ClearTable(*this); });
  ConnectCommand("ViewTablePrint", [this] { PrintTable(*this); });
  ConnectCommand("ViewTableSetFont", [this] {
    QWidget* grid = ControlWidget("TableStringGrid");
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, grid->font(), this);
    if (accepted) grid->setFont(font);
  });
  ConnectCommand("ViewTableSaveAs", &TMainForm::ViewTableSaveAsClick);
  // Table > Save Table content As: the dialogs start where the system's dialog last was.
  for (const auto& entry : {std::pair{"TableSaveTextMenu", tTableSaveForm::Text},
                             {"TableSaveASCIIblankMenu", tTableSaveForm::BlankSeparated},
                             {"TableSaveASCIIcommaMenu", tTableSaveForm::CommaSeparated}})
    ConnectCommand(entry.first, [this, form = entry.second] {
      if (!TableSaveAllowed()) return;
      const tTableSaveDialog dialog = TableSaveDialogOf(form);
      const std::string name = RunSaveDialog({dialog.Title, dialog.Filter, "", dialog.DefaultExtension, "", false});
      if (!name.empty()) SaveTableContent(name, form);
    });
  const char* sizes[] = {"ViewTableSizeMinimum", "ViewTableSizeNormal", "ViewTableSizeLarge", "ViewTableSizeMaximum"};
  for (int k = 1; k <= 4; ++k) ConnectCommand(sizes[k - 1], [this, k] { SetTableSize(k, *this); });
  ConnectCommand("ViewTableNameCurrent", [this] {
    NameTablePosition(0);
    ShowTableOfValues();
  });
  ConnectCommand("ViewTableDuplicatesMenu", [this] {
    EliminateTableDuplicates();
    ShowTableOfValues();
  });
  for (int n = 1; n <= 10; ++n)
    ConnectCommand("ViewTable" + std::to_string(n), [this, n] { ChooseStandardTable(n, *this); });
  for (int n = 1; n <= 9; ++n) {
    ConnectCommand("ViewTableUser" + std::to_string(n), [this, n] { ChooseUserTable(n, *this); });
    ConnectCommand("ViewTableDesignFile" + std::to_string(n), [this, n] { TableRecentFile(n, *this); });
    const std::string edit = "ViewTableEdit" + std::to_string(n);
    if (QAction* action = Command(edit.c_str()); action && !HasCommand(edit))
      action->setToolTip("Needs the table design dialog, which is not built yet.");
  }
  ConnectCommand("ViewTableDesignOpen", [this] {
    const std::string name = RunOpenDialog({"Open a Geometry Table file", "*.TBL Geometry Table file (*.TBL *.tbl)",
                                            FolderOr(MainWindowSettings.TableDir), "TBL", "", true});
    if (name.empty()) return;
    MainWindowState.CurrentFileName = name;
    LoadTableFile(*this);
  });
  ConnectCommand("ViewTableDesignSave", [this] { SaveTableFile(*this); });
  ConnectCommand("ViewTableDesignSaveAs", [this] {
    if (!TableFileSaveAsAllowed()) return;
    const std::string name =
        RunSaveDialog({"Save a Geo Table file", "*.TBL Geo Table files (*.TBL *.tbl)", FolderOr(MainWindowSettings.TableDir),
                       "tbl", TableFiles.DesignFile.GetFileName(), true});
    if (!name.empty()) SaveTableFileAs(name, *this);
  });
  ConnectCommand("ViewTableDesignClose", [this] { CloseTableFile(*this); });
  ConnectCommand("ViewTableDesignSetDefault", [] { SetTableDirectory(); });
  ConnectCommand("ViewTableDesignPreview", [this] {
    TVemoPreviewForm form(this);
    form.PreviewDir = FolderOr(MainWindowSettings.TableDir);
    form.PreviewKind = "TBL";
    platform::ShowModal(form);
  });
  for (const tUnbuiltTableItem& item : kUnbuiltTableItems)
    if (QAction* action = Command(item.name); action && !HasCommand(item.name)) action->setToolTip(item.reason);
  // The table goes to the data-analysis window once one is installed.
  for (const char* name : {"ViewTableZEPplot", "TableZEPplotMenu"}) {
    if (DataAnalysisWindowInstalled()) ConnectCommand(name, [] { ZepPlotTable(); });
    else if (QAction* action = Command(name)) action->setToolTip("Needs the data-analysis window, not installed.");
  }

  // The Graph menu's listings.
  for (int n = 1; n <= 6; ++n)
    ConnectCommand("GraphText" + std::to_string(n) + "menu", [this, n] {
      ListDataPanel(MainWindowState.DataGraphVariables[static_cast<std::size_t>(n - 1)], *this);
    });
  ConnectCommand("GraphTextAllMenu", [this] { ListAllDataPanels(*this); });

  // The graphs' width, scaling and printing, from the Graph menu and the View menu's screen items.
  const std::pair<const char*, int> widths[] = {{"GraphNarrowMenu", 0}, {"GraphWideMenu", 1}, {"GraphVeryWideMenu", 2}};
  for (const auto& [name, width] : widths) ConnectCommand(name, [this, w = width] { SetDataGraphWidth(w, *this); });
  ConnectCommand("GraphWidthToggleMenu", [this] {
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

  // Each data box draws its own graph.
  for (int n = 1; n <= 6; ++n)
    if (auto* box = qobject_cast<TPaintBox*>(ControlWidget(kDataBoxes[n - 1])))
      box->OnPaint = [n](platform::Canvas& canvas) { DrawDataGraph(n, canvas); };
}

void TMainForm::ViewTableSaveAsClick() {
  if (!TableSaveAllowed()) return;
  const tTableSaveDialog dialog = TableSaveDialogOf(tTableSaveForm::Text);
  const std::string name = RunSaveDialog(
      {dialog.Title, dialog.Filter, FolderOr(MainWindowSettings.OpenSaveDir), dialog.DefaultExtension, "", true});
  if (!name.empty()) SaveTableContent(name, tTableSaveForm::Text);
}

void TMainForm::ShowTableOfValues() {
  auto* grid = qobject_cast<QTableWidget*>(ControlWidget("TableStringGrid"));
  if (!grid) return;
  const tTableOfValues& t = TableOfValues;
  grid->setUpdatesEnabled(false);
  grid->setColumnCount(t.ColumnCount);
  grid->setRowCount(std::max(2, t.Entries() + 1));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setColumnWidth(0, 100);
  for (int row = 0; row < grid->rowCount(); ++row)
    for (int column = 0; column < t.ColumnCount; ++column) {
      const QString text = QString::fromStdString(t.Cell(column, row));
      if (QTableWidgetItem* item = grid->item(row, column)) {
        if (item->text() != text) item->setText(text);
      } else if (!text.isEmpty()) {
        grid->setItem(row, column, new QTableWidgetItem(text));
      }
    }
  grid->setUpdatesEnabled(true);
}

void TMainForm::PrintTextLines(const std::vector<std::string>& lines) {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer_.get(), this);
  dialog.setObjectName("PrintDialog1");
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  QPainter painter;
  if (!painter.begin(printer_.get())) {
    platform::ShowMessage("The printer could not begin the page.", platform::MessageKind::Error);
    return;
  }
  painter.setFont(QFont(NotesMemo->font(), printer_.get()));
  const int pitch = painter.fontMetrics().lineSpacing();
  const int pageHeight = painter.viewport().height();
  int y = pitch;
  for (const std::string& line : lines) {
    if (y > pageHeight) {
      printer_->newPage();
      y = pitch;
    }
    painter.drawText(0, y, QString::fromStdString(line));
    y += pitch;
  }
}

void TMainForm::ShowPackageMemo(const std::vector<std::string>& lines) {
  PrepareForm(6);
  auto* memo = qobject_cast<QPlainTextEdit*>(ControlWidget("PackageMemo"));
  if (!memo) return;
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  memo->setPlainText(text.join('\n'));
}

void TMainForm::DrawDataGraphs() {
  for (const char* name : kDataBoxes)
    if (QWidget* box = ControlWidget(name); box && box->isVisible()) box->repaint();
}

void TMainForm::FillDataVariableCombos() {
  const std::vector<std::string> names = DataVariableNames();
  if (names.empty()) return;
  const int x = MainWindowState.DataGraphXVariable;
  if (auto* combo = qobject_cast<QComboBox*>(ControlWidget("DataXvarComboBox")); combo && x >= 0) {
    const QSignalBlocker quiet(combo);
    if (x < combo->count()) combo->setCurrentIndex(x);
  }
  for (const char* name : kYCombos)
    if (auto* combo = qobject_cast<QComboBox*>(ControlWidget(name))) {
      const QSignalBlocker quiet(combo);
      combo->clear();
      for (const std::string& variable : names) combo->addItem(QString::fromStdString(variable));
    }
}

void TMainForm::PrintDataGraph(int n) {
  if (!DataGraphPrintable(n)) return;
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer_.get(), this);
  dialog.setObjectName("PrintDialog1");
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  QPainter painter;
  if (!painter.begin(printer_.get())) {
    platform::ShowMessage("The printer could not begin the page.", platform::MessageKind::Error);
    return;
  }
  const QRect page = painter.viewport();
  platform::PainterCanvas canvas(painter, page.width(), page.height());
  DrawDataGraph(n, canvas);
  painter.end();
  DrawDataGraphs();
}
