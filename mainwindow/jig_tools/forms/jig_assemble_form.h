#pragma once
// The jig assemble form: one front corner rebuilt from its jigs in a window of its own.
// The part options and targets, sliders that move camber, caster and toe around their
// start values and assemble at once, original against solution of the key points, and
// the upright, upper and lower arm drawn and plotted on their jigs. The form works on a
// copy of the record; the caller's record changes only on Accept:
//   TGeoEditJigAssembleForm form; form.GeometryRecord = record; form.EditNumber = 204;
//   form.EditJigMode = mode; form.AssembleSide = side; form.PlotFont = font;
//   platform::ShowModal(form);
//   if (form.Accepted) { record = form.GeometryRecord; mode = form.EditJigMode; }

#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <array>
#include <memory>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "jigs/assembly/assemble_movement.h"
#include "jigs/assembly/jig_assemble_layout.h"

class TGeoEditJigAssembleForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoEditJigAssembleForm(QWidget* parent = nullptr);
  ~TGeoEditJigAssembleForm() override;

  // Set by the caller; GeometryRecord and EditJigMode are the answer on Accept.
  TSuspensionGeometryRecord GeometryRecord;
  int EditNumber = 0;
  int EditJigMode = 0;
  int AssembleSide = 0;  // 0 both, 1 right, 2 left
  bool SwapGraphics = false;
  platform::Font PlotFont;  // the main window's drawing font, for the six plot boxes
  bool Accepted = false;

  const TSuspensionGeometryRecord& WorkRecord() const { return *work_; }
  int WorkJigMode() const { return jigMode_; }
  int ShowMode() const { return showMode_; }
  double StartCamber() const { return startCamber_; }
  const tJigAssembleViews& Views() const { return views_; }
  // What the first upright box shows: the upright's side view, or a movement drawing.
  bool MovementShown() const { return movement3d_; }
  tMovementView MovementKind() const;
  const tMovementSettings& Movement() const { return movement_; }
  // Draws plot box `box` as the form paints it.
  void DrawPlot(tAssemblePlot box, platform::Canvas& canvas, int width, int height) const;

  QWidget* Client;  // everything below the menu bar
  QWidget* AssembleDoubleAAPanel;
  TRadioGroup *AssembleUpperRadioGroup, *AssembleLowerRadioGroup, *AssembleTierodRadioGroup, *AssembleMacRadioGroup;
  QWidget* AssembleMacPanel;
  TNumberEdit *AssembleCamberEdit, *AssembleCasterEdit, *AssembleToesteerEdit, *AssembleHalftrackEdit;
  TNumberEdit *AssembleForeaftEdit, *AssembleMacXEdit, *AssembleMacYEdit;
  QLabel *AssembleHeightLabel, *AssembleDataChangedLabel, *AssembleProCountLabel;
  QWidget* AssembleNeedPanel;
  QPushButton *AssembleComputeButton, *AssembleHelpButton;
  TPaintBox* AssemblePaintBox;
  QWidget* SliderPanel;
  QScrollBar *CamberScrollBar, *CasterScrollBar, *ToeScrollBar;
  std::array<QLabel*, 3> SliderLabels{};
  QWidget* ButtonPanel;
  QPushButton *AcceptButton, *CancelButton, *HelpButton;
  QLabel* SideLabel;
  QWidget* MultiplePanel;  // the movement drawings' scale, shown with them
  TNumberEdit* MultipleEdit;
  std::array<QWidget*, 3> PointPanels{};
  std::array<QLabel*, 3> PointNameLabels{};
  std::array<std::array<QLabel*, 3>, 3> PointLines{};
  std::array<TPaintBox*, kAssemblePlots> PlotBoxes{};
  QMenuBar* MainMenu;

protected:
  void FormActivate() override;
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildAssemblePanel();
  void BuildMenus();
  void InitializeAssembly();
  void RefreshAssemblePanel(bool first);
  void SetJigMode(int mode);
  void ComputeAssembly();
  void FillPointPanels();
  void ShowPointsMode(int mode);
  void ListShownJig(int mode) const;
  void LayoutAssembleForm();
  void SetViews(const tJigAssembleViews& views);
  void CheckViewMenus();
  void DrawAllPlots();
  void SetMovement(bool* flag);
  void ShowDebug();
  void TargetEdited(TNumberEdit* edit, void (*store)(double), QScrollBar* slider, double start, double value);
  void SliderMoved(void (*store)(double), double start, int position);

  std::unique_ptr<TSuspensionGeometryRecord> work_;
  int jigMode_ = 0, processCount_ = 0, showMode_ = 1;
  double startCamber_ = 0.0, startCaster_ = 0.0, startToesteer_ = 0.0;
  bool strutCorner_ = false;
  tJigAssembleViews views_, keptViews_;
  bool bodyPoints_ = true, dimensions_ = true, numerics_ = true;
  bool movement3d_ = false, movementPlan_ = false, movementRear_ = false, movementSide_ = false;
  tMovementSettings movement_;
  bool eventsEnabled_ = false, paintEnabled_ = false, layoutEnabled_ = false, constraintBoxShown_ = false;
  int visibleBoxes_ = 0;
};
