/*
 * Builds the dialog around one tCasterGain object, which does the geometry while the form carries
 * numbers in and results out. FormActivate and the side group load a corner through LoadSide.
 * After that an edit or the scroll bar changes gain_, ShowLower copies the new position to the
 * labels and the bar, and Redraw asks for both pictures. ready_ holds back the paint handlers
 * until a corner is loaded. events_ mutes the input handlers while code writes to the controls, so
 * a method entered with it off must leave it off.
 */
#include "analyses/front/forms/caster_gain_form.h"

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

QString Q(const std::string& text) { return QString::fromStdString(text); }
// Names the labels from the row name and the axis letter: "LowerStatic" gives LowerStaticXLabel,
// LowerStaticYLabel and LowerStaticZLabel, at x 150, 240 and 330 under the column captions.
std::array<QLabel*, 3> Row(QWidget* parent, const char* name, int top) {
  std::array<QLabel*, 3> labels{};
  for (int a = 0; a < 3; ++a)
    labels[static_cast<std::size_t>(a)] = NewLabel(parent, Q(std::string(name) + "XYZ"[a] + "Label"), "",
                                                   {150 + 90 * a, top, 88, 16}, tLabelFont::Fixed);
  return labels;
}
// Finds the labels by the names Row gave them. The name must be one passed to Row under this form,
// as the result of findChild is used without a null test.
void ShowPoint(QObject& form, const char* name, const t3Dpoint& p) {
  const double v[] = {p.X, p.Y, p.Z};
  for (int a = 0; a < 3; ++a)
    form.findChild<QLabel*>(Q(std::string(name) + "XYZ"[a] + "Label"))->setText(Q(ResultText10(v[a])));
}

}  // namespace

TGeoCasterGainForm::TGeoCasterGainForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoCasterGainForm");
  HelpContext = 1261;
  resize(760, 620);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  LowerPanel = NewPanel(this, "LowerPanel", {8, 8, 430, 150});
  NewLabel(LowerPanel, "", "Lower A-arm", {4, 2, 140, 16});
  int column = 0;
  for (const char* caption : {"X-axis Fore-aft", "Y-axis Lateral", "Z-axis Vertical"})
    NewLabel(LowerPanel, "", caption, {150 + 90 * column++, 2, 88, 16});
  NewLabel(LowerPanel, "", "Static", {4, 24, 60, 16});
  Row(LowerPanel, "LowerStatic", 24);
  NewLabel(LowerPanel, "", "Dynamic", {4, 48, 60, 16});
  LowerEdit = NewEdit(LowerPanel, "LowerEdit", {66, 46, 78, 21});
  Row(LowerPanel, "LowerDynamic", 48);
  NewLabel(LowerPanel, "", "Minimum", {4, 76, 60, 16});
  LowerMinEdit = NewEdit(LowerPanel, "LowerMinEdit", {66, 74, 78, 21});
  NewLabel(LowerPanel, "", "Maximum", {160, 76, 60, 16});
  LowerMaxEdit = NewEdit(LowerPanel, "LowerMaxEdit", {222, 74, 78, 21});
  LowerScrollBar = new QScrollBar(Qt::Horizontal, LowerPanel);
  LowerScrollBar->setObjectName("LowerScrollBar");
  LowerScrollBar->setGeometry(4, 104, 420, 18);
  UpperBJLabel = NewLabel(this, "UpperBJLabel", "", {8, 168, 430, 16}, tLabelFont::Fixed);
  LowerBJLabel = NewLabel(this, "LowerBJLabel", "", {8, 188, 430, 16}, tLabelFont::Fixed);
  ViewRadioGroup =
      NewGroup(this, "ViewRadioGroup", "View", {"Caster - Side View", "Kingpin - Rear View"}, {446, 8, 173, 64});

  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 84, 220});
  DoneButton = NewBoldButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  for (QPushButton* b : {DoneButton, HelpButton}) b->setParent(ButtonPanel);
  DoneButton->setGeometry(0, 0, 75, 25);
  SideRadioGroup = NewGroup(ButtonPanel, "SideRadioGroup", "Side", {"Right", "Left"}, {0, 30, 80, 64});
  NewLabel(ButtonPanel, "", "&Multiple", {0, 100, 75, 16});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 118, 75, 21});
  HelpButton->setGeometry(0, 146, 75, 25);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (ready_) gain_.DrawArms(static_cast<tGainView>(ViewChoice), multiple_, Record.Metric_Units, canvas);
  };
  PaintBox2 = new TPaintBox(this);
  PaintBox2->setObjectName("PaintBox2");
  PaintBox2->OnPaint = [this](platform::Canvas& canvas) {
    if (!ready_) return;
    gain_.DrawPlot(static_cast<tGainView>(ViewChoice), Record.Metric_Units, canvas);
    // The two ball-joint lines are refreshed here and not in ShowLower, so they change with the
    // repaint that Redraw asks for.
    UpperBJLabel->setText(Q("Upper BJ location " + ResultVectorText10(gain_.UpperBJ)));
    LowerBJLabel->setText(Q("Lower BJ location " + ResultVectorText10(gain_.LowerBJ)));
  };

  connect(LowerEdit, &TNumberEdit::ValueEdited, this, [this](double typed) {
    if (!events_) return;
    gain_.SetLower(typed);  // computed as typed, even outside the range
    ShowLower();
    Redraw();
  });
  const auto bound = [this](TNumberEdit* edit, bool minimum) {
    // edit and minimum are captured by value: they are parameters of bound and are gone by the
    // time the signal arrives.
    connect(edit, &TNumberEdit::ValueEdited, this, [this, edit, minimum](double typed) {
      if (!events_) return;
      if (!(minimum ? gain_.SetMinimum(typed) : gain_.SetMaximum(typed))) {
        edit->SetBackground(Qt::red);
        return;
      }
      ShowLower();
      Redraw();
    });
  };
  bound(LowerMinEdit, true);
  bound(LowerMaxEdit, false);
  connect(LowerScrollBar, &QScrollBar::valueChanged, this, [this](int position) {
    if (!events_) return;
    // The bar is the source here. Its whole-number position goes to the edit with the handlers
    // muted, so the edit cannot answer by setting the angle a second time.
    events_ = false;
    LowerEdit->ShowValue(position, Q(" " + std::to_string(position)));
    events_ = true;
    gain_.SetLower(position);
    ShowLower();
    Redraw();
  });
  connect(ViewRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!events_) return;
    // A negative index, no button chosen, counts as the first view, because painting casts
    // ViewChoice to tGainView.
    ViewChoice = std::max(0, ViewRadioGroup->ItemIndex());
    Redraw();
  });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (events_) LoadSide();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double typed) {
    if (!events_) return;
    // The negated comparison refuses NaN as well as 0 and negative values.
    if (!(typed > 0.0)) {
      MultipleEdit->SetBackground(Qt::red);
      return;
    }
    multiple_ = typed;
    Redraw();
  });
  FormResize();
}

// Record must be filled before this runs. With the handlers muted, setting the side group loads
// nothing, so LoadSide is called directly. The multiple goes back to 100, while ViewChoice keeps
// its value.
void TGeoCasterGainForm::FormActivate() {
  events_ = false;
  setWindowTitle(Q("Caster Gain Analysis of " + Record.Suspension_File_Name));
  ViewRadioGroup->SetItemIndex(ViewChoice);
  SideRadioGroup->SetItemIndex(0);
  // Only an asymmetric file has a left corner of its own.
  SideRadioGroup->setEnabled(Record.Want_Asymmetric);
  multiple_ = 100.0;
  MultipleEdit->ShowValue(100.0, " 100");
  LoadSide();
  events_ = true;
}

void TGeoCasterGainForm::LoadSide() {
  const bool events = events_;
  events_ = false;
  // What the arms' jigs find of the side is said in one box (a strut's upper arm,
  // which has no pivot axis, at every step of the sweep).
  platform::InOneBox([this] { gain_.Load(Record, SideRadioGroup->ItemIndex() == 1); });
  // These start values are literals, not read back from gain_, so they have to agree with the
  // angle and range Load sets.
  LowerEdit->ShowValue(0.0, "  0.000");
  LowerMinEdit->ShowValue(-30.0, "-30.000");
  LowerMaxEdit->ShowValue(30.0, " 30.000");
  ShowPoint(*this, "LowerStatic", gain_.B);
  ShowLower();
  ready_ = true;
  // Puts back the state found on entry: still off when called from FormActivate, on again after a
  // click on the side group.
  events_ = events;
  Redraw();
}

void TGeoCasterGainForm::ShowLower() {
  // Both setRange and setValue can emit valueChanged. Unmuted, a typed 12.4 would move the bar to
  // 12, and its handler would then replace the typed angle with 12.
  const bool events = events_;
  events_ = false;
  ShowPoint(*this, "LowerDynamic", gain_.LowerBJ);
  // A typed angle outside the range leaves the bar at the nearer bound.
  LowerScrollBar->setRange(gain_.SweepFirst(), gain_.SweepLast());
  // The bar holds integers, so it shows the nearest one while gain_.Lower keeps its fraction;
  // under the default rounding mode a half goes to the even number, 12.5 to 12.
  LowerScrollBar->setValue(static_cast<int>(std::nearbyint(gain_.Lower)));
  events_ = events;
}

void TGeoCasterGainForm::Redraw() {
  PaintBox1->update();
  PaintBox2->update();
}

void TGeoCasterGainForm::FormResize() {
  const int w = width(), h = height();
  ButtonPanel->move(w - 88, 8);
  // Between 640 and 740 the group grows with the form, w = 700 giving 133, and meets 73 and 173 at
  // the two ends. That keeps a gap of 33 to ButtonPanel over this span.
  ViewRadioGroup->resize(w <= 640 ? 73 : w <= 740 ? w - 567 : 173, ViewRadioGroup->height());
  const int half = w / 2;
  // At 760 by 620 each box is 357 wide and 333 high. The lower limit of 0 stops a small form from
  // giving a negative size.
  PaintBox1->setGeometry(8, 240, std::max(0, half - 23), std::max(0, h - 287));
  PaintBox2->setGeometry(half, 240, std::max(0, half - 23), std::max(0, h - 287));
}

#include "moc_caster_gain_form.cpp"
