#pragma once
// The move-points dialog: offsets along X, Y and Z and a roll angle about X, applied to
// every defined point of the form's record (or of one side) by "&Process", which may be
// pressed again to add to the moves. Only "&Accept" hands the moved record back; Cancel
// discards every move (mainwindow/editing/move_points.h does the moving).
//   TGeoMovePointsForm form; form.Record = copy; platform::ShowModal(form);
//   if (form.Accepted) ... form.Record ...

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "mainwindow/editing/move_points.h"

class TGeoMovePointsForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoMovePointsForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  bool Accepted = false;
  const tPointMove& Move() const { return move_; }

  TNumberEdit* XaxisEdit;
  TNumberEdit* YaxisEdit;
  TNumberEdit* ZaxisEdit;
  TNumberEdit* RollAngleEdit;
  TRadioGroup* SideRadioGroup;
  QPushButton* ProcessButton;
  QPushButton* AcceptButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;
  QPlainTextEdit* Memo1;
  QLabel* CountLabel;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  TNumberEdit* NewEdit(const char* objectName, const QString& caption, int top, double tPointMove::*value);
  void ProcessButtonClick();
  void AcceptButtonClick();

  tPointMove move_;
  bool editGuard_ = false;
  bool changed_ = false;    // values edited since the last processing
  bool processed_ = false;  // processed at least once
};
