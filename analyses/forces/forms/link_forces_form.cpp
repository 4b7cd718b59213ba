/*
 * Takes loads typed at the tire into a tLinkForces model, runs the calculation of the pressed
 * button and shows the outcome. The constructor builds and wires the widgets; FormActivate fills
 * the fields with defaults, activates the model and shows its first results; FormResize places the
 * button column, memo and picture. Edits go straight into Forces.Input, so a button press works on
 * the last typed values, and ShowResults then copies labels and memo lines out of the model. The
 * filled_ flag keeps values set by code from being stored as user input.
 */
#include "analyses/forces/forms/link_forces_form.h"

#include "analyses/forces/forms/force_form_support.h"
#include "core/forms/memo_lines.h"
#include "mainwindow/analysis_menu/analysis_openers.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The per-side rows of the results panel: caption and label name after "Right"/"Left".
const std::pair<const char*, const char*> kSideRows[] = {
    {"Lower", "LowerLabel"},          {"Upper", "UpperLabel"},           {"Vertical", "VertLabel"},
    {"Torque", "TorqueLabel"},        {"Moment Arm", "MoArmLabel"},      {"IC under CG", "InclineLabel"},
    {"Half-Track", "HalfTrackLabel"}, {"Jacking Force", "JackingLabel"}, {"Moment", "MomentLabel"}};
// These names carry no side prefix, so "LowerLabel" here and "LeftLowerLabel" from kSideRows are
// separate entries in Labels.
const char* const kLinkLabels[] = {"ABforceLabel", "CBforceLabel",      "DEforceLabel", "FEforceLabel",
                                   "STforceLabel", "JackingForceLabel", "LowerLabel",   "UpperLabel",
                                   "JackLabel",    "RollCenterLabel"};
// The verification panel: a caption and its two labels.
const std::tuple<const char*, const char*, const char*> kVerifyRows[] = {
    {"Center Gravity", "CGwidthLabel", "CGheightLabel"},
    {"Chassis", "ChassisJackingLabel", "ChassisRollMomentLabel"},
    {"Calculated", "TotalVerticalLabel", "TotalTorqueLabel"},
    {"Spring", "SpringVerticalLabel", "SpringTorqueLabel"},
    {"Net", "NetVerticalLabel", "NetTorqueLabel"}};

struct tInput {
  const char* Name;
  const char* Caption;
  const char* Default;
};
// The order is shared with the edits arrays in the constructor and FormActivate and with the
// values array there, so a new row must go to the same place in all of them. The last row, index
// 5, is the one built as a whole-number field.
const tInput kInputs[] = {
    {"XforceEdit", "&X fore-aft (brake/accel)", "  0.0"}, {"YforceEdit", "&Y lateral (cornering)", " 1000.0"},
    {"ZforceEdit", "&Z vertical (up/down)", "  0.0"},     {"AxleEdit", "X at &Axle (brake/accel)", "  0.0"},
    {"TorqueEdit", "&Torque at axle", "  0.0"},           {"RightSideForceEdit", "&Right side force", " 50"}};

}  // namespace

TGeoForceForm::TGeoForceForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoForceForm");
  setWindowTitle("GeoForceForm");
  KeepStateIn(SharedAnalysisState());
  resize(640, 480);
  SetMinimumSizeWarning(640, 480);
  // With a name it makes a value label, registers it in Labels and ignores the text; without one
  // it makes a plain caption that Labels doesn't know about.
  const auto label = [this](const QString& text, int x, int y, int width, const std::string& name = {}) {
    if (!name.empty()) return Labels[name] = NewValueLabel(this, name, {x, y, width, 18});
    auto* l = new QLabel(text, this);
    l->setGeometry(x, y, width, 18);
    return l;
  };
  TNumberEdit** edits[] = {&XforceEdit, &YforceEdit, &ZforceEdit, &AxleEdit, &TorqueEdit, &RightSideForceEdit};
  for (int i = 0; i < 6; ++i) {
    label(kInputs[i].Caption, 8, 8 + 22 * i, 150);
    auto* edit = new TNumberEdit(this, i == 5 ? TNumberEdit::Kind::WholeNumber : TNumberEdit::Kind::Real);
    edit->setObjectName(kInputs[i].Name);
    edit->setGeometry(160, 8 + 22 * i, 70, 20);
    *edits[i] = edit;
  }
  label("%", 232, 8 + 22 * 5, 12);
  // No balance reads a fore-aft force at the axle yet.
  AxleEdit->setEnabled(false);
  AxleEdit->setToolTip("Not available in this version");
  // The lambda keeps a reference to the target double after store has returned, so the target must
  // live as long as the form. Members of Forces do; a local variable would leave a dangling
  // reference.
  const auto store = [this](TNumberEdit* edit, double& value) {
    connect(edit, &TNumberEdit::ValueEdited, this, [this, &value](double v) {
      if (filled_) value = v;
    });
  };
  store(XforceEdit, Forces.Input.X);
  store(YforceEdit, Forces.Input.Y);
  store(ZforceEdit, Forces.Input.Z);
  store(TorqueEdit, Forces.Input.Torque);
  // RightPercent takes a whole number, so this field needs its own handler with a cast instead of
  // store, which binds to a double.
  connect(RightSideForceEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (filled_) Forces.Input.RightPercent = static_cast<int>(v);
  });
  label("Left", 250, 8, 75);
  label("Right", 410, 8, 75);
  // Row 3, for example, lands at y = 26 + 18 * 3 = 80 and registers "LeftTorqueLabel" and
  // "RightTorqueLabel" around the bold caption "Torque".
  for (int i = 0; i < 9; ++i) {
    const int y = 26 + 18 * i;
    label("", 250, y, 75, std::string("Left") + kSideRows[i].second);
    QLabel* caption = label(kSideRows[i].first, 330, y, 78);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    label("", 410, y, 75, std::string("Right") + kSideRows[i].second);
  }
  // Two columns of five, filled downwards: index 7, "UpperLabel", goes to column 1, row 2, which
  // is x = 133, y = 236.
  for (int i = 0; i < 10; ++i) label("", 8 + 125 * (i / 5), 200 + 18 * (i % 5), 122, kLinkLabels[i]);
  label("Jacking Vertical", 350, 200, 80);
  label("Roll Moment", 432, 200, 80);
  for (int i = 0; i < 5; ++i) {
    const auto& [caption, first, second] = kVerifyRows[i];
    const int y = 218 + 18 * i;
    label(caption, 260, y, 88);
    label("", 350, y, 80, first);
    label("", 432, y, 80, second);
  }
  Memo1 = NewListingMemo(this);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // The picture is drawn from the model at paint time, so a repaint request is enough to show new
  // results.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { Forces.Draw(canvas); };
  ComputeButton = NewButton("ComputeButton", "&Compute");
  VerifyButton = NewButton("VerifyButton", "&Verify");
  SpringButton = NewButton("SpringButton", "&Spring");
  ThreeDimButton = NewButton("ThreeDimButton", "&3-Dimen");
  VantelButton = NewButton("VantelButton", "&Vantel");
  DoneButton = NewBoldButton("DoneButton", "&Done");
  DebugCheckBox = new QCheckBox("De&bug", this);
  DebugCheckBox->setObjectName("DebugCheckBox");
  SetEscapeButton(DoneButton);
  // Binds a button to a tLinkForces method without arguments; the results are shown after the
  // method has returned.
  const auto action = [this](QPushButton* button, void (tLinkForces::*run)()) {
    connect(button, &QPushButton::clicked, this, [this, run] {
      (Forces.*run)();
      ShowResults();
    });
  };
  action(ComputeButton, &tLinkForces::Compute);
  action(VerifyButton, &tLinkForces::Verify);
  action(SpringButton, &tLinkForces::Spring);
  action(ThreeDimButton, &tLinkForces::ThreeDim);
  action(VantelButton, &tLinkForces::Vantel);
  connect(DebugCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (filled_) Forces.Debug = on;
  });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
}

// The caller must have set Forces.Record by now, since the title and the model's activation come
// before any user action.
void TGeoForceForm::FormActivate() {
  // Cleared while the fields and the check box are reset, so that their signals don't write into
  // Forces; set again only once the results are shown.
  filled_ = false;
  setWindowTitle(Q("Suspension link forces for " + Forces.Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  const tLinkForceInputs defaults;
  const double values[] = {defaults.X,    defaults.Y,      defaults.Z,
                           defaults.Axle, defaults.Torque, static_cast<double>(defaults.RightPercent)};
  TNumberEdit* edits[] = {XforceEdit, YforceEdit, ZforceEdit, AxleEdit, TorqueEdit, RightSideForceEdit};
  for (int i = 0; i < 6; ++i) edits[i]->ShowValue(values[i], kInputs[i].Default);
  DebugCheckBox->setChecked(false);
  Forces.Activate();
  ShowResults();
  filled_ = true;
}

void TGeoForceForm::ShowResults() {
  ShowCheckedLabels(Labels, Forces.Labels, Forces.Red);
  SetMemoLines(*Memo1, Forces.Memo);
  PaintBox1->update();
}

// At the minimum 640 by 480 the memo is 21 wide and the picture 609 by 1. The lower bounds keep
// both sizes positive if the form gets smaller still.
void TGeoForceForm::FormResize() {
  const int left = width() - 88;
  QWidget* column[] = {ComputeButton, VerifyButton, SpringButton, ThreeDimButton, VantelButton, DoneButton};
  for (int i = 0; i < 6; ++i) column[i]->setGeometry(left, 8 + 32 * i, 80, 25);
  DebugCheckBox->setGeometry(left, 8 + 32 * 6, 80, 20);
  Memo1->setGeometry(516, 8, std::max(width() - 619, 10), 241);
  PaintBox1->setGeometry(8, 432, width() - 31, std::max(height() - 479, 1));
}

#include "moc_link_forces_form.cpp"
