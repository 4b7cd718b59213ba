/*
 * A dialog that measures the angles of a triangle whose corners are typed or picked from the
 * suspension points. It keeps two sets of three points: Original, as entered or picked, and InUse,
 * which is what gets measured and drawn and is either a copy of Original or its jig version.
 * Edits, picks and the points choice change these sets and then call ComputeTriangleAngles, which
 * refreshes the labels and asks for a repaint. The flag events_ is off while code fills the
 * controls, so that their signals are not taken for the user's input.
 */
#include "analyses/front/forms/angle_3d_form.h"


#include "analyses/front/forms/point_combo.h"
#include "analyses/front/point_lists.h"
#include "analyses/front/sketch_marks.h"
#include "views/solid_sketch.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Returns a reference, so an assignment to the result changes the point itself. An axis other than
// 0 or 1 means Z.
double& Coordinate(t3Dpoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

}  // namespace

TGeoAngle3dForm::TGeoAngle3dForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoAngle3dForm");
  HelpContext = 1208;
  resize(760, 620);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  StaticPanel = NewPanel(this, "StaticPanel", {8, 8, 640, 150});
  int column = 0;
  for (const char* caption : {"X-axis Fore-aft", "Y-axis Lateral", "Z-axis vertical"})
    NewLabel(StaticPanel, "", caption, {70 + 86 * column++, 4, 84, 16});
  static constexpr const char* kAxes = "xyz";
  for (int k = 0; k < 3; ++k) {
    const auto row = static_cast<std::size_t>(k);
    const int top = 24 + 30 * k;
    const std::string n = std::to_string(k + 1);
    NewLabel(StaticPanel, "", Q("Point " + n), {4, top + 2, 60, 16});
    for (int a = 0; a < 3; ++a) {
      // The object names combine row and axis, such as Point1xEdit for the first box.
      const std::string name = "Point" + n + kAxes[a] + "Edit";
      TNumberEdit* edit = NewEdit(StaticPanel, name.c_str(), {70 + 86 * a, top, 82, 21});
      PointEdits[row][static_cast<std::size_t>(a)] = edit;
      // The row and axis are captured by value, because the loop variables are gone by the time
      // the signal arrives.
      connect(edit, &TNumberEdit::ValueEdited, this, [this, k, a](double typed) {
        if (!events_) return;
        // In Jig points only the point in use changes; the original stays for the way back.
        Coordinate(InUse[static_cast<std::size_t>(k)], a) = typed;
        // A value typed in Jig points therefore lasts only until InUse is next built from
        // Original, by a pick or by a click on the points choice.
        if (JigRadioGroup->ItemIndex() == 0) Coordinate(Original[static_cast<std::size_t>(k)], a) = typed;
        ComputeTriangleAngles();
      });
    }
    QComboBox* combo = NewPointComboBox(StaticPanel, Q("Point" + n + "ComboBox"), {332, top, 180, 22});
    PointComboBoxes[row] = combo;
    connect(combo, &QComboBox::textActivated, this, [this, k](const QString& text) {
      if (events_) PointComboBoxChange(k, text);
    });
    AngleLabels[row] = NewLabel(StaticPanel, Q("Angle" + n + "Label"), "", {518, top + 2, 120, 16}, tLabelFont::Fixed);
  }
  AngleSumLabel = NewLabel(StaticPanel, "AngleSumLabel", "", {518, 118, 120, 16}, tLabelFont::Fixed);
  JigRadioGroup = NewGroup(this, "JigRadioGroup", "Points", {"Original points", "Jig points"}, {8, 164, 140, 64});
  connect(JigRadioGroup, &TRadioGroup::Click, this, [this] {
    if (events_) JigRadioGroupClick();
  });

  DrawPanel = NewPanel(this, "DrawPanel", {0, 8, 88, 260});
  DoneButton = NewBoldButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  // As children of DrawPanel the buttons move with it when FormResize shifts the panel, and their
  // positions below are relative to it.
  for (QPushButton* b : {DoneButton, HelpButton}) b->setParent(DrawPanel);
  DoneButton->setGeometry(0, 0, 75, 25);
  HelpButton->setGeometry(0, 30, 75, 25);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  NewLabel(DrawPanel, "", "Multiple", {0, 62, 75, 16});
  MultipleEdit = NewEdit(DrawPanel, "MultipleEdit", {0, 80, 75, 21});
  ViewRadioGroup = NewGroup(DrawPanel, "ViewRadioGroup", "View", {"Rear", "Side", "Plan", "3-views"}, {0, 106, 85, 110});
  SolidModelCheckBox = new QCheckBox("So-Mo", DrawPanel);
  SolidModelCheckBox->setObjectName("SolidModelCheckBox");
  SolidModelCheckBox->setGeometry(0, 222, 80, 20);
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double typed) {
    // Zero, negative and NaN entries turn the box red, and the drawing keeps the last good
    // multiple.
    if (!(typed > 0.0)) {
      MultipleEdit->SetBackground(Qt::red);
      return;
    }
    multiple_ = typed;
    PaintBox1->update();
  });
  // A repaint is enough for a new view, since Draw reads the view and works out its frame anew
  // each time.
  connect(ViewRadioGroup, &TRadioGroup::Click, this, [this] {
    if (events_) PaintBox1->update();
  });
  // The clicked signal is not sent by setChecked, so clearing the box inside this handler does not
  // call it again.
  connect(SolidModelCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    if (!events_) return;
    // A file without a solved model says so once here, never at a paint.
    if (on && (!File || !SolidModelReady(*File, true))) SolidModelCheckBox->setChecked(false);
    PaintBox1->update();
  });

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { Draw(canvas); };
  // Has to come last, because it places DrawPanel and PaintBox1, which must exist by then.
  FormResize();
}

// Each call puts the dialog back to its starting state: first view, original points, 80 per cent
// and a default triangle. The handlers stay off until everything is consistent.
void TGeoAngle3dForm::FormActivate() {
  events_ = false;
  setWindowTitle(Q("3-D angle analysis of " + Record.Suspension_File_Name));
  SolidModelCheckBox->setChecked(false);
  ViewRadioGroup->SetItemIndex(0);
  JigRadioGroup->SetItemIndex(0);
  multiple_ = 80.0;
  MultipleEdit->ShowValue(80.0, " 80");
  for (QComboBox* combo : PointComboBoxes) FillPointComboBox(*combo, Record);
  // The starting triangle has its right angle at point 2; the legs of 1 and 0.5 give about 26.565
  // degrees at point 1 and 63.435 at point 3.
  Original = {t3Dpoint{0, 0, 0, 0}, t3Dpoint{0, 0, 1, 0}, t3Dpoint{0, 0.5, 1, 0}};
  InUse = Original;
  FillEdits(false);
  ComputeTriangleAngles();
  events_ = true;
}

void TGeoAngle3dForm::FillEdits(bool short_) {
  // The flag is restored to what it was, not simply switched on, so a call from FormActivate does
  // not wake the handlers too early.
  const bool events = events_;
  events_ = false;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::array v{InUse[k].X, InUse[k].Y, InUse[k].Z};
    for (std::size_t a = 0; a < 3; ++a)
      PointEdits[k][a]->ShowValue(v[a], Q(short_ ? BoxText(v[a]) : RealToText10(v[a])));
  }
  events_ = events;
}

// Takes a pick from row k into Original, brings InUse up to date and measures again. The early
// returns leave both point sets untouched.
void TGeoAngle3dForm::PointComboBoxChange(int k, const QString& text) {
  QComboBox* combo = PointComboBoxes[static_cast<std::size_t>(k)];
  const tPointPickResult pick = ReadPointPick(text.toStdString());
  // Only points 0 to 200 exist: a number beyond is marked and changes nothing.
  MarkPointComboBox(*combo, pick.Kind == tPointPick::Beyond);
  // Text that does not name a point also ends here, so half-finished entries do no harm to the
  // triangle.
  if (pick.Kind != tPointPick::Point) return;
  // A point of a corner that did not close has no solved place to measure: refused, the
  // point in the row as it was.
  const std::optional<t3Dpoint> p = SolvedPlace(Record, pick.Number);
  if (!p) {
    // Left-corner points are numbered from kLeftTwinOffset upward, so this test tells the message
    // which corner is meant.
    platform::ShowMessage(tSolvedPosition(Record).NotClosedLine(pick.Number < kLeftTwinOffset));
    return;
  }
  // Original is stored first because the jig points are computed from all three originals
  // together: one pick can move all three points in use.
  const auto i = static_cast<std::size_t>(k);
  Original[i] = *p;
  // In Jig points the picked original is built into the jig frame with the other two.
  if (JigRadioGroup->ItemIndex() == 0)
    InUse[i] = Original[i];
  else
    InUse = CalculateJigPoints(Original);
  const bool events = events_;
  events_ = false;
  const std::array v{Original[i].X, Original[i].Y, Original[i].Z};
  for (std::size_t a = 0; a < 3; ++a) PointEdits[i][a]->ShowValue(v[a], Q(RealToText10(v[a])));
  events_ = events;
  ComputeTriangleAngles();
}

// Both directions start again from Original, so switching back and forth does not pile up
// rotations. The jig choice also turns to the plan view; going back leaves the view as it is.
void TGeoAngle3dForm::JigRadioGroupClick() {
  if (JigRadioGroup->ItemIndex() == 1) {
    InUse = CalculateJigPoints(Original);
    ViewRadioGroup->SetItemIndex(static_cast<int>(tTriangleView::Plan));
  } else {
    InUse = Original;
  }
  FillEdits(true);
  ComputeTriangleAngles();
}

void TGeoAngle3dForm::ComputeTriangleAngles() {
  // The leading :: calls the free function. Without it the name would find this method, which
  // takes no arguments.
  const tTriangleAngles a = ::ComputeTriangleAngles(InUse);
  for (std::size_t k = 0; k < 3; ++k) AngleLabels[k]->setText(Q(RealToText10(a.At[k]) + " degrees"));
  AngleSumLabel->setText(Q(RealToText10(a.Sum) + " degrees"));
  PaintBox1->update();
}

void TGeoAngle3dForm::Draw(platform::Canvas& canvas) {
  const tTriangleView view = View();
  // The frame depends on the points in use and the present canvas size, so it is estimated at each
  // paint and serves both kinds of drawing.
  const tTriangleFrame frame = EstimateScale(InUse, view, canvas.Width(), canvas.Height());
  if (SolidModelCheckBox->isChecked() && File)
    DrawOnSolidModel(canvas, frame);
  else
    DrawTriangle(InUse, frame, view, multiple_, Record.Metric_Units, Record.Suspension_File_Name, Record.Dynamic_Text,
                 canvas);
}

// Draws the triangle over a faded solid model, with the position's name in a yellow box. Draw
// calls this only with File set, which is dereferenced here without a further test.
void TGeoAngle3dForm::DrawOnSolidModel(platform::Canvas& canvas, const tTriangleFrame& frame) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1};
  canvas.Rectangle({0, 0, w, h});
  tSolidSketchView view;
  const tTriangleView v = View();
  // The four views have no solid view of their own: they take the rear view.
  if (v == tTriangleView::Side) view.Rotation = 90.0, view.Side = 1;
  if (v == tTriangleView::Plan) view.Elevation = 90.0;
  view.Centre = frame.Centre;
  // The multiple is a per cent, hence the 100, and dividing by the width makes the scale relative
  // to the canvas. A multiple of 80 with a base scale of 10 on 800 pixels gives 0.01. The max
  // keeps a canvas without width from dividing by zero.
  view.Scale = multiple_ * frame.BaseScale / (std::max(1, w) * 100.0);
  // The model is drawn before the corners are converted, since SolidModelPixel is not handed the
  // view.
  DrawFadedSolidModel(*File, view, canvas);
  const std::string& position = Record.Dynamic_Text;
  const int th = canvas.TextHeight("Ag");
  canvas.brush = {platform::Color{255, 255, 0}, platform::BrushStyle::Solid};
  canvas.Rectangle({2, 2, 2 + canvas.TextWidth(position) + 8, 2 + th + 8});
  canvas.TextOut(6, 6, position);
  // From here the brush is clear, so the yellow fill does not carry over to what follows.
  canvas.brush.style = platform::BrushStyle::Clear;
  std::array<platform::CanvasPoint, 3> corners{};
  // If one corner has no pixel the drawing ends here, without outline, rings or view titles.
  for (std::size_t k = 0; k < 3; ++k)
    if (!SolidModelPixel(*File, InUse[k], corners[k].x, corners[k].y)) return;
  canvas.pen = {platform::Color{0, 0, 255}, 3};
  // A polyline does not close itself, so the first corner is repeated as a fourth point.
  const std::array<platform::CanvasPoint, 4> outline{corners[0], corners[1], corners[2], corners[0]};
  canvas.Polyline(outline);
  for (const platform::CanvasPoint& c : corners) DrawRing(canvas, c);
  canvas.pen = {platform::colors::Black, 1};
  static constexpr std::array<std::array<const char*, 3>, 2> kTitles{
      {{"Rear view", "Left", "Right"}, {"Right Side view", "Rear", "Front"}}};
  if (v == tTriangleView::Rear || v == tTriangleView::Side) {
    const auto& t = kTitles[v == tTriangleView::Side ? 1 : 0];
    canvas.TextOut(2, th + 10, t[0]);
    canvas.TextOut(2, 2 * th + 14, t[1]);
    canvas.TextOut(w - 4 - canvas.TextWidth(t[2]), th + 10, t[2]);
  }
}

void TGeoAngle3dForm::FormResize() {
  // The panel is 88 wide, so this leaves 8 pixels to the right edge. The paint box starts at 280,
  // below the panel's end at 268, and the max calls keep a small window from giving it a negative
  // size; at 760 by 620 it measures 729 by 293.
  DrawPanel->move(width() - 96, 8);
  PaintBox1->setGeometry(8, 280, std::max(0, width() - 31), std::max(0, height() - 327));
}

#include "moc_angle_3d_form.cpp"
