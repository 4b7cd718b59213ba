/*
 * Runs the design form of a single table by joining the shared controls of TTableDesignBase to a
 * tTableDesign. FormActivate loads the design and fills the controls, edits go through the base
 * class into Design.Columns, and Done hands the title and columns back through Design.Done. The
 * Design member outlives the closing of the window, so the caller can read the outcome from it.
 */
#include "tables/forms/table_design_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>

#include "core/form_state_strings.h"
#include "core/forms/radio_group.h"
#include "core/small_dialogs.h"
#include "mainwindow/state/main_window_state.h"

namespace {

constexpr int kHelpContext = 1150;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TTableDesignForm::TTableDesignForm(int number, QWidget* parent) : TTableDesignBase(parent), number_(number) {
  setObjectName("TableDesignForm");
  HelpContext = kHelpContext;
  KeepStateIn(FormStateString("GeoTableParms"));
  PointRadioGroup->setTitle("");
  // The grid stands below the controls over the form's width.
  TableStringGrid->setParent(this);
  FilenameLabel = new QLabel(this);
  FilenameLabel->setObjectName("FilenameLabel");
  SaveButton = NewButton("SaveButton", "&Save*", "The file is saved after leaving the form");
  connect(SaveButton, &QPushButton::clicked, this, [this] { Design.SaveButton(); });
  connect(DoneButton, &QPushButton::clicked, this, [this] {
    // The title must be in Design before Done runs, and Done before the form closes.
    Design.TitleEdit = TableNameEdit->text().toStdString();
    Design.Done();
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(PrintButton, &QPushButton::clicked, this, [this] {
    EditPanel->hide();
    PrintTextDialog(Design.PrintLines());
    EditPanel->show();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
}

void TTableDesignForm::FormActivate() {
  CentreOnScreen();
  SetMinimumSizeWarning(640, 480);
  ArrangeControls();
  Design.Activate(number_, MainWindowState.nGeoFiles);
  // Ready stays false for the whole fill. Quietly restores the value it found, so FillLists and
  // LoadGrid leave it false, and only the last line lets the handlers act.
  Design.Columns.Ready = false;
  setWindowTitle(Q(Design.Caption()));
  TableLabel->setText(Q(Design.TableNameLabel()));
  FilenameLabel->setText(Q(Design.FileNameText()));
  FillLists();
  TableNameEdit->setText(Q(Design.TitleEdit));
  LoadGrid();
  Design.Columns.Ready = true;
}

void TTableDesignForm::CopyTableChosen(int item) {
  Design.CopyTable(item);
  LoadGrid();
}

void TTableDesignForm::ArrangeControls() {
  const int w = width(), h = height();
  QPushButton* buttons[] = {DoneButton, CancelButton, PrintButton, SaveButton, HelpButton};
  // Buttons stand 32 pixels apart from 8 down, so Print, with k = 2, is at 72. Their order in the
  // array is their order on the form.
  for (std::size_t k = 0; k < std::size(buttons); ++k) buttons[k]->setGeometry(w - 104, 8 + 32 * static_cast<int>(k), 90, 25);
  FilenameLabel->setGeometry(8, 192, std::max(100, w - 120), 20);
  EditPanel->setGeometry(8, 8, std::max(200, w - 120), 182);
  // The panel ends at 190, the file name takes 192 to 212 and the grid starts at 216. The lower
  // limits keep sizes positive in a very small window.
  TableStringGrid->setGeometry(8, 216, std::max(100, w - 23), std::max(40, h - 263));
}

#include "moc_table_design_form.cpp"
