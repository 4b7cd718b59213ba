/*
 * Works out a third point on the line through two car points and keeps fields, labels and sketch
 * in step with it. Handlers store a change in the one shared tAxisCalculator, then call
 * Interpolate when the known coordinate or axis changed, or Recompute when a point pick or option
 * did; typed end points wait for the next such call. Both finish in ShowResults, which fills the
 * labels and asks for a repaint, and Draw uses the frame the calculator holds. While the form
 * opens events_ is off, so values being filled in are not taken as the user's.
 */
#include "analyses/front/forms/axis_calculator_form.h"

#include <QMouseEvent>

#include "analyses/front/forms/point_combo.h"
#include "analyses/front/point_lists.h"
#include "views/solid_sketch.h"
#include "body/values_store.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/program_options.h"
#include "geometry/geometry_unit.h"
#include "platform/messages.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// One calculator serves every form of this class and lives until the program ends, so its state
// outlasts a form and the constructor can hand its handlers pointers to the end points.
tAxisCalculator& TGeoAxisCalculatorForm::Axis() {
  static tAxisCalculator axis;
  return axis;
}

TGeoAxisCalculatorForm::TGeoAxisCalculatorForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoAxisCalculatorForm");
  HelpContext = 3300;
  resize(720, 600);
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  const auto combo = [this](const char* name, const QRect& bounds) { return NewPointComboBox(this, name, bounds); };
  AxisComboBox = combo("AxisComboBox", {8, 8, 200, 22});
  for (const tAxisItem& item : AxisItems()) AxisComboBox->addItem(item.Item);
  NewLabel(this, "", "Point 1", {8, 40, 60, 16});
  PointOneComboBox = combo("PointOneComboBox", {70, 38, 260, 22});
  NewLabel(this, "", "Point 2", {8, 66, 60, 16});
  PointTwoComboBox = combo("PointTwoComboBox", {70, 64, 260, 22});
  int column = 0;
  for (const char* caption : {"X-axis (Fore-aft)", "Y-axis (Lateral)", "Z-axis (Vertical)"})
    NewLabel(this, "", caption, {80 + 100 * column++, 96, 96, 16});
  const auto edit = [this](const char* name, int left, int top) { return NewEdit(this, name, {left, top, 90, 21}); };
  NewLabel(this, "", "Point 1", {8, 118, 60, 16});
  Point1xEdit = edit("Point1xEdit", 80, 116), Point1yEdit = edit("Point1yEdit", 180, 116);
  Point1zEdit = edit("Point1zEdit", 280, 116);
  NewLabel(this, "", "Point 2", {8, 144, 60, 16});
  Point2xEdit = edit("Point2xEdit", 80, 142), Point2yEdit = edit("Point2yEdit", 180, 142);
  Point2zEdit = edit("Point2zEdit", 280, 142);
  NewLabel(this, "", "Point 3", {8, 172, 60, 16});
  Point3xEdit = edit("Point3xEdit", 80, 170), Point3yEdit = edit("Point3yEdit", 180, 170);
  Point3zEdit = edit("Point3zEdit", 280, 170);
  const auto value = [this](const char* name, int left, int top) {
    return NewLabel(this, name, "", {left, top, 90, 16}, tLabelFont::Fixed);
  };
  // These labels lie in the same places as the Point 3 edits; AxisRadioGroupClick shows one or the
  // other in each column.
  Value3xLabel = value("Value3xLabel", 80, 172), Value3yLabel = value("Value3yLabel", 180, 172);
  Value3zLabel = value("Value3zLabel", 280, 172);
  NewLabel(this, "", "Slope", {8, 198, 60, 16});
  SlopeXLabel = value("SlopeXLabel", 80, 198), SlopeYLabel = value("SlopeYLabel", 180, 198);
  SlopeZLabel = value("SlopeZLabel", 280, 198);
  DistanceLabel = NewLabel(this, "DistanceLabel", "", {80, 222, 200, 16}, tLabelFont::Fixed);
  AxisRadioGroup = NewGroup(this, "AxisRadioGroup", "Known Axis",
                            {"&X-axis (Fore-aft)", "&Y-axis (Lateral)", "&Z-axis (Vertical)", "Y-axis with plan view"},
                            {390, 8, 170, 110});
  YaxisSignCheckBox = new QCheckBox("Left and Right sides", this);
  YaxisSignCheckBox->setObjectName("YaxisSignCheckBox");
  YaxisSignCheckBox->setGeometry(390, 124, 170, 20);
  DynamicPointsCheckBox = new QCheckBox("Dynamic Points", this);
  DynamicPointsCheckBox->setObjectName("DynamicPointsCheckBox");
  DynamicPointsCheckBox->setGeometry(390, 146, 170, 20);
  StaticDynCheckBox = new QCheckBox("Static and Dynamic", this);
  StaticDynCheckBox->setObjectName("StaticDynCheckBox");
  StaticDynCheckBox->setGeometry(390, 168, 170, 20);
  SolidModelPanel = NewPanel(this, "SolidModelPanel", {390, 194, 220, 44});
  SolidModelCheckBox = new QCheckBox("Solid-&Model graphics", SolidModelPanel);
  SolidModelCheckBox->setObjectName("SolidModelCheckBox");
  SolidModelCheckBox->setGeometry(0, 0, 200, 20);
  HighlightLabel = NewLabel(SolidModelPanel, "HighlightLabel", "", {0, 22, 200, 16});
  QuitButton = NewBoldButton("QuitButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  DebugButton = NewButton("DebugButton", "Debug");
  for (QPushButton* b : {QuitButton, HelpButton, DebugButton}) b->setParent(this);
  SetEscapeButton(QuitButton);
  connect(QuitButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  connect(DebugButton, &QPushButton::clicked, this, [this] { DebugButtonClick(); });

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { Draw(canvas); };
  PaintBox1->installEventFilter(this);

  connect(AxisComboBox, &QComboBox::activated, this, [this](int index) {
    if (events_) AxisComboBoxChange(index);
  });
  // textActivated also comes for a listed item, which the activated handler takes care of, so only
  // text that findText does not match goes on from here.
  connect(AxisComboBox, &QComboBox::textActivated, this, [this](const QString& text) {
    // Typed text that names no item.
    if (events_ && AxisComboBox->findText(text) < 0) AxisComboBoxChange(AxisComboBox->currentIndex());
  });
  connect(PointOneComboBox, &QComboBox::textActivated, this, [this](const QString& t) {
    if (events_) PointComboBoxChange(0, t);
  });
  connect(PointTwoComboBox, &QComboBox::textActivated, this, [this](const QString& t) {
    if (events_) PointComboBoxChange(1, t);
  });
  connect(AxisRadioGroup, &TRadioGroup::Click, this, [this] {
    if (events_) AxisRadioGroupClick();
  });
  for (QCheckBox* box : {YaxisSignCheckBox, DynamicPointsCheckBox, StaticDynCheckBox})
    connect(box, &QCheckBox::clicked, this, [this] {
      if (events_) OptionClicked();
    });
  connect(SolidModelCheckBox, &QCheckBox::clicked, this, [this] {
    if (events_) SolidModelCheckBoxClick();
  });
  // The order of this table matters: k / 3 gives the end a field belongs to, so entries 0 to 2
  // give 0 for point 1, and entry 4, Point2yEdit, gives 1 for point 2.
  const std::pair<TNumberEdit*, double*> ends[] = {
      {Point1xEdit, &Axis().P1.X}, {Point1yEdit, &Axis().P1.Y}, {Point1zEdit, &Axis().P1.Z},
      {Point2xEdit, &Axis().P2.X}, {Point2yEdit, &Axis().P2.Y}, {Point2zEdit, &Axis().P2.Z}};
  // A typed end point is taken; the line follows at the next change.
  for (std::size_t k = 0; k < std::size(ends); ++k)
    connect(ends[k].first, &TNumberEdit::ValueEdited, this, [this, t = ends[k].second, which = k / 3](double typed) {
      if (!events_) return;
      *t = typed;
      // Typing one coordinate clears the open mark of the whole end, not of one axis.
      Axis().Open.at(which) = false;
    });
  for (TNumberEdit* e : {Point3xEdit, Point3yEdit, Point3zEdit})
    connect(e, &TNumberEdit::ValueEdited, this, [this](double typed) {
      if (!events_) return;
      Axis().SetGiven(typed);
      Interpolate();
    });
  FormResize();
}

bool TGeoAxisCalculatorForm::eventFilter(QObject* watched, QEvent* event) {
  // The mouse events go to the paint box and not to the form, so a filter is needed to see them.
  // The release is passed on afterwards, not consumed.
  if (watched == PaintBox1 && event->type() == QEvent::MouseButtonRelease && events_) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    PaintBox1MouseUp(at.x(), at.y());
  }
  return TDialogForm::eventFilter(watched, event);
}

// The calculator is started first because ShowPoint and AxisRadioGroupClick read from it. The axis
// handler is called directly, since with events_ off a Click from the group would do nothing; that
// call also gives the first results and repaint.
void TGeoAxisCalculatorForm::FormActivate() {
  events_ = false;
  CentreOnScreen();
  setWindowTitle(Q("Axis Calculator for " + Record.Suspension_File_Name));
  tAxisCalculator& a = Axis();
  a.Start();
  for (QComboBox* c : {AxisComboBox, PointOneComboBox, PointTwoComboBox}) c->setEditText("");
  for (QComboBox* c : {PointOneComboBox, PointTwoComboBox}) FillPointComboBox(*c, Record);
  for (QCheckBox* box : {YaxisSignCheckBox, DynamicPointsCheckBox, StaticDynCheckBox, SolidModelCheckBox})
    box->setChecked(false);
  DebugButton->setVisible(ProgramOptions.DebugMode);
  ShowPoint(0);
  ShowPoint(1);
  AxisRadioGroup->SetItemIndex(static_cast<int>(tKnownAxis::Z));
  AxisRadioGroupClick();
  events_ = true;
}

void TGeoAxisCalculatorForm::ShowPoint(int which) {
  const t3Dpoint& p = which == 0 ? Axis().P1 : Axis().P2;
  const auto edits = which == 0 ? std::array{Point1xEdit, Point1yEdit, Point1zEdit}
                                : std::array{Point2xEdit, Point2yEdit, Point2zEdit};
  // An open end shows N/A in its three fields, with kNoValue behind the text, and the coordinates
  // held for it are not displayed.
  if (Axis().EndOpen(which)) {
    for (TNumberEdit* e : edits) e->ShowValue(kNoValue, "N/A");
    return;
  }
  edits[0]->ShowValue(p.X, Q(RealToText10(p.X)));
  edits[1]->ShowValue(p.Y, Q(RealToText10(p.Y)));
  edits[2]->ShowValue(p.Z, Q(RealToText10(p.Z)));
}

void TGeoAxisCalculatorForm::AxisComboBoxChange(int index) {
  tAxisCalculator& a = Axis();
  // The texts and end points are refilled only when ChooseAxis returns true; Recompute runs in
  // both cases.
  if (a.ChooseAxis(index, Record)) {
    // The earlier value is put back, not simply true, so a call made while events are off leaves
    // them off.
    const bool events = events_;
    events_ = false;
    PointOneComboBox->setEditText(Q(PointListText(a.PointOne)));
    PointTwoComboBox->setEditText(Q(PointListText(a.PointTwo)));
    ShowPoint(0);
    ShowPoint(1);
    events_ = events;
  }
  Recompute();
}

// Takes a picked or typed point for end 0 or 1. A point number defines the end from Record, a
// number out of range leaves early, and other text keeps the end as it is but still recomputes.
// The mark is passed on every call, so a good entry is not left with the mark of a bad one.
void TGeoAxisCalculatorForm::PointComboBoxChange(int which, const QString& text) {
  QComboBox* combo = which == 0 ? PointOneComboBox : PointTwoComboBox;
  const tPointPickResult pick = ReadPointPick(text.toStdString());
  // Only points 0 to 200 exist: a number beyond is marked and changes nothing.
  MarkPointComboBox(*combo, pick.Kind == tPointPick::Beyond);
  if (pick.Kind == tPointPick::Beyond) return;
  if (pick.Kind == tPointPick::Point) {
    (which == 0 ? Axis().PointOne : Axis().PointTwo) = pick.Number;
    Axis().DefinePoint(which, Record);
    ShowPoint(which);
  }
  Recompute();
}

void TGeoAxisCalculatorForm::AxisRadioGroupClick() {
  tAxisCalculator& a = Axis();
  // The index is cast straight to tKnownAxis, so the captions of the group must stay in the order
  // of the enum. No selection, -1, is taken as 0.
  a.Mode = static_cast<tKnownAxis>(std::max(0, AxisRadioGroup->ItemIndex()));
  // Column of the known coordinate: 0 for X, 2 for Z, 1 for Y with or without plan view. In Z mode
  // Point3zEdit is visible, while X and Y are shown as calculated labels with their slopes.
  const int given = a.Mode == tKnownAxis::X ? 0 : a.Mode == tKnownAxis::Z ? 2 : 1;
  const std::array edits{Point3xEdit, Point3yEdit, Point3zEdit};
  const std::array values{Value3xLabel, Value3yLabel, Value3zLabel};
  const std::array slopes{SlopeXLabel, SlopeYLabel, SlopeZLabel};
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    edits[i]->setVisible(k == given);
    values[i]->setVisible(k != given);
    slopes[i]->setVisible(k != given);
  }
  const bool events = events_;
  events_ = false;
  edits[static_cast<std::size_t>(given)]->ShowValue(a.Given(), Q(RealToText10(a.Given())));
  events_ = events;
  Interpolate();
}

// One handler serves the three boxes, so all are read on any click. Ends with a point number are
// defined again under the new options; an end whose number is negative keeps its coordinates.
void TGeoAxisCalculatorForm::OptionClicked() {
  tAxisCalculator& a = Axis();
  a.MirrorLeft = YaxisSignCheckBox->isChecked();
  a.DynamicPoints = DynamicPointsCheckBox->isChecked();
  a.StaticAndDynamic = StaticDynCheckBox->isChecked();
  for (int which : {0, 1})
    if ((which == 0 ? a.PointOne : a.PointTwo) >= 0) {
      a.DefinePoint(which, Record);
      ShowPoint(which);
    }
  Recompute();
}

void TGeoAxisCalculatorForm::SolidModelCheckBoxClick() {
  if (SolidModelCheckBox->isChecked()) {
    const TSuspensionGeometryRecord& g = Record;
    // Any of the four beyond 0.001 in size counts as moved: a ride of -0.02 does, 0.0005 does not.
    // The warning only informs; the tick stays.
    const bool moved = std::abs(g.Current_Ride) > 0.001 || std::abs(g.Current_Roll) > 0.001 ||
                       std::abs(g.Current_Pitch) > 0.001 || std::abs(g.Steer_Posit) > 0.001;
    if (!DynamicPointsCheckBox->isChecked() && moved)
      platform::ShowMessage(platform::Lines({"Warning: Solid-Model graphics have dynamic input",
                                             "Points shown are static points; not dynamic", g.Dynamic_Text,
                                             "GeoAxisCalculator " + g.Suspension_File_Name}));
    // A file without a solved model says so once here, never at a paint.
    if (!File || !SolidModelReady(*File, true)) {
      // setChecked raises no clicked signal, so this handler is not entered again, and Draw, which
      // reads the box, stays with the plain sketch.
      SolidModelCheckBox->setChecked(false);
      return;
    }
  }
  PaintBox1->update();
}

void TGeoAxisCalculatorForm::Interpolate() {
  Axis().Interpolate(PaintBox1->width(), PaintBox1->height());
  ShowResults();
}

void TGeoAxisCalculatorForm::Recompute() {
  Axis().Recompute(PaintBox1->width(), PaintBox1->height());
  ShowResults();
}

void TGeoAxisCalculatorForm::ShowResults() {
  const tAxisCalculator& a = Axis();
  const std::array values{Value3xLabel, Value3yLabel, Value3zLabel};
  const std::array slopes{SlopeXLabel, SlopeYLabel, SlopeZLabel};
  const std::array p3{a.P3.X, a.P3.Y, a.P3.Z}, slope{a.Slope.X, a.Slope.Y, a.Slope.Z};
  for (std::size_t k = 0; k < 3; ++k) {
    values[k]->setText(a.Valid ? Q(RealToText10(p3[k])) : "N/A");
    slopes[k]->setText(a.Valid ? Q(RealToText10(slope[k])) : "N/A");
  }
  // The distance depends on both ends being defined, not on Valid, which governs the third point
  // and the slopes above.
  const bool open = a.EndOpen(0) || a.EndOpen(1);
  DistanceLabel->setText(Q("Distance " + (open ? std::string("N/A") : RealToText10(a.Distance()))));
  HighlightLabel->setText(Q("Highlight " + a.Highlight));
  PaintBox1->update();
}

// The model is drawn first and the sketch last, so that the line lies on top. The white page is
// painted here only for the model case, and overModel tells DrawSketch which case it is in.
void TGeoAxisCalculatorForm::Draw(platform::Canvas& canvas) {
  const tAxisCalculator& a = Axis();
  const bool overModel = SolidModelCheckBox->isChecked() && File;
  if (overModel) {
    canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
    canvas.pen = {platform::colors::Black, 1};
    canvas.Rectangle({0, 0, canvas.Width(), canvas.Height()});
    if (a.Drawable) {
      const tSolidSketchView view = SolidView(canvas.Width());
      DrawFadedSolidModel(*File, view, canvas);
    }
  }
  a.DrawSketch(canvas, Record.Suspension_File_Name, Record.Dynamic_Text, overModel);
}

// Turns the sketch's frame into a view of the model, so that line and model can be laid over each
// other. MiddleH and MiddleV stand for different car axes by mode: X and Z in the side view, Y and
// Z in Y mode, Y and X in plan view.
tSolidSketchView TGeoAxisCalculatorForm::SolidView(int width) const {
  const tAxisCalculator& a = Axis();
  const tAxisSketchFrame& f = a.Frame;
  tSolidSketchView view;
  // The frame's scale is divided by the width: 300 in a box 600 wide gives 0.5. A width of 0
  // counts as 1, which avoids a division by zero.
  view.Scale = f.Scale / std::max(1, width);
  if (a.Mode == tKnownAxis::X || a.Mode == tKnownAxis::Z) {
    // The side view shows only the highlighted side's panels.
    view.Rotation = 90.0, view.Centre = {f.MiddleH, 0.0, f.MiddleV, 0};
    view.Side = a.HighlightLeft ? 2 : 1;
  } else if (a.Mode == tKnownAxis::Y) {
    view.Centre = {0.0, f.MiddleH, f.MiddleV, 0};
  } else {
    view.Elevation = 90.0, view.Centre = {f.MiddleV, f.MiddleH, 0.0, 0};
  }
  return view;
}

void TGeoAxisCalculatorForm::PaintBox1MouseUp(int x, int y) {
  tAxisCalculator& a = Axis();
  // Without a drawable line a pixel stands for no coordinate, so the click is ignored.
  if (!a.Drawable) return;
  a.SetGiven(a.GivenAtPixel(x, y, PaintBox1->width(), PaintBox1->height()));
  // The same choice of column as in AxisRadioGroupClick; the two must change together.
  const int given = a.Mode == tKnownAxis::X ? 0 : a.Mode == tKnownAxis::Z ? 2 : 1;
  TNumberEdit* edit = std::array{Point3xEdit, Point3yEdit, Point3zEdit}[static_cast<std::size_t>(given)];
  const bool events = events_;
  events_ = false;
  edit->ShowValue(a.Given(), Q(RealToText10(a.Given())));
  events_ = events;
  Interpolate();
}

void TGeoAxisCalculatorForm::DebugButtonClick() {
  // The centre is worked out afresh for the current width, even while the simple sketch is on
  // show.
  const tAxisCalculator& a = Axis();
  const tAxisSketchFrame& f = a.Frame;
  platform::ShowMessage(platform::Lines(
      {std::string("Debug graphics: ") + (SolidModelCheckBox->isChecked() ? "Solid-Model" : "Simple Model"),
       "MiddleX " + RealToText10(f.MiddleH), "MiddleY " + RealToText10(f.MiddleV),
       "SignX   " + RealToText10(f.SignH), "SignY   " + RealToText10(f.SignV),
       "Xcenter" + VectorToText10(SolidView(PaintBox1->width()).Centre)}));
}

void TGeoAxisCalculatorForm::FormResize() {
  const int x = width() - 88;
  QuitButton->setGeometry(x, 8, 75, 25);
  HelpButton->setGeometry(x, 40, 75, 25);
  DebugButton->setGeometry(x, 72, 75, 25);
  // At the starting size of 720 by 600 the box becomes 689 by 281. A form less than 319 high gives
  // it height 0 instead of a negative one.
  PaintBox1->setGeometry(8, 272, std::max(0, width() - 31), std::max(0, height() - 319));
}

#include "moc_axis_calculator_form.cpp"
