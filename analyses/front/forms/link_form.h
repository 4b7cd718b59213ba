#pragma once
// "Links": one link of one wheel with a spring, shock, data pot or anti-roll bar mounted on
// it at a typed linkage point; where the mount lies along the link and how far the element
// travels between the design and the last solved position, drawn in a view or four. Nothing
// reaches the file.

#include <QLabel>

#include "analyses/front/link_analysis.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"

class TGeoLinkForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoLinkForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;

  QWidget *InputPanel, *StaticPanel, *DynamicPanel, *DrawPanel;
  TRadioGroup *LinkRadioGroup = nullptr, *AuxRadioGroup, *SideRadioGroup, *DrawRadioGroup;
  TNumberEdit *LinkageXEdit, *LinkageYEdit, *LinkageZEdit, *MultipleEdit;
  QLabel *Point1Label, *Point2Label, *Point3Label;
  QLabel *Name1Label, *Name2Label, *DynName1Label, *DynName2Label;
  // The value rows: first point, second point, linkage, chassis, length.
  std::array<QLabel*, 5> StaticRows{}, DynamicRows{};
  TPaintBox* PaintBox1;
  QPushButton *DoneButton, *HelpButton;

  const tLinkAnalysis& Analysis() const { return analysis_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void BuildLinkGroup();
  // Takes the choices, reloads the linkage point unless it was typed, and shows the values.
  void AnalyseLink(bool reloadLinkage);
  void ShowLinkage();
  void DrawLink(platform::Canvas& canvas);
  bool Left() const { return SideRadioGroup->ItemIndex() == 1; }

  std::vector<tLinkChoice> links_;
  t3Dpoint linkage_{};
  tLinkAnalysis analysis_{};
  double multiple_ = 100.0;
  bool events_ = false;
};
