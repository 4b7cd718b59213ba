#pragma once
// "Birdcage Analysis": the bird-cage four-bar linkage of a solid rear axle in a copy of
// the current file: a table of the drive angle, fore-aft steer, swing arm and index rate
// of each side, static and dynamic, with the roll steer of the axle, and the side view of
// the left and right links. The opener fills Record and the drawing font; nothing is
// handed back.

#include <array>
#include <QLabel>
#include <QPushButton>

#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "tables/reports/birdcage_analysis.h"

class TBirdcageForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TBirdcageForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font
  tBirdcageResults Results;

  QWidget* DataPanel;
  // Rows left static, left dynamic, right static, right dynamic; columns drive angle, per
  // unit ride, per degree roll, swing arm, index per ride, index per roll.
  std::array<std::array<QLabel*, 6>, 4> ValueLabels{};
  QLabel* RollStaSteerLabel;
  QLabel* RollStaSteerDegLabel;
  QLabel* RollDynSteerLabel;
  QLabel* RollDynSteerDegLabel;
  TPaintBox* PaintBoxLeft;
  TPaintBox* PaintBoxRight;
  QPushButton* DoneButton;
  QPushButton* DrawButton;
  QPushButton* HelpButton;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void ArrangeControls();
  void ShowLabels();
  void DrawBirdcagePanels();

  tDrawingUnit unit_;
  bool valid_ = false, drawing_ = false;
};
