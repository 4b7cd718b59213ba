/*
 * Connects the ride range's number edits and scroll bar to a tRcAnalysis, and adds small helpers
 * for placing controls, filling a memo, printing and accepting pivots. A typed number is checked,
 * stored in the analysis and then passed to the bar; a move of the bar goes the other way, in
 * hundredths of a ride unit.
 */
#include "analyses/rollcentre/forms/rc_form_support.h"

#include <QSignalBlocker>
#include <QStringList>

#include "analyses/rollcentre/rc_explain.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/forms/print_text_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "tables/reports/paint_messages.h"

void SayIfNotDoubleAarm(const TSuspensionGeometryRecord& record, const std::string& analysis) {
  if (!AnalysisSuits(tAnalysisCheck::DoubleAarm, record))
    platform::ShowMessage(platform::Lines(
        {"This suspension is NOT available for " + analysis, "It must be a double A-arm suspension."}));
}

// The handlers hold the analysis and userControl by reference, so both must outlive the
// connections, which end with owner. The control pointers are copied.
void ConnectRideControls(QObject* owner, tRcAnalysis& a, const tRideControls& c, const bool& userControl) {
  // The ride range runs from the design position down and up, and is never empty.
  c.Min->SetRange({-kLargestNumber, 0.0, false, "The lower end of the ride range"});
  c.Max->SetRange(NumberAtLeast(0.0, "The upper end of the ride range"));
  c.Min->PairWithMaximum(c.Max, true);
  QObject::connect(c.Min, &TNumberEdit::ValueEdited, owner, [&a, c, &userControl](double value) {
    if (!userControl) return;
    // A refused value turns the edit red and leaves the analysis and the bar as they were. Equal
    // ends are refused too, which keeps the range from being empty.
    if (value > 0.0 || value == a.RideMax) return c.Min->SetBackground(Qt::red);
    a.RideMin = value;
    // Raising the minimum past the bar's position makes Qt move the bar and emit valueChanged, so
    // RideMovement follows into the new range.
    c.Bar->setMinimum(RoundPixel(value) * 100);
  });
  QObject::connect(c.Max, &TNumberEdit::ValueEdited, owner, [&a, c, &userControl](double value) {
    if (!userControl) return;
    if (value < 0.0 || value == a.RideMin) return c.Max->SetBackground(Qt::red);
    a.RideMax = value;
    c.Bar->setMaximum(RoundPixel(value) * 100);
  });
  QObject::connect(c.Value, &TNumberEdit::ValueEdited, owner, [&a, c, &userControl](double value) {
    if (!userControl) return;
    if (value < a.RideMin || value > a.RideMax) return c.Value->SetBackground(Qt::red);
    a.RideMovement = value;
    // Without the blocker the bar's own handler would overwrite the typed value with the rounded
    // one: 1.26 puts the bar at 100, which would come back as 1.00.
    const QSignalBlocker quiet(c.Bar);
    c.Bar->setValue(RoundPixel(value) * 100);
  });
  QObject::connect(c.Bar, &QScrollBar::valueChanged, owner, [&a, c, &userControl](int position) {
    if (!userControl) return;
    a.RideMovement = position * 0.01;
    c.Value->ShowValue(a.RideMovement, QString::fromStdString(FixedPointText(a.RideMovement, 6, 2)));
  });
}

// The parent is set first because the bounds are relative to it. Qt hides a reparented widget, so
// a button added to a panel already on screen needs its own show().
QPushButton* PlaceButton(QWidget* parent, QPushButton* button, const QRect& bounds) {
  button->setParent(parent);
  button->setGeometry(bounds);
  return button;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption, const QRect& bounds) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(bounds);
  return box;
}

QScrollBar* NewScrollBar(QWidget* parent, const char* name, int minimum, int maximum, const QRect& bounds,
                         Qt::Orientation orientation) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->setObjectName(name);
  bar->setRange(minimum, maximum);
  bar->setGeometry(bounds);
  return bar;
}

void ShowLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  memo.setPlainText(text.join('\n'));
}

void PrintRollCentrePicture(QWidget* form, QPlainTextEdit& memo, bool memoShown, const platform::Font& font,
                            const tPictureDrawing& draw) {
  if (memoShown && platform::AskYesNo("Do you want to Print the MEMO Text?")) {
    TPrintText print(form);
    print.PassMemo = &memo;
    platform::ShowModal(print);
  }
  PrintPicture(form, font, [&draw](platform::Canvas& canvas, int width, int height) {
    tPaintMessages quiet;
    draw(canvas, width, height);
  });
}

bool AcceptIntoRecord(const tRcAnalysis& analysis, TSuspensionGeometryRecord& record) {
  bool accepted = false;
  platform::InOneBox([&] { accepted = AcceptRevisedPivots(analysis, record); });
  return accepted;
}
