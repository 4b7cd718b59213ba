#pragma once
// "Euler Angle analysis of" a part: how one jig part of the travel-limits corner sits on
// its jig. Its points and matrices are listed, the matrices checked, and the part turned
// on its jig by a trial angle, drawn in a turnable body view and in four jig views.
// Works on a copy of the part and hands nothing back.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "analyses/bars/euler_angles.h"
#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/jig_records.h"
#include "views/rotated_view.h"

class TEulerAngleForm : public TDialogForm {
  Q_OBJECT
public:
  // The form remembers its window in the opener's form-state string.
  explicit TEulerAngleForm(std::string& stateString, QWidget* parent = nullptr);

  // Set by the opener before showing: the part and the drawing font.
  tJigPart JigPart;
  platform::Font Font;

  QPushButton *DoneButton, *AnglesButton, *DebugButton, *ProductButton, *RotateButton;
  TNumberEdit *RotationEdit, *QuadEdit, *MultipleEdit;
  TNumberEdit *ViewElevationEdit, *ViewRotationEdit, *ViewSpinAngleEdit;
  QScrollBar *RotationScrollBar, *ViewElevationScrollBar, *ViewRotationScrollBar, *ViewSpinAngleScrollBar;
  QWidget *RotationPanel, *ViewingPanel, *QuadPanel, *MultiplePanel;
  QLabel* RotationLabel;
  QPlainTextEdit* MatricesMemo;
  TPaintBox *BodyPaintBox, *JigPaintBox;

  const bars::tEulerAnalysis& Analysis() const { return analysis_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void Connect();
  void ConnectView(TNumberEdit* edit, QScrollBar* bar, double bars::tEulerAnalysis::* angle);
  void Rotated();  // turned again, the rotation panel and both views brought up to date
  void Redraw();

  bars::tEulerAnalysis analysis_;
  tViewingUnit viewing_;
  tDrawingUnit jig_;
  bool ready_ = false;
};

// Opens the dialog on a copy of a jig part; it keeps its window in the opener's form-state string.
void ShowEulerAnalysis(const tJigPart& part, std::string& stateString, const platform::Font& font = {});
