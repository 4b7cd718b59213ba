/*
 * Runs a dialog with two number fields, a read-only memo and a white box. An edit stores its value
 * in StaticWidth or StaticHeight and refills the memo from the calculator, which gets Record and
 * both values. FormActivate reads Record, so Record has to be filled before the form is activated.
 */
#include "analyses/rollcentre/forms/stable_rc_form.h"

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "analyses/rollcentre/rc_stable_calculator.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "tables/reports/forms/report_controls.h"

namespace {
constexpr int kFormWidth = 640, kFormHeight = 480;
}

TGeoRCstableForm::TGeoRCstableForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRCstableForm");
  setWindowTitle("Stable Roll Center");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  QuitButton = NewBoldButton("QuitButton", "&Done");
  QuitButton->setParent(this);
  SetEscapeButton(QuitButton);
  DataPanel = NewPanel(this, "DataPanel", {8, 8, 280, 72});
  NewLabel(DataPanel, "StaticRCwidthLabel", "Static RC width", {4, 8, 120, 20});
  RCwidthEdit = NewEdit(DataPanel, "RCwidthEdit", {130, 6, 100, 22});
  NewLabel(DataPanel, "StaticRCheightLabel", "Static RC height", {4, 38, 120, 20});
  RCheightEdit = NewEdit(DataPanel, "RCheightEdit", {130, 36, 100, 22});
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setFont(platform::FixedPitchFont());
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // The box only ever shows its white background.
  PaintBox1->OnPaint = [](platform::Canvas&) {};

  connect(QuitButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  // Makes one handler per field, bound by reference to the member it writes. The reference stays
  // valid because the connections have this form as context and end with it.
  const auto edited = [this](double& value) {
    return [this, &value](double typed) {
      if (!userControl_) return;
      value = typed;
      ListStableRC();
    };
  };
  connect(RCwidthEdit, &TNumberEdit::ValueEdited, this, edited(StaticWidth));
  connect(RCheightEdit, &TNumberEdit::ValueEdited, this, edited(StaticHeight));
  LayoutControls();
}

void TGeoRCstableForm::FormActivate() {
  // Cleared until both fields and both stored values are reset, so that ShowValue cannot be taken
  // for typing and start a listing halfway through.
  userControl_ = false;
  setWindowTitle(QString::fromStdString("Stable Roll Center of " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  StaticWidth = StaticHeight = 0.0;
  RCwidthEdit->ShowValue(0.0, " 0.000");
  RCheightEdit->ShowValue(0.0, " 0.000");
  ListStableRC();
  LayoutControls();
  userControl_ = true;
}

void TGeoRCstableForm::LayoutControls() {
  QuitButton->setGeometry(width() - 88, 8, 80, 33);
  const int w = std::max(0, width() - 31);
  Memo1->setGeometry(8, 88, w, 169);
  PaintBox1->setGeometry(8, 272, w, std::max(0, height() - 319));
}

void TGeoRCstableForm::ListStableRC() {
  // The leading :: picks the free function; without it the name would resolve to this method,
  // which takes no arguments.
  ShowLines(*Memo1, ::ListStableRC(Record, StaticWidth, StaticHeight));
  PaintBox1->update();
}

#include "moc_stable_rc_form.cpp"
