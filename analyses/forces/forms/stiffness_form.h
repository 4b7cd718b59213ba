#pragma once
// "Stiffness Analysis of ...": each side's ride and roll stiffness and motion ratios at
// the computed position, another spring rate to try on either side, the spring's force
// balanced in the front view and, on request, checked by the three-dimensional member
// forces (analyses/forces/stiffness_analysis.h). It reads the blocks its command measured
// and hands nothing back.
//   TGeoStiffnessForm form; form.Stiffness.Record = record; platform::ShowModal(form);

#include <map>
#include <string>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analyses/forces/stiffness_analysis.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"

class TGeoStiffnessForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoStiffnessForm(QWidget* parent = nullptr);

  tStiffnessAnalysis Stiffness;
  platform::Font Font;  // the main window's drawing font

  QWidget *LeftPanel, *RightPanel, *LeftIndepPanel, *RightIndepPanel, *LeftSolidPanel, *RightSolidPanel, *ButtonPanel;
  TNumberEdit *LeftSpringRateEdit, *RightSpringRateEdit;
  TRadioGroup *SideRadioGroup, *MoveRadioGroup;
  QPushButton *DoneButton, *HelpButton, *FontButton, *DetailButton, *PrintButton;
  TPaintBox* PaintBox1;
  QPlainTextEdit* Memo1;
  std::map<std::string, QLabel*> Labels;  // the labels the model writes (values and units), by name

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  QWidget* SidePanel(int side);
  void ShowValues();
  void DetailButtonClick();
  void PrintButtonClick();
  void FontButtonClick();
  bool ready_ = false;
};
