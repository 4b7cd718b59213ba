/*
 * Edits the settings of a graph in place. On activation GraphData and DoGraph fill the controls,
 * and from then on each change by the user is written back at once, so Cancel undoes nothing and
 * only reports Accepted as false. An edit also ticks the check boxes it needs to have an effect,
 * and those boxes write their own flags. The flag changeHandling_ separates the two phases: while
 * it is off, the handlers ignore what the filling sets off. Accept first widens an X-axis step
 * that gives too many points.
 */
#include "core/forms/graph_data_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <cmath>

#include "core/formatting.h"
#include "platform/messages.h"

namespace {

// A step of this size or smaller, of either sign, counts as zero. LimitRange and CountRange both
// test for it before calling RangeCount, which divides by the step.
constexpr double kZeroStep = 0.001;
// Counts points, both ends included, so 21 allows 20 intervals. The number is also written out in
// the text of LimitLabel and in the message of LimitRange, which must change with it.
constexpr double kMostSteps = 21;

// Up to 15 significant digits without trailing zeros: a count of 21 reads "21", and a huge one
// turns to exponent form instead of overflowing an integer.
QString CountText(double count) { return QString::number(count, 'g', 15); }

// The value as 3 decimals right-aligned in 8 characters, cut to 8.
QString EditText(double value) { return QString::fromStdString(FixedPointText(value, 8, 3).substr(0, 8)); }

}  // namespace

TGeoGraphDataDialogForm::TGeoGraphDataDialogForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoGraphDataDialogForm");
  setWindowTitle("Graph Data Dialog");
  resize(560, 280);

  auto newCheckBox = [this](const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    return box;
  };
  auto newEdit = [this](const char* name) {
    auto* edit = new TNumberEdit(this);
    edit->setObjectName(name);
    edit->setMaximumWidth(90);
    return edit;
  };
  ProduceGraphCheckBox = newCheckBox("ProduceGraphCheckBox", "Produce Graph");
  XaxisDudiEdit = newEdit("XaxisDudiEdit");
  DoXaxisDudiCheckBox = newCheckBox("DoXaxisDudiCheckBox", "Do X-axis marker");
  XaxisMinEdit = newEdit("XaxisMinEdit");
  XaxisMaxEdit = newEdit("XaxisMaxEdit");
  XaxisDeltaEdit = newEdit("XaxisDeltaEdit");
  XaxisCountLabel = new QLabel(this);
  XaxisCountLabel->setObjectName("XaxisCountLabel");
  // Room for the zero-step text is kept from the start, so the row does not shift when CountRange
  // swaps it for a short count.
  XaxisCountLabel->setMinimumWidth(XaxisCountLabel->fontMetrics().horizontalAdvance("Delta is zero "));
  LimitLabel = new QLabel("Limit is 21", this);
  LimitLabel->setObjectName("LimitLabel");
  YaxisGoalEdit = newEdit("YaxisGoalEdit");
  YaxisAllowEdit = newEdit("YaxisAllowEdit");
  DoYaxisGoalCheckBox = newCheckBox("DoYaxisGoalCheckBox", "Do Y-axis Goal");
  YaxisScaleRadioGroup = new TRadioGroup("Y-axis min and max", {"Autoscale", "First Autoscale", "Custom limits"},
                                         Qt::Horizontal, this);
  YaxisScaleRadioGroup->setObjectName("YaxisScaleRadioGroup");
  YaxisGoalRadioGroup = new TRadioGroup("Y-axis Goal", {"X-axis point", "Band (toesteer)"}, Qt::Vertical, this);
  YaxisGoalRadioGroup->setObjectName("YaxisGoalRadioGroup");
  YaxisMinEdit = newEdit("YaxisMinEdit");
  YaxisMaxEdit = newEdit("YaxisMaxEdit");
  AcceptButton = NewButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");

  auto* rangeLabel = new QLabel("X-axis range", this);
  auto* toLabel = new QLabel("to", this);
  auto* byLabel = new QLabel("by", this);
  const std::vector<QWidget*> rangeRow{XaxisMinEdit, toLabel, XaxisMaxEdit, byLabel, XaxisDeltaEdit, XaxisCountLabel};
  // These controls are shown or hidden together by HaveXaxisRange. LimitLabel stays out of the
  // list because it appears only while the count is over the limit.
  rangeControls_ = rangeRow;
  rangeControls_.push_back(rangeLabel);

  auto* grid = new QGridLayout(this);
  grid->addWidget(ProduceGraphCheckBox, 0, 0, 1, 2);
  grid->addWidget(new QLabel("X-axis marker", this), 1, 0);
  grid->addWidget(XaxisDudiEdit, 1, 1);
  grid->addWidget(DoXaxisDudiCheckBox, 1, 2, 1, 2);
  auto* range = new QHBoxLayout;
  for (QWidget* control : rangeRow) range->addWidget(control);
  range->addWidget(LimitLabel);
  range->addStretch();
  grid->addWidget(rangeLabel, 2, 0);
  grid->addLayout(range, 2, 1, 1, 5);
  grid->addWidget(new QLabel("Y-axis Goal", this), 3, 0);
  grid->addWidget(YaxisGoalEdit, 3, 1);
  grid->addWidget(new QLabel("within", this), 3, 2);
  grid->addWidget(YaxisAllowEdit, 3, 3);
  grid->addWidget(DoYaxisGoalCheckBox, 3, 4);
  grid->addWidget(YaxisScaleRadioGroup, 4, 0, 1, 4);
  grid->addWidget(YaxisGoalRadioGroup, 4, 4, 2, 2);
  auto* plotRange = new QGroupBox("Y-Axis plot range", this);
  auto* plotGrid = new QGridLayout(plotRange);
  plotGrid->addWidget(new QLabel("Minimum value", plotRange), 0, 0);
  // The edits were created as children of the form; adding them to this layout makes them children
  // of the group box.
  plotGrid->addWidget(YaxisMinEdit, 0, 1);
  plotGrid->addWidget(new QLabel("Maximum value", plotRange), 0, 2);
  plotGrid->addWidget(YaxisMaxEdit, 0, 3);
  grid->addWidget(plotRange, 5, 0, 1, 4);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(AcceptButton);
  buttons->addWidget(CancelButton);
  grid->addLayout(buttons, 6, 0, 1, 6);

  // The lambdas below run long after the constructor has returned. They stay valid because this is
  // a reference to the member; a local copy here would leave them dangling.
  auto& data = GraphData;
  connect(XaxisDudiEdit, &TNumberEdit::ValueEdited, this, &TGeoGraphDataDialogForm::XaxisDudiEditChange);
  connect(XaxisMinEdit, &TNumberEdit::ValueEdited, this, [this, &data](double v) { XaxisRangeEditChange(data.XaxisMin, v); });
  connect(XaxisMaxEdit, &TNumberEdit::ValueEdited, this, [this, &data](double v) { XaxisRangeEditChange(data.XaxisMax, v); });
  connect(XaxisDeltaEdit, &TNumberEdit::ValueEdited, this,
          [this, &data](double v) { XaxisRangeEditChange(data.XaxisDelta, v); });
  connect(YaxisGoalEdit, &TNumberEdit::ValueEdited, this, [this, &data](double v) { YaxisGoalEditChange(data.YaxisGoal, v); });
  connect(YaxisAllowEdit, &TNumberEdit::ValueEdited, this,
          [this, &data](double v) { YaxisGoalEditChange(data.YaxisAllow, v); });
  connect(YaxisMinEdit, &TNumberEdit::ValueEdited, this, [this, &data](double v) { YaxisLimitEditChange(data.YaxisMin, v); });
  connect(YaxisMaxEdit, &TNumberEdit::ValueEdited, this, [this, &data](double v) { YaxisLimitEditChange(data.YaxisMax, v); });
  // The signal is toggled, not clicked, because toggled also fires when Tick sets a box from code.
  // That is how an edit that ticks a box gets the matching flag stored.
  connect(ProduceGraphCheckBox, &QCheckBox::toggled, this, &TGeoGraphDataDialogForm::ProduceGraphCheckBoxClick);
  connect(DoXaxisDudiCheckBox, &QCheckBox::toggled, this, &TGeoGraphDataDialogForm::DoXaxisDudiCheckBoxClick);
  connect(DoYaxisGoalCheckBox, &QCheckBox::toggled, this, &TGeoGraphDataDialogForm::DoYaxisGoalCheckBoxClick);
  connect(YaxisScaleRadioGroup, &TRadioGroup::Click, this, &TGeoGraphDataDialogForm::YaxisScaleRadioGroupClick);
  connect(YaxisGoalRadioGroup, &TRadioGroup::Click, this, &TGeoGraphDataDialogForm::YaxisGoalRadioGroupClick);
  connect(AcceptButton, &QPushButton::clicked, this, &TGeoGraphDataDialogForm::AcceptButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TGeoGraphDataDialogForm::CancelButtonClick);
}

// The number of points, rounded to the nearest whole interval: 0 to 10 by 0.5 is 20 intervals and
// gives 21, while 0 to 10 by 3 is 3.33 intervals and gives 4. The step must not be zero.
double TGeoGraphDataDialogForm::RangeCount(const TGraphDataRecord& data) {
  return std::nearbyint(std::fabs(data.XaxisMax - data.XaxisMin) / data.XaxisDelta) + 1;
}

// Doubles the step until the range fits. For 0 to 96 by 1 the counts run 97, 49, 25, 13, so the
// step ends at 8. A zero step or a range within the limit is left alone, without a message.
void TGeoGraphDataDialogForm::LimitRange(TGraphDataRecord& data) {
  if (std::fabs(data.XaxisDelta) <= kZeroStep || RangeCount(data) <= kMostSteps) return;
  // A range too wide for any step (beyond the largest real) stops when the step would.
  while (RangeCount(data) > kMostSteps && std::isfinite(data.XaxisDelta * 2)) data.XaxisDelta *= 2;
  // The delta box is not rewritten, so this message is where the user learns which step replaced
  // the typed one.
  platform::ShowMessage(platform::Lines({"X-axis delta reset to" + RealToText10(data.XaxisDelta),
                                         "for a iteration count of " + CountText(RangeCount(data)).toStdString(),
                                         "The limit is 21 steps."}));
}

void TGeoGraphDataDialogForm::FormActivate() {
  CentreOnScreen();
  setWindowTitle(GraphName.empty() ? "Graph Data Dialog" : QString::fromStdString("Graph Data Dialog - " + GraphName));
  // setChecked emits toggled. With the handlers live, a record with DoXaxisDudi on and DoGraph off
  // would tick the graph box during the filling and turn DoGraph on.
  changeHandling_ = false;
  const auto& data = GraphData;
  ProduceGraphCheckBox->setChecked(DoGraph);
  DoXaxisDudiCheckBox->setChecked(data.DoXaxisDudi);
  DoYaxisGoalCheckBox->setChecked(data.DoYaxisGoal);
  const std::pair<TNumberEdit*, double> edits[] = {{XaxisDudiEdit, data.XaxisDudi}, {YaxisGoalEdit, data.YaxisGoal},
                                                   {YaxisAllowEdit, data.YaxisAllow}, {YaxisMinEdit, data.YaxisMin},
                                                   {YaxisMaxEdit, data.YaxisMax}};
  // Each box gets the full value along with its shortened text.
  for (auto [edit, value] : edits) edit->ShowValue(value, EditText(value));
  for (QWidget* control : rangeControls_) control->setVisible(data.HaveXaxisRange);
  // Hidden first, because CountRange returns without touching this label when there is no range or
  // the step is zero.
  LimitLabel->setVisible(false);
  if (data.HaveXaxisRange) {
    XaxisMinEdit->ShowValue(data.XaxisMin, EditText(data.XaxisMin));
    XaxisMaxEdit->ShowValue(data.XaxisMax, EditText(data.XaxisMax));
    XaxisDeltaEdit->ShowValue(data.XaxisDelta, EditText(data.XaxisDelta));
    CountRange();
  }
  // The mode is the index of the choice: 0 Autoscale, 1 First Autoscale, 2 Custom limits.
  YaxisScaleRadioGroup->SetItemIndex(data.YaxisScaleMode);
  YaxisGoalRadioGroup->SetItemIndex(data.YaxisBand ? 1 : 0);
  // Must stay after the last control is filled.
  changeHandling_ = true;
}

void TGeoGraphDataDialogForm::CountRange() {
  if (!GraphData.HaveXaxisRange) return;
  if (std::fabs(GraphData.XaxisDelta) <= kZeroStep) {
    XaxisCountLabel->setText("Delta is zero");
    return;
  }
  const double count = RangeCount(GraphData);
  XaxisCountLabel->setText(CountText(count) + " count");
  // Exactly 21 points still pass. A range of 0 to 10 by 0.4 gives 26, which turns the delta box
  // yellow and shows the limit.
  const bool tooMany = count > kMostSteps;
  XaxisDeltaEdit->SetBackground(tooMany ? Qt::yellow : Qt::white);
  LimitLabel->setVisible(tooMany);
}

// Only ever switches a box on. The box's own toggled handler then stores the flag, so callers need
// not set it themselves.
void TGeoGraphDataDialogForm::Tick(QCheckBox* box) {
  if (!box->isChecked()) box->setChecked(true);
}

void TGeoGraphDataDialogForm::XaxisDudiEditChange(double value) {
  if (!changeHandling_) return;
  GraphData.XaxisDudi = value;
  Tick(DoXaxisDudiCheckBox);
  // Ticking the marker box already ticks this one through its handler, but not when the marker box
  // was ticked before; this call covers that case.
  Tick(ProduceGraphCheckBox);
}

// The field is a reference to the minimum, maximum or step inside GraphData. It has to be stored
// before CountRange, which reads the record and not the boxes.
void TGeoGraphDataDialogForm::XaxisRangeEditChange(double& field, double value) {
  if (!changeHandling_) return;
  field = value;
  // Marks that the range was edited, not that it differs: typing the old number back leaves it
  // set.
  GraphData.XaxisRangeChanged = true;
  CountRange();
  Tick(ProduceGraphCheckBox);
}

void TGeoGraphDataDialogForm::YaxisGoalEditChange(double& field, double value) {
  if (!changeHandling_) return;
  field = value;
  Tick(DoYaxisGoalCheckBox);
  Tick(ProduceGraphCheckBox);
}

void TGeoGraphDataDialogForm::YaxisLimitEditChange(double& field, double value) {
  if (!changeHandling_) return;
  field = value;
  // A typed limit belongs to the third choice, so an edit made under either autoscale choice moves
  // the group to Custom limits.
  if (YaxisScaleRadioGroup->ItemIndex() != 2) YaxisScaleRadioGroup->SetItemIndex(2);
  Tick(ProduceGraphCheckBox);
}

// Unticking stops only the graph itself; the marker, goal and scale settings in the record stay as
// they are.
void TGeoGraphDataDialogForm::ProduceGraphCheckBoxClick() {
  if (changeHandling_) DoGraph = ProduceGraphCheckBox->isChecked();
}

void TGeoGraphDataDialogForm::DoXaxisDudiCheckBoxClick() {
  if (!changeHandling_) return;
  GraphData.DoXaxisDudi = DoXaxisDudiCheckBox->isChecked();
  // Works one way: a marker needs a graph, but removing the marker leaves the graph on.
  if (GraphData.DoXaxisDudi) Tick(ProduceGraphCheckBox);
}

void TGeoGraphDataDialogForm::DoYaxisGoalCheckBoxClick() {
  if (!changeHandling_) return;
  GraphData.DoYaxisGoal = DoYaxisGoalCheckBox->isChecked();
  if (GraphData.DoYaxisGoal) Tick(ProduceGraphCheckBox);
}

void TGeoGraphDataDialogForm::YaxisScaleRadioGroupClick() {
  if (!changeHandling_) return;
  GraphData.YaxisScaleMode = YaxisScaleRadioGroup->ItemIndex();
  // Going back to an autoscale choice does not ask for a graph, and the custom limits stay in the
  // record.
  if (GraphData.YaxisScaleMode == 2) Tick(ProduceGraphCheckBox);
}

void TGeoGraphDataDialogForm::YaxisGoalRadioGroupClick() {
  if (!changeHandling_) return;
  GraphData.YaxisBand = YaxisGoalRadioGroup->ItemIndex() == 1;
  // A band is drawn from the goal, so choosing it ticks the goal as well. Returning to the X-axis
  // point leaves both boxes ticked.
  if (GraphData.YaxisBand) {
    Tick(DoYaxisGoalCheckBox);
    Tick(ProduceGraphCheckBox);
  }
}

void TGeoGraphDataDialogForm::AcceptButtonClick() {
  // Runs before the form closes, so the caller reads the widened step from GraphData and any
  // message appears while the form is still open.
  LimitRange(GraphData);
  Accepted = true;
  CloseForm(QDialog::Accepted);
}

void TGeoGraphDataDialogForm::CancelButtonClick() {
  Accepted = false;
  CloseForm(QDialog::Rejected);
}

#include "moc_graph_data_form.cpp"
