#pragma once
// "Axis of Rotation": the motion ratio of a spring, shock or data potentiometer built up
// about the corner's instantaneous axis of rotation and set against the model's, with
// the factors explained and the construction in plan, rear and side view. Nothing
// reaches the file.

#include <array>
#include <QLabel>
#include <QPlainTextEdit>

#include "analyses/front/axis_rotation.h"
#include "analyses/front/upright_travel.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TAxisRotationForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TAxisRotationForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;

  QWidget *DataPanel, *SolvePanel;
  QPushButton *DoneButton, *HelpButton;
  std::array<QPushButton*, 5> ExplainButtons{};
  TRadioGroup *SideRadioGroup, *PointRadioGroup, *ViewRadioGroup;
  TNumberEdit* SolveEdit;
  QLabel *DescriptionLabel, *FrontVerifyLabel, *SideVerifyLabel, *CrudLabel;
  QLabel *RatioAxisValueLabel, *RatioAarmValueLabel, *UpperAarmValueLabel, *MotionRatioValueLabel, *AxisCosLabel,
      *AarmCosLabel;
  QPlainTextEdit* Memo1;
  TPaintBox* PaintBox1;

  const tAxisRotation& Analysis() const { return axis_; }
  const tUprightTravel& Travel() const { return travel_; }
  // Wide by the room the form gives the data panel (its width less the button column),
  // not by the panel's own width, which grows where its texts need it.
  bool Wide() const;

protected:
  // The right-hand column: as wide as its widest control needs. The data panel: the form's
  // width less the column.
  int ColumnWidth() const;
  int PanelWidth() const;
  void FormActivate() override;
  void FormResize() override;

private:
  // Where the data panel's texts stand for a panel of that width.
  struct tDataPlaces {
    std::array<int, 3> Heads{}, HeadWidths{};
    int Verify = 0, Cosine = 0, Right = 0, Gap = 0;
    std::array<int, 3> Rows{};  // the checks' and the model ratio's rows
  };
  tDataPlaces DataPlaces(int panel, bool wide) const;
  void ComputeAxisOfRotation();
  void ShowResults();
  void SolveTravel(double travel);
  void ShowRow(const char* row, const t3Dpoint& p, bool known);

  tAxisRotation axis_{};
  tUprightTravel travel_{};
  std::vector<std::string> travelLines_;
  bool events_ = false;
  bool laidWide_ = false;  // the layout the labels stand in: wide, or the ratios alone
  std::array<QLabel*, 3> heads_{};
};
