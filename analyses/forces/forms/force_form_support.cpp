/*
 * Builds and colours the labels and listings of the force dialogs, and handles their three-view
 * painting and box layout. The functions keep no state of their own; a widget made here belongs to
 * the parent passed in, which deletes it under Qt's ownership rules.
 */
#include "analyses/forces/forms/force_form_support.h"

#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/readable_colours.h"
#include "platform/recording_canvas.h"

QFont ListingFont() {
  QFont font = platform::FixedPitchFont();
  font.setPointSize(8);
  return font;
}

QPlainTextEdit* NewListingMemo(QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName("Memo1");
  memo->setReadOnly(true);
  memo->setFont(ListingFont());
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

QLabel* NewValueLabel(QWidget* parent, const std::string& name, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromStdString(name));
  label->setGeometry(place);
  // A plain label does not fill its own background; this makes the colour that ShowCheckedLabels
  // sets on the Window role visible.
  label->setAutoFillBackground(true);
  return label;
}

void ShowCheckedLabels(const std::map<std::string, QLabel*>& labels, const std::map<std::string, std::string>& texts,
                       const std::map<std::string, bool>& red) {
  for (const auto& [name, label] : labels) {
    const auto text = texts.find(name);
    // A name missing from texts keeps its old text, while one missing from red turns white, so an
    // earlier red mark does not linger.
    if (text != texts.end()) label->setText(QString::fromStdString(text->second));
    const auto check = red.find(name);
    platform::PaintBackground(*label, check != red.end() && check->second ? Qt::red : Qt::white, QPalette::Window);
  }
}

QLabel* NewCaption(QWidget* parent, const QString& text, int x, int y, int width) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(x, y, width, 18);
  return label;
}

QLabel* NewHeading(QWidget* parent, const QString& text, int x, int y, int width) {
  QLabel* label = NewCaption(parent, text, x, y, width);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

void EmphasiseLabel(QLabel* label, bool on) {
  QFont font = label->font();
  font.setBold(on);
  font.setPointSize(on ? 12 : 8);
  label->setFont(font);
}

void PaintOneOfThreeViews(int view, platform::Canvas& canvas, const QWidget& plan, const QWidget& rear,
                          const QWidget& side, const ThreeViewsDrawing& draw) {
  platform::RecordingCanvas planOnly(plan.width(), plan.height());
  platform::RecordingCanvas rearOnly(rear.width(), rear.height());
  platform::RecordingCanvas sideOnly(side.width(), side.height());
  // With view = 1 the canvas takes the rear drawing while planOnly and sideOnly take the others. A
  // view outside 0 to 2 leaves the canvas untouched.
  draw(view == 0 ? canvas : planOnly, view == 1 ? canvas : rearOnly, view == 2 ? canvas : sideOnly);
}

void PlaceFourBoxes(QWidget* plan, QWidget* listing, QWidget* rear, QWidget* side, int w, int h) {
  // The gap is 16 both ways: w = 426 and h = 191 put the second column at 450 and the lower row at
  // 455.
  plan->setGeometry(8, 248, w, h);
  rear->setGeometry(8, h + 264, w, h);
  side->setGeometry(w + 24, h + 264, w, h);
  listing->setGeometry(w + 24, 248, w, h);
}
