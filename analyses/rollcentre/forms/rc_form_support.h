#pragma once
// What the roll-centre dialogs share around their analyses: the word on a suspension
// they are not made for, a memo filled with report lines, the picture printed (the memo
// offered first), and Accept's revised pivots said in one box.

#include <QPlainTextEdit>
#include <QWidget>
#include <string>
#include <vector>

#include "analyses/rollcentre/rc_analysis.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "tables/reports/forms/report_picture_print.h"

// Said when the record is not a double A-arm suspension; the dialog opens all the same.
void SayIfNotDoubleAarm(const TSuspensionGeometryRecord& record);
void ShowLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);
// The memo printed when it is shown and wanted, then the picture, its paint-time words
// kept to the trace.
void PrintRollCentrePicture(QWidget* form, QPlainTextEdit& memo, bool memoShown, const platform::Font& font,
                            const tPictureDrawing& draw);
// Accept: the revised pivots of each side offered, those accepted written into the record.
bool AcceptIntoRecord(const tRcAnalysis& analysis, TSuspensionGeometryRecord& record);
