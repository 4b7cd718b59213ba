/*
 * Lets the user measure and zoom on a drawn model with the mouse, while Report holds all the
 * figures and does the geometry. FormActivate loads Record into Report and copies the results to
 * the controls; after that each handler changes Report first and then refreshes labels, edits or
 * the picture from it. Mouse events reach the form through an event filter on PaintBox1 and become
 * a press, move and release sequence tracked by dragging_ and dragStart_. ready_ blocks painting
 * and input until Report is filled.
 */
#include "tables/reports/forms/origin_form.h"

#include <QImage>
#include <QMouseEvent>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "platform/messages.h"
#include "platform/qt/painter_canvas.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/forms/report_form_states.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kHelpContext = 3400;
// Row height, column width and caption width of the point table: column c starts at 60 + 64c, so
// the seventh, Distance, starts at 444.
constexpr int kRow = 18, kColumn = 64, kRowHead = 60;

QString Fixed(double value, int width) { return QString::fromStdString(FixedPointText(value, width, 3)); }

}  // namespace

TGeoOriginForm::TGeoOriginForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoOriginForm");
  setWindowTitle("Coordinate Origin");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;
  KeepStateIn(FormStateString("GeoSetupParms"));
  SetMinimumSizeWarning(kFormWidth, kFormHeight);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // A paint request can come before FormActivate has filled Report; the box then stays undrawn.
    if (ready_) Report.DrawOriginView(canvas, canvas.Width(), canvas.Height());
  };
  // The form takes the box's mouse events in eventFilter, so the box needs no handlers of its own.
  PaintBox1->installEventFilter(this);
  // As a child of PaintBox1 the band uses the same coordinates as the mouse positions, so
  // MouseMove needs no conversion.
  RubberBand = new QRubberBand(QRubberBand::Rectangle, PaintBox1);
  RubberBand->setObjectName("RubberBand");

  DoneButton = NewBoldButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  DoneButton->setGeometry(kFormWidth - 96, 8, 89, 33);
  HelpButton->setGeometry(kFormWidth - 96, 48, 89, 33);

  OriginPanel = NewPanel(this, "OriginPanel", {8, 8, 250, 82});
  NewLabel(OriginPanel, "", "Origin for Measurement System", {2, 0, 246, kRow});
  // Places a caption and its edit in one of three columns 82 pixels apart, at 2, 84 and 166; the
  // buddy makes the caption's letter move the focus to the edit.
  const auto originEdit = [this](const char* name, const char* caption, int column) {
    QLabel* label = NewLabel(OriginPanel, "", caption, {2 + 82 * column, kRow + 2, 80, kRow});
    TNumberEdit* edit = NewEdit(OriginPanel, name, {2 + 82 * column, 2 * kRow + 6, 76, 22});
    label->setBuddy(edit);
    return edit;
  };
  OriginXEdit = originEdit("OriginXEdit", "&X Fore-aft", 0);
  OriginYEdit = originEdit("OriginYEdit", "&Y Lateral", 1);
  OriginZEdit = originEdit("OriginZEdit", "&Z Vertical", 2);

  QStringList views;
  for (const tOriginView& view : kOriginViews) views << view.Item;
  // The buttons follow the order of kOriginViews, because the chosen index itself is what
  // Report.SetView receives.
  ViewRadioGroup = NewGroup(this, "ViewRadioGroup", "View", views, {264, 8, 272, 82}, 3);

  PointPanel = NewPanel(this, "PointPanel", {8, 96, 528, 7 * kRow + 4});
  const char* heads[] = {"Point", "X absolute", "Y absolute", "Z absolute", "X origin", "Y origin", "Z origin", "Distance"};
  NewLabel(PointPanel, "", heads[0], {2, 0, kRowHead, kRow});
  for (int c = 1; c < 8; ++c) NewLabel(PointPanel, "", heads[c], {kRowHead + kColumn * (c - 1), 0, kColumn, kRow});
  // Builds one table row and stores its six value labels in the order in which ShowPoints fills
  // them, so the names passed in must keep that order: three absolute values, then three from the
  // origin.
  const auto row = [this](std::array<QLabel*, 6>& labels, const char* caption, int top,
                          const std::array<const char*, 6>& names) {
    NewLabel(PointPanel, "", caption, {2, top, kRowHead, kRow});
    for (std::size_t c = 0; c < labels.size(); ++c)
      labels[c] = NewLabel(PointPanel, names[c], "", {kRowHead + kColumn * static_cast<int>(c), top, kColumn, kRow},
                           tLabelFont::Fixed);
  };
  row(StartLabels, "Start", kRow,
      {"VemoX1Label", "Vemoy1Label", "Vemoz1Label", "OrigX1Label", "OrigY1Label", "OrigZ1Label"});
  row(FinishLabels, "Finish", 2 * kRow,
      {"Vemox2Label", "Vemoy2Label", "Vemoz2Label", "OrigX2Label", "OrigY2Label", "OrigZ2Label"});
  // The distance belongs to the pair of points, so it has one label, in the seventh column of the
  // Finish row.
  DistLabel = NewLabel(PointPanel, "DistLabel", "", {kRowHead + 6 * kColumn, 2 * kRow, kColumn, kRow}, tLabelFont::Fixed);
  NewLabel(PointPanel, "", "Point Closest to Start", {2, 4 * kRow, 180, kRow});
  CloseNameLabel = NewLabel(PointPanel, "CloseNameLabel", "", {184, 4 * kRow, 340, kRow});
  row(ClosestLabels, "", 5 * kRow,
      {"Vemox3Label", "Vemoy3Label", "Vemoz3Label", "OrigX3Label", "OrigY3Label", "OrigZ3Label"});

  ScalePanel = NewPanel(this, "ScalePanel", {kFormWidth - 96, 96, 89, 160});
  XcenterEdit = NewEdit(ScalePanel, "XcenterEdit", {0, 0, 89, 22});
  YcenterEdit = NewEdit(ScalePanel, "YcenterEdit", {0, 26, 89, 22});
  ZcenterEdit = NewEdit(ScalePanel, "ZcenterEdit", {0, 52, 89, 22});
  ScaleEdit = NewEdit(ScalePanel, "ScaleEdit", {0, 78, 89, 22});
  XcenterEdit->setToolTip("Centre of the view, fore-aft");
  YcenterEdit->setToolTip("Centre of the view, lateral");
  ZcenterEdit->setToolTip("Centre of the view, vertical");
  ScaleEdit->setToolTip("Scale of the view");
  ScaleButton = NewButton("ScaleButton", "Scale", "Make the dragged rectangle the view");
  // setParent moves a widget to the corner of its new parent, so the geometry must be set
  // afterwards. Inside ScalePanel the button also follows the panel when ArrangeControls moves it.
  ScaleButton->setParent(ScalePanel);
  ScaleButton->setGeometry(0, 106, 89, 33);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
  connect(ViewRadioGroup, &TRadioGroup::Click, this, &TGeoOriginForm::ViewRadioGroupClick);
  connect(ScaleButton, &QPushButton::clicked, this, &TGeoOriginForm::ScaleButtonClick);
  // Ties each edit to the field of Report that it changes. The pointers stay valid because Report
  // is a member of the form and is never replaced by another object.
  const std::pair<TNumberEdit*, double*> edits[] = {
      {OriginXEdit, &Report.Origin.X}, {OriginYEdit, &Report.Origin.Y}, {OriginZEdit, &Report.Origin.Z},
      {XcenterEdit, &Report.Centre.X}, {YcenterEdit, &Report.Centre.Y}, {ZcenterEdit, &Report.Centre.Z},
      {ScaleEdit, &Report.Scale}};
  // The capture field = field makes a copy of the pointer; a structured binding cannot be captured
  // directly before C++20, and the table itself is gone when the constructor ends.
  for (const auto& [edit, field] : edits)
    connect(edit, &TNumberEdit::ValueEdited, this, [this, field = field](double value) { EditChange(*field, value); });
}

// Starts a showing afresh. ready_ is false throughout, so setting the view and the edits cannot
// reach Report through the handlers, and a drag left from an earlier showing is dropped.
void TGeoOriginForm::FormActivate() {
  ready_ = dragging_ = false;
  setWindowTitle(QString::fromStdString("Coordinate Origin for " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  RubberBand->hide();
  PointPanel->show();
  ViewRadioGroup->SetItemIndex(0);
  ArrangeControls();
  // Must come before the ShowValue calls and ShowPoints below, which read the origin, the centre,
  // the scale and the point rows from Report.
  platform::InOneBox([this] { Report.Activate(Record); });
  OriginXEdit->ShowValue(Report.Origin.X, Fixed(Report.Origin.X, 9));
  OriginYEdit->ShowValue(Report.Origin.Y, Fixed(Report.Origin.Y, 9));
  OriginZEdit->ShowValue(Report.Origin.Z, Fixed(Report.Origin.Z, 9));
  ShowViewEdits();
  ShowPoints();
  ready_ = true;
  PaintBox1->update();
}

// Keeps the right-hand column 96 pixels from the edge and gives the drawing the rest. ScalePanel
// ends at 256, so the box can start at 264; at 640 by 480 it is 609 by 169 and ends at 433.
void TGeoOriginForm::ArrangeControls() {
  for (QWidget* control : std::initializer_list<QWidget*>{DoneButton, HelpButton, ScalePanel})
    control->move(width() - 96, control->y());
  PaintBox1->setGeometry(8, 264, width() - 31, height() - 311);
}

// Called where Report may have set the centre and scale itself, on activation and after a zoom, so
// that the edits agree with the picture.
void TGeoOriginForm::ShowViewEdits() {
  XcenterEdit->ShowValue(Report.Centre.X, Fixed(Report.Centre.X, 7));
  YcenterEdit->ShowValue(Report.Centre.Y, Fixed(Report.Centre.Y, 7));
  ZcenterEdit->ShowValue(Report.Centre.Z, Fixed(Report.Centre.Z, 7));
  ScaleEdit->ShowValue(Report.Scale, QString::fromStdString(RealToText10(Report.Scale)));
}

// Copies the texts that Report has already formatted; it runs on activation and after each
// finished drag.
void TGeoOriginForm::ShowPoints() {
  const auto show = [](std::array<QLabel*, 6>& labels, const tOriginRow& row) {
    for (std::size_t c = 0; c < labels.size(); ++c) labels[c]->setText(QString::fromStdString(row.Values[c]));
  };
  show(StartLabels, Report.StartRow);
  show(FinishLabels, Report.FinishRow);
  show(ClosestLabels, Report.ClosestRow);
  DistLabel->setText(QString::fromStdString(Report.Distance));
  CloseNameLabel->setText(QString::fromStdString(Report.ClosestName));
}

void TGeoOriginForm::ViewRadioGroupClick() {
  if (!ready_) return;
  platform::InOneBox([this] { Report.SetView(ViewRadioGroup->ItemIndex()); });
  PaintBox1->update();
}

// Passes the box's present size along because the picked corners are pixels of that box, and then
// shows the new centre and scale in the edits.
void TGeoOriginForm::ScaleButtonClick() {
  if (!ready_) return;
  Report.ZoomToPickedBox(PaintBox1->width(), PaintBox1->height());
  ShowViewEdits();
  PaintBox1->update();
}

// The reference leads straight into Report, so the next paint uses the new value without any
// further copying.
void TGeoOriginForm::EditChange(double& field, double value) {
  if (!ready_) return;
  field = value;
  PaintBox1->update();
}

// Returning true ends the handling of a press, move or release on the box; other events, and those
// of other objects, go on to the base class. A double click is not handled here, and its closing
// release is ignored because no drag is under way.
bool TGeoOriginForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != PaintBox1) return TDialogForm::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      MouseDown(mouse->button(), mouse->position().toPoint());
      return true;
    }
    case QEvent::MouseMove:
      MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      MouseUp(mouse->button(), mouse->position().toPoint());
      return true;
    }
    default: return TDialogForm::eventFilter(watched, event);
  }
}

// The left button starts a drag and hides the point table until release; another button asks
// Report about the pixel under the mouse.
void TGeoOriginForm::MouseDown(Qt::MouseButton button, QPoint at) {
  if (!ready_) return;
  if (button == Qt::LeftButton) {
    dragging_ = true;
    dragStart_ = at;
    RubberBand->hide();
    PointPanel->hide();
    return;
  }
  // The panel whose colour the pixel shows, as the picture now stands.
  const QImage picture = PaintBox1->grab().toImage();
  // pixelColor needs a position inside the image, so a point outside it counts as white.
  const platform::Color colour =
      picture.valid(at) ? platform::FromQColor(picture.pixelColor(at)) : platform::colors::White;
  platform::InOneBox([&] { Report.ShowPanelUnderMouse(at.x(), at.y(), colour, PaintBox1->width(), PaintBox1->height()); });
}

// Dragging left or up gives the rectangle a negative width or height, as from x 100 to x 40;
// normalized() swaps the sides so that the band can be shown.
void TGeoOriginForm::MouseMove(QPoint at) {
  if (!dragging_) return;
  RubberBand->setGeometry(QRect(dragStart_, at).normalized());
  RubberBand->show();
}

// Only the left button's release ends a drag. ready_ needs no test here, since dragging_ is set
// only while the form is ready.
void TGeoOriginForm::MouseUp(Qt::MouseButton button, QPoint at) {
  if (!dragging_ || button != Qt::LeftButton) return;
  dragging_ = false;
  RubberBand->hide();
  PointPanel->show();
  // The corners go in the order they were dragged, not normalized, so that the start row stays the
  // point where the button went down.
  Report.MeasurePickedPoints({dragStart_.x(), dragStart_.y()}, {at.x(), at.y()}, PaintBox1->width(),
                             PaintBox1->height());
  ShowPoints();
}

#include "moc_origin_form.cpp"
