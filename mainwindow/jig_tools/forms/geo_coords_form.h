#pragma once
// The coordinate systems of a part: three to six points of the car (a part's, the whole
// car's or a test wireframe) listed in a local frame that is typed, scrolled to or solved,
// with their jig points beside them. The dialog works on the file it is handed and never
// writes to it.

#include <array>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "jigs/coords/coords_jig.h"
#include "jigs/coords/coords_parts.h"
#include "jigs/coords/coords_view.h"
#include "mainwindow/jig_tools/coords_solid_model.h"

class tGeometryUnit;

class TGeoCoordsForm : public TDialogForm {
  Q_OBJECT
public:
  // The file is read and its solid model drawn; its view values are put back after
  // every drawing.
  explicit TGeoCoordsForm(tGeometryUnit& file, QWidget* parent = nullptr);

  tCoordsState State;
  bool ComputePending() const { return pending_; }

  QMenuBar* MainMenu;
  std::array<QLineEdit*, 6> NameEdits{};  // Point1nameEdit ... Point5nameEdit; slot 6 has its combo box
  std::array<std::array<TNumberEdit*, 3>, 6> PointEdits{};
  std::array<std::array<TNumberEdit*, 3>, 6> JigEdits{};
  std::array<TNumberEdit*, 3> MoveEdits{};
  std::array<TNumberEdit*, 3> RotateEdits{};  // yaw (XY), pitch (XZ), roll (YZ)
  // RotateXYscrollBar, RotateXZscrollBar, RotateYZscrollBar: each turn in whole degrees,
  // -180 to 180.
  std::array<QScrollBar*, 3> RotateScrollBars{};
  std::array<TRadioGroup*, 3> AxisGroups{};   // X, Y, Z positive: item 0 +1, item 1 -1
  QCheckBox* RotatePoint1CheckBox;
  QWidget* ComputePanel;
  QWidget* JigPanel;
  QPlainTextEdit* Memo1;
  TPaintBox* PaintBox1;
  tCoordsPicture Picture;  // of the last paint
  QPushButton* ComputeButton;
  QPushButton* PlotButton;
  QPushButton* HelpButton;
  QPushButton* DoneButton;
  QPushButton* JigButton;
  TRadioGroup* JigRadioGroup;
  std::array<TNumberEdit*, 3> JigSettingEdits{};  // major, minor, option
  QPushButton* DoJigButton;
  QPushButton* SwapButton;
  QPushButton* BackButton;
  // The axes the jig used ("Major ", "Minor ", "Option ") and its three angles.
  std::array<QLabel*, 3> JigAxisLabels{};
  std::array<QLabel*, 3> DoJigAngleLabels{};
  // The A-arm jig of the last "&Jig", kept until the next one or until the dialog closes.
  tCoordsJig CoordsJig;
  // View > "&Jig 3-view": the picture shows the jig instead of the frame.
  bool Jig3View() const { return jig3View_; }
  // The solid model of the file beside the frame, shown by View > Solid-Model graphics.
  QWidget* SolidModelPanel;
  TPaintBox* PaintBox2;
  TNumberEdit* ScaleEdit;
  std::array<TNumberEdit*, 3> SMangleEdits{};   // SMelevationEdit, SMrotationEdit, SMspinEdit
  std::array<TNumberEdit*, 3> SMcentreEdits{};  // SMxCenterEdit, SMyCenterEdit, SMzCenterEdit
  QScrollBar* SMscaleScrollBar;
  QScrollBar* SMelevationScrollBar;
  QScrollBar* SMrotationScrollBar;
  QScrollBar* SMspinAngleScrollBar;
  QPushButton* SMmatchButton;
  QLabel* SMmatchEvalLabel;
  QPushButton* SMsolveButton;
  QLabel* SMmatchSolverLabel;
  tSolidModelView SolidModel;
  tSolidModelAxes SolidModelAxes;
  bool SolidModelShown() const { return solidModelShown_; }

  void ComputeAndRedraw();

protected:
  void showEvent(QShowEvent* event) override;
  void FormActivate() override;
  void FormDeactivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> act);
  void BuildMenus();
  void ShowCoordsInputs();
  void ShowListing();
  void ShowPointSlot(int slot);
  void ShowMoveVector();
  void ShowAngles();
  // A typed turn is stored and waits for Compute, its bar moved to it; a bar moved sets its
  // turn in whole degrees and computes at once.
  void RotateXYEditChange(double angle) { RotateEdited(0, angle); }
  void RotateXZEditChange(double angle) { RotateEdited(1, angle); }
  void RotateYZEditChange(double angle) { RotateEdited(2, angle); }
  void RotateXYscrollBarChange(int position) { RotateScrolled(0, position); }
  void RotateXZscrollBarChange(int position) { RotateScrolled(1, position); }
  void RotateYZscrollBarChange(int position) { RotateScrolled(2, position); }
  void RotateEdited(int which, double angle);
  void RotateScrolled(int which, int position);
  void ShowJigPoints();
  void SetPending(bool pending);
  void ChoosePart(const tPartChoice& choice);
  void Solve(int code);
  void UpdateCoordsMenus();
  void RunJig();
  void PlotButtonClick();
  // The frame's picture painted again; a derivative glyph too short to scale is then
  // described, outside the paint.
  void RedrawCoords();
  void PaintJigEdits(const std::vector<std::array<int, 2>>& fixed);
  QWidget* BuildSolidModelPanel();
  void ShowSolidModelValues();
  void SolidModelChanged();
  const tAxisAngles& LocalAxisAngles();
  void MatchSolidModel();
  void SolveSolidModelCoords();
  // Turns the solid model by steps given as sines (elevation, rotation, spin), asking
  // first when `ask`.
  void MoveSolidModelView(bool ask, const std::array<double, 3>& steps);
  // A bar moved one solid-model angle (0 elevation, 1 rotation, 2 spin) to `angle`.
  void ScrollAngle(int which, double angle);
  void ShowAxisAngles();

  tGeometryUnit& file_;
  bool updating_ = true;
  bool pending_ = false;
  bool jigPanelShown_ = false;
  tCoordsJigSettings jig_;
  bool jig3View_ = false;
  bool formReady_ = false;
  tViewAngles view_;
  bool solidModelShown_ = false;
  bool newControls_ = false;
  bool debugSearches_ =
      false;  // the matching searches list their passes  // the angle bars turn the view as seen rather than set angles
  double solidModelBoxWidth_ = 0.0;  // of the plot box of the last drawing
  int dragMode_ = 0;                 // 0 none, 1 left button (moves the centre), 2 right
  QPoint dragLast_;
};
