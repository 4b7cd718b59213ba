// The parts and sketch panels of the older geometry control dialog: which parts and
// theory lines are drawn and in which colour, and the sketch style of ten parts. The
// spring, shock, upright and anti-roll bar share their options between the two panels.

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "mainwindow/controls/control_dialog_tabs.h"
#include "mainwindow/controls/forms/geometry_control_form.h"
#include "mainwindow/controls/geometry_dialog_options.h"

namespace {

using R = TGeoDisplayOptionsRecord;
using tSet = tGeometryDialogOptions;

// Turns a field of the display record into a plain function, so that the parts table can hold it
// beside the accessors below. A member pointer of R would not do for every row, since some fields
// lie outside Display.
template <int R::* member>
int& Shown(tSet& s) {
  return s.Display.*member;
}
// These four fields belong to the dialog options themselves, not to their Display record, and so
// need accessors of their own.
int& KingpinOption(tSet& s) { return s.KingpinOption; }
int& KingpinColor(tSet& s) { return s.KingpinColor; }
int& UpperAarmColor(tSet& s) { return s.UpperAarmColor; }
int& LowerAarmColor(tSet& s) { return s.LowerAarmColor; }

constexpr int kPartColumns = 2;
// Positions in the list that BuildSketchPanel fills with "3-D sketch", "2-D sketch" and "No
// sketch"; the order there and the numbers here must change together.
constexpr int kNoSketchItem = 2, kTwoDitem = 1, kThreeDitem = 0;

// Reads the option from the first character of a list text: "3-D sketch" gives 3, "2-D sketch" 2
// and "No sketch" 0. It does not return 1, the lines-only style, and -1 tells the caller to store
// nothing.
int SketchOptionOf(QChar first) {
  if (first == '3') return 3;
  if (first == '2') return 2;
  if (first == 'N') return 0;
  return -1;
}

TPaintBox* NewPaintBox(QWidget* parent, const char* name, const QString& hint) {
  auto* box = new TPaintBox(parent);
  box->setObjectName(name);
  box->setToolTip(hint);
  box->setFixedSize(64, 18);
  return box;
}

}  // namespace

QWidget* TGeometryControlForm::BuildPartsPanel() {
  // The table is complete before the loop below takes references to its rows; the check and paint
  // pointers start as null and are set there. Steering and Steering Rack name the same option and
  // colour, so they are two rows on one setting. The A-arm rows take their option from Display but
  // their colour from outside it.
  partRows_ = {
      {"SpringPartCheckBox", "Spring", "SpringPartPaintBox", "Spring", &Shown<&R::SketchOption_Spring>,
       &Shown<&R::SketchColor_Spring>, false},
      {"ShockPartCheckBox", "Shock", "ShockPartPaintBox", "Shock", &Shown<&R::SketchOption_Shock>,
       &Shown<&R::SketchColor_Shock>, false},
      {"DataPotenPartCheckBox", "Data Poten.", "DataPotenPartPaintBox", "Data Poten.",
       &Shown<&R::SketchOption_DataPot>, &Shown<&R::SketchColor_DataPot>, false},
      {"ARBarPartCheckBox", "Anti-Roll Bar", "ARBarPartPaintBox", "A-R bar", &Shown<&R::SketchOption_Bar>,
       &Shown<&R::SketchColor_Bar>, false},
      {"UprightPartCheckBox", "Upright", "UprightPartPaintBox", "Upright", &Shown<&R::SketchOption_Upright>,
       &Shown<&R::SketchColor_Upright>, false},
      {"KingpinPartCheckBox", "Kingpin Axis", "KingpinPartPaintBox", "Kingpin", &KingpinOption, &KingpinColor,
       false},
      {"SteerPartCheckBox", "Steering", "SteeringPartPaintBox", "Steering", &Shown<&R::SketchOption_Steering>,
       &Shown<&R::SketchColor_Steering>, true},
      {"SteerRackPartCheckBox", "Steering Rack", "SteRackPartPaintBox", "Steer Rack",
       &Shown<&R::SketchOption_Steering>, &Shown<&R::SketchColor_Steering>, true},
      {"HalfshaftPartCheckBox", "Halfshaft", "HalfshaftPartPaintBox", "Halfshaft", &Shown<&R::SketchOption_Plunge>,
       &Shown<&R::SketchColor_Plunge>, true},
      {"UpperAarmPartCheckBox", "Upper A-arm", "UpperAarmPartPaintBox", "Upper A", &Shown<&R::SketchOption_UppAarm>,
       &UpperAarmColor, false},
      {"LowerAarmPartCheckBox", "Lower A-arm", "LowerAarmPartPaintBox", "Lower A", &Shown<&R::SketchOption_LowAarm>,
       &LowerAarmColor, false},
      {"InsCenPartCheckBox", "Ins. Cen", "InsCenPartPaintBox", "Ins.Cen.", &Shown<&R::SketchOption_IC>,
       &Shown<&R::SketchColor_IC>, false},
      {"RollCenPartCheckBox", "Roll Cen", "RollCenPartPaintBox", "Roll.Cen.", &Shown<&R::SketchOption_RC>,
       &Shown<&R::SketchColor_RC>, false},
      {"SVSApartCheckBox", "SVSA", "SVSApartPaintBox", "SVSA", &Shown<&R::SketchOption_SVSA>,
       &Shown<&R::SketchColor_SVSA>, false},
      {"AckermanPartCheckBox", "Ackerman", "AckermanPartPaintBox", "Ackerman", &Shown<&R::SketchOption_Ack>,
       &Shown<&R::SketchColor_Ack>, false},
      {"PivotPartCheckBox", "Pivot", "PivotPartPaintBox", "Pivot", &Shown<&R::SketchOption_Pivot>,
       &Shown<&R::SketchColor_Pivot>, false},
      {"RodPartCheckBox", "Rod", "RodPartPaintBox", "Rod", &Shown<&R::SketchOption_Rod>, &Shown<&R::SketchColor_Rod>,
       false},
      {"DraglinkPartCheckBox", "Drag-link", "DraglinkPartPaintBox", "Drag-link", &Shown<&R::SketchOption_DragLink>,
       &Shown<&R::SketchColor_DragLink>, true},
      {"RearaxlePartCheckBox", "Rear-axle", "RearaxlePartPaintBox", "Rear-axle", &Shown<&R::SketchOption_Rearaxle>,
       &Shown<&R::SketchColor_Rearaxle>, true},
      {"TruckarmPartCheckBox", "Truckarm", "TruckarmPartPaintBox", "Truckarm", &Shown<&R::SketchOption_TruckArm>,
       &Shown<&R::SketchColor_TruckArm>, true},
      {"PanhardPartCheckBox", "Panhard", "PanhardPartPaintBox", "Panhard", &Shown<&R::SketchOption_Panhard>,
       &Shown<&R::SketchColor_Panhard>, true},
  };
  auto* panel = new QGroupBox("Parts", this);
  panel->setObjectName("PartsPanel");
  auto* grid = new QGridLayout(panel);
  grid->setVerticalSpacing(2);
  std::vector<std::pair<QCheckBox*, TPaintBox*>> cells;
  // The row must be a reference: the widgets are stored in it, and the lambdas keep its address
  // for as long as the dialog lives. partRows_ may therefore not grow, shrink or be assigned again
  // after this loop.
  for (tPartRow& row : partRows_) {
    row.check = new QCheckBox(row.caption, panel);
    row.check->setObjectName(row.box);
    row.check->setToolTip(QString("Show or hide the ") + row.caption);
    row.paint = NewPaintBox(panel, row.paintBox, QString("Color of the ") + row.caption);
    row.paint->OnPaint = [&row](platform::Canvas& canvas) {
      tSet& s = GeometryDialogState.Working;
      // The box takes its on state from the option, 1 or more, and both colours from the working
      // copy at paint time, so update() alone shows a change.
      PaintColorBox(canvas, row.option(s) >= 1, row.boxText, row.color(s), s.Display.Back);
    };
    connect(row.check, &QCheckBox::clicked, this, [this, &row] { PartCheckBoxClick(row); });
    connect(row.paint, &TPaintBox::Click, this, [this, &row] { PartPaintBoxClick(row); });
    cells.emplace_back(row.check, row.paint);
  }
  // The base car is built apart from the table because its state is the On flag and colour of
  // pBaseCar, not an int option that a tPartRow accessor could return.
  baseCarCheck_ = new QCheckBox("&Base car", panel);
  baseCarCheck_->setObjectName("BaseCarPartCheckBox");
  baseCarCheck_->setToolTip("Show or hide the car as it stands before it moves");
  baseCarPaint_ = NewPaintBox(panel, "BaseCarPartPaintBox", "Color of the base car");
  baseCarPaint_->OnPaint = [this](platform::Canvas& canvas) {
    PaintColorBox(canvas, Working().pBaseCar.On, "Base Car", Working().pBaseCar.Color, Working().Back);
  };
  connect(baseCarCheck_, &QCheckBox::clicked, this, &TGeometryControlForm::BaseCarCheckBoxClick);
  connect(baseCarPaint_, &TPaintBox::Click, this, [this] {
    if (ProcessColorSelection(Working().pBaseCar.Color)) baseCarPaint_->update();
  });
  // The base car stands between the theory lines and the pivot, as it always has.
  cells.insert(cells.begin() + 15, {baseCarCheck_, baseCarPaint_});
  // The 21 table rows and the base car make 22 cells, so (22 + 1) / 2 gives 11 rows in each of the
  // two columns.
  const int rows = (static_cast<int>(cells.size()) + kPartColumns - 1) / kPartColumns;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    // Cells run down the first column and then the second. Each takes two grid columns, one for
    // the check box and one for the colour box: the base car, cell 15, stands in row 4 with its
    // check box in column 2 and its colour in column 3.
    const int row = static_cast<int>(k) % rows, column = 2 * (static_cast<int>(k) / rows);
    grid->addWidget(cells[k].first, row, column);
    grid->addWidget(cells[k].second, row, column + 1);
  }
  colorByFile_ = new QCheckBox("Color by &File", panel);
  colorByFile_->setObjectName("ColorByFileCheckBox");
  colorByFile_->setToolTip("Each file in its own colour");
  showPointID_ = new QCheckBox("&ID points", panel);
  showPointID_->setObjectName("ShowPointIDCheckBox");
  showPointID_->setToolTip("Show the point identifiers");
  // Row 11 is the first one below the cells. Each of these boxes spans a check box column and the
  // colour column beside it.
  grid->addWidget(colorByFile_, rows, 0, 1, 2);
  grid->addWidget(showPointID_, rows, 2, 1, 2);
  connect(colorByFile_, &QCheckBox::clicked, this, [this](bool checked) {
    if (controlsReady_) Working().pByFile = checked;
  });
  connect(showPointID_, &QCheckBox::clicked, this, [this](bool checked) {
    if (controlsReady_) Working().pShowID = checked;
  });
  return panel;
}

// Called from RefreshDialog, which has the handlers switched off. The colour boxes hold no state
// of their own, so they are just asked to paint again.
void TGeometryControlForm::ShowPartsPanel() {
  tSet& s = GeometryDialogState.Working;
  for (tPartRow& row : partRows_) {
    const int option = row.option(s);
    // Two ways to read an option above 1: at 2, Spring is ticked, while Halfshaft, whose row asks
    // for exactly 1, is not.
    row.check->setChecked(row.exactlyOne ? option == 1 : option >= 1);
    row.paint->update();
  }
  baseCarCheck_->setChecked(s.Display.pBaseCar.On);
  baseCarPaint_->update();
  colorByFile_->setChecked(s.Display.pByFile);
  showPointID_->setChecked(s.Display.pShowID);
}

void TGeometryControlForm::PartCheckBoxClick(tPartRow& row) {
  if (!controlsReady_) return;
  // Options can hold more than on and off (the sketch lists use 0, 2 and 3), so what a tick or its
  // removal does to the number is left to ApplyPartCheck instead of being written here as 1 or 0.
  ApplyPartCheck(row.option(GeometryDialogState.Working), row.check->isChecked());
  row.paint->update();
}

void TGeometryControlForm::PartPaintBoxClick(tPartRow& row) {
  // The accessor returns a reference to the colour field, so a pick is already stored when the
  // call returns true; what remains is to repaint.
  if (ProcessColorSelection(row.color(GeometryDialogState.Working))) row.paint->update();
}

void TGeometryControlForm::BaseCarCheckBoxClick() {
  if (!controlsReady_) return;
  Working().pBaseCar.On = baseCarCheck_->isChecked();
  // The colour box is drawn from the On flag as well, hence the repaint after a change that leaves
  // the colour as it was.
  baseCarPaint_->update();
}

QWidget* TGeometryControlForm::BuildSketchPanel() {
  // All the fields used here lie in the display record, so plain member pointers are enough and no
  // accessors are needed as in the parts table. The rim keeps its style in RimSketch, the one
  // option here without the SketchOption_ prefix.
  sketchRows_ = {
      {"Roof", "RoofComboBox", "RoofSketchPaintBox", &R::SketchOption_Roof, &R::SketchColor_Roof},
      {"Helmet", "HelmetComboBox", "HelmetSketchPaintBox", &R::SketchOption_Helmet, &R::SketchColor_Helmet},
      {"Tire", "TireComboBox", "TireSketchPaintBox", &R::SketchOption_Tire, &R::SketchColor_Tire},
      {"Rim", "RimComboBox", "RimSketchPaintBox", &R::RimSketch, &R::SketchColor_Rim},
      {"Upright", "UprightComboBox", "UprightSketchPaintBox", &R::SketchOption_Upright, &R::SketchColor_Upright},
      {"Spring", "SpringComboBox", "SpringSketchPaintBox", &R::SketchOption_Spring, &R::SketchColor_Spring},
      {"Shock", "ShockComboBox", "ShockSketchPaintBox", &R::SketchOption_Shock, &R::SketchColor_Shock},
      {"Anti-Roll Bar", "AntiRollBarComboBox", "AntiRollBarSketchPaintBox", &R::SketchOption_Bar,
       &R::SketchColor_Bar},
      {"Chassis", "ChassisComboBox", "ChassisSketchPaintBox", &R::SketchOption_Chassis, &R::SketchColor_Chassis},
      {"Ground", "GroundComboBox", "GroundSketchPaintBox", &R::SketchOption_Ground, &R::SketchColor_Ground},
  };
  auto* panel = new QGroupBox(this);
  panel->setObjectName("SketchPanel");
  auto* grid = new QGridLayout(panel);
  grid->setVerticalSpacing(2);
  SketchFeaturesCheckBox = new QCheckBox("&Sketch Features", panel);
  SketchFeaturesCheckBox->setObjectName("SketchFeaturesCheckBox");
  SketchFeaturesCheckBox->setToolTip("Sketch the car and its parts");
  CarTypeComboBox = new QComboBox(panel);
  CarTypeComboBox->setObjectName("CarTypeComboBox");
  // Both the order and the first character of these entries carry meaning: RefreshDialog selects
  // by position, with "No" at index 3, and CarTypeChange reads the leading digit or the N.
  CarTypeComboBox->addItems({"1 Formula car", "2 Sedan - Left-hand drive", "3 Sedan - Right-hand drive", "No"});
  grid->addWidget(SketchFeaturesCheckBox, 0, 0, 1, 3);
  grid->addWidget(CarTypeComboBox, 1, 0, 1, 3);
  connect(SketchFeaturesCheckBox, &QCheckBox::clicked, this, &TGeometryControlForm::SketchFeaturesClick);
  connect(CarTypeComboBox, &QComboBox::textActivated, this, &TGeometryControlForm::CarTypeChange);
  // Rows 0 and 1 hold the check box and the body list, so the ten parts take rows 2 to 11.
  int line = 2;
  // As in the parts panel, the lambdas keep the address of the row, so sketchRows_ must keep its
  // elements in place once this loop has run.
  for (tSketchRow& row : sketchRows_) {
    row.caption = new QLabel(row.label, panel);
    row.combo = new QComboBox(panel);
    row.combo->setObjectName(row.comboBox);
    row.combo->addItems({"3-D sketch", "2-D sketch", "No sketch"});
    row.combo->setCurrentIndex(-1);  // lines only: none of the three
    row.paint = NewPaintBox(panel, row.paintBox, QString("Color of the ") + row.label);
    row.paint->OnPaint = [this, &row](platform::Canvas& canvas) {
      const R& o = Working();
      // The box shows as on whenever sketching as a whole is on, whatever style the part itself
      // has.
      PaintColorBox(canvas, o.Sketch >= 1, row.label, o.*row.color, o.Back);
    };
    // textActivated is raised by a choice of the user and not by setCurrentIndex, so ShowSketchRow
    // can set the list without coming back here.
    connect(row.combo, &QComboBox::textActivated, this,
            [this, &row](const QString& text) { SketchComboChange(row, text); });
    connect(row.paint, &TPaintBox::Click, this, [this, &row] { SketchPaintBoxClick(row); });
    grid->addWidget(row.caption, line, 0);
    grid->addWidget(row.combo, line, 1);
    grid->addWidget(row.paint, line, 2);
    ++line;
  }
  // Row 12, below the last part, takes up the spare height, so the rows above stay together at the
  // top.
  grid->setRowStretch(line, 1);
  return panel;
}

// Serves the full refresh as well as a change to a single row, so it keeps the handler state it
// finds: off during RefreshDialog, on after a click.
void TGeometryControlForm::ShowSketchRow(tSketchRow& row) {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const R& o = Working();
  const int option = o.*row.option;
  // Lines only (1) is not offered here: the list keeps what it shows.
  if (option == 0) row.combo->setCurrentIndex(kNoSketchItem);
  // Option numbers and list positions run in opposite directions: option 2 is entry 1, and option
  // 3 is entry 0.
  if (option == 2) row.combo->setCurrentIndex(kTwoDitem);
  if (option == 3) row.combo->setCurrentIndex(kThreeDitem);
  const bool sketching = o.Sketch >= 1;
  // With sketching off the style cannot be changed, but it stays in the working copy and in the
  // list, and is there again when sketching is switched on. The colour box is not disabled.
  row.caption->setEnabled(sketching);
  row.combo->setEnabled(sketching);
  row.paint->update();
  SetControlsReady(ready);
}

void TGeometryControlForm::SketchFeaturesClick() {
  if (!controlsReady_) return;
  // Sketch counts as on from 1 upwards, and a click stores plain 1 or 0, so a higher number does
  // not survive switching off and on.
  Working().Sketch = SketchFeaturesCheckBox->isChecked() ? 1 : 0;
  // The whole dialog is refilled because the body list and the caption and list of every sketch
  // row are enabled or disabled by this one option.
  RefreshDialog();
}

void TGeometryControlForm::CarTypeChange(const QString& text) {
  if (!controlsReady_ || text.isEmpty()) return;
  // The first character decides: "3 Sedan - Right-hand drive" stores 3 and "No" stores 0. A text
  // that starts otherwise leaves through the return, with the body unchanged and nothing redrawn.
  const QChar first = text.front();
  if (first == 'N')
    Working().Vehicle = 0;
  else if (first >= '1' && first <= '3')
    Working().Vehicle = first.digitValue();
  else
    return;
  RefreshDialog();
}

void TGeometryControlForm::SketchComboChange(tSketchRow& row, const QString& text) {
  if (!controlsReady_ || text.isEmpty()) return;
  const int option = SketchOptionOf(text.front());
  // A text that names no style gives -1 and leaves the option as it was. ShowSketchRow runs in
  // either case, after the store, so the list is set from what the working copy now holds.
  if (option >= 0) Working().*row.option = option;
  ShowSketchRow(row);
}

void TGeometryControlForm::SketchPaintBoxClick(tSketchRow& row) {
  // The colour is stored by the selection itself, and showing the row again repaints its box.
  // Without a pick, neither happens.
  if (ProcessColorSelection(Working().*row.color)) ShowSketchRow(row);
}
