#pragma once
// "Merge Map and ZEP": the open map's channels beside the current file's results, the
// values of one chosen point of each, and Save, which writes the merged table as
// comma-separated text through the data export dialog (mainwindow/maps/map_merge.h).

#include <QLabel>
#include <QPlainTextEdit>
#include <memory>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "mainwindow/maps/map_merge.h"

class TGeoMapMergeForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoMapMergeForm(QWidget* parent = nullptr);

  // Handed in: the merge of the open files.
  std::unique_ptr<tMapMerge> Merge;

  struct tSourceControls {
    QWidget* Panel = nullptr;
    QLabel* FileLabel = nullptr;
    QLabel* PointsLabel = nullptr;
    QLabel* ValuesLabel = nullptr;
    QLabel* RetainLabel = nullptr;
    QPlainTextEdit* Memo = nullptr;
    TNumberEdit* Edit = nullptr;
  };
  tSourceControls ZepControls, MapControls;
  QPushButton* SaveButton;
  QPushButton* DoneButton;
  QLabel* SaveValuesLabel;
  QLabel* SavePointsLabel;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void ShowSources();
  void EditChange(bool map);
  void SaveButtonClick();

  bool ready_ = false;
};
