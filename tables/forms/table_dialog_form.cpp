/*
 * Shows the table dialog over a tTableDialog model that holds the choices in its Answer. Control
 * handlers pass a choice to the model, and ShowChoices then brings the controls into line with
 * what the model decided. The Files menu acts on the user-table file and afterwards refreshes
 * whichever menu captions and user-table buttons may have changed. Dialog.Ready is lowered while
 * the form sets its own controls, so that their signals are not taken for choices.
 */
#include "tables/forms/table_dialog_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QGridLayout>

#include "core/forms/radio_group.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "tables/forms/table_design_form.h"
#include "tables/forms/table_file_dialogs.h"

namespace {

constexpr int kFormHelpContext = 540;
constexpr int kHelpButtonContext = 549;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TGeoTableDialogForm::TGeoTableDialogForm(const tTableDialogRequest& request, tMainWindowHooks& hooks, QWidget* parent)
    : TDialogForm(parent), Dialog(hooks), request_(request) {
  setObjectName("GeoTableDialogForm");
  setWindowTitle("Geometry Table Dialog");
  HelpContext = kFormHelpContext;
  resize(640, 480);

  MainMenu = new QMenuBar(this);
  QMenu* files = MainMenu->addMenu("&Files");
  files->addAction("&New user tables", this, [this] {
    Dialog.NewUserTables();
    ShowRecentTableFiles();
  })->setObjectName("FilesNewMenu");
  files->addAction("&Open ...", this, &TGeoTableDialogForm::OpenClick)->setObjectName("FilesOpenMenu");
  QMenu* edit = files->addMenu("&Edit");
  edit->menuAction()->setObjectName("FilesEditMenu");
  // Each action captures its own n by value, and table n is kept in slot n - 1. ShowUserTableNames
  // later finds the action there to caption or hide it.
  for (int n = 1; n <= 9; ++n) {
    QAction* item = edit->addAction(QString("Edit &%1").arg(n), this, [this, n] { EditUserTable(n); });
    item->setObjectName(QString("FilesEdit%1menu").arg(n));
    FilesEditItems[static_cast<std::size_t>(n - 1)] = item;
  }
  files->addAction("&Save", this, [this] { Dialog.Save(); })->setObjectName("FilesSaveMenu");
  files->addAction("Save &As ...", this, &TGeoTableDialogForm::SaveAsClick)->setObjectName("FilesSaveAsMenu");
  files->addAction("&Close", this, [this] {
    Dialog.Close();
    ShowRecentTableFiles();
  })->setObjectName("FilesCloseMenu");
  files->addAction("Pre&view files", this, &TGeoTableDialogForm::PreviewClick)->setObjectName("FilesPreviewMenu");
  files->addSeparator();
  for (int n = 1; n <= 9; ++n) {
    QAction* used = files->addAction(QString("&%1 used").arg(n), this, [this, n] {
      // The table names are rebuilt only when the model reports success, but the recent list is
      // refreshed either way.
      if (Dialog.Used(n)) ShowUserTableNames();
      ShowRecentTableFiles();
    });
    used->setObjectName(QString("FilesUsed%1menu").arg(n));
    FilesUsedItems[static_cast<std::size_t>(n - 1)] = used;
  }

  ShowTableCheckBox = new QCheckBox("Show Table", this);
  ShowTableCheckBox->setObjectName("ShowTableCheckBox");
  ClearTableCheckBox = new QCheckBox("Clear Table", this);
  ClearTableCheckBox->setObjectName("ClearTableCheckBox");
  SizeRadioGroup = new TRadioGroup("Size of Table", {"Minimal", "Normal", "Large", "Maximum"}, Qt::Vertical, this);
  SizeRadioGroup->setObjectName("SizeRadioGroup");
  StandardRadioGroup = new TRadioGroup("Standard Tables",
                                       {"&1 Right Side Suspension", "&2 Camber and ToeSteer", "&3 Spring and Motion Ratio",
                                        "&4 Shock and Motion Ratio", "&5 Steering and Ackermann",
                                        "&6 Instant Centers and Roll Center", "&7 Hub Center", "&8 Clearances",
                                        "&9 Left and Right Suspension"},
                                       Qt::Vertical, this);
  StandardRadioGroup->setObjectName("StandardRadioGroup");
  UserRadioGroup = new QGroupBox("User Tables", this);
  UserRadioGroup->setObjectName("UserRadioGroup");
  // ShowUserTableNames casts this group's layout to QGridLayout without a check, so the layout
  // must stay of that type.
  new QGridLayout(UserRadioGroup);
  userButtons_ = new QButtonGroup(this);
  DoneButton = NewBoldButton("DoneButton", "&Done");
  CancelButton = NewButton("CancelButton", "Cancel");
  SetEscapeButton(CancelButton);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setProperty(kHelpContextProperty, kHelpButtonContext);

  // The toggled signal is also sent when ShowChoices or FormActivate sets the box. Without the
  // Ready test, that would come back here as a new choice.
  connect(ShowTableCheckBox, &QCheckBox::toggled, this, [this](bool checked) {
    if (!Dialog.Ready) return;
    Dialog.ShowTableChange(checked);
    ShowChoices();
  });
  connect(ClearTableCheckBox, &QCheckBox::toggled, this, [this](bool checked) { Dialog.ClearTableChange(checked); });
  connect(SizeRadioGroup, &TRadioGroup::Click, this, [this] { Dialog.SizeChange(SizeRadioGroup->ItemIndex()); });
  connect(StandardRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!Dialog.Ready) return;
    Dialog.StandardChange(StandardRadioGroup->ItemIndex());
    ShowChoices();
  });
  // The model identifies the user table by the button's text, so the text must stay as
  // UserTableItems supplied it.
  connect(userButtons_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
    if (!Dialog.Ready) return;
    Dialog.UserChange(button->text().toStdString());
    ShowChoices();
  });
  connect(DoneButton, &QPushButton::clicked, this, [this] {
    Dialog.Answer.Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  // Cancel clears Accepted but does not undo the other fields of Answer, so the caller has to test
  // Accepted before using them.
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Dialog.Answer.Accepted = false;
    CloseForm();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpButtonContext); });
}

void TGeoTableDialogForm::FormActivate() {
  resize(640, 480);
  CentreOnScreen();
  SetMinimumSizeWarning(640, 480);
  // The model takes in the request first, because the controls below are set from its Answer.
  Dialog.Activate(request_);
  Dialog.Ready = false;
  ShowRecentTableFiles();
  ShowTableCheckBox->setChecked(Dialog.Answer.ShowTable);
  // Size codes 1 to 4 match buttons 0 to 3, so code 2 selects "Normal". A code outside that range
  // leaves the buttons as they are.
  if (Dialog.Answer.TableSizeCode >= 1 && Dialog.Answer.TableSizeCode <= 4)
    SizeRadioGroup->SetItemIndex(Dialog.Answer.TableSizeCode - 1);
  ClearTableCheckBox->setChecked(false);
  ShowUserTableNames();
  StandardRadioGroup->ClearSelection();
  Dialog.Ready = true;
  ArrangeControls();
}

// The choice as the model holds it: the boxes checked, and only the chosen group's item selected.
void TGeoTableDialogForm::ShowChoices() {
  // The earlier value is put back at the end instead of plain true, so a call made while the form
  // is still filling doesn't let the handlers act too soon.
  const bool ready = Dialog.Ready;
  Dialog.Ready = false;
  const tTableDialogRequest& a = Dialog.Answer;
  ShowTableCheckBox->setChecked(a.ShowTable);
  ClearTableCheckBox->setChecked(a.ClearTable);
  // SelectedTable uses 1 to 9 for the standard group and 11 to 19 for the user group. With 13 only
  // the standard selection is cleared, with 4 only the user one, and with 0 both.
  if (a.SelectedTable < 1 || a.SelectedTable > 9) StandardRadioGroup->ClearSelection();
  if (a.SelectedTable < 11 || a.SelectedTable > 19)
    if (QAbstractButton* checked = userButtons_->checkedButton()) {
      // An exclusive button group doesn't let its checked button be unchecked, so exclusivity is
      // lifted for that one step. Unchecking in code sends no buttonClicked, so UserChange is not
      // called.
      userButtons_->setExclusive(false);
      checked->setChecked(false);
      userButtons_->setExclusive(true);
    }
  Dialog.Ready = ready;
}

// Rebuilds the user-table buttons from the model and renames the Edit menu items to match. The old
// buttons are deleted, so no pointer to one may be kept across a call, and a handler of these
// buttons must not call it.
void TGeoTableDialogForm::ShowUserTableNames() {
  // buttons() returns a list of its own, so removing buttons from the group does not disturb the
  // loop.
  for (QAbstractButton* button : userButtons_->buttons()) {
    userButtons_->removeButton(button);
    delete button;
  }
  auto* layout = static_cast<QGridLayout*>(UserRadioGroup->layout());
  int place = 0;
  for (const auto& [n, text] : Dialog.UserTableItems()) {
    auto* button = new QRadioButton(Q(text), UserRadioGroup);
    button->setObjectName(QString("UserTable%1").arg(n));
    // Fills downwards, three to a column: the fifth item has place 4 and goes to row 1, column 1.
    // The place counts items shown, while n remains the table's own number, used as button id and
    // object name.
    layout->addWidget(button, place % 3, place / 3);
    ++place;
    userButtons_->addButton(button, n);
  }
  for (int n = 1; n <= 9; ++n) {
    QAction* item = FilesEditItems[static_cast<std::size_t>(n - 1)];
    item->setVisible(tTableDialog::EditItemShown(n));
    if (tTableDialog::EditItemShown(n)) item->setText(Q(tTableDialog::EditItemCaption(n)));
  }
}

// Shows one menu item for each remembered table file and hides those whose name is empty.
void TGeoTableDialogForm::ShowRecentTableFiles() {
  const TFilenameHistory& recent = MainWindowState.RecentFiles.Table;
  for (int n = 1; n <= 9; ++n) {
    const std::string name = recent.GetFilename(n);
    QAction* item = FilesUsedItems[static_cast<std::size_t>(n - 1)];
    item->setVisible(!name.empty());
    // The number is filled in before the name, so a percent sign followed by a digit in a file
    // name is not taken as a place marker.
    item->setText(QString("&%1 used %2").arg(n).arg(Q(name)));
  }
}

void TGeoTableDialogForm::EditUserTable(int n) {
  // A table can be designed only with at least one geometry file open; otherwise the user is told
  // so and no form is made.
  if (MainWindowState.nGeoFiles < 1) {
    platform::ShowMessage("RazOvuva  You must open a file before Designing a Table.");
    return;
  }
  MainWindowState.FitFormsToMain = false;
  TTableDesignForm form(n, this);
  platform::ShowModal(form);
  // The form is a local object, so its Design can still be read after the modal showing. The
  // user-table file is only marked as modified here, and only if the design was accepted while
  // design tables are open.
  if (form.Design.Accepted && MainWindowState.Display.DesignTablesOpen) TableFiles.DesignFile.SetModified(true);
}

void TGeoTableDialogForm::OpenClick() {
  const std::string name = AskTableFileToOpen(this, QString());
  // An empty name ends the command before the model or the menus are touched.
  if (name.empty()) return;
  if (Dialog.OpenTableFile(name)) ShowUserTableNames();
  ShowRecentTableFiles();
}

void TGeoTableDialogForm::SaveAsClick() {
  // Tested before the file dialog, so the user isn't asked for a name when saving is not allowed.
  if (!TableFileSaveAsAllowed()) return;
  const std::string name = AskTableFileToSave(this, QString(), Q(TableFiles.DesignFile.GetFileName()));
  if (name.empty()) return;
  Dialog.SaveAs(name);
  ShowRecentTableFiles();
}

void TGeoTableDialogForm::PreviewClick() {
  TVemoPreviewForm form(this);
  form.PreviewDir = MainWindowState.ProgramDir;
  form.PreviewKind = "TBL";
  platform::ShowModal(form);
}

void TGeoTableDialogForm::ArrangeControls() {
  const int w = width();
  // The menu bar is a plain child of the form, so the controls must start below its preferred
  // height by calculation.
  const int top = MainMenu->sizeHint().height() + 8;
  ShowTableCheckBox->setGeometry(16, top, 120, 22);
  ClearTableCheckBox->setGeometry(16, top + 28, 120, 22);
  SizeRadioGroup->setGeometry(16, top + 64, 140, 130);
  StandardRadioGroup->setGeometry(170, top, 260, 290);
  // Starts 10 pixels below the standard group, and its 414 pixels from 16 end at 430, in line with
  // that group's right edge.
  UserRadioGroup->setGeometry(16, top + 300, 414, 140);
  DoneButton->setGeometry(w - 88, top, 75, 25);
  CancelButton->setGeometry(w - 88, top + 32, 75, 25);
  HelpButton->setGeometry(w - 88, top + 64, 75, 25);
}


#include "moc_table_dialog_form.cpp"
