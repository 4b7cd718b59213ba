/*
 * Builds a dialog whose four number boxes edit one set of wheel values, kept apart from the record
 * until Accept. Activation loads the values of the chosen side and shows them. A typed number goes
 * through SetWheelValue, after which the box that depends on it is shown again. eventsEnabled_
 * gates the typing handlers, so numbers the form shows itself are not taken for typed ones.
 */
#include "mainwindow/jig_tools/forms/wheel_calculator_form.h"

#include <algorithm>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"

namespace {

constexpr int kWidth = 660, kHeight = 500;

struct tEditPlace {
  const char* name;
  const char* caption;
  tWheelEdit edit;
};
constexpr tEditPlace kEdits[] = {{"RimWidthEdit", "Rim Width", tWheelEdit::RimWidth},
                                 {"BackDistanceEdit", "Back Distance", tWheelEdit::BackDistance},
                                 {"OffsetEdit", "Offset", tWheelEdit::Offset},
                                 {"SpacerEdit", "Spacer", tWheelEdit::Spacer}};

}  // namespace

TGeoWheelCalculatorForm::TGeoWheelCalculatorForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoWheelCalculatorForm");
  resize(kWidth, kHeight);
  // A string shared with the jig assembly and setup forms; each keeps its own place in it.
  KeepStateIn(FormStateString("GeoSetupParms"));
  HelpContext = 654;
  SideLabel = NewLabel(this, "SideLabel", "Right side", {8, 8, 200, 17});
  int top = 32;
  for (const tEditPlace& place : kEdits) {
    TNumberEdit* edit = NewEdit(this, place.name, {112, top, 89, 21});
    NewLabel(this, QString(place.name).replace("Edit", "Label"), place.caption, {8, top + 2, 100, 17});
    // Stored by enum value, not by table row, so ShowValue finds the right box whatever the order
    // of kEdits.
    Edits[static_cast<size_t>(place.edit)] = edit;
    // The edit is captured by value because the handler runs long after the loop variable is gone.
    connect(edit, &TNumberEdit::ValueEdited, this, [this, e = place.edit](double v) {
      if (!eventsEnabled_) return;
      SetWheelValue(values_, e, v);
      // Back distance and offset follow each other; the one typed stays as typed.
      if (e == tWheelEdit::RimWidth || e == tWheelEdit::Offset) ShowValue(tWheelEdit::BackDistance);
      if (e == tWheelEdit::BackDistance) ShowValue(tWheelEdit::Offset);
    });
    top += 24;
  }
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { DrawWheelFixture(Record, SideCode, canvas); };
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(CancelButton);
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    // The record and the flag are both set before the form closes, so the caller can read them as
    // soon as the modal call returns.
    AcceptWheelValues(Record, values_, SideCode);
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  SetMinimumSizeWarning(640, 480);
}

void TGeoWheelCalculatorForm::ShowValue(tWheelEdit edit) {
  // The flag is put back as it was, not simply set: during FormActivate it is off and must stay
  // off until all four boxes are filled.
  const bool events = eventsEnabled_;
  eventsEnabled_ = false;
  const double v = WheelValue(values_, edit);
  TNumberEdit* box = Edits[static_cast<size_t>(edit)];
  box->ShowValue(v, QString::fromStdString(RealToTrimmedText10(v)));
  box->SetBackground(Qt::white);
  eventsEnabled_ = events;
}

void TGeoWheelCalculatorForm::FormActivate() {
  eventsEnabled_ = false;
  CentreOnScreen();
  // Cleared on each activation, so a form shown again does not report an earlier Accept.
  Accepted = false;
  setWindowTitle(QString::fromStdString("Wheel Calculator for " + FileName));
  SideLabel->setText(QString::fromStdString(WheelSideLabel(SideCode)));
  values_ = LoadWheelValues(Record, SideCode);
  for (const tEditPlace& place : kEdits) ShowValue(place.edit);
  PaintBox1->CanvasFont = DrawFont;
  // The constructor gives the buttons and the paint box no place; this call does.
  FormResize();
  eventsEnabled_ = true;
  PaintBox1->update();
}

void TGeoWheelCalculatorForm::FormDeactivate() { eventsEnabled_ = false; }

void TGeoWheelCalculatorForm::FormResize() {
  const int w = width(), h = height();
  AcceptButton->setGeometry(w - 80, 8, 65, 25);
  CancelButton->setGeometry(w - 80, 40, 65, 25);
  HelpButton->setGeometry(w - 80, 72, 65, 25);
  // At 660 by 500 the drawing is 631 by 316. The lower limit of 1 keeps its size positive in a
  // very small window.
  PaintBox1->setGeometry(8, 136, std::max(w - 29, 1), std::max(h - 184, 1));
}

#include "moc_wheel_calculator_form.cpp"
