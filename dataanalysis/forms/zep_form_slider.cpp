// The analysis window's slider panel: the value typed in its edit box or stepped by its
// up-down, and the step. A text that does not read as a whole number turns its box red
// and is not taken.

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>
#include <QSpinBox>

#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_slider.h"

namespace {

void ShowValid(QLineEdit* edit, bool valid) {
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, valid ? QColor(Qt::white) : QColor(Qt::red));
  edit->setPalette(palette);
}

}  // namespace

void TMultiZep::ConnectSliderControls() {
  SliderPanel = new QWidget(Client);
  SliderPanel->setObjectName("SliderPanel");
  auto* row = new QHBoxLayout(SliderPanel);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  SliderEdit = new QLineEdit(SliderPanel);
  SliderEdit->setObjectName("SliderEdit");
  SliderUpDown = new QSpinBox(SliderPanel);
  SliderUpDown->setObjectName("SliderUpDown");
  SliderUpDown->setRange(-1, 1);  // rests at 0: each click is one step up or down
  SliderDeltaEdit = new QLineEdit(SliderPanel);
  SliderDeltaEdit->setObjectName("SliderDeltaEdit");
  row->addWidget(SliderEdit);
  row->addWidget(SliderUpDown);
  row->addWidget(SliderDeltaEdit);
  SliderPanel->setGeometry(0, 0, 180, 25);
  SliderPanel->hide();

  filling_ = true;
  SliderEdit->setText(QString::number(AnalysisState.View.SliderValue));
  SliderDeltaEdit->setText(QString::number(AnalysisState.View.SliderStep));
  filling_ = false;

  connect(SliderEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (filling_) return;
    const bool valid = TakeSliderText(text.toStdString());
    ShowValid(SliderEdit, valid);
    if (valid) RunCommand([] {});
  });
  connect(SliderUpDown, &QSpinBox::valueChanged, this, [this](int value) {
    if (filling_ || value == 0) return;
    filling_ = true;
    SliderUpDown->setValue(0);
    filling_ = false;
    // Written into the edit box, the stepped value is taken as a typed one.
    SliderEdit->setText(QString::fromStdString(SteppedSliderText(value > 0)));
  });
  connect(SliderDeltaEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (filling_) return;
    ShowValid(SliderDeltaEdit, TakeSliderStepText(text.toStdString()));
  });
}
