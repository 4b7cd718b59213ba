/*
 * Shows the virtual ball joints and steering geometry of one corner of a five-link suspension,
 * with a drawing below the tables. Activation loads Record into Analysis; afterwards a change of
 * side, status or option is written to its Settings and goes through Reanalyse, which computes,
 * fills the labels and repaints. The Multiple edit only rescales the drawing. ready_ admits
 * changes from the controls, while drawingReady_ admits painting and is off whenever the results
 * are being replaced.
 */
#include "tables/reports/forms/five_link_form.h"

#include "core/formatting.h"
#include "platform/messages.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/forms/report_form_states.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kHelpContext = 3570;
constexpr int kRow = 17, kCaptionWidth = 130, kColumn = 76;

// The rows of an arm: the object name's middle part and the caption.
constexpr std::array<std::pair<const char*, const char*>, 7> kRows{{{"ForeIn", "Forward chassis"},
                                                                    {"ForeBJ", "Forward Ball Joint"},
                                                                    {"RearIn", "Rearward chassis"},
                                                                    {"RearBJ", "Rearward Ball Joint"},
                                                                    {"P", "InsCen P"},
                                                                    {"Q", "InsCen Q"},
                                                                    {"Mid", "IC midpoint"}}};
// Indexes into kRows and into the row arrays of both arms, so the order must match the table
// above. Rows before kP are link points and those from kP on are constructed points; the
// constructor relies on that split for captions and names.
enum : std::size_t { kForeIn, kForeBJ, kRearIn, kRearBJ, kP, kQ, kMid };

QString Text(double value) { return QString::fromStdString(RealToText10(value)); }

void ShowPoint(tFiveLinkRow& row, const t3Dpoint& p) {
  row.Values[0]->setText(Text(p.X));
  row.Values[1]->setText(Text(p.Y));
  row.Values[2]->setText(Text(p.Z));
}

// Hides or shows the three numbers only; the row's caption is handled separately.
void ShowValues(tFiveLinkRow& row, bool visible) {
  for (QLabel* value : row.Values) value->setVisible(visible);
}

// The P, Q and midpoint rows of an arm: shown for separate joints, hidden otherwise.
void ShowJoint(std::array<tFiveLinkRow, 7>& rows, QLabel* pCaption, const char* arm, const tVirtualJoint& joint) {
  // The caption of the P row doubles as a status line: "Lower Instant Center P" for separate
  // joints, "Lower Ball Joints match" otherwise.
  pCaption->setText(QString(arm) + (joint.Separate ? " Instant Center P" : " Ball Joints match"));
  for (std::size_t k : {kP, kQ, kMid}) ShowValues(rows[k], joint.Separate);
  // Without separate joints the points are not copied; the hidden labels keep their old text until
  // a later call fills them.
  if (!joint.Separate) return;
  ShowPoint(rows[kP], joint.P);
  ShowPoint(rows[kQ], joint.Q);
  ShowPoint(rows[kMid], joint.Mid);
}

}  // namespace

TFiveLinkVirtualForm::TFiveLinkVirtualForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("FiveLinkVirtualForm");
  setWindowTitle("Five-Link Instant Center");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;
  KeepStateIn(ReportFormStates.FiveLink);
  SetMinimumSizeWarning(kFormWidth, kFormHeight);

  DataPanel = NewPanel(this, "DataPanel", {8, 8, 530, 306});
  const char* columns[] = {"X-axis Fore-Aft", "Y-axis Lateral", "Z-axis Vertical"};
  for (int c = 0; c < 3; ++c) NewLabel(DataPanel, "", columns[c], {kCaptionWidth + kColumn * c, 0, kColumn, kRow});
  NewLabel(DataPanel, "", "Parameters", {kCaptionWidth + 3 * kColumn + 4, 0, 160, kRow});
  // Shared by both calls of the arm helper, which advance it as they go. Each arm takes a heading
  // and seven rows, so the lower one starts at 17 and the upper one at 17 + 8 * 17 = 153. The call
  // order therefore decides which arm is on top.
  int top = kRow;
  const auto arm = [&](const char* prefix, const char* caption, std::array<tFiveLinkRow, 7>& rows) {
    QLabel* heading = NewLabel(DataPanel, QString(prefix) + "Label", caption, {2, top, kCaptionWidth + 3 * kColumn, kRow});
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    top += kRow;
    for (std::size_t r = 0; r < kRows.size(); ++r) {
      // Yields names such as "LowerForeInXLabel" for a link point and "LowerPxLabel" for a
      // constructed one.
      const QString name = QString(prefix) + kRows[r].first;
      // Link points use the table's caption as it stands; constructed points get the arm in front,
      // as in "Upper InsCen Q".
      const QString caption = r < kP ? QString(kRows[r].second) : QString(prefix) + " " + kRows[r].second;
      rows[r].Caption = NewLabel(DataPanel, name + "Label", caption, {2, top, kCaptionWidth - 4, kRow});
      const char* axes[] = {"x", "y", "z"};
      for (int c = 0; c < 3; ++c) {
        // The link points' labels end in X, Y, Z; the constructed points' in x, y, z.
        const QString axis = r < kP ? QString(axes[c]).toUpper() : QString(axes[c]);
        rows[r].Values[static_cast<std::size_t>(c)] =
            NewLabel(DataPanel, name + axis + "Label", "", {kCaptionWidth + kColumn * c, top, kColumn, kRow},
                     tLabelFont::Fixed);
      }
      top += kRow;
    }
    return heading;
  };
  LowerLabel = arm("Lower", "Lower Links", LowerRows);
  UpperLabel = arm("Upper", "Upper Links", UpperRows);
  const int parameters = kCaptionWidth + 3 * kColumn + 4;
  // Result lines stand to the right of the coordinate columns, at 34 for row 0 and 85 for row 3,
  // which leaves room for the option group at 136.
  const auto result = [&](const char* name, int row) {
    return NewLabel(DataPanel, name, "", {parameters, kRow * (2 + row), 170, kRow}, tLabelFont::Fixed);
  };
  KingpinLabel = result("KingpinLabel", 0);
  ScrubLabel = result("ScrubLabel", 1);
  CasterLabel = result("CasterLabel", 2);
  TrailLabel = result("TrailLabel", 3);
  // The index of the chosen button is stored unchanged as Settings.Option, so the caption order
  // carries meaning.
  OptionRadioGroup = NewGroup(DataPanel, "OptionRadioGroup", "Option", {"Midpoint", "Fore", "Rear"},
                              {parameters, kRow * 8, 100, 80});

  ButtonPanel = NewPanel(this, "ButtonPanel", {kFormWidth - 96, 8, 89, 300});
  DoneButton = NewBoldButton("DoneButton", "&Done");
  // Once inside ButtonPanel the button moves with it when the form is resized. Its geometry is
  // given after the change of parent, being relative to the panel.
  DoneButton->setParent(ButtonPanel);
  DoneButton->setGeometry(0, 0, 89, 33);
  // The handlers test for index 0 as the right side and, in the next group, index 1 as dynamic;
  // the captions must keep these places.
  SideRadioGroup = NewGroup(ButtonPanel, "SideRadioGroup", "Side", {"&Right", "&Left"}, {0, 40, 89, 60});
  StatusRadioGroup = NewGroup(ButtonPanel, "StatusRadioGroup", "Status", {"&Static", "&Dynamic"}, {0, 104, 89, 60});
  MultipleLabel = NewLabel(ButtonPanel, "MultipleLabel", "Multiple", {0, 170, 89, kRow});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 188, 89, 22});
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setParent(ButtonPanel);
  HelpButton->setGeometry(0, 218, 89, 33);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (drawingReady_) DrawFiveLink(Analysis, unit_, canvas, canvas.Width(), canvas.Height());
  };
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    Analysis.Settings.RightSide = SideRadioGroup->ItemIndex() == 0;
    Reanalyse();
  });
  connect(StatusRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    Analysis.Settings.Dynamic = StatusRadioGroup->ItemIndex() == 1;
    Reanalyse();
  });
  connect(OptionRadioGroup, &TRadioGroup::Click, this, [this] {
    // Besides the activation guard, an option is taken only when the analysis applies to the
    // record.
    if (!ready_ || !Analysis.Applicable()) return;
    Analysis.Settings.Option = OptionRadioGroup->ItemIndex();
    Reanalyse();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TFiveLinkVirtualForm::MultipleEditChange);
}

void TFiveLinkVirtualForm::FormActivate() {
  // Both flags drop before anything changes: the controls can be reset without starting an
  // analysis, and no paint mixes the new record with old results.
  ready_ = drawingReady_ = false;
  setWindowTitle(QString::fromStdString("Five-Link Virtual Instant Center Analysis of " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  SideRadioGroup->SetItemIndex(0);
  StatusRadioGroup->SetItemIndex(0);
  OptionRadioGroup->SetItemIndex(0);
  MultipleEdit->ShowValue(100.0, " 100");
  ArrangeControls();
  platform::InOneBox([this] { Analysis.Activate(Record); });
  // A record the analysis does not apply to gets no unit, no results and no drawing.
  if (Analysis.Applicable()) {
    unit_.Init(Record.Metric_Units);
    ShowResults();
    // Raised only after the unit and the results exist, since the paint handler uses both.
    drawingReady_ = true;
    PaintBox1->update();
  }
  ready_ = true;
}

void TFiveLinkVirtualForm::FormDeactivate() {
  // Lowered before the unit is released, as a pending paint would otherwise draw with it.
  drawingReady_ = false;
  unit_.Done();
}

void TFiveLinkVirtualForm::ArrangeControls() {
  ButtonPanel->move(width() - 96, ButtonPanel->y());
  // At a form height of 480 the box is 113 high and runs from 320 to 433.
  PaintBox1->setGeometry(8, 320, width() - 31, height() - 367);
}

void TFiveLinkVirtualForm::Reanalyse() {
  // A message box shown during the analysis can let paint events through; with the flag down they
  // do not draw half-replaced results.
  drawingReady_ = false;
  platform::InOneBox([this] { Analysis.Analyse(); });
  ShowResults();
  drawingReady_ = true;
  PaintBox1->update();
}

void TFiveLinkVirtualForm::ShowResults() {
  const tFiveLinkResults& r = Analysis.Results;
  // If no results were made, the labels are left untouched.
  if (!r.Made) return;
  const tFiveLinkCorner& c = Analysis.Corner;
  ShowPoint(LowerRows[kForeIn], c.LowerFore);
  ShowPoint(LowerRows[kForeBJ], c.LowerForeBJ);
  ShowPoint(LowerRows[kRearIn], c.LowerRear);
  ShowPoint(LowerRows[kRearBJ], c.LowerRearBJ);
  ShowJoint(LowerRows, LowerRows[kP].Caption, "Lower", r.Lower);
  // A strut reuses the four upper link rows for other points, so both captions and sources depend
  // on this. The form can be activated again with another record, which is why each branch sets
  // its captions and visibility afresh.
  const bool strut = Analysis.Strut();
  UpperLabel->setText(strut ? "Upper mount for MacPherson Strut" : "Upper Links");
  ShowPoint(UpperRows[kForeIn], c.UpperFore);
  // The forward ball joint row has no counterpart for a strut, so its numbers and caption are
  // hidden together.
  ShowValues(UpperRows[kForeBJ], !strut);
  UpperRows[kForeBJ].Caption->setVisible(!strut);
  if (!strut) ShowPoint(UpperRows[kForeBJ], c.UpperForeBJ);
  UpperRows[kRearIn].Caption->setText(strut ? "Lower strut axis" : "Rearward chassis");
  ShowPoint(UpperRows[kRearIn], strut ? c.StrutAxis : c.UpperRear);
  UpperRows[kRearBJ].Caption->setText(strut ? "Upper Perpendicular" : "Rearward Ball Joint");
  // For a strut this row shows a computed point from the results, not an input point of the
  // corner.
  ShowPoint(UpperRows[kRearBJ], strut ? r.N : c.UpperRearBJ);
  ShowJoint(UpperRows, UpperRows[kP].Caption, "Upper", r.Upper);
  KingpinLabel->setText(Text(r.Kingpin) + " Kingpin angle");
  ScrubLabel->setText(Text(r.Scrub) + " Scrub radius");
  CasterLabel->setText(Text(r.Caster) + " Caster angle");
  TrailLabel->setText(Text(r.Trail) + " Caster trail");
}

void TFiveLinkVirtualForm::MultipleEditChange(double value) {
  if (!ready_) return;
  // A drawing smaller than a hundredth of its fitted size shows nothing to read.
  if (!(value >= 1.0)) {
    // The negated comparison also catches a value that is not a number. 0.5 is refused and 1.0
    // passes; after a refusal ScalePercent keeps its last accepted value, so the picture does not
    // change.
    MultipleEdit->SetBackground(Qt::red);
    return;
  }
  // A percentage of the fitted size: 100 fits and 50 draws at half. The geometry is unaffected, so
  // a repaint is enough and Reanalyse is not called.
  Analysis.Settings.ScalePercent = value;
  PaintBox1->update();
}

#include "moc_five_link_form.cpp"
