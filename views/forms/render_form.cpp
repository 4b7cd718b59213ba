/*
 * Runs a window that shows a 3-D scene in several view boxes and lets the user turn, shift and
 * scale it, choose drawing options and print. Edits, up-downs, scroll bars, presets, the mouse pad
 * and the timer all write to Scene.View; Scene.Transform runs where the picture has to be worked
 * out anew, and Redraw then schedules the painting, which reaches the scene through PaintBox.
 * ready_ holds back handlers while the code writes its own controls, and Scene.DrawingEnabled
 * holds back Redraw. Several options go straight to the global DisplayOptions, so Cancel restores
 * the copy taken on activation.
 */
#include "views/forms/render_form.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/forms/printed_page.h"
#include "geometry/display_options.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_canvas.h"
#include "views/render_window_state.h"

namespace {

constexpr int kHelpTopic = 2300;
constexpr int kTimerInterval = 10, kFadeInterval = 1000;
constexpr double kAngleStep = 5.0, kCentreStep = 1.0;

// The handlers act only while the window is ready; writing its own controls clears it.
class tNotReady {
public:
  explicit tNotReady(bool& ready) : ready_(ready), was_(ready) { ready_ = false; }
  // Restores the earlier state rather than setting true, so guards can nest. One used during
  // FormActivate, where ready_ is already false, leaves it false.
  ~tNotReady() { ready_ = was_; }
  tNotReady(const tNotReady&) = delete;
  tNotReady& operator=(const tNotReady&) = delete;

private:
  bool& ready_;
  bool was_;
};

QString Fixed(double value, int width, int decimals) {
  return QString::fromStdString(FixedPointText(value, width, decimals));
}

// A layout rectangle whose right edge lies left of its left edge would give a negative width; it
// becomes an empty one here.
QRect ToQRect(const platform::CanvasRect& r) { return {r.left, r.top, std::max(r.Width(), 0), std::max(r.Height(), 0)}; }

platform::Font CanvasFontOf(const QFont& font) {
  platform::Font f;
  f.name = font.family().toStdString();
  // Qt reports a point size of -1 for a font sized in pixels; such a font gets 8 points.
  f.size = font.pointSize() > 0 ? font.pointSize() : 8;
  return f;
}

struct tViewEditSpec {
  const char* edit;
  const char* upDown;
  const char* caption;
};
// The position in this table is also the index into ViewEdits and ViewUpDowns and the `which`
// passed to ValueOf. The rows must therefore keep the order of kElevation, kRotation and the other
// index constants.
constexpr tViewEditSpec kViewEdits[] = {
    {"ViewElevationEdit", "ViewElevationUpDown", "&Elevation"},
    {"ViewRotationEdit", "ViewRotationUpDown", "Rotation"},
    {"ViewSpinAngleEdit", "ViewSpinAngleUpDown", "Spin angle"},
    {"ViewScaleEdit", "ViewScaleUpDown", "&Scale"},
    {"ViewXcenterEdit", "ViewXcenterUpDown", "&X Fore-aft"},
    {"ViewYcenterEdit", "ViewYcenterUpDown", "&Y Lateral"},
    {"ViewZcenterEdit", "ViewZcenterUpDown", "&Z Vertical"},
    {"ViewPerspectiveEdit", "ViewPerspectiveUpDown", "&Perspective"},
};

// Runs parallel to kRenderBoxes and ViewBoxes: entry i names the box that paints kRenderBoxes[i].
constexpr const char* kViewBoxNames[] = {"PlanYXPaintBox", "PlanXYPaintBox", "SidePaintBox", "RearPaintBox"};

}  // namespace

// Creates the widgets, menus and timers and connects them, but starts no timer and loads no scene.
// That is left to FormActivate, when the opener has filled in the geometry.
TDavOraviv3aForm::TDavOraviv3aForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("DavOraviv3aForm");
  setWindowTitle("3-D rendering");
  HelpContext = kHelpTopic;
  KeepStateIn(RenderWindowState.FormState);
  SetMinimumSizeWarning(kRenderMinimumWidth, kRenderMinimumHeight);

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  ClientArea = new QWidget(this);
  ClientArea->setObjectName("ClientArea");

  const auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, ClientArea);
    b->setObjectName(name);
    // In a Qt dialog an auto-default button is pressed by Enter, so without this, Enter in a
    // number edit could press one of these buttons.
    b->setAutoDefault(false);
    return b;
  };
  AcceptButton = button("AcceptButton", "&Accept");
  CancelButton = button("CancelButton", "&Cancel");
  HelpButton = button("HelpButton", "&Help");
  RedrawButton = button("RedrawButton", "&Redraw");
  SetEscapeButton(CancelButton);
  connect(AcceptButton, &QPushButton::clicked, this, &TDavOraviv3aForm::AcceptButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TDavOraviv3aForm::CancelButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(RedrawButton, &QPushButton::clicked, this, [this] {
    if (Scene.DrawingEnabled) Redraw();
  });

  // The stores' counters are the developer's: shown only when Utility > "Count pSurface
  // events" asks for them, in a message, never on the window.
  CountPanel = new QWidget(ClientArea);
  CountPanel->setObjectName("CountPanel");
  CountPanel->setVisible(false);
  CountLabel = new QLabel(CountPanel);
  CountLabel->setObjectName("CountLabel");
  CountLabel->setGeometry(2, 0, 276, 16);
  TestLabel = new QLabel(CountPanel);
  TestLabel->setObjectName("TestLabel");
  TestLabel->setGeometry(2, 16, 276, 16);

  MousePaintBox = new TPaintBox(ClientArea);
  MousePaintBox->setObjectName("MousePaintBox");
  MousePaintBox->OnPaint = [this](platform::Canvas& canvas) { MousePaint(canvas); };
  // The pad and the view boxes have their mouse events handled in eventFilter, which tells them
  // apart by the watched object.
  MousePaintBox->installEventFilter(this);

  for (std::size_t i = 0; i < ViewBoxes.size(); ++i) {
    ViewBoxes[i] = new TPaintBox(ClientArea);
    ViewBoxes[i]->setObjectName(kViewBoxNames[i]);
    const tRenderBox box = kRenderBoxes[i];
    // box is captured by value; a reference to the loop's local would dangle when the paint event
    // comes.
    ViewBoxes[i]->OnPaint = [this, box](platform::Canvas& canvas) { PaintBox(box, canvas); };
    ViewBoxes[i]->installEventFilter(this);
  }

  BuildControlPanel();
  BuildMenus();
  BuildPartsMenu();

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(kTimerInterval);
  connect(Timer1, &QTimer::timeout, this, &TDavOraviv3aForm::Timer1Timer);
  FadeTimer = new QTimer(this);
  FadeTimer->setObjectName("FadeTimer");
  FadeTimer->setInterval(kFadeInterval);
  connect(FadeTimer, &QTimer::timeout, this, &TDavOraviv3aForm::FadeTimerTimer);

  resize(kRenderMinimumWidth + 100, kRenderMinimumHeight + 100);
}

// Builds the view values, the drawing options, the three angle bars and the edit box. Control i of
// the value rows is tied to value i of the view through the captured index.
void TDavOraviv3aForm::BuildControlPanel() {
  ControlPanel = new QWidget(ClientArea);
  ControlPanel->setObjectName("ControlPanel");

  // The view values down the left of the panel: caption, edit, up-down, a row each. The
  // rows are a grid, so that a caption and its box stay side by side whatever room the
  // font asks of either.
  auto* values = new QWidget(ControlPanel);
  values->setObjectName("ViewValuesPanel");
  values->setGeometry(16, 0, 170, 172);
  auto* rows = new QGridLayout(values);
  rows->setContentsMargins(4, 4, 0, 0);
  rows->setHorizontalSpacing(2);
  rows->setVerticalSpacing(1);
  for (std::size_t i = 0; i < ViewEdits.size(); ++i) {
    const int row = static_cast<int>(i);
    auto* label = new QLabel(kViewEdits[i].caption, values);
    ViewEdits[i] = new TNumberEdit(values);
    ViewEdits[i]->setObjectName(kViewEdits[i].edit);
    ViewEdits[i]->setMinimumWidth(56);
    label->setBuddy(ViewEdits[i]);
    ViewUpDowns[i] = new TUpDown(Qt::Horizontal, values);
    ViewUpDowns[i]->setObjectName(kViewEdits[i].upDown);
    // Pins the size the control was created with, so the grid layout does not stretch it.
    ViewUpDowns[i]->setFixedSize(ViewUpDowns[i]->size());
    rows->addWidget(label, row, 0);
    rows->addWidget(ViewEdits[i], row, 1);
    rows->addWidget(ViewUpDowns[i], row, 2);
    const int which = static_cast<int>(i);
    // A change during typing and the end of the edit reach the same handler; the flag tells it
    // which of the two happened.
    connect(ViewEdits[i], &TNumberEdit::ValueEdited, this, [this, which](double) { ViewEditChange(which, false); });
    connect(ViewEdits[i], &TNumberEdit::EditEnded, this, [this, which] { ViewEditChange(which, true); });
    connect(ViewUpDowns[i], &TUpDown::Click, this, [this, which](bool up) { ViewUpDownClick(which, up); });
  }

  // The drawing options to the right of the values.
  auto* options = new QWidget(ControlPanel);
  options->setObjectName("DrawingOptionsPanel");
  options->setGeometry(190, 0, 300, 172);
  auto* title = new QLabel("Drawing Options", options);
  title->setGeometry(0, 0, 140, 16);
  const auto check = [options](const char* name, const char* caption, int x, int y) {
    auto* c = new QCheckBox(caption, options);
    c->setObjectName(name);
    c->setGeometry(x, y, 140, 20);
    return c;
  };
  ShowPanelsCheckBox = check("ShowPanelsCheckBox", "Show Panels", 0, 18);
  PerspectiveCheckBox = check("PerspectiveCheckBox", "Perspective View", 0, 38);
  OutlineOnlyCheckBox = check("OutlineOnlyCheckBox", "Outline Only", 0, 58);
  CutawayTireCheckBox = check("CutawayTireCheckBox", "Cutaway Tire", 0, 78);
  ShadeCheckBox = check("ShadeCheckBox", "Shade colors", 0, 98);
  ShowGridCheckBox = check("ShowGridCheckBox", "Show Grid / Origin", 0, 118);
  DimColorsCheckBox = check("DimColorsCheckBox", "Dim Colors", 0, 140);
  DimNameEdit = new QLineEdit(options);
  DimNameEdit->setObjectName("DimNameEdit");
  DimNameEdit->setGeometry(100, 140, 90, 20);
  // Pairs a check box with the option it sets, as a pointer to member, so that one handler serves
  // all six. OptionChanged recognises the option by the same pointer.
  const std::pair<QCheckBox*, bool tRenderDisplayOptions::*> boxes[] = {
      {ShowPanelsCheckBox, &tRenderDisplayOptions::ShowPanels},
      {PerspectiveCheckBox, &tRenderDisplayOptions::Perspective},
      {OutlineOnlyCheckBox, &tRenderDisplayOptions::OutlineOnly},
      {CutawayTireCheckBox, &tRenderDisplayOptions::CutawayTire},
      {ShadeCheckBox, &tRenderDisplayOptions::Shade},
      {ShowGridCheckBox, &tRenderDisplayOptions::ShowGrid},
  };
  for (const auto& entry : boxes) {
    const auto option = entry.second;
    // clicked comes from the user only, not from setChecked. The option is stored before
    // OptionChanged, which reads the new state from Scene.Options.
    connect(entry.first, &QCheckBox::clicked, this, [this, option](bool on) {
      if (!ready_) return;
      Scene.Options.*option = on;
      OptionChanged(option, false);
    });
  }
  connect(DimColorsCheckBox, &QCheckBox::clicked, this, &TDavOraviv3aForm::DimColorsClick);
  // This handler does not look at ready_, so the clear in FormActivate also empties DimName when
  // the box still held text.
  connect(DimNameEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    Scene.Options.DimName = text.toStdString().substr(0, kSurfaceIDLength);
  });
  DetailRadioGroup = new TRadioGroup("Drawing Detail level", {"0 Basic", "1 Advanced", "2 Presentation", "3 Maximum"},
                                     Qt::Vertical, options);
  DetailRadioGroup->setObjectName("DetailRadioGroup");
  DetailRadioGroup->setGeometry(150, 18, 140, 110);
  connect(DetailRadioGroup, &TRadioGroup::Click, this, [this] {
    if (ready_) DetailLevelClick(DetailRadioGroup->ItemIndex());
  });

  const auto scrollBar = [this](const char* name, Qt::Orientation orientation, int which) {
    auto* bar = new QScrollBar(orientation, ControlPanel);
    bar->setObjectName(name);
    bar->setRange(-180, 180);
    // valueChanged is also sent when code calls setValue. That is why ShowAngleBars clears ready_
    // and ScrollBarChange tests it.
    connect(bar, &QScrollBar::valueChanged, this, [this, which](int position) { ScrollBarChange(which, position); });
    return bar;
  };
  ElevationScrollBar = scrollBar("ElevationScrollBar", Qt::Vertical, kElevation);
  RotationScrollBar = scrollBar("RotationScrollBar", Qt::Horizontal, kRotation);
  SpinScrollBar = scrollBar("SpinScrollBar", Qt::Vertical, kSpin);

  EditPaintBox = new TPaintBox(ControlPanel);
  EditPaintBox->setObjectName("EditPaintBox");
  EditPaintBox->OnPaint = [this](platform::Canvas& canvas) { PaintEditBox(canvas); };
  BuildEditorPanel();
}

// ---- the frame ----

void TDavOraviv3aForm::FormActivate() {
  CentreOnScreen();
  ready_ = false;
  Scene.DrawingEnabled = false;
  Animate = false;
  Recompute = false;
  padZone_ = 0;
  padActive_ = false;
  setWindowTitle(QString::fromStdString("3-D rendering for " + Geometry.Suspension_File_Name));
  const platform::Font font = CanvasFontOf(DrawFont);
  for (TPaintBox* box : ViewBoxes) box->CanvasFont = font;

  // Kept for LeaveUnchanged, because the options are written to the global settings as soon as
  // they are clicked.
  opened_ = DisplayOptions.GeoDisplayOptions;
  Scene.Options = RenderOptionsFromSettings(opened_);
  Scene.View = DefaultRenderView(Metric());
  Layout = 1;
  Scene.UseScrollPanel = true;
  ViewChoice = 0;
  // Asks for the surface of the source record if there is one, and otherwise for that of the
  // form's own copy. Without the PrimeSurfaceOf hook the result is null, so users of Scene.Prime
  // have to test it.
  const auto primeOf = [](const TSuspensionGeometryRecord* source, const TSuspensionGeometryRecord& copy) {
    return RenderWindowState.PrimeSurfaceOf ? RenderWindowState.PrimeSurfaceOf(source ? *source : copy) : nullptr;
  };
  Scene.Prime = primeOf(FrontSource, Geometry);
  Scene.RearPrime = HaveRear ? primeOf(RearSource, RearGeometry) : nullptr;
  Scene.GridOrigin = {Geometry.Points[0].X, Geometry.Points[0].Y, Geometry.Points[0].Z, 0};
  Scene.EditCentre = {};
  // The scene keeps a pointer to the form's copy, not a copy of its own.
  Scene.Geometry = &Geometry;
  Scene.Parts = {};
  EditPartCode = 0;
  LoadRenderCorner(Geometry, 1, Scene.Corner);
  ResetEditor();
  Scene.Create();

  {
    const tNotReady guard(ready_);
    for (int which : {kElevation, kRotation, kSpin, kXcentre, kYcentre}) ViewEdits[which]->ShowValue(0.0, "  0.0");
    for (int which : {kScale, kZcentre, kPerspective})
      ViewEdits[which]->ShowValue(ValueOf(which), QString::fromStdString(RealToText10(ValueOf(which))));
    ShowAngleBars();
    const tRenderDisplayOptions& o = Scene.Options;
    ShowPanelsCheckBox->setChecked(o.ShowPanels);
    PerspectiveCheckBox->setChecked(o.Perspective);
    OutlineOnlyCheckBox->setChecked(o.OutlineOnly);
    CutawayTireCheckBox->setChecked(o.CutawayTire);
    ShadeCheckBox->setChecked(o.Shade);
    ShowGridCheckBox->setChecked(o.ShowGrid);
    DimColorsCheckBox->setChecked(false);
    DimNameEdit->clear();
    DetailRadioGroup->SetItemIndex(o.DetailLevel);
  }
  SetMenuChecks();
  // Needed before the Redraw below, which returns at once while this is false. ResizeForm comes
  // first as well, since it decides which boxes are visible and Redraw skips the hidden ones.
  Scene.DrawingEnabled = true;
  Timer1->start();
  ResizeForm();
  Scene.Transform();
  Redraw();
  ready_ = true;
}

// Drawing is switched off and both timers are stopped before the scene releases its stores.
// FadeTimerTimer calls into the scene before it looks at DrawingEnabled, so the flag alone would
// not hold it back.
void TDavOraviv3aForm::FormDeactivate() {
  Scene.DrawingEnabled = false;
  Timer1->stop();
  FadeTimer->stop();
  Scene.Release();
}

void TDavOraviv3aForm::FormResize() { ResizeForm(); }

// Places the menu, then asks ComputeRenderLayout to divide the area below it, and moves the
// widgets to the answer.
void TDavOraviv3aForm::ResizeForm() {
  const int menu = MainMenu1->sizeHint().height();
  MainMenu1->setGeometry(0, 0, width(), menu);
  ClientArea->setGeometry(0, menu, width(), std::max(height() - menu, 0));
  layout_ = ComputeRenderLayout({ClientArea->width(), ClientArea->height(), ViewChoice, Layout, Scene.UseScrollPanel});
  // If the layout cannot be made, the user is told and the widgets below the menu keep their
  // previous places.
  if (layout_.Problem) {
    platform::ShowMessage(*layout_.Problem);
    return;
  }
  AcceptButton->setGeometry(ToQRect(layout_.AcceptButton));
  CancelButton->setGeometry(ToQRect(layout_.CancelButton));
  HelpButton->setGeometry(ToQRect(layout_.HelpButton));
  RedrawButton->setGeometry(ToQRect(layout_.RedrawButton));
  CountPanel->setGeometry(ToQRect(layout_.CountPanel));
  MousePaintBox->setGeometry(ToQRect(layout_.MousePad));
  // The pad's size goes to pad_ as well, which works out from it the zone of a press.
  pad_.Width = layout_.MousePad.Width();
  pad_.Height = layout_.MousePad.Height();

  ControlPanel->setGeometry(ToQRect(layout_.ControlPanel));
  ControlPanel->setVisible(layout_.ControlPanelShown);
  if (layout_.ControlPanelShown) {
    ElevationScrollBar->setGeometry(ToQRect(layout_.ElevationBar));
    RotationScrollBar->setGeometry(ToQRect(layout_.RotationBar));
    SpinScrollBar->setGeometry(ToQRect(layout_.SpinBar));
    EditPaintBox->setGeometry(ToQRect(layout_.EditBox));
    // The part editor fills the column between the elevation bar and the edit box.
    EditorPanel->setGeometry(layout_.ElevationBar.right + 3, layout_.EditBox.top, layout_.EditBox.left - 30,
                             std::max(layout_.ElevationBar.Height(), 40));
    // The scene draws the edit box to this size. With the control panel hidden, the last size
    // stays in force.
    Scene.EditWidth = layout_.EditBox.Width();
    Scene.EditHeight = layout_.EditBox.Height();
  }
  for (std::size_t i = 0; i < ViewBoxes.size(); ++i) {
    // An empty place means that the current layout leaves this box out, so it is hidden.
    const auto& place = layout_.Boxes[i];
    ViewBoxes[i]->setVisible(place.has_value());
    if (place) ViewBoxes[i]->setGeometry(ToQRect(*place));
  }
}

void TDavOraviv3aForm::PaintBox(tRenderBox box, platform::Canvas& canvas) {
  // The flag is saved and put back, not simply cleared, so a paint that runs inside another leaves
  // it set until the outer one ends. Timer1Timer tests it.
  const bool was = drawing_;
  drawing_ = true;
  Scene.PaintViewBox(box, canvas, canvas.Width(), canvas.Height());
  // The value labels and the selection band are drawn after the picture so that they lie on top,
  // and in the rear box only.
  if (box == tRenderBox::Rear && Scene.DrawingEnabled) {
    if (showValues_) Scene.DrawValuesInBox(canvas, canvas.Width(), canvas.Height());
    if (bandActive_) {
      canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Dot};
      // With a solid brush the rectangle would cover the picture inside the band.
      canvas.brush.style = platform::BrushStyle::Clear;
      // The band can be dragged in any direction, so the corners are sorted: from (50, 40) to (10,
      // 90) gives left 10, top 40, right 50, bottom 90.
      canvas.Rectangle({std::min(bandStart_.x, bandCurrent_.x), std::min(bandStart_.y, bandCurrent_.y),
                        std::max(bandStart_.x, bandCurrent_.x), std::max(bandStart_.y, bandCurrent_.y)});
    }
  }
  drawing_ = was;
}

// update() only queues a paint event, and Qt merges requests that are still waiting. PaintBox
// therefore runs later and draws the scene as it is by then, not as it was at this call.
void TDavOraviv3aForm::Redraw() {
  if (!Scene.DrawingEnabled) return;
  for (std::size_t i = 0; i < ViewBoxes.size(); ++i)
    if (RedrawShows(kRenderBoxes[i], ViewChoice) && ViewBoxes[i]->isVisible()) ViewBoxes[i]->update();
  if (RedrawShowsEditBox(ViewChoice, Scene.UseScrollPanel)) EditPaintBox->update();
  MousePaintBox->update();
}

// Writes the counters to the hidden labels and shows them in one message; with neither store
// present there is no message.
void TDavOraviv3aForm::ShowCounts() {
  std::vector<std::string> lines;
  if (Scene.Prime) {
    lines.push_back(tRenderScene::CountsText(*Scene.Prime));
    CountLabel->setText(QString::fromStdString(lines.back()));
  }
  if (t3DsurfaceDraw* edit = Scene.Edit()) {
    lines.push_back(tRenderScene::CountsText(*edit));
    TestLabel->setText(QString::fromStdString(lines.back()));
  }
  if (!lines.empty()) platform::ShowMessage(platform::Lines(lines));
}

// Copies no settings: OptionChanged and DetailLevelClick have already written theirs.
void TDavOraviv3aForm::AcceptButtonClick() {
  Accepted = true;
  CloseForm(QDialog::Accepted);
}

void TDavOraviv3aForm::CancelButtonClick() {
  // Must come before closing, so that the opener finds the old settings and both flags cleared.
  LeaveUnchanged();
  CloseForm(QDialog::Rejected);
}

void TDavOraviv3aForm::LeaveUnchanged() {
  DisplayOptions.GeoDisplayOptions = opened_;
  Accepted = false;
  Recompute = false;
}

void TDavOraviv3aForm::PrintGraphic() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName("PrintDialog1");
  // Dismissing the print dialog ends here, before a painter is started.
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  QPainter painter;
  if (!BeginPrinting(printer, painter)) return;  // said with the printer's or file's name and why
  // The page's printable area in the printer's own pixels. The canvas takes this size, so the rear
  // view fills the page instead of keeping its screen size.
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  platform::PainterCanvas canvas(painter, page.width(), page.height());
  canvas.font = CanvasFontOf(DrawFont);
  Scene.DrawChassisPart(ViewCodeOf(tRenderBox::Rear), page.width(), canvas, page.height());
  EndPrinting(printer, painter);
}

// ---- the view ----

double& TDavOraviv3aForm::ValueOf(int which) {
  tRenderView& v = Scene.View;
  switch (which) {
    case kElevation: return v.Elevation;
    case kRotation: return v.Rotation;
    case kSpin: return v.Spin;
    case kScale: return v.Scale;
    case kXcentre: return v.Xc;
    case kYcentre: return v.Yc;
    case kZcentre: return v.Zc;
    default: return v.PerspectiveDistance;
  }
}

// Changes the edit's text only; storing the value and redrawing are left to the caller.
void TDavOraviv3aForm::ShowViewValue(int which, int decimals) {
  const tNotReady guard(ready_);
  ViewEdits[which]->ShowValue(ValueOf(which), Fixed(ValueOf(which), 8, decimals));
}

// Scroll bars hold whole numbers. Without the guard, ScrollBarChange would answer setValue and
// overwrite an angle such as 12.5 with the rounded position.
void TDavOraviv3aForm::ShowAngleBars() {
  const tNotReady guard(ready_);
  ElevationScrollBar->setValue(AngleScrollPosition(Scene.View.Elevation, true));
  RotationScrollBar->setValue(AngleScrollPosition(Scene.View.Rotation, false));
  SpinScrollBar->setValue(AngleScrollPosition(Scene.View.Spin, true));
}

void TDavOraviv3aForm::TransformAndRedraw() {
  // The values' labels stand where the last picture put them: a turned picture drops them.
  showValues_ = false;
  Scene.Transform();
  Redraw();
}

// Applies a value that came from an edit. The edit's text is left alone, since the user may still
// be typing in it.
void TDavOraviv3aForm::ApplyViewValue(int which, double value) {
  ValueOf(which) = value;
  switch (which) {
    case kElevation:
    case kRotation:
    case kSpin:
      ShowAngleBars();
      TransformAndRedraw();
      break;
    // A new scale needs only a repaint; Scene.Transform is not run for it.
    case kScale: Redraw(); break;
    case kPerspective:
      // Entering a distance also turns perspective on, and the menu marks are brought up to date
      // with that.
      Scene.Options.Perspective = true;
      SetMenuChecks();
      if (Scene.Prime) Scene.Prime->SetPerspective(true, value);
      TransformAndRedraw();
      break;
    default: TransformAndRedraw(); break;
  }
}

void TDavOraviv3aForm::ViewEditChange(int which, bool leaving) {
  if (!ready_) return;
  TNumberEdit* edit = ViewEdits[which];
  // The edit judges its text: its value is the one in force, the one from before the edit
  // while the edit is red.
  if (!leaving && !RenderWindowState.UpOnChange) return;
  if (leaving && edit->Value() == ValueOf(which)) return;
  ApplyViewValue(which, edit->Value());
}

void TDavOraviv3aForm::ViewUpDownClick(int which, bool up) {
  // A reference, so the ShowViewValue calls below already show the changed value.
  double& value = ValueOf(which);
  switch (which) {
    case kElevation:
    case kRotation:
    case kSpin:
      value += up ? kAngleStep : -kAngleStep;
      ShowViewValue(which, 1);
      ShowAngleBars();
      TransformAndRedraw();
      break;
    case kScale:
      // The two factors undo each other: 2 goes up to 3 and back down to 2. Steps by a ratio also
      // keep a positive scale above zero, which steps by a fixed amount would not.
      value = up ? value * 1.5 : value * 2.0 / 3.0;
      ShowViewValue(which, ScaleDecimals(value));
      Redraw();
      break;
    case kPerspective:
      value = up ? value * 1.5 : value * 2.0 / 3.0;
      ShowViewValue(which, 0);
      Scene.Options.Perspective = true;
      SetMenuChecks();
      if (Scene.Prime) Scene.Prime->SetPerspective(true, value);
      Redraw();
      break;
    default:
      value += up ? kCentreStep : -kCentreStep;
      ShowViewValue(which, 1);
      TransformAndRedraw();
      break;
  }
}

void TDavOraviv3aForm::ScrollBarChange(int which, int position) {
  // Drops the changes that ShowAngleBars makes itself; what passes is a move by the user.
  if (!ready_) return;
  // The elevation and spin bars run against their angles.
  ValueOf(which) = which == kRotation ? position : -position;
  ShowViewValue(which, 3);
  TransformAndRedraw();
}

void TDavOraviv3aForm::PresetClick(const tRenderPreset& preset) {
  ApplyPreset(Scene.View, preset, Metric());
  for (int which : {kElevation, kRotation, kSpin}) ShowViewValue(which, 1);
  // Presets that only turn the view leave the scale and centre alone, so their edits need no new
  // text.
  if (preset.ResetScaleAndCentre) {
    ShowViewValue(kScale, 3);
    for (int which : {kXcentre, kYcentre, kZcentre}) ShowViewValue(which, 1);
  }
  ShowAngleBars();
  TransformAndRedraw();
}

void TDavOraviv3aForm::ZeroAnglesClick() {
  for (int which : {kElevation, kRotation, kSpin}) {
    ValueOf(which) = 0.0;
    ShowViewValue(which, 1);
  }
  ShowAngleBars();
  TransformAndRedraw();
}

// Called every 10 ms while the window is active, and does nothing unless Animate is on.
void TDavOraviv3aForm::Timer1Timer() {
  // A tick that finds the last picture still being drawn lets it finish.
  if (!Animate || drawing_ || !Scene.DrawingEnabled) return;
  AnimationStep(Scene.View);
  for (int which : {kElevation, kRotation, kSpin}) ShowViewValue(which, 1);
  TransformAndRedraw();
}

// Draws the pad as three upright zones. In a pad 300 wide the lines stand at x 100 and 200, and
// the small square that marks the spin centre is at x 250, the middle of the third zone.
void TDavOraviv3aForm::MousePaint(platform::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, w, h});
  const int b1 = w / 3, b2 = 2 * w / 3;
  // Fills the zone being dragged in yellow; the fill comes before the lines so that it does not
  // cover them.
  if (padActive_ && padZone_ >= 1 && padZone_ <= 3) {
    canvas.brush = {platform::Color{255, 255, 0}, platform::BrushStyle::Solid};
    const int left = padZone_ == 1 ? 1 : padZone_ == 2 ? b1 + 1 : b2 + 1;
    const int right = padZone_ == 1 ? b1 - 1 : padZone_ == 2 ? b2 - 1 : w - 1;
    canvas.FillRect({left, 1, right, h - 1});
    canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  }
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.MoveTo(b1, 0);
  canvas.LineTo(b1, h);
  canvas.MoveTo(b2, 0);
  canvas.LineTo(b2, h);
  const platform::CanvasPoint c{(w + b2) / 2, h / 2};
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.Rectangle({c.x - 2, c.y - 2, c.x + 2, c.y + 2});
  // padZone_ keeps its value after the release, so both angles stay readable until a press in
  // another zone.
  if (padZone_ == 3) {
    canvas.TextOut(2, 2, FixedPointText(padLastAngle_, 8, 1));
    canvas.TextOut(2, 22, FixedPointText(padCurrentAngle_, 8, 1));
  }
  if (padActive_) {
    // The rubber line from the press point (the spin centre in the third zone).
    const platform::CanvasPoint from = padZone_ == 3 ? c : padPress_;
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(padCurrent_.x, padCurrent_.y);
  }
}

// Sends view box events to ViewBoxMouse and handles the pad's own drag here. Returning true ends
// the handling of an event; what is not used goes on to the base class.
bool TDavOraviv3aForm::eventFilter(QObject* watched, QEvent* event) {
  for (std::size_t i = 0; i < ViewBoxes.size(); ++i)
    if (watched == ViewBoxes[i]) return ViewBoxMouse(i, event) || TDialogForm::eventFilter(watched, event);
  if (watched != MousePaintBox) return TDialogForm::eventFilter(watched, event);
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return TDialogForm::eventFilter(watched, event);
  const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
  const platform::CanvasPoint p{at.x(), at.y()};
  // The pad's solves need a store with the view's turns; any store of the window serves.
  t3DsurfaceDraw* store = Scene.Prime ? Scene.Prime : Scene.Demonstration();
  // Applies the move from padLast_ to padCurrent_ to the view and writes the changed values to
  // their edits. Without a store it does nothing.
  const auto step = [&] {
    if (!store) return;
    const tPadStep done = ApplyPadStep(Scene.View, *store, pad_, padZone_, padLast_, padCurrent_);
    if (padZone_ == 3) {
      padLastAngle_ = done.LastAngle;
      padCurrentAngle_ = done.CurrentAngle;
    }
    // The first zone shifts the centre, shown with three decimals; the other two turn the view,
    // with angles shown to one.
    const bool centre = padZone_ == 1;
    const std::array<int, 3> written = centre ? std::array{int{kXcentre}, int{kYcentre}, int{kZcentre}}
                                              : std::array{int{kElevation}, int{kRotation}, int{kSpin}};
    for (int which : written) ShowViewValue(which, centre ? 3 : 1);
  };
  if (type == QEvent::MouseButtonPress) {
    // All three points start equal, so the first step measures from the press. Pressing at x 40
    // and moving to 46 and then 50 gives steps of 6 and 4.
    padPress_ = padLast_ = padCurrent_ = p;
    padActive_ = true;
    // Fixed at the press: a drag that crosses into another zone goes on as it began.
    padZone_ = pad_.ZoneAt(p.x);
    MousePaintBox->update();
  } else if (type == QEvent::MouseMove) {
    if (!padActive_) return true;
    padCurrent_ = p;
    step();
    // Only after the step, which needs the old point; without this line the moves already applied
    // would count again.
    padLast_ = padCurrent_;
    TransformAndRedraw();
  } else {
    if (!padActive_) return true;
    // Cleared before the repaint, so that the yellow fill and the rubber line disappear. The step
    // below still takes in the last bit of the move.
    padActive_ = false;
    padCurrent_ = p;
    step();
    padLast_ = padCurrent_;
    TransformAndRedraw();
  }
  return true;
}

// ---- the display options ----

void TDavOraviv3aForm::ToggleOption(bool tRenderDisplayOptions::* option, bool fromMenu) {
  // The toggle path has to flip the option itself, whereas the check box handlers have already
  // stored the new state.
  Scene.Options.*option = !(Scene.Options.*option);
  OptionChanged(option, fromMenu);
}

// Carries out an option whose new value is already in Scene.Options: it is copied to the global
// settings where a branch does so, passed to the scene, and the picture is redrawn. Pointers to
// members cannot be case labels, hence the chain of ifs.
void TDavOraviv3aForm::OptionChanged(bool tRenderDisplayOptions::* option, bool fromMenu) {
  tRenderDisplayOptions& o = Scene.Options;
  TGeoDisplayOptionsRecord& settings = DisplayOptions.GeoDisplayOptions;
  // A change from the menu goes to fewer surfaces than one from a check box. The panels ignore
  // this choice and go to all of them.
  const tSurfaceTargets targets = fromMenu ? tSurfaceTargets::PrimeAndDemo : tSurfaceTargets::All;
  bool redraw = Scene.DrawingEnabled;
  if (option == &tRenderDisplayOptions::ShowPanels) {
    settings.Panels = o.ShowPanels;
    // Left set for the opener to read after closing; LeaveUnchanged clears it on Cancel.
    Recompute = true;
    Scene.ApplyPanels(tSurfaceTargets::All);
  } else if (option == &tRenderDisplayOptions::Perspective) {
    settings.Perspec = o.Perspective;
    Scene.ApplyPerspective(targets);
  } else if (option == &tRenderDisplayOptions::OutlineOnly) {
    settings.NoColor = o.OutlineOnly;
    Scene.ApplyColourFill(targets);
  } else if (option == &tRenderDisplayOptions::CutawayTire) {
    settings.Cutaway = o.CutawayTire;
    Scene.ApplyCutawayTire(targets);
  } else if (option == &tRenderDisplayOptions::Shade) {
    Scene.ApplyShade();
  } else if (option == &tRenderDisplayOptions::ShowGrid) {
    // The scene needs no call of its own here; the Transform and Redraw at the end bring the grid
    // in or out.
    settings.Grid = o.ShowGrid;
  } else if (option == &tRenderDisplayOptions::ShowPerpendicular) {
    Scene.ApplyShowPerpendicular();
  } else if (option == &tRenderDisplayOptions::MergeFiles) {
    Scene.RebuildDemonstration();
  } else if (option == &tRenderDisplayOptions::SketchVehicle) {
    // The rear box draws the sketch over its picture.
  } else {
    // Trace, Swap XY, Show Front and Show Rear are marks until the next picture.
    redraw = false;
  }
  SetMenuChecks();
  if (redraw) {
    Scene.Transform();
    Redraw();
  }
}

void TDavOraviv3aForm::DetailLevelClick(std::int32_t level) {
  // A level outside 0 to 3 is dropped before it can reach the settings.
  if (level < 0 || level > 3) return;
  Scene.Options.DetailLevel = level;
  DisplayOptions.GeoDisplayOptions.Detail = level;
  Recompute = true;
  // The demonstration and edit surfaces are rebuilt at once for the new level. Recompute tells the
  // opener about the change, as it does for the panels.
  Scene.RebuildDemonstration();
  Scene.RebuildEdit();
  SetMenuChecks();
  if (Scene.DrawingEnabled) TransformAndRedraw();
}

void TDavOraviv3aForm::FadeTimerTimer() {
  // FadeTick runs before the test of Fade, so the tick that finds fading switched off still takes
  // its step and then stops the timer.
  if (Scene.FadeTick() && Scene.DrawingEnabled) Redraw();
  if (!Scene.Options.Fade) FadeTimer->stop();
}

void TDavOraviv3aForm::DimColorsClick() {
  if (!ready_) return;
  // Dimming needs only a repaint, without Scene.Transform, so value labels that are showing stay
  // in place.
  Scene.ApplyDim(DimColorsCheckBox->isChecked());
  if (Scene.DrawingEnabled) Redraw();
}

#include "moc_render_form.cpp"
