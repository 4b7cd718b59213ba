/*
 * Runs the table design form: it turns menu and button clicks into calls on Design, the model that
 * holds the file and the edited table, and then redraws itself from that model. A handler changes
 * Design first and refreshes afterwards: ShowRecentFiles when the list of used files may differ,
 * PrepareEditState for menus, captions and panel, and LoadGrid when other table contents are to be
 * shown. Design.UserTablesMode decides between user tables and the quick table throughout.
 */
#include "tables/forms/table_total_design_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>
#include <algorithm>

#include "core/form_state_strings.h"
#include "core/forms/radio_group.h"
#include "core/small_dialogs.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/qt/modal.h"
#include "tables/forms/table_file_dialogs.h"

namespace {

constexpr int kHelpContext = 1150;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The table folder from the settings, or the program's folder while none is set.
std::string TableFolder() {
  return MainWindowSettings.TableDir.empty() ? MainWindowState.ProgramDir : MainWindowSettings.TableDir;
}

}  // namespace

TTableTotalDesignForm::TTableTotalDesignForm(tMainWindowHooks& hooks, QWidget* parent, bool userTablesMode)
    : TTableDesignBase(parent), Design(hooks, userTablesMode) {
  setObjectName("TableTotalDesignForm");
  setWindowTitle("Table Design");
  HelpContext = kHelpContext;
  KeepStateIn(FormStateString("GeoTableParms"));

  MainMenu = new QMenuBar(this);
  QMenu* files = MainMenu->addMenu("&Files");
  files->addAction("&New", this, [this] {
    Design.NewFile();
    PrepareEditState();
    LoadGrid();
  })->setObjectName("FilesNewMenu");
  QAction* open = files->addAction("&Open ...", this, &TTableTotalDesignForm::OpenClick);
  open->setObjectName("FilesOpenMenu");
  open->setShortcut(QKeySequence("Ctrl+O"));
  FilesEditMenu = files->addMenu("&Edit ...");
  FilesEditMenu->menuAction()->setObjectName("FilesEditMenu");
  // Tables count from 1 and the array from 0, so "Table 1" sits at index 0. The lambda captures n
  // by value because it runs long after the loop has ended.
  for (int n = 1; n <= 9; ++n) {
    FilesEditItems[static_cast<std::size_t>(n - 1)] = FilesEditMenu->addAction(QString("Table &%1").arg(n), this, [this, n] { EditTable(n); });
    FilesEditItems[static_cast<std::size_t>(n - 1)]->setObjectName(QString("FilesEdit%1menu").arg(n));
  }
  // Saving leaves the table contents alone, so the captions and messages are refreshed but the
  // grid is not loaded again.
  FilesSaveMenu = files->addAction("&Save", this, [this] {
    Design.Save();
    PrepareEditState();
  });
  FilesSaveMenu->setObjectName("FilesSaveMenu");
  FilesSaveMenu->setShortcut(QKeySequence("Ctrl+S"));
  FilesSaveAsMenu = files->addAction("Save &As ...", this, &TTableTotalDesignForm::SaveAsClick);
  FilesSaveAsMenu->setObjectName("FilesSaveAsMenu");
  FilesCloseMenu = files->addAction("&Close", this, [this] {
    Design.Close();
    ShowRecentFiles();
    PrepareEditState();
  });
  FilesCloseMenu->setObjectName("FilesCloseMenu");
  files->addAction("Pre&view", this, &TTableTotalDesignForm::PreviewClick)->setObjectName("FilesPreviewMenu");
  files->addSeparator();
  // Nine fixed items are made once; ShowRecentFiles later gives them their file names and hides
  // those without one.
  for (int n = 1; n <= 9; ++n) {
    QAction* used = files->addAction(QString("Used &%1").arg(n), this, [this, n] {
      Design.Used(n);
      ShowRecentFiles();
      PrepareEditState();
      LoadGrid();
    });
    used->setObjectName(QString("FilesUsed%1menu").arg(n));
    FilesUsedItems[static_cast<std::size_t>(n - 1)] = used;
  }
  MainMenu->addMenu("&Delete")->addAction("Delete &Last column", this, [this] {
    Design.Columns.DeleteLastColumn();
    LoadGrid();
  })->setObjectName("DeleteLastMenu");
  MainMenu->addMenu("&Help")->addAction("&Help", this, [] { ShowHelpTopic(kHelpContext); })->setObjectName("HelpHelpMenu");

  FileMessageLabel = new QLabel(this);
  FileMessageLabel->setObjectName("FileMessageLabel");
  EditMessageLabel = new QLabel(this);
  EditMessageLabel->setObjectName("EditMessageLabel");

  // The model finishes its work before the form closes, since the caller reads the results from
  // Design as soon as the modal call returns.
  connect(DoneButton, &QPushButton::clicked, this, [this] {
    Design.Done();
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Design.Cancel();
    CloseForm();
  });
  connect(PrintButton, &QPushButton::clicked, this, &TTableTotalDesignForm::PrintClick);
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
}

void TTableTotalDesignForm::FormActivate() {
  CentreOnScreen();
  SetMinimumSizeWarning(640, 480);
  Design.Activate(MainWindowState.nGeoFiles);
  // Ready stays false while the lists, the radio button and the edit fields get their starting
  // values, and turns true once the form is complete.
  Design.Columns.Ready = false;
  ShowRecentFiles();
  FillLists();
  PointRadioGroup->SetItemIndex(0);
  PrepareEditState();
  // The quick table is a single table and can be loaded at once. With user tables the grid is
  // loaded after a Files command or the choice of a table.
  if (!Design.UserTablesMode) LoadGrid();
  Design.Columns.Ready = true;
}

// An empty name hides its item. A third name of "car.tbl" gives the text "Used &3 car.tbl", where
// the ampersand makes 3 the shortcut key.
void TTableTotalDesignForm::ShowRecentFiles() {
  const TFilenameHistory& recent = Design.Kind().Recent();
  for (int n = 1; n <= 9; ++n) {
    const std::string name = recent.GetFilename(n);
    QAction* item = FilesUsedItems[static_cast<std::size_t>(n - 1)];
    item->setVisible(!name.empty());
    item->setText(QString("Used &%1 %2").arg(n).arg(Q(name)));
  }
}

// Brings everything but the grid and the recent files in line with Design. The Edit submenu needs
// both an open file and user-table mode, while Save, Save As and Close need just the open file.
// Call it after a change to the model's file or edited table.
void TTableTotalDesignForm::PrepareEditState() {
  const bool open = Design.FileOpen();
  FilesEditMenu->menuAction()->setVisible(open && Design.UserTablesMode);
  FilesEditMenu->menuAction()->setEnabled(open && Design.UserTablesMode);
  for (int n = 1; n <= 9; ++n) FilesEditItems[static_cast<std::size_t>(n - 1)]->setText(Q(Design.EditItemCaption(n)));
  for (QAction* action : {FilesSaveMenu, FilesSaveAsMenu, FilesCloseMenu}) action->setEnabled(open);
  setWindowTitle(Q(Design.Caption()));
  EditPanel->setVisible(Design.PanelShown());
  // The title put in here comes from the model and is no typing of the user's, so it is set inside
  // Quietly.
  Quietly([this] {
    TableLabel->setText(Q(Design.TableLabel()));
    TableNameEdit->setText(Q(Design.TableTitle()));
  });
  FileMessageLabel->setText(Q(Design.FileMessage()));
  FileMessageLabel->setVisible(!Design.FileMessage().empty());
  EditMessageLabel->setText(Q(Design.EditMessage()));
  EditMessageLabel->setVisible(!Design.EditMessage().empty());
  ArrangeControls();
}

void TTableTotalDesignForm::EditTable(int n) {
  Design.Edit(n);
  PrepareEditState();
  LoadGrid();
}

void TTableTotalDesignForm::CopyTableChosen(int item) {
  Design.CopyTable(item);
  LoadGrid();
}

void TTableTotalDesignForm::TableNameEdited(const QString& text) { Design.TableTitleChange(text.toStdString()); }

void TTableTotalDesignForm::OpenClick() {
  const std::string name = AskTableFileToOpen(this, Q(TableFolder()), !Design.UserTablesMode);
  // After a cancelled dialog the open file and the grid stay as they were.
  if (name.empty()) return;
  Design.OpenFile(name);
  ShowRecentFiles();
  PrepareEditState();
  LoadGrid();
}

void TTableTotalDesignForm::SaveAsClick() {
  const std::string name =
      AskTableFileToSave(this, Q(TableFolder()), Q(Design.Kind().File().GetFileName()), !Design.UserTablesMode);
  if (name.empty()) return;
  Design.SaveAs(name);
  ShowRecentFiles();
  PrepareEditState();
}

void TTableTotalDesignForm::PreviewClick() {
  TVemoPreviewForm form(this);
  form.PreviewDir = MainWindowState.ProgramDir;
  form.PreviewKind = Design.UserTablesMode ? "TBL" : "TBQ";
  platform::ShowModal(form);
}

void TTableTotalDesignForm::PrintClick() {
  // The edit panel is hidden while the print dialog is up. Afterwards PanelShown decides, because
  // the panel may not have been visible before.
  EditPanel->hide();
  PrintTextDialog(Design.PrintLines());
  EditPanel->setVisible(Design.PanelShown());
}

// Lays the controls out from the form's size, below the menu bar. At a width of 640 the buttons
// start at 552 and the panel is 640 - 103 = 537 wide, so it ends at 545, clear of them. The
// std::max limits keep sizes positive on a small form.
void TTableTotalDesignForm::ArrangeControls() {
  const int w = width(), h = height();
  const int top = MainMenu->sizeHint().height();
  for (QPushButton* button : {DoneButton, CancelButton, PrintButton, HelpButton}) button->resize(80, 25);
  DoneButton->move(w - 88, top + 8);
  CancelButton->move(w - 88, top + 40);
  PrintButton->move(w - 88, top + 72);
  HelpButton->move(w - 88, top + 104);
  // The panel must get its size before the grid, which is measured from it: a panel 392 high
  // leaves the grid 392 - 207 = 185.
  EditPanel->setGeometry(8, top + 8, std::max(200, w - 103), std::max(240, h - 88));
  TableStringGrid->setGeometry(8, 200, std::max(100, EditPanel->width() - 16), std::max(40, EditPanel->height() - 207));
  FileMessageLabel->setGeometry(120, 120, std::max(100, w - 240), 20);
  EditMessageLabel->setGeometry(120, 200, std::max(100, w - 240), 20);
}

#include "moc_table_total_design_form.cpp"
