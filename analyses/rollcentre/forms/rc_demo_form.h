#pragma once
// Analysis > Roll Centers ... > "Explain roll centers": the roll-centre demonstration
// model filled from the solved position of the open file, explained item by item with
// force arrows. The user picks a lesson, steps with Next (an item whose arrows move is
// animated first, then steps on by itself), changes the right tyre's share of the lateral
// force, picks the labelled values, zooms, and saves the model's inputs as a .rcd file.
// It changes nothing in the open file.

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <array>
#include <functional>

#include "analyses/rollcentre/rc_demo.h"
#include "analyses/rollcentre/rc_demo_record.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRCdemoForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRCdemoForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font, for the picture
  tRollCenter Model;

  // The clock of the animation, in seconds; tests put their own in its place.
  static std::function<double()>& AnimationClock();

  QMenuBar* MainMenu1;
  std::array<QAction*, 14> OptionMenus{};
  QWidget *DisplayPanel, *LoadPanel, *ButtonPanel;
  QPushButton *ClearButton, *NextButton, *DoneButton, *SizeButton, *SaveButton;
  TNumberEdit *StepEdit, *LoadFactorEdit, *MultipleEdit;
  TRadioGroup* OptionRadioGroup;
  QLabel *LoadFactorLabel, *MultipleLabel;
  QScrollBar* LoadScrollBar;
  QComboBox* ValuesComboBox;
  TPaintBox* PaintBox1;
  QTimer* Timer1;
  QFileDialog* SaveDialog1;

  // ---- the dialog's state ----
  int ExplainItem = 0, CurrentOption = 0, ValueSelection = 0;
  bool SideViewOption = false, InboardOption = false;
  bool UserControl = false, DrawingEnabled = false, AnimationAvailable = false;
  struct tAnimation {
    double Fraction = 0.0;
    bool Running = false, Pending = false;
    int LastTick = -1;
    double StartTime = 0.0;
  } Animation;
  double LoadFactor = 80.0, DrawingScale = 100.0;

  void Timer1Timer();

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void DefineDemoModel();
  void DrawExplanation();
  void PaintExplanation(platform::Canvas& canvas);
  void ResetAnimation();
  void RepaintExplanation();
  void AdvanceStep();
  void ExplainFrom(int item);
  void SelectOption(int option);
  void SetOptionRadio();
  void SetStepEdit();
  void UpdateOptionMenus();
  void LayoutControls();
  void NextButtonClick();
  void ClearButtonClick();
  void StepEditChange();
  void LoadFactorEditChange();
  void LoadScrollBarChange(int position);
  void MultipleEditChange();
  void ValuesComboBoxChange(const QString& text);
  void SelectValues(int selection);
  void SaveButtonClick();

  tRcDemoInputs fetched_;
  double shownFraction_ = 0.0;  // the fraction the picture on screen was drawn at
};
