#pragma once
// The "Graphic Notes Editor": adds a note on the rectangle the caller last dragged every
// time it opens (the ninth note is reused once nine exist), then edits, frames, colours,
// hides, moves and removes the notes of the program's note list (views/graphic_notes.h)
// in place. After a drag (NoteMode 1) the new note can instead move an older note to
// the rectangle or join it by a line. Closing keeps every note; the caller redraws.

#include <QFrame>
#include <array>
#include <cstdint>

#include "core/forms/dialog_form.h"
#include "views/graphic_notes.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class TRadioGroup;

class TNotesForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TNotesForm(QWidget* parent = nullptr);

  // Set by the caller before showing.
  int NoteMode = 0;  // 0 from a menu, 1 after a dragged rectangle
  std::int32_t NoteDragX1 = -1, NoteDragY1 = -1, NoteDragX2 = -1, NoteDragY2 = -1;
  std::int32_t NoteCursorPoint = -1;
  double NoteCursorValue = 0.0;

  TRadioGroup* NoteRadioGroup;
  // Note k's panel, check box and label at index k (1 to 9).
  std::array<QFrame*, MaxGraphicNotes + 1> NotePanels{};
  std::array<QCheckBox*, MaxGraphicNotes + 1> DrawCheckBoxes{};
  std::array<QLabel*, MaxGraphicNotes + 1> NoteLabels{};
  QLineEdit* NoteEdit;
  QLabel* ActionLabel;
  QWidget *ButtonPanel, *ActionPanel;
  QPushButton *DoneButton, *PrintButton, *HelpButton, *BoxButton, *ColorButton, *DrawButton, *FontButton;
  QPushButton *MoveButton, *RemoveButton, *ClearAllButton, *LinesButton, *CursorButton;
  QMenu* LinesPopupMenu;
  std::array<QAction*, MaxGraphicNotes + 1> NotePopups{};

protected:
  void FormActivate() override;
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void ConnectControls();
  tNoteDrag Drag() const { return {NoteDragX1, NoteDragY1, NoteDragX2, NoteDragY2}; }

  void UpdateNotes(int n);
  void ShowNotePanels();
  void HighlightCurrentNote();
  // The current note chosen in the radio group and its text in the edit, quietly.
  void ShowCurrentNote();

  void NoteRadioGroupClick();
  void NotePanelClick(int k);
  void NoteEditChange();
  void DrawCheckBoxClick(int k);
  void ToggleCurrent(bool NoteRecord::*flag);
  void ColorButtonClick();
  void FontButtonClick();
  void RemoveButtonClick();
  void ClearAllButtonClick();
  void MoveButtonClick();
  void LinesButtonClick();
  void MoveNote(int n);
  void AddNoteLine(int n);
  void ShowNoteChooser();
  void NotePopupClick(int k);
  void CursorButtonClick();

  bool NotesEditorReady = false;  // false while the form fills its own controls
  bool NoteLineChoice = false, NoteMoveChoice = false;
};
