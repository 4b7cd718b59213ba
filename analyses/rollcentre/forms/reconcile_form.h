#pragma once
// Analysis > Roll Centers ... > "Reconcile Instant Centers": for both sides, in the front
// and the side view, the centres the model finds by force, by motion and by how the hub
// and the tyre contact moved since the computation before, with one case drawn.
// Nothing is written back.

#include <map>
#include <string>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "analyses/rollcentre/rc_reconcile.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRCreconcileForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRCreconcileForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  tRcReconcile Reconcile;

  QWidget* ButtonPanel;
  QPushButton *DoneButton, *HelpButton;
  QCheckBox *SideViewCheckBox, *LeftSideCheckBox;
  TNumberEdit* MultipleEdit;
  TPaintBox* PaintBox1;

  // A value label by name ("FrontRightValue3aLabel"); nullptr for none.
  QLabel* LabelNamed(const std::string& name) const;

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void LayoutControls();
  void ReconcileCenters();
  void ShowChoice();

  std::map<std::string, QLabel*> labels_;
  bool activated_ = false;
};
