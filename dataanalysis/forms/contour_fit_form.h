#pragma once
// The least squares viewing window: a result over the ride x roll grid of a sorted display
// array as a carpet plot (against the VIEWING variable, ride and roll lines labelled) or a
// contour plot (value cells and contour lines in the turned ride-roll plane), with the
// least-squares fit by its six terms, a cursor, the orientation cube and printing. The
// caller sets Data to the sorted display array (shared: the viewing and stored fit values
// written here stay in it), shows the form modally and frees it. The numbers are
// dataanalysis/contour_fit.h.

#include <QMenuBar>
#include <array>

#include "core/forms/dialog_form.h"
#include "dataanalysis/contour_fit.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class TNumberEdit;
class TPaintBox;
class TUpDown;

class TContourFitForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TContourFitForm(QWidget* parent = nullptr);

  tZepRealDataArray Data;  // handed in

  const tContourFit& Fit() const { return fit_; }

  QComboBox *VariableComboBox, *ViewingComboBox, *StoreComboBox;
  TNumberEdit* AngleEdit;
  QPushButton *AngleUpButton, *AngleDownButton;
  QPushButton *BestButton, *FitAllButton, *ContourButton;
  QLabel *PointsLabel, *BestViewingLabel, *OtherAngleLabel, *FormulaLabel, *CursorValueLabel;
  std::array<QCheckBox*, ContourFitTerms> TermCheckBoxes{};
  QWidget* CursorPanel;
  TNumberEdit *CursorRideEdit, *CursorRollEdit;
  QPushButton *CursorRideUp, *CursorRideDown, *CursorRollUp, *CursorRollDown;
  TPaintBox *PaintBox1, *PaintBox2;
  QPushButton *DoneButton, *PrintButton, *HelpButton;
  QMenuBar* MainMenu1;

  // The menu item of that name, or null.
  QAction* MenuItem(const char* name) const;

protected:
  void FormActivate() override;
  void FormDeactivate() override { fit_.PlotFlag = false; }
  void FormResize() override { ArrangeControls(); }

private:
  void BuildMenu();
  void ConnectControls();
  void Refresh();  // viewing values, term analysis, redraw
  void RedrawPlot();
  void ShowTexts();
  void UpdateMenuChecks();
  void ArrangeControls();
  void StepAngle(double step);
  void StepCursor(bool ride, double step);
  void PrintButtonClick();

  tContourFit fit_;
  bool formReady_ = false;
  std::array<QAction*, ContourFitTerms> termItems_{};
};
