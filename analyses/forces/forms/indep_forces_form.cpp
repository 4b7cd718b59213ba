/*
 * Computes and shows the link forces of one side of an independent suspension. Recompute is the
 * centre: it reads Points from the file, derives Geometry from them and Proportion, computes
 * Forces, and then refreshes the labels, the listing and the three views. Handlers for side, force
 * case, tie-rod choice and proportion change a field and call Recompute, while scale and the
 * estimate box just redraw. ready_ keeps the handlers quiet while the code sets the controls
 * itself.
 */
#include "analyses/forces/forms/indep_forces_form.h"

#include "analyses/forces/forms/force_form_support.h"
#include "core/formatting.h"
#include "core/forms/print_text_form.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

// FormActivate asks whether this name is installed and the Aim button opens the dialog by it, so
// both have to use the same text.
constexpr const char* kAimDialog = "TGeoTieRodAimForm";

// The data panel: a caption and its value labels.
struct tDataRow {
  const char* caption;
  std::vector<const char*> labels;
};
// The names become the keys of Labels. ShowLabels looks up the names that IndepLabelTexts returns
// with at(), which throws when one is missing, so a renamed or removed entry must be changed on
// both sides.
const tDataRow kDataRows[] = {
    {"Front-view IC", {"FVSAicXLabel", "FVSAicYLabel", "FVSAicZLabel"}},
    {"Side-view IC", {"SVSAicXLabel", "SVSAicYLabel", "SVSAicZLabel"}},
    {"Tie-Rod extend", {"TierodXLabel", "TierodYLabel", "TierodZLabel"}},
    {"Axis extension", {"AxisXLabel", "AxisYLabel", "AxisZLabel"}},
    {"FAP FVSA, SVSA", {"FVSAfapLabel", "SVSAfapLabel"}},
    {"Gap, true gap", {"GAPLabel", "TrueGAPLabel"}},
    {"Tie FAP lat, long", {"TieLatFAPLabel", "TieLongFAPLabel"}},
    {"Adjust lat, long", {"LatAdjustLabel", "LongAdjustLabel"}},
    {"Propor FAP lat, long", {"ProporLatFapLabel", "ProporLongFapLabel"}},
    {"Force lat, long", {"LatForceLabel", "LongForceLabel"}},
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TGeoIndepForcesForm::TGeoIndepForcesForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoIndepForcesForm");
  setWindowTitle("GeoIndepForcesForm");
  KeepStateIn(SharedAnalysisState());
  resize(900, 700);
  SetMinimumSizeWarning(640, 480);
  int top = 4;
  for (const tDataRow& row : kDataRows) {
    NewCaption(this, row.caption, 8, top, 120);
    int left = 130;
    for (const char* name : row.labels) {
      // Three labels are 70 wide and start at 130, 204 and 278; two are 105 wide and start at 130
      // and 239. The rows end at 348 and 344, clear of the controls that begin at 360.
      Labels[name] = NewValueLabel(this, name, QRect(left, top, row.labels.size() == 3 ? 70 : 105, 18));
      left += row.labels.size() == 3 ? 74 : 109;
    }
    top += 20;
  }
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->setGeometry(360, 4, 60, 40);
  NewCaption(this, "Proportion of force", 440, 4, 120);
  ProporEdit = new TNumberEdit(this);
  ProporEdit->setObjectName("ProporEdit");
  ProporEdit->setGeometry(440, 22, 80, 21);
  SAEunitsCheckBox = new QCheckBox("SAE units", this);
  SAEunitsCheckBox->setObjectName("SAEunitsCheckBox");
  SAEunitsCheckBox->setGeometry(440, 48, 100, 20);
  SAEunitsCheckBox->setEnabled(false);
  SAEunitsCheckBox->setToolTip("Not available in this version");
  ForcesRadioGroup = new TRadioGroup("Forces", {"&Lateral", "Longitudinal - &Braking", "Longitudinal - &Accel"}, 1, this);
  ForcesRadioGroup->setObjectName("ForcesRadioGroup");
  ForcesRadioGroup->setGeometry(440, 72, 180, 80);
  TierodRadioGroup = new TRadioGroup("Tie-rod", {"&Forces", "&Geometry", "&2d Geo"}, 1, this);
  TierodRadioGroup->setObjectName("TierodRadioGroup");
  TierodRadioGroup->setGeometry(630, 72, 120, 80);
  AimButton = NewButton("AimButton", "Aim");
  AimButton->setGeometry(630, 160, 80, 25);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setFont(ListingFont());
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  // The memo only carries the listing to the print form: it prints in the listing's font.
  Memo1->setFont(ListBox1->font());
  Memo1->hide();
  PlanPaintBox = new TPaintBox(this);
  PlanPaintBox->setObjectName("PlanPaintBox");
  RearPaintBox = new TPaintBox(this);
  RearPaintBox->setObjectName("RearPaintBox");
  SidePaintBox = new TPaintBox(this);
  SidePaintBox->setObjectName("SidePaintBox");
  // The three views share one scale and frame: each box draws all three and keeps its own.
  PlanPaintBox->OnPaint = [this](platform::Canvas& canvas) { PaintView(0, canvas); };
  RearPaintBox->OnPaint = [this](platform::Canvas& canvas) { PaintView(1, canvas); };
  SidePaintBox->OnPaint = [this](platform::Canvas& canvas) { PaintView(2, canvas); };
  DoneButton = NewBoldButton("DoneButton", "&Done");
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);
  PrintButton = NewButton("PrintButton", "Print");
  SideRadioGroup = new TRadioGroup("Side", {"Right", "Left"}, 1, this);
  SideRadioGroup->setObjectName("SideRadioGroup");
  MultipleEdit = new TNumberEdit(this, TNumberEdit::Kind::WholeNumber);
  MultipleEdit->setObjectName("MultipleEdit");
  GeoCheckBox = new QCheckBox("Geo Est", this);
  GeoCheckBox->setObjectName("GeoCheckBox");

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Rejected); });
  connect(PrintButton, &QPushButton::clicked, this, [this] {
    if (ListBox1->count() == 0) {
      platform::ShowMessage("GeoIndepForcesForm:  PrintButton:  The ListBox1 is empty.");
      return;
    }
    // The memo is visible just for the time of printing. The print form holds a pointer to it, so
    // it is cleared and hidden after the modal call has returned.
    Memo1->setGeometry(8, 8, width() - 23, 25);
    Memo1->show();
    QStringList lines;
    for (int k = 0; k < ListBox1->count(); ++k) lines << ListBox1->item(k)->text();
    Memo1->setPlainText(lines.join('\n'));
    TPrintText print(this);
    print.PassMemo = Memo1;
    platform::ShowModal(print);
    Memo1->clear();
    Memo1->hide();
  });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    // Index 0 means the right side; another value, no selection included, counts as left.
    RightSide = SideRadioGroup->ItemIndex() == 0;
    Recompute();
  });
  connect(ForcesRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    const int item = ForcesRadioGroup->ItemIndex();
    // Braking (1) and Accel (2) both set the longitudinal case, and no selection (-1) counts as
    // lateral. Accel shows its message first and then runs the same longitudinal computation as
    // Braking.
    Longitudinal = item >= 1;
    if (item == 2) platform::ShowMessage("GeoIndepForcesUnit  ACCEL is Not Implemented Yet");
    Recompute();
  });
  connect(TierodRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    const int choice = TierodRadioGroup->ItemIndex();
    // Works from the Points and Forces that the last Recompute left, so the tie-rod force belongs
    // to the side and case now chosen. Recompute must follow, because Geometry depends on the new
    // proportion.
    Share = TieRodProportion(Points, choice, Longitudinal, RightSide, Forces.TieRodForce);
    Proportion = Share.Proportion;
    if (!Share.Message.empty()) platform::ShowMessage(Share.Message);
    // Showing the new proportion must not count as typing, which would start a second Recompute
    // through the ProporEdit handler.
    ready_ = false;
    ProporEdit->ShowValue(Proportion, Q(ResultText(Proportion, 8, 3).substr(0, 8)));
    ready_ = true;
    Recompute();
  });
  connect(ProporEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!ready_) return;
    Proportion = value;
    Recompute();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!ready_) return;
    // The scale affects the drawing and not the forces, so the views are redrawn without a
    // Recompute. The cast would drop a fraction.
    ScalePercent = static_cast<int>(value);
    DrawViews();
  });
  connect(GeoCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (!ready_) return;
    GeoEstimate = on;
    DrawViews();
  });
  connect(AimButton, &QPushButton::clicked, this, [this] {
    tAnalysisRequest request;
    // Without a file the request keeps its default record; Aim is still filled from the geometry
    // and points the dialog holds.
    if (File) request.Record = File->Geometry();
    request.Aim = {Geometry.FrontViewIC, Geometry.SideViewIC, Points.S, Points.T};
    ShowAnalysisDialog(kAimDialog, request);
  });
}

// Resets the fields and the controls to the same starting values: right side, lateral force, no
// tie-rod choice, proportion 0 and scale 100. With ready_ off the controls can be set without a
// computation for each, and a single Recompute follows at the end. A file with RearAxle_Type set
// brings up the message, but activation goes on.
void TGeoIndepForcesForm::FormActivate() {
  const std::string name = File ? File->Geometry().Suspension_File_Name : std::string();
  setWindowTitle(Q("Independent Force analysis of " + name));
  ready_ = false;
  RightSide = true, Longitudinal = false, GeoEstimate = false;
  Proportion = 0.0, ScalePercent = 100;
  Share = {};
  SideRadioGroup->SetItemIndex(0);
  ForcesRadioGroup->SetItemIndex(0);
  TierodRadioGroup->ClearSelection();
  ProporEdit->ShowValue(0.0, "   0.000");
  MultipleEdit->ShowValue(100, " 100");
  GeoCheckBox->setChecked(false);
  // The button is usable when the aim dialog is registered; otherwise it stays disabled and its
  // tool tip says why.
  const bool aim = AnalysisDialogInstalled(kAimDialog);
  AimButton->setEnabled(aim);
  AimButton->setToolTip(aim ? QString() : "Waits for the Tie-Rod Aim dialog");
  if (File && File->Geometry().RearAxle_Type)
    platform::ShowMessage("Can only do Force calculations for independent suspensions.");
  FormResize();
  ready_ = true;
  Recompute();
}

// Geometry comes before the forces, because ComputeForces uses the Points that DefineGeometry
// reads. Labels and views follow once both are up to date. Without a file it returns at once,
// which also protects the two steps, since they use File without a check.
void TGeoIndepForcesForm::Recompute() {
  if (!File) return;
  platform::InOneBox([this] {
    DefineGeometry();
    ComputeForces();
  });
  ShowLabels();
  DrawViews();
}

void TGeoIndepForcesForm::DefineGeometry() {
  // Points are read anew each time, so a change of side takes effect here. Geometry is derived
  // from them and has to come second.
  Points = ReadIndepPoints(File->Geometry(), RightSide);
  Geometry = DefineIndepGeometry(Points, Proportion);
}

void TGeoIndepForcesForm::ComputeForces() {
  Forces = ComputeIndepForces(*File, Points, RightSide, Longitudinal);
}

void TGeoIndepForcesForm::ShowLabels() {
  for (const auto& [name, text] : IndepLabelTexts(Geometry, Forces, Proportion)) Labels.at(name)->setText(Q(text));
  // The results of the case in force are made large and bold and those of the other case small, so
  // both pairs must be set at each refresh.
  for (const char* name : {"ProporLongFapLabel", "LongForceLabel"}) EmphasiseLabel(Labels.at(name), Longitudinal);
  for (const char* name : {"ProporLatFapLabel", "LatForceLabel"}) EmphasiseLabel(Labels.at(name), !Longitudinal);
  ListBox1->clear();
  for (const std::string& line : Forces.Listing) ListBox1->addItem(Q(line));
}

void TGeoIndepForcesForm::DrawViews() {
  for (TPaintBox* box : {PlanPaintBox, RearPaintBox, SidePaintBox}) box->update();
}

// Draws from the state of the last Recompute and does not compute forces; the tires are read from
// the file at each paint. The sizes of the three boxes enter the drawing, so FormResize must have
// placed them.
void TGeoIndepForcesForm::PaintView(int view, platform::Canvas& canvas) {
  if (!File) return;
  const tIndepTires tires = ReadIndepTires(File->Geometry());
  const tIndepDrawing drawing{Points, Geometry, Share, tires, RightSide, GeoEstimate, ScalePercent};
  PaintOneOfThreeViews(view, canvas, *PlanPaintBox, *RearPaintBox, *SidePaintBox,
                       [&](platform::Canvas& plan, platform::Canvas& rear, platform::Canvas& side) {
                         DrawIndepViews(drawing, plan, rear, side);
                       });
}

void TGeoIndepForcesForm::FormResize() {
  const int left = width() - 88;
  DoneButton->setGeometry(left, 8, 75, 25);
  SideRadioGroup->setGeometry(left, 40, 75, 60);
  PrintButton->setGeometry(left, 108, 75, 25);
  MultipleEdit->setGeometry(left, 140, 40, 21);
  GeoCheckBox->setGeometry(left, 166, 75, 20);
  // At 900 by 700, w = (900 - 47) / 2 = 426 and h = (700 - 318) / 2 = 191 in whole numbers. The
  // right column then ends at 876 and the lower row at 646. The floor of 10 keeps the boxes from
  // getting a zero or negative size.
  const int w = std::max((width() - 47) / 2, 10), h = std::max((height() - 318) / 2, 10);
  PlaceFourBoxes(PlanPaintBox, ListBox1, RearPaintBox, SidePaintBox, w, h);
}

#include "moc_indep_forces_form.cpp"
