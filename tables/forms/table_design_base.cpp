/*
 * Builds the controls shared by the table design forms and ties them to a tTableColumnEditor,
 * which the derived form supplies through Columns(). A user's change goes from a control's handler
 * into the editor, then to the derived form through ColumnEdited, and LoadGrid writes the result
 * back to the grid and controls. The editor holds the data and the widgets mirror it. Its Ready
 * flag, tested by the column handlers and lowered while the form fills its own controls, stops
 * that write-back from being taken as another edit.
 */
#include "tables/forms/table_design_base.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "core/forms/radio_group.h"
#include "core/forms/up_down.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/readable_colours.h"

namespace {

// An entry's position is the number handed to CopyTableChosen: 0 is Clear Table and 6 is Table #6.
// Inserting or reordering entries would change which table a number stands for.
const QStringList kCopyTableItems{"Clear Table",
                                  "Table #1:  Right side suspension",
                                  "Table #2:  Camber and ToeSteer",
                                  "Table #3:  Spring and Motion Ratio",
                                  "Table #4:  Shock and Motion Ratio",
                                  "Table #5: Steering and Ackerman",
                                  "Table #6: Instant Centers and Roll Center",
                                  "Table #7: Hub Center",
                                  "Table #8: Cleanances",
                                  "Table #9: Right and Left Suspension"};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Returns the pointer it was given, with its own type, so a widget can be made, named and stored
// in one expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

TTableDesignBase::TTableDesignBase(QWidget* parent) : TDialogForm(parent) {
  resize(640, 480);
  EditPanel = Named(new QWidget(this), "EditPanel");
  TableLabel = Named(new QLabel(EditPanel), "TableLabel");
  TableLabel->setGeometry(8, 8, 100, 20);
  TableNameEdit = Named(new QLineEdit(EditPanel), "TableNameEdit");
  TableNameEdit->setGeometry(110, 6, 160, 22);
  auto* columnLabel = new QLabel("Column", EditPanel);
  columnLabel->setGeometry(8, 38, 60, 20);
  ColumnEdit = Named(new QLineEdit(EditPanel), "ColumnEdit");
  ColumnEdit->setGeometry(70, 36, 40, 22);
  ColumnUpDown = Named(new TUpDown(Qt::Vertical, EditPanel), "ColumnUpDown");
  ColumnUpDown->setGeometry(112, 36, 16, 22);
  ColumnComboBox = Named(new QComboBox(EditPanel), "ColumnComboBox");
  ColumnComboBox->setGeometry(136, 36, 134, 22);
  auto* nameLabel = new QLabel("Name", EditPanel);
  nameLabel->setGeometry(8, 68, 60, 20);
  NameEdit = Named(new QLineEdit(EditPanel), "NameEdit");
  NameEdit->setMaxLength(kTableNameLength);
  NameEdit->setGeometry(70, 66, 100, 22);
  auto* variableLabel = new QLabel("Variable", EditPanel);
  variableLabel->setGeometry(8, 98, 60, 20);
  VariableComboBox = Named(new QComboBox(EditPanel), "VariableComboBox");
  VariableComboBox->setGeometry(70, 96, 240, 22);
  auto* pointLabel = new QLabel("Point", EditPanel);
  pointLabel->setGeometry(8, 128, 60, 20);
  PointComboBox = Named(new QComboBox(EditPanel), "PointComboBox");
  PointComboBox->setFont(platform::FixedPitchFont());
  PointComboBox->setGeometry(70, 126, 300, 22);
  PointRadioGroup = Named(new TRadioGroup("Point Coordinate", {"X Fore-aft", "Y width", "Z height"}, Qt::Vertical, EditPanel),
                          "PointRadioGroup");
  PointRadioGroup->setGeometry(380, 60, 120, 96);
  FileLabel = Named(new QLabel("Geometry File", EditPanel), "FileLabel");
  FileLabel->setGeometry(8, 158, 90, 20);
  FileComboBox = Named(new QComboBox(EditPanel), "FileComboBox");
  FileComboBox->setGeometry(100, 156, 200, 22);
  DifferenceCheckBox = Named(new QCheckBox("Difference", EditPanel), "DifferenceCheckBox");
  DifferenceCheckBox->setGeometry(310, 156, 100, 22);
  CopyTableComboBox = Named(new QComboBox(EditPanel), "CopyTableComboBox");
  CopyTableComboBox->addItems(kCopyTableItems);
  CopyTableComboBox->setGeometry(280, 6, 230, 22);
  // The two columns are only a starting size; LoadGrid sets the real count.
  TableStringGrid = Named(new QTableWidget(kDesignGridRows, 2, EditPanel), "TableStringGrid");
  TableStringGrid->horizontalHeader()->hide();
  TableStringGrid->verticalHeader()->hide();
  // Cells can't be typed into: a column changes only through the controls, so each change passes
  // through the editor.
  TableStringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);

  DoneButton = NewBoldButton("DoneButton", "&Done");
  CancelButton = NewButton("CancelButton", "Cancel");
  SetEscapeButton(CancelButton);
  PrintButton = NewButton("PrintButton", "&Print");
  HelpButton = NewButton("HelpButton", "&Help");

  // Columns() is called only inside the handlers: it is pure virtual here, so calling it directly
  // in this constructor would fail. This signal is also sent when code changes the index, hence
  // the Ready test.
  connect(VariableComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!Columns().Ready) return;
    Columns().ChooseVariable(index);
    Edited();
  });
  connect(PointComboBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!Columns().Ready) return;
    Columns().ChoosePoint(text.toStdString());
    Edited();
  });
  connect(PointRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!Columns().Ready) return;
    Columns().ChooseAxis(PointRadioGroup->ItemIndex());
    Edited();
  });
  connect(FileComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!Columns().Ready) return;
    Columns().ChooseFile(index);
    Edited();
  });
  connect(DifferenceCheckBox, &QCheckBox::toggled, this, [this](bool checked) {
    if (!Columns().Ready) return;
    Columns().SetDifference(checked);
    Edited();
  });
  connect(NameEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!Columns().Ready) return;
    Columns().SetName(text.toStdString());
    Edited();
  });
  connect(TableNameEdit, &QLineEdit::textEdited, this, [this](const QString& text) { TableNameEdited(text); });
  // Text the editor rejects turns the field red and leaves the grid and the other controls as they
  // were. Accepted text reloads everything, which also sets the field back to white.
  connect(ColumnEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!Columns().Ready) return;
    const bool valid = Columns().TypeColumn(text.toStdString());
    SetColumnEditColour(valid);
    if (valid) LoadGrid();
  });
  connect(ColumnUpDown, &TUpDown::Click, this, [this](bool up) {
    if (!Columns().Ready) return;
    Columns().StepColumn(up ? 1 : -1);
    LoadGrid();
  });
  // List entries count from 0 and table columns from 1, so entry 2 chooses column 3. Only the
  // choice of column changes here, so the cells need no reload.
  connect(ColumnComboBox, &QComboBox::activated, this, [this](int index) {
    if (!Columns().Ready) return;
    Columns().ChooseColumn(index + 1);
    ShowCurrentColumn();
  });
  connect(TableStringGrid, &QTableWidget::cellClicked, this, [this](int, int column) {
    // Grid column 0 stands before the table's own columns and can't be chosen.
    if (!Columns().Ready || column < 1) return;
    Columns().ChooseColumn(column);
    ShowCurrentColumn();
  });
  // The activated signal comes from a user's choice even when the entry is the current one, so the
  // same copy can be asked for twice running.
  connect(CopyTableComboBox, &QComboBox::activated, this, [this](int item) { CopyTableChosen(item); });
}

// Clearing and refilling a combo box moves its index and sends change signals. Quietly keeps those
// from reaching the editor as choices of a variable, point or file.
void TTableDesignBase::FillLists() {
  Quietly([this] {
    VariableComboBox->clear();
    for (const std::string& item : Columns().VariableItems()) VariableComboBox->addItem(Q(item));
    PointComboBox->clear();
    for (const std::string& item : tTableColumnEditor::PointItems()) PointComboBox->addItem(Q(item));
    FileComboBox->clear();
    for (const std::string& item : tTableColumnEditor::FileItems()) FileComboBox->addItem(Q(item));
    // Choosing a file or a difference needs at least two open files; with one, these three
    // controls are hidden.
    const bool files = Columns().OpenFiles >= 2;
    FileLabel->setVisible(files);
    FileComboBox->setVisible(files);
    DifferenceCheckBox->setVisible(files);
    // Starts with no entry shown, since the list gives commands and not a setting of the table.
    CopyTableComboBox->setCurrentIndex(-1);
  });
}

// Copies the editor's cells into the grid, rebuilds the column list and ends with
// ShowCurrentColumn, because clearing the list loses its selection.
void TTableDesignBase::LoadGrid() {
  const tTableColumnEditor& c = Columns();
  // One grid column more than the table has: with 5 table columns the grid has 6, numbered 0 to 5,
  // and table column k is grid column k.
  TableStringGrid->setColumnCount(c.ColumnCount + 1);
  for (int column = 0; column <= c.ColumnCount; ++column)
    for (int row = 0; row < kDesignGridRows; ++row) {
      const QString text = Q(c.Cell(column, row));
      // An existing item is reused and gets new text. Only a cell without one gets a new item,
      // which the grid then owns.
      if (QTableWidgetItem* item = TableStringGrid->item(row, column))
        item->setText(text);
      else
        TableStringGrid->setItem(row, column, new QTableWidgetItem(text));
    }
  Quietly([this, &c] {
    ColumnComboBox->clear();
    for (int k = 1; k <= c.ColumnCount; ++k)
      ColumnComboBox->addItem(QString("Col %1  %2").arg(k).arg(Q(c.Working[k].Name)));
  });
  ShowCurrentColumn();
}

// Sets the controls from the editor's current column. With no current entry it returns at once and
// leaves them unchanged.
void TTableDesignBase::ShowCurrentColumn() {
  const tTableColumnEditor& c = Columns();
  const TableEntry* e = c.Current();
  if (!e) return;
  // setRangeSelected adds to the selection, so the previous column's highlight has to go first.
  // The new range starts at row 1, leaving row 0 unselected.
  TableStringGrid->clearSelection();
  TableStringGrid->setRangeSelected(QTableWidgetSelectionRange(1, c.CurrentColumn, kDesignValueRow, c.CurrentColumn), true);
  Quietly([this, &c, e] {
    ColumnEdit->setText(QString::number(c.CurrentColumn));
    SetColumnEditColour(true);
    ColumnComboBox->setCurrentIndex(c.CurrentColumn - 1);
    NameEdit->setText(Q(e->Name));
    // A negative Item means no variable is chosen, and index -1 shows the box blank. The point
    // below is treated the same way.
    VariableComboBox->setCurrentIndex(e->Item < 0 ? -1 : c.VariableItemOf(e->Item));
    const int point = e->Point >= 0 ? tTableColumnEditor::FindPointItem(tTableColumnEditor::PointItems(), e->Point) : -1;
    PointComboBox->setCurrentIndex(point);
    // Coordinates 1 to 3 match buttons 0 to 2, so 2 selects "Y width". Another value leaves no
    // button selected.
    if (e->Coordinate >= 1 && e->Coordinate <= 3)
      PointRadioGroup->SetItemIndex(e->Coordinate - 1);
    else
      PointRadioGroup->ClearSelection();
    // The axis matters only for a column with a point. While ResultVariablesOnly is set, the
    // group's visibility is left alone.
    if (!c.ResultVariablesOnly) PointRadioGroup->setVisible(e->Point >= 0);
    // Uses the same two-file limit as FillLists. File counts from 1, so file 2 is list entry 1.
    if (c.OpenFiles >= 2 && e->File >= 1) {
      FileComboBox->setCurrentIndex(e->File - 1);
      DifferenceCheckBox->setChecked(e->Difference);
    }
  });
}

// Common end of the column handlers that change an entry. ColumnEdited runs first, so that what
// the derived form updates there is already in place when the grid is read.
void TTableDesignBase::Edited() {
  ColumnEdited();
  LoadGrid();
}

void TTableDesignBase::SetColumnEditColour(bool valid) {
  ColumnEdit->setStyleSheet("QLineEdit { " + platform::BackgroundStyle(valid ? Qt::white : Qt::red) + " }");
}

#include "moc_table_design_base.cpp"
