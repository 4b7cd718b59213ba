/*
 * Puts a tPathEditor in a window and edits the path it holds. The grid keeps no cells of its own:
 * it asks Editor for them and sends edits back, so handlers that may change cells behind it call
 * Refresh. Description, notes and option are passed to Editor as they change. InstallEditPathForm
 * registers the function that opens the window, copying the path and the recent names in before
 * the modal run and out after it.
 */
#include "tables/forms/edit_path_form.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>

#include "core/forms/memo_lines.h"
#include "mainwindow/files/path_editor_hook.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/modal.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kFormWidth = 640;
constexpr int kFormHeight = 492;
constexpr int kHelpContext = 1070;

}  // namespace

TEditPathForm::TEditPathForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("EditPathForm");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;

  DescriptionLabel = new QLabel("&Description", this);
  DescriptionEdit = new QLineEdit(this);
  DescriptionEdit->setObjectName("DescriptionEdit");
  DescriptionLabel->setBuddy(DescriptionEdit);

  // The grid's cells come from the editor's cell store on demand; an edit goes back to it.
  tCellGridSource source;
  source.Rows = [] { return kPathGridRows; };
  source.Columns = [] { return kPathGridColumns; };
  // Grid columns count from 1 and the column table from 0, so column 1 takes its heading from
  // entry 0.
  source.Heading = [](int column) { return std::string(PathGridColumns()[static_cast<std::size_t>(column - 1)].Heading); };
  source.Cell = [this](int column, int row) { return Editor.Cell(column, row); };
  source.Invalid = [this](int column, int row) { return Editor.CellInvalid(column, row); };
  source.Edit = [this](int column, int row, const std::string& text) { Editor.CellEdit(column, row, text); };
  grid_ = new TCellGridModel(std::move(source), this);
  std::vector<int> widths;
  for (const auto& column : PathGridColumns()) widths.push_back(column.Width);
  tsGrid1 = NewCellGrid(this, "tsGrid1", grid_, 14 + 4, widths);

  OptionLabel = new QLabel("&Option", this);
  OptionComboBox = new QComboBox(this);
  OptionComboBox->setObjectName("OptionComboBox");
  for (const char* item : PathOptionComboItems()) OptionComboBox->addItem(item);
  OptionLabel->setBuddy(OptionComboBox);
  SetAllOptionButton = NewButton("SetAllOptionButton", "Set all entries to Option");

  NotesLabel = new QLabel("&Notes", this);
  NotesMemo = new QPlainTextEdit(this);
  NotesMemo->setObjectName("NotesMemo");
  NotesLabel->setBuddy(NotesMemo);

  DoneButton = NewBoldButton("DoneButton", "&Done");
  SetEscapeButton(DoneButton);
  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName("ButtonPanel");
  SaveButton = NewButton("SaveButton", "&Save");
  SaveAsButton = NewButton("SaveAsButton", "Save &As ...");
  PrintButton = NewButton("PrintButton", "&Print");
  HelpButton = NewButton("HelpButton", "&Help");
  int top = 0;
  for (QPushButton* button : {SaveButton, SaveAsButton, PrintButton, HelpButton}) {
    // The four buttons move into the panel so that ArrangeControls can place them with one move.
    // Their tops are 0, 32, 64 and 96, which leaves top at 128 for the panel's height.
    button->setParent(ButtonPanel);
    button->setGeometry(0, top, 90, 25);
    top += 32;
  }
  ButtonPanel->resize(90, top);

  OptionPopupMenu = new QMenu(this);
  OptionPopupMenu->setObjectName("OptionPopupMenu");
  // Names are matched to PathOptionCodes() by position and n is not checked, so both must keep the
  // same order and the codes may not number more than these eight.
  const char* popupNames[] = {"OptionCommonPopup", "Option0popup", "Option1popup", "Option2popup",
                              "Option3popup",      "Option4popup", "Option5popup", "Option6popup"};
  std::size_t n = 0;
  for (const tPathOptionCode& code : PathOptionCodes()) {
    QAction* action = OptionPopupMenu->addAction(code.PopupItem);
    action->setObjectName(popupNames[n++]);
    // The code is copied into the handler, which runs long after the loop has ended.
    connect(action, &QAction::triggered, this, [this, value = code.Code] {
      Editor.ChooseOption(value);
      grid_->Refresh();
    });
  }

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(SaveButton, &QPushButton::clicked, this, &TEditPathForm::SaveButtonClick);
  connect(SaveAsButton, &QPushButton::clicked, this, &TEditPathForm::SaveAsButtonClick);
  connect(PrintButton, &QPushButton::clicked, this, &TEditPathForm::PrintButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
  connect(SetAllOptionButton, &QPushButton::clicked, this, &TEditPathForm::SetAllOptionButtonClick);
  connect(OptionComboBox, &QComboBox::currentTextChanged, this, &TEditPathForm::OptionComboBoxChange);
  connect(DescriptionEdit, &QLineEdit::textChanged, this,
          [this](const QString& text) { Editor.DescriptionChange(text.toStdString()); });
  connect(NotesMemo, &QPlainTextEdit::textChanged, this, [this] { Editor.NotesChange(MemoLines(*NotesMemo)); });
  // The button is released over the cell: the click-cell event of the grid.
  connect(tsGrid1, &QTableView::clicked, this,
          [this](const QModelIndex& index) { tsGrid1ClickCell(index.column() + 1, index.row() + 1); });
}

void TEditPathForm::FormActivate() {
  // Must come first: the caption, texts, cells and option below are all read from Editor.
  Editor.Activate();
  CentreOnScreen();
  ArrangeControls();
  setWindowTitle(QString::fromStdString(Editor.Caption()));
  // setText emits textChanged when the text differs, so loading also hands the description back to
  // DescriptionChange; this form does not test Ready on that path.
  DescriptionEdit->setText(QString::fromStdString(Editor.Path.Data.Description));
  SetMemoLines(*NotesMemo, Editor.Path.Notes);
  grid_->Refresh();
  // A negative index leaves the box as it was. A change of index emits currentTextChanged, which
  // OptionComboBoxChange ignores while Ready is false; that is why Ready is set last.
  if (const int index = Editor.ComboIndexOfPathOption(); index >= 0) OptionComboBox->setCurrentIndex(index);
  SetComboColor(true);
  Editor.Ready = true;
}

void TEditPathForm::FormDeactivate() { Editor.Deactivate(); }

void TEditPathForm::tsGrid1CellEdit(int column, int row, const QString& text) {
  // Going through setData takes the road of an edit made in the grid. Model indexes count from 0:
  // column 3, row 1 becomes index(0, 2).
  grid_->setData(grid_->index(row - 1, column - 1), text, Qt::EditRole);
}

void TEditPathForm::tsGrid1ClickCell(int column, int row) {
  // ClickCell decides whether the cell gets the menu. popup() returns at once, and the choice
  // arrives later through the action's handler.
  if (!Editor.ClickCell(column, row)) return;
  OptionPopupMenu->popup(mapToGlobal(QPoint(width() / 3, 40)));
}

void TEditPathForm::SaveButtonClick() {
  // A path opened from a shipped file has no name of its own yet.
  if (Editor.Path.IsNewDesign()) return SaveAsButtonClick();
  Editor.Save();
  grid_->Refresh();
}

void TEditPathForm::SaveAsButtonClick() {
  // The grid is stored before the dialog opens, so this happens even if the user then cancels.
  Editor.StorePathGrid();
  grid_->Refresh();
  QFileDialog dialog(this, "Save a Path file", QString(), "*.PTH Path files (*.PTH *.pth)");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets one: run1 becomes run1.pth.
  dialog.setDefaultSuffix("pth");
  dialog.selectFile(QString::fromStdString(Editor.Path.GetPathFileName()));
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // The caption is renewed only when SaveAs returns true; otherwise the window keeps its title.
  if (Editor.SaveAs(dialog.selectedFiles().first().toStdString()))
    setWindowTitle(QString::fromStdString(Editor.Caption()));
}

void TEditPathForm::PrintButtonClick() {
  Editor.Print();
  grid_->Refresh();
}

void TEditPathForm::SetAllOptionButtonClick() {
  Editor.SetAllOption(OptionComboBox->currentText().toStdString());
  grid_->Refresh();
}

void TEditPathForm::OptionComboBoxChange(const QString& text) {
  if (!Editor.Ready) return;
  SetComboColor(Editor.OptionComboChange(text.toStdString()));
}

void TEditPathForm::SetComboColor(bool valid) {
  OptionComboBox->setStyleSheet(valid ? "" : "QComboBox { " + platform::BackgroundStyle(Qt::red) + " }");
}

void TEditPathForm::ArrangeControls() {
  const int h = height();
  const int w = width() - 23;
  // The grid takes two thirds of the height, or half in a window under 480 high: 492 gives 328,
  // 400 gives 200. The controls below hang on g: at 492 the option box is at 376 and the notes run
  // from 408 to 444.
  const int g = h < 480 ? h / 2 : 2 * h / 3;
  DoneButton->setGeometry(w - 90, 8, 90, 25);
  ButtonPanel->move(w - ButtonPanel->width(), 48);
  // The grid and the edits stop here, short of the button panel: at width 640 this is 617 - 90 -
  // 16 = 511.
  const int right = w - ButtonPanel->width() - 16;
  DescriptionLabel->setGeometry(8, 10, 70, 20);
  DescriptionEdit->setGeometry(80, 8, std::max(40, right - 80), 22);
  tsGrid1->setGeometry(8, 40, std::max(40, right - 8), std::max(40, g));
  OptionLabel->setGeometry(8, g + 50, 50, 20);
  OptionComboBox->setGeometry(60, g + 48, 160, 22);
  SetAllOptionButton->setGeometry(230, g + 48, 170, 24);
  NotesMemo->setGeometry(60, g + 80, std::max(40, right - 60), std::max(24, h - 48 - (g + 80)));
  NotesLabel->setGeometry(8, NotesMemo->y(), 50, 20);
}

// The form works on copies and the result of ShowModal is not looked at, so path and recent names
// are taken back whichever way the window closed. Closing stores the grid, so the copy back must
// stay after ShowModal.
void InstallEditPathForm() {
  InstallPathEditor([](tPathData& path, TFilenameHistory& recent) {
    TEditPathForm form(QApplication::activeWindow());
    form.Editor.Path = path;
    form.Editor.Recent = recent;
    platform::ShowModal(form);
    path = form.Editor.Path;
    recent = form.Editor.Recent;
  });
}

#include "moc_edit_path_form.cpp"
