/*
 * Draws a solid model in a paint box and, over a picture of it, the numbered steps of an
 * explanation. FormActivate sets the view and defines the model, and FormShown then takes the
 * picture, called Snapshot, and lets the handlers work by setting ready_. From there two routes
 * lead to Paint: DrawSolid, for changes of view, size or highlight, and DrawSteps, for changes of
 * step or load. They differ in solidOnly_ and in the backdrop they give the box. FormDeactivate
 * lets go of the picture and the model and keeps the viewing angles for a later opening.
 */
#include "analyses/rollcentre/forms/geo_overlay_form.h"

#include <QFileDialog>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <utility>

#include "analyses/rollcentre/rollcentre_state.h"
#include "core/forms/form_controls.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/control_fitting.h"
#include "platform/qt/image_files.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kMinimumWidth = 840, kMinimumHeight = 480;

// Pads to eight characters on the left, so 80 with one decimal becomes four spaces and "80.0".
QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals).rightJustified(8, ' '); }

// The scale's decimals grow as it shrinks, so that it never reads as 0.
int ScaleDecimals(double scale) {
  // The size alone counts, not the sign: 0.05 gets three decimals, 0.005 four (0.0050) and 0.0005
  // five (0.00050).
  const double a = std::fabs(scale);
  if (a < 1e-4) return 6;
  if (a < 0.001) return 5;
  if (a < 0.01) return 4;
  return 3;
}

}  // namespace

TGeoOverlayForm::TGeoOverlayForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoOverlayForm");
  setWindowTitle("Solid-Model graphic overlay");
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  HliteLabel = NewLabel(this, "HliteLabel", "Highlight", {8, 8, 64, 16});
  HliteEdit = new QLineEdit(this);
  Hlite2Edit = new QLineEdit(this);
  Hlite3Edit = new QLineEdit(this);
  const std::array<QLineEdit*, 3> highlights{HliteEdit, Hlite2Edit, Hlite3Edit};
  const char* highlightNames[] = {"HliteEdit", "Hlite2Edit", "Hlite3Edit"};
  for (std::size_t k = 0; k < 3; ++k) {
    highlights[k]->setObjectName(highlightNames[k]);
    highlights[k]->setGeometry(76 + 88 * static_cast<int>(k), 4, 80, 22);
    highlights[k]->setToolTip("The name of a part shown in full; the others are faded");
    // k is captured by value because the handler outlives the loop; it is the index into
    // Highlights that this edit fills.
    connect(highlights[k], &QLineEdit::textChanged, this, [this, k](const QString& t) { HighlightChange(k, t); });
  }
  LoadEdit = NewEdit(this, "LoadEdit", {344, 4, 64, 22});
  LoadEdit->setToolTip("The right tyre's share of the lateral force, in per cent");
  DrawButton = NewButton("DrawButton", "&Draw");
  DoneButton = NewBoldButton("DoneButton", "&Done");
  SaveButton = NewButton("SaveButton", "Save &BMAP");
  SetEscapeButton(DoneButton);

  ExplainPanel = NewPanel(this, "ExplainPanel", {8, 40, 700, 34});
  ExplainLabel = NewLabel(ExplainPanel, "ExplainLabel", "", {8, 8, 460, 16});
  SteerButton = NewButton("SteerButton", "&Advanced");
  NextButton = NewButton("NextButton", "&Next");
  ClearButton = NewButton("ClearButton", "Clear");
  for (QPushButton* b : {SteerButton, NextButton, ClearButton}) b->setParent(ExplainPanel);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { Paint(canvas); };

  View3dPanel = NewPanel(this, "View3dPanel", {8, 400, 820, 60});
  // The first two fields are references to the form's own pointers, so the loop below sets
  // ElevationEdit, ElevationUpDown and the rest through them. Until it has run those pointers have
  // no value, which is why the connections come after it.
  struct tViewBox {
    TNumberEdit*& edit;
    TUpDown*& upDown;
    const char *name, *upDownName, *caption, *hint;
  };
  const tViewBox boxes[] = {
      {ElevationEdit, ElevationUpDown, "ElevationEdit", "ElevationUpDown", "Elevation",
       "Change the viewing elevation angle"},
      {RotationEdit, RotationUpDown, "RotationEdit", "RotationUpDown", "Rotation", "Rotate the viewing angle"},
      {ScaleEdit, ScaleUpDown, "ScaleEdit", "ScaleUpDown", "Scale", "Change the viewing scale"},
      {XcenterEdit, XcenterUpDown, "XcenterEdit", "XcenterUpDown", "X center", "Change viewing location fore-aft"},
      {YcenterEdit, YcenterUpDown, "YcenterEdit", "YcenterUpDown", "Y center", "Change viewing location width"},
      {ZcenterEdit, ZcenterUpDown, "ZcenterEdit", "ZcenterUpDown", "Z center", "Change viewing location height"},
  };
  int x = 8;
  for (const tViewBox& b : boxes) {
    // Derives the label's object name from the edit's: "ScaleEdit" gives "ScaleLabel".
    NewLabel(View3dPanel, QString(b.name).replace("Edit", "Label"), b.caption, {x, 4, 72, 16});
    b.edit = NewEdit(View3dPanel, b.name, {x, 24, 72, 22});
    b.upDown = new TUpDown(Qt::Vertical, View3dPanel);
    b.upDown->setObjectName(b.upDownName);
    b.upDown->setGeometry(x + 72, 24, 17, 22);
    b.edit->setToolTip(b.hint);
    b.upDown->setToolTip(b.hint);
    // An edit of 72, its arrows of 17 and a gap of 7. After six boxes x is 584, where the list of
    // views starts.
    x += 96;
  }
  HomeComboBox = new QComboBox(View3dPanel);
  HomeComboBox->setObjectName("HomeComboBox");
  HomeComboBox->addItems({"Standard (rear view: standard scale)", "Rear view", "Front view", "Side view",
                          "Plan (top) view", "Offset"});
  HomeComboBox->setGeometry(x, 24, 230, 22);
  RedrawButton = NewButton("RedrawButton", "Redraw", "This button has no action.");
  RedrawButton->setParent(View3dPanel);
  RedrawButton->setGeometry(x, 0, 72, 22);
  RedrawButton->setEnabled(false);
  FormSizeLabel = NewLabel(this, "FormSizeLabel", "", {416, 8, 240, 16});

  connect(ElevationEdit, &TNumberEdit::ValueEdited, this, [this] { ViewEditChange(ElevationEdit, View.Elevation); });
  connect(RotationEdit, &TNumberEdit::ValueEdited, this, [this] { ViewEditChange(RotationEdit, View.Rotation); });
  connect(ScaleEdit, &TNumberEdit::ValueEdited, this, [this] { ViewEditChange(ScaleEdit, View.Scale); });
  connect(XcenterEdit, &TNumberEdit::ValueEdited, this, [this] { ViewEditChange(XcenterEdit, View.Xc); });
  connect(YcenterEdit, &TNumberEdit::ValueEdited, this, [this] { ViewEditChange(YcenterEdit, View.Yc); });
  connect(ZcenterEdit, &TNumberEdit::ValueEdited, this, [this] { ViewEditChange(ZcenterEdit, View.Zc); });
  connect(ElevationUpDown, &TUpDown::Click, this, [this](bool up) { StepAngle(ElevationEdit, View.Elevation, up); });
  connect(RotationUpDown, &TUpDown::Click, this, [this](bool up) { StepAngle(RotationEdit, View.Rotation, up); });
  connect(ScaleUpDown, &TUpDown::Click, this, [this](bool up) {
    // The two factors are inverses, so a click up and a click down bring the scale back, apart
    // from rounding: 0.2, 0.3, 0.2.
    View.Scale *= up ? 1.5 : 2.0 / 3.0;
    ShowScale();
    DrawSolid();
  });
  connect(XcenterUpDown, &TUpDown::Click, this, [this](bool up) { StepCentre(XcenterEdit, View.Xc, up); });
  connect(YcenterUpDown, &TUpDown::Click, this, [this](bool up) { StepCentre(YcenterEdit, View.Yc, up); });
  connect(ZcenterUpDown, &TUpDown::Click, this, [this](bool up) { StepCentre(ZcenterEdit, View.Zc, up); });
  connect(HomeComboBox, &QComboBox::currentTextChanged, this, [this](const QString& t) { PresetChange(t); });
  connect(LoadEdit, &TNumberEdit::ValueEdited, this, [this] { LoadEditChange(); });
  connect(NextButton, &QPushButton::clicked, this, [this] { NextButtonClick(); });
  connect(ClearButton, &QPushButton::clicked, this, [this] { ClearButtonClick(); });
  // Draws the current step again without moving on.
  connect(SteerButton, &QPushButton::clicked, this, [this] {
    if (ready_) DrawSteps();
  });
  connect(DrawButton, &QPushButton::clicked, this, [this] { DrawButtonClick(); });
  connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  // FormResize moves the controls, so the size is set only once they all exist.
  resize(kMinimumWidth, kMinimumHeight);
}

// Prepares all that does not need the final size of the box; the picture waits for FormShown.
// Without a File both flags stay false, so nothing is painted and the guarded handlers do nothing.
void TGeoOverlayForm::FormActivate() {
  CentreOnScreen();
  ready_ = drawingAllowed_ = false;
  if (!File) return;
  const TSuspensionGeometryRecord& g = File->Geometry();
  setWindowTitle(QString::fromStdString("Solid-Model graphic overlay of " + g.Suspension_File_Name));
  Mode = OverlayModeOf(g);
  Highlights = {};
  for (QLineEdit* edit : {HliteEdit, Hlite2Edit, Hlite3Edit}) {
    const QSignalBlocker quiet(edit);
    edit->clear();
  }
  auto& kept = RollCentreState.Overlay;
  if (Mode == tOverlayMode::Independent) View.Elevation = View.Rotation = 0.0;
  if (Mode == tOverlayMode::SolidAxle) View.Elevation = View.Rotation = 90.0;
  // The comma joins both assignments into one statement, so both depend on the mode. Only this
  // mode takes up the angles kept at the last closing; the two above start from fixed ones.
  if (Mode == tOverlayMode::MultiLinkStrut) View.Elevation = kept.Elevation, View.Rotation = kept.Rotation;
  // Comes before ShowViewValues so that the edits show the reset view.
  ResetOverlayScale(View, g.Metric_Units);
  ShowViewValues();
  // DefineModel hands this load on, so it must be set before the call below.
  LateralLoad = 80.0;
  {
    const QSignalBlocker quiet(LoadEdit);
    LoadEdit->ShowValue(80.0, " 80.0");
  }
  LayoutControls();
  platform::InOneBox([this, &g] {
    Model.Init("GeoOverlay", g.Suspension_File_Name);
    // An opening starts at step 0, whatever step the last one reached.
    Fraction = 0.0;
    Step = 0;
    DefineModel();
  });
}

void TGeoOverlayForm::FormShown() {
  if (!File) return;
  // The picture the explanation is drawn over: the solid model as the window opens, in the
  // box as it stands once the controls have taken their room.
  solidOnly_ = true;
  // Paint draws nothing while this is false, so it must be set before the picture is taken. The
  // backdrop is emptied for the same reason: the picture is to hold the model alone.
  drawingAllowed_ = true;
  PaintBox1->Backdrop = QImage();
  Snapshot = PaintBox1->PaintPicture().copy();
  // Set last, so that no edit or button draws a step before there is a picture to draw it on.
  ready_ = true;
  DrawSteps();
}

// Both images are emptied because a QImage shares its pixels: either one left alone would keep
// them in memory. The angles are kept in every mode, though only one mode reads them back.
void TGeoOverlayForm::FormDeactivate() {
  ready_ = drawingAllowed_ = false;
  Snapshot = QImage();
  PaintBox1->Backdrop = QImage();
  RollCentreState.Overlay = {View.Elevation, View.Rotation};
  Model.Done();
}

// A new size resets the view's scale, so a scale the user chose is lost, and shows the solid model
// alone. Snapshot is not taken again: the next step drawn still goes over the picture from the
// opening.
void TGeoOverlayForm::FormResize() {
  LayoutControls();
  if (!File) return;
  ResetOverlayScale(View, File->Geometry().Metric_Units);
  ShowViewValues();
  DrawSolid();
}

void TGeoOverlayForm::LayoutControls() {
  const int w = width(), h = height();
  // The buttons at the right stand from its edge as wide as their captions need, the
  // explanation's panel before them.
  const auto wide = [](const QWidget& button) { return std::max(80, platform::TextControlNeed(button).width()); };
  const int done = wide(*DoneButton), save = wide(*SaveButton), draw = wide(*DrawButton);
  DoneButton->setGeometry(w - 8 - done, 4, done, 25);
  SaveButton->setGeometry(w - 8 - save, 40, save, 25);
  // Ends 8 before Done, whatever the widths of the two captions.
  DrawButton->setGeometry(w - 16 - done - draw, 4, draw, 25);
  View3dPanel->move(8, h - 68);
  // The panel starts at 8, so it ends 15 before the leftmost of Done and Save. In a window 840
  // wide with both buttons at their least width of 80, they start at 752 and the panel is 729
  // wide.
  ExplainPanel->resize(std::min(DoneButton->x(), SaveButton->x()) - 23, ExplainPanel->height());
  // The panel's buttons stand from its right edge, each as wide as its caption needs, and
  // the explanation takes the rest: the panel keeps the width the window gives it.
  int right = ExplainPanel->width() - 5;
  // Works from right to left. With a panel of 729 and captions that fit the least widths, Clear
  // starts at 664, Next at 584 and Advanced at 504; right ends at 500, and the label, 488 wide
  // from 8, stops at 496.
  for (const auto& [button, least] : {std::pair{ClearButton, 60}, std::pair{NextButton, 76}, std::pair{SteerButton, 76}}) {
    const int wide = std::max(least, platform::TextControlNeed(*button).width());
    button->setGeometry(right - wide, 4, wide, 25);
    right -= wide + 4;
  }
  ExplainLabel->resize(std::max(40, right - 12), ExplainLabel->height());
  // The box ends at h - 79, 11 above the view panel. A window of 840 by 480 gives it 809 by 321.
  PaintBox1->setGeometry(8, 80, w - 31, h - 159);
  // The sizes stand in the top row, between the load and the buttons.
  FormSizeLabel->setGeometry(416, 8, std::max(40, w - 600), 16);
  // Read after the box has been placed, so the last two numbers are its new size.
  FormSizeLabel->setText(QString("%1 %2 or %3 %4").arg(w).arg(h).arg(PaintBox1->width()).arg(PaintBox1->height()));
}

// Leaves Step alone, so the text still explains the current step and the next DrawSteps takes up
// where the user was.
void TGeoOverlayForm::DrawSolid() {
  ExplainLabel->setText(QString::fromStdString(OverlayExplanation(Step)));
  solidOnly_ = true;
  PaintBox1->Backdrop = QImage();
  PaintBox1->update();
}

void TGeoOverlayForm::DrawSteps() {
  if (!drawingAllowed_) return;
  ExplainLabel->setText(QString::fromStdString(OverlayExplanation(Step)));
  // Without a picture there is nothing to lay the forces on, so Paint takes the solid route.
  solidOnly_ = Snapshot.isNull();
  PaintBox1->Backdrop = Snapshot;
  PaintBox1->update();
}

// Handles both routes: the whole model, or only the step's drawing, with the picture already set
// as the box's backdrop. If the model could not be defined, the step route adds nothing to that
// backdrop.
void TGeoOverlayForm::Paint(platform::Canvas& canvas) {
  if (!drawingAllowed_ || !File) return;
  if (solidOnly_) {
    DrawOverlaySolidModel(*File, View, Highlights, Mode, canvas);
    return;
  }
  // The forces are placed on the picture taken when the window opened, whatever the
  // box's size since.
  const QSize picture = Snapshot.deviceIndependentSize().toSize();
  if (ModelDefined) DrawOverlayStep(Model, View, Step, Fraction, picture.width(), picture.height(), canvas);
}

// File must be set. FormActivate has checked it, and LoadEditChange runs only with ready_ true,
// which FormShown sets after the same check.
void TGeoOverlayForm::DefineModel() {
  ModelDefined = DefineOverlayModel(Model, File->Geometry(), Mode, LateralLoad);
}

void TGeoOverlayForm::ShowViewValues() {
  // The blockers keep the filled edits from calling ViewEditChange. ShowOneDecimal blocks the two
  // angle edits a second time, which does no harm: a blocker puts back the state it found, so they
  // stay blocked until this method ends.
  const QSignalBlocker e(ElevationEdit), r(RotationEdit), s(ScaleEdit), x(XcenterEdit), y(YcenterEdit), z(ZcenterEdit);
  ShowOneDecimal(ElevationEdit, View.Elevation);
  ShowOneDecimal(RotationEdit, View.Rotation);
  ScaleEdit->ShowValue(View.Scale, Fixed(View.Scale, 3));
  XcenterEdit->ShowValue(View.Xc, Fixed(View.Xc, 3));
  YcenterEdit->ShowValue(View.Yc, Fixed(View.Yc, 3));
  ZcenterEdit->ShowValue(View.Zc, Fixed(View.Zc, 3));
}

void TGeoOverlayForm::ShowOneDecimal(TNumberEdit* edit, double value) {
  const QSignalBlocker quiet(edit);
  edit->ShowValue(value, Fixed(value, 1));
}

void TGeoOverlayForm::ShowScale() {
  const QSignalBlocker quiet(ScaleEdit);
  ScaleEdit->ShowValue(View.Scale, Fixed(View.Scale, ScaleDecimals(View.Scale)));
}

// value is a field of View, so the assignment changes the view itself.
void TGeoOverlayForm::ViewEditChange(TNumberEdit* edit, double& value) {
  if (!ready_) return;
  value = edit->Value();
  DrawSolid();
}

// Adds 5 degrees with no limit and no wrap: 360 goes on to 365.
void TGeoOverlayForm::StepAngle(TNumberEdit* edit, double& value, bool up) {
  value += up ? 5.0 : -5.0;
  ShowOneDecimal(edit, value);
  DrawSolid();
}

void TGeoOverlayForm::StepCentre(TNumberEdit* edit, double& value, bool up) {
  value += up ? 1.0 : -1.0;
  // Only the text is rounded; View keeps the full value. A centre of 12.345 stepped up becomes
  // 13.345 and reads 13.3.
  ShowOneDecimal(edit, value);
  DrawSolid();
}

void TGeoOverlayForm::HighlightChange(std::size_t which, const QString& text) {
  if (!ready_) return;
  Highlights[which] = OverlayHighlightName(text.toStdString());
  DrawSolid();
}

void TGeoOverlayForm::PresetChange(const QString& text) {
  if (!ready_ || !File) return;
  // A text that is no preset ends here, without a redraw.
  if (!ApplyOverlayPreset(View, text.toStdString(), File->Geometry().Metric_Units)) return;
  ShowViewValues();
  DrawSolid();
}

void TGeoOverlayForm::LoadEditChange() {
  if (!ready_) return;
  LateralLoad = LoadEdit->Value();
  // The model must be defined anew before the step is drawn, or the forces would still be those of
  // the old load. The step itself stays.
  DefineModel();
  DrawSteps();
}

void TGeoOverlayForm::NextButtonClick() {
  if (!ready_) return;
  // Counting starts at 0, so the first click after opening or Clear draws step 1.
  ++Step;
  Fraction = 0.0;
  DrawSteps();
}

void TGeoOverlayForm::ClearButtonClick() {
  if (!ready_) return;
  Step = 0;
  DrawSteps();
}

// Cancelling, or accepting with no file, ends without a message. The list is tested before first()
// because that call needs at least one entry.
void TGeoOverlayForm::SaveButtonClick() {
  QFileDialog dialog(this, "Save a Bitmap file", QString::fromStdString(DefaultFolder), "*.BMP files (*.BMP *.bmp)");
  dialog.setObjectName("SaveDialog1");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added when the typed name has no ending: "car" is saved as "car.BMP".
  dialog.setDefaultSuffix("BMP");
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const std::string name = dialog.selectedFiles().first().toStdString();
  // The drawing as the screen shows it, written whole or not at all.
  std::string error;
  // Saves what the box shows at this moment, the solid model alone or a step over its backdrop. On
  // failure the text left in error becomes the second line of the message.
  if (!platform::SaveBitmapFile(PaintBox1->PaintPicture(), name, error)) {
    platform::ShowMessage("The drawing could not be saved as " + name + "." + platform::kLineBreak + error,
                          platform::MessageKind::Error);
    return;
  }
  platform::ShowMessage("SaveFilename is " + name);
}

#include "moc_geo_overlay_form.cpp"
