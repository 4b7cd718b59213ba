// The Files and Values pages of the geometry control dialog: which open files the main
// window draws and in which colour, and which computed values it prints beside its
// views and where.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "geometry/geometry_record.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/controls/control_dialog_tabs.h"
#include "mainwindow/controls/forms/geo2_value_form.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "suspension/solver_model.h"

namespace {

// Builds two pages of controls, fills them from the working copy of the display options and writes
// the user's changes straight back into it. The Show routines clear controlsReady_ while they
// fill, because setChecked raises the same toggled signal as a click. The colour boxes keep no
// picture of their own state: they paint from the record, so a handler changes the record first
// and then asks for a repaint. A ticked value takes the longest path: its code is set, perhaps
// through a modal form, its conflicts are settled, and the page is filled again.
constexpr int kFilesHelp = 2110;
constexpr int kValuesHelp = 2111;
constexpr int kValueColumns = 3;
// The two factors are reciprocal, so one step up and one step down bring a scale back, but for
// rounding: 1.0 becomes 1.5 and then 1.0 again.
constexpr double kScaleUp = 1.5, kScaleDown = 2.0 / 3.0;

// Gives a reference, so an assignment through it edits the working copy in place.
TGeoDisplayOptionsRecord& Working() { return ControlDialogState.Working.Display; }

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& hint = {}) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setToolTip(hint);
  return box;
}

}  // namespace

void TGeometry2controlForm::BuildFilesPage() {
  GeoFilePanel = new QWidget(GeoTabControl);
  GeoFilePanel->setObjectName("GeoFilePanel");
  auto* grid = new QGridLayout(GeoFilePanel);
  // n is the file number the user sees, 1 to 5, while the arrays and grid rows start at 0; hence n
  // - 1 throughout these pages.
  for (int n = 1; n <= 5; ++n) {
    const std::string number = std::to_string(n);
    // The first hint is written as the program has always shown it.
    const std::string hint = (n == 1 ? "Show / No-show file #" : "Show / No-Show file #") + number;
    // The ampersand before the digit makes it the keyboard shortcut of the box, so each file
    // number is its own key.
    QCheckBox* box = NewCheckBox(GeoFilePanel, ("GeoFile" + number + "CheckBox").c_str(), "&" + QString::number(n),
                                 QString::fromStdString(hint));
    auto* colour = new TPaintBox(GeoFilePanel);
    colour->setObjectName(QString::fromStdString("File" + number + "PaintBox"));
    colour->setToolTip(QString::fromStdString("Color for file #" + number));
    colour->setFixedSize(80, 20);
    // The lambda takes n by value, because the loop variable is gone when the box is painted or
    // clicked.
    colour->OnPaint = [this, n](platform::Canvas& canvas) { ShowFileRow(n, canvas); };
    connect(box, &QCheckBox::toggled, this, [this, n] { GeoFileCheckBoxClick(n); });
    connect(colour, &TPaintBox::Click, this, [this, n] { FilePaintBoxClick(n); });
    grid->addWidget(box, n - 1, 0);
    grid->addWidget(colour, n - 1, 1);
    GeoFileCheckBoxes[n - 1] = box;
    FilePaintBoxes[n - 1] = colour;
  }
  FileColorByFileCheckBox = NewCheckBox(GeoFilePanel, "FileColorByFileCheckBox", "Color by File");
  connect(FileColorByFileCheckBox, &QCheckBox::toggled, this, &TGeometry2controlForm::FileColorByFileCheckBoxClick);
  grid->addWidget(FileColorByFileCheckBox, 5, 0);
  auto* help = new QPushButton("Help", GeoFilePanel);
  help->setObjectName("FilesHelpButton");
  // In a Qt dialog an auto-default button can answer the Enter key; switched off, Enter does not
  // open the help by accident.
  help->setAutoDefault(false);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(kFilesHelp); });
  grid->addWidget(help, 6, 1);
  grid->setColumnStretch(0, 1);
  grid->setRowStretch(7, 1);
}

void TGeometry2controlForm::BuildValuesPage() {
  ValuesPanel = new QWidget(GeoTabControl);
  ValuesPanel->setObjectName("ValuesPanel");
  auto* page = new QVBoxLayout(ValuesPanel);
  auto* top = new QGridLayout;
  ValueDisplayCheckBox = NewCheckBox(ValuesPanel, "ValueDisplayCheckBox", "Show Values");
  ValueLocationCheckBox = NewCheckBox(ValuesPanel, "ValueLocationCheckBox", "Value-by-Location");
  ValueComboBox = new QComboBox(ValuesPanel);
  ValueComboBox->setObjectName("ValueComboBox");
  ValueComboBox->addItems({"Minimum", "Standard", "Maximum", "None"});
  RideRollValueCheckBox = NewCheckBox(ValuesPanel, "RideRollValueCheckBox", "Ride and Roll");
  DerivativesValueCheckBox = NewCheckBox(ValuesPanel, "DerivativesValueCheckBox", "Derivatives",
                                         "Show Motion Ratios and RideCamber, etc,");
  RotateValueCheckBox = NewCheckBox(ValuesPanel, "RotateValueCheckBox", "Rotate", "Move values with chassis");
  ValueScaleEdit = new TNumberEdit(ValuesPanel);
  ValueScaleEdit->setObjectName("ValueScaleEdit");
  ScaleUpDown = new TUpDown(Qt::Vertical, ValuesPanel);
  ScaleUpDown->setObjectName("ScaleUpDown");
  auto* help = new QPushButton("Help", ValuesPanel);
  help->setObjectName("ValueHelpButton");
  help->setAutoDefault(false);
  top->addWidget(ValueDisplayCheckBox, 0, 0);
  top->addWidget(ValueLocationCheckBox, 0, 1);
  top->addWidget(ValueComboBox, 0, 2);
  top->addWidget(help, 0, 3);
  top->addWidget(RideRollValueCheckBox, 1, 0);
  top->addWidget(DerivativesValueCheckBox, 1, 1);
  top->addWidget(RotateValueCheckBox, 1, 2);
  top->addWidget(ValueScaleEdit, 2, 0);
  top->addWidget(ScaleUpDown, 2, 1);
  page->addLayout(top);

  auto* values = new QGridLayout;
  const auto& checks = ValueChecks();
  // Rounds up so that the checks fit into kValueColumns columns. With 10 checks, (10 + 2) / 3
  // gives 4 rows. An empty list gives 0 rows, but then the loop that divides by it does not run.
  const int rows = (static_cast<int>(checks.size()) + kValueColumns - 1) / kValueColumns;
  for (std::size_t k = 0; k < checks.size(); ++k) {
    const tValueCheck& check = checks[k];
    QCheckBox* box = NewCheckBox(ValuesPanel, check.box, check.caption, check.hint);
    // The lambda and valueBoxes_ keep the address of the entry, not a copy, so the list that
    // ValueChecks() returns must live as long as the form.
    connect(box, &QCheckBox::toggled, this, [this, &check, box] { ValueCheckBoxClick(check, box); });
    // Fills downwards first, then to the right: with 4 rows, check 5 lands in row 1 of column 1.
    values->addWidget(box, static_cast<int>(k) % rows, static_cast<int>(k) / rows);
    valueBoxes_.emplace_back(&check, box);
  }
  page->addLayout(values);
  page->addStretch();

  // Ties a box to one bool of the record through a member pointer, so a single handler serves
  // these switches. The inner lambda copies box, field and refresh, since they end with this call.
  auto flag = [this](QCheckBox* box, bool TGeoDisplayOptionsRecord::* field, bool refresh) {
    connect(box, &QCheckBox::toggled, this, [this, box, field, refresh] { ValueFlagClick(box, field, refresh); });
  };
  flag(ValueDisplayCheckBox, &TGeoDisplayOptionsRecord::vShow, false);
  flag(ValueLocationCheckBox, &TGeoDisplayOptionsRecord::vLocat, false);
  flag(RideRollValueCheckBox, &TGeoDisplayOptionsRecord::vRide, true);
  flag(DerivativesValueCheckBox, &TGeoDisplayOptionsRecord::vSecond, true);
  flag(RotateValueCheckBox, &TGeoDisplayOptionsRecord::vRotate, true);
  // textActivated comes only from a choice of the user's, not from text set by the program.
  connect(ValueComboBox, &QComboBox::textActivated, this, &TGeometry2controlForm::ValueComboBoxChange);
  connect(ValueScaleEdit, &TNumberEdit::ValueEdited, this, &TGeometry2controlForm::ValueScaleEditChange);
  connect(ScaleUpDown, &TUpDown::Click, this, &TGeometry2controlForm::ScaleUpDownClick);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(kValuesHelp); });
}

// Fills the page from the working copy. The old state of the flag is put back rather than set to
// true, so a caller that has already cleared it keeps it cleared.
void TGeometry2controlForm::ShowFilesTab() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  for (int n = 1; n <= 5; ++n) {
    // Files are numbered without gaps: with FileCount 2, rows 1 and 2 show and rows 3 to 5 are
    // hidden. Hidden boxes are still filled, so each box agrees with its record entry.
    const bool loaded = FileCount >= n;
    GeoFileCheckBoxes[n - 1]->setVisible(loaded);
    FilePaintBoxes[n - 1]->setVisible(loaded);
    GeoFileCheckBoxes[n - 1]->setChecked(Working().Data[n - 1].On);
    FilePaintBoxes[n - 1]->update();
  }
  FileColorByFileCheckBox->setChecked(Working().pByFile);
  SetControlsReady(ready);
}

// Runs at paint time and reads the record afresh, so update() is enough after a change of flag,
// colour or background.
void TGeometry2controlForm::ShowFileRow(int n, platform::Canvas& canvas) {
  if (FileCount < n) return;  // a row without its file paints nothing
  const tFlagColor& file = Working().Data[n - 1];
  PaintColorBox(canvas, file.On, "File " + std::to_string(n), file.Color, Working().Back);
}

void TGeometry2controlForm::GeoFileCheckBoxClick(int n) {
  if (!controlsReady_) return;
  Working().Data[n - 1].On = GeoFileCheckBoxes[n - 1]->isChecked();
  FilePaintBoxes[n - 1]->update();
}

// Does not look at controlsReady_: filling the page cannot raise this click. The selection works
// on the colour in the record, and the box is repainted only when it reports true.
void TGeometry2controlForm::FilePaintBoxClick(int n) {
  if (ProcessColorSelection(Working().Data[n - 1].Color, Working().Back, false)) FilePaintBoxes[n - 1]->update();
}

void TGeometry2controlForm::FileColorByFileCheckBoxClick() {
  // The twin box is looked up by name before the shared handler can test controlsReady_. As
  // filling this page can raise the signal too, the twin must already be built by then.
  ColorByFileCheckBoxClick(FileColorByFileCheckBox, &Control<QCheckBox>("ColorByFileCheckBox"));
}

void TGeometry2controlForm::ShowValuesTab() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const TGeoDisplayOptionsRecord& o = Working();
  ValueDisplayCheckBox->setChecked(o.vShow);
  ValueLocationCheckBox->setChecked(o.vLocat);
  RotateValueCheckBox->setChecked(o.vRotate);
  ValueScaleEdit->ShowValue(o.vScale, QString::fromStdString(CutText(FixedPointText(o.vScale, 8, 3), 8)));
  DerivativesValueCheckBox->setChecked(o.vSecond);
  RideRollValueCheckBox->setChecked(o.vRide);
  // A value's field is a code, not a bool: above 0 counts as ticked, 0 or below as unticked.
  // Location codes may be larger than 1, so compare with 0 and not with 1.
  for (const auto& [check, box] : valueBoxes_) box->setChecked(o.*check->field > 0);
  SetControlsReady(ready);
}

void TGeometry2controlForm::ValueFlagClick(QCheckBox* box, bool TGeoDisplayOptionsRecord::* field, bool refresh) {
  if (!controlsReady_) return;
  Working().*field = box->isChecked();
  // Filling the page from inside a handler does not call the handler again, because ShowValuesTab
  // clears the flag meanwhile.
  if (refresh) ShowValuesTab();
}

// Sets the code first, then lets each listed conflict work on the record that already holds it.
// The refresh comes last, as a conflict may have changed other fields whose boxes must follow.
void TGeometry2controlForm::ValueCheckBoxClick(const tValueCheck& check, QCheckBox* box) {
  if (!controlsReady_) return;
  TGeoDisplayOptionsRecord& o = Working();
  SetValueCode(box->isChecked(), check.label, o.*check.field);
  for (const tValueConflict& conflict : check.conflicts) ResolveValueConflict(o, check.field, conflict);
  if (check.field != &TGeoDisplayOptionsRecord::vMotion) ShowValuesTab();
  if (check.field == &TGeoDisplayOptionsRecord::vIClen)
    platform::ShowMessage(platform::Lines({"The \"dIClng\" value is temporary and is NOT saved.",
                                           "It must be selected each time Tarvix3 is started.",
                                           "This will apply until the feature is released."}));
}

// Turns a tick into a code. Without Value-by-Location it is plain 1 or 0; with it, unticking
// derives the code from the old one, and ticking asks for a place. field refers into the working
// copy, so whatever is assigned here is stored at once.
void TGeometry2controlForm::SetValueCode(bool checked, const char* label, int& field) {
  if (!Working().vLocat) {
    field = checked ? 1 : 0;
    return;
  }
  if (!checked) {
    field = UncheckedLocationCode(field);
    return;
  }
  // A modal form may open only for a tick of the user's, not while controls are being filled.
  if (!controlsReady_) return;
  TGeo2valueForm place(this);
  place.ValueCode = field;
  place.ValueName = label;
  // Both the record and its model may be null, in which case the form keeps its own default store.
  // get() lends the pointer; the model remains the owner.
  if (GeometryRecord && GeometryRecord->Model) place.ValueStore = GeometryRecord->Model->pValues.get();
  place.PictureWidth = ViewWidth;
  place.PictureHeight = ViewHeight;
  platform::ShowModal(place);
  // If the form is left without accepting, the old code stays. Where the caller refreshes the
  // page, a code of 0 then takes the new tick off again.
  if (place.Accepted) field = place.ValueCode;
}

void TGeometry2controlForm::ValueComboBoxChange(const QString& text) {
  if (!controlsReady_) return;
  // The page is refilled only when the package reports that it was applied, since it can change
  // many codes at once.
  if (ApplyValuePackage(text.toStdString(), Working())) ShowValuesTab();
}

// Stores the number without writing the text again, so the user's typing is not reformatted under
// the cursor.
void TGeometry2controlForm::ValueScaleEditChange(double value) {
  if (controlsReady_) Working().vScale = value;
}

void TGeometry2controlForm::ScaleUpDownClick(bool up) {
  if (!controlsReady_) return;
  double& scale = Working().vScale;
  // Multiplies the stored scale, not the displayed text, so steps do not pile up the rounding to 3
  // decimals. A scale of 0 stays 0 in both directions.
  scale *= up ? kScaleUp : kScaleDown;
  // While the flag is clear, nothing raised by the display can write the rounded text back: a
  // scale of 1.0 stepped down shows 0.667 but keeps 0.6666... in the record. Setting true
  // afterwards is right because the method returned early unless it was true.
  SetControlsReady(false);
  ValueScaleEdit->ShowValue(scale, QString::fromStdString(CutText(FixedPointText(scale, 8, 3), 8)));
  SetControlsReady(true);
}
