/*
 * Creates, fills and colours the editable point lists; the caller keeps the combo and fills it
 * from a record.
 */
#include "analyses/front/forms/point_combo.h"

#include <QLineEdit>

#include "analyses/front/point_lists.h"
#include "platform/qt/readable_colours.h"

QComboBox* NewPointComboBox(QWidget* parent, const QString& name, const QRect& bounds) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setEditable(true);
  // Typed text must not become an entry among the car's points.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setGeometry(bounds);
  return combo;
}

void FillPointComboBox(QComboBox& combo, const TSuspensionGeometryRecord& record) {
  combo.clear();
  for (const tPointListEntry& entry : UsedPointList(record)) combo.addItem(QString::fromStdString(entry.Text));
  // Qt selects the first item added to an empty combo, so its text is cleared here.
  combo.setEditText("");
}

void MarkPointComboBox(QComboBox& combo, bool error) {
  if (QLineEdit* line = combo.lineEdit()) platform::PaintBackground(*line, error ? Qt::red : Qt::white);
}
