#pragma once
// "Bell Crank Jig analysis for " the file: the bell crank of one side of a copy of the
// current car on its jig. The six rows are shown and edited in body coordinates, or in
// jig coordinates after Jig; Compute arms Accept, Solve turns the crank about its pivot
// axis by the angle and says the rod and spring travels, Angles and Body list the jig
// frame, and Accept hands an edited crank back for the options that rest on its ends.
// Each action's messages are said in one box.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "jigs/bell_crank_jig/bell_crank_jig.h"

class TGeoBellCrankJigForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoBellCrankJigForm(QWidget* parent = nullptr);

  tBellCrankJig Crank;  // Crank.Geometry: the copy of the current car; Crank.Accepted
  platform::Font GraphicsFont;

  QWidget *BellCrankPanel, *NeedPanel, *SolvePanel;
  std::array<QLabel*, kCrankRows> RowLabels{};      // BellCrankPointALabel ... BellCrankPointULabel
  std::array<TNumberEdit*, 3 * kCrankRows> PointEdits{};  // BellCrankAxEdit ... BellCrankUzEdit
  QLabel *BellCrankACLabel, *BellCrankMperpLabel, *BellCrankMWLabel, *BellCrankVperpLabel, *BellCrankUVLabel;
  QPushButton *JigButton, *BodyButton, *ComputeButton, *SolveButton, *ShowAnglesButton, *AcceptButton, *CancelButton;
  TNumberEdit* AngleEdit;
  TRadioGroup *OptionRadioGroup, *ViewRadioGroup, *SideRadioGroup;
  QCheckBox* CurrentCarCheckBox;
  TPaintBox* PaintBox1;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeBellCrankForm(); }

private:
  void ArrangeBellCrankForm();
  void ShowBellCrankPoints();
  void ShowNeedCompute();
  void DrawBellCrank();
  // Runs a change of side, option or source and shows the rows afresh.
  template <class Action>
  void Reload(Action&& action);

  bool EnableChanges = false;
};
