#pragma once
// "Steer-link attached to A-arm": where a steering link whose inner end sits on an A-arm leg
// really attaches, how long it is, and the arm and link static and solved in four views.
// Nothing reaches the file.

#include <QLabel>

#include "analyses/front/said_once.h"
#include "analyses/front/steer_link.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"

class TGeoSteerLinkForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoSteerLinkForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;

  QWidget *DataPanel, *MultiplePanel;
  QLabel* SideLabel;
  QLabel *LengthStaticLabel, *LengthPerpLabel, *StaticOffsetLabel;
  TRadioGroup* SideRadioGroup;
  TNumberEdit* MultipleEdit;
  TPaintBox* PaintBox1;
  QPushButton *DoneButton, *HelpButton;

  const tSteerLink& Link() const { return link_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void ComputeSteerLink();
  void ShowRow(const char* row, const t3Dpoint& p, bool shown);

  tSteerLink link_{};
  tSaidOnce undefined_;
  double multiple_ = 100.0;
  bool applies_ = false, events_ = false;
};
