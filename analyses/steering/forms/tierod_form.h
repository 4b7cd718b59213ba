#pragma once
// "Steering Tierod Analysis": the tie rod of one side of a copy of the current file with
// its instant centre and side-view swing-arm centre, edited point by point or by its
// length, aligned on the instant centre by one of three aims, drawn in the front view
// (or four views); Accept hands S and T back in the record's form, and the opener puts
// the record into the file. The frame is the analysis forms' (Accept and Cancel, the side
// choice on an asymmetric file with its confirmation when the tie rod was changed).
//
// Every point is shown and typed where it stands, the left side at negative Y.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <array>

#include "analyses/steering/tie_rod_analysis.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TTierodAnalysisForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TTierodAnalysisForm(QWidget* parent = nullptr);

  tTieRodAnalysis Analysis;

  TPaintBox* PaintBox1;
  QCheckBox* ThreeViewCheckBox;
  QWidget* DataPanel;
  QLabel* SideLabel;
  TNumberEdit *OuterXEdit, *OuterYEdit, *OuterZEdit, *OuterLengthEdit;
  TNumberEdit *InnerXEdit, *InnerYEdit, *InnerZEdit, *InnerLengthEdit;
  QLabel *OuterXLabel, *OuterYLabel, *OuterZLabel, *OuterLengthLabel;
  QLabel *InnerXLabel, *InnerYLabel, *InnerZLabel, *InnerLengthLabel;
  QLabel *AlignOuterXLabel, *AlignOuterYLabel, *AlignOuterZLabel;
  QLabel *AlignInnerXLabel, *AlignInnerYLabel, *AlignInnerZLabel;
  QLabel *InsCenXLabel, *InsCenYLabel, *InsCenZLabel, *SVSAxLabel, *SVSAyLabel, *SVSAzLabel;
  QPushButton *AlignOuterButton, *AlignInnerButton, *DaxButton;
  TRadioGroup* AimRadioGroup;

protected:
  void FormSetUp() override;
  void DrawViews() override { PaintBox1->update(); }
  void SideChanged() override;
  bool ConfirmSideChange() override;
  void WriteBack() override { Analysis.WriteBack(Record); }

private:
  void PerformAnalysis();
  // The edits of a point from the working point (the one typed in keeps its text).
  void ShowPoint(bool outer);
  void ShowLength();
  void Align(bool outer);
  void LengthTyped(bool outer, TNumberEdit* edit, double value);
  QLabel* Value(const char* name, int column, int row);
  TNumberEdit* Edit(const char* name, int column, int row);
  void PlaceColumns();
  // The panel's columns: X, Y, Z, the Align buttons, the length (left edges and widths).
  std::array<int, 5> columns_{}, widths_{};
};
