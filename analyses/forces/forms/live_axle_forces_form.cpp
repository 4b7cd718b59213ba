/*
 * Computes and shows the forces of a live rear axle from a copied record and a set of options.
 * FormActivate decides whether the suspension can be handled, resets options and controls together
 * and runs the first calculation. After that most option controls store their value in Options and
 * call Recompute, which derives Geometry, then Solution, then refreshes the labels, listing and
 * views. Scale changes and the Plot button only repaint. Two flags steer this: ready_ silences
 * handlers while controls are being reset, and refused_ stops calculation and painting for
 * unsupported suspensions.
 */
#include "analyses/forces/forms/live_axle_forces_form.h"

#include <climits>

#include "analyses/forces/forms/force_form_support.h"
#include "analyses/forces/live_axle_views.h"
#include "core/forms/print_text_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

// The data panel's point rows: caption and label-name stem.
const char* const kPointRows[][2] = {{"Left 1", "Left1"},     {"Left 2", "Left2"},       {"Right 1", "Right1"},
                                     {"Right 2", "Right2"},   {"", "Panhard1"},          {"", "Panhard2"},
                                     {"CG", "CG"},            {"Ins. Cen.", "InsCen"},   {"", "PanhardMid"},
                                     {"Roll Center", "RollCenter"}};
// The last two names are filled from Solution in ShowResults; the others get text only if
// Geometry.Labels has an entry under the same name.
const char* const kValueLabels[] = {"MomentArmValueLabel", "MomentForceLabel", "SlopeLabel", "ChassisLateralLabel",
                                    "RollCenterHeightLabel"};

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TGeoRearAxleForcesForm::TGeoRearAxleForcesForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRearAxleForcesForm");
  setWindowTitle("GeoRearAxleForcesForm");
  KeepStateIn(SharedAnalysisState());
  resize(900, 700);
  SetMinimumSizeWarning(768, 480);
  int top = 4;
  // Each row yields three value labels named stem, axis and "Label": the first row makes
  // "Left1XLabel" at x = 110, "Left1YLabel" at 184 and "Left1ZLabel" at 258.
  for (const auto& row : kPointRows) {
    QLabel* caption = NewCaption(this, row[0], 8, top, 100);
    // The captions of these two rows start out empty and depend on the geometry, so they get
    // object names by which ShowResults can find them.
    if (std::string(row[1]) == "PanhardMid") caption->setObjectName("PanhardMiddleLabel");
    if (std::string(row[1]) == "Panhard1") caption->setObjectName("PanhardLabel");
    for (int c = 0; c < 3; ++c) {
      const std::string name = std::string(row[1]) + "XYZ"[c] + "Label";
      Labels[name] = NewValueLabel(this, name, QRect(110 + c * 74, top, 70, 18));
    }
    top += 20;
  }
  for (std::size_t k = 0; k < std::size(kValueLabels); ++k)
    Labels[kValueLabels[k]] = NewValueLabel(this, kValueLabels[k], QRect(340, 4 + static_cast<int>(k) * 22, 150, 18));
  OptionCheckBox = new QCheckBox("&I.C. Option", this);
  OptionCheckBox->setObjectName("OptionCheckBox");
  OptionCheckBox->setGeometry(340, 120, 120, 20);
  ThirdLinkRadioGroup = new TRadioGroup(
      "Third-Link", {"Right", "Left", "Middle", "Right-High", "Left-High", "Right-Under", "Left-Under"}, 1, this);
  ThirdLinkRadioGroup->setObjectName("ThirdLinkRadioGroup");
  ThirdLinkRadioGroup->setGeometry(500, 4, 120, 170);
  ForceRadioGroup = new TRadioGroup("Force locale", {"Middle", "Right", "Left", "Original"}, 1, this);
  ForceRadioGroup->setObjectName("ForceRadioGroup");
  ForceRadioGroup->setGeometry(630, 4, 110, 110);
  Memo1 = NewListingMemo(this);
  PlanPaintBox = new TPaintBox(this);
  PlanPaintBox->setObjectName("PlanPaintBox");
  RearPaintBox = new TPaintBox(this);
  RearPaintBox->setObjectName("RearPaintBox");
  SidePaintBox = new TPaintBox(this);
  SidePaintBox->setObjectName("SidePaintBox");
  // The three views share one scale and frame: each box draws all three and keeps its own.
  PlanPaintBox->OnPaint = [this](platform::Canvas& canvas) { PaintView(0, canvas); };
  RearPaintBox->OnPaint = [this](platform::Canvas& canvas) { PaintView(1, canvas); };
  SidePaintBox->OnPaint = [this](platform::Canvas& canvas) { PaintView(2, canvas); };
  DoneButton = NewBoldButton("DoneButton", "&Done");
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);
  PrintButton = NewButton("PrintButton", "Print");
  MultipleEdit = new TNumberEdit(this, TNumberEdit::Kind::WholeNumber);
  MultipleEdit->setObjectName("MultipleEdit");
  // The lower limit of 1 keeps a zero or negative percentage from being entered as the drawing
  // scale.
  MultipleEdit->SetWholeNumberRange(1, INT_MAX);
  PlotButton = NewButton("PlotButton", "&Plot");
  PitchCheckBox = new QCheckBox("Pitch", this);
  PitchCheckBox->setObjectName("PitchCheckBox");
  SAEunitsCheckBox = new QCheckBox("SAE", this);
  SAEunitsCheckBox->setObjectName("SAEunitsCheckBox");
  SAEswapCheckBox = new QCheckBox("SAE swap", this);
  SAEswapCheckBox->setObjectName("SAEswapCheckBox");

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Rejected); });
  // The print form gets a pointer to Memo1, not its text. That holds because the dialog is modal
  // and is gone before this handler returns.
  connect(PrintButton, &QPushButton::clicked, this, [this] {
    if (Memo1->toPlainText().isEmpty()) {
      platform::ShowMessage("GeoRearAxleForcesForm:  PrintButton:  The Memo1 is empty.");
      return;
    }
    TPrintText print(this);
    print.PassMemo = Memo1;
    platform::ShowModal(print);
  });
  connect(PlotButton, &QPushButton::clicked, this, [this] { DrawAxle(); });
  // Ties a check box to one flag of Options through a member pointer. A change runs the full
  // calculation again, forces included.
  const auto option = [this](QCheckBox* box, bool tLiveAxleOptions::* flag) {
    connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
      if (!ready_) return;
      Options.*flag = on;
      Recompute();
    });
  };
  option(PitchCheckBox, &tLiveAxleOptions::Pitch);
  option(SAEunitsCheckBox, &tLiveAxleOptions::SAEUnits);
  option(SAEswapCheckBox, &tLiveAxleOptions::SAESwap);
  connect(OptionCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    // ready_ is tested first, so resetting the box in FormActivate can't bring up the message of
    // OnlyWithALateralLocator.
    if (!ready_ || !OnlyWithALateralLocator()) return;
    Options.ICOption = on;
    Recompute(false);  // the centres only: the listing stays as it was
  });
  connect(ThirdLinkRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_ || !OnlyWithALateralLocator()) return;
    Options.ThirdLink = ThirdLinkRadioGroup->ItemIndex();
    Recompute();
  });
  connect(ForceRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    Options.Locale = ForceRadioGroup->ItemIndex();
    Recompute();
  });
  // The percentage affects only the drawing, so the views are repainted without a new calculation.
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!ready_) return;
    ScalePercent = static_cast<int>(value);
    DrawAxle();
  });
}

// Fails, with a message, only when NoLateral_Type is set and WattsPivot_Type is not; a Watts pivot
// counts as a lateral locator even if both are set.
bool TGeoRearAxleForcesForm::OnlyWithALateralLocator() {
  if (!Record.NoLateral_Type || Record.WattsPivot_Type) return true;
  platform::ShowMessage("Yhis option has no effect on No-Lateral suspensions");
  return false;
}

void TGeoRearAxleForcesForm::FormActivate() {
  setWindowTitle(Q("Live Axle Force analysis of " + Record.Suspension_File_Name));
  // A rear axle with a Watts pivot is refused just like a suspension that is no rear axle at all.
  // The form still opens, but Recompute and PaintView return at once.
  refused_ = !Record.RearAxle_Type || Record.WattsPivot_Type;
  if (refused_)
    platform::ShowMessage(
        "Can only do Force calculations for solid rear axle suspensions with a Panhard Rod.\r\nCan NOT currently do "
        "Watts links suspensions");
  // The same condition as in OnlyWithALateralLocator, so the two controls whose handlers ask it
  // are hidden where they would be turned down. Keep both in step.
  const bool lateral = !Record.NoLateral_Type || Record.WattsPivot_Type;
  OptionCheckBox->setVisible(lateral);
  ThirdLinkRadioGroup->setVisible(lateral);
  // Without this each reset below could start a calculation on half-reset options. It also means
  // the handlers don't copy these settings into Options, so the control states set here must agree
  // with the defaults of tLiveAxleOptions.
  ready_ = false;
  Options = {};
  ScalePercent = 100;
  PitchCheckBox->setChecked(false);
  OptionCheckBox->setChecked(false);
  SAEunitsCheckBox->setChecked(false);
  SAEswapCheckBox->setChecked(false);
  ThirdLinkRadioGroup->SetItemIndex(0);
  ForceRadioGroup->SetItemIndex(3);
  MultipleEdit->ShowValue(100, " 100");
  FormResize();
  Recompute();
  ready_ = true;
}

// With solve false only Geometry is renewed. Solution keeps its earlier values, so the listing,
// the chassis lateral and roll centre texts and the force point in the views still come from the
// last full run.
void TGeoRearAxleForcesForm::Recompute(bool solve) {
  if (refused_) return;
  platform::InOneBox([this, solve] {
    Geometry = DefineAxleGeometry(Record, Options);
    if (solve) Solution = SolveAxleForces(Geometry, Options);
  });
  ShowResults();
  DrawAxle();
}

void TGeoRearAxleForcesForm::ShowResults() {
  // A label without an entry in Geometry.Labels keeps the text it had.
  for (const auto& [name, label] : Labels) {
    const auto text = Geometry.Labels.find(name);
    if (text != Geometry.Labels.end()) label->setText(Q(text->second));
  }
  // Unlike the loop above, at() doesn't tolerate a missing key, so the geometry has to supply both
  // captions whenever this runs.
  for (const char* caption : {"PanhardLabel", "PanhardMiddleLabel"})
    if (auto* label = findChild<QLabel*>(caption)) label->setText(Q(Geometry.Labels.at(caption)));
  Labels.at("ChassisLateralLabel")->setText(Q(Solution.ChassisLateralText));
  Labels.at("RollCenterHeightLabel")->setText(Q(Solution.RollCentreText));
  QStringList lines;
  for (const std::string& line : Solution.Listing) lines << Q(line);
  Memo1->setPlainText(lines.join('\n'));
}

void TGeoRearAxleForcesForm::DrawAxle() {
  for (TPaintBox* box : {PlanPaintBox, RearPaintBox, SidePaintBox}) box->update();
}

// view is 0 for plan, 1 for rear and 2 for side. The drawing is rebuilt from the current members
// on every paint, so DrawAxle needs only to request repaints.
void TGeoRearAxleForcesForm::PaintView(int view, platform::Canvas& canvas) {
  if (refused_) return;
  tLiveAxleDrawing drawing = LiveAxleDrawingOf(Record, Geometry);
  // LiveAxleDrawingOf sees just the record and the geometry; the force point, units and scale come
  // from the solution and the form and are added here.
  drawing.ForceLocalePoint = Solution.ForceLocalePoint;
  drawing.SAEUnits = Options.SAEUnits;
  drawing.ScalePercent = ScalePercent;
  PaintOneOfThreeViews(view, canvas, *PlanPaintBox, *RearPaintBox, *SidePaintBox,
                       [&](platform::Canvas& plan, platform::Canvas& rear, platform::Canvas& side) {
                         DrawLiveAxleViews(drawing, plan, rear, side);
                       });
}

// The four boxes share what the button column and the upper panel leave: at 900 by 700 each is 427
// by 195, at the minimum 768 by 480 it is 361 by 85.
void TGeoRearAxleForcesForm::FormResize() {
  const int left = width() - 88;
  DoneButton->setGeometry(left, 8, 75, 25);
  PrintButton->setGeometry(left, 40, 75, 25);
  MultipleEdit->setGeometry(left, 72, 40, 21);
  PlotButton->setGeometry(left, 98, 75, 25);
  PitchCheckBox->setGeometry(left, 128, 80, 20);
  SAEunitsCheckBox->setGeometry(left, 150, 80, 20);
  SAEswapCheckBox->setGeometry(left, 172, 80, 20);
  const int w = std::max((width() - 46) / 2, 10), h = std::max((height() - 310) / 2, 10);
  PlaceFourBoxes(PlanPaintBox, Memo1, RearPaintBox, SidePaintBox, w, h);
}

#include "moc_live_axle_forces_form.cpp"
