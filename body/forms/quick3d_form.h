#pragma once
// The quick 3-D view window: the points and lines of a tQuick3dData as a turned line
// drawing in one view or four, turned, scaled and moved by its edits, up-downs,
// scroll bars, menu and home views, with the coordinate listing and four selectable
// points that can be read and set in the turned frame. Shown modally; it changes
// nothing in the data. The view state stays in Quick3dView between showings.
//   TQuick3dForm form; form.Data = &data; platform::ShowModal(form);

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <array>

#include "body/quick3d_data.h"
#include "body/quick3d_view.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "core/forms/up_down.h"

class TQuick3dForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TQuick3dForm(QWidget* parent = nullptr);

  // In: the data shown (read only; must outlive the showing).
  const tQuick3dData* Data = nullptr;

  QMenuBar* MainMenu1;
  QWidget* ClientArea;
  QPushButton* DoneButton;
  QPushButton* FourViewButton;
  TRadioGroup* OptionRadioGroup;
  QListWidget* ListBox1;
  TPaintBox* PaintBox1;
  QWidget* ViewPanel;
  TNumberEdit* ElevationEdit;
  TUpDown* ElevationUpDown;
  TNumberEdit* RotationEdit;
  TUpDown* RotationUpDown;
  TNumberEdit* SpinEdit;
  TNumberEdit* ScaleEdit;
  TUpDown* ScaleUpDown;
  std::array<TNumberEdit*, 3> CenterEdits;     // XcenterEdit, YcenterEdit, ZcenterEdit
  std::array<TUpDown*, 3> CenterUpDowns;       // XcenterUpDown, ...
  QComboBox* ViewComboBox;
  QScrollBar* ElevationScrollBar;
  QScrollBar* RotationScrollBar;
  QScrollBar* SpinScrollBar;
  std::array<QComboBox*, kSelectedPoints> PointComboBoxes;   // Point0ComboBox ...
  std::array<QLineEdit*, kSelectedPoints> PointCharEdits;    // Point0charEdit ...
  std::array<std::array<TNumberEdit*, 3>, kSelectedPoints> PointEdits;  // Point0xEdit ... Point3zEdit
  std::array<std::array<TNumberEdit*, 3>, kSelectedPoints> TransEdits;  // Trans0xEdit ... Trans3zEdit
  std::array<QCheckBox*, kSelectedPoints> PointCheckBoxes;   // Point0CheckBox ...

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  const tQuick3dData& Shown() const;
  void ArrangeControls();
  void SetView(bool reset, bool redraw, double elevation, double rotation);
  void DrawViews();
  std::array<std::string, kSelectedPoints> SelectedLabels() const;
  void ShowAngle(TNumberEdit* edit, double value);
  void ShowPoint(int k);

  // An angle with its edit and its scroll bar, which shows the angle times scrollSign.
  struct tAngleControls {
    double& value;
    TNumberEdit* edit;
    QScrollBar* scrollBar;
    int scrollSign;
  };
  tAngleControls ElevationControls();
  tAngleControls RotationControls();
  tAngleControls SpinControls();
  void SetAngle(const tAngleControls& angle, double value, bool writeEdit, bool moveScrollBar);
  void ApplyTranslation(int k);

  // The handlers of the controls; families of like controls share one, given the member.
  void DoneButtonClick();
  void DoneDoneMenuClick();
  void PaintBox1Paint(platform::Canvas& canvas);
  void FourViewButtonClick();
  void OptionRadioGroupClick();
  void ViewComboBoxChange(const QString& text);
  // ViewElevationMenuClick to ViewZcenterMenuClick: the value prompts.
  void ViewValueMenuClick(int value);
  // ViewStandardMenuClick to ViewOffsetMenuClick: the home views.
  void ViewHomeMenuClick(int row);
  void ElevationEditChange(double value);
  void ElevationUpDownClick(bool up);
  void ElevationScrollBarChange(int position);
  void RotationEditChange(double value);
  void RotationUpDownClick(bool up);
  void RotationScrollBarChange(int position);
  void SpinEditChange(double value);
  void SpinScrollBarChange(int position);
  void ScaleEditChange(double value);
  void ScaleUpDownClick(bool up);
  // XcenterEditChange and XcenterUpDownClick to the Z ones.
  void CenterEditChange(int axis, double value);
  void CenterUpDownClick(int axis, bool up);
  // Point0ComboBoxChange to Point3ComboBoxChange, Point0xEditChange to Point3zEditChange,
  // Trans0xEditChange to Trans3zEditChange.
  void PointComboBoxChange(int k, const QString& text);
  void PointEditChange(int k, int axis, double value);
  void TransEditChange(int k);
  void Point0CheckBoxClick(bool checked);

  bool ready_ = false;
};

// Makes the model's quick 3-D view hook open this window; the program calls it at
// start-up (tests too).
void InstallQuick3dForm();
