#pragma once
// "Suspension Travel Limits": one corner of a copy of the current file swept through whole
// degrees of its lower arm, the valid range under the chosen limit with its tyre heights
// and roll angles, the statistics of a correlation, a tyre-height solve and the steering
// input. Every change reruns what it affects at once. The opener fills Record; Accept sets
// Accepted and leaves the limits of each side the sweeps reached in Right and Left (an
// unset side is not touched). The record itself is never changed.

#include <array>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "analyses/bars/indep_limits.h"
#include "analyses/bars/indep_limits_choices.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"

class TGeoIndepLimitsForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoIndepLimitsForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  bars::tWheelTravel Right, Left;  // out, on Accept
  bool Accepted = false;

  QWidget *LowerPanel, *UpperPanel, *MinMaxPanel, *SteerPanel, *CorrelPanel, *MultiplePanel;
  TNumberEdit *LowerEdit, *LowerMinEdit, *LowerMaxEdit, *TireSolveZEdit, *LimitMinEdit, *LimitMaxEdit;
  TNumberEdit *SteerEdit, *SteeringRangeEdit, *MultipleEdit;
  QScrollBar *LowerScrollBar, *SteerScrollBar;
  QComboBox *LimitComboBox, *AnalysisComboBox, *CorrelXvarComboBox, *CorrelYvarComboBox;
  QCheckBox *SteeringWheelCheckBox, *SteerCheckBox, *CamberCheckBox;
  TRadioGroup* SideRadioGroup;
  QPushButton *AcceptButton, *CancelButton, *HelpButton, *AnalysisButton, *ResultsButton, *CorrelButton,
      *ProcessZeroButton;
  QLabel *MinAngleLabel, *MinGroundLabel, *MinRollLabel, *MaxAngleLabel, *MaxGroundLabel, *MaxRollLabel,
      *NumAnglesLabel;
  QLabel *UpperAngleLabel, *CamberLabel, *AuxiliaryLabel, *SteeringLabel;
  QLabel *CountLabel, *CorrLabel, *FactLabel, *CoefLabel;
  QWidget* ShortRangePanel;
  QLabel *ShortNameLabel, *ShortCorrLabel, *ShortFactLabel, *ShortCoefLabel;
  // The views.
  QWidget *VehiclePanel, *VehicleViewingPanel, *RangePanel;
  TPaintBox *VehiclePaintBox, *RangePaintBox, *CorrelPaintBox, *HandWheelPaintBox;
  TNumberEdit *ViewingElevationEdit, *ViewingRotationEdit, *VehicleScaleEdit, *RangeOptionEdit;
  QScrollBar *ViewingElevationScrollBar, *ViewingRotationScrollBar;
  QComboBox* VehicleViewComboBox;
  QLabel *VehicleScaleLabel;

  const bars::tIndepLimits& Analysis() const { return analysis_; }
  int Activations() const { return activations_; }
  // Whether a box or edit carries the mark of a refused text.
  static bool Refused(const QWidget& box);
  // Marks a box's text refused (red) or taken (white).
  static void Colour(QWidget* box, bool refused);

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  QLabel* Value(QWidget* panel, const char* name, const QRect& bounds);
  void ShowStatic();
  void ShowAngle();
  void ShowSweep();
  void Sweep();
  void Rebuild();
  void SetLowerScrollRange();
  void ShowSteering();
  void ChooseBox(QComboBox* box, bars::tLimitsBox kind);
  void BuildViews();
  void ConnectViews();
  void ArrangeViews();
  // Sizes the valid range to its texts; the left edge of what stands beside it.
  int PlaceValidRange();
  void DrawViews();
  void ChooseView();
  // The view angles in the sweep state, their edits and their sliders.
  void ShowViewDefaults();
  void ShowViewAngles(double elevation, double rotation, const QString& elevationText, const QString& rotationText);

  bars::tIndepLimits analysis_;
  bool handlersOn_ = false;
  bool drawing_ = false;  // off while the model is built or swept
  int activations_ = 0;
  std::array<QLabel*, 3> staticB_{}, staticE_{}, dynamicB_{}, dynamicE_{}, contact_{};
  std::array<QLabel*, 4> xStats_{}, yStats_{};
  int lowerMin_ = -60, lowerMax_ = 60;
};
