#pragma once
// Analysis > "Overlay Solid-Model graphic": the current file's solved car as a shaded
// solid model in a chosen view, and over a picture of it taken when the window opens the
// force-based roll-centre explanation, one step per click of Next. The user highlights
// parts by name, turns and moves the view (a view change shows the solid model alone
// until the next step is drawn), changes the lateral load and saves the drawing as a
// bitmap. The window changes nothing in the file.

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "analyses/rollcentre/geo_overlay.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/up_down.h"

class TGeoOverlayForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoOverlayForm(QWidget* parent = nullptr);

  // In: the current file, whose solved model the window draws (and leaves as it found).
  tGeometryUnit* File = nullptr;
  // In: the folder the save dialog starts in.
  std::string DefaultFolder;

  TPaintBox* PaintBox1;
  QLabel *HliteLabel, *FormSizeLabel, *ExplainLabel;
  QPushButton *DoneButton, *RedrawButton, *NextButton, *ClearButton, *SteerButton, *SaveButton, *DrawButton;
  QLineEdit *HliteEdit, *Hlite2Edit, *Hlite3Edit;
  QWidget *View3dPanel, *ExplainPanel;
  TNumberEdit *ElevationEdit, *RotationEdit, *ScaleEdit, *XcenterEdit, *YcenterEdit, *ZcenterEdit, *LoadEdit;
  TUpDown *ElevationUpDown, *RotationUpDown, *ScaleUpDown, *XcenterUpDown, *YcenterUpDown, *ZcenterUpDown;
  QComboBox* HomeComboBox;

  // ---- the window's state ----
  tOverlayMode Mode = tOverlayMode::Independent;
  tOverlayView View;
  tOverlayHighlights Highlights;
  double LateralLoad = 80.0;
  int Step = 0;
  double Fraction = 0.0;
  tRollCenter Model;
  bool ModelDefined = false;
  // The picture of the solid model taken when the window opened: while it exists the
  // explanation's steps are drawn over it.
  QImage Snapshot;
  bool Ready() const { return ready_; }

  // The steps of the user's clicks, for the benchmarks that time them.
  void NextButtonClick();
  void ClearButtonClick();
  void DrawButtonClick() { DrawSteps(); }

protected:
  void FormActivate() override;
  void FormShown() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void LayoutControls();
  // The solid model alone in the view (the window's view changes show this way).
  void DrawSolid();
  // The step over the picture taken when the window opened; the solid model alone while
  // there is no picture.
  void DrawSteps();
  void Paint(platform::Canvas& canvas);
  void DefineModel();
  void ShowViewValues();
  void ShowOneDecimal(TNumberEdit* edit, double value);
  void ShowScale();
  void ViewEditChange(TNumberEdit* edit, double& value);
  void StepAngle(TNumberEdit* edit, double& value, bool up);
  void StepCentre(TNumberEdit* edit, double& value, bool up);
  void HighlightChange(std::size_t which, const QString& text);
  void PresetChange(const QString& text);
  void LoadEditChange();
  void SaveButtonClick();

  bool ready_ = false, drawingAllowed_ = false, solidOnly_ = true;
};
