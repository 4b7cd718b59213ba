/*
 * Lets the user move the tie rod's end points S and T, the ride, the steer and the rack, and
 * redraws the resulting bump steer after each change. Bump holds the geometry and the sweep
 * results, Views holds how they are drawn, and the controls are copies of the two. A handler
 * writes its value into one of them, has Bump solve a position or run a sweep where needed, then
 * asks the paint boxes to redraw. Controls set from code are kept from raising their own handlers.
 * WriteBack puts the points into Record, and only once ChangeData is set.
 */
#include "analyses/steering/forms/bump_steer_form.h"

#include <cmath>
#include <QSignalBlocker>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/forms/graph_data_form.h"
#include "core/text_routines.h"
#include "platform/messages.h"
#include "platform/qt/control_fitting.h"
#include "platform/qt/modal.h"
#include "platform/qt/readable_colours.h"

namespace {

// Pixels: the pitch of the rows, the width of a number box and the pitch of the X, Y, Z columns,
// which leaves 6 between neighbouring boxes.
constexpr int kRow = 26, kEdit = 64, kField = 70;
const QColor kRed(255, 0, 0), kWhite(255, 255, 255), kYellow(255, 255, 0);
// What the slider moves: 1 to 3 belong to point S, 11 to 13 to point T. sliderMode_ is 0 while
// nothing is chosen, so no mode may take that value.
enum tSliderMode { kSHeight = 1, kSLateral = 2, kSLength = 3, kTHeight = 11, kTLateral = 12, kTLength = 13 };
// Indexed by the item chosen in VariableRadioGroup, so the order must stay that of its captions:
// item 4, "Inner Lateral / point T", gives kTLateral.
constexpr int kSliderModes[] = {kSHeight, kSLateral, kSLength, kTHeight, kTLateral, kTLength};

QString Fixed(double value, int width) { return QString::fromStdString(FixedPointText(value, width, 3)); }

QScrollBar* NewScrollBar(QWidget* parent, const char* name, int minimum, int maximum, const QRect& bounds) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setRange(minimum, maximum);
  bar->setGeometry(bounds);
  return bar;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption, const QRect& bounds) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(bounds);
  return box;
}

}  // namespace

TGeoIndepBumpSteerForm::TGeoIndepBumpSteerForm(QWidget* parent) : TAnalysisFrameForm("TGeoIndepBumpSteerForm", parent) {
  setObjectName("GeoIndepBumpSteerForm");
  setWindowTitle("Total Bump Steer");
  // Its three views need more room than the frame's minimum leaves them.
  resize(1000, 780);
  // Build comes before Connect, which hands the control pointers to the handlers by value and so
  // needs the controls to exist.
  Build();
  Connect();
  StackColumn();
  ResizeForm();
}

// Places the controls from the top down with y as the running row. Those given 0, 0 here get their
// place later, from the column or from LayOutMore.
void TGeoIndepBumpSteerForm::Build() {
  QWidget* f = this;
  // Labels sit 2 pixels below the top of their row, to line up with the text in the boxes beside
  // them.
  const auto label = [f](const QString& caption, int x, int y) { NewLabel(f, "", caption, {x, y + 2, 64, 17}); };
  const auto edit = [f](const char* name, int x, int y) { return NewEdit(f, name, {x, y, kEdit, 21}); };
  int y = 8;
  label("Ride", 8, y);
  RideEdit = edit("RideEdit", 60, y);
  RideScrollBar = NewScrollBar(f, "RideScrollBar", -100, 100, {130, y + 2, 200, 17});
  y += kRow;
  label("Minimum", 8, y), XaxisMinEdit = edit("XaxisMinEdit", 60, y);
  label("Maximum", 130, y), XaxisMaxEdit = edit("XaxisMaxEdit", 184, y);
  label("By", 254, y), DeltaEdit = edit("DeltaEdit", 276, y);
  y += kRow;
  for (int c = 0; c < 3; ++c) label(QStringList{"X", "Y", "Z"}[c], 60 + c * kField, y);
  y += 20;
  label("Point S", 8, y);
  PointSxEdit = edit("PointSxEdit", 60, y), PointSyEdit = edit("PointSyEdit", 130, y);
  PointSzEdit = edit("PointSzEdit", 200, y);
  y += kRow;
  label("Point T", 8, y);
  PointTxEdit = edit("PointTxEdit", 60, y), PointTyEdit = edit("PointTyEdit", 130, y);
  PointTzEdit = edit("PointTzEdit", 200, y);
  y += kRow;
  label("Length", 8, y), LengthEdit = edit("LengthEdit", 60, y);
  y += kRow;
  // These captions and kSliderModes are read by the same index; a caption added or moved here
  // needs the same change there.
  VariableRadioGroup = NewGroup(f, "VariableRadioGroup", "Variable",
                                {"Outer Height / point S", "Outer Lateral / point S", "Outer Length / point S",
                                 "Inner Height / point T", "Inner Lateral / point T", "Inner Length / point T"},
                                {8, y, 340, 74}, 2);
  y += 78;
  SliderScrollBar = NewScrollBar(f, "SliderScrollBar", -100, 100, {8, y + 2, 200, 17});
  SliderValueLabel = NewLabel(f, "SliderValueLabel", "", {212, y + 2, 80, 17}, tLabelFont::Fixed);
  ResetButton = NewButton("ResetButton", "&Reset", "The slider's 0 at the variable's value now");
  ResetButton->setGeometry(294, y, 54, 23);
  label("Scale", 354, y), ScaleEdit = edit("ScaleEdit", 400, y);
  y += kRow;
  label("Steer", 8, y), SweepEdit = edit("SweepEdit", 60, y);
  SweepScrollBar = NewScrollBar(f, "SweepScrollBar", -100, 100, {130, y + 2, 200, 17});
  y += kRow;
  label("Sweep", 8, y), SweepMinEdit = edit("SweepMinEdit", 60, y), SweepMaxEdit = edit("SweepMaxEdit", 130, y);
  label("Steer +-", 204, y);
  SteerValueOneEdit = edit("SteerValueOneEdit", 256, y), SteerValueTwoEdit = edit("SteerValueTwoEdit", 326, y);
  y += kRow;
  label("Rack Incline", 8, y), InclineEdit = edit("InclineEdit", 80, y);
  InclineScrollBar = NewScrollBar(f, "InclineScrollBar", -1000, 1000, {150, y + 2, 200, 17});
  y += kRow;
  SteeringWheelCheckBox = NewCheckBox(f, "SteeringWheelCheckBox", "Steering Wheel Degrees", {8, y, 180, 20});
  TrueRackCheckBox = NewCheckBox(f, "TrueRackCheckBox", "True Rack", {196, y, 100, 20});
  y += kRow;
  UpdateButton = NewButton("UpdateButton", "&Update");
  GraphDialogButton = NewButton("GraphDialogButton", "Graph Dialog");
  ResultsButton = NewButton("ResultsButton", "Results");
  OriginalButton = NewButton("OriginalButton", "Original");
  // Four buttons of 96 with gaps of 8, so they start at 8, 112, 216 and 320.
  int x = 8;
  for (QPushButton* button : {UpdateButton, GraphDialogButton, ResultsButton, OriginalButton}) {
    button->setGeometry(x, y, 96, 25);
    x += 104;
  }
  HandWheelPaintBox = new TPaintBox(f);
  HandWheelPaintBox->setObjectName("HandWheelPaintBox");
  HandWheelPaintBox->setGeometry(360, 8, 184, 150);
  HandWheelPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    // A paint can come before the first ride sweep; until RideSwept is set the box stays empty.
    if (Bump.RideSwept) DrawHandWheel(Bump, canvas);
  };
  SweepCheckBox = NewCheckBox(f, "SweepCheckBox", "Sweep", {0, 0, 80, 20});
  RackCheckBox = NewCheckBox(f, "RackCheckBox", "Rack", {0, 0, 80, 20});
  // The scale sits in a panel of its own in the column.
  MultiplePanel = NewPanel(f, "MultiplePanel", {0, 0, 80, 44});
  MultipleLabel->setParent(MultiplePanel);
  MultipleEdit->setParent(MultiplePanel);
  BuildViewing();
  BumpSteerPanel = NewPanel(f, "BumpSteerPanel", {0, 416, 300, 200});
  BumpSteerPaintBox = new TPaintBox(BumpSteerPanel);
  BumpSteerPaintBox->setObjectName("BumpSteerPaintBox");
  BumpSteerPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (Bump.RideSwept) DrawBumpToe(Bump, Views, canvas);
  };
  BuildCorrelPanel();
}

// Everything here is a child of VehiclePanel, so the coordinates are relative to it and the
// viewing strip moves along when LayOutMore shifts the panel.
void TGeoIndepBumpSteerForm::BuildViewing() {
  VehiclePanel = NewPanel(this, "VehiclePanel", {8, 416, 300, 200});
  VehiclePaintBox = new TPaintBox(VehiclePanel);
  VehiclePaintBox->setObjectName("VehiclePaintBox");
  VehiclePaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (Bump.RideSwept) DrawVehicle(Bump, Views, canvas);
  };
  VehicleViewingPanel = NewPanel(VehiclePanel, "VehicleViewingPanel", {0, 143, 300, 57});
  QWidget* p = VehicleViewingPanel;
  ViewingElevationEdit = NewEdit(p, "ViewingElevationEdit", {0, 4, 40, 21});
  ViewingElevationScrollBar = NewScrollBar(p, "ViewingElevationScrollBar", -180, 180, {44, 6, 100, 17});
  ViewingRotationEdit = NewEdit(p, "ViewingRotationEdit", {0, 30, 40, 21});
  ViewingRotationScrollBar = NewScrollBar(p, "ViewingRotationScrollBar", -180, 180, {44, 32, 100, 17});
  SteerCheckBox = NewCheckBox(p, "SteerCheckBox", "Plan", {0, 0, 56, 20});
  VehicleViewComboBox = new QComboBox(p);
  VehicleViewComboBox->setObjectName("VehicleViewComboBox");
  // The box also takes typed text, which is why ViewComboChange judges the start of the text and
  // not the index of an item.
  VehicleViewComboBox->setEditable(true);
  VehicleViewComboBox->addItems({"Rear view", "Plan view", "Side view", "Jig view"});
  VehicleViewComboBox->resize(100, 22);
  VehicleScaleLabel = NewLabel(p, "VehicleScaleLabel", "Scale", {0, 0, 38, 17});
  VehicleScaleEdit = NewEdit(p, "VehicleScaleEdit", {0, 0, 36, 21});
  VehicleLocusCheckBox = NewCheckBox(p, "VehicleLocusCheckBox", "Show Locus", {0, 0, 96, 20});
  VehicleTextCheckBox = NewCheckBox(p, "VehicleTextCheckBox", "Show Text", {0, 0, 96, 20});
}

void TGeoIndepBumpSteerForm::BuildCorrelPanel() {
  CorrelPanel = NewPanel(this, "CorrelPanel", {552, 8, 300, 401});
  CorrelPaintBox = new TPaintBox(CorrelPanel);
  CorrelPaintBox->setObjectName("CorrelPaintBox");
  CorrelPaintBox->OnPaint = [this](platform::Canvas& canvas) { DrawCorrelPanel(Bump, Views, canvas); };
  // The two arrays run in parallel: the loop makes a label under names[k] and stores it in the
  // member that labels[k] points at. An entry added to one needs its partner in the other and a
  // higher loop count.
  QLabel** labels[] = {
      &CorrelXavgLabel,    &CorrelXstdLabel,       &CorrelYavgLabel,          &CorrelYstdLabel,
      &CorrelCountLabel,   &CorrelCoefLabel,       &CorrelRegressFactorLabel, &CorrelRegressConstantLabel,
      &ShortRangeVarLabel, &ShortRangeCorrelLabel, &ShortRangeRegFactLabel,   &ShortRangeRegCoefLabel};
  const char* names[] = {
      "CorrelXavgLabel",    "CorrelXstdLabel",       "CorrelYavgLabel",          "CorrelYstdLabel",
      "CorrelCountLabel",   "CorrelCoefLabel",       "CorrelRegressFactorLabel", "CorrelRegressConstantLabel",
      "ShortRangeVarLabel", "ShortRangeCorrelLabel", "ShortRangeRegFactLabel",   "ShortRangeRegCoefLabel"};
  // Rows are 20 apart, with 12 more before the last four labels: the eighth stands at 172 and the
  // ninth at 204, which sets the short-range group apart.
  for (int k = 0; k < 12; ++k)
    *labels[k] = NewLabel(CorrelPanel, names[k], "", {2, 32 + k * 20 + (k >= 8 ? 12 : 0), 92, 17}, tLabelFont::Fixed);
}

// Moves a bar without running its valueChanged handler, which would otherwise write the bar's
// whole step back over the value being shown and solve or sweep again.
void TGeoIndepBumpSteerForm::SetQuietly(QScrollBar* bar, int value) {
  const QSignalBlocker quiet(bar);
  bar->setValue(value);
}

// The full value goes along with a text of three decimals, so rounding for show does not touch the
// number handed over.
void TGeoIndepBumpSteerForm::ShowQuietly(TNumberEdit* edit, double value, int width) {
  edit->ShowValue(value, Fixed(value, width));
}

// Ties each control to the least work its value needs. Ride and steer change only where the
// suspension stands and call SolvePosition; ride limits and points run the ride sweep; the steer
// sweep's limits run ProcessSweep; the rack incline runs both. Viewing options only repaint.
void TGeoIndepBumpSteerForm::Connect() {
  const auto take = [this](TNumberEdit* edit, auto&& work) { ConnectNumberEdit(edit, work); };
  take(RideEdit, [this](double v) {
    Bump.LowerAngle = v;
    Bump.SolvePosition();
    DrawViews();
  });
  connect(RideScrollBar, &QScrollBar::valueChanged, this, [this](int position) {
    if (!Ready()) return;
    // Tenths of a unit per step: position 25 is a ride of 2.5.
    Bump.LowerAngle = position * 0.1;
    ShowQuietly(RideEdit, Bump.LowerAngle, 10);
    Bump.SolvePosition();
    DrawViews();
  });
  take(XaxisMinEdit, [this](double v) {
    Bump.RideMin = v;
    SweepRide();
  });
  take(XaxisMaxEdit, [this](double v) {
    Bump.RideMax = v;
    SweepRide();
  });
  take(DeltaEdit, [](double) { platform::ShowMessage("The Delta value is not currently used"); });
  TNumberEdit* const points[] = {PointSxEdit, PointSyEdit, PointSzEdit, PointTxEdit, PointTyEdit, PointTzEdit};
  // The array lists S before T, each as X, Y, Z, so k < 3 tells the point and k % 3 the
  // coordinate: k = 4 is the Y of T.
  for (int k = 0; k < 6; ++k) take(points[k], [this, k](double v) { PointChanged(k < 3, k % 3, v); });
  // A typed length moves no point: the slider's length modes do.
  take(LengthEdit, [this](double) {
    Bump.ChangeData = true;
    Bump.DeclareJigSuspension();
    SweepRide();
  });
  // The two handlers share the test. This one turns the box red, the next one keeps sliderScale_
  // at its last positive value; written as !(v > 0.0) the test catches a NaN as well as zero and
  // negatives.
  connect(ScaleEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!(v > 0.0)) ScaleEdit->SetBackground(kRed);
  });
  take(ScaleEdit, [this](double v) {
    if (v > 0.0) sliderScale_ = v;
  });
  take(SweepEdit, [this](double v) {
    Bump.SteerAngle = v;
    Bump.SolvePosition();
    HandWheelPaintBox->update();
    VehiclePaintBox->update();
  });
  connect(SweepScrollBar, &QScrollBar::valueChanged, this, [this](int position) {
    if (!Ready()) return;
    // The bar is a percentage of SweepMax on both sides of 0: with SweepMax at 180, position 50
    // steers 90 and position -100 steers -180.
    Bump.SteerAngle = position * Bump.SweepMax * 0.01;
    ShowQuietly(SweepEdit, Bump.SteerAngle, 10);
    Bump.SolvePosition();
    HandWheelPaintBox->update();
    DrawViews();
  });
  // The limits bear on the steer sweep alone, so the ride sweep is left as it is. The correlation
  // texts are read again after ProcessSweep, not before.
  take(SweepMinEdit, [this](double v) {
    Bump.SweepMin = v;
    platform::InOneBox([this] { Bump.ProcessSweep(); });
    ShowCorrelation();
    DrawViews();
  });
  take(SweepMaxEdit, [this](double v) {
    Bump.SweepMax = v;
    platform::InOneBox([this] { Bump.ProcessSweep(); });
    ShowCorrelation();
    DrawViews();
  });
  take(SteerValueOneEdit, [this](double v) {
    Bump.SteerValueOne = v;
    SweepRide();
  });
  take(SteerValueTwoEdit, [this](double v) {
    Bump.SteerValueTwo = v;
    SweepRide();
  });
  // Shared by the box and the bar. The bar's handler captures it by copy because this local is
  // gone once Connect returns. SetOptions follows the new incline and comes before the sweeps.
  const auto incline = [this](double v) {
    Bump.RackIncline = v;
    Bump.SetOptions();
    SweepBoth();
  };
  take(InclineEdit, incline);
  connect(InclineScrollBar, &QScrollBar::valueChanged, this, [this, incline](int position) {
    if (!Ready()) return;
    ShowQuietly(InclineEdit, position * 0.001, 10);
    incline(position * 0.001);
  });
  // One pass for elevation and one for rotation. A typed angle is kept as typed while the bar
  // takes the nearest whole degree: 12.6 leaves the view at 12.6 and the bar at 13. Were the bar
  // not set quietly, its handler would put 13 into the view.
  for (const bool elevation : {true, false}) {
    TNumberEdit* edit = elevation ? ViewingElevationEdit : ViewingRotationEdit;
    QScrollBar* bar = elevation ? ViewingElevationScrollBar : ViewingRotationScrollBar;
    take(edit, [this, elevation, bar](double v) {
      (elevation ? Views.Elevation : Views.Rotation) = v;
      SetQuietly(bar, static_cast<int>(std::lround(v)));
      VehiclePaintBox->update();
    });
    connect(bar, &QScrollBar::valueChanged, this, [this, elevation, edit](int position) {
      if (!Ready()) return;
      (elevation ? Views.Elevation : Views.Rotation) = position;
      edit->ShowValue(position, " " + QString::number(position));
      VehiclePaintBox->update();
    });
  }
  take(VehicleScaleEdit, [this](double v) {
    Views.Multiple = v;
    VehiclePaintBox->update();
  });
  // Each box writes straight into the flag it was given by reference. The flags are members of
  // Views and Bump, which live as long as the form, and assigning Views = {} changes their values
  // but not their addresses, so the references hold from one set-up to the next. The flag is
  // written before the follow-up work reads it.
  const auto flag = [this](QCheckBox* box, bool& value, auto&& then) {
    connect(box, &QCheckBox::clicked, this, [this, box, &value, then] {
      if (!Ready()) return;
      value = box->isChecked();
      then();
    });
  };
  flag(SteerCheckBox, Views.Plan, [this] { VehiclePaintBox->update(); });
  flag(VehicleLocusCheckBox, Views.ShowLocus, [this] { VehiclePaintBox->update(); });
  flag(VehicleTextCheckBox, Views.ShowText, [this] { VehiclePaintBox->update(); });
  flag(SweepCheckBox, Views.Sweep, [this] { CorrelPaintBox->update(); });
  flag(RackCheckBox, Views.Rack, [this] {
    // The rack option brings the sweep option with it, so the flag and its tick box are set
    // together here. Clearing Rack leaves Sweep as it stands.
    if (Views.Rack && !Views.Sweep) {
      Views.Sweep = true;
      const QSignalBlocker quiet(SweepCheckBox);
      SweepCheckBox->setChecked(true);
    }
    CorrelPaintBox->update();
  });
  // The unit decides the steering range, so Bump sets the range first and the limit boxes are
  // refilled from it last.
  flag(SteeringWheelCheckBox, Bump.SteeringWheelDegrees, [this] {
    Bump.SetSteeringRange();
    Bump.DeclareJigSuspension();
    ShowSteeringRange();
  });
  flag(TrueRackCheckBox, Bump.TrueRack, [this] {
    Bump.SetOptions();
    Bump.SolvePosition();
    VehiclePaintBox->update();
  });
  connect(VehicleViewComboBox, &QComboBox::currentTextChanged, this, [this] {
    if (Ready()) ViewComboChange();
  });
  connect(VariableRadioGroup, &TRadioGroup::Click, this, &TGeoIndepBumpSteerForm::VariableRadioGroupClick);
  connect(SliderScrollBar, &QScrollBar::valueChanged, this, &TGeoIndepBumpSteerForm::SliderMoved);
  connect(ResetButton, &QPushButton::clicked, this, [this] {
    if (!Ready() || sliderMode_ == 0) return;
    // The base takes the present value before the bar returns to 0, so the geometry stays where it
    // is and further travel counts from there. The return is quiet, since SliderMoved would
    // otherwise run a whole sweep for an unchanged value.
    sliderBase_ = SliderVariable();
    if (SliderScrollBar->value() != 0) Bump.ChangeData = true;
    SetQuietly(SliderScrollBar, 0);
  });
  connect(UpdateButton, &QPushButton::clicked, this, [this] {
    SweepRide();
    platform::ShowMessage(platform::Lines(
        {"Update / debug BumpSteer", "StaticS" + VectorToText10(Bump.P.S), "StaticT" + VectorToText10(Bump.P.T)}));
  });
  connect(GraphDialogButton, &QPushButton::clicked, this, &TGeoIndepBumpSteerForm::GraphDialogButtonClick);
  connect(ResultsButton, &QPushButton::clicked, this, [this] { Bump.ShowResults(); });
  connect(OriginalButton, &QPushButton::clicked, this,
          [] { platform::ShowMessage("The Original button is not implemented."); });
}

// Brings the form to its starting state for the Record at hand. Views, slider and controls are
// cleared first, then Bump is activated and swept, and last the boxes that show its points, limits
// and correlation are filled, since they read what Bump then holds.
void TGeoIndepBumpSteerForm::FormSetUp() {
  if (Record.MacPherson_Type)
    platform::ShowMessage(platform::Lines(
        {"This is a MacPherson Strut suspension", "File " + Record.Suspension_File_Name,
         "This JIG analysis is only approximate because", "The Hub/Strut does not rotate about two fixed points",
         "but rather the lower ball joint and an upper axis", "GeoIndepBumpSteerUnit"}));
  // Resets all the drawing choices at once, so the graph's own starting range has to be put in
  // after it.
  Views = {};
  Views.Graph.XaxisMin = -2.0, Views.Graph.XaxisMax = 2.0, Views.Graph.XaxisDelta = 0.2;
  yScaleSaid_ = false;
  // Unticking by code does not raise clicked, so none of the flag handlers run here.
  for (QCheckBox* box : {VehicleLocusCheckBox, VehicleTextCheckBox, SteerCheckBox, SweepCheckBox, RackCheckBox,
                         SteeringWheelCheckBox, TrueRackCheckBox})
    box->setChecked(false);
  // With no mode chosen SliderMoved returns before it moves anything. It marks ChangeData ahead of
  // that test, though, so the bar goes to 0 quietly.
  sliderMode_ = 0;
  sliderBase_ = 0.0;
  sliderScale_ = 1.0;
  VariableRadioGroup->ClearSelection();
  SetQuietly(SliderScrollBar, 0);
  SliderValueLabel->clear();
  ScaleEdit->ShowValue(1.0, " 1.000");
  VehicleScaleEdit->ShowValue(100.0, " 100");
  {
    // Setting the text would raise currentTextChanged and with it ViewComboChange; the view is
    // already at its start, so the signal is held back for this block only.
    const QSignalBlocker quiet(VehicleViewComboBox);
    VehicleViewComboBox->setCurrentText("Rear view");
  }
  for (QScrollBar* bar :
       {ViewingElevationScrollBar, ViewingRotationScrollBar, RideScrollBar, SweepScrollBar, InclineScrollBar})
    SetQuietly(bar, 0);
  ViewingElevationEdit->ShowValue(0.0, "  0");
  ViewingRotationEdit->ShowValue(0.0, "  0");
  SteerValueOneEdit->ShowValue(1.0, "  1.0");
  SteerValueTwoEdit->ShowValue(-1.0, " -1.0");
  SweepEdit->ShowValue(0.0, " 0.000");
  InclineEdit->ShowValue(0.0, " 0.000");
  DeltaEdit->ShowValue(0.2, "  0.2");
  for (QWidget* box :
       std::initializer_list<QWidget*>{HandWheelPaintBox, VehiclePaintBox, BumpSteerPaintBox, CorrelPaintBox})
    static_cast<TPaintBox*>(box)->CanvasFont = Font;
  // Activate loads the record and must precede both sweeps, which work on what it loaded.
  platform::InOneBox([this] {
    Bump.Activate(Record);
    Bump.ProcessRideSweep();
    Bump.ProcessSweep();
  });
  ShowSide();
  ShowCorrelation();
}

// The numbers come from Bump and the texts from the unit: 180 either way for steering wheel
// degrees, 1.0 either way otherwise. The tick box follows Bump's flag, so the two agree after a
// set-up or a change of side.
void TGeoIndepBumpSteerForm::ShowSteeringRange() {
  const bool degrees = Bump.SteeringWheelDegrees;
  SweepMinEdit->ShowValue(Bump.SweepMin, degrees ? " -180" : " -1.0");
  SweepMaxEdit->ShowValue(Bump.SweepMax, degrees ? "  180" : "  1.0");
  const QSignalBlocker quiet(SteeringWheelCheckBox);
  SteeringWheelCheckBox->setChecked(degrees);
}

// Refills the boxes from Bump after its points were loaded, at set-up or on a change of side.
void TGeoIndepBumpSteerForm::ShowSide() {
  RideEdit->ShowValue(Bump.LowerAngle, " 0.000");
  XaxisMinEdit->ShowValue(Bump.RideMin, QString::fromStdString(RealToText10(Bump.RideMin)));
  XaxisMaxEdit->ShowValue(Bump.RideMax, QString::fromStdString(RealToText10(Bump.RideMax)));
  const t3Dpoint &S = Bump.P.S, &T = Bump.P.T;
  const std::pair<TNumberEdit*, double> points[] = {{PointSxEdit, S.X}, {PointSyEdit, S.Y}, {PointSzEdit, S.Z},
                                                    {PointTxEdit, T.X}, {PointTyEdit, T.Y}, {PointTzEdit, T.Z}};
  for (const auto& [edit, value] : points) {
    edit->ShowValue(value, QString::fromStdString(RealToText10(value)));
    // White again: the yellow that SliderMoved leaves on moved coordinates does not apply to
    // freshly loaded points.
    edit->SetBackground(kWhite);
  }
  ShowSteeringRange();
  ShowTieRodLength();
}

void TGeoIndepBumpSteerForm::ShowTieRodLength() { ShowQuietly(LengthEdit, Bump.TieRodLength(), 10); }

// Copies texts that Bump has ready and computes nothing, so it is called after ProcessSweep; the
// callers here keep to that order.
void TGeoIndepBumpSteerForm::ShowCorrelation() {
  const tCorrelTexts& t = Bump.Texts;
  const std::pair<QLabel*, const std::string*> labels[] = {{CorrelXavgLabel, &t.XAverage},
                                                           {CorrelXstdLabel, &t.XDeviation},
                                                           {CorrelYavgLabel, &t.YAverage},
                                                           {CorrelYstdLabel, &t.YDeviation},
                                                           {CorrelCountLabel, &t.Count},
                                                           {CorrelCoefLabel, &t.Correlation},
                                                           {CorrelRegressFactorLabel, &t.Factor},
                                                           {CorrelRegressConstantLabel, &t.Constant},
                                                           {ShortRangeVarLabel, &t.ShortVariable},
                                                           {ShortRangeCorrelLabel, &t.ShortCorrelation},
                                                           {ShortRangeRegFactLabel, &t.ShortFactor},
                                                           {ShortRangeRegCoefLabel, &t.ShortConstant}};
  for (const auto& [label, text] : labels) label->setText(QString::fromStdString(*text));
}

// update() only asks for a repaint, so calling this several times in one handler does not draw
// several times.
void TGeoIndepBumpSteerForm::DrawViews() {
  for (TPaintBox* box : {HandWheelPaintBox, VehiclePaintBox, BumpSteerPaintBox, CorrelPaintBox}) box->update();
}

// The common end of a change to the points or the ride limits. The steer sweep and its correlation
// texts are left as they were.
void TGeoIndepBumpSteerForm::SweepRide() {
  platform::InOneBox([this] { Bump.ProcessRideSweep(); });
  DrawViews();
}

// For changes that bear on both sweeps. SolvePosition comes after them, so the last thing solved
// is the position at the ride and steer held in Bump.
void TGeoIndepBumpSteerForm::SweepBoth() {
  platform::InOneBox([this] {
    Bump.ProcessRideSweep();
    Bump.ProcessSweep();
    Bump.SolvePosition();
  });
  ShowCorrelation();
  DrawViews();
}

// Takes one typed coordinate into S (outer) or T; a coordinate other than 0 or 1 counts as Z. The
// point is written before DeclareJigSuspension and the sweep, so that both work on the new
// geometry.
void TGeoIndepBumpSteerForm::PointChanged(bool outer, int coordinate, double value) {
  t3Dpoint& p = outer ? Bump.P.S : Bump.P.T;
  (coordinate == 0 ? p.X : coordinate == 1 ? p.Y : p.Z) = value;
  Bump.ChangeData = true;
  Bump.DeclareJigSuspension();
  SweepRide();
}

// A symmetric file gets a message and nothing is loaded. Otherwise the other side's points replace
// those in Bump, and both sweeps run before the boxes and texts are refilled.
void TGeoIndepBumpSteerForm::SideChanged() {
  if (!Record.Want_Asymmetric) {
    platform::ShowMessage("This file is symmetric");
    return;
  }
  platform::InOneBox([this] {
    Bump.LoadSidePoints(RightSide());
    Bump.ProcessRideSweep();
    Bump.ProcessSweep();
  });
  ShowSide();
  ShowCorrelation();
  DrawViews();
}

// The value the slider acts on in the present mode. Both length modes fall to the default, and so
// would mode 0, which is why ResetButton tests for it first. The cases must match those of
// SliderEdit and SliderMoved.
double TGeoIndepBumpSteerForm::SliderVariable() const {
  const t3Dpoint &S = Bump.P.S, &T = Bump.P.T;
  switch (sliderMode_) {
    case kSHeight: return S.Z;
    case kSLateral: return S.Y;
    case kTHeight: return T.Z;
    case kTLateral: return T.Y;
    default: return Bump.TieRodLength();
  }
}

// The box that shows SliderVariable; a mode added to one needs its case in the other.
TNumberEdit* TGeoIndepBumpSteerForm::SliderEdit() const {
  switch (sliderMode_) {
    case kSHeight: return PointSzEdit;
    case kSLateral: return PointSyEdit;
    case kTHeight: return PointTzEdit;
    case kTLateral: return PointTyEdit;
    default: return LengthEdit;
  }
}

void TGeoIndepBumpSteerForm::VariableRadioGroupClick() {
  if (!Ready()) return;
  const int item = VariableRadioGroup->ItemIndex();
  // With no item chosen the index is negative and would reach outside kSliderModes.
  if (item < 0) return;
  // The mode is set first because SliderVariable reads it to find the new base.
  sliderMode_ = kSliderModes[item];
  sliderBase_ = SliderVariable();
  // The slider's return to 0 counts as a move.
  if (SliderScrollBar->value() != 0) Bump.ChangeData = true;
  SetQuietly(SliderScrollBar, 0);
  SliderValueLabel->setText(QString::fromStdString(RealToText10(sliderBase_)));
  SweepRide();
}

// Moves the chosen variable, shows it, then rebuilds and sweeps. The value is worked out from
// sliderBase_ and not from the last position, so dragging to and fro does not add up and 0 brings
// the base back.
void TGeoIndepBumpSteerForm::SliderMoved(int position) {
  Bump.ChangeData = true;
  if (!Ready() || sliderMode_ == 0) return;
  // Full travel is the scale itself: from a base of 12.5, position 40 gives 12.9 at scale 1 and
  // 13.3 at scale 2.
  const double value = sliderBase_ + position * sliderScale_ * 0.01;
  SliderValueLabel->setText(QString::fromStdString(RealToText10(value)));
  TNumberEdit* edit = SliderEdit();
  ShowQuietly(edit, value, 8);
  edit->SetBackground(kYellow);
  tBumpSteerCorner& P = Bump.P;
  switch (sliderMode_) {
    case kSHeight: P.S.Z = value; break;
    case kSLateral: P.S.Y = value; break;
    case kTHeight: P.T.Z = value; break;
    case kTLateral: P.T.Y = value; break;
    case kSLength:
    case kTLength: {
      // A length cannot be written into a point directly: Bump moves S or T to suit it. When that
      // call returns false the coordinate boxes keep their texts; when it returns true the moved
      // point's Y and Z are shown and marked as the slider's own box is.
      const bool outer = sliderMode_ == kSLength;
      if (!(outer ? Bump.KeepLengthMoveS(value) : Bump.KeepLengthMoveT(value))) break;
      const t3Dpoint& moved = outer ? P.S : P.T;
      for (const auto& [e, v] : {std::pair{outer ? PointSyEdit : PointTyEdit, moved.Y},
                                 std::pair{outer ? PointSzEdit : PointTzEdit, moved.Z}}) {
        ShowQuietly(e, v, 10);
        e->SetBackground(kYellow);
      }
      break;
    }
    default: break;
  }
  // Moving a height or a lateral place changes the tie rod's length, so its box is worked out
  // anew. In the length modes that box already shows the slider's value and is left alone.
  if (sliderMode_ != kSLength && sliderMode_ != kTLength) ShowTieRodLength();
  Bump.DeclareJigSuspension();
  SweepRide();
}

// Runs on each change of the text, typed letters included. Case does not matter and the first four
// letters decide: "rea" is red, "rear" turns the view.
void TGeoIndepBumpSteerForm::ViewComboChange() {
  const std::string text = UpperCaseText(VehicleViewComboBox->currentText().toStdString());
  // Sets the view and the controls that show it in one go. The bars and the tick box are set
  // quietly, so the one repaint at the end of the function serves for all.
  const auto turn = [this](bool plan, int rotation) {
    Views.Plan = plan;
    Views.Elevation = 0.0, Views.Rotation = rotation;
    const QSignalBlocker quiet(SteerCheckBox);
    SteerCheckBox->setChecked(plan);
    SetQuietly(ViewingElevationScrollBar, 0);
    SetQuietly(ViewingRotationScrollBar, rotation);
    ViewingElevationEdit->ShowValue(0.0, "  0");
    ViewingRotationEdit->ShowValue(rotation, rotation == 0 ? "  0" : " 90");
  };
  QPalette palette = VehicleViewComboBox->palette();
  // Leaves before the view, the controls or the background are touched.
  if (text.starts_with("JIG")) {
    platform::ShowMessage("View Jig is not available in DuzurIvovEraro");
    return;
  }
  const bool known = text.starts_with("REAR") || text.starts_with("PLAN") || text.starts_with("SIDE");
  platform::PaintBackground(*VehicleViewComboBox, known ? kWhite : kRed);
  if (!known) return;
  if (text.starts_with("REAR")) turn(false, 0);
  if (text.starts_with("PLAN")) turn(true, 0);
  // The side view turns by 90 and keeps Plan as the user has it, while rear and plan each set it.
  if (text.starts_with("SIDE")) turn(Views.Plan, 90);
  VehiclePaintBox->update();
}

// The dialog edits a copy of the graph settings, so leaving it without accepting keeps the old
// ones. The check of the limits and the sweep that follow run in both cases.
void TGeoIndepBumpSteerForm::GraphDialogButtonClick() {
  if (!Ready()) return;
  TGeoGraphDataDialogForm dialog(this);
  dialog.DoGraph = true;
  dialog.GraphData = Views.Graph;
  platform::ShowModal(dialog);
  if (dialog.Accepted) Views.Graph = dialog.GraphData;
  const TGraphDataRecord& g = Views.Graph;
  // Limits set too close together are said where they are set, never from a paint.
  if ((g.YaxisScaleMode == 1 || g.YaxisScaleMode == 2) && !BumpToeLimitsUsable(g) && !yScaleSaid_) {
    yScaleSaid_ = true;
    platform::ShowMessage(
        platform::Lines({"Yscale bug", "YaxisMin" + RealToText10(g.YaxisMin), "YaxisMax" + RealToText10(g.YaxisMax)}));
  }
  SweepRide();
}

// With no change marked, Record is left untouched and no message appears. ChangeData is therefore
// what decides whether an edit reaches Record, and a new handler that moves a point has to set it.
void TGeoIndepBumpSteerForm::WriteBack() {
  if (!Bump.ChangeData) return;
  Bump.WriteBack(Record);
  platform::ShowMessage(platform::Lines({"ACCEPT button has ChangeData = " + BooleanToText(Bump.ChangeData),
                                         "RightSide is " + BooleanToText(Bump.RightSide),
                                         "Want_Asymmetric is " + BooleanToText(Record.Want_Asymmetric),
                                         "StaticS" + VectorToText10(Bump.P.S), "StaticT" + VectorToText10(Bump.P.T)}));
}

void TGeoIndepBumpSteerForm::LayOutMore() {
  // The view takes the rest of the height below the controls above it, as they grew to
  // their texts; the panels' insides follow their sizes.
  const int bottom = VehiclePanel->y() + VehiclePanel->height();
  const int top = platform::TopClearOfGrown(*VehiclePanel, VehiclePanel->y());
  VehiclePanel->setGeometry(VehiclePanel->x(), top, VehiclePanel->width(), std::max(0, bottom - top));
  const int w = VehiclePanel->width(), h = VehiclePanel->height();
  // The drawing leaves 64 at the bottom for the strip of 57, a gap of 7: at a height of 200 it
  // ends at 136 and the strip starts at 143.
  VehiclePaintBox->setGeometry(0, 0, w, std::max(0, h - 64));
  VehicleViewingPanel->setGeometry(0, std::max(0, h - 57), w, 57);
  // The bars take the width that the other controls leave, but at least 20: a panel of 500 gives
  // bars of 164. The Plan box follows the end of the bars; the combo box, scale and tick boxes are
  // placed from the right edge.
  const int bars = std::max(20, w - 336);
  ViewingElevationScrollBar->resize(bars, 17);
  ViewingRotationScrollBar->resize(bars, 17);
  SteerCheckBox->move(44 + bars + 6, 4);
  VehicleViewComboBox->move(w - 201, 4);
  VehicleScaleLabel->move(w - 201, 32);
  VehicleScaleEdit->move(w - 161, 30);
  VehicleLocusCheckBox->move(w - 97, 4);
  VehicleTextCheckBox->move(w - 97, 30);
  BumpSteerPaintBox->setGeometry(0, 0, BumpSteerPanel->width(), BumpSteerPanel->height());
  const int pw = CorrelPanel->width(), ph = CorrelPanel->height();
  // The graph starts right of the labels, which end at 94, and below the top 32 pixels. Its size
  // follows the panel: a height of 401 gives 361, which leaves 8 at the bottom.
  CorrelPaintBox->setGeometry(96, 32, std::max(0, pw - (width() >= 880 ? 104 : 105)), std::max(0, ph - 40));
}

#include "moc_bump_steer_form.cpp"
