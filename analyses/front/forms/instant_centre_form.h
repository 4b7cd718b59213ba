#pragma once
// "Instant Center, front view": the corner's instant centre cut from its arms' planes and
// checked against the solver's, drawn in plan, rear and side view with the jacking line
// and reported beside them; a station the user types cuts the arms there too. Nothing
// reaches the file.

#include <QLabel>

#include "analyses/front/instant_centre.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TInsCenAnalysisForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TInsCenAnalysisForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;

  QWidget* ButtonPanel;
  TPaintBox* PaintBox1;
  TRadioGroup* SideRadioGroup;
  TNumberEdit *PlaneEdit, *MultipleEdit;
  QPushButton *DoneButton, *PrintButton, *HelpButton, *DaxButton, *DebugButton;

  const tInstantCentre& Analysis() const { return ic_; }
  double Scale() const { return scale_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void LoadInstantCenterPoints();
  void PrintInstantCenter();

  tInstantCentre ic_{};
  double scale_ = 100.0;
  bool events_ = false;
};
