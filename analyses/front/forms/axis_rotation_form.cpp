/*
 * Runs a dialog that works out a corner's axis of rotation from Record and shows the figures, a
 * text report and a drawing. FormActivate sets the choices and calls ComputeAxisOfRotation, which
 * fills axis_ and defines travel_ from it; ShowResults then writes labels, memo and picture from
 * axis_ and travelLines_. Text and layout depend on each other: Wide measures the current results,
 * FormResize places the labels by that answer, and ShowResults goes back to FormResize when the
 * answer has changed. While events_ is off, the handlers of the choices and the travel edit do
 * nothing, so code can set those controls without starting a compute. Record has to be filled
 * before the form is activated.
 */
#include "analyses/front/forms/axis_rotation_form.h"

#include <QFontMetrics>
#include <algorithm>
#include <memory>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/control_fitting.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/readable_colours.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TAxisRotationForm::TAxisRotationForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("AxisRotationForm");
  HelpContext = 3780;
  resize(900, 640);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(640, 480);

  DataPanel = NewPanel(this, "DataPanel", {8, 8, 789, 124});
  DataPanel->setAutoFillBackground(true);
  DescriptionLabel = NewLabel(DataPanel, "DescriptionLabel", "", {4, 2, 100, 16});
  int column = 0;
  for (const char* caption : {"X-axis Fore-aft", "Y-axis Lateral", "Z-axis Vertical"}) {
    // Kept in heads_ because DataPlaces measures each head's text to set the width of its column.
    heads_[static_cast<std::size_t>(column)] = NewLabel(DataPanel, "", caption, {112 + 84 * column, 2, 82, 16});
    ++column;
  }
  const char* rows[][2] = {{"Front View IC", "FrontIC"}, {"Side View IC", "SideIC"}, {"Contact Patch", "Contact"},
                           {"Spring", "Spring"}};
  for (int r = 0; r < 4; ++r) {
    NewLabel(DataPanel, "", rows[r][0], {4, 18 + 14 * r, 100, 14});
    // Row name, axis letter and "Label" make the object name, such as "FrontICxLabel". ShowRow and
    // FormResize look the labels up by the same rule and use the result without a null test, so a
    // row renamed here must be renamed there too.
    for (int a = 0; a < 3; ++a)
      NewLabel(DataPanel, Q(std::string(rows[r][1]) + "xyz"[a] + "Label"), "", {112 + 84 * a, 18 + 14 * r, 82, 14},
               tLabelFont::Fixed);
  }
  FrontVerifyLabel = NewLabel(DataPanel, "FrontVerifyLabel", "", {364, 20, 110, 16}, tLabelFont::Fixed);
  SideVerifyLabel = NewLabel(DataPanel, "SideVerifyLabel", "", {364, 38, 110, 16}, tLabelFont::Fixed);
  CrudLabel = NewLabel(DataPanel, "CrudLabel", "", {364, 56, 260, 16}, tLabelFont::Fixed);
  const char* values[] = {"Axis ratio", "A-arm ratio", "Upper A-arm", "Motion ratio"};
  // Addresses of the members, so that the loop can store each new label in its own field; the
  // three arrays must keep the same order.
  QLabel** labels[] = {&RatioAxisValueLabel, &RatioAarmValueLabel, &UpperAarmValueLabel, &MotionRatioValueLabel};
  const char* names[] = {"RatioAxisValueLabel", "RatioAarmValueLabel", "UpperAarmValueLabel", "MotionRatioValueLabel"};
  for (int i = 0; i < 4; ++i) {
    NewLabel(DataPanel, "", values[i], {4, 76 + 12 * i, 90, 12});
    *labels[i] = NewLabel(DataPanel, names[i], "", {96, 76 + 12 * i, 560, 12}, tLabelFont::Fixed);
  }
  AxisCosLabel = NewLabel(DataPanel, "AxisCosLabel", "", {632, 20, 90, 16}, tLabelFont::Fixed);
  AarmCosLabel = NewLabel(DataPanel, "AarmCosLabel", "", {632, 38, 186, 16}, tLabelFont::Fixed);
  for (int n = 0; n < 5; ++n) {
    ExplainButtons[static_cast<std::size_t>(n)] =
        NewButton(("Explain" + std::to_string(n) + "Button").c_str(), Q("Explain &" + std::to_string(n)));
    // setParent moves a widget to the corner of its new parent, so the geometry comes after it.
    // The left edge of 0 is provisional: FormResize sets it from the panel's width.
    ExplainButtons[static_cast<std::size_t>(n)]->setParent(DataPanel);
    ExplainButtons[static_cast<std::size_t>(n)]->setGeometry(0, 2 + 24 * n, 64, 22);
    // n is captured by value because the loop variable is gone by the time of a click. Wide() is
    // asked at the click, so the explanation suits the width the form has then.
    connect(ExplainButtons[static_cast<std::size_t>(n)], &QPushButton::clicked, this, [this, n] {
      platform::InOneBox([this, n] { axis_.Explain(n, Record, Wide()); });
    });
  }

  DoneButton = NewBoldButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  DoneButton->setParent(this), HelpButton->setParent(this);
  SideRadioGroup = NewGroup(this, "SideRadioGroup", "Side", {"&Left", "&Right"}, {0, 40, 90, 64});
  PointRadioGroup = NewGroup(this, "PointRadioGroup", "Auxiliary", {"Spring", "Shock", "Data Pot"}, {0, 110, 90, 84});
  ViewRadioGroup = NewGroup(this, "ViewRadioGroup", "View", {"Full", "Partial", "A-arm"}, {0, 200, 90, 84});
  SolvePanel = NewPanel(this, "SolvePanel", {0, 290, 80, 48});
  NewLabel(SolvePanel, "", "Travel", {0, 0, 75, 16});
  SolveEdit = NewEdit(SolvePanel, "SolveEdit", {0, 18, 75, 21});
  // One typed travel is one solve: taken as it is typed only with the program's UpOnChange,
  // else when the edit is left or Enter is pressed.
  auto pending = std::make_shared<bool>(false);
  // Both handlers hold the same flag through the shared pointer, which outlives the constructor.
  // Without UpOnChange, typing 1, 12, 12.5 just marks a solve as due, and the end of the edit
  // solves once, for 12.5. The setting is read at each keystroke, so a change of it takes effect
  // at once.
  connect(SolveEdit, &TNumberEdit::ValueEdited, this, [this, pending](double typed) {
    if (!events_) return;
    *pending = !MainWindowSettings.UpOnChange;
    if (!*pending) SolveTravel(typed);
  });
  // Leaving the edit untouched solves nothing, as the flag is clear. Text that is no number leaves
  // the flag set, so the solve still follows once a number stands there and the edit ends again.
  connect(SolveEdit, &TNumberEdit::EditEnded, this, [this, pending] {
    if (!events_ || !*pending || !SolveEdit->HoldsNumber()) return;
    *pending = false;
    SolveTravel(SolveEdit->Value());
  });
  SetEscapeButton(DoneButton);
  SetCancelButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Rejected); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  // A change of view takes the same path as a change of side or auxiliary, so it also recomputes
  // and clears the travel report.
  for (TRadioGroup* group : {SideRadioGroup, PointRadioGroup, ViewRadioGroup})
    connect(group, &TRadioGroup::Click, this, [this] {
      if (events_) ComputeAxisOfRotation();
    });

  Memo1 = NewReportMemo(this);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // The index is cast straight to tAxisView, so the captions of ViewRadioGroup must stay in the
  // order of its enumerators. A negative index, with nothing chosen, draws the first view.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    axis_.Draw(canvas, static_cast<tAxisView>(std::max(0, ViewRadioGroup->ItemIndex())));
  };
  // With events_ still off this places the controls and stops short of ShowResults.
  FormResize();
}

void TAxisRotationForm::FormActivate() {
  // Setting the groups and the edit below would otherwise start a compute for each of them; one
  // compute at the end serves for all.
  events_ = false;
  setWindowTitle(Q("Axis of Rotation analysis of " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  // Index 1 is "Right" in this group, whose first caption is "Left".
  SideRadioGroup->SetItemIndex(1);
  // The first auxiliary the car has: a car without a spring (a monoshock) opens on its
  // shock rather than on a complaint. One it lacks is still said when it is chosen.
  const bool have[] = {Record.Want_Spring, Record.Want_Separate_Shock, Record.Want_Data_Pot};
  const auto first = std::ranges::find(have, true);
  // The position in have is the radio index, so both must list spring, shock and data pot in that
  // order. With no spring but a separate shock, first points at the second entry and index 1 is
  // set; with none of the three, index 0 is set.
  PointRadioGroup->SetItemIndex(first == std::end(have) ? 0 : static_cast<int>(first - std::begin(have)));
  ViewRadioGroup->SetItemIndex(0);
  SolveEdit->ShowValue(0.0, " 0.000");
  // Switched on before the compute, since ShowResults lays the labels out anew for changed results
  // only while events_ is on.
  events_ = true;
  ComputeAxisOfRotation();
}

// Fills the three labels of one row, found by the names the constructor gave them. An unknown
// point shows the text ResultText10 gives for -99.0, the mark for no value used throughout this
// form.
void TAxisRotationForm::ShowRow(const char* row, const t3Dpoint& p, bool known) {
  const double v[] = {p.X, p.Y, p.Z};
  for (int a = 0; a < 3; ++a)
    findChild<QLabel*>(Q(std::string(row) + "xyz"[a] + "Label"))->setText(Q(known ? R10(v[a]) : ResultText10(-99.0)));
}

// Define takes the centre and axis point that Compute has just found, so it must come second. When
// nothing is available travel_ keeps its former definition, but SolveTravel returns before using
// it. The old travel lines go because they belong to the previous choice.
void TAxisRotationForm::ComputeAxisOfRotation() {
  const bool left = SideRadioGroup->ItemIndex() == 0;
  const auto auxiliary = static_cast<tAuxiliary>(std::max(0, PointRadioGroup->ItemIndex()));
  platform::InOneBox([&] { axis_.Compute(Record, left, auxiliary); });
  if (axis_.Available) travel_.Define(Record, left, axis_.FrontIC, axis_.AxisPoint);
  travelLines_.clear();
  ShowResults();
}

void TAxisRotationForm::SolveTravel(double travel) {
  if (!axis_.Available) return;
  // The report goes to the memo under the ratios: one solve, one report, no box.
  travelLines_ = travel_.SolveAndReportTravel(travel);
  ShowResults();
}

void TAxisRotationForm::ShowResults() {
  const bool left = SideRadioGroup->ItemIndex() == 0;
  const tAxisRotation& a = axis_;
  // When the layout differs, FormResize stores the new answer in laidWide_ and calls back here;
  // that second pass finds the two equal and fills the labels, so the calls do not go round again.
  const bool on = a.Available, wide = Wide();
  // New results may want the other layout: the labels are laid out for it first.
  if (events_ && wide != laidWide_) return FormResize();
  DescriptionLabel->setText(left ? "Left side" : "Right side");
  ShowRow("FrontIC", a.FrontIC, on);
  // The side view centre can be missing while the rest of the analysis stands, so it has a
  // condition of its own.
  ShowRow("SideIC", a.SideIC, on && a.SideFound);
  ShowRow("Contact", a.P, on);
  ShowRow("Spring", a.V, on);
  FrontVerifyLabel->setText(Q(ResultText(on ? a.FrontVerify : -99.0, 15, 6)));
  SideVerifyLabel->setText(Q(ResultText(on ? a.SideVerify : -99.0, 15, 6)));
  RatioAxisValueLabel->setText(on ? Q(a.AxisRatioText(wide)) : QString());
  RatioAarmValueLabel->setText(on ? Q(a.AarmRatioText(wide)) : QString());
  AarmCosLabel->setText(on ? Q(a.AarmCosineText(wide)) : QString());
  UpperAarmValueLabel->setText(on ? Q(a.UpperAarmText(wide)) : QString());
  AxisCosLabel->setText(Q(ResultText10(on ? a.AxisCosine : -99.0)));
  MotionRatioValueLabel->setText(on ? Q(a.MotionRatioText(wide)) : QString());
  CrudLabel->setText(on ? Q(a.ModelText()) : QString());
  // Normal within 0.0005 of the model's ratio, aqua within 0.005, yellow beyond.
  const QColor colours[] = {QColor(), QColor(0, 255, 255), QColor(255, 255, 0)};
  // Agreement() indexes colours and must stay within 0 to 2. At 0 the panel gets its normal
  // background back, which also removes the colour of an earlier result.
  if (const int agreement = on ? a.Agreement() : 0)
    platform::PaintBackground(*DataPanel, colours[agreement], QPalette::Window);
  else platform::ClearBackground(*DataPanel, QPalette::Window);
  QStringList lines;
  for (const std::string& line : a.MemoLines(wide)) lines << Q(line);
  if (!travelLines_.empty()) lines << "";
  for (const std::string& line : travelLines_) lines << Q(line);
  Memo1->setPlainText(lines.join('\n'));
  PaintBox1->update();
}

// Both allowances match the built sizes: a 75 wide button plus 21, and a 90 wide group plus 6,
// each give 96. A button that needs 90 makes the column 111.
int TAxisRotationForm::ColumnWidth() const {
  // As far from the edge as the column's widest control needs in this font, 96 at least: a
  // column held at 96 would push the window wider at every fitting.
  int column = 96;
  for (const QWidget* control : {DoneButton, HelpButton})
    column = std::max(column, platform::TextControlNeed(*control).width() + 21);
  for (const QWidget* group : {SideRadioGroup, PointRadioGroup, ViewRadioGroup})
    column = std::max(column, group->minimumSizeHint().width() + 6);
  return column;
}

// The 15 are the 8 left of the panel and a gap of 7 before the column: a form 900 wide with a
// column of 96 gives 789.
int TAxisRotationForm::PanelWidth() const { return std::max(0, width() - ColumnWidth() - 15); }

TAxisRotationForm::tDataPlaces TAxisRotationForm::DataPlaces(int panel, bool wide) const {
  // The heads' columns as wide as their heads, the checks and the model's ratio after
  // them, the cosines after the checks; on a narrow panel the checks and cosines go below
  // the heads' rows, beside the ratios alone. Everything stops a gap short of the buttons.
  const QFontMetrics text(DataPanel->font()), figures(platform::FixedPitchFont());
  tDataPlaces p;
  p.Gap = text.horizontalAdvance("  ");
  int left = 112;
  for (std::size_t k = 0; k < heads_.size(); ++k) {
    // With heads no wider than 82 and a gap of 8 the columns start at 112, 202 and 292, and left
    // ends at 382, where the wide layout puts the checks.
    p.Heads[k] = left;
    p.HeadWidths[k] = std::max(82, text.horizontalAdvance(heads_[k]->text()));
    left += p.HeadWidths[k] + p.Gap;
  }
  const int ratioLeft = 96;
  p.Right = panel - 67 - p.Gap;
  p.Verify = wide ? left : ratioLeft + figures.horizontalAdvance(QString(10, '0')) + p.Gap;
  // Fifteen figures, the width ShowResults asks of ResultText for the two checks.
  p.Cosine = p.Verify + figures.horizontalAdvance(QString(15, '0')) + p.Gap;
  p.Rows = wide ? std::array<int, 3>{20, 38, 56}
                : std::array<int, 3>{RatioAxisValueLabel->y(), RatioAarmValueLabel->y(), UpperAarmValueLabel->y()};
  return p;
}

// Measures the texts of the wide layout whichever layout is in use, so the answer does not depend
// on how the labels stand now. It does depend on axis_, so new results can change it without a
// resize.
bool TAxisRotationForm::Wide() const {
  // Wide where the ratios with their parts, the checks and the cosines all stand clear of
  // the explanations' buttons in the room the form gives the panel.
  const tDataPlaces p = DataPlaces(PanelWidth(), true);
  const QFontMetrics figures(platform::FixedPitchFont());
  const auto ends = [&](int left, const std::string& text) { return left + figures.horizontalAdvance(Q(text)); };
  const tAxisRotation& a = axis_;
  int right = std::max({ends(p.Verify, a.ModelText()), ends(p.Cosine, a.AarmCosineText(true))});
  for (const std::string& ratio : {a.AxisRatioText(true), a.AarmRatioText(true), a.UpperAarmText(true),
                                   a.MotionRatioText(true)})
    right = std::max(right, ends(96, ratio));
  return right <= p.Right;
}

// The column's width fixes the panel's, the panel's width decides the layout, and the layout gives
// the places, so the steps must run in this order. laidWide_ is stored before ShowResults is
// called, which compares against it.
void TAxisRotationForm::FormResize() {
  const int W = width(), H = height();
  const int right = W - ColumnWidth();
  DoneButton->setGeometry(right, 8, 75, 25);
  for (QWidget* w : {static_cast<QWidget*>(SideRadioGroup), static_cast<QWidget*>(PointRadioGroup),
                     static_cast<QWidget*>(ViewRadioGroup), static_cast<QWidget*>(SolvePanel)})
    w->move(right, w->y());
  HelpButton->setGeometry(right, 346, 75, 25);
  const int panel = PanelWidth();
  DataPanel->resize(panel, DataPanel->height());
  const bool wide = laidWide_ = Wide();
  const tDataPlaces p = DataPlaces(panel, wide);
  for (std::size_t k = 0; k < heads_.size(); ++k) {
    heads_[k]->setGeometry(p.Heads[k], heads_[k]->y(), p.HeadWidths[k], heads_[k]->height());
    for (const char* row : {"FrontIC", "SideIC", "Contact", "Spring"}) {
      QLabel* figure = DataPanel->findChild<QLabel*>(Q(std::string(row) + "xyz"[k] + "Label"));
      figure->setGeometry(p.Heads[k], figure->y(), p.HeadWidths[k], figure->height());
    }
  }
  // Lets a label run from its left edge to the limit before the buttons; a start beyond that limit
  // gives a width of 0 rather than a negative one.
  const auto place = [&](QLabel* label, int left, int row) {
    label->setGeometry(left, row, std::max(0, p.Right - left), label->height());
  };
  place(FrontVerifyLabel, p.Verify, p.Rows[0]);
  place(SideVerifyLabel, p.Verify, p.Rows[1]);
  place(CrudLabel, p.Verify, p.Rows[2]);
  place(AxisCosLabel, p.Cosine, p.Rows[0]);
  place(AarmCosLabel, p.Cosine, p.Rows[1]);
  // The checks' labels end where the cosines begin.
  for (QLabel* check : {FrontVerifyLabel, SideVerifyLabel})
    check->resize(std::max(0, p.Cosine - p.Gap - p.Verify), check->height());
  // Narrow, the checks and cosines stand beside the first three ratios.
  for (QLabel* ratio : {RatioAxisValueLabel, RatioAarmValueLabel, UpperAarmValueLabel, MotionRatioValueLabel}) {
    // The motion ratio is the fourth row, and the checks and cosines take three at most, so it
    // keeps the full width even when narrow.
    const bool beside = !wide && ratio != MotionRatioValueLabel;
    ratio->resize(std::max(0, (beside ? p.Verify - p.Gap : p.Right) - ratio->x()), ratio->height());
  }
  for (QPushButton* b : ExplainButtons) b->move(panel - 67, b->y());
  // The panel's top of 8 and height of 124 end at 132, the memo runs from 136 to 241 and the
  // picture starts at 248. At a height of 640 the picture is 345 high and ends at 593.
  Memo1->setGeometry(8, 136, panel, 105);
  PaintBox1->setGeometry(8, 248, panel, std::max(0, H - 295));
  // The labels and memo fit the panel's new width: the ratios alone when it is narrow.
  if (events_) ShowResults();
}

#include "moc_axis_rotation_form.cpp"
