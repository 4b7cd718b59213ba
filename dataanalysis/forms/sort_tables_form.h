#pragma once
// The sorted-tables window: the positions of the current file ordered by one or two
// result variables (optionally only where a third lies in a band), chosen variables of
// them in a grid, and the display array built from them, saved as a data file or shown
// as carpet and contour plots. The caller sets Source to the file's results (shared,
// never freed here), shows the form modally and frees it. The sort is
// dataanalysis/sort_tables.h.

#include <string>

#include "core/forms/dialog_form.h"
#include "dataanalysis/sort_tables.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTableView;
class TCellGridModel;
class TNumberEdit;

class TSortTables : public TDialogForm {
  Q_OBJECT
public:
  explicit TSortTables(QWidget* parent = nullptr);

  tZepRealDataArray Source;  // handed in

  // The sort behind the controls (tests read its order and array).
  tSortTables& Tables() { return tables_; }

  QLabel *DataNameLabel1, *DataNameLabel2, *ValidLabel;
  QComboBox* FirstSortComboBox;
  QCheckBox* SecondSortCheckBox;
  QWidget* SecondVarPanel;
  QComboBox* SecondSortComboBox;
  QCheckBox *IncreasingCheckBox, *DiscriminateCheckBox;
  QWidget* DiscriminatePanel;
  QComboBox* DiscrimComboBox;
  TNumberEdit *MinValueEdit, *MaxValueEdit;
  QPushButton *RSFButton, *HelpButton;
  QWidget* DefineTablePanel;
  QListWidget* TableVarListBox;
  QPushButton *SelectButton, *ClearButton, *AllButton;
  QPlainTextEdit* SelectMemo;
  QTableView* tsTableGrid;
  QWidget* ButtonPanel;
  QPushButton *DoneButton, *SortButton, *TableButton, *DisplayButton, *SaveAsButton;

protected:
  void FormActivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void ConnectControls();
  void ArrangeControls();
  void SortPoints();
  void RSFButtonClick();
  void TableButtonClick();
  void SaveAsButtonClick();
  void DisplayButtonClick();
  void BuildArray();
  void AppendNames(bool selectedOnly);

  tSortTables tables_;
  TCellGridModel* grid_ = nullptr;
  bool formReady_ = false;
};

// Reports > "&Display (carpet plots)" and the carpet plots offered after a grid: the
// sorted tables of the current file's results, refused without a file or with fewer
// than three stored positions.
void DoCarpetPlots();
// Puts the sorted tables behind the main window's carpet plots.
void InstallSortTables();
