/*
 * Edits the shared vehicle dynamics settings and shows the weights, centre of gravity and checks
 * computed from the open files. The constructor builds the controls and a map of labels by name;
 * activation loads the settings into the controls, and ShowSummary fills the labels through that
 * map. A typed number is stored at once and the summary is computed again. Speed, radius and the
 * dynamic option live in the form, while the other inputs go into the two global settings objects.
 * The events_ flag separates the user's edits from the form's own filling of its controls.
 */
#include "mainwindow/compute/forms/vehicle_dynamics_form.h"

#include <functional>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "mainwindow/compute/vehicle_dynamics_settings.h"
#include "platform/qt/file_name_labels.h"
#include "views/vehicle_dynamics_state.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Fixed(double value, int width, int decimals) { return Text(FixedPointText(value, width, decimals)); }
QString Real(double value) { return Text(RealToText10(value)); }

}  // namespace

TGeoVehDynForm::TGeoVehDynForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoVehDynForm");
  resize(kMinimumWidth + 80, kMinimumHeight + 40);
  KeepStateIn(FormStateString("GeoVehDynParms"));
  LateralGEdit = NewEdit("LateralGEdit", "Lateral &G", 8, 8, 72);
  LatGsplitEdit = NewEdit("LatGsplitEdit", "Right", 88, 8, 56);
  LongGEdit = NewEdit("LongGEdit", "&Long G", 8, 52, 72);
  LongGsplitEdit = NewEdit("LongGsplitEdit", "Rear", 88, 52, 56);
  VertGEdit = NewEdit("VertGEdit", "&Vertical G", 8, 96, 72);
  BankingEdit = NewEdit("BankingEdit", "&Banking", 88, 96, 72);
  SpeedEdit = NewEdit("SpeedEdit", "&Speed", 168, 8, 64);
  RadiusEdit = NewEdit("RadiusEdit", "&Radius", 168, 52, 64);
  FrontRearLabel = NewLabel(this, "FrontRearLabel", 8, 140, 140);
  SpeedUnitsLabel = NewLabel(this, "SpeedUnitsLabel", 236, 28, 48);
  RadiusUnitsLabel = NewLabel(this, "RadiusUnitsLabel", 236, 72, 48);
  VehDynRadioGroup = new TRadioGroup("VehDyn Option", {"Single Mass", "Multiple Mass"}, Qt::Vertical, this);
  VehDynRadioGroup->setObjectName("VehDynRadioGroup");
  VehDynRadioGroup->setGeometry(292, 4, 130, 64);
  TireSpringRateCheckBox = new QCheckBox("Tire Spring Rate", this);
  TireSpringRateCheckBox->setObjectName("TireSpringRateCheckBox");
  TireSpringRateCheckBox->setGeometry(292, 76, 150, 20);
  DynamicCheckBox = new QCheckBox("Dynamic Center of gravity", this);
  DynamicCheckBox->setObjectName("DynamicCheckBox");
  DynamicCheckBox->setGeometry(292, 100, 200, 20);
  DoneButton = NewBoldButton("DoneButton", "&Done");
  // Done doubles as the escape button: edits are stored as they are typed, so the form has nothing
  // to take back on leaving.
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });

  // Pairs each edit with the place its number goes. The lateral split has two possible targets,
  // and FrontIsRear picks one at the moment of the edit, because the caller fills FrontRecords
  // only after this constructor has run.
  const std::pair<TNumberEdit*, std::function<void(double)>> stores[] = {
      {LateralGEdit, [](double v) { VehicleDynamics.LateralG = v; }},
      {LatGsplitEdit,
       [this](double v) { (FrontIsRear() ? VehicleDynamics.RearSplit : VehicleDynamics.FrontSplit) = v; }},
      {LongGEdit, [](double v) { VehicleDynamicsSettings.LongG = v; }},
      {LongGsplitEdit, [](double v) { VehicleDynamicsSettings.LongSplit = v; }},
      {VertGEdit, [](double v) { VehicleDynamicsSettings.VertG = v; }},
      {BankingEdit, [](double v) { VehicleDynamicsSettings.Banking = v; }},
      {SpeedEdit, [this](double v) { speed_ = v; }},
      {RadiusEdit, [this](double v) { radius_ = v; }}};
  // The connection copies the store function, since the array it comes from is gone when the
  // constructor returns and the signal arrives long after that.
  for (const auto& [edit, store] : stores)
    connect(edit, &TNumberEdit::ValueEdited, this, [this, store = store](double value) {
      // Numbers arriving while the form fills itself are dropped; otherwise a value rounded for
      // display could replace the exact setting.
      if (!events_) return;
      store(value);
      ShowSummary();
    });
  connect(VehDynRadioGroup, &TRadioGroup::Click, this, [this] {
    if (events_) VehicleDynamicsSettings.MassOption = VehDynRadioGroup->ItemIndex();
  });
  connect(TireSpringRateCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (events_) VehicleDynamicsSettings.TireSpringRate = on;
  });
  // The option is an input of SummarizeVehicle, so a change must redraw the summary and not just
  // be remembered.
  connect(DynamicCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (!events_) return;
    dynamic_ = on;
    ShowSummary();
  });
  BuildSummary();
  FormResize();
}

// The caption stands 18 pixels above its edit and is its buddy, so the letter marked with & in the
// caption moves the focus to the edit.
TNumberEdit* TGeoVehDynForm::NewEdit(const char* objectName, const QString& caption, int left, int top, int width) {
  auto* label = new QLabel(caption, this);
  label->setGeometry(left, top, width + 8, 17);
  auto* edit = new TNumberEdit(this);
  edit->setObjectName(objectName);
  edit->setGeometry(left, top + 18, width, 21);
  label->setBuddy(edit);
  return edit;
}

// The name is the key under which Label finds the widget again. Label uses at(), which throws for
// an unknown name, so each name ShowSummary asks for must be created first. Names must also be
// unique: a second label of the same name would take the first one's place in the map.
QLabel* TGeoVehDynForm::NewLabel(QWidget* parent, const std::string& name, int left, int top, int width) {
  auto* label = new QLabel(parent);
  label->setObjectName(Text(name));
  label->setGeometry(left, top, width, 17);
  labels_[name] = label;
  return label;
}

void TGeoVehDynForm::BuildSummary() {
  // Rows of the summary: front and rear columns, then the checks beside them.
  const char* rows[][3] = {{"FrontCGXvalueLabel", "RearCGXvalueLabel", "VerifyCGXLabel"},
                           {"FrontCGYvalueLabel", "RearCGYvalueLabel", "VerifyCGYLabel"},
                           {"FrontCGZvalueLabel", "RearCGZvalueLabel", "VerifyCGZLabel"},
                           {"FrontTrackValueLabel", "RearTrackValueLabel", ""},
                           {"FrontWheelbaseValueLabel", "RearWheelbaseValueLabel", "VerifyWbaseLabel"},
                           {"TotalStaticValueLabel", "FrontStaticValueLabel", "RightStaticValueLabel"},
                           {"FrontDynamicValueLabel", "RightDynamicValueLabel", "VerifyFrontLabel"},
                           {"UnsprungMassLabel", "", "VerifyRightLabel"}};
  int top = 168;
  for (const auto& row : rows) {
    // An empty name leaves its cell blank. Columns start at 8, 128 and 248. The rows run from 168
    // in steps of 20, so only the eighth, at 308, passes 300: its first label gets 160 pixels and
    // may run into the second column, which is empty there.
    for (int c = 0; c < 3; ++c)
      if (*row[c]) NewLabel(this, row[c], 8 + c * 120, top, c == 0 && top > 300 ? 160 : 110);
    top += 20;
  }
  // One panel per file slot, matching the five entries of the record arrays. The eight rows above
  // end at 328, so the panels start at 328, 372, 416 and so on. The labels are children of their
  // panel, and hiding the panel hides them too.
  for (int n = 1; n <= 5; ++n) {
    QWidget* panel = VehiclePanels[static_cast<std::size_t>(n - 1)] = new QWidget(this);
    panel->setObjectName(QString("Vehicle%1Panel").arg(n));
    panel->setGeometry(8, top + (n - 1) * 44, 600, 42);
    const std::string k = std::to_string(n);
    for (const auto& [end, row] : {std::pair{"Front", 0}, std::pair{"Rear", 1}}) {
      const std::string prefix = end;
      NewLabel(panel, prefix + "LeftLoad" + k + "Label", 0, row * 20);
      NewLabel(panel, prefix + "RightLoad" + k + "Label", 88, row * 20);
      NewLabel(panel, prefix + "Name" + k + "Label", 176, row * 20, 400);
    }
  }
}

// True when the first front slot holds a record marked as having no steering; an empty slot counts
// as a front suspension.
bool TGeoVehDynForm::FrontIsRear() const { return FrontRecords[0] && FrontRecords[0]->NoSteering_Type; }

void TGeoVehDynForm::FormActivate() {
  CentreOnScreen();
  setWindowTitle(Text("Vehicle Dynamics for " + (FrontRecords[0] ? FrontRecords[0]->Suspension_File_Name : "")));
  // Must come before any control is set: setChecked emits toggled when the state changes, and the
  // handlers would take that for the user's edit. It goes back to true as the last step, after the
  // summary is drawn.
  events_ = false;
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  // Speed, radius and the dynamic option start afresh at each activation, so Speed() and Radius()
  // tell what was entered in the latest showing.
  speed_ = 100.0;
  radius_ = 950.0;
  dynamic_ = false;
  DynamicCheckBox->setChecked(false);
  const auto& views = VehicleDynamics;
  const auto& settings = VehicleDynamicsSettings;
  VehDynRadioGroup->SetItemIndex(settings.MassOption);
  TireSpringRateCheckBox->setChecked(settings.TireSpringRate);
  // The same choice as in the edit's store function; the two must agree, or the edit would show
  // one split and change the other.
  const double split = FrontIsRear() ? views.RearSplit : views.FrontSplit;
  FrontRearLabel->setText(FrontIsRear() ? "Rear suspension" : "Front suspension");
  const std::pair<TNumberEdit*, QString> shown[] = {
      {LateralGEdit, Fixed(views.LateralG, 8, 3)},      {LatGsplitEdit, Fixed(split, 6, 3)},
      {LongGEdit, Fixed(settings.LongG, 8, 3)},         {LongGsplitEdit, Fixed(settings.LongSplit, 6, 3)},
      {VertGEdit, Fixed(settings.VertG, 8, 3)},         {BankingEdit, Fixed(settings.Banking, 8, 3)},
      {SpeedEdit, Fixed(speed_, 1, 0)},                 {RadiusEdit, Fixed(radius_, 1, 0)}};
  // The number handed to the edit is read back from the formatted text, so the edit's value and
  // its text agree. The setting itself keeps its full precision.
  for (const auto& [edit, text] : shown) edit->ShowValue(text.toDouble(), text);
  SpeedUnitsLabel->setText(Metric ? "km/hr" : "mph");
  RadiusUnitsLabel->setText(Metric ? "meters" : "feet");
  for (int n = 1; n <= 5; ++n) {
    VehiclePanels[static_cast<std::size_t>(n - 1)]->setVisible(FileCount >= n);
    // Panel 1 is left to ShowSummary, which fills it with tire loads, whereas the panels here show
    // spring forces.
    if (n == 1 || n > FileCount) continue;
    const std::string k = std::to_string(n);
    for (const auto& [end, g] : {std::pair{std::string("Front"), FrontRecords[static_cast<std::size_t>(n - 1)]},
                                 std::pair{std::string("Rear"), RearRecords[static_cast<std::size_t>(n - 1)]}}) {
      if (!g) continue;
      // Index 1 of the measured pair is the left side and index 0 the right, here and for the tire
      // loads in ShowSummary.
      Label(end + "LeftLoad" + k + "Label")->setText(Real(g->Measured.SpringForce[1]));
      Label(end + "RightLoad" + k + "Label")->setText(Real(g->Measured.SpringForce[0]));
      platform::SetFileNameText(*Label(end + "Name" + k + "Label"), g->Suspension_File_Name, 400);
    }
  }
  ShowSummary();
  events_ = true;
}

void TGeoVehDynForm::ShowSummary() {
  const TSuspensionGeometryRecord* front = FrontRecords[0];
  const TSuspensionGeometryRecord* rear = RearRecords[0];
  // The result is computed anew on each call and not kept. Either record may be null here, as
  // slots can be empty.
  const tVehicleSummary s = SummarizeVehicle(front, rear, dynamic_);
  const std::pair<const char*, double> values[] = {
      {"FrontCGXvalueLabel", s.FrontCG.X},          {"FrontCGYvalueLabel", s.FrontCG.Y},
      {"FrontCGZvalueLabel", s.FrontCG.Z},          {"RearCGXvalueLabel", s.RearCG.X},
      {"RearCGYvalueLabel", s.RearCG.Y},            {"RearCGZvalueLabel", s.RearCG.Z},
      {"FrontTrackValueLabel", s.FrontTrack},       {"RearTrackValueLabel", s.RearTrack},
      {"FrontWheelbaseValueLabel", s.FrontWheelbase}, {"RearWheelbaseValueLabel", s.RearWheelbase},
      {"TotalStaticValueLabel", s.TotalWeight},     {"FrontStaticValueLabel", s.FrontWeight},
      {"RightStaticValueLabel", s.RightWeight}};
  for (const auto& [name, value] : values) Label(name)->setText(Real(value));
  Label("VerifyWbaseLabel")->setText(Text(CheckMark(s.WheelbaseOk)));
  Label("VerifyCGXLabel")->setText(Text(CheckMark(s.CGXOk)));
  Label("VerifyCGYLabel")->setText(Text(CheckMark(s.CGYOk)));
  Label("VerifyCGZLabel")->setText(Text(CheckMark(s.CGZOk)));
  // CGBehindFront stands for both optional results: CGLateral is read on the strength of this one
  // test, so SummarizeVehicle has to set the two together. Without them the values read N/A and
  // their check marks are blank.
  const bool weighed = s.CGBehindFront.has_value();
  Label("FrontDynamicValueLabel")->setText(weighed ? Real(*s.CGBehindFront) : "N/A");
  Label("RightDynamicValueLabel")->setText(weighed ? Real(*s.CGLateral) : "N/A");
  Label("VerifyFrontLabel")->setText(weighed ? Text(CheckMark(s.FrontOk)) : "");
  Label("VerifyRightLabel")->setText(weighed ? Text(CheckMark(s.RightOk)) : "");
  Label("UnsprungMassLabel")->setText(Text("Unsprung   " + RealToText10(s.Unsprung)));
  for (const auto& [end, g] : {std::pair{std::string("Front"), front}, std::pair{std::string("Rear"), rear}}) {
    if (!g) continue;
    Label(end + "LeftLoad1Label")->setText(Real(g->Measured.TireLoad[1]));
    Label(end + "RightLoad1Label")->setText(Real(g->Measured.TireLoad[0]));
    platform::SetFileNameText(*Label(end + "Name1Label"), g->Suspension_File_Name, 400);
  }
}

// Keeps the button at a fixed distance from the right edge: at a width of 720 it spans 624 to 699.
void TGeoVehDynForm::FormResize() { DoneButton->setGeometry(width() - 96, 8, 75, 25); }

#include "moc_vehicle_dynamics_form.cpp"
