#pragma once
// The table dialog: shows or hides the main window's table, sizes it, clears it and picks
// the standard or user table that fills it; its Files menu works on the user-table file
// and opens the older design form on one user table. The caller hands in a request and
// reads it back (Dialog.Answer) after the modal showing.

#include <array>

#include "core/forms/dialog_form.h"
#include "tables/table_dialog.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QMenu;
class QMenuBar;
class TRadioGroup;

class TGeoTableDialogForm : public TDialogForm {
  Q_OBJECT
public:
  TGeoTableDialogForm(const tTableDialogRequest& request, tMainWindowHooks& hooks, QWidget* parent = nullptr);

  tTableDialog Dialog;

  QMenuBar* MainMenu;
  QCheckBox* ShowTableCheckBox;
  QCheckBox* ClearTableCheckBox;
  TRadioGroup* SizeRadioGroup;
  TRadioGroup* StandardRadioGroup;
  QGroupBox* UserRadioGroup;
  QPushButton *DoneButton, *CancelButton, *HelpButton;
  std::array<QAction*, 9> FilesEditItems{};
  std::array<QAction*, 9> FilesUsedItems{};

  // Files > Edit n: user table n in the older design form.
  void EditUserTable(int n);

protected:
  void FormActivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void ShowUserTableNames();
  void ShowRecentTableFiles();
  void ShowChoices();
  void ArrangeControls();
  void OpenClick();
  void SaveAsClick();
  void PreviewClick();

  tTableDialogRequest request_;
  QButtonGroup* userButtons_;
};
