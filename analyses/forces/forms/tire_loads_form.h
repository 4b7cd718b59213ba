#pragma once
// "Total Tire Loads for ...": both tire loads of a double A-arm car as functions of the two
// wheel travels (analyses/forces/tire_loads_analysis.h), plotted in two load panels, with
// the searches for the travels at which both loads reach target loads. It works on its
// copy of the record and hands nothing back.
//   TGeoTireLoadsForm form; form.Loads.Record = record; platform::ShowModal(form);

#include <map>
#include <string>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analyses/forces/tire_loads_analysis.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"

class TGeoTireLoadsForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoTireLoadsForm(QWidget* parent = nullptr);

  tTireLoadsAnalysis Loads;

  QWidget *DataPanel, *SwaybarPanel, *SpringPanel, *ShockPanel, *SecondPanel, *ThirdPanel, *SolvePanel, *BinaryPanel;
  std::map<std::string, TNumberEdit*> Edits;  // by name
  std::map<std::string, QLabel*> Labels;      // the value labels, by name
  QCheckBox *MidPointCheckBox, *SolveCheckBox;
  QPushButton *DoneButton, *LoadRecordButton, *SolveRightButton, *SolveLeftButton, *StartButton, *NextButton,
      *Q2Button, *NewButton, *MidStartButton, *MidNextButton;
  TPaintBox *LoadLeftPaintBox, *LoadRightPaintBox;
  QPlainTextEdit* Memo1;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  TNumberEdit* NewEdit(QWidget* parent, const std::string& name, const QRect& place,
                       std::function<void(double)> store);
  // The labels, the memo and the edits the dialog set (every edit when `all`).
  void ShowAll(bool all = false);
  void Repaint();
  bool editsEnabled_ = false, paintEnabled_ = false;
  int dataHeight_ = 280;
};
