#pragma once
// The two-point part editor: both ends of a part (a spring, a shock, a data pot, a
// link) with the part's length and angles, drawn in four views; an end is moved by a
// vector, slid to the length typed, taken to a coordinate plane or given one coordinate
// that keeps the length (mainwindow/editing/two_point_part.h does the work). Accept writes the
// changed ends into the form's record and is accepted only when an end changed.
//   TGeoEdit2pointsForm form; form.Record = copy; form.FirstPoint = ...; ...;
//   platform::ShowModal(form); if (form.Accepted) ... form.Record ...

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <array>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "geometry/geometry_record.h"
#include "mainwindow/editing/two_point_part.h"

class TPaintBox;
class tGeometryUnit;

class TGeoEdit2pointsForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoEdit2pointsForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  int FirstPoint = 0, SecondPoint = 0;
  int Sides = 0;   // 0 both, 1 right, 2 left
  int Attach = 0;  // the part the second point rides on
  bool Accepted = false;
  // The file itself, whose solved suspension stands beside the part in its stored 3-D
  // view while the form is wide enough; none: the panel stays white.
  tGeometryUnit* File = nullptr;
  const tTwoPointPart& Part() const { return part_; }
  double Multiple() const { return multiple_; }

  // The controls of one end, by its index 0 or 1.
  struct tEndControls {
    QLabel* NameLabel;
    QLabel* SideLabel;
    std::array<QLabel*, 4> Original;     // X, Y, Z, length
    std::array<TNumberEdit*, 4> Current;  // X, Y, Z, length
    std::array<TNumberEdit*, 3> Move;
    std::array<TNumberEdit*, 3> Special;
    QWidget* MovePanel;
    QWidget* SolvePanel;
    QPushButton* MoveButton;
    QPushButton* SolveButton;
    QPushButton* ExtendButton;
  };
  std::array<tEndControls, 2> Ends;
  QMenuBar* MainMenu;
  TPaintBox* PaintBox1;
  TNumberEdit* MultipleEdit;
  QPushButton* AttachButton;
  QPushButton* AcceptButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;
  QWidget* SolidModelPanel;
  TPaintBox* SolidModelPaintBox;
  bool SolidModelShown() const { return solidShown_; }

  // Point n menu: the end's problem for "Solve for ...".
  void SetProblem(int end, tEndProblem problem);
  // Whether an end's Move or Solve panel shows a pending action.
  bool Pending(const QWidget& panel) const;

protected:
  void FormActivate() override;
  void FormResize() override;
  void FormDeactivate() override;

private:
  QWidget* BuildEnd(int end);
  void BuildMenu(int end, const QString& caption);
  void ShowEnd(int end);
  void ShowLength();
  void SetPending(QWidget& panel, bool pending);
  void AfterEndChanged(int end);
  void Redraw();
  void DrawSolidModel(platform::Canvas& canvas) const;

  tTwoPointPart part_;
  double multiple_ = 100.0;
  bool solidShown_ = false;
  bool solidRefusalSaid_ = false;  // once a showing: an unsolved file has no solid model
};
