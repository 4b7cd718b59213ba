/*
 * Takes corner weights, half-tracks and a wheelbase from edits and shows the resulting centre of
 * gravity as numbers and as a plan drawing. Each of these edits is tied to one field of Inputs; an
 * accepted event stores the number there and calls Compute, which refreshes the labels and
 * requests a repaint. The paint handler reads the same Inputs, CgX and CgY, so the picture follows
 * the last computation. FormActivate fills Inputs from Record and shows the values with events_
 * off, then computes once itself. The multiple affects the drawing alone.
 */
#include "analyses/front/forms/cg_calculate_form.h"

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TCGcalculateForm::TCGcalculateForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("CGcalculateForm");
  HelpContext = 668;
  resize(kMinimumWidth, 640);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  DataPanel = NewPanel(this, "DataPanel", {8, 8, 513, 312});
  // Builds one corner's caption and two edits. The last two parameters are references to the
  // member pointers, so the call itself fills in members such as FrontLeftWeightEdit, and they
  // must not be read before it. The title also goes into the range message: "Front Left" becomes
  // "The front left corner weight".
  const auto corner = [&](const char* title, int left, int top, const char* weight, const char* htrack,
                          TNumberEdit*& weightEdit, TNumberEdit*& htrackEdit) {
    NewLabel(DataPanel, "", title, {left, top, 160, 16});
    NewLabel(DataPanel, "", "Corner weight", {left, top + 20, 84, 16});
    weightEdit = NewEdit(DataPanel, weight, {left + 86, top + 18, 80, 21});
    // A scale reads no load below nothing; an unloaded corner (a wheel off the pad) reads 0.
    weightEdit->SetRange(NumberAtLeast(0.0, "The " + QString(title).toLower().toStdString() + " corner weight"));
    NewLabel(DataPanel, "", "Half-track", {left, top + 46, 84, 16});
    htrackEdit = NewEdit(DataPanel, htrack, {left + 86, top + 44, 80, 21});
  };
  corner("Front Left", 4, 4, "FrontLeftWeightEdit", "FrontLeftHtrackEdit", FrontLeftWeightEdit, FrontLeftHtrackEdit);
  corner("Front Right", 260, 4, "FrontRightWeightEdit", "FrontRightHtrackEdit", FrontRightWeightEdit,
         FrontRightHtrackEdit);
  corner("Rear Left", 4, 84, "RearLeftWeightEdit", "RearLeftHtrackEdit", RearLeftWeightEdit, RearLeftHtrackEdit);
  corner("Rear Right", 260, 84, "RearRightWeightEdit", "RearRightHtrackEdit", RearRightWeightEdit,
         RearRightHtrackEdit);
  NewLabel(DataPanel, "", "Wheelbase", {4, 166, 84, 16});
  WheelbaseEdit = NewEdit(DataPanel, "WheelbaseEdit", {90, 164, 80, 21});
  // Makes an empty fixed-font label for a result; Compute supplies the text.
  const auto value = [&](const char* name, int left, int top) {
    return NewLabel(DataPanel, name, "", {left, top, 120, 16}, tLabelFont::Fixed);
  };
  NewLabel(DataPanel, "", "Front weight", {4, 196, 84, 16});
  FrontWeightLabel = value("FrontWeightLabel", 90, 196);
  FrontPctLabel = value("FrontPctLabel", 214, 196);
  NewLabel(DataPanel, "", "Rear weight", {4, 214, 84, 16});
  RearWeightLabel = value("RearWeightLabel", 90, 214);
  RearPctLabel = value("RearPctLabel", 214, 214);
  NewLabel(DataPanel, "", "Left weight", {4, 232, 84, 16});
  LeftWeightLabel = value("LeftWeightLabel", 90, 232);
  LeftPctLabel = value("LeftPctLabel", 214, 232);
  NewLabel(DataPanel, "", "Right weight", {4, 250, 84, 16});
  RightWeightLabel = value("RightWeightLabel", 90, 250);
  RightPctLabel = value("RightPctLabel", 214, 250);
  NewLabel(DataPanel, "", "Total Weight", {4, 270, 84, 16});
  TotalPoundsLabel = value("TotalPoundsLabel", 90, 270);
  NewLabel(DataPanel, "", "CG Fore-aft", {340, 196, 80, 16});
  CGXvalueLabel = value("CGXvalueLabel", 420, 196);
  NewLabel(DataPanel, "", "CG lateral", {340, 214, 80, 16});
  CGYvalueLabel = value("CGYvalueLabel", 420, 214);

  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 88, 140});
  DoneButton = NewBoldButton("DoneButton", "&Done");
  DoneButton->setParent(ButtonPanel);
  DoneButton->setGeometry(0, 0, 75, 25);
  NewLabel(ButtonPanel, "", "&Multiple", {0, 34, 75, 16});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 52, 75, 21});
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setParent(ButtonPanel);
  HelpButton->setGeometry(0, 84, 75, 25);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // There is no ready flag here: a paint before activation would draw the initial Inputs with CgX
  // and CgY at 0.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { DrawCgPlan(Inputs, CgX, CgY, multiple_, canvas); };

  // Ties each edit to the address of its number. The addresses last as long as the form, because
  // Inputs is a member and FormActivate assigns to it as a whole without moving it.
  const std::pair<TNumberEdit*, double*> inputs[] = {
      {FrontLeftWeightEdit, &Inputs.Weight.FrontLeft},    {FrontRightWeightEdit, &Inputs.Weight.FrontRight},
      {RearLeftWeightEdit, &Inputs.Weight.RearLeft},      {RearRightWeightEdit, &Inputs.Weight.RearRight},
      {FrontLeftHtrackEdit, &Inputs.HalfTrack.FrontLeft}, {FrontRightHtrackEdit, &Inputs.HalfTrack.FrontRight},
      {RearLeftHtrackEdit, &Inputs.HalfTrack.RearLeft},   {RearRightHtrackEdit, &Inputs.HalfTrack.RearRight},
      {WheelbaseEdit, &Inputs.Wheelbase}};
  for (const auto& [edit, target] : inputs)
    connect(edit, &TNumberEdit::ValueEdited, this, [this, t = target](double typed) {
      // Guards the inputs while FormActivate writes the start values; otherwise a signal from one
      // edit could run Compute before the others are shown.
      if (!events_) return;
      *t = typed;
      Compute();
    });
  // The scale must be a positive per cent; anything else is marked and changes nothing.
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double typed) {
    // Written so that NaN fails too, not just 0 and negative numbers.
    if (!(typed > 0.0)) {
      MultipleEdit->SetBackground(Qt::red);
      return;
    }
    multiple_ = typed;
    // Only the scale of the picture has changed, so a repaint is enough and Compute is not needed.
    PaintBox1->update();
  });
  FormResize();
}

// Record and Font must be set before this runs, as the title, the start values and the canvas font
// come from them. Each activation starts again from Record and drops what was typed before.
void TCGcalculateForm::FormActivate() {
  events_ = false;
  setWindowTitle(Q("CG calculation for " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  multiple_ = 100.0;
  MultipleEdit->ShowValue(100.0, "  100.0");
  Inputs = CgStartValues(Record);
  const std::pair<TNumberEdit*, double> start[] = {
      {FrontLeftWeightEdit, Inputs.Weight.FrontLeft},    {FrontRightWeightEdit, Inputs.Weight.FrontRight},
      {RearLeftWeightEdit, Inputs.Weight.RearLeft},      {RearRightWeightEdit, Inputs.Weight.RearRight},
      {FrontLeftHtrackEdit, Inputs.HalfTrack.FrontLeft}, {FrontRightHtrackEdit, Inputs.HalfTrack.FrontRight},
      {RearLeftHtrackEdit, Inputs.HalfTrack.RearLeft},   {RearRightHtrackEdit, Inputs.HalfTrack.RearRight},
      {WheelbaseEdit, Inputs.Wheelbase}};
  // The edits get formatted text, while Inputs keeps the numbers as CgStartValues gave them. The
  // calculation uses Inputs and never reads this text back.
  for (const auto& [edit, v] : start) edit->ShowValue(v, Q(ResultText10(v)));
  // Called directly because the edit handlers are still muted; without it the result labels would
  // not match the start values.
  Compute();
  FormResize();
  // Turned on last, when the controls, Inputs and the results agree.
  events_ = true;
}

// Recomputes everything from Inputs, whichever field changed, so no result can lag behind another.
// CgX and CgY are members because the paint handler needs them after this method has returned.
void TCGcalculateForm::Compute() {
  const tCgResult r = ComputeCg(Inputs, CgX, CgY);
  FrontWeightLabel->setText(Q(WeightText(r.Front)));
  RearWeightLabel->setText(Q(WeightText(r.Rear)));
  LeftWeightLabel->setText(Q(WeightText(r.Left)));
  RightWeightLabel->setText(Q(WeightText(r.Right)));
  TotalPoundsLabel->setText(Q(WeightText(r.Total)));
  FrontPctLabel->setText(Q(ShareText(r.FrontPct)));
  RearPctLabel->setText(Q(ShareText(r.RearPct)));
  LeftPctLabel->setText(Q(ShareText(r.LeftPct)));
  RightPctLabel->setText(Q(ShareText(r.RightPct)));
  // The weights and shares above are shown in any case; only the position depends on HaveCg. With
  // a positive total but no centre, both coordinates read N/A, so no earlier position stays on
  // view.
  if (r.HaveCg) {
    CGXvalueLabel->setText(Q(RealToText10(CgX)));
    CGYvalueLabel->setText(Q(ResultText10(CgY)));
  } else if (r.Total > 0.0) {
    CGXvalueLabel->setText("N/A");
    CGYvalueLabel->setText("N/A");
  }
  PaintBox1->update();
}

void TCGcalculateForm::FormResize() {
  // The panel is 88 wide, so 96 leaves a margin of 8 at the right edge. At the starting width of
  // 640 it begins at 544, clear of DataPanel, which ends at 521.
  ButtonPanel->move(width() - 96, 8);
  // The drawing keeps DataPanel's width of 513 and takes only the height from the form: 640 gives
  // 265, and 375 or less gives 0.
  PaintBox1->setGeometry(8, 328, 513, std::max(0, height() - 375));
}

#include "moc_cg_calculate_form.cpp"
