#pragma once
// "Side-View Swing-Arm Analysis": the side-view swing arm of one corner of a copy of the
// current file, drawn in its views with the text rows beside them; the side, the
// reference point and the reference incline are chosen here, a lateral plane and the
// drawing's scale typed, the inner pivot lines switched on; Details and Birdcage say
// their figures in messages, Print puts the drawing on a printer page. The opener fills
// Record and the drawing font; nothing is handed back.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "tables/reports/svsa_analysis.h"

class TSVSAanalysisForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TSVSAanalysisForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font
  tSvsaAnalysis Analysis;

  TPaintBox* PaintBox1;
  QWidget* ButtonPanel;
  QPushButton* DoneButton;
  TRadioGroup* SideRadioGroup;
  QPushButton* PrintButton;
  QPushButton* HelpButton;
  TRadioGroup* InOutRadioGroup;
  TRadioGroup* RefRadioGroup;
  QLabel* PlaneLabel;
  TNumberEdit* PlaneEdit;
  QLabel* MultipleLabel;
  TNumberEdit* MultipleEdit;
  QPushButton* DetailButton;
  QPushButton* BirdcageButton;
  QCheckBox* DudiVureCheckBox;

protected:
  void FormActivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void ArrangeControls();
  void RedrawSVSA();
  void Recompute();
  void SideRadioGroupClick();
  void InOutRadioGroupClick();
  void RefRadioGroupClick();
  void PlaneEditChange(double value);
  void MultipleEditChange(double value);
  void DudiVureCheckBoxClick();
  void PrintButtonClick();
  void DetailButtonClick();
  void BirdcageButtonClick();

  bool ready_ = false;
};
