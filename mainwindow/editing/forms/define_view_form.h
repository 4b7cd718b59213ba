#pragma once
// The define-view dialog: the edited file's points beside a choice of method and six
// rows for named points. It defines no view: Accept only answers that one would be taken.
//   TGeoDefineViewForm form; form.Record = copy; platform::ShowModal(form);
//   if (form.Accepted) ...

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "geometry/geometry_record.h"

class TGeoDefineViewForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoDefineViewForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  bool Accepted = false;

  struct tPointRow {
    QWidget* Panel;
    QLineEdit* NameEdit;
    std::array<TNumberEdit*, 3> Coordinates;  // X, Y, Z
  };
  QWidget* ButtonPanel;
  QPushButton* AcceptButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;
  QWidget* DataPanel;
  QComboBox* DefineComboBox;
  std::array<tPointRow, 6> Rows;
  QComboBox* PointsComboBox;
  QPlainTextEdit* PointsMemo;
  QMenu* PointsPopupMenu;

protected:
  void FormActivate() override;
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
