#pragma once
// "Compare edit values": one point of the file being edited, its three coordinates in
// edit boxes beside the same point in the panel's undo copy ("&Undo") and in the copy
// taken before editing began ("Undo &All"), each with its time and the differences.
// The user types coordinates, moves the point by three offsets or imports three values
// at once, and leaves with a result the opener acts on. The dialog shows and takes
// coordinates as the rows do (stored value plus the origin's) and changes only Point.
//   TCompEditForm form; form.PointNumber = n; form.Point = p; form.Origin = o;
//   platform::ShowModal(form); if (form.Result == 0) p = form.Point;

#include <QLabel>
#include <QLineEdit>
#include <array>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "geometry/geo_point.h"

class QWidget;
struct tUndoSlot;

class TCompEditForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TCompEditForm(QWidget* parent = nullptr);

  int PointNumber = 0;
  // 0 the point accepted, -1 left as it was, 1 undo to the most recent copy, 2 undo to
  // the copy before editing.
  int Result = -1;
  tGeoPoint Point, Origin;

  std::array<TNumberEdit*, 3> AxisEdits{};  // XaxisEdit, YaxisEdit, ZaxisEdit
  std::array<TNumberEdit*, 3> MoveEdits{};  // MoveXEdit, MoveYEdit, MoveZEdit
  QLineEdit* ImportEdit;
  QWidget* UndoPagePanel;
  QWidget* UndoEditPanel;
  QPushButton* DoneButton;
  QPushButton* CancelButton;
  QPushButton* UndoPageButton;
  QPushButton* UndoEditButton;
  QPushButton* HelpButton;
  QPushButton* MoveButton;
  QPushButton* ImportButton;

protected:
  void FormActivate() override;

private:
  // The values, differences and time of one undo copy.
  struct tUndoPanel {
    QWidget* panel = nullptr;
    QLabel* dateTime = nullptr;
    std::array<QLabel*, 3> values{}, differences{};
    QPushButton* button = nullptr;
    const tUndoSlot* slot = nullptr;  // null: no copy of the current file
  };
  void BuildUndoPanel(tUndoPanel& undo, const char* name, int top, const QString& hint);
  void ShowUndoPanel(tUndoPanel& undo);
  // The difference labels of one axis and the Undo buttons after a change of the shown value.
  void ShowDifferences(int axis);
  void AxisEditChange(int axis);
  // A value for the axis, as if typed: stored relative to the origin, result 0.
  void ApplyAxis(int axis, double shown);
  void MoveEditChange(int axis);
  void MoveButtonClick();
  void ImportButtonClick();
  void Leave(int result);

  bool guard_ = false;
  std::array<double, 3> shown_{}, offsets_{};
  tUndoPanel page_, edit_;
};
