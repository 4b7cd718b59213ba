#pragma once
// "Auxiliary (springs, shocks and Poten)": two points of the chosen corner, the ends of the
// spring, shock or data potentiometer or any two the user picks, with their static and
// solved coordinates, the vector between them, its length and their changes, what the
// member is attached to and the solver's displacement and derivative; drawn in rear,
// side, plan or three views or over the shaded model, optionally carried with the chassis
// ("Frame"), with the scale diagnostics and their explanation. The frame (placement,
// state, size warning, Side, Multiple, Help, Done) is the analysis forms'.
//
// The opener fills Record with the current file's record and File with the file itself,
// whose used points and solid model the form reads; what its drawing changes on the file
// (view values, renderer options) is given back after every drawing.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "analyses/parts/auxiliary_analysis.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class tGeometryUnit;

class TAuxiliaryForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TAuxiliaryForm(QWidget* parent = nullptr);

  tGeometryUnit* File = nullptr;

  TPaintBox* PaintBox1;
  QWidget *PickPanels, *DataPanel, *DrawPanel;
  TRadioGroup *AuxRadioGroup, *CoordinatesRadioGroup, *DrawRadioGroup;
  QComboBox *PointOneComboBox, *PointTwoComboBox;
  QCheckBox *SolidModelCheckBox, *VehicleCheckBox, *ShowScaleCheckBox;
  QPushButton* ExplainScaleButton;

  const auxiliary::tAuxiliaryResult& Result() const { return result_; }
  const auxiliary::tAuxiliaryDrawing& Drawing() const { return drawing_; }
  bool SolidShown() const { return solid_; }

protected:
  void FormSetUp() override;
  void SideChanged() override { PerformAnalysis(); }
  void DrawViews() override;

private:
  void PerformAnalysis();
  void PointComboChange(QComboBox* box, int& point);
  // Asks for the solid model: says once why a file without a solved model has none.
  void RequestSolid();
  void Paint(platform::Canvas& canvas);

  auxiliary::tAuxiliaryChoice choice_;
  auxiliary::tAuxiliaryResult result_;
  auxiliary::tAuxiliaryDrawing drawing_;
  bool solid_ = false;
  bool filling_ = false;
};
