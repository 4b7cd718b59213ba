/*
 * Lays out the bell crank jig dialog and connects its controls to Crank, which holds the rows,
 * choices and results; the widgets only mirror it. A change by the user goes to a Crank method
 * first, then the parts of the form it affects are shown again and the paint box is asked to
 * redraw. EnableChanges guards the edits, the view choice and Reload, so values set while it is
 * off do not travel back into Crank. The constructor loads no rows: FormActivate resets the
 * controls and lets Crank.Activate read them.
 */
#include "jigs/bell_crank_jig/forms/bell_crank_jig_form.h"

#include <QTimer>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kFormWidth = 760, kFormHeight = 480;
constexpr int kRow = 26, kCaptionWidth = 120, kColumn = 80;
// In the order of tCrankRow, which is A, C, B and not alphabetical. The letters go into the object
// names, so row 1 with axis 2 becomes BellCrankCzEdit.
constexpr std::array<char, kCrankRows> kRowLetters{'A', 'C', 'B', 'W', 'V', 'U'};
constexpr std::array<char, 3> kAxes{'x', 'y', 'z'};

}  // namespace

TGeoBellCrankJigForm::TGeoBellCrankJigForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoBellCrankJigForm");
  setWindowTitle("Bell Crank Jig analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(BellCrankJigState.FormState);
  SetMinimumSizeWarning(kFormWidth, kFormHeight);

  BellCrankPanel = NewPanel(this, "BellCrankPanel", {8, 8, 480, 8 * kRow + 8});
  NewLabel(BellCrankPanel, "BellCrankLabel", "Bell Crank pivot", {4, 4, kCaptionWidth, kRow});
  // Left edges come out at 128, 208 and 288 for the coordinates; column(3), at 368, is the free
  // space to their right that holds the distance labels.
  const auto column = [](int k) { return kCaptionWidth + 8 + k * kColumn; };
  const char* titles[] = {"X-axis fore-aft", "Y-axis lateral", "Z-axis Vertical"};
  for (int k = 0; k < 3; ++k) NewLabel(BellCrankPanel, QString("Title%1").arg(k), titles[k], {column(k), 4, kColumn - 2, kRow});
  // Placeholders only: ShowBellCrankPoints replaces them with Crank.Captions, which change with
  // the option.
  const char* captions[] = {"Pivot P", "Pivot Q", "Rod on pivot M", "Push/Pull Rod W", "Spring on Pivot V", "Spring U"};
  for (int r = 0; r < kCrankRows; ++r) {
    // The titles take the first line, so row r sits one line lower: row 0 at 30 and row 5 at 160.
    const int top = 4 + (r + 1) * kRow;
    RowLabels[r] = NewLabel(BellCrankPanel, QString("BellCrankPoint%1Label").arg(kRowLetters[r]), captions[r],
                            {4, top, kCaptionWidth, kRow});
    for (int a = 0; a < 3; ++a) {
      const std::string name = std::string("BellCrank") + kRowLetters[r] + kAxes[a] + "Edit";
      TNumberEdit* edit = NewEdit(BellCrankPanel, name.c_str(), {column(a), top, kColumn - 4, 22});
      // Flat index, three edits to a row: row 2, axis 1 is edit 7. ShowBellCrankPoints uses the
      // same formula, so the two must change together.
      PointEdits[static_cast<std::size_t>(3 * r + a)] = edit;
      // Row and axis are captured by value because the loop variables are gone by the time the
      // user types.
      connect(edit, &TNumberEdit::ValueEdited, this, [this, r, a](double value) {
        if (!EnableChanges) return;
        Crank.SetRowValue(r, a, value);
        ShowNeedCompute();
        DrawBellCrank();
      });
    }
  }
  const int valuesLeft = column(3);
  BellCrankACLabel = NewLabel(BellCrankPanel, "BellCrankACLabel", "P-Q", {valuesLeft, 4 + kRow, 110, kRow}, tLabelFont::Fixed);
  BellCrankMperpLabel = NewLabel(BellCrankPanel, "BellCrankMperpLabel", "M Perp", {valuesLeft, 4 + 2 * kRow, 110, kRow}, tLabelFont::Fixed);
  BellCrankMWLabel = NewLabel(BellCrankPanel, "BellCrankMWLabel", "Rod length", {valuesLeft, 4 + 3 * kRow, 110, kRow}, tLabelFont::Fixed);
  BellCrankVperpLabel = NewLabel(BellCrankPanel, "BellCrankVperpLabel", "V Perp", {valuesLeft, 4 + 4 * kRow, 110, kRow}, tLabelFont::Fixed);
  BellCrankUVLabel = NewLabel(BellCrankPanel, "BellCrankUVLabel", "Spring length", {valuesLeft, 4 + 5 * kRow, 110, kRow}, tLabelFont::Fixed);
  JigButton = new QPushButton("&Jig", BellCrankPanel);
  JigButton->setObjectName("JigButton");
  JigButton->setGeometry(4, 4 + 7 * kRow, 80, 26);
  BodyButton = new QPushButton("&Body", BellCrankPanel);
  BodyButton->setObjectName("BodyButton");
  BodyButton->setGeometry(92, 4 + 7 * kRow, 80, 26);

  // The item index goes straight to Crank.SetOption, so the order of these captions is the option
  // numbering and must agree with CrankOptionRows.
  OptionRadioGroup = NewGroup(this, "OptionRadioGroup", "Option",
                              {"P-Q-M", "Q-P-M", "P-Q-W", "Q-P-W", "M-W-V", "M-W-U", "V-U-M", "V-U-W"},
                              {496, 8, 160, 128}, 2);
  NeedPanel = NewPanel(this, "NeedPanel", {496, 140, 160, 36});
  // A child widget paints its palette background only with this on, and the need-compute colour is
  // such a background.
  NeedPanel->setAutoFillBackground(true);
  ComputeButton = new QPushButton("&Compute", NeedPanel);
  ComputeButton->setObjectName("ComputeButton");
  ComputeButton->setGeometry(4, 4, 152, 28);
  // Below the option and Compute: the angle with Solve and Angles, then the view.
  SolvePanel = NewPanel(this, "SolvePanel", {496, 180, 256, 72});
  AngleEdit = NewEdit(SolvePanel, "AngleEdit", {4, 4, 72, 22});
  SolveButton = new QPushButton("Solve", SolvePanel);
  SolveButton->setObjectName("SolveButton");
  SolveButton->setGeometry(80, 2, 76, 26);
  ShowAnglesButton = new QPushButton("Angles", SolvePanel);
  ShowAnglesButton->setObjectName("ShowAnglesButton");
  ShowAnglesButton->setGeometry(164, 2, 76, 26);
  ViewRadioGroup = NewGroup(SolvePanel, "ViewRadioGroup", "View", {"Plan", "Rear", "Side", "SideX"}, {4, 30, 248, 40}, 4);

  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  AcceptButton->setGeometry(kFormWidth - 88, 8, 80, 30);
  CancelButton->setGeometry(kFormWidth - 88, 48, 80, 30);
  SetCancelButton(CancelButton);
  SideRadioGroup = NewGroup(this, "SideRadioGroup", "Side", {"&Right", "&Left"}, {kFormWidth - 88, 88, 80, 68});
  CurrentCarCheckBox = new QCheckBox("Current car", this);
  CurrentCarCheckBox->setObjectName("CurrentCarCheckBox");
  CurrentCarCheckBox->setGeometry(8, 8 * kRow + 20, 120, 22);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // A paint can be asked for at any time, even before the rows are loaded, so nothing is drawn
  // until DrawingReady. Scale messages wait for a zero timer because a message box opened inside a
  // paint event would start a new event loop in the middle of painting; with the form as the
  // timer's context, the call is dropped if the form is destroyed first.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (!Crank.DrawingReady) return;
    Crank.DrawBellCrank(canvas.Width(), canvas.Height(), canvas);
    // A span too small to scale by is said once the paint is over.
    if (Crank.CrankArm.ScaleMessagesPending())
      QTimer::singleShot(0, this, [this] { Crank.CrankArm.SayScaleMessages(); });
  };

  // Item 0 is Right, so index 0 becomes true for SetSide.
  connect(SideRadioGroup, &TRadioGroup::Click, this,
          [this] { Reload([this] { Crank.SetSide(SideRadioGroup->ItemIndex() == 0); }); });
  connect(OptionRadioGroup, &TRadioGroup::Click, this,
          [this] { Reload([this] { Crank.SetOption(OptionRadioGroup->ItemIndex()); }); });
  connect(CurrentCarCheckBox, &QCheckBox::clicked, this,
          [this] { Reload([this] { Crank.SetCurrentCar(CurrentCarCheckBox->isChecked()); }); });
  // The view changes only the drawing, so the rows and the need-compute panel are left as they
  // are.
  connect(ViewRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!EnableChanges) return;
    Crank.DrawView = ViewRadioGroup->ItemIndex();
    DrawBellCrank();
  });
  // Jig overwrites Crank.Rows in place; without showing them again the edits would still hold the
  // coordinates from before.
  connect(JigButton, &QPushButton::clicked, this, [this] {
    Crank.Jig();
    ShowBellCrankPoints();
    DrawBellCrank();
  });
  connect(ComputeButton, &QPushButton::clicked, this, [this] {
    Crank.Compute();
    ShowNeedCompute();
  });
  connect(AngleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!EnableChanges) return;
    Crank.SetRotationAngle(value);
    ShowNeedCompute();
    DrawBellCrank();
  });
  // The returned tCrankSolve is dropped on purpose, as Solve says its own messages.
  connect(SolveButton, &QPushButton::clicked, this, [this] { (void)Crank.Solve(); });
  connect(ShowAnglesButton, &QPushButton::clicked, this, [this] { Crank.ShowAngles(); });
  connect(BodyButton, &QPushButton::clicked, this, [this] { Crank.Body(); });
  // Crank.Accept decides whether the changes count; the form closes either way, and its result
  // code follows Crank.Accepted.
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    Crank.Accept();
    CloseForm(Crank.Accepted ? QDialog::Accepted : QDialog::Rejected);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Crank.Accepted = false;
    CloseForm();
  });
  ArrangeBellCrankForm();
}

// EnableChanges goes off before the controls are reset and comes on only when everything is shown,
// so no reset reaches Crank as an edit. The defaults set here must equal those of Crank.Activate:
// right side, option 0, design points, plan view, angle 0. Accepted is cleared so that an earlier
// showing cannot pass for a new acceptance. GraphicsFont is taken over here, so it has to be set
// before the form is shown.
void TGeoBellCrankJigForm::FormActivate() {
  EnableChanges = false;
  setWindowTitle(QString::fromStdString("Bell Crank Jig analysis for " + Crank.Geometry.Suspension_File_Name));
  SideRadioGroup->SetItemIndex(0);
  OptionRadioGroup->SetItemIndex(0);
  CurrentCarCheckBox->setChecked(false);
  ViewRadioGroup->SetItemIndex(0);
  AngleEdit->ShowValue(0.0, "  0.000");
  PaintBox1->CanvasFont = GraphicsFont;
  Crank.Accepted = false;
  Crank.Activate();
  ShowBellCrankPoints();
  ShowNeedCompute();
  EnableChanges = true;
  PaintBox1->update();
}

// Changes are shut off first, so an edit signalled while the form closes no longer reaches Crank.
void TGeoBellCrankJigForm::FormDeactivate() {
  EnableChanges = false;
  Crank.Deactivate();
}

// Keeps the right-hand column 88 from the window's edge, as the constructor placed it, and gives
// the paint box the rest: 729 by 177 at the starting size of 760 by 480.
void TGeoBellCrankJigForm::ArrangeBellCrankForm() {
  const int x = width() - 88;
  for (QWidget* control : std::initializer_list<QWidget*>{AcceptButton, CancelButton, SideRadioGroup})
    control->move(x, control->y());
  PaintBox1->setGeometry(8, 256, width() - 31, height() - 303);
}

void TGeoBellCrankJigForm::ShowBellCrankPoints() {
  // The old state is restored instead of setting true, because FormActivate calls this with
  // changes still off and they must stay off until it ends.
  const bool enabled = EnableChanges;
  EnableChanges = false;
  for (int r = 0; r < kCrankRows; ++r) {
    RowLabels[r]->setText(QString::fromStdString(Crank.Captions[r]));
    const t3Dpoint& p = Crank.Rows[r];
    const double values[] = {p.X, p.Y, p.Z};
    for (int a = 0; a < 3; ++a)
      PointEdits[static_cast<std::size_t>(3 * r + a)]->ShowValue(values[a], QString::fromStdString(BoxText(values[a])));
  }
  // P-Q is shown for every option; the other four labels get their text regardless but appear only
  // when Crank's flags say so.
  BellCrankACLabel->setText(QString::fromStdString("P-Q " + Crank.ACText));
  BellCrankMperpLabel->setText(QString::fromStdString("M Perp" + Crank.MPerpText));
  BellCrankVperpLabel->setText(QString::fromStdString("V Perp" + Crank.VPerpText));
  BellCrankMWLabel->setText(QString::fromStdString("M-W" + Crank.MWText));
  BellCrankUVLabel->setText(QString::fromStdString("U-V" + Crank.UVText));
  BellCrankMperpLabel->setVisible(Crank.MPerpShown);
  BellCrankVperpLabel->setVisible(Crank.VPerpShown);
  BellCrankMWLabel->setVisible(Crank.LengthsShown);
  BellCrankUVLabel->setVisible(Crank.LengthsShown);
  EnableChanges = enabled;
}

// The panel does not follow the flag by itself, so this has to be called after an action that may
// change NeedCompute.
void TGeoBellCrankJigForm::ShowNeedCompute() {
  if (Crank.NeedCompute) platform::PaintBackground(*NeedPanel, Qt::red, QPalette::Window);
  else platform::ClearBackground(*NeedPanel, QPalette::Window);
}

// update() only schedules a paint, so several calls within one event end in a single redraw.
void TGeoBellCrankJigForm::DrawBellCrank() { PaintBox1->update(); }

// The action must run before the rows are shown, since it makes Crank read them afresh. With
// changes off nothing runs at all. The template can stay in this source file because only the
// lambdas above use it.
template <class Action>
void TGeoBellCrankJigForm::Reload(Action&& action) {
  if (!EnableChanges) return;
  action();
  ShowBellCrankPoints();
  ShowNeedCompute();
  DrawBellCrank();
}

#include "moc_bell_crank_jig_form.cpp"
