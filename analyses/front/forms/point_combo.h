#pragma once
// The point lists of the calculators' windows: an editable list of the car's used points
// whose typed text is read back by number, marked red while it names a point beyond 200.

#include <QComboBox>

struct TSuspensionGeometryRecord;

QComboBox* NewPointComboBox(QWidget* parent, const QString& name, const QRect& bounds);
// Every point the car uses, the text left empty.
void FillPointComboBox(QComboBox& combo, const TSuspensionGeometryRecord& record);
void MarkPointComboBox(QComboBox& combo, bool error);
