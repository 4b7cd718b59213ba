#pragma once
// The front and rear clearance dialog (mainwindow/compute/clear_front_rear.h): the clearance
// points of both files with their measured clearances, three of them chosen, and the ride
// heights, roll and pitch of the plane through them with the clearance each point should
// then show. It changes neither record.
//   TGeoClearFrontRearForm form; form.FrontRecord = ...; form.RearRecord = ...;
//   form.Mask = m; platform::ShowModal(form); if (form.Accepted) ... form.Answer ...

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/clear_front_rear.h"

class TGeoClearFrontRearForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoClearFrontRearForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord FrontRecord, RearRecord;
  int Mask = 0;
  tClearanceAnswer Answer;
  bool Accepted = false;
  const tClearancePlane& Plane() const { return plane_; }

  struct tClearanceRow {
    QLabel* PointLabel;
    TNumberEdit* Edit;
    QCheckBox* Select;
    QLabel* Verify;
  };
  std::array<tClearanceRow, kClearanceCount> Rows;  // in tClearance order
  struct tAxlePanel {
    QWidget* Panel;
    QLabel* FileLabel;
    QLabel* DescriptionLabel;
    QLabel* RideLabel;
    QLabel* RollLabel;
    QLabel* PitchLabel;
  };
  std::array<tAxlePanel, 2> Axles;  // front, rear
  QPushButton* AcceptButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void BuildAxle(int axle, const QString& caption);
  void LoadClearancePoints();
  void SolveClearancePlane();

  tClearancePlane plane_;
  bool guard_ = false;
};
