/*
 * Lets the user try lower-arm angles, steering and limits on a suspension corner and accept the
 * valid range as the limits of wheel travel. The constructor builds the controls and wires them;
 * FormActivate sets the defaults, opens analysis_ on Record and fills the form, and FormDeactivate
 * releases it. An edit is written to analysis_ or to the shared LimitsTravelState, then one angle
 * is solved, the whole range swept or the jig rebuilt, and the Show methods copy the results back
 * into the labels. handlersOn_ keeps the form's own writes from being taken for the user's, and
 * drawing_ is off while a sweep or rebuild is under way.
 */
#include "analyses/bars/forms/indep_limits_form.h"

#include <cmath>
#include <QFontMetrics>
#include <QPalette>
#include <QSignalBlocker>

#include "analyses/bars/forms/euler_angle_form.h"
#include "analyses/bars/forms/indep_limits_controls.h"
#include "analyses/bars/indep_limits_choices.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/program_options.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/readable_colours.h"

using namespace bars;
using namespace indep_limits_controls;

namespace {

// The form opens 840 wide, short of the 880 at which FormResize shows the correlation, so that
// panel stays hidden until the window is widened.
constexpr int kFormWidth = 840, kFormHeight = 760;
constexpr int kCorrelFrom = 880;
constexpr int kRow = 20;
// The column starts 88 from the right edge and its buttons are 80 wide, which leaves a margin of
// 8.
constexpr int kValidRangeLeft = 464, kButtonColumn = 88;
// The room of the camber and toe figures: both trimmed, two spaces between.
constexpr int kCamberText = 14;
// These colours also carry state: Refused tells a refused box by comparing its background with
// kRefused, so both sides have to use the same constant.
const QColor kRefused(Qt::red), kTaken(Qt::white);

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Keeps the first n characters and drops the rest; a shorter text comes back whole. The callers
// use it to hold a word and its figure to the room of their label.
std::string Cut(const std::string& s, std::size_t n) { return s.substr(0, n); }

}  // namespace

void TGeoIndepLimitsForm::Colour(QWidget* box, bool refused) {
  platform::PaintBackground(*box, refused ? kRefused : kTaken);
}

// A number edit keeps its own background colour, so it is asked for that; for another kind of box
// the colour is read from the palette's Base.
bool TGeoIndepLimitsForm::Refused(const QWidget& box) {
  if (const auto* edit = qobject_cast<const TNumberEdit*>(&box)) return edit->Background() == kRefused;
  return box.palette().color(QPalette::Base) == kRefused;
}

// Makes an empty label in the fixed-pitch font, so that figures line up in columns; the Show
// methods fill it in later.
QLabel* TGeoIndepLimitsForm::Value(QWidget* panel, const char* name, const QRect& bounds) {
  return NewLabel(panel, name, "", bounds, tLabelFont::Fixed);
}

// No solving is done here. The connections are made once, and their handlers do nothing until
// FormActivate has opened the analysis and set handlersOn_.
TGeoIndepLimitsForm::TGeoIndepLimitsForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoIndepLimitsForm");
  setWindowTitle("Suspension Travel Limits");
  resize(kFormWidth, kFormHeight);
  HelpContext = 1068;
  // The same state string is handed to the Euler angle dialog, which keeps its window in it too.
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(640, 480);

  // The lower arm: its static and solved ball joint, the angle and the slider's bounds.
  LowerPanel = NewPanel(this, "LowerPanel", {8, 8, 441, 113});
  NewLabel(LowerPanel, "", "Lower A-arm", {4, 0, 100, kRow});
  NewLabel(LowerPanel, "", "X-axis Fore-aft", {120, 0, 100, kRow});
  NewLabel(LowerPanel, "", "Y-axis Lateral", {224, 0, 100, kRow});
  NewLabel(LowerPanel, "", "Z-axis Vertical", {328, 0, 100, kRow});
  NewLabel(LowerPanel, "", "Static", {4, kRow, 60, kRow});
  NewLabel(LowerPanel, "", "Dynamic", {4, 2 * kRow, 60, kRow});
  LowerEdit = NewEdit(LowerPanel, "LowerEdit", {56, 2 * kRow, 60, kRow});
  // Columns 100 wide and 104 apart put the figures at 120, 224 and 328, right under the three axis
  // headings.
  for (int k = 0; k < 3; ++k) {
    staticB_[k] = Value(LowerPanel, "", {120 + 104 * k, kRow, 100, kRow});
    dynamicB_[k] = Value(LowerPanel, "", {120 + 104 * k, 2 * kRow, 100, kRow});
  }
  NewLabel(LowerPanel, "", "Minimum", {4, 3 * kRow + 4, 60, kRow});
  LowerMinEdit = NewWholeEdit(LowerPanel, "LowerMinEdit", {64, 3 * kRow + 4, 50, kRow});
  NewLabel(LowerPanel, "", "Maximum", {120, 3 * kRow + 4, 60, kRow});
  LowerMaxEdit = NewWholeEdit(LowerPanel, "LowerMaxEdit", {180, 3 * kRow + 4, 50, kRow});
  LowerMinEdit->PairWithMaximum(LowerMaxEdit);
  LowerScrollBar = new QScrollBar(Qt::Horizontal, LowerPanel);
  LowerScrollBar->setObjectName("LowerScrollBar");
  LowerScrollBar->setGeometry(4, 4 * kRow + 10, 430, 16);

  // The upper arm, the wheel, the limit and the analysed part.
  UpperPanel = NewPanel(this, "UpperPanel", {8, 128, 441, 177});
  // The figures in columns of ten characters a space apart, the camber and toe after them,
  // measured in the font they draw with.
  const QFontMetrics figures(platform::FixedPitchFont());
  // With a font 7 pixels a character, figure is 70 and space 7, so camberLeft is 120 + 3 * 77 =
  // 351. Fourteen characters more need 98, and the panel grows from 441 to 449. A narrower font
  // leaves it at 441.
  const int space = figures.horizontalAdvance(' '), figure = figures.horizontalAdvance(QString(10, '0'));
  const int camberLeft = 120 + 3 * (figure + space);
  UpperPanel->resize(std::max(UpperPanel->width(), camberLeft + figures.horizontalAdvance(QString(kCamberText, '0'))),
                     UpperPanel->height());
  NewLabel(UpperPanel, "", "Upper A-arm", {4, 0, 100, kRow});
  NewLabel(UpperPanel, "", "Camber and Toe", {camberLeft, 0, UpperPanel->width() - camberLeft, kRow});
  NewLabel(UpperPanel, "", "Static", {4, kRow, 60, kRow});
  QLabel* dynamic = NewLabel(UpperPanel, "", "Dynamic", {4, 2 * kRow, 60, kRow});
  // The upper angle goes between the word "Dynamic" and the first column. Its left edge follows
  // the measured word and its right edge stops one space short of 120, so neither neighbour is
  // overwritten.
  const int angleLeft = 4 + dynamic->fontMetrics().horizontalAdvance(dynamic->text()) + space;
  UpperAngleLabel = Value(UpperPanel, "UpperAngleLabel", {angleLeft, 2 * kRow, 120 - space - angleLeft, kRow});
  UpperAngleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  NewLabel(UpperPanel, "", "Tire Contact", {4, 3 * kRow, 80, kRow});
  for (int k = 0; k < 3; ++k) {
    const int left = 120 + (figure + space) * k;
    staticE_[k] = Value(UpperPanel, "", {left, kRow, figure, kRow});
    dynamicE_[k] = Value(UpperPanel, "", {left, 2 * kRow, figure, kRow});
    contact_[k] = Value(UpperPanel, "", {left, 3 * kRow, figure, kRow});
  }
  CamberLabel = Value(UpperPanel, "CamberLabel", {camberLeft, 2 * kRow, UpperPanel->width() - camberLeft, kRow});
  TireSolveZEdit = NewEdit(UpperPanel, "TireSolveZEdit", {camberLeft, 3 * kRow, 80, kRow});
  AuxiliaryLabel = Value(UpperPanel, "AuxiliaryLabel", {4, 4 * kRow, 430, kRow});
  NewLabel(UpperPanel, "", "Limits", {4, 5 * kRow + 4, 50, kRow});
  // The user may type here as well as pick, so ChooseBox gets free text and not an index. A
  // wording changed in this list has to be one DecodeLimitsChoice still knows.
  LimitComboBox = NewCombo(
      UpperPanel, "LimitComboBox",
      {"None", "Lower angle", "Upper angle", "Tire Contact", "Spring", "Shock", "Data Pot", "Swaybar", "Bell-Crank"},
      {56, 5 * kRow + 4, 120, 22});
  NewLabel(UpperPanel, "", "Minimum", {184, 5 * kRow + 4, 56, kRow});
  LimitMinEdit = NewEdit(UpperPanel, "LimitMinEdit", {240, 5 * kRow + 4, 60, kRow});
  NewLabel(UpperPanel, "", "Maximum", {306, 5 * kRow + 4, 56, kRow});
  LimitMaxEdit = NewEdit(UpperPanel, "LimitMaxEdit", {362, 5 * kRow + 4, 60, kRow});
  LimitMinEdit->PairWithMaximum(LimitMaxEdit);
  NewLabel(UpperPanel, "", "Analysis", {4, 7 * kRow, 50, kRow});
  AnalysisComboBox = NewCombo(UpperPanel, "AnalysisComboBox",
                              {"None", "Lower A-arm", "Upper A-arm", "Upright", "Swaybar", "Bell-Crank", "Pitman Arm",
                               "Idler Arm", "Cross-Tie"},
                              {56, 7 * kRow, 120, 22});
  // The button's parent is the panel, so the bounds are measured from the panel's corner and the
  // button hides with it.
  const auto panelButton = [](QWidget* panel, const char* name, const char* caption, const QRect& bounds) {
    auto* b = new QPushButton(caption, panel);
    b->setObjectName(name);
    b->setGeometry(bounds);
    return b;
  };
  AnalysisButton = panelButton(UpperPanel, "AnalysisButton", "&Analysis", {184, 7 * kRow, 76, 24});
  ResultsButton = panelButton(UpperPanel, "ResultsButton", "&Results", {264, 7 * kRow, 76, 24});
  CorrelButton = panelButton(UpperPanel, "CorrelButton", "Correl", {344, 7 * kRow, 76, 24});

  // The valid range.
  MinMaxPanel = NewPanel(this, "MinMaxPanel", {464, 8, 80, 241});
  NewLabel(MinMaxPanel, "", "Valid Limits", {0, 0, 80, kRow});
  NewLabel(MinMaxPanel, "", "angle, Tire_Z", {0, kRow, 80, kRow});
  NewLabel(MinMaxPanel, "", "Minimum", {0, 2 * kRow, 80, kRow});
  MinAngleLabel = Value(MinMaxPanel, "MinAngleLabel", {0, 3 * kRow, 80, kRow});
  MinGroundLabel = Value(MinMaxPanel, "MinGroundLabel", {0, 4 * kRow, 80, kRow});
  MinRollLabel = Value(MinMaxPanel, "MinRollLabel", {0, 5 * kRow, 80, kRow});
  NewLabel(MinMaxPanel, "", "Maximum", {0, 6 * kRow, 80, kRow});
  MaxAngleLabel = Value(MinMaxPanel, "MaxAngleLabel", {0, 7 * kRow, 80, kRow});
  MaxGroundLabel = Value(MinMaxPanel, "MaxGroundLabel", {0, 8 * kRow, 80, kRow});
  MaxRollLabel = Value(MinMaxPanel, "MaxRollLabel", {0, 9 * kRow, 80, kRow});
  NumAnglesLabel = Value(MinMaxPanel, "NumAnglesLabel", {0, 10 * kRow, 80, kRow});
  ProcessZeroButton = panelButton(MinMaxPanel, "ProcessZeroButton", "&Process", {0, 11 * kRow, 76, 24});

  // The steering input.
  SteerPanel = NewPanel(this, "SteerPanel", {8, 312, 441, 57});
  NewLabel(SteerPanel, "", "Steering Angle", {4, 0, 90, kRow});
  SteerEdit = NewEdit(SteerPanel, "SteerEdit", {96, 0, 70, kRow});
  SteerScrollBar = new QScrollBar(Qt::Horizontal, SteerPanel);
  SteerScrollBar->setObjectName("SteerScrollBar");
  // Positions are hundredths of the steering range, not degrees. With a range of 180, position 50
  // means 90 and the ends at 200 reach 360, twice the range either way.
  SteerScrollBar->setRange(-200, 200);
  SteerScrollBar->setGeometry(4, kRow + 8, 260, 16);
  SteeringWheelCheckBox = NewCheck(SteerPanel, "SteeringWheelCheckBox", "Steering Wheel degrees", {172, 0, 160, kRow});
  NewLabel(SteerPanel, "", "Steering Range", {272, kRow + 6, 90, kRow});
  SteeringRangeEdit = NewEdit(SteerPanel, "SteeringRangeEdit", {364, kRow + 6, 70, kRow});
  SteeringLabel = Value(SteerPanel, "SteeringLabel", {336, 0, 104, kRow});

  // The correlation of the sweep.
  CorrelPanel = NewPanel(this, "CorrelPanel", {464, 376, 353, 337});
  NewLabel(CorrelPanel, "", "Correlation", {4, 0, 80, kRow});
  CorrelYvarComboBox = NewCombo(CorrelPanel, "CorrelYvarComboBox",
                                {"Upper Angle", "Tire Contact", "Spring", "Shock", "Data Pot", "Swaybar", "Bell-Crank"},
                                {88, 0, 120, 22});
  CorrelXvarComboBox = NewCombo(CorrelPanel, "CorrelXvarComboBox", {"Lower angle", "Tire contact"}, {212, 0, 120, 22});
  NewLabel(CorrelPanel, "", "X-axis", {4, kRow + 6, 90, kRow});
  NewLabel(CorrelPanel, "", "Y-axis", {4, 6 * kRow + 6, 90, kRow});
  NewLabel(CorrelPanel, "", "Regression", {4, 11 * kRow + 6, 90, kRow});
  // The words name the labels, XMinLabel to YStdLabel, and their order is the one in which
  // ShowSweep fills xStats_ and yStats_: min, max, avg, std. X takes rows 2 to 5 and Y rows 7 to
  // 10, each below its heading.
  const char* kStats[] = {"Min", "Max", "Avg", "Std"};
  for (int k = 0; k < 4; ++k) {
    xStats_[k] = Value(CorrelPanel, qPrintable(QString("X%1Label").arg(kStats[k])), {4, (2 + k) * kRow + 6, 90, kRow});
    yStats_[k] = Value(CorrelPanel, qPrintable(QString("Y%1Label").arg(kStats[k])), {4, (7 + k) * kRow + 6, 90, kRow});
  }
  CountLabel = Value(CorrelPanel, "CountLabel", {4, 12 * kRow + 6, 90, kRow});
  CorrLabel = Value(CorrelPanel, "CorrLabel", {4, 13 * kRow + 6, 90, kRow});
  FactLabel = Value(CorrelPanel, "FactLabel", {4, 14 * kRow + 6, 90, kRow});
  CoefLabel = Value(CorrelPanel, "CoefLabel", {4, 15 * kRow + 6, 90, kRow});
  // Lies inside CorrelPanel, beside the regression figures of the whole sweep, so it is seen only
  // when the correlation is. It is shown by the Correl button and hidden again at each activation.
  ShortRangePanel = NewPanel(CorrelPanel, "ShortRangePanel", {100, 11 * kRow + 6, 110, 5 * kRow});
  NewLabel(ShortRangePanel, "", "Short Range", {0, 0, 110, kRow});
  ShortNameLabel = Value(ShortRangePanel, "ShortNameLabel", {0, kRow, 110, kRow});
  ShortCorrLabel = Value(ShortRangePanel, "ShortCorrLabel", {0, 2 * kRow, 110, kRow});
  ShortFactLabel = Value(ShortRangePanel, "ShortFactLabel", {0, 3 * kRow, 110, kRow});
  ShortCoefLabel = Value(ShortRangePanel, "ShortCoefLabel", {0, 4 * kRow, 110, kRow});

  BuildViews();

  // The right column.
  AcceptButton = NewBoldButton("AcceptButton", "&Accept", "Make the valid range the limits of wheel travel");
  CancelButton = NewButton("CancelButton", "Cancel", "Keep the limits of wheel travel as they were");
  HelpButton = NewButton("HelpButton", "&Help");
  // The left edge of 0 here and in the next few controls is provisional: FormResize moves them to
  // the button column and keeps just their heights on the form.
  SideRadioGroup = NewGroup(this, "SideRadioGroup", "Side", {"&Right", "&Left"}, {0, 128, 80, 64});
  MultiplePanel = NewPanel(this, "MultiplePanel", {0, 200, 80, 56});
  NewLabel(MultiplePanel, "", "Multiple", {0, 0, 80, kRow});
  MultipleEdit = NewWholeEdit(MultiplePanel, "MultipleEdit", {0, kRow, 60, kRow});
  SteerCheckBox = NewCheck(this, "SteerCheckBox", "Plan", {0, 260, 80, kRow});
  CamberCheckBox = NewCheck(this, "CamberCheckBox", "Camber", {0, 284, 80, kRow});
  SetCancelButton(CancelButton);
  SetEscapeButton(CancelButton);

  tLimitsTravelState& s = LimitsTravelState;
  // Guards the handlers that touch the analysis. Both halves matter: handlersOn_ is off while the
  // form fills its own controls, and Built() is false when there is no jig to solve.
  const auto on = [this] { return handlersOn_ && analysis_.Built(); };
  // The accepted limits are copied into the form before it closes, because FormDeactivate releases
  // the analysis they come from. The opener reads Accepted first, then Right and Left.
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    Accepted = true;
    Right = analysis_.AcceptRight;
    Left = analysis_.AcceptLeft;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm();
  });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  // Fits the line over a short range for the chosen analysis. When ShortRange has none to give,
  // the panel is hidden and the plot still repainted, so an earlier line does not linger.
  connect(CorrelButton, &QPushButton::clicked, this, [this, on] {
    if (!on()) return;
    tIndepLimits::tShortRange line;
    if (!analysis_.ShortRange(LimitsTravelState.numAnalysis, line)) {
      ShortRangePanel->hide();
      CorrelPaintBox->update();
      return;
    }
    ShortRangePanel->show();
    ShortNameLabel->setText(Q(line.Name));
    // Four letters and a figure of ten characters make the 14 kept. A range that could not be
    // regressed shows "N/A" in place of all three figures.
    const auto text = [&](const char* word, double v) {
      return Q(line.Regressed ? Cut(word + RealToText10(v), 14) : "N/A");
    };
    ShortCorrLabel->setText(text("Corr", line.Corr));
    ShortFactLabel->setText(text("Fact", line.Fact));
    ShortCoefLabel->setText(text("Coef", line.Coef));
    CorrelPaintBox->update();  // the line over the sweep's points
  });
  connect(ProcessZeroButton, &QPushButton::clicked, this, [this, on] {
    if (on()) platform::InOneBox([this] { analysis_.CorrelationMessages(); });
  });
  // The Euler angles of the analysed part, on a copy of its jig; nothing comes back.
  connect(AnalysisButton, &QPushButton::clicked, this, [this, on] {
    // A refusal is shown first, and the dialog then opens all the same on the part that
    // AnalysisPart returned.
    if (!on()) return;
    std::string refusal;
    const tJigPart& part = analysis_.AnalysisPart(LimitsTravelState.numAnalysis, refusal);
    if (!refusal.empty()) platform::ShowMessage(refusal);
    ShowEulerAnalysis(part, SharedAnalysisState());
  });
  connect(ResultsButton, &QPushButton::clicked, this, [this, on] {
    if (!on()) return;
    const std::string side = analysis_.RightSide ? "RIGHT side" : "LEFT side with Static Y.values negative";
    platform::InOneBox([&] { DetailValues("Tarvix3: Limits of Travel", side); });
    // No is the default answer, so the long jig listing comes up just for a deliberate Yes.
    if (platform::AskQuestion("Do you want to see JIG information?", platform::Buttons::YesNo, platform::Answer::No) ==
        platform::Answer::Yes)
      ShowResults(analysis_.Corner());
  });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this, on] {
    if (!on()) return;
    // Index 0 is the right side. The jig is built for one side, so changing it takes a full
    // Rebuild and not just a new sweep.
    analysis_.RightSide = SideRadioGroup->ItemIndex() == 0;
    Rebuild();
  });
  // The typed angle is kept with its fraction. SetLowerScrollRange moves the slider with its
  // signals blocked; otherwise 12.4 would come back from the slider as 12 and replace what was
  // typed.
  connect(LowerEdit, &TNumberEdit::ValueEdited, this, [this, on](double v) {
    if (!on()) return;
    LimitsTravelState.LowerAngle = v;
    analysis_.ProcessOneAngle();
    ShowAngle();
    SetLowerScrollRange();
  });
  // The way back from slider to edit, in whole numbers. ShowValue puts the position in the edit,
  // and a single angle is solved, so dragging does not sweep the range at every step.
  connect(LowerScrollBar, &QScrollBar::valueChanged, this, [this, on](int position) {
    if (!on()) return;
    LimitsTravelState.LowerAngle = position;
    LowerEdit->ShowValue(position, " " + QString::number(position));
    analysis_.ProcessOneAngle();
    ShowAngle();
  });
  // field is lowerMin_ or lowerMax_, a member that outlives this call, so the handler may hold a
  // reference to it. Both bounds are written to the shared state whichever was edited, which keeps
  // the pair together. The sweep comes last because it runs over the new bounds.
  const auto bound = [this, on](TNumberEdit* edit, int& field) {
    connect(edit, &TNumberEdit::ValueEdited, this, [this, on, &field](double v) {
      if (!on()) return;
      field = static_cast<int>(v);
      LimitsTravelState.LowerMin = lowerMin_, LimitsTravelState.LowerMax = lowerMax_;
      analysis_.ProcessOneAngle();
      ShowAngle();
      SetLowerScrollRange();
      Sweep();
    });
  };
  LowerMinEdit->SetWholeNumberRange(-180, 180);
  LowerMaxEdit->SetWholeNumberRange(-180, 180);
  bound(LowerMinEdit, lowerMin_);
  bound(LowerMaxEdit, lowerMax_);
  // Takes a reference into the global LimitsTravelState, which lives as long as the program. The
  // current angle does not depend on these limits, so the sweep alone is run again.
  const auto limit = [this, on](TNumberEdit* edit, double& field) {
    connect(edit, &TNumberEdit::ValueEdited, this, [this, on, &field](double v) {
      if (!on()) return;
      field = v;
      Sweep();
    });
  };
  limit(LimitMinEdit, s.MinLimit);
  limit(LimitMaxEdit, s.MaxLimit);
  // Works backwards, from a tire contact height to the arm angle. The slider is then set from the
  // angle left in the shared state.
  connect(TireSolveZEdit, &TNumberEdit::ValueEdited, this, [this, on](double v) {
    if (!on()) return;
    analysis_.SolveTireHeight(v);
    ShowAngle();
    SetLowerScrollRange();
  });
  connect(SteerEdit, &TNumberEdit::ValueEdited, this, [this, on](double v) {
    if (!on()) return;
    analysis_.SteerInput = v;
    {
      // The bar moves silently, since its own handler would write the rounded value back: with a
      // range of 180, 45.5 gives position 25, which reads as 45. Input beyond twice the range
      // leaves the bar at its end while SteerInput keeps the full value.
      const QSignalBlocker hold(SteerScrollBar);
      SteerScrollBar->setValue(static_cast<int>(std::lround(v * 100.0 / analysis_.SteeringRange)));
    }
    analysis_.ProcessOneAngle();
    ShowAngle();
    Sweep();
  });
  connect(SteerScrollBar, &QScrollBar::valueChanged, this, [this, on](int position) {
    if (!on()) return;
    // The inverse of the sum in the edit's handler: position 25 of a range of 180 is 25 * 180 *
    // 0.01 = 45.
    analysis_.SteerInput = position * analysis_.SteeringRange * 0.01;
    SteerEdit->ShowValue(analysis_.SteerInput, Q(Cut("  " + RealToTrimmedText10(analysis_.SteerInput), 12)));
    analysis_.ProcessOneAngle();
    ShowAngle();
    Sweep();
  });
  connect(SteeringRangeEdit, &TNumberEdit::ValueEdited, this, [this, on](double v) {
    if (!on()) return;
    // The range is a divisor for the bar's position, so zero or less is marked as refused and the
    // old range stays in force.
    if (v <= 0.0) return SteeringRangeEdit->SetBackground(kRefused);
    analysis_.SteeringRange = v;
    // The steering input itself is unchanged, so nothing is solved again; just the bar moves.
    // Input 0.5 sits at 50 with a range of 1 and at 25 with a range of 2.
    const QSignalBlocker hold(SteerScrollBar);
    SteerScrollBar->setValue(static_cast<int>(std::lround(analysis_.SteerInput * 100.0 / analysis_.SteeringRange)));
  });
  connect(SteeringWheelCheckBox, &QCheckBox::toggled, this, [this, on](bool checked) {
    if (!on()) return;
    // Written to the program's options as well, so the next activation opens with the same choice.
    // Rebuild then sets the steering back to zero, as the old figure was in the other unit.
    ProgramOptions.SystemSteeringBox = checked;
    analysis_.SteeringWheelDegrees = checked;
    Rebuild();
  });
  // This choice goes through a full sweep, unlike the plan view below, which needs no more than a
  // repaint.
  connect(CamberCheckBox, &QCheckBox::toggled, this, [this, on](bool checked) {
    if (!on()) return;
    LimitsTravelState.CamberToeView = checked;
    Sweep();
  });
  connect(SteerCheckBox, &QCheckBox::toggled, this, [this, on](bool checked) {
    if (!on()) return;
    LimitsTravelState.PlanView = checked;
    VehiclePaintBox->update();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this, on](double v) {
    if (!on()) return;
    // Zero or less is marked as refused and the last good multiple goes on being used for the
    // drawing.
    if (v <= 0.0) return MultipleEdit->SetBackground(kRefused);
    LimitsTravelState.Multiple = v;
    VehiclePaintBox->update();
  });
  const std::pair<QComboBox*, tLimitsBox> boxes[] = {{LimitComboBox, tLimitsBox::Limit},
                                                     {CorrelYvarComboBox, tLimitsBox::CorrelY},
                                                     {CorrelXvarComboBox, tLimitsBox::CorrelX},
                                                     {AnalysisComboBox, tLimitsBox::Analysis}};
  // currentTextChanged comes at each keystroke as well as on a pick, so ChooseBox also sees
  // half-typed names. box and kind are captured by value because the table ends with the
  // constructor.
  for (const auto& entry : boxes) {
    QComboBox* box = entry.first;
    const tLimitsBox kind = entry.second;
    connect(box, &QComboBox::currentTextChanged, this, [this, on, box, kind] {
      if (on()) ChooseBox(box, kind);
    });
  }
  ConnectViews();
}

// Turns a box's text into a code in the shared state. A choice the suspension lacks brings up a
// message from the decoder, whether or not a code comes with it.
void TGeoIndepLimitsForm::ChooseBox(QComboBox* box, tLimitsBox kind) {
  tLimitsTravelState& s = LimitsTravelState;
  const std::string text = box->currentText().toStdString();
  const tLimitsChoice choice = DecodeLimitsChoice(kind, text, Record);
  if (!choice.Missing.empty()) platform::ShowMessage(choice.Missing);
  // For this kind the decoder has to supply a code whatever the text, since it is taken without a
  // test. The analysed part has no bearing on the sweep, so a repaint is enough.
  if (kind == tLimitsBox::Analysis) {
    s.numAnalysis = *choice.Code;
    Colour(box, false);
    VehiclePaintBox->update();
    return;
  }
  // Text without a code turns the box red and leaves the last good choice and its sweep in place,
  // so typing a name letter by letter does not disturb the results.
  Colour(box, !choice.Code);
  if (!choice.Code) return;
  switch (kind) {
    case tLimitsBox::Limit: s.LimitType = *choice.Code; break;
    // The text is stored with the code so that the name and the variable plotted stay a pair.
    case tLimitsBox::CorrelY: s.YVariable = *choice.Code, s.YName = text; break;
    case tLimitsBox::CorrelX: s.XVariable = *choice.Code, s.XName = text; break;
    case tLimitsBox::Analysis: break;
  }
  Sweep();
}

// Starts afresh each time the form is shown. The order matters: handlers off, defaults set,
// analysis opened, figures shown, and only then handlers and drawing on again.
void TGeoIndepLimitsForm::FormActivate() {
  ++activations_;
  handlersOn_ = false;
  drawing_ = false;
  Accepted = false;
  setWindowTitle(Q("Suspension Travel Limits for " + Record.Suspension_File_Name));

  // The bounds return to -60 and 60 at each activation; what was typed last time is not kept.
  lowerMin_ = -60, lowerMax_ = 60;
  {
    // The blockers last to the end of this brace. SideRadioGroup has none and relies on
    // handlersOn_, which is already off, to ignore its reset.
    const QSignalBlocker a(LimitComboBox), b(CorrelXvarComboBox), c(CorrelYvarComboBox), d(AnalysisComboBox),
        e(SteerCheckBox), f(CamberCheckBox), g(SteeringWheelCheckBox);
    LimitComboBox->setCurrentText("None");
    CorrelXvarComboBox->setCurrentText("Lower angle");
    CorrelYvarComboBox->setCurrentText("Upper angle");
    AnalysisComboBox->setCurrentText("None");
    SteerCheckBox->setChecked(false);
    CamberCheckBox->setChecked(false);
    SteeringWheelCheckBox->setChecked(ProgramOptions.SystemSteeringBox);
    SideRadioGroup->SetItemIndex(0);
  }
  // A symmetric suspension offers no choice of side and stays on the right, the index just set.
  SideRadioGroup->setVisible(Record.Want_Asymmetric);
  ShortRangePanel->hide();
  LimitMinEdit->ShowValue(-4.0, " -4.0");
  LimitMaxEdit->ShowValue(4.0, "  4.0");
  TireSolveZEdit->ShowValue(0.0, " 0.000");
  MultipleEdit->ShowValue(100, " 100");
  // The strut's note and what the first sweep has to say: one box.
  platform::InOneBox([this] {
    // A strut is solved about its lower ball joint and an upper axis, not two fixed points.
    if (Record.MacPherson_Type)
      platform::ShowMessage(platform::Lines(
          {"This is a MacPherson Strut suspension", "File " + Record.Suspension_File_Name,
           "This JIG analysis is only approximate because", "The Hub/Strut does not rotate about two fixed points",
           "but rather the lower ball joint and an upper axis", "GeoIndepLimitsUnit"}));
    // Has to come before the Show methods below, which read the analysis and the shared state it
    // fills. It runs inside the box so that its messages join the strut's note.
    analysis_.Open(Record, ProgramOptions.SystemSteeringBox);
  });
  ShowSteering();
  ShowStatic();
  ShowAngle();
  SetLowerScrollRange();
  ShowSweep();
  ShowViewDefaults();
  FormResize();
  handlersOn_ = true;
  drawing_ = true;
  // Drawn once more at the end, now that the views have their defaults, the layout is settled and
  // drawing_ is on.
  DrawViews();
}

// The flags go off before the release, so an event that arrives late finds the handlers idle and
// not a jig that has gone.
void TGeoIndepLimitsForm::FormDeactivate() {
  handlersOn_ = false;
  drawing_ = false;
  analysis_.Release();
}

// Returns the left edge free for whatever stands beside the valid range. With a widest text of 105
// and a space of 7 that is 464 + 105 + 7 = 576. The panel does not go below 80, and it can shrink
// again when its texts do.
int TGeoIndepLimitsForm::PlaceValidRange() {
  // As wide as its widest text, and the column of buttons and the correlation beside it a
  // space clear of that.
  int widest = 80;
  for (const QLabel* label : MinMaxPanel->findChildren<QLabel*>())
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(label->text()));
  MinMaxPanel->resize(widest, MinMaxPanel->height());
  for (QLabel* label : MinMaxPanel->findChildren<QLabel*>()) label->resize(widest, label->height());
  return kValidRangeLeft + widest + QFontMetrics(platform::FixedPitchFont()).horizontalAdvance(' ');
}

// Also called by ShowSweep, because new texts can widen the valid range and push its neighbours
// along.
void TGeoIndepLimitsForm::FormResize() {
  const int beside = PlaceValidRange();
  // Normally the right edge decides: at width 840 and beside 576 the column is at 752. In a narrow
  // window the valid range may push it 4 further and no more: at 640 the choice is between 552 and
  // 556, and 556 wins, so the buttons still fit inside the form.
  const int column = std::max(width() - kButtonColumn, std::min(beside, width() - 84));
  for (int k = 0; QWidget * w : std::initializer_list<QWidget*>{AcceptButton, CancelButton, HelpButton})
    w->setGeometry(column, 8 + 40 * k++, 80, 33);
  for (QWidget* w : std::initializer_list<QWidget*>{SideRadioGroup, MultiplePanel, SteerCheckBox, CamberCheckBox})
    w->move(column, w->y());
  if (width() >= kCorrelFrom) {
    // Takes the space between the valid range and the buttons: at width 880 and beside 576 the
    // column is at 792, which leaves 200. The floor of 0 keeps a very wide valid range from giving
    // a negative width.
    CorrelPanel->setGeometry(beside, 8, std::max(0, column - 16 - beside), 361);
    CorrelPaintBox->setGeometry(96, 32, CorrelPanel->width() - 104, CorrelPanel->height() - 32);
    CorrelPanel->show();
  } else {
    CorrelPanel->setGeometry(264, 328, 337, 105);
    CorrelPanel->hide();
  }
  ArrangeViews();
}

// Needed when the side or the steering unit changes. Handlers stay off throughout, as the edits
// are rewritten, but drawing comes back on straight after the build because ShowAngle draws.
void TGeoIndepLimitsForm::Rebuild() {
  handlersOn_ = false;
  drawing_ = false;
  analysis_.BuildJigSuspension();
  drawing_ = true;
  ShowSteering();
  ShowStatic();
  ShowAngle();
  SetLowerScrollRange();
  ShowSweep();
  handlersOn_ = true;
}

// Runs the whole range again with the present settings and leaves the edits alone. Handlers can
// stay on, since the two Show methods write to labels and not to the controls that would call back
// here.
void TGeoIndepLimitsForm::Sweep() {
  drawing_ = false;
  analysis_.ProcessAllAngles();
  drawing_ = true;
  ShowAngle();
  ShowSweep();
}

// Writes zeros for the steering and the lower angle without reading them from the analysis, so it
// belongs right after Open or BuildJigSuspension, as in FormActivate and Rebuild. Called after an
// ordinary edit, it would wipe what the user typed.
void TGeoIndepLimitsForm::ShowSteering() {
  const QSignalBlocker a(SteerScrollBar), b(SteeringWheelCheckBox);
  SteerEdit->ShowValue(0.0, " 0.000");
  SteerScrollBar->setValue(0);
  SteeringRangeEdit->ShowValue(analysis_.SteeringRange, analysis_.SteeringWheelDegrees ? " 180" : " 1.0");
  SteeringWheelCheckBox->setChecked(analysis_.SteeringWheelDegrees);
  LowerEdit->ShowValue(0.0, "  0.000");
  LowerMinEdit->ShowValue(lowerMin_, " " + QString::number(lowerMin_));
  LowerMaxEdit->ShowValue(lowerMax_, " " + QString::number(lowerMax_));
}

// These points change with the jig and not with the angle, so they are shown after an open or a
// rebuild and left out of ShowAngle.
void TGeoIndepLimitsForm::ShowStatic() {
  const tLimitsTravelState& s = LimitsTravelState;
  const double b[] = {s.StaticB.X, s.StaticB.Y, s.StaticB.Z}, e[] = {s.StaticE.X, s.StaticE.Y, s.StaticE.Z};
  for (int k = 0; k < 3; ++k) {
    staticB_[k]->setText(Q(RealToText10(b[k])));
    staticE_[k]->setText(Q(RealToText10(e[k])));
  }
}

// Shows the angle last solved and redraws the views, so a handler that calls it need not draw for
// itself.
void TGeoIndepLimitsForm::ShowAngle() {
  const tLimitsTravelState& s = LimitsTravelState;
  // The two tables run in parallel, so their order must agree: r = 1 and k = 2 puts UpperBJ.Z into
  // dynamicE_[2].
  const t3Dpoint* rows[] = {&s.LowerBJ, &s.UpperBJ, &s.SolveContact};
  std::array<QLabel*, 3>* labels[] = {&dynamicB_, &dynamicE_, &contact_};
  for (int r = 0; r < 3; ++r) {
    const double v[] = {rows[r]->X, rows[r]->Y, rows[r]->Z};
    for (int k = 0; k < 3; ++k) (*labels[r])[k]->setText(Q(RealToText10(v[k])));
  }
  UpperAngleLabel->setText(Q(RealToTrimmedText10(s.UpperAngle)));
  CamberLabel->setText(Q(RealToTrimmedText10(s.Camber) + "  " + RealToTrimmedText10(s.Toe)));
  AuxiliaryLabel->setText(Q("Auxiliary " + analysis_.AuxiliaryText));
  // Each limit is the length of the word plus ten for the figure: 10 + 10 for "Pitman-Arm" and 11
  // + 10 for "Steer Input". With a drag link the solved hand-wheel angle is shown in place of the
  // input.
  SteeringLabel->setText(Q(Record.DragLink_Type ? Cut("Pitman-Arm" + RealToText10(s.HandWheelAngle), 20)
                                                : Cut("Steer Input" + RealToText10(analysis_.SteerInput), 21)));
  DrawViews();
}

void TGeoIndepLimitsForm::ShowSweep() {
  const tLimitsTravelState& s = LimitsTravelState;
  // Five characters of caption and up to ten of figure make the 15 kept, which also bounds how far
  // these labels can widen the panel.
  MinAngleLabel->setText(Q(Cut("Ang  " + RealToTrimmedText10(s.MinLimitAngle), 15)));
  MinGroundLabel->setText(Q(Cut("Tire " + RealToTrimmedText10(s.TireAtMinLimit), 15)));
  MinRollLabel->setText(Q(Cut("Roll " + RealToTrimmedText10(analysis_.MinRoll), 15)));
  MaxAngleLabel->setText(Q(Cut("Ang  " + RealToTrimmedText10(s.MaxLimitAngle), 15)));
  MaxGroundLabel->setText(Q(Cut("Tire " + RealToTrimmedText10(s.TireAtMaxLimit), 15)));
  MaxRollLabel->setText(Q(Cut("Roll " + RealToTrimmedText10(analysis_.MaxRoll), 15)));
  NumAnglesLabel->setText(QString::number(s.nSum));
  // Placed after the texts are set, because PlaceValidRange measures them, and before the early
  // return, so the layout is right even when a sweep gives too few angles.
  FormResize();
  if (s.nSum < 2) return;  // the statistics of the last sweep that had them stay
  const double x[] = {s.Min_Correl_X, s.Max_Correl_X, s.AvgX, s.StdX};
  const double y[] = {s.Min_Correl_Y, s.Max_Correl_Y, s.AvgY, s.StdY};
  const char* words[] = {"min", "max", "avg", "std"};
  // Three letters and ten characters of figure make 13. The arrays above must keep the order of
  // the labels made in the constructor.
  for (int k = 0; k < 4; ++k) {
    xStats_[k]->setText(Q(Cut(words[k] + RealToText10(x[k]), 13)));
    yStats_[k]->setText(Q(Cut(words[k] + RealToText10(y[k]), 13)));
  }
  CountLabel->setText(Q("Count " + std::to_string(s.nSum)));
  CorrLabel->setText(Q(Cut("Corr" + RealToText10(s.Corr), 14)));
  FactLabel->setText(Q(Cut("Fact" + RealToText10(s.RegressFact), 14)));
  CoefLabel->setText(Q(Cut("Coef" + RealToText10(s.RegressCoef), 14)));
}

// Brings the slider in line with the bounds and the current angle without setting off its handler,
// which would overwrite the angle with the rounded position.
void TGeoIndepLimitsForm::SetLowerScrollRange() {
  const QSignalBlocker hold(LowerScrollBar);
  // The range goes first because setValue clamps to it. With bounds of -60 and 60, an angle of 75
  // leaves the slider at 60 while the shared state keeps 75.
  LowerScrollBar->setRange(lowerMin_, lowerMax_);
  LowerScrollBar->setValue(static_cast<int>(std::lround(LimitsTravelState.LowerAngle)));
}

#include "moc_indep_limits_form.cpp"
