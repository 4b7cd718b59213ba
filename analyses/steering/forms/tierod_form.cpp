/*
 * Shows a tie rod's outer point S and inner point T in a grid of edits and figures, with a picture
 * of them. Analysis holds the geometry, and the controls are only a display of it. Opening the
 * form or changing sides loads Analysis and refills the whole grid through PerformAnalysis. A
 * typed coordinate, a typed length or an align button changes Analysis first, then refreshes just
 * the fields that follow from it and redraws.
 */
#include "analyses/steering/forms/tierod_form.h"

#include <QFontMetrics>
#include <algorithm>

#include "analyses/steering/tie_rod_views.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"

namespace {

// Row r of the grid starts at 2 + r * kRow, with the heads in row 0; the inner point's edits in
// row 4 therefore stand at 2 + 4 * 22 = 90.
constexpr int kRow = 22, kLabelWidth = 124;
constexpr int kFieldWidth = 72, kButtonWidth = 80;
constexpr const char* kHeads[] = {"X-axis Fore-Aft", "Yaxis Lateral", "Zaxis Vertical"};
constexpr const char* kRows[] = {"Outer Tierod point S", "Original", "Align", "Inner Tierod point T",
                                 "Original",             "Align",    "Instant Center", "Side-View Swing-Arm"};

QString Box(double value) { return QString::fromStdString(BoxText(value)); }
// A figure the solver may not have found: N/A in its box then.
QString Found(double value) { return QString::fromStdString(IsNoValue(value) ? ResultText(value, 8, 3) : BoxText(value)); }

}  // namespace

// Makes a figure's label in a grid cell. The column's place and width come from PlaceColumns,
// which must have run before.
QLabel* TTierodAnalysisForm::Value(const char* name, int column, int row) {
  return NewLabel(DataPanel, name, "", {columns_[column], 2 + row * kRow, widths_[column], 20}, tLabelFont::Fixed);
}

TNumberEdit* TTierodAnalysisForm::Edit(const char* name, int column, int row) {
  return NewEdit(DataPanel, name, {columns_[column], 2 + row * kRow, widths_[column], 21});
}

// Fills columns_ and widths_, which everything placed on the panel afterwards reads. For example,
// with a gap of 8 and a widest row name of 140, column 0 starts at 140 + 2 + 8 = 150; if its head
// is 100 wide, column 1 starts at 150 + 100 + 8 = 258.
void TTierodAnalysisForm::PlaceColumns() {
  // Each column as wide as its head (and the row names' column as its widest name), two
  // spaces apart, so that heads and figures read apart in whatever font the machine has.
  const QFontMetrics text(DataPanel->font());
  const int gap = text.horizontalAdvance("  ");
  // The names' column is never narrower than kLabelWidth, even when all the names are shorter.
  int left = kLabelWidth;
  for (const char* row : kRows) left = std::max(left, text.horizontalAdvance(row));
  left += 2 + gap;
  for (int c = 0; c < 5; ++c) {
    // Column 3 holds buttons and has no head, so its head width counts as 0 and kButtonWidth
    // decides.
    const int head = c < 3 ? text.horizontalAdvance(kHeads[c]) : c == 4 ? text.horizontalAdvance("Length") : 0;
    columns_[c] = left;
    widths_[c] = std::max(c == 3 ? kButtonWidth : kFieldWidth, head);
    left += widths_[c] + gap;
  }
}

TTierodAnalysisForm::TTierodAnalysisForm(QWidget* parent) : TAnalysisFrameForm("TTierodAnalysisForm", parent) {
  setObjectName("TierodAnalysisForm");
  setWindowTitle("Steering Tierod Analysis");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // With a rear axle nothing is drawn, though the grid is still filled.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (!Record.RearAxle_Type) DrawTierodView(Analysis, ThreeViewCheckBox->isChecked(), Multiple(), canvas);
  };
  ThreeViewCheckBox = new QCheckBox("Three View", this);
  ThreeViewCheckBox->setObjectName("ThreeViewCheckBox");
  ThreeViewCheckBox->resize(88, 17);
  connect(ThreeViewCheckBox, &QCheckBox::clicked, this, [this] {
    if (Ready()) DrawViews();
  });
  // The side choice goes below the closing buttons, the scale below the box.
  StackColumn();

  DataPanel = NewPanel(this, "DataPanel", {8, 8, 568, 224});
  PlaceColumns();
  // 568 is only the least width: where a wide font pushes the Length column further right, the
  // panel grows to take it in.
  const int panelWidth = std::max(DataPanel->width(), columns_[4] + widths_[4] + 2);
  DataPanel->resize(panelWidth, DataPanel->height());
  SideLabel = NewLabel(DataPanel, "SideLabel", "", {2, 2, columns_[0] - 2, 20});
  for (int c = 0; c < 3; ++c) NewLabel(DataPanel, "", kHeads[c], {columns_[c], 2, widths_[c], 20});
  NewLabel(DataPanel, "", "Length", {columns_[4], 2, widths_[4], 20});
  // The names start one row down because row 0 belongs to the heads, so kRows[0] names row 1,
  // where the outer point's edits stand.
  for (int r = 0; r < 8; ++r) NewLabel(DataPanel, "", kRows[r], {2, 2 + (r + 1) * kRow, columns_[0] - 2, 20});
  OuterXEdit = Edit("OuterXEdit", 0, 1), OuterYEdit = Edit("OuterYEdit", 1, 1), OuterZEdit = Edit("OuterZEdit", 2, 1);
  OuterLengthEdit = Edit("OuterLengthEdit", 4, 1);
  OuterXLabel = Value("OuterXLabel", 0, 2), OuterYLabel = Value("OuterYLabel", 1, 2);
  OuterZLabel = Value("OuterZLabel", 2, 2), OuterLengthLabel = Value("OuterLengthLabel", 4, 2);
  AlignOuterXLabel = Value("AlignOuterXLabel", 0, 3), AlignOuterYLabel = Value("AlignOuterYLabel", 1, 3);
  AlignOuterZLabel = Value("AlignOuterZLabel", 2, 3);
  InnerXEdit = Edit("InnerXEdit", 0, 4), InnerYEdit = Edit("InnerYEdit", 1, 4), InnerZEdit = Edit("InnerZEdit", 2, 4);
  InnerLengthEdit = Edit("InnerLengthEdit", 4, 4);
  InnerXLabel = Value("InnerXLabel", 0, 5), InnerYLabel = Value("InnerYLabel", 1, 5);
  InnerZLabel = Value("InnerZLabel", 2, 5), InnerLengthLabel = Value("InnerLengthLabel", 4, 5);
  AlignInnerXLabel = Value("AlignInnerXLabel", 0, 6), AlignInnerYLabel = Value("AlignInnerYLabel", 1, 6);
  AlignInnerZLabel = Value("AlignInnerZLabel", 2, 6);
  InsCenXLabel = Value("InsCenXLabel", 0, 7), InsCenYLabel = Value("InsCenYLabel", 1, 7);
  InsCenZLabel = Value("InsCenZLabel", 2, 7);
  SVSAxLabel = Value("SVSAxLabel", 0, 8), SVSAyLabel = Value("SVSAyLabel", 1, 8),
  SVSAzLabel = Value("SVSAzLabel", 2, 8);
  // The proposals' X is not shown: only their place across and their height.
  AlignOuterXLabel->hide();
  AlignInnerXLabel->hide();
  AlignOuterButton = NewButton("AlignOuterButton", "Align Outer", "Move S by the aim chosen");
  AlignInnerButton = NewButton("AlignInnerButton", "Align Inner", "Move T by the aim chosen");
  DaxButton = NewButton("DaxButton", "&Dax", "The points' distances from the instant axis");
  // Each align button shares the row of the edits it changes, 1 for S and 4 for T.
  for (const auto& [button, row] : {std::pair{AlignOuterButton, 1}, {AlignInnerButton, 4}, {DaxButton, 6}}) {
    button->setParent(DataPanel);
    button->setGeometry(columns_[3], 2 + row * kRow, widths_[3], 21);
  }
  // Starts at 2 + 7 * 22 = 156 and is 66 high, so it ends at 222, just inside the panel's height
  // of 224. Another row or a taller group needs a higher panel.
  AimRadioGroup = NewGroup(DataPanel, "AimRadioGroup", "Aim",
                           {"Instant Center Front view", "Instant Center absolute", "InsCen-SVSA Axis"},
                           {columns_[3], 2 + 7 * kRow, panelWidth - columns_[3] - 2, 66});
  // The aim's choices stand in the button column, as wide as their longest item needs: the
  // panel widens to them rather than the group being pushed left over the figures there.
  const int aimWidth = std::max(AimRadioGroup->width(), AimRadioGroup->sizeHint().width());
  // Only ever widens the panel; a group that fits leaves the width as it was.
  if (columns_[3] + aimWidth + 2 > DataPanel->width()) DataPanel->resize(columns_[3] + aimWidth + 2, DataPanel->height());
  AimRadioGroup->resize(aimWidth, AimRadioGroup->height());

  // Each edit takes its own coordinate of its point (0 X, 1 Y, 2 Z).
  TNumberEdit* const points[] = {OuterXEdit, OuterYEdit, OuterZEdit, InnerXEdit, InnerYEdit, InnerZEdit};
  // k runs over S and then T: k < 3 picks the outer point and k % 3 the coordinate. For k = 4,
  // InnerYEdit, that gives the inner point and 4 % 3 = 1, its Y.
  for (int k = 0; k < 6; ++k)
    ConnectNumberEdit(points[k], [this, k](double value) {
      constexpr double t3Dpoint::*kCoordinates[] = {&t3Dpoint::X, &t3Dpoint::Y, &t3Dpoint::Z};
      Analysis.SetPoint(k < 3, kCoordinates[k % 3], value);
      // The typed field itself is not rewritten, so the user's text stays; only the length and the
      // picture follow from the new coordinate.
      ShowLength();
      DrawViews();
    });
  ConnectNumberEdit(OuterLengthEdit, [this](double v) { LengthTyped(true, OuterLengthEdit, v); });
  ConnectNumberEdit(InnerLengthEdit, [this](double v) { LengthTyped(false, InnerLengthEdit, v); });
  connect(AlignOuterButton, &QPushButton::clicked, this, [this] { Align(true); });
  connect(AlignInnerButton, &QPushButton::clicked, this, [this] { Align(false); });
  // A new aim is just stored. No point moves and no figure changes until something else asks for
  // it.
  connect(AimRadioGroup, &TRadioGroup::Click, this, [this] {
    if (Ready()) Analysis.AimOption = AimRadioGroup->ItemIndex();
  });
  connect(DaxButton, &QPushButton::clicked, this, [this] {
    // Each text of the report gets a message of its own, one after the other.
    for (const std::string& text : Analysis.DaxReport()) platform::ShowMessage(text);
  });
  ResizeForm();
}

void TTierodAnalysisForm::FormSetUp() {
  ThreeViewCheckBox->setChecked(false);
  AimRadioGroup->SetItemIndex(0);
  PaintBox1->CanvasFont = Font;
  // Has to come before PerformAnalysis, which only reads what Analysis holds.
  Analysis.Activate(Record);
  PerformAnalysis();
}

// Calculates nothing itself: it copies the state of Analysis into the edits and labels, then
// draws.
void TTierodAnalysisForm::PerformAnalysis() {
  const tTieRodAnalysis& a = Analysis;
  SideLabel->setText(QString::fromStdString(a.SideLabel()));
  ShowPoint(true);
  ShowPoint(false);
  // These labels are written nowhere else. The rows named Original therefore keep the points and
  // length as they were when the side was loaded, while the edits above them move on.
  const std::pair<QLabel*, double> values[] = {{OuterXLabel, a.P.S.X},
                                               {OuterYLabel, a.P.S.Y},
                                               {OuterZLabel, a.P.S.Z},
                                               {InnerXLabel, a.P.T.X},
                                               {InnerYLabel, a.P.T.Y},
                                               {InnerZLabel, a.P.T.Z},
                                               {OuterLengthLabel, a.Length()},
                                               {InnerLengthLabel, a.Length()},
                                               {InsCenXLabel, a.IC.X},
                                               {InsCenYLabel, a.IC.Y},
                                               {InsCenZLabel, a.IC.Z},
                                               {SVSAxLabel, a.SV.X},
                                               {SVSAyLabel, a.SV.Y},
                                               {SVSAzLabel, a.SV.Z},
                                               {AlignOuterXLabel, a.AlignedS.X},
                                               {AlignOuterYLabel, a.AlignedS.Y},
                                               {AlignOuterZLabel, a.AlignedS.Z},
                                               {AlignInnerXLabel, a.AlignedT.X},
                                               {AlignInnerYLabel, a.AlignedT.Y},
                                               {AlignInnerZLabel, a.AlignedT.Z}};
  // Through Found rather than Box, so that a figure without a value reads as such instead of as a
  // number.
  for (const auto& [label, value] : values) label->setText(Found(value));
  ShowLength();
  DrawViews();
}

// Rewrites the three edits of one point from Analysis; the other point's edits are left alone.
void TTierodAnalysisForm::ShowPoint(bool outer) {
  const t3Dpoint& p = outer ? Analysis.P.S : Analysis.P.T;
  TNumberEdit* edits[] = {outer ? OuterXEdit : InnerXEdit, outer ? OuterYEdit : InnerYEdit,
                          outer ? OuterZEdit : InnerZEdit};
  const double values[] = {p.X, p.Y, p.Z};
  for (int k = 0; k < 3; ++k) edits[k]->ShowValue(values[k], Box(values[k]));
}

void TTierodAnalysisForm::ShowLength() {
  // A length field that has the focus is passed over, so that the text being typed there is not
  // replaced under the user's hands.
  for (TNumberEdit* edit : {OuterLengthEdit, InnerLengthEdit})
    if (!edit->hasFocus()) edit->ShowValue(Analysis.Length(), Box(Analysis.Length()));
}

void TTierodAnalysisForm::Align(bool outer) {
  if (!Ready()) return;
  // Analysis does the moving and answers false when it did not align the point; the fields and the
  // picture then stay as they are.
  if (!(outer ? Analysis.AlignOuter() : Analysis.AlignInner())) return;
  ShowPoint(outer);
  ShowLength();
  DrawViews();
}

// Changes the length by moving one end along the rod: S for the outer field, T for the inner one.
// Afterwards just that end's coordinates are shown again, and the length field keeps the typed
// text.
void TTierodAnalysisForm::LengthTyped(bool outer, TNumberEdit* edit, double value) {
  // S and T together have no direction to move along.
  if (!(outer ? Analysis.SetOuterLength(value) : Analysis.SetInnerLength(value))) {
    // The refusal is shown by a red field, and the return leaves the coordinates and the picture
    // untouched.
    edit->SetBackground(QColor(255, 0, 0));
    return;
  }
  ShowPoint(outer);
  DrawViews();
}

void TTierodAnalysisForm::SideChanged() {
  // Loading replaces the points in Analysis with those of the chosen side, so edits not kept
  // elsewhere are gone; the full refill then also renews the Original rows.
  Analysis.Load(RightSide());
  PerformAnalysis();
}

bool TTierodAnalysisForm::ConfirmSideChange() {
  // Without a change there is nothing to lose, and the side may change without a question.
  // Otherwise the user's answer is the result, and No gives false.
  if (!Analysis.Changed) return true;
  return platform::AskYesNo(
      platform::Lines({"You have changed the data for the current side.", "Changing sides will destroy those changes.",
                       "Are you sure you want to change sides?"}));
}

#include "moc_tierod_form.cpp"
