#pragma once
// What the roll-centre dialogs share around their analyses: the word on a suspension
// they are not made for, a memo filled with report lines, the picture printed (the memo
// offered first), and Accept's revised pivots said in one box.

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <string>
#include <vector>

#include "analyses/rollcentre/rc_analysis.h"
#include "core/forms/number_edit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "tables/reports/forms/report_picture_print.h"

// The ride range's edits and the ride scroll bar: the range's ends (never an empty
// range) and the ride value, following each other; the user's changes only.
struct tRideControls {
  TNumberEdit *Min, *Max, *Value;
  QScrollBar* Bar;
};
void ConnectRideControls(QObject* owner, tRcAnalysis& analysis, const tRideControls& controls, const bool& userControl);

// Said when the record is not a double A-arm suspension; the dialog opens all the same.
void SayIfNotDoubleAarm(const TSuspensionGeometryRecord& record, const std::string& analysis = "Movement analysis");
// The dialogs' controls placed in their panels.
QPushButton* PlaceButton(QWidget* parent, QPushButton* button, const QRect& bounds);
QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption, const QRect& bounds);
QScrollBar* NewScrollBar(QWidget* parent, const char* name, int minimum, int maximum, const QRect& bounds,
                         Qt::Orientation orientation = Qt::Horizontal);
void ShowLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);
// The memo printed when it is shown and wanted, then the picture, its paint-time words
// kept to the trace.
void PrintRollCentrePicture(QWidget* form, QPlainTextEdit& memo, bool memoShown, const platform::Font& font,
                            const tPictureDrawing& draw);
// Accept: the revised pivots of each side offered, those accepted written into the record.
bool AcceptIntoRecord(const tRcAnalysis& analysis, TSuspensionGeometryRecord& record);
