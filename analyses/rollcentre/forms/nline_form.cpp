/*
 * Shows one corner's N-line results as a table of labels above a side-view drawing. Record and
 * Font must be filled before activation. FormActivate then resets the inputs and runs
 * ComputeNLine, which works out NLine from Record, writes the labels and asks for a repaint. A
 * change of side, chain switch or sprocket value alters NLine and runs ComputeNLine again, while a
 * new scale needs just a repaint. The input handlers do nothing until activated_ is true, so
 * values set by code start no extra work.
 */
#include "analyses/rollcentre/forms/nline_form.h"

#include <QSignalBlocker>

#include "analyses/rollcentre/forms/chain_drive_form.h"
#include "analyses/rollcentre/forms/rc_form_support.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "suspension/solved_values.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kHelpTopic = 1239;
constexpr const char* kAxes[] = {"X", "Y", "Z"};
// The three paths: their row caption and the prefix of their labels.
constexpr const char* kRows[][2] = {
    {"Tire Contact point", "TireCon"}, {"Locked Wheel point", "Locked"}, {"Hub Center point", "HubCen"}};

QString Text(double value) { return QString::fromStdString(R10(value)); }

}  // namespace

TZorurozeForm::TZorurozeForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("ZorurozeForm");
  HelpContext = kHelpTopic;
  setWindowTitle("Zoruroze N-line analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  DataPanel = NewPanel(this, "DataPanel", {8, 8, 540, 250});
  // Keeps each label in labels_ under its object name, because ComputeNLine finds it again by a
  // name put together from parts, such as "TireCon" + "Dynamic" + "Z" + "Label". A name changed
  // here must change there too.
  const auto label = [this](const std::string& name, const QString& caption, const QRect& bounds) {
    labels_[name] = NewLabel(DataPanel, QString::fromStdString(name), caption, bounds, tLabelFont::Fixed);
  };
  label("SideLabel", "", {0, 0, 120, 16});
  label("XaxisLabel", "X-axis Fore-aft", {124, 0, 96, 16});
  label("YaxisLabel", "Y-axis Lateral", {224, 0, 96, 16});
  label("ZaxisLabel", "Z-axis Vertical", {324, 0, 96, 16});
  int y = 18;
  for (const auto& row : kRows) {
    const std::string prefix = row[1];
    label(prefix + "Label", row[0], {0, y, 120, 16});
    for (const char* when : {"Static", "Dynamic"}) {
      // The axis columns start at 124, 224 and 324, the same x as the three headings above them.
      for (int a = 0; a < 3; ++a) label(prefix + when + kAxes[a] + "Label", "", {124 + a * 100, y, 96, 16});
      y += 16;
    }
    label(prefix + "SlopeLabel", "", {124, y, 300, 16});
    y += 20;
  }
  // A side view has no lateral value, so the swing arm fills the X column at 124 and the Z column
  // at 324 and leaves the Y column at 224 empty.
  label("SVSALabel", "Side-View Swing-Arm", {0, y, 120, 16});
  label("SVSAxLabel", "", {124, y, 96, 16});
  label("SVSAzLabel", "", {324, y, 96, 16});
  label("SVSAgroundSlopeLabel", "", {124, y + 16, 300, 16});
  label("SVSAhubcenSlopeLabel", "", {124, y + 32, 300, 16});
  label("RotationAngleLabel", "", {124, y + 48, 200, 16});
  label("CasterLabel", "Caster angle in degrees", {0, y + 64, 120, 16});
  label("CasterStaticLabel", "", {124, y + 64, 200, 16});
  label("CasterDynamicLabel", "", {324, y + 64, 200, 16});
  ChainDriveCheckBox = NewCheckBox(this, "ChainDriveCheckBox", "Chain Drive", {8, 262, 120, 20});
  ChainPanel = NewPanel(this, "ChainPanel", {8, 286, 540, 60});
  NewLabel(ChainPanel, "DriveLabel", "Drive", {0, 0, 60, 16});
  ChainDriveXEdit = NewEdit(ChainPanel, "ChainDriveXEdit", {0, 16, 80, 22});
  ChainDriveZEdit = NewEdit(ChainPanel, "ChainDriveZEdit", {84, 16, 80, 22});
  NewLabel(ChainPanel, "DriveRadiusLabel", "Drive Gear radius", {170, 0, 110, 16});
  ChainDriveRadiusEdit = NewEdit(ChainPanel, "ChainDriveRadiusEdit", {170, 16, 80, 22});
  NewLabel(ChainPanel, "WheelRadiusLabel", "Wheel gear radius", {284, 0, 110, 16});
  WheelGearRadiusEdit = NewEdit(ChainPanel, "WheelGearRadiusEdit", {284, 16, 80, 22});
  // Made through the helper so that Show can find it in labels_, then moved into ChainPanel so
  // that it is shown and hidden with the sprocket edits.
  label("GearRotateLabel", "", {0, 0, 0, 0});
  labels_.at("GearRotateLabel")->setParent(ChainPanel);
  labels_.at("GearRotateLabel")->setGeometry(398, 18, 140, 16);
  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 80, 250});
  DoneButton = PlaceButton(ButtonPanel, NewBoldButton("DoneButton", "&Done"), {0, 0, 80, 30});
  HelpButton = PlaceButton(ButtonPanel, NewButton("HelpButton", "&Help"), {0, 36, 80, 30});
  SideRadioGroup = NewGroup(ButtonPanel, "SideRadioGroup", "Side", {"Right", "Left"}, {0, 72, 80, 68});
  NewLabel(ButtonPanel, "MultipleLabel", "Multiple", {0, 146, 80, 16});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 162, 80, 22});
  ExplainButton = PlaceButton(ButtonPanel, NewButton("ExplainButton", "Explain"), {0, 192, 80, 30});
  SetEscapeButton(DoneButton);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // FormActivate clears Computed, so a paint that comes before the new result leaves the box
    // empty instead of drawing the last one.
    if (!NLine.Computed) return;
    tPaintMessages quiet;
    NLine.DrawNLine(canvas, canvas.Width(), canvas.Height());
  };
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(ExplainButton, &QPushButton::clicked, this, [this] {
    // The form lives on the stack for the length of the modal call, and nothing is read back from
    // it afterwards. Record and Font are handed over before it is shown.
    TChainDriveForm chain(this);
    chain.Record = Record;
    chain.Font = PaintBox1->CanvasFont;
    platform::ShowModal(chain);
  });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!activated_) return;
    // Index 0 is "Right", in the order the group was built. FormActivate relies on the same order
    // when it selects item 0 together with RightSide = true.
    NLine.RightSide = SideRadioGroup->ItemIndex() == 0;
    ComputeNLine();
  });
  connect(ChainDriveCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    if (!activated_) return;
    NLine.ChainOn = on;
    LayoutControls();
    ComputeNLine();
  });
  // Ties an edit straight to a field of NLine. The stored pointers stay good when FormActivate
  // assigns a whole new Sprockets, since that fills the same member in place. A gear radius of
  // zero or less turns the edit red and leaves the last good value in force; the drive's X and Z
  // may have either sign.
  const auto setter = [this](TNumberEdit* e, double* value, bool positive) {
    connect(e, &TNumberEdit::ValueEdited, this, [this, e, value, positive](double typed) {
      if (!activated_) return;
      if (positive && typed <= 0.0) return e->SetBackground(Qt::red);
      *value = typed;
      ComputeNLine();
    });
  };
  setter(ChainDriveXEdit, &NLine.Sprockets.D.X, false);
  setter(ChainDriveZEdit, &NLine.Sprockets.D.Z, false);
  setter(ChainDriveRadiusEdit, &NLine.Sprockets.Rd, true);
  setter(WheelGearRadiusEdit, &NLine.Sprockets.Rw, true);
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!activated_) return;
    if (value <= 0.0) return MultipleEdit->SetBackground(Qt::red);
    // The scale touches the drawing alone, so the results are not worked out again. A refused
    // value leaves the former scale in use.
    NLine.Scale = value;
    PaintBox1->update();
  });
  LayoutControls();
}

// An unknown name gives nullptr here, whereas Show uses at() and throws std::out_of_range for one.
QLabel* TZorurozeForm::LabelNamed(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

void TZorurozeForm::Show(const std::string& name, const std::string& text) {
  labels_.at(name)->setText(QString::fromStdString(text));
}

void TZorurozeForm::FormActivate() {
  // Shuts off the handlers while the inputs are being filled, which matters when the form is
  // opened a second time and the flag is still true.
  activated_ = false;
  setWindowTitle(QString::fromStdString("Zoruroze N-line analysis of " + Record.Suspension_File_Name));
  NLine.Computed = false;
  NLine.RightSide = true;
  {
    // Selecting the item must not run the side handler, which would compute before the rest of the
    // state is set.
    const QSignalBlocker quiet(SideRadioGroup);
    SideRadioGroup->SetItemIndex(0);
  }
  NLine.Scale = 100.0;
  MultipleEdit->ShowValue(100.0, " 100");
  NLine.ChainOn = false;
  // No blocker is needed: setChecked does not emit clicked, the signal the handler listens to.
  ChainDriveCheckBox->setChecked(false);
  NLine.Drawing.Init(Record.Metric_Units);
  // A position with no ride and with other inputs too, and a corner that did not close,
  // are said in one box.
  platform::InOneBox([this] {
    tNLine::CheckPosition(Record);
    // RightSide and ChainOn have to be set before this call. The sprockets are filled in after it,
    // which does no harm to the labels because ChainOn is false and the gear rotation is not
    // shown.
    ComputeNLine();
  });
  // The sprockets are made from the right tyre, whichever side is shown.
  NLine.Sprockets = tSprockets::ForTyre(Record.Tire_Diameter_Loaded * 0.5);
  ChainDriveXEdit->ShowValue(NLine.Sprockets.D.X, Text(NLine.Sprockets.D.X));
  ChainDriveZEdit->ShowValue(NLine.Sprockets.D.Z, Text(NLine.Sprockets.D.Z));
  ChainDriveRadiusEdit->ShowValue(NLine.Sprockets.Rd, Text(NLine.Sprockets.Rd));
  WheelGearRadiusEdit->ShowValue(NLine.Sprockets.Rw, Text(NLine.Sprockets.Rw));
  PaintBox1->CanvasFont = Font;
  LayoutControls();
  activated_ = true;
}

void TZorurozeForm::ComputeNLine() {
  NLine.ComputeNLine(Record);
  const tNLine& n = NLine;
  Show("SideLabel", n.RightSide ? "Right side" : "Left side");
  // Must stand in the order of kRows, since the same index k picks the point here and the label
  // prefix there: 0 is the contact point, 1 the locked wheel, 2 the hub centre.
  const tNLinePoint* points[] = {&n.Contact, &n.N, &n.H};
  for (int k = 0; k < 3; ++k) {
    const tNLinePoint& p = *points[k];
    const std::string prefix = kRows[k][1];
    // The first pass writes the "Static" labels from the design point, the second the "Dynamic"
    // ones from the solved point.
    for (const bool solved : {false, true}) {
      const t3Dpoint& q = solved ? p.Solved : p.Design;
      const double values[] = {q.X, q.Y, q.Z};
      for (int a = 0; a < 3; ++a)
        Show(prefix + (solved ? "Dynamic" : "Static") + kAxes[a] + "Label",
             solved ? ResultText10(values[a]) : R10(values[a]));
    }
    // A point without a valid line has no slope to print, so the label says so in words.
    Show(prefix + "SlopeLabel", p.Valid ? SlopeText(p.Slope) : "Not avail");
  }
  Show("SVSAxLabel", ResultText10(n.SvsaX));
  Show("SVSAzLabel", ResultText10(n.SvsaZ));
  Show("SVSAgroundSlopeLabel", SlopeText(n.GroundSlope));
  Show("SVSAhubcenSlopeLabel", SlopeText(n.HubSlope));
  Show("CasterStaticLabel", ResultText10(n.CasterStatic) + " degrees Static");
  Show("CasterDynamicLabel", ResultText10(n.CasterDynamic) + " degrees Dynamic");
  Show("RotationAngleLabel", ResultText10(n.RotationAngle) + " degrees");
  // Said again at each recompute while the corner stays open, so an edit of a sprocket can bring
  // the message back.
  if (!n.Closed) platform::ShowMessage(tSolvedPosition(Record).NotClosedLine(n.RightSide));
  // With the chain off the label keeps its old text, which is not seen because ChainPanel is
  // hidden then.
  if (n.ChainOn) Show("GearRotateLabel", ResultText10(n.GearRotate) + " degrees");
  PaintBox1->update();
}

void TZorurozeForm::LayoutControls() {
  // The panel is 80 wide, so this leaves a margin of 8 at the right edge.
  ButtonPanel->move(width() - 88, 8);
  ChainPanel->setVisible(NLine.ChainOn);
  ExplainButton->setVisible(NLine.ChainOn);
  // The drawing takes what is left below ChainPanel: 611 by 77 at the starting size of 640 by 480.
  // The lower limit of zero keeps a small window from giving a negative size.
  PaintBox1->setGeometry(8, 352, std::max(0, width() - 29), std::max(0, height() - 403));
}

#include "moc_nline_form.cpp"
