/*
 * Runs a tChainDrive from a dialog: a typed or scrolled number goes into a field of Chain, the
 * chain is computed or moved again, and the paint box draws the result. Record must be filled
 * before activation, since FormActivate and LoadSide take tyre, side and units from it. LoadSide
 * ends in ComputeChain, so whatever the chain depends on has to be set by then. While activated_
 * is false the input handlers return at once, which lets the form fill its own fields without
 * setting off computations.
 */
#include "analyses/rollcentre/forms/chain_drive_form.h"

#include <numbers>
#include <QSignalBlocker>

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {
constexpr int kFormWidth = 640, kFormHeight = 480;
QString Text(double value) { return QString::fromStdString(R10(value)); }
// A value the solver may not have found: N/A then.
QString Found(double value) { return QString::fromStdString(ResultText10(value)); }
}  // namespace

TChainDriveForm::TChainDriveForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("ChainDriveForm");
  setWindowTitle("Chain Drive analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  DataPanel = NewPanel(this, "DataPanel", {8, 8, 530, 240});
  const auto label = [this](const char* name, const QString& caption, const QRect& bounds) {
    return NewLabel(DataPanel, name, caption, bounds, tLabelFont::Fixed);
  };
  SideLabel = label("SideLabel", "", {0, 0, 140, 18});
  label("XaxisLabel", "X-axis Fore-aft", {150, 0, 110, 18});
  label("ZaxisLabel", "Z-axis Vertical", {264, 0, 110, 18});
  label("CircumferenceLabel", "Circumference", {378, 0, 110, 18});
  const char* rows[] = {"SVSA or Rotation",  "Tire radius",       "Drive",
                        "Drive Gear radius", "Wheel gear radius", "Ride height"};
  // Rows are 30 pixels apart, with edits 2 pixels above their captions: row 3 has its caption at
  // 114 and its edit at 112. The result labels below use fixed tops of 54, 114 and 144 and must
  // move along if the spacing changes.
  for (int k = 0; k < 6; ++k) label(("Row" + std::to_string(k) + "Label").c_str(), rows[k], {0, 24 + k * 30, 146, 18});
  const auto edit = [this](const char* name, int column, int row) {
    return NewEdit(DataPanel, name, {150 + column * 114, 22 + row * 30, 108, 22});
  };
  SVSAxEdit = edit("SVSAxEdit", 0, 0), SVSAzEdit = edit("SVSAzEdit", 1, 0);
  TireRadiusEdit = edit("TireRadiusEdit", 0, 1);
  TireCircumLabel = label("TireCircumLabel", "", {378, 54, 110, 18});
  ChainDriveXEdit = edit("ChainDriveXEdit", 0, 2), ChainDriveZEdit = edit("ChainDriveZEdit", 1, 2);
  ChainDriveRadiusEdit = edit("ChainDriveRadiusEdit", 0, 3);
  DriveCircumLabel = label("DriveCircumLabel", "", {378, 114, 110, 18});
  WheelGearRadiusEdit = edit("WheelGearRadiusEdit", 0, 4);
  GearRotateLabel = label("GearRotateLabel", "", {264, 144, 110, 18});
  ChainCircumLabel = label("ChainCircumLabel", "", {378, 144, 110, 18});
  RideEdit = edit("RideEdit", 0, 5);
  // One step stands for 0.04 of ride, so the bar covers -4 to 4.
  RideScrollBar = NewScrollBar(DataPanel, "RideScrollBar", -100, 100, {264, 174, 224, 20});
  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 80, 240});
  DoneButton = PlaceButton(ButtonPanel, NewBoldButton("DoneButton", "&Done"), {0, 0, 80, 30});
  HelpButton = PlaceButton(ButtonPanel, NewButton("HelpButton", "&Help"), {0, 36, 80, 30});
  SideRadioGroup = NewGroup(ButtonPanel, "SideRadioGroup", "Side", {"Right", "Left"}, {0, 72, 80, 68});
  NewLabel(ButtonPanel, "MultipleLabel", "Multiple", {0, 146, 80, 16});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 162, 80, 22});
  SetEscapeButton(DoneButton);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // A paint can arrive before there is a chain to draw.
    if (!Chain.Computed) return;
    tPaintMessages quiet;
    Chain.DrawChainDrive(canvas, canvas.Width(), canvas.Height());
  };
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help NYI"); });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!activated_) return;
    Chain.RightSide = SideRadioGroup->ItemIndex() == 0;
    LoadSide();
  });
  // Edits that set a value and compute the chain again; radii must stay above nothing.
  const auto setter = [this](TNumberEdit* e, double* value, bool positive) {
    // The handler keeps a pointer into Chain, which is a member of this form, so the field lives
    // as long as the connection.
    connect(e, &TNumberEdit::ValueEdited, this, [this, e, value, positive](double typed) {
      if (!activated_) return;
      // A refused radius turns the field red and leaves the stored one alone, so the picture stays
      // with the last accepted value.
      if (positive && typed <= 0.0) return e->SetBackground(Qt::red);
      *value = typed;
      ComputeChain();
    });
  };
  // A swing-arm point typed in stands for one the solver did not find: both its
  // coordinates must be given before the chain swings about it.
  for (TNumberEdit* e : {SVSAxEdit, SVSAzEdit})
    connect(e, &TNumberEdit::ValueEdited, this, [this, e](double typed) {
      if (!activated_) return;
      (e == SVSAxEdit ? Chain.SvsaX : Chain.SvsaZ) = typed;
      // Clearing either coordinate to the no-value mark also takes the found state away again.
      Chain.SvsaFound = !IsNoValue(Chain.SvsaX) && !IsNoValue(Chain.SvsaZ);
      ComputeChain();
    });
  setter(TireRadiusEdit, &Chain.R, false);
  setter(ChainDriveXEdit, &Chain.Sprockets.D.X, false);
  setter(ChainDriveZEdit, &Chain.Sprockets.D.Z, false);
  // The last argument is true for the two sprocket radii; sprocket coordinates may have either
  // sign.
  setter(ChainDriveRadiusEdit, &Chain.Sprockets.Rd, true);
  setter(WheelGearRadiusEdit, &Chain.Sprockets.Rw, true);
  connect(RideEdit, &TNumberEdit::ValueEdited, this, [this](double typed) {
    if (!activated_) return;
    Chain.Ride = typed;
    {
      // Without the blocker the bar's handler would replace the typed ride by a whole step: 1.23
      // gives 30.75 steps, and step 31 would write back 1.24. A ride beyond 4 leaves the bar at
      // its end while Chain.Ride keeps the typed number.
      const QSignalBlocker quiet(RideScrollBar);
      RideScrollBar->setValue(RoundPixel(typed * 100.0 * 0.25));
    }
    Chain.MoveRide();
    PaintBox1->update();
  });
  connect(RideScrollBar, &QScrollBar::valueChanged, this, [this](int position) {
    if (!activated_) return;
    // Position 25 gives a ride of 1.0, the inverse of the factor 25 used when the bar is set.
    Chain.Ride = position * 0.01 * 4.0;
    RideEdit->ShowValue(Chain.Ride, Text(Chain.Ride));
    Chain.MoveRide();
    PaintBox1->update();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!activated_) return;
    if (value <= 0.0) return MultipleEdit->SetBackground(Qt::red);
    Chain.Scale = value;
    PaintBox1->update();
  });
  LayoutControls();
}

// Starts afresh at each activation: right side, scale 100 and sprockets derived from the tyre, so
// values typed during an earlier showing are dropped.
void TChainDriveForm::FormActivate() {
  activated_ = false;
  setWindowTitle(QString::fromStdString("Chain Drive analysis of " + Record.Suspension_File_Name));
  Chain.RightSide = true;
  {
    const QSignalBlocker quiet(SideRadioGroup);
    SideRadioGroup->SetItemIndex(0);
  }
  Chain.Scale = 100.0;
  MultipleEdit->ShowValue(100.0, " 100");
  Chain.Drawing.Init(Record.Metric_Units);
  // Half the loaded diameter is the tyre radius, 13 for a diameter of 26. This must precede
  // LoadSide, which computes with these sprockets.
  Chain.Sprockets = tSprockets::ForTyre(Record.Tire_Diameter_Loaded * 0.5);
  ChainDriveXEdit->ShowValue(Chain.Sprockets.D.X, Text(Chain.Sprockets.D.X));
  ChainDriveZEdit->ShowValue(Chain.Sprockets.D.Z, Text(Chain.Sprockets.D.Z));
  ChainDriveRadiusEdit->ShowValue(Chain.Sprockets.Rd, Text(Chain.Sprockets.Rd));
  WheelGearRadiusEdit->ShowValue(Chain.Sprockets.Rw, Text(Chain.Sprockets.Rw));
  PaintBox1->CanvasFont = Font;
  LoadSide();
  LayoutControls();
  // Comes last, so that the handlers respond only once the fields hold this record's values.
  activated_ = true;
}

// Chain.RightSide must be set beforehand, because only the record is passed on. Used at activation
// and again when the side is changed.
void TChainDriveForm::LoadSide() {
  Chain.LoadSide(Record);
  SideLabel->setText(Chain.RightSide ? "Right side" : "Left side");
  SVSAxEdit->ShowValue(Chain.SvsaX, Found(Chain.SvsaX));
  SVSAzEdit->ShowValue(Chain.SvsaZ, Found(Chain.SvsaZ));
  // At most one message appears: a side that did not close is reported in preference to a missing
  // swing-arm point. The fields are filled and the chain computed in either case.
  if (!Chain.Closed) platform::ShowMessage(tSolvedPosition(Record).NotClosedLine(Chain.RightSide));
  else if (!Chain.SvsaFound)
    platform::ShowMessage("The side-view swing-arm point of this side was not found (its arm lines are parallel in "
                          "the side view): type one to swing the hub about.");
  TireRadiusEdit->ShowValue(Chain.R, Text(Chain.R));
  ShowRide();
  ComputeChain();
}

// Shows the model's ride in both controls; a ride of 2.0 puts the bar at 50. The bar's signal is
// blocked because its handler would move the chain again with a rounded ride.
void TChainDriveForm::ShowRide() {
  RideEdit->ShowValue(Chain.Ride, Text(Chain.Ride));
  const QSignalBlocker quiet(RideScrollBar);
  RideScrollBar->setValue(RoundPixel(Chain.Ride * 100.0 * 0.25));
}

// Brings labels and picture up to date with Chain after a change. The circumferences are derived
// here from the radii: a radius of 3 shows about 18.85.
void TChainDriveForm::ComputeChain() {
  Chain.ComputeChain();
  GearRotateLabel->setText(QString::fromStdString(ResultText10(Chain.GearRotate) + " degrees"));
  const double pi2 = 2.0 * std::numbers::pi;
  TireCircumLabel->setText(Text(pi2 * Chain.R));
  DriveCircumLabel->setText(Text(pi2 * Chain.Sprockets.Rd));
  ChainCircumLabel->setText(Text(pi2 * Chain.Sprockets.Rw));
  PaintBox1->update();
}

// Runs at construction, activation and resizing, so panel and paint box must exist before the
// first call.
void TChainDriveForm::LayoutControls() {
  ButtonPanel->move(width() - 88, 8);
  // Clamped at 0 because a window smaller than the margins would give a negative size. At 640 by
  // 480 the picture is 611 by 169.
  PaintBox1->setGeometry(8, 256, std::max(0, width() - 29), std::max(0, height() - 311));
}

#include "moc_chain_drive_form.cpp"
