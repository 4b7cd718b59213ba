/*
 * Runs a modal dialog that shows two picked points, their differences and distance, and one value
 * of the solved position. The opener sets the input fields first; FormActivate then resets the
 * results and fills the labels from those fields. The Snap buttons change only the picked pair,
 * after which ShowAnalysis rewrites what depends on it. Closing always reports Accepted from the
 * buttons here, so the opener tells the outcomes apart by Action. ready_ is true only between the
 * end of FormActivate and FormDeactivate.
 */
#include "views/forms/process_point_form.h"

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "geometry/point_names.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"
#include "views/render_window_state.h"

namespace {

constexpr int kHelpTopic = 1451;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The parent owns the label and deletes it with itself, so the plain pointers kept by the form
// need no clean-up.
QLabel* NewLabel(QWidget* parent, const QString& name, int x, int y, int width = 90) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(x, y, width, 18);
  return label;
}

}  // namespace

// Builds the widgets at fixed places and wires them up; it reads no input field, since the opener
// fills those later. Texts that depend on them are left to FormActivate.
TProcessPointForm::TProcessPointForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("ProcessPointForm");
  setWindowTitle("Process Solid Model point");
  HelpContext = kHelpTopic;
  KeepStateIn(FormStateString("GeoMouseParms"));
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  static constexpr const char* kAxes[] = {"X", "Y", "Z"};
  // One block for each picked point, 150 pixels apart: the first starts at y 8, the second at 158.
  // Object names carry p + 1, the arrays are indexed with p.
  for (std::size_t p = 0; p < 2; ++p) {
    const int top = 8 + 150 * static_cast<int>(p);
    const QString n = QString::number(p + 1);
    NameLabels[p] = NewLabel(this, p == 0 ? "PointOneNameLabel" : "PointTwoNameLabel", 8, top, 300);
    NewLabel(this, "StaticCaption" + n, 8, top + 20, 60)->setText("Static");
    NewLabel(this, "CurrentCaption" + n, 8, top + 40, 60)->setText("Current");
    NewLabel(this, "PickedCaption" + n, 8, top + 60, 60)->setText("Picked");
    for (std::size_t a = 0; a < 3; ++a) {
      const int x = 70 + 95 * static_cast<int>(a);
      StaticLabels[p][a] = NewLabel(this, "Static" + n + kAxes[a] + "Label", x, top + 20);
      CurrentLabels[p][a] = NewLabel(this, "Current" + n + kAxes[a] + "Label", x, top + 40);
      // The six values lie flat, X, Y and Z of the first point and then of the second, so Y of the
      // second is 3 * 1 + 1 = 4. ShowAnalysis relies on this order.
      ValueLabels[3 * p + a] = NewLabel(this, QString(kAxes[a]) + n + "Label", x, top + 60);
    }
    SnapButtons[2 * p] = NewButton(p == 0 ? "SnapStatic1Button" : "SnapStatic2Button",
                                   p == 0 ? "Snap Static #1" : "Snap Static #2");
    SnapButtons[2 * p + 1] = NewButton(p == 0 ? "SnapCurrent1Button" : "SnapCurrent2Button",
                                       p == 0 ? "Snap Current &1" : "Snap Current &2");
    SnapButtons[2 * p]->setGeometry(8, top + 84, 120, 25);
    SnapButtons[2 * p + 1]->setGeometry(136, top + 84, 120, 25);
    // p is captured by value, because the loop variable is gone by the time a button is clicked.
    connect(SnapButtons[2 * p], &QPushButton::clicked, this, [this, p] { SnapClick(p, false); });
    connect(SnapButtons[2 * p + 1], &QPushButton::clicked, this, [this, p] { SnapClick(p, true); });
  }
  for (std::size_t a = 0; a < 3; ++a)
    AnalysisLabels[a] = NewLabel(this, QString(kAxes[a]) + "AnalysisLabel", 8 + 110 * static_cast<int>(a), 310, 105);
  DistLabel = NewLabel(this, "DistLabel", 340, 310, 150);
  ValueNameLabel = NewLabel(this, "ValueNameLabel", 8, 340, 200);
  Value1Label = NewLabel(this, "Value1Label", 216, 340);
  Value2Label = NewLabel(this, "Value2Label", 312, 340);

  DisableCheckBox = new QCheckBox("Disable this feature", this);
  DisableCheckBox->setObjectName("DisableCheckBox");
  DisableCheckBox->setGeometry(8, 372, 200, 20);
  NewLabel(this, "DisableLabel", 8, 394, 460)
      ->setText("This feature is enabled or disabled in Utility: Process Mouse Left-Click");
  connect(DisableCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    if (ready_) Disable = on;
  });

  DoneButton = NewBoldButton("DoneButton", "&Done");
  NotesButton = NewButton("NotesButton", "&Notes");
  ZoomInButton = NewButton("ZoomInButton", "&Zoom-In");
  ZoomOutButton = NewButton("ZoomOutButton", "Zoom-Out");
  SizeButton = NewButton("SizeButton", "Size");
  HelpButton = NewButton("HelpButton", "&Help");
  HelpValueButton = NewButton("HelpValueButton", "Help &Value");
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(NotesButton, &QPushButton::clicked, this, [this] { ActionClick(0); });
  connect(ZoomInButton, &QPushButton::clicked, this, [this] { ActionClick(1); });
  connect(ZoomOutButton, &QPushButton::clicked, this, [this] { ActionClick(2); });
  connect(SizeButton, &QPushButton::clicked, this, [this] { resize(kMinimumWidth, kMinimumHeight); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(HelpValueButton, &QPushButton::clicked, this, &TProcessPointForm::HelpValueClick);
  ActionRadioGroup = new TRadioGroup(
      "Action", {"Notes", "Zoom-In", "Zoom-Out", "Point", "Value", "Draw &Box", "Draw &Line"}, Qt::Vertical, this);
  ActionRadioGroup->setObjectName("ActionRadioGroup");
  // The item index uses the same codes as ActionClick for the first three entries. FormActivate
  // hides the group, so in normal use the buttons set Action.
  connect(ActionRadioGroup, &TRadioGroup::Click, this, [this] {
    if (ready_) Action = ActionRadioGroup->ItemIndex();
  });
  resize(kMinimumWidth, kMinimumHeight);
}

// Puts the dialog back to a fresh state, so nothing picked or chosen in an earlier showing carries
// over. ready_ stays false until the end, which keeps the guarded handlers from changing the
// results meanwhile.
void TProcessPointForm::FormActivate() {
  CentreOnScreen();
  ready_ = false;
  setWindowTitle(Q("Process Left-Mouse clicks for " + Geometry.Suspension_File_Name));
  ActionRadioGroup->hide();
  Disable = false;
  DisableCheckBox->setChecked(false);
  // The pair is emptied before it is filled from the view's coordinates. ShowAnalysis below reads
  // it, so it has to come after this.
  picked_ = {};
  picked_.Fill(Mode, Reals);
  ShowPoint(0, PointOne);
  ShowPoint(1, PointTwo);
  // Cleared first, so that Help Value finds an empty name, not the previous one, when there is no
  // value to show.
  valueLabel_.clear();
  // A record without a model, or a model without stored values, is treated like a negative index
  // and shows N/A.
  const t3Dvalues* values = Geometry.Model ? Geometry.Model->pValues.get() : nullptr;
  if (ValueIndex < 0 || !values) {
    ValueNameLabel->setText("no value");
    Value1Label->setText("N/A");
    Value2Label->setText("N/A");
  } else {
    double first = 0.0, second = 0.0;
    values->GetValues(ValueIndex, valueLabel_, first, second);
    ValueNameLabel->setText(Q(std::to_string(ValueIndex) + " " + valueLabel_));
    Value1Label->setText(Q(RealToText10(second)));
    Value2Label->setText(Q(RealToText10(first)));
  }
  ShowAnalysis();
  // The default for Done; only an action button or the group changes it afterwards.
  Action = -1;
  ready_ = true;
}

void TProcessPointForm::FormDeactivate() { ready_ = false; }

// Keeps a column 88 wide at the right edge. The seven buttons start at y 8 and step by 30, so the
// last is at 188 and the group at 218.
void TProcessPointForm::FormResize() {
  const int x = width() - 96;
  int y = 8;
  for (QPushButton* b : {DoneButton, NotesButton, ZoomInButton, ZoomOutButton, HelpButton, HelpValueButton, SizeButton}) {
    b->setGeometry(x, y, 88, 25);
    y += 30;
  }
  ActionRadioGroup->setGeometry(x, y, 88, 170);
}

void TProcessPointForm::ShowPoint(std::size_t which, std::int32_t point) {
  // This range test guards the two array accesses below. An unknown point, such as the default -1,
  // disables both of its Snap buttons and blanks its coordinates.
  const bool known = point >= 0 && point <= MaxPointNumber;
  SnapButtons[2 * which]->setEnabled(known);
  SnapButtons[2 * which + 1]->setEnabled(known);
  if (!known) {
    NameLabels[which]->setText("unknown");
    for (std::size_t a = 0; a < 3; ++a) StaticLabels[which][a]->clear(), CurrentLabels[which][a]->clear();
    return;
  }
  NameLabels[which]->setText(Q(std::to_string(point) + " " + GetPointDescription(point)));
  const tGeoPoint& s = Geometry.Points[static_cast<std::size_t>(point)];
  const tGeoPoint& c = Geometry.CurrentPoints[static_cast<std::size_t>(point)];
  const std::array<double, 3> st{s.X, s.Y, s.Z}, cu{c.X, c.Y, c.Z};
  for (std::size_t a = 0; a < 3; ++a) {
    StaticLabels[which][a]->setText(Q(RealToText10(st[a])));
    CurrentLabels[which][a]->setText(Q(RealToText10(cu[a])));
  }
}

void TProcessPointForm::ShowAnalysis() {
  for (std::size_t k = 0; k < 6; ++k) ValueLabels[k]->setText(Q(picked_.CoordinateText(k)));
  for (std::size_t a = 0; a < 3; ++a) AnalysisLabels[a]->setText(Q(picked_.DifferenceText(a)));
  // Without all three differences the distance label keeps what it showed.
  if (const auto distance = picked_.DistanceText()) DistLabel->setText(Q(*distance));
}

// Moves the picked point to the static or current place of its geometry point. The labels are
// rewritten only if Snap reports success.
void TProcessPointForm::SnapClick(std::size_t which, bool current) {
  if (picked_.Snap(Geometry, which, which == 0 ? PointOne : PointTwo, current)) ShowAnalysis();
}

void TProcessPointForm::ActionClick(std::int32_t action) {
  // Set before closing, so that the opener finds the code when the modal call returns.
  Action = action;
  CloseForm(QDialog::Accepted);
}

void TProcessPointForm::HelpValueClick() {
  // Without a help topic for the value's name, the message gives the index and name instead.
  if (const auto topic = ValueHelpTopic(valueLabel_)) {
    ShowHelpTopic(*topic);
    return;
  }
  platform::ShowMessage("ProcessSolidModelUnit has Nvalue=" + std::to_string(ValueIndex) + "  ValueName=\"" +
                        valueLabel_ + "\"");
}

#include "moc_process_point_form.cpp"
