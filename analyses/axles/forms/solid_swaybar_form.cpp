/*
 * Builds the window's controls once, then on each activation loads a bar from the opener's record,
 * lists its points, solves it and lets three views draw it. bar_ is the state they share: loading
 * and solving work on it, the jig step copies its results into labels, and each paint handler
 * draws it with a drawing unit of its own. ready_ is set only between a finished activation and
 * the next deactivation; outside that span option clicks, typed scales and paints do nothing. Jigs
 * and drawing units are set up on activation and given up on deactivation, so the two handlers
 * must stay paired.
 */
#include "analyses/axles/forms/solid_swaybar_form.h"

#include <QSignalBlocker>

#include "core/forms/form_controls.h"
#include "core/formatting.h"
#include "jigs/jig_aarm.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

constexpr int kFormWidth = 1000, kFormHeight = 760;
constexpr int kMinimumWidth = 640, kMinimumHeight = 540;
// Both columns together make the panels 190 + 320 = 510 wide from x = 8, so they end at 518.
// ArrangeControls starts the views beside them at 544; wider columns would run under those views.
constexpr int kRow = 18, kNameWidth = 190, kValueWidth = 320;

constexpr const char* kPointNames[3] = {"Rotation point X", "Blade point Z", "Attach point R"};
constexpr const char* kJigNames[4] = {"Bar One", "Blade One", "Bar Two", "Blade Two"};

QString Vector10(const t3Dpoint& p) { return QString::fromStdString(VectorToText10(p)); }

}  // namespace

TGeoSolidSwaybarForm::TGeoSolidSwaybarForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoSolidSwaybarForm");
  setWindowTitle("Solid Swaybar Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  DataPanel = NewPanel(this, "DataPanel", {8, 8, kNameWidth + kValueWidth, 14 * kRow + 8});
  for (int side = 0; side < 2; ++side) {
    // A side takes seven rows, its heading and six points, so the left block starts at 7 * 18 =
    // 126.
    const int top = side * 7 * kRow;
    NewLabel(DataPanel, "", side == 0 ? "Right" : "Left", {0, top, kNameWidth, kRow});
    for (int k = 0; k < 6; ++k) {
      const QString caption = QString(kPointNames[k % 3]) + (k < 3 ? " - static" : " - dynamic");
      const QString name = QString(side == 0 ? "Right" : "Left") + QString("XZR")[k % 3] +
                           (k < 3 ? "static" : "dynamic") + "Label";
      NewLabel(DataPanel, "", caption, {0, top + (k + 1) * kRow, kNameWidth, kRow});
      // Six labels a side, static before dynamic: side 1 with k = 4 is index 10, the left dynamic
      // Z, named LeftZdynamicLabel. FormActivate fills the array by position, so both must keep
      // this order.
      points_[side * 6 + k] =
          NewLabel(DataPanel, name, "", {kNameWidth, top + (k + 1) * kRow, kValueWidth, kRow}, tLabelFont::Fixed);
    }
  }
  BarAngleLabel = NewLabel(DataPanel, "BarAngleLabel", "", {0, 14 * kRow, kNameWidth + kValueWidth, kRow},
                           tLabelFont::Fixed);

  JigPanel = NewPanel(this, "JigPanel", {8, 16 * kRow, kNameWidth + kValueWidth, 10 * kRow});
  for (int k = 0; k < 8; ++k) {
    const QString caption = QString(kJigNames[k / 2]) + (k % 2 == 0 ? " - static" : " - dynamic");
    const QString name = QString(kJigNames[k / 2]).remove(' ') + (k % 2 == 0 ? "StaticLabel" : "DynamicLabel");
    NewLabel(JigPanel, "", caption, {0, k * kRow, kNameWidth, kRow});
    // Static and dynamic alternate here, unlike in points_: k = 5 is the dynamic label of "Bar
    // Two", named BarTwoDynamicLabel.
    jig_[k] = NewLabel(JigPanel, name, "", {kNameWidth, k * kRow, kValueWidth, kRow}, tLabelFont::Fixed);
  }
  JigResultLabel = NewLabel(JigPanel, "JigResultLabel", "", {0, 8 * kRow + 4, kNameWidth + kValueWidth, kRow},
                            tLabelFont::Fixed);

  PlanPaintBox = new TPaintBox(this);
  PlanPaintBox->setObjectName("PlanPaintBox");
  RearPaintBox = new TPaintBox(this);
  RearPaintBox->setObjectName("RearPaintBox");
  SidePaintBox = new TPaintBox(this);
  SidePaintBox->setObjectName("SidePaintBox");
  const std::array<TPaintBox*, 3> boxes{PlanPaintBox, RearPaintBox, SidePaintBox};
  for (int v = 0; v < 3; ++v) {
    // v is captured by value because the loop is over by the time a paint arrives. It also becomes
    // the tBarView, so the order of the boxes array has to match that enum.
    boxes[v]->OnPaint = [this, v](platform::Canvas& canvas) {
      if (ready_)
        axles::DrawBarView(bar_, static_cast<axles::tBarView>(v), units_[v], canvas, canvas.Width(), canvas.Height());
    };
  }

  DoneButton = NewButton("DoneButton", "&Done", "Close the analysis");
  DoneButton->setGeometry(kFormWidth - 96, 8, 89, 33);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setGeometry(kFormWidth - 96, 48, 89, 33);
  OptionRadioGroup = NewGroup(this, "OptionRadioGroup", "Option", {"&Left", "&Right", "Left-X", "Right-X"},
                              {kFormWidth - 96, 88, 89, 120});
  MultiplePanel = NewPanel(this, "MultiplePanel", {kFormWidth - 96, 216, 89, 30});
  MultipleEdit = new TNumberEdit(MultiplePanel);
  MultipleEdit->setObjectName("MultipleEdit");
  MultipleEdit->setGeometry(0, 4, 80, 22);
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help NYI"); });
  connect(OptionRadioGroup, &TRadioGroup::Click, this, &TGeoSolidSwaybarForm::OptionRadioGroupClick);
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TGeoSolidSwaybarForm::MultipleEditChange);
}

void TGeoSolidSwaybarForm::FormActivate() {
  // Cleared first, so that a paint or a control's signal during the reload finds the handlers shut
  // while bar_, the jigs and the units are being replaced.
  ready_ = false;
  setWindowTitle(QString::fromStdString("Solid-Axle Swaybar Analysis of " + Record.Suspension_File_Name));
  bar_ = {};
  Init(staticJig_, "Static", Record.Metric_Units, false);
  Init(dynamicJig_, "Dynamic", Record.Metric_Units, false);
  for (auto& unit : units_) unit.Init(Record.Metric_Units);
  {
    // Going back to the first option must not count as a click; the jig step runs further down,
    // once the bar is loaded.
    const QSignalBlocker block(OptionRadioGroup);
    OptionRadioGroup->SetItemIndex(0);
  }
  PlanPaintBox->CanvasFont = RearPaintBox->CanvasFont = SidePaintBox->CanvasFont = Font;
  MultipleEdit->ShowValue(100, " 100");
  ArrangeControls();

  axles::LoadBarPoints(Record, bar_);
  const std::array<const axles::tBarSide*, 4> sides{&bar_.RightStatic, &bar_.RightDynamic, &bar_.LeftStatic,
                                                    &bar_.LeftDynamic};
  for (int s = 0; s < 4; ++s) {
    const t3Dpoint* p[3] = {&sides[s]->X, &sides[s]->Z, &sides[s]->R};
    // s * 3 + k follows the order of sides: s = 3, k = 1 gives 10, the left dynamic Z again.
    for (int k = 0; k < 3; ++k) points_[s * 3 + k]->setText(Vector10(*p[k]));
  }
  // Points and bar angles are put into text before SolveBar runs, so the labels show the values as
  // loaded.
  BarAngleLabel->setText(QString::fromStdString("Bar angle " + ResultText10(bar_.BarAngleRight) +
                                                ResultText10(bar_.BarAngleLeft)));
  // The solves and their three results, and whatever the jigs find wrong with the bar's
  // points, said once per opening in one box.
  platform::InOneBox([this] {
    // The solve comes before the jig step, which works on the same bar_. ShowJigOption is called
    // directly because OptionRadioGroupClick would return at once while ready_ is still false.
    for (const auto& text : axles::SolveBar(bar_)) platform::ShowMessage(text);
    ShowJigOption();
  });
  ready_ = true;
  for (TPaintBox* box : {PlanPaintBox, RearPaintBox, SidePaintBox}) box->Invalidate();
}

void TGeoSolidSwaybarForm::FormDeactivate() {
  // Paints are shut off before the units end, so no view draws with a unit that is done.
  ready_ = false;
  Done(staticJig_);
  Done(dynamicJig_);
  for (auto& unit : units_) unit.Done();
}

void TGeoSolidSwaybarForm::ShowJigOption() {
  // On false the labels are left alone and go on showing the texts of the last option that
  // succeeded.
  if (!axles::ShowJigOption(bar_, OptionRadioGroup->ItemIndex(), Record.Metric_Units, staticJig_, dynamicJig_))
    return;
  for (int k = 0; k < 4; ++k) {
    // Entry k fills the pair 2k and 2k + 1: k = 2, the second bar, goes to labels 4 and 5.
    jig_[2 * k]->setText(Vector10(bar_.JigStatic[k]));
    jig_[2 * k + 1]->setText(Vector10(bar_.JigDynamic[k]));
  }
  JigResultLabel->setText(QString::fromStdString(bar_.JigResult));
}

void TGeoSolidSwaybarForm::OptionRadioGroupClick() {
  if (!ready_) return;
  platform::InOneBox([this] { ShowJigOption(); });
}

// The views take the new scale the next time they paint; a scale of nothing or less
// draws nothing and is refused like a text.
void TGeoSolidSwaybarForm::MultipleEditChange(double value) {
  if (!ready_) return;
  // Written as a negated test so that a NaN is refused along with zero and negatives. A refused
  // value leaves bar_.Scale as it was.
  if (!(value > 0.0)) {
    MultipleEdit->SetBackground(Qt::red);
    return;
  }
  bar_.Scale = value;
}

void TGeoSolidSwaybarForm::ArrangeControls() {
  for (QWidget* control : {static_cast<QWidget*>(DoneButton), static_cast<QWidget*>(HelpButton),
                           static_cast<QWidget*>(OptionRadioGroup), MultiplePanel})
    control->move(width() - 96, control->y());
  const int w = width(), h = height();
  // In a narrow window the views go below the button column, from y = 312, and may then reach to
  // 21 short of the right edge. The 383 is 312 above, 24 between and 47 below.
  if (w < 800) {
    const int each = std::max(0, (h - 383) / 2);
    PlanPaintBox->setGeometry(544, 312, std::max(0, w - 565), each);
    RearPaintBox->setGeometry(544, 312 + each + 24, std::max(0, w - 565), each);
  } else {
    // With room beside the buttons the views start at the top and end at width - 109, 13 short of
    // the button column. At a height of 760 each is (760 - 79) / 2 = 340 high.
    const int each = std::max(0, (h - 79) / 2);
    PlanPaintBox->setGeometry(544, 8, std::max(0, w - 653), each);
    RearPaintBox->setGeometry(544, 8 + each + 24, std::max(0, w - 653), each);
  }
  // From a height of 720 the side view has room below the data panels.
  SidePaintBox->setGeometry(8, 524, 521, std::max(0, h >= 720 ? h - 571 : 0));
  // At exactly 720 the box is 149 high; below that it is hidden as well as given no height.
  SidePaintBox->setVisible(h >= 720);
}

#include "moc_solid_swaybar_form.cpp"
