#pragma once
// The shaded 3-D window: the solved car as a solid model in one to four view boxes, turned,
// moved and zoomed by its edits, up-downs, scroll bars, View menu, mouse pad, drags in its
// boxes and animation timer, and drawn with the display options of its Utility menu and
// drawing-options panel.
// The opener fills Geometry (and RearGeometry with HaveRear), shows the window modally and,
// when Accepted is set, takes Geometry back; Recompute says the solver must build its
// surfaces again. The window draws through the record's solved model and frees none of it.
// Its display options change the program's solid-model switches and part colours at
// once; Cancel and the close box put them back as the window found them.

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <array>
#include <map>
#include <string>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "core/forms/up_down.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "views/render_layout.h"
#include "views/render_scene.h"

class TDavOraviv3aForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TDavOraviv3aForm(QWidget* parent = nullptr);

  // In and out: the copy of the current front file's record; handed back when Accepted.
  TSuspensionGeometryRecord Geometry;
  // In: the current rear file's record, when HaveRear.
  TSuspensionGeometryRecord RearGeometry;
  bool HaveRear = false;
  // In: the open files' own records. A copied record holds no surfaces of its own, so the
  // window draws the solved surfaces of the files it was opened on.
  const TSuspensionGeometryRecord* FrontSource = nullptr;
  const TSuspensionGeometryRecord* RearSource = nullptr;
  QFont DrawFont;
  // Out.
  bool Accepted = false;
  bool Recompute = false;

  // The window's state, for its opener's tests and for the painting of its boxes.
  tRenderScene Scene;
  std::int32_t ViewChoice = 0, Layout = 1;
  bool Animate = false;
  std::int32_t EditPartCode = 0;  // the Parts menu's item last switched on
  bool Ready() const { return ready_; }
  const tRenderLayout& CurrentLayout() const { return layout_; }
  // Paints one box as its paint event does, on any canvas of the box's size.
  void PaintBox(tRenderBox box, platform::Canvas& canvas);

  QMenuBar* MainMenu1;
  QWidget* ClientArea;
  QPushButton *AcceptButton, *CancelButton, *HelpButton, *RedrawButton;
  QWidget* CountPanel;
  QLabel *CountLabel, *TestLabel;
  TPaintBox* MousePaintBox;
  std::array<TPaintBox*, 4> ViewBoxes;  // in kRenderBoxes order: PlanYXPaintBox, PlanXYPaintBox, SidePaintBox, RearPaintBox
  QWidget* ControlPanel;
  TPaintBox* EditPaintBox;
  QScrollBar *ElevationScrollBar, *RotationScrollBar, *SpinScrollBar;
  // ViewElevationEdit, ViewRotationEdit, ViewSpinAngleEdit, ViewScaleEdit, ViewXcenterEdit,
  // ViewYcenterEdit, ViewZcenterEdit, ViewPerspectiveEdit, each with its up-down (…UpDown).
  std::array<TNumberEdit*, 8> ViewEdits;
  std::array<TUpDown*, 8> ViewUpDowns;
  QCheckBox *ShowPanelsCheckBox, *PerspectiveCheckBox, *OutlineOnlyCheckBox, *CutawayTireCheckBox,
      *ShadeCheckBox, *ShowGridCheckBox, *DimColorsCheckBox;
  QLineEdit* DimNameEdit;
  TRadioGroup* DetailRadioGroup;
  QTimer* Timer1;
  QTimer* FadeTimer;
  // The sketch-part editor ("Sketch Parts").
  QWidget* EditorPanel;
  QComboBox *EditComboBox, *EditCarTypeComboBox;
  QPushButton* InitButton;
  TRadioGroup *SketchOptionRadioGroup, *EditSideRadioGroup;
  std::array<QLabel*, 3> ParmLabels;
  std::array<TNumberEdit*, 3> ParmEdits;        // EditParm1Edit to EditParm3Edit
  std::array<TPaintBox*, 3> ColourPaintBoxes;  // Edit1PaintBox to Edit3PaintBox

  // The index of each view value in ViewEdits.
  enum tViewValue { kElevation, kRotation, kSpin, kScale, kXcentre, kYcentre, kZcentre, kPerspective };

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  // Cancel and the close box: the program's display options as the window found them.
  void LeaveUnchanged();
  TGeoDisplayOptionsRecord opened_;

  void BuildMenus();
  void BuildControlPanel();
  bool Metric() const { return Geometry.Metric_Units; }

  // The frame.
  void ResizeForm();
  void Redraw();
  void ShowCounts();
  void SetMenuChecks();
  void AcceptButtonClick();
  void CancelButtonClick();
  void PrintGraphic();

  // The view.
  double& ValueOf(int which);
  void ShowViewValue(int which, int decimals);
  void ShowAngleBars();
  void ApplyViewValue(int which, double value);
  void ViewEditChange(int which, bool leaving);
  void ViewUpDownClick(int which, bool up);
  void ScrollBarChange(int which, int position);
  void TransformAndRedraw();
  void PresetClick(const tRenderPreset& preset);
  void ZeroAnglesClick();
  void Timer1Timer();
  void MousePaint(platform::Canvas& canvas);
  void DrawRubberLine();

  // The display options.
  void ToggleOption(bool tRenderDisplayOptions::* option, bool fromMenu);
  void OptionChanged(bool tRenderDisplayOptions::* option, bool fromMenu);
  void DetailLevelClick(std::int32_t level);
  void FadeTimerTimer();
  void DimColorsClick();

  // The Parts menu and the sketch-part editor.
  void BuildPartsMenu();
  void PartItemClick(const tRenderPartItem& item);
  void AllPartsClick(bool bothSides, bool theory);
  void BuildEditorPanel();
  void ResetEditor();
  void EditComboBoxChange(int index);
  void ShowEditorItem();
  void RegenerateEdit();
  void ParmEditChange(std::size_t k, bool leaving);
  void ColourPaintBoxClick(std::size_t k);
  void PaintEditBox(platform::Canvas& canvas);

  // Picking in the view boxes.
  bool ViewBoxMouse(std::size_t index, QEvent* event);
  void TurnByDrag(platform::CanvasPoint to);
  // The solved point drawn under a pixel of a view box, or -1.
  std::int32_t PickedPoint(std::size_t index, platform::CanvasPoint p);
  t3DsurfaceDraw* PickStore();
  void MeasureBand();
  void RearPanelAndValue(platform::CanvasPoint at);

  bool eventFilter(QObject* watched, QEvent* event) override;

  bool ready_ = false;
  bool drawing_ = false;  // a redraw is under way: the animation waits for it
  tRenderLayout layout_;
  tMousePad pad_;
  std::int32_t padZone_ = 0;
  bool padActive_ = false;
  platform::CanvasPoint padPress_, padLast_, padCurrent_;
  double padLastAngle_ = 0.0, padCurrentAngle_ = 0.0;
  std::map<std::string, QAction*> actions_;
  int dragBox_ = -1;  // the plan or side box a press went down in, until its release
  Qt::MouseButton dragButton_ = Qt::NoButton;
  bool dragging_ = false;
  platform::CanvasPoint dragPress_, dragLast_;
  bool bandActive_ = false;  // the rubber band of a measurement in the rear box
  platform::CanvasPoint bandStart_, bandCurrent_;
  bool showValues_ = false;  // the values store's labels over the rear box, until the next picture
};
