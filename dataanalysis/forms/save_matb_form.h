#pragma once
// The data export dialog "Save file": the grid of channels with their output names,
// multipliers and additives, the time range, the export file name, the notes and the
// channel-name files. The model (dataanalysis/data_export.h) does the work; the form
// shows it and hands it the user's edits. Save writes and closes, Quit asks while the
// output is pending, Cancel closes without writing.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "dataanalysis/data_export.h"

class TSaveMatb : public TDialogForm {
  Q_OBJECT
public:
  explicit TSaveMatb(QWidget* parent = nullptr);

  // Handed in: FileName, SaveKind, HasListBox and ExportData of the export; answered:
  // FileSaved and FileName, and for kind 0 the lines of the table.
  tDataExport Export;

  QPlainTextEdit* FileMemo;
  QPlainTextEdit* NotesMemo;
  QTableWidget* tsNameGrid;
  TNumberEdit* StartTimeEdit;
  TNumberEdit* FinishTimeEdit;
  QLabel* MaximumTimeLabel;
  QLineEdit* NameFileEdit;
  QLineEdit* NameFileDescripEdit;
  QPushButton* SaveButton;
  QPushButton* QuitButton;
  QPushButton* CancelButton;
  QPushButton* OpenNameButton;
  QPushButton* SaveNameButton;
  QProgressBar* ProgressBar1;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void QuitButtonClick();
  void SaveButtonClick();
  void OpenNameButtonClick();
  void SaveNameButtonClick();
  void tsNameGridCellEdit(int row, int column);
  void NameFileEditChange();
  void ShowGrid();
  void ShowFileMemo();
  // The save step with the notes as typed; true when it went ahead.
  bool WriteOutput();
  // A name file chosen in the file dialog of the given mode; "" when cancelled.
  std::string PickNameFile(bool save);

  bool filling_ = false;
  bool deactivated_ = false;
};
