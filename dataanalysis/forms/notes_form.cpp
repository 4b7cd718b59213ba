/*
 * Edits the shared GraphicNotes list directly, so a change is in the list as soon as it is made
 * and Done only closes the form. Activation first calls AddNote for the rectangle set by the
 * caller, then fills the controls from the list. After that the handlers change a record or the
 * current number and refresh through UpdateNotes, ShowNotePanels and HighlightCurrentNote.
 * NotesEditorReady is lowered while the code writes to its own controls, so that their signals are
 * not taken for user edits. Note numbers start at 1, while radio group indices start at 0.
 */
#include "dataanalysis/forms/notes_form.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <algorithm>
#include <string>
#include <utility>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/radio_group.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kFormWidth = 680, kFormHeight = 500;
constexpr int kPanelTop = 72, kPanelStep = 30;

std::string N(int n) { return std::to_string(n); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The stored number is limited to what the control arrays can hold, so loops up to Count() stay
// inside them. With a maximum of nine, a stored 12 counts as 9 and a stored -1 as 0.
int Count() { return std::clamp(GraphicNotes.DaxnumberNotes, 0, MaxGraphicNotes); }
int Current() { return GraphicNotes.DaxcurrentNotes; }

// The current note, or null when there is none.
NoteRecord* CurrentNote() {
  // Current() is not clamped as Count() is, so the range is tested here. With three notes, a
  // current number of 0 or 4 gives null, and callers must expect that.
  const int n = Current();
  return n >= 1 && n <= Count() ? GraphicNotes.Note(n) : nullptr;
}

}  // namespace

TNotesForm::TNotesForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("NotesForm");
  setWindowTitle("Graphic Notes Editor");
  resize(kFormWidth, kFormHeight);
  HelpContext = 2200;
  KeepStateIn(FormStateString("DaxnotesParms"));
  // BuildControls has to come first: ConnectControls dereferences the control pointers, and most
  // of them have no value until they are assigned there.
  BuildControls();
  ConnectControls();
}

void TNotesForm::BuildControls() {
  QStringList items;
  // The ampersand makes the digit a keyboard mnemonic. Note k is item k - 1 of the group.
  for (int k = 1; k <= MaxGraphicNotes; ++k) items << "&" + QString::number(k);
  NoteRadioGroup = new TRadioGroup("", items, Qt::Horizontal, this);
  NoteRadioGroup->setObjectName("NoteRadioGroup");
  NoteRadioGroup->setGeometry(8, 8, 440, 52);
  for (int k = 1; k <= MaxGraphicNotes; ++k) {
    auto* panel = new QFrame(this);
    panel->setObjectName("Note" + QString::number(k) + "Panel");
    // Rows are 30 apart and 26 high, which leaves a gap of 4. Note 1 sits at 72 and note 3 at 72 +
    // 2 * 30 = 132.
    panel->setGeometry(8, kPanelTop + (k - 1) * kPanelStep, 440, kPanelStep - 4);
    // A plain frame has no clicked signal, so the form watches its mouse presses in eventFilter.
    // The label below needs a filter of its own because a press goes first to the child under the
    // pointer. The check box gets none and keeps its own click handling.
    panel->installEventFilter(this);
    auto* box = new QCheckBox("Draw", panel);
    box->setObjectName("Draw" + QString::number(k) + "CheckBox");
    box->setGeometry(6, 4, 60, 18);
    auto* label = new QLabel(panel);
    label->setObjectName("Note" + QString::number(k) + "Label");
    label->setGeometry(72, 4, 360, 18);
    label->installEventFilter(this);
    // Index 0 of these arrays stays null, so loops over them must start at 1.
    NotePanels[static_cast<std::size_t>(k)] = panel;
    DrawCheckBoxes[static_cast<std::size_t>(k)] = box;
    NoteLabels[static_cast<std::size_t>(k)] = label;
  }
  // The edit goes below the room for all nine rows, shown or not: 72 + 9 * 30 + 8 = 350.
  const int editTop = kPanelTop + MaxGraphicNotes * kPanelStep + 8;
  NoteEdit = new QLineEdit(this);
  NoteEdit->setObjectName("NoteEdit");
  NoteEdit->setGeometry(56, editTop, 392, 24);
  auto* noteLabel = new QLabel("&Note", this);
  noteLabel->setObjectName("NoteLabel");
  noteLabel->setGeometry(8, editTop + 4, 44, 17);
  // The buddy link makes Alt+N on the label move the focus to the edit.
  noteLabel->setBuddy(NoteEdit);

  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName("ButtonPanel");
  const auto button = [this](const char* name, const char* caption) {
    QPushButton* b = NewButton(name, caption);
    // As a child of ButtonPanel the button is placed relative to that panel, so FormResize can
    // move the whole column with one call.
    b->setParent(ButtonPanel);
    return b;
  };
  DoneButton = button("DoneButton", "&Done");
  PrintButton = button("PrintButton", "&Print");
  HelpButton = button("HelpButton", "&Help");
  BoxButton = button("BoxButton", "&Box");
  ColorButton = button("ColorButton", "&Color");
  DrawButton = button("DrawButton", "&Draw");
  FontButton = button("FontButton", "&Font");
  MoveButton = button("MoveButton", "&Move");
  RemoveButton = button("RemoveButton", "&Remove");
  ClearAllButton = button("ClearAllButton", "Remove &All");
  LinesButton = button("LinesButton", "Add &Line");
  CursorButton = button("CursorButton", "C&ursor line");
  int top = 0;
  for (QPushButton* b : {DoneButton, PrintButton, HelpButton, BoxButton, ColorButton, DrawButton, FontButton,
                         MoveButton, RemoveButton, ClearAllButton, LinesButton, CursorButton}) {
    b->setGeometry(0, top, 87, 25);
    top += 30;
  }
  // After twelve buttons at steps of 30, top is 360, which becomes the panel's height. FormResize
  // uses that height to place ActionPanel below it.
  ButtonPanel->resize(87, top);
  SetEscapeButton(DoneButton);

  ActionPanel = new QWidget(this);
  ActionPanel->setObjectName("ActionPanel");
  ActionPanel->resize(87, 24);
  ActionLabel = new QLabel(ActionPanel);
  ActionLabel->setObjectName("ActionLabel");
  ActionLabel->setGeometry(0, 0, 87, 20);

  LinesPopupMenu = new QMenu(this);
  LinesPopupMenu->setObjectName("LinesPopupMenu");
  for (int k = 1; k <= MaxGraphicNotes; ++k) {
    QAction* item = LinesPopupMenu->addAction("Note &" + QString::number(k));
    item->setObjectName("Note" + QString::number(k) + "popup");
    NotePopups[static_cast<std::size_t>(k)] = item;
  }
  FormResize();
}

void TNotesForm::ConnectControls() {
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  // Notes are printed with the picture they are drawn on; the list itself has no printout.
  PrintButton->setEnabled(false);
  PrintButton->setToolTip("Notes print with the picture they are drawn on: print the picture.");
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  connect(NoteRadioGroup, &TRadioGroup::Click, this, [this] { NoteRadioGroupClick(); });
  // textChanged is also emitted when code calls setText or clear, which is why NoteEditChange
  // tests NotesEditorReady.
  connect(NoteEdit, &QLineEdit::textChanged, this, [this] { NoteEditChange(); });
  // A pointer to member tells ToggleCurrent which flag to flip, so Box and Draw share one handler.
  connect(BoxButton, &QPushButton::clicked, this, [this] { ToggleCurrent(&NoteRecord::Box); });
  connect(DrawButton, &QPushButton::clicked, this, [this] { ToggleCurrent(&NoteRecord::Draw); });
  connect(ColorButton, &QPushButton::clicked, this, [this] { ColorButtonClick(); });
  connect(FontButton, &QPushButton::clicked, this, [this] { FontButtonClick(); });
  connect(MoveButton, &QPushButton::clicked, this, [this] { MoveButtonClick(); });
  connect(RemoveButton, &QPushButton::clicked, this, [this] { RemoveButtonClick(); });
  connect(ClearAllButton, &QPushButton::clicked, this, [this] { ClearAllButtonClick(); });
  connect(LinesButton, &QPushButton::clicked, this, [this] { LinesButtonClick(); });
  connect(CursorButton, &QPushButton::clicked, this, [this] { CursorButtonClick(); });
  for (int k = 1; k <= MaxGraphicNotes; ++k) {
    // k is captured by value because the loop variable is gone when the signal arrives.
    // QCheckBox::clicked comes from the user's click and not from setChecked.
    connect(DrawCheckBoxes[static_cast<std::size_t>(k)], &QCheckBox::clicked, this, [this, k] { DrawCheckBoxClick(k); });
    connect(NotePopups[static_cast<std::size_t>(k)], &QAction::triggered, this, [this, k] { NotePopupClick(k); });
  }
}

void TNotesForm::FormActivate() {
  // This has to be lowered before the controls are touched. Otherwise NoteEdit->clear() would
  // reach NoteEditChange and write an empty text into the current note.
  NotesEditorReady = false;
  SetMinimumSizeWarning(640, 472);
  NoteLineChoice = NoteMoveChoice = false;
  // Moving a note and adding a line both use the dragged rectangle, so they are open only in mode
  // 1.
  MoveButton->setEnabled(NoteMode == 1);
  LinesButton->setEnabled(NoteMode == 1);
  FontButton->setVisible(false);
  NoteEdit->clear();
  // The returned note number counts from 1, so note 4 is selected as index 3 in the group.
  const int n = AddNote(Drag(), NoteMode == 1);
  NoteRadioGroup->SetItemIndex(n - 1);
  if (NoteMode != 1) {
    NoteEdit->setText(Q(GraphicNotes.Note(n)->Text));
    // The message needs all four coordinates to be negative, as they are by default. It only
    // informs: the note has been added by then and the form carries on.
    if (NoteDragX1 < 0 && NoteDragY1 < 0 && NoteDragX2 < 0 && NoteDragY2 < 0)
      platform::ShowMessage("You should draw a box before creating a note");
  }
  ShowNotePanels();
  HighlightCurrentNote();
  NotesEditorReady = true;
}

void TNotesForm::FormResize() {
  // The 103 is the panel width of 87 plus a right margin of 16. At the starting width of 680 both
  // panels stand at x = 577.
  ButtonPanel->move(width() - 103, 8);
  ActionPanel->move(width() - 103, ButtonPanel->y() + ButtonPanel->height() + 8);
}

// Finds the note by comparing the watched object with each stored panel and label.
bool TNotesForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int k = 1; k <= MaxGraphicNotes; ++k) {
      const auto i = static_cast<std::size_t>(k);
      if (watched == NotePanels[i] || watched == NoteLabels[i]) {
        NotePanelClick(k);
        // Returning false lets the press go on to the widget after the note is selected. If it
        // then travels from the label to the panel, the same note is selected again with the same
        // result.
        return false;
      }
    }
  }
  return TDialogForm::eventFilter(watched, event);
}

void TNotesForm::UpdateNotes(int n) {
  // n indexes the control arrays and the note list below, so a number outside 1 to Count() is
  // dropped here without a message.
  if (n < 1 || n > Count()) return;
  const NoteRecord& note = *GraphicNotes.Note(n);
  const auto i = static_cast<std::size_t>(n);
  {
    // The blocker lasts only for this inner block, so setting the box from the record emits
    // nothing and later clicks are heard again.
    const QSignalBlocker quiet(DrawCheckBoxes[i]);
    DrawCheckBoxes[i]->setChecked(note.Draw);
  }
  QLabel* label = NoteLabels[i];
  // A note that is not drawn keeps its text in the list, but its label is disabled.
  label->setEnabled(note.Draw);
  label->setText(Q(note.Text));
  const platform::Color c = platform::ColorFromValue(note.Color);
  platform::PaintText(*label, QColor(c.r, c.g, c.b));
}

// Brings all the rows in step with the list: rows past Count() are hidden, the others are
// refilled, and the current one gets a box frame of width 3. Call it after the count or the
// current number changes.
void TNotesForm::ShowNotePanels() {
  for (int k = 1; k <= MaxGraphicNotes; ++k) {
    QFrame* panel = NotePanels[static_cast<std::size_t>(k)];
    panel->setVisible(k <= Count());
    if (k > Count()) continue;
    UpdateNotes(k);
    const bool current = k == Current();
    panel->setFrameShape(current ? QFrame::Box : QFrame::NoFrame);
    panel->setLineWidth(current ? 3 : 1);
  }
}

void TNotesForm::HighlightCurrentNote() {
  ActionLabel->setText("Note #" + QString::number(Current()));
  const NoteRecord* note = CurrentNote();
  if (!note) {
    // Shows the raw stored numbers rather than the clamped count, so an inconsistent pair can be
    // seen as it is.
    platform::ShowMessage(platform::Lines({"Notes problem DaxcurrentNotes=" + N(Current()) + " and DaxnumberNotes=" +
                                               N(GraphicNotes.DaxnumberNotes),
                                           "HighlightCurrentNote"}));
    return;
  }
  // The captions name what a click will do, not the present state: a note that is drawn shows
  // "Draw OFF".
  DrawButton->setText(note->Draw ? "&Draw OFF" : "&Draw ON");
  BoxButton->setText(note->Box ? "&Box OFF" : "&Box ON");
}

void TNotesForm::ShowCurrentNote() {
  const NoteRecord* note = CurrentNote();
  if (!note) return;
  // The old value is put back at the end instead of a plain true, so a call made while the form is
  // still filling itself would not let the handlers in early.
  const bool ready = std::exchange(NotesEditorReady, false);
  NoteRadioGroup->SetItemIndex(Current() - 1);
  NoteEdit->setText(Q(note->Text));
  NotesEditorReady = ready;
  HighlightCurrentNote();
}

void TNotesForm::NoteRadioGroupClick() {
  if (!NotesEditorReady) return;
  const int k = NoteRadioGroup->ItemIndex() + 1;
  if (k < 1 || k > MaxGraphicNotes) {
    platform::ShowMessage("Notes has invalid Current item " + N(k));
    return;
  }
  if (k > Count()) {
    platform::ShowMessage("Notes: invalid selection - there are only " + N(Count()) + " notes.");
    // The group is put back on the last existing note with the handler shut out. With three notes,
    // choosing 7 gives the message and then selects index 2.
    NotesEditorReady = false;
    if (Count() >= 1) NoteRadioGroup->SetItemIndex(Count() - 1);
    else NoteRadioGroup->ClearSelection();
    NotesEditorReady = true;
    return;
  }
  // The current number must be set before the two calls below, since both read it.
  GraphicNotes.DaxcurrentNotes = k;
  ShowCurrentNote();
  ShowNotePanels();
}

void TNotesForm::NotePanelClick(int k) {
  if (!NotesEditorReady || k < 1 || k > Count()) return;
  GraphicNotes.DaxcurrentNotes = k;
  ShowCurrentNote();
  ShowNotePanels();
}

void TNotesForm::NoteEditChange() {
  NoteRecord* note = CurrentNote();
  if (!NotesEditorReady || !note) return;
  // Each change of the text goes straight into the record, and only that note's row is refreshed.
  note->Text = NoteEdit->text().toStdString();
  UpdateNotes(Current());
}

void TNotesForm::DrawCheckBoxClick(int k) {
  if (!NotesEditorReady || k < 1 || k > Count()) return;
  // The box has already changed when clicked arrives, so isChecked() is the new state.
  GraphicNotes.Note(k)->Draw = DrawCheckBoxes[static_cast<std::size_t>(k)]->isChecked();
  UpdateNotes(k);
  // The Draw button's caption belongs to the current note, so ticking another note's box leaves it
  // alone.
  if (k == Current()) HighlightCurrentNote();
}

void TNotesForm::ToggleCurrent(bool NoteRecord::*flag) {
  NoteRecord* note = CurrentNote();
  if (!note) return;
  note->*flag = !(note->*flag);
  UpdateNotes(Current());
  HighlightCurrentNote();
}

void TNotesForm::ColorButtonClick() {
  NoteRecord* note = CurrentNote();
  if (!note) return;
  const platform::Color c = platform::ColorFromValue(note->Color);
  QColorDialog dialog(QColor(c.r, c.g, c.b), this);
  dialog.setObjectName("ColorDialog1");
  // Cancelling returns before the record is written, so the note keeps its colour.
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  const QColor chosen = dialog.selectedColor();
  if (!chosen.isValid()) return;
  note->Color = platform::ColorValue({static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                                      static_cast<std::uint8_t>(chosen.blue())});
  UpdateNotes(Current());
}

void TNotesForm::FontButtonClick() {
  platform::ShowMessage("Notes  Changing the Font causes serious problems.");
  // The notes are written in the drawing's own font: the choice is shown, not kept.
  QFontDialog dialog(font(), this);
  dialog.setObjectName("FontDialog1");
  platform::ShowModal(dialog);
}

void TNotesForm::RemoveButtonClick() {
  if (Count() <= 0) return;
  RemoveCurrentNote();
  for (int k = 1; k <= Count(); ++k) UpdateNotes(k);
  ShowCurrentNote();
  ShowNotePanels();
}

void TNotesForm::ClearAllButtonClick() {
  ClearNotes();
  // With the handlers shut out, emptying the group cannot lead to the invalid item message of
  // NoteRadioGroupClick.
  const bool ready = std::exchange(NotesEditorReady, false);
  NoteRadioGroup->ClearSelection();
  NoteEdit->clear();
  NotesEditorReady = ready;
  ShowNotePanels();
}

void TNotesForm::MoveButtonClick() {
  if (Count() < 2) {
    platform::ShowMessage("You must have more than one note to move a note.");
    return;
  }
  // The last note carries the dragged rectangle, so it cannot be the target itself. With five
  // notes and note 2 current, note 2 is moved. With two notes and the last one current, only note
  // 1 is left. Otherwise the user must choose.
  if (Current() != Count()) return MoveNote(Current());
  if (Count() == 2) return MoveNote(1);
  // Only one of the two flags may be up, because NotePopupClick reads them to learn what the
  // chosen note is for.
  NoteMoveChoice = true;
  NoteLineChoice = false;
  ShowNoteChooser();
}

void TNotesForm::LinesButtonClick() {
  if (Count() < 2) {
    platform::ShowMessage("You must have more than one note to create a line.");
    return;
  }
  // Picks the target in the same way as MoveButtonClick: the current note if it is not the last,
  // note 1 if there are two, or else a choice from the menu.
  if (Current() != Count()) return AddNoteLine(Current());
  if (Count() == 2) return AddNoteLine(1);
  NoteLineChoice = true;
  NoteMoveChoice = false;
  ShowNoteChooser();
}

void TNotesForm::MoveNote(int n) {
  // When the move is refused, the message is all that happens and the controls are not refreshed.
  if (!MoveNoteTo(n, Drag())) {
    platform::ShowMessage("Notes can not Move note number " + N(n));
    return;
  }
  ShowCurrentNote();
  ShowNotePanels();
}

void TNotesForm::AddNoteLine(int n) {
  if (!AddLineToNote(n, Drag())) {
    platform::ShowMessage("You must highlight the note to get the line; not the last note.");
    return;
  }
  ShowCurrentNote();
  ShowNotePanels();
}

void TNotesForm::ShowNoteChooser() {
  for (int k = 1; k <= MaxGraphicNotes; ++k) {
    QAction* item = NotePopups[static_cast<std::size_t>(k)];
    // The last note is the one just dragged: it is the one that serves, never a choice.
    const bool shown = k < Count() && k < MaxGraphicNotes;
    // With five notes, items 1 to 4 are shown and 5 to 9 are hidden. The captions are set on each
    // opening, as the texts may have been edited since.
    item->setVisible(shown);
    if (shown) item->setText("Note &" + QString::number(k) + " " + Q(GraphicNotes.Note(k)->Text));
  }
  // popup() returns at once without waiting for a choice. The choice arrives later in
  // NotePopupClick, so its purpose has to be kept in the flags.
  LinesPopupMenu->popup(QPoint(x() + width() / 3, y() + 30));
}

void TNotesForm::NotePopupClick(int k) {
  // One choice at a time: the drag's note serves once, as a line or as a move.
  const bool line = std::exchange(NoteLineChoice, false);
  // Both flags are cleared before either is acted on, so a later trigger without a new request
  // does nothing.
  const bool move = std::exchange(NoteMoveChoice, false);
  if (line) AddNoteLine(k);
  else if (move) MoveNote(k);
}

void TNotesForm::CursorButtonClick() {
  platform::ShowMessage(platform::Lines({"NotesForm  Cursor is " + N(NoteCursorPoint) + "  Value is " +
                                             RealToTrimmedText10(NoteCursorValue),
                                         "Should offset note from Cursor bookmark", "Not Yet Implemented"}));
}

#include "moc_notes_form.cpp"
