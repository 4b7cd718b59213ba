// The analysis window's slider panel: the value typed in its edit box or stepped by its
// up-down, and the step. The boxes judge what is typed as every number box does: a text
// that is no whole number their eight characters show turns the box red, is said once
// when it is left, and the value before the typing stays.

#include <QHBoxLayout>
#include <QSpinBox>

#include "core/forms/number_edit.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_slider.h"

namespace {

TNumberEdit* NewSliderBox(QWidget* panel, const char* name, std::int32_t value) {
  auto* box = new TNumberEdit(panel, TNumberEdit::Kind::WholeNumber);
  box->setObjectName(name);
  box->SetWholeNumberRange(kSliderLowest, kSliderHighest);
  box->ShowValue(value, QString::number(value));
  return box;
}

}  // namespace

void TMultiZep::ConnectSliderControls() {
  SliderPanel = new QWidget(Client);
  SliderPanel->setObjectName("SliderPanel");
  auto* row = new QHBoxLayout(SliderPanel);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  SliderEdit = NewSliderBox(SliderPanel, "SliderEdit", AnalysisState.View.SliderValue);
  SliderUpDown = new QSpinBox(SliderPanel);
  SliderUpDown->setObjectName("SliderUpDown");
  SliderUpDown->setRange(-1, 1);  // rests at 0: each click is one step up or down
  SliderDeltaEdit = NewSliderBox(SliderPanel, "SliderDeltaEdit", AnalysisState.View.SliderStep);
  row->addWidget(SliderEdit);
  row->addWidget(SliderUpDown);
  row->addWidget(SliderDeltaEdit);
  SliderPanel->setGeometry(0, 0, 180, 25);
  SliderPanel->hide();

  connect(SliderEdit, &TNumberEdit::ValueEdited, this, [this] {
    if (TakeSliderText(SliderEdit->TextInForce().toStdString())) RunCommand([] {});
  });
  connect(SliderUpDown, &QSpinBox::valueChanged, this, [this](int value) {
    if (filling_ || value == 0) return;
    filling_ = true;
    SliderUpDown->setValue(0);
    filling_ = false;
    // Written into the edit box, the stepped value is taken as a typed one.
    SliderEdit->setText(QString::fromStdString(SteppedSliderText(value > 0)));
  });
  connect(SliderDeltaEdit, &TNumberEdit::ValueEdited, this,
          [this] { TakeSliderStepText(SliderDeltaEdit->TextInForce().toStdString()); });
}
